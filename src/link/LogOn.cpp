/*
 * Takes the link from off line to on line and back. A log-on runs through the PIN dialog, opening
 * the port, reaching the unit directly or by modem, the PIN and "f9c", and only then are the
 * on-line controls enabled; ResetOnlineUi undoes it all. The waits let events in, so a second
 * click can arrive in the middle of a log-on. For that reason the steps share the link's
 * CancelRequested flag and test it after their waits.
 */
#include "LogOn.h"

#include "Checksum.h"
#include "EnterPin.h"
#include "Failure.h"
#include "PumpWait.h"
#include "SettingsFile.h"
#include "app/Dialogs.h"
#include "app/EventsPage.h"
#include "app/Hints.h"
#include "app/OnlineAnimation.h"
#include "app/PhonePage.h"
#include "app/Pictures.h"
#include "app/SystemPage.h"
#include "app/TvardexForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace vardex {

namespace {
constexpr int kDirectCrTries = 6;
constexpr int kDirectCrUnits = 1000;
constexpr int kDirectSettleUnits = 2000;
constexpr int kPinSteps = 50;
constexpr int kPinStepUnits = 200;
constexpr int kF9cTries = 3;
constexpr int kF9cUnits = 1000;
constexpr int kDialUnits = 200;
constexpr int kDialAnswerWaits = 10;
constexpr int kConnectWaits = 60;
constexpr int kModemPasses = 3;
constexpr int kModemSends = 4;
constexpr int kModemReopenUnits = 3000;
constexpr int kModemSendUnits = 1000;
constexpr int kModemPassPauseUnits = 500;
constexpr int kActivityStepUnits = 1000;
constexpr int kKeepAliveTicks = 55;

const QString kLogOn = QStringLiteral("Log On");
const QString kLogOff = QStringLiteral("Log Off");
} // namespace

LogOnController::LogOnController(TvardexForm& form, TEnterPin* dialog) : QObject(&form), m_form(form), m_dialog(dialog)
{
    // A port chosen in the dialog goes through the same PortCommand as one chosen in the menu, so
    // the menu's check mark and the settings file follow it.
    m_dialog->portCommand = [this](int n) { PortCommand(n); };
    m_dialog->portNumber = [this] { return m_portNumber; };
    connect(m_form.action(QStringLiteral("OnLine1")), &QAction::triggered, this,
            [this] { guarded([this] { OnLine1Click(); }); });
    connect(m_form.led(), &QToolButton::clicked, this, [this] { guarded([this] { OnLine1Click(); }); });
    connect(&m_form.Timer2(), &QTimer::timeout, this, [this] { guarded([this] { Timer2Timer(); }); });
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (int n = 1; n <= 4; ++n) {
        connect(m_form.action(QString::fromLatin1(names[n - 1])), &QAction::triggered, this,
                [this, n] { guarded([this, n] { PortCommand(n); }); });
    }
}

