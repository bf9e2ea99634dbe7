// The report a night's fleet backup leaves: one model, said three ways.
#include "NightReport.h"

#include "SitesTr.h"
#include "builds/Language.h"
#include "directory/DirectoryTable.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

namespace vardex {

namespace {
// Detail lines of one snapshot's changes shown before "... and N more".
constexpr int kDetailLines = 12;

QString localTime(const QDateTime& utc)
{
    // An invalid time is how the model says there is none, so it comes out as the word for "never"
    // and not as an empty date. The report keeps its times in UTC; the text and the page turn them
    // local here, while the JSON formats its own.
    return utc.isValid() ? shownTime(utc.toLocalTime()) : SitesTr::tr("never");
}

// The JSON names a kind and an outcome in English, as a script reads them; the text and the page in the
// user's language.
const char* const kShownKinds[] = {QT_TRANSLATE_NOOP("sites", "residents"), QT_TRANSLATE_NOOP("sites", "settings"),
                                   QT_TRANSLATE_NOOP("sites", "events")};

QString kindName(const QString& kind)
{
    // The phone list alone is renamed. Another kind passes through as it is, so a new one appears
    // in the JSON under the name it was stored with.
    if (kind == QLatin1String("phonelist"))
        return QString::fromLatin1(kShownKinds[0]);
    return kind;
}

QString shownKind(const QString& kind)
{
    // The lookup key is the English name, so it must match a marked source string exactly; a name
    // without a translation comes back in English. The temporary byte array lives until the call
    // has returned, which keeps the pointer valid.
    return SitesTr::tr(kindName(kind).toUtf8().constData());
}

QString shownOutcome(const SiteRun& run)
{
    return SitesTr::tr(runOutcome(run).toUtf8().constData());
}

// A snapshot's changes: its first line sums them up, the rest name them.
QStringList changeLines(const Snapshot& s)
{
    // Skipping empty parts makes an empty text give an empty list, where a plain split would give
    // one empty line. The emptiness test in shown() depends on that.
    return s.changes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A snapshot that changed nothing is no news.
bool shown(const Snapshot& s)
{
    const QStringList lines = changeLines(s);
    // The emptiness test comes first because first() needs a line. The counts are compared by
    // their start, as more may follow the last comma: a line beginning "0 added, 1 changed, 0
    // removed," is shown, one with three zeros is dropped.
    return !lines.isEmpty() && lines.first() != QLatin1String("unchanged") && lines.first() != QLatin1String("no new events") &&
           !lines.first().startsWith(QLatin1String("0 added, 0 changed, 0 removed,"));
}

QString runLine(const SiteRun& run)
{
    // A run with status 0 counts as done even when it carries an error text, which is then added
    // as a remark: 42 records with the error "x" read "42 record(s); x". The page colours the same
    // case as a warning.
    if (run.status == 0)
        return run.error.isEmpty() ? SitesTr::tr("%n record(s)", nullptr, run.records)
                                   : SitesTr::tr("%n record(s); %1", nullptr, run.records).arg(run.error);
    if (run.saved && !run.history)
        return SitesTr::tr("%n record(s), file saved, history not stored: %1", nullptr, run.records).arg(run.error);
    return shownOutcome(run).toUpper() + QStringLiteral(": ") + run.error;
}
} // namespace

QString runOutcome(const SiteRun& run)
{
    // The order of the tests decides the word: a nonzero status with the file saved but no history
    // must be caught before the last two, or it would be called failed. The macro only marks the
    // words for translation and leaves them unchanged, so the JSON gets English and shownOutcome()
    // can look the translation up.
    if (run.status == 0)
        return QString::fromLatin1(QT_TRANSLATE_NOOP("sites", "backed up"));
    if (run.saved && !run.history)
        return QString::fromLatin1(QT_TRANSLATE_NOOP("sites", "history not stored"));
    if (!run.started.isValid())
        return QString::fromLatin1(QT_TRANSLATE_NOOP("sites", "not reached"));
    return QString::fromLatin1(QT_TRANSLATE_NOOP("sites", "failed"));
}

QList<const ReportSite*> NightReport::longUnreached() const
{
    // The pointers lead into this report's own `sites`, so they hold only while the report lives
    // and that list is not changed.
    QList<const ReportSite*> found;
    for (const ReportSite& s : sites) {
        // daysTo() counts changes of date, not spans of 24 hours: last reached on the 1st at 23:50
        // and made on the 8th at 00:10 (UTC) is 7 days and is listed. An invalid time is left to
        // neverReached(), so no site stands in both lists.
        if (s.lastReached.isValid() && s.lastReached.daysTo(made) >= kWeekDays)
            found.append(&s);
    }
    return found;
}

QList<const ReportSite*> NightReport::neverReached() const
{
    QList<const ReportSite*> found;
    for (const ReportSite& s : sites) {
        if (!s.lastReached.isValid())
            found.append(&s);
    }
    return found;
}

QStringList ResidentsStandingTwice(const QByteArray& phoneList)
{
    // Field order: name, room, ..., the slot last.
    QMap<QString, QStringList> slotsOf;
    // Keeps the first spelling met for each key, since the key itself is case-folded and not fit
    // to be shown.
    QMap<QString, QString> shownAs;
    for (const QStringList& r : PhoneListRecords(phoneList)) {
        const QString name = r.value(0).simplified();
        const QString room = r.value(1).simplified();
        if (name.isEmpty())
            continue;
        // simplified() has trimmed both parts and turned inner line breaks into spaces, so the
        // newline cannot occur in either and the pair stays unambiguous. "Ann  Lee" and "ann lee",
        // both in 101, share one key; the same name in 102 is another resident.
        const QString key = name.toCaseFolded() + QLatin1Char('\n') + room.toCaseFolded();
        slotsOf[key].append(r.value(r.size() - 1).trimmed());
        if (!shownAs.contains(key))
            shownAs.insert(key, room.isEmpty() ? name : QStringLiteral("%1 in %2").arg(name, room));
    }
    QStringList twice;
    // The map runs in key order, so the result is sorted by folded name and then room, not by
    // slot. Slots 030 and 0A0 under one key give "Ann Lee in 101 (slots 030, 0A0)".
    for (auto it = slotsOf.cbegin(); it != slotsOf.cend(); ++it) {
        if (it.value().size() > 1)
            twice.append(QStringLiteral("%1 (slots %2)").arg(shownAs.value(it.key()), it.value().join(QStringLiteral(", "))));
    }
    return twice;
}

// Failure is recognised by text in `error`, so the caller must pass a string and not null; a text
// left in it from before could be taken for a failure. One failed read for any site gives up the
// whole report, so a returned report is not a partial one.
std::optional<NightReport> makeNightReport(const SiteStore& store, const QDateTime& now, int days, QString* error)
{
    NightReport report;
    report.made = now.toUTC();
    // Zero or a negative number becomes 1, and the corrected value is used both for the query and
    // in the wording of the report.
    report.days = qMax(1, days);
    const QList<Site> sites = store.sites(error);
    if (!error->isEmpty())
        return std::nullopt;
    const QList<SiteRun> runs = store.runs(report.made.addDays(-report.days), error);
    if (!error->isEmpty())
        return std::nullopt;
    // Each run is compared with the last batch added only, so this relies on the store giving the
    // runs of one batch next to each other, oldest batch first. Runs in mixed order would list a
    // batch twice and make batch() return the wrong one.
    for (const SiteRun& r : runs) {
        if (report.batches.isEmpty() || report.batches.last() != r.batch)
            report.batches.append(r.batch);
    }
    // Changes since the night before: what was kept after the batch before the latest had ended (its own
    // snapshots are the night before's), else in the day before the latest.
    QDateTime since = report.batch().isValid() ? report.batch().addDays(-1) : report.made.addDays(-1);
    // With batches at 02:00 on Monday and Tuesday, and Monday's last run ending at 02:40, `since`
    // becomes Monday 02:40: a snapshot of Monday 02:30 is left out, one made by hand at noon is
    // in. Runs that never started have no end to count, so they are skipped.
    if (report.batches.size() > 1) {
        const QDateTime before = report.batches.at(report.batches.size() - 2);
        since = before;
        for (const SiteRun& r : runs) {
            if (r.batch == before && r.started.isValid())
                since = qMax(since, r.started.addMSecs(r.ms));
        }
    }
    for (const Site& site : sites) {
        ReportSite row;
        row.site = site;
        // Every run of the site goes into `days`, and the one belonging to the latest batch also
        // becomes `last`. A site without a run in that batch keeps `last` empty, which the three
        // outputs show as a case of its own.
        for (const SiteRun& r : runs) {
            if (r.site != site.id)
                continue;
            row.days.append(r);
            if (r.batch == report.batch())
                row.last = r;
        }
        const QList<Snapshot> history = store.history(site.id, false, error);
        if (!error->isEmpty())
            return std::nullopt;
        // The history is taken as newest first: its first entry is the last contact, and the
        // reverse walk below lists the changes oldest first. Every snapshot counts as contact
        // here, even one that shown() drops for having changed nothing.
        if (!history.isEmpty())
            row.lastReached = history.first().when;
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            // The outputs take the first line of each change without testing for one. This filter
            // is what guarantees it, so a snapshot added to `changes` another way must have at
            // least one line.
            if (it->when > since && shown(*it))
                row.changes.append(*it);
        }
        if (const std::optional<Snapshot> list = store.latest(site.id, QStringLiteral("phonelist"), error))
            row.twice = ResidentsStandingTwice(list->content);
        if (!error->isEmpty())
            return std::nullopt;
        report.sites.append(row);
    }
    return report;
}

// Nothing is read from a store here, so the fields that need the stored history keep their
// defaults. Sites without a run in `runs` still get a row.
NightReport batchOnlyReport(const QList<SiteRun>& runs, const QList<Site>& sites, const QDateTime& batch,
                            const QString& unstored)
{
    NightReport report;
    report.made = QDateTime::currentDateTimeUtc();
    report.days = 1;
    report.batches = {batch};
    report.unstored = unstored;
    for (const Site& site : sites) {
        ReportSite s;
        s.site = site;
        for (const SiteRun& r : runs) {
            if (r.site == site.id) {
                // Assigned and not appended: the report covers a single batch, so a site has one
                // run in it and the page draws one mark.
                s.last = r;
                s.days = {r};
            }
        }
        report.sites.append(s);
    }
    // The sites come in the caller's order, while the report promises name order. QString's plain
    // comparison is case-sensitive, so "Zeta" comes before "alpha".
    std::sort(report.sites.begin(), report.sites.end(),
              [](const ReportSite& a, const ReportSite& b) { return a.site.name < b.site.name; });
    return report;
}

QString nightReportText(const NightReport& report)
{
    QString text;
    QMap<QString, int> counted;
    // Counts the sites by the translated outcome, so the summary is ordered by the words in the
    // user's language: for example "3 backed up, 1 failed".
    for (const ReportSite& s : report.sites)
        ++counted[s.last ? shownOutcome(*s.last) : SitesTr::tr("not in the batch")];
    QStringList counts;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it)
        counts.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    // One translated string can hold only one %n. Without a batch the days take it, so the number
    // of sites is worded by a call of its own and put in as %1.
    text +=
        report.batch().isValid()
            ? SitesTr::tr("Vardex site backup of %1: %n site(s), %2", nullptr, static_cast<int>(report.sites.size()))
                      .arg(localTime(report.batch()), counts.join(QStringLiteral(", "))) +
                  QLatin1Char('\n')
            : SitesTr::tr("Vardex site backup: no batch in the last %n day(s) (%1)", nullptr, report.days)
                      .arg(SitesTr::tr("%n site(s)", nullptr, static_cast<int>(report.sites.size()))) +
                  QLatin1Char('\n');
    if (!report.unstored.isEmpty())
        text += SitesTr::tr("Not stored in the site database: %1").arg(report.unstored) + QLatin1Char('\n');
    for (const ReportSite& s : report.sites) {
        text += QLatin1Char('\n') + s.site.name + QStringLiteral(": ") +
                (s.last ? runLine(*s.last) : SitesTr::tr("not in the batch")) + QLatin1Char('\n');
        for (const Snapshot& c : s.changes) {
            const QStringList lines = changeLines(c);
            text += QStringLiteral("  %1 (%2, %3): %4\n")
                        .arg(shownKind(c.kind), c.operation, localTime(c.when), lines.first());
            for (qsizetype i = 1; i < lines.size() && i <= kDetailLines; ++i)
                text += QStringLiteral("    ") + lines.at(i) + QLatin1Char('\n');
            if (lines.size() - 1 > kDetailLines)
                text += QStringLiteral("    ") +
                        SitesTr::tr("... and %n more", nullptr, static_cast<int>(lines.size() - 1 - kDetailLines)) +
                        QLatin1Char('\n');
        }
        // Said only after a run that succeeded. For a failed or missing run an empty list does not
        // show that nothing changed, so the line is left out.
        if (s.last && s.last->status == 0 && s.changes.isEmpty())
            text += QStringLiteral("  ") + SitesTr::tr("no changes since the night before") + QLatin1Char('\n');
        for (const QString& resident : s.twice)
            text += QStringLiteral("  ") + SitesTr::tr("stands twice: %1").arg(resident) + QLatin1Char('\n');
    }
    const QList<const ReportSite*> away = report.longUnreached();
    if (!away.isEmpty()) {
        QStringList names;
        for (const ReportSite* s : away)
            names.append(SitesTr::tr("%1 (last reached %2)").arg(s->site.name, localTime(s->lastReached)));
        text += QLatin1Char('\n') +
                SitesTr::tr("Not reached for %n day(s) or more: %1", nullptr, NightReport::kWeekDays)
                    .arg(names.join(QStringLiteral(", "))) +
                QLatin1Char('\n');
    }
    if (const QList<const ReportSite*> never = report.neverReached(); !never.isEmpty()) {
        QStringList names;
        for (const ReportSite* s : never)
            names.append(s->site.name);
        text += QLatin1Char('\n') + SitesTr::tr("Never reached: %1").arg(names.join(QStringLiteral(", "))) +
                QLatin1Char('\n');
    }
    return text;
}

