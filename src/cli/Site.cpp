// vardex site add|list|show|remove|history|diff|restore|find: the buildings the installer looks after and their
// history, in the site database (--database, VARDEX_DATABASE, or SQLite in the user's data folder).
#include "Commands.h"

#include "engine/Backups.h"
#include "engine/UploadJournal.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vardex::cli {

// Carries out the `vardex site` commands on the site database. runSite checks the subcommand,
// opens the store, takes in older backup folders when the database is new, and passes the open
// store to one handler. Handlers for a single site first look it up through named and return the
// status it set when that fails. Failures leave through usageError, fileError or databaseError, so
// the exit status tells a mistyped command from a database that did not answer. noteWhichSite
// stands apart: it compares records it is given with the stored sites, and only adds a note and a
// result field.
int databaseError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl;
    return kCliDatabase;
}

// siteLine calls this with a Site in which only the port and the remote number are filled, so
// another field used here would be empty there. A port P with the number 123 reads "P, dialling
// 123".
QString connectionText(const Site& s)
{
    return s.remote.isEmpty() ? s.port : QStringLiteral("%1, dialling %2").arg(s.port, s.remote);
}

namespace {

// history and restore show snapshot times in this form after converting them to local time. The
// JSON fields use Qt::ISODate without that conversion.
const QString kTime = QStringLiteral("yyyy-MM-dd hh:mm");
// How long the night's batch waits for a database server that is not up yet: this many tries, 2 s apart.
constexpr int kServerOpenTries = 60;
// The open before the retry loop counts as the first try, so 60 tries have at most 59 pauses
// between them: 59 x 2000 ms, a nominal 118 s, plus what the tries themselves take.
constexpr int kServerOpenPauseMs = 2000;

// What the list and show commands say of a site: its last contact, its residents, its last backup and an
// upload left unfinished.
QJsonObject siteObject(const SiteStore& store, const Site& s)
{
    // These rows are only counted and the newest one's time read, so false is passed; diff, which
    // needs the snapshots' content, passes true.
    const QList<Snapshot> history = store.history(s.id, false);
    const std::optional<Snapshot> list = store.latest(s.id, QStringLiteral("phonelist"));
    UploadJournal journal;
    // Only whether a journal is found matters here; remove also reads its text for the question it
    // asks.
    const bool unfinished = UploadJournal::find(Backups::siteFolder(s.id), &journal);
    QJsonObject o{{QStringLiteral("name"), s.name},
                  {QStringLiteral("note"), s.note},
                  {QStringLiteral("port"), s.port},
                  {QStringLiteral("remote"), s.remote},
                  {QStringLiteral("profile"), s.profile},
                  {QStringLiteral("rememberPin"), s.rememberPin},
                  {QStringLiteral("snapshots"), static_cast<int>(history.size())},
                  {QStringLiteral("unfinishedUpload"), unfinished}};
    // The history comes newest first, so the first row is the last contact, whatever its kind. The
    // last backup below looks at phone lists only, and can therefore be older.
    if (!history.isEmpty())
        o.insert(QStringLiteral("lastContact"), history.first().when.toString(Qt::ISODate));
    // Without a phone list both keys stay out of the object instead of being zero or empty:
    // siteLine tests for their presence.
    if (list) {
        o.insert(QStringLiteral("lastBackup"), list->when.toString(Qt::ISODate));
        // One line break is left out of the count: content with 4 of them gives 4 - 1 = 3
        // residents.
        o.insert(QStringLiteral("residents"), static_cast<int>(QByteArray(list->content).count('\n')) - 1);
    }
    return o;
}

// Works from the JSON row rather than from the Site, so that the text and the --json output of
// list and show carry the same values. A key renamed in siteObject must be renamed here too, or
// its part silently drops out of the line.
QString siteLine(const QJsonObject& o)
{
    Site s;
    s.port = o.value(QStringLiteral("port")).toString();
    s.remote = o.value(QStringLiteral("remote")).toString();
    QString line = QStringLiteral("%1  %2  %3").arg(o.value(QStringLiteral("name")).toString(), connectionText(s),
                                                     o.value(QStringLiteral("profile")).toString());
    if (o.contains(QStringLiteral("residents")))
        line += QStringLiteral("  %1 residents").arg(o.value(QStringLiteral("residents")).toInt());
    if (o.contains(QStringLiteral("lastContact")))
        line += QStringLiteral("  last contact %1").arg(o.value(QStringLiteral("lastContact")).toString());
    if (o.contains(QStringLiteral("lastBackup")))
        line += QStringLiteral("  last backup %1").arg(o.value(QStringLiteral("lastBackup")).toString());
    if (o.value(QStringLiteral("unfinishedUpload")).toBool())
        line += QStringLiteral("  UPLOAD UNFINISHED");
    return line;
}

// All checks come before the first write. The keyring is written before the database row, because
// the row's rememberPin records whether the keyring took the PIN.
int add(const Options& o, SiteStore& store)
{
    if (o.args.size() != 1)
        return usageError(QStringLiteral("site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]"));
    if (o.port.isEmpty())
        return usageError(QStringLiteral("site add needs --port: the unit's serial device, or the modem's with --remote"));
    Site s;
    s.name = o.args.first();
    s.note = o.note;
    s.port = o.port.isEmpty() ? QString() : SiteStore::stablePort(o.port);
    s.remote = o.remote;
    s.profile = o.profile->versionTag;
    QString error;
    // Checked before the PIN goes to the keyring: a name that cannot be one is the command line's mistake.
    if (const QString problem = SiteStore::nameProblem(s.name); !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = store.addProblem(s.name); !problem.isEmpty())
        return fileError(problem);
    // A PIN given with --pin wins over the one in VARDEX_PIN. A missing or malformed PIN ends the
    // command, but a keyring that refuses a good one does not: the site is then added with
    // rememberPin false, after a note.
    if (o.rememberPin) {
        // Only in the system keyring: where there is none, the PIN is not remembered at all.
        const QByteArray pin = o.pin.isEmpty() ? qgetenv("VARDEX_PIN") : o.pin;
        if (pin.isEmpty())
            return usageError(QStringLiteral("--remember-pin needs the PIN: --pin or VARDEX_PIN"));
        if (const QString problem = pinProblem(pin); !problem.isEmpty())
            return usageError(problem);
        s.rememberPin = PinKeyring::store(s.name, pin, &error);
        if (!s.rememberPin)
            err() << "Note: the PIN is not remembered: " << error << '.' << Qt::endl;
    }
    if (!store.addSite(s, &error)) {
        // Takes back the keyring entry made above, which would otherwise stay under the name of a
        // site that was not added. Its own error is dropped, since the database's is the one to
        // report.
        if (s.rememberPin)
            PinKeyring::forget(s.name, nullptr);
        return databaseError(error); // the name was checked above: the database did not take the row
    }
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site add")},
                 {QStringLiteral("name"), s.name},
                 {QStringLiteral("pinRemembered"), s.rememberPin}},
                QStringLiteral("Site \"%1\" added: %2, %3%4.")
                    .arg(s.name, connectionText(s), s.profile,
                         s.rememberPin ? QStringLiteral(", its PIN in the keyring") : QString()));
    return kCliOk;
}

