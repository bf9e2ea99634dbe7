// Every command from the keyboard, pressed as a user presses it (the keys go to the widget with the focus, menus
// open with Alt and their letter): the menus' mnemonics, the device commands' keys, paging, Find, the table's
// Delete and Enter, the list's undo from an edit box, and F1.
#include "UnitFixture.h"

#include "app/directory/DirectoryHistory.h"
#include "app/directory/PhonePage.h"
#include "app/events/EventsPage.h"
#include "app/frame/HelpWindow.h"
#include "app/frame/MainMenus.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"

#include <QDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

using namespace vardex;
using test::UnitFixture;

namespace {
QTabWidget* pages(TvardexForm& form)
{
    return form.findChild<QTabWidget*>(QStringLiteral("Page"));
}

// The window active, as on a desktop: window shortcuts and menu mnemonics act only in the active window.
bool activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Keys go where a user's keys go: to the widget with the focus.
void press(TvardexForm& form, const QKeySequence& keys)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keySequence(target, keys);
}

// Closes every modal dialog a command opens (the log-on dialog, the About box, Other port), as Escape does.
struct ModalCloser
{
    explicit ModalCloser(QObject* owner)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, owner, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closed.append(dialog->objectName());
                dialog->reject();
            }
        });
        timer.start();
    }
    QTimer timer;
    QStringList closed;
};
} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Alt and the menu's letter open it; the item's letter runs it. The menus and items that had no mnemonic.
    void mnemonicsReachTheirCommands_data()
    {
        QTest::addColumn<QString>("keys"); // Alt+menu letter, then the letters inside
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::newRow("File > Import from Spreadsheet...") << "fi"
                                                           << "File1"
                                                           << "ImportSpreadsheet";
        QTest::newRow("File > Restore Backup...") << "fr"
                                                  << "File1"
                                                  << "RestoreBackup";
        QTest::newRow("File > Save As...") << "fa"
                                           << "File1"
                                           << "SaveAs";
        QTest::newRow("Edit > Find") << "ef"
                                     << "Edit1"
                                     << "EditFind";
        QTest::newRow("Window > phonelist") << "wp"
                                            << "Window1"
                                            << "phlistb";
        QTest::newRow("Window > Parameter") << "wa"
                                            << "Window1"
                                            << "Parab";
        QTest::newRow("Window > Events") << "we"
                                         << "Window1"
                                         << "Eventb";
        QTest::newRow("Window > Next Page") << "wn"
                                            << "Window1"
                                            << "NextPage";
        QTest::newRow("Window > Serial Trace") << "wt"
                                               << "Window1"
                                               << "SerialTraceShow";
        QTest::newRow("Connect > Log On") << "cl"
                                          << "Connect1"
                                          << "OnLine1";
        QTest::newRow("Connect > Sites...") << "cs"
                                            << "Connect1"
                                            << "SitesShow";
        QTest::newRow("Connect > Port > Comm1") << "cp1"
                                                << "Connect1"
                                                << "Comm11";
        QTest::newRow("Connect > Port > Comm3") << "cp3"
                                                << "Connect1"
                                                << "comm31";
        QTest::newRow("Connect > Port > Other port...") << "cpo"
                                                        << "Connect1"
                                                        << "OtherPort";
        QTest::newRow("Help > Vardex Programmer Help") << "hh"
                                                       << "Help1"
                                                       << "HelpContents1";
        QTest::newRow("Help > About...") << "ha"
                                         << "Help1"
                                         << "HelpAbout1";
    }
    void mnemonicsReachTheirCommands()
    {
        QFETCH(QString, keys);
        QFETCH(QString, menu);
        QFETCH(QString, action);
        UnitFixture f;
        TvardexForm& form = *f.form;
        QVERIFY(activate(&form));
        ModalCloser closer(&form);
        QAction* command = form.findChild<QAction*>(action);
        QVERIFY(command);
        QSignalSpy ran(command, &QAction::triggered);
        QTest::keyClick(&form, keys.at(0).toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
        for (qsizetype i = 1; i < keys.size(); ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY2(popup, qPrintable(keys.left(i)));
            QTest::keyClick(popup, keys.at(i).toLatin1());
        }
        QTRY_COMPARE(ran.count(), 1);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Every menu bar entry and every item has a mnemonic, and no two in one menu share a letter; the captions
    // shown are those of old.
    void everyMenuItemHasItsOwnMnemonic()
    {
        TvardexForm form(BuildProfile::v133());
        const auto letter = [](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
        };
        QStringList missing;
        QList<QWidget*> menus{static_cast<QWidget*>(form.menuBar())};
        for (QMenu* m : form.findChildren<QMenu*>())
            menus.append(m);
        for (QWidget* menu : menus) {
            QList<QChar> taken;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const QChar key = letter(a->text());
                if (key.isNull() || taken.contains(key))
                    missing.append(menu->objectName() + QLatin1Char('>') + a->text());
                taken.append(key);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        const QString shown = form.action(QStringLiteral("ImportSpreadsheet"))->text().remove(QLatin1Char('&'));
        QCOMPARE(shown, QStringLiteral("Import from Spreadsheet..."));
        QCOMPARE(form.action(QStringLiteral("OnLine1"))->text().remove(QLatin1Char('&')), QStringLiteral("Log On"));
    }

    // The device commands' keys, from another page: the command's page is shown and its button clicked; the
    // key is in the menu item and in the button's tooltip. Off line the keys do nothing.
    void deviceCommandKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("GetData") << "UnitGetData" << QKeySequence(QStringLiteral("Ctrl+G")) << 0 << "GetData"
                                 << "GetData (Ctrl+G)";
        QTest::newRow("WriteAllData") << "UnitWriteAllData" << QKeySequence(QStringLiteral("Ctrl+Shift+W")) << 0
                                      << "WriteData"
                                      << "WriteAllData (Ctrl+Shift+W)";
        QTest::newRow("Sync to Unit") << "UnitSync" << QKeySequence(QStringLiteral("Ctrl+U")) << 0 << "SyncData"
                                      << "Sync to Unit (Ctrl+U)";
        QTest::newRow("Read All") << "UnitReadAll" << QKeySequence(QStringLiteral("Ctrl+R")) << 1 << "ReadAll"
                                  << "Read All (Ctrl+R)";
        QTest::newRow("Down Load") << "UnitDownLoad" << QKeySequence(QStringLiteral("Ctrl+E")) << 2 << "dnLoad"
                                   << "Load Data (Ctrl+E)";
    }
    void deviceCommandKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, tip);
        UnitFixture f;
        f.host->unit().generateResidents(3);
        TvardexForm& form = *f.form;
        QVERIFY(activate(&form));
        auto* target = form.findChild<QPushButton*>(button);
        QVERIFY(target);
        QSignalSpy clicked(target, &QPushButton::clicked);
        QAction* command = form.action(action);
        QCOMPARE(command->shortcut(), keys);
        QVERIFY(form.findChild<QMenu*>(QStringLiteral("Connect1"))->actions().contains(command));

        press(form, keys); // off line: nothing
        QVERIFY(!command->isEnabled());
        QCOMPARE(clicked.count(), 0);

        f.logOn();
        QVERIFY(form.link().LoggedOn);
        QVERIFY(command->isEnabled());
        QVERIFY(activate(&form)); // the log-on dialog gave the focus back
        form.action(page == 2 ? QStringLiteral("phlistb") : QStringLiteral("Eventb"))->trigger();
        form.phonePage()->nameBox()->setFocus();
        press(form, keys);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(pages(form)->currentIndex(), page);

        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &help);
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    // Ctrl+L logs on and off; the lamp's tooltip shows the key.
    void logOnAndOffByKey()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        QVERIFY(activate(&form));
        TEnterPin* dialog = form.logOnDialog();
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->VardexPin->setText(QStringLiteral("1234"));
            dialog->Button1->click();
        });
        form.phonePage()->grid()->setFocus();
        press(form, QKeySequence(QStringLiteral("Ctrl+L")));
        QVERIFY(form.link().LoggedOn);
        QCOMPARE(form.action(QStringLiteral("OnLine1"))->text(), QStringLiteral("&Log Off"));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), form.led()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form.led(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Log Off (Ctrl+L)"));
        QToolTip::hideText();
        QVERIFY(activate(&form));
        press(form, QKeySequence(QStringLiteral("Ctrl+L")));
        QTRY_VERIFY(!form.link().LoggedOn);
    }

    // Ctrl+Tab and Ctrl+PgDn page on, Ctrl+Shift+Tab and Ctrl+PgUp back, from the table, an edit box and a
    // page with no edit box, each running its page's command (the File menu suits the page shown).
    void pagingKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("Ctrl+Tab in the table") << QKeySequence(Qt::CTRL | Qt::Key_Tab) << "DBGrid1" << 0 << 1;
        QTest::newRow("Ctrl+PgDn in the name box") << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << "Namef" << 0 << 1;
        QTest::newRow("Ctrl+PgDn from the last page") << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << "" << 2 << 0;
        QTest::newRow("Ctrl+Shift+Tab in the Find box")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << "Find" << 0 << 2;
        QTest::newRow("Ctrl+PgUp on the events page") << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << "" << 2 << 1;
    }
    void pagingKeys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, from);
        QFETCH(int, start);
        QFETCH(int, expected);
        test::ScriptedDialogs dialogs;
        TvardexForm form(BuildProfile::v133());
        form.show();
        QVERIFY(activate(&form));
        form.action(start == 0 ? QStringLiteral("phlistb") : QStringLiteral("Eventb"))->trigger();
        if (!from.isEmpty())
            form.findChild<QWidget*>(from)->setFocus();
        else
            pages(form)->setFocus();
        press(form, keys);
        QCOMPARE(pages(form)->currentIndex(), expected);
        QCOMPARE(form.action(QStringLiteral("FileNew1"))->isEnabled(), expected == 0);
    }

    // Ctrl+F goes to Find from any page; Enter in the table edits the record selected; Delete asks as the
    // navigator's "-" does; Ctrl+Z and Ctrl+Shift+Z in an edit box undo and redo the list.
    void tableAndEditBoxKeys()
    {
        test::ScriptedDialogs dialogs;
        TvardexForm form(BuildProfile::v133());
        form.show();
        QVERIFY(activate(&form));
        MemTable& table = form.directoryTable();
        table.appendRecord({"Alice", "12", "555", "", "", "", "030"});
        table.appendRecord({"Bob", "14", "556", "", "", "", "032"});
        table.first();
        form.directoryHistory()->startOver();
        TableGrid* grid = form.phonePage()->grid();

        form.action(QStringLiteral("Parab"))->trigger();
        press(form, QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(pages(form)->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), form.phonePage()->findBox());

        grid->setFocus();
        grid->selectRow(1);
        press(form, QKeySequence(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), form.phonePage()->nameBox());
        QCOMPARE(form.phonePage()->nameBox()->text(), QStringLiteral("Bob"));

        grid->setFocus();
        dialogs.answers = {false};
        press(form, QKeySequence(Qt::Key_Delete));
        QCOMPARE(dialogs.questions, QStringList{QStringLiteral("Erase Current record\r\n\"Bob\", room 14")});
        QCOMPARE(table.recordCount(), 2);            // No keeps it
        QCOMPARE(QApplication::focusWidget(), grid); // the table keeps the focus for the next key
        dialogs.answers = {true};
        press(form, QKeySequence(Qt::Key_Delete));
        QCOMPARE(dialogs.questions.size(), 2);
        QCOMPARE(table.recordCount(), 1);

        form.phonePage()->editor().PHnumber->setFocus();
        press(form, QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(table.recordCount(), 2);
        QVERIFY(test::tableRows(table).contains(QStringList({"Bob", "14", "556", "", "", "", "032"})));
        form.phonePage()->findBox()->setFocus();
        press(form, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(table.recordCount(), 1);
    }

    // F1 opens the program's own pages, found beside the program, at the page for the page shown.
    void f1OpensTheHelpOfThePageShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("phone list") << "phlistb"
                                    << "The PhoneDataBase page";
        QTest::newRow("system") << "Parab"
                                << "The SystemControls page";
        QTest::newRow("events") << "Eventb"
                                << "The Events page";
    }
    void f1OpensTheHelpOfThePageShown()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QVERIFY2(!helpFolder().isEmpty(), "the help pages are not beside the program");
        TvardexForm form(BuildProfile::v133());
        form.show();
        QVERIFY(activate(&form));
        form.action(page)->trigger();
        press(form, QKeySequence(Qt::Key_F1));
        HelpWindow* help = form.menus()->helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->browser()->documentTitle(), title);
        // Its links lead to the other pages: the contents lists each subject.
        help->findChild<QPushButton*>(QStringLiteral("HelpContents"))->click();
        const QString contents = help->browser()->toPlainText();
        for (const char* subject : {"Logging on", "Sync", "Sites", "command line", "Keys"})
            QVERIFY2(contents.contains(QLatin1String(subject)), subject);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
