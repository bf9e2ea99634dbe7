#include "TvardexForm.h"

#include "AboutBox.h"
#include "app/connection/AviClip.h"
#include "CommandLock.h"
#include "app/widgets/Dialogs.h"
#include "app/directory/DirectoryEditor.h"
#include "app/directory/DirectoryHistory.h"
#include "app/widgets/DirectoryModel.h"
#include "app/directory/DirectoryTransfer.h"
#include "DocumentCommands.h"
#include "app/connection/EnterPin.h"
#include "app/events/EventsController.h"
#include "app/events/EventsPage.h"
#include "app/widgets/Hints.h"
#include "app/connection/LogOnController.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/connection/SerialTraceWindow.h"
#include "app/sites/SitesWindow.h"
#include "app/system/SystemControls.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/connection/TransferWindow.h"
#include "engine/Backups.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteCheck.h"
#include "sites/SiteStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace vardex {

namespace {
constexpr int kClientWidth = 786;
constexpr int kClientHeight = 544;
constexpr int kCloseWaitUnits = 500;
constexpr int kTimer1Ms = 500;
constexpr int kTimer2Ms = 1000;
constexpr int kPageIndexPhone = 0;
constexpr int kPageIndexSystem = 1;
constexpr int kPageIndexEvents = 2;
constexpr int kEndingCheckMs = 50; // after a close during an operation: whether it and its message have ended

QString corvo1Hint()
{
    return QStringLiteral("If on,\r\nRemote access requires a \"#1\" or \"#2\"\r\nPlus CODE-1 to open gate 1 or 2.");
}
} // namespace

TvardexForm::TvardexForm(const BuildProfile& profile, SerialLayer* port, QWidget* parent)
    : QMainWindow(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("vardexForm"));
    setWindowTitle(profile.caption() + QStringLiteral("[*]"));
    setAccessibleName(profile.caption());
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setDialogParent(this);

    m_engine = new Engine(profile, port, this);
    m_engine->setReporter(this);
    connect(&m_engine->link(), &DeviceLink::commandSent, this, &TvardexForm::setLastCommandText);

    buildActions();
    buildMenus();
    buildStatusBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(3, 0, 3, 0);
    column->setSpacing(0);
    auto* band = new QWidget(central);
    band->setObjectName(QStringLiteral("ControlBar1"));
    band->setFixedHeight(35);
    buildToolBar(band);
    column->addWidget(band);

    m_page = new QTabWidget(central);
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setAccessibleName(QStringLiteral("Pages"));
    m_page->setUsesScrollButtons(false);
    m_phonePage = new PhonePage(*this);
    m_systemPage = new SystemPage(*this);
    m_eventsPage = new EventsPage(*this);
    m_page->addTab(m_phonePage, QStringLiteral("PhoneDataBase"));
    m_page->addTab(m_systemPage, QStringLiteral("SystemControls"));
    m_page->addTab(m_eventsPage, QStringLiteral("Events"));
    connect(m_systemPage, &SystemPage::globalCodesShown, m_phonePage, &PhonePage::showGlobalCodes);
    column->addWidget(m_page, 1);
    setCentralWidget(central);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(scaledMs(kTimer1Ms));
    connect(&m_timer1, &QTimer::timeout, this, &TvardexForm::Timer1Timer);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(scaledMs(kTimer2Ms));
    m_timer2.start();

    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(kClientWidth, kClientHeight + menuHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_documents = new DocumentCommands(*this);
    m_history = new DirectoryHistory(*this, *m_phonePage);
    m_directoryEditor = new DirectoryEditor(*this, *m_phonePage, *m_history);
    m_directoryTransfer = new DirectoryTransfer(*this, *m_phonePage, *m_history);
    connect(m_history, &DirectoryHistory::modifiedChanged, this, [this](bool modified) {
        setWindowModified(modified);
        updateTitle();
    });
    bindHistory();
    m_systemControls = new SystemControls(*this, *m_systemPage);
    m_eventsController = new EventsController(*this, *m_eventsPage);
    m_documents->openParameters = [this] { m_systemControls->openParameterFile(); };
    m_documents->saveParametersAs = [this] { m_systemControls->saveParameterFileAs(); };
    m_documents->saveEventsAs = [this] { m_eventsController->saveEventsAs(); };
    m_lock = new CommandLock(*this);

    if (m_profile.newAtStartup)
        FileNew1Execute();
    else {
        action(QStringLiteral("FileSave1"))->setEnabled(false);
        action(QStringLiteral("SaveAs"))->setEnabled(false);
    }
}

