#pragma once

#include <QObject>

class QAction;

namespace vardex {

class PortFinder;
class TEnterPin;
class Workbench;

// The window's side of log-on and log-off: the dialog, the on-line and off-line looks, the keep-alive timer
// and the port commands of the Connect menu. The exchange with the unit is the engine's (LogOnUnit).
class LogOnController : public QObject
{
    Q_OBJECT
public:
    LogOnController(Workbench& form, TEnterPin* dialog);

    void OnLine1Click();
    void ResetOnlineUi();
    void Timer2Timer();
    // Comm11Click, comm21Click, comm31Click, Comm41Click.
    void PortCommand(int number);
    int PortNumber() const { return m_portNumber; }
    // Connect > Port > "Other port...": a device path chosen in the port finder, remembered in the
    // program's own settings and used instead of COM1-COM4 until one of those is chosen again.
    void OtherPortCommand();
    void useOtherPort(const QString& path);
    QString otherPort() const { return m_otherPort; }
    PortFinder* portFinder() const { return m_finder; }
    // What the operation that the lost link ended had done, said with the loss (an upload's counts).
    void addLostLinkDetail(const QString& text) { m_lostDetail = text; }

signals:
    // A log-on just succeeded (emitted once the log-on has ended, from the event loop).
    void loggedOn();

private:
    void logOn();
    void enterOnlineState();
    // The device went away: the window goes off line and says which device, once the operation has ended.
    void reportLostLink();
    // A reply too long to be the unit's: the window goes off line and says so, once the operation has ended.
    void reportOverlongReply();
    // Reopens the port under its new name when it was open.
    void reopenPort();

    Workbench& m_form;
    TEnterPin* m_dialog;
    int m_portNumber = 0;
    QString m_otherPort;
    PortFinder* m_finder = nullptr;
    bool m_logOnRunning = false;
    QString m_lostDevice;
    QString m_lostDetail;
    QString m_overlongReply;
};

} // namespace vardex
