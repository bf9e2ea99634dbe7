// Every edge attacked from outside: the built `vardex` against `vardex-sim`, with `edge-relay` between them
// damaging the unit's replies byte by byte, and hostile arguments, paths and files. The promise: no command
// ends well having kept anything other than what the unit holds, and no PIN digit run is ever printed.
#include "BlackBox.h"
#include "RandomRun.h"

#include "cli/CommandLine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace blackbox;
using namespace vardex;

namespace {

const QString kPin = QStringLiteral("98765432");

// edge-relay in its own process, in front of the simulated unit.
class Relay : public RelayProcess
{
public:
    Relay(const QString& unitDevice, const QStringList& rules)
        : RelayProcess(QStringLiteral(EDGE_RELAY_PATH), unitDevice, rules)
    {
    }
};

bool holdsPin(const QByteArray& text)
{
    return text.contains(kPin.toLatin1()) || text.contains(kPin.toLatin1().left(5));
}

} // namespace

class EdgesTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A command through the relay: its run, the file it wrote, and the trace it kept.
    struct Through
    {
        Run run;
        QByteArray file;
        QByteArray trace;
    };
    Through through(const QStringList& unitArgs, const QStringList& rules, const QStringList& command,
                    const QString& file)
    {
        QFile::remove(file);
        const QString trace = path(QStringLiteral("trace.txt"));
        QFile::remove(trace);
        Sim sim(QStringList{QStringLiteral("--pin"), kPin} + unitArgs);
        Relay relay(sim.device(), rules);
        Through t;
        t.run = runVardex(QStringList{QStringLiteral("--port"), relay.device(), QStringLiteral("--pin"), kPin,
                                      QStringLiteral("--trace"), trace, QStringLiteral("--json")} +
                          command);
        t.file = readAll(file);
        t.trace = readAll(trace);
        return t;
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // Any byte at the start, middle or end of a record line, a line dropped, doubled or run into the next:
    // the download is not complete, nothing is saved, and the exit says so.
    void damagedDirectoryLine_data()
    {
        QTest::addColumn<QStringList>("rules");
        for (const char* at : {"start", "middle", "end"}) {
            for (int b : {0x00, 0x01, 0x09, 0x0a, 0x0d, 0x1b, 0x1f, 0x7f, 0x80, 0xff}) {
                QTest::addRow("0x%02x at %s", b, at)
                    << QStringList{QStringLiteral("--byte"), QString::number(b, 16), QStringLiteral("--at"),
                                   QString::fromLatin1(at)};
            }
        }
        QTest::newRow("dropped") << QStringList{QStringLiteral("--drop")};
        QTest::newRow("doubled") << QStringList{QStringLiteral("--double")};
        QTest::newRow("merged") << QStringList{QStringLiteral("--merge")};
    }
    void damagedDirectoryLine()
    {
        QFETCH(QStringList, rules);
        const QString file = path(QStringLiteral("backup.csv"));
        const Through t = through({QStringLiteral("--residents"), QStringLiteral("6"), QStringLiteral("--directory-header"),
                                   QStringLiteral("6 residents")},
                                  QStringList{QStringLiteral("--reply"), QStringLiteral("d"), QStringLiteral("--line"),
                                              QStringLiteral("3")} + rules,
                                  {QStringLiteral("backup"), file}, file);
        QVERIFY2(t.run.status == int(kCliTransfer), t.run.err.constData());
        QVERIFY(t.file.isEmpty());
        QCOMPARE(t.run.errorLines().size(), 1);
        const QJsonObject o = QJsonDocument::fromJson(t.run.out).object();
        QCOMPARE(o.value(QStringLiteral("complete")).toBool(true), false);
        QCOMPARE(o.value(QStringLiteral("status")).toInt(), int(kCliTransfer));
        QVERIFY(!o.value(QStringLiteral("error")).toString().isEmpty());
    }

    // The promise, attacked at random: any byte at any place of any reply line of each reading command, or a
    // line dropped, doubled or merged. A run that ends 0 has kept exactly what a clean run keeps; any other
    // end keeps nothing.
    void randomDamageNeverKept()
    {
        const auto [seed, cases] = test::randomRun("EDGE", 20261214, 36);
        QRandomGenerator random(seed);

        struct Command
        {
            QStringList args;  // the file comes last
            QString file;
            QList<QByteArray> replies; // the commands whose replies are damaged, with their line counts
            QList<int> lines;
            // Whether a whole line lost or sent twice can be told: the event log carries no count, and two
            // events alike are two events, so there only bytes and merged lines are damage to find.
            QList<bool> counted;
            int skipLines;     // lines of the file that differ between two clean runs (the computer's clock)
        };
        const QStringList unit{QStringLiteral("--residents"), QStringLiteral("6"), QStringLiteral("--events"), QStringLiteral("5"),
                               QStringLiteral("--directory-header"), QStringLiteral("6 residents")};
        const QList<Command> commands{
            {{QStringLiteral("backup")}, QStringLiteral("r.csv"), {"d"}, {8}, {true}, 0},
            {{QStringLiteral("events")}, QStringLiteral("r.Evt"), {"t", "e"}, {2, 6}, {true, false}, 2},
            {{QStringLiteral("settings-read")}, QStringLiteral("r.txt"), {"ra"}, {25}, {true}, 0},
            {{QStringLiteral("settings-read")}, QStringLiteral("r.sys"), {"ra"}, {25}, {true}, 0},
        };
        const auto keptLines = [](const QByteArray& file, int skip) { return file.split('\n').mid(skip); };
        QList<QByteArray> clean;
        for (const Command& c : commands) {
            const Through t = through(unit, {}, c.args + QStringList{path(c.file)}, path(c.file));
            QVERIFY2(t.run.status == int(kCliOk) && !t.file.isEmpty(), t.run.err.constData());
            clean.append(t.file);
        }
        const QList<int> bytes{0x00, 0x01, 0x08, 0x09, 0x0a, 0x0d, 0x1a, 0x1b, 0x1f, 0x7f, 0x80, 0x81, 0x9f, 0xa0, 0xc3, 0xfe, 0xff,
                               '0', '?', ',', '%'};
        const QStringList places{QStringLiteral("start"), QStringLiteral("middle"), QStringLiteral("end")};
        int kept = 0;
        for (int n = 0; n < cases; ++n) {
            const int which = random.bounded(static_cast<int>(commands.size()));
            const Command& c = commands.at(which);
            const int reply = random.bounded(static_cast<int>(c.replies.size()));
            QStringList rules{QStringLiteral("--reply"), QString::fromLatin1(c.replies.at(reply)), QStringLiteral("--line"),
                              QString::number(1 + random.bounded(c.lines.at(reply)))};
            const int kind = c.counted.at(reply) ? random.bounded(10) : 2 + random.bounded(8);
            if (kind == 0) {
                rules << QStringLiteral("--drop");
            } else if (kind == 1) {
                rules << QStringLiteral("--double");
            } else if (kind == 2) {
                rules << QStringLiteral("--merge");
            } else {
                int byte = bytes.at(random.bounded(static_cast<int>(bytes.size())));
                const QString at = places.at(random.bounded(3));
                // The checksum cannot see 0x80 in front of a line (it is shifted out whole), and a message or a
                // speed dial may begin with "€": on those free-text lines of the settings reply it is no damage
                // to find. Every other line has a form that the byte breaks.
                const int line = rules.at(3).toInt();
                if (byte == 0x80 && at == QLatin1String("start") && c.replies.at(reply) == "ra" &&
                    (line <= 10 || (line >= 17 && line <= 24)))
                    byte = 0x81;
                rules << QStringLiteral("--byte") << QString::number(byte, 16) << QStringLiteral("--at") << at;
            }
            const Through t = through(unit, rules, c.args + QStringList{path(c.file)}, path(c.file));
            const QByteArray what = (c.args.first() + QLatin1Char(' ') + rules.join(QLatin1Char(' '))).toUtf8();
            QVERIFY2(!holdsPin(t.run.err) && !holdsPin(t.run.out) && !holdsPin(t.trace), what.constData());
            if (t.run.status == int(kCliOk)) {
                ++kept;
                QVERIFY2(keptLines(t.file, c.skipLines) == keptLines(clean.at(which), c.skipLines), what.constData());
            } else {
                QVERIFY2(t.file.isEmpty(), what.constData());
                QVERIFY2(t.run.errorLines().size() == 1, (what + '\n' + t.run.err).constData());
            }
        }
        qInfo("%d of %d damaged runs ended well, each with what a clean run keeps", kept, cases);
    }

    // The same for a sync: damage in the unit's list, a write's answer or a read-back. A sync that ends well
    // has left the unit holding the list, as a clean one does; one that does not says why in one line.
    void randomDamageNeverEndsWellHalfWritten()
    {
        const auto [seed, cases] = test::randomRun("EDGE", 20261215, 16);
        QRandomGenerator random(seed);

        const QString unitList = path(QStringLiteral("sync-unit.csv"));
        const QString list = path(QStringLiteral("sync-list.csv"));
        QVERIFY(writeAll(unitList, "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n"
                                   "Ann,101,5550101,,,,030\r\nBo,102,5550102,,,,032\r\nCy,103,5550103,,,,034\r\n"));
        QVERIFY(writeAll(list, "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n"
                               "Ann,101,5559999,,,,030\r\nCy,103,5550103,,,,034\r\nDee,104,5550104,,,,\r\n"));
        const auto syncThrough = [&](const QStringList& rules, QList<QByteArray>* unitSlots) {
            Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--load"), unitList});
            Relay relay(sim.device(), rules);
            const Run run = runVardex({QStringLiteral("--port"), relay.device(), QStringLiteral("--pin"), kPin,
                                       QStringLiteral("--yes"), QStringLiteral("sync"), list});
            *unitSlots = sim.stateLines("slot");
            return run;
        };
        QList<QByteArray> clean;
        QVERIFY(syncThrough({}, &clean).status == int(kCliOk));
        const QList<QByteArray> replies{"d", "w", "r"};
        const QList<int> bytes{0x00, 0x01, 0x0a, 0x0d, 0x1b, 0x7f, 0x80, 0xff, '0', '?'};
        const QStringList places{QStringLiteral("start"), QStringLiteral("middle"), QStringLiteral("end")};
        int ended = 0;
        for (int n = 0; n < cases; ++n) {
            const QByteArray reply = replies.at(random.bounded(3));
            QStringList rules{QStringLiteral("--reply"), QString::fromLatin1(reply), QStringLiteral("--line"),
                              QString::number(1 + random.bounded(reply == "d" ? 5 : 2))};
            const int kind = random.bounded(8);
            if (kind == 0)
                rules << QStringLiteral("--drop");
            else if (kind == 1)
                rules << QStringLiteral("--merge");
            else
                rules << QStringLiteral("--byte") << QString::number(bytes.at(random.bounded(static_cast<int>(bytes.size()))), 16)
                      << QStringLiteral("--at") << places.at(random.bounded(3));
            QList<QByteArray> unitSlots;
            const Run run = syncThrough(rules, &unitSlots);
            const QByteArray what = rules.join(QLatin1Char(' ')).toUtf8();
            if (run.status == int(kCliOk)) {
                ++ended;
                QVERIFY2(unitSlots == clean, what.constData());
            } else {
                QVERIFY2(run.errorLines().size() == 1, (what + '\n' + run.err).constData());
            }
        }
        qInfo("%d of %d damaged syncs ended well, each leaving the list on the unit", ended, cases);
    }

    // The relay passing everything: the same commands end well (the relay itself is sound).
    void cleanRelay()
    {
        const QString file = path(QStringLiteral("clean.csv"));
        const Through t = through({QStringLiteral("--residents"), QStringLiteral("6"), QStringLiteral("--directory-header"),
                                   QStringLiteral("6 residents")},
                                  {}, {QStringLiteral("backup"), file}, file);
        QVERIFY2(t.run.status == int(kCliOk), t.run.err.constData());
        QCOMPARE(t.file.count("\r\n"), 7);
        QVERIFY(!holdsPin(t.trace));
    }

    // The event log and the clock: a noise line, an extra "OK", two events merged, a clock reply lost.
    void damagedEventLog_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::newRow("NUL in an event") << QStringList{QStringLiteral("--reply"), QStringLiteral("e"), QStringLiteral("--line"),
                                                       QStringLiteral("2"), QStringLiteral("--byte"), QStringLiteral("0")};
        QTest::newRow("noise in an event") << QStringList{QStringLiteral("--reply"), QStringLiteral("e"), QStringLiteral("--line"),
                                                         QStringLiteral("2"), QStringLiteral("--byte"), QStringLiteral("41"),
                                                         QStringLiteral("--at"), QStringLiteral("middle")};
        QTest::newRow("two events merged") << QStringList{QStringLiteral("--reply"), QStringLiteral("e"), QStringLiteral("--line"),
                                                         QStringLiteral("2"), QStringLiteral("--merge")};
        QTest::newRow("an extra OK") << QStringList{QStringLiteral("--reply"), QStringLiteral("e"), QStringLiteral("--line"),
                                                   QStringLiteral("5"), QStringLiteral("--double")};
        QTest::newRow("clock line lost") << QStringList{QStringLiteral("--reply"), QStringLiteral("t"), QStringLiteral("--line"),
                                                       QStringLiteral("1"), QStringLiteral("--drop")};
    }
    void damagedEventLog()
    {
        QFETCH(QStringList, rules);
        const QString file = path(QStringLiteral("log.Evt"));
        const Through t = through({QStringLiteral("--events"), QStringLiteral("4")}, rules, {QStringLiteral("events"), file}, file);
        QVERIFY2(t.run.status == int(kCliTransfer), t.run.err.constData());
        QVERIFY(t.file.isEmpty());
        QVERIFY(!t.run.out.contains("\"unitTime\":\"error\""));
    }

    // A NUL at the start of a settings line leaves its checksum as it was: the read fails, nothing is kept.
    void damagedSettingsLine()
    {
        const QString file = path(QStringLiteral("settings.txt"));
        const Through t = through({}, {QStringLiteral("--reply"), QStringLiteral("ra"), QStringLiteral("--line"), QStringLiteral("17"),
                                       QStringLiteral("--byte"), QStringLiteral("0")},
                                  {QStringLiteral("settings-read"), file}, file);
        QVERIFY2(t.run.status != int(kCliOk), t.run.err.constData());
        QVERIFY(t.file.isEmpty());
        QVERIFY(!holdsPin(t.trace));
    }

    // A modem that echoes what it is sent: the PIN comes back, perhaps cut by a CR LF; no digit run of it is
    // printed or kept, and the answer is one printable line.
    void echoedPinIsMasked()
    {
        const QString file = path(QStringLiteral("echo.csv"));
        const Through t = through({}, {QStringLiteral("--echo")}, {QStringLiteral("backup"), file}, file);
        QVERIFY(!holdsPin(t.run.err));
        QVERIFY(!holdsPin(t.run.out));
        QVERIFY(!holdsPin(t.trace));
        for (const QByteArray& line : t.run.errorLines())
            QVERIFY2(!line.contains('\r'), line.constData());
    }

    // What a person types: a PIN with a CR (a second command), other bytes, an empty or long PIN, a remote
    // number with a control byte, time scales beyond use: refused before the port opens, exit 2.
    void hostileArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        const QString cr = QStringLiteral("98765432\rf5a61");
        QTest::newRow("CR in the PIN") << QStringList{QStringLiteral("--pin"), cr} << QStringList();
        QTest::newRow("CR in VARDEX_PIN") << QStringList() << QStringList{QStringLiteral("VARDEX_PIN=") + cr};
        QTest::newRow("LF in the PIN") << QStringList{QStringLiteral("--pin"), QStringLiteral("9876\n5432")} << QStringList();
        QTest::newRow("letters in the PIN") << QStringList{QStringLiteral("--pin"), QStringLiteral("12ab")} << QStringList();
        QTest::newRow("17 digits") << QStringList{QStringLiteral("--pin"), QStringLiteral("12345678901234567")} << QStringList();
        QTest::newRow("CR in the number") << QStringList{QStringLiteral("--pin"), kPin, QStringLiteral("--remote"),
                                                         QStringLiteral("555\rath0")}
                                          << QStringList();
        for (const char* scale : {"inf", "nan", "1e308", "0", "-1", "0.00001"})
            QTest::addRow("time scale %s", scale) << QStringList{QStringLiteral("--pin"), kPin, QStringLiteral("--time-scale"),
                                                                 QString::fromLatin1(scale)}
                                                  << QStringList();
    }
    void hostileArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        const Run run = runVardex(QStringList{QStringLiteral("--port"), sim.device()} + args +
                                      QStringList{QStringLiteral("backup"), path(QStringLiteral("never.csv"))},
                                  {}, env);
        QCOMPARE(run.status, int(kCliUsage));
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY(sim.commands().isEmpty()); // the port was never opened: nothing reached the unit
        QCOMPARE(sim.stateLines("slot").size(), 3);
        QVERIFY(!QFile::exists(path(QStringLiteral("never.csv"))));
    }

    // Where an output goes: a device or a FIFO is written as a stream, never replaced by a file; a folder, a
    // socket-like node or a link to nothing is refused before the log-on; a full device fails the run.
    void outputPaths_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("loggedOn");
        QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << int(kCliOk) << true;
        QTest::newRow("/dev/full") << QStringLiteral("/dev/full") << int(kCliFile) << true;
        QTest::newRow("folder") << QStringLiteral("folder") << int(kCliFile) << false;
        QTest::newRow("dangling link") << QStringLiteral("dangling") << int(kCliFile) << false;
        QTest::newRow("link to /dev/null") << QStringLiteral("null-link") << int(kCliOk) << true;
        QTest::newRow("link to a file") << QStringLiteral("file-link") << int(kCliOk) << true;
        QTest::newRow("FIFO nobody reads") << QStringLiteral("fifo") << int(kCliFile) << true;
        QTest::newRow("missing folder") << QStringLiteral("no-such-folder/list.csv") << int(kCliFile) << false;
    }
    void outputPaths()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(bool, loggedOn);
        QDir(path(QString())).mkpath(QStringLiteral("folder"));
        QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling")));
        QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("null-link")));
        test::writeAll(path(QStringLiteral("folder/linked.csv")), "old");
        QFile::link(path(QStringLiteral("folder/linked.csv")), path(QStringLiteral("file-link")));
        if (!QFileInfo::exists(path(QStringLiteral("fifo"))))
            QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
        const QString out = target.startsWith(QLatin1Char('/')) ? target : path(target);
        const QFileInfo before(out);
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        const Run run = runVardex(device(sim, kPin) + QStringList{QStringLiteral("backup"), out});
        QVERIFY2(run.status == status, run.err.constData());
        QCOMPARE(run.errorLines().size(), status == int(kCliOk) ? 0 : 1);
        QCOMPARE(!sim.commands().isEmpty(), loggedOn);
        // Nothing was renamed over the node: it is what it was.
        const QFileInfo after(out);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QVERIFY(QFileInfo(QStringLiteral("/dev/null")).isFile() == false);
    }

    // A link is checked as the write meets it: the file is written beside the link's target, so a target in
    // a folder this user may not write, or a target only others may write, is refused before the log-on
    // rather than after the whole download. As root every file is writable: the run is then another user's.
    void outputLinksCheckedAtTheirTarget_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("link into a locked folder") << QStringLiteral("to-locked");
        QTest::newRow("link to a link into a locked folder") << QStringLiteral("to-to-locked");
        QTest::newRow("link to a file others own") << QStringLiteral("to-theirs");
    }
    void outputLinksCheckedAtTheirTarget()
    {
        QFETCH(QString, link);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const auto at = [&top](const char* name) { return top.filePath(QLatin1String(name)); };
        const bool root = ::geteuid() == 0;
        QDir(top.path()).mkpath(QStringLiteral("locked"));
        QDir(top.path()).mkpath(QStringLiteral("open"));
        QVERIFY(test::writeAll(at("locked/list.csv"), "old"));
        QVERIFY(test::writeAll(at("open/theirs.csv"), "theirs"));
        QFile::link(at("locked/list.csv"), at("open/to-locked"));
        QFile::link(at("open/to-locked"), at("open/to-to-locked"));
        QFile::link(at("open/theirs.csv"), at("open/to-theirs"));
        // The program runs as nobody when the test is root; the folders around are open to it, the locked
        // one and the file of others are not.
        QString program = cliPath();
        QStringList args;
        if (root) {
            program = QStringLiteral("setpriv");
            QVERIFY(QFile::copy(cliPath(), at("vardex")));
            args = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                    at("vardex")};
            ::chmod(QFile::encodeName(top.path()).constData(), 0755);
            ::chmod(QFile::encodeName(at("open")).constData(), 0777);
            ::chmod(QFile::encodeName(at("locked/list.csv")).constData(), 0666);
            ::chmod(QFile::encodeName(at("open/theirs.csv")).constData(), 0644);
        } else {
            ::chmod(QFile::encodeName(at("open/theirs.csv")).constData(), 0444);
        }
        ::chmod(QFile::encodeName(at("locked")).constData(), 0555);
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        QProcess process;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("VARDEX_PIN"));
        e.insert(QStringLiteral("VARDEX_BACKUP_DIR"), at("open/backups"));
        e.insert(QStringLiteral("VARDEX_CONFIG_DIR"), at("open/config"));
        process.setProcessEnvironment(e);
        process.start(program, args + QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} +
                                   device(sim, kPin) + QStringList{QStringLiteral("backup"), at("open/") + link});
        QVERIFY(process.waitForFinished(kRunMs));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(process.exitCode() == int(kCliFile), err.constData());
        QVERIFY2(err.startsWith("vardex: cannot write ") && err.count('\n') == 1, err.constData());
        QVERIFY(sim.commands().isEmpty()); // refused before the port was opened
        QCOMPARE(test::readAll(at("locked/list.csv")), QByteArray("old"));
        QCOMPARE(test::readAll(at("open/theirs.csv")), QByteArray("theirs"));
        ::chmod(QFile::encodeName(at("locked")).constData(), 0755);
    }

    // A result that cannot be written is a failure with one line: standard output full or closed.
    void resultThatCannotBeWritten()
    {
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        QProcess process;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("VARDEX_PIN"));
        process.setProcessEnvironment(e);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(cliPath(), QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} + device(sim, kPin) +
                                     QStringList{QStringLiteral("backup"), QStringLiteral("-")});
        QVERIFY(process.waitForFinished(kRunMs));
        QCOMPARE(process.exitCode(), int(kCliFile));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("vardex: the list could not be written to standard output"), err.constData());
        QVERIFY(!err.contains("records written to standard output"));
        QVERIFY(sim.commands().contains("x<CR>")); // logged off all the same
    }

    // backup - | head -1: the reader goes away; the unit is logged off and the run says why (not a death by
    // SIGPIPE).
    void readerThatGoesAway()
    {
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("300")});
        QProcess vardexRun;
        QProcess head; // gone before the list comes
        vardexRun.setStandardOutputProcess(&head);
        head.start(QStringLiteral("true"), QStringList());
        vardexRun.start(cliPath(), QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} + device(sim, kPin) +
                                       QStringList{QStringLiteral("backup"), QStringLiteral("-")});
        QVERIFY(head.waitForFinished(kRunMs));
        QVERIFY(vardexRun.waitForFinished(kRunMs));
        QCOMPARE(vardexRun.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vardexRun.exitCode(), int(kCliFile));
        QVERIFY(sim.commands().contains("x<CR>"));
    }

    // A hang-up mid-download and Ctrl-C during the log-on end as a cancel: the unit told ("x") when it was
    // reached, exit 130, one line.
    void hangUpAndInterrupt_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringLogOn");
        QTest::newRow("SIGHUP mid-download") << int(SIGHUP) << false;
        QTest::newRow("SIGINT during the log-on") << int(SIGINT) << true;
    }
    void hangUpAndInterrupt()
    {
        QFETCH(int, signal);
        QFETCH(bool, duringLogOn);
        // A paced unit of 300 residents takes a while to send its list; a silent one never answers the log-on.
        Sim sim(duringLogOn ? QStringList{QStringLiteral("--pin"), kPin, QStringLiteral("--silent")}
                            : QStringList{QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("300"),
                                          QStringLiteral("--paced")});
        const Run run = runVardex(device(sim, kPin) + QStringList{QStringLiteral("backup"), path(QStringLiteral("cut.csv"))}, {}, {},
                                  [&](QProcess& p) {
                                      if (!duringLogOn)
                                          sim.waitForCommands("d", 1);
                                      else
                                          sim.waitForCommands("<CR>", 1);
                                      ::kill(static_cast<pid_t>(p.processId()), signal);
                                  });
        QCOMPARE(run.status, int(kCliCancelled));
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY(!QFile::exists(path(QStringLiteral("cut.csv"))));
        if (!duringLogOn)
            QVERIFY(sim.commands().contains("x<CR>"));
    }

    // One rule for every end: a status but 0 comes with exactly one "vardex:" line, 0 with none, and --json
    // gives the status and that line in the result.
    void everyEndSaysItsCause_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::newRow("check with errors") << QStringList{QStringLiteral("check"), QStringLiteral("@bad.csv")} << QByteArray()
                                           << int(kCliListErrors);
        QTest::newRow("check of a sound list") << QStringList{QStringLiteral("check"), QStringLiteral("@good.csv")}
                                               << QByteArray() << int(kCliOk);
        QTest::newRow("a search that finds nothing") << QStringList{QStringLiteral("site"), QStringLiteral("find"),
                                                                    QStringLiteral("Nobody")}
                                                     << QByteArray() << int(kCliOk);
        QTest::newRow("an unknown option first") << QStringList{QStringLiteral("--bogus"), QStringLiteral("ports")} << QByteArray()
                                                 << int(kCliUsage);
        QTest::newRow("No from a pipe") << QStringList{QStringLiteral("@device"), QStringLiteral("restore"), QStringLiteral("@good.csv")}
                                        << QByteArray("n\nn\n") << int(kCliStopped);
    }
    void everyEndSaysItsCause()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QVERIFY(writeAll(path(QStringLiteral("bad.csv")), "Name,RoomNumber\r\nAnn,1x\r\n"));
        QVERIFY(writeAll(path(QStringLiteral("good.csv")), "Name,RoomNumber\r\nAnn,12\r\n"));
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        QStringList full;
        for (const QString& a : args) {
            if (a == QLatin1String("@device"))
                full += device(sim, kPin);
            else
                full += a.startsWith(QLatin1Char('@')) ? path(a.mid(1)) : a;
        }
        for (const bool json : {false, true}) {
            const Run run = runVardex((json ? QStringList{QStringLiteral("--json")} : QStringList()) + full, input);
            QVERIFY2(run.status == status, run.err.constData());
            QCOMPARE(run.errorLines().size(), status == int(kCliOk) ? 0 : 1);
            if (json && status != int(kCliOk)) {
                const QList<QByteArray> lines = run.out.trimmed().split('\n');
                const QJsonObject o = QJsonDocument::fromJson(lines.last()).object();
                QCOMPARE(o.value(QStringLiteral("status")).toInt(-1), status);
                QCOMPARE(o.value(QStringLiteral("error")).toString().toLocal8Bit(), run.errorLines().first().mid(8).trimmed());
            }
        }
    }

    // A comma the unit's keypad put in a name: the backup keeps it, names it, and reads back the same; a
    // sync of that file writes nothing.
    void commaReadsBack()
    {
        const QString unitList = path(QStringLiteral("keypad.csv"));
        QVERIFY(writeAll(unitList, "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n"
                                   "Thi%2C Mai Nguyen,301,5551235,,,,030\r\nAcme%2C Inc.,302,5551236,,,,032\r\n"));
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--load"), unitList});
        const QString backup = path(QStringLiteral("comma-backup.csv"));
        const Run saved = runVardex(device(sim, kPin) + QStringList{QStringLiteral("backup"), backup});
        QVERIFY2(saved.status == int(kCliOk), saved.err.constData());
        QVERIFY(saved.err.contains("record 1, 2 holds a comma"));
        QVERIFY(readAll(backup).contains("Thi%2C Mai Nguyen,301,5551235,"));
        const Run check = runVardex({QStringLiteral("--json"), QStringLiteral("check"), backup});
        QCOMPARE(check.status, int(kCliOk));
        QVERIFY(check.out.contains("holds a comma"));
        // The same name as an older program would have written it: split, and refused as such.
        const QString older = path(QStringLiteral("older.csv"));
        QVERIFY(writeAll(older, "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\nThi, Mai Nguyen,301,5551235,,,,030\r\n"));
        const Run split = runVardex({QStringLiteral("check"), older});
        QCOMPARE(split.status, int(kCliListErrors));
        QVERIFY2(split.out.contains("line 2: holds more values than the header has columns"), split.out.constData());
        const Run sync = runVardex(device(sim, kPin) + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), backup});
        QVERIFY2(sync.status == int(kCliOk), sync.err.constData());
        for (const QByteArray& c : sim.commands())
            QVERIFY2(!c.startsWith('w'), c.constData()); // the list read back is the unit's: nothing to write
    }

    // A file name with a line break in it: each message stays one line, the name quoted with "\n".
    void fileNameWithALineBreak()
    {
        const QString odd = path(QStringLiteral("two\nlines.csv"));
        QVERIFY(writeAll(odd, "Name,RoomNumber\r\nAnn,1x\r\n"));
        const Run run = runVardex({QStringLiteral("check"), odd});
        QCOMPARE(run.status, int(kCliListErrors));
        QVERIFY2(run.out.startsWith('"' + path(QStringLiteral("two\\nlines.csv")).toUtf8() + "\": 1 record,"), run.out.constData());
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY(run.errorLines().first().contains("two\\nlines.csv"));
    }

    // A journal of a cut upload that cannot be trusted never drives a write: resume refuses it (7) and names
    // where it was kept aside, and every log-on says so until the unit holds a whole list again.
    void damagedJournalNeverWrites_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("progress");
        const QByteArray list = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\nAnn,101,5550101,,,,030\r\n";
        const auto journal = [&](const QByteArray& version, const QByteArray& total, const QByteArray& intended) {
            return "{\"version\":" + version + ",\"unit\":\"elm-unit\",\"operation\":\"Sync\",\"started\":"
                   "\"2026-12-14T03:00:00.000\",\"total\":" + total + ",\"intended\":\"" + intended.toBase64() +
                   "\",\"base\":\"\"}";
        };
        const QByteArray sound = journal("1", "3", list);
        QTest::newRow("truncated") << sound.left(sound.size() / 2) << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("not JSON") << QByteArray("\x00\x01 not a journal") << QByteArray();
        QTest::newRow("another version") << journal("2", "3", list) << QByteArray();
        QTest::newRow("a folder in its place") << QByteArray("/") << QByteArray();
        QTest::newRow("negative total") << journal("1", "-4", list) << QByteArray();
        QTest::newRow("more written than planned") << sound << QByteArray("1\n9\n");
        QTest::newRow("a list that cannot be read") << journal("1", "3", "\xff garbage") << QByteArray();
    }
    void damagedJournalNeverWrites()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, progress);
        QTemporaryDir home;
        const QString unitFolder = home.filePath(QStringLiteral("backups/elm-unit"));
        QVERIFY(QDir().mkpath(unitFolder));
        if (journal == "/")
            QVERIFY(QDir().mkpath(unitFolder + QStringLiteral("/unfinished-upload.json")));
        else
            QVERIFY(writeAll(unitFolder + QStringLiteral("/unfinished-upload.json"), journal));
        if (!progress.isEmpty())
            QVERIFY(writeAll(unitFolder + QStringLiteral("/unfinished-upload.progress"), progress));
        const QStringList env{QStringLiteral("VARDEX_BACKUP_DIR=") + home.filePath(QStringLiteral("backups"))};
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("6"), QStringLiteral("--link"),
                 home.filePath(QStringLiteral("elm-unit"))});
        const QStringList logOn{QStringLiteral("--port"), home.filePath(QStringLiteral("elm-unit")), QStringLiteral("--pin"), kPin};
        const Run resume = runVardex(logOn + QStringList{QStringLiteral("--yes"), QStringLiteral("resume")}, {}, env);
        QVERIFY2(resume.status == int(kCliFile), resume.err.constData());
        QCOMPARE(resume.errorLines().size(), 1);
        QVERIFY2(resume.errorLines().first().contains("journal is damaged"), resume.err.constData());
        QVERIFY(QFileInfo::exists(unitFolder + QStringLiteral("/unfinished-upload.damaged")));
        const Run backup = runVardex(logOn + QStringList{QStringLiteral("backup"), home.filePath(QStringLiteral("b.csv"))}, {}, env);
        QCOMPARE(backup.status, int(kCliOk));
        QVERIFY2(backup.err.contains("Note: An upload to elm-unit was cut, and its journal is damaged"), backup.err.constData());
        for (const QByteArray& c : sim.commands())
            QVERIFY2(!c.startsWith('w') && !c.startsWith("f5a"), c.constData());
        QCOMPARE(sim.stateLines("slot").size(), 6);
    }

    // The control: a sound journal, even of a list that takes everyone off, is finished by resume. It names no
    // slot of its unit, so no unit can be told to be its own: resume does it only when the user says so.
    void soundJournalIsFinished()
    {
        QTemporaryDir home;
        const QString unitFolder = home.filePath(QStringLiteral("backups/elm-unit"));
        QVERIFY(QDir().mkpath(unitFolder));
        const QByteArray header = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
        QVERIFY(writeAll(unitFolder + QStringLiteral("/unfinished-upload.json"),
                         "{\"version\":1,\"unit\":\"elm-unit\",\"operation\":\"Sync\",\"started\":\"2026-12-14T03:00:00.000\","
                         "\"total\":3,\"intended\":\"" + header.toBase64() + "\",\"base\":\"\"}"));
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3"), QStringLiteral("--link"),
                 home.filePath(QStringLiteral("elm-unit"))});
        const QStringList args{QStringLiteral("--port"), home.filePath(QStringLiteral("elm-unit")), QStringLiteral("--pin"),
                               kPin, QStringLiteral("--yes"), QStringLiteral("resume")};
        const QStringList env{QStringLiteral("VARDEX_BACKUP_DIR=") + home.filePath(QStringLiteral("backups"))};
        const Run unknown = runVardex(args, {}, env);
        QVERIFY2(unknown.status == int(kCliOtherUnit) && unknown.err.contains("--this-unit"), unknown.err.constData());
        for (const QByteArray& c : sim.commands())
            QVERIFY2(!c.startsWith('w'), c.constData());
        const Run resume = runVardex(args + QStringList{QStringLiteral("--this-unit")}, {}, env);
        QVERIFY2(resume.status == int(kCliOk), resume.err.constData());
        QVERIFY(sim.stateLines("slot").isEmpty());
        QVERIFY(!QFileInfo::exists(unitFolder + QStringLiteral("/unfinished-upload.json")));
    }

    // The same file as the trace and the output, or a database where none can be: refused, one line each.
    void clashingAndBadPlaces_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("trace is the output") << QStringList{QStringLiteral("--trace"), QStringLiteral("@same.csv"),
                                                            QStringLiteral("backup"), QStringLiteral("@same.csv")}
                                             << int(kCliUsage);
        const auto listSitesIn = [](const char* location) {
            return QStringList{QStringLiteral("--database"), QString::fromLatin1(location), QStringLiteral("site"),
                               QStringLiteral("list")};
        };
        QTest::newRow("misspelt scheme") << listSitesIn("postgressql://u@localhost/x") << int(kCliDatabase);
        QTest::newRow("other scheme") << listSitesIn("mysql://u@localhost/x") << int(kCliDatabase);
        QTest::newRow("missing folder") << listSitesIn("@nowhere/sites.sqlite") << int(kCliDatabase);
        QTest::newRow("another program's tables") << listSitesIn("@foreign.sqlite") << int(kCliDatabase);
        QTest::newRow("damaged database") << listSitesIn("@damaged.sqlite") << int(kCliDatabase);
        QTest::newRow("check of /dev/zero") << QStringList{QStringLiteral("check"), QStringLiteral("/dev/zero")}
                                            << int(kCliFile);
    }
    void clashingAndBadPlaces()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QVERIFY(writeAll(path(QStringLiteral("damaged.sqlite")), QByteArray(4096, 'x')));
        if (!QFileInfo::exists(path(QStringLiteral("foreign.sqlite")))) {
            // A database another program made: one table of its own.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(path(QStringLiteral("foreign.sqlite")));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE invoices (id INTEGER)")));
            db.close();
        }
        for (QString& a : args) {
            if (a.startsWith(QLatin1Char('@')))
                a = path(a.mid(1));
        }
        Sim sim({QStringLiteral("--pin"), kPin, QStringLiteral("--residents"), QStringLiteral("3")});
        const bool onDevice = args.contains(QStringLiteral("backup"));
        const Run run = runVardex((onDevice ? device(sim, kPin) : QStringList()) + QStringList{QStringLiteral("--json")} + args);
        QVERIFY2(run.status == status, run.err.constData());
        QCOMPARE(run.errorLines().size(), 1);
        const QJsonObject o = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(o.value(QStringLiteral("status")).toInt(), status);
        QVERIFY(!run.err.contains("postgressql") || run.errorLines().first().contains("scheme"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("nowhere"))));
    }
};

QTEST_GUILESS_MAIN(EdgesTest)
#include "tst_edges.moc"
