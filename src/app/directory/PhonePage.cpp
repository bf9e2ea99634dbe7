/*
 * Builds the phone-list page: a grid over the directory table with a Find filter on the left, and
 * the record editor, transfer buttons and a view of the receive log on the right. The constructor
 * creates the widgets and ties Find, the table's changes and the log's signals to them; the clicks
 * of the transfer buttons are connected by DirectoryTransfer. Find hides grid rows and leaves the
 * table alone, so a row number means the same record in both. After a download or sync has filled
 * the table, DirectoryTransfer calls SetupDirectoryGrid to set the columns again.
 */
#include "PhonePage.h"

#include "app/shell/Workbench.h"
#include "app/widgets/Controls.h"
#include "app/widgets/Hints.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"
#include "link/CodePage.h"
#include "link/PumpWait.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace vardex {

namespace {
constexpr int kGridPauseUnits = 10;
constexpr int kIndicatorAndFrame = 39;
// The first six widths add up to 505; with the 39 for indicator and frame SetupDirectoryGrid
// arrives at 544, the designed width of the grid.
const int kColumnWidths[] = {130, 95, 130, 50, 50, 50, 50};
// Serves both as the column to hide and as the bound of the width sum, so the hidden column adds
// nothing to the grid's minimum width.
constexpr int kAddrColumn = 6;
constexpr int kLogRefreshMs = 50;

// The receive log shows bytes as Latin-1; CR LF ends a line on screen as it does in the log.
QString displayText(const QByteArray& bytes)
{
    QByteArray shown = bytes;
    // Each CR is dropped wherever it stands, not only in a CR LF pair: a pair cut between two
    // flushes still gives one line break.
    shown.replace('\r', QByteArray());
    return fromCodePage(shown);
}
} // namespace