TvardexForm::~TvardexForm()
{
    setDialogParent(nullptr);
    // The grids, the receive log's view and the transfer window reach into members of this class (the
    // tables, the status bar): they go first, while those members still exist. The Sites window goes before
    // them all: a batch it still runs ends as its operation, which the status bar and the commands hear.
    delete std::exchange(m_sitesWindow, nullptr);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TvardexForm::setLogOnDialog(TEnterPin* dialog)
{
    m_enterPin = dialog;
    m_logOn = new LogOnController(*this, dialog);
    // Once a log-on has ended: an upload to this unit that was cut is offered.
    connect(m_logOn, &LogOnController::loggedOn, m_directoryTransfer, &DirectoryTransfer::offerUnfinishedUpload);
    connect(m_directoryTransfer, &DirectoryTransfer::lostLinkDetail, m_logOn, &LogOnController::addLostLinkDetail);
}

void TvardexForm::setTransferWindow(TTransferF* window)
{
    m_transfer = window;
    // Stop ends the transfer as Log Off does: at its next wait, with the link closed; the operation then
    // says what the unit holds.
    connect(window, &TTransferF::stopClicked, this, [this] {
        if (engine().busy() && link().LoggedOn)
            action(QStringLiteral("OnLine1"))->trigger();
    });
}

void TvardexForm::reportStoppedRead(const QString& what, const QString& kept)
{
    if (link().LostDevice.isEmpty()) {
        setStatusText(QStringLiteral("%1 was stopped: the unit was not changed; %2").arg(what, kept));
    }
}

void TvardexForm::showTransfer()
{
    if (m_transfer)
        m_transfer->show();
}

void TvardexForm::hideTransfer()
{
    if (m_transfer)
        m_transfer->hide();
}

bool TvardexForm::commandsAllowed() const
{
    return !m_lock || m_lock->allows();
}

bool TvardexForm::mayDropEdits()
{
    return m_documents->mayDropEdits();
}

QWidget* TvardexForm::currentPage() const
{
    return m_page->currentWidget();
}

QAction* TvardexForm::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

SiteStore* TvardexForm::siteStore(QString* error)
{
    if (!m_sites) {
        auto store = std::make_unique<SiteStore>();
        if (!store->open(QString(), error))
            return nullptr;
        QString why;
        const int imported = store->created() ? store->importBackupFolders(&why) : 0;
        if (imported < 0)
            dialogs().message(QStringLiteral("The backups kept before sites were not taken in: %1").arg(why));
        else if (imported > 0)
            setStatusText(QStringLiteral("%1 backup folder(s) kept before sites taken in as sites").arg(imported));
        m_sites = std::move(store);
    }
    return m_sites.get();
}

bool TvardexForm::useSiteDatabase(const QString& location, QString* error)
{
    if (m_engine->busy())
        return false;
    if (!SiteStore::setDefaultLocation(location, error))
        return false;
    closeSite();
    m_sites.reset();
    return true;
}

SitesWindow* TvardexForm::sitesWindow()
{
    if (!m_sitesWindow) {
        QString error;
        SiteStore* store = siteStore(&error);
        m_sitesWindow = new SitesWindow(*this, store, error);
    }
    return m_sitesWindow;
}

void TvardexForm::offerSiteFor(const QList<QStringList>& records, const QByteArray& settings)
{
    if (!m_engine->siteName.isEmpty())
        return;
    const QString location = SiteStore::defaultLocation();
    if (!SiteStore::exists(location))
        return; // sites were never kept on this computer
    QString error;
    SiteStore* store = siteStore(&error);
    const std::optional<SiteMatch> match = store ? store->recognise(records, settings) : std::nullopt;
    if (!store)
        return;
    if (!match) {
        if (dialogs().question(QStringLiteral("This unit matches none of your sites. Keep it as a new site?"),
                               QuestionKind::Confirmation)) {
            SitesWindow* window = sitesWindow();
            window->refresh();
            window->show();
            window->newSiteNameBox()->setFocus();
        }
        return;
    }
    if (!match->equally.isEmpty()) {
        // Two sites the unit matches as well: taking one of them could file this unit under another building.
        dialogs().message(QStringLiteral("This unit looks like several sites: %1.\r\nOpen the right one from the "
                                         "Sites window.")
                              .arg(match->reason()));
        return;
    }
    if (match->site.profile != m_profile.versionTag)
        return;
    if (!dialogs().question(QStringLiteral("This unit looks like \"%1\": %2.\r\nOpen it as \"%1\"? Its backups and "
                                           "history are then kept there.")
                                .arg(match->site.name, match->reason()),
                            QuestionKind::Confirmation))
        return;
    adoptSite(match->site, settings);
}

void TvardexForm::enterSite(const Site& site)
{
    m_siteHistory = std::make_unique<SiteHistory>(*m_sites, site.id);
    m_engine->siteId = site.id;
    m_engine->siteName = site.name;
    m_engine->setHistory(m_siteHistory.get());
    updateTitle();
}

void TvardexForm::updateTitle()
{
    // "[*]" shows the mark of a list changed and not saved where the system shows one; the caption stays.
    const QString site = m_engine->siteName.isEmpty() ? QString() : QStringLiteral(" - ") + m_engine->siteName;
    setWindowTitle(m_profile.caption() + QStringLiteral("[*]") + site);
    setAccessibleName(m_profile.caption() + site +
                      (isWindowModified() ? QStringLiteral(" (the phone list has changes not saved)") : QString()));
}

void TvardexForm::adoptSite(const Site& site, const QByteArray& settings)
{
    enterSite(site);
    if (!m_engine->lastDownload.isEmpty())
        m_engine->recordHistory(QStringLiteral("download"), static_cast<int>(Backups::Kind::PhoneList), m_engine->lastDownload);
    if (!settings.isEmpty())
        m_engine->recordHistory(QStringLiteral("read all"), static_cast<int>(Backups::Kind::Settings), settings);
}

bool TvardexForm::addUnitAsSite(const QString& name, const QString& note, bool rememberPin, QString* error)
{
    SiteStore* store = siteStore(error);
    if (!store || m_engine->busy())
        return false;
    if (!link().LoggedOn || !m_engine->siteName.isEmpty()) {
        *error = QStringLiteral("log on to the unit through its port first (with no site open)");
        return false;
    }
    Site site;
    site.name = name.trimmed();
    site.note = note;
    site.port = SiteStore::stablePort(devicePathForPort(link().port()->portName()));
    site.remote = link().RemoteMode ? fromCodePage(link().RemotePhone) : QString();
    site.profile = m_profile.versionTag;
    *error = store->addProblem(site.name); // before the PIN goes to the keyring
    if (!error->isEmpty())
        return false;
    if (rememberPin) { // only in the system keyring; where there is none, not at all
        QString why;
        site.rememberPin = PinKeyring::store(site.name, link().PinText, &why);
        if (!site.rememberPin)
            dialogs().message(QStringLiteral("The PIN is not remembered: %1.").arg(why));
    }
    if (!store->addSite(site, error))
        return false;
    const std::optional<Site> added = store->site(site.name, error);
    if (!added)
        return false;
    adoptSite(*added);
    return true;
}

void TvardexForm::openSite(const Site& site)
{
    if (m_engine->busy() || link().LoggedOn) {
        dialogs().message(QStringLiteral("Log off first: a site is opened by logging on to it."));
        return;
    }
    if (site.profile != m_profile.versionTag) {
        dialogs().message(QStringLiteral("The unit of \"%1\" runs %2: open it with the programmer for that build.")
                              .arg(site.name, site.profile));
        return;
    }
    m_logOn->useOtherPort(site.port);
    QString pin;
    if (site.rememberPin) {
        QString why;
        const std::optional<QByteArray> kept = PinKeyring::read(site.name, &why);
        if (kept)
            pin = fromCodePage(*kept);
        else
            setStatusText(QStringLiteral("The PIN of %1 is not remembered: %2").arg(site.name, why));
    }
    m_enterPin->presetForSite(!site.remote.isEmpty(), site.remote, pin);
    enterSite(site);
    action(QStringLiteral("OnLine1"))->trigger();
}

bool TvardexForm::confirmSiteUnit()
{
    if (m_engine->siteId == 0 || !m_sites || !link().LoggedOn)
        return true;
    std::optional<Site> site;
    QString error;
    for (const Site& s : m_sites->sites(&error)) {
        if (s.id == m_engine->siteId)
            site = s;
    }
    SiteCheck check;
    if (!error.isEmpty()) { // the site cannot be read: what its unit holds is not known
        site = Site{};
        site->id = m_engine->siteId;
        site->name = m_engine->siteName;
        check.historyRead = false;
        check.text = QStringLiteral("The sites cannot be read (%1), so the unit on line is not known to be the site "
                                    "\"%2\".")
                         .arg(error, site->name);
    }
    if (!site)
        return true;
    if (check.historyRead)
        m_engine->run(QStringLiteral("Reading the unit's slots"),
                      [&] { check = CheckSiteUnit(*m_engine, *m_sites, *site); });
    if (check.alike() || !link().LoggedOn)
        return true;
    if (dialogs().question(check.text + QStringLiteral("\r\nWork with it as \"%1\" all the same? Its backups and history "
                                                       "are then kept there.")
                                            .arg(site->name),
                           QuestionKind::Destructive))
        return true;
    closeSite();
    setStatusText(QStringLiteral("The site \"%1\" was closed: the unit on line is not its.").arg(site->name));
    return false;
}

void TvardexForm::openPhoneListSnapshot(const QByteArray& content, const QString& what)
{
    if (m_engine->busy() || !m_documents->mayDropEdits())
        return;
    // Read as Open reads a file (checked first, the table untouched when declined).
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("snapshot.csv"));
    QString error;
    if (!folder.isValid() || !saveWholeFile(path, content, &error)) {
        dialogs().message(QStringLiteral("The snapshot could not be opened: %1").arg(error));
        return;
    }
    PHButClick();
    if (!m_documents->loadPhoneList(path))
        return;
    m_phonePage->fileNameBox()->setText(QStringLiteral("NewFile.csv"));
    m_engine->syncBase = content;
    setStatusText(QStringLiteral("Opened %1").arg(what));
}