int list(const Options& o, SiteStore& store)
{
    QString error;
    const QList<Site> all = store.sites(&error);
    // An empty list is a good answer when there are no sites yet, so only the error text tells a
    // failed query from it.
    if (!error.isEmpty())
        return databaseError(error);
    QJsonArray rows;
    QStringList lines;
    for (const Site& s : all) {
        const QJsonObject row = siteObject(store, s);
        rows.append(row);
        lines.append(siteLine(row));
    }
    // Written directly, because --json gives an array here and printResult takes an object. With
    // no sites the array is empty, and the hint about adding one appears in the text form only.
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (lines.isEmpty())
        out() << "No sites yet: vardex site add NAME --port PATH adds one." << Qt::endl;
    else
        out() << lines.join(QLatin1Char('\n')) << Qt::endl;
    return kCliOk;
}

// Finds the site named by the first argument. `status` is written only on failure, so callers set
// it to kCliOk first and return it when no site comes back.
std::optional<Site> named(const Options& o, const SiteStore& store, int* status)
{
    QString error;
    std::optional<Site> s = store.site(o.args.value(0), &error);
    // The kind of failure is read from the opening words of the store's message: an unknown name
    // goes to fileError, anything else to databaseError. Rewording that message in SiteStore
    // changes the exit status here.
    if (!s)
        *status = error.startsWith(QLatin1String("there is no site")) ? fileError(error) : databaseError(error);
    return s;
}

