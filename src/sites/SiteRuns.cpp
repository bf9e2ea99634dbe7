// What each night's fleet backup came to, site by site: the report's memory of the nights before.
#include "SiteSql.h"
#include "SiteStore.h"
#include "SitesTr.h"

#include <QSqlDatabase>

namespace vardex {

using namespace sitesql;

// Stores the whole batch in one transaction: one failed row takes back the rows before it, and the
// report sees all of the batch or none.
bool SiteStore::addRuns(const QList<SiteRun>& runs, QString* error)
{
    if (const QString why = beginWrite(); !why.isEmpty()) {
        *error = SitesTr::tr("the site database: %1").arg(why);
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO runs (site, batch, started, ms, status, records, saved, history, error) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SiteRun& r : runs) {
        // The values are bound by position and must keep the order of the column list above. A run
        // that never started has no valid time; text() turns its null string into an empty one,
        // since the column is NOT NULL.
        for (const QVariant& v : {QVariant(r.site), QVariant(r.batch.toUTC().toString(kTimeFormat)),
                                  text(r.started.isValid() ? r.started.toUTC().toString(kTimeFormat) : QString()),
                                  QVariant(r.ms), QVariant(r.status), QVariant(r.records), QVariant(r.saved ? 1 : 0),
                                  QVariant(r.history ? 1 : 0), text(r.error.simplified())})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = SitesTr::tr("the batch's results were not stored: %1").arg(said(q.lastError()));
            // Ends the transaction, which would otherwise stay open on this connection and block
            // the next beginWrite.
            rollbackWrite();
            return false;
        }
    }
    // No rollback is needed here, as commitWrite does it itself when the commit fails.
    if (const QString why = commitWrite(); !why.isEmpty()) {
        *error = SitesTr::tr("the batch's results were not stored: %1").arg(why);
        return false;
    }
    return true;
}

// Reads the runs of batches at or after the given time, oldest batch first and by name within a
// batch. The join gives the name the site has now, not the one it had that night.
QList<SiteRun> SiteStore::runs(const QDateTime& since, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The times are kept as UTC text of one width: their order is the text's.
    q.prepare(QStringLiteral("SELECT r.site, s.name, r.batch, r.started, r.ms, r.status, r.records, r.saved, r.history, "
                             "r.error FROM runs r JOIN sites s ON s.id = r.site WHERE r.batch >= ? ORDER BY r.batch, s.name_key"));
    q.addBindValue(since.toUTC().toString(kTimeFormat));
    // An empty list can mean no runs or a failed query; only the error text tells them apart.
    QList<SiteRun> found;
    if (!q.exec()) {
        if (error)
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return found;
    }
    while (q.next()) {
        SiteRun r;
        r.site = q.value(0).toLongLong();
        r.siteName = q.value(1).toString();
        r.batch = utcTime(q.value(2));
        // Stored empty for a run that never started, and so comes back as an invalid time.
        r.started = utcTime(q.value(3));
        r.ms = q.value(4).toLongLong();
        r.status = q.value(5).toInt();
        r.records = q.value(6).toInt();
        r.saved = q.value(7).toInt() != 0;
        r.history = q.value(8).toInt() != 0;
        r.error = q.value(9).toString();
        found.append(r);
    }
    return found;
}

} // namespace vardex
