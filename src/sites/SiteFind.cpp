// Which site a unit looks like, and a resident found in every site's latest list.
#include "SiteSql.h"
#include "SiteStore.h"
#include "SitesTr.h"

#include "directory/DirectoryDiff.h"
#include "directory/PhoneListCsv.h"

#include <QSqlDatabase>

namespace vardex {

using namespace sitesql;

// Joins whichever grounds hold into one sentence. With settings true, 8 of 10 residents and one
// tie it reads: the settings and 8 of 10 residents match Harbour, and "Mill" just as well.
QString SiteMatch::reason() const
{
    QStringList what;
    if (settings)
        what.append(SitesTr::tr("the settings"));
    if (total > 0)
        what.append(SitesTr::tr("%1 of %2 residents").arg(matching).arg(total));
    QString text = SitesTr::tr("%1 match %2").arg(what.join(SitesTr::tr(" and ")), site.name);
    for (const QString& other : equally)
        text += SitesTr::tr(", and \"%1\" just as well").arg(other);
    return text;
}

// Compares the unit with the latest settings and phone list of each site and keeps the best one
// that passes the threshold. Returns nullopt when none passes, which is also the result when there
// is nothing to compare.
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
            // Each site starts from a fresh copy, and a match uses up one count: two equal
            // residents in the unit against three in the list give 2, not 3.
            QHash<QString, int> left = wanted;
            for (const QStringList& r : PhoneListRecords(list->content)) {
                auto it = left.find(RecordValuesKey(r));
                if (it != left.end() && *it > 0) {
                    --*it;
                    ++match.matching;
                }
            }
        }
        // Half the unit's residents are enough: 5 of 10 passes (10 >= 10), 4 of 10 does not.
        // Without the total > 0 test an empty unit would match each site as 0 >= 0.
        const bool matches = match.settings || (match.total > 0 && match.matching * 2 >= match.total);
        if (!matches)
            continue;
        // Pairs compare settings first, so equal settings outrank any number of residents. The
        // assignment also drops the ties gathered for the weaker site.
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
            // Every string contains the empty one, so a blank search would otherwise list all
            // residents.
            if (hit && !wanted.isEmpty())
                out.append({s.name, r.value(0), r.value(1), r.value(2), list->when});
        }
    }
    return out;
}

} // namespace vardex
