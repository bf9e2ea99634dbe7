#pragma once

#include "app/shell/Workbench.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace vardex {

class SiteHistory;
class SiteStore;
class SitesWindow;
struct Site;

class OnlineAnimation;
class PhonePage;
class SystemPage;
class EventsPage;
class TAboutBox;
class TEnterPin;
class TTransferF;
class DocumentCommands;
class DirectoryTransfer;
class DirectoryEditor;
class DirectoryHistory;
class SystemControls;
class EventsController;
class LogOnController;
class CommandLock;
class MainMenus;

// The main window: the frame that owns the pages, menus, actions, tool bar, status bar, both timers and the
// engine (the link and both tables). The pages hold their own handlers; the form wires them together and
// shows what the engine's operations report.
class TvardexForm : public QMainWindow, public Reporter, public Workbench
{
    Q_OBJECT
public:
    explicit TvardexForm(const BuildProfile& profile, SerialLayer* port = nullptr, QWidget* parent = nullptr);
    ~TvardexForm() override;

    const BuildProfile& profile() const override { return m_profile; }
    Engine& engine() override { return *m_engine; }
    QWidget* mainWindow() override { return this; }
    PhonePage* phonePage() const { return m_phonePage; }
    SystemPage* systemPage() const { return m_systemPage; }
    EventsPage* eventsPage() const { return m_eventsPage; }

    // The secondary windows, created after the main window in the start-up order.
    void setAboutBox(TAboutBox* about) { m_about = about; }
    void setLogOnDialog(TEnterPin* dialog);
    TEnterPin* logOnDialog() const { return m_enterPin; }
    void setTransferWindow(TTransferF* window);
    // After Stop or Log Off ended a read: the status bar says the unit is as it was and what the page keeps.
    void reportStoppedRead(const QString& what, const QString& kept) override;
    TTransferF* transferWindow() const { return m_transfer; }
    DocumentCommands* documents() const { return m_documents; }
    DirectoryTransfer* directoryTransfer() const { return m_directoryTransfer; }
    DirectoryEditor* directoryEditor() const { return m_directoryEditor; }
    DirectoryHistory* directoryHistory() const { return m_history; }
    // "12 changed cells" in the status bar: the phone list's changes since the last download or open.
    QString changedCellsText() const;
    SystemControls* systemControls() const { return m_systemControls; }
    EventsController* eventsController() const { return m_eventsController; }
    QWidget* currentPage() const;
    MainMenus* menus() const { return m_menus; }

    // A device operation is running (one at a time; see Engine::Operation and CommandLock).
    bool operationRunning() const { return m_engine->busy(); }
    CommandLock* commandLock() const { return m_lock; }
    bool commandsAllowed() const override;
    bool mayDropEdits() override;

    // The transfer window and the hourglass, shown and hidden by the long operations.
    void showTransfer();
    void hideTransfer();
    LogOnController* logOn() const { return m_logOn; }

    // Status bar panels: 0 status texts and long hints, 1 the last command sent.
    void setStatusText(const QString& text) override;
    QString statusText() const;
    QString lastCommandText() const;
    void setLastCommandText(const QString& text) override;

    // The lamp and the animation.
    void setLedImage(int image) override;
    int ledImage() const { return m_ledImage; }
    void setLedHighlighted(bool on) override;
    bool ledHighlighted() const override { return m_ledHighlighted; }
    QToolButton* led() const override { return m_led; }
    OnlineAnimation* animation() const override { return m_animate; }

    QTimer& Timer1() override { return m_timer1; }
    QTimer& Timer2() override { return m_timer2; }

    QAction* action(const QString& name) const override;

    // Sites: the database (opened at first use; null with `error` when it cannot be used), the window, and
    // the site the window works for. Opening a site points the port (or the modem) at its unit, files its
    // backups under it, records its history, shows its name in the caption and logs on; choosing a port by
    // hand closes it.
    SiteStore* siteStore(QString* error) override;
    // Another site database chosen in the Sites window: kept in the program's settings, the site closed and
    // the store opened again there at next use.
    bool useSiteDatabase(const QString& location, QString* error) override;
    SitesWindow* sitesWindow();
    void openSite(const Site& site) override;
    void closeSite() override;
    // After a log-on with a site open: a unit that does not look like the site (another building behind its
    // port) is said, and the site is closed unless the user keeps it as that site. False when it was closed.
    bool confirmSiteUnit() override;
    // The caption, the mark of a list not saved and the open site's name.
    void updateTitle();
    // After a complete download with no site open: the known site the unit looks like is offered ("Open it as
    // ...?"), and taken without logging on again; the download joins its history.
    void offerSiteFor(const QList<QStringList>& records, const QByteArray& settings = {}) override;
    // The unit logged on to, kept as a new site named `name` (its port or modem, this program's build, the PIN
    // in the keyring when asked), then open; its last download joins the history.
    bool addUnitAsSite(const QString& name, const QString& note, bool rememberPin, QString* error) override;
    // A phone list kept in a site's history into the table, as a new file named `what`; its Sync takes it as
    // the base, so the keypad's changes since are kept.
    void openPhoneListSnapshot(const QByteArray& content, const QString& what) override;
    QString openSiteName() const { return m_engine->siteName; }

    // Handlers of the frame.
    void FileNew1Execute();
    void PHButClick();
    void PbuttClick();
    void EbuttClick();
    void FileExit1Execute();
    void HelpAbout1Execute();
    // Sets the enabled states of the file commands for the page shown.
    void setFileCommands(bool newOn, bool openOn, bool saveOn, bool saveAsOn, bool editOn);

    // What the engine's operations show (Reporter).
    void status(const QString& text) override { setStatusText(text); }
    void transfer(bool shown) override { shown ? showTransfer() : hideTransfer(); }
    void waitCursor(bool on) override;
    void downloading(bool on) override;
    void ticks(int count) override;
    void counted(const Progress& progress) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The site the window works for from now on: its history, its backups' folder, the caption.
    void enterSite(const Site& site);
    // The same without a new log-on; this session's last download and the
    // `settings` just read (when given) join its history.
    void adoptSite(const Site& site, const QByteArray& settings = {});
    void buildStatusBar();
    void bindHistory();
    void Timer1Timer();

    const BuildProfile& m_profile;
    Engine* m_engine = nullptr;
    std::unique_ptr<SiteStore> m_sites;
    std::unique_ptr<SiteHistory> m_siteHistory;
    SitesWindow* m_sitesWindow = nullptr;
    CommandLock* m_lock = nullptr;
    MainMenus* m_menus = nullptr;
    QTimer m_timer1;
    QTimer m_timer2;

    QTabWidget* m_page = nullptr;
    PhonePage* m_phonePage = nullptr;
    SystemPage* m_systemPage = nullptr;
    EventsPage* m_eventsPage = nullptr;
    TAboutBox* m_about = nullptr;
    TEnterPin* m_enterPin = nullptr;
    LogOnController* m_logOn = nullptr;
    TTransferF* m_transfer = nullptr;
    DocumentCommands* m_documents = nullptr;
    DirectoryTransfer* m_directoryTransfer = nullptr;
    DirectoryEditor* m_directoryEditor = nullptr;
    DirectoryHistory* m_history = nullptr;
    QLabel* m_changedCells = nullptr;
    SystemControls* m_systemControls = nullptr;
    EventsController* m_eventsController = nullptr;
    QToolButton* m_led = nullptr;
    OnlineAnimation* m_animate = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_hint = nullptr; // the hovered control's long hint
    int m_ledImage = 22;
    bool m_ledHighlighted = false;
    bool m_closing = false;
};

} // namespace vardex
