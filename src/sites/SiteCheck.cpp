/*
 * Decides whether the answering unit is the given site's by comparing a sample of slots from the
 * site's latest phone list with the unit. Only when that comparison was read and does not match
 * are the other sites' lists tried, to name the one it resembles. Each outcome that is not a match
 * returns with a text for the user.
 */
#include "SiteCheck.h"

#include "SitesTr.h"

namespace vardex {

namespace {
// Slots read of each other site when naming the one the unit looks like: enough to tell buildings apart,
// few enough for an office's forty.
constexpr int kOtherSiteSlots = 3;

std::optional<QByteArray> latestList(const SiteStore& store, qint64 site, QString* error = nullptr)
{
    const std::optional<Snapshot> list = store.latest(site, QStringLiteral("phonelist"), error);
    if (!list)
        return std::nullopt;
    return list->content;
}
} // namespace

SiteCheck CheckSiteUnit(Engine& engine, const SiteStore& store, const Site& site)
{
    SiteCheck check;
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    QString error;
    const std::optional<QByteArray> own = latestList(store, site.id, &error);
    // latestList() returns nothing both for a failed read and for a site without a list, so the
    // error must be tested first. Otherwise an unreadable history would pass for a new site and
    // accept any unit.
    if (!error.isEmpty()) {
        check.historyRead = false;
        check.text = SitesTr::tr("The history of the site \"%1\" cannot be read (%2), so the unit on %3 is not known "
                                 "to be its.")
                         .arg(site.name, error, UnitReachedThrough(engine));
        return check;
    }
    if (!own) { // nothing known of it yet: the unit it meets is its
        check.likeness.needed = 0;
        return check;
    }
    check.likeness = CompareWithUnit(engine, Sample(ExpectationsOf(*own, digitsOnly)));
    const QString where = UnitReachedThrough(engine);
    if (!check.likeness.read) {
        check.text = SitesTr::tr("The unit on %1 did not answer while its slots were read, so it is not known to be "
                                 "the site \"%2\".")
                         .arg(where, site.name);
        return check;
    }
    if (check.likeness.same())
        return check;
    for (const Site& other : store.sites()) {
        if (other.id == site.id)
            continue;
        const std::optional<QByteArray> list = latestList(store, other.id);
        if (!list)
            continue;
        const Likeness likeness = CompareWithUnit(engine, Sample(ExpectationsOf(*list, digitsOnly), kOtherSiteSlots));
        // The unit has stopped answering, so the search ends with the matches found so far.
        if (!likeness.read)
            break;
        // A list that gave no slot to probe proves nothing, so at least one must have been
        // compared before the site is named.
        if (likeness.probed > 0 && likeness.same())
            check.looksLike.append(QLatin1Char('"') + other.name + QLatin1Char('"'));
    }
    check.text = (check.likeness.known() ? SitesTr::tr("The unit on %1 does not look like the site \"%2\" (%3); %4.")
                                         : SitesTr::tr("The unit on %1 cannot be told to be the site \"%2\" (%3); %4."))
                     .arg(where, site.name, check.likeness.differText(),
                          check.looksLike.isEmpty()
                              ? SitesTr::tr("it looks like none of the sites")
                              : SitesTr::tr("it looks like %1").arg(check.looksLike.join(QStringLiteral(", "))));
    return check;
}

} // namespace vardex
