#include "LogOnSession.h"

#include "DirectoryOps.h"
#include "Engine.h"
#include "EngineTr.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/WireText.h"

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
// Before the log-on the line may still carry the rest of any reply (a download that a killed program asked
// for): the replies up to the PIN's may each be as long as the longest.
constexpr qsizetype kLogOnReplyBytes = kDirectoryReplyBytes;

LogOnResult outcome(LogOnOutcome o, const QString& detail = {})
{
    return {o, detail};
}

// Direct or through the modem; the port is closed again on every failure.
LogOnResult reachUnit(DeviceLink& link)
{
    if (link.RemoteMode) {
        if (DialRemote(link))
            return outcome(LogOnOutcome::Connected);
        const QString answer = fromCodePage(link.RxMemo().line(1));
        link.CloseLink();
        return outcome(LogOnOutcome::RemoteFailed, answer);
    }
    link.RxActivity = false;
    for (int i = 0; i < kDirectCrTries; ++i) {
        link.expectReply(kLogOnReplyBytes);
        link.SendToDevice(QByteArray(1, CR));
        link.wait(kDirectCrUnits);
        if (link.RxActivity)
            break;
    }
    link.wait(kDirectSettleUnits);
    if (link.RxActivity)
        return outcome(LogOnOutcome::Connected);
    link.CloseLink();
    return outcome(LogOnOutcome::NoResponse);
}

LogOnResult logOnSteps(Engine& engine, const LogOnRequest& request)
{
    QString problem = pinProblem(request.pin);
    if (problem.isEmpty() && request.remote)
        problem = dialNumberProblem(request.phone);
    if (!problem.isEmpty())
        return outcome(LogOnOutcome::BadRequest, problem);
    DeviceLink& link = engine.link();
    link.trace().restart();
    engine.lastDownload.clear(); // the unit may be another one
    link.trace().setSecrets({request.pin});
    link.PinText = request.pin;
    link.RemotePhone = request.phone;
    link.RemoteMode = request.remote;
    engine.flags().DirectoryInSync = false;
    engine.siteUnitChecked = false;
    link.CloseLink();
    if (!link.OpenLink()) {
        const QString error = link.port()->errorText();
        link.CloseLink();
        return outcome(LogOnOutcome::PortNotOpened, error);
    }
    const LogOnResult reached = reachUnit(link);
    if (reached.outcome != LogOnOutcome::Connected)
        return reached;

    // PIN exchange.
    link.RxMemo().clear();
    link.OkSeen = false;
    link.expectReply(kLogOnReplyBytes);
    link.SendToDevice(QByteArray(1, CR));
    link.wait(engine.profile().pinPauseUnits);
    const QByteArray pinCommand = link.PinText + CR;
    link.expectReply(kLogOnReplyBytes);
    link.SendToDevice(pinCommand, maskedCommand(pinCommand));
    for (int i = 0; i < kPinSteps && !link.OkSeen; ++i)
        link.wait(kPinStepUnits);
    if (!link.OkSeen) {
        // Only the unit's own refusal means a wrong PIN. Anything else (the rest of an earlier download, a
        // modem's answer, a unit still logged on from a program that died) is said as it came.
        // A modem's echo holds the PIN (perhaps cut by a CR LF), and what came may hold any byte: masked
        // first, then said as printable lines.
        const QList<QByteArray> lines = ReceiveLog::splitLines(maskPin(link.RxMemo().text(), link.PinText));
        // A unit off line greets the empty line; one still logged on refuses it, and the PIN after it.
        const bool stillOn = !lines.isEmpty() && lines.first() == "Error";
        const bool refused = lines.contains("Error");
        QStringList came;
        for (const QByteArray& line : lines) {
            if (!line.isEmpty() && came.size() < 3)
                came.append(printableLine(line.left(40)));
        }
        link.CloseLink();
        link.LoggedOn = false;
        if (stillOn)
            return outcome(LogOnOutcome::StillLoggedOn);
        if (refused)
            return outcome(LogOnOutcome::PinRefused);
        return outcome(LogOnOutcome::PinUnanswered, came.join(QStringLiteral(" | ")));
    }

    // The "OK" of the PIN reply still counts for "f9c" unless a later batch cleared it.
    link.LoggedOn = true;
    for (int i = 0; i < kF9cTries; ++i) {
        link.SendToDevice(AppendChecksum("f9c") + CR);
        link.wait(kF9cUnits);
        if (link.OkSeen)
            break;
    }
    if (link.OkSeen)
        return outcome(LogOnOutcome::Connected);
    // The unit took the PIN but not the session: log off rather than stay half on line.
    link.CloseLink();
    return outcome(LogOnOutcome::NotConfirmed);
}
} // namespace

LogOnResult LogOnUnit(Engine& engine, const LogOnRequest& request)
{
    try {
        return logOnSteps(engine, request);
    } catch (const Cancelled&) {
        return outcome(LogOnOutcome::Cancelled);
    }
}

QString PinOutcomeText(const LogOnResult& result)
{
    switch (result.outcome) {
    case LogOnOutcome::PinRefused:
        return EngineTr::tr("the unit refused the PIN. Check it and try again.");
    case LogOnOutcome::StillLoggedOn:
        return EngineTr::tr("the unit was still logged on from an earlier session (a program that ended without "
                            "logging off); it has been logged off now: log on again.");
    case LogOnOutcome::PinUnanswered:
        return result.detail.isEmpty()
                   ? EngineTr::tr("the unit did not answer the PIN. Check the cable and the unit's power, then "
                                  "try again.")
                   : EngineTr::tr("the unit answered the PIN with \"%1\", not OK or Error: it may still be sending "
                                  "an earlier reply, or a modem is on the line (log on through the modem). Try again.")
                         .arg(result.detail);
    default:
        return {};
    }
}

bool DialRemote(DeviceLink& link)
{
    if (!ResetModem(link))
        return false;
    link.RxMemo().clear();
    link.SendToDevice("atd" + link.RemotePhone + CR);
    link.wait(kDialUnits);
    if (link.RxMemo().line(1) != "OK" && WaitActivity(link, kDialAnswerWaits))
        return false; // an early answer of the modem is a refusal
    link.RxMemo().clear();
    return WaitActivity(link, kConnectWaits);
}

bool ResetModem(DeviceLink& link)
{
    for (int pass = 0; pass < kModemPasses; ++pass) {
        for (int send = 0; send < kModemSends; ++send) {
            link.RxMemo().clear();
            if (!link.port()->isOpen()) {
                link.OpenLink();
                link.wait(kModemReopenUnits);
            }
            link.SendToDevice(QByteArray("ath0") + CR);
            link.wait(kModemSendUnits);
            if (!link.RxMemo().text().isEmpty())
                break;
        }
        if (!link.RxMemo().text().isEmpty())
            return true;
        link.CloseLink();
        link.wait(kModemPassPauseUnits);
    }
    return false;
}

bool WaitActivity(DeviceLink& link, int count)
{
    link.RxActivity = false;
    for (int i = 0; i < count + 1 && !link.RxActivity; ++i)
        link.wait(kActivityStepUnits);
    return link.RxActivity;
}

bool KeepAliveProbe(DeviceLink& link)
{
    return link.ProbeLink() || link.ProbeLink();
}

} // namespace vardex