int edit(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    // Asks whether an option was on the command line, not whether its value is empty: --note with
    // an empty text clears the note, while leaving --note out keeps it.
    const auto given = [&o](const char* option) { return o.given.contains(QLatin1String(option)); };
    if (!given("--name") && !given("--port") && !given("--remote") && !given("--profile") && !given("--note"))
        return usageError(QStringLiteral("site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] "
                                         "[--note TEXT]: say what changes"));
    // The edits go into a copy. The site as it was stays in `s`, whose old name the keyring step
    // and the result's "was" field still need.
    Site changed = *s;
    if (given("--name")) {
        if (const QString problem = SiteStore::nameProblem(o.newName); !problem.isEmpty())
            return usageError(problem);
        changed.name = o.newName;
    }
    if (given("--port"))
        changed.port = o.port.isEmpty() ? QString() : SiteStore::stablePort(o.port);
    if (given("--remote"))
        changed.remote = o.remote;
    if (given("--profile"))
        changed.profile = o.profile->versionTag;
    if (given("--note"))
        changed.note = o.note;
    if (changed.port.isEmpty() && changed.remote.isEmpty())
        return usageError(QStringLiteral("a site needs a port: the unit's serial device, or the modem's with --remote"));
    QString error;
    // Here too the message's opening words choose the status: one that starts with "the site" goes
    // to databaseError, any other to fileError.
    if (!store.editSite(changed, &error))
        return error.startsWith(QLatin1String("the site")) ? databaseError(error) : fileError(error);
    // The keyring keeps the PIN under the site's name: it follows the new one.
    if (changed.name != s->name && s->rememberPin) {
        // The PIN is stored under the new name before the old entry is forgotten, so a failure
        // between the two cannot lose it. The database already has the new name by now, so a
        // keyring failure gives a note and not a failed command.
        const std::optional<QByteArray> pin = PinKeyring::read(s->name, &error);
        if (pin && PinKeyring::store(changed.name, *pin, &error))
            PinKeyring::forget(s->name, nullptr);
        else
            err() << "Note: the keyring keeps the PIN under the old name: " << error << '.' << Qt::endl;
    }
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site edit")},
                 {QStringLiteral("name"), changed.name},
                 {QStringLiteral("was"), s->name}},
                QStringLiteral("Site \"%1\" changed: %2, %3.").arg(changed.name, connectionText(changed), changed.profile));
    return kCliOk;
}

int show(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    const QJsonObject row = siteObject(store, *s);
    if (o.json) {
        out() << QJsonDocument(row).toJson(QJsonDocument::Compact) << Qt::endl;
        return kCliOk;
    }
    out() << siteLine(row) << Qt::endl;
    // siteLine leaves the note out, so the text form adds it on a line of its own; the JSON row
    // above already holds it.
    if (!s->note.isEmpty())
        out() << "  " << s->note << Qt::endl;
    return kCliOk;
}

