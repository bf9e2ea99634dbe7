// vardex site add|list|show|remove|history|diff|restore|find: the buildings the installer looks after and their
// history, in the site database (--database, VARDEX_DATABASE, or SQLite in the user's data folder).
#include "Commands.h"

#include "engine/Backups.h"
#include "engine/UploadJournal.h"
#include "link/WholeFile.h"
#include "sites/SiteStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace vardex::cli {

namespace {

const QString kTime = QStringLiteral("yyyy-MM-dd hh:mm");

int databaseError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl;
    return kCliDatabase;
}

// The stable name of a serial device where the system gives one (/dev/serial/by-id/...), so the site's
// connection survives the adapter being plugged into another socket.
QString stablePort(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (!target.isEmpty() && link.canonicalFilePath() == target)
            return link.absoluteFilePath();
    }
    return path;
}

QString connectionText(const Site& s)
{
    return s.remote.isEmpty() ? s.port : QStringLiteral("%1, dialling %2").arg(s.port, s.remote);
}

// What the list and show commands say of a site: its last contact, its residents, its last backup and an
// upload left unfinished.
QJsonObject siteObject(const SiteStore& store, const Site& s)
{
    const QList<Snapshot> history = store.history(s.id, false);
    const std::optional<Snapshot> list = store.latest(s.id, QStringLiteral("phonelist"));
    UploadJournal journal;
    const bool unfinished = UploadJournal::find(Backups::siteFolder(s.name), &journal);
    QJsonObject o{{QStringLiteral("name"), s.name},
                  {QStringLiteral("note"), s.note},
                  {QStringLiteral("port"), s.port},
                  {QStringLiteral("remote"), s.remote},
                  {QStringLiteral("profile"), s.profile},
                  {QStringLiteral("rememberPin"), s.rememberPin},
                  {QStringLiteral("snapshots"), static_cast<int>(history.size())},
                  {QStringLiteral("unfinishedUpload"), unfinished}};
    if (!history.isEmpty())
        o.insert(QStringLiteral("lastContact"), history.first().when.toString(Qt::ISODate));
    if (list) {
        o.insert(QStringLiteral("lastBackup"), list->when.toString(Qt::ISODate));
        o.insert(QStringLiteral("residents"), static_cast<int>(QByteArray(list->content).count('\n')) - 1);
    }
    return o;
}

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
    if (o.value(QStringLiteral("unfinishedUpload")).toBool())
        line += QStringLiteral("  UPLOAD UNFINISHED");
    return line;
}

int add(const Options& o, SiteStore& store)
{
    if (o.args.size() != 1)
        return usageError(QStringLiteral("site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]"));
    if (o.port.isEmpty())
        return usageError(QStringLiteral("site add needs --port: the unit's serial device, or the modem's with --remote"));
    Site s;
    s.name = o.args.first();
    s.note = o.note;
    s.port = o.port.isEmpty() ? QString() : stablePort(o.port);
    s.remote = o.remote;
    s.profile = o.profile->versionTag;
    QString error;
    if (!store.addSite(s, &error))
        return fileError(error);
    printResult(o, {{QStringLiteral("command"), QStringLiteral("site add")}, {QStringLiteral("name"), s.name}},
                QStringLiteral("Site \"%1\" added: %2, %3.").arg(s.name, connectionText(s), s.profile));
    return kCliOk;
}

int list(const Options& o, SiteStore& store)
{
    QString error;
    const QList<Site> all = store.sites(&error);
    if (!error.isEmpty())
        return databaseError(error);
    QJsonArray rows;
    QStringList lines;
    for (const Site& s : all) {
        const QJsonObject row = siteObject(store, s);
        rows.append(row);
        lines.append(siteLine(row));
    }
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (lines.isEmpty())
        out() << "No sites yet: vardex site add NAME --port PATH adds one." << Qt::endl;
    else
        out() << lines.join(QLatin1Char('\n')) << Qt::endl;
    return kCliOk;
}

std::optional<Site> named(const Options& o, const SiteStore& store, int* status)
{
    QString error;
    std::optional<Site> s = store.site(o.args.value(0), &error);
    if (!s)
        *status = error.startsWith(QLatin1String("there is no site")) ? fileError(error) : databaseError(error);
    return s;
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
    const qsizetype snapshots = store.history(s->id, false).size();
    TerminalDialogs prompts(o.yes);
    if (!prompts.ask(QStringLiteral("Remove the site \"%1\" and its history (%2 snapshots)? Its backups stay.")
                         .arg(s->name)
                         .arg(snapshots),
                     false)) {
        err() << "vardex: nothing was removed." << Qt::endl;
        return kCliStopped;
    }
    QString error;
    if (!store.removeSite(s->name, &error))
        return databaseError(error);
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
    const QString kind = from ? from->kind : to ? to->kind : QStringLiteral("phonelist");
    if (!to) {
        for (const Snapshot& snap : all) {
            if (snap.kind == kind && (!from || snap.id != from->id)) {
                to = snap;
                break;
            }
        }
    }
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
    const std::optional<Snapshot> snap = snapshotArg(store, *s, o.args.at(1), &status);
    if (!snap)
        return status;
    QString error;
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

int find(const Options& o, SiteStore& store)
{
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
    return found.isEmpty() ? kCliStopped : kCliOk;
}

} // namespace

int runSite(const Options& o)
{
    static const QStringList kSub{QStringLiteral("add"),  QStringLiteral("list"),    QStringLiteral("show"),
                                  QStringLiteral("remove"), QStringLiteral("history"), QStringLiteral("diff"),
                                  QStringLiteral("restore"), QStringLiteral("find")};
    if (!kSub.contains(o.subcommand))
        return usageError(QStringLiteral("site takes one of: %1").arg(kSub.join(QStringLiteral(", "))));
    if (o.subcommand != QLatin1String("list") && o.args.isEmpty())
        return usageError(QStringLiteral("site %1 needs a site's name").arg(o.subcommand));
    SiteStore store;
    QString error;
    if (!store.open(o.database, &error))
        return databaseError(error);
    if (o.subcommand == QLatin1String("add"))
        return add(o, store);
    if (o.subcommand == QLatin1String("list"))
        return list(o, store);
    if (o.subcommand == QLatin1String("show"))
        return show(o, store);
    if (o.subcommand == QLatin1String("remove"))
        return remove(o, store);
    if (o.subcommand == QLatin1String("history"))
        return history(o, store);
    if (o.subcommand == QLatin1String("diff"))
        return diff(o, store);
    if (o.subcommand == QLatin1String("restore"))
        return restore(o, store);
    return find(o, store);
}

} // namespace vardex::cli
