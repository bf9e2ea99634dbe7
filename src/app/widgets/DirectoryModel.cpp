/*
 * Presents a MemTable to Qt's views without keeping a copy: cells, titles and the record indicator
 * are read from the table on every request. The table's signals drive the updates, with a full
 * model reset around each change of data and a repaint of the vertical header when the cursor
 * moves. Two independent decorations lie on top, column colours and change marks, and data()
 * decides which one wins.
 */
#include "DirectoryModel.h"

#include "Marks.h"

#include <QColor>

namespace vardex {

// `m_resetting` keeps beginResetModel and endResetModel paired. Two aboutToChange signals followed
// by one changed give a single reset, and a changed with no reset open is ignored.
DirectoryModel::DirectoryModel(MemTable* table, QObject* parent) : QAbstractTableModel(parent), m_table(table)
{
    connect(table, &MemTable::aboutToChange, this, [this] {
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    connect(table, &MemTable::changed, this, [this] {
        if (m_resetting) {
            m_resetting = false;
            endResetModel();
        }
    });
    // Only the indicator depends on the current row, so the cells are left alone. An empty table
    // is skipped, as its last row would be -1.
    connect(table, &MemTable::cursorMoved, this, [this] {
        if (!m_table->controlsDisabled() && rowCount() > 0)
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    });
}

int DirectoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table->rowCount();
}

int DirectoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table->fields().size());
}

QVariant DirectoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_table->cell(index.row(), index.column());
    // The global codes' colour tells the codes do not apply: it stays on a changed cell too.
    if (role == Qt::ForegroundRole && m_colouredColumns.contains(index.column()))
        return m_cellColour;
    // The callback is asked only for these three roles. In a coloured column the text colour was
    // settled above, but a changed cell there still gets the mark's background and description.
    const bool mark = role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::AccessibleDescriptionRole;
    QString was;
    if (mark && m_changed && m_changed(index.row(), index.column(), &was)) {
        if (role == Qt::BackgroundRole)
            return changedMark();
        if (role == Qt::ForegroundRole)
            return markText();
        return was.isEmpty() ? tr("Changed since the last download or open (it was empty)")
                             : tr("Changed since the last download or open (it was \"%1\")").arg(was);
    }
    return {};
}

// An empty function removes the marks, since data() tests it before calling.
void DirectoryModel::setChangeMarks(ChangedCell changed)
{
    m_changed = std::move(changed);
    refreshMarks();
}

void DirectoryModel::refreshMarks()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::AccessibleDescriptionRole});
}

QVariant DirectoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_table->fields().size())
            return {};
        // The titles are the lists' field names, which files keep in English; the grid shows them translated.
        static const char* const titles[] = {QT_TR_NOOP("Name"),  QT_TR_NOOP("RoomNumber"), QT_TR_NOOP("PHnumber"),
                                             QT_TR_NOOP("Code1"), QT_TR_NOOP("Code2"),      QT_TR_NOOP("Code3"),
                                             QT_TR_NOOP("Addr"),  QT_TR_NOOP("Event"),      QT_TR_NOOP("RlyNo"),
                                             QT_TR_NOOP("Date"),  QT_TR_NOOP("Time"),       QT_TR_NOOP("Source")};
        Q_UNUSED(titles);
        // The field name is the translation key; a name without a translation is shown as it
        // stands.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return tr(m_table->fields().at(section).name.toLatin1().constData());
        if (role == Qt::ForegroundRole && m_colouredColumns.contains(section))
            return m_titleColour;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    // Every row but the current one gets an empty title.
    if (section != m_table->currentRow())
        return QString();
    switch (m_table->state()) {
    case MemTable::State::Insert:
        return QStringLiteral("*");
    case MemTable::State::Edit:
        return QStringLiteral("I");
    default:
        return QStringLiteral("\u25B6");
    }
}

void DirectoryModel::setColumnColours(const QList<int>& columns, const QColor& cells, const QColor& titles)
{
    m_colouredColumns = columns;
    m_cellColour = cells;
    m_titleColour = titles;
    // No roles are named, so the views fetch everything about the cells again.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DirectoryModel::clearColumnColours()
{
    // With no columns listed, neither invalid colour is ever handed out.
    setColumnColours({}, {}, {});
}

} // namespace vardex
