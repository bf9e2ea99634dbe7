#include "SiteStore.h"

#include "builds/BuildProfile.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"
#include "directory/PhoneListCsv.h"
#include "engine/Backups.h"
#include "engine/SettingsText.h"
#include "events/EventCodec.h"
#include "link/SettingsFile.h"
#include "link/WireText.h"
#include "settings/ParameterRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QVariant>

namespace vardex {

namespace {

constexpr int kNameLimit = 64;
const QString kLocationKey = QStringLiteral("sites/database");
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

QString userName()
{
    for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
        const QString user = qEnvironmentVariable(name);
        if (!user.isEmpty())
            return user;
    }
    return QDir::home().dirName();
}

// The migrations, each taking the schema from the version before it to its own; `postgres` picks the
// dialect of the few types that differ.
QStringList migration(int version, bool postgres)
{
    const QString key = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString blob = postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    switch (version) {
    case 1:
        return {QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
                QStringLiteral("CREATE TABLE sites (id %1, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, "
                               "note TEXT NOT NULL, port TEXT NOT NULL, remote TEXT NOT NULL, profile TEXT NOT NULL, "
                               "created TEXT NOT NULL)")
                    .arg(key),
                QStringLiteral("CREATE TABLE snapshots (id %1, site BIGINT NOT NULL REFERENCES sites(id), "
                               "taken TEXT NOT NULL, username TEXT NOT NULL, operation TEXT NOT NULL, kind TEXT NOT NULL, "
                               "content %2 NOT NULL, changes TEXT NOT NULL)")
                    .arg(key, blob),
                QStringLiteral("CREATE INDEX snapshots_by_site ON snapshots (site, kind, id)"),
                QStringLiteral("INSERT INTO schema_version (version) VALUES (1)")};
    case 2:
        return {QStringLiteral("ALTER TABLE sites ADD COLUMN remember_pin INTEGER NOT NULL DEFAULT 0"),
                QStringLiteral("UPDATE schema_version SET version = 2")};
    case 3:
        return {QStringLiteral("CREATE TABLE events (id %1, site BIGINT NOT NULL REFERENCES sites(id), "
                               "happened TEXT NOT NULL, room TEXT NOT NULL, relay TEXT NOT NULL, source TEXT NOT NULL, "
                               "occurrences INTEGER NOT NULL)")
                    .arg(key),
                QStringLiteral("CREATE UNIQUE INDEX events_once ON events (site, happened, room, relay, source)"),
                QStringLiteral("CREATE TABLE imported_folders (folder TEXT PRIMARY KEY)"),
                QStringLiteral("UPDATE schema_version SET version = 3")};
    }
    return {};
}

// Text for a NOT NULL column: an empty QString binds as NULL.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString said(const QSqlError& e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    // One line (PostgreSQL's carries its detail and a "(QPSQL...)" note on lines of their own), and never a
    // control byte the server put in it.
    text = printableText(text.simplified());
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

Site siteFrom(const QSqlQuery& q)
{
    Site s;
    s.id = q.value(0).toLongLong();
    s.name = q.value(1).toString();
    s.note = q.value(2).toString();
    s.port = q.value(3).toString();
    s.remote = q.value(4).toString();
    s.profile = q.value(5).toString();
    s.rememberPin = q.value(6).toInt() != 0;
    return s;
}

const char* const kSiteColumns = "id, name, note, port, remote, profile, remember_pin";

} // namespace