int remove(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    // Counted before the question, so that the user sees how much history goes with the site.
    const qsizetype snapshots = store.history(s->id, false).size();
    TerminalDialogs prompts(o.yes);
    QString question = QStringLiteral("Remove the site \"%1\" and its history (%2 snapshots)? Its backups are kept "
                                      "aside.")
                           .arg(s->name)
                           .arg(snapshots);
    UploadJournal journal;
    // An upload that was cut off is named before the usual question, because removing the site
    // also removes its entry while the unit may still hold a mixed list.
    if (UploadJournal::find(Backups::siteFolder(s->id), &journal))
        question = journal.cutText() + QStringLiteral(" Its unit may hold half of that list. ") + question;
    // No is the default: an empty answer, the end of input and Ctrl-C all leave the site in place
    // with kCliStopped. A script has to pass --yes or answer y or yes.
    if (!prompts.ask(question, false)) {
        err() << "vardex: nothing was removed." << Qt::endl;
        return kCliStopped;
    }
    QString error;
    QString archived;
    if (!store.removeSite(s->name, &error, &archived))
        return databaseError(error);
    if (!archived.isEmpty())
        err() << "Its backups are kept in " << quotedPath(archived) << '.' << Qt::endl;
    // Done after the removal, so a database failure leaves the site with its PIN. If the keyring
    // fails now, the site is already gone, and a note is all that is left to say.
    if (s->rememberPin && !PinKeyring::forget(s->name, &error))
        err() << "Note: the keyring still holds the site's PIN: " << error << '.' << Qt::endl;
    printResult(o, {{QStringLiteral("command"), QStringLiteral("site remove")}, {QStringLiteral("name"), s->name}},
                QStringLiteral("Site \"%1\" removed.").arg(s->name));
    return kCliOk;
}

int history(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    QString error;
    const QList<Snapshot> all = store.history(s->id, false, &error);
    if (!error.isEmpty())
        return databaseError(error);
    QJsonArray rows;
    for (const Snapshot& snap : all) {
        rows.append(QJsonObject{{QStringLiteral("id"), snap.id},
                                {QStringLiteral("time"), snap.when.toString(Qt::ISODate)},
                                {QStringLiteral("user"), snap.user},
                                {QStringLiteral("operation"), snap.operation},
                                {QStringLiteral("kind"), snap.kind},
                                {QStringLiteral("changes"), QJsonArray::fromStringList(snap.changes.split(QLatin1Char('\n')))}});
        // The text form shows only the first line of a snapshot's changes, to keep one row per
        // snapshot; the JSON rows carry every line as an array.
        if (!o.json) {
            out() << snap.id << "  " << snap.when.toLocalTime().toString(kTime) << "  " << snap.user << "  "
                  << snap.operation << "  " << snap.kind << "  " << snap.changes.section(QLatin1Char('\n'), 0, 0)
                  << Qt::endl;
        }
    }
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (all.isEmpty())
        out() << "No snapshots of \"" << s->name << "\" yet: every complete transfer with --site makes one." << Qt::endl;
    return kCliOk;
}

// Turns a snapshot argument into the snapshot. Text that is no number is a usage mistake and the
// store is not asked; a number the store does not find for this site is a fileError. As in named,
// `status` is written only on failure.
std::optional<Snapshot> snapshotArg(const SiteStore& store, const Site& s, const QString& text, int* status)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    QString error;
    std::optional<Snapshot> snap = ok ? store.snapshot(s.id, id, &error) : std::nullopt;
    if (!ok)
        *status = usageError(QStringLiteral("'%1' is not a snapshot number (vardex site history lists them)").arg(text));
    else if (!snap)
        *status = fileError(error + QStringLiteral(" (vardex site history lists them)"));
    return snap;
}

