#pragma once

#include "SiteStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace vardex {

// A site in the report of a fleet backup.
struct ReportSite
{
    Site site;
    std::optional<SiteRun> last; // its part in the latest batch, if it had one
    QList<SiteRun> days;         // its runs over the days the report looks back on, oldest first
    QList<Snapshot> changes;     // its snapshots since the batch before the latest (without content)
    QDateTime lastReached;       // UTC: its newest snapshot; null when it has none
    // Residents its latest phone list holds twice, by name and room ("Name in 101 (slots 030, 0A0)"): a sync
    // that read only the slots it wrote can add one whom the keypad had added in another slot.
    QStringList twice;
};

// The residents of a phone list who stand in more than one slot, by name and room (case and spaces aside).
QStringList ResidentsStandingTwice(const QByteArray& phoneList);

// What the latest fleet backup came to, for a mail (text), a program (JSON) or a browser (one page that needs
// nothing else): per site what was saved, what changed since the night before (residents, settings, events),
// what failed and why, and the sites not reached for `kWeekDays` days or more.
struct NightReport
{
    static constexpr int kWeekDays = 7;
    QDateTime made;  // UTC
    int days = kWeekDays; // how far back it looks
    QList<QDateTime> batches; // UTC: when each batch in the days looked back on began, oldest first
    // The latest batch's start; null when there was none.
    QDateTime batch() const { return batches.isEmpty() ? QDateTime() : batches.last(); }
    QList<ReportSite> sites;  // in name order
    // What of the night could not be stored in the site database (the report then says only what the batch
    // itself knew); empty when all was stored.
    QString unstored;

    // The sites whose last contact is `kWeekDays` days or more before `made`; those never reached at all.
    QList<const ReportSite*> longUnreached() const;
    QList<const ReportSite*> neverReached() const;
};

// The report as of `now` (UTC), looking back `days` days for the runs shown per site.
std::optional<NightReport> makeNightReport(const SiteStore& store, const QDateTime& now, int days, QString* error);
// The report of one batch from what it knew of itself, its runs (site names in `siteName`) not stored:
// `unstored` says why.
NightReport batchOnlyReport(const QList<SiteRun>& runs, const QList<Site>& sites, const QDateTime& batch,
                            const QString& unstored);

// One word for how a run ended: "backed up", "history not stored", "failed", "not reached".
QString runOutcome(const SiteRun& run);

QString nightReportText(const NightReport& report);
QJsonObject nightReportJson(const NightReport& report);
// A page of its own: its style inside, no script, no address it loads from.
QByteArray nightReportHtml(const NightReport& report);

} // namespace vardex
