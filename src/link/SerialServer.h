#pragma once

#include "SerialLayer.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpSocket>

namespace vardex {

// A serial device server on the network, in place of a local port: "tcp://HOST:PORT" passes the bytes as
// they are (the server's line set up on the server), "rfc2217://HOST:PORT" speaks Telnet and sets the
// server's line to the link's settings (9600 8N2, DTR and RTS) with the COM-PORT-OPTION of RFC 2217. The
// serial layers use one for a port whose device path is such an address: the link above cannot tell it
// from a serial port.
class SerialServer final : public QObject
{
    Q_OBJECT
public:
    explicit SerialServer(QObject* parent = nullptr);

    // Whether `path` names a serial server rather than a device.
    static bool isAddress(const QString& path);
    // The address without anything after HOST:PORT, to show (a path or a query it may carry is dropped).
    static QString shown(const QString& path);
    // What makes a port's path unusable where it is given: a control character (it would reach the
    // terminal, a log or a message), or a serial server's address with a user or password (a server takes
    // none, and a password would be shown and named in folders). Empty when it is usable; never quotes the path.
    static QString pathProblem(const QString& path);
    // A reply through a server comes a network round trip late: every wait for one allows this much more
    // (the first byte of a reply ends the allowance; a silent unit costs it once per command).
    static constexpr int kReplyAllowanceMs = 1500;
    // How long an RFC 2217 server has to agree to take the port's settings: a network round trip, with room.
    static constexpr int kNegotiationMs = 3000;

    // Connects, within `timeoutMs`, and sets the line where the server takes settings. False with
    // errorText() when the address is malformed, the server refuses or does not answer.
    bool open(const QString& address, const LineSettings& settings, int timeoutMs = 5000);
    void close();
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Returns once the bytes are handed to the network; false when the connection is gone.
    bool write(const QByteArray& bytes);
    // The line's bytes received so far (Telnet's own bytes taken out), at most `maxCount`.
    QByteArray read(qint64 maxCount);
    QString errorText() const { return m_error; }

signals:
    void received(qint64 count);
    // The connection ended by itself (the server went away, the network dropped it).
    void lost();

private:
    void takeIn();
    void telnetCommand(quint8 command, quint8 option);
    // Waits until the server agrees to COM-PORT-OPTION; false with errorText() when it refuses, closes or
    // stays silent (a raw server, or no Telnet at all); `where` (HOST:PORT) names it in the error.
    bool awaitComPort(const QString& where);
    void sendOption(quint8 command, quint8 option);
    void sendComPort(quint8 command, const QByteArray& value);

    QTcpSocket m_socket;
    bool m_telnet = false;
    bool m_closing = false;
    QByteArray m_data; // line bytes not read yet
    QString m_error;
    QSet<quint8> m_sentWill; // options this side said WILL or WONT to
    QSet<quint8> m_sentDo;   // and DO or DONT
    enum class ComPort { Unknown, Agreed, Refused } m_comPort = ComPort::Unknown; // the server's answer to WILL COM-PORT
    bool m_telnetSeen = false; // the server has sent a Telnet command or subnegotiation
    // The Telnet reader between two packets: in a command, in a subnegotiation.
    enum class State { Data, Iac, Command, Sub, SubIac } m_state = State::Data;
    quint8 m_command = 0;
};

// What both serial components do with the server beneath them: announce its received bytes and its loss as
// their own.
void bindSerialServer(SerialServer& server, SerialLayer* layer);

} // namespace vardex
