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

// hostile-server in its own process, in front of the simulated unit: a serial server that misbehaves.
class HostileServer
{
public:
    HostileServer(const QString& unitDevice, const QStringList& args)
    {
        m_process.start(QStringLiteral(HOSTILE_SERVER_PATH), QStringList{unitDevice} + args);
        if (m_process.waitForReadyRead(5000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("port "))
                m_port = line.mid(5).toInt();
        }
    }
    ~HostileServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    QString address(const QString& scheme) const { return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_port); }
    bool isListening() const { return m_port > 0; }

private:
    QProcess m_process;
    int m_port = 0;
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

    // `vardex` through `port`, its backups in a folder of their own, watched until it ends or its ceiling
    // passes; `during` runs once it has started.
    Watched watch(const QString& port, const QStringList& args, const QString& backups, int ceilingMs,
                  const std::function<void(QProcess&)>& during = {})
    {
        QProcess process;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("VARDEX_PIN"));
        e.insert(QStringLiteral("VARDEX_BACKUP_DIR"), backups);
        process.setProcessEnvironment(e);
        process.setProgram(cliPath());
        process.setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(kScale),
                                         QStringLiteral("--port"), port, QStringLiteral("--pin"),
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
        const Watched w = watch(relay.device(), {command, target}, backups, kFloodRunMs);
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

    // A serial server that is the wrong kind, never settles its Telnet, leaves bytes unescaped or closes at any
    // step: the run ends within its ceiling in bounded memory, in one line, keeping nothing; a server that does
    // not take the port's settings gets no command meant for the unit.
    void serialServerMisbehaves_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("closeAt");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");
        const QString rfc2217 = QStringLiteral("rfc2217");
        QTest::newRow("a raw server taken for RFC 2217") << "raw" << -1 << rfc2217 << int(kCliPort)
                                                         << QByteArray("it is not an RFC 2217 server");
        QTest::newRow("Telnet refusing the port's settings")
            << "refuse" << -1 << rfc2217 << int(kCliPort) << QByteArray("does not take RFC 2217's port settings");
        QTest::newRow("a negotiation that never ends")
            << "chatter" << -1 << rfc2217 << int(kCliPort) << QByteArray("did not agree to RFC 2217's port settings");
        QTest::newRow("a subnegotiation never closed")
            << "endless-sub" << -1 << rfc2217 << int(kCliNoReply) << QByteArray("");
        QTest::newRow("255 from the unit left undoubled")
            << "undoubled" << -1 << rfc2217 << int(kCliTransfer) << QByteArray("damaged");
        QTest::newRow("a good server") << "good" << -1 << rfc2217 << int(kCliOk) << QByteArray();
        for (int at : {1, 12, 60, 400})
            QTest::newRow(qPrintable(QStringLiteral("closed after %1 bytes of the unit").arg(at)))
                << "good" << at << rfc2217 << int(kCliPort) << QByteArray("closed the connection");
    }
    void serialServerMisbehaves()
    {
        QFETCH(QString, mode);
        QFETCH(int, closeAt);
        QFETCH(QString, scheme);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        // Every resident's name holds a 255 (y with diaeresis), which a Telnet server must double.
        const QString list = path(QStringLiteral("units-own.csv"));
        QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
        for (int i = 0; i < 20; ++i)
            csv += "Gr\xFF" + QByteArray::number(i) + "," + QByteArray::number(100 + i) + ",5550" +
                   QByteArray::number(100 + i) + ",,,," +
                   QByteArray::number(0x30 + 2 * i, 16).toUpper().rightJustified(3, '0') + "\r\n";
        QVERIFY(test::writeAll(list, csv));
        Sim sim({QStringLiteral("--load"), list});
        QStringList args{QStringLiteral("--mode"), mode};
        if (closeAt >= 0)
            args << QStringLiteral("--close-at") << QString::number(closeAt);
        HostileServer server(sim.device(), args);
        QVERIFY(server.isListening());
        const QString backups = path(QStringLiteral("backups-server-%1").arg(QTest::currentDataTag()));
        const QString target = path(QStringLiteral("server.csv"));
        QFile::remove(target);
        const Watched w = watch(server.address(scheme), {QStringLiteral("backup"), target}, backups, kFloodRunMs);
        QVERIFY2(w.ended, w.run.err.right(400).constData());
        // (A run refused within a few milliseconds may end before its memory is read at all.)
        QVERIFY2(w.peakKb < kPeakMemoryKb, qPrintable(QStringLiteral("%1 kB").arg(w.peakKb)));
        QVERIFY2(w.run.status == status, qPrintable(QString::number(w.run.status) + QLatin1Char(' ') + w.run.err));
        if (status == int(kCliOk)) {
            QCOMPARE(test::readAll(target).count("Gr\xFF"), 20); // every name whole, its 255 included
            return;
        }
        QCOMPARE(w.run.errorLines().size(), 1);
        QVERIFY2(w.run.errorLines().first().contains(says), w.run.errorLines().first().constData());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(filesIn(backups), QStringList());
        if (status == int(kCliPort) && closeAt < 0)
            QVERIFY(sim.commands().isEmpty());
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
        const Watched w = watch(relay.device(), {QStringLiteral("backup"), target}, backups, kSignalMs, [&](QProcess& p) {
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