void TvardexForm::closeSite()
{
    if (m_engine->siteName.isEmpty())
        return;
    m_engine->siteId = 0;
    m_engine->siteName.clear();
    m_engine->setHistory(nullptr);
    m_siteHistory.reset();
    updateTitle();
}

void TvardexForm::buildActions()
{
    struct Item
    {
        const char* name;
        const char* caption;
        const char* hint;
        QKeySequence key;
        int image;
    };
    const Item specs[] = {
        {"FileNew1", "&New", "New|Create a new file", QKeySequence(Qt::CTRL | Qt::Key_N), 6},
        {"FileOpen1", "&Open", "Open|Open a file", QKeySequence(Qt::CTRL | Qt::Key_O), 7},
        {"FileSave1", "&Save", "Save|Save current file", QKeySequence(Qt::CTRL | Qt::Key_S), 8},
        {"SaveAs", "Save &As...", "Save As|Save current file with different name", QKeySequence(), -1},
        {"ImportSpreadsheet", "Import from Spreadsheet...",
         "Import from Spreadsheet|Read a phone list saved as CSV by a spreadsheet", QKeySequence(), -1},
        {"RestoreBackup", "Restore Backup...", "Restore Backup|Open a phone list kept automatically from a unit",
         QKeySequence(), -1},
        {"FileExit1", "E&xit", "Exit|Exit application", QKeySequence(), -1},
        {"EditCut1", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard", QKeySequence(Qt::CTRL | Qt::Key_X),
         0},
        {"EditCopy1", "&Copy", "Copy|Copies the selection and puts it on the Clipboard",
         QKeySequence(Qt::CTRL | Qt::Key_C), 1},
        {"EditPaste1", "&Paste", "Paste|Inserts Clipboard contents", QKeySequence(Qt::CTRL | Qt::Key_V), 2},
        {"EditUndo", "&Undo", "Undo|Undo the last change of the phone list (an edit, a delete, an import)",
         QKeySequence(Qt::CTRL | Qt::Key_Z), -1},
        {"EditRedo", "&Redo", "Redo|Do again the change of the phone list last undone",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), -1},
        {"HelpAbout1", "&About...", "About|Displays program information, version number, and copyright", QKeySequence(),
         -1},
        {"phlistb", nullptr, "Display Phone list Page", QKeySequence(), 16},
        {"Parab", "Parameter", "Display Parameter Page", QKeySequence(), 15},
        {"Eventb", "Events", "Display Event Page", QKeySequence(), 18},
        {"OnLine1", "Log On", "Log On", QKeySequence(), -1},
        {"OtherPort", "Other port...", "Other port|Choose a serial port by its device, maker or serial number",
         QKeySequence(), -1},
        {"SerialTraceShow", "Serial Trace", "Serial Trace|Show the bytes sent to and received from the unit",
         QKeySequence(), -1},
        {"SitesShow", "Sites...", "Sites|The buildings you look after: open one, see its history, find a resident",
         QKeySequence(), -1},
    };
    for (const Item& s : specs) {
        const QString caption = s.caption ? QString::fromLatin1(s.caption) : m_profile.phoneListMenuCaption;
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(s.name));
        setHint(a, QString::fromLatin1(s.hint));
        if (!s.key.isEmpty())
            a->setShortcut(s.key);
        if (s.image >= 0)
            a->setIcon(toolImage(s.image));
        // Only the oldest build shows the tool bar's pictures in its menus.
        a->setIconVisibleInMenu(m_profile.aviAnimation);
    }
    action(QStringLiteral("OtherPort"))->setCheckable(true);
    auto guard = [this](const char* name, void (TvardexForm::*handler)()) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    guard("FileNew1", &TvardexForm::FileNew1Execute);
    guard("FileExit1", &TvardexForm::FileExit1Execute);
    guard("HelpAbout1", &TvardexForm::HelpAbout1Execute);
    guard("phlistb", &TvardexForm::PHButClick);
    guard("Parab", &TvardexForm::PbuttClick);
    guard("Eventb", &TvardexForm::EbuttClick);
    connect(action(QStringLiteral("SitesShow")), &QAction::triggered, this, [this] {
        guarded([this] {
            SitesWindow* window = sitesWindow();
            window->refresh();
            window->show();
            window->raise();
        });
    });
    connect(action(QStringLiteral("SerialTraceShow")), &QAction::triggered, this, [this] {
        if (!m_trace)
            m_trace = new SerialTraceWindow(link(), this);
        m_trace->show();
        m_trace->raise();
    });

    // Cut, Copy and Paste act on the focused edit box.
    auto editAction = [this](const char* name, const std::function<void(QLineEdit*)>& op) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, [op] {
            if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                op(edit);
        });
    };
    editAction("EditCut1", [](QLineEdit* e) { e->cut(); });
    editAction("EditCopy1", [](QLineEdit* e) { e->copy(); });
    editAction("EditPaste1", [](QLineEdit* e) { e->paste(); });
}

void TvardexForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->menuAction()->setStatusTip(QStringLiteral("File related commands"));
    file->addAction(action(QStringLiteral("FileNew1")));
    file->addAction(action(QStringLiteral("FileOpen1")));
    file->addAction(action(QStringLiteral("FileSave1")));
    file->addAction(action(QStringLiteral("SaveAs")));
    file->addAction(action(QStringLiteral("ImportSpreadsheet")));
    file->addAction(action(QStringLiteral("RestoreBackup")));
    file->addSeparator();
    file->addAction(action(QStringLiteral("FileExit1")));
    action(QStringLiteral("FileSave1"))->setEnabled(false);
    action(QStringLiteral("SaveAs"))->setEnabled(false);

    m_editMenu = bar->addMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("Edit1"));
    m_editMenu->menuAction()->setStatusTip(QStringLiteral("Edit commands"));
    m_editMenu->addAction(action(QStringLiteral("EditUndo")));
    m_editMenu->addAction(action(QStringLiteral("EditRedo")));
    m_editMenu->addSeparator();
    m_editMenu->addAction(action(QStringLiteral("EditCut1")));
    m_editMenu->addAction(action(QStringLiteral("EditCopy1")));
    m_editMenu->addAction(action(QStringLiteral("EditPaste1")));

    QMenu* window = bar->addMenu(QStringLiteral("Window"));
    window->setObjectName(QStringLiteral("Window1"));
    window->addAction(action(QStringLiteral("phlistb")));
    window->addAction(action(QStringLiteral("Parab")));
    window->addAction(action(QStringLiteral("Eventb")));
    window->addSeparator();
    window->addAction(action(QStringLiteral("SerialTraceShow")));

    bar->addAction(action(QStringLiteral("HelpAbout1")));

    QMenu* connectMenu = bar->addMenu(QStringLiteral("Connect"));
    connectMenu->setObjectName(QStringLiteral("Connect1"));
    connectMenu->addAction(action(QStringLiteral("OnLine1")));
    connectMenu->addAction(action(QStringLiteral("SitesShow")));
    QMenu* port = connectMenu->addMenu(QStringLiteral("Port"));
    port->setObjectName(QStringLiteral("Port1Menu"));
    port->menuAction()->setObjectName(QStringLiteral("Port1"));
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (int n = 1; n <= 4; ++n) {
        auto* item = port->addAction(QStringLiteral("Comm%1").arg(n));
        item->setObjectName(QString::fromLatin1(names[n - 1]));
        item->setCheckable(true);
        item->setChecked(n == 2);
    }
    port->addSeparator();
    port->addAction(action(QStringLiteral("OtherPort")));
}

