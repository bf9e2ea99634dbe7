/*
 * Runs the phone-list form against a simulated unit and checks what the user sees, what the table
 * holds and what reaches the unit. Each test builds its own UnitFixture, which supplies the form,
 * the unit's host, a scratch folder and scripted dialogs, so no records carry over between tests.
 * Answers have to be queued in the fixture's dialogs before the click that asks for them, because
 * the question is put and answered inside that click. A test then compares the table, the texts
 * shown, the questions and messages recorded, and the commands logged by the host. Tests that
 * count commands clear the log first, so that logon and download traffic stays out of the
 * comparison.
 */
#include "Files.h"
#include "UnitFixture.h"

#include "app/directory/DirectoryEditor.h"
#include "app/directory/DirectoryHistory.h"
#include "app/frame/DocumentCommands.h"
#include "app/directory/DirectoryTransfer.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"
#include "directory/DirectoryTable.h"
#include "link/Checksum.h"

#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {
// Builds a command as it stands in the host's log, with the checksum after the text and a carriage
// return last. The checksum covers the text only, so the return has to be added after it.
QByteArray framed(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
}

// Short cuts for working the record editor through its own controls, so that the button and text
// handlers run as they do for a user. Both members are references into the form, so an Editor must
// not outlive the fixture it was made from.
struct Editor
{
    explicit Editor(TvardexForm& form) : form(form), c(form.phonePage()->editor()) {}

    // Fills four boxes and leaves Code2 and Code3 as they are. Arguments left out empty their box,
    // so a phone number or Code1 from the record before does not carry over. setText raises
    // textChanged but not textEdited; tests that need real typing use QTest::keyClicks instead.
    void type(const QString& name, const QString& room, const QString& phone = {}, const QString& code1 = {})
    {
        c.Namef->setText(name);
        c.RoomNumber->setText(room);
        c.PHnumber->setText(phone);
        c.Code1->setText(code1);
    }
    // A click on a disabled button does nothing, so this stores nothing and reports nothing while
    // the name or room is still missing.
    void ok() { c.NavOk->click(); }
    void add(const QString& name, const QString& room, const QString& phone = {})
    {
        type(name, room, phone);
        ok();
    }
    // Joins the two counter boxes into one text; the record number reads -1 while the editor is on
    // a new blank record, as in "-1 of 1".
    QString counter() const { return c.recordno->text() + QLatin1String(" of ") + c.totrec->text(); }
    // Collects one field from the stored records in table order, leaving out the pending row of a
    // new blank record. Positions in the result therefore count stored records from 0, while
    // setRecNo and recNo count from 1.
    QStringList column(const QString& field) const
    {
        QStringList out;
        const MemTable& t = form.directoryTable();
        for (int r = 0; r < t.rowCount(); ++r) {
            if (!t.isPendingRow(r))
                out.append(t.cell(r, t.fieldIndex(field)));
        }
        return out;
    }
    // Finds the button by object name, so "Delete" clicks DBNavigator1Delete. The result is used
    // without a null check, so the text passed must be the exact ending of an existing button's
    // name.
    void navigator(const char* button)
    {
        c.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1") + QString::fromLatin1(button))->click();
    }

