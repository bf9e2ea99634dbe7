// Every `vardex` command from outside: the built program against `vardex-sim` in its own process, on a real
// pseudo-terminal, through the line conditions of the field (silence, a hang-up mid-reply, a damaged line, a
// refused PIN, a missing port, a file that cannot be written). Each case checks the exit status, the one
// line that names the cause, the unit's store afterwards and that no file was half written.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "settings/ParameterRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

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
        QTest::addColumn<QString>("port");        // empty: the simulated unit's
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
        const QStringList connection{QStringLiteral("--port"), port.isEmpty() ? sim.device() : port,
                                     QStringLiteral("--pin"), QStringLiteral("1234")};
        const Run run = runVardex(connection + command);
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
        if (status == kCliFile || !port.isEmpty())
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

        QCOMPARE(runVardex(device(sim) + QStringList{QStringLiteral("settings-write"), m_settings}).status, int(kCliOk));
        const QList<QByteArray> named = sim.stateLines("named");
        QVERIFY(named.contains("m0 Message 0"));
        QVERIFY(named.contains("m9 Message 9"));
    }
};

QTEST_GUILESS_MAIN(BlackBoxTest)
#include "tst_blackbox.moc"