void TvardexForm::buildToolBar(QWidget* band)
{
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(band);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setAccessibleName(QStringLiteral("Tool bar"));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    const QSize buttonSize(34, m_profile.aviAnimation ? 25 : 32);

    auto actionButton = [&](const char* actionName, const char* buttonName) {
        QAction* a = action(QString::fromLatin1(actionName));
        bar->addAction(a);
        QWidget* w = bar->widgetForAction(a);
        w->setObjectName(QString::fromLatin1(buttonName));
        w->setFixedSize(buttonSize);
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

    auto pageButton = [&](const char* name, int image, const char* hint, void (TvardexForm::*handler)()) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(toolImage(image));
        b->setAutoRaise(true);
        b->setFixedSize(buttonSize);
        setHint(b, QString::fromLatin1(hint));
        connect(b, &QToolButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        bar->addWidget(b);
        return b;
    };
    pageButton("PHBut", 16, "Phone List Page", &TvardexForm::PHButClick);
    pageButton("Pbutt", 15, "Parameter Setting Page", &TvardexForm::PbuttClick);
    pageButton("Ebutt", 18, "Event display Page", &TvardexForm::EbuttClick);
    bar->addSeparator();

    m_led = new QToolButton(bar);
    m_led->setObjectName(QStringLiteral("led"));
    m_led->setAutoRaise(true);
    m_led->setCheckable(true);
    m_led->setFixedSize(buttonSize);
    setHint(m_led, QStringLiteral("Log On"));
    m_led->setAccessibleName(QStringLiteral("Log On"));
    bar->addWidget(m_led);
    // The highlight is state the log-on owns: a click must not flip it.
    connect(m_led, &QToolButton::clicked, this, [this] { m_led->setChecked(m_ledHighlighted); });
    setLedImage(kImageGreyLamp);

    row->addWidget(bar, 1);
    auto* holder = new QFrame(band);
    holder->setObjectName(QStringLiteral("AnimPanel"));
    holder->setFixedSize(33, 32);
    m_animate = new OnlineAnimation(holder);
    m_animate->setGeometry(1, 0, 30, 32);
    setAnimationFrames();
    row->addWidget(holder);
}

void TvardexForm::setAnimationFrames()
{
    if (m_profile.aviAnimation) {
        // The oldest build plays the clip "orvane.avi" from the current folder. When it is missing or
        // cannot be read, the indicator falls back to the built-in strip, so the on-line state still shows.
        const AviClip clip = AviClip::fromFile(kAviClipName);
        if (clip.isValid()) {
            QList<QPixmap> frames;
            for (const QImage& image : clip.frames)
                frames.append(QPixmap::fromImage(image));
            m_animate->setFrames(frames, clip.frameMs);
            m_animate->setToolTip(QStringLiteral("OFF Line"));
            return;
        }
        m_animate->setToolTip(QStringLiteral("OFF Line"));
    }
    m_animate->setFrames(onlineAnimationFrames());
}

void TvardexForm::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    m_panel0 = new QLabel(bar);
    m_panel0->setObjectName(QStringLiteral("StatusPanel0"));
    // No fixed name: a label without one is read by its text, and every change of it is announced.
    m_panel0->setAccessibleDescription(QStringLiteral("Status"));
    m_panel0->setFixedWidth(320);
    m_panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1 = new QLabel(bar);
    m_panel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_panel1->setAccessibleDescription(QStringLiteral("Last command"));
    m_panel1->setMinimumWidth(50);
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Hints have a place of their own: what an operation said stays in panel 0 until the next one.
    m_hint = new QLabel(bar);
    m_hint->setObjectName(QStringLiteral("StatusHint"));
    m_hint->setAccessibleDescription(tr("Hint"));
    m_hint->hide();
    bar->addWidget(m_panel0);
    bar->addWidget(m_panel1, 1); // the rest of the bar: a long command is not cut
    bar->addWidget(m_hint, 1);
    m_changedCells = new QLabel(bar);
    m_changedCells->setObjectName(QStringLiteral("ChangedCells"));
    m_changedCells->setAccessibleDescription(QStringLiteral("Changes since the last download or open"));
    bar->addPermanentWidget(m_changedCells);
}