QJsonObject nightReportJson(const NightReport& report)
{
    // A missing time becomes JSON null, not an empty string or the word "never". A valid one is
    // written in UTC with milliseconds, so it does not depend on the computer's time zone.
    const auto iso = [](const QDateTime& t) { return t.isValid() ? QJsonValue(t.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue(); };
    // Used for `last` and for each entry of `days`, so both have the same fields. Dividing by
    // 1000.0 keeps the fraction: 1500 ms is written as 1.5 seconds.
    const auto runJson = [&](const SiteRun& r) {
        return QJsonObject{{QStringLiteral("batch"), iso(r.batch)},     {QStringLiteral("outcome"), runOutcome(r)},
                           {QStringLiteral("status"), r.status},        {QStringLiteral("records"), r.records},
                           {QStringLiteral("saved"), r.saved},          {QStringLiteral("history"), r.history},
                           {QStringLiteral("seconds"), r.ms / 1000.0},  {QStringLiteral("error"), r.error}};
    };
    QJsonArray sites;
    QJsonArray away;
    for (const ReportSite* s : report.longUnreached())
        away.append(s->site.name);
    QJsonArray never;
    for (const ReportSite* s : report.neverReached())
        never.append(s->site.name);
    for (const ReportSite& s : report.sites) {
        QJsonArray changes;
        for (const Snapshot& c : s.changes) {
            // Taking the summary off leaves just the details in `lines`. They are written in full
            // here; the limit of kDetailLines holds for the text and the page.
            QStringList lines = changeLines(c);
            const QString summary = lines.takeFirst();
            changes.append(QJsonObject{{QStringLiteral("kind"), kindName(c.kind)},
                                       {QStringLiteral("operation"), c.operation},
                                       {QStringLiteral("when"), iso(c.when)},
                                       {QStringLiteral("summary"), summary},
                                       {QStringLiteral("lines"), QJsonArray::fromStringList(lines)}});
        }
        QJsonArray days;
        for (const SiteRun& r : s.days)
            days.append(runJson(r));
        sites.append(QJsonObject{{QStringLiteral("site"), s.site.name},
                                 {QStringLiteral("last"), s.last ? QJsonValue(runJson(*s.last)) : QJsonValue()},
                                 {QStringLiteral("changes"), changes},
                                 {QStringLiteral("days"), days},
                                 {QStringLiteral("standingTwice"), QJsonArray::fromStringList(s.twice)},
                                 {QStringLiteral("lastReached"), iso(s.lastReached)}});
    }
    return QJsonObject{{QStringLiteral("made"), iso(report.made)},
                       {QStringLiteral("days"), report.days},
                       {QStringLiteral("batch"), iso(report.batch())},
                       {QStringLiteral("sites"), sites},
                       {QStringLiteral("notReachedForAWeek"), away},
                       {QStringLiteral("neverReached"), never},
                       {QStringLiteral("unstored"), report.unstored}};
}

QByteArray nightReportHtml(const NightReport& report)
{
    // Names, error texts and change lines come from outside the page, so each must pass through
    // this before it is put into the markup. It escapes double quotes too, which the title
    // attributes need.
    const auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    // The style sits in the same string as the place markers %1 and %2, so a percent sign directly
    // before a digit in a new rule could be taken for one.
    QString page =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%2\"><head><meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
            "body{font-family:sans-serif;margin:1.5em;color:#222}table{border-collapse:collapse}"
            "th,td{border:1px solid #ccc;padding:.3em .6em;text-align:left;vertical-align:top}th{background:#eee}"
            ".ok{color:#1a7f37}.bad{color:#b42318;font-weight:bold}.warn{color:#9a6700;font-weight:bold}"
            ".bar{display:flex;width:10em;height:1em;border:1px solid #999}.bar span{flex:1;border-right:1px solid "
            "#fff}"
            ".n-ok{background:#2da44e}.n-bad{background:#cf222e}.n-warn{background:#d4a72c}.n-none{background:#ddd}"
            "ul{margin:.2em 0;padding-left:1.2em}.away{background:#fff4e5;border:1px solid #d4a72c;padding:.5em}\n"
            "</style></head><body>\n")
            .arg(esc(SitesTr::tr("Vardex site backup %1").arg(localTime(report.batch()))),
                 //: The language code of the report's page, as HTML names it (de, fr, nl).
                 SitesTr::tr("en"));
    page +=
        QStringLiteral("<h1>%1</h1>\n")
            .arg(esc(report.batch().isValid()
                         ? SitesTr::tr("Vardex site backup of %1").arg(localTime(report.batch()))
                         : SitesTr::tr("Vardex site backup: no batch in the last %n day(s)", nullptr, report.days)));
    if (!report.unstored.isEmpty()) {
        page += QStringLiteral("<p class=\"away\" id=\"unstored\">%1</p>\n")
                    .arg(esc(SitesTr::tr("Not stored in the site database: %1").arg(report.unstored)));
    }
    const QList<const ReportSite*> away = report.longUnreached();
    if (!away.isEmpty()) {
        page += QStringLiteral("<p class=\"away\" id=\"away\">");
        QStringList names;
        for (const ReportSite* s : away)
            names.append(SitesTr::tr("%1 (last reached %2)")
                             .arg(QStringLiteral("<b>%1</b>").arg(esc(s->site.name)), esc(localTime(s->lastReached))));
        // The sentence is escaped before the names are put in, because they already carry their
        // <b> tags and were escaped one by one. Escaping the finished sentence would show the tags
        // as text.
        page += esc(SitesTr::tr("Not reached for %n day(s) or more: %1", nullptr, NightReport::kWeekDays))
                    .arg(names.join(QStringLiteral(", "))) +
                QStringLiteral("</p>\n");
    }
    if (const QList<const ReportSite*> never = report.neverReached(); !never.isEmpty()) {
        QStringList names;
        for (const ReportSite* s : never)
            names.append(QStringLiteral("<b>%1</b>").arg(esc(s->site.name)));
        page += QStringLiteral("<p class=\"away\" id=\"never\">%1</p>\n")
                    .arg(esc(SitesTr::tr("Never reached: %1")).arg(names.join(QStringLiteral(", "))));
    }
    page += QStringLiteral("<table id=\"sites\">\n<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
                .arg(esc(SitesTr::tr("Site")), esc(SitesTr::tr("This night")),
                     esc(SitesTr::tr("Changes since the night before")),
                     esc(SitesTr::tr("Nights (%1)").arg(report.batches.size())));
    // The result serves twice: as the class of the table cell and, after "n-", as the colour of a
    // mark in the bar. A new value needs both rules in the style above. Runs that failed and runs
    // not reached are both "bad".
    const auto cls = [](const SiteRun& r) {
        if (r.status == 0)
            return r.error.isEmpty() ? QStringLiteral("ok") : QStringLiteral("warn");
        return r.saved && !r.history ? QStringLiteral("warn") : QStringLiteral("bad");
    };
    for (const ReportSite& s : report.sites) {
        page += QStringLiteral("<tr><td>%1</td>").arg(esc(s.site.name));
        page += s.last ? QStringLiteral("<td class=\"%1\">%2</td>").arg(cls(*s.last), esc(runLine(*s.last)))
                       : QStringLiteral("<td>%1</td>").arg(esc(SitesTr::tr("not in the batch")));
        page += QStringLiteral("<td>");
        for (const Snapshot& c : s.changes) {
            QStringList lines = changeLines(c);
            // takeFirst() also removes the summary, so the list below starts at index 0 and yet
            // shows the same lines as the text, which starts at 1. A change with a summary alone
            // gets no list.
            page += QStringLiteral("<b>%1</b>: %2").arg(esc(shownKind(c.kind)), esc(lines.takeFirst()));
            if (!lines.isEmpty()) {
                page += QStringLiteral("<ul>");
                for (qsizetype i = 0; i < lines.size() && i < kDetailLines; ++i)
                    page += QStringLiteral("<li>%1</li>").arg(esc(lines.at(i)));
                if (lines.size() > kDetailLines)
                    page += QStringLiteral("<li>%1</li>")
                                .arg(esc(SitesTr::tr("... and %n more", nullptr,
                                                     static_cast<int>(lines.size() - kDetailLines))));
                page += QStringLiteral("</ul>");
            }
        }
        for (const QString& resident : s.twice)
            page += QStringLiteral("<p class=\"warn\">%1</p>").arg(esc(SitesTr::tr("stands twice: %1").arg(resident)));
        page += QStringLiteral("</td><td><div class=\"bar\">");
        // One mark per night of the report: how this site's run ended that night, grey where it had none.
        for (const QDateTime& night : report.batches) {
            // Going through the batches and not the site's own runs gives every row the same
            // number of marks, so a night stands at the same place in each. With 7 batches, a site
            // that had runs in the last 3 shows 4 grey marks first. `run` may be the end iterator
            // and must be tested before it is read.
            auto run = std::find_if(s.days.cbegin(), s.days.cend(), [&](const SiteRun& r) { return r.batch == night; });
            const QString title = esc(localTime(night)) + QStringLiteral(": ") +
                                  esc(run == s.days.cend() ? SitesTr::tr("not in the batch") : shownOutcome(*run));
            page += QStringLiteral("<span class=\"n-%1\" title=\"%2\"></span>")
                        .arg(run == s.days.cend() ? QStringLiteral("none") : cls(*run), title);
        }
        page += QStringLiteral("</div></td></tr>\n");
    }
    page += QStringLiteral("</table>\n<p>%1</p>\n</body></html>\n")
                .arg(esc(SitesTr::tr("Made %1.").arg(localTime(report.made))));
    // The bytes must be UTF-8, as the page's meta tag declares.
    return page.toUtf8();
}

} // namespace vardex
