// The office's nights from outside: `vardex site backup --all --report DIR` over several simulated units,
// night after night, and the report it leaves as text, JSON and a page a real browser opens.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"
#include "settings/ParameterRecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QUrl>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <numeric>

using namespace blackbox;
using namespace vardex;

namespace {

// The night report's figures rest on this number: 20 residents with one removed, one changed and
// one added again make "20 records" and "18 unchanged". Change it and those expected texts must
// change too.
constexpr int kResidents = 20;

// A building's list of `count` residents of one surname.
QByteArray building(const QByteArray& surname, int count)
{
    // Each row ends in CRLF and carries three empty codes, so `building("Bir", 20)` has as row 3
    // "Bir 3,103,5550103,,,," and the slot's address. Name, room and phone all follow from the
    // index, which lets a test aim at one resident by a known phone number.
    QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
    for (int i = 0; i < count; ++i)
        csv += surname + ' ' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ",5550" + QByteArray::number(100 + i) +
               ",,,," + slotAddressText(kFirstSlot + i * kSlotStep).toLatin1() + "\r\n";
    return csv;
}

// Gives the path of the first name found, or an empty string when neither is installed. `browse`
// starts whatever this returns, so a caller has to test for the empty case first, as `nightReport`
// does before it skips.
QString chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Runs headless Chromium on `page` with `args` (its output is what it printed).
QByteArray browse(const QString& page, const QStringList& args, const QString& profile)
{
    QProcess browser;
    // Its profile, cache and settings in the test's folder, never the home's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The profile folder stands in for the home and the XDG folders alike. Leaving one out would
    // let the browser read or write the settings of whoever runs the test.
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(name), profile);
    browser.setProcessEnvironment(env);
    // The caller's switches go between the fixed ones and the page, which comes last as a file
    // URL; `fromLocalFile` takes care of characters a plain path could not carry in a URL.
    browser.start(chromium(), QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                          QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile} +
                                  args + QStringList{QUrl::fromLocalFile(page).toString()});
    // A browser that hangs is killed after a minute, and the function still returns what had been
    // printed by then. The caller notices a failure through its own checks on the output, not
    // through a status.
    if (!browser.waitForFinished(60000))
        browser.kill();
    return browser.readAllStandardOutput();
}

