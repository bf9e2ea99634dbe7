#include "DeviceLink.h"

#include "CodePage.h"
#include "Failure.h"
#include "LinkTr.h"
#include "PumpWait.h"
#include "WireText.h"

#include <utility>

namespace vardex {

namespace {
constexpr int kOpenSettleUnits = 1000;
constexpr int kProbeUnits = 200;
} // namespace

DeviceLink::DeviceLink(SerialLayer* port, ReceiveLog* rxMemo, QObject* parent)
    : QObject(parent), m_port(port), m_rxMemo(rxMemo)
{
    m_port->setParent(this);
    connect(m_port, &SerialLayer::received, this, [this](qint64 count) { ComPort1RxChar(count); });
    connect(m_port, &SerialLayer::lost, this, [this] {
        // Off line at once, as after failed keep-alive probes: nothing waits on a line that is gone.
        LostDevice = devicePathForPort(m_port->portName());
        LoggedOn = false;
        requestCancel();
        emit linkLost(LostDevice);
    });
}

void DeviceLink::wait(int units)
{
    if (CancelRequested)
        throw Cancelled();
    if (m_replyOwed) {
        // Through a serial server the reply sets out a round trip late: the time until its first byte, up to
        // the allowance, is not counted, so the wait keeps its meaning on the unit's side.
        PumpWaitUntil(m_port->replyAllowanceMs(), [this] { return !m_replyOwed || CancelRequested; });
        m_replyOwed = false;
        if (CancelRequested)
            throw Cancelled();
    }
    PumpWait(units);
    if (CancelRequested)
        throw Cancelled();
}

void DeviceLink::requestCancel()
{
    CancelRequested = true;
    interruptWaits();
}

void DeviceLink::SendToDevice(const QByteArray& text, const QByteArray& shown)
{
    if (CancelRequested)
        throw Cancelled();
    writeFramed(text, shown, true);
}

void DeviceLink::writeFramed(const QByteArray& text, const QByteArray& shown, bool cancellable)
{
    if (const QString problem = commandProblem(text); !problem.isEmpty())
        throw Failure(problem);
    IdleTicks = 0;
    emit commandSent(fromCodePage(shown.isEmpty() ? text : shown));
    PumpWait(1);
    // A cancel taken in during that pause still stops the command.
    if (cancellable && CancelRequested)
        throw Cancelled();
    // Traced before the write, so a reply that comes while it is handed over answers this command.
    if (m_port->isOpen())
        m_trace.sent(shown.isEmpty() ? text : shown);
    m_replyOwed = m_port->isOpen() && m_port->replyAllowanceMs() > 0;
    startReply(shown.isEmpty() ? text : shown);
    if (m_port->isOpen() && !m_port->write(text)) {
        m_trace.notSent(); // only what the port took stands in the trace as sent
        const QString error = m_port->errorText();
        emit writeFailed(error);
        throw Failure(error.isEmpty() ? LinkTr::tr("Serial write error") : error);
    }
}

void DeviceLink::ComPort1RxChar(qint64 count)
{
    if (count <= 0 || !m_port->isOpen())
        return;
    acceptBatch(m_port->read(count));
}

void DeviceLink::startReply(const QByteArray& command)
{
    m_replyLimit = std::exchange(m_nextReplyLimit, kShortReplyBytes);
    m_port->setBatchedReads(std::exchange(m_nextBatched, false));
    m_replyBytes = 0;
    m_lineBytes = 0;
    m_afterCr = false;
    m_replyTo = command;
}

qsizetype DeviceLink::boundedPart(const QByteArray& batch)
{
    // Off line until the port is opened again: nothing more is taken, not even after the closing "x".
    if (!OverlongReply.isEmpty())
        return 0;
    qsizetype taken = 0;
    bool lineTooLong = false;
    bool overlong = false;
    for (const char c : batch) {
        m_lineBytes = c == '\n' && m_afterCr ? 0 : m_lineBytes + 1;
        m_afterCr = c == CR;
        // A line's CR belongs to its end, not its text: a line of the longest length may still end.
        lineTooLong = m_lineBytes - (m_afterCr ? 1 : 0) > kMaxReplyLineBytes;
        overlong = lineTooLong || m_replyBytes + taken >= m_replyLimit;
        if (overlong)
            break;
        ++taken;
    }
    m_replyBytes += taken;
    if (overlong) {
        const QByteArray command = m_replyTo.endsWith(CR) ? m_replyTo.chopped(1) : m_replyTo;
        const QString what = m_replyTo.isEmpty() ? LinkTr::tr("what came before any command")
                             : command.isEmpty() ? LinkTr::tr("the reply to a lone CR")
                                                 : LinkTr::tr("the reply to \"%1\"").arg(printableLine(command));
        const QString bound = lineTooLong ? LinkTr::tr("a line of over %1 characters").arg(kMaxReplyLineBytes)
                                          : LinkTr::tr("over %1 bytes").arg(m_replyLimit);
        OverlongReply = LinkTr::tr("%1 was too long to be a reply of the unit (%2): what answers on the line "
                                   "is not the unit, and the link was closed")
                            .arg(what, bound);
        LoggedOn = false;
        requestCancel();
        emit replyOverlong(OverlongReply);
    }
    return taken;
}

void DeviceLink::acceptBatch(const QByteArray& received)
{
    const qsizetype taken = boundedPart(received);
    const QByteArray batch = taken == received.size() ? received : received.first(taken);
    if (batch.isEmpty())
        return;
    RxActivity = true;
    if (std::exchange(m_replyOwed, false))
        wakeWaits();
    m_trace.received(batch);
    RxBuffer.append(batch);
    if (!EchoOff)
        m_rxMemo->append(batch);
    OkSeen = false;
    LineSeen = false;
    if (RxBuffer.endsWith("OK\r\n"))
        OkSeen = true;
    if (!EchoOff && RxBuffer.endsWith("\r\n"))
        LineSeen = true;
}

bool DeviceLink::ProbeLink()
{
    m_rxMemo->clear();
    SendToDevice(QByteArray(1, CR));
    wait(kProbeUnits);
    if (m_rxMemo->line(0) == "Error") {
        m_rxMemo->clear();
        return true;
    }
    return false;
}

void DeviceLink::CloseLink()
{
    if (!m_port->isOpen())
        return;
    try {
        writeFramed(QByteArray("x") + CR, {}, false); // also after a cancel: the unit is told the session ended
    } catch (const Failure&) {
        // A line that is already gone cannot take the log-off command; the port is closed all the same.
    }
    m_port->close();
    m_replyOwed = false;
    LoggedOn = false;
}

bool DeviceLink::OpenLink()
{
    if (CancelRequested)
        throw Cancelled();
    bool opened = false;
    if (m_port->isOpen()) {
        m_port->close();
    } else {
        m_port->settings().dtr = true;
        m_port->settings().rts = true;
        m_port->settings().stopBits = 2;
        if (!m_port->open())
            return false;
        opened = true;
        LostDevice.clear();
        OverlongReply.clear();
        startReply({}); // what comes before the first command is held to the short bound
    }
    wait(kOpenSettleUnits);
    return opened;
}

QByteArray maskedCommand(const QByteArray& command, qsizetype keepPrefix, qsizetype keepSuffix)
{
    QByteArray shown = command;
    for (qsizetype i = keepPrefix; i < shown.size() - keepSuffix; ++i)
        shown[i] = '*';
    return shown;
}

} // namespace vardex