PhonePage::PhonePage(Workbench& form) : QWidget(form.mainWindow()), m_form(form)
{
    setObjectName(QStringLiteral("phdir"));
    auto* layout = new QGridLayout(this);
    // Narrow margins: the designed grid and the editor's column fit a screen 800 wide (1600 at twice the scale).
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(4);

    auto* top = new QHBoxLayout;
    m_edit2 = makeEdit(this, QStringLiteral("Edit2"), 0, tr("Download ticks"));
    m_edit2->setReadOnly(true);
    m_edit2->setFixedWidth(50);
    // A hidden widget takes no room in the layout, so the file name starts the row.
    m_edit2->hide();
    top->addWidget(m_edit2);
    auto* fileLabel = makeLabel(this, QStringLiteral("Label1"), tr("File Name"));
    top->addWidget(fileLabel);
    m_dbFiles = makeEdit(this, QStringLiteral("DBFiles"), 0, tr("File Name"));
    m_dbFiles->setReadOnly(true);
    fileLabel->setBuddy(m_dbFiles);
    top->addWidget(m_dbFiles, 1);
    auto* findLabel = makeLabel(this, QStringLiteral("FindLabel"), tr("Find"));
    top->addWidget(findLabel);
    m_find = makeEdit(this, QStringLiteral("Find"), 0, tr("Find"));
    m_find->setAccessibleName(tr("Find"));
    m_find->setPlaceholderText(tr("name, room or phone"));
    m_find->setToolTip(tr("Show only the residents whose name, room or phone holds this"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    top->addWidget(m_find, 1);
    layout->addLayout(top, 0, 0, 1, 2);

    m_grid = new TableGrid(&form.directoryTable(), QStringLiteral("DBGrid1"), this);
    m_grid->setAccessibleName(tr("Phone List"));
    m_grid->setToolTip(tr("Phone List"));
    m_grid->setStatusTip(tr("Phone List"));
    layout->addWidget(m_grid, 1, 0, 4, 1);
    connect(m_find, &QLineEdit::textChanged, this, &PhonePage::applyFind);
    // Rows come and go with loads and edits: the filter follows (queued, once the table has settled).
    connect(&form.directoryTable(), &MemTable::changed, this, [this] {
        // With Find empty there is nothing to filter again: emptying the box has already run
        // applyFind through textChanged, which showed the rows it had hidden.
        if (!m_find->text().isEmpty())
            QMetaObject::invokeMethod(this, &PhonePage::applyFind, Qt::QueuedConnection);
    });

    // The right-hand column beside the 544-pixel grid.
    auto* right = new QWidget(this);
    // With the grid's 544, the 4 between the columns and a margin of 4 on each side, this comes to
    // 770, inside the 800 the page is meant to fit.
    right->setFixedWidth(214);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto* editor = new QGroupBox(right);
    editor->setObjectName(QStringLiteral("EditorBox"));
    buildEditor(editor);
    column->addWidget(editor);

    m_transferButtons = new QWidget(right);
    m_transferButtons->setObjectName(QStringLiteral("TransferButtons"));
    // GetData and WriteAllData side by side as they always were, Sync to Unit on a row of its own below.
    auto* transferRows = new QVBoxLayout(m_transferButtons);
    transferRows->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    transferRows->addLayout(buttons);
    m_getData = makeButton(m_transferButtons, QStringLiteral("GetData"), tr("GetData"),
                           tr("|Retrive All Vardex data"));
    m_writeData = makeButton(m_transferButtons, QStringLiteral("WriteData"), tr("WriteAllData"));
    m_sync = makeButton(m_transferButtons, QStringLiteral("SyncData"), tr("Sync to Unit"),
                        tr("|Write only the records that differ from the unit's; nothing is erased first"));
    m_getData->setEnabled(false);
    m_writeData->setEnabled(false);
    m_sync->setEnabled(false);
    buttons->addWidget(m_getData);
    buttons->addWidget(m_writeData);
    transferRows->addWidget(m_sync);
    column->addWidget(m_transferButtons);

    m_wrtChg = makeCheck(right, QStringLiteral("WrtChg"), tr("Write Each Change"), true);
    // DirectoryTransfer decides this after each finished transfer: an upload enables it when
    // complete, a download when DirectoryInSync is set, a sync when both hold.
    m_wrtChg->setEnabled(false);
    column->addWidget(m_wrtChg);
    for (QWidget* command :
         {static_cast<QWidget*>(m_getData), static_cast<QWidget*>(m_writeData), static_cast<QWidget*>(m_sync)})
        form.addUnitCommand(command);
    // Write Each Change waits for a complete download to mirror the unit.
    form.addUnitCommand(m_wrtChg, false);

    auto* memo = new QPlainTextEdit(right);
    memo->setObjectName(QStringLiteral("RxMemo"));
    memo->setAccessibleName(tr("Receive log"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bindReceiveLog(memo);
    column->addWidget(memo, 1);
    layout->addWidget(right, 1, 1, 4, 1);
    // Spare width goes to the grid; the right-hand column keeps its fixed width.
    layout->setColumnStretch(0, 1);
}

void PhonePage::showGlobalCodes(bool global)
{
    // With the table closed the call has no effect in either direction, so the colours have to be
    // asked for again once it is open.
    if (!m_form.directoryTable().isOpen())
        return;
    DirectoryModel* model = m_grid->tableModel();
    if (global)
        model->setColumnColours({3, 4, 5}, QColor(128, 128, 0), palette().color(QPalette::Disabled, QPalette::Text));
    else
        model->clearColumnColours();
}

// The timer is a child of the view and the view is the context of each connection, so all of this
// ends with the view and no slot runs on a deleted one.
void PhonePage::bindReceiveLog(QPlainTextEdit* view)
{
    // The view takes appended text in coalesced pieces, at most every 50 ms, so a stream of small receive
    // events (a paced line delivers a few characters at a time) costs a layout now and then, not one each.
    // The log's text itself, which the operations read, is always current.
    ReceiveLog& log = m_form.rxMemo();
    auto* flush = new QTimer(view);
    flush->setSingleShot(true);
    flush->setInterval(kLogRefreshMs);
    // Shared because the lambdas outlive this function: each holds a reference, and the buffer
    // goes when the last of them does.
    auto pending = std::make_shared<QByteArray>();
    connect(flush, &QTimer::timeout, view, [view, pending] {
        // An append of no bytes starts the timer as well, and then there is nothing to insert or
        // scroll to.
        if (pending->isEmpty())
            return;
        // A cursor of its own leaves the user's selection in the view alone. Inserting at the end
        // also joins pieces of one line: "abc" and then "def" read "abcdef", where appendPlainText
        // would start a new line for each piece.
        QTextCursor cursor(view->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(displayText(*pending));
        pending->clear();
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    });
    connect(&log, &ReceiveLog::cleared, view, [view, pending, flush] {
        // Bytes still waiting belong to the text just cleared; left in place, the next flush would
        // write them into the emptied view.
        pending->clear();
        flush->stop();
        view->clear();
    });
    connect(&log, &ReceiveLog::replaced, view, [view, pending, flush](const QByteArray& text) {
        // The new text takes the place of everything, so waiting bytes are dropped rather than
        // added after it.
        pending->clear();
        flush->stop();
        view->setPlainText(displayText(text));
    });
    connect(&log, &ReceiveLog::appended, view, [pending, flush](const QByteArray& bytes) {
        pending->append(bytes);
        // A running timer is not restarted. Bytes arriving at 0, 20 and 40 ms appear together at
        // 50 ms; restarting at each arrival would hold the view back for as long as a steady
        // stream lasts.
        if (!flush->isActive())
            flush->start();
    });
}

void PhonePage::buildEditor(QWidget* box)
{
    const bool plain = m_form.profile().plainEditBoxes;
    auto* grid = new QGridLayout(box);
    // One row of the editor. `edit` points at the EditorControls member that receives the new box,
    // an empty `label` leaves the left cell blank (the second and third code boxes stand under
    // "codes"), and `length` is the typing limit. Label and hint are only marked for translation
    // in the table; tr() is applied in the loop.
    struct Item
    {
        VardexEdit** edit;
        const char* name;
        const char* label;
        int length;
        bool numeric;
        const char* hint;
    };
    EditorControls& e = m_editor;
    const Item specs[] = {
        {&e.Namef, "Namef", QT_TR_NOOP("Name"), 16, false, QT_TR_NOOP("Client's Name|Client's Name (16 charactor max.)")},
        {&e.RoomNumber, "RoomNumber", QT_TR_NOOP("Room"), 4, true, QT_TR_NOOP("Client's Room #|Room / Unit Number (4 digits max.)")},
        {&e.PHnumber, "PHnumber", QT_TR_NOOP("Phone"), 16, false, QT_TR_NOOP("Client's Phone #|Telephone Number (16 digits max.)")},
        {&e.Code1, plain ? "code1" : "Code1", QT_TR_NOOP("codes"), 4, true,
         QT_TR_NOOP("Relay 1 Code|Relay 1 Gate Release Code (4 digits max.)")},
        {&e.Code2, "Code2", "", 4, true, QT_TR_NOOP("Relay 2 Code|Relay 2 Gate Release Code (4 digits max.)")},
        {&e.Code3, "Code3", "", 4, true,
         plain ? QT_TR_NOOP("Realy 3 Code|Relay 3 Gate Release Code (4 digits max.)")
               : QT_TR_NOOP("Relay 3 Code|Relay 3 Gate Release Code (4 digits max.)")},
    };
    int row = 0;
    for (const Item& s : specs) {
        const QString label = *s.label ? tr(s.label) : QString();
        if (!label.isEmpty())
            grid->addWidget(makeLabel(box, QString(), label), row, 0);
        auto* edit = new VardexEdit(box);
        // Lookups by object name are case-sensitive, and the first code box is "code1" under the
        // plain profile but "Code1" otherwise.
        edit->setObjectName(QString::fromLatin1(s.name));
        limitTyping(edit, s.length);
        setHint(edit, tr(s.hint));
        // The older build's boxes are the platform's plain edit boxes: no filter, Enter does nothing.
        edit->kind = s.numeric && !plain ? VardexEdit::Kind::Numeric : VardexEdit::Kind::Text;
        edit->enterHandling = !plain;
        grid->addWidget(edit, row, 1);
        *s.edit = edit;
        ++row;
    }
    // This has to follow the loop, which is what fills in e.Code3 and e.Namef.
    e.Code3->selectNext = false;
    // A comma would split the record in the phone-list file, which other programs read as it is.
    limitTyping(e.Namef, 16, QStringLiteral(","));

    // Four labels on screen, one phrase for a screen reader ("Record 12 of 300"): the holder carries the
    // phrase and the labels inside it are left out of the accessibility tree.
    e.counter = new QWidget(box);
    e.counter->setObjectName(QStringLiteral("RecordCounter"));
    auto* counter = new QHBoxLayout(e.counter);
    counter->setContentsMargins(0, 0, 0, 0);
    auto* recordLabel = makeLabel(e.counter, QString(), tr("Record # "));
    counter->addWidget(recordLabel);
    e.recordno = makeLabel(e.counter, QStringLiteral("recordno"), QStringLiteral("0"));
    counter->addWidget(e.recordno);
    auto* ofLabel = makeLabel(e.counter, QString(), tr("of"));
    counter->addWidget(ofLabel);
    e.totrec = makeLabel(e.counter, QStringLiteral("totrec"), QStringLiteral("0"));
    counter->addWidget(e.totrec);
    counter->addStretch();
    for (QLabel* part : {recordLabel, e.recordno, ofLabel, e.totrec})
        hideFromAccessibility(part);
    // Since the labels are out of the accessibility tree, code that changes recordno or totrec
    // must set this phrase too, or a screen reader goes on hearing the old numbers.
    e.counter->setAccessibleName(tr("Record 0 of 0"));
    // The six boxes took rows 0 to 5, so the counter lands on row 6, the edit buttons on 7 and the
    // navigator on 8.
    grid->addWidget(e.counter, row++, 0, 1, 2);

    e.buttons = new QWidget(box);
    e.buttons->setObjectName(QStringLiteral("EditButtons"));
    auto* buttons = new QHBoxLayout(e.buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    e.NavInst = makeButton(e.buttons, QStringLiteral("NavInst"), tr("Insert"));
    e.NavOk = makeButton(e.buttons, QStringLiteral("NavOk"), tr("OK"));
    e.Undo = makeButton(e.buttons, QStringLiteral("Undo"), tr("Undo"));
    for (QPushButton* b : {e.NavInst, e.NavOk, e.Undo}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addWidget(e.buttons, row++, 0, 1, 2);

    e.navigator = new QWidget(box);
    e.navigator->setObjectName(QStringLiteral("DBNavigator1"));
    e.navigator->setAccessibleName(tr("Record navigator"));
    auto* nav = new QHBoxLayout(e.navigator);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(1);
    // Each entry holds the ending of the object name, the button's face and its hint: the first
    // button becomes "DBNavigator1First".
    const char* navButtons[][3] = {{"First", "|<", QT_TR_NOOP("First record")},
                                   {"Prior", "<", QT_TR_NOOP("Prior record")},
                                   {"Next", ">", QT_TR_NOOP("Next record")},
                                   {"Last", ">|", QT_TR_NOOP("Last record")},
                                   {"Insert", "+", QT_TR_NOOP("Insert record")},
                                   {"Delete", "-", QT_TR_NOOP("Delete record")},
                                   {"Refresh", "R", QT_TR_NOOP("Refresh data")}};
    for (const auto& b : navButtons) {
        auto* button = new QToolButton(e.navigator);
        button->setObjectName(QStringLiteral("DBNavigator1") + QString::fromLatin1(b[0]));
        button->setText(QString::fromLatin1(b[1]));
        setHint(button, tr(b[2]));
        // A face such as "|<" means nothing when read aloud, so the hint doubles as the accessible
        // name.
        button->setAccessibleName(tr(b[2]));
        nav->addWidget(button);
    }
    grid->addWidget(e.navigator, row, 0, 1, 2);
}

QLineEdit* PhonePage::nameBox() const
{
    return m_editor.Namef;
}

void PhonePage::resetDirectory()
{
    m_form.engine().resetDirectoryTable();
}

// Only the fixed widths and the pauses depend on the profile; the minimum width and the hidden
// column are set for every profile.
void PhonePage::SetupDirectoryGrid()
{
    const bool widths = m_form.profile().columnWidths;
    QHeaderView* header = m_grid->horizontalHeader();
    if (widths) {
        PumpWait(kGridPauseUnits);
        // The bound of 7 is the length of kColumnWidths: a model with more columns must not read
        // past the array, and one with fewer stops at its own count.
        for (int i = 0; i < m_grid->model()->columnCount() && i < 7; ++i)
            m_grid->setColumnWidth(i, kColumnWidths[i]);
        PumpWait(kGridPauseUnits);
    }
    // Summed from the header's actual sizes, not from kColumnWidths, so a profile without fixed
    // widths gets a minimum that suits the columns it has.
    int width = kIndicatorAndFrame;
    for (int i = 0; i < m_grid->model()->columnCount() && i < kAddrColumn; ++i)
        width += header->sectionSize(i);
    // Its columns in sight at the least; it grows with the window.
    m_grid->setMinimumWidth(width);
    // The column is hidden, not removed, so field indexes stay the same in grid and table.
    m_grid->setColumnHidden(kAddrColumn, true);
    if (widths)
        PumpWait(kGridPauseUnits);
    m_grid->viewport()->update();
}

// Walks the whole table each time and sets every row's hidden state afresh, so it may be called at
// any moment and as often as needed.
void PhonePage::applyFind()
{
    const MemTable& table = m_form.directoryTable();
    // Spaces alone count as an empty Find and show everything.
    const QString text = m_find->text().trimmed();
    // A phone is found by its digits too: "555 01" finds 5550100.
    static const QRegularExpression phoneLike(QStringLiteral("^[\\d\\s+\\-()]+$"));
    static const QRegularExpression notDigit(QStringLiteral("\\D"));
    // Digits are taken only from text made up wholly of phone characters: "(555) 01" gives
    // "55501", while "12b" gives none and is compared as plain text.
    const QString digits = phoneLike.match(text).hasMatch() ? QString(text).remove(notDigit) : QString();
    const int name = table.fieldIndex(QStringLiteral("Name"));
    const int room = table.fieldIndex(QStringLiteral("RoomNumber"));
    const int phone = table.fieldIndex(QStringLiteral("PHnumber"));
    int shown = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        // The record being entered stays in sight even while its cells do not match yet.
        bool match = text.isEmpty() || table.isPendingRow(r);
        for (int f : {name, room, phone}) {
            // Skips the remaining fields once one has matched, and a field the table does not
            // have.
            if (match || f < 0)
                continue;
            const QString cell = table.cell(r, f);
            match = cell.contains(text, Qt::CaseInsensitive);
            // Find "5550" misses "555-0100" as text but is found in its digits, 5550100. The test
            // for empty digits matters: "+" alone is phone-like yet leaves no digits, and an empty
            // string is contained in every cell.
            if (!match && f == phone && !digits.isEmpty())
                match = QString(cell).remove(notDigit).contains(digits);
        }
        m_grid->setRowHidden(r, !match);
        shown += match ? 1 : 0;
    }
    const QString shownText =
        text.isEmpty() ? QString() : tr("%1 of %2 records shown").arg(shown).arg(table.recordCount());
    m_find->setAccessibleDescription(shownText);
    // The table tells a screen reader all its rows: it says how many Find shows.
    m_grid->setAccessibleDescription(shownText);
    // Sent last, when the rows are already hidden or shown, so a receiver can ask isRowShown at
    // once.
    emit findApplied();
}

// True when the filter leaves the row in the grid, even if it is scrolled out of view. The range
// is checked first, so -1 for no current record, or a row past the end, gives false without asking
// the grid.
bool PhonePage::isRowShown(int row) const
{
    return row >= 0 && row < m_form.directoryTable().rowCount() && !m_grid->isRowHidden(row);
}

} // namespace vardex
