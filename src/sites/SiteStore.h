#pragma once

#include "engine/Engine.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vardex {

// A building the installer looks after: its unit, how it is reached and which build it runs.
struct Site
{
    qint64 id = 0;
    QString name;
    QString note;    // an address or anything worth knowing
    QString port;    // a serial device (its stable by-id path where there is one), or empty
    QString remote;  // the number a modem dials, or empty
    QString profile; // "V1.33", "V1.32" or "V1.2.1"
    bool rememberPin = false; // the PIN is kept in the system keyring (never here)
};

// One complete transfer of a site, as its content: a phone list, a parameter file or an event list.
struct Snapshot
{
    qint64 id = 0;
    qint64 site = 0;
    QDateTime when; // UTC
    QString user;   // the computer's user name
    QString operation; // "download", "upload", "sync", "read all", "settings write", "events"
    QString kind;      // "phonelist", "settings", "events"
    QByteArray content;
    QString changes; // against the site's previous snapshot of the same kind, a change a line
};

// One site's part in a fleet backup (site backup --all): how it ended.
struct SiteRun
{
    qint64 site = 0;
    QString siteName;  // as runs() finds it
    QDateTime batch;   // UTC: when the batch began; the sites of one batch share it
    QDateTime started; // UTC; null when the batch was stopped before the site's turn
    qint64 ms = 0;
    int status = -1; // vardex's exit status
    int records = 0;
    bool saved = false;   // the phone list is in its file
    bool history = false; // and in the site's history
    QString error;        // one line; empty when it went well
};

// An event of a site's history: the unit's log entry with its year put back, how often it stands in the
// log at that second, and the resident of its room where the site's latest phone list names one.
struct SiteEvent
{
    QDateTime happened; // local time, as the unit keeps it
    QString room;
    QString relay;  // the relay (door) the event worked
    QString source; // "Remote", "local" or "Error"
    int occurrences = 1;
    QString resident;
};

// The site a unit's phone list looks like: how many of the list's residents its latest list holds as they are.
struct SiteMatch
{
    Site site;
    int matching = 0;
    int total = 0;          // residents read; 0 when only the settings were
    bool settings = false;  // the settings read equal the site's latest
    QStringList equally;    // other sites that match just as well (then none is taken for the unit)
    // "987 of 1000 residents match Elm Court", "the settings match Elm Court", or both; and the sites that match
    // just as well.
    QString reason() const;
};

// A resident of a site's latest phone list that matches a search.
struct FoundResident
{
    QString site;
    QString name;
    QString room;
    QString phone;
    QDateTime when; // of the snapshot
};

// The sites and their history in a database through Qt SQL: SQLite in one file by default, or a PostgreSQL
// server shared by an office. The schema carries its version; opening brings an older database up to date,
// each migration in a transaction, and refuses a newer one.
class SiteStore
{
public:
    SiteStore();
    ~SiteStore();
    SiteStore(const SiteStore&) = delete;
    SiteStore& operator=(const SiteStore&) = delete;

    static constexpr int kSchemaVersion = 4;

    // `location`: empty for the default (VARDEX_DATABASE, else "vardex-programmer/sites.sqlite" in the user's
    // data folder), a file path or "sqlite:PATH", or "postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE".
    // The error says what is wrong in words a user can act on.
    bool open(const QString& location, QString* error);
    // A location given for one run (--database): an SQLite file whose folder is missing is refused by open,
    // not made; a misspelt folder would otherwise hold a new, empty database.
    void refuseMissingFolder();
    // Opens up to `version` only: how the migrations are tested from each earlier schema.
    bool openAtVersion(const QString& location, int version, QString* error);
    // VARDEX_DATABASE, else the choice kept in the program's settings ("sites/database" in
    // vardex-programmer.ini), else the SQLite file in the user's data folder.
    static QString defaultLocation();
    // A server, or an SQLite file that is there: sites have been kept at `location`.
    static bool exists(const QString& location);
    // Keeps `location` as the program's choice (empty: back to the SQLite file). A server's password is
    // never kept there (libpq reads it from ~/.pgpass): a location with one is refused.
    static bool setDefaultLocation(const QString& location, QString* error);
    QString location() const { return m_location; }
    // The database is a server's (PostgreSQL), not a file.
    bool isServer() const { return m_postgres; }
    // Opens the connection afresh: a database server restarted since keeps nothing of the old one. False with
    // `error` while the server is away.
    bool reconnect(QString* error);
    // The Qt SQL connection's name (QSqlDatabase::database), for what reaches past the store.
    QString connectionName() const { return m_connection; }
    int schemaVersion() const;
    // The location as messages name it: a PostgreSQL address without its password.
    QString shownLocation() const;
    // Why an SQLite file could not be opened or written, where the permissions tell: " (this user may not
    // ...)"; empty otherwise.
    QString accessReason() const;
    // This open made the database (it had no schema).
    bool created() const { return m_created; }

