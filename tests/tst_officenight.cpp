// The office's night against a database that goes away: a PostgreSQL server of the test's own, killed while
// the batch backs up its sites, back before the batch ends or only after it. The night's results outlive it
// (stored after a reconnect, or kept in a file the next batch stores), and the report is always written.
// Also from outside: a report folder that is not there yet, and one that cannot be made.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <vector>

using namespace blackbox;
using namespace vardex;

namespace {

QByteArray building(const QByteArray& surname, int count)
{
    QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
    for (int i = 0; i < count; ++i)
        csv += surname + ' ' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ",555" +
               QByteArray::number(1000 + i) + ",,,," + slotAddressText(kFirstSlot + i * kSlotStep).toLatin1() + "\r\n";
    return csv;
}

// A PostgreSQL server of this test's own (the project's script), so that killing it touches no other test.
class Server
{
public:
    explicit Server(const QString& folder) : m_folder(folder)
    {
        const Run started = script(QStringLiteral("start"));
        m_url = QString::fromUtf8(started.out).trimmed().split(QLatin1Char('\n')).last();
    }
    ~Server() { script(QStringLiteral("stop")); }
    QString url() const { return m_url; }
    bool halt() { return script(QStringLiteral("halt")).status == 0; }
    bool resume() { return script(QStringLiteral("resume")).status == 0; }

private:
    Run script(const QString& action)
    {
        QProcess p;
        p.start(QStringLiteral(VARDEX_SOURCE_DIR "/scripts/pg-test-server.sh"), {action, m_folder});
        Run run;
        if (p.waitForFinished(60000)) {
            run.status = p.exitCode();
            run.out = p.readAllStandardOutput();
            run.err = p.readAllStandardError();
        }
        return run;
    }
    QString m_folder;
    QString m_url;
};

} // namespace

class OfficeNightTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QStringList m_env;

    Run vardex(const QStringList& args, const std::function<void(QProcess&)>& during = {})
    {
        return runVardex(args, {}, m_env, during);
    }
    QJsonObject latestReport()
    {
        const Run report = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("report")});
        return QJsonDocument::fromJson(report.out).object();
    }

