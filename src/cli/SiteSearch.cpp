// vardex site events|find: a site's events by day, room or relay, and residents found across the sites.
#include "CliTr.h"
#include "Commands.h"
#include "SiteVerbs.h"
#include "builds/Language.h"

#include "engine/Backups.h"
#include "engine/UploadJournal.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vardex::cli {

int siteEvents(const Options& o, SiteStore& store)
{
    if (o.args.size() > 2)
        return usageError(CliTr::tr("site events NAME [FILE.csv]"));
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    const QString file = o.args.value(1);
    QString error;
    if (!file.isEmpty() && !checkWritable(file, &error))
        return fileError(error);
    const QDateTime from = o.from.isEmpty() ? QDateTime() : QDate::fromString(o.from, Qt::ISODate).startOfDay();
    const QDateTime to = o.to.isEmpty() ? QDateTime() : QDate::fromString(o.to, Qt::ISODate).endOfDay();
    const QList<SiteEvent> all = store.events(s->id, from, to, o.room, o.relay, &error);
    if (!error.isEmpty())
        return databaseError(error);
    if (all.isEmpty() && !o.json && file.isEmpty()) // as site find with no hit: said, and no failure
        err() << CliTr::tr("No events of \"%1\" match.").arg(s->name) << Qt::endl;
    if (o.perDay) { // door openings per day, with a bar
        QMap<QDate, int> days;
        for (const SiteEvent& e : all)
            days[e.happened.date()] += e.occurrences;
        QJsonObject counts;
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            counts.insert(it.key().toString(Qt::ISODate), it.value());
            if (!o.json)
                out() << shownDate(it.key()) << "  " << QString(qMin(it.value(), 60), QLatin1Char('#')) << ' '
                      << it.value() << Qt::endl;
        }
        if (o.json)
            out() << QJsonDocument(counts).toJson(QJsonDocument::Compact) << Qt::endl;
        return kCliOk;
    }
    QJsonArray rows;
    for (const SiteEvent& e : all) {
        for (int n = 0; n < e.occurrences; ++n) {
            const QString time = e.happened.toString(Qt::ISODate);
            rows.append(QJsonObject{{QStringLiteral("time"), time},
                                    {QStringLiteral("room"), e.room},
                                    {QStringLiteral("resident"), e.resident},
                                    {QStringLiteral("relay"), e.relay},
                                    {QStringLiteral("source"), e.source}});
            if (file.isEmpty() && !o.json)
                out() << shownTime(e.happened) << "  " << CliTr::tr("room %1").arg(e.room)
                      << (e.resident.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.resident)) << "  "
                      << CliTr::tr("relay %1").arg(e.relay) << "  " << e.source << Qt::endl;
        }
    }
    if (!file.isEmpty() && !saveWholeFile(file, SiteStore::eventsCsv(all), &error))
        return fileError(error);
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (!file.isEmpty())
        out() << CliTr::tr("%n event(s) written to %1", nullptr, static_cast<int>(rows.size())).arg(file) << Qt::endl;
    return kCliOk;
}

int siteFind(const Options& o, SiteStore& store)
{
    if (o.args.size() != 1 || o.args.first().trimmed().isEmpty())
        return usageError(CliTr::tr("site find TEXT"));
    QString error;
    const QList<FoundResident> found = store.find(o.args.first(), &error);
    if (!error.isEmpty())
        return databaseError(error);
    QJsonArray rows;
    for (const FoundResident& r : found) {
        rows.append(QJsonObject{{QStringLiteral("site"), r.site},
                                {QStringLiteral("name"), r.name},
                                {QStringLiteral("room"), r.room},
                                {QStringLiteral("phone"), r.phone},
                                {QStringLiteral("asOf"), r.when.toString(Qt::ISODate)}});
        if (!o.json)
            out() << r.site << ": " << r.name << ", " << CliTr::tr("room %1").arg(r.room) << ", " << r.phone
                  << Qt::endl;
    }
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (found.isEmpty()) // a search that found nothing did what it was asked
        err() << CliTr::tr("No resident's name, room or phone holds \"%1\".").arg(o.args.first()) << Qt::endl;
    return kCliOk;
}

} // namespace vardex::cli
