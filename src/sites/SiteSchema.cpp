// The site database's schema: its migrations, and the write transactions in which programs that share one
// database take turns (the schema made by one while the others wait; one merge of events into a site at a
// time).
#include "SiteSql.h"
#include "SiteStore.h"
#include "SitesTr.h"

#include <QSqlDatabase>
#include <QStringList>

namespace vardex {

using namespace sitesql;

namespace {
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
    case 4:
        return {QStringLiteral("CREATE TABLE runs (id %1, site BIGINT NOT NULL REFERENCES sites(id), batch TEXT NOT NULL, "
                               "started TEXT NOT NULL, ms BIGINT NOT NULL, status INTEGER NOT NULL, records INTEGER NOT NULL, "
                               "saved INTEGER NOT NULL, history INTEGER NOT NULL, error TEXT NOT NULL)")
                    .arg(key),
                QStringLiteral("CREATE INDEX runs_by_batch ON runs (batch, site)"),
                QStringLiteral("UPDATE schema_version SET version = 4")};
    }
    return {};
}
} // namespace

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
        *error = SitesTr::tr("the site database %1 cannot be read: %2").arg(shownLocation(), said(probe.lastError())) +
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
        *error = SitesTr::tr("the site database %1: %2").arg(shownLocation(), why) + accessReason();
        return false;
    }
    current = schemaVersion();
    if (!usableSchema(current, error)) {
        rollbackWrite();
        return false;
    }
    const auto failed = [&](int version, const QString& why) {
        *error = SitesTr::tr("the site database %1 could not be brought to schema %2: %3")
                     .arg(shownLocation())
                     .arg(version)
                     .arg(why) +
                 accessReason();
        return false;
    };
    QSqlQuery q(db);
    for (int version = current + 1; version <= target; ++version) {
        for (const QString& statement : migration(version, m_postgres)) {
            if (!q.exec(statement)) {
                const QString why = said(q.lastError());
                q.finish();
                rollbackWrite();
                return failed(version, why);
            }
        }
    }
    q.finish();
    if (const QString why = commitWrite(); !why.isEmpty())
        return failed(target, why);
    m_created = current == 0;
    return true;
}

bool SiteStore::usableSchema(int current, QString* error) const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // A database without our schema is taken only when it is empty: another program's tables stay its own.
    if (current == 0 && !db.tables().isEmpty()) {
        *error = SitesTr::tr("the site database %1 holds tables of another program (%2): name an empty or new "
                             "database")
                     .arg(shownLocation(), db.tables().mid(0, 3).join(QStringLiteral(", ")));
        return false;
    }
    if (current < 0) {
        *error = SitesTr::tr("the site database %1 has no schema version: it is damaged").arg(shownLocation());
        return false;
    }
    if (current > kSchemaVersion) {
        *error = SitesTr::tr("the site database %1 was made by a newer version of the programmer (schema %2; "
                             "this one knows up to %3): update the programmer")
                     .arg(shownLocation())
                     .arg(current)
                     .arg(kSchemaVersion);
        return false;
    }
    return true;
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

} // namespace vardex
