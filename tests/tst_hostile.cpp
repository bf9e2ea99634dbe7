// A hostile line, from outside: the built `vardex` against `vardex-sim` with `flood-relay` between them,
// which floods ahead of a reply: empty lines by the hundred thousand, megabytes of one line that never ends,
// a drip feed. The promises: a run ends soon whatever arrives, in bounded memory, keeping nothing a flood
// passed into; a reply too long to be the unit's is a transfer error said in one line; and a signal ends
// the run during any flood, the unit logged off first.
#include "BlackBox.h"

#include "cli/CommandLine.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>

#include <csignal>

using namespace blackbox;
using namespace vardex;

namespace {

// Generous ceilings, never timings: a run that went quadratic or starved its event loop overshoots them many
// times over (200k lines once took minutes, a signal over 13 s).
constexpr int kFloodRunMs = 60000;
constexpr int kSignalMs = 3000;
constexpr qint64 kPeakMemoryKb = 100 * 1024;

// flood-relay in its own process, in front of the simulated unit.
class FloodRelay : public RelayProcess
{
public:
    FloodRelay(const QString& unitDevice, const QStringList& flood)
        : RelayProcess(QStringLiteral(FLOOD_RELAY_PATH), unitDevice, flood)
    {
    }
    // Returns once the flood's first bytes are out (false when they never went).
    bool waitForFlood(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < timeoutMs)
            m_process.waitForReadyRead(50);
        return m_process.readLine().trimmed() == "flood";
    }
};

// The most memory the process has held so far (VmHWM), in kB; 0 once it is gone.
qint64 peakMemoryKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

struct Watched
{
    Run run;
    bool ended = false; // within its ceiling
    qint64 peakKb = 0;  // the highest VmHWM read while it ran
};

} // namespace

class HostileTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // `vardex` through the relay, its backups in a folder of their own, watched until it ends or its ceiling
    // passes; `during` runs once it has started.
    Watched watch(const FloodRelay& relay, const QStringList& args, const QString& backups, int ceilingMs,
                  const std::function<void(QProcess&)>& during = {})
    {
        QProcess process;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("VARDEX_PIN"));
        e.insert(QStringLiteral("VARDEX_BACKUP_DIR"), backups);
        process.setProcessEnvironment(e);
        process.setProgram(cliPath());
        process.setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(kScale),
                                         QStringLiteral("--port"), relay.device(), QStringLiteral("--pin"),
                                         QStringLiteral("1234")} +
                             args);
        Watched w;
        process.start();
        if (!process.waitForStarted(5000))
            return w;
        if (during)
            during(process);
        QElapsedTimer clock;
        clock.start();
        while (!process.waitForFinished(10) && clock.elapsed() < ceilingMs)
            w.peakKb = qMax(w.peakKb, peakMemoryKb(process.processId()));
        w.ended = process.state() == QProcess::NotRunning;
        if (!w.ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        w.run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        w.run.out = process.readAllStandardOutput();
        w.run.err = process.readAllStandardError();
        return w;
    }

    static QStringList filesIn(const QString& folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // Each flood ahead of a reply: the run ends well within its ceiling and a few megabytes, fails as a
    // transfer error with one line naming the cause, and keeps no file and no backup.
    void floodEndsTheRunKeepingNothing_data()
    {
        QTest::addColumn<QStringList>("flood");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("says");
        const QByteArray tooLong = "too long to be a reply of the unit";
        const auto lines = [](const char* reply, int n) {
            return QStringList{QStringLiteral("--reply"), QString::fromLatin1(reply), QStringLiteral("--empty-lines"),
                               QString::number(n)};
        };
        const auto junk = [](const char* reply, int bytes) {
            return QStringList{QStringLiteral("--reply"), QString::fromLatin1(reply), QStringLiteral("--junk"),
                               QString::number(bytes)};
        };
        QTest::newRow("200k empty lines before the directory") << lines("d", 200000) << "backup"
                                                               << "list.csv" << (tooLong + " (over ");
        QTest::newRow("50k empty lines within the directory's bound")
            << lines("d", 50000) << "backup"
            << "list.csv" << QByteArray("50000 damaged lines");
        QTest::newRow("20 MB of one line before the directory") << junk("d", 20000000) << "backup"
                                                                << "list.csv" << (tooLong + " (a line of over");
        QTest::newRow("a drip feed of one line before the directory")
            << junk("d", 100000) + QStringList{QStringLiteral("--chunk"), QStringLiteral("1"),
                                               QStringLiteral("--pause"), QStringLiteral("1")}
            << "backup"
            << "list.csv" << (tooLong + " (a line of over");
        QTest::newRow("20 MB of one line before the PIN's OK")
            << junk("1234", 20000000) << "backup"
            << "list.csv" << QByteArray("reply to \"****\" was " + tooLong);
        QTest::newRow("200k empty lines before the event log") << lines("e", 200000) << "events"
                                                               << "log.Evt" << (tooLong + " (over ");
        QTest::newRow("200k empty lines before the settings") << lines("ra", 200000) << "settings-read"
                                                              << "elm.txt" << (tooLong + " (over ");
    }
    void floodEndsTheRunKeepingNothing()
    {
        QFETCH(QStringList, flood);
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QByteArray, says);
        Sim sim({QStringLiteral("--residents"), QStringLiteral("25"), QStringLiteral("--events"), QStringLiteral("5")});
        FloodRelay relay(sim.device(), flood);
        QVERIFY(!relay.device().isEmpty());
        const QString backups = path(QStringLiteral("backups-%1").arg(QTest::currentDataTag()));
        const QString target = path(file);
        const Watched w = watch(relay, {command, target}, backups, kFloodRunMs);
        QVERIFY2(w.ended, w.run.err.right(400).constData());
        QVERIFY2(w.peakKb > 0 && w.peakKb < kPeakMemoryKb, qPrintable(QStringLiteral("%1 kB").arg(w.peakKb)));
        QCOMPARE(w.run.status, int(kCliTransfer));
        QCOMPARE(w.run.errorLines().size(), 1);
        QVERIFY2(w.run.errorLines().first().contains(says), w.run.errorLines().first().constData());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(filesIn(backups), QStringList());
        // The unit was logged off: the link was closed with its "x".
        QVERIFY(sim.commands().contains("x<CR>"));
    }

    // Ctrl-C, SIGTERM or a hang-up during a flood that the run would survive for minutes ends it at once: the
    // unit logged off, the status a signal has.
    void signalEndsTheRunDuringAFlood_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("flood");
        const QStringList drip{QStringLiteral("--reply"), QStringLiteral("d"),       QStringLiteral("--empty-lines"),
                               QStringLiteral("1000000"), QStringLiteral("--chunk"), QStringLiteral("2"),
                               QStringLiteral("--pause"), QStringLiteral("1")};
        const QStringList stream{QStringLiteral("--reply"), QStringLiteral("d"),       QStringLiteral("--empty-lines"),
                                 QStringLiteral("1000000"), QStringLiteral("--chunk"), QStringLiteral("200"),
                                 QStringLiteral("--pause"), QStringLiteral("1")};
        QTest::newRow("SIGTERM, drip feed") << int(SIGTERM) << drip;
        QTest::newRow("SIGTERM, stream of lines") << int(SIGTERM) << stream;
        QTest::newRow("SIGINT, stream of lines") << int(SIGINT) << stream;
        QTest::newRow("SIGHUP, drip feed") << int(SIGHUP) << drip;
    }
    void signalEndsTheRunDuringAFlood()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, flood);
        Sim sim({QStringLiteral("--residents"), QStringLiteral("25")});
        FloodRelay relay(sim.device(), flood);
        QVERIFY(!relay.device().isEmpty());
        const QString backups = path(QStringLiteral("backups-signal-%1").arg(signal));
        const QString target = path(QStringLiteral("signal.csv"));
        bool flooded = false;
        const Watched w = watch(relay, {QStringLiteral("backup"), target}, backups, kSignalMs, [&](QProcess& p) {
            flooded = relay.waitForFlood();
            ::kill(static_cast<pid_t>(p.processId()), signal);
        });
        QVERIFY(flooded);
        QVERIFY2(w.ended, w.run.err.right(400).constData());
        QCOMPARE(w.run.status, int(kCliCancelled));
        QCOMPARE(w.run.errorLines().size(), 1);
        QVERIFY2(w.run.errorLines().first().contains("cancelled"), w.run.errorLines().first().constData());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(filesIn(backups), QStringList());
        QVERIFY(sim.commands().contains("x<CR>"));
    }
};

QTEST_GUILESS_MAIN(HostileTest)
#include "tst_hostile.moc"
