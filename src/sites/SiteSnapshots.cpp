// A site's history: the snapshots of each complete transfer, and what changed from one to the next.
#include "SiteSql.h"
#include "SiteStore.h"
#include "SitesTr.h"

#include "builds/BuildProfile.h"
#include "directory/DirectoryDiff.h"
#include "directory/PhoneListCsv.h"
#include "engine/Backups.h"
#include "engine/SettingsText.h"
#include "settings/ParameterRecord.h"

#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>

namespace vardex {

using namespace sitesql;

// Stores one snapshot together with the description of what changed since the last one of the same
// kind, and returns its id. 0 means that nothing was stored and the error is set.
qint64 SiteStore::addSnapshot(qint64 site, const QString& operation, const QString& kind, const QByteArray& content,
                              QString* error, const QDateTime& when)
{
    // The previous snapshot is read and the new one written in one transaction.
    if (const QString why = beginWrite(); !why.isEmpty()) {
        *error = SitesTr::tr("the site database: %1").arg(why);
        return 0;
    }
    // Read after beginWrite: on SQLite the write lock is held by then, so no other program can add
    // a snapshot between this read and the insert, and the changes describe the true predecessor.
    const std::optional<Snapshot> previous = latest(site, kind);
    const QStringList changes = describeChanges(kind, previous ? previous->content : QByteArray(), content);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO snapshots (site, taken, username, operation, kind, content, changes) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    // A caller taking in an old backup passes that backup's time; without a valid one the snapshot
    // is stamped with the present.
    const QDateTime taken = when.isValid() ? when.toUTC() : QDateTime::currentDateTimeUtc();
    for (const QVariant& v : {QVariant(site), QVariant(taken.toString(kTimeFormat)),
                              text(userName()), text(operation), text(kind), QVariant(content),
                              QVariant(changes.join(QLatin1Char('\n')))})
        q.addBindValue(v);
    // RETURNING makes the insert yield a row, so a missing row counts as a failure just as a
    // failed exec does.
    if (!q.exec() || !q.next()) {
        *error = SitesTr::tr("the snapshot was not stored: %1").arg(said(q.lastError()));
        q.finish();
        rollbackWrite();
        return 0;
    }
    const qint64 id = q.value(0).toLongLong();
    // The id has to be read before this, and the statement closed before the commit: SQLite
    // refuses to commit while a writing statement is still in progress.
    q.finish();
    if (const QString why = commitWrite(); !why.isEmpty()) {
        *error = SitesTr::tr("the snapshot was not stored: %1").arg(why);
        return 0;
    }
    return id;
}

// Lists a site's snapshots, last stored first. The order is by id, so a backup taken in later
// stands above older rows even when its own time is earlier.
QList<Snapshot> SiteStore::history(qint64 site, bool withContent, QString* error) const
{
    QList<Snapshot> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The content goes last in the column list, because snapshotFrom reads it at index 7 and the
    // other columns at 0 to 6. Leaving it out spares loading every stored file for a plain list.
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes%1 FROM snapshots "
                             "WHERE site = ? ORDER BY id DESC")
                  .arg(withContent ? QStringLiteral(", content") : QString()));
    q.addBindValue(site);
    if (!q.exec()) {
        if (error)
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return out;
    }
    while (q.next())
        out.append(snapshotFrom(q, withContent));
    return out;
}

// Both the site and the id must fit, so the id of another site's snapshot is reported as not
// found.
std::optional<Snapshot> SiteStore::snapshot(qint64 site, qint64 id, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes, content FROM snapshots "
                             "WHERE site = ? AND id = ?"));
    q.addBindValue(site);
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        // A query that ran and found no row leaves no database error; that is how a missing
        // snapshot is told from a failed read.
        if (error)
            *error = q.lastError().isValid() ? SitesTr::tr("the site database: %1").arg(said(q.lastError()))
                                             : SitesTr::tr("the site has no snapshot %1").arg(id);
        return std::nullopt;
    }
    return snapshotFrom(q, true);
}

