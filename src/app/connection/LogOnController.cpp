#include "LogOnController.h"

#include "app/widgets/Dialogs.h"
#include "EnterPin.h"
#include "app/widgets/Hints.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/widgets/Pictures.h"
#include "PortFinder.h"
#include "app/shell/Workbench.h"
#include "engine/Engine.h"
#include "engine/LogOnSession.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/SerialServer.h"
#include "link/SettingsFile.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace vardex {

namespace {
const char* const kLogOn = QT_TRANSLATE_NOOP("vardex::LogOnController", "Log On");
const char* const kLogOff = QT_TRANSLATE_NOOP("vardex::LogOnController", "Log Off");
} // namespace

LogOnController::LogOnController(Workbench& form, TEnterPin* dialog)
    : QObject(form.mainWindow()), m_form(form), m_dialog(dialog)
{
    // The settings file's COM port applies unless a port of another name was chosen; its number is kept
    // either way, so the file keeps it when the log-on writes it back.
    m_dialog->portCommand = [this](int n) {
        if (m_otherPort.isEmpty())
            PortCommand(n);
        else
            m_portNumber = n;
    };
    m_dialog->portNumber = [this] { return m_portNumber; };
    connect(m_form.action(QStringLiteral("OnLine1")), &QAction::triggered, this,
            [this] { guarded([this] { OnLine1Click(); }); });
    connect(m_form.led(), &QToolButton::clicked, this, [this] { guarded([this] { OnLine1Click(); }); });
    connect(&m_form.Timer2(), &QTimer::timeout, this, [this] { guarded([this] { Timer2Timer(); }); });
    // The signal can arrive in the middle of an operation, so the handler only notes the device.
    // With the engine idle the report is queued at once; otherwise the busyChanged handler below
    // queues it when the operation ends.
    connect(&m_form.link(), &DeviceLink::linkLost, this, [this](const QString& device) {
        m_lostDevice = device;
        if (!m_form.engine().busy())
            QTimer::singleShot(0, this, &LogOnController::reportLostLink);
    });
    connect(&m_form.link(), &DeviceLink::replyOverlong, this, [this](const QString& text) {
        m_overlongReply = text;
        if (!m_form.engine().busy())
            QTimer::singleShot(0, this, &LogOnController::reportOverlongReply);
    });
    // The zero timer defers each report to the event loop, so the message does not open inside the
    // engine's own signal while the operation is still unwinding.
    connect(&m_form.engine(), &Engine::busyChanged, this, [this](bool busy) {
        if (!busy && !m_lostDevice.isEmpty())
            QTimer::singleShot(0, this, &LogOnController::reportLostLink);
        if (!busy && !m_overlongReply.isEmpty())
            QTimer::singleShot(0, this, &LogOnController::reportOverlongReply);
    });
    // The order matters: entry n - 1 is the menu action of port n, here and in PortCommand.
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (int n = 1; n <= 4; ++n) {
        connect(m_form.action(QString::fromLatin1(names[n - 1])), &QAction::triggered, this,
                [this, n] { guarded([this, n] { PortCommand(n); }); });
    }
    m_finder = new PortFinder(m_form.mainWindow());
    connect(m_form.action(QStringLiteral("OtherPort")), &QAction::triggered, this,
            [this] { guarded([this] { OtherPortCommand(); }); });
    // What the command line says (--port COMn=PATH) wins over the port remembered from an earlier run.
    const QString remembered = rememberedPort();
    // The remembered path is applied through useOtherPort directly, without the finder and without
    // being stored again.
    if (!remembered.isEmpty() && !portsFromCommandLine())
        useOtherPort(remembered);
}

void LogOnController::OnLine1Click()
{
    DeviceLink& link = m_form.link();
    if (link.LoggedOn || m_form.ledHighlighted()) {
        // Log Off, which is also the cancel of whatever runs: it ends at its next wait.
        m_form.engine().cancel();
        m_form.setLedImage(kImageRedLamp);
        link.RxMemo().clear();
        ResetOnlineUi();
        return;
    }
    if (m_logOnRunning)
        return; // a cancelled log-on is still unwinding its wait
    if (m_form.engine().busy()) {
        // An operation that needs no log-on holds the ports (Back up all): asking for a PIN now would be for
        // a log-on that cannot begin.
        m_form.setStatusText(tr("Log On waits for the operation under way to end."));
        return;
    }
    m_logOnRunning = true;
    const ScopeExit finalStep([this, &link] {
        m_logOnRunning = false;
        if (link.CancelRequested)
            ResetOnlineUi();
    });

    m_form.setLedHighlighted(true);
    link.CancelRequested = false;
    m_lostDevice.clear();
    m_lostDetail.clear();
    m_overlongReply.clear();
    if (m_dialog->exec() != QDialog::Accepted) {
        link.CancelRequested = true;
        return;
    }
    logOn();
}

