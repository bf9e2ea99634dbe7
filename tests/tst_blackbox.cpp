// Every `vardex` command from outside: the built program against `vardex-sim` in its own process, on a real
// pseudo-terminal, through the line conditions of the field (silence, a hang-up mid-reply, a damaged line, a
// refused PIN, a missing port, a file that cannot be written). Each case checks the exit status, the one
// line that names the cause, the unit's store afterwards and that no file was half written.
#include "BlackBox.h"
#include "Ser2net.h"

#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"
#include "settings/ParameterRecord.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <optional>
#include <signal.h>

using namespace blackbox;
using namespace vardex;

namespace {

// What a case expects of the unit afterwards.
enum class Unit {
    Unchanged, // as a fresh unit with the same set-up
    Written,   // holds what the command meant to write
    Either,    // the unit took the command before the line went: as it was or as meant
};

// Bytes the unit sends during a direct log-on ("Vardex" to two CRs, "OK" to the PIN and to "f9c").
constexpr int kLogOnBytes = 8 + 8 + 4 + 4;

// The line settings of a terminal device, as stty prints them.
QByteArray lineOf(const QString& device)
{
    QProcess stty;
    stty.start(QStringLiteral("stty"), {QStringLiteral("-F"), device, QStringLiteral("-a")});
    stty.waitForFinished(5000);
    return stty.readAllStandardOutput();
}

const QStringList kUnitSetUp{QStringLiteral("--residents"), QStringLiteral("25"), QStringLiteral("--events"),
                             QStringLiteral("40")};

// BLACKBOX_SHARD=k/n keeps the commands whose place in the list is k modulo n, so CTest can run the
// matrix in parallel parts.
bool inShard(const QByteArray& name)
{
    static int place = 0;
    static QByteArray last;
    if (name != last) {
        last = name;
        ++place;
    }
    const QByteArray shard = qgetenv("BLACKBOX_SHARD");
    const qsizetype slash = shard.indexOf('/');
    if (slash <= 0)
        return true;
    return place % shard.mid(slash + 1).toInt() == shard.left(slash).toInt();
}

// The cases outside the matrix run in part k of the three (all of them when the matrix is not split).
bool inPart(int k)
{
    const QByteArray shard = qgetenv("BLACKBOX_SHARD");
    return shard.isEmpty() || shard.startsWith(QByteArray::number(k) + '/');
}

} // namespace

class BlackBoxTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString m_list;     // a phone list of 12 residents that differs from the unit's
    QString m_settings; // a parameter file with messages and codes of its own

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_list = path(QStringLiteral("list.csv"));
        QByteArray csv = "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\n";
        for (int i = 0; i < 12; ++i)
            csv += "Tenant " + QByteArray::number(i) + "," + QByteArray::number(200 + i) + ",555" +
                   QByteArray::number(1000 + i) + ",,,,\r\n";
        QVERIFY(writeAll(m_list, csv));

        // The parameter file as settings-read writes it from a fresh unit, with codes and messages of its own.
        m_settings = path(QStringLiteral("site.sys"));
        {
            Sim sim(kUnitSetUp);
            QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("settings-read"), m_settings}).status,
                     int(kCliOk));
        }
        ParameterRecord record(388);
        QVERIFY(record.setBytes(readAll(m_settings)));
        for (int i = 0; i < 9; ++i)
            record.setCode(i, QString::number(1000 + i));
        for (int i = 0; i < 10; ++i)
            record.setMessage(i, QStringLiteral("Message %1").arg(i));
        QVERIFY(SaveParameterFile(record, m_settings));
    }

    // The matrix: each device command against each condition.
    void commands_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QStringList>("command"); // "OUT" stands for a fresh output file
        // empty: the simulated unit's; "MODE DELAY [drop|stall N]": through ser2net in front of it (MODE tcp or
        // rfc2217) and a network holding each byte DELAY ms each way, dropped or silent after N bytes of the unit
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cause"); // words of the one "vardex:" line; empty for success
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("fileWritten");

        const auto hangUp = [](int into) {
            return QStringList{QStringLiteral("--hang-up-after"), QString::number(kLogOnBytes + into)};
        };
        const QStringList silent{QStringLiteral("--silent")};
        const QStringList wrongPin{QStringLiteral("--pin"), QStringLiteral("9999")};
        const QString missing = QStringLiteral("/dev/vardex-no-such-port");
        const int same = static_cast<int>(Unit::Unchanged);
        const int written = static_cast<int>(Unit::Written);
        const QString unwritable = QStringLiteral("/nonexistent-folder/out");

        struct Command
        {
            const char* name;
            QStringList args;
            bool writesUnit;
            bool writesFile;
            QStringList damaged; // simulator arguments that damage a line of the first reply
            QString damagedCause;
        };
        const QList<Command> commands{
            {"backup", {QStringLiteral("backup"), QStringLiteral("OUT")}, false, true,
             {QStringLiteral("--bad-line"), QStringLiteral("3")}, QStringLiteral("incomplete")},
            {"restore", {QStringLiteral("--yes"), QStringLiteral("restore"), m_list}, true, false,
             {QStringLiteral("--bad-line"), QStringLiteral("3")}, QStringLiteral("did not download completely")},
            {"sync", {QStringLiteral("--yes"), QStringLiteral("sync"), m_list}, true, false,
             {QStringLiteral("--bad-line"), QStringLiteral("3")}, QStringLiteral("did not download completely")},
            {"settings-read", {QStringLiteral("settings-read"), QStringLiteral("OUT")}, false, true,
             {QStringLiteral("--bad-settings-line"), QStringLiteral("3")}, QStringLiteral("line 3")},
            {"settings-write", {QStringLiteral("settings-write"), m_settings}, true, false,
             {QStringLiteral("--bad-settings-line"), QStringLiteral("3")}, QStringLiteral("line 3")},
            {"events", {QStringLiteral("events"), QStringLiteral("OUT")}, false, true, {}, {}},
            {"set-time", {QStringLiteral("set-time")}, true, false, {}, {}},
        };
        for (const Command& c : commands) {
            const QByteArray n(c.name);
            if (!inShard(n))
                continue;
            QTest::newRow(n + "/clean") << kUnitSetUp << c.args << QString() << int(kCliOk) << QString()
                                        << (c.writesUnit ? written : same) << c.writesFile;
            QTest::newRow(n + "/silent") << kUnitSetUp + silent << c.args << QString() << int(kCliNoReply)
                                         << QStringLiteral("no reply") << same << false;
            // The clock's "OK" is cut, not the command: the unit may have taken it.
            QTest::newRow(n + "/hang-up") << kUnitSetUp + hangUp(3) << c.args << QString() << int(kCliPort)
                                          << QStringLiteral("went away")
                                          << (n == "set-time" ? static_cast<int>(Unit::Either) : same) << false;
            if (!c.damaged.isEmpty()) {
                QTest::newRow(n + "/damaged") << kUnitSetUp + c.damaged << c.args << QString() << int(kCliTransfer)
                                              << c.damagedCause << same << false;
            }
            QTest::newRow(n + "/wrong-pin") << kUnitSetUp + wrongPin << c.args << QString() << int(kCliPin)
                                            << QStringLiteral("refused the PIN") << same << false;
            QTest::newRow(n + "/missing-port") << kUnitSetUp << c.args << missing << int(kCliPort)
                                               << QStringLiteral("not present") << same << false;
            // Through a serial device server, near and far; one that drops or stalls mid-reply is said as a
            // port that went away or a unit that fell silent.
            // Far, for the commands that read (a write's verify doubles the round trips; near shows them).
            const QList<const char*> far = c.writesUnit && n != "set-time" ? QList<const char*>{}
                                           : QList<const char*>{n.size() % 2 ? "tcp 300" : "rfc2217 300"};
            for (const char* through : QList<const char*>{"tcp 50", "rfc2217 50"} + far) {
                QTest::newRow(n + "/" + QByteArray(through).replace(' ', '-')) << kUnitSetUp << c.args << QString::fromLatin1(through)
                                                                              << int(kCliOk) << QString()
                                                                              << (c.writesUnit ? written : same) << c.writesFile;
            }
            QTest::newRow(n + "/server-silent") << kUnitSetUp + silent << c.args << QStringLiteral("rfc2217 50")
                                                << int(kCliNoReply) << QStringLiteral("no reply") << same << false;
            QTest::newRow(n + "/server-drops") << kUnitSetUp << c.args << QStringLiteral("tcp 50 drop %1").arg(kLogOnBytes + 3)
                                               << int(kCliPort) << QStringLiteral("closed the connection")
                                               << static_cast<int>(c.writesUnit ? Unit::Either : Unit::Unchanged) << false;
            QTest::newRow(n + "/server-stalls") << kUnitSetUp << c.args << QStringLiteral("rfc2217 50 stall %1").arg(kLogOnBytes + 3)
                                                << int(kCliNoReply) << QStringLiteral("no reply")
                                                << static_cast<int>(c.writesUnit ? Unit::Either : Unit::Unchanged) << false;
            if (c.writesFile) {
                QStringList args = c.args;
                args.replace(args.indexOf(QStringLiteral("OUT")), unwritable);
                QTest::newRow(n + "/unwritable") << kUnitSetUp << args << QString() << int(kCliFile)
                                                 << QStringLiteral("/nonexistent-folder") << same << false;
            } else if (c.args.size() > 1) {
                QStringList args = c.args;
                args.replace(args.size() - 1, unwritable);
                QTest::newRow(n + "/unreadable") << kUnitSetUp << args << QString() << int(kCliFile)
                                                 << QStringLiteral("/nonexistent-folder") << same << false;
            }
        }
    }

    void commands()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QStringList, command);
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, cause);
        QFETCH(int, unit);
        QFETCH(bool, fileWritten);

        QByteArray before;
        {
            Sim fresh(simArgs);
            before = fresh.state();
        }
        QVERIFY(!before.isEmpty());

        Sim sim(simArgs);
        QVERIFY(!sim.device().isEmpty());
        QTemporaryDir out;
        const QString outFile = out.filePath(QStringLiteral("out"));
        if (command.contains(QStringLiteral("OUT")))
            command.replace(command.indexOf(QStringLiteral("OUT")), outFile);
        const QStringList through = port.split(QLatin1Char(' '));
        const bool server = through.first() == QStringLiteral("tcp") || through.first() == QStringLiteral("rfc2217");
        QTemporaryDir serverFolder;
        std::optional<test::Ser2net> ser2net;
        std::optional<test::NetRelay> network;
        if (server) {
            if (test::Ser2net::program().isEmpty())
                QSKIP("ser2net is not installed (scripts/setup.sh installs it)");
            ser2net.emplace(sim.device(), through.first() == QStringLiteral("rfc2217"), serverFolder.path(),
                            QStringLiteral("9600n82"));
            network.emplace(QStringLiteral(NET_RELAY_PATH), ser2net->address(), through.value(1).toInt(),
                            through.value(3, QStringLiteral("-1")).toInt(), through.value(2) == QStringLiteral("stall"));
            QVERIFY(ser2net->running() && network->running());
        }
        const QStringList connection{QStringLiteral("--port"), server ? network->address() : port.isEmpty() ? sim.device() : port,
                                     QStringLiteral("--pin"), QStringLiteral("1234")};
        const Run run = runVardex(connection + command);
        network.reset();
        ser2net.reset();
        const QList<QByteArray> said = run.errorLines();

        QVERIFY2(run.status == status, qPrintable(QStringLiteral("exit %1, expected %2; stderr:\n%3")
                                                      .arg(run.status)
                                                      .arg(status)
                                                      .arg(QString::fromLocal8Bit(run.err))));
        if (cause.isEmpty()) {
            QVERIFY2(said.isEmpty(), run.err.constData());
        } else {
            QVERIFY2(said.size() == 1, run.err.constData());
            QVERIFY2(said.first().contains(cause.toLocal8Bit()), said.first().constData());
        }
        QCOMPARE(QFile::exists(outFile), fileWritten);
        // A temporary file of a save that did not complete is never left behind.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), fileWritten ? 1 : 0);

        const QByteArray after = sim.state();
        // A file or a port that cannot be used is found before the log-on: nothing reaches the unit.
        if (status == kCliFile || (!port.isEmpty() && !server))
            QVERIFY2(sim.commands().isEmpty(), sim.commands().join(' ').constData());
        if (static_cast<Unit>(unit) == Unit::Unchanged) {
            // A unit that hung up before the test asked keeps what it had; one never reached has it too.
            if (!after.isEmpty())
                QCOMPARE(after, before);
        } else if (static_cast<Unit>(unit) == Unit::Written) {
            QVERIFY(after != before);
        }
    }

    // What the writing commands leave on the unit, read back from outside by another command.
    void writesReadBack()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        Sim sim(kUnitSetUp);
        QVERIFY(runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("restore"), m_list}).status ==
                kCliOk);
        const QString back = path(QStringLiteral("back.csv"));
        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("backup"), back}).status, int(kCliOk));
        const QByteArray list = readAll(back);
        QCOMPARE(list.count("\r\n"), 13);
        for (int i = 0; i < 12; ++i)
            QVERIFY(list.contains("Tenant " + QByteArray::number(i) + ",")); // every resident, none of the old ones
        QVERIFY(!list.contains("Resident"));
        // Sync of the list the unit holds writes nothing.
        const Run same = runVardex(device(sim) + QStringList{QStringLiteral("--json"), QStringLiteral("sync"), back});
        QCOMPARE(same.status, int(kCliOk));
        QCOMPARE(QJsonDocument::fromJson(same.out).object().value(QStringLiteral("written")).toInt(-1), 0);
        QCOMPARE(QJsonDocument::fromJson(same.out).object().value(QStringLiteral("unchanged")).toInt(), 12);

        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("settings-write"), m_settings}).status, int(kCliOk));
        const QList<QByteArray> named = sim.stateLines("named");
        QVERIFY(named.contains("m0 Message 0"));
        QVERIFY(named.contains("m9 Message 9"));
    }

    // Every file writer gives the same bytes in every locale; only the event file's computer time differs,
    // and that holds nothing the code page lacks, and no empty brackets.
    void filesUnderLocales_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "es_ES", "ca_ES", "hr_HR", "fa_IR", "ja_JP"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void filesUnderLocales()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        QFETCH(QString, locale);
        auto files = [this](const QString& lc) {
            QTemporaryDir folder;
            QList<QByteArray> bytes;
            for (const QString& command : {QStringLiteral("backup"), QStringLiteral("settings-read"),
                                           QStringLiteral("events")}) {
                Sim sim(kUnitSetUp);
                const QString file = folder.filePath(command);
                const Run run = runVardex(device(sim) + QStringList{command, file}, {},
                                          {QStringLiteral("LC_ALL=%1.UTF-8").arg(lc), QStringLiteral("LANG=")});
                bytes.append(run.status == kCliOk ? readAll(file) : QByteArray());
            }
            return bytes;
        };
        const QList<QByteArray> plain = files(QStringLiteral("C"));
        const QList<QByteArray> local = files(locale);
        QCOMPARE(local.size(), 3);
        QVERIFY(!plain.at(0).isEmpty() && !plain.at(1).isEmpty() && !plain.at(2).isEmpty());
        QCOMPARE(local.at(0), plain.at(0));
        QCOMPARE(local.at(1), plain.at(1));
        QList<QByteArray> events = local.at(2).split('\n');
        QList<QByteArray> plainEvents = plain.at(2).split('\n');
        QCOMPARE(events.size(), plainEvents.size());
        const QByteArray computer = events.at(1);
        QVERIFY2(computer.startsWith("Current time when Loaded was: "), computer.constData());
        for (const char* leftover : {"()", "[]", "?", " ,", "  \r"})
            QVERIFY2(!computer.contains(leftover), computer.constData());
        for (char c : computer)
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\r', computer.constData());
        events.removeAt(1);
        plainEvents.removeAt(1);
        QCOMPARE(events, plainEvents);
    }

    // The PIN never stands in the trace, however the reply is cut into batches (here a byte at a time, which
    // the trace joins again into a line an entry).
    void pinMaskedInEveryBatch()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        Sim sim(kUnitSetUp + QStringList{QStringLiteral("--split"), QStringLiteral("1"), QStringLiteral("--pin"),
                                         QStringLiteral("4711")});
        const QString trace = path(QStringLiteral("pin.trace"));
        const Run run = runVardex(QStringList{QStringLiteral("--port"), sim.device(), QStringLiteral("--pin"),
                                              QStringLiteral("4711"), QStringLiteral("--trace"), trace,
                                              QStringLiteral("settings-read"), path(QStringLiteral("pin.sys"))});
        QCOMPARE(run.status, int(kCliOk));
        // The received text, batch after batch, joined again.
        QByteArray received;
        int batches = 0;
        for (const QByteArray& line : readAll(trace).split('\n')) {
            const qsizetype at = line.indexOf(" ms  <  ");
            if (at < 0)
                continue;
            const qsizetype end = line.lastIndexOf("  [");
            received += line.mid(at + 8, end - at - 8);
            ++batches;
        }
        const qsizetype lines = received.count("\\r\\n");
        QVERIFY2(lines > 10, received.constData());
        QVERIFY2(batches >= lines, "the trace holds the reply in fewer entries than lines");
        QVERIFY(received.contains("****"));
        QVERIFY(!received.contains("4711"));
    }

    // A damaged settings reply, whatever the damage, fills nothing and saves nothing; the message names it.
    void damagedSettingsReply_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("line 5 missing") << QStringLiteral("drop:ra:5");
        QTest::newRow("line 5 doubled") << QStringLiteral("double:ra:5");
        QTest::newRow("lines 3 and 4 run together") << QStringLiteral("merge:ra:3");
        QTest::newRow("an extra OK") << QStringLiteral("extra-ok:ra");
        QTest::newRow("one line short") << QStringLiteral("short:ra");
    }
    void damagedSettingsReply()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        QFETCH(QString, damage);
        Sim sim(kUnitSetUp + QStringList{QStringLiteral("--damage"), damage});
        const QString file = path(QStringLiteral("damaged.sys"));
        QFile::remove(file);
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("settings-read"), file});
        QCOMPARE(run.status, int(kCliTransfer));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains("reply"), run.err.constData());
    }

    // The field's faults, one case each, from outside.
    void restoreWithErrorsIsRefusedFirst()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        const QString bad = path(QStringLiteral("bad.csv"));
        QVERIFY(writeAll(bad, "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\nAnna,abc,555-1234,,,,\r\n"
                              "Ben,101,5551,,,,\r\nCleo,101,5552,,,,\r\n"));
        Sim sim(kUnitSetUp);
        const Run refused = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("restore"), bad});
        QCOMPARE(refused.status, int(kCliListErrors));
        QCOMPARE(refused.errorLines().size(), 1);
        QVERIFY(refused.err.contains("room \"abc\" is not a number"));
        const Run forced = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("--force"),
                                                               QStringLiteral("restore"), bad});
        QCOMPARE(forced.status, int(kCliOk));
        // The refused run sent nothing: the one log-on is --force's.
        const QList<QByteArray> commands = sim.commands();
        QCOMPARE(commands.count("x<CR>"), 1);
        QCOMPARE(sim.stateLines("slot").size(), 3);
    }

    void checkReportsWhatTheUnitCannotStore_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // A name's line break becomes a space (listed as a change); one in a room cannot be mended.
        QTest::newRow("a line break in a cell") << QByteArray("Name;RoomNumber\r\nAnna;\"10\r\n1\"\r\n")
                                                << int(kCliListErrors) << QStringLiteral("line break");
        QTest::newRow("a character the unit lacks") << QByteArray("Name;RoomNumber\r\n\xc5\x81ukasz;101\r\n")
                                                    << int(kCliListErrors) << QStringLiteral("line 2: '\u0141'");
        QTest::newRow("a trailing empty column")
            << QByteArray("Name;RoomNumber;\r\nAnna;101;\r\n") << int(kCliOk) << QStringLiteral("1 record, 0 problems");
        QTest::newRow("a repeated column keeps its value")
            << QByteArray("Name;RoomNumber;Name\r\nAnna;101;\r\n") << int(kCliOk)
            << QStringLiteral("given twice");
        QTest::newRow("the columns as recognised") << QByteArray("Apt;Tel\r\n12;+1 555-1234\r\n") << int(kCliOk)
                                                   << QStringLiteral("column: 1 \"Apt\" as RoomNumber\ncolumn: 2 \"Tel\" as PHnumber\n");
        QTest::newRow("what was changed") << QByteArray("Apt;Tel\r\n12;+1 555-1234\r\n") << int(kCliOk)
                                          << QStringLiteral("changed: line 2: PHnumber \"+1 555-1234\" became \"0015551234\"");
        QTest::newRow("CR-only line ends count lines")
            << QByteArray("Name;RoomNumber\r\"A\rB\";1\rZo\xc3\xab \xe2\x9c\x93;2\r") << int(kCliListErrors)
            << QStringLiteral("line 4: '\u2713'");
    }
    void checkReportsWhatTheUnitCannotStore()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(QString, says);
        const QString list = path(QStringLiteral("sheet.csv"));
        QVERIFY(writeAll(list, file));
        const Run run = runVardex({QStringLiteral("--spreadsheet"), QStringLiteral("check"), list});
        QVERIFY2(run.status == status, run.out.constData());
        QVERIFY2(QString::fromUtf8(run.out).contains(says), run.out.constData());
    }

    void backupNeverReplacesAGoodFile()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        const QString good = path(QStringLiteral("good.csv"));
        {
            Sim sim(kUnitSetUp);
            QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("backup"), good}).status, int(kCliOk));
        }
        const QByteArray before = readAll(good);
        // A reply still arriving at the time limit: 200 residents at the line's real rate, the program's
        // waits cut to a hundredth. (Backups of its own: a journal another test left for the same device would
        // have a few slots read first, at a pace these waits do not allow.)
        QTemporaryDir backups;
        const QStringList ownBackups{QStringLiteral("VARDEX_BACKUP_DIR=") + backups.path()};
        Sim sim({QStringLiteral("--residents"), QStringLiteral("200"), QStringLiteral("--paced")}, 1.0);
        const QStringList slow{QStringLiteral("--time-scale"), QStringLiteral("0.01"), QStringLiteral("--json")};
        const Run run = runVardex(slow + device(sim) + QStringList{QStringLiteral("backup"), good}, {}, ownBackups);
        QCOMPARE(run.status, int(kCliTransfer));
        QCOMPARE(readAll(good), before);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value(QStringLiteral("complete")).toBool(true), false);
        // At the time limit, or fallen silent where a loaded machine stalls the unit longer than the idle wait.
        QVERIFY2(run.errorLines().value(0).contains("the download was incomplete"), run.err.constData());
        // --partial keeps what arrived, in a new file only.
        const QString partial = path(QStringLiteral("partial.csv"));
        QFile::remove(partial);
        Sim again({QStringLiteral("--residents"), QStringLiteral("200"), QStringLiteral("--paced")}, 1.0);
        QCOMPARE(runVardex(slow + device(again) + QStringList{QStringLiteral("--partial"), QStringLiteral("backup"),
                                                              partial},
                           {}, ownBackups)
                     .status,
                 int(kCliTransfer));
        QVERIFY(readAll(partial).count("\r\n") > 1);
    }

    void restoreSaysWhatTheUnitHolds()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        // The erase is never confirmed: a transfer error that says the unit may be part erased (not exit 8).
        {
            QTemporaryDir backups; // the journal it leaves is no other test's
            Sim sim(kUnitSetUp + QStringList{QStringLiteral("--silent-to"), QStringLiteral("f5a")});
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("restore"), m_list},
                                      {}, {QStringLiteral("VARDEX_BACKUP_DIR=") + backups.path()});
            QCOMPARE(run.status, int(kCliTransfer));
            QVERIFY2(run.errorLines().value(0).contains("did not confirm the erase"), run.err.constData());
        }
        // The device goes away mid-upload: exit 3, with what was written. (Backups of its own: the unit above
        // may have answered on the same device and left a journal, whose slots would be read first.)
        {
            QTemporaryDir backups;
            Sim sim(kUnitSetUp + QStringList{QStringLiteral("--hang-up-after"), QStringLiteral("1500")});
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("restore"), m_list},
                                      {}, {QStringLiteral("VARDEX_BACKUP_DIR=") + backups.path()});
            QCOMPARE(run.status, int(kCliPort));
            QCOMPARE(run.errorLines().size(), 1);
            QVERIFY2(run.errorLines().first().contains("went away") &&
                         run.errorLines().first().contains("The unit was erased and now holds"),
                     run.err.constData());
        }
    }

    // Without --yes the download comes first (the window's default), and a prompt's Ctrl-C ends at once.
    void promptsDefaultAndCtrlC()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        {
            Sim sim(kUnitSetUp);
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("restore"), m_list}, "\n\n");
            QCOMPARE(run.status, int(kCliStopped));
            const QList<QByteArray> commands = sim.commands();
            QVERIFY(commands.contains("d<CR>"));
            for (const QByteArray& c : commands)
                QVERIFY2(!c.startsWith("f5a") && !c.startsWith('w'), c.constData());
        }
        {
            Sim sim(kUnitSetUp);
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("restore"), m_list}, {}, {},
                                      [](QProcess& p) {
                                          // Standard input stays open: the prompt waits for an answer.
                                          while (!p.readAllStandardError().contains("[Y/n]") &&
                                                 p.waitForReadyRead(20000)) {
                                          }
                                          ::kill(static_cast<pid_t>(p.processId()), SIGINT);
                                      },
                                      /*keepInputOpen=*/true);
            QCOMPARE(run.status, int(kCliCancelled));
            for (const QByteArray& c : sim.commands())
                QVERIFY2(!c.startsWith("f5a") && !c.startsWith('w') && c != "d<CR>", c.constData());
        }
    }

    void portAndPinCauses_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("not a serial device") << QStringList() << QStringLiteral("/dev/null") << int(kCliPort)
                                             << QStringLiteral("not a serial device");
        QTest::newRow("a modem without --remote")
            << QStringList{QStringLiteral("--modem"), QStringLiteral("connect")} << QString() << int(kCliNoReply)
            << QStringLiteral("answered the PIN with");
    }
    void portAndPinCauses()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        QFETCH(QStringList, simArgs);
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, says);
        Sim sim(kUnitSetUp + simArgs);
        const Run run = runVardex({QStringLiteral("--port"), port.isEmpty() ? sim.device() : port,
                                   QStringLiteral("--pin"), QStringLiteral("1234"), QStringLiteral("set-time")});
        QCOMPARE(run.status, status);
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains(says.toLocal8Bit()), run.err.constData());
        QVERIFY(!run.errorLines().first().contains("refused the PIN"));
    }

    // The unit's process killed mid-reply (a real hang-up from outside): off line at once, exit 3, one line
    // naming the device, no file.
    void simulatorKilledMidReply()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        Sim sim({QStringLiteral("--residents"), QStringLiteral("200"), QStringLiteral("--paced")}, 1.0);
        const QString file = path(QStringLiteral("killed-unit.csv"));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("backup"), file}, {}, {},
                                  [&sim](QProcess&) {
                                      for (int i = 0; i < 200 && !sim.commands().contains("d<CR>"); ++i)
                                          QTest::qWait(50);
                                      QTest::qWait(100);
                                      sim.killHard();
                                  });
        QCOMPARE(run.status, int(kCliPort));
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains(sim.device().toLocal8Bit()) &&
                     run.errorLines().first().contains("went away"),
                 run.err.constData());
        QVERIFY(!QFile::exists(file));
    }

    // Sync through the real programs, cut at each write in turn (refused, or the unit silent from there on):
    // every resident of the list keeps their slot, as before or as meant; a Sync on a whole line then leaves
    // the unit holding the list.
    void syncCutAtEveryWrite()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        // The unit: two Smiths among its residents (pairing by name once put one into the other's slot).
        const QString unitList = path(QStringLiteral("sync-unit.csv"));
        QByteArray unitCsv = "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\n"
                             "Smith,1,5550001,,,,030\r\nSmith,2,5550002,,,,032\r\n";
        for (int i = 0; i < 10; ++i)
            unitCsv += "Resident " + QByteArray::number(i) + "," + QByteArray::number(10 + i) + ",555010" +
                       QByteArray::number(i) + ",,,," + slotAddressText(kFirstSlot + (2 + i) * kSlotStep).toLatin1() +
                       "\r\n";
        QVERIFY(writeAll(unitList, unitCsv));
        const QStringList setUp{QStringLiteral("--load"), unitList};
        // The list: the unit's own with both Smiths' phones and another's edited, one resident dropped, a
        // newcomer, all in another order.
        QList<QByteArray> lines = unitCsv.split('\n');
        lines.removeAll(QByteArray());
        const QByteArray header = lines.takeFirst();
        for (int i : {0, 1, 5})
            lines[i].replace(",555", ",777");
        lines.removeAt(9);
        lines.append("Newcomer,300,5559999,,,,\r");
        std::reverse(lines.begin(), lines.end());
        const QString list = path(QStringLiteral("sync-list.csv"));
        QVERIFY(writeAll(list, header + '\n' + lines.join('\n') + '\n'));

        QByteArray whole;
        for (int k = 0; k <= 5; ++k) {
            const QString cut = QString::number(k) + (k % 2 ? QStringLiteral(":silent") : QString());
            Sim sim(setUp + QStringList{QStringLiteral("--cut-writes"), cut});
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), list});
            QVERIFY2(run.status == kCliTransfer || (k == 5 && run.status == kCliOk), run.err.constData());
            // Read the unit's store: every slot of the list holds its resident as before or as meant.
            QMap<QByteArray, QByteArray> held;
            for (const QByteArray& line : sim.stateLines("slot"))
                held.insert(line.left(3), line.mid(4));
            Sim fresh(setUp);
            QMap<QByteArray, QByteArray> before;
            for (const QByteArray& line : fresh.stateLines("slot"))
                before.insert(line.left(3), line.mid(4));
            for (const QByteArray& line : lines) {
                const QByteArray address = line.trimmed().split(',').value(6);
                if (address.isEmpty())
                    continue;
                const QByteArray name = line.split(',').value(0);
                QVERIFY2(held.value(address).endsWith(name), qPrintable(QStringLiteral("cut %1: slot %2 holds \"%3\"")
                                                                           .arg(cut, QString::fromLatin1(address),
                                                                                QString::fromLatin1(held.value(address)))));
                const bool asBefore = held.value(address) == before.value(address);
                const bool asMeant = held.value(address).contains(line.split(',').value(2));
                QVERIFY2(asBefore || asMeant, qPrintable(cut));
            }
        }
        // A whole line: the list, exactly.
        Sim sim(setUp);
        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), list}).status,
                 int(kCliOk));
        const QString back = path(QStringLiteral("sync-back.csv"));
        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("backup"), back}).status, int(kCliOk));
        QCOMPARE(readAll(back).count("\r\n"), lines.size() + 1);
        QVERIFY(readAll(back).contains("Newcomer,300,5559999"));
        QVERIFY(!readAll(back).contains("Resident 7,")); // the one dropped
    }

    // An upload cut by a refused write, a silent unit, a hang-up or the program killed (SIGKILL), after a
    // write index drawn from a fixed seed: the next log-on says so, and resume finishes it from the journal
    // (restore after its erase, sync after any of its writes). A sync's cut leaves every resident of the list
    // on the unit as before or as meant.
    void uploadCutThenResumed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("cut");
        for (const char* command : {"restore", "sync"}) {
            for (const char* cut : {"refused", "silent", "hangup", "killed"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(command), QLatin1String(cut))))
                    << QString::fromLatin1(command) << QString::fromLatin1(cut);
        }
    }
    void uploadCutThenResumed()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        QFETCH(QString, command);
        QFETCH(QString, cut);
        const quint32 seed = 20261213u + static_cast<quint32>(qHash(command + cut) % 1000);
        QRandomGenerator random(seed);
        const QString row = command + QLatin1Char('-') + cut;
        QByteArray header = "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\n";
        QByteArray unitCsv = header;
        QList<QByteArray> records;
        for (int i = 0; i < 20; ++i) {
            records.append("Resident " + QByteArray::number(i) + "," + QByteArray::number(10 + i) + ",555010" +
                           QByteArray::number(i) + ",,,," +
                           slotAddressText(kFirstSlot + 3 * i * kSlotStep).toLatin1());
            unitCsv += records.last() + "\r\n";
        }
        const QString unitFile = path(row + QStringLiteral("-unit.csv"));
        QVERIFY(writeAll(unitFile, unitCsv));
        // restore: another list, with no slots; sync: the unit's own, edited.
        QList<QByteArray> list;
        for (int i = 0; i < 20; ++i) {
            if (command == QLatin1String("restore")) {
                list.append("Tenant " + QByteArray::number(i) + "," + QByteArray::number(200 + i) + ",555200" +
                            QByteArray::number(i) + ",,,,");
            } else if (i % 4 != 3) {
                list.append(i % 2 ? QByteArray(records.at(i)).replace(",555", ",777") : records.at(i));
            }
        }
        if (command == QLatin1String("sync"))
            list << "Newcomer A,300,5553001,,,," << "Newcomer B,301,5553002,,,,";
        const QString listFile = path(row + QStringLiteral("-list.csv"));
        QVERIFY(writeAll(listFile, header + list.join("\r\n") + "\r\n"));
        const int writes = command == QLatin1String("restore") ? 20 : 12; // sync: 5 changed, 2 added, 5 emptied
        const int k = 1 + random.bounded(writes - 1);
        qInfo("%s: seed %u, cut after write %d of %d", qPrintable(row), seed, k, writes);

        const QString link = path(row + QStringLiteral("-unit"));
        const QStringList env{QStringLiteral("VARDEX_BACKUP_DIR=") + path(row + QStringLiteral("-backups"))};
        QStringList simArgs{QStringLiteral("--load"), unitFile, QStringLiteral("--link"), link};
        if (cut == QLatin1String("killed")) {
            simArgs << QStringLiteral("--paced"); // the line's own rate, so the kill lands mid-upload
        } else {
            simArgs << QStringLiteral("--cut-writes")
                    << QString::number(k) + (cut == QLatin1String("refused") ? QString() : QLatin1Char(':') + cut);
        }
        QByteArray state;
        {
            Sim sim(simArgs);
            const Run run = runVardex(
                device(sim) + QStringList{QStringLiteral("--yes"), command, listFile}, {}, env, [&](QProcess& p) {
                    if (cut != QLatin1String("killed"))
                        return;
                    // Killed once the unit has taken k record writes ("w" and a slot; the erase is "f5a").
                    QVERIFY(sim.waitForCommands("w", k));
                    p.kill();
                });
            QVERIFY2(run.status != kCliOk, run.err.constData());
            state = sim.state();
        }
        const QString stateFile = path(row + QStringLiteral("-state.txt"));
        QVERIFY(writeAll(stateFile, state));
        QMap<QByteArray, QByteArray> held;
        for (const QByteArray& line : state.split('\n')) {
            if (line.startsWith("slot "))
                held.insert(line.mid(5, 3), line.mid(9));
        }
        if (command == QLatin1String("sync")) {
            for (const QByteArray& line : list) {
                const QByteArray address = line.split(',').value(6);
                if (address.isEmpty())
                    continue;
                QVERIFY2(held.value(address).endsWith(line.split(',').value(0)),
                         qPrintable(QStringLiteral("slot %1 holds \"%2\"")
                                        .arg(QString::fromLatin1(address), QString::fromLatin1(held.value(address)))));
            }
        }

        // The unit whole again, holding what the cut left.
        Sim sim({QStringLiteral("--state"), stateFile, QStringLiteral("--link"), link});
        const Run note = runVardex(device(sim) + QStringList{QStringLiteral("set-time")}, {}, env);
        QCOMPARE(note.status, int(kCliOk));
        QVERIFY2(note.err.contains("was cut at record"), note.err.constData());
        const Run resume = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("resume")}, {}, env);
        QVERIFY2(resume.status == kCliOk, resume.err.constData());
        QVERIFY(!runVardex(device(sim) + QStringList{QStringLiteral("set-time")}, {}, env).err.contains("was cut"));
        QList<QByteArray> names;
        for (const QByteArray& line : sim.stateLines("slot"))
            names.append(line.mid(line.lastIndexOf('?') + 1));
        QList<QByteArray> meant;
        for (const QByteArray& line : list)
            meant.append(line.split(',').value(0));
        std::sort(names.begin(), names.end());
        std::sort(meant.begin(), meant.end());
        QCOMPARE(names, meant);
    }

    // sync --base: a change made on the keypad since the base is kept; a slot both changed refuses the sync
    // (exit 10, nothing written) until --keep-unit or --keep-mine settles it.
    void syncKeepsKeypadChanges()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        const QByteArray header = "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\n";
        const QString base = path(QStringLiteral("base.csv"));
        QVERIFY(writeAll(base, header + "Smith,1,5550001,,,,030\r\nJones,2,5550002,,,,032\r\nBrown,3,5550003,,,,034\r\n"));
        // On the keypad: Smith's phone and Brown's room; in the file: Smith's phone otherwise, and Jones's.
        const QString keypad = path(QStringLiteral("keypad.csv"));
        QVERIFY(writeAll(keypad, header + "Smith,1,5559991,,,,030\r\nJones,2,5550002,,,,032\r\nBrown,4,5550003,,,,034\r\n"));
        const QString mine = path(QStringLiteral("mine.csv"));
        QVERIFY(writeAll(mine, header + "Smith,1,5558881,,,,030\r\nJones,2,5558882,,,,032\r\nBrown,3,5550003,,,,034\r\n"));
        const QStringList sync{QStringLiteral("--yes"), QStringLiteral("sync"), QStringLiteral("--base"), base, mine};
        const auto slotsOf = [](Sim& sim) {
            QByteArray all;
            for (const QByteArray& line : sim.stateLines("slot"))
                all += line + '\n';
            return all;
        };
        QByteArray before;
        {
            Sim sim({QStringLiteral("--load"), keypad});
            before = slotsOf(sim);
        }
        {
            Sim sim({QStringLiteral("--load"), keypad});
            const Run run = runVardex(device(sim) + sync);
            QCOMPARE(run.status, int(kCliConflict));
            QVERIFY2(run.err.contains("slot 030") && !run.err.contains("slot 034"), run.err.constData());
            QCOMPARE(slotsOf(sim), before);
        }
        for (const QString& side : {QStringLiteral("--keep-mine"), QStringLiteral("--keep-unit")}) {
            Sim sim({QStringLiteral("--load"), keypad});
            const Run run = runVardex(device(sim) + QStringList{side, QStringLiteral("--json")} + sync);
            QCOMPARE(run.status, int(kCliOk));
            const QJsonObject result = QJsonDocument::fromJson(run.out).object();
            QCOMPARE(result.value(QStringLiteral("conflicts")).toInt(), 1);
            QCOMPARE(result.value(QStringLiteral("keptFromUnit")).toInt(), 1);
            const QByteArray now = slotsOf(sim);
            QVERIFY2(now.contains(side == QLatin1String("--keep-mine") ? "5558881" : "5559991"), now.constData());
            QVERIFY2(now.contains("5558882") && now.contains("4???"), now.constData()); // Jones's edit, Brown's room
        }
        // A base that is not a download (records without their slot) is refused before the log-on.
        Sim sim({QStringLiteral("--load"), keypad});
        QVERIFY(writeAll(path(QStringLiteral("nobase.csv")), header + "Smith,1,5550001,,,,\r\n"));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"),
                                                            QStringLiteral("--base"), path(QStringLiteral("nobase.csv")), mine});
        QCOMPARE(run.status, int(kCliFile));
        QVERIFY(sim.commands().isEmpty());
    }

    // A site through the real programs: added, backed up and synced by name, its history and the difference
    // between snapshots, a snapshot written back as a phone list, a resident found, then removed. Bad names,
    // an unknown site and a damaged database are refused with their own statuses.
    void sitesFromTheCommandLine()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        const QStringList env{QStringLiteral("VARDEX_DATABASE=") + path(QStringLiteral("sites.sqlite")),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + path(QStringLiteral("site-backups"))};
        const QString link = path(QStringLiteral("elm-unit"));
        Sim sim({QStringLiteral("--residents"), QStringLiteral("12"), QStringLiteral("--events"), QStringLiteral("20"),
                 QStringLiteral("--link"), link});
        const auto vardex = [&](const QStringList& args) { return runVardex(args, {}, env); };
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm Court"), QStringLiteral("--port"),
                         link, QStringLiteral("--note"), QStringLiteral("12 Elm St")})
                     .status,
                 int(kCliOk));
        const Run duplicate = vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("ELM COURT"),
                                      QStringLiteral("--port"), link});
        QCOMPARE(duplicate.status, int(kCliFile));
        QVERIFY2(duplicate.err.contains("already"), duplicate.err.constData());
        // A name that cannot be one is the command line's mistake (2); a look-alike of one taken is taken.
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("A/B"), QStringLiteral("--port"), link}).status,
                 int(kCliUsage));
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm\u200bCourt"), QStringLiteral("--port"),
                         link})
                     .status,
                 int(kCliUsage));
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm\u00a0Court"), QStringLiteral("--port"),
                         link})
                     .status,
                 int(kCliFile));
        // A name the window may give: one that begins with '-' is addressed after "--"; "Café" with one é or
        // with e and its accent is one name.
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("--port"), link, QStringLiteral("--"),
                         QStringLiteral("-dash")})
                     .status,
                 int(kCliOk));
        const Run dashed = vardex({QStringLiteral("site"), QStringLiteral("show"), QStringLiteral("-dash")});
        QCOMPARE(dashed.status, int(kCliUsage));
        QVERIFY2(dashed.err.contains("goes after --"), dashed.err.constData());
        QVERIFY(vardex({QStringLiteral("site"), QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-dash")}).out.startsWith("-dash  "));
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QString::fromUtf8("Caf\xc3\xa9"), QStringLiteral("--port"), link}).status,
                 int(kCliOk));
        const Run decomposed = vardex({QStringLiteral("site"), QStringLiteral("add"), QString::fromUtf8("Cafe\xcc\x81"),
                                       QStringLiteral("--port"), link});
        QCOMPARE(decomposed.status, int(kCliFile));
        QVERIFY2(decomposed.err.contains("already"), decomposed.err.constData());
        for (const QString& name : {QStringLiteral("-dash"), QString::fromUtf8("Cafe\xcc\x81")})
            QCOMPARE(vardex({QStringLiteral("--yes"), QStringLiteral("site"), QStringLiteral("remove"), QStringLiteral("--"), name}).status,
                     int(kCliOk));

        const QStringList elm{QStringLiteral("--site"), QStringLiteral("Elm Court"), QStringLiteral("--pin"), QStringLiteral("1234")};
        const QString first = path(QStringLiteral("elm-1.csv"));
        QCOMPARE(vardex(elm + QStringList{QStringLiteral("backup"), first}).status, int(kCliOk));
        QByteArray edited = readAll(first);
        edited.replace(edited.indexOf(",555"), 4, ",777");
        const QString mine = path(QStringLiteral("elm-edited.csv"));
        QVERIFY(writeAll(mine, edited));
        const Run sync = vardex(elm + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), mine});
        QVERIFY2(sync.status == kCliOk, sync.err.constData());

        const Run history = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"), QStringLiteral("Elm Court")});
        const QJsonArray snapshots = QJsonDocument::fromJson(history.out).array();
        QStringList operations;
        for (const QJsonValue& v : snapshots)
            operations.append(v.toObject().value(QStringLiteral("operation")).toString());
        // Newest first: the list the sync left (it read and wrote the changed slot, from the backup's list),
        // the backup's download.
        QCOMPARE(operations, (QStringList{QStringLiteral("derived sync"), QStringLiteral("download")}));
        const Run diff = vardex({QStringLiteral("site"), QStringLiteral("diff"), QStringLiteral("Elm Court")});
        QCOMPARE(diff.status, int(kCliOk));
        QVERIFY2(diff.out.contains("1 changed") && diff.out.contains("-> \"777"), diff.out.constData());
        // From the newest alone: against the one before it, never backwards.
        const QString newest = QString::number(snapshots.first().toObject().value(QStringLiteral("id")).toInteger());
        const Run fromNewest = vardex({QStringLiteral("site"), QStringLiteral("diff"), QStringLiteral("Elm Court"), newest});
        QCOMPARE(fromNewest.out, diff.out);
        const QString back = path(QStringLiteral("elm-back.csv"));
        const QString oldest = QString::number(snapshots.last().toObject().value(QStringLiteral("id")).toInteger());
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("restore"), QStringLiteral("Elm Court"), oldest, back}).status,
                 int(kCliOk));
        QCOMPARE(readAll(back), readAll(first));
        const Run found = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("find"), QStringLiteral("777")});
        QCOMPARE(QJsonDocument::fromJson(found.out).array().size(), 1);
        const Run list = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("list")});
        const QJsonObject site = QJsonDocument::fromJson(list.out).array().first().toObject();
        QCOMPARE(site.value(QStringLiteral("residents")).toInt(), 12);
        QCOMPARE(site.value(QStringLiteral("note")).toString(), QStringLiteral("12 Elm St"));
        // Through the bare port, the unit is recognised.
        const Run bare = vardex({QStringLiteral("--json"), QStringLiteral("--port"), link, QStringLiteral("--pin"), QStringLiteral("1234"),
                                 QStringLiteral("backup"), path(QStringLiteral("elm-bare.csv"))});
        QCOMPARE(bare.status, int(kCliOk));
        QVERIFY2(bare.err.contains("looks like \"Elm Court\": 12 of 12 residents match"), bare.err.constData());
        QCOMPARE(QJsonDocument::fromJson(bare.out).object().value(QStringLiteral("looksLike")).toArray(),
                 QJsonArray{QStringLiteral("Elm Court")});
        // Two event downloads: the site's event history holds each event once, with its resident.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(vardex(elm + QStringList{QStringLiteral("events"), path(QStringLiteral("elm.Evt"))}).status, int(kCliOk));
        const Run events = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("events"), QStringLiteral("Elm Court")});
        const QJsonArray eventRows = QJsonDocument::fromJson(events.out).array();
        QCOMPARE(eventRows.size(), 20);
        // The second download's snapshot: the same log at another time is no change.
        const Run eventHistory = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"), QStringLiteral("Elm Court")});
        const QJsonObject lastEvents = QJsonDocument::fromJson(eventHistory.out).array().first().toObject();
        QCOMPARE(lastEvents.value(QStringLiteral("kind")).toString(), QStringLiteral("events"));
        QCOMPARE(lastEvents.value(QStringLiteral("changes")).toArray().first().toString(), QStringLiteral("no new events"));
        const Run none = vardex({QStringLiteral("site"), QStringLiteral("events"), QStringLiteral("Elm Court"), QStringLiteral("--room"),
                                 QStringLiteral("999")});
        QCOMPARE(none.status, int(kCliOk));
        QVERIFY2(none.out.isEmpty() && none.err.contains("No events of \"Elm Court\" match."), none.err.constData());
        QVERIFY(vardex({QStringLiteral("site"), QStringLiteral("list")}).out.contains("  last backup 20"));
        QCOMPARE(eventRows.first().toObject().value(QStringLiteral("resident")).toString(), QStringLiteral("Resident 0"));
        const Run perDay = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("events"), QStringLiteral("Elm Court"),
                                   QStringLiteral("--per-day")});
        QCOMPARE(QJsonDocument::fromJson(perDay.out).object().size(), 1);
        // Backups are filed by the site, not by the device.
        const QStringList folders = QDir(path(QStringLiteral("site-backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.filter(QRegularExpression(QStringLiteral("^site"))), QStringList{QStringLiteral("site.1")});

        QCOMPARE(vardex({QStringLiteral("--site"), QStringLiteral("Nowhere"), QStringLiteral("--pin"), QStringLiteral("1234"),
                         QStringLiteral("set-time")})
                     .status,
                 int(kCliFile));
        QCOMPARE(vardex({QStringLiteral("--yes"), QStringLiteral("site"), QStringLiteral("remove"), QStringLiteral("Elm Court")}).status,
                 int(kCliOk));
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("show"), QStringLiteral("Elm Court")}).status, int(kCliFile));
        QVERIFY(writeAll(path(QStringLiteral("damaged.sqlite")), QByteArray(4096, 'x')));
        const Run damaged = runVardex({QStringLiteral("--database"), path(QStringLiteral("damaged.sqlite")),
                                       QStringLiteral("site"), QStringLiteral("list")});
        QCOMPARE(damaged.status, int(kCliDatabase));
        QCOMPARE(damaged.errorLines().size(), 1);
    }

    // backup - writes the list to standard output, byte for byte what backup FILE saves.
    void backupToStandardOutput()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        // A name with a character above ASCII: the file's code page byte, not text re-encoded.
        const QString unit = path(QStringLiteral("stdout-unit.csv"));
        QVERIFY(writeAll(unit, "Name,RoomNumber,PhNumber,code1,code2,code3,addr\r\nZo\xEB,101,5550001,,,,030\r\n"));
        Sim sim({QStringLiteral("--load"), unit});
        const QString file = path(QStringLiteral("stdout-compare.csv"));
        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("backup"), file}).status, int(kCliOk));
        const Run piped = runVardex(device(sim) + QStringList{QStringLiteral("backup"), QStringLiteral("-")});
        QCOMPARE(piped.status, int(kCliOk));
        QCOMPARE(piped.out, readAll(file));
        QVERIFY2(piped.out.contains("Zo\xEB,101"), piped.out.constData());
        QVERIFY(!QFile::exists(QStringLiteral("-")));
        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("--json"), QStringLiteral("backup"), QStringLiteral("-")}).status,
                 int(kCliUsage));
    }

    // The settings as a text: read, edited, compared, written (only what changed), and read again as it was
    // written; a text with a bad line is refused whole before the log-on. The PIN is never in it.
    void settingsAsText()
    {
        if (!inPart(3))
            QSKIP("run by another part");
        Sim sim({QStringLiteral("--pin"), QStringLiteral("9731")});
        const QStringList logOn = {QStringLiteral("--port"), sim.device(), QStringLiteral("--pin"), QStringLiteral("9731")};
        const QString first = path(QStringLiteral("first.txt"));
        const Run read = runVardex(logOn + QStringList{QStringLiteral("settings-read"), first});
        QVERIFY2(read.status == kCliOk, read.err.constData());
        QVERIFY2(read.out.startsWith("settings saved to "), read.out.constData());
        QByteArray text = readAll(first);
        QVERIFY(!text.contains("9731"));
        text.replace("\nrun-timer = 3\n", "\nrun-timer = 7\n");
        text.replace("\nmessage-2 = \"\"\n", "\nmessage-2 = \"Gate \\\"B\\\"\"\n");
        const QString edited = path(QStringLiteral("edited.txt"));
        QVERIFY(writeAll(edited, text));

        const Run diff = runVardex(logOn + QStringList{QStringLiteral("settings-diff"), edited});
        QCOMPARE(diff.status, int(kCliOk));
        QCOMPARE(diff.out,
                 QByteArray("2 settings of ") + edited.toUtf8() +
                     " differ on the unit (unit -> file):\nmessage-2: \"\" -> \"Gate \\\"B\\\"\"\nrun-timer: 3 -> 7\n");

        const qsizetype earlier = sim.commands().size();
        const Run write = runVardex(logOn + QStringList{QStringLiteral("settings-write"), edited});
        QVERIFY2(write.status == kCliOk, write.err.constData());
        QList<QByteArray> writes; // each named write, by its name
        for (const QByteArray& c : sim.commands().mid(earlier)) {
            if (c.startsWith('w'))
                writes.append(c.mid(1, 3));
        }
        // The one message and the parameter block: no gate code row, no speed dial that did not change.
        QCOMPARE(writes, (QList<QByteArray>{"m2 ", "p00"}));

        const QString again = path(QStringLiteral("again.txt"));
        QCOMPARE(runVardex(logOn + QStringList{QStringLiteral("settings-read"), again}).status, int(kCliOk));
        QCOMPARE(readAll(again), text);

        QVERIFY(writeAll(edited, "run-timer = 7\nno-such-setting = 1\nlcd-speed = 51\n"));
        const int before = static_cast<int>(sim.commands().size());
        const Run refused = runVardex(logOn + QStringList{QStringLiteral("settings-write"), edited});
        QCOMPARE(refused.status, int(kCliListErrors));
        QVERIFY2(refused.err.contains("line 2: \"no-such-setting\" is no setting of this unit") &&
                     refused.err.contains("line 3: lcd-speed: \"51\" is not a whole number from 0 to 50"),
                 refused.err.constData());
        QCOMPARE(static_cast<int>(sim.commands().size()), before);
    }

    // Progress goes to standard error: through a pipe one line at each tenth of the way, with the time left,
    // whether the reply comes paced or in pieces that cut its lines; --quiet leaves it out and keeps the result.
    void progressOnStandardError_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::newRow("paced") << QStringLiteral("--paced");
        QTest::newRow("split") << QStringLiteral("--split=7");
    }
    void progressOnStandardError()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        QFETCH(QString, delivery);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        Sim sim({QStringLiteral("--residents"), QStringLiteral("200"), delivery, QStringLiteral("--directory-header"),
                 QStringLiteral("Directory 200")});
        const QString file = path(tag + QStringLiteral("-progress.csv"));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("backup"), file});
        QCOMPARE(run.status, int(kCliOk));
        const QRegularExpression line(QStringLiteral("^(\\d+) of 200 records(, .+ left)?$"));
        QList<int> tenths;
        for (const QByteArray& l : run.err.split('\n')) {
            const QRegularExpressionMatch m = line.match(QString::fromUtf8(l));
            if (m.hasMatch()) {
                tenths.append(m.captured(1).toInt() * 10 / 200);
                QVERIFY2(tenths.last() == 10 || !m.captured(2).isEmpty(), l.constData());
            }
        }
        QVERIFY2(tenths.size() >= 6 && tenths.size() <= 10, run.err.constData());
        for (qsizetype i = 1; i < tenths.size(); ++i)
            QVERIFY2(tenths.at(i) > tenths.at(i - 1), run.err.constData()); // one line a tenth, in order

        const Run quiet = runVardex(device(sim) + QStringList{QStringLiteral("--quiet"), QStringLiteral("backup"),
                                                              path(tag + QStringLiteral("-quiet.csv"))});
        QCOMPARE(quiet.status, int(kCliOk));
        QVERIFY2(!quiet.err.contains(" records"), quiet.err.constData());
        QCOMPARE(readAll(path(tag + QStringLiteral("-quiet.csv"))), readAll(file));

        // On a terminal (script(1) gives it one) the count is one line that rewrites itself: carriage
        // returns between the counts, one line end after the last.
        QProcess terminal;
        const QStringList args = QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} + device(sim) +
                                 QStringList{QStringLiteral("backup"), path(tag + QStringLiteral("-terminal.csv"))};
        QString command = cliPath();
        for (const QString& a : args)
            command += QStringLiteral(" '%1'").arg(a);
        terminal.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        QVERIFY(terminal.waitForFinished(kRunMs));
        QCOMPARE(terminal.exitCode(), int(kCliOk));
        const QByteArray shown = terminal.readAllStandardOutput();
        QList<QByteArray> counting;
        for (const QByteArray& line : shown.split('\n')) {
            if (line.contains("of 200 records"))
                counting.append(line);
        }
        QVERIFY2(counting.size() == 1, shown.constData());
        QVERIFY2(counting.first().count('\r') >= 5, counting.first().constData());
    }

    // --json gives a failure as JSON too: {"error": the one "vardex:" line, "status": the exit status}.
    void failuresAsJson_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("bad command line") << QStringList{QStringLiteral("frobnicate")} << int(kCliUsage);
        QTest::newRow("missing device") << QStringList{QStringLiteral("--port"), QStringLiteral("/dev/no-such-adapter"),
                                                       QStringLiteral("--pin"), QStringLiteral("1234"), QStringLiteral("set-time")}
                                        << int(kCliPort);
        QTest::newRow("unknown site") << QStringList{QStringLiteral("site"), QStringLiteral("show"), QStringLiteral("Nowhere")}
                                      << int(kCliFile);
        // A damaged database file of the test's own (SQLite would make its journal beside /dev/null).
        QVERIFY(writeAll(path(QStringLiteral("damaged.sqlite")), QByteArray(4096, '\x5a')));
        QTest::newRow("damaged database") << QStringList{QStringLiteral("--database"), path(QStringLiteral("damaged.sqlite")),
                                                         QStringLiteral("site"), QStringLiteral("list")}
                                          << int(kCliDatabase);
    }
    void failuresAsJson()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const Run run = runVardex(QStringList{QStringLiteral("--json")} + args);
        QCOMPARE(run.status, status);
        const QJsonObject o = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(o.value(QStringLiteral("status")).toInt(), status);
        QCOMPARE(run.errorLines().size(), 1);
        QCOMPARE(o.value(QStringLiteral("error")).toString().toLocal8Bit(), run.errorLines().first().mid(8).trimmed());
    }

    // A PIN to remember where there is no keyring (no Secret Service on the session bus) is not remembered:
    // it is said, and no file the programs write holds it.
    void pinIsNeverKeptInTheClear()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        const QString home = path(QStringLiteral("keyring-home"));
        QVERIFY(QDir().mkpath(home));
        const QStringList env{QStringLiteral("HOME=") + home, QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                              QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
                              QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + home + QStringLiteral("/no-bus"),
                              QStringLiteral("VARDEX_DATABASE=") + home + QStringLiteral("/sites.sqlite"),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + home + QStringLiteral("/backups"),
                              QStringLiteral("VARDEX_CONFIG_DIR=") + home + QStringLiteral("/config")};
        Sim sim({QStringLiteral("--pin"), QStringLiteral("97531"), QStringLiteral("--residents"), QStringLiteral("3")});
        const Run add = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm"),
                                   QStringLiteral("--port"), sim.device(), QStringLiteral("--pin"), QStringLiteral("97531"),
                                   QStringLiteral("--remember-pin")},
                                  {}, env);
        QCOMPARE(add.status, int(kCliOk));
        QVERIFY2(add.err.contains("the PIN is not remembered"), add.err.constData());
        QCOMPARE(QJsonDocument::fromJson(add.out).object().value(QStringLiteral("pinRemembered")).toBool(true), false);
        const Run noPin = runVardex({QStringLiteral("--site"), QStringLiteral("Elm"), QStringLiteral("set-time")}, {}, env);
        QCOMPARE(noPin.status, int(kCliUsage));
        QVERIFY(sim.commands().isEmpty());
        const Run withPin = runVardex({QStringLiteral("--site"), QStringLiteral("Elm"), QStringLiteral("backup"),
                                       home + QStringLiteral("/elm.csv")},
                                      {}, env + QStringList{QStringLiteral("VARDEX_PIN=97531")});
        QCOMPARE(withPin.status, int(kCliOk));
        QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            QVERIFY2(!readAll(file).contains("97531"), qPrintable(file));
            ++read;
        }
        QVERIFY(read >= 3); // the database, the backup, the list
    }

    // site backup --all: every site's backup, sites that share a device one after another (two at once on one
    // unit would garble both), each kept with its snapshot; one failed site makes the exit status 6 and is
    // named in the summary.
    void batchBackupOfManySites()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        const QStringList env{QStringLiteral("VARDEX_DATABASE=") + path(QStringLiteral("batch.sqlite")),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + path(QStringLiteral("batch-backups")),
                              QStringLiteral("VARDEX_PIN=1234")};
        Sim first({QStringLiteral("--residents"), QStringLiteral("30"), QStringLiteral("--link"), path(QStringLiteral("batch-u1"))});
        Sim second({QStringLiteral("--residents"), QStringLiteral("20"), QStringLiteral("--link"), path(QStringLiteral("batch-u2"))});
        const QList<QPair<QString, QString>> sites{{QStringLiteral("Ash"), path(QStringLiteral("batch-u1"))},
                                                   {QStringLiteral("Birch"), path(QStringLiteral("batch-u2"))},
                                                   {QStringLiteral("Cedar"), path(QStringLiteral("batch-u1"))},
                                                   {QStringLiteral("Damson"), path(QStringLiteral("batch-missing"))}};
        for (const auto& [name, port] : sites)
            QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), name, QStringLiteral("--port"), port}, {}, env).status,
                     int(kCliOk));
        const QString into = path(QStringLiteral("batch-lists"));
        QVERIFY(QDir().mkpath(into));
        const Run run = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"),
                                   QStringLiteral("--into"), into},
                                  {}, env);
        QCOMPARE(run.status, int(kCliTransfer));
        QCOMPARE(run.errorLines().size(), 1);
        QMap<QString, int> records;
        for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array())
            records.insert(v.toObject().value(QStringLiteral("site")).toString(),
                           v.toObject().value(QStringLiteral("status")).toInt() == 0
                               ? v.toObject().value(QStringLiteral("records")).toInt()
                               : -1);
        QCOMPARE(records, (QMap<QString, int>{{QStringLiteral("Ash"), 30}, {QStringLiteral("Birch"), 20},
                                              {QStringLiteral("Cedar"), 30}, {QStringLiteral("Damson"), -1}}));
        const QStringList birch = QDir(into).entryList({QStringLiteral("site.*-Birch.csv")}, QDir::Files);
        QCOMPARE(birch.size(), 1);
        QCOMPARE(readAll(QDir(into).filePath(birch.first())).count("\r\n"), 21);
        // The count of sites ended, one line each through a pipe.
        QVERIFY2(run.err.contains("\n1 of 4 sites, ") && run.err.contains("\n4 of 4 sites\n"), run.err.constData());
        const Run history = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"), QStringLiteral("Cedar")}, {}, env);
        QCOMPARE(QJsonDocument::fromJson(history.out).array().size(), 1);
        // The database and the automatic backups hold residents' numbers and codes: no one else may read them.
        QStringList kept{path(QStringLiteral("batch.sqlite"))};
        for (QDirIterator it(path(QStringLiteral("batch-backups")), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            kept.append(it.next());
        QVERIFY(kept.size() > 3);
        for (const QString& file : kept) {
            const QFileDevice::Permissions others = QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                                                QFileDevice::WriteGroup | QFileDevice::WriteOther);
            QVERIFY2(others == QFileDevice::Permissions(), qPrintable(file));
        }

        // The database refuses Birch's snapshots (as a full disk would): its list is saved, its history is
        // not, and neither the batch nor a backup of its own calls that a success.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
            db.setDatabaseName(path(QStringLiteral("batch.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON snapshots WHEN NEW.site = "
                                          "(SELECT id FROM sites WHERE name = 'Birch') "
                                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refuse"));
        const Run lost = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("backup"),
                                    QStringLiteral("Ash"), QStringLiteral("Birch")},
                                   {}, env);
        QCOMPARE(lost.status, int(kCliDatabase));
        QCOMPARE(lost.errorLines().size(), 1);
        QVERIFY2(lost.errorLines().first().contains("1 of 2 saved their file but not their history"), lost.err.constData());
        const QJsonArray rows = QJsonDocument::fromJson(lost.out).array();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toObject().value(QStringLiteral("history")).toBool(), true);
        const QJsonObject birchRow = rows.at(1).toObject();
        QCOMPARE(birchRow.value(QStringLiteral("status")).toInt(), int(kCliDatabase));
        QCOMPARE(birchRow.value(QStringLiteral("saved")).toBool(), true);
        QCOMPARE(birchRow.value(QStringLiteral("history")).toBool(), false);
        QVERIFY2(birchRow.value(QStringLiteral("error")).toString().contains(QStringLiteral("disk is full")),
                 qPrintable(birchRow.value(QStringLiteral("error")).toString()));
        const QString file = path(QStringLiteral("birch-alone.csv"));
        const Run alone = runVardex({QStringLiteral("--json"), QStringLiteral("--site"), QStringLiteral("Birch"),
                                     QStringLiteral("backup"), file},
                                    {}, env);
        QCOMPARE(alone.status, int(kCliDatabase));
        QCOMPARE(readAll(file).count("\r\n"), 21);
        const QJsonObject result = QJsonDocument::fromJson(alone.out).object();
        QCOMPARE(result.value(QStringLiteral("saved")).toBool(), true);
        QCOMPARE(result.value(QStringLiteral("history")).toBool(), false);
        QVERIFY2(result.value(QStringLiteral("error")).toString().startsWith(
                     QStringLiteral("backup completed, but the site's history was not stored")),
                 alone.out.constData());
    }

    // SIGTERM (a timer's stop) during site backup --all: the site being backed up ends as on its own SIGTERM,
    // no other is begun, and the summary names those not reached.
    void batchStopsOnSigterm()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        const QStringList env{QStringLiteral("VARDEX_DATABASE=") + path(QStringLiteral("stopped.sqlite")),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + path(QStringLiteral("stopped-backups")),
                              QStringLiteral("VARDEX_PIN=1234")};
        Sim sim({QStringLiteral("--residents"), QStringLiteral("1000"), QStringLiteral("--paced"), QStringLiteral("--link"),
                 path(QStringLiteral("stopped-unit"))});
        for (const QString& name : {QStringLiteral("Ash"), QStringLiteral("Birch"), QStringLiteral("Cedar")}) {
            QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), name, QStringLiteral("--port"),
                                path(QStringLiteral("stopped-unit"))},
                               {}, env)
                         .status,
                     int(kCliOk));
        }
        const Run run = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all")},
                                  {}, env, [&sim](QProcess& p) {
                                      // Once the first site's download is under way.
                                      QVERIFY(sim.waitForCommands("d", 1));
                                      if (p.state() == QProcess::Running && p.processId() > 0)
                                          ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
                                  });
        QCOMPARE(run.status, int(kCliCancelled));
        QVERIFY2(run.err.contains("vardex: stopped: 2 of 3 sites not reached"), run.err.constData());
        const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).toObject().value(QStringLiteral("status")).toInt(), int(kCliCancelled)); // logged off
        for (int i : {1, 2})
            QVERIFY(rows.at(i).toObject().value(QStringLiteral("error")).toString().startsWith(QStringLiteral("not reached")));
    }

    // A serial device server in place of a port: Debian's ser2net in front of the unit's pseudo-terminal, raw
    // and with RFC 2217, whose line the program sets to 9600 8N2. A server that refuses is said as a port that
    // cannot be opened; one that drops the connection as a device that went away.
    void serialServers_data()
    {
        QTest::addColumn<bool>("rfc2217");
        QTest::newRow("raw TCP") << false;
        QTest::newRow("RFC 2217") << true;
    }
    void serialServers()
    {
        if (!inPart(2))
            QSKIP("run by another part");
        if (test::Ser2net::program().isEmpty())
            QSKIP("ser2net is not installed (scripts/setup.sh installs it)");
        QFETCH(bool, rfc2217);
        Sim sim(kUnitSetUp);
        // Raw TCP passes bytes only: its server is set up for the unit's line. Through RFC 2217 the program
        // sets it.
        test::Ser2net server(sim.device(), rfc2217, path(QString()), rfc2217 ? QStringLiteral("19200n81") : QStringLiteral("9600n82"));
        QVERIFY(server.running());
        const QString file = path(rfc2217 ? QStringLiteral("through-rfc2217.csv") : QStringLiteral("through-tcp.csv"));
        QByteArray line;
        const Run run = runVardex({QStringLiteral("--port"), server.address(), QStringLiteral("--pin"), QStringLiteral("1234"),
                                   QStringLiteral("backup"), file},
                                  {}, {}, [&](QProcess&) {
                                      if (sim.waitForCommands("d", 1))
                                          line = lineOf(sim.device());
                                  });
        QVERIFY2(run.status == kCliOk, run.err.constData());
        QCOMPARE(readAll(file).count("\r\n"), 26);
        QVERIFY2(line.contains("speed 9600 baud") && line.contains(" cstopb") && line.contains(" cs8"), line.constData());

        // Refused: nothing listens there.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const QString nobody = QStringLiteral("%1://127.0.0.1:%2").arg(rfc2217 ? QStringLiteral("rfc2217") : QStringLiteral("tcp")).arg(probe.serverPort());
        probe.close();
        const Run refused = runVardex({QStringLiteral("--port"), nobody, QStringLiteral("--pin"), QStringLiteral("1234"),
                                       QStringLiteral("set-time")});
        QCOMPARE(refused.status, int(kCliPort));
        QCOMPARE(refused.errorLines().size(), 1);
        QVERIFY2(refused.err.contains("refused the connection"), refused.err.constData());

        // Dropped mid-download: as a device that went away.
        Sim slow({QStringLiteral("--residents"), QStringLiteral("1000"), QStringLiteral("--paced")});
        test::Ser2net dropping(slow.device(), rfc2217, path(QString()), QStringLiteral("9600n82"));
        const Run dropped = runVardex({QStringLiteral("--port"), dropping.address(), QStringLiteral("--pin"),
                                       QStringLiteral("1234"), QStringLiteral("backup"), path(QStringLiteral("dropped.csv"))},
                                      {}, {}, [&](QProcess&) {
                                          if (slow.waitForCommands("d", 1))
                                              dropping.stop();
                                      });
        QCOMPARE(dropped.status, int(kCliPort));
        QCOMPARE(dropped.errorLines().size(), 1);
        QVERIFY2(dropped.err.contains("the serial server closed the connection"), dropped.err.constData());
    }

    // ports lists what the system has; --remote goes through the modem, and a modem that does not connect
    // is said as such.
    void portsAndRemote()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        const Run ports = runVardex({QStringLiteral("--json"), QStringLiteral("ports")});
        QCOMPARE(ports.status, int(kCliOk));
        QVERIFY(QJsonDocument::fromJson(ports.out).isArray());
        {
            Sim sim(kUnitSetUp + QStringList{QStringLiteral("--modem"), QStringLiteral("connect")});
            const QString file = path(QStringLiteral("remote.csv"));
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--remote"), QStringLiteral("5550123"),
                                                                QStringLiteral("backup"), file});
            QVERIFY2(run.status == kCliOk, run.err.constData());
            QCOMPARE(readAll(file).count("\r\n"), 26);
            QVERIFY(sim.commands().contains("atd5550123<CR>"));
        }
        {
            Sim sim(kUnitSetUp + QStringList{QStringLiteral("--modem"), QStringLiteral("refuse")});
            const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--remote"), QStringLiteral("5550123"),
                                                                QStringLiteral("set-time")});
            QCOMPARE(run.status, int(kCliNoReply));
            QCOMPARE(run.errorLines().size(), 1);
            QVERIFY2(run.errorLines().first().contains("did not connect"), run.err.constData());
        }
    }

    // A program killed while logged on: the next log-on says what it met, never "refused the PIN". A unit
    // still logged on is logged off (the run after works); a unit still sending the killed download is quoted.
    void killedProgramLeavesTheUnitBusy_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<double>("simScale");
        QTest::addColumn<QString>("says");
        QTest::newRow("still logged on") << QStringList{QStringLiteral("--silent-to"), QStringLiteral("d")} << kScale
                                         << QStringLiteral("still logged on");
        QTest::newRow("still sending") << QStringList{QStringLiteral("--residents"), QStringLiteral("200"),
                                                      QStringLiteral("--paced")}
                                       << 1.0 << QStringLiteral("may still be sending");
    }
    void killedProgramLeavesTheUnitBusy()
    {
        if (!inPart(1))
            QSKIP("run by another part");
        QFETCH(QStringList, simArgs);
        QFETCH(double, simScale);
        QFETCH(QString, says);
        Sim sim(simArgs, simScale);
        runVardex(device(sim) + QStringList{QStringLiteral("backup"), path(QStringLiteral("killed.csv"))}, {}, {},
                  [&sim](QProcess& p) {
                      // Killed once the download has been asked for, without a log-off.
                      for (int i = 0; i < 200 && !sim.commands().contains("d<CR>"); ++i)
                          QTest::qWait(50);
                      p.kill();
                  });
        const Run next = runVardex(device(sim) + QStringList{QStringLiteral("set-time")});
        QCOMPARE(next.status, int(kCliNoReply));
        QCOMPARE(next.errorLines().size(), 1);
        QVERIFY2(next.errorLines().first().contains(says.toLocal8Bit()), next.err.constData());
        if (says == QLatin1String("still logged on"))
            QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("set-time")}).status, int(kCliOk));
    }

    // The oldest build keeps 60 events and says so; set-time says what it set.
    void commandsSayWhatTheyDid()
    {
        if (!inPart(0))
            QSKIP("run by another part");
        Sim sim({QStringLiteral("--events"), QStringLiteral("75")});
        const QString file = path(QStringLiteral("old.Evt"));
        const Run events = runVardex(device(sim) + QStringList{QStringLiteral("--profile"), QStringLiteral("V1.2.1"),
                                                               QStringLiteral("--json"), QStringLiteral("events"), file});
        QCOMPARE(events.status, int(kCliOk));
        const QJsonObject read = QJsonDocument::fromJson(events.out).object();
        QCOMPARE(read.value(QStringLiteral("events")).toInt(), 60);
        // What was read: the first and the last event as the file holds them.
        QVERIFY(readAll(file).contains(read.value(QStringLiteral("first")).toString().replace(QLatin1Char(' '), QLatin1Char(',')).toLatin1()));
        QVERIFY(readAll(file).contains(read.value(QStringLiteral("last")).toString().replace(QLatin1Char(' '), QLatin1Char(',')).toLatin1()));
        QCOMPARE(readAll(file).count("\r\n"), 2 + 1 + 60);
        const Run time = runVardex(device(sim) + QStringList{QStringLiteral("--json"), QStringLiteral("set-time")});
        QCOMPARE(time.status, int(kCliOk));
        QVERIFY(!QJsonDocument::fromJson(time.out).object().value(QStringLiteral("time")).toString().isEmpty());
        // A parameter file the unit would not take is refused before the log-on.
        ParameterRecord record(388);
        QVERIFY(record.setBytes(readAll(m_settings)));
        record.setCode(0, QStringLiteral("AB12"));
        const QString bad = path(QStringLiteral("bad.sys"));
        QVERIFY(SaveParameterFile(record, bad));
        const int before = static_cast<int>(sim.commands().size());
        const Run refused = runVardex(device(sim) + QStringList{QStringLiteral("settings-write"), bad});
        QCOMPARE(refused.status, int(kCliListErrors));
        QCOMPARE(static_cast<int>(sim.commands().size()), before);
    }
};

QTEST_GUILESS_MAIN(BlackBoxTest)
#include "tst_blackbox.moc"