void LogOnController::OnLine1Click()
{
    DeviceLink& link = m_form.link();
    // The highlight is set when a log-on starts, before LoggedOn is, so a click during one of its
    // waits lands here and cancels instead of starting a second log-on.
    if (link.LoggedOn || m_form.ledHighlighted()) {
        link.CancelRequested = true;
        m_form.setLedImage(kImageRedLamp);
        link.RxMemo().clear();
        ResetOnlineUi();
        return;
    }
    if (m_logOnRunning)
        return; // a cancelled log-on is still unwinding its wait
    // Without this mark, a click soon after a cancel would reach the line that clears
    // CancelRequested, and the cancelled log-on, still inside its wait, would carry on.
    m_logOnRunning = true;
    // Runs on every way out, also when SendToDevice throws Cancelled. The cancelling click has
    // already reset the window; doing it again here undoes whatever the log-on changed while it
    // unwound.
    const ScopeExit finalStep([this, &link] {
        m_logOnRunning = false;
        if (link.CancelRequested)
            ResetOnlineUi();
    });

    m_form.setLedHighlighted(true);
    link.CancelRequested = false;
    if (m_dialog->exec() != QDialog::Accepted) {
        // Leaving the dialog counts as a cancel, so that finalStep puts the window back to its
        // off-line state.
        link.CancelRequested = true;
        return;
    }
    link.PinText = m_dialog->VardexPin->text().toLatin1();
    link.RemotePhone = m_dialog->R_ph_num->text().toLatin1();
    link.RemoteMode = m_dialog->RChkBox->isChecked();
    m_form.flags().DirectoryInSync = false;
    m_form.phonePage()->writeEachChange()->setEnabled(false);
    m_form.setStatusText(QStringLiteral("Loging on Please Wait"));
    m_form.action(QStringLiteral("OnLine1"))->setText(kLogOff);
    m_form.Timer2().stop();
    // OpenLink closes a port that is already open and returns false, so the port has to be closed
    // first or the log-on would end in the error message below.
    link.CloseLink();
    if (!link.OpenLink()) {
        dialogs().message(QStringLiteral("Serial Communication Error"));
        link.CloseLink();
        return;
    }
    if (!reachUnit())
        return;

    // PIN exchange.
    link.RxMemo().clear();
    link.OkSeen = false;
    link.SendToDevice(QByteArray(1, CR));
    PumpWait(m_form.profile().pinPauseUnits);
    // PumpWait returns normally after a cancel, unlike DeviceLink::wait, which throws, so the flag
    // has to be tested here.
    if (link.CancelRequested)
        return;
    const QByteArray pinCommand = link.PinText + CR;
    // For the PIN "1234" the status panel and the trace get "****" and the CR.
    link.SendToDevice(pinCommand, maskedCommand(pinCommand));
    // Waits up to 50 times 200, or 10000 units, in short steps so that an "OK" is noticed soon
    // after it arrives.
    for (int i = 0; i < kPinSteps && !link.CancelRequested && !link.OkSeen; ++i)
        PumpWait(kPinStepUnits);
    // Tested before OkSeen, so a user who cancelled is not told to check the PIN.
    if (link.CancelRequested)
        return;
    if (!link.OkSeen) {
        link.CloseLink();
        link.LoggedOn = false;
        dialogs().message(QStringLiteral("Failed to Connect\r\nCheck PIN"));
        return;
    }

    // The "OK" of the PIN reply still counts for "f9c" unless a later batch cleared it.
    link.LoggedOn = true;
    for (int i = 0; i < kF9cTries; ++i) {
        link.SendToDevice(AppendChecksum("f9c") + CR);
        PumpWait(kF9cUnits);
        if (link.OkSeen)
            break;
    }
    // An "OK" and a cancel can both arrive in the last wait; the cancel wins, or the controls
    // would be enabled on a closed link.
    if (link.OkSeen && !link.CancelRequested)
        enterOnlineState();
}

// True once something has answered; on the direct way any received byte will do, whatever it says.
// A failure is reported and the port closed here, but a cancel on the direct way returns silently
// and leaves the closing to finalStep.
bool LogOnController::reachUnit()
{
    DeviceLink& link = m_form.link();
    if (link.RemoteMode) {
        if (DialRemote())
            return true;
        if (!link.CancelRequested) {
            dialogs().message(QStringLiteral("Failed to connect\r\nRemotely\r\n") +
                              QString::fromLatin1(link.RxMemo().line(1)));
        }
        link.CloseLink();
        return false;
    }
    link.RxActivity = false;
    for (int i = 0; i < kDirectCrTries; ++i) {
        link.SendToDevice(QByteArray(1, CR));
        PumpWait(kDirectCrUnits);
        if (link.CancelRequested)
            return false;
        if (link.RxActivity)
            break;
    }
    // Also waited after an answer, which gives the rest of it time to arrive before the PIN
    // exchange clears the memo. A silent unit gets 6 times 1000 plus 2000, or 8000 units, before
    // the message.
    PumpWait(kDirectSettleUnits);
    if (link.CancelRequested)
        return false;
    if (link.RxActivity)
        return true;
    dialogs().message(QStringLiteral("No Reponse from Vardex"));
    link.CloseLink();
    return false;
}

// The counterpart of ResetOnlineUi: a control enabled here must be disabled there. Once the
// highlight is cleared at the end, LoggedOn alone makes the next click a log-off.
void LogOnController::enterOnlineState()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_form.eventsPage()->downloadButton(), m_form.eventsPage()->setTimeButton(),
             m_form.phonePage()->getDataButton(), m_form.phonePage()->writeDataButton(), m_form.systemPage()->panel()})
        w->setEnabled(true);
    m_form.setLedImage(kImageGreenLamp);
    setHint(m_form.led(), kLogOff);
    m_form.led()->setAccessibleName(kLogOff);
    m_form.setStatusText(QStringLiteral("Connected"));
    if (m_form.profile().clearPanel1OnLogon)
        m_form.setLastCommandText(QString());
    m_form.Timer2().start();
    m_form.action(QStringLiteral("Port1"))->setEnabled(false);
    m_form.animation()->setToolTip(QStringLiteral("On Line"));
    m_form.animation()->start();
    m_form.setLedHighlighted(false);
}

