#pragma once

// Debian's ser2net in front of a simulated unit's pseudo-terminal, listening on 127.0.0.1: raw TCP, or Telnet
// with RFC 2217's port control. For the tests and the benchmarks that reach the unit through a serial device
// server.

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace vardex::test {

// Ends a helper program: SIGTERM, then SIGKILL if it lingers.
inline void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
}

class Ser2net
{
public:
    // The installed program; empty when there is none.
    static QString program()
    {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("ser2net"));
        return found.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin")})
                               : found;
    }

    // Serves `device` with its line set to `lineAtStart` ("9600n82"); its files go into `folder`.
    Ser2net(const QString& device, bool rfc2217, const QString& folder, const QString& lineAtStart) : m_rfc2217(rfc2217)
    {
        QTcpServer probe; // a free port, taken at once by ser2net
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        const QString config = folder + QStringLiteral("/ser2net-%1.yaml").arg(m_port);
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("%YAML 1.1\n---\nconnection: &unit\n  accepter: %1tcp,127.0.0.1,%2\n"
                                  "  connector: serialdev,%3,%4,local\n")
                       .arg(rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString())
                       .arg(m_port)
                       .arg(device, lineAtStart)
                       .toUtf8());
        file.close();
        m_process.setProgram(program());
        m_process.setArguments({QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"), config,
                                QStringLiteral("-P"), folder + QStringLiteral("/ser2net-%1.pid").arg(m_port)});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice()); // its notes (mdns) are not ours
        m_process.start();
        m_process.waitForStarted(5000);
        // Listening once a connection is taken.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            const bool listening = s.waitForConnected(100);
            s.abort();
            QThread::msleep(50);
            if (listening)
                return;
        }
    }
    ~Ser2net() { stop(); }
    Ser2net(const Ser2net&) = delete;
    Ser2net& operator=(const Ser2net&) = delete;

    void stop() { endProcess(m_process); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString address() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(m_rfc2217 ? QStringLiteral("rfc2217") : QStringLiteral("tcp")).arg(m_port);
    }

private:
    QProcess m_process;
    bool m_rfc2217 = false;
    quint16 m_port = 0;
};

// net-relay (tests/NetRelay.cpp) in front of a serial server: a network that is slow, drops or stalls.
class NetRelay
{
public:
    // Relays to `address` ("tcp://127.0.0.1:N" or "rfc2217://..."), each byte held `delayMs` each way; the
    // connection is dropped (`stall` false) or falls silent (`stall` true) once the server has sent `cutAt`
    // bytes (never when negative).
    NetRelay(const QString& program, const QString& address, int delayMs, int cutAt = -1, bool stall = false)
        : m_scheme(address.section(QStringLiteral("://"), 0, 0))
    {
        QStringList args{address.section(QStringLiteral("://"), 1), QStringLiteral("--delay"), QString::number(delayMs)};
        if (cutAt >= 0)
            args << (stall ? QStringLiteral("--stall-at") : QStringLiteral("--drop-at")) << QString::number(cutAt);
        m_process.start(program, args);
        if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(5000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("port "))
                m_port = line.mid(5).toUShort();
        }
    }
    ~NetRelay() { endProcess(m_process); }
    NetRelay(const NetRelay&) = delete;
    NetRelay& operator=(const NetRelay&) = delete;

    bool running() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    QString address() const { return QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_port); }

private:
    QProcess m_process;
    QString m_scheme;
    quint16 m_port = 0;
};

} // namespace vardex::test