void TvardexForm::bindHistory()
{
    QAction* undo = action(QStringLiteral("EditUndo"));
    QAction* redo = action(QStringLiteral("EditRedo"));
    // An edit box with the focus keeps its own Ctrl+Z: these act on the list.
    undo->setShortcutContext(Qt::WindowShortcut);
    redo->setShortcutContext(Qt::WindowShortcut);
    const auto steps = [this, undo, redo] {
        const bool idle = !engine().busy();
        undo->setEnabled(idle && m_history->canUndo());
        redo->setEnabled(idle && m_history->canRedo());
        undo->setText(m_history->canUndo() ? QStringLiteral("&Undo %1").arg(m_history->undoText()) : QStringLiteral("&Undo"));
        redo->setText(m_history->canRedo() ? QStringLiteral("&Redo %1").arg(m_history->redoText()) : QStringLiteral("&Redo"));
    };
    connect(m_history, &DirectoryHistory::stepsChanged, this, steps);
    connect(m_engine, &Engine::busyChanged, this, steps);
    steps();
    connect(undo, &QAction::triggered, this, [this] { guarded([this] { m_history->undo(); }); });
    connect(redo, &QAction::triggered, this, [this] { guarded([this] { m_history->redo(); }); });

    DirectoryModel* model = m_phonePage->grid()->tableModel();
    model->setChangeMarks([this](int row, int field, QString* was) { return m_history->cellChanged(row, field, was); });
    connect(m_history, &DirectoryHistory::marksChanged, this, [this, model] {
        model->refreshMarks();
        m_changedCells->setText(changedCellsText());
    });
}