SiteStore::SiteStore() : m_connection(QStringLiteral("sites-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

SiteStore::~SiteStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

void SiteStore::refuseMissingFolder()
{
    m_namedOnly = true;
}

QString SiteStore::defaultLocation()
{
    const QString forced = qEnvironmentVariable("VARDEX_DATABASE");
    if (!forced.isEmpty())
        return forced;
    const QString chosen = QSettings(programSettingsPath(), QSettings::IniFormat).value(kLocationKey).toString();
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vardex-programmer/sites.sqlite");
}

bool SiteStore::exists(const QString& location)
{
    if (location.contains(QLatin1String("://")))
        return true;
    return QFile::exists(location.startsWith(QLatin1String("sqlite:")) ? location.mid(7) : location);
}

bool SiteStore::setDefaultLocation(const QString& location, QString* error)
{
    if (!QUrl(location).password().isEmpty()) {
        *error = QStringLiteral("a password is not kept in the program's settings: leave it out of the location "
                                "and put it in ~/.pgpass, where the PostgreSQL client reads it");
        return false;
    }
    QSettings settings(programSettingsPath(), QSettings::IniFormat);
    if (location.trimmed().isEmpty())
        settings.remove(kLocationKey);
    else
        settings.setValue(kLocationKey, location.trimmed());
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        *error = QStringLiteral("the program's settings could not be written (%1)").arg(programSettingsPath());
        return false;
    }
    return true;
}

bool SiteStore::open(const QString& location, QString* error)
{
    return openAtVersion(location, kSchemaVersion, error);
}

bool SiteStore::openAtVersion(const QString& location, int version, QString* error)
{
    m_location = location.isEmpty() ? defaultLocation() : location;
    const QUrl url(m_location);
    m_postgres = url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres");
    // A location that names a scheme must name one of ours: "postgressql://..." is a typo, not a file name.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QString named = scheme.match(m_location).captured(1).toLower();
    if (!named.isEmpty() && !m_postgres && named != QLatin1String("sqlite")) {
        *error = QStringLiteral("the site database %1 names the scheme '%2': use postgresql://USER@HOST/DATABASE, "
                                "sqlite:PATH or a file")
                     .arg(url.toDisplayString(QUrl::RemovePassword), named);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(m_postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                m_connection);
    if (!db.isValid()) {
        *error = QStringLiteral("the %1 database driver is not installed")
                     .arg(m_postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
        return false;
    }
    if (m_postgres) {
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(url.path().mid(1));
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        QString path = m_location.startsWith(QLatin1String("sqlite:")) ? m_location.mid(7) : m_location;
        // The folder of a location the program was set up with is made; a database named for this run in a
        // folder that is not there is a mistake in its name.
        if (!m_namedOnly)
            QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFileInfo(path).absoluteDir().exists()) {
            *error = QStringLiteral("cannot open the site database %1: the folder %2 does not exist")
                         .arg(path, QFileInfo(path).absolutePath());
            return false;
        }
        if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
            *error = QStringLiteral("cannot open the site database %1: it is not a file").arg(path);
            return false;
        }
        // A new database is this user's alone from its first byte (SQLite gives its journal the same mode).
        if (!QFileInfo::exists(path)) {
            QFile made(path);
            if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                made.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        db.setDatabaseName(path);
        // Another program writing the same file is waited for, not reported as a failure.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        *error = QStringLiteral("cannot open the site database %1: %2").arg(url.toDisplayString(QUrl::RemovePassword),
                                                                             said(db.lastError())) +
                 accessReason();
        return false;
    }
    if (!migrate(version, error))
        return false;
    if (version == kSchemaVersion)
        adoptOldBackupFolders();
    return true;
}

QString SiteStore::accessReason() const
{
    if (m_postgres)
        return {};
    // SQLite says only "unable to open database file": the folder or the file this user may not write.
    const QFileInfo file(m_location.startsWith(QLatin1String("sqlite:")) ? m_location.mid(7) : m_location);
    const QFileInfo folder(file.absolutePath());
    if (file.exists() && (!file.isReadable() || !file.isWritable()))
        return QStringLiteral(" (this user may not %1 the file)").arg(file.isReadable() ? QStringLiteral("write")
                                                                                          : QStringLiteral("read"));
    if (!folder.isWritable())
        return QStringLiteral(" (this user may not write in the folder %1, where SQLite keeps its journal)")
            .arg(folder.filePath());
    return {};
}

QString SiteStore::shownLocation() const
{
    return m_postgres ? QUrl(m_location).toDisplayString(QUrl::RemovePassword) : m_location;
}

int SiteStore::schemaVersion() const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.tables().contains(QStringLiteral("schema_version")))
        return 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool SiteStore::migrate(int target, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // A file that is not a database (or a damaged one) fails its first read.
    QSqlQuery probe(db);
    if (!m_postgres && !probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        *error = QStringLiteral("the site database %1 cannot be read: %2").arg(shownLocation(), said(probe.lastError())) +
                 accessReason();
        return false;
    }
    probe.finish(); // a read left open would hold SQLite's shared lock while this program waits for the write lock
    int current = schemaVersion();
    m_created = false;
    if (current >= target)
        return usableSchema(current, error);
    // One program creates or migrates the schema while the others opening the database wait for it, then
    // find it done: the version is read again under the lock (read before it, another's schema may be half
    // seen), and all the steps are one transaction.
    if (const QString why = beginWrite(kSchemaLock, 0); !why.isEmpty()) {
        *error = QStringLiteral("the site database %1: %2").arg(shownLocation(), why) + accessReason();
        return false;
    }
    current = schemaVersion();
    if (!usableSchema(current, error)) {
        rollbackWrite();
        return false;
    }
    m_created = current == 0;
    QSqlQuery q(db);
    for (int version = current + 1; version <= target; ++version) {
        for (const QString& statement : migration(version, m_postgres)) {
            if (!q.exec(statement)) {
                const QString why = said(q.lastError());
                q.finish();
                rollbackWrite();
                *error = QStringLiteral("the site database %1 could not be brought to schema %2: %3")
                             .arg(shownLocation())
                             .arg(version)
                             .arg(why) +
                         accessReason();
                m_created = false;
                return false;
            }
        }
    }
    q.finish();
    if (const QString why = commitWrite(); !why.isEmpty()) {
        *error = QStringLiteral("the site database %1 could not be brought to schema %2: %3")
                     .arg(shownLocation())
                     .arg(target)
                     .arg(why) +
                 accessReason();
        m_created = false;
        return false;
    }
    return true;
}

