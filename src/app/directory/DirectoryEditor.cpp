#include "DirectoryEditor.h"

#include "app/widgets/Dialogs.h"
#include "DirectoryHistory.h"
#include "PhonePage.h"
#include "app/widgets/TableGrid.h"
#include "app/shell/Workbench.h"
#include "app/widgets/VardexEdit.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "link/Failure.h"
#include "link/PumpWait.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace vardex {

namespace {
constexpr int kPauseUnits = 10;
constexpr int kRecordLimit = 1000;

const char* const kNameMessage = QT_TRANSLATE_NOOP("vardex::DirectoryEditor", "must enter a name or number\r\nwithout a space as a first character\r\n"
                                            "start characters may be:\r\n A-Z or a-z or 0-9");

// Plain ASCII on purpose of the rule in kNameMessage: QChar::isLetter would also accept accented
// letters.
bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Puts the focus back into a box after its exit check, once the focus change under way has finished.
void refocus(QWidget* box)
{
    // The box is also the timer's context object, so the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}
} // namespace

DirectoryEditor::DirectoryEditor(Workbench& form, PhonePage& page, DirectoryHistory& history)
    : QObject(form.mainWindow()), m_form(form), m_page(page), m_history(history), m_c(page.editor())
{
    MemTable& table = form.directoryTable();
    connect(&table, &MemTable::afterScroll, this, &DirectoryEditor::kbmMemTableAfterScroll);
    connect(&table, &MemTable::beforeDelete, this, &DirectoryEditor::kbmMemTableBeforeDelete);
    connect(m_c.NavOk, &QPushButton::clicked, this, [this] { guarded([this] { NavOkClick(); }); });
    connect(m_c.NavInst, &QPushButton::clicked, this, [this] { guarded([this] { NavInstClick(); }); });
    connect(m_c.Undo, &QPushButton::clicked, this, [this] { guarded([this] { UndoClick(); }); });
    connect(&history, &DirectoryHistory::rowsPutBack, this, &DirectoryEditor::kbmMemTableAfterScroll);
    connect(page.grid(), &TableGrid::titleClicked, this,
            [this](int column) { guarded([this, column] { DBGrid1TitleClick(column); }); });
    bindBoxes();
    bindNavigator();
    for (auto signal : {&MemTable::cursorMoved, &MemTable::changed, &MemTable::afterScroll})
        connect(&table, signal, this, &DirectoryEditor::updateNavigator);
    connect(&page, &PhonePage::findApplied, this, &DirectoryEditor::followFind);
    // Find may have run during an operation, which the editor does not disturb: it follows once the
    // operation and what its handler does after it have ended.
    connect(&form.engine(), &Engine::busyChanged, this, [this](bool busy) {
        if (!busy)
            QMetaObject::invokeMethod(this, &DirectoryEditor::followFind, Qt::QueuedConnection);
    });
    updateNavigator();
}

void DirectoryEditor::updateNavigator()
{
    // A button that cannot act is disabled, as the platform's navigator does: nothing to delete in an empty
    // table, no record before the first or after the last.
    const MemTable& table = m_form.directoryTable();
    const int count = table.isOpen() ? table.recordCount() : 0;
    const int at = table.recNo();
    // The navigator must hold a tool button under each name used below, such as DBNavigator1First;
    // bindNavigator finds them by the same names.
    auto button = [this](const char* name) {
        return m_c.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1") + QString::fromLatin1(name));
    };
    // A record number of -1 stands for a new record that has no place yet. With 5 records, 1
    // disables First and Prior, 5 disables Next and Last, and -1 leaves all four enabled but
    // disables Delete.
    const bool backward = count > 0 && at != 1;
    const bool forward = count > 0 && (at == -1 || at < count);
    button("First")->setEnabled(backward);
    button("Prior")->setEnabled(backward);
    button("Next")->setEnabled(forward);
    button("Last")->setEnabled(forward);
    button("Delete")->setEnabled(count > 0 && at != -1);
    button("Insert")->setEnabled(table.isOpen());
    button("Refresh")->setEnabled(table.isOpen());
}

int DirectoryEditor::shownRowFrom(int row, int step) const
{
    const int rows = m_form.directoryTable().rowCount();
    for (; row >= 0 && row < rows; row += step) {
        if (m_page.isRowShown(row))
            return row;
    }
    return -1;
}

bool DirectoryEditor::moveAmongShown(NavigatorButton button)
{
    if (m_page.findBox()->text().trimmed().isEmpty())
        return false;
    MemTable& table = m_form.directoryTable();
    const int at = table.currentRow();
    int row = -1;
    switch (button) {
    case NavigatorButton::First:
        row = shownRowFrom(0, 1);
        break;
    case NavigatorButton::Prior:
        row = shownRowFrom(at - 1, -1);
        break;
    case NavigatorButton::Next:
        row = shownRowFrom(at + 1, 1);
        break;
    case NavigatorButton::Last:
        row = shownRowFrom(table.rowCount() - 1, -1);
        break;
    default:
        return false;
    }
    if (row >= 0)
        table.moveToRow(row);
    return true;
}

void DirectoryEditor::followFind()
{
    MemTable& table = m_form.directoryTable();
    if (m_movingOn || m_form.engine().busy() || !table.isOpen() || !m_form.flags().EditsFollowCursor)
        return;
    const int at = table.currentRow();
    if (at < 0 || m_page.isRowShown(at))
        return;
    // Changes typed and not yet stored are the user's: they stay in the boxes, on their record, until Undo
    // gives them up (and the editor then follows Find) or Find shows the record again; OK refuses meanwhile.
    if (m_c.NavOk->isEnabled() && m_c.Undo->isEnabled())
        return;
    const int first = shownRowFrom(0, 1);
    if (first >= 0) {
        table.moveToRow(first);
        return;
    }
    // Find shows no record: the editor holds none, so nothing it shows can be changed unseen.
    for (VardexEdit* box : {m_c.Namef, m_c.RoomNumber, m_c.PHnumber, m_c.Code1, m_c.Code2, m_c.Code3})
        box->clear();
    setEditButtons(false);
    m_c.recordno->setText(QStringLiteral("0"));
    m_c.totrec->setText(QString::number(table.recordCount()));
    m_c.counter->setAccessibleName(tr("No record shown; %1 records").arg(table.recordCount()));
}

bool DirectoryEditor::recordShown(const QString& refusal)
{
    const MemTable& table = m_form.directoryTable();
    const int row = table.currentRow();
    if (row >= 0 && !table.isPendingRow(row) && !m_page.isRowShown(row)) {
        dialogs().message(refusal);
        return false;
    }
    return true;
}

void DirectoryEditor::bindBoxes()
{
    for (VardexEdit* box : {m_c.Namef, m_c.RoomNumber, m_c.PHnumber, m_c.Code1, m_c.Code2, m_c.Code3})
        connect(box, &QLineEdit::textChanged, this, &DirectoryEditor::UpdateEditButtons);
    // The handler's result decides whether the box discards the key. It starts as false, so a key
    // passes unless the handler says otherwise.
    auto key = [this](VardexEdit* box, bool (DirectoryEditor::*handler)(QKeyEvent*)) {
        box->keyPress = [this, handler](QKeyEvent* e) {
            // Enter in a box is a command (OK in the last box): none runs during a device operation.
            if (VardexEdit::isEnter(e) && !m_form.commandsAllowed())
                return true;
            bool discard = false;
            guarded([&] { discard = (this->*handler)(e); });
            return discard;
        };
    };
    auto exit = [](VardexEdit* box, const std::function<void()>& handler) {
        box->exited = [handler] { guarded(handler); };
    };
    exit(m_c.Code1, [this] { CodeExit(1); });
    exit(m_c.Code2, [this] { CodeExit(2); });
    exit(m_c.Code3, [this] { CodeExit(3); });
    // With plainEditBoxes the room number is checked on leaving its box, and no key handler is
    // bound, so Enter neither validates a box nor stores the record. The checks of the three codes
    // above apply either way.
    if (m_form.profile().plainEditBoxes) {
        exit(m_c.RoomNumber, [this] { RoomNumberExit(); });
        return;
    }
    key(m_c.Namef, &DirectoryEditor::NamefKeyPress);
    key(m_c.RoomNumber, &DirectoryEditor::RoomNumberKeyPress);
    key(m_c.PHnumber, &DirectoryEditor::PHnumberKeyPress);
    key(m_c.Code3, &DirectoryEditor::Code3KeyPress);
    exit(m_c.PHnumber, [this] { PHnumberExit(); });
}

void DirectoryEditor::bindNavigator()
{
    const struct
    {
        const char* name;
        NavigatorButton button;
    } buttons[] = {{"First", NavigatorButton::First},    {"Prior", NavigatorButton::Prior},
                   {"Next", NavigatorButton::Next},      {"Last", NavigatorButton::Last},
                   {"Insert", NavigatorButton::Insert},  {"Delete", NavigatorButton::Delete},
                   {"Refresh", NavigatorButton::Refresh}};
    for (const auto& b : buttons) {
        auto* tool =
            m_c.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1") + QString::fromLatin1(b.name));
        const NavigatorButton which = b.button;
        connect(tool, &QToolButton::clicked, this, [this, which] {
            guarded([this, which] {
                // A delete writes through to the unit: it is a device operation of its own.
                std::optional<Engine::Operation> operation;
                if (which == NavigatorButton::Delete) {
                    operation.emplace(m_form.engine(), tr("Deleting the record"));
                    if (operation->refused())
                        return;
                }
                const DirectoryHistory::State before = m_history.capture();
                m_deleteWrittenThrough = false;
                DBNavigator1BeforeAction(which);
                MemTable& table = m_form.directoryTable();
                if (moveAmongShown(which))
                    return;
                switch (which) {
                case NavigatorButton::First:
                    table.first();
                    break;
                case NavigatorButton::Prior:
                    table.prior();
                    break;
                case NavigatorButton::Next:
                    table.next();
                    break;
                case NavigatorButton::Last:
                    table.last();
                    break;
                case NavigatorButton::Insert:
                    table.insert();
                    break;
                case NavigatorButton::Delete:
                    table.remove();
                    m_history.record(tr("Delete of record %1").arg(before.recNo), before,
                                                      m_deleteWrittenThrough);
                    break;
                case NavigatorButton::Refresh:
                    emit table.changed(); // the in-memory table is its own store: repaint what it holds
                    break;
                }
            });
        });
    }
}

void DirectoryEditor::setEditButtons(bool on)
{
    m_c.NavInst->setEnabled(on);
    m_c.NavOk->setEnabled(on);
    m_c.Undo->setEnabled(on);
}

// Only turns the buttons on; loading a record or storing one turns them off. Without
// plainEditBoxes both a name and a room number are needed, so a name typed beside an empty room
// number enables nothing.
void DirectoryEditor::UpdateEditButtons()
{
    if (!m_form.directoryTable().isOpen())
        return;
    if (m_form.profile().plainEditBoxes || (!m_c.Namef->text().isEmpty() && !m_c.RoomNumber->text().isEmpty()))
        setEditButtons(true);
}

void DirectoryEditor::kbmMemTableAfterScroll()
{
    if (!m_form.flags().EditsFollowCursor)
        return;
    const MemTable& table = m_form.directoryTable();
    m_c.RoomNumber->setText(table.value(QStringLiteral("Roomnumber")));
    m_c.Namef->setText(table.value(QStringLiteral("Name")));
    m_c.PHnumber->setText(table.value(QStringLiteral("Phnumber")));
    m_c.Code1->setText(table.value(QStringLiteral("code1")));
    m_c.Code2->setText(table.value(QStringLiteral("code2")));
    m_c.Code3->setText(table.value(QStringLiteral("code3")));
    setEditButtons(false);
    m_c.recordno->setText(QString::number(table.recNo()));
    m_c.totrec->setText(QString::number(table.recordCount()));
    m_c.counter->setAccessibleName(table.recNo() < 0 ? tr("A new record; %1 records").arg(table.recordCount())
                                                     : tr("Record %1 of %2").arg(m_c.recordno->text(), m_c.totrec->text()));
}

void DirectoryEditor::kbmMemTableBeforeDelete(bool* refuse)
{
    DirectoryFlags& flags = m_form.flags();
    if (!flags.DeleteConfirmed) {
        *refuse = true;
        return;
    }
    // One confirmation covers one delete: the flag is used up here, so the next delete is refused
    // until its own question is answered.
    flags.DeleteConfirmed = false;
}

void DirectoryEditor::UndoClick()
{
    kbmMemTableAfterScroll();
    m_c.Undo->setEnabled(false);
    followFind(); // the changes given up, a record Find hides no longer holds the editor
}

bool DirectoryEditor::NamefKeyPress(QKeyEvent* event)
{
    if (!VardexEdit::isEnter(event))
        return false;
    VardexEdit* box = m_c.Namef;
    box->setText(StripLeadingSpaces(box->text()));
    if (box->text().isEmpty() || !isNameStart(box->text().at(0))) {
        dialogs().message(tr(kNameMessage));
        box->selectNext = false;
        box->selectAll();
        return false;
    }
    box->selectNext = true;
    UpdateEditButtons();
    return false;
}

bool DirectoryEditor::RoomNumberKeyPress(QKeyEvent* event)
{
    if (!VardexEdit::isEnter(event))
        return false;
    VardexEdit* box = m_c.RoomNumber;
    if (box->text().isEmpty()) {
        dialogs().message(tr("Must enter a number"));
        box->selectNext = false;
        return false;
    }
    box->selectNext = true;
    UpdateEditButtons();
    box->setText(StripLeadingSpaces(box->text()));
    if (!isWholeNumber(box->text())) {
        dialogs().message(tr("Must enter a number"));
        box->selectNext = false;
        box->selectAll();
    }
    return false;
}

bool DirectoryEditor::PHnumberKeyPress(QKeyEvent* event)
{
    // Let through before the test below, whose list does not contain Enter and would have it
    // discarded.
    if (VardexEdit::isEnter(event))
        return false;
    static const QString allowed = QStringLiteral("0123456789pP:*#");
    return !allowed.contains(event->text().at(0));
}

// Enter in the last box stands for OK, then puts the focus on the name, ready for the record the
// cursor has reached. The focus moves even if the record was not stored.
bool DirectoryEditor::Code3KeyPress(QKeyEvent* event)
{
    if (!VardexEdit::isEnter(event))
        return false;
    if (m_form.directoryTable().isOpen())
        NavOkClick();
    m_c.Namef->setFocus();
    return false;
}

void DirectoryEditor::PHnumberExit()
{
    if (!m_c.PHnumber->text().isEmpty())
        m_c.PHnumber->setText(StripLeadingSpaces(m_c.PHnumber->text()));
}

void DirectoryEditor::CodeExit(int number)
{
    VardexEdit* box = number == 1 ? m_c.Code1 : number == 2 ? m_c.Code2 : m_c.Code3;
    if (box->text().isEmpty())
        return;
    // The oldest build checks the text as it stands, leading spaces and all.
    if (!m_form.profile().plainEditBoxes)
        box->setText(StripLeadingSpaces(box->text()));
    if (!isWholeNumber(box->text())) {
        dialogs().message(tr("Numbers Only"));
        refocus(box);
    }
}

void DirectoryEditor::RoomNumberExit()
{
    if (!isWholeNumber(m_c.RoomNumber->text())) {
        dialogs().message(tr("Must enter a Room Number"));
        refocus(m_c.RoomNumber);
    }
}

void DirectoryEditor::NavInstClick()
{
    // The insert moves the cursor to an empty record, and kbmMemTableAfterScroll then overwrites
    // the boxes. The texts are kept here and put back in the same order as the boxes array below.
    const QString texts[] = {m_c.Namef->text(), m_c.RoomNumber->text(), m_c.PHnumber->text(),
                             m_c.Code1->text(), m_c.Code2->text(),      m_c.Code3->text()};
    m_form.directoryTable().insert();
    VardexEdit* boxes[] = {m_c.Namef, m_c.RoomNumber, m_c.PHnumber, m_c.Code1, m_c.Code2, m_c.Code3};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(texts[i]);
    // Putting the texts back has enabled OK again if there is a name and a room number. NavOkClick
    // looks at that button when okMovesOn is set, so without them it stores nothing.
    NavOkClick();
}

void DirectoryEditor::NavOkClick()
{
    DirectoryFlags& flags = m_form.flags();
    const bool older = !m_form.profile().okMovesOn;
    if (older && flags.TableLoading) {
        flags.EditsFollowCursor = true;
        return;
    }
    // Enter in the last box with nothing changed (OK disabled) only moves on; so does OK during a load.
    const bool store = older || (!flags.TableLoading && m_c.NavOk->isEnabled());
    if (store && !storeRecord())
        return;
    if (older)
        return; // stays on the stored record; the boxes and the counter are not refreshed
    MemTable& table = m_form.directoryTable();
    if (table.recNo() >= kRecordLimit)
        return;
    // On to the next record Find shows (every record when it shows all), or a new one after the last.
    m_movingOn = true;
    const ScopeExit followAgain([this] { m_movingOn = false; });
    if (!m_page.findBox()->text().trimmed().isEmpty())
        m_page.applyFind(); // the stored record may have moved in the order or left what Find shows
    const int next = shownRowFrom(table.currentRow() + 1, 1);
    if (next >= 0 && !table.isPendingRow(next))
        table.moveToRow(next);
    else
        table.append();
}

bool DirectoryEditor::storeRecord()
{
    // OK changes the table and may write through: nothing else runs during its pauses and writes.
    Engine::Operation operation(m_form.engine(), tr("Storing the record"));
    if (operation.refused())
        return false;
    // Only a record the user sees, as Delete: Find may hide the one the table's cursor is on.
    if (!recordShown(tr("The record in the editor is not among those Find shows: clear Find to store the changes "
                        "typed here, or Undo them and select the record to change among those shown.")))
        return false;
    MemTable& table = m_form.directoryTable();
    DirectoryFlags& flags = m_form.flags();
    const bool older = !m_form.profile().okMovesOn;
    flags.EditsFollowCursor = false;
    const ScopeExit followAgain([&flags] { flags.EditsFollowCursor = true; });
    const int saved = table.recNo();
    const DirectoryHistory::State before = m_history.capture();
    auto backToSaved = [&] {
        if (saved != -1)
            table.setRecNo(saved);
    };

    if (table.locate(QStringLiteral("RoomNumber"), m_c.RoomNumber->text()) && table.recNo() != saved) {
        if (!dialogs().question(tr("RoomNumber exist, Continue?"), QuestionKind::Information)) {
            backToSaved();
            return false;
        }
    }
    if (older)
        setEditButtons(false);
    if (saved == -1 && table.recordCount() > kRecordLimit) {
        dialogs().message(tr("Phone list limit=1000 max."));
        return false;
    }
    QString address;
    const bool newRecord = saved == -1;
    if (newRecord) {
        address = FindFreeAddress(table);
        if (address == kNoFreeAddress) {
            dialogs().message(tr("Could Not Assign a new addr"));
            return false;
        }
        table.append();
    }
    backToSaved();
    table.edit();
    table.setValue(QStringLiteral("Roomnumber"), NumericOrZero(m_c.RoomNumber->text()));
    table.setValue(QStringLiteral("Name"), m_c.Namef->text());
    table.setValue(QStringLiteral("Phnumber"), m_c.PHnumber->text());
    table.setValue(QStringLiteral("code1"), m_c.Code1->text());
    table.setValue(QStringLiteral("code2"), m_c.Code2->text());
    table.setValue(QStringLiteral("code3"), m_c.Code3->text());
    if (newRecord)
        table.setValue(QStringLiteral("addr"), address);
    if (!table.value(QStringLiteral("addr")).isEmpty())
        address = table.value(QStringLiteral("addr"));
    if (!older)
        PumpWait(kPauseUnits);
    table.post();
    if (!older)
        PumpWait(kPauseUnits);

    const bool through =
        m_form.link().LoggedOn && m_page.writeEachChange()->isChecked() && flags.DirectoryInSync;
    if (through) {
        backToSaved();
        writeThrough(address);
    }
    m_history.record(newRecord ? tr("New record") : tr("Edit of record %1").arg(saved),
                                      before, through);
    if (older)
        return true;
    setEditButtons(false);
    flags.EditsFollowCursor = true;
    PumpWait(kPauseUnits);
    kbmMemTableAfterScroll();
    PumpWait(kPauseUnits);
    return true;
}

void DirectoryEditor::writeThrough(const QString& address)
{
    const QString text =
        BuildRecordText(RoomDigits(m_c.RoomNumber->text()), m_c.Code1->text(), m_c.Code2->text(), m_c.Code3->text(),
                        m_c.PHnumber->text(), m_c.Namef->text(), m_form.profile().digitsOnlyPhone);
    const QString name = m_c.Namef->text();
    m_form.setStatusText(WriteRecordThrough(m_form.engine(), address, text)
                             ? tr("\"%1\" written to the unit (slot %2).").arg(name, address)
                             : tr("\"%1\" was not written to the unit (slot %2): the list holds the change.")
                                   .arg(name, address));
}

void DirectoryEditor::DBNavigator1BeforeAction(NavigatorButton button)
{
    if (button == NavigatorButton::Insert) {
        m_c.Namef->setFocus();
        return;
    }
    if (button != NavigatorButton::Delete)
        return;
    DirectoryFlags& flags = m_form.flags();
    MemTable& table = m_form.directoryTable();
    flags.DeleteConfirmed = false;
    // Only a record the user sees: Find may hide the one the editor still holds.
    const int row = table.currentRow();
    if (row < 0 || m_page.grid()->isRowHidden(row)) {
        dialogs().message(tr("The record in the editor is not among those Find shows: select the record to "
                                         "erase among them."));
        return;
    }
    const QString room = table.value(QStringLiteral("RoomNumber"));
    const QString named = QStringLiteral("\"%1\"").arg(table.value(QStringLiteral("Name"))) +
                          (room.isEmpty() ? QString() : tr(", room %1").arg(room));
    if (!dialogs().question(tr("Erase Current record\r\n") + named, QuestionKind::Destructive))
        return;
    flags.DeleteConfirmed = true;
    const QString address = m_form.directoryTable().value(QStringLiteral("addr"));
    // Written through under the same conditions as OK: only a table that mirrors the unit says which
    // resident a slot holds.
    if (!address.isEmpty() && m_page.writeEachChange()->isChecked() && m_form.link().LoggedOn &&
        flags.DirectoryInSync) {
        m_deleteWrittenThrough = true;
        const QString name = table.value(QStringLiteral("Name"));
        m_form.setStatusText(EraseRecordThrough(m_form.engine(), address)
                                 ? tr("\"%1\" erased from the unit (slot %2).").arg(name, address)
                                 : tr("\"%1\" was not erased from the unit (slot %2).").arg(name, address));
    }
}

void DirectoryEditor::DBGrid1TitleClick(int column)
{
    MemTable& table = m_form.directoryTable();
    // The column number is used directly as an index into the table's fields, so the grid has to
    // show its columns in field order. A number outside the fields is ignored.
    if (!table.isOpen() || column < 0 || column >= table.fields().size())
        return;
    // Both forms end on the first record; the older one re-reads the table first (an in-memory table has
    // nothing to re-read, so no step here can fail).
    table.sortOn(table.fields().at(column).name);
    table.first();
}

} // namespace vardex
