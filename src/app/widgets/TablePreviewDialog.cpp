/*
 * Shows a table before it is imported and lets the user reassign its columns. The constructor
 * builds the widgets once from the preview it is given and ends with the first fill. After that, a
 * change in a column's box gathers the choices of all boxes into a mapping, has the preview's
 * remap callback make a new preview from it, and fills the table, summary, report and default
 * button again. The preview kept here is therefore the one on the screen.
 */
#include "TablePreviewDialog.h"

#include "Marks.h"
#include "WindowPlace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vardex {

TablePreviewDialog::TablePreviewDialog(TablePreview preview, QWidget* parent) : QDialog(parent), m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("TablePreview"));
    setWindowTitle(m_preview.title);
    setAccessibleName(m_preview.title);
    auto* layout = new QVBoxLayout(this);

    // One choice a column of the file: what it is read as.
    auto* columns = new QWidget(this);
    auto* form = new QFormLayout(columns);
    // The boxes are made once, from the first preview; a remap refills the table but not these, so
    // box c stands for source column c as long as the dialog lives.
    for (int c = 0; c < m_preview.sourceColumns.size(); ++c) {
        const QString name = m_preview.sourceColumns.at(c).isEmpty() ? tr("(column %1)").arg(c + 1)
                                                                       : m_preview.sourceColumns.at(c);
        auto* choice = new QComboBox(columns);
        choice->setObjectName(QStringLiteral("Column%1").arg(c + 1));
        choice->addItems(m_preview.targets);
        // A column the mapping does not reach gets target 0. This is set before the connect below,
        // as the signal would otherwise run fill while the table and buttons do not exist yet.
        choice->setCurrentIndex(m_preview.mapping.value(c, 0));
        choice->setAccessibleName(tr("Column \"%1\" is read as").arg(name));
        form->addRow(tr("\"%1\" is read as").arg(name), choice);
        m_choices.append(choice);
        connect(choice, &QComboBox::currentIndexChanged, this, [this] {
            QList<int> mapping;
            for (QComboBox* box : std::as_const(m_choices))
                mapping.append(box->currentIndex());
            if (m_preview.remap) {
                // Copied out first, because the assignment replaces the object that holds the
                // callback; it is put back so that the next change can remap too.
                const auto remap = m_preview.remap;
                m_preview = remap(mapping);
                m_preview.remap = remap;
            }
            // What the boxes show replaces the mapping the new preview came with, so preview()
            // agrees with the screen.
            m_preview.mapping = mapping;
            fill(m_preview);
        });
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(columns);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(120);
    scroll->setAccessibleName(tr("Columns of the file"));
    layout->addWidget(scroll);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PreviewSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("PreviewTable"));
    m_table->setAccessibleName(tr("Records to import"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("PreviewReport"));
    m_report->setAccessibleName(tr("Report"));
    m_report->setReadOnly(true);
    m_report->setMaximumHeight(110);
    layout->addWidget(m_report);

    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_import->setAccessibleName(m_import->text());
    m_cancel->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Fifteen records in sight where the screen has room (enough to see what the columns made of the file),
    // five at least, so that Import and Cancel stay on a small screen.
    constexpr int kRowsShown = 15;
    constexpr int kRowsAtLeast = 5;
    // The horizontal scroll bar is counted even when it is not shown, so its appearing does not
    // cover a row.
    const auto tableHeight = [this](int rows) {
        return m_table->horizontalHeader()->sizeHint().height() +
               rows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth() +
               m_table->horizontalScrollBar()->sizeHint().height();
    };
    m_table->setMinimumHeight(tableHeight(kRowsAtLeast));
    // The size hint already has room for the five-row minimum set above, so only the difference is
    // added: ten default row heights.
    const int roomy = sizeHint().height() + tableHeight(kRowsShown) - tableHeight(kRowsAtLeast);
    resize(720, qMax(560, roomy));
    // The first size is only a fallback: a remembered place is applied later, when the window is
    // first shown.
    keepPlace(this, objectName());
    fill(m_preview);
}

void TablePreviewDialog::fill(const TablePreview& p)
{
    int changed = 0;
    int bad = 0;
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(p.columns.size()));
    m_table->setHorizontalHeaderLabels(p.columns);
    m_table->setRowCount(static_cast<int>(p.rows.size()));
    for (int r = 0; r < p.rows.size(); ++r) {
        for (int c = 0; c < p.rows.at(r).size(); ++c) {
            const PreviewCell& cell = p.rows.at(r).at(c);
            auto* item = new QTableWidgetItem(cell.text);
            // A cell is marked and counted only when it has a note; the error flag then picks red
            // or amber.
            if (!cell.note.isEmpty()) {
                item->setBackground(cell.error ? errorMark() : changedMark());
                item->setForeground(markText());
                item->setToolTip(cell.note);
                item->setData(Qt::AccessibleDescriptionRole,
                              (cell.error ? tr("Error: ") : tr("Changed: ")) + cell.note);
                (cell.error ? bad : changed) += 1;
            }
            m_table->setItem(r, c, item);
        }
    }
    // The last number is the preview's own error count; the two before it are counted from the
    // cells above.
    m_summary->setText(tr("%1 record(s); %2 value(s) changed to what the unit takes (amber); %3 cell(s) "
                                      "with an error (red): %4 error(s) in all.")
                           .arg(p.rows.size())
                           .arg(changed)
                           .arg(bad)
                           .arg(p.errors));
    m_summary->setAccessibleName(m_summary->text());
    m_report->setPlainText(QString(p.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // While anything is wrong, Enter does not take the list.
    QPushButton* preferred = p.errors > 0 ? m_cancel : m_import;
    // autoDefault has to move along with default: a dialog makes a focused auto-default button its
    // default, which would hand Enter back to the other one.
    m_import->setDefault(preferred == m_import);
    m_cancel->setDefault(preferred == m_cancel);
    m_import->setAutoDefault(preferred == m_import);
    m_cancel->setAutoDefault(preferred == m_cancel);
    preferred->setFocus();
}

} // namespace vardex