bool SiteStore::usableSchema(int current, QString* error) const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // A database without our schema is taken only when it is empty: another program's tables stay its own.
    if (current == 0 && !db.tables().isEmpty()) {
        *error = QStringLiteral("the site database %1 holds tables of another program (%2): name an empty or new "
                                "database")
                     .arg(shownLocation(), db.tables().mid(0, 3).join(QStringLiteral(", ")));
        return false;
    }
    if (current < 0) {
        *error = QStringLiteral("the site database %1 has no schema version: it is damaged").arg(shownLocation());
        return false;
    }
    if (current > kSchemaVersion) {
        *error = QStringLiteral("the site database %1 was made by a newer version of the programmer (schema %2; "
                                "this one knows up to %3): update the programmer")
                     .arg(shownLocation())
                     .arg(current)
                     .arg(kSchemaVersion);
        return false;
    }
    return true;
}

QString SiteStore::stablePort(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (!target.isEmpty() && link.canonicalFilePath() == target)
            return link.absoluteFilePath();
    }
    return path;
}

QString SiteStore::nameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("a site needs a name");
    if (name != name.trimmed())
        return QStringLiteral("a site's name cannot start or end with a space");
    if (name.size() > kNameLimit)
        return QStringLiteral("a site's name holds %1 characters at the most").arg(kNameLimit);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" cannot be a site's name").arg(name);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            return QStringLiteral("a site's name cannot hold '%1' (its backups are kept in a folder of that name)")
                .arg(c.category() == QChar::Other_Control ? QStringLiteral("a control character") : QString(c));
    }
    return {};
}

QString SiteStore::nameKey(const QString& name)
{
    // "Café" typed with one é or with e and its accent is one name: the key is the composed form, folded.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString SiteStore::addProblem(const QString& name) const
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return problem;
    if (const std::optional<Site> taken = site(name))
        return QStringLiteral("there is a site \"%1\" already").arg(taken->name);
    return {};
}

bool SiteStore::addSite(const Site& s, QString* error)
{
    if (const QString problem = addProblem(s.name); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO sites (name, name_key, note, port, remote, profile, created, remember_pin) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {text(s.name), text(nameKey(s.name)), text(s.note), text(s.port),
                              text(s.remote), text(s.profile),
                              QVariant(QDateTime::currentDateTimeUtc().toString(kTimeFormat)),
                              QVariant(s.rememberPin ? 1 : 0)})
        q.addBindValue(v);
    if (!q.exec()) {
        // Two programs adding the same name at once: the second meets the unique key.
        *error = QStringLiteral("the site \"%1\" was not added: %2").arg(s.name, said(q.lastError()));
        return false;
    }
    return true;
}

bool SiteStore::editSite(const Site& s, QString* error)
{
    QString problem = nameProblem(s.name);
    const std::optional<Site> taken = problem.isEmpty() ? site(s.name) : std::nullopt;
    if (problem.isEmpty() && taken && taken->id != s.id)
        problem = QStringLiteral("there is a site \"%1\" already").arg(taken->name);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE sites SET name = ?, name_key = ?, note = ?, port = ?, remote = ?, profile = ?, "
                             "remember_pin = ? WHERE id = ?"));
    for (const QVariant& v : {text(s.name), text(nameKey(s.name)), text(s.note), text(s.port), text(s.remote),
                              text(s.profile), QVariant(s.rememberPin ? 1 : 0), QVariant(s.id)})
        q.addBindValue(v);
    if (!q.exec() || q.numRowsAffected() != 1) {
        *error = QStringLiteral("the site \"%1\" was not changed: %2")
                     .arg(s.name, q.lastError().isValid() ? said(q.lastError()) : QStringLiteral("it is gone"));
        return false;
    }
    return true;
}

