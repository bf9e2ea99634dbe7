#pragma once

#include "ReceiveLog.h"
#include "SerialLayer.h"
#include "SerialTrace.h"

#include <QByteArray>
#include <QObject>

namespace vardex {

constexpr char CR = '\r';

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

    // What went over the wire since the last log-on began (secrets masked).
    SerialTrace& trace() { return m_trace; }

signals:
    // The port closed by itself (see LostDevice).
    void linkLost(const QString& device);
    // Status panel 1: the last command written.
    void commandSent(const QString& shownText);
    // A write the port refused; the text is the component's own error.
    void writeFailed(const QString& errorText);

private:
    void writeFramed(const QByteArray& text, const QByteArray& shown, bool cancellable);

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
