// vardex site: the buildings the installer looks after and their history, in the site database (--database,
// VARDEX_DATABASE, or SQLite in the user's data folder); each verb has a file of its own (SiteVerbs.h).
#include "CliTr.h"
#include "Commands.h"
#include "SiteVerbs.h"

#include "engine/Backups.h"
#include "engine/UploadJournal.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteStore.h"

#include <QJsonArray>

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

QString connectionText(const Site& s)
{
    return s.remote.isEmpty() ? s.port : CliTr::tr("%1, dialling %2").arg(s.port, s.remote);
}

std::optional<Site> named(const Options& o, const SiteStore& store, int* status)
{
    QString error;
    bool missing = false;
    std::optional<Site> s = store.site(o.args.value(0), &error, &missing);
    if (!s)
        *status = missing ? fileError(error) : databaseError(error);
    return s;
}

namespace {
// How long the night's batch waits for a database server that is not up yet: this many tries, 2 s apart.
constexpr int kServerOpenTries = 60;
constexpr int kServerOpenPauseMs = 2000;

} // namespace

void noteWhichSite(const Options& o, const QList<QStringList>& records)
{
    const QString location = o.database.isEmpty() ? SiteStore::defaultLocation() : o.database;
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
    addToResult(QStringLiteral("looksLike"), looksLike);
    if (match && !match->equally.isEmpty()) {
        err() << CliTr::tr("Note: this unit looks like several sites: %1. Tell them apart before using --site with "
                           "one of them.")
                     .arg(match->reason())
              << Qt::endl;
    } else if (match) {
        err() << CliTr::tr("Note: this unit looks like \"%1\": %2. --site \"%1\" files its backups and history there.")
                     .arg(match->site.name, match->reason())
              << Qt::endl;
    } else {
        err() << CliTr::tr("Note: this unit matches none of the sites; vardex site add NAME --port %1 keeps it as one.")
                     .arg(o.port)
              << Qt::endl;
    }
}

int runSite(const Options& o)
{
    static const QStringList kSub{QStringLiteral("add"),  QStringLiteral("edit"), QStringLiteral("list"), QStringLiteral("show"),
                                  QStringLiteral("remove"), QStringLiteral("history"), QStringLiteral("diff"),
                                  QStringLiteral("restore"), QStringLiteral("find"), QStringLiteral("backup"), QStringLiteral("events"),
                                  QStringLiteral("report")};
    if (!kSub.contains(o.subcommand))
        return usageError(CliTr::tr("site takes one of: %1").arg(kSub.join(QStringLiteral(", "))));
    if (o.subcommand != QLatin1String("list") && o.subcommand != QLatin1String("report") &&
        !(o.subcommand == QLatin1String("backup") && o.all) && o.args.isEmpty())
        return usageError(CliTr::tr("site %1 needs a site's name").arg(o.subcommand));
    SiteStore store;
    QString error;
    if (!o.database.isEmpty())
        store.refuseMissingFolder();
    bool opened = store.open(o.database, &error);
    // The night's batch may start before the network or the database server is up: a server is waited for,
    // a while, by trying again (a user unit cannot wait for the system's network).
    for (int attempt = 1; !opened && o.subcommand == QLatin1String("backup") && store.isServer() &&
                          attempt < kServerOpenTries && !g_interrupted;
         ++attempt) {
        pauseScaled(kServerOpenPauseMs);
        opened = store.open(o.database, &error);
    }
    if (!opened)
        return databaseError(error);
    const int imported = store.created() ? store.importBackupFolders(&error) : 0;
    if (imported < 0)
        err() << CliTr::tr("Note: the backups kept before sites were not taken in: %1").arg(error) << Qt::endl;
    else if (imported > 0)
        err() << CliTr::tr("Note: %n backup folder(s) kept before sites taken in as sites (vardex site list).", nullptr,
                           imported)
              << Qt::endl;
    if (o.subcommand == QLatin1String("add"))
        return siteAdd(o, store);
    if (o.subcommand == QLatin1String("list"))
        return siteList(o, store);
    if (o.subcommand == QLatin1String("show"))
        return siteShow(o, store);
    if (o.subcommand == QLatin1String("remove"))
        return siteRemove(o, store);
    if (o.subcommand == QLatin1String("edit"))
        return siteEdit(o, store);
    if (o.subcommand == QLatin1String("history"))
        return siteHistory(o, store);
    if (o.subcommand == QLatin1String("diff"))
        return siteDiff(o, store);
    if (o.subcommand == QLatin1String("restore"))
        return siteRestore(o, store);
    if (o.subcommand == QLatin1String("backup"))
        return batchBackup(o, store);
    if (o.subcommand == QLatin1String("events"))
        return siteEvents(o, store);
    if (o.subcommand == QLatin1String("report"))
        return runSiteReport(o, store);
    return siteFind(o, store);
}

} // namespace vardex::cli
