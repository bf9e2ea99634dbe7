/*
 * Moves a serial line's bytes over a TCP socket, either raw or wrapped in Telnet with RFC 2217
 * port settings. open() connects and blocks; in Telnet mode it offers options, waits for the
 * server's consent and then sends the settings. Arriving bytes pass through takeIn(), which strips
 * Telnet into m_data and answers option requests, and read() takes from m_data without touching
 * the socket. The reader's state and the record of options sent belong to one connection, so
 * open() resets them before it connects.
 */
#include "SerialServer.h"

#include "LinkTr.h"
#include "WireText.h"

#include <QElapsedTimer>
#include <QUrl>

#include <algorithm>

namespace vardex {

namespace {
QByteArray bytesOf(std::initializer_list<quint8> values)
{
    QByteArray out;
    for (quint8 v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Telnet (RFC 854) and its options.
constexpr quint8 kIac = 255;
constexpr quint8 kDont = 254;
constexpr quint8 kDo = 253;
constexpr quint8 kWont = 252;
constexpr quint8 kWill = 251;
constexpr quint8 kSb = 250;
constexpr quint8 kSe = 240;
constexpr quint8 kBinary = 0;
constexpr quint8 kSuppressGoAhead = 3;
constexpr quint8 kComPort = 44;
// RFC 2217's client commands and values.
constexpr quint8 kSetBaudRate = 1;
constexpr quint8 kSetDataSize = 2;
constexpr quint8 kSetParity = 3;
constexpr quint8 kSetStopSize = 4;
constexpr quint8 kSetControl = 5;
constexpr quint8 kParityNone = 1;
constexpr quint8 kStopOne = 1;
constexpr quint8 kStopTwo = 2;
// This value and the four after it are all sent with kSetControl, so open() issues that command
// three times: flow control, DTR, RTS.
constexpr quint8 kNoFlowControl = 1;
constexpr quint8 kDtrOn = 8;
constexpr quint8 kDtrOff = 9;
constexpr quint8 kRtsOn = 11;
constexpr quint8 kRtsOff = 12;

// The options this side takes: the line's bytes unchanged both ways, and the serial port's settings.
bool weDo(quint8 option)
{
    return option == kBinary || option == kSuppressGoAhead;
}
// kComPort is offered in this direction alone, because this side sends the settings: a server's
// own WILL for it is answered with DONT.
bool weWill(quint8 option)
{
    return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}
} // namespace

SerialServer::SerialServer(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &SerialServer::takeIn);
    // m_closing holds back lost() when this side ends the connection, in close() or after a failed
    // negotiation.
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_closing)
            emit lost();
    });
}

// Looks at the scheme alone, in any case; whether host and port are usable is left to open().
bool SerialServer::isAddress(const QString& path)
{
    return path.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("rfc2217://"), Qt::CaseInsensitive);
}

// User info is dropped as well; text that QUrl cannot parse comes back unchanged.
QString SerialServer::shown(const QString& path)
{
    const QUrl url(path);
    return url.isValid() ? url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                         : path;
}