void LogOnController::ResetOnlineUi()
{
    DeviceLink& link = m_form.link();
    link.CloseLink();
    m_form.action(QStringLiteral("OnLine1"))->setText(kLogOn);
    setHint(m_form.led(), kLogOn);
    m_form.led()->setAccessibleName(kLogOn);
    m_form.Timer1().stop();
    // CloseLink returns early when the port is already closed and then leaves this flag as it was.
    link.LoggedOn = false;
    m_form.flags().DirectoryInSync = false;
    m_form.phonePage()->writeEachChange()->setEnabled(false);
    m_form.action(QStringLiteral("Port1"))->setEnabled(true);
    m_form.systemPage()->panel()->setEnabled(false);
    m_form.setLedHighlighted(false);
    m_form.animation()->setToolTip(QStringLiteral("OFF Line"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_form.eventsPage()->downloadButton(), m_form.eventsPage()->setTimeButton(),
                                         m_form.phonePage()->getDataButton(), m_form.phonePage()->writeDataButton()})
        w->setEnabled(false);
    m_form.Timer2().stop();
    m_form.animation()->stop();
    m_form.setLedImage(kImageGreyLamp);
}

bool LogOnController::DialRemote()
{
    DeviceLink& link = m_form.link();
    if (!ResetModem())
        return false;
    link.RxMemo().clear();
    link.SendToDevice("atd" + link.RemotePhone + CR);
    PumpWait(kDialUnits);
    // Unless the memo's second line is "OK" by now, up to 11 more steps are spent listening, and
    // silence through them means the modem is still dialling.
    if (link.RxMemo().line(1) != "OK" && WaitActivity(kDialAnswerWaits))
        return false; // an early answer of the modem is a refusal
    // A cancel also makes WaitActivity give up, which the test above would take for silence.
    if (link.CancelRequested)
        return false;
    link.RxMemo().clear();
    return WaitActivity(kConnectWaits);
}

// Any text in the memo counts as a living modem; its words are not looked at. The memo fills only
// while EchoOff is false. Each failed pass closes the port, so the next one starts by opening it
// again.
bool LogOnController::ResetModem()
{
    DeviceLink& link = m_form.link();
    for (int pass = 0; pass < kModemPasses; ++pass) {
        for (int send = 0; send < kModemSends; ++send) {
            link.RxMemo().clear();
            // Called only on a closed port, since OpenLink would close an open one. If opening
            // fails, the send below writes nothing and the next round tries again.
            if (!link.port()->isOpen()) {
                link.OpenLink();
                PumpWait(kModemReopenUnits);
            }
            link.SendToDevice(QByteArray("ath0") + CR);
            PumpWait(kModemSendUnits);
            if (link.CancelRequested || !link.RxMemo().text().isEmpty())
                break;
        }
        // This can return true after a cancel as well; the next SendToDevice in DialRemote then
        // throws Cancelled before anything is dialled.
        if (!link.RxMemo().text().isEmpty())
            return true;
        link.CloseLink();
        PumpWait(kModemPassPauseUnits);
        if (link.CancelRequested)
            return false;
    }
    return false;
}

// Counts only bytes that arrive after the call, because the flag is cleared first. It makes one
// step more than `count`: 60 allows 61 steps of 1000 units.
bool LogOnController::WaitActivity(int count)
{
    DeviceLink& link = m_form.link();
    link.RxActivity = false;
    for (int i = 0; i < count + 1 && !link.CancelRequested && !link.RxActivity; ++i)
        PumpWait(kActivityStepUnits);
    return link.RxActivity;
}

void LogOnController::Timer2Timer()
{
    DeviceLink& link = m_form.link();
    if (!link.LoggedOn)
        return;
    // Each command sent sets IdleTicks back to 0, so the probe goes out at the 55th tick in a row
    // without one.
    if (++link.IdleTicks < kKeepAliveTicks)
        return;
    link.IdleTicks = 0;
    // The second probe is sent only if the first got no "Error" back, so one lost reply does not
    // end the session.
    if (link.ProbeLink() || link.ProbeLink())
        return;
    // With LoggedOn still set, this takes the log-off branch and does not open the PIN dialog.
    OnLine1Click();
}

// `number` must be 1 to 4, as it indexes the names below.
void LogOnController::PortCommand(int number)
{
    m_portNumber = number;
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (const char* name : names)
        m_form.action(QString::fromLatin1(name))->setChecked(false);
    patchSettingsPort(number);
    m_form.action(QString::fromLatin1(names[number - 1]))->setChecked(true);
    SerialLayer* port = m_form.link().port();
    port->selectPort(number);
    // LegacySerialLayer's selectPort only records the number, so an open line has to be closed and
    // opened again to move to the new port. If that fails, the new choice is already checked in
    // the menu.
    if (port->isOpen()) {
        port->close();
        if (!port->open())
            throw Failure(QStringLiteral("Serial Communication Error"));
    }
}

} // namespace vardex
