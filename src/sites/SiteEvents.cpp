// A site's event history: each download's events merged in once, dated by the unit's calendar.
#include "SiteSql.h"
#include "SiteStore.h"
#include "SitesTr.h"

#include "directory/MemTable.h"
#include "directory/PhoneListCsv.h"
#include "events/EventCodec.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>

namespace vardex {

using namespace sitesql;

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
        *error = SitesTr::tr("the site database: %1").arg(why);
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
        *error = SitesTr::tr("the events were not kept: %1").arg(why);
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
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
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

} // namespace vardex