// The latest is the one with the highest id, not the latest time. Both a failure and an absent
// snapshot return nullopt, but only a failure touches the error, which latestPhoneList relies on.
std::optional<Snapshot> SiteStore::latest(qint64 site, const QString& kind, QString* error) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, site, taken, username, operation, kind, changes, content FROM snapshots "
                             "WHERE site = ? AND kind = ? ORDER BY id DESC LIMIT 1"));
    q.addBindValue(site);
    q.addBindValue(kind);
    if (!q.exec()) {
        if (error)
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return snapshotFrom(q, true);
}

// Describes the step from one content to the next according to its kind. The first line is a
// summary that can stand alone; phone lists and settings may add a line for each difference. An
// empty earlier content means there was no snapshot before.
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
            // The qMin keeps the cut within the file: one with fewer than two lines yields no
            // events.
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
        // Counts only increases: a line seen twice before and three times now adds 1. A line that
        // has dropped out of the unit's log is not in the newer map and takes nothing off.
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            added += qMax(0, it.value() - was.value(it.key()));
        return {added == 0 ? QStringLiteral("no new events") : QStringLiteral("%1 new event(s)").arg(added)};
    }
    if (kind == QLatin1String("settings")) {
        // Each a parameter file: the settings that differ, by name, as the settings text writes them.
        const BuildProfile& profile = after.size() >= 388 ? BuildProfile::v133() : BuildProfile::v132();
        // Both records get the length of the profile chosen by the newer file's size, so the older
        // file is read by that same profile.
        ParameterRecord was(profile.parameterRecordLength);
        ParameterRecord now(profile.parameterRecordLength);
        // When either file does not fit the record, the settings cannot be named, and the answer
        // falls back to comparing the bytes.
        if (!was.setBytes(before) || !now.setBytes(after))
            return {before == after ? QStringLiteral("unchanged") : QStringLiteral("changed")};
        UnitSettings a;
        UnitSettings b;
        UnpackParameterRecord(was, a);
        UnpackParameterRecord(now, b);
        // The earlier settings go in first and the later ones second, which gives the lines below
        // their direction, old -> new.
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

// Maps a backup kind to the text stored in the snapshots table. describeChanges and latest compare
// these same words, so changing one here would cut off the rows already stored.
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
    // A list saved before an upload is a phone list like any other; a number outside the enum ends
    // here too.
    return QStringLiteral("phonelist");
}

bool SiteHistory::record(const QString& operation, int kind, const QByteArray& content, QString* error)
{
    // An event download also joins the site's event history, which outlives the unit's short log. It joins
    // first: a program killed between the two leaves the events kept and no snapshot (a download again
    // merges nothing twice), never a snapshot whose events the history lacks.
    if (kindName(kind) == QLatin1String("events") &&
        m_store.mergeEvents(m_site, content, QDateTime::currentDateTime(), error) < 0)
        return false;
    // Reached for events only after the merge succeeded. A merge that adds nothing does not stop
    // the snapshot, since only a negative result is a failure.
    return m_store.addSnapshot(m_site, operation, kindName(kind), content, error) != 0;
}

// Gives the site's newest phone list and the operation that stored it. True with empty content
// means that the site has none yet, and the operation is then left as the caller had it; false
// means the read failed.
bool SiteHistory::latestPhoneList(QByteArray* content, QString* operation, QString* error)
{
    content->clear();
    // Cleared first because a non-empty error is the only sign of failure after the call below; an
    // old message would be taken for a new one.
    error->clear();
    const std::optional<Snapshot> list = m_store.latest(m_site, QStringLiteral("phonelist"), error);
    if (!error->isEmpty())
        return false;
    if (list) {
        *content = list->content;
        *operation = list->operation;
    }
    return true;
}

} // namespace vardex
