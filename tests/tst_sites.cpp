// The site database on SQLite and, when the test script has started one (VARDEX_TEST_POSTGRES), on a real
// PostgreSQL server: the same cases on both.
#include "UnitFixture.h"

#include "app/connection/EnterPin.h"
#include "app/directory/PhonePage.h"
#include "app/sites/SiteEventsWindow.h"
#include "app/sites/BackupAllWindow.h"
#include "app/sites/SitesWindow.h"
#include "app/frame/TvardexForm.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "engine/Backups.h"
#include "engine/DirectoryOps.h"
#include "engine/SettingsOps.h"
#include "events/EventCodec.h"
#include "link/SettingsFile.h"
#include "settings/ParameterRecord.h"
#include "sites/NightReport.h"
#include "sites/SiteStore.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QMutex>
#include <QThread>
#include <QUrl>

using namespace vardex;

namespace {

// An empty database at `location`: the tables of an earlier case dropped (a PostgreSQL server is shared
// by every case of the run).
void emptyDatabase(const QString& location)
{
    if (!location.startsWith(QLatin1String("postgresql:")))
        return;
    {
        const QUrl url(location);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reset"));
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        // Whatever an earlier case (or schema) made goes.
        QVERIFY(q.exec(QStringLiteral("DROP SCHEMA public CASCADE")));
        QVERIFY(q.exec(QStringLiteral("CREATE SCHEMA public")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reset"));
}

// An events file as a download keeps it, the unit's clock at 10:00 on the 5th of January.
QByteArray eventFileOf(const QList<QStringList>& rows)
{
    MemTable table(QStringLiteral("Events"));
    DefineEventFields(table);
    table.open();
    table.appendRecords(rows);
    return QByteArray("Vardex time when saved was: 10:00:00  05/01\r\nCurrent time when Loaded was: x  y\r\n") +
           csv::write(table, 1000);
}

// VARDEX_DATABASE pointed at a database of the case's own for as long as it lives (the window opens the
// default location).
struct CaseDatabase
{
    explicit CaseDatabase(const QString& path) : before(qgetenv("VARDEX_DATABASE"))
    {
        qputenv("VARDEX_DATABASE", path.toLocal8Bit());
    }
    ~CaseDatabase() { qputenv("VARDEX_DATABASE", before); }
    CaseDatabase(const CaseDatabase&) = delete;
    CaseDatabase& operator=(const CaseDatabase&) = delete;
    QByteArray before;
};

// The command-line programmer found on the PATH, as the window looks for it (beside the test there is none).
struct CliOnPath
{
    CliOnPath() : before(qgetenv("PATH"))
    {
        qputenv("PATH", QFileInfo(QStringLiteral(VARDEX_CLI_PATH)).absolutePath().toLocal8Bit() + ':' + before);
    }
    ~CliOnPath() { qputenv("PATH", before); }
    CliOnPath(const CliOnPath&) = delete;
    CliOnPath& operator=(const CliOnPath&) = delete;
    QByteArray before;
};

// Sites > Back up all, with the PIN for the sites the keyring has none of.
SitesWindow* startBackupAll(TvardexForm& form)
{
    form.action(QStringLiteral("SitesShow"))->trigger();
    SitesWindow* window = form.sitesWindow();
    window->batchPinBox()->setText(QStringLiteral("1234"));
    window->backupAllButton()->click();
    return window;
}

} // namespace

// Backups in a folder of the test's own for as long as it lives.
struct BackupsHere
{
    BackupsHere() { qputenv("VARDEX_BACKUP_DIR", folder.path().toLocal8Bit()); }
    ~BackupsHere() { qputenv("VARDEX_BACKUP_DIR", before); }
    BackupsHere(const BackupsHere&) = delete;
    BackupsHere& operator=(const BackupsHere&) = delete;
    QString path() const { return folder.path(); }
    QTemporaryDir folder;
    QByteArray before = qgetenv("VARDEX_BACKUP_DIR");
};

class SitesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_files = 0;

    // A second read of the unit, now that the site holds a snapshot of it: the site is offered in words that
    // hold `phrase`, taken, and the read joins its history.
    static void takesTheOfferedSite(test::UnitFixture& f, QAbstractButton* read, SiteStore& store, const QString& name,
                                    const QString& phrase)
    {
        f.dialogs.questions.clear();
        f.dialogs.answers = {true};
        read->click();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions.first().contains(phrase), qPrintable(f.dialogs.questions.first()));
        QCOMPARE(f.form->openSiteName(), name);
        QCOMPARE(store.history(store.site(name)->id, false).size(), 2);
    }

    // Each case: a new SQLite file, or the PostgreSQL server emptied.
    void backends()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("sqlite") << m_folder.filePath(QStringLiteral("db%1/sites.sqlite").arg(++m_files));
        const QString server = qEnvironmentVariable("VARDEX_TEST_POSTGRES");
        if (!server.isEmpty())
            QTest::newRow("postgresql") << server;
    }

private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
        if (qEnvironmentVariableIsEmpty("VARDEX_TEST_POSTGRES"))
            qInfo("VARDEX_TEST_POSTGRES is not set: the PostgreSQL rows are left out (scripts/test.sh sets it)");
    }

    // Names: refused with a reason when empty, a duplicate (case aside) or unfit for a folder name.
    void sitesAddFindRemove_data() { backends(); }
    void sitesAddFindRemove()
    {
        QFETCH(QString, location);
        emptyDatabase(location);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        QVERIFY2(store.addSite({0, QStringLiteral("Elm Court"), QStringLiteral("12 Elm St"), QStringLiteral("/dev/ttyUSB0"),
                                {}, QStringLiteral("V1.33"), false},
                               &error),
                 qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Birch House"), {}, QStringLiteral("/dev/ttyUSB1"),
                               QStringLiteral("5550123"), QStringLiteral("V1.2.1"), false},
                              &error));
        const struct
        {
            const char* name;
            const char* says;
        } refused[] = {{"", "needs a name"},      {"elm court", "already"}, {"A/B", "cannot hold '/'"},
                       {" Elm", "space"},         {"..", "cannot be"},      {"Bell\tTower", "control"},
                       {"x123456789012345678901234567890123456789012345678901234567890123456", "at the most"}};
        for (const auto& r : refused) {
            error.clear();
            QVERIFY2(!store.addSite({0, QString::fromLatin1(r.name), {}, QStringLiteral("/dev/x"), {}, {}, false}, &error),
                     r.name);
            QVERIFY2(error.contains(QLatin1String(r.says)), qPrintable(error));
        }
        // Names that look like "Elm Court": invisible characters refused, look-alikes taken for it.
        const struct
        {
            QString name;
            const char* says;
        } lookAlikes[] = {{QStringLiteral("Elm\u200bCourt"), "invisible"},  {QStringLiteral("Elm \u202eCourt"), "invisible"},
                          {QStringLiteral("Elm\u2028Court"), "invisible"},  {QStringLiteral("Elm\u00a0Court"), "already"},
                          {QStringLiteral("\uff25\uff4c\uff4d Court"), "already"}, {QStringLiteral("Elm  Court"), "already"}};
        for (const auto& r : lookAlikes) {
            error.clear();
            QVERIFY2(!store.addSite({0, r.name, {}, QStringLiteral("/dev/x"), {}, {}, false}, &error), qPrintable(r.name));
            QVERIFY2(error.contains(QLatin1String(r.says)), qPrintable(error));
        }
        const QList<Site> all = store.sites();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.first().name, QStringLiteral("Birch House"));
        QCOMPARE(all.first().remote, QStringLiteral("5550123"));
        QCOMPARE(store.site(QStringLiteral("ELM COURT"))->note, QStringLiteral("12 Elm St"));

        const qint64 elm = store.site(QStringLiteral("Elm Court"))->id;
        QVERIFY(store.addSnapshot(elm, QStringLiteral("download"), QStringLiteral("phonelist"),
                                  test::phoneList({{"Smith", "1", "5550001", "", "", "", "030"}}), &error));
        QVERIFY(store.removeSite(QStringLiteral("Elm Court"), &error));
        QVERIFY(!store.site(QStringLiteral("Elm Court")));
        QVERIFY(store.history(elm, false).isEmpty());
        QVERIFY(!store.removeSite(QStringLiteral("Elm Court"), &error));
        QVERIFY2(error.contains(QLatin1String("no site")), qPrintable(error));
    }

    // Each snapshot stores its changes against the previous one of its kind; history is newest first; find
    // searches every site's latest phone list only.
    void snapshotsChangesAndFind_data() { backends(); }
    void snapshotsChangesAndFind()
    {
        QFETCH(QString, location);
        emptyDatabase(location);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        for (const char* name : {"Elm Court", "Birch House"})
            QVERIFY(store.addSite({0, QString::fromLatin1(name), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false},
                                  &error));
        const qint64 elm = store.site(QStringLiteral("Elm Court"))->id;
        const qint64 birch = store.site(QStringLiteral("Birch House"))->id;
        const QByteArray first = test::phoneList({{"Smith", "1", "5550001", "", "", "", "030"}, {"Jones", "2", "5550002", "", "", "", "032"}});
        const QByteArray second = test::phoneList({{"Smith", "1", "5559999", "", "", "", "030"}, {"Okafor", "3", "5550003", "", "", "", "034"}});
        QVERIFY(store.addSnapshot(elm, QStringLiteral("download"), QStringLiteral("phonelist"), first, &error));
        QVERIFY(store.addSnapshot(elm, QStringLiteral("read all"), QStringLiteral("settings"), QByteArray(388, '\1'), &error));
        const qint64 id = store.addSnapshot(elm, QStringLiteral("sync"), QStringLiteral("phonelist"), second, &error);
        QVERIFY2(id > 0, qPrintable(error));
        QVERIFY(store.addSnapshot(birch, QStringLiteral("download"), QStringLiteral("phonelist"),
                                  test::phoneList({{"Jones", "7", "5557777", "", "", "", "030"}}), &error));

        const QList<Snapshot> history = store.history(elm, false);
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.first().id, id);
        QCOMPARE(history.first().operation, QStringLiteral("sync"));
        QVERIFY(history.first().content.isEmpty()); // asked without content
        QVERIFY2(history.first().changes.startsWith(QStringLiteral("1 added, 1 changed, 1 removed, 0 unchanged")),
                 qPrintable(history.first().changes));
        QCOMPARE(history.last().changes, QStringLiteral("first phone list: 2 records"));
        QCOMPARE(store.snapshot(elm, id)->content, second);
        QVERIFY(!store.snapshot(birch, id)); // another site's number
        QCOMPARE(store.latest(elm, QStringLiteral("settings"))->content, QByteArray(388, '\1'));

        // "Jones" left Elm Court: only Birch House's list has one now.
        const QList<FoundResident> jones = store.find(QStringLiteral("jones"));
        QCOMPARE(jones.size(), 1);
        QCOMPARE(jones.first().site, QStringLiteral("Birch House"));
        QCOMPARE(store.find(QStringLiteral("5559999")).size(), 1);
    }

    // The night's report names a resident whom a site's latest list holds twice (by name and room, case
    // aside; one name in two rooms is two residents) in its text, its JSON and its page.
    void reportNamesResidentsStandingTwice()
    {
        SiteStore store;
        QString error;
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("twice"))));
        QVERIFY2(store.open(m_folder.filePath(QStringLiteral("twice/sites.sqlite")), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false},
                              &error));
        const qint64 elm = store.site(QStringLiteral("Elm Court"))->id;
        QVERIFY(store.addSnapshot(elm, QStringLiteral("download"), QStringLiteral("phonelist"),
                                  test::phoneList({{"Smith", "1", "5550001", "", "", "", "030"},
                                                   {"Smith", "2", "5550002", "", "", "", "032"},
                                                   {"Jones", "3", "5550003", "", "", "", "034"},
                                                   {"SMITH", "1", "5550009", "1234", "", "", "03A"}}),
                                  &error));
        const std::optional<NightReport> report = makeNightReport(store, QDateTime::currentDateTimeUtc(), 7, &error);
        QVERIFY2(report, qPrintable(error));
        const QString twice = QStringLiteral("Smith in 1 (slots 030, 03A)");
        QCOMPARE(report->sites.first().twice, QStringList{twice});
        QVERIFY2(nightReportText(*report).contains(QStringLiteral("\n  stands twice: ") + twice + QLatin1Char('\n')),
                 qPrintable(nightReportText(*report)));
        const QJsonArray json = nightReportJson(*report).value(QStringLiteral("sites")).toArray();
        QCOMPARE(json.first().toObject().value(QStringLiteral("standingTwice")).toArray(), QJsonArray{twice});
        QVERIFY(nightReportHtml(*report).contains("stands twice: " + twice.toUtf8()));
    }

    // Event downloads merge into the site's event history: an overlap adds nothing twice (two events in the
    // same second count as two), the year comes back (a December event downloaded in January is last
    // year's), and each event names the resident of its room.
    void eventsMergeWithoutDuplicates_data() { backends(); }
    void eventsMergeWithoutDuplicates()
    {
        QFETCH(QString, location);
        emptyDatabase(location);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 site = store.site(QStringLiteral("Elm Court"))->id;
        QVERIFY(store.addSnapshot(site, QStringLiteral("download"), QStringLiteral("phonelist"),
                                  test::phoneList({{"Smith", "101", "5550001", "", "", "", "030"}}), &error));
        const auto eventFile = eventFileOf;
        const QStringList december{"0", "101", "1", "28/12", "18:30:00", "local"};
        const QStringList twice{"1", "102", "2", "03/01", "08:00:00", "Remote"};
        const QStringList january{"3", "101", "1", "04/01", "09:15:00", "local"};
        const QDateTime downloaded(QDate(2026, 1, 5), QTime(10, 0));
        QCOMPARE(store.mergeEvents(site, eventFile({december, twice, twice}), downloaded, &error), 3);
        // The next download overlaps: the same three and one new.
        QCOMPARE(store.mergeEvents(site, eventFile({december, twice, twice, january}), downloaded.addDays(1), &error), 1);
        QCOMPARE(store.mergeEvents(site, eventFile({twice, january}), downloaded.addDays(2), &error), 0);

        const QList<SiteEvent> all = store.events(site, {}, {}, {}, {});
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.first().happened, QDateTime(QDate(2025, 12, 28), QTime(18, 30)));
        QCOMPARE(all.first().resident, QStringLiteral("Smith"));
        QCOMPARE(all.at(1).occurrences, 2);
        QCOMPARE(all.at(1).resident, QString());
        QCOMPARE(store.events(site, QDate(2026, 1, 1).startOfDay(), {}, QStringLiteral("101"), {}).size(), 1);
        QCOMPARE(store.events(site, {}, {}, {}, QStringLiteral("2")).size(), 1);

        // The unit's clock already in the new year while the computer's is not, and read again after midnight:
        // one event, dated by the unit's calendar.
        QByteArray newYear = eventFile({{"4", "103", "1", "01/01", "00:03:00", "local"}});
        newYear.replace("10:00:00  05/01", "00:05:00  01/01");
        QCOMPARE(store.mergeEvents(site, newYear, QDateTime(QDate(2026, 12, 31), QTime(23, 59)), &error), 1);
        QCOMPARE(store.mergeEvents(site, newYear, QDateTime(QDate(2027, 1, 1), QTime(0, 1)), &error), 0);
        QCOMPARE(store.events(site, {}, {}, QStringLiteral("103"), {}).value(0).happened,
                 QDateTime(QDate(2027, 1, 1), QTime(0, 3)));
    }

    // A snapshot of an event download always has its events in the history: they are merged first, so a
    // merge that fails (here the events table refuses, as a full disk would; or the program is killed
    // between the two) leaves no snapshot of a download whose events the history lacks.
    void eventSnapshotFollowsItsEvents()
    {
        SiteStore store;
        QString error;
        QVERIFY2(store.open(m_folder.filePath(QStringLiteral("events-first/sites.sqlite")), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 site = store.site(QStringLiteral("Elm Court"))->id;
        SiteHistory history(store, site);
        const int kind = static_cast<int>(Backups::Kind::Events);
        const QStringList first{"0", "101", "1", "28/12", "18:30:00", "local"};
        QVERIFY2(history.record(QStringLiteral("events"), kind, eventFileOf({first}), &error), qPrintable(error));
        QCOMPARE(store.events(site, {}, {}, {}, {}).size(), 1);
        QCOMPARE(store.history(site, false).size(), 1);

        QVERIFY(QSqlQuery(QSqlDatabase::database(store.connectionName()))
                    .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON events "
                                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
        const QStringList second{"1", "102", "2", "29/12", "08:00:00", "Remote"};
        QVERIFY(!history.record(QStringLiteral("events"), kind, eventFileOf({first, second}), &error));
        QVERIFY2(error.contains(QLatin1String("disk is full")), qPrintable(error));
        QCOMPARE(store.events(site, {}, {}, {}, {}).size(), 1);
        QCOMPARE(store.history(site, false).size(), 1);
    }

    // The events export opens right in a spreadsheet: a byte-order mark for the accents, and a cell that would
    // be a formula kept as text.
    void eventsExportIsPlainText()
    {
        SiteEvent e;
        e.happened = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        e.room = QStringLiteral("101");
        e.resident = QStringLiteral("=HYPERLINK(\"x\")");
        e.relay = QStringLiteral("1");
        e.source = QStringLiteral("local");
        e.occurrences = 1;
        SiteEvent accent = e;
        accent.resident = QStringLiteral("Ren\u00e9 @home");
        accent.room = QStringLiteral("-5");
        const QByteArray csv = SiteStore::eventsCsv({e, accent});
        QVERIFY(csv.startsWith("\xEF\xBB\xBFTime,Room,Resident,Relay,Source\r\n"));
        QVERIFY2(csv.contains("\"'=HYPERLINK(\"\"x\"\")\""), csv.constData());
        QVERIFY(csv.contains("\"'-5\""));
        QVERIFY(csv.contains(QStringLiteral("\"Ren\u00e9 @home\"").toUtf8()));
    }

    // Each earlier schema is brought up to date with its data kept; a newer one is refused.
    void migrationsFromEachVersion_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("from");
        for (int from = 0; from < SiteStore::kSchemaVersion; ++from) {
            QTest::newRow(qPrintable(QStringLiteral("sqlite from %1").arg(from)))
                << m_folder.filePath(QStringLiteral("db%1/sites.sqlite").arg(++m_files)) << from;
            if (!qEnvironmentVariableIsEmpty("VARDEX_TEST_POSTGRES"))
                QTest::newRow(qPrintable(QStringLiteral("postgresql from %1").arg(from)))
                    << qEnvironmentVariable("VARDEX_TEST_POSTGRES") << from;
        }
    }
    void migrationsFromEachVersion()
    {
        QFETCH(QString, location);
        QFETCH(int, from);
        emptyDatabase(location);
        QString error;
        {
            SiteStore old;
            QVERIFY2(old.openAtVersion(location, from, &error), qPrintable(error));
            QCOMPARE(old.schemaVersion(), from);
            if (from >= 1) { // a site as that version stored it
                QSqlQuery q(QSqlDatabase::database(old.connectionName()));
                QVERIFY(q.exec(QStringLiteral("INSERT INTO sites (name, name_key, note, port, remote, profile, created) "
                                              "VALUES ('Elm Court', 'elm court', '', '/dev/x', '', 'V1.33', 'now')")));
            }
        }
        SiteStore store;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        QCOMPARE(store.schemaVersion(), SiteStore::kSchemaVersion);
        if (from >= 1) {
            QCOMPARE(store.sites().size(), 1);
            QVERIFY(!store.sites().first().rememberPin);
        }
        QVERIFY(store.addSite({0, QStringLiteral("New"), {}, QStringLiteral("/dev/y"), {}, QStringLiteral("V1.33"), true}, &error));
        QVERIFY(store.site(QStringLiteral("New"))->rememberPin);

        // A database a newer programmer made is refused, not altered.
        QSqlQuery q(QSqlDatabase::database(store.connectionName()));
        QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        SiteStore newer;
        QVERIFY(!newer.open(location, &error));
        QVERIFY2(error.contains(QLatin1String("newer version")), qPrintable(error));
    }

    // Two programs storing snapshots of the same site at once lose none.
    void concurrentWritersLoseNothing_data() { backends(); }
    void concurrentWritersLoseNothing()
    {
        QFETCH(QString, location);
        emptyDatabase(location);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 site = store.site(QStringLiteral("Elm Court"))->id;
        constexpr int kEach = 40;
        QAtomicInt stored = 0;
        const auto writer = [&](int w) {
            SiteStore mine;
            QString why;
            if (!mine.open(location, &why))
                return;
            for (int i = 0; i < kEach; ++i) {
                const QByteArray list = test::phoneList({{QStringLiteral("W%1 %2").arg(w).arg(i), "1", "5550001", "", "", "", "030"}});
                if (mine.addSnapshot(site, QStringLiteral("download"), QStringLiteral("phonelist"), list, &why))
                    stored.ref();
                else
                    qWarning("writer %d: %s", w, qPrintable(why));
            }
        };
        std::unique_ptr<QThread> a(QThread::create(writer, 1));
        std::unique_ptr<QThread> b(QThread::create(writer, 2));
        a->start();
        b->start();
        QVERIFY(a->wait(60000) && b->wait(60000));
        QCOMPARE(stored.loadRelaxed(), 2 * kEach);
        QCOMPARE(store.history(site, false).size(), 2 * kEach);
    }

    // A settings snapshot names the settings that changed; the same settings read again are unchanged.
    void settingsSnapshotsNameTheirChanges()
    {
        UnitSettings values;
        values.parameters[0] = QStringLiteral("3");
        values.messages[2] = QStringLiteral("Welcome");
        ParameterRecord before;
        PackParameterRecord(values, before);
        values.parameters[0] = QStringLiteral("7");
        values.messages[2] = QStringLiteral("Welcome home");
        ParameterRecord after;
        PackParameterRecord(values, after);
        const QStringList changes = SiteStore::describeChanges(QStringLiteral("settings"), before.bytes(), after.bytes());
        QCOMPARE(changes.value(0), QStringLiteral("2 setting(s) changed"));
        QVERIFY2(changes.contains(QStringLiteral("run-timer: 3 -> 7")), qPrintable(changes.join(QLatin1Char('|'))));
        QCOMPARE(SiteStore::describeChanges(QStringLiteral("settings"), after.bytes(), after.bytes()),
                 QStringList{QStringLiteral("unchanged")});
    }

    // Programs that open a new database at once: one makes the schema, the others wait and find it made.
    // Downloads of one log merged into one site at once: every event kept once, none refused.
    void manyProgramsAtOnce_data() { backends(); }
    void manyProgramsAtOnce()
    {
        QFETCH(QString, location);
        emptyDatabase(location);
        constexpr int kPrograms = 6;
        const auto together = [](int n, const std::function<QString(int)>& body) {
            QAtomicInt ready = 0;
            QStringList failures;
            QMutex failed;
            std::vector<std::unique_ptr<QThread>> threads;
            for (int i = 0; i < n; ++i) {
                threads.emplace_back(QThread::create([&, i] {
                    ready.ref();
                    while (ready.loadAcquire() < n) // all at the gate, then all at once
                        QThread::yieldCurrentThread();
                    if (const QString why = body(i); !why.isEmpty()) {
                        const QMutexLocker lock(&failed);
                        failures.append(why);
                    }
                }));
                threads.back()->start();
            }
            for (const auto& t : threads)
                t->wait(60000);
            return failures;
        };
        QStringList failures = together(kPrograms, [&](int) {
            SiteStore mine;
            QString why;
            return mine.open(location, &why) ? QString() : why;
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));

        SiteStore store;
        QString error;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 site = store.site(QStringLiteral("Elm Court"))->id;
        QList<QStringList> log;
        for (int i = 0; i < 70; ++i)
            log.append({QString::number(i % 8), QString::number(100 + i), QStringLiteral("1"),
                        QStringLiteral("%1/01").arg(1 + i % 4, 2, 10, QLatin1Char('0')),
                        QStringLiteral("08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')), QStringLiteral("local")});
        // Each program's download holds a part of the log, all of them overlapping.
        QAtomicInt added = 0;
        failures = together(8, [&](int k) {
            SiteStore mine;
            QString why;
            if (!mine.open(location, &why))
                return why;
            const int n = mine.mergeEvents(site, eventFileOf(log.mid(k * 5)), QDateTime(QDate(2026, 1, 5), QTime(10, 0)), &why);
            if (n < 0)
                return why;
            added.fetchAndAddRelaxed(n);
            return QString();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QCOMPARE(store.events(site, {}, {}, {}, {}).size(), log.size());
        QCOMPARE(added.loadRelaxed(), log.size()); // each event counted new by exactly one of them
    }

    // The Sites window: a site's row, opening it logs on through its port with its name in the caption, a
    // download joins its history and its backup folder, the find box finds a resident, and a port chosen by
    // hand closes the site.
    void sitesWindowOpensASite()
    {
        test::UnitFixture f;
        const CaseDatabase database(m_folder.filePath(QStringLiteral("window/sites.sqlite")));
        f.host->unit().generateResidents(8);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, f.host->devicePath(), {}, QStringLiteral("V1.33"), false}, &error));
        QVERIFY(store.addSite({0, QStringLiteral("Old Mill"), {}, QStringLiteral("/dev/null"), {}, QStringLiteral("V1.2.1"), false}, &error));

        f.form->action(QStringLiteral("SitesShow"))->trigger();
        SitesWindow* window = f.form->sitesWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->sitesTable()->rowCount(), 2);
        QCOMPARE(window->sitesTable()->item(0, 0)->text(), QStringLiteral("Elm Court"));

        // Another build's site is not opened by this program.
        window->sitesTable()->selectRow(1);
        window->openButton()->click();
        QVERIFY2(f.dialogs.messages.value(0).contains(QStringLiteral("runs V1.2.1")), qPrintable(f.dialogs.messages.value(0)));
        QVERIFY(!f.form->link().LoggedOn);

        // The log-on dialog's remembered details name COM1 and a modem: a site's log-on keeps the site's port
        // and its direct line all the same.
        SettingsRecord remembered;
        remembered.pin = "0000";
        remembered.phone = "5550000";
        remembered.remote = true;
        remembered.remember = true;
        remembered.port = 1;
        QVERIFY(writeSettingsFile(remembered, &error));
        TEnterPin* dialog = f.form->logOnDialog();
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->VardexPin->setText(QStringLiteral("1234"));
            dialog->Button1->click();
        });
        window->sitesTable()->selectRow(0);
        window->openButton()->click();
        QVERIFY(f.form->link().LoggedOn);
        QVERIFY(f.form->windowTitle().endsWith(QStringLiteral(" - Elm Court")));
        QCOMPARE(f.form->openSiteName(), QStringLiteral("Elm Court"));
        f.form->phonePage()->getDataButton()->click();
        const qint64 elm = store.site(QStringLiteral("Elm Court"))->id;
        QCOMPARE(store.history(elm, false).size(), 1);
        QCOMPARE(Backups::list({Backups::Kind::PhoneList}).value(0).unit, Backups::siteFolder(elm));
        window->refresh();
        QCOMPARE(window->sitesTable()->item(0, 4)->text(), QStringLiteral("8"));
        window->findBox()->setText(QStringLiteral("Resident 3"));
        QCOMPARE(window->foundTable()->rowCount(), 1);
        QCOMPARE(window->foundTable()->item(0, 0)->text(), QStringLiteral("Elm Court"));

        // A keypad change, a second download: the history compares them; the first snapshot opened and synced
        // keeps the keypad's change (it is the list's base) and writes nothing. The site's latest list stands
        // for the unit's: nothing to write, nothing read, no download.
        QByteArray& slot = f.host->unit().directory().first();
        slot.replace("Resident", "Keypaded");
        const QByteArray keypad = slot;
        f.form->phonePage()->getDataButton()->click();
        window->sitesTable()->selectRow(0);
        QCOMPARE(window->historyTable()->rowCount(), 2);
        window->historyTable()->selectRow(0);
        window->compareButton()->click();
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("0 added, 1 changed, 0 removed")),
                 qPrintable(f.dialogs.messages.last()));
        window->historyTable()->selectRow(1);
        window->openSnapshotButton()->click();
        QCOMPARE(f.form->directoryTable().recordCount(), 8);
        f.host->clearLog();
        f.form->phonePage()->syncButton()->click();
        QCOMPARE(f.host->unit().directory().first(), keypad);
        for (const QByteArray& command : f.host->commands())
            QVERIFY2(!command.startsWith('w') && !command.startsWith('d'), command.constData());
        QCOMPARE(store.history(elm, false).size(), 2);

        f.form->action(QStringLiteral("OnLine1"))->trigger(); // off line
        f.form->action(QStringLiteral("Comm11"))->trigger();
        QVERIFY(f.form->openSiteName().isEmpty());
        QVERIFY(!f.form->windowTitle().contains(QStringLiteral("Elm Court")));
    }

    // A site's events in the window: filtered by room, charted per day (the chart says it in words too),
    // exported as CSV. Another database chosen in the window: a password is refused, a file is taken.
    void eventsWindowAndDatabaseChoice()
    {
        test::UnitFixture f;
        const QByteArray database = m_folder.filePath(QStringLiteral("events-window/sites.sqlite")).toLocal8Bit();
        const QByteArray before = qgetenv("VARDEX_DATABASE");
        qunsetenv("VARDEX_DATABASE");
        const auto restore = qScopeGuard([&] { qputenv("VARDEX_DATABASE", before); });
        QString error;
        QVERIFY(SiteStore::setDefaultLocation(QString::fromLocal8Bit(database), &error));
        SiteStore store;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QCOMPARE(store.location(), QString::fromLocal8Bit(database));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 site = store.site(QStringLiteral("Elm Court"))->id;
        MemTable table(QStringLiteral("Events"));
        DefineEventFields(table);
        table.open();
        table.appendRecords({{"0", "101", "1", "03/01", "08:00:00", "local"},
                             {"1", "102", "1", "03/01", "09:00:00", "local"},
                             {"2", "101", "2", "04/01", "10:00:00", "Remote"}});
        QVERIFY(store.mergeEvents(site, "a\r\nb\r\n" + csv::write(table, 1000), QDateTime(QDate(2026, 1, 5), QTime(12, 0)), &error) == 3);

        f.form->action(QStringLiteral("SitesShow"))->trigger();
        SitesWindow* window = f.form->sitesWindow();
        window->sitesTable()->selectRow(0);
        window->eventsButton()->click();
        auto* events = window->findChild<SiteEventsWindow*>();
        QVERIFY(events);
        QCOMPARE(events->table()->rowCount(), 3);
        QCOMPARE(events->chart()->accessibleDescription(), QStringLiteral("2 day(s) from 2026-01-03 to 2026-01-04; the most, 2, on 2026-01-03"));
        events->roomBox()->setText(QStringLiteral("101"));
        QCOMPARE(events->table()->rowCount(), 2);
        const QString exported = m_folder.filePath(QStringLiteral("events.csv"));
        f.dialogs.fileNames = {exported};
        events->exportButton()->click();
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 3); // the header and room 101's two

        window->databaseBox()->setText(QStringLiteral("postgresql://vardex:secret@localhost/vardex"));
        window->useDatabaseButton()->click();
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("password is not kept")), qPrintable(f.dialogs.messages.last()));
        QFile settings(programSettingsPath());
        QVERIFY(settings.open(QIODevice::ReadOnly)); // the first choice is kept there
        QVERIFY(!settings.readAll().contains("secret"));
        window->databaseBox()->setText(m_folder.filePath(QStringLiteral("events-window/other.sqlite")));
        window->useDatabaseButton()->click();
        QCOMPARE(window->sitesTable()->rowCount(), 0);
        QCOMPARE(SiteStore::defaultLocation(), m_folder.filePath(QStringLiteral("events-window/other.sqlite")));
    }

    // The backup folders kept before sites are taken in once: a site each, its backups as snapshots at their
    // own times, its event lists in the event history.
    void backupFoldersAreTakenInOnce()
    {
        const BackupsHere backups;
        QString error;
        QVERIFY(!Backups::save(QStringLiteral("ttyUSB0"), Backups::Kind::PhoneList,
                               test::phoneList({{"Smith", "1", "5550001", "", "", "", "030"}}), &error).isEmpty());
        QVERIFY(!Backups::save(QStringLiteral("ttyUSB0"), Backups::Kind::PhoneList,
                               test::phoneList({{"Smith", "1", "5559999", "", "", "", "030"}}), &error).isEmpty());
        QVERIFY(!Backups::save(Backups::siteFolder(7), Backups::Kind::PhoneList, "x", &error).isEmpty());
        QVERIFY(!Backups::save(Backups::oldSiteFolder(QStringLiteral("Elm")), Backups::Kind::PhoneList, "x", &error).isEmpty());
        QVERIFY(!Backups::save(QStringLiteral("removed-site.3-Oak-20261214-030000"), Backups::Kind::PhoneList, "x", &error).isEmpty());
        // Two adapters whose stable names begin alike for far longer than a site's name may be: two sites.
        const QString adapter = QStringLiteral("usb-Prolific_Technology_Inc._USB-Serial_Controller_D_AB12CD34EF56-if00-port0");
        QVERIFY(!Backups::save(adapter, Backups::Kind::PhoneList, "a", &error).isEmpty());
        QVERIFY(!Backups::save(QString(adapter).replace(QStringLiteral("AB12"), QStringLiteral("ZZ99")),
                               Backups::Kind::PhoneList, "b", &error).isEmpty());
        SiteStore store;
        QVERIFY2(store.open(m_folder.filePath(QStringLiteral("import/sites.sqlite")), &error), qPrintable(error));
        QCOMPARE(store.importBackupFolders(&error), 3);
        QCOMPARE(store.importBackupFolders(&error), 0);
        const QList<Site> all = store.sites();
        QCOMPARE(all.size(), 3);
        const std::optional<Site> tty = store.site(QStringLiteral("ttyUSB0 (backups before sites)"));
        QVERIFY(tty);
        // Its device is not on this computer: no port that is not there, and the note says so.
        QCOMPARE(tty->port, QFileInfo::exists(QStringLiteral("/dev/ttyUSB0")) ? QStringLiteral("/dev/ttyUSB0") : QString());
        for (const Site& s : all)
            QCOMPARE(store.history(s.id, false).size(), s.id == tty->id ? 2 : 1);
        const QList<Snapshot> history = store.history(tty->id, false);
        QCOMPARE(history.size(), 2);
        QVERIFY2(history.first().changes.startsWith(QStringLiteral("0 added, 1 changed")), qPrintable(history.first().changes));
    }

    // A download through a bare port offers the site the unit looks like; taken, the caption names it and the
    // download joins its history. A unit that matches no site is not offered one.
    // The folders older versions named after sites' names become their site's, where one site's name gives
    // them; one that two names share stays as it is, whose backups are whose being unknown.
    void oldSiteFoldersAreAdopted()
    {
        const BackupsHere backups;
        QString error;
        QVERIFY(!Backups::save(Backups::oldSiteFolder(QStringLiteral("Oak")), Backups::Kind::PhoneList, "oak", &error).isEmpty());
        QVERIFY(!Backups::save(Backups::oldSiteFolder(QStringLiteral("Elm Court")), Backups::Kind::PhoneList, "elm", &error).isEmpty());
        const QString location = m_folder.filePath(QStringLiteral("adopt/sites.sqlite"));
        {
            SiteStore store;
            QVERIFY2(store.open(location, &error), qPrintable(error));
            for (const char* name : {"Oak", "Elm Court", "Elm.Court"})
                QVERIFY(store.addSite({0, QString::fromLatin1(name), {}, QStringLiteral("/dev/ttyUSB0"), {}, QStringLiteral("V1.33"), false}, &error));
        }
        SiteStore store;
        QVERIFY2(store.open(location, &error), qPrintable(error));
        const QDir root(backups.path());
        const qint64 oak = store.site(QStringLiteral("Oak"))->id;
        QVERIFY(!root.exists(Backups::oldSiteFolder(QStringLiteral("Oak"))));
        QCOMPARE(QDir(root.filePath(Backups::siteFolder(oak))).entryList(QDir::Files).size(), 1);
        QVERIFY(root.exists(Backups::oldSiteFolder(QStringLiteral("Elm Court"))));
        QVERIFY(!root.exists(Backups::siteFolder(store.site(QStringLiteral("Elm Court"))->id)));
        QVERIFY(!root.exists(Backups::siteFolder(store.site(QStringLiteral("Elm.Court"))->id)));
    }

    // Two sites whose latest lists the unit matches equally: both are named, and neither is taken for it.
    void equalMatchesAreAllNamed()
    {
        SiteStore store;
        QString error;
        QVERIFY2(store.open(m_folder.filePath(QStringLiteral("ties/sites.sqlite")), &error), qPrintable(error));
        const QList<QStringList> list{{"Ash", "1", "5550001", "", "", "", "030"}, {"Yew", "2", "5550002", "", "", "", "032"}};
        for (const char* name : {"North Gate", "South Gate"}) {
            QVERIFY(store.addSite({0, QString::fromLatin1(name), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
            QVERIFY(store.addSnapshot(store.site(QString::fromLatin1(name))->id, QStringLiteral("download"),
                                      QStringLiteral("phonelist"), test::phoneList(list), &error));
        }
        const std::optional<SiteMatch> match = store.recognise(list);
        QVERIFY(match);
        QCOMPARE(match->equally.size(), 1);
        QVERIFY2(match->reason().contains(QStringLiteral("North Gate")) && match->reason().contains(QStringLiteral("South Gate")),
                 qPrintable(match->reason()));
    }

    void downloadOffersTheSiteItLooksLike()
    {
        test::UnitFixture f;
        const CaseDatabase database(m_folder.filePath(QStringLiteral("recognise/sites.sqlite")));
        f.host->unit().generateResidents(8);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        const qint64 elm = store.site(QStringLiteral("Elm Court"))->id;
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        // Nothing known of Elm Court yet: keeping the unit as a new site is offered (and declined).
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("This unit matches none of your sites. Keep it as a new site?")});
        f.dialogs.questions.clear();
        QVERIFY(store.addSnapshot(elm, QStringLiteral("download"), QStringLiteral("phonelist"), f.form->engine().lastDownload, &error));
        f.host->unit().directory().first().replace("Resident", "Someone ");
        takesTheOfferedSite(f, f.form->phonePage()->getDataButton(), store, QStringLiteral("Elm Court"),
                            QStringLiteral("looks like \"Elm Court\": 7 of 8 residents match"));
    }

    // Read All through a bare port: the site whose latest settings are the same is offered, and the read
    // joins its history.
    void readAllOffersTheSiteOfItsSettings()
    {
        test::UnitFixture f;
        const CaseDatabase database(m_folder.filePath(QStringLiteral("settings/sites.sqlite")));
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        f.logOn();
        auto* readAll = f.form->findChild<QPushButton*>(QStringLiteral("ReadAll"));
        QVERIFY(readAll);
        readAll->click();
        QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("This unit matches none of your sites. Keep it as a new site?")});
        const QList<Backups::Entry> kept = Backups::list({Backups::Kind::Settings});
        QCOMPARE(kept.size(), 1);
        QFile file(kept.first().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 elm = store.site(QStringLiteral("Elm"))->id;
        QVERIFY(store.addSnapshot(elm, QStringLiteral("read all"), QStringLiteral("settings"), file.readAll(), &error));
        takesTheOfferedSite(f, readAll, store, QStringLiteral("Elm"), QStringLiteral("looks like \"Elm\": the settings match Elm"));
    }

    // A unit that matches no site, kept as a new one from the Sites window: its port, this build, its
    // download in the history, the site open at once.
    void addTheUnitOnLineAsASite()
    {
        test::UnitFixture f;
        const CaseDatabase database(m_folder.filePath(QStringLiteral("add/sites.sqlite")));
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        f.host->unit().generateResidents(4);
        f.logOn();
        f.dialogs.answers = {true};
        f.form->phonePage()->getDataButton()->click();
        SitesWindow* window = f.form->sitesWindow();
        QVERIFY(window->isVisible());
        window->newSiteNameBox()->setText(QStringLiteral("A/B"));
        window->addSiteButton()->click();
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("cannot hold '/'")), qPrintable(f.dialogs.messages.last()));
        window->newSiteNameBox()->setText(QStringLiteral("Birch House"));
        window->addSiteButton()->click();
        QCOMPARE(f.form->openSiteName(), QStringLiteral("Birch House"));
        const std::optional<Site> birch = store.site(QStringLiteral("Birch House"));
        QVERIFY(birch);
        QCOMPARE(birch->port, f.host->devicePath());
        QCOMPARE(birch->profile, QStringLiteral("V1.33"));
        QCOMPARE(store.history(birch->id, false).size(), 1);
        QCOMPARE(window->sitesTable()->rowCount(), 1);
    }

    // "Back up all" in the Sites window: the command-line programmer backs up every site (here one reached
    // through the simulated unit, one whose device is missing) beside the window; the report names each
    // site's result, the status bar says the outcome and the history has the backup.
    void backupAllFromTheSitesWindow()
    {
        test::UnitFixture f;
        const CaseDatabase database(m_folder.filePath(QStringLiteral("batch/sites.sqlite")));
        const CliOnPath cli;
        f.host->unit().generateResidents(5);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm"), {}, f.host->devicePath(), {}, QStringLiteral("V1.33"), false}, &error));
        QVERIFY(store.addSite({0, QStringLiteral("Gone"), {}, m_folder.filePath(QStringLiteral("no-such-device")), {},
                               QStringLiteral("V1.33"), false},
                              &error));
        SitesWindow* window = startBackupAll(*f.form);
        QVERIFY(window->batchWindow() && window->batchWindow()->running());
        QSignalSpy ended(window->batchWindow(), &BackupAllWindow::finished);
        QVERIFY(ended.wait(60000));
        QVERIFY2(window->batchReport().contains(QStringLiteral("Elm: 5 records")), qPrintable(window->batchReport()));
        QVERIFY2(window->batchReport().contains(QStringLiteral("Gone: FAILED")), qPrintable(window->batchReport()));
        QCOMPARE(f.form->statusText(), QStringLiteral("Back up all: 1 site(s) backed up, 1 failed."));
        QVERIFY(!f.form->operationRunning());
        QCOMPARE(store.history(store.site(QStringLiteral("Elm"))->id, false).size(), 1);
    }

    // A batch under way holds nothing up: Escape hides its window and the program answers at once while the
    // batch goes on (as the window's operation, said in the status bar); "Back up all" shows it
    // again, and Stop (or Exit, which ends whatever runs) ends it as SIGTERM does: the backup under way logs
    // its unit off and the summary says it was stopped. A window destroyed meanwhile ends the batch the same way.
    void backupAllRunsBesideTheWindow_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Stop") << 0;
        QTest::newRow("Exit") << 1;
        QTest::newRow("window gone") << 2;
    }
    void backupAllRunsBesideTheWindow()
    {
        QFETCH(int, how);
        enum { Stop, Exit, WindowGone };
        sim::SimHost::Options paced;
        paced.paced = true; // the line's own rate: 300 residents take long enough to stop midway
        test::UnitFixture f(BuildProfile::v133(), paced);
        const CaseDatabase database(m_folder.filePath(QStringLiteral("batchstop%1/sites.sqlite").arg(how)));
        const CliOnPath cli;
        f.host->unit().generateResidents(300);
        SiteStore store;
        QString error;
        QVERIFY2(store.open(QString(), &error), qPrintable(error));
        QVERIFY(store.addSite({0, QStringLiteral("Elm"), {}, f.host->devicePath(), {}, QStringLiteral("V1.33"), false}, &error));
        SitesWindow* window = startBackupAll(*f.form);
        BackupAllWindow* batch = window->batchWindow();
        QVERIFY(batch && batch->running() && batch->isVisible());
        const auto downloading = [&] {
            const QList<QByteArray> sent = f.commands();
            return std::any_of(sent.begin(), sent.end(), [](const QByteArray& c) { return c.startsWith('d'); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(downloading(), 30000);

        QTest::keyClick(batch, Qt::Key_Escape);
        QVERIFY(!batch->isVisible());
        bool answered = false;
        QTimer::singleShot(0, f.form.get(), [&] { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 1000); // a generous bound: the window is not waiting for the batch
        QVERIFY(batch->running());
        QVERIFY(window->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Backing up every site"));
        // Log On waits: the batch holds the ports, and no PIN is asked for a log-on that cannot begin.
        bool asked = false;
        QTimer::singleShot(0, f.form.get(), [&] {
            if (f.form->logOnDialog()->isVisible()) {
                asked = true;
                f.form->logOnDialog()->reject();
            }
        });
        f.form->action(QStringLiteral("OnLine1"))->trigger();
        QVERIFY(!asked);
        QVERIFY(!f.form->link().LoggedOn);
        QCOMPARE(f.form->statusText(), QStringLiteral("Log On waits for the operation under way to end."));
        window->backupAllButton()->click(); // no second batch: the one under way, shown again
        QCOMPARE(window->batchWindow(), batch);
        QVERIFY(batch->isVisible());

        if (how == WindowGone) {
            f.form.reset();
            QTRY_VERIFY_WITH_TIMEOUT(f.commands().contains(QByteArray("x\r")), 5000);
            return;
        }
        QSignalSpy ended(batch, &BackupAllWindow::finished);
        if (how == Exit)
            f.form->action(QStringLiteral("FileExit1"))->trigger();
        else
            batch->stopButton()->click();
        QVERIFY(ended.count() == 1 || ended.wait(10000));
        QVERIFY(!batch->running());
        QVERIFY(!f.form->operationRunning());
        QTRY_VERIFY_WITH_TIMEOUT(f.commands().contains(QByteArray("x\r")), 5000); // the child logged the unit off
        QVERIFY2(f.form->statusText().startsWith(QLatin1String("Back up all was stopped")), qPrintable(f.form->statusText()));
        QVERIFY2(!batch->report().contains(QLatin1String("Elm: 300 records")), qPrintable(batch->report()));
        QVERIFY(batch->isVisible());
    }

    // A database that cannot be used says why; the transfer still completes and its backup is written.
    void brokenDatabase()
    {
        const QString garbage = m_folder.filePath(QStringLiteral("garbage.sqlite"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        SiteStore store;
        QString error;
        QVERIFY(!store.open(garbage, &error));
        QVERIFY2(error.contains(QLatin1String("cannot be read")) && error.contains(garbage), qPrintable(error));

        // The history refused mid-transfer (its table gone behind the program's back, as a damaged or
        // foreign database would): the download ends and its backup is kept.
        const QString broken = m_folder.filePath(QStringLiteral("broken/sites.sqlite"));
        SiteStore store2;
        QVERIFY(store2.open(broken, &error));
        QVERIFY(store2.addSite({0, QStringLiteral("Elm Court"), {}, QStringLiteral("/dev/x"), {}, QStringLiteral("V1.33"), false}, &error));
        QVERIFY(QSqlQuery(QSqlDatabase::database(store2.connectionName()))
                    .exec(QStringLiteral("DROP TABLE snapshots")));
        SiteHistory history(store2, store2.site(QStringLiteral("Elm Court"))->id);
        test::UnitFixture f;
        f.host->unit().generateResidents(5);
        f.form->engine().siteId = store2.site(QStringLiteral("Elm Court"))->id;
        f.form->engine().siteName = QStringLiteral("Elm Court");
        f.form->engine().setHistory(&history);
        f.logOn();
        QVERIFY(DownloadDirectory(f.form->engine()).complete);
        QVERIFY2(f.dialogs.messages.join(QLatin1Char('|')).contains(QStringLiteral("The site's history was not written")),
                 qPrintable(f.dialogs.messages.join(QLatin1Char('|'))));
        QVERIFY(!Backups::list({Backups::Kind::PhoneList}).isEmpty());
        QCOMPARE(Backups::list({Backups::Kind::PhoneList}).first().unit, Backups::siteFolder(f.form->engine().siteId));
    }
};

QTEST_MAIN(SitesTest)
#include "tst_sites.moc"