QString SerialServer::pathProblem(const QString& path)
{
    if (std::any_of(path.cbegin(), path.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return LinkTr::tr("the port's path holds a control character");
    if (isAddress(path)) {
        // The search for '@' starts after "://" (index 6 for tcp, 10 for rfc2217) and stops at the
        // next slash, so an '@' later in the path is accepted. Without a slash, the length -1
        // makes mid() take the rest.
        const qsizetype hostStart = path.indexOf(QLatin1String("://")) + 3;
        const qsizetype hostEnd = path.indexOf(QLatin1Char('/'), hostStart);
        if (path.mid(hostStart, hostEnd < 0 ? -1 : hostEnd - hostStart).contains(QLatin1Char('@')))
            return LinkTr::tr("a serial server's address takes no user or password (the server asks for none): "
                              "give tcp://HOST:PORT or rfc2217://HOST:PORT");
    }
    return {};
}

// On a connection that is already open this returns true at once: neither a different address nor
// changed settings take effect until close().
bool SerialServer::open(const QString& address, const LineSettings& settings, int timeoutMs)
{
    if (isOpen())
        return true;
    const QUrl url(address);
    // There is no default port: an address without one yields -1 and is turned down below, as is
    // port 0.
    const int port = url.port(-1);
    if (!url.isValid() || url.host().isEmpty() || port <= 0) {
        m_error = LinkTr::tr("%1 is no serial server's address: give tcp://HOST:PORT or rfc2217://HOST:PORT")
                      .arg(printableText(address));
        return false;
    }
    m_telnet = url.scheme().compare(QLatin1String("rfc2217"), Qt::CaseInsensitive) == 0;
    // Unread bytes or a half-read Telnet command from an earlier connection would otherwise be
    // mixed into this one, and options recorded as sent would go unanswered.
    m_data.clear();
    m_state = State::Data;
    m_closing = false;
    m_sentWill.clear();
    m_sentDo.clear();
    m_comPort = ComPort::Unknown;
    m_telnetSeen = false;
    const QString where = QStringLiteral("%1:%2").arg(url.host()).arg(port);
    m_socket.connectToHost(url.host(), static_cast<quint16>(port));
    if (!m_socket.waitForConnected(timeoutMs)) {
        switch (m_socket.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            m_error = LinkTr::tr("the serial server at %1 refused the connection (is it running, and is that its "
                                 "port?)")
                          .arg(where);
            break;
        case QAbstractSocket::HostNotFoundError:
            m_error = LinkTr::tr("there is no host %1").arg(url.host());
            break;
        case QAbstractSocket::SocketTimeoutError:
            m_error =
                LinkTr::tr("the serial server at %1 did not answer within %2 s").arg(where).arg(timeoutMs / 1000.0);
            break;
        default:
            m_error = LinkTr::tr("the serial server at %1: %2").arg(where, m_socket.errorString());
            break;
        }
        // Returns the socket to the unconnected state, so that a later open() can start afresh.
        m_socket.abort();
        return false;
    }
    // Each command goes out as it is written, not gathered with the next.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // sendOption() records each request, so the server's replies to them are not answered in turn.
    if (m_telnet) {
        for (quint8 option : {kBinary, kSuppressGoAhead, kComPort})
            sendOption(kWill, option);
        for (quint8 option : {kBinary, kSuppressGoAhead})
            sendOption(kDo, option);
        m_socket.flush();
        // A raw server would hand the settings below to the unit as if they were commands: they go only to a
        // server that has said it takes them.
        if (!awaitComPort(where))
            return false;
        // The rate travels as four bytes, highest first: 9600 is 0x2580 and goes out as 0, 0, 37,
        // 128. The server's answers to these settings are not awaited; takeIn() skips them when
        // they come.
        const quint32 baud = static_cast<quint32>(settings.baudRate);
        sendComPort(kSetBaudRate, bytesOf({static_cast<quint8>(baud >> 24), static_cast<quint8>(baud >> 16),
                                           static_cast<quint8>(baud >> 8), static_cast<quint8>(baud)}));
        sendComPort(kSetDataSize, QByteArray(1, static_cast<char>(settings.dataBits)));
        sendComPort(kSetParity, QByteArray(1, static_cast<char>(kParityNone)));
        sendComPort(kSetStopSize, QByteArray(1, static_cast<char>(settings.stopBits == 2 ? kStopTwo : kStopOne)));
        sendComPort(kSetControl, QByteArray(1, static_cast<char>(kNoFlowControl)));
        sendComPort(kSetControl, QByteArray(1, static_cast<char>(settings.dtr ? kDtrOn : kDtrOff)));
        sendComPort(kSetControl, QByteArray(1, static_cast<char>(settings.rts ? kRtsOn : kRtsOff)));
        m_socket.flush();
    }
    m_error.clear();
    return true;
}

namespace {
// Far more than any Telnet server says before its answer, and far less than a raw stream brings in the wait.
constexpr qsizetype kMaxBytesBeforeTelnet = 4096;
} // namespace

// The answer comes in through takeIn(): waitForReadyRead() emits readyRead, takeIn() parses the
// bytes and telnetCommand() sets m_comPort. A packet without the answer sends the loop round again
// with the time that is left.
bool SerialServer::awaitComPort(const QString& where)
{
    QElapsedTimer clock;
    clock.start();
    while (m_comPort == ComPort::Unknown && m_socket.state() == QAbstractSocket::ConnectedState) {
        const qint64 left = kNegotiationMs - clock.elapsed();
        // Bytes that are not Telnet pile up in m_data, so its size gives away a raw stream.
        if (left <= 0 || m_data.size() > kMaxBytesBeforeTelnet)
            break; // a stream with no Telnet in it is not held for the wait's whole length
        m_socket.waitForReadyRead(int(left));
    }
    switch (m_comPort) {
    case ComPort::Agreed:
        return true;
    case ComPort::Refused:
        m_error = LinkTr::tr("the server at %1 speaks Telnet but does not take RFC 2217's port settings: give "
                             "tcp://%1 if its line is set up on the server")
                      .arg(where);
        break;
    // Unknown has three causes, told apart for the message: the connection ended, Telnet was seen
    // but no answer on this option, or no Telnet at all.
    case ComPort::Unknown:
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            m_error =
                LinkTr::tr("the server at %1 closed the connection before it took the port's settings").arg(where);
        else if (m_telnetSeen)
            m_error = LinkTr::tr("the server at %1 did not agree to RFC 2217's port settings within %2 s")
                          .arg(where)
                          .arg(kNegotiationMs / 1000.0);
        else
            m_error = LinkTr::tr("the server at %1 did not answer Telnet within %2 s: it is not an RFC 2217 "
                                 "server (give tcp://%1 for a raw one)")
                          .arg(where)
                          .arg(kNegotiationMs / 1000.0);
        break;
    }
    m_closing = true; // a refusal, not a lost link
    m_socket.abort();
    return false;
}

void SerialServer::close()
{
    // Set before disconnecting, since the disconnected signal can be emitted inside the calls
    // below.
    m_closing = true;
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.flush();
        m_socket.disconnectFromHost();
        // Gives the last bytes up to a second to leave; abort() then drops whatever remains.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(1000);
        m_socket.abort();
    }
    m_data.clear();
}

bool SerialServer::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    QByteArray out = bytes;
    // A data byte 255 would be read as the start of a Telnet command, so it is doubled. The count
    // below is therefore compared with out, which may be longer than bytes.
    if (m_telnet)
        out.replace(QByteArray(1, static_cast<char>(kIac)), QByteArray(2, static_cast<char>(kIac)));
    if (m_socket.write(out) != out.size())
        return false;
    // The two seconds apply to each wait, not to the whole text; after false, part of it may
    // already have been sent.
    while (m_socket.bytesToWrite() > 0) {
        if (!m_socket.waitForBytesWritten(2000))
            return false;
    }
    return true;
}