QString TvardexForm::changedCellsText() const
{
    const int n = m_history->changedCells();
    return n == 0 ? QString() : n == 1 ? QStringLiteral("1 changed cell") : QStringLiteral("%1 changed cells").arg(n);
}

bool TvardexForm::event(QEvent* event)
{
    // The long part of a hovered control's hint (the short part is the tooltip), for as long as the pointer
    // rests there.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        m_hint->setText(tip);
        m_hint->setVisible(!tip.isEmpty());
        return true;
    }
    return QMainWindow::event(event);
}

void TvardexForm::setStatusText(const QString& text)
{
    m_panel0->setText(text);
    m_panel0->setToolTip(text); // a result longer than the panel is read whole under the pointer
}

QString TvardexForm::statusText() const
{
    return m_panel0->text();
}

QString TvardexForm::lastCommandText() const
{
    return m_panel1->text();
}

void TvardexForm::setLastCommandText(const QString& text)
{
    m_panel1->setText(text);
    m_panel1->setAccessibleName(printableText(text)); // a command's CR is read out, not swallowed
}

void TvardexForm::setLedImage(int image)
{
    m_ledImage = image;
    m_led->setIcon(toolImage(image));
    m_led->setProperty("image", image);
}

void TvardexForm::setLedHighlighted(bool on)
{
    m_ledHighlighted = on;
    m_led->setChecked(on);
}