bool SiteStore::removeSite(const QString& name, QString* error, QString* archived)
{
    const std::optional<Site> s = site(name, error);
    if (!s)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.transaction();
    QSqlQuery q(db);
    bool ok = true;
    for (const char* table : {"events", "snapshots"}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE site = ?").arg(QLatin1String(table)));
        q.addBindValue(s->id);
        ok = ok && q.exec();
    }
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM sites WHERE id = ?"));
        q.addBindValue(s->id);
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        *error = QStringLiteral("the site \"%1\" was not removed: %2").arg(name, said(ok ? db.lastError() : q.lastError()));
        db.rollback();
        return false;
    }
    const QDir root(Backups::root());
    const QString folder = Backups::siteFolder(s->id);
    if (root.exists(folder)) {
        const QString aside = Backups::removedPrefix() + Backups::siteFileStem(s->id, s->name) + QLatin1Char('-') +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QDir(root).rename(folder, aside) && archived)
            *archived = root.filePath(aside);
    }
    return true;
}

void SiteStore::adoptOldBackupFolders() const
{
    const QList<Site> all = sites();
    QHash<QString, int> named;
    for (const Site& s : all)
        ++named[Backups::oldSiteFolder(s.name)];
    QDir root(Backups::root());
    for (const Site& s : all) {
        const QString old = Backups::oldSiteFolder(s.name);
        if (named.value(old) == 1 && root.exists(old) && !root.exists(Backups::siteFolder(s.id)))
            root.rename(old, Backups::siteFolder(s.id));
    }
}

std::optional<Site> SiteStore::site(const QString& name, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // By the key a name has now, or the one it was given before names were put in one Unicode form.
    q.prepare(QStringLiteral("SELECT %1 FROM sites WHERE name_key = ? OR name_key = ? ORDER BY id").arg(QLatin1String(kSiteColumns)));
    q.addBindValue(nameKey(name));
    q.addBindValue(name.toCaseFolded());
    if (!q.exec()) {
        if (error)
            *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return std::nullopt;
    }
    if (!q.next()) {
        if (error)
            *error = QStringLiteral("there is no site \"%1\" (vardex site list shows them)").arg(name);
        return std::nullopt;
    }
    return siteFrom(q);
}

QList<Site> SiteStore::sites(QString* error) const
{
    QList<Site> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT %1 FROM sites ORDER BY name_key").arg(QLatin1String(kSiteColumns)))) {
        if (error)
            *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return out;
    }
    while (q.next())
        out.append(siteFrom(q));
    return out;
}

qint64 SiteStore::addSnapshot(qint64 site, const QString& operation, const QString& kind, const QByteArray& content,
                              QString* error, const QDateTime& when)
{
    // The previous snapshot is read and the new one written in one transaction.
    if (const QString why = beginWrite(); !why.isEmpty()) {
        *error = QStringLiteral("the site database: %1").arg(why);
        return 0;
    }
    const std::optional<Snapshot> previous = latest(site, kind);
    const QStringList changes = describeChanges(kind, previous ? previous->content : QByteArray(), content);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO snapshots (site, taken, username, operation, kind, content, changes) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    const QDateTime taken = when.isValid() ? when.toUTC() : QDateTime::currentDateTimeUtc();
    for (const QVariant& v : {QVariant(site), QVariant(taken.toString(kTimeFormat)),
                              text(userName()), text(operation), text(kind), QVariant(content),
                              QVariant(changes.join(QLatin1Char('\n')))})
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        *error = QStringLiteral("the snapshot was not stored: %1").arg(said(q.lastError()));
        q.finish();
        rollbackWrite();
        return 0;
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    if (const QString why = commitWrite(); !why.isEmpty()) {
        *error = QStringLiteral("the snapshot was not stored: %1").arg(why);
        return 0;
    }
    return id;
}

QString SiteStore::beginWrite(int lock, qint64 id)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_postgres) {
        if (!db.transaction())
            return said(db.lastError());
        if (lock == 0)
            return {};
        // Held until the transaction ends: the others asking for it wait.
        QSqlQuery take(db);
        take.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"));
        take.addBindValue(lock);
        take.addBindValue(static_cast<int>(id));
        if (take.exec())
            return {};
        const QString why = said(take.lastError());
        db.rollback();
        return why;
    }
    QSqlQuery begin(db);
    return begin.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QString() : said(begin.lastError());
}

