#include "TvardexForm.h"

#include "AboutBox.h"
#include "CommandLock.h"
#include "app/widgets/AppTr.h"
#include "app/widgets/Dialogs.h"
#include "app/directory/DirectoryEditor.h"
#include "app/directory/DirectoryHistory.h"
#include "app/widgets/DirectoryModel.h"
#include "app/directory/DirectoryTransfer.h"
#include "DocumentCommands.h"
#include "MainMenus.h"
#include "app/connection/EnterPin.h"
#include "app/events/EventsController.h"
#include "app/events/EventsPage.h"
#include "app/widgets/Hints.h"
#include "app/connection/LogOnController.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/sites/SitesWindow.h"
#include "app/system/SystemControls.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/WindowPlace.h"
#include "app/connection/TransferWindow.h"
#include "engine/Backups.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/PumpWait.h"
#include "link/WireText.h"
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
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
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
    return AppTr::tr("If on,\r\nRemote access requires a \"#1\" or \"#2\"\r\nPlus CODE-1 to open gate 1 or 2.");
}
} // namespace

TvardexForm::TvardexForm(const BuildProfile& profile, SerialLayer* port, QWidget* parent)
    : QMainWindow(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("vardexForm"));
    setWindowTitle(profile.caption() + QStringLiteral("[*]"));
    setAccessibleName(profile.caption());
    setWindowIcon(programIcon());
    setDialogParent(this);

    m_engine = new Engine(profile, port, this);
    m_engine->setReporter(this);
    connect(&m_engine->link(), &DeviceLink::commandSent, this, &TvardexForm::setLastCommandText);

    m_menus = new MainMenus(*this);
    buildStatusBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(3, 0, 3, 0);
    column->setSpacing(0);
    auto* band = new QWidget(central);
    band->setObjectName(QStringLiteral("ControlBar1"));
    band->setFixedHeight(35);
    const MainMenus::ToolBar tools = m_menus->buildToolBar(band);
    m_led = tools.led;
    m_animate = tools.animation;
    // The highlight is state the log-on owns: a click must not flip it.
    connect(m_led, &QToolButton::clicked, this, [this] { m_led->setChecked(m_ledHighlighted); });
    setLedImage(kImageGreyLamp);
    column->addWidget(band);

    m_page = new QTabWidget(central);
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setAccessibleName(tr("Pages"));
    m_page->setUsesScrollButtons(false);
    m_phonePage = new PhonePage(*this);
    m_systemPage = new SystemPage(*this);
    m_eventsPage = new EventsPage(*this);
    m_page->addTab(m_phonePage, tr("PhoneDataBase"));
    m_page->addTab(m_systemPage, tr("SystemControls"));
    m_page->addTab(m_eventsPage, tr("Events"));
    connect(m_systemPage, &SystemPage::globalCodesShown, m_phonePage, &PhonePage::showGlobalCodes);
    // Below its designed size the window scrolls its pages rather than cut them; above it the pages grow.
    auto* pages = new QScrollArea(central);
    pages->setObjectName(QStringLiteral("PageScroll"));
    pages->setFrameShape(QFrame::NoFrame);
    pages->setWidgetResizable(true);
    pages->setWidget(m_page);
    column->addWidget(pages, 1);
    setCentralWidget(central);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(scaledMs(kTimer1Ms));
    connect(&m_timer1, &QTimer::timeout, this, &TvardexForm::Timer1Timer);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(scaledMs(kTimer2Ms));
    m_timer2.start();

    // The designed size, centred, the first time; then where the user left it, always whole on the screen.
    const int menuHeight = menuBar()->sizeHint().height();
    resize(kClientWidth, kClientHeight + menuHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    keepPlace(this, objectName());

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
    m_menus->bindPages();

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

// Needs the transfer controller made by the constructor. openSite uses both the dialog and the
// log-on controller set here, so this must run before any site is opened.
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
        // The same action also starts a log-on, so it is triggered only while an operation runs on
        // a live link; otherwise a click on Stop would log on.
        if (engine().busy() && link().LoggedOn)
            action(QStringLiteral("OnLine1"))->trigger();
    });
}

void TvardexForm::reportStoppedRead(const QString& what, const QString& kept)
{
    if (link().LostDevice.isEmpty()) {
        setStatusText(tr("%1 was stopped: the unit was not changed; %2").arg(what, kept));
    }
}

void TvardexForm::showTransfer()
{
    // There is no transfer window until setTransferWindow has been called; showing, hiding and
    // counting then do nothing.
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
    // No lock yet means allowed, which is the case while the constructor runs.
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
    // Gives null for an unknown name. Callers use the result without a test, so the names they
    // pass must match those in buildActions exactly, including case.
    return findChild<QAction*>(name);
}

void TvardexForm::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    m_panel0 = new QLabel(bar);
    m_panel0->setObjectName(QStringLiteral("StatusPanel0"));
    // No fixed name: a label without one is read by its text, and every change of it is announced.
    m_panel0->setAccessibleDescription(tr("Status"));
    m_panel0->setFixedWidth(320);
    m_panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1 = new QLabel(bar);
    m_panel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_panel1->setAccessibleDescription(tr("Last command"));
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
    m_changedCells->setAccessibleDescription(tr("Changes since the last download or open"));
    bar->addPermanentWidget(m_changedCells);
}