// site diff NAME [FROM [TO]]: TO is the newest phone list (or the one named), FROM the one of the same kind
// before it.
int diff(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    std::optional<Snapshot> to;
    std::optional<Snapshot> from;
    // The site's name is argument 0, FROM is 1 and TO is 2, so TO needs at least three arguments.
    // Each is fetched by number at once, and a wrong one ends the command before the history is
    // loaded.
    if (o.args.size() >= 3) {
        to = snapshotArg(store, *s, o.args.at(2), &status);
        if (!to)
            return status;
    }
    if (o.args.size() >= 2) {
        from = snapshotArg(store, *s, o.args.at(1), &status);
        if (!from)
            return status;
    }
    const QList<Snapshot> all = store.history(s->id, true);
    // A snapshot that was named decides the kind, FROM before TO; with neither, phone lists are
    // compared. The searches below skip snapshots of other kinds.
    const QString kind = from ? from->kind : to ? to->kind : QStringLiteral("phonelist");
    // FROM alone: from it to the newest after it; the newest itself, against the one before it (as the window's
    // Compare of one snapshot). `all` is newest first.
    if (!to) {
        // With phone lists 12, 9 and 5, FROM 5 takes 12, the first in the list with a higher
        // number, and not its neighbour 9. With no FROM the first of the kind is taken, again 12.
        for (const Snapshot& snap : all) {
            if (snap.kind == kind && (!from || snap.id > from->id)) {
                to = snap;
                break;
            }
        }
        // FROM was already the newest of its kind, so it becomes TO and the next search finds its
        // predecessor: FROM 12 in the same example ends as 9 against 12.
        if (!to && from) {
            to = from;
            from.reset();
        }
    }
    // Takes the nearest older snapshot, since the list runs from new to old and the first lower
    // number wins. This serves both a plain `site diff NAME` and the swap above.
    if (to && !from) {
        for (const Snapshot& snap : all) {
            if (snap.kind == kind && snap.id < to->id) {
                from = snap;
                break;
            }
        }
    }
    if (!to || !from)
        return fileError(QStringLiteral("\"%1\" has fewer than two snapshots of its %2 to compare").arg(s->name, kind));
    // Can only happen when both snapshots were named on the command line; the searches above pick
    // the same kind.
    if (to->kind != from->kind)
        return fileError(QStringLiteral("snapshot %1 holds %2 and %3 holds %4: only the same kind compares")
                             .arg(from->id)
                             .arg(from->kind)
                             .arg(to->id)
                             .arg(to->kind));
    const QStringList changes = SiteStore::describeChanges(kind, from->content, to->content);
    printResult(o,
                {{QStringLiteral("from"), from->id},
                 {QStringLiteral("to"), to->id},
                 {QStringLiteral("kind"), kind},
                 {QStringLiteral("changes"), QJsonArray::fromStringList(changes)}},
                QStringLiteral("%1 → %2 (%3):\n  ").arg(from->id).arg(to->id).arg(kind) +
                    changes.join(QStringLiteral("\n  ")));
    return kCliOk;
}

int restore(const Options& o, SiteStore& store)
{
    if (o.args.size() != 3)
        return usageError(QStringLiteral("site restore NAME SNAPSHOT FILE"));
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    // The snapshot is looked up before the file is touched, so a wrong number leaves an existing
    // file as it was.
    const std::optional<Snapshot> snap = snapshotArg(store, *s, o.args.at(1), &status);
    if (!snap)
        return status;
    QString error;
    // The || stops at the first failure, so `error` holds the reason of the step that failed. The
    // snapshot's content is written as stored, whatever its kind.
    if (!checkWritable(o.args.at(2), &error) || !saveWholeFile(o.args.at(2), snap->content, &error))
        return fileError(error);
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site restore")},
                 {QStringLiteral("snapshot"), snap->id},
                 {QStringLiteral("kind"), snap->kind},
                 {QStringLiteral("file"), o.args.at(2)}},
                QStringLiteral("Snapshot %1 (%2 of %3) written to %4.")
                    .arg(snap->id)
                    .arg(snap->kind, snap->when.toLocalTime().toString(kTime), o.args.at(2)));
    return kCliOk;
}