QString SiteStore::commitWrite()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QString why;
    if (m_postgres) {
        if (!db.commit())
            why = said(db.lastError());
    } else {
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT")))
            why = said(commit.lastError());
    }
    if (!why.isEmpty())
        rollbackWrite();
    return why;
}

void SiteStore::rollbackWrite()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_postgres)
        db.rollback();
    else
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

namespace {
Snapshot snapshotFrom(const QSqlQuery& q, bool withContent)
{
    Snapshot s;
    s.id = q.value(0).toLongLong();
    s.site = q.value(1).toLongLong();
    s.when = QDateTime::fromString(q.value(2).toString(), kTimeFormat);
    s.when.setTimeSpec(Qt::UTC);
    s.user = q.value(3).toString();
    s.operation = q.value(4).toString();
    s.kind = q.value(5).toString();
    s.changes = q.value(6).toString();
    if (withContent)
        s.content = q.value(7).toByteArray();
    return s;
}
} // namespace

QList<Snapshot> SiteStore::history(qint64 site, bool withContent, QString* error) const
{
    QList<Snapshot> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes%1 FROM snapshots "
                             "WHERE site = ? ORDER BY id DESC")
                  .arg(withContent ? QStringLiteral(", content") : QString()));
    q.addBindValue(site);
    if (!q.exec()) {
        if (error)
            *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return out;
    }
    while (q.next())
        out.append(snapshotFrom(q, withContent));
    return out;
}

std::optional<Snapshot> SiteStore::snapshot(qint64 site, qint64 id, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes, content FROM snapshots "
                             "WHERE site = ? AND id = ?"));
    q.addBindValue(site);
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().isValid() ? QStringLiteral("the site database: %1").arg(said(q.lastError()))
                                             : QStringLiteral("the site has no snapshot %1").arg(id);
        return std::nullopt;
    }
    return snapshotFrom(q, true);
}

std::optional<Snapshot> SiteStore::latest(qint64 site, const QString& kind, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes, content FROM snapshots "
                             "WHERE site = ? AND kind = ? ORDER BY id DESC LIMIT 1"));
    q.addBindValue(site);
    q.addBindValue(kind);
    if (!q.exec()) {
        if (error)
            *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return snapshotFrom(q, true);
}

int SiteStore::importBackupFolders(QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSet<QString> done;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT folder FROM imported_folders"))) {
        *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return -1;
    }
    while (q.next())
        done.insert(q.value(0).toString());
    QMap<QString, QList<Backups::Entry>> byFolder;
    for (const Backups::Entry& e : Backups::list()) {
        if (!Backups::isSiteFolder(e.unit) && !e.unit.startsWith(Backups::removedPrefix()) && !done.contains(e.unit))
            byFolder[e.unit].prepend(e); // oldest first
    }
    int imported = 0;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const QString folder = it.key();
        Site s;
        // Named by the whole folder name: two adapters' names that begin alike are two sites.
        s.name = folder + QStringLiteral(" (backups before sites)");
        if (s.name.size() > kNameLimit)
            s.name = folder;
        if (s.name.size() > kNameLimit) {
            const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
            s.name = folder.left(kNameLimit - hash.size() - 1) + QLatin1Char('~') + hash;
        }
        s.note = QStringLiteral("Taken in from the backup folder %1: lists of every unit reached that way, which may "
                                "be more than one building.")
                     .arg(folder);
        if (folder.startsWith(QLatin1String("modem-"))) {
            s.remote = folder.mid(6);
        } else {
            // The device the folder was named after, where it is: its stable name first.
            for (const QString& place : {QStringLiteral("/dev/serial/by-id/"), QStringLiteral("/dev/")}) {
                if (s.port.isEmpty() && QFileInfo::exists(place + folder))
                    s.port = place + folder;
            }
            if (s.port.isEmpty())
                s.note += QStringLiteral(" Its device is not on this computer now: give the site its port (site edit).");
        }
        s.profile = QStringLiteral("V1.33");
        std::optional<Site> existing = site(s.name);
        if (!existing) {
            if (!addSite(s, error))
                return -1;
            existing = site(s.name, error);
            if (!existing)
                return -1;
        }
        for (const Backups::Entry& e : it.value()) {
            if (e.kind == Backups::Kind::BeforeUpload)
                continue; // the same list as a download before it
            QFile file(e.path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString kind = SiteHistory::kindName(static_cast<int>(e.kind));
            const QByteArray content = file.readAll();
            if (addSnapshot(existing->id, QStringLiteral("backup"), kind, content, error, e.when) == 0)
                return -1;
            if (kind == QLatin1String("events"))
                mergeEvents(existing->id, content, e.when, error);
        }
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("INSERT INTO imported_folders (folder) VALUES (?)"));
        mark.addBindValue(folder);
        if (!mark.exec()) {
            *error = QStringLiteral("the site database: %1").arg(said(mark.lastError()));
            return -1;
        }
        ++imported;
    }
    return imported;
}

