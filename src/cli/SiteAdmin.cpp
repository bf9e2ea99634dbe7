// vardex site add|edit|list|show|remove: the buildings the installer looks after, in the site database.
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

namespace {

// What the list and show commands say of a site: its last contact, its residents, its last backup and an
// upload left unfinished.
QJsonObject siteObject(const SiteStore& store, const Site& s)
{
    // The first entry is used below as the last contact, so the history has to come newest first.
    const QList<Snapshot> history = store.history(s.id, false);
    const std::optional<Snapshot> list = store.latest(s.id, QStringLiteral("phonelist"));
    UploadJournal journal;
    // The journal is looked up by the site's id, not its name, so a renamed site still finds its
    // unfinished upload.
    const bool unfinished = UploadJournal::find(Backups::siteFolder(s.id), &journal);
    QJsonObject o{{QStringLiteral("name"), s.name},
                  {QStringLiteral("note"), s.note},
                  {QStringLiteral("port"), s.port},
                  {QStringLiteral("remote"), s.remote},
                  {QStringLiteral("profile"), s.profile},
                  {QStringLiteral("rememberPin"), s.rememberPin},
                  {QStringLiteral("snapshots"), static_cast<int>(history.size())},
                  {QStringLiteral("unfinishedUpload"), unfinished}};
    // The keys for the last contact, the last backup and the residents are left out when there is
    // nothing to tell, rather than set to an empty value; siteLine tests for their presence.
    if (!history.isEmpty())
        o.insert(QStringLiteral("lastContact"), history.first().when.toString(Qt::ISODate));
    if (list) {
        o.insert(QStringLiteral("lastBackup"), list->when.toString(Qt::ISODate));
        // Counts line ends and takes one off for the line that is no resident: four line ends give
        // 3 residents. This needs the last line to end in a newline too.
        o.insert(QStringLiteral("residents"), static_cast<int>(QByteArray(list->content).count('\n')) - 1);
    }
    return o;
}

// A time the result keeps as ISO 8601, as the user's locale writes it.
QString shownIsoTime(const QString& iso)
{
    // A text that does not parse as a time is shown as it stands, so the line never loses it.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() ? shownTime(t.toLocalTime()) : iso;
}

// Works from the JSON object and not from the Site, so the printed line and the --json result rest
// on the same values.
QString siteLine(const QJsonObject& o)
{
    // A scratch Site with just the two fields connectionText reads; nothing else of it is used.
    Site s;
    s.port = o.value(QStringLiteral("port")).toString();
    s.remote = o.value(QStringLiteral("remote")).toString();
    // The three texts go into one arg call, so a site's name that itself holds "%2" is not taken
    // for a place to fill.
    QString line = QStringLiteral("%1  %2  %3").arg(o.value(QStringLiteral("name")).toString(), connectionText(s),
                                                     o.value(QStringLiteral("profile")).toString());
    if (o.contains(QStringLiteral("residents")))
        line +=
            QStringLiteral("  ") + CliTr::tr("%n resident(s)", nullptr, o.value(QStringLiteral("residents")).toInt());
    if (o.contains(QStringLiteral("lastContact")))
        line += QStringLiteral("  ") +
                CliTr::tr("last contact %1").arg(shownIsoTime(o.value(QStringLiteral("lastContact")).toString()));
    if (o.contains(QStringLiteral("lastBackup")))
        line += QStringLiteral("  ") +
                CliTr::tr("last backup %1").arg(shownIsoTime(o.value(QStringLiteral("lastBackup")).toString()));
    if (o.value(QStringLiteral("unfinishedUpload")).toBool())
        line += QStringLiteral("  ") + CliTr::tr("UPLOAD UNFINISHED");
    return line;
}

} // namespace

// Works in an order that leaves little to undo: the arguments and the name are checked first, then
// the PIN goes to the keyring, and the database row comes last.
int siteAdd(const Options& o, SiteStore& store)
{
    if (o.args.size() != 1)
        return usageError(CliTr::tr("site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]"));
    if (o.port.isEmpty())
        return usageError(CliTr::tr("site add needs --port: the unit's serial device, or the modem's with --remote"));
    Site s;
    s.name = o.args.first();
    s.note = o.note;
    s.port = o.port.isEmpty() ? QString() : SiteStore::stablePort(o.port);
    s.remote = o.remote;
    // The options start with a profile, so a site gets a version tag even without --profile.
    s.profile = o.profile->versionTag;
    QString error;
    // Checked before the PIN goes to the keyring: a name that cannot be one is the command line's mistake.
    if (const QString problem = SiteStore::nameProblem(s.name); !problem.isEmpty())
        return usageError(problem);
    // A name that is well formed but that the store will not add ends as a file error, where a
    // malformed one is a usage error.
    if (const QString problem = store.addProblem(s.name); !problem.isEmpty())
        return fileError(problem);
    if (o.rememberPin) {
        // Only in the system keyring: where there is none, the PIN is not remembered at all.
        const QByteArray pin = o.pin.isEmpty() ? qgetenv("VARDEX_PIN") : o.pin;
        if (pin.isEmpty())
            return usageError(CliTr::tr("--remember-pin needs the PIN: --pin or VARDEX_PIN"));
        if (const QString problem = pinProblem(pin); !problem.isEmpty())
            return usageError(problem);
        // The flag takes the keyring's answer, not the user's wish, so the row added below says
        // the PIN is remembered only if it was stored. A refusal is just a note, and the site is
        // still added.
        s.rememberPin = PinKeyring::store(s.name, pin, &error);
        if (!s.rememberPin)
            err() << CliTr::tr("Note: the PIN is not remembered: %1.").arg(error) << Qt::endl;
    }
    if (!store.addSite(s, &error)) {
        // Takes back the PIN stored a moment ago, so that no keyring entry stays behind for a site
        // that was not added.
        if (s.rememberPin)
            PinKeyring::forget(s.name, nullptr);
        return databaseError(error); // the name was checked above: the database did not take the row
    }
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site add")},
                 {QStringLiteral("name"), s.name},
                 {QStringLiteral("pinRemembered"), s.rememberPin}},
                CliTr::tr("Site \"%1\" added: %2, %3%4.")
                    .arg(s.name, connectionText(s), s.profile,
                         s.rememberPin ? CliTr::tr(", its PIN in the keyring") : QString()));
    return kCliOk;
}

