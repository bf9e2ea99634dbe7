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

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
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

} // namespace vardex::test