void LogOnController::logOn()
{
    Engine::Operation operation(m_form.engine(), tr("Log On"));
    if (operation.refused()) {
        m_form.setLedHighlighted(false);
        return;
    }
    LogOnRequest request;
    request.pin = toCodePage(m_dialog->VardexPin->text());
    request.phone = toCodePage(m_dialog->R_ph_num->text());
    request.remote = m_dialog->RChkBox->isChecked();
    m_form.setUnitCommandsEnabled(false);
    m_form.setStatusText(tr("Loging on Please Wait"));
    m_form.action(QStringLiteral("OnLine1"))->setText(QStringLiteral("&") + tr(kLogOff)); // Alt+L in the Connect menu
    m_form.Timer2().stop();

    const LogOnResult result = LogOnUnit(m_form.engine(), request);
    switch (result.outcome) {
    case LogOnOutcome::Connected:
        enterOnlineState();
        // Once this log-on has ended: an upload to this unit that was cut is offered.
        QTimer::singleShot(0, this, &LogOnController::loggedOn);
        break;
    case LogOnOutcome::PortNotOpened:
        // The message names the device, why it cannot be opened and the way out, as the command line does.
        dialogs().warning(tr("Serial Communication Error\r\n") +
                          diagnosePortFailure(devicePathForPort(m_form.link().port()->portName()), result.detail));
        break;
    case LogOnOutcome::NoResponse:
        dialogs().warning(tr("No Reponse from Vardex"));
        break;
    case LogOnOutcome::RemoteFailed:
        dialogs().warning(tr("Failed to connect\r\nRemotely\r\n") + result.detail);
        break;
    case LogOnOutcome::PinRefused:
        dialogs().warning(tr("Failed to Connect\r\nCheck PIN"));
        break;
    case LogOnOutcome::StillLoggedOn:
    case LogOnOutcome::PinUnanswered: {
        QString text = PinOutcomeText(result);
        text[0] = text.at(0).toUpper();
        dialogs().warning(tr("Failed to Connect\r\n") + text);
        break;
    }
    case LogOnOutcome::BadRequest: {
        ResetOnlineUi();
        QString text = result.detail;
        text[0] = text.at(0).toUpper();
        dialogs().warning(tr("Failed to Connect\r\n") + text + QLatin1Char('.'));
        break;
    }
    case LogOnOutcome::NotConfirmed:
        ResetOnlineUi();
        dialogs().warning(tr("Failed to Connect\r\nThe Vardex took the PIN but did not confirm the "
                                         "log-on; try again."));
        break;
    case LogOnOutcome::Cancelled:
        break;
    }
}

void LogOnController::enterOnlineState()
{
    m_form.setUnitCommandsEnabled(true);
    m_form.setLedImage(kImageGreenLamp);
    setHint(m_form.led(), tr(kLogOff));
    m_form.led()->setAccessibleName(tr(kLogOff));
    m_form.setStatusText(tr("Connected"));
    if (m_form.profile().clearPanel1OnLogon)
        m_form.setLastCommandText(QString());
    m_form.Timer2().start();
    m_form.action(QStringLiteral("Port1"))->setEnabled(false);
    m_form.animation()->setToolTip(tr("On Line"));
    m_form.animation()->start();
    m_form.setLedHighlighted(false);
}

void LogOnController::reportLostLink()
{
    if (m_lostDevice.isEmpty())
        return;
    const QString device = std::exchange(m_lostDevice, QString());
    const QString detail = std::exchange(m_lostDetail, QString());
    ResetOnlineUi();
    QString text = SerialServer::isAddress(device)
                       ? tr("The link to %1 was lost: the serial server closed the connection (or the "
                                        "network dropped it). Check the server and the network, then log on again.")
                             .arg(SerialServer::shown(device))
                       : tr("The link to %1 was lost: the device went away. Check the adapter and its "
                                        "cable, then log on again.")
                             .arg(device);
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    dialogs().warning(text);
}

