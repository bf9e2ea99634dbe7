#include "Session.h"

#include "Runner.h"
#include "engine/LogOnSession.h"
#include "engine/UnitLikeness.h"
#include "engine/UploadJournal.h"
#include "link/CodePage.h"
#include "link/PortDiagnosis.h"
#include "link/QtSerialLayer.h"
#include "link/SerialServer.h"

namespace vardex::cli {

Session::Session(const Options& o) : m_options(o), m_reporter(o.quiet), m_engine(*o.profile, nullptr)
{
    m_engine.setReporter(&m_reporter);
    // The port: COMn as it is, COMn=PATH pointed, or a device path (through COM2).
    SerialLayer* port = m_engine.link().port();
    if (parsePortOverride(o.port)) {
        port->setPortName(o.port.left(o.port.indexOf(QLatin1Char('='))));
    } else if (o.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && o.port.size() <= 5) {
        port->setPortName(o.port);
    } else {
        setPortOverride(2, o.port);
        port->selectPort(2);
    }
    m_devicePath = devicePathForPort(port->portName());
}

int Session::logOn()
{
    m_reporter.status(QStringLiteral("Logging on through %1").arg(m_devicePath));
    LogOnRequest request;
    request.pin = m_options.pin;
    request.remote = !m_options.remote.isEmpty();
    request.phone = toCodePage(m_options.remote);
    Engine::Operation operation(m_engine, QStringLiteral("Log On"));
    const LogOnResult result = LogOnUnit(m_engine, request);
    if (m_engine.link().lineFailed())
        return lineFailure(QString());
    switch (result.outcome) {
    case LogOnOutcome::Connected: {
        if (m_options.command == QLatin1String("resume"))
            return -1; // resume says it itself
        if (const QString damage = UploadJournal::damage(m_engine.unitName(), m_engine.unitLabel()); !damage.isEmpty())
            err() << "Note: " << damage << Qt::endl;
        if (UploadJournal::of(m_engine.unitName()).isEmpty())
            return -1;
        // Said of this unit only: a few slots tell whether a journal is its own.
        JournalsHere here;
        try {
            here = SortJournals(m_engine);
        } catch (const Cancelled&) { // Ctrl-C, or the device gone, while the slots were read
            return m_engine.link().lineFailed() ? lineFailure(QString()) : kCliCancelled;
        }
        for (const UploadJournal& journal : here.own)
            err() << "Note: " << journal.cutText() << " vardex resume finishes it." << Qt::endl;
        for (const QString& other : here.othersText)
            err() << "Note: " << other << " Its journal is kept for that unit." << Qt::endl;
        for (const QString& unknown : here.unknownText)
            err() << "Note: " << unknown << " vardex resume --this-unit finishes it here." << Qt::endl;
        if (!here.read)
            err() << "Note: an upload to " << m_engine.unitLabel() << " is unfinished; its slots could not be read to tell "
                  << "whether it was to this unit." << Qt::endl;
        return -1;
    }
    case LogOnOutcome::Cancelled:
        return kCliCancelled;
    case LogOnOutcome::PortNotOpened:
        err() << "vardex: " << diagnosePortFailure(m_devicePath, result.detail) << Qt::endl;
        return kCliPort;
    case LogOnOutcome::NoResponse:
        err() << "vardex: no reply from the unit on " << m_devicePath
              << ". Check the cable, the unit's power and the port." << Qt::endl;
        return kCliNoReply;
    case LogOnOutcome::RemoteFailed:
        err() << "vardex: the modem did not connect to " << m_options.remote << " ("
              << (result.detail.isEmpty() ? QStringLiteral("no answer") : result.detail)
              << "). Check the number and the modem." << Qt::endl;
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
        err() << "vardex: the unit took the PIN but did not confirm the session; try again." << Qt::endl;
        return kCliNoReply;
    }
    return kCliNoReply;
}

int Session::lineFailure(const QString& counts)
{
    logOff(); // a line still open (a log-on the flood cut short) is closed with its "x"
    if (const QString overlong = m_engine.link().OverlongReply; !overlong.isEmpty()) {
        err() << "vardex: " << overlong << '.' << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << Qt::endl;
        return kCliTransfer;
    }
    const QString device = m_engine.link().LostDevice;
    if (SerialServer::isAddress(device)) {
        err() << "vardex: the link to " << SerialServer::shown(device)
              << " was lost: the serial server closed the connection (or the network dropped it)."
              << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << " Check the server and the network, then try again." << Qt::endl;
        return kCliPort;
    }
    err() << "vardex: the link to " << device << " was lost: the device went away (unplugged, or its other end closed)."
          << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
          << " Check the adapter and its cable, then try again." << Qt::endl;
    return kCliPort;
}

void Session::cancel()
{
    if (m_engine.busy())
        m_engine.cancel();
    m_engine.link().CloseLink();
}

} // namespace vardex::cli