QString SiteMatch::reason() const
{
    QStringList what;
    if (settings)
        what.append(QStringLiteral("the settings"));
    if (total > 0)
        what.append(QStringLiteral("%1 of %2 residents").arg(matching).arg(total));
    QString text = QStringLiteral("%1 match %2").arg(what.join(QStringLiteral(" and ")), site.name);
    for (const QString& other : equally)
        text += QStringLiteral(", and \"%1\" just as well").arg(other);
    return text;
}

std::optional<SiteMatch> SiteStore::recognise(const QList<QStringList>& records, const QByteArray& settings,
                                              QString* error) const
{
    QHash<QString, int> wanted; // a resident's values -> how many of them the unit holds
    for (const QStringList& r : records)
        ++wanted[RecordValuesKey(r)];
    std::optional<SiteMatch> best;
    for (const Site& s : sites(error)) {
        SiteMatch match;
        match.site = s;
        match.total = static_cast<int>(records.size());
        if (!settings.isEmpty()) {
            const std::optional<Snapshot> kept = latest(s.id, QStringLiteral("settings"), error);
            match.settings = kept && kept->content == settings;
        }
        if (const std::optional<Snapshot> list = records.isEmpty() ? std::nullopt : latest(s.id, QStringLiteral("phonelist"), error)) {
            QHash<QString, int> left = wanted;
            for (const QStringList& r : PhoneListRecords(list->content)) {
                auto it = left.find(RecordValuesKey(r));
                if (it != left.end() && *it > 0) {
                    --*it;
                    ++match.matching;
                }
            }
        }
        const bool matches = match.settings || (match.total > 0 && match.matching * 2 >= match.total);
        if (!matches)
            continue;
        if (!best || std::pair(match.settings, match.matching) > std::pair(best->settings, best->matching)) {
            best = match;
        } else if (std::pair(match.settings, match.matching) == std::pair(best->settings, best->matching)) {
            best->equally.append(s.name); // no one of them is the unit: all are said
        }
    }
    return best;
}

QList<FoundResident> SiteStore::find(const QString& text, QString* error) const
{
    QList<FoundResident> out;
    const QString wanted = text.trimmed().toCaseFolded();
    for (const Site& s : sites(error)) {
        const std::optional<Snapshot> list = latest(s.id, QStringLiteral("phonelist"), error);
        if (!list)
            continue;
        for (const QStringList& r : PhoneListRecords(list->content)) {
            const bool hit = r.value(0).toCaseFolded().contains(wanted) || r.value(1).contains(wanted) ||
                             r.value(2).contains(wanted);
            if (hit && !wanted.isEmpty())
                out.append({s.name, r.value(0), r.value(1), r.value(2), list->when});
        }
    }
    return out;
}

namespace {
// The day the log was read, by the unit's clock (the file's first line ends with its "DD/MM"): its events are
// dated by the unit's calendar, so a computer whose date is already the next (or still the last) year's
// dates them alike. The unit keeps no year: its day is put in the year that brings it nearest to the
// computer's. The computer's day where the unit's clock line is not sound.
QDate unitDay(const QByteArray& eventFile, const QDateTime& downloaded)
{
    static const QRegularExpression dayMonth(QStringLiteral("(\\d\\d)/(\\d\\d)\\s*$"));
    const QRegularExpressionMatch m = dayMonth.match(QString::fromLatin1(eventFile.left(eventFile.indexOf('\n'))));
    const QDate computer = downloaded.date();
    if (!m.hasMatch())
        return computer;
    QDate nearest;
    for (int year : {computer.year() - 1, computer.year(), computer.year() + 1}) {
        const QDate day(year, m.captured(2).toInt(), m.captured(1).toInt());
        if (day.isValid() && (!nearest.isValid() || qAbs(day.daysTo(computer)) < qAbs(nearest.daysTo(computer))))
            nearest = day;
    }
    return nearest.isValid() ? nearest : computer;
}
} // namespace