void TvardexForm::waitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TvardexForm::downloading(bool on)
{
    if (on) {
        m_timer1.start();
        m_timer2.stop();
        return;
    }
    m_timer1.stop();
    // A Log Off during the download has stopped the keep-alive for good and set the lamp: it shows the link.
    if (link().LoggedOn) {
        m_timer2.start();
        setLedImage(kImageGreenLamp);
    }
}

void TvardexForm::counted(const Progress& progress)
{
    if (m_transfer)
        m_transfer->setProgress(progress);
}

void TvardexForm::ticks(int count)
{
    QLineEdit* box = m_phonePage->ticksBox();
    if (count < 0) {
        box->hide();
        return;
    }
    box->setText(QString::number(count));
    box->show();
}

void TvardexForm::Timer1Timer()
{
    setLedImage(m_ledImage == kImageGreyLamp ? kImageGreenLamp : kImageGreyLamp);
}

void TvardexForm::FileNew1Execute()
{
    if (!m_documents->mayDropEdits())
        return;
    m_phonePage->resetDirectory();
    m_phonePage->fileNameBox()->setText(QStringLiteral("NewFile.csv"));
    action(QStringLiteral("FileSave1"))->setEnabled(true);
    action(QStringLiteral("SaveAs"))->setEnabled(true);
    flags().DirectoryInSync = false;
    m_phonePage->writeEachChange()->setEnabled(false);
    m_phonePage->SetupDirectoryGrid();
    if (m_profile.corvo1Option) {
        if (QCheckBox* corvo = m_systemPage->corvo1Box())
            setHint(corvo, corvo1Hint());
    }
    setTooltipDuration(this, m_profile.tooltipMs);
    m_history->startOver();
}

void TvardexForm::setFileCommands(bool newOn, bool openOn, bool saveOn, bool saveAsOn, bool editOn)
{
    action(QStringLiteral("FileNew1"))->setEnabled(newOn);
    action(QStringLiteral("FileOpen1"))->setEnabled(openOn);
    action(QStringLiteral("FileSave1"))->setEnabled(saveOn);
    action(QStringLiteral("SaveAs"))->setEnabled(saveAsOn);
    m_editMenu->setEnabled(editOn);
    for (const char* name : {"EditCut1", "EditCopy1", "EditPaste1"})
        action(QString::fromLatin1(name))->setEnabled(editOn);
}

void TvardexForm::PHButClick()
{
    m_page->setCurrentIndex(kPageIndexPhone);
    setFileCommands(true, true, true, true, true);
    m_phonePage->nameBox()->setFocus();
}

void TvardexForm::PbuttClick()
{
    m_page->setCurrentIndex(kPageIndexSystem);
    setFileCommands(false, true, false, true, false);
}

void TvardexForm::EbuttClick()
{
    m_page->setCurrentIndex(kPageIndexEvents);
    setFileCommands(false, false, false, m_eventsController->EventsDownloaded, false);
}

void TvardexForm::FileExit1Execute()
{
    close(); // closeEvent asks about an edit not saved, then ends what runs
}

void TvardexForm::HelpAbout1Execute()
{
    if (m_about)
        m_about->exec();
}

void TvardexForm::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        // An edit of the phone list not saved is asked about first: Cancel keeps the program as it was.
        if (!m_documents->mayDropEdits()) {
            event->ignore();
            return;
        }
        m_closing = true;
        // Whatever runs ends at its next wait; nothing after this reopens the port or sends but the "x".
        m_engine->cancel();
        link().CloseLink();
        PumpWait(kCloseWaitUnits);
        // An operation cut by the close still says what the unit now holds: the program does not end with
        // this window (the message would be lost), but once the operation and its message have ended: there
        // is no window left to close it with.
        if (m_engine->busy() && QGuiApplication::quitOnLastWindowClosed()) {
            QGuiApplication::setQuitOnLastWindowClosed(false);
            auto* ending = new QTimer(qApp);
            ending->setInterval(kEndingCheckMs);
            connect(ending, &QTimer::timeout, qApp, [form = QPointer<TvardexForm>(this), ending] {
                if (form && (form->operationRunning() || QApplication::activeModalWidget()))
                    return;
                ending->stop();
                QCoreApplication::quit();
            });
            ending->start();
        }
    }
    event->accept();
}

} // namespace vardex
