#pragma once

// The black-box layer: the built `vardex-sim` and `vardex` as processes of their own, talking over a real
// pseudo-terminal, with nothing of the program loaded into the test.

#include "Files.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <functional>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>

namespace blackbox {

// Waits of both programs are scaled down alike; pacing, where a test asks for it, keeps its real rate.
constexpr double kScale = 0.05;
constexpr int kRunMs = 120000;

inline QString simPath()
{
    return QStringLiteral(VARDEX_SIM_PATH);
}

inline QString cliPath()
{
    return QStringLiteral(VARDEX_CLI_PATH);
}

using vardex::test::readAll;
using vardex::test::writeAll;

// The simulated unit in its own process. Its store is written to a file when it ends (by SIGTERM or a
// hang-up), which is how a test reads the unit's state without the program under test.
class Sim
{
public:
    explicit Sim(const QStringList& args, double scale = kScale)
    {
        m_save = m_folder.filePath(QStringLiteral("unit.txt"));
        m_process.setProgram(simPath());
        m_process.setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(scale),
                                           QStringLiteral("--save-on-exit"), m_save} +
                               args);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        while (m_device.isEmpty() && m_process.waitForReadyRead(5000)) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("device "))
                    m_device = QString::fromLocal8Bit(line.mid(7));
            }
        }
    }
    ~Sim()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    QString device() const { return m_device; }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // Ends the unit (SIGTERM) and returns its store as text; empty when it could not be saved.
    QByteArray state()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
        collect();
        return readAll(m_save);
    }
    // The unit's store lines of one kind ("slot", "named", "pin").
    QList<QByteArray> stateLines(const QByteArray& kind)
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : state().split('\n')) {
            if (line.startsWith(kind + ' '))
                lines.append(line.mid(kind.size() + 1));
        }
        return lines;
    }
    // Every command received, as the simulator printed it (CR shown as <CR>), once it has ended.
    QList<QByteArray> commands()
    {
        collect();
        return m_commands;
    }
    // Waits until the unit has received `count` commands that start with `prefix` (false when they did not
    // come in time); it returns as soon as they have, while the program goes on talking.
    bool waitForCommands(const QByteArray& prefix, int count, int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            m_out += m_process.readAllStandardOutput();
            int n = 0;
            for (const QByteArray& line : m_out.split('\n')) {
                const qsizetype at = line.indexOf(" ms  ");
                n += at > 0 && line.mid(at + 5).startsWith(prefix) ? 1 : 0;
            }
            if (n >= count)
                return true;
            m_process.waitForReadyRead(5);
        }
        return false;
    }
    // A hang-up from outside: the unit's process dies at once.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    void collect()
    {
        // What the running unit has printed so far (it prints each command as it arrives).
        while (m_process.state() == QProcess::Running && m_process.waitForReadyRead(100))
            m_out += m_process.readAllStandardOutput();
        m_out += m_process.readAllStandardOutput();
        m_commands.clear();
        for (const QByteArray& line : m_out.split('\n')) {
            const qsizetype at = line.indexOf(" ms  ");
            if (at > 0)
                m_commands.append(line.mid(at + 5));
        }
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_device;
    QString m_save;
    QByteArray m_out;
    QList<QByteArray> m_commands;
};

// A relay between `vardex` and the simulated unit, in its own process: it prints "device PATH" (the terminal
// the programmer opens) and relays until SIGTERM.
class RelayProcess
{
public:
    RelayProcess(const QString& program, const QString& unitDevice, const QStringList& rules)
    {
        m_process.setProgram(program);
        m_process.setArguments(QStringList{unitDevice} + rules);
        m_process.start();
        while (m_device.isEmpty() && m_process.waitForReadyRead(5000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("device "))
                m_device = QString::fromLocal8Bit(line.mid(7));
        }
    }
    ~RelayProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;
    QString device() const { return m_device; }

protected:
    QProcess m_process;
    QString m_device;
};

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
    // The error stream's lines that start "vardex:".
    QList<QByteArray> errorLines() const
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : err.split('\n')) {
            if (line.startsWith("vardex: "))
                lines.append(line);
        }
        return lines;
    }
};

// Runs `vardex` with the given arguments; `input` is its standard input (closed after it), `env` extra
// variables, `during` runs once it has started.
inline Run runVardex(const QStringList& args, const QByteArray& input = {}, const QStringList& env = {},
                     const std::function<void(QProcess&)>& during = {}, bool keepInputOpen = false)
{
    QProcess process;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("VARDEX_PIN"));
    for (const QString& pair : env)
        e.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(e);
    process.setProgram(cliPath());
    process.setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} + args);
    process.start();
    Run run;
    if (!process.waitForStarted(5000))
        return run;
    if (!input.isEmpty())
        process.write(input);
    if (!keepInputOpen)
        process.closeWriteChannel();
    if (during)
        during(process);
    if (!process.waitForFinished(kRunMs)) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QStringList device(const Sim& sim, const QString& pin = QStringLiteral("1234"))
{
    return {QStringLiteral("--port"), sim.device(), QStringLiteral("--pin"), pin};
}

} // namespace blackbox
