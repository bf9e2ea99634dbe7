/*
 * Picks the serial port for a device command, logs the engine on through it and turns a failure
 * into a line on the error stream and an exit status. The constructor settles the port and the
 * path shown in messages; logOn relies on both and leaves the link open when the command may go
 * on. A line that drops by itself ends in lineFailure, which closes the link before it reports.
 * The options are held by reference, so they must outlive the session.
 */
#include "Session.h"

#include "CliTr.h"
#include "Runner.h"
#include "engine/LogOnSession.h"
#include "engine/UnitLikeness.h"
#include "engine/UploadJournal.h"
#include "link/CodePage.h"
#include "link/PortDiagnosis.h"
#include "link/QtSerialLayer.h"
#include "link/SerialServer.h"

namespace vardex::cli {

// The class declares the reporter before the engine, so it is built first and destroyed last, and
// the pointer given to the engine stays valid for the engine's whole life.
Session::Session(const Options& o) : m_options(o), m_reporter(o.quiet), m_engine(*o.profile, nullptr)
{
    m_engine.setReporter(&m_reporter);
    // The port: COMn as it is, COMn=PATH pointed, or a device path (through COM2).
    SerialLayer* port = m_engine.link().port();
    // Tested first because COM3=/dev/ttyUSB0 also begins with COM; only the part before the equals
    // sign, COM3, is the port's name.
    if (parsePortOverride(o.port)) {
        port->setPortName(o.port.left(o.port.indexOf(QLatin1Char('='))));
    } else if (o.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && o.port.size() <= 5) {
        // Five characters leave room for two after COM, so COM12 comes here, while a longer text
        // is taken as a path.
        port->setPortName(o.port);
    } else {
        setPortOverride(2, o.port);
        port->selectPort(2);
    }
    // Asked for once the port is chosen, since its name and any override decide the path.
    m_devicePath = devicePathForPort(port->portName());
}

int Session::logOn()
{
    m_reporter.status(CliTr::tr("Logging on through %1").arg(m_devicePath));
    LogOnRequest request;
    request.pin = m_options.pin;
    request.remote = !m_options.remote.isEmpty();
    request.phone = toCodePage(m_options.remote);
    // Stays in scope until the method returns, so the journal slots below are read inside the same
    // operation.
    Engine::Operation operation(m_engine, CliTr::tr("Log On"));
    const LogOnResult result = LogOnUnit(m_engine, request);
    // Asked before the outcome is looked at: a dropped line gets its own report and status,
    // whatever the log-on came back with.
    if (m_engine.link().lineFailed())
        return lineFailure(QString());
    switch (result.outcome) {
    case LogOnOutcome::Connected: {
        if (m_options.command == QLatin1String("resume"))
            return -1; // resume says it itself
        if (const QString damage = UploadJournal::damage(m_engine.unitName(), m_engine.unitLabel()); !damage.isEmpty())
            err() << CliTr::tr("Note: %1").arg(damage) << Qt::endl;
        // With no journal under this unit's name the log-on ends here, without reading slots to
        // sort them.
        if (UploadJournal::of(m_engine.unitName()).isEmpty())
            return -1;
        // Said of this unit only: a few slots tell whether a journal is its own.
        JournalsHere here;
        try {
            // The log-on itself has succeeded by now, yet a stop here still returns an exit
            // status, so the command does not go on to its work.
            here = SortJournals(m_engine);
        } catch (const Cancelled&) { // Ctrl-C, or the device gone, while the slots were read
            return m_engine.link().lineFailed() ? lineFailure(QString()) : kCliCancelled;
        }
        for (const UploadJournal& journal : here.own)
            err() << CliTr::tr("Note: %1 vardex resume finishes it.").arg(journal.cutText()) << Qt::endl;
        for (const QString& other : here.othersText)
            err() << CliTr::tr("Note: %1 Its journal is kept for that unit.").arg(other) << Qt::endl;
        for (const QString& unknown : here.unknownText)
            err() << CliTr::tr("Note: %1 vardex resume --this-unit finishes it here.").arg(unknown) << Qt::endl;
        if (!here.read)
            err() << CliTr::tr("Note: an upload to %1 is unfinished; its slots could not be read to tell whether it "
                               "was to this unit.")
                         .arg(m_engine.unitLabel())
                  << Qt::endl;
        // The notes above are only said: an unfinished upload does not keep the command from
        // running.
        return -1;
    }
    case LogOnOutcome::Cancelled:
        return kCliCancelled;
    case LogOnOutcome::PortNotOpened:
        err() << "vardex: " << diagnosePortFailure(m_devicePath, result.detail) << Qt::endl;
        return kCliPort;
    case LogOnOutcome::NoResponse:
        err() << "vardex: "
              << CliTr::tr("no reply from the unit on %1. Check the cable, the unit's power and the port.")
                     .arg(m_devicePath)
              << Qt::endl;
        return kCliNoReply;
    case LogOnOutcome::RemoteFailed:
        err() << "vardex: "
              << CliTr::tr("the modem did not connect to %1 (%2). Check the number and the modem.")
                     .arg(m_options.remote, result.detail.isEmpty() ? CliTr::tr("no answer") : result.detail)
              << Qt::endl;
        return kCliNoReply;
    case LogOnOutcome::PinRefused:
        err() << "vardex: " << PinOutcomeText(result) << Qt::endl;
        return kCliPin;
    case LogOnOutcome::StillLoggedOn:
    case LogOnOutcome::PinUnanswered:
        err() << "vardex: " << PinOutcomeText(result) << Qt::endl;
        return kCliNoReply;
    case LogOnOutcome::BadRequest:
        return usageError(result.detail);
    case LogOnOutcome::NotConfirmed:
        err() << "vardex: " << CliTr::tr("the unit took the PIN but did not confirm the session; try again.")
              << Qt::endl;
        return kCliNoReply;
    }
    return kCliNoReply;
}

int Session::lineFailure(const QString& counts)
{
    logOff(); // a line still open (a log-on the flood cut short) is closed with its "x"
    // Read after logOff, so closing the link must leave OverlongReply and LostDevice standing.
    if (const QString overlong = m_engine.link().OverlongReply; !overlong.isEmpty()) {
        err() << "vardex: " << overlong << '.' << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << Qt::endl;
        return kCliTransfer;
    }
    const QString device = m_engine.link().LostDevice;
    // A serial server's address gets advice about the server and the network, a local device
    // advice about the adapter and its cable; the status is the same.
    if (SerialServer::isAddress(device)) {
        err() << "vardex: "
              << CliTr::tr("the link to %1 was lost: the serial server closed the connection (or the network dropped "
                           "it).%2 Check the server and the network, then try again.")
                     .arg(SerialServer::shown(device), counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << Qt::endl;
        return kCliPort;
    }
    err() << "vardex: "
          << CliTr::tr("the link to %1 was lost: the device went away (unplugged, or its other end closed).%2 Check "
                       "the adapter and its cable, then try again.")
                 .arg(device, counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
          << Qt::endl;
    return kCliPort;
}

void Session::cancel()
{
    // Only a running operation is asked to stop, but the link is closed either way, so a call
    // between operations still ends the session.
    if (m_engine.busy())
        m_engine.cancel();
    m_engine.link().CloseLink();
}

} // namespace vardex::cli
