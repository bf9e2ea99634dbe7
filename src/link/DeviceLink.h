#pragma once

#include "ReceiveLog.h"
#include "SerialLayer.h"
#include "SerialTrace.h"

#include <QByteArray>
#include <QObject>

namespace vardex {

constexpr char CR = '\r';

// The longest line a reply of the unit may hold, CR LF aside: a record line is about 60 characters, and the
// forms the unit is free in (its first line's text, characters after a name) are given room. A longer line is
// no line of the unit.
constexpr qsizetype kMaxReplyLineBytes = 256;
// The most a reply may hold in a number of lines, each as long as a line may be, with their CR LF.
constexpr qsizetype replyBytesOfLines(qsizetype lines)
{
    return lines * (kMaxReplyLineBytes + 2);
}
// The reply to every command whose operation names no other bound: an answer, a read-back, a modem's words:
// a few lines.
constexpr qsizetype kShortReplyBytes = replyBytesOfLines(16);

// The link to the unit: the serial component, the receive state and the primitives every operation is
// built from (SendToDevice, the receive handler, ProbeLink, OpenLink, CloseLink). All of it lives on the
// window thread; the flags are plain fields read and written by the handlers between and inside waits.
class DeviceLink : public QObject
{
    Q_OBJECT
public:
    DeviceLink(SerialLayer* port, ReceiveLog* rxMemo, QObject* parent = nullptr);

    SerialLayer* port() const { return m_port; }
    ReceiveLog& RxMemo() const { return *m_rxMemo; }

    // PumpWait for an operation: after a cancel it throws Cancelled instead of returning, so the operation
    // ends at its next wait and nothing after the cancel is sent.
    void wait(int units);
    // Log Off, Exit, closing the window, Ctrl-C: the running operation ends at its next wait or send (a
    // wait in progress ends at once), and nothing reopens the port, dials or sends until the next log-on
    // or operation starts. CloseLink still sends its "x".
    void requestCancel();

    // The bound of the reply to the next command sent, for a command whose reply is longer than a few lines
    // (the directory, the event log, the settings); the one after it is short again. Bytes past the bound are
    // not the unit's: see OverlongReply.
    // `manyLines`: a reply of a line per record (the directory, the event log), read in batches (see
    // SerialLayer::setBatchedReads); every other reply is read as it comes.
    void expectReply(qsizetype maxBytes, bool manyLines = false)
    {
        m_nextReplyLimit = maxBytes;
        m_nextBatched = manyLines;
    }
    // Writes an already framed command; after a cancel it throws Cancelled and writes nothing. `shown` replaces the
    // text in status panel 1 when the command carries a secret (the PIN); empty means the text itself is shown.
    void SendToDevice(const QByteArray& text, const QByteArray& shown = {});
    // The receive event: reads up to `count` waiting characters from the port.
    void ComPort1RxChar(qint64 count);
    // The flag and log rules for one received batch.
    void acceptBatch(const QByteArray& batch);
    bool ProbeLink();
    void CloseLink();
    // Opens the port at 9600 8N2 with DTR and RTS on; closes an open port instead. True only when the port
    // was closed and opened. Waits 1000 units unless the open fails. After a cancel it throws Cancelled and
    // leaves the port alone.
    bool OpenLink();

    // Link flags and texts.
    bool LoggedOn = false;
    bool OkSeen = false;
    bool LineSeen = false;
    bool RxActivity = false;
    bool EchoOff = false;
    bool CancelRequested = false;
    bool RemoteMode = false;
    QByteArray RxBuffer;
    QByteArray PinText;
    QByteArray RemotePhone;
    int IdleTicks = 0;

    // The device that went away while the port was open (empty while it is there): the link went off line
    // at once and the running operation ended at its next wait.
    QString LostDevice;

    // Said in one line when a reply ran past its bound or held a line longer than any line of the unit (empty
    // while none did): what is on the line is not the unit, so the link went off line at once, the bytes past
    // the bound were dropped and the running operation ended at its next wait, keeping nothing.
    QString OverlongReply;
    // The link went off line by itself: the device went away, or a reply was too long to be the unit's.
    bool lineFailed() const { return !LostDevice.isEmpty() || !OverlongReply.isEmpty(); }

    // What went over the wire since the last log-on began (secrets masked).
    SerialTrace& trace() { return m_trace; }

signals:
    // The port closed by itself (see LostDevice).
    void linkLost(const QString& device);
    // A reply ran past its bound (see OverlongReply).
    void replyOverlong(const QString& text);
    // Status panel 1: the last command written.
    void commandSent(const QString& shownText);
    // A write the port refused; the text is the component's own error.
    void writeFailed(const QString& errorText);

private:
    void writeFramed(const QByteArray& text, const QByteArray& shown, bool cancellable);
    // The reply to `command` (as shown; empty when the port has just opened) begins: held to the bound its
    // operation named, else the short one.
    void startReply(const QByteArray& command);
    // How much of a received batch the reply's bounds let in; past them the link goes off line.
    qsizetype boundedPart(const QByteArray& batch);

    // The reply to the last command sent: its bound, the bytes it came to, the length of its unfinished line,
    // whether its last byte was a CR (a CR LF may be cut between batches), and the command as shown.
    qsizetype m_nextReplyLimit = kShortReplyBytes;
    bool m_nextBatched = false;
    qsizetype m_replyLimit = kShortReplyBytes;
    qsizetype m_replyBytes = 0;
    qsizetype m_lineBytes = 0;
    bool m_afterCr = false;
    QByteArray m_replyTo;

    SerialLayer* m_port;
    // A command went out through a serial server and no byte has come since: the next wait first allows for
    // the network's delay.
    bool m_replyOwed = false;
    ReceiveLog* m_rxMemo;
    SerialTrace m_trace;
};

// Shows a secret in status panel 1: every character but the trailing CR as '*'.
QByteArray maskedCommand(const QByteArray& command, qsizetype keepPrefix = 0, qsizetype keepSuffix = 1);

} // namespace vardex