int events(const Options& o, SiteStore& store)
{
    if (o.args.size() > 2)
        return usageError(QStringLiteral("site events NAME [FILE.csv]"));
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    // Empty when no file was given, which below means that the events go to the terminal.
    const QString file = o.args.value(1);
    QString error;
    // Checked before the query, so a path that cannot be written is refused before any work is
    // done.
    if (!file.isEmpty() && !checkWritable(file, &error))
        return fileError(error);
    // From starts at the first moment of its day and To ends at the last of its own, so the same
    // day in both covers that whole day. An option left out is passed on as a null QDateTime.
    const QDateTime from = o.from.isEmpty() ? QDateTime() : QDate::fromString(o.from, Qt::ISODate).startOfDay();
    const QDateTime to = o.to.isEmpty() ? QDateTime() : QDate::fromString(o.to, Qt::ISODate).endOfDay();
    const QList<SiteEvent> all = store.events(s->id, from, to, o.room, o.relay, &error);
    if (!error.isEmpty())
        return databaseError(error);
    if (all.isEmpty() && !o.json && file.isEmpty()) // as site find with no hit: said, and no failure
        err() << "No events of \"" << s->name << "\" match." << Qt::endl;
    if (o.perDay) { // door openings per day, with a bar
        // A QMap keeps its keys sorted, so the days print in date order whatever order the events
        // came in. Occurrences are added up rather than rows counted, as one event can stand for
        // several openings.
        QMap<QDate, int> days;
        for (const SiteEvent& e : all)
            days[e.happened.date()] += e.occurrences;
        QJsonObject counts;
        // The bar stops at 60 marks to keep the line short, while the number beside it is the full
        // count: 75 openings give 60 marks and 75. Days without events have no line.
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            counts.insert(it.key().toString(Qt::ISODate), it.value());
            if (!o.json)
                out() << it.key().toString(Qt::ISODate) << "  " << QString(qMin(it.value(), 60), QLatin1Char('#')) << ' '
                      << it.value() << Qt::endl;
        }
        if (o.json)
            out() << QJsonDocument(counts).toJson(QJsonDocument::Compact) << Qt::endl;
        return kCliOk;
    }
    QJsonArray rows;
    for (const SiteEvent& e : all) {
        // An event with 3 occurrences gives three equal rows, so the row count reported after
        // saving a file is the number of occurrences, not that of stored events.
        for (int n = 0; n < e.occurrences; ++n) {
            const QString time = e.happened.toString(Qt::ISODate);
            rows.append(QJsonObject{{QStringLiteral("time"), time},
                                    {QStringLiteral("room"), e.room},
                                    {QStringLiteral("resident"), e.resident},
                                    {QStringLiteral("relay"), e.relay},
                                    {QStringLiteral("source"), e.source}});
            if (file.isEmpty() && !o.json)
                out() << time << "  room " << e.room << (e.resident.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.resident))
                      << "  relay " << e.relay << "  " << e.source << Qt::endl;
        }
    }
    // A file takes the place of the terminal listing but not of --json: with both, the file is
    // saved first and the rows then go to standard output.
    if (!file.isEmpty() && !saveWholeFile(file, SiteStore::eventsCsv(all), &error))
        return fileError(error);
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (!file.isEmpty())
        out() << rows.size() << " events written to " << file << Qt::endl;
    return kCliOk;
}

int find(const Options& o, SiteStore& store)
{
    // The search text is a single argument, so several words must be quoted. Blank text is
    // refused; otherwise the text is passed on untrimmed.
    if (o.args.size() != 1 || o.args.first().trimmed().isEmpty())
        return usageError(QStringLiteral("site find TEXT"));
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
            out() << r.site << ": " << r.name << ", room " << r.room << ", " << r.phone << Qt::endl;
    }
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (found.isEmpty()) // a search that found nothing did what it was asked
        err() << "No resident's name, room or phone holds \"" << o.args.first() << "\"." << Qt::endl;
    return kCliOk;
}

} // namespace

// Offers a hint after a command has read a unit's list. It returns nothing and stays silent when
// the store does not open, so it cannot change how that command ends.
void noteWhichSite(const Options& o, const QList<QStringList>& records)
{
    const QString location = o.database.isEmpty() ? SiteStore::defaultLocation() : o.database;
    // Asked before opening, because opening can create a database (runSite checks for that with
    // created()), and a mere hint should not leave one behind.
    if (!SiteStore::exists(location))
        return; // no sites kept here: nothing to say
    SiteStore store;
    QString error;
    if (!store.open(location, &error) || store.sites().isEmpty())
        return;
    const std::optional<SiteMatch> match = store.recognise(records);
    // In the JSON result too: the sites the unit looks like (none, one, or several alike).
    QJsonArray looksLike;
    if (match) {
        looksLike.append(match->site.name);
        for (const QString& other : match->equally)
            looksLike.append(other);
    }
    // Must come after the command's printResult: addToResult extends the result given there and
    // does nothing when there is none. No match adds an empty array.
    addToResult(QStringLiteral("looksLike"), looksLike);
    // When several sites fit equally well, none is suggested for --site, since the backups could
    // then be filed under the wrong building.
    if (match && !match->equally.isEmpty()) {
        err() << "Note: this unit looks like several sites: " << match->reason()
              << ". Tell them apart before using --site with one of them." << Qt::endl;
    } else if (match) {
        err() << "Note: this unit looks like \"" << match->site.name << "\": " << match->reason() << ". --site \""
              << match->site.name << "\" files its backups and history there." << Qt::endl;
    } else {
        err() << "Note: this unit matches none of the sites; vardex site add NAME --port " << o.port
              << " keeps it as one." << Qt::endl;
    }
}

