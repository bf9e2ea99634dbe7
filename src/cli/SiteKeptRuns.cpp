// The night's results on their way to the site database: tried again across a restart of its server, and
// kept in a file beside the reports while it stays away, for the next batch to store.
#include "Commands.h"

#include "CliTr.h"
#include "link/WholeFile.h"
#include "sites/SiteStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace vardex::cli {

namespace {

// A write of the site database is tried again across a restart of its server: reconnected, at most this
// many times a second apart (scaled as every wait). What is still not stored is kept in a file.
constexpr int kStoreTries = 30;
constexpr int kStorePauseMs = 1000;
const QString kPendingPattern = QStringLiteral("vardex-pending-runs-*.json");

QJsonArray runsJson(const QList<SiteRun>& runs)
{
    const auto iso = [](const QDateTime& t) { return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString(); };
    QJsonArray out;
    for (const SiteRun& r : runs) {
        out.append(QJsonObject{{QStringLiteral("site"), QString::number(r.site)}, {QStringLiteral("batch"), iso(r.batch)},
                               {QStringLiteral("started"), iso(r.started)},      {QStringLiteral("ms"), double(r.ms)},
                               {QStringLiteral("status"), r.status},             {QStringLiteral("records"), r.records},
                               {QStringLiteral("saved"), r.saved},               {QStringLiteral("history"), r.history},
                               {QStringLiteral("error"), r.error}});
    }
    return out;
}

// The runs a file kept, or nothing when it cannot be read whole (it is then left for the user).
std::optional<QList<SiteRun>> runsOf(const QByteArray& bytes)
{
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<SiteRun> runs;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        SiteRun r;
        bool ok = false;
        r.site = o.value(QStringLiteral("site")).toString().toLongLong(&ok);
        r.batch = QDateTime::fromString(o.value(QStringLiteral("batch")).toString(), Qt::ISODateWithMs);
        if (!ok || !r.batch.isValid())
            return std::nullopt;
        r.started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
        r.ms = static_cast<qint64>(o.value(QStringLiteral("ms")).toDouble());
        r.status = o.value(QStringLiteral("status")).toInt(-1);
        r.records = o.value(QStringLiteral("records")).toInt();
        r.saved = o.value(QStringLiteral("saved")).toBool();
        r.history = o.value(QStringLiteral("history")).toBool();
        r.error = o.value(QStringLiteral("error")).toString();
        runs.append(r);
    }
    return runs;
}

} // namespace

bool storeRetrying(SiteStore& store, const QList<SiteRun>& runs, QString* error)
{
    // A file held by another program is waited for by its own busy wait each try: a few are enough.
    const int tries = store.isServer() ? kStoreTries : 3;
    for (int attempt = 1;; ++attempt) {
        if (store.addRuns(runs, error))
            return true;
        if (attempt >= tries || g_interrupted)
            return false;
        pauseScaled(kStorePauseMs);
        QString away;
        store.reconnect(&away); // while it is still away, the next try says so
    }
}

// The nights an earlier batch could not store (its database away to the end): stored now, each file removed
// once its runs are in. Said in a note; a file that cannot be read stays.
void storeKeptRuns(SiteStore& store, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({kPendingPattern}, QDir::Files, QDir::Name)) {
            QString error;
            QByteArray bytes;
            const std::optional<QList<SiteRun>> runs =
                readInputFile(dir.filePath(name), &bytes, &error) ? runsOf(bytes) : std::nullopt;
            if (!runs) {
                err() << CliTr::tr("Note: %1 holds no night's results this program can read; it is left as it is.")
                             .arg(quotedPath(dir.filePath(name)))
                      << Qt::endl;
                continue;
            }
            if (store.addRuns(*runs, &error) && QFile::remove(dir.filePath(name)))
                err() << CliTr::tr("Note: an earlier night's results, kept in %1 while the database was away, are now "
                                   "stored.")
                             .arg(quotedPath(dir.filePath(name)))
                      << Qt::endl;
        }
    }
}

// Keeps the night's results beside the reports (or the backups) until a batch can store them.
QString keepRuns(const QList<SiteRun>& runs, const QString& folder, const QDateTime& batch, QString* error)
{
    const QString path = QDir(folder).filePath(
        QStringLiteral("vardex-pending-runs-%1.json").arg(batch.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    return saveWholeFile(path, QJsonDocument(runsJson(runs)).toJson(), error, true) ? path : QString();
}

} // namespace vardex::cli
