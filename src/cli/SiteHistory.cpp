// vardex site history|diff|restore: what a site's unit held, snapshot by snapshot.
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

// Lists the snapshots stored for a site, compares two of the same kind, or writes the content of
// one to a file. Each command first gets its site from named() and, without one, returns the
// status that call was handed. Compare and restore then turn the numbers they are given into
// snapshots through snapshotArg(), which reports a failure in the same way. Results go out as JSON
// or as text, depending on the options.
int siteHistory(const Options& o, SiteStore& store)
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
        // JSON carries the full change list, one array element per line of the stored text, while
        // the text listing below shows only its first line.
        rows.append(QJsonObject{{QStringLiteral("id"), snap.id},
                                {QStringLiteral("time"), snap.when.toString(Qt::ISODate)},
                                {QStringLiteral("user"), snap.user},
                                {QStringLiteral("operation"), snap.operation},
                                {QStringLiteral("kind"), snap.kind},
                                {QStringLiteral("changes"), QJsonArray::fromStringList(snap.changes.split(QLatin1Char('\n')))}});
        if (!o.json) {
            out() << snap.id << "  " << shownTime(snap.when.toLocalTime()) << "  " << snap.user << "  "
                  << snap.operation << "  " << snap.kind << "  " << snap.changes.section(QLatin1Char('\n'), 0, 0)
                  << Qt::endl;
        }
    }
    // The JSON is printed once, after the loop, so an empty history still gives a valid document,
    // `[]`.
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (all.isEmpty())
        out() << CliTr::tr("No snapshots of \"%1\" yet: every complete transfer with --site makes one.").arg(s->name)
              << Qt::endl;
    return kCliOk;
}

namespace {

// The lookup takes the site's id along with the number. `status` is written only on failure: text
// that is no number is a usage error, a number the store returns nothing for is a file error.
// Callers must therefore test the result, not the status.
std::optional<Snapshot> snapshotArg(const SiteStore& store, const Site& s, const QString& text, int* status)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    QString error;
    std::optional<Snapshot> snap = ok ? store.snapshot(s.id, id, &error) : std::nullopt;
    if (!ok)
        *status = usageError(CliTr::tr("'%1' is not a snapshot number (vardex site history lists them)").arg(text));
    else if (!snap)
        *status = fileError(CliTr::tr("%1 (vardex site history lists them)").arg(error));
    return snap;
}

} // namespace

// site diff NAME [FROM [TO]]: TO is the newest phone list (or the one named), FROM the one of the same kind
// before it.
int siteDiff(const Options& o, SiteStore& store)
{
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    std::optional<Snapshot> to;
    std::optional<Snapshot> from;
    // args holds NAME, FROM, TO in that order. TO is looked up first, so when both are bad it is
    // TO's error that is reported.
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
    // A named snapshot decides the kind, FROM before TO; with neither, phone lists are compared.
    const QString kind = from ? from->kind : to ? to->kind : QStringLiteral("phonelist");
    // FROM alone: from it to the newest after it; the newest itself, against the one before it (as the window's
    // Compare of one snapshot). `all` is newest first.
    if (!to) {
        // The first match is the newest, because the list is newest first. With phone lists 9, 7
        // and 4, FROM 4 gives TO 9, and no FROM gives TO 9 as well.
        for (const Snapshot& snap : all) {
            if (snap.kind == kind && (!from || snap.id > from->id)) {
                to = snap;
                break;
            }
        }
        // Nothing of its kind is newer than FROM, so it becomes TO and the search below finds its
        // predecessor: with 9, 7 and 4, FROM 9 ends as 7 → 9.
        if (!to && from) {
            to = from;
            from.reset();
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
    // Reached with a side missing when, for example, the only snapshot of a kind is named: it
    // becomes TO and has no predecessor.
    if (!to || !from)
        return fileError(CliTr::tr("\"%1\" has fewer than two snapshots of its %2 to compare").arg(s->name, kind));
    // Only two explicitly named snapshots can differ here, since both searches above filter by
    // kind.
    if (to->kind != from->kind)
        return fileError(CliTr::tr("snapshot %1 holds %2 and %3 holds %4: only the same kind compares")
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

int siteRestore(const Options& o, SiteStore& store)
{
    if (o.args.size() != 3)
        return usageError(CliTr::tr("site restore NAME SNAPSHOT FILE"));
    int status = kCliOk;
    const std::optional<Site> s = named(o, store, &status);
    if (!s)
        return status;
    const std::optional<Snapshot> snap = snapshotArg(store, *s, o.args.at(1), &status);
    if (!snap)
        return status;
    QString error;
    // The write is attempted only if the check passes; whichever step fails supplies the error
    // text.
    if (!checkWritable(o.args.at(2), &error) || !saveWholeFile(o.args.at(2), snap->content, &error))
        return fileError(error);
    // Kind, time and path are filled in by one arg() call, so a `%` sequence in the file name is
    // not taken for a placeholder.
    printResult(o,
                {{QStringLiteral("command"), QStringLiteral("site restore")},
                 {QStringLiteral("snapshot"), snap->id},
                 {QStringLiteral("kind"), snap->kind},
                 {QStringLiteral("file"), o.args.at(2)}},
                CliTr::tr("Snapshot %1 (%2 of %3) written to %4.")
                    .arg(snap->id)
                    .arg(snap->kind, shownTime(snap->when.toLocalTime()), o.args.at(2)));
    return kCliOk;
}

} // namespace vardex::cli