// Never waits: with fewer than maxCount bytes at hand it returns those, or an empty array.
QByteArray SerialServer::read(qint64 maxCount)
{
    const QByteArray taken = m_data.left(maxCount);
    m_data.remove(0, taken.size());
    return taken;
}

void SerialServer::takeIn()
{
    const QByteArray bytes = readCopied(m_socket, m_socket.bytesAvailable());
    const qsizetype before = m_data.size();
    if (!m_telnet) {
        m_data += bytes;
    } else {
        // m_state outlives the call, so a command split between two packets is picked up where it
        // stopped. In Telnet mode 65, 255, 255, 66 leaves 65, 255, 66 in m_data.
        for (const char c : bytes) {
            const auto b = static_cast<quint8>(c);
            switch (m_state) {
            case State::Data:
                if (b == kIac)
                    m_state = State::Iac;
                else
                    m_data += c;
                break;
            case State::Iac:
                if (b == kIac) { // a data byte 255, doubled
                    m_data += c;
                    m_state = State::Data;
                } else if (b == kSb) {
                    m_state = State::Sub;
                    m_telnetSeen = true;
                } else if (b >= kWill) {
                    // Only 251 to 254 get here, as 255 and 250 were taken above. The command is
                    // kept because its option byte may arrive in the next packet.
                    m_telnetSeen = true;
                    m_command = b;
                    m_state = State::Command;
                } else {
                    m_state = State::Data; // NOP, GA and the like
                }
                break;
            case State::Command:
                telnetCommand(m_command, b);
                m_state = State::Data;
                break;
            case State::Sub: // the server's answers to the settings: nothing this side needs
                if (b == kIac)
                    m_state = State::SubIac;
                break;
            case State::SubIac:
                // Only 255 followed by 240 ends a subnegotiation; a doubled 255 inside it leads
                // back to Sub.
                m_state = b == kSe ? State::Data : State::Sub;
                break;
            }
        }
        // Sends the option answers that telnetCommand() has just written.
        m_socket.flush();
    }
    // A packet of nothing but Telnet stays silent. The count announced is all that waits in
    // m_data, including bytes left unread earlier.
    if (m_data.size() > before)
        emit received(m_data.size());
}

// Each option is answered at most once per direction: a first DO for option 1 gets WONT, a
// repeated one gets silence, which keeps two sides from answering each other endlessly. WONT and
// DONT get no reply.
void SerialServer::telnetCommand(quint8 command, quint8 option)
{
    // The first DO or DONT for this option settles the matter for the connection; later ones do
    // not change it.
    if (option == kComPort && (command == kDo || command == kDont) && m_comPort == ComPort::Unknown)
        m_comPort = command == kDo ? ComPort::Agreed : ComPort::Refused;
    // Agree to what this side takes, refuse the rest; an answer to this side's own request needs none.
    if (command == kDo && !m_sentWill.contains(option))
        sendOption(weWill(option) ? kWill : kWont, option);
    else if (command == kWill && !m_sentDo.contains(option))
        sendOption(weDo(option) ? kDo : kDont, option);
}

void SerialServer::sendOption(quint8 command, quint8 option)
{
    // A refusal is recorded like an agreement, so it is not repeated either.
    if (command == kWill || command == kWont)
        m_sentWill.insert(option);
    else
        m_sentDo.insert(option);
    m_socket.write(bytesOf({kIac, command, option}));
}

void SerialServer::sendComPort(quint8 command, const QByteArray& value)
{
    QByteArray escaped = value;
    // Only the value is doubled, before the frame is put round it, since the frame's own 255s must
    // stay single. Data size 8 goes out as 255, 250, 44, 2, 8, 255, 240; a rate byte of 255 would
    // go out twice.
    escaped.replace(QByteArray(1, static_cast<char>(kIac)), QByteArray(2, static_cast<char>(kIac)));
    m_socket.write(bytesOf({kIac, kSb, kComPort, command}) + escaped + bytesOf({kIac, kSe}));
}

// Signals are chained to signals, so the layer's listeners receive the count and the loss just as
// the server emits them.
void bindSerialServer(SerialServer& server, SerialLayer* layer)
{
    QObject::connect(&server, &SerialServer::received, layer, &SerialLayer::received);
    QObject::connect(&server, &SerialServer::lost, layer, &SerialLayer::lost);
}

} // namespace vardex