int SiteStore::mergeEvents(qint64 site, const QByteArray& eventFile, const QDateTime& downloaded, QString* error)
{
    // The file: two clock lines, then the event table as CSV (Event, RoomNumber, RlyNo, Date, Time, Source).
    const qsizetype second = eventFile.indexOf('\n', eventFile.indexOf('\n') + 1);
    MemTable fields(QStringLiteral("Events"));
    DefineEventFields(fields);
    const csv::ReadResult read = csv::read(second < 0 ? QByteArray() : eventFile.mid(second + 1), fields);
    QMap<QStringList, int> counted; // happened, room, relay, source -> occurrences in this list
    const QDate day = unitDay(eventFile, downloaded);
    for (const QStringList& r : read.records) {
        const QStringList dayMonth = r.value(3).split(QLatin1Char('/'));
        const QTime time = QTime::fromString(r.value(4), QStringLiteral("HH:mm:ss"));
        const int d = dayMonth.value(0).toInt();
        const int m = dayMonth.value(1).toInt();
        if (dayMonth.size() != 2 || !time.isValid() || m < 1 || m > 12)
            continue; // a line the unit sent damaged ("error")
        const int year = m > day.month() || (m == day.month() && d > day.day()) ? day.year() - 1 : day.year();
        const QDate date(year, m, d);
        if (!date.isValid())
            continue;
        ++counted[{QDateTime(date, time).toString(Qt::ISODate), r.value(1), r.value(2), r.value(5)}];
    }
    // One merge into a site at a time: two downloads of the same log merged at once would each find an event
    // missing and write it, and the second's insert would fail on the first's row. SQLite's writers take
    // turns already.
    if (const QString why = beginWrite(kEventsLock, site); !why.isEmpty()) {
        *error = QStringLiteral("the site database: %1").arg(why);
        return -1;
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    int added = 0;
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT id, occurrences FROM events WHERE site = ? AND happened = ? AND room = ? AND "
                                "relay = ? AND source = ?"));
    QSqlQuery write(db);
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        find.addBindValue(site);
        for (const QString& v : it.key())
            find.addBindValue(text(v));
        if (!find.exec())
            break;
        if (find.next()) {
            // Seen before: only more of them at that second than the history holds are new.
            if (it.value() > find.value(1).toInt()) {
                write.prepare(QStringLiteral("UPDATE events SET occurrences = ? WHERE id = ?"));
                write.addBindValue(it.value());
                write.addBindValue(find.value(0).toLongLong());
                if (!write.exec())
                    break;
                added += it.value() - find.value(1).toInt();
            }
        } else {
            write.prepare(QStringLiteral("INSERT INTO events (site, happened, room, relay, source, occurrences) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"));
            write.addBindValue(site);
            for (const QString& v : it.key())
                write.addBindValue(text(v));
            write.addBindValue(it.value());
            if (!write.exec())
                break;
            added += it.value();
        }
        find.finish();
    }
    const QSqlError failure = write.lastError().isValid() ? write.lastError() : find.lastError();
    find.finish();
    if (failure.isValid())
        rollbackWrite();
    const QString why = failure.isValid() ? said(failure) : commitWrite();
    if (!why.isEmpty()) {
        *error = QStringLiteral("the events were not kept: %1").arg(why);
        return -1;
    }
    return added;
}

QList<SiteEvent> SiteStore::events(qint64 site, const QDateTime& from, const QDateTime& to, const QString& room,
                                   const QString& relay, QString* error) const
{
    QList<SiteEvent> out;
    QString sql = QStringLiteral("SELECT happened, room, relay, source, occurrences FROM events WHERE site = ?");
    QVariantList values{site};
    if (from.isValid()) {
        sql += QStringLiteral(" AND happened >= ?");
        values.append(from.toString(Qt::ISODate));
    }
    if (to.isValid()) {
        sql += QStringLiteral(" AND happened <= ?");
        values.append(to.toString(Qt::ISODate));
    }
    if (!room.isEmpty()) {
        sql += QStringLiteral(" AND room = ?");
        values.append(room);
    }
    if (!relay.isEmpty()) {
        sql += QStringLiteral(" AND relay = ?");
        values.append(relay);
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(sql + QStringLiteral(" ORDER BY happened, id"));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        if (error)
            *error = QStringLiteral("the site database: %1").arg(said(q.lastError()));
        return out;
    }
    QHash<QString, QString> residents; // room -> name, from the latest phone list
    if (const std::optional<Snapshot> list = latest(site, QStringLiteral("phonelist"))) {
        for (const QStringList& r : PhoneListRecords(list->content))
            residents.insert(r.value(1), r.value(0));
    }
    while (q.next()) {
        SiteEvent e;
        e.happened = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
        e.room = q.value(1).toString();
        e.relay = q.value(2).toString();
        e.source = q.value(3).toString();
        e.occurrences = q.value(4).toInt();
        e.resident = residents.value(e.room);
        out.append(e);
    }
    return out;
}

