/*
 * Builds the main window's commands, menus and tool bar and ties them to the pages. Commands are
 * named actions on the form, made first from one table; the menus, tool bar and key bindings then
 * fetch them by name. The pages' buttons come later: bindPages gives them menu commands that click
 * the button itself, so a command and its button share one path and one enabled state. Small event
 * filters add shortcut keys to tooltips, mirror enabled states and pass undo keys on to the phone
 * list. Handlers for pages and files mostly run through guarded().
 */
#include "MainMenus.h"

#include "HelpWindow.h"
#include "LanguageMenu.h"
#include "TvardexForm.h"
#include "app/connection/AviClip.h"
#include "app/connection/SerialTraceWindow.h"
#include "app/directory/PhonePage.h"
#include "app/events/EventsPage.h"
#include "app/sites/SitesWindow.h"
#include "app/system/SystemPage.h"
#include "app/widgets/Dialogs.h"
#include "app/widgets/Hints.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <functional>

namespace vardex {

namespace {
// These numbers are the tab positions of the pages. They also index the table of page commands in
// bindUnitCommand, and turnPage counts with them, so a reordered tab must be changed in each
// place.
constexpr int kPhonePage = 0;
constexpr int kSystemPage = 1;
constexpr int kEventsPage = 2;
constexpr int kPageCount = 3;

// A control's tooltip shows the key of its command after its own text ("GetData (Ctrl+G)"), without
// changing the hint the control carries.
class KeyInToolTip final : public QObject
{
public:
    // Owned by the control, so the filter goes away together with the widget it watches.
    KeyInToolTip(QWidget* control, QAction* command) : QObject(control), m_control(control), m_command(command)
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A command without a shortcut has nothing to add, so the control shows its ordinary
        // tooltip.
        if (watched != m_control || event->type() != QEvent::ToolTip || m_command->shortcut().isEmpty())
            return false;
        QString text = m_control->toolTip();
        // A control with no hint of its own borrows the command's caption, without the mnemonic
        // mark.
        if (text.isEmpty())
            text = QString(m_command->text()).remove(QLatin1Char('&'));
        text = MainMenus::tr("%1 (%2)").arg(text, m_command->shortcut().toString(QKeySequence::NativeText));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, m_control);
        // Reporting the event as handled keeps the control from showing its plain tooltip over
        // this one.
        return true;
    }

private:
    QWidget* m_control;
    QAction* m_command;
};

// The menu item of a page's button is enabled exactly when the button is (logged on, nothing running).
class EnabledWith final : public QObject
{
public:
    EnabledWith(QWidget* control, QAction* command) : QObject(command), m_control(control), m_command(command)
    {
        control->installEventFilter(this);
        // The filter hears only of later changes, so the present state has to be copied once at
        // the start.
        command->setEnabled(control->isEnabled());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt also sends this event when a parent of the control is enabled or disabled, so the
        // command follows those changes too.
        if (watched == m_control && event->type() == QEvent::EnabledChange)
            m_command->setEnabled(m_control->isEnabled());
        // The event is only observed here; the control must still receive it to redraw itself.
        return false;
    }

private:
    QWidget* m_control;
    QAction* m_command;
};

// An edit box of the phone list leaves Ctrl+Z and Ctrl+Shift+Z to the list's own Undo and Redo: the record's
// typing is put back by the record's Undo button.
class ListUndoFromEditBox final : public QObject
{
public:
    ListUndoFromEditBox(QObject* parent, QAction* undo, QAction* redo) : QObject(parent), m_undo(undo), m_redo(redo) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends ShortcutOverride to the focused widget before it runs a shortcut. A widget that
        // accepts it gets the key as ordinary typing, and the shortcut does not run.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // The keys are read from the actions at each press, so the filter follows a changed
        // shortcut. Only the primary shortcut of each action is compared.
        if (pressed != m_undo->shortcut() && pressed != m_redo->shortcut())
            return false;
        event->ignore(); // not taken by the box: the window's shortcut runs
        // Returning true keeps the event from the edit box, which would otherwise accept it for
        // its own undo.
        return true;
    }