void LogOnController::reportOverlongReply()
{
    if (m_overlongReply.isEmpty())
        return;
    // The check above also ensures that there is a first character to raise below.
    QString text = std::exchange(m_overlongReply, QString());
    ResetOnlineUi();
    text[0] = text.at(0).toUpper();
    dialogs().warning(text + QLatin1Char('.'));
}

void LogOnController::ResetOnlineUi()
{
    DeviceLink& link = m_form.link();
    link.CloseLink();
    m_form.action(QStringLiteral("OnLine1"))->setText(QStringLiteral("&") + tr(kLogOn));
    setHint(m_form.led(), tr(kLogOn));
    m_form.led()->setAccessibleName(tr(kLogOn));
    m_form.Timer1().stop();
    link.LoggedOn = false;
    m_form.flags().DirectoryInSync = false;
    m_form.setUnitCommandsEnabled(false);
    m_form.action(QStringLiteral("Port1"))->setEnabled(true);
    m_form.setLedHighlighted(false);
    m_form.animation()->setToolTip(tr("OFF Line"));
    m_form.Timer2().stop();
    m_form.animation()->stop();
    m_form.setLedImage(kImageGreyLamp);
}

void LogOnController::Timer2Timer()
{
    DeviceLink& link = m_form.link();
    if (!link.LoggedOn || m_form.engine().busy())
        return; // an operation's own commands keep the line alive
    if (++link.IdleTicks < kKeepAliveTicks)
        return;
    link.IdleTicks = 0;
    {
        Engine::Operation operation(m_form.engine(), tr("Checking the line"));
        try {
            if (KeepAliveProbe(link))
                return;
        } catch (const Failure& failure) {
            // A probe the port would not send is a line that does not answer: off line as a silent unit
            // takes it, with no box of the port's own words.
            m_form.setStatusText(tr("Off line: the keep-alive could not be sent (%1)").arg(failure.text()));
        }
    }
    // Two probes unanswered: log off, unless a Log Off during the probe already did (then LoggedOn is
    // clear, and OnLine1Click would open the log-on dialog nobody asked for).
    if (link.LoggedOn)
        OnLine1Click();
}

void LogOnController::PortCommand(int number)
{
    m_form.closeSite(); // a port chosen by hand is no site's
    m_portNumber = number;
    const char* names[] = {"Comm11", "comm21", "comm31", "Comm41"};
    for (const char* name : names)
        m_form.action(QString::fromLatin1(name))->setChecked(false);
    if (!m_otherPort.isEmpty()) {
        m_otherPort.clear();
        rememberPort(QString());
        m_form.action(QStringLiteral("OtherPort"))->setChecked(false);
        m_form.action(QStringLiteral("OtherPort"))->setText(tr("&Other port..."));
    }
    patchSettingsPort(number);
    m_form.action(QString::fromLatin1(names[number - 1]))->setChecked(true);
    m_form.link().port()->selectPort(number);
    reopenPort();
}

void LogOnController::OtherPortCommand()
{
    m_form.closeSite();
    // The menu item checks itself when clicked: it shows the port in use until a port is chosen.
    m_form.action(QStringLiteral("OtherPort"))->setChecked(!m_otherPort.isEmpty());
    // The current port is put in the box before the finder opens, so that its first refresh can
    // select the matching row.
    m_finder->pathBox()->setText(m_otherPort.isEmpty() ? devicePathForPort(m_form.link().port()->portName())
                                                       : m_otherPort);
    if (m_finder->exec() != QDialog::Accepted)
        return;
    const QString path = m_finder->chosenPath();
    // Stored before use, because useOtherPort can throw when an open port does not reopen; the
    // choice is then still there at the next start.
    rememberPort(path);
    useOtherPort(path);
}

void LogOnController::useOtherPort(const QString& path)
{
    m_otherPort = path;
    for (const char* name : {"Comm11", "comm21", "comm31", "Comm41"})
        m_form.action(QString::fromLatin1(name))->setChecked(false);
    QAction* other = m_form.action(QStringLiteral("OtherPort"));
    other->setChecked(true);
    other->setText(tr("Other port... (%1)").arg(path));
    m_form.link().port()->setPortName(path);
    reopenPort();
}

void LogOnController::reopenPort()
{
    SerialLayer* port = m_form.link().port();
    if (port->isOpen()) {
        port->close();
        if (!port->open())
            throw Failure(tr("Serial Communication Error"));
    }
}

} // namespace vardex