QByteArray SiteStore::eventsCsv(const QList<SiteEvent>& events)
{
    const auto quoted = [](QString text) {
        // A cell a spreadsheet would take for a formula ("=HYPERLINK(...)" in a resident's name) is text.
        if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.at(0)))
            text.prepend(QLatin1Char('\''));
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    // UTF-8 with its byte-order mark: spreadsheet programs then read the names' accents right.
    QByteArray out = "\xEF\xBB\xBFTime,Room,Resident,Relay,Source\r\n";
    for (const SiteEvent& e : events) {
        const QByteArray line = (QStringList{e.happened.toString(Qt::ISODate), quoted(e.room), quoted(e.resident),
                                             quoted(e.relay), quoted(e.source)}
                                     .join(QLatin1Char(',')) +
                                 QStringLiteral("\r\n"))
                                    .toUtf8();
        for (int n = 0; n < e.occurrences; ++n)
            out += line;
    }
    return out;
}

QString SiteHistory::kindName(int kind)
{
    switch (static_cast<Backups::Kind>(kind)) {
    case Backups::Kind::Settings:
        return QStringLiteral("settings");
    case Backups::Kind::Events:
        return QStringLiteral("events");
    case Backups::Kind::PhoneList:
    case Backups::Kind::BeforeUpload:
        break;
    }
    return QStringLiteral("phonelist");
}

bool SiteHistory::record(const QString& operation, int kind, const QByteArray& content, QString* error)
{
    if (m_store.addSnapshot(m_site, operation, kindName(kind), content, error) == 0)
        return false;
    // An event download also joins the site's event history, which outlives the unit's short log.
    return kindName(kind) != QLatin1String("events") ||
           m_store.mergeEvents(m_site, content, QDateTime::currentDateTime(), error) >= 0;
}

QStringList SiteStore::describeChanges(const QString& kind, const QByteArray& before, const QByteArray& after)
{
    if (kind == QLatin1String("phonelist")) {
        const QList<QStringList> was = PhoneListRecords(before);
        const QList<QStringList> now = PhoneListRecords(after);
        if (before.isEmpty())
            return {QStringLiteral("first phone list: %1 records").arg(now.size())};
        const ListDiff diff = CompareLists(was, now);
        return QStringList{diff.summary()} + diff.lines;
    }
    if (before.isEmpty())
        return {QStringLiteral("first %1").arg(kind)};
    if (kind == QLatin1String("events")) {
        // Past the two clock lines (the time of each download): the events only, each line as often as it
        // came (two in one second are two).
        const auto eventLines = [](const QByteArray& file) {
            QList<QByteArray> lines = file.split('\n');
            lines = lines.mid(qMin<qsizetype>(2, lines.size()));
            QMap<QByteArray, int> counted;
            for (const QByteArray& line : lines) {
                if (!line.trimmed().isEmpty())
                    ++counted[line.trimmed()];
            }
            return counted;
        };
        const QMap<QByteArray, int> was = eventLines(before);
        const QMap<QByteArray, int> now = eventLines(after);
        int added = 0;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            added += qMax(0, it.value() - was.value(it.key()));
        return {added == 0 ? QStringLiteral("no new events") : QStringLiteral("%1 new event(s)").arg(added)};
    }
    if (kind == QLatin1String("settings")) {
        // Each a parameter file: the settings that differ, by name, as the settings text writes them.
        const BuildProfile& profile = after.size() >= 388 ? BuildProfile::v133() : BuildProfile::v132();
        ParameterRecord was(profile.parameterRecordLength);
        ParameterRecord now(profile.parameterRecordLength);
        if (!was.setBytes(before) || !now.setBytes(after))
            return {before == after ? QStringLiteral("unchanged") : QStringLiteral("changed")};
        UnitSettings a;
        UnitSettings b;
        UnpackParameterRecord(was, a);
        UnpackParameterRecord(now, b);
        const QList<SettingChange> changes = SettingsChanges(a, WholeSettings(b, profile), profile);
        if (changes.isEmpty())
            return {QStringLiteral("unchanged")};
        QStringList lines{QStringLiteral("%1 setting(s) changed").arg(changes.size())};
        for (const SettingChange& c : changes)
            lines.append(QStringLiteral("%1: %2 -> %3").arg(c.name, c.unit, c.file));
        return lines;
    }
    return {before == after ? QStringLiteral("unchanged") : QStringLiteral("changed")};
}

} // namespace vardex