private:
    QAction* m_undo;
    QAction* m_redo;
};
} // namespace

// The actions must exist before the menus, which look them up by name. The tool bar and the page
// bindings are separate calls, since they need widgets that this constructor does not create.
MainMenus::MainMenus(TvardexForm& form) : QObject(&form), m_form(form)
{
    buildActions();
    buildMenus();
}

void MainMenus::buildActions()
{
    // One row for each command. A null caption means that the build profile supplies it, an empty
    // key means no shortcut, and an image of -1 means no icon. Captions and hints are source
    // texts, translated when the action is made.
    struct Item
    {
        const char* name;
        const char* caption;
        const char* hint;
        QKeySequence key;
        int image;
    };
    const Item specs[] = {
        {"FileNew1", QT_TR_NOOP("&New"), QT_TR_NOOP("New|Create a new file"), QKeySequence(Qt::CTRL | Qt::Key_N), 6},
        {"FileOpen1", QT_TR_NOOP("&Open"), QT_TR_NOOP("Open|Open a file"), QKeySequence(Qt::CTRL | Qt::Key_O), 7},
        {"FileSave1", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save|Save current file"), QKeySequence(Qt::CTRL | Qt::Key_S), 8},
        {"SaveAs", QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save As|Save current file with different name"), QKeySequence(), -1},
        {"ImportSpreadsheet", QT_TR_NOOP("&Import from Spreadsheet..."),
         QT_TR_NOOP("Import from Spreadsheet|Read a phone list saved as CSV by a spreadsheet"), QKeySequence(), -1},
        {"RestoreBackup", QT_TR_NOOP("&Restore Backup..."),
         QT_TR_NOOP("Restore Backup|Open a phone list kept automatically from a unit"), QKeySequence(), -1},
        {"FileExit1", QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit|Exit application"), QKeySequence(), -1},
        {"EditCut1", QT_TR_NOOP("Cu&t"), QT_TR_NOOP("Cut|Cuts the selection and puts it on the Clipboard"),
         QKeySequence(Qt::CTRL | Qt::Key_X), 0},
        {"EditCopy1", QT_TR_NOOP("&Copy"), QT_TR_NOOP("Copy|Copies the selection and puts it on the Clipboard"),
         QKeySequence(Qt::CTRL | Qt::Key_C), 1},
        {"EditPaste1", QT_TR_NOOP("&Paste"), QT_TR_NOOP("Paste|Inserts Clipboard contents"), QKeySequence(Qt::CTRL | Qt::Key_V), 2},
        {"EditUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo|Undo the last change of the phone list (an edit, a delete, an import)"),
         QKeySequence(Qt::CTRL | Qt::Key_Z), -1},
        {"EditRedo", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo|Do again the change of the phone list last undone"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), -1},
        {"EditFind", QT_TR_NOOP("&Find"),
         QT_TR_NOOP("Find|Show only the residents whose name, room or phone holds a text"),
         QKeySequence(Qt::CTRL | Qt::Key_F), -1},
        {"HelpAbout1", QT_TR_NOOP("&About..."), QT_TR_NOOP("About|Displays program information, version number, and copyright"),
         QKeySequence(), -1},
        {"HelpContents1", QT_TR_NOOP("Vardex Programmer &Help"),
         QT_TR_NOOP("Help|What each page does, the log-on, Sync, sites and the command line"), QKeySequence(Qt::Key_F1),
         -1},
        {"phlistb", nullptr, QT_TR_NOOP("Display Phone list Page"), QKeySequence(), 16},
        {"Parab", QT_TR_NOOP("P&arameter"), QT_TR_NOOP("Display Parameter Page"), QKeySequence(), 15},
        {"Eventb", QT_TR_NOOP("&Events"), QT_TR_NOOP("Display Event Page"), QKeySequence(), 18},
        {"NextPage", QT_TR_NOOP("&Next Page"), QT_TR_NOOP("Next Page|Show the next page"),
         QKeySequence(Qt::CTRL | Qt::Key_PageDown), -1},
        {"PriorPage", QT_TR_NOOP("Pre&vious Page"), QT_TR_NOOP("Previous Page|Show the previous page"),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        {"OnLine1", QT_TR_NOOP("&Log On"), QT_TR_NOOP("Log On"), QKeySequence(Qt::CTRL | Qt::Key_L), -1},
        {"OtherPort", QT_TR_NOOP("&Other port..."),
         QT_TR_NOOP("Other port|Choose a serial port by its device, maker or serial number"), QKeySequence(), -1},
        {"SerialTraceShow", QT_TR_NOOP("Serial &Trace"),
         QT_TR_NOOP("Serial Trace|Show the bytes sent to and received from the unit"), QKeySequence(), -1},
        {"SitesShow", QT_TR_NOOP("&Sites..."),
         QT_TR_NOOP("Sites|The buildings you look after: open one, see its history, find a resident"), QKeySequence(), -1},
    };
    const BuildProfile& profile = m_form.profile();
    for (const Item& s : specs) {
        // The builds spell the phone list's item differently; both spellings are in the catalogues.
        static const char* const phoneListCaptions[] = {QT_TR_NOOP("phonelist"), QT_TR_NOOP("Phonelist")};
        Q_UNUSED(phoneListCaptions);
        // Only the phone list row has no caption: a profile caption of "phonelist" is translated
        // and then shown as "&phonelist".
        const QString caption =
            s.caption ? tr(s.caption) : QStringLiteral("&") + tr(profile.phoneListMenuCaption.toLatin1().constData());
        auto* a = new QAction(caption, &m_form);
        // This name is the key for m_form.action() in the rest of the file, so renaming a row
        // means changing its uses as well.
        a->setObjectName(QString::fromLatin1(s.name));
        setHint(a, tr(s.hint));
        if (!s.key.isEmpty())
            a->setShortcut(s.key);
        if (s.image >= 0)
            a->setIcon(toolImage(s.image));
        // Only the oldest build shows the tool bar's pictures in its menus.
        a->setIconVisibleInMenu(profile.aviAnimation);
    }
    // Ctrl+Tab pages on as a tab row does, from wherever the focus is.
    m_form.action(QStringLiteral("NextPage"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    // setShortcuts replaces the key set from the table, which is why Ctrl+PageUp is listed again.
    // Shift+Tab can arrive as Backtab or as Tab with Shift, so both forms are given.
    m_form.action(QStringLiteral("PriorPage"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    m_form.action(QStringLiteral("OtherPort"))->setCheckable(true);

    TvardexForm* form = &m_form;
    // Connects a command to a handler that runs inside guarded(). The handler is captured by value
    // because the connection outlives this method.
    auto guard = [form](const char* name, const std::function<void()>& handler) {
        connect(form->action(QString::fromLatin1(name)), &QAction::triggered, form, [handler] { guarded(handler); });
    };
    guard("FileNew1", [form] { form->FileNew1Execute(); });
    guard("FileExit1", [form] { form->FileExit1Execute(); });
    guard("HelpAbout1", [form] { form->HelpAbout1Execute(); });
    guard("phlistb", [form] { form->PHButClick(); });
    guard("Parab", [form] { form->PbuttClick(); });
    guard("Eventb", [form] { form->EbuttClick(); });
    guard("NextPage", [this] { turnPage(1); });
    guard("PriorPage", [this] { turnPage(-1); });
    guard("HelpContents1", [this] { showHelp(); });
    guard("SitesShow", [form] {
        // The window is refreshed before it is shown, so it does not open with the list from its
        // last use.
        SitesWindow* window = form->sitesWindow();
        window->refresh();
        window->show();
        window->raise();
    });
    connect(m_form.action(QStringLiteral("SerialTraceShow")), &QAction::triggered, this, [this] {
        // Made at the first request and reused afterwards; as a child of the form it is destroyed
        // with it.
        if (!m_trace)
            m_trace = new SerialTraceWindow(m_form.link(), &m_form);
        m_trace->show();
        m_trace->raise();
    });

    // Cut, Copy and Paste act on the focused edit box.
    auto editAction = [form](const char* name, const std::function<void(QLineEdit*)>& op) {
        // The focus is looked up at the moment of the command, not when it is connected. If the
        // focused widget is not a line edit, nothing happens.
        connect(form->action(QString::fromLatin1(name)), &QAction::triggered, form, [op] {
            if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                op(edit);
        });
    };
    editAction("EditCut1", [](QLineEdit* e) { e->cut(); });
    editAction("EditCopy1", [](QLineEdit* e) { e->copy(); });
    editAction("EditPaste1", [](QLineEdit* e) { e->paste(); });
}

// Arranges the actions already made into menus. An action may stand in several places, as
// HelpAbout1 does on the bar and in the Help menu; it is one object, so its state is the same in
// both.
void MainMenus::buildMenus()
{
    QMenuBar* bar = m_form.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // A null name in the list stands for a separator.
    const auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name)
                menu->addAction(m_form.action(QString::fromLatin1(name)));
            else
                menu->addSeparator();
        }
    };
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->menuAction()->setStatusTip(tr("File related commands"));
    add(file,
        {"FileNew1", "FileOpen1", "FileSave1", "SaveAs", "ImportSpreadsheet", "RestoreBackup", nullptr, "FileExit1"});
    // Save and Save As start switched off; nothing in this class switches them on.
    m_form.action(QStringLiteral("FileSave1"))->setEnabled(false);
    m_form.action(QStringLiteral("SaveAs"))->setEnabled(false);

    m_editMenu = bar->addMenu(tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("Edit1"));
    m_editMenu->menuAction()->setStatusTip(tr("Edit commands"));
    add(m_editMenu, {"EditUndo", "EditRedo", nullptr, "EditCut1", "EditCopy1", "EditPaste1", nullptr, "EditFind"});

    QMenu* window = bar->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("Window1"));
    add(window, {"phlistb", "Parab", "Eventb", nullptr, "NextPage", "PriorPage", nullptr, "SerialTraceShow"});
    window->addSeparator();
    window->addMenu(new LanguageMenu(window));

    bar->addAction(m_form.action(QStringLiteral("HelpAbout1")));

    // Kept in a field because bindPages adds the unit commands to this menu once the pages exist.
    m_connect = bar->addMenu(tr("&Connect"));
    m_connect->setObjectName(QStringLiteral("Connect1"));
    add(m_connect, {"OnLine1", "SitesShow"});
    QMenu* port = m_connect->addMenu(tr("&Port"));
    port->setObjectName(QStringLiteral("Port1Menu"));
    // The menu and the action that opens it are separate objects with separate names, so a lookup
    // by name has to use the right one.
    port->menuAction()->setObjectName(QStringLiteral("Port1"));
    // The uneven spelling is part of the object names and must stay as it is for lookups by name.
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (int n = 1; n <= 4; ++n) {
        auto* item = port->addAction(tr("Comm&%1").arg(n));
        item->setObjectName(QString::fromLatin1(names[n - 1]));
        item->setCheckable(true);
        // Comm2 is the port checked at first. The name index is one lower than the number, so n =
        // 2 takes "comm21".
        item->setChecked(n == 2);
    }
    port->addSeparator();
    port->addAction(m_form.action(QStringLiteral("OtherPort")));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    add(help, {"HelpContents1", nullptr, "HelpAbout1"});
}

// Fills the band with the tool bar on the left and the on-line animation at the right end. The
// log-on button and the animation are handed back for the caller to drive; their Qt parents own
// them.
MainMenus::ToolBar MainMenus::buildToolBar(QWidget* band)
{
    const BuildProfile& profile = m_form.profile();
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(band);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setAccessibleName(tr("Tool bar"));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    const QSize buttonSize(34, profile.aviAnimation ? 25 : 32);

    auto actionButton = [&](const char* actionName, const char* buttonName) {
        QAction* a = m_form.action(QString::fromLatin1(actionName));
        bar->addAction(a);
        // The tool bar makes the button when the action is added, so the widget can be fetched
        // only after that.
        QWidget* w = bar->widgetForAction(a);
        w->setObjectName(QString::fromLatin1(buttonName));
        w->setFixedSize(buttonSize);
        // A tool button shows just a picture, so a screen reader needs a name: the tooltip, or the
        // action's text when the hint has no tooltip part.
        w->setAccessibleName(splitHint(a->toolTip()).tooltip.isEmpty() ? a->text() : a->toolTip());
    };
    actionButton("FileNew1", "TBnew");
    actionButton("FileOpen1", "TBOpen");
    actionButton("FileSave1", "TBSave");
    bar->addSeparator();
    actionButton("EditCut1", "TBCut");
    actionButton("EditCopy1", "TBCopy");
    actionButton("EditPaste1", "TBPaste");
    bar->addSeparator();

    TvardexForm* form = &m_form;
    // The page buttons are separate widgets with their own names and hints, not views of the menu
    // actions; both end in the same form methods.
    auto pageButton = [&](const char* name, int image, const char* hint, const std::function<void()>& handler) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(toolImage(image));
        b->setAutoRaise(true);
        b->setFixedSize(buttonSize);
        setHint(b, tr(hint));
        connect(b, &QToolButton::clicked, form, [handler] { guarded(handler); });
        bar->addWidget(b);
    };
    pageButton("PHBut", 16, QT_TR_NOOP("Phone List Page"), [form] { form->PHButClick(); });
    pageButton("Pbutt", 15, QT_TR_NOOP("Parameter Setting Page"), [form] { form->PbuttClick(); });
    pageButton("Ebutt", 18, QT_TR_NOOP("Event display Page"), [form] { form->EbuttClick(); });
    bar->addSeparator();

    ToolBar out;
    out.led = new QToolButton(bar);
    out.led->setObjectName(QStringLiteral("led"));
    out.led->setAutoRaise(true);
    // Checkable, so the button can stay pressed to show a state; no click handler is attached to
    // it here.
    out.led->setCheckable(true);
    out.led->setFixedSize(buttonSize);
    setHint(out.led, tr("Log On"));
    out.led->setAccessibleName(tr("Log On"));
    bar->addWidget(out.led);

    // The stretch of 1 gives the bar the spare width and so pushes the fixed animation panel to
    // the right edge.
    row->addWidget(bar, 1);
    auto* holder = new QFrame(band);
    holder->setObjectName(QStringLiteral("AnimPanel"));
    holder->setFixedSize(33, 32);
    out.animation = new OnlineAnimation(holder);
    out.animation->setGeometry(1, 0, 30, 32);
    setAnimationFrames(out.animation);
    row->addWidget(holder);
    return out;
}

void MainMenus::setAnimationFrames(OnlineAnimation* animation)
{
    if (m_form.profile().aviAnimation) {
        // The oldest build plays the clip "orvane.avi" from the current folder. When it is missing or
        // cannot be read, the indicator falls back to the built-in strip, so the on-line state still shows.
        animation->setToolTip(tr("OFF Line"));
        const AviClip clip = AviClip::fromFile(kAviClipName);
        // A valid clip supplies both the pictures and the time for each frame, and returns before
        // the built-in strip is set.
        if (clip.isValid()) {
            QList<QPixmap> frames;
            for (const QImage& image : clip.frames)
                frames.append(QPixmap::fromImage(image));
            animation->setFrames(frames, clip.frameMs);
            return;
        }
    }
    // Reached by profiles without the clip and also when the clip could not be used.
    animation->setFrames(onlineAnimationFrames());
}

// Must be called after the pages and the log-on button exist, because it takes their widgets and
// connects to them. It should run once: each call would add the unit commands to the Connect menu
// again.
void MainMenus::bindPages()
{
    m_connect->addSeparator();
    PhonePage* phone = m_form.phonePage();
    bindUnitCommand("UnitGetData", QT_TR_NOOP("&GetData"), QKeySequence(Qt::CTRL | Qt::Key_G), kPhonePage,
                    phone->getDataButton());
    bindUnitCommand("UnitWriteAllData", QT_TR_NOOP("&WriteAllData"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
                    kPhonePage, phone->writeDataButton());
    bindUnitCommand("UnitSync", QT_TR_NOOP("S&ync to Unit"), QKeySequence(Qt::CTRL | Qt::Key_U), kPhonePage,
                    phone->syncButton());
    // The button is found by its object name, and bindUnitCommand uses it without a null check, so
    // "ReadAll" must keep that name on the system page.
    bindUnitCommand("UnitReadAll", QT_TR_NOOP("&Read All"), QKeySequence(Qt::CTRL | Qt::Key_R), kSystemPage,
                    m_form.systemPage()->findChild<QPushButton*>(QStringLiteral("ReadAll")));
    bindUnitCommand("UnitDownLoad", QT_TR_NOOP("&Down Load"), QKeySequence(Qt::CTRL | Qt::Key_E), kEventsPage,
                    m_form.eventsPage()->downloadButton());
    // The log-on button is not built from the action, so its tooltip learns the key through this
    // filter.
    new KeyInToolTip(m_form.led(), m_form.action(QStringLiteral("OnLine1")));

    // Find from any page: the phone list is shown, the box's text selected to be typed over.
    QAction* find = m_form.action(QStringLiteral("EditFind"));
    m_form.addAction(find); // also while the Edit menu is off on the other pages
    connect(find, &QAction::triggered, this, [this] {
        guarded([this] {
            if (m_form.currentPage() != m_form.phonePage())
                m_form.PHButClick();
            // The page is shown before the focus is set, because a widget on a hidden page cannot
            // take the keyboard at once.
            m_form.phonePage()->findBox()->setFocus(Qt::ShortcutFocusReason);
            m_form.phonePage()->findBox()->selectAll();
        });
    });
    // As with Find, these actions are added to the form itself, so their keys do not depend on a
    // menu being enabled.
    for (QAction* paging : {m_form.action(QStringLiteral("NextPage")), m_form.action(QStringLiteral("PriorPage")),
                            m_form.action(QStringLiteral("HelpContents1"))})
        m_form.addAction(paging);

    bindTableKeys();
    // This covers the boxes that exist now. An editable box made later needs its own passListUndo
    // call to leave Ctrl+Z to the list; read-only boxes are skipped.
    for (QLineEdit* box : phone->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            passListUndo(box);
    }
}

// Makes a Connect menu command that stands for a button on a page. The work stays in the button's
// own click handling, so the command needs no logic of its own beyond showing the page.
void MainMenus::bindUnitCommand(const char* name, const char* caption, const QKeySequence& key, int page,
                                QPushButton* button)
{
    auto* command = new QAction(tr(caption), &m_form);
    command->setObjectName(QString::fromLatin1(name));
    command->setShortcut(key);
    command->setStatusTip(button->statusTip());
    m_connect->addAction(command);
    // The filter is owned by the command and watches the button, so the two are enabled and
    // disabled together.
    new EnabledWith(button, command);
    new KeyInToolTip(button, command);
    connect(command, &QAction::triggered, this, [this, page, button] {
        if (!button->isEnabled())
            return;
        // The command's page is shown first, as its page command shows it: what it reads is seen there.
        auto* pages = m_form.findChild<QTabWidget*>(QStringLiteral("Page"));
        // The page command runs only when another page is shown, so a command for the current page
        // does not run it again.
        if (pages->currentIndex() != page) {
            // The order must match kPhonePage, kSystemPage and kEventsPage: page 1 picks the
            // second entry, PbuttClick.
            const std::function<void()> show[] = {[this] { m_form.PHButClick(); }, [this] { m_form.PbuttClick(); },
                                                  [this] { m_form.EbuttClick(); }};
            guarded(show[page]);
        }
        // click() does nothing on a disabled button, so a button switched off by the change of
        // page is not run.
        button->click();
    });
}

// Gives the phone list's table its Delete and Enter keys, using the navigator button and the name
// box that the page already has.
void MainMenus::bindTableKeys()
{
    TableGrid* grid = m_form.phonePage()->grid();
    const EditorControls& editor = m_form.phonePage()->editor();
    // Delete asks as the navigator's "-" asks; Enter takes the record selected into the edit boxes.
    auto* erase = new QAction(tr("Delete record"), grid);
    erase->setObjectName(QStringLiteral("GridDelete"));
    erase->setShortcut(QKeySequence(Qt::Key_Delete));
    // The key works only while the table itself has the focus, so Delete in an edit box still
    // removes a character.
    erase->setShortcutContext(Qt::WidgetShortcut);
    grid->addAction(erase);
    QToolButton* deleteButton = editor.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Delete"));
    connect(erase, &QAction::triggered, this, [grid, deleteButton] {
        // The shortcut obeys the navigator: when its delete button is off, the key does nothing
        // and the focus stays put.
        if (!deleteButton->isEnabled())
            return;
        deleteButton->click();
        // This has to come after the click, whose handling moves the focus; set earlier, it would
        // be lost again.
        grid->setFocus(Qt::OtherFocusReason); // the navigator's button sends it to the name box
    });
    auto* edit = new QAction(tr("Edit record"), grid);
    edit->setObjectName(QStringLiteral("GridEdit"));
    // Qt tells the main Return key from the keypad's Enter, so both are listed.
    edit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    edit->setShortcutContext(Qt::WidgetShortcut);
    grid->addAction(edit);
    QLineEdit* name = editor.Namef;
    connect(edit, &QAction::triggered, this, [grid, name] {
        // Without a current record there is nothing to edit, and the focus stays in the table.
        if (!grid->currentIndex().isValid())
            return;
        name->setFocus(Qt::ShortcutFocusReason);
        // Selecting the text lets the user type a new name over the old one straight away.
        name->selectAll();
    });
}

// The box owns its filter, so the two are destroyed together. The undo and redo actions must
// already exist.
void MainMenus::passListUndo(QWidget* editBox)
{
    editBox->installEventFilter(new ListUndoFromEditBox(editBox, m_form.action(QStringLiteral("EditUndo")),
                                                        m_form.action(QStringLiteral("EditRedo"))));
}

void MainMenus::turnPage(int step)
{
    auto* pages = m_form.findChild<QTabWidget*>(QStringLiteral("Page"));
    // Adding the page count keeps the sum from going negative and the remainder wraps it: back
    // from page 0 gives (0 - 1 + 3) % 3 = 2, forward from page 2 gives (2 + 1 + 3) % 3 = 0.
    const int next = (pages->currentIndex() + step + kPageCount) % kPageCount;
    // Paging runs the page's own command, so the File and Edit menus suit the page shown.
    if (next == kPhonePage)
        m_form.PHButClick();
    else if (next == kSystemPage)
        m_form.PbuttClick();
    else
        m_form.EbuttClick();
}

void MainMenus::showHelp()
{
    // One help window serves the whole run, so its Back button still reaches pages opened by
    // earlier requests.
    if (!m_help)
        m_help = new HelpWindow(&m_form);
    // The help opens at the page that matches the one on screen; whatever is neither the phone
    // list nor the system page gets the events help.
    const QWidget* page = m_form.currentPage();
    const QString name = page == m_form.phonePage()    ? QStringLiteral("phonelist.html")
                         : page == m_form.systemPage() ? QStringLiteral("system.html")
                                                       : QStringLiteral("events.html");
    m_help->showPage(name);
}

} // namespace vardex