    TvardexForm& form;
    const EditorControls& c;
};
} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the slot named before the ending, which then runs once for each row.
class EditorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        // The Exit case closes the form; without this, closing the last window would ask the
        // application to quit while later tests still have to run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Number and text formatting follow the default locale, so it is pinned to keep the
        // expected texts the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Slots are handed out from 030 in steps of two hexadecimal digits' worth, so the first two
    // records get 030 and 032. A deleted record's slot is free again and is taken before a higher
    // one.
    void newRecordsTakeTheLowestFreeSlot()
    {
        UnitFixture f;
        Editor e(*f.form);
        MemTable& table = f.form->directoryTable();
        QVERIFY(!e.c.NavOk->isEnabled());
        e.type(QStringLiteral("Ann"), QString());
        QVERIFY(!e.c.NavOk->isEnabled()); // name and room both needed
        e.type(QStringLiteral("Ann"), QStringLiteral("12"));
        QVERIFY(e.c.NavOk->isEnabled());
        e.ok();
        QCOMPARE(e.column(QStringLiteral("Addr")), QStringList{"030"});
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(e.counter(), QStringLiteral("-1 of 1")); // moved on to a new blank record
        QVERIFY(table.isPendingRow(table.currentRow()));
        e.add(QStringLiteral("Bob"), QStringLiteral("14"));
        QCOMPARE(e.column(QStringLiteral("Addr")), (QStringList{"030", "032"}));
        // Delete Ann (Yes), then a new record takes 030 again.
        table.first();
        // Assigning the list replaces what was queued before; the answers are used up in order,
        // true standing for Yes.
        f.dialogs.answers = {true};
        e.navigator("Delete");
        QCOMPARE(f.dialogs.questions.last(), QStringLiteral("Erase Current record\r\n\"Ann\", room 12"));
        QCOMPARE(e.column(QStringLiteral("Name")), QStringList{"Bob"});
        // The insert starts from the last row, yet Cy ends up first: the freed slot 030 sorts
        // before Bob's 032.
        table.last();
        e.navigator("Insert");
        e.add(QStringLiteral("Cy"), QStringLiteral("16"));
        QCOMPARE(e.column(QStringLiteral("Addr")), (QStringList{"030", "032"})); // sorted on addr
        QCOMPARE(e.column(QStringLiteral("Name")), (QStringList{"Cy", "Bob"}));
        QCOMPARE(f.dialogs.messages, QStringList());
    }

    // Find hides the record the editor held: Delete names and erases the record shown in its place; with none
    // shown it erases nothing and asks nothing.
    void deleteActsOnlyOnARecordShown()
    {
        UnitFixture f;
        Editor e(*f.form);
        MemTable& table = f.form->directoryTable();
        e.add(QStringLiteral("Ann"), QStringLiteral("12"));
        e.add(QStringLiteral("Bob"), QStringLiteral("14"));
        e.add(QStringLiteral("Cy"), QStringLiteral("16"));
        table.first(); // Ann in the editor
        // Ann is the current record and "zzz" matches nobody, so the editor is left without a
        // record that could be deleted.
        f.form->phonePage()->findBox()->setText(QStringLiteral("zzz"));
        QCOMPARE(f.form->phonePage()->grid()->accessibleDescription(), QStringLiteral("0 of 3 records shown"));
        // A Yes is queued although no question is expected: if one were asked, the record would
        // really go and the name check below would show it.
        f.dialogs.answers = {true};
        e.navigator("Delete");
        QCOMPARE(f.dialogs.questions, QStringList());
        // The user is told once why nothing happened, by a message and not by a question.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(e.column(QStringLiteral("Name")), (QStringList{"Ann", "Bob", "Cy"}));
        f.form->phonePage()->findBox()->setText(QStringLiteral("Bob"));
        QCOMPARE(e.c.Namef->text(), QStringLiteral("Bob"));
        f.dialogs.answers = {true};
        e.navigator("Delete");
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Erase Current record\r\n\"Bob\", room 14")});
        QCOMPARE(e.column(QStringLiteral("Name")), (QStringList{"Ann", "Cy"}));
    }

    // Find hides the record the editor held: the editor takes the first record shown, OK changes and writes
    // through that one and moves on among those shown; with none shown OK writes nothing. Driven as a user
    // does, through the controls' names, and judged by what reaches the unit.
    void okActsOnlyOnARecordShown()
    {
        UnitFixture f;
        // A reference to the simulated unit's own map, so later checks see what the form has
        // written. Keys are slot addresses. In the record text the room fills 4 characters, the
        // codes the next 12 and the phone number 16, padded with question marks; the name follows
        // from character 32 on.
        QMap<QByteArray, QByteArray>& unit = f.host->unit().directory();
        unit["030"] = "12??????????????5550100?????????Ann Smith";
        unit["032"] = "13??????????????5550101?????????Bob Smithers";
        unit["034"] = "14??????????????5550102?????????Carol";
        unit["036"] = "15??????????????5550103?????????Dan Smith";
        // A separate copy of the map, which keeps the old texts while the unit's own changes.
        const QMap<QByteArray, QByteArray> before = unit;
        f.logOn();
        TvardexForm& form = *f.form;
        form.phonePage()->getDataButton()->click();
        auto* grid = form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        auto* find = form.findChild<QLineEdit*>(QStringLiteral("Find"));
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("Namef"));
        auto* phone = form.findChild<QLineEdit*>(QStringLiteral("PHnumber"));
        auto* ok = form.findChild<QPushButton*>(QStringLiteral("NavOk"));
        // QVERIFY leaves the test function when it fails, so a missing control ends the test here
        // and is not used as a null pointer below.
        QVERIFY(grid && find && name && phone && ok);
        // OK writes to the unit only with this box ticked, so the test first makes sure that the
        // download left it on.
        QVERIFY(form.findChild<QCheckBox*>(QStringLiteral("WrtChg"))->isChecked());
        // Searches the grid's model by name. Rows hidden by Find are still in the model and are
        // found too; an unknown name gives -1, which makes an invalid index.
        const auto rowOf = [&](const QString& who) {
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                if (grid->model()->index(r, 0).data().toString() == who)
                    return r;
            }
            return -1;
        };
        // The click needs a place on screen, so the row's rectangle is taken while Carol is still
        // shown; a hidden row has no area to click.
        const QRect carol = grid->visualRect(grid->model()->index(rowOf(QStringLiteral("Carol")), 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, carol.center());
        QCOMPARE(name->text(), QStringLiteral("Carol"));

        // "smi" matches Ann Smith, Bob Smithers and Dan Smith but not Carol, the record in the
        // editor, so the editor has to move to the first match.
        find->setText(QStringLiteral("smi"));
        QVERIFY(grid->isRowHidden(rowOf(QStringLiteral("Carol"))));
        QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
        f.host->clearLog();
        phone->setText(QStringLiteral("5559999"));
        ok->click();
        QCOMPARE(f.commands().size(), 2); // the write and its read-back, to Ann's slot alone
        QVERIFY(f.commands().first().startsWith("w030"));
        QVERIFY(unit.value("030").contains("5559999"));
        // Carol's slot must be untouched: she was the record clicked last, and a write that
        // followed the old selection would have landed on 034.
        QCOMPARE(unit.value("034"), before.value("034"));
        QCOMPARE(name->text(), QStringLiteral("Bob Smithers")); // on to the next record shown, not to Carol
        form.findChild<QToolButton*>(QStringLiteral("DBNavigator1Next"))->click();
        QCOMPARE(name->text(), QStringLiteral("Dan Smith")); // the navigator steps over Carol too
        form.findChild<QToolButton*>(QStringLiteral("DBNavigator1Prior"))->click();
        QCOMPARE(name->text(), QStringLiteral("Bob Smithers"));

        // Nothing shown: the editor holds no record, and OK on what is typed there changes and writes nothing.
        find->setText(QStringLiteral("zzz"));
        QCOMPARE(name->text(), QString());
        f.host->clearLog();
        // Snapshot of the whole table, taken after the search, so that a change made by the coming
        // OK alone would show.
        const QList<QStringList> rows = test::tableRows(form.directoryTable());
        name->setText(QStringLiteral("Zed"));
        form.findChild<QLineEdit*>(QStringLiteral("RoomNumber"))->setText(QStringLiteral("99"));
        phone->setText(QStringLiteral("5551111"));
        // The button stays enabled because a name and a room are typed. The click therefore
        // reaches the form, and the refusal comes from what OK does and not from a disabled
        // button.
        QVERIFY(ok->isEnabled());
        ok->click();
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(test::tableRows(form.directoryTable()), rows);
        QCOMPARE(f.dialogs.messages.size(), 1);
        find->clear();
        // Clearing the search brings the rows back and must not write what was typed while none
        // was shown.
        QCOMPARE(unit.value("032"), before.value("032"));
        QCOMPARE(unit.value("034"), before.value("034"));
    }

    // Changes typed into the editor and not yet stored are not lost when Find hides their record: they stay on
    // it, OK refuses while it is hidden, and stores them once Find shows it again; Undo gives them up and the
    // editor follows Find.
    void typedChangesOutliveFind()
    {
        UnitFixture f;
        QMap<QByteArray, QByteArray>& unit = f.host->unit().directory();
        unit["030"] = "12??????????????5550100?????????Ann Smith";
        unit["034"] = "14??????????????5550102?????????Carol";
        f.logOn();
        TvardexForm& form = *f.form;
        form.phonePage()->getDataButton()->click();
        auto* grid = form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        auto* find = form.findChild<QLineEdit*>(QStringLiteral("Find"));
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("Namef"));
        auto* phone = form.findChild<QLineEdit*>(QStringLiteral("PHnumber"));
        auto* ok = form.findChild<QPushButton*>(QStringLiteral("NavOk"));
        auto* undo = form.findChild<QPushButton*>(QStringLiteral("Undo"));
        QVERIFY(grid && find && name && phone && ok && undo);
        // The download lists the records in slot order, so row 0 is Ann in 030 and row 1 is Carol
        // in 034.
        const QRect carol = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, carol.center());
        QCOMPARE(name->text(), QStringLiteral("Carol"));
        // Typed with key events so that the line edit reports a user's edit, which setText would
        // not do; the unsaved change is what keeps Carol in the editor below.
        QTest::keyClicks(phone, QStringLiteral("9"));
        // Read back from the box, so the later checks do not depend on where the cursor stood when
        // the 9 went in.
        const QString typed = phone->text();

        find->setText(QStringLiteral("smi"));
        QVERIFY(grid->isRowHidden(1));
        // This differs from a search with nothing typed, where the editor moves to the first
        // record shown: here it must stay on the hidden Carol with the typed text.
        QCOMPARE(name->text(), QStringLiteral("Carol"));
        QCOMPARE(phone->text(), typed);
        f.host->clearLog();
        // OK is refused with one message while the record is hidden. The typed text has to survive
        // this refusal too, since the second OK stores it.
        ok->click();
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(f.dialogs.messages.size(), 1);
        find->clear();
        ok->click();
        QVERIFY(unit.value("034").contains(typed.toLatin1()));

        // Undo while Find hides the record: the editor goes to the record shown.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        QCOMPARE(name->text(), QStringLiteral("Carol"));
        // Makes the record differ from what is stored again, so that the search leaves the editor
        // on Carol and Undo has something to give up.
        QTest::keyClicks(phone, QStringLiteral("1"));
        find->setText(QStringLiteral("smi"));
        QCOMPARE(name->text(), QStringLiteral("Carol"));
        QVERIFY(undo->isEnabled());
        undo->click();
        QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
    }

    // An edit not saved is asked about before New, Open, GetData and Exit drop it: Cancel keeps the table,
    // the Undo list and the window; Discard goes on; Save writes the file first.
    void editsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        // The row's name is also its command, so a failure report names the command that failed.
        for (const char* c : {"New", "Open", "GetData", "Exit"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void editsAreAskedAbout()
    {
        QFETCH(QString, command);
        UnitFixture f;
        // Gives GetData three records to put in place of the edited list.
        f.host->unit().generateResidents(3);
        f.logOn();
        Editor e(*f.form);
        QVERIFY(!f.form->isWindowModified());
        e.add(QStringLiteral("Ann"), QStringLiteral("12"));
        QVERIFY(f.form->isWindowModified());
        // A list without Ann for Open to load, so that her absence afterwards proves the old
        // records were replaced.
        const QString other = f.folder.filePath(QStringLiteral("other.csv"));
        QVERIFY(test::writeAll(other, "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\nZed,9,5550009,,,,030\r\n"));
        // Runs the command of the current data row through its action or button; Exit closes the
        // window directly. It is called twice, first to be cancelled and then to go through.
        const auto run = [&] {
            if (command == QLatin1String("New"))
                f.form->action(QStringLiteral("FileNew1"))->trigger();
            else if (command == QLatin1String("Open"))
                f.form->action(QStringLiteral("FileOpen1"))->trigger();
            else if (command == QLatin1String("GetData"))
                f.form->phonePage()->getDataButton()->click();
            else
                f.form->close();
        };
        // The answers are positions among the captions Save and Discard, so Save is 0 and Discard
        // is 1; -1 stands for the question's own Cancel.
        enum { Cancel = -1, Save, Discard };
        f.dialogs.buttonAnswers = {Cancel};
        run();
        QCOMPARE(f.dialogs.buttonQuestions, QStringList{QStringLiteral("Save changes to NewFile.csv?")});
        QCOMPARE(f.dialogs.buttonCaptions, (QStringList{"Save", "Discard"})); // the question's own Cancel is the third
        QCOMPARE(e.column(QStringLiteral("Name")), QStringList{"Ann"});
        QVERIFY(f.form->directoryHistory()->canUndo());
        QVERIFY(f.form->isVisible());
        QVERIFY(f.form->isWindowModified());

        // Save, under a name asked for (the list never had one of the user's), then on.
        const QString saved = f.folder.filePath(QStringLiteral("saved.csv"));
        f.dialogs.buttonAnswers = {Save};
        // File names are used up in order: the save takes the first, and the Open command then
        // takes the second as the list to load.
        f.dialogs.fileNames = {saved, other};
        run();
        // Checked in the file itself: the edit has to be on disk although the command has since
        // dropped it from the table.
        QVERIFY(test::readAll(saved).contains("Ann,12"));
        QVERIFY(!f.form->isWindowModified());
        if (command == QLatin1String("Exit"))
            QVERIFY(!f.form->isVisible());
        else
            QVERIFY(!e.column(QStringLiteral("Name")).contains(QStringLiteral("Ann")));
    }

    void editingInPlaceMovesOn()
    {
        UnitFixture f;
        Editor e(*f.form);
        MemTable& table = f.form->directoryTable();
        // Slots run against the row order: record 1 gets 0x300 + 5 * 0x20 = 0x3A0, shown as 03A,
        // record 5 gets 032 and record 6 gets 030. An edit that sorted or renumbered the list
        // would show at once.
        for (int i = 1; i <= 6; ++i)
            table.appendRecord({QStringLiteral("N%1").arg(i), QString::number(i), QStringLiteral("55%1").arg(i), "", "",
                                "", slotAddressText(0x300 + (6 - i) * 0x20)});
        table.setRecNo(5);
        QCOMPARE(e.c.Namef->text(), QStringLiteral("N5"));
        e.c.PHnumber->setText(QStringLiteral("999"));
        e.ok();
        // Position 4 is record 5, because the list counts from 0 and setRecNo from 1. Number and
        // slot are both checked to show that the record was changed where it stood.
        QCOMPARE(e.column(QStringLiteral("PHnumber")).at(4), QStringLiteral("999"));
        QCOMPARE(e.column(QStringLiteral("Addr")).at(4), QStringLiteral("032"));
        QCOMPARE(table.recNo(), 6);
        QCOMPARE(e.counter(), QStringLiteral("6 of 6"));
    }

    void duplicateRoom_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes stores") << true;
        QTest::newRow("No stores nothing") << false;
    }
    // Two records may share a room if the user agrees: Yes leaves two records and No leaves one.
    void duplicateRoom()
    {
        QFETCH(bool, yes);
        UnitFixture f;
        Editor e(*f.form);
        e.add(QStringLiteral("Ann"), QStringLiteral("12"));
        f.dialogs.answers = {yes};
        e.add(QStringLiteral("Bob"), QStringLiteral("12"));
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("RoomNumber exist, Continue?")});
        QCOMPARE(f.form->directoryTable().recordCount(), yes ? 2 : 1);
        // The flag has to be set again after either answer; otherwise the editor would stop
        // following the table once a question had been asked.
        QVERIFY(f.form->flags().EditsFollowCursor);
    }

    void keyChecks()
    {
        UnitFixture f;
        Editor e(*f.form);
        // Keyboard focus belongs to the active window, so the form has to be active before
        // focusWidget can be compared with one of its boxes.
        f.form->activateWindow();
        QApplication::setActiveWindow(f.form.get());
        // Name: a leading space is stripped and Enter moves on; a hyphen first gives the four-line message.
        e.c.Namef->setFocus();
        e.c.Namef->setText(QStringLiteral("  Bob"));
        QTest::keyClick(e.c.Namef, Qt::Key_Return);
        QCOMPARE(e.c.Namef->text(), QStringLiteral("Bob"));
        QCOMPARE(QApplication::focusWidget(), e.c.RoomNumber);
        e.c.Namef->setFocus();
        e.c.Namef->setText(QStringLiteral("-x"));
        QTest::keyClick(e.c.Namef, Qt::Key_Return);
        QCOMPARE(f.dialogs.messages.last(),
                 QStringLiteral("must enter a name or number\r\nwithout a space as a first character\r\nstart "
                                "characters may be:\r\n A-Z or a-z or 0-9"));
        QCOMPARE(QApplication::focusWidget(), e.c.Namef);
        // Room: letters refused as typed; Enter in an empty box: one message, focus stays.
        e.c.RoomNumber->setFocus();
        e.c.RoomNumber->clear();
        // The letter is dropped as it is typed and the digits around it stay, so "1a2" becomes
        // "12".
        QTest::keyClicks(e.c.RoomNumber, QStringLiteral("1a2"));
        QCOMPARE(e.c.RoomNumber->text(), QStringLiteral("12"));
        e.c.RoomNumber->clear();
        f.dialogs.messages.clear();
        QTest::keyClick(e.c.RoomNumber, Qt::Key_Return);
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Must enter a number")});
        QCOMPARE(QApplication::focusWidget(), e.c.RoomNumber);
        // Phone: only digits, p, P, :, *, #.
        e.c.PHnumber->setFocus();
        // The a, the hyphen and the x are dropped, leaving "P1#*:" from the eight keys.
        QTest::keyClicks(e.c.PHnumber, QStringLiteral("a-P1#*x:"));
        QCOMPARE(e.c.PHnumber->text(), QStringLiteral("P1#*:"));
        // A code holding "1 2": "Numbers Only" and the focus comes back.
        e.c.Code1->setFocus();
        // setText puts the space in without a key press, so it is the check made on leaving the
        // box that has to catch it.
        e.c.Code1->setText(QStringLiteral("1 2"));
        f.dialogs.messages.clear();
        e.c.Code2->setFocus();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Numbers Only")});
        // The focus is not taken back at once but through the event loop, so the comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), e.c.Code1);
        // Enter in the last code box stores the record and returns to the name box.
        e.type(QStringLiteral("Cy"), QStringLiteral("7"));
        e.c.Code1->clear();
        e.c.Code3->setFocus();
        QTest::keyClick(e.c.Code3, Qt::Key_Return);
        QCOMPARE(e.column(QStringLiteral("Name")), QStringList{"Cy"});
        QCOMPARE(QApplication::focusWidget(), e.c.Namef);
    }

    void writeThroughAndDelete()
    {
        UnitFixture f;
        Editor e(*f.form);
        f.logOn();
        // Logged on but not in step with the unit: OK writes nothing.
        e.add(QStringLiteral("Ann"), QStringLiteral("12"), QStringLiteral("021p#5"));
        // The log is cleared after Ann is added, so the check below covers only the edit of her
        // stored record.
        f.host->clearLog();
        f.form->directoryTable().first();
        e.c.Code1->setText(QStringLiteral("1234"));
        e.ok();
        QVERIFY(f.commands().isEmpty());
        // After a download, each stored change is written and verified.
        f.host->unit().directory()["030"] = "12??????????????021<;5??????????Ann";
        f.dialogs.buttonAnswers = {1}; // Discard the edit not saved
        f.form->phonePage()->getDataButton()->click();
        f.host->clearLog();
        // The download leaves Ann in the editor, so the code can be typed without choosing a
        // record first.
        e.c.Code1->setText(QStringLiteral("1234"));
        e.ok();
        const QByteArray text = "12??1234????????021<;5??????????Ann";
        // A change is one write followed by one read of the same slot, which is how the form
        // verifies it. Code1 takes the four characters after the room.
        QCOMPARE(f.commands(), (QList<QByteArray>{framed("w030" + text), framed("r030")}));
        QCOMPARE(f.host->unit().directory().value("030"), text);
        // Five failing writes: one "Failed to Write"; the table keeps the change.
        f.form->directoryTable().first();
        // One write call sends its command three times before giving up, and the form makes five
        // calls, so 15 refusals are just enough to make them all fail.
        f.host->unit().errorWrites = 15;
        e.c.Code2->setText(QStringLiteral("9"));
        e.ok();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Failed to Write")});
        // The log still holds the write and read of the change before, hence the 2. The 15 refused
        // writes are not followed by a read.
        QCOMPARE(f.host->commands().count(), 2 + 15);
        QCOMPARE(e.column(QStringLiteral("Code2")), QStringList{"9"});
        // The unit accepts writes again. The failure has not switched write-through off, since the
        // delete below still goes to the unit.
        f.host->unit().errorWrites = 0;
        // Delete: No keeps the record; Yes writes an empty record text, then removes it.
        f.form->directoryTable().first();
        f.host->clearLog();
        f.dialogs.answers = {false, true};
        e.navigator("Delete");
        QCOMPARE(f.form->directoryTable().recordCount(), 1);
        QVERIFY(f.commands().isEmpty());
        e.navigator("Delete");
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
        // A write with a slot but no record text empties that slot; the read after it verifies
        // this like any other write.
        QCOMPARE(f.commands(), (QList<QByteArray>{framed("w030"), framed("r030")}));
        QVERIFY(!f.host->unit().directory().contains("030"));
    }

    // The find box hides the rows that do not match; the table, its order and the file stay as they were.
    void findFiltersOnlyTheView_data()
    {
        QTest::addColumn<QString>("find");
        // The names expected to stay visible, in table order. That order is Carol first, as the
        // records are appended, and not the order of slots or names.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("part of a name, any case") << "smi" << QStringList{"Ann Smith", "Bob Smithers"};
        QTest::newRow("a room") << "204" << QStringList{"Carol"};
        // Spaces in the search are ignored for phone numbers: "555 01" is matched as 55501, which
        // occurs in 5550100 and in neither of the other two.
        QTest::newRow("phone digits with spaces") << "555 01" << QStringList{"Ann Smith"};
        QTest::newRow("phone as written") << "p5" << QStringList{"Bob Smithers"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        QTest::newRow("empty shows all") << "" << QStringList{"Carol", "Ann Smith", "Bob Smithers"};
    }
    void findFiltersOnlyTheView()
    {
        QFETCH(QString, find);
        QFETCH(QStringList, shown);
        UnitFixture f;
        MemTable& table = f.form->directoryTable();
        // The slots are appended as 034, 030, 032, so a search that sorted the table would change
        // the snapshot taken below.
        table.appendRecords({{"Carol", "204", "7001", "", "", "", "034"},
                             {"Ann Smith", "12", "5550100", "", "", "", "030"},
                             {"Bob Smithers", "13", "021p5", "", "", "", "032"}});
        const QList<QStringList> before = test::tableRows(table);
        PhonePage& page = *f.form->phonePage();
        QCOMPARE(page.findBox()->accessibleName(), QStringLiteral("Find"));
        page.findBox()->setText(find);
        QStringList visible;
        // Asks the grid which rows are hidden while reading names from the table, which works
        // because both use the same row numbers.
        for (int r = 0; r < table.rowCount(); ++r) {
            if (!page.grid()->isRowHidden(r))
                visible.append(table.cell(r, 0));
        }
        QCOMPARE(visible, shown);
        QCOMPARE(test::tableRows(table), before);
        // What a save writes is the whole list in its order.
        const QString file = f.folder.filePath(QStringLiteral("found.csv"));
        QVERIFY(f.form->documents()->savePhoneList(file));
        // All three records are saved whatever was searched for, even in the case where no row is
        // visible.
        QCOMPARE(PhoneListRecords(test::readAll(file)).size(), 3);
    }

    // Undo and Redo take back and do again every edit, delete and import; the changed cells are marked and
    // counted against the last open.
    void undoAndRedo()
    {
        UnitFixture f;
        Editor e(*f.form);
        const QString opened = f.folder.filePath(QStringLiteral("opened.csv"));
        // The list is opened from a file so that the marks have a starting point to be compared
        // with, and so that it carries a file name which an undone import must give back.
        QVERIFY(test::writeAll(opened, test::phoneList({{"Ann", "12", "5550100", "", "", "", "030"},
                                                        {"Bob", "13", "5550101", "", "", "", "032"}})));
        f.dialogs.fileNames = {opened};
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        MemTable& table = f.form->directoryTable();
        const QList<QStringList> original = test::tableRows(table);
        QAction* undo = f.form->action(QStringLiteral("EditUndo"));
        QAction* redo = f.form->action(QStringLiteral("EditRedo"));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(f.form->changedCellsText(), QString());

        table.first();
        e.c.PHnumber->setText(QStringLiteral("5559999"));
        e.ok();
        QCOMPARE(f.form->changedCellsText(), QStringLiteral("1 changed cell"));
        DirectoryModel* model = f.form->phonePage()->grid()->tableModel();
        // Column 2 is the phone number. The mark is read from the accessible description, which
        // also gives the earlier value; an unchanged cell has no description at all.
        QCOMPARE(model->data(model->index(0, 2), Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Changed since the last download or open (it was \"5550100\")"));
        QVERIFY(!model->data(model->index(0, 0), Qt::AccessibleDescriptionRole).isValid());
        // Goes to Bob, so that the delete touches another record than the edit and each step can
        // be recognised when undone.
        table.setRecNo(2);
        f.dialogs.answers = {true};
        e.navigator("Delete");
        QCOMPARE(table.recordCount(), 1);
        const QString sheet = f.folder.filePath(QStringLiteral("sheet.csv"));
        QVERIFY(test::writeAll(sheet, "Name,RoomNumber,PHnumber\r\nZed,99,123\r\n"));
        // The import asks for one file and one confirmation, then puts the sheet's single record
        // in place of the list.
        f.dialogs.fileNames = {sheet};
        f.dialogs.answers = {true};
        f.form->action(QStringLiteral("ImportSpreadsheet"))->trigger();
        QCOMPARE(test::tableRows(table).value(0).value(0), QStringLiteral("Zed"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import of sheet.csv"));

        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv")); // not the sheet's own
        // The three steps come back last first: the import restores one record, the delete
        // restores the second, and the edit restores the old phone number.
        undo->trigger(); // the import, and the name it gave the list
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), opened);
        undo->trigger(); // the delete
        QCOMPARE(table.recordCount(), 2);
        undo->trigger(); // the edit
        QCOMPARE(test::tableRows(table), original);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(f.form->changedCellsText(), QString());
        // Redo starts with the step undone last, which is the edit, so one changed cell is counted
        // again. The delete and the import are still waiting to be redone.
        redo->trigger();
        QCOMPARE(test::tableRows(table).at(0).at(2), QStringLiteral("5559999"));
        QCOMPARE(f.form->changedCellsText(), QStringLiteral("1 changed cell"));
        // A new change drops what could be redone; an open starts over.
        table.setRecNo(2);
        // Storing a new change at this point must throw away the two steps still waiting, since
        // they were made on a list that no longer exists.
        e.c.Namef->setText(QStringLiteral("Bobby"));
        e.ok();
        QVERIFY(!redo->isEnabled());
        f.dialogs.fileNames = {opened};
        f.dialogs.buttonAnswers = {1}; // Discard the edit
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        QVERIFY(!undo->isEnabled());
        QCOMPARE(test::tableRows(table), original);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // WriteAllData sorts by name and renumbers: each record is still compared with its own earlier self, so an
    // unchanged list has no marks and an edited one keeps just its edit's.
    void marksFollowTheRecordsThroughWriteAllData()
    {
        UnitFixture f;
        f.host->unit().generateResidents(12);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        MemTable& table = f.form->directoryTable();
        QCOMPARE(table.recordCount(), 12);
        // Out of name order on the unit: "Resident 10" and "Resident 11" sort before "Resident 2".
        Editor e(*f.form);
        // The edited record will get another row and slot when the list is sorted for the upload,
        // so its mark has to move with it.
        table.setRecNo(3);
        e.c.PHnumber->setText(QStringLiteral("5559999"));
        e.ok();
        QCOMPARE(f.form->changedCellsText(), QStringLiteral("1 changed cell"));
        // Enough Yes answers for the questions that may come up on the way.
        f.dialogs.answers = {true, true, true, true};
        f.dialogs.reviewAnswers = {true};
        f.dialogs.otherWayAnswers = {1}; // not the Sync offered in its place
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(f.form->flags().DirectoryInSync);
        // Still one cell: a comparison by row or slot number would also mark records that merely
        // moved.
        QCOMPARE(f.form->changedCellsText(), QStringLiteral("1 changed cell"));
        DirectoryModel* model = f.form->phonePage()->grid()->tableModel();
        for (int r = 0; r < table.rowCount(); ++r) {
            // The edited record is recognised by its new phone number, because its row after the
            // sort is not the one it was edited in.
            const bool edited = table.cell(r, table.fieldIndex(QStringLiteral("PHnumber"))) == QLatin1String("5559999");
            QCOMPARE(model->data(model->index(r, 2), Qt::AccessibleDescriptionRole).isValid(), edited);
        }
    }

    // Undoing a change that was written through writes the earlier record back the same way; when that
    // cannot be (logged off), the user is asked first, and No leaves both the list and the unit alone.
    void undoWrittenThrough()
    {
        UnitFixture f;
        Editor e(*f.form);
        const QByteArray ann = "12??????????????5550100?????????Ann";
        f.host->unit().directory()["030"] = ann;
        f.host->unit().directory()["032"] = "13??????????????5550101?????????Bob";
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        // Writing each change has to be on before the edit, since only changes written to the unit
        // are written back when undone.
        f.form->phonePage()->writeEachChange()->setChecked(true);
        MemTable& table = f.form->directoryTable();
        table.first();
        e.c.Code1->setText(QStringLiteral("1234"));
        e.ok();
        QCOMPARE(f.host->unit().directory().value("030"), QByteArray("12??1234????????5550100?????????Ann"));
        table.setRecNo(2);
        f.dialogs.answers = {true};
        e.navigator("Delete");
        QVERIFY(!f.host->unit().directory().contains("032"));

        // From here the log holds only what the two undo steps send.
        f.host->clearLog();
        f.form->action(QStringLiteral("EditUndo"))->trigger(); // the delete: Bob back in his slot
        QCOMPARE(f.host->unit().directory().value("032"), QByteArray("13??????????????5550101?????????Bob"));
        f.form->action(QStringLiteral("EditUndo"))->trigger(); // the code
        QCOMPARE(f.host->unit().directory().value("030"), ann);
        // The delete was made last and is undone first, so Bob's slot is written before Ann's;
        // each write is again followed by its read.
        QCOMPARE(f.commands(), (QList<QByteArray>{framed("w032" + QByteArray("13??????????????5550101?????????Bob")),
                                                  framed("r032"), framed("w030" + ann), framed("r030")}));
        QVERIFY(f.form->flags().DirectoryInSync);

        // Logged off: Redo asks; No changes nothing, Yes changes the list only, which no longer mirrors the unit.
        f.form->action(QStringLiteral("OnLine1"))->trigger();
        f.dialogs.answers = {false};
        // Remembers how many questions were asked so far, the delete's among them, so that just
        // the one from Redo is counted.
        const qsizetype asked = f.dialogs.questions.size();
        f.form->action(QStringLiteral("EditRedo"))->trigger();
        QCOMPARE(f.dialogs.questions.size(), asked + 1);
        QVERIFY(f.dialogs.questions.last().startsWith(QLatin1String("\"Edit of record 1\" was also written to the unit")));
        // Column 3 is Code1; it stays empty, and the step must remain available because the next
        // Redo has to repeat it.
        QCOMPARE(test::tableRows(table).at(0).at(3), QString());
        f.dialogs.answers = {true};
        f.form->action(QStringLiteral("EditRedo"))->trigger();
        QCOMPARE(test::tableRows(table).at(0).at(3), QStringLiteral("1234"));
        // Yes accepts that list and unit differ: the table has the code, the unit keeps Ann's
        // earlier text, and the in-sync flag is given up.
        QCOMPARE(f.host->unit().directory().value("030"), ann);
        QVERIFY(!f.form->flags().DirectoryInSync);
    }

    void titleClickSorts()
    {
        UnitFixture f;
        MemTable& table = f.form->directoryTable();
        table.appendRecord({"a", "1", "555", "", "", "", "030"});
        table.appendRecord({"b", "2", "111", "", "", "", "032"});
        // Sends the signal of a click on the third title, PHnumber: 111 comes before 555, so b
        // moves to the top. The table is then on its first record.
        emit f.form->phonePage()->grid()->titleClicked(2);
        QCOMPARE(Editor(*f.form).column(QStringLiteral("Name")), (QStringList{"b", "a"}));
        QCOMPARE(table.recNo(), 1);
    }

    void uploadSmallTable()
    {
        UnitFixture f;
        Editor e(*f.form);
        MemTable& table = f.form->directoryTable();
        // The slots are out of order, missing or far apart, and one room is not a number. The
        // upload has to sort by name and renumber from 030 whatever was there before.
        table.appendRecord({"b", "1", "021p#5", "1234", "", "", "7FE"});
        table.appendRecord({"A", "x", "", "", "", "", ""});
        table.appendRecord({"a", "3", "", "", "", "", "034"});
        table.appendRecord({"", "4", "", "", "", "", "036"});
        f.logOn();
        // A leftover record outside the slots to be written; it can only disappear if the unit is
        // erased first.
        f.host->unit().directory()["040"] = "old";
        f.host->clearLog();
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(
            f.dialogs.questions,
            QStringList{QStringLiteral("This will replace ALL numbers currently\r\nstored in the Vardex, Continue?")});
        // The empty name comes first, and names that differ only in case are put with the small
        // letter first, although "A" was appended before "a".
        QCOMPARE(e.column(QStringLiteral("Name")), (QStringList{"", "a", "A", "b"}));
        QCOMPARE(e.column(QStringLiteral("Addr")), (QStringList{"030", "032", "034", "036"}));
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Must use Number for RoomNumber and Codes")});
        // One erase command for the whole unit, then a write and a read for each record in slot
        // order. The room "x" is sent as 0, which goes with the single message above, and the
        // record without a name ends after the phone number.
        const QList<QByteArray> expected = {
            framed("f5a"),
            framed("w030"
                   "4???????????????????????????????"),
            framed("r030"),
            framed("w032"
                   "3???????????????????????????????a"),
            framed("r032"),
            framed("w034"
                   "0???????????????????????????????A"),
            framed("r034"),
            framed("w036"
                   "1???1234????????021<;5??????????b"),
            framed("r036"),
        };
        QCOMPARE(f.commands(), expected);
        QCOMPARE(f.host->unit().directory().keys(), (QList<QByteArray>{"030", "032", "034", "036"}));
        QVERIFY(f.form->flags().DirectoryInSync);
        QVERIFY(f.form->phonePage()->writeEachChange()->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Done. 4 of 4 records written, 0 failed, 0 not tried."));
        // Downloading again gives the same directory.
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(e.column(QStringLiteral("Name")), (QStringList{"", "a", "A", "b"}));
        // The phone number comes back as it was typed, so the < and ; of the upload are turned
        // into p and # again.
        QCOMPARE(e.column(QStringLiteral("PHnumber")), (QStringList{"", "", "", "021p#5"}));
    }

    // The time question starts above 100 records. At 101 both kinds of link are put at 2 minutes;
    // at 1000 it is 8 minutes locally and 20 by modem.
    void uploadQuestions_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("first");
        QTest::newRow("100: no time question") << 100 << false << "";
        QTest::newRow("101 local") << 101 << false << "Estimated time 2 minutes,\r\nContinue?";
        QTest::newRow("101 modem") << 101 << true << "Modem Transfer of this data may take \r\n2 minutes, Continue?";
        QTest::newRow("1000 local") << 1000 << false << "Estimated time 8 minutes,\r\nContinue?";
        QTest::newRow("1000 modem") << 1000 << true << "Modem Transfer of this data may take \r\n20 minutes, Continue?";
    }
    void uploadQuestions()
    {
        QFETCH(int, records);
        QFETCH(bool, remote);
        QFETCH(QString, first);
        UnitFixture f;
        QList<QStringList> rows;
        // Only name and room are given; the number of records is what decides the question.
        for (int i = 0; i < records; ++i)
            rows.append({QStringLiteral("N%1").arg(i), QString::number(i)});
        f.form->directoryTable().appendRecords(rows);
        // Chooses between the local and the modem wording and estimate; no connection is made for
        // it.
        f.form->link().RemoteMode = remote;
        f.dialogs.answers = {false}; // No to the first question: nothing changes, not even the order
        // Sets an order other than the upload's sort by name, so that a sort made before the
        // answer would be noticed.
        f.form->directoryTable().sortOn(QStringLiteral("Addr"));
        f.form->directoryTransfer()->WriteDataClick(); // off-line: the button itself is disabled
        // No to the time question ends it there: the question about replacing all numbers must not
        // follow.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions.first(),
                 first.isEmpty() ? QStringLiteral("This will replace ALL numbers currently\r\nstored in the Vardex, "
                                                  "Continue?")
                                 : first);
        QCOMPARE(f.form->directoryTable().sortField(), QStringLiteral("Addr"));
        QVERIFY(f.commands().isEmpty());
    }

    void uploadEmptyTableWritesNothing()
    {
        UnitFixture f;
        f.logOn();
        f.host->clearLog();
        f.dialogs.answers = {true};
        // The upload stops after its sorting step and before the erase, so an empty list cannot
        // wipe the unit. The status keeps the text of that step.
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(f.form->statusText(), QStringLiteral("Sorting Addresses"));
    }

    void uploadEraseNeverAnswered()
    {
        UnitFixture f;
        f.form->directoryTable().appendRecord({"a", "1"});
        f.logOn();
        f.host->clearLog();
        // Set only after the logon, which needs the unit's answers.
        f.host->options().silent = true;
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        // The erase is tried three times and then given up, and no record is written to a unit
        // that may still hold its old ones.
        QCOMPARE(f.commands(), QList<QByteArray>(3, framed("f5a")));
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Could not clear All\r\nRecheck connection")});
        QVERIFY(!f.form->flags().DirectoryInSync);
        // The record had no slot before, so 030 shows that the list is renumbered before the erase
        // is sent, and stays so when the erase fails.
        QCOMPARE(Editor(*f.form).column(QStringLiteral("Addr")), QStringList{"030"});
    }

    void uploadCountsRecordsWhoseFirstWriteFailed()
    {
        UnitFixture f;
        f.form->directoryTable().appendRecord({"a", "1"});
        f.form->directoryTable().appendRecord({"b", "2"});
        f.logOn();
        f.host->clearLog();
        f.host->unit().errorWrites = 3; // the first call's three writes
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        // Both records reach the unit in the end, but the one whose first call failed is still
        // counted as an error.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("There was 1 error(s)")});
        QCOMPARE(f.commands().count("\r"), 1); // a lone CR after the failed call
        QCOMPARE(f.host->unit().directory().size(), 2);
    }

    void secondClickDuringUploadIsRefused()
    {
        UnitFixture f;
        f.form->directoryTable().appendRecord({"a", "1"});
        f.logOn();
        f.host->clearLog();
        f.dialogs.answers = {true, true};
        // The timer can fire only when events are handled, and that happens inside the upload
        // started on the next line, so the second click arrives while the first is still at work.
        QTimer::singleShot(0, f.form->phonePage()->writeDataButton(), &QPushButton::click);
        f.form->phonePage()->writeDataButton()->click();
        // Two Yes answers were queued, so a second upload would have gone through; one erase and
        // one question show that it never started.
        QCOMPARE(f.commands().count(framed("f5a")), 1);
        QCOMPARE(f.dialogs.questions.size(), 1);
    }
};

// Supplies the main function, with the QApplication that the widgets need, and runs the slots of
// the class. The moc output is included after it because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