private slots:
    void nightSurvivesItsDatabase_data()
    {
        QTest::addColumn<bool>("backBeforeTheEnd");
        if (qEnvironmentVariableIsEmpty("VARDEX_TEST_POSTGRES"))
            QSKIP("VARDEX_TEST_POSTGRES is not set: PostgreSQL is not there to kill (scripts/test.sh sets it)");
        QTest::newRow("back before the batch ends") << true;
        QTest::newRow("away to the end") << false;
    }
    void nightSurvivesItsDatabase()
    {
        QFETCH(bool, backBeforeTheEnd);
        QTemporaryDir home;
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
        Server server(home.filePath(QStringLiteral("pg")));
        QVERIFY2(server.url().startsWith(QLatin1String("postgresql://")), qPrintable(server.url()));
        m_env = {QStringLiteral("VARDEX_DATABASE=") + server.url(),
                 QStringLiteral("VARDEX_BACKUP_DIR=") + home.filePath(QStringLiteral("backups")),
                 QStringLiteral("VARDEX_CONFIG_DIR=") + home.filePath(QStringLiteral("config")),
                 QStringLiteral("VARDEX_PIN=1234")};
        constexpr int kSites = 3;
        std::vector<std::unique_ptr<Sim>> units;
        for (int i = 0; i < kSites; ++i) {
            const QString list = home.filePath(QStringLiteral("unit%1.csv").arg(i));
            QVERIFY(writeAll(list, building("Unit" + QByteArray::number(i), 60)));
            const QString tty = home.filePath(QStringLiteral("tty%1").arg(i));
            // At the line's own pace, so that every download still runs when the server is killed.
            units.push_back(std::make_unique<Sim>(
                QStringList{QStringLiteral("--load"), list, QStringLiteral("--link"), tty, QStringLiteral("--paced")}, 1.0));
            QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("S%1").arg(i),
                             QStringLiteral("--port"), tty})
                         .status,
                     int(kCliOk));
        }
        const QString reports = home.filePath(QStringLiteral("reports"));
        const QStringList batch{QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"),
                                QStringLiteral("--jobs"), QString::number(kSites), QStringLiteral("--report"), reports};
        // Killed once every unit is downloading (each site's program has read its site); back at once, or
        // once the batch has ended.
        const Run night = vardex(batch, [&](QProcess&) {
            for (const auto& unit : units)
                QVERIFY(unit->waitForCommands("d", 1));
            QVERIFY(server.halt());
            if (backBeforeTheEnd)
                QVERIFY(server.resume());
        });
        const QStringList reportFiles = QDir(reports).entryList({QStringLiteral("vardex-report-*.json")}, QDir::Files);
        QCOMPARE(reportFiles.size(), 1);
        QFile file(QDir(reports).filePath(reportFiles.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(written.value(QStringLiteral("sites")).toArray().size(), kSites);
        const QStringList pending = QDir(reports).entryList({QStringLiteral("vardex-pending-runs-*.json")}, QDir::Files);
        if (backBeforeTheEnd) {
            // Every transfer ended; those whose history the dead server lost say so (11), none failed (6).
            QVERIFY2(night.status == int(kCliOk) || night.status == int(kCliDatabase), night.err.constData());
            QVERIFY(pending.isEmpty());
            QVERIFY(written.value(QStringLiteral("unstored")).toString().isEmpty());
        } else {
            QVERIFY2(night.status == int(kCliDatabase), night.err.constData());
            QCOMPARE(pending.size(), 1);
            QVERIFY(!written.value(QStringLiteral("unstored")).toString().isEmpty());
            QVERIFY(server.resume());
            // The next batch stores what this one kept, then its own.
            const Run next = vardex(batch);
            QVERIFY2(next.err.contains("are now stored"), next.err.constData());
            QVERIFY(QDir(reports).entryList({QStringLiteral("vardex-pending-runs-*.json")}, QDir::Files).isEmpty());
        }
        // The site database knows this night: each site's part in it.
        const QJsonObject stored = latestReport();
        const QJsonArray sites = stored.value(QStringLiteral("sites")).toArray();
        QCOMPARE(sites.size(), kSites);
        for (const QJsonValue& s : sites)
            QVERIFY2(s.toObject().value(QStringLiteral("last")).isObject(), QJsonDocument(s.toObject()).toJson().constData());
        if (!backBeforeTheEnd) // both nights
            QVERIFY(sites.first().toObject().value(QStringLiteral("days")).toArray().size() >= 2);
    }

    // The report folder the service names but has not made yet is made (the owner's alone); one that cannot
    // be made costs the report and says so, never the backups.
    void reportFolderIsMadeOrSaid()
    {
        QTemporaryDir home;
        m_env = {QStringLiteral("VARDEX_DATABASE=") + home.filePath(QStringLiteral("sites.sqlite")),
                 QStringLiteral("VARDEX_BACKUP_DIR=") + home.filePath(QStringLiteral("backups")),
                 QStringLiteral("VARDEX_CONFIG_DIR=") + home.filePath(QStringLiteral("config")),
                 QStringLiteral("VARDEX_PIN=1234")};
        const QString list = home.filePath(QStringLiteral("unit.csv"));
        QVERIFY(writeAll(list, building("Elm", 5)));
        const QString tty = home.filePath(QStringLiteral("tty"));
        Sim unit({QStringLiteral("--load"), list, QStringLiteral("--link"), tty});
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm"), QStringLiteral("--port"), tty})
                     .status,
                 int(kCliOk));
        const QString reports = home.filePath(QStringLiteral("state/vardex/reports"));
        const Run made = vardex({QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"),
                                 QStringLiteral("--report"), reports});
        QVERIFY2(made.status == int(kCliOk), made.err.constData());
        QCOMPARE(QFileInfo(reports).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QCOMPARE(QDir(reports).entryList({QStringLiteral("vardex-report-*.txt")}, QDir::Files).size(), 1);

        QVERIFY(writeAll(home.filePath(QStringLiteral("a-file")), "not a folder"));
        const Run unmade = vardex({QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"),
                                   QStringLiteral("--report"), home.filePath(QStringLiteral("a-file/reports"))});
        QVERIFY2(unmade.status == int(kCliFile), unmade.err.constData());
        QVERIFY2(unmade.err.contains("backed up all the same"), unmade.err.constData());
        QCOMPARE(unmade.errorLines().size(), 1);
        // The backup ran: the site's history holds two phone lists.
        const Run history = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"),
                                    QStringLiteral("Elm")});
        QCOMPARE(QJsonDocument::fromJson(history.out).array().size(), 2);
    }
};

QTEST_GUILESS_MAIN(OfficeNightTest)
#include "tst_officenight.moc"