// A database of its own on the test's PostgreSQL server (made anew): other tests use the server's own.
QString freshPostgres(const QString& server, const QString& name)
{
    // The address given names a database that already exists; it is used to log in and issue the
    // commands, since a server can't drop or create the database one is connected to. The result
    // is the same address with another database in its path.
    const QUrl url(server);
    {
        // The inner block ends the life of `db` and the query before `removeDatabase` is called.
        // Qt warns that a connection is still in use if either object outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        // The path of a URL starts with a slash, which is no part of the database's name:
        // "/postgres" becomes "postgres".
        db.setDatabaseName(url.path().mid(1));
        if (db.open()) {
            QSqlQuery q(db);
            // A database's name can't be a bound value in SQL, so it is put into the text itself
            // and must be a plain identifier. PostgreSQL refuses both commands inside a
            // transaction, so none is opened here.
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
            q.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    QUrl mine = url;
    mine.setPath(QLatin1Char('/') + name);
    return mine.toString();
}

// One program of a round: what it was asked, and how it ended.
struct Started
{
    // Holds the command without the `--time-scale` switch, which is added when the program starts.
    // The failure messages print this list too.
    QStringList args;
    QString what;  // "backup", "events", "sync", or a site command
    // Stays -1 for a site command. The counting uses the sign to choose between a key such as "U1
    // backup" and a plain "site add".
    int unit = -1; // the unit a device command talks to
    // Milliseconds after the round's clock starts, not after this program's own start; -1 means it
    // is left to finish.
    qint64 killAtMs = -1;
    // QProcess can be neither copied nor moved. Behind a unique_ptr the struct can still move into
    // the round's vector, and has to be moved there, not copied.
    std::unique_ptr<QProcess> process;
    // Set when the kill is sent, then corrected after the round: it stays true only if the program
    // really died of it.
    bool killed = false;
    int status = -1;
    QByteArray err;
};

} // namespace

// The two tests share the temporary folder and nothing else. `nightReport` keeps its data in
// office.sqlite and runs nights one after another; `killAndCheck` gives each backend a folder of
// its own and runs programs against each other, so neither test depends on the other having run.
class FleetTest : public QObject
{
    Q_OBJECT
private:
    // Deleted with its contents when the test object goes, so databases, unit links and browser
    // profile leave nothing behind.
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    // Two nights of six sites. The second night one unit is silent and one was changed on its keypad: the
    // report names the failure and its cause, the keypad's changes, and (once the silent one's last contact
    // is a week old) the site not reached for a week; the page holds all of it, escaped, without a script.
    void nightReport()
    {
        // The same three settings go to each command of this test, so the nights, the history and
        // the reports all work on one database.
        const QStringList env{QStringLiteral("VARDEX_DATABASE=") + path(QStringLiteral("office.sqlite")),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + path(QStringLiteral("backups")),
                              QStringLiteral("VARDEX_PIN=1234")};
        // "Oak & Pine" is there for its ampersand, which the page has to escape. The first three
        // letters serve as the residents' surname, so Birch's people are "Bir 0" to "Bir 19" and
        // the ampersand stays out of the lists.
        const QStringList names{QStringLiteral("Ash"),        QStringLiteral("Birch"), QStringLiteral("Cedar"),
                                QStringLiteral("Oak & Pine"), QStringLiteral("Elder"), QStringLiteral("Fir")};
        // The sites are registered before any unit runs: the port is a path that each night's
        // simulator creates with `--link`. The name must be built the same way in both places.
        for (const QString& name : names) {
            QVERIFY(writeAll(path(name + QStringLiteral(".csv")), building(name.left(3).toLatin1(), kResidents)));
            QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), name, QStringLiteral("--port"),
                                path(name + QStringLiteral("-unit"))},
                               {}, env)
                         .status,
                     int(kCliOk));
        }
        // Before the first night the report has to succeed and say there was no batch, while still
        // counting the six sites.
        const Run none = runVardex({QStringLiteral("site"), QStringLiteral("report"), QStringLiteral("--days"), QStringLiteral("3")}, {}, env);
        QVERIFY2(none.status == kCliOk && none.out.startsWith("Vardex site backup: no batch in the last 3 days (6 sites)\n"),
                 none.out.constData());
        // One night: every site's unit behind its port, Elder's silent and Birch's list as `birch`, Cedar's log
        // with `cedarEvents` events; `before` runs once the units are there.
        const auto night = [&](const QString& report, const QByteArray& birch, bool elderSilent, int cedarEvents,
                               const std::function<void()>& before) {
            // The units belong to this one call. They are destroyed after the backup's result is
            // taken, so the next night can start new ones under the same link names with other
            // lists and events.
            std::vector<std::unique_ptr<Sim>> units;
            for (const QString& name : names) {
                QString list = path(name + QStringLiteral(".csv"));
                if (name == QLatin1String("Birch")) {
                    list = path(QStringLiteral("birch-tonight.csv"));
                    writeAll(list, birch);
                }
                // The link's name stays the same from night to night, since it is the port the
                // site was registered with; what changes is the list and the log behind it.
                QStringList args{QStringLiteral("--load"), list, QStringLiteral("--link"), path(name + QStringLiteral("-unit")),
                                 QStringLiteral("--events"), QString::number(name == QLatin1String("Cedar") ? cedarEvents : 20)};
                // The silent unit still gets its link, so the backup finds a port there and fails
                // for want of an answer. That is why the report is later expected to say "no
                // reply".
                if (name == QLatin1String("Elder") && elderSilent)
                    args.append(QStringLiteral("--silent"));
                units.push_back(std::make_unique<Sim>(args));
            }
            QDir().mkpath(report);
            // The first night passes `{}`, an empty function, which tests as false and must not be
            // called.
            if (before)
                before();
            // Asking for settings and events besides the residents is what lets Fir's message and
            // Cedar's new events show up in the second report.
            return runVardex({QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"), QStringLiteral("--jobs"),
                              QStringLiteral("3"), QStringLiteral("--with"), QStringLiteral("settings,events"),
                              QStringLiteral("--report"), report},
                             {}, env);
        };
        // This night is the baseline: all six units answer, and the second report's differences
        // are measured against what it stored.
        const Run first = night(path(QStringLiteral("night1")), building("Bir", kResidents), false, 20, {});
        QVERIFY2(first.status == kCliOk, first.err.constData());
        QVERIFY2(first.err.contains("Report: " + path(QStringLiteral("night1")).toUtf8()), first.err.constData());

        // The keypad: Bir 1 gone, Bir 3's phone changed, Bir 20 new.
        QList<QByteArray> lines = building("Bir", kResidents + 1).split('\n');
        // Splitting at the line feed leaves heading, Bir 0, Bir 1 at indexes 0, 1 and 2. The
        // carriage returns stay on the pieces, so joining them restores the CRLF ends. Of 21
        // residents 20 remain, now with Bir 20 and without Bir 1.
        lines.removeAt(2); // Bir 1
        // Bir 3 has the phone 5550103 because his room is 100 + 3, so replacing that number
        // changes one resident.
        const QByteArray changed = lines.join('\n').replace("5550103", "5550999");
        // Fir's welcome message changed during the day (the settings as the night kept them, written back
        // changed through the bare port: no site's history).
        QString firSettings;
        for (const QJsonValue& v : QJsonDocument::fromJson(runVardex({QStringLiteral("--json"), QStringLiteral("site"),
                                                                      QStringLiteral("history"), QStringLiteral("Fir")},
                                                                     {}, env)
                                                               .out)
                                       .array()) {
            // There is no break, so the last settings entry in the history wins. If the night had
            // kept none, the id would stay empty and the check below stops the test.
            if (v.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("settings"))
                firSettings = QString::number(v.toObject().value(QStringLiteral("id")).toInteger());
        }
        QVERIFY(!firSettings.isEmpty());
        const QString sys = path(QStringLiteral("fir.sys"));
        QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("restore"), QStringLiteral("Fir"), firSettings, sys}, {}, env).status,
                 int(kCliOk));
        // Starting from the bytes the first night kept means that the welcome message is the one
        // thing edited, so the second report should show that change for Fir and not a whole new
        // set of settings.
        ParameterRecord record(388);
        QVERIFY(record.setBytes(readAll(sys)));
        record.setMessage(0, QStringLiteral("Welcome home"));
        QVERIFY(SaveParameterFile(record, sys));
        // Each difference has its own site, so the report can be checked site by site: Birch has
        // the new list, Elder is silent, Cedar has 25 events where 20 were kept, and Fir gets the
        // edited settings. Ash is left alone to show the "no changes" text.
        const Run second = night(path(QStringLiteral("night2")), changed, true, 25, [&] {
            // This has to happen while the second night's units are up and before the backup reads
            // them, hence the `before` hook. A failed check in here returns from the lambda alone:
            // the test is marked as failed, but the backup still runs.
            const Run written = runVardex({QStringLiteral("--port"), path(QStringLiteral("Fir-unit")), QStringLiteral("settings-write"), sys}, {}, env);
            QVERIFY2(written.status == kCliOk, written.err.constData());
        });
        // One failed site gives the whole batch a failing status, even though the other five were
        // backed up. The cause, no reply, is found in that site's own entry in the JSON.
        QCOMPARE(second.status, int(kCliTransfer));

        const QStringList files = QDir(path(QStringLiteral("night2"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 3);
        // The report's files share one stem and differ in extension, so the part of any name
        // before its first dot leads to the others.
        const QString stem = path(QStringLiteral("night2/")) + files.first().section(QLatin1Char('.'), 0, 0);
        const QString text = QString::fromUtf8(readAll(stem + QStringLiteral(".txt")));
        QVERIFY2(text.contains(QStringLiteral("6 sites, 5 backed up, 1 failed")), qPrintable(text));
        // The line break before the name ties it to the start of a line, so the name can't match
        // in the middle of other text.
        QVERIFY2(text.contains(QStringLiteral("\nElder: FAILED: ")) && text.contains(QStringLiteral("no reply")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nBirch: 20 records\n  residents (download, ")), qPrintable(text));
        // Bir 20 is added, Bir 3 changed and Bir 1 removed; the other 18 of the first night's 20
        // are untouched.
        QVERIFY2(text.contains(QStringLiteral("1 added, 1 changed, 1 removed, 18 unchanged")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bir 20")) && text.contains(QStringLiteral("5550999")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nAsh: 20 records\n  no changes since the night before\n")), qPrintable(text));
        // Elder failed tonight but answered on the first night, moments ago, so it is not yet
        // among the sites out of reach.
        QVERIFY2(!text.contains(QStringLiteral("Not reached")), qPrintable(text));
        // 25 events in tonight's log less the 20 stored on the first night leave 5; the older ones
        // must not be counted again.
        QVERIFY2(text.contains(QStringLiteral("\nCedar: 20 records\n  events (events, ")) && text.contains(QStringLiteral("): 5 new event(s)\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nFir: 20 records\n  settings (read all, ")) && text.contains(QStringLiteral("Welcome home")),
                 qPrintable(text));

        const QJsonObject json = QJsonDocument::fromJson(readAll(stem + QStringLiteral(".json"))).object();
        const QJsonArray sites = json.value(QStringLiteral("sites")).toArray();
        QCOMPARE(sites.size(), 6);
        // Looking sites up by name keeps the checks independent of the order in which the report
        // lists them.
        QMap<QString, QJsonObject> byName;
        for (const QJsonValue& v : sites)
            byName.insert(v.toObject().value(QStringLiteral("site")).toString(), v.toObject());
        const QJsonObject elder = byName.value(QStringLiteral("Elder"));
        QCOMPARE(elder.value(QStringLiteral("last")).toObject().value(QStringLiteral("outcome")).toString(), QStringLiteral("failed"));
        QCOMPARE(elder.value(QStringLiteral("last")).toObject().value(QStringLiteral("status")).toInt(), int(kCliNoReply));
        // Both nights run within minutes of each other, so `days` has an entry for each batch and
        // not for each calendar day.
        QCOMPARE(elder.value(QStringLiteral("days")).toArray().size(), 2); // one good night, one failed
        const QJsonArray birchChanges = byName.value(QStringLiteral("Birch")).value(QStringLiteral("changes")).toArray();
        QCOMPARE(birchChanges.size(), 1);
        QCOMPARE(birchChanges.at(0).toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("residents"));
        // One line each for the resident added, the one changed and the one removed.
        QCOMPARE(birchChanges.at(0).toObject().value(QStringLiteral("lines")).toArray().size(), 3);
        QVERIFY(byName.value(QStringLiteral("Ash")).value(QStringLiteral("changes")).toArray().isEmpty());

        // A week on: Elder's last contact is eight days old (as if its unit had been silent since).
        {
            // The test opens the office's database itself, under its own connection name, because
            // time can't be made to pass through the commands. The block closes the connection
            // before its name is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("age"));
            db.setDatabaseName(path(QStringLiteral("office.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // All of Elder's snapshots are aged, not just one; a single recent one left over would
            // still count as contact.
            q.prepare(QStringLiteral("UPDATE snapshots SET taken = ? WHERE site = (SELECT id FROM sites WHERE name = 'Elder')"));
            // Eight days and not seven, so the age is clearly past the report's limit of 7 days.
            q.addBindValue(QDateTime::currentDateTimeUtc().addDays(-8).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
            QVERIFY(q.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("age"));
        // And a site added since, whose unit no night has reached yet.
        QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Gorse"), QStringLiteral("--port"),
                            path(QStringLiteral("Gorse-unit"))},
                           {}, env)
                     .status,
                 int(kCliOk));
        // This page comes from `site report` after the ageing and after Gorse was added, so it
        // shows both, which the page written by the second night could not.
        const QString page = path(QStringLiteral("report.html"));
        const Run report = runVardex({QStringLiteral("site"), QStringLiteral("report"), QStringLiteral("--html"), page}, {}, env);
        QCOMPARE(report.status, int(kCliOk));
        QVERIFY2(report.out.contains("\nNot reached for 7 days or more: Elder (last reached "), report.out.constData());
        // Gorse was registered after the last batch and has no snapshot, so it belongs under
        // "Never reached" and not under the sites away for a week, which have a last date.
        QVERIFY2(report.out.contains("\nGorse: not in the batch\n") && report.out.contains("\nNever reached: Gorse\n"),
                 report.out.constData());

        // The page in a real browser: what it parsed, and a picture of it.
        const QByteArray html = readAll(page);
        // With no script and no web address in it, the page can be opened from a disk or a mail
        // without fetching anything.
        QVERIFY(!html.contains("<script") && !html.contains("http://") && !html.contains("https://"));
        QVERIFY(html.contains("Oak &amp; Pine"));
        // The checks on the text, the JSON and the raw HTML have passed by now; without a browser
        // only the rest is left out, and the test is reported as skipped.
        if (chromium().isEmpty())
            QSKIP("Chromium is not installed (scripts/setup.sh installs it)");
        const QByteArray dom = browse(page, {QStringLiteral("--dump-dom")}, path(QStringLiteral("browser")));
        QCOMPARE(dom.count("<tr>"), 8); // the heading and seven sites
        // The browser escapes the ampersand again when it prints what it parsed. One `&amp;` here
        // therefore means the cell holds a plain "&"; a name escaped twice would come out as
        // `&amp;amp;`.
        QVERIFY2(dom.contains("<td>Oak &amp; Pine</td>"), dom.constData());
        QVERIFY2(dom.contains("id=\"away\"") && dom.contains("<b>Elder</b>"), dom.constData());
        QVERIFY2(dom.contains("id=\"never\"") && dom.contains("<b>Gorse</b>"), dom.constData());
        QCOMPARE(dom.count("class=\"n-none\""), 2); // Gorse was in neither night
        QCOMPARE(dom.count("class=\"n-bad\""), 1);
        // Seven sites over two nights make 14 marks: five sites good on both nights give 10,
        // Elder's first night makes 11, its second is the bad one, and Gorse has the two empty
        // ones.
        QCOMPARE(dom.count("class=\"n-ok\""), 11);
        // Set the variable to keep the picture; by default it lands in the temporary folder and is
        // deleted with it.
        const QString artifacts = qEnvironmentVariable("VARDEX_TEST_ARTIFACTS", path(QStringLiteral("artifacts")));
        QVERIFY(QDir().mkpath(artifacts));
        const QString shot = QDir(artifacts).filePath(QStringLiteral("night-report.png"));
        // A picture left by an earlier run would otherwise satisfy the size check even if the
        // browser drew nothing this time.
        QFile::remove(shot);
        browse(page, {QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=1280,720"),
                      QStringLiteral("--hide-scrollbars")},
               path(QStringLiteral("browser")));
        // The size of a missing file is 0, so this one check covers both no picture and a nearly
        // empty one.
        QVERIFY2(QFileInfo(shot).size() > 10000, qPrintable(shot));
        qInfo("the report's page as the browser drew it: %s", qPrintable(shot));
    }

    // Many programs on one database, some killed with SIGKILL at random moments, round after round: device
    // commands (one at a time per unit) and site commands at once. Then the checker: every backup and event
    // download that ended well has its snapshot (one; a killed one at most one; a sync of the unit's own list
    // one only while the site had no list of the unit's to start from), every event of the
    // unit's log is kept once, nothing is half written, and no program failed for a lock it could wait for.
    void killAndCheck_data()
    {
        // Each row runs the whole of `killAndCheck` on its own backend.
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        if (!qEnvironmentVariableIsEmpty("VARDEX_TEST_POSTGRES"))
            QTest::newRow("postgresql") << QStringLiteral("postgresql");
        else
            qInfo("VARDEX_TEST_POSTGRES is not set: the PostgreSQL row is left out (scripts/test.sh sets it)");
    }
    void killAndCheck()
    {
        QFETCH(QString, backend);
        // The seed fixes which commands are run and when they are to be killed, since no draw
        // depends on how a program ended. How the programs overlap is still up to the system, so a
        // rerun repeats the plan but not necessarily the failure.
        const quint32 seed = qEnvironmentVariableIsSet("VARDEX_TEST_SEED") ? qEnvironmentVariable("VARDEX_TEST_SEED").toUInt()
                                                                          : QRandomGenerator::global()->generate();
        qInfo("killAndCheck(%s): seed %u (VARDEX_TEST_SEED=%u runs it again)", qPrintable(backend), seed, seed);
        QRandomGenerator rng(seed);
        const QString home = path(QStringLiteral("kill-") + backend);
        QVERIFY(QDir().mkpath(home));
        // The commands take either a file's path or a server's address in the same variable, so
        // the rest of the test is alike for both backends.
        const QString database = backend == QLatin1String("sqlite")
                                     ? home + QStringLiteral("/sites.sqlite")
                                     : freshPostgres(qEnvironmentVariable("VARDEX_TEST_POSTGRES"), QStringLiteral("vardex_fleet"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARDEX_DATABASE"), database);
        env.insert(QStringLiteral("VARDEX_BACKUP_DIR"), home + QStringLiteral("/backups"));
        env.insert(QStringLiteral("VARDEX_CONFIG_DIR"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("VARDEX_PIN"), QStringLiteral("1234"));
        // The rounds start QProcess directly and need an environment; `runVardex` takes
        // "NAME=value" texts. Building the list from the environment keeps both on the same
        // database.
        QStringList envList;
        for (const QString& key : {QStringLiteral("VARDEX_DATABASE"), QStringLiteral("VARDEX_BACKUP_DIR"),
                                   QStringLiteral("VARDEX_CONFIG_DIR"), QStringLiteral("VARDEX_PIN")})
            envList.append(key + QLatin1Char('=') + env.value(key));

        constexpr int kUnits = 3;
        // Unlike the nights' units, these run through all rounds and into the checks, with an
        // unchanging list of 30 residents and a log of 20 events. The checker relies on both
        // numbers.
        std::vector<std::unique_ptr<Sim>> units;
        for (int i = 0; i < kUnits; ++i) {
            const QString list = home + QStringLiteral("/unit%1.csv").arg(i);
            QVERIFY(writeAll(list, building("Unit" + QByteArray::number(i), 30)));
            units.push_back(std::make_unique<Sim>(QStringList{QStringLiteral("--load"), list, QStringLiteral("--events"),
                                                              QStringLiteral("20"), QStringLiteral("--link"),
                                                              home + QStringLiteral("/tty%1").arg(i)}));
            const Run added = runVardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("U%1").arg(i),
                                         QStringLiteral("--port"), home + QStringLiteral("/tty%1").arg(i)},
                                        {}, envList);
            QVERIFY2(added.status == kCliOk, added.err.constData());
        }

        constexpr int kRounds = 10;
        // A program that ended by itself with an error is counted in neither map, so it neither
        // demands a snapshot nor excuses one.
        QMap<QString, int> ended; // "U1 backup" -> how many ended well
        QMap<QString, int> cut;   // and how many were killed
        QStringList lockFailures;
        // How many T names have been handed out. The number only grows, so a removed site's name
        // is not used again.
        int temporary = 0;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<Started> started;
            for (int i = 0; i < kUnits; ++i) {
                // One draw per unit, and the round waits for its programs before the next begins,
                // so no two device commands ever talk to the same unit at once.
                const int pick = rng.bounded(4);
                if (pick == 3)
                    continue; // this unit rests
                Started s;
                s.unit = i;
                s.what = QStringList{QStringLiteral("backup"), QStringLiteral("events"), QStringLiteral("sync")}.at(pick);
                const QString file = home + QStringLiteral("/r%1-u%2.%3").arg(round).arg(i).arg(pick == 1 ? QStringLiteral("Evt") : QStringLiteral("csv"));
                s.args = QStringList{QStringLiteral("--site"), QStringLiteral("U%1").arg(i)};
                if (pick == 0)
                    s.args << QStringLiteral("backup") << file;
                else if (pick == 1)
                    s.args << QStringLiteral("events") << file;
                else // the unit's own list: a sync that writes nothing, and is kept all the same
                    s.args << QStringLiteral("--yes") << QStringLiteral("sync") << home + QStringLiteral("/unit%1.csv").arg(i);
                started.push_back(std::move(s));
            }
            for (int k = 0; k < 5; ++k) {
                Started s;
                const int pick = rng.bounded(5);
                // The site picked may already be removed, may be added or removed in this same
                // round, or, before the first one is added, may not exist. Such a command is
                // allowed to fail, as long as it does not complain of a lock.
                const QString someTemp = QStringLiteral("T%1").arg(temporary > 0 ? rng.bounded(temporary) : 0);
                if (pick == 0) {
                    s.args = {QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("T%1").arg(temporary++),
                              QStringLiteral("--port"), home + QStringLiteral("/tty%1").arg(rng.bounded(kUnits))};
                } else if (pick == 1) {
                    s.args = {QStringLiteral("site"), QStringLiteral("edit"), someTemp, QStringLiteral("--note"),
                              QStringLiteral("round %1").arg(round)};
                } else if (pick == 2) {
                    s.args = {QStringLiteral("--yes"), QStringLiteral("site"), QStringLiteral("remove"), someTemp};
                } else if (pick == 3) {
                    s.args = {QStringLiteral("site"), QStringLiteral("list")};
                } else {
                    s.args = {QStringLiteral("site"), QStringLiteral("find"), QStringLiteral("Unit1 2")};
                }
                // Takes the word after "site" wherever that stands: for `--yes site remove T2` it
                // is at index 1, which gives "site remove".
                s.what = QStringLiteral("site ") + s.args.at(s.args.indexOf(QStringLiteral("site")) + 1);
                started.push_back(std::move(s));
            }
            for (Started& s : started) {
                // About three programs in ten get a kill time, between 0 and 999 ms. Some will
                // have finished before it comes.
                if (rng.bounded(10) < 3)
                    s.killAtMs = rng.bounded(1000);
                s.process = std::make_unique<QProcess>();
                s.process->setProcessEnvironment(env);
                s.process->setProgram(cliPath());
                s.process->setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(kScale)} + s.args);
                // The whole round is started before any program is waited for; that is what makes
                // them compete for the database.
                s.process->start();
                s.process->closeWriteChannel(); // a question is answered by --yes or not at all
            }
            QElapsedTimer clock;
            clock.start();
            for (bool running = true; running && clock.elapsed() < kRunMs;) {
                running = false;
                for (Started& s : started) {
                    if (s.process->state() == QProcess::NotRunning)
                        continue;
                    // Until the process has an id there is nothing to kill, so a very early kill
                    // time waits for a later pass.
                    if (s.killAtMs >= 0 && clock.elapsed() >= s.killAtMs && s.process->processId() > 0) {
                        s.process->kill();
                        s.killed = true;
                    }
                    // No event loop runs here, so this call is what lets QProcess notice that its
                    // program ended. It also paces the loop: with up to eight programs a pass may
                    // take some 40 ms, so a kill can come a little after its time.
                    s.process->waitForFinished(5);
                    running = running || s.process->state() != QProcess::NotRunning;
                }
            }
            for (Started& s : started) {
                // Whatever still runs after `kRunMs` is taken as stuck, perhaps waiting for a lock
                // for ever. It is ended first, so that the failing test leaves no program behind.
                if (s.process->state() != QProcess::NotRunning) {
                    s.process->kill();
                    s.process->waitForFinished(5000);
                    QFAIL(qPrintable(QStringLiteral("vardex %1 did not end").arg(s.args.join(QLatin1Char(' ')))));
                }
                // A program may finish by itself just before the signal arrives. Its exit is then
                // a normal one, and it must count as ended, with its snapshot required and not
                // merely allowed.
                s.killed = s.killed && s.process->exitStatus() == QProcess::CrashExit;
                s.status = s.killed ? -1 : s.process->exitCode();
                s.err = s.process->readAllStandardError();
                // The same key is built again in the checker from site and command, so both must
                // keep the form "U1 backup".
                const QString key = s.unit >= 0 ? QStringLiteral("U%1 %2").arg(s.unit).arg(s.what) : s.what;
                if (s.killed)
                    ++cut[key];
                else if (s.status == kCliOk)
                    ++ended[key];
                // Waiting for another program is never a failure; neither is a history left unstored.
                const QByteArray said = s.err.toLower();
                // (A site another program removed meanwhile is gone: that is no lock.)
                if (!s.killed && ((s.unit >= 0 && s.status == kCliDatabase) || said.contains("lock") || said.contains("serializ") ||
                                  said.contains("duplicate key") || said.contains("deadlock")))
                    lockFailures.append(QStringLiteral("round %1: vardex %2 -> %3: %4")
                                            .arg(round)
                                            .arg(s.args.join(QLatin1Char(' ')))
                                            .arg(s.status)
                                            .arg(QString::fromLocal8Bit(s.err.trimmed())));
            }
        }
        // Checked after the last round, so one run shows the lock failures of all rounds together.
        QVERIFY2(lockFailures.isEmpty(), qPrintable(lockFailures.join(QLatin1Char('\n'))));

        // The checker.
        for (int i = 0; i < kUnits; ++i) {
            const QString site = QStringLiteral("U%1").arg(i);
            const Run history = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"), site}, {}, envList);
            QVERIFY2(history.status == kCliOk, history.err.constData());
            // A sync's own download is kept as one (it wrote nothing: the list is the unit's).
            QMap<QString, int> kept;
            for (const QJsonValue& v : QJsonDocument::fromJson(history.out).array())
                ++kept[v.toObject().value(QStringLiteral("operation")).toString()];
            const auto check = [&](const QString& operation, const QStringList& commands) {
                int well = 0;
                int killed = 0;
                for (const QString& c : commands) {
                    well += ended.value(site + QLatin1Char(' ') + c);
                    killed += cut.value(site + QLatin1Char(' ') + c);
                }
                // A killed program may have stored its snapshot before it died, so it widens the
                // range upwards only. With 4 ended well and 2 killed, 4 to 6 snapshots pass; 3
                // means one was lost and 7 that one was stored twice. An empty text means the
                // count is right.
                return kept.value(operation) >= well && kept.value(operation) <= well + killed
                           ? QString()
                           : QStringLiteral("%1: %2 %3 snapshot(s) for %4 %5 that ended well and %6 killed")
                                 .arg(site)
                                 .arg(kept.value(operation))
                                 .arg(operation)
                                 .arg(well)
                                 .arg(commands.join(QLatin1Char('/')))
                                 .arg(killed);
            };
            // A backup downloads; a sync of the unit's own list downloads only while the site has no list of
            // the unit's yet (after that it has nothing to write, and reads nothing).
            const int backups = ended.value(site + QStringLiteral(" backup"));
            // The lower limit is the backups alone, as a sync need not download. With 3 backups
            // ended well, 1 killed and 2 syncs, anything from 3 to 6 downloads is accepted.
            const int mayDownload = backups + cut.value(site + QStringLiteral(" backup")) +
                                    ended.value(site + QStringLiteral(" sync")) + cut.value(site + QStringLiteral(" sync"));
            QVERIFY2(kept.value(QStringLiteral("download")) >= backups && kept.value(QStringLiteral("download")) <= mayDownload,
                     qPrintable(QStringLiteral("%1: %2 download snapshot(s) for %3 backup(s) that ended well, at most %4 "
                                               "with the syncs and those killed")
                                    .arg(site)
                                    .arg(kept.value(QStringLiteral("download")))
                                    .arg(backups)
                                    .arg(mayDownload)));
            // The file given to each sync is the one its unit was loaded with, so there is never a
            // difference to write, and no snapshot may claim that something was written.
            QCOMPARE(kept.value(QStringLiteral("derived sync")), 0);
            const QString eventDownloads = check(QStringLiteral("events"), {QStringLiteral("events")});
            QVERIFY2(eventDownloads.isEmpty(), qPrintable(eventDownloads));
            QCOMPARE(kept.value(QStringLiteral("sync")), 0);
            // Every event of the unit's log once, however many downloads (killed ones too) merged it.
            if (kept.value(QStringLiteral("events")) > 0) {
                // The log holds the 20 events each unit was started with. More would mean a merge
                // stored some twice, fewer that a killed download left a gap which later ones did
                // not fill.
                const Run events = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("events"), site}, {}, envList);
                QCOMPARE(QJsonDocument::fromJson(events.out).array().size(), 20);
            }
            // The newest phone list is whole: written back, it is the unit's list.
            if (kept.value(QStringLiteral("download")) > 0) {
                const QJsonArray rows = QJsonDocument::fromJson(history.out).array();
                qint64 newest = 0;
                for (const QJsonValue& v : rows) {
                    if (v.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("phonelist")) {
                        newest = v.toObject().value(QStringLiteral("id")).toInteger();
                        // Stopping at the first phone list makes this the newest only because the
                        // history is read as newest first; a change of that order would need a
                        // change here.
                        break;
                    }
                }
                const QString back = home + QStringLiteral("/newest-%1.csv").arg(i);
                QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("restore"), site, QString::number(newest), back}, {}, envList).status,
                         int(kCliOk));
                // The heading and 30 residents make 31 line ends, so a list cut short by a kill
                // would show here.
                QCOMPARE(readAll(back).count("\r\n"), 31);
            }
        }
        if (backend == QLatin1String("sqlite")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // SQLite answers this check with a single row, "ok", when it finds the file sound;
            // otherwise the rows describe the damage.
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        // Called outside the block, once `db` and the query are gone. In the PostgreSQL row no
        // connection of this name was added, and the call does nothing.
        QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
        const Run list = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("list")}, {}, envList);
        QCOMPARE(list.status, int(kCliOk));
        const auto total = [&](const QMap<QString, int>& counts, const QString& what) {
            int n = 0;
            for (int i = 0; i < kUnits; ++i)
                n += counts.value(QStringLiteral("U%1 %2").arg(i).arg(what));
            return n;
        };
        // The unit commands' share of the kills; the summary takes it from the sum of all of them
        // to get the site commands.
        const int transfersCut = total(cut, QStringLiteral("backup")) + total(cut, QStringLiteral("events")) + total(cut, QStringLiteral("sync"));
        qInfo("killAndCheck(%s): ended well: %d backups, %d event downloads, %d syncs; killed: %d of them, %d site commands",
              qPrintable(backend), total(ended, QStringLiteral("backup")), total(ended, QStringLiteral("events")),
              total(ended, QStringLiteral("sync")), transfersCut,
              int(std::accumulate(cut.cbegin(), cut.cend(), 0)) - transfersCut);
    }
};

// A main with no GUI application behind it is enough, since the browser is a separate process; the
// tests can run where there is no display.
QTEST_GUILESS_MAIN(FleetTest)
#include "tst_fleet.moc"
