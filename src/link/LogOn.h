#pragma once

#include <QObject>

class QAction;

namespace vardex {

class TEnterPin;
class TvardexForm;

// Log-on and log-off, the remote reach through a modem, the off-line reset, the keep-alive and the port
// commands of the Connect menu.
class LogOnController : public QObject
{
    Q_OBJECT
public:
    LogOnController(TvardexForm& form, TEnterPin* dialog);

    void OnLine1Click();
    void ResetOnlineUi();
    bool DialRemote();
    bool ResetModem();
    bool WaitActivity(int count);
    void Timer2Timer();
    // Comm11Click, comm21Click, comm31Click, Comm41Click.
    void PortCommand(int number);
    int PortNumber() const { return m_portNumber; }

private:
    bool reachUnit();
    void enterOnlineState();

    TvardexForm& m_form;
    TEnterPin* m_dialog;
    int m_portNumber = 0;
    bool m_logOnRunning = false;
};

} // namespace vardex