void TvardexForm::bindHistory()
{
    QAction* undo = action(QStringLiteral("EditUndo"));
    QAction* redo = action(QStringLiteral("EditRedo"));
    // Ctrl+Z acts on the list from the table and from the phone list's edit boxes (MainMenus) alike.
    undo->setShortcutContext(Qt::WindowShortcut);
    redo->setShortcutContext(Qt::WindowShortcut);
    const auto steps = [this, undo, redo] {
        const bool idle = !engine().busy();
        undo->setEnabled(idle && m_history->canUndo());
        redo->setEnabled(idle && m_history->canRedo());
        undo->setText(m_history->canUndo() ? tr("&Undo %1").arg(m_history->undoText()) : tr("&Undo"));
        redo->setText(m_history->canRedo() ? tr("&Redo %1").arg(m_history->redoText()) : tr("&Redo"));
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
    return n == 0 ? QString() : n == 1 ? tr("1 changed cell") : tr("%1 changed cells").arg(n);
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
    // Remembered because Timer1Timer decides by it which lamp comes next.
    m_ledImage = image;
    m_led->setIcon(toolImage(image));
    m_led->setProperty("image", image);
}

void TvardexForm::setLedHighlighted(bool on)
{
    // Stored as well as shown: a click flips the checkable button by itself, and the handler in
    // buildToolBar restores it from this value.
    m_ledHighlighted = on;
    m_led->setChecked(on);
}

void TvardexForm::waitCursor(bool on)
{
    // Qt keeps override cursors on a stack, so each call with true needs exactly one with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Switches between the blinking lamp of a download and the resting state. Timer2 is stopped for
// the whole download.
void TvardexForm::downloading(bool on)
{
    if (on) {
        m_timer1.start();
        m_timer2.stop();
        return;
    }
    // The blinking stops before the lamp is set, so no late tick can change it again.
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
    // A negative count is the signal to hide the box; zero is shown as a number.
    if (count < 0) {
        box->hide();
        return;
    }
    box->setText(QString::number(count));
    box->show();
}

void TvardexForm::Timer1Timer()
{
    // Grey turns to green, and any other picture turns to grey, so the blinking works from
    // whatever lamp was showing.
    setLedImage(m_ledImage == kImageGreyLamp ? kImageGreenLamp : kImageGreyLamp);
}

// Also called by the constructor when the profile asks for a new list at startup, so it may use
// only what has been created by then.
void TvardexForm::FileNew1Execute()
{
    if (!m_documents->mayDropEdits())
        return;
    m_phonePage->resetDirectory();
    // A name without a folder marks a list the user has not named yet; mayDropEdits asks for a
    // file name when it finds one.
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
    // Comes last, so that the empty list just set up is the state from which changes count.
    m_history->startOver();
}

void TvardexForm::setFileCommands(bool newOn, bool openOn, bool saveOn, bool saveAsOn, bool editOn)
{
    action(QStringLiteral("FileNew1"))->setEnabled(newOn);
    action(QStringLiteral("FileOpen1"))->setEnabled(openOn);
    action(QStringLiteral("FileSave1"))->setEnabled(saveOn);
    action(QStringLiteral("SaveAs"))->setEnabled(saveAsOn);
    m_menus->editMenu()->setEnabled(editOn);
    for (const char* name : {"EditCut1", "EditCopy1", "EditPaste1"})
        action(QString::fromLatin1(name))->setEnabled(editOn);
}

// Used as a command and also before a list is loaded, so that the user sees the page the list goes
// into.
void TvardexForm::PHButClick()
{
    m_page->setCurrentIndex(kPageIndexPhone);
    setFileCommands(true, true, true, true, true);
    m_phonePage->nameBox()->setFocus();
}

void TvardexForm::PbuttClick()
{
    m_page->setCurrentIndex(kPageIndexSystem);
    // New and Save stay off because they act on the phone list; Open and Save As stay on, as both
    // have a branch for this page.
    setFileCommands(false, true, false, true, false);
}

void TvardexForm::EbuttClick()
{
    m_page->setCurrentIndex(kPageIndexEvents);
    // Events can only be saved, and only once some have been downloaded; the state is read when
    // this command runs.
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

// Runs once in full: the question, then cancel, link and wait. If an operation is still running
// after the wait, a timer takes over the ending of the program.
void TvardexForm::closeEvent(QCloseEvent* event)
{
    // A close that arrives once m_closing is set is accepted at once, without a second question or
    // another closing of the link.
    if (!m_closing) {
        // An edit of the phone list not saved is asked about first: Cancel keeps the program as it was.
        if (!m_documents->mayDropEdits()) {
            event->ignore();
            return;
        }
        // Set before the cancel and the wait, so that a further close during them does not start
        // all this again.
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
            // Owned by the application and not by the form, so it goes on when the window is gone.
            auto* ending = new QTimer(qApp);
            ending->setInterval(kEndingCheckMs);
            // The pointer turns null when the form is destroyed, and the program then quits at the
            // next check. While the form lives, a running operation or an open modal dialog puts
            // the end off by another 50 ms.
            connect(ending, &QTimer::timeout, qApp, [form = QPointer<TvardexForm>(this), ending] {
                if (form && (form->operationRunning() || QApplication::activeModalWidget()))
                    return;
                // Stopped first, so that no further check asks to quit again.
                ending->stop();
                QCoreApplication::quit();
            });
            ending->start();
        }
    }
    event->accept();
}

} // namespace vardex
