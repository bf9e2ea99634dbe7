#pragma once

#include <QByteArray>
#include <QString>

namespace vardex {

class DeviceLink;
class Engine;

struct LogOnRequest
{
    QByteArray pin;
    bool remote = false;
    QByteArray phone;
};

enum class LogOnOutcome {
    Connected,
    Cancelled,     // Log Off, Exit or Ctrl-C during the log-on
    PortNotOpened, // the serial port could not be opened
    NoResponse,    // nothing came back from a direct line
    RemoteFailed,  // the modem did not connect; `detail` holds its answer
    PinRefused,    // the unit answered the PIN with its refusal ("Error")
    StillLoggedOn, // the unit answered the empty line with "Error": a session of before was still open (now ended)
    PinUnanswered, // neither "OK" nor "Error" to the PIN; `detail` holds what came back (empty: nothing)
    NotConfirmed,  // the PIN was taken but "f9c" was not: logged off again, the port closed
    BadRequest,    // the PIN or the number to dial is not one the unit can take; `detail` says why. The port
                   // was not opened and nothing was sent
};

struct LogOnResult
{
    LogOnOutcome outcome = LogOnOutcome::Cancelled;
    QString detail;
};

// The log-on after the dialog: opens the port, reaches the unit directly or through the modem, sends the
// PIN and "f9c". Shows nothing; the caller says what the outcome means. A cancel ends it at its next wait,
// and nothing afterwards reopens the port, dials or sends.
LogOnResult LogOnUnit(Engine& engine, const LogOnRequest& request);

// What a failed PIN exchange means, in words for the user (the window and the command line say the same).
QString PinOutcomeText(const LogOnResult& result);

// The modem steps of a remote log-on.
bool DialRemote(DeviceLink& link);
bool ResetModem(DeviceLink& link);
bool WaitActivity(DeviceLink& link, int count);

// The keep-alive: a probe, and a second one if the first goes unanswered. False when both went unanswered.
bool KeepAliveProbe(DeviceLink& link);
// The idle seconds after which the keep-alive probes the line.
constexpr int kKeepAliveTicks = 55;

} // namespace vardex
