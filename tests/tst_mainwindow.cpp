/*
 * Exercises the main window of the programmer as a user would, finding controls by object name,
 * clicking or triggering them, and comparing what the window then shows. Each test builds a
 * TvardexForm of its own, so the tests share just the process-wide settings made in initTestCase
 * and the port overrides that two of them set and clear. Tests with a matching _data function run
 * once per build profile; the others use the V1.33 profile. Where the bytes sent matter, a
 * pseudo-terminal stands in for the serial port and is read back.
 */
#include "app/frame/AboutBox.h"
#include "app/events/EventsController.h"
#include "app/events/EventsPage.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/sites/SiteEventsWindow.h"
#include "app/sites/SitesWindow.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "sites/SiteStore.h"

#include "TestSupport.h"
#include "sim/Pty.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace vardex;

// Qt Test keeps column values in QVariants, so the pointer type must be known to the meta-type
// system before addColumn and QFETCH use it. The macro specialises a Qt template and therefore has
// to stay at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(const BuildProfile*)

namespace {
// Fills the table for each _data function. A row holds just the address of a profile, so the
// accessors must return objects that live until the test has run. The row name is printed with a
// failure and can select a single run, as in startUpState:V1.32.
void addProfiles()
{
    QTest::addColumn<const BuildProfile*>("profile");
    QTest::newRow("V1.33") << &BuildProfile::v133();
    QTest::newRow("V1.32") << &BuildProfile::v132();
    QTest::newRow("V1.2.1") << &BuildProfile::v121();
}

// The name must belong to an action the form knows, because the result is dereferenced at once.
bool enabled(const TvardexForm& form, const char* action)
{
    return form.action(QString::fromLatin1(action))->isEnabled();
}

// Searches the whole tree below the parent and returns null unless both the object name and the
// type match. Names are case-sensitive, so the object names in the window are part of what these
// tests depend on.
template <typename T> T* child(const QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}
} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(0.01);
        // Several tests close or hide their window while others are still to run in the same
        // process. By default Qt would ask the application to quit when the last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        // The windows' remembered places stay in this run: every test starts from the designed size.
        QVERIFY(m_config.isValid());
        // Has to happen before the first form is built. The variable holds for the whole process,
        // so each later window sees the same directory.
        qputenv("VARDEX_CONFIG_DIR", m_config.path().toLocal8Bit());
    }

    void startUpState_data() { addProfiles(); }
    void startUpState()
    {
        QFETCH(const BuildProfile*, profile);
        TvardexForm form(*profile);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Orvane Vardex Programmer   =Vardex-Pro=  ") + profile->versionTag +
                                         QStringLiteral("[*]")); // the caption, and where a list not saved is marked
        // windowTitle() returns the text with its [*] placeholder, which Qt replaces only in the
        // displayed caption. The accessible name has no such treatment and must come without it.
        QCOMPARE(form.accessibleName(), QStringLiteral("Orvane Vardex Programmer   =Vardex-Pro=  ") + profile->versionTag);
        // The designed size at first; the window resizes (see tst_screens for the screens it fits).
        QCOMPARE(form.width(), 786);
        QVERIFY(form.minimumSize() != form.maximumSize());
        auto* page = child<QTabWidget>(form, "Page");
        QCOMPARE(page->currentWidget()->objectName(), QStringLiteral("phdir"));
        QCOMPARE(page->tabText(0), QStringLiteral("PhoneDataBase"));
        QCOMPARE(page->tabText(1), QStringLiteral("SystemControls"));
        QCOMPARE(page->tabText(2), QStringLiteral("Events"));

        // One flag of the profile decides the whole group below: with it the window starts with an
        // open table named NewFile.csv and saving enabled, without it with no file name, a closed
        // table and saving disabled.
        const bool newRan = profile->newAtStartup;
        QCOMPARE(child<QLineEdit>(form, "DBFiles")->text(), newRan ? QStringLiteral("NewFile.csv") : QString());
        QCOMPARE(enabled(form, "FileSave1"), newRan);
        QCOMPARE(enabled(form, "SaveAs"), newRan);
        QCOMPARE(child<QToolButton>(form, "TBSave")->isEnabled(), newRan);
        QCOMPARE(form.directoryTable().isOpen(), newRan);
        auto* wrtChg = child<QCheckBox>(form, "WrtChg");
        QVERIFY(wrtChg->isChecked());
        QVERIFY(!wrtChg->isEnabled());
        // The name is passed as the failure message, since the line number would be the same for
        // all four buttons.
        for (const char* name : {"GetData", "WriteData", "dnLoad", "Set_time"})
            QVERIFY2(!child<QPushButton>(form, name)->isEnabled(), name);
        QVERIFY(!form.systemPage()->panel()->isEnabled());
        QCOMPARE(form.ledImage(), kImageGreyLamp);
        QCOMPARE(form.led()->toolTip(), QStringLiteral("Log On"));
        QVERIFY(!form.ledHighlighted());
        QVERIFY(child<QAction>(form, "comm21")->isChecked());
        QVERIFY(!child<QAction>(form, "Comm11")->isChecked());
        QCOMPARE(form.link().port()->portName().toUpper(), QStringLiteral("COM2"));
        QVERIFY(!form.Timer1().isActive());
        QVERIFY(form.Timer2().isActive());
        QVERIFY(!form.animation()->isRunning());
        QCOMPARE(form.animation()->currentFrame(), 0);
        QCOMPARE(form.animation()->frameCount(), 7);
        QCOMPARE(child<QAction>(form, "phlistb")->text(), QStringLiteral("&") + profile->phoneListMenuCaption);
        // The box exists only in builds with the option, so its pointer is compared with the flag
        // before the branch below dereferences it.
        QCOMPARE(form.systemPage()->corvo1Box() != nullptr, profile->corvo1Option);
        if (profile->corvo1Option) {
            QCOMPARE(form.systemPage()->corvo1Box()->toolTip(),
                     QStringLiteral("If on,\r\nRemote access requires a \"#1\" or \"#2\"\r\nPlus CODE-1 to open gate 1 "
                                    "or 2."));
            QCOMPARE(form.led()->toolTipDuration(), 5500);
        } else {
            // -1 is Qt's default, which lets the display time follow from the length of the tip.
            QCOMPARE(form.led()->toolTipDuration(), -1);
        }
        if (newRan) {
            // The grid: Addr hidden, widths per build, width = first six columns + 39.
            auto* grid = child<TableGrid>(form, "DBGrid1");
            // Columns count from 0, so this is the seventh field, the one holding "030" in the
            // records other tests append. Columns 0 to 5 stay visible.
            QVERIFY(grid->isColumnHidden(6));
            if (profile->columnWidths) {
                QCOMPARE(grid->columnWidth(0), 130);
                QCOMPARE(grid->columnWidth(1), 95);
                // By the rule above, 544 - 39 leaves 505 for the six visible columns. The first
                // two take 130 + 95 = 225, so the other four share 280.
                QCOMPARE(grid->minimumWidth(), 544); // wider with the window
            }
            QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("PHnumber"));
        }
    }

    void menusAndShortcuts()
    {
        TvardexForm form(BuildProfile::v133());
        struct Item
        {
            const char* name;
            const char* caption;
            const char* tooltip;
            const char* status;
            // An empty sequence in the table means the action must have no shortcut.
            QKeySequence key;
        };
        const Item items[] = {
            {"FileNew1", "&New", "New", "Create a new file", QKeySequence(QStringLiteral("Ctrl+N"))},
            {"FileOpen1", "&Open", "Open", "Open a file", QKeySequence(QStringLiteral("Ctrl+O"))},
            {"FileSave1", "&Save", "Save", "Save current file", QKeySequence(QStringLiteral("Ctrl+S"))},
            {"SaveAs", "Save &As...", "Save As", "Save current file with different name", QKeySequence()},
            {"FileExit1", "E&xit", "Exit", "Exit application", QKeySequence()},
            {"EditCut1", "Cu&t", "Cut", "Cuts the selection and puts it on the Clipboard",
             QKeySequence(QStringLiteral("Ctrl+X"))},
            {"EditPaste1", "&Paste", "Paste", "Inserts Clipboard contents", QKeySequence(QStringLiteral("Ctrl+V"))},
            {"Eventb", "&Events", "Display Event Page", "Display Event Page", QKeySequence()},
        };
        for (const Item& item : items) {
            QAction* a = form.action(QString::fromLatin1(item.name));
            // Checked before the pointer is used, with the row's name as message, so a missing
            // action fails here instead of crashing below.
            QVERIFY2(a, item.name);
            QCOMPARE(a->text(), QString::fromLatin1(item.caption));
            QCOMPARE(a->toolTip(), QString::fromLatin1(item.tooltip));
            QCOMPARE(a->statusTip(), QString::fromLatin1(item.status));
            QCOMPARE(a->shortcut(), item.key);
        }
        QCOMPARE(child<QAction>(form, "OnLine1")->text(), QStringLiteral("&Log On"));
        QCOMPARE(child<QToolButton>(form, "PHBut")->toolTip(), QStringLiteral("Phone List Page"));
        QCOMPARE(child<QToolButton>(form, "Ebutt")->toolTip(), QStringLiteral("Event display Page"));
        // This button has its text as a status tip and no tooltip; hintsHaveAPlaceOfTheirOwn sends
        // that same text to the window.
        QCOMPARE(child<QPushButton>(form, "GetData")->toolTip(), QString());
        QCOMPARE(child<QPushButton>(form, "GetData")->statusTip(), QStringLiteral("Retrive All Vardex data"));
    }

    void pageCommandsSetFileMenu_data() { addProfiles(); }
    void pageCommandsSetFileMenu()
    {
        QFETCH(const BuildProfile*, profile);
        TvardexForm form(*profile);
        form.show();
        auto* page = child<QTabWidget>(form, "Page");
        // Reads the actions anew on each call, in the order New, Open, Save, Save As, Cut. The
        // expected lists below follow that order.
        auto state = [&] {
            return QList<bool>{enabled(form, "FileNew1"), enabled(form, "FileOpen1"), enabled(form, "FileSave1"),
                               enabled(form, "SaveAs"), enabled(form, "EditCut1")};
        };
        child<QToolButton>(form, "Pbutt")->click();
        QCOMPARE(page->currentWidget(), form.systemPage());
        QCOMPARE(state(), (QList<bool>{false, true, false, true, false}));
        // With no events downloaded there is nothing to save, so all five commands are disabled.
        child<QAction>(form, "Eventb")->trigger();
        QCOMPARE(page->currentWidget(), form.eventsPage());
        QCOMPARE(state(), (QList<bool>{false, false, false, false, false}));
        // The flag is set by hand in place of a download. The events command then runs again, this
        // time from its tool button, and Save As alone becomes enabled.
        form.eventsController()->EventsDownloaded = true;
        child<QToolButton>(form, "Ebutt")->click();
        QCOMPARE(state(), (QList<bool>{false, false, false, true, false}));
        // A tab click runs no command: the menus stay as the events command left them.
        page->setCurrentIndex(0);
        QCOMPARE(state(), (QList<bool>{false, false, false, true, false}));
        child<QAction>(form, "phlistb")->trigger();
        QCOMPARE(page->currentWidget(), form.phonePage());
        QCOMPARE(state(), (QList<bool>{true, true, true, true, true}));
        // Focus depends on the window being activated, which arrives through the event loop, so
        // the check polls instead of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), form.phonePage()->nameBox());
    }

    // Separates what New resets (records, file name, sync flag) from what it must leave alone (the
    // log-on state and the system page).
    void newEmptiesTableAndKeepsTheRest()
    {
        // Declared before the form, so it is destroyed after it and covers the form's whole life.
        // The empty question list at the end shows that New asked nothing.
        test::ScriptedDialogs dialogs;
        TvardexForm form(BuildProfile::v133());
        MemTable& table = form.directoryTable();
        table.appendRecord({"Alice", "12", "555", "", "", "", "030"});
        form.phonePage()->fileNameBox()->setText(QStringLiteral("other.csv"));
        form.flags().DirectoryInSync = true;
        form.systemPage()->messageBoxes.at(0)->setText(QStringLiteral("kept"));
        form.link().LoggedOn = true;
        child<QAction>(form, "FileNew1")->trigger();
        QCOMPARE(table.recordCount(), 0);
        // -1 means there is no current record; real records count from 1.
        QCOMPARE(table.recNo(), -1);
        QCOMPARE(form.phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
        QVERIFY(!form.flags().DirectoryInSync);
        QVERIFY(form.link().LoggedOn);
        QCOMPARE(form.systemPage()->messageBoxes.at(0)->text(), QStringLiteral("kept"));
        QVERIFY(dialogs.questions.isEmpty());
        // The flag was set by hand with no open link behind it, so it is put back before the form
        // is destroyed.
        form.link().LoggedOn = false;
    }

    void recordCounterFollowsCursor()
    {
        TvardexForm form(BuildProfile::v133());
        MemTable& table = form.directoryTable();
        table.appendRecord({"Alice", "12", "555", "1", "", "", "030"});
        table.appendRecord({"Bob", "14", "556", "", "", "", "032"});
        table.first();
        QCOMPARE(child<QLabel>(form, "recordno")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(form, "totrec")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>(form, "Namef")->text(), QStringLiteral("Alice"));
        QCOMPARE(child<QLineEdit>(form, "Code1")->text(), QStringLiteral("1"));
        // Picking a row in the grid moves the table cursor.
        auto* grid = child<TableGrid>(form, "DBGrid1");
        // Grid rows count from 0 and record numbers from 1, so row 1 is record 2, Bob.
        grid->selectRow(1);
        QCOMPARE(table.recNo(), 2);
        QCOMPARE(child<QLineEdit>(form, "Namef")->text(), QStringLiteral("Bob"));
        // The record being added has no number yet, so the label shows -1 instead of 3.
        table.append();
        QCOMPARE(child<QLabel>(form, "recordno")->text(), QStringLiteral("-1"));
    }

    void exitWhileOfflineWritesNothing()
    {
        sim::Pty pty;
        QVERIFY(pty.isOpen());
        // startUpState shows COM2 as the port chosen at first, so overriding port 2 leads the link
        // to the pseudo-terminal. It is set before the form exists, to be in place whenever the
        // port is opened.
        setPortOverride(2, pty.slavePath());
        TvardexForm form(BuildProfile::v133());
        form.show();
        child<QAction>(form, "FileExit1")->trigger();
        QVERIFY(!form.isVisible());
        // An empty read proves that leaving while logged off sends no log-off command.
        QCOMPARE(pty.readFromProgram(), QByteArray());
        clearPortOverrides();
    }

    void closingAnOpenLinkSendsLogOff()
    {
        sim::Pty pty;
        setPortOverride(2, pty.slavePath());
        TvardexForm form(BuildProfile::v133());
        form.show();
        QVERIFY(form.link().OpenLink());
        // The log-on exchange is skipped by setting the flag, but the port is really open, so the
        // bytes sent on closing can be read at the other end.
        form.link().LoggedOn = true;
        // close() handles the close event before it returns, so the port, the flag and the bytes
        // sent can be checked straight away.
        form.close();
        QVERIFY(!form.link().port()->isOpen());
        QVERIFY(!form.link().LoggedOn);
        QCOMPARE(pty.readFromProgram(), QByteArray("x\r"));
        QCOMPARE(form.lastCommandText(), QStringLiteral("x\r"));
        clearPortOverrides();
    }

    // A hovered control's long hint shows in a place of its own while the pointer rests there: the status
    // panel keeps what the last operation said.
    void hintsHaveAPlaceOfTheirOwn()
    {
        TvardexForm form(BuildProfile::v133());
        form.show();
        form.setStatusText(QStringLiteral("Connected"));
        auto* hint = child<QLabel>(form, "StatusHint");
        auto* getData = child<QPushButton>(form, "GetData");
        QStatusTipEvent tip(getData->statusTip());
        // sendEvent delivers at once and leaves ownership with the caller, so the event may live
        // on the stack and the label can be read on the next line.
        QApplication::sendEvent(&form, &tip);
        QCOMPARE(hint->text(), QStringLiteral("Retrive All Vardex data"));
        QVERIFY(hint->isVisible());
        QCOMPARE(form.statusText(), QStringLiteral("Connected"));
        // Qt sends an empty tip when the pointer leaves. The braces matter: with parentheses the
        // line would declare a function.
        QStatusTipEvent gone{QString()};
        QApplication::sendEvent(&form, &gone);
        QVERIFY(!hint->isVisible());
        QCOMPARE(form.statusText(), QStringLiteral("Connected"));
    }

    void aboutBox_data() { addProfiles(); }
    void aboutBox()
    {
        QFETCH(const BuildProfile*, profile);
        TvardexForm form(*profile);
        auto* about = new TAboutBox(*profile, &form);
        form.setAboutBox(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(child<QLabel>(*about, "Version")->text(), profile->aboutVersion);
        QCOMPARE(child<QLabel>(*about, "Title")->text(), QStringLiteral("VARDEX PROGRAMMER"));
        // Queued before the command is triggered, because the click has to come from an event loop
        // running while the box is open. By the time trigger() returns the box must be closed.
        QTimer::singleShot(0, about, [about] { child<QPushButton>(*about, "OKButton")->click(); });
        child<QAction>(form, "HelpAbout1")->trigger();
        QVERIFY(!about->isVisible());
    }

    // Every control can be named by a screen reader, and no two buttons of one window sound alike.
    void everyControlHasAnAccessibleName_data() { addProfiles(); }
    void everyControlHasAnAccessibleName()
    {
        QFETCH(const BuildProfile*, profile);
        TvardexForm form(*profile);
        form.show();
        // The Sites window and a site's events window are the window's too.
        form.action(QStringLiteral("SitesShow"))->trigger();
        QString error;
        SiteStore* store = form.siteStore(&error);
        QVERIFY2(store, qPrintable(error));
        (new SiteEventsWindow(*store, 0, QStringLiteral("Elm Court"), form.sitesWindow()))->show();
        QStringList unnamed;
        QMultiMap<QString, QString> buttons; // window and name -> description
        // The search is recursive and includes windows parented to the form or to one of its
        // children, which is why the extra windows are opened first. Every widget found has a
        // parent, so w->parent() is not null below.
        for (QWidget* w : form.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) || w->inherits("QPlainTextEdit");
            // Parts of a grid (headers, corner button) and of an edit box are named through their owner.
            const bool part = w->objectName().startsWith(QLatin1String("qt_")) || w->parent()->inherits("QLineEdit") ||
                              w->parent()->inherits("QAbstractItemView");
            if (!control || part)
                continue;
            // A name made up of blanks counts as missing, as does a control with no accessible
            // interface.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(w->objectName() + QLatin1Char(':') + QString::fromLatin1(w->metaObject()->className()));
            else if (qobject_cast<QAbstractButton*>(w) && !w->parent()->inherits("QTabBar")) // its scroll arrows: one bar each
                buttons.insert(w->window()->objectName() + QLatin1Char('/') + iface->text(QAccessible::Name),
                               iface->text(QAccessible::Description));
        }
        // Offenders are gathered first and reported together, so one run lists them all.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
        QStringList alike;
        // Buttons may share a name if their descriptions differ. Two with the descriptions "a" and
        // "b" give a set of 2 and pass; two with "a", or two with none, give a set of 1 against a
        // list of 2 and are reported.
        for (const QString& key : buttons.uniqueKeys()) {
            const QStringList descriptions = buttons.values(key);
            if (QSet<QString>(descriptions.begin(), descriptions.end()).size() < descriptions.size())
                alike.append(key);
        }
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QLatin1String(", "))));
    }

private:
    // Lives as long as the test object and removes the directory when destroyed, so it must stay a
    // member and not become a local of initTestCase.
    QTemporaryDir m_config;
};

// Creates the QApplication the widgets need and runs the class. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