int siteList(const Options& o, SiteStore& store)
{
    QString error;
    const QList<Site> all = store.sites(&error);
    // An empty list can mean no sites or a failed query; only the error text tells them apart, so
    // it is checked before anything is printed.
    if (!error.isEmpty())
        return databaseError(error);
    QJsonArray rows;
    QStringList lines;
    for (const Site& s : all) {
        const QJsonObject row = siteObject(store, s);
        rows.append(row);
        lines.append(siteLine(row));
    }
    // With --json, no sites gives an empty array, not the sentence, so a script can parse the
    // output either way.
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (lines.isEmpty())
        out() << CliTr::tr("No sites yet: vardex site add NAME --port PATH adds one.") << Qt::endl;
    else
        out() << lines.join(QLatin1Char('\n')) << Qt::endl;
    return kCliOk;
}
// Changes only the fields whose options were given. The database is edited first and the keyring
// follows, so a refused edit leaves the PIN where it was.
int siteEdit(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    // Asks whether the option was typed, not whether its value is empty: --note "" clears the
    // note, while leaving out --note keeps it.
    const auto given = [&o](const char* option) { return o.given.contains(QLatin1String(option)); };
    if (!given("--name") && !given("--port") && !given("--remote") && !given("--profile") && !given("--note"))
        return usageError(CliTr::tr("site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] "
                                    "[--note TEXT]: say what changes"));
    // A full copy, id included, so whatever is not named on the command line goes back to the
    // store as it was.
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
        return usageError(CliTr::tr("a site needs a port: the unit's serial device, or the modem's with --remote"));
    QString error;
    bool databaseFailed = false;
    // The store's flag separates a database that failed from an edit it turned down, and each has
    // its own kind of error.
    if (!store.editSite(changed, &error, &databaseFailed))
        return databaseFailed ? databaseError(error) : fileError(error);
    // The keyring keeps the PIN under the site's name: it follows the new one.
    if (changed.name != s->name && s->rememberPin) {
        const std::optional<QByteArray> pin = PinKeyring::read(s->name, &error);
        // Stored under the new name before the old entry is dropped: if either the read or the
        // store fails, the old entry stays. The rename itself stands, and the command still ends
        // with kCliOk.
        if (pin && PinKeyring::store(changed.name, *pin, &error))
            PinKeyring::forget(s->name, nullptr);
        else
            err() << CliTr::tr("Note: the keyring keeps the PIN under the old name: %1.").arg(error) << Qt::endl;
    }
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site edit")},
                 {QStringLiteral("name"), changed.name},
                 {QStringLiteral("was"), s->name}},
                CliTr::tr("Site \"%1\" changed: %2, %3.").arg(changed.name, connectionText(changed), changed.profile));
    return kCliOk;
}

int siteShow(const Options& o, SiteStore& store)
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
    // siteLine leaves the note out, so it gets a line of its own here; the JSON object already
    // carries it.
    if (!s->note.isEmpty())
        out() << "  " << s->note << Qt::endl;
    return kCliOk;
}

// Nothing is touched until the question is answered with yes. The site's row goes first and its
// PIN after it, so a failed removal leaves the PIN in place.
int siteRemove(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    const qsizetype snapshots = store.history(s->id, false).size();
    TerminalDialogs prompts(o.yes);
    // The number is filled in by tr and the name by arg after it, so a "%n" within a site's name
    // is left alone.
    QString question = CliTr::tr("Remove the site \"%1\" and its history (%n snapshot(s))? Its backups are kept aside.",
                                 nullptr, static_cast<int>(snapshots))
                           .arg(s->name);
    UploadJournal journal;
    // An unfinished upload is put in front of the question, since the user should know of it
    // before agreeing.
    if (UploadJournal::find(Backups::siteFolder(s->id), &journal))
        question = CliTr::tr("%1 Its unit may hold half of that list. %2").arg(journal.cutText(), question);
    if (!prompts.ask(question, false)) {
        err() << "vardex: " << CliTr::tr("nothing was removed.") << Qt::endl;
        return kCliStopped;
    }
    QString error;
    QString archived;
    if (!store.removeSite(s->name, &error, &archived))
        return databaseError(error);
    if (!archived.isEmpty())
        err() << CliTr::tr("Its backups are kept in %1.").arg(quotedPath(archived)) << Qt::endl;
    // By now the site is gone, so a keyring that will not let go of the PIN is only noted and the
    // status stays kCliOk.
    if (s->rememberPin && !PinKeyring::forget(s->name, &error))
        err() << CliTr::tr("Note: the keyring still holds the site's PIN: %1.").arg(error) << Qt::endl;
    printResult(o, {{QStringLiteral("command"), QStringLiteral("site remove")}, {QStringLiteral("name"), s->name}},
                CliTr::tr("Site \"%1\" removed.").arg(s->name));
    return kCliOk;
}

} // namespace vardex::cli