int runSite(const Options& o)
{
    static const QStringList kSub{QStringLiteral("add"),  QStringLiteral("edit"), QStringLiteral("list"), QStringLiteral("show"),
                                  QStringLiteral("remove"), QStringLiteral("history"), QStringLiteral("diff"),
                                  QStringLiteral("restore"), QStringLiteral("find"), QStringLiteral("backup"), QStringLiteral("events"),
                                  QStringLiteral("report")};
    // Also guards the end of this function, where find runs without a test of its own: a name
    // added to this list needs its own branch below, or it would run as a search.
    if (!kSub.contains(o.subcommand))
        return usageError(QStringLiteral("site takes one of: %1").arg(kSub.join(QStringLiteral(", "))));
    // list, report and backup --all work without a site's name. For the other subcommands this
    // guarantees at least one argument, which the handlers count on.
    if (o.subcommand != QLatin1String("list") && o.subcommand != QLatin1String("report") &&
        !(o.subcommand == QLatin1String("backup") && o.all) && o.args.isEmpty())
        return usageError(QStringLiteral("site %1 needs a site's name").arg(o.subcommand));
    SiteStore store;
    QString error;
    // Only a database named with --database is held to an existing folder, and the store must be
    // told before it is opened.
    if (!o.database.isEmpty())
        store.refuseMissingFolder();
    bool opened = store.open(o.database, &error);
    // The night's batch may start before the network or the database server is up: a server is waited for,
    // a while, by trying again (a user unit cannot wait for the system's network).
    for (int attempt = 1; !opened && o.subcommand == QLatin1String("backup") && store.isServer() &&
                          attempt < kServerOpenTries && !g_interrupted;
         ++attempt) {
        // Reached only for backup on a database server; a local database that does not open fails
        // at once. Ctrl-C is checked before each further try.
        pauseScaled(kServerOpenPauseMs);
        opened = store.open(o.database, &error);
    }
    if (!opened)
        return databaseError(error);
    // Only the run that created the database takes in the older folders, so they are not imported
    // again later. A negative count means failure, which gives a note while the command itself
    // goes on.
    const int imported = store.created() ? store.importBackupFolders(&error) : 0;
    if (imported < 0)
        err() << "Note: the backups kept before sites were not taken in: " << error << Qt::endl;
    else if (imported > 0)
        err() << "Note: " << imported << " backup folder(s) kept before sites taken in as sites (vardex site list)." << Qt::endl;
    if (o.subcommand == QLatin1String("add"))
        return add(o, store);
    if (o.subcommand == QLatin1String("list"))
        return list(o, store);
    if (o.subcommand == QLatin1String("show"))
        return show(o, store);
    if (o.subcommand == QLatin1String("remove"))
        return remove(o, store);
    if (o.subcommand == QLatin1String("edit"))
        return edit(o, store);
    if (o.subcommand == QLatin1String("history"))
        return history(o, store);
    if (o.subcommand == QLatin1String("diff"))
        return diff(o, store);
    if (o.subcommand == QLatin1String("restore"))
        return restore(o, store);
    if (o.subcommand == QLatin1String("backup"))
        return batchBackup(o, store);
    if (o.subcommand == QLatin1String("events"))
        return events(o, store);
    if (o.subcommand == QLatin1String("report"))
        return runSiteReport(o, store);
    return find(o, store);
}

} // namespace vardex::cli
