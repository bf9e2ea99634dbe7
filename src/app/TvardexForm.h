#pragma once

#include "builds/BuildProfile.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"
#include "link/DeviceLink.h"
#include "link/ReceiveLog.h"

#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace vardex {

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
class SystemControls;
class EventsController;
class LogOnController;

// The main window: the frame that owns the pages, menus, actions, tool bar, status bar, the link, both
// timers and both tables. The pages hold their own handlers; the form wires them together.
class TvardexForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TvardexForm(const BuildProfile& profile, SerialLayer* port = nullptr, QWidget* parent = nullptr);
    ~TvardexForm() override;

    const BuildProfile& profile() const { return m_profile; }
    DeviceLink& link() { return *m_link; }
    ReceiveLog& rxMemo() { return m_rxLog; }
    MemTable& directoryTable() { return m_directory; }
    MemTable& eventTable() { return m_events; }
    DirectoryFlags& flags() { return m_flags; }
    PhonePage* phonePage() const { return m_phonePage; }
    SystemPage* systemPage() const { return m_systemPage; }
    EventsPage* eventsPage() const { return m_eventsPage; }

    // The secondary windows, created after the main window in the start-up order.
    void setAboutBox(TAboutBox* about) { m_about = about; }
    void setLogOnDialog(TEnterPin* dialog);
    TEnterPin* logOnDialog() const { return m_enterPin; }
    void setTransferWindow(TTransferF* window);
    TTransferF* transferWindow() const { return m_transfer; }
    DocumentCommands* documents() const { return m_documents; }
    DirectoryTransfer* directoryTransfer() const { return m_directoryTransfer; }
    DirectoryEditor* directoryEditor() const { return m_directoryEditor; }
    SystemControls* systemControls() const { return m_systemControls; }
    EventsController* eventsController() const { return m_eventsController; }
    QWidget* currentPage() const;

    // Marks a device operation as running. A second device command started during its waits (a second
    // click on a transfer button) is refused until the first ends, so it cannot corrupt it.
    class OperationScope
    {
    public:
        explicit OperationScope(TvardexForm& form) : m_form(form), m_owner(!form.m_operationRunning)
        {
            form.m_operationRunning = true;
        }
        ~OperationScope()
        {
            if (m_owner)
                m_form.m_operationRunning = false;
        }
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;
        bool refused() const { return !m_owner; }

    private:
        TvardexForm& m_form;
        bool m_owner;
    };
    bool operationRunning() const { return m_operationRunning; }

    // The transfer window and the hourglass, shown and hidden by the long operations.
    void showTransfer();
    void hideTransfer();
    LogOnController* logOn() const { return m_logOn; }

    // Status bar panels: 0 status texts and long hints, 1 the last command sent.
    void setStatusText(const QString& text);
    QString statusText() const;
    QString lastCommandText() const;
    void setLastCommandText(const QString& text);

    // The lamp and the animation.
    void setLedImage(int image);
    int ledImage() const { return m_ledImage; }
    void setLedHighlighted(bool on);
    bool ledHighlighted() const { return m_ledHighlighted; }
    QToolButton* led() const { return m_led; }
    OnlineAnimation* animation() const { return m_animate; }

    QTimer& Timer1() { return m_timer1; }
    QTimer& Timer2() { return m_timer2; }

    QAction* action(const QString& name) const;
    bool EventsDownloaded = false;

    // Handlers of the frame.
    void FileNew1Execute();
    void PHButClick();
    void PbuttClick();
    void EbuttClick();
    void FileExit1Execute();
    void HelpAbout1Execute();
    // Sets the enabled states of the file commands for the page shown.
    void setFileCommands(bool newOn, bool openOn, bool saveOn, bool saveAsOn, bool editOn);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolBar(QWidget* band);
    void buildStatusBar();
    void setAnimationFrames();
    void Timer1Timer();

    const BuildProfile& m_profile;
    ReceiveLog m_rxLog;
    DeviceLink* m_link = nullptr;
    MemTable m_directory;
    MemTable m_events;
    DirectoryFlags m_flags;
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
    SystemControls* m_systemControls = nullptr;
    EventsController* m_eventsController = nullptr;
    bool m_operationRunning = false;
    QToolButton* m_led = nullptr;
    OnlineAnimation* m_animate = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    QMenu* m_editMenu = nullptr;
    int m_ledImage = 22;
    bool m_ledHighlighted = false;
    bool m_closing = false;
};

} // namespace vardex