    // The stable name of a serial device where the system gives one (/dev/serial/by-id/...), so a site's
    // connection survives the adapter being plugged into another socket; else the path as given.
    static QString stablePort(const QString& path);
    // Why a name cannot be a site's (empty when it can): empty, too long, or holding a character a file
    // name cannot carry.
    static QString nameProblem(const QString& name);
    // Why a site of that name cannot be added (its name, or one taken case aside); empty when it can.
    QString addProblem(const QString& name) const;
    // What names are told apart by: case and Unicode form aside.
    static QString nameKey(const QString& name);
    bool addSite(const Site& site, QString* error);
    // Changes the site of `site.id`: its name (checked as a new one's, the case of its own aside), note,
    // port, modem number and profile. Its history, backups and journal stay its own (they are filed by id).
    // `databaseFailed`: the failure was the database's, not a name refused.
    bool editSite(const Site& site, QString* error, bool* databaseFailed = nullptr);
    // Removes the site and its history; its backup folder is kept aside ("removed-site.ID-NAME-TIME", its
    // path in `archived`), so that a site added later under the same name starts with nothing of it.
    bool removeSite(const QString& name, QString* error, QString* archived = nullptr);
    // The backup folders named after sites' names ("site-NAME", before they were named by id) become their
    // site's, each where exactly one site's name gives it; one two names share stays as it is (whose
    // backups are whose cannot be told). Done at every open.
    void adoptOldBackupFolders() const;
    // None, with `error`, where there is no site of that name (`missing`) or the database failed.
    std::optional<Site> site(const QString& name, QString* error = nullptr, bool* missing = nullptr) const;
    QList<Site> sites(QString* error = nullptr) const;

    // Stores a snapshot with its changes against the previous one of the same kind; its id, or 0. `when`
    // (UTC) is now unless given.
    qint64 addSnapshot(qint64 site, const QString& operation, const QString& kind, const QByteArray& content,
                       QString* error, const QDateTime& when = {});
    // The backup folders kept before there were sites (named by device or modem number), each taken in once:
    // a site of the folder's name with its backups as snapshots. The number of folders taken in. The front
    // ends do it when the database is new (`created`): later backups through a bare port are not sites'.
    int importBackupFolders(QString* error);
    // Keeps what each site's part in a batch came to, all in one transaction.
    bool addRuns(const QList<SiteRun>& runs, QString* error);
    // The runs of the batches that began at `since` (UTC) or later, oldest batch first, each in site name order.
    QList<SiteRun> runs(const QDateTime& since, QString* error = nullptr) const;
    // The site's snapshots, newest first; the content only when asked for.
    QList<Snapshot> history(qint64 site, bool withContent, QString* error = nullptr) const;
    std::optional<Snapshot> snapshot(qint64 site, qint64 id, QString* error = nullptr) const;
    // The newest snapshot of a kind, or none.
    std::optional<Snapshot> latest(qint64 site, const QString& kind, QString* error = nullptr) const;

    // Merges an event list (the .Evt file a download keeps) into the site's event history, downloaded at
    // `downloaded` (local time): events the history holds already are not added again, whatever the
    // overlap. The unit keeps no year: an event's is the download's by the unit's clock (the file's first
    // line, its day in the year nearest to `downloaded`), or the one before when its day comes later in the
    // year than that. The number of events added, or -1 with `error`.
    int mergeEvents(qint64 site, const QByteArray& eventFile, const QDateTime& downloaded, QString* error);
    // The site's events from `from` to `to` (either may be null), of `room` and `relay` when given, oldest
    // first.
    QList<SiteEvent> events(qint64 site, const QDateTime& from, const QDateTime& to, const QString& room,
                            const QString& relay, QString* error = nullptr) const;

    // Which known site a unit is, from what was just read off it: its phone list (field order) and/or its
    // parameter file (codes, messages, parameters, speed dials). A site matches when its latest settings are
    // the same, or its latest phone list holds at least half the residents; the best is the one with equal
    // settings and then the most residents. None otherwise.
    std::optional<SiteMatch> recognise(const QList<QStringList>& records, const QByteArray& settings = {},
                                       QString* error = nullptr) const;

    // Events as a spreadsheet reads them: Time, Room, Resident, Relay, Source; a line per occurrence.
    static QByteArray eventsCsv(const QList<SiteEvent>& events);

    // Residents whose name, room or phone holds `text` (case aside), in every site's latest phone list.
    QList<FoundResident> find(const QString& text, QString* error = nullptr) const;

    // The changes between two contents of a kind, a change a line.
    static QStringList describeChanges(const QString& kind, const QByteArray& before, const QByteArray& after);

private:
    bool migrate(int target, QString* error);
    // A transaction that reads and then writes. SQLite takes its write lock at the start (BEGIN IMMEDIATE):
    // two programs that both read first would otherwise deadlock at the write, and one would fail at once
    // instead of waiting its turn. Each gives the database's error, empty when it held; a commit that fails
    // is rolled back.
    // Begins a write transaction; on PostgreSQL with `lock`, one that only one program holds at a time for
    // (`lock`, `id`) (SQLite's writers take turns by themselves).
    QString beginWrite(int lock = 0, qint64 id = 0);
    // Whether a schema of version `current` (0 none, -1 unreadable) is one this program may take.
    bool usableSchema(int current, QString* error) const;
    static constexpr int kSchemaLock = 0x56445301; // "VDS" 1: creating or migrating the schema
    static constexpr int kEventsLock = 0x56445302; // "VDS" 2: merging events into one site
    QString commitWrite();
    void rollbackWrite();
    QString m_connection;
    QString m_location;
    bool m_postgres = false;
    bool m_namedOnly = false; // refuseMissingFolder()
    bool m_created = false;
};

// The engine's history of one site, kept in a SiteStore: each complete transfer becomes a snapshot.
class SiteHistory final : public History
{
public:
    SiteHistory(SiteStore& store, qint64 site) : m_store(store), m_site(site) {}
    bool record(const QString& operation, int kind, const QByteArray& content, QString* error) override;
    bool latestPhoneList(QByteArray* content, QString* operation, QString* error) override;
    // "phonelist", "settings" or "events" for a Backups::Kind.
    static QString kindName(int kind);

private:
    SiteStore& m_store;
    qint64 m_site;
};

} // namespace vardex
