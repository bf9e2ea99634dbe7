// site report, and the report `site backup --report DIR` leaves after its batch.
#include "Commands.h"

#include "CliTr.h"
#include "link/WholeFile.h"
#include "sites/NightReport.h"
#include "sites/SiteStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace vardex::cli {

QString folderProblem(const QString& what, const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    return QFileInfo::exists(folder)
               ? CliTr::tr("cannot write %1into %2: it is not a folder").arg(what, quotedPath(folder))
               : CliTr::tr("cannot write %1into %2: it does not exist").arg(what, quotedPath(folder));
}

int writeNightReport(const Options& o, const NightReport& report, QString* written)
{
    // Named by the second the batch began; a second report of that second gets a number of its own.
    const QString base = QDir(o.report).filePath(
        QStringLiteral("vardex-report-%1").arg(report.batch().toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
    QString stem = base;
    for (int n = 2; QFileInfo::exists(stem + QStringLiteral(".txt")); ++n)
        stem = base + QStringLiteral("-%1").arg(n);
    const struct
    {
        const char* suffix;
        QByteArray bytes;
    } files[] = {{".txt", nightReportText(report).toUtf8()},
                 {".json", QJsonDocument(nightReportJson(report)).toJson()},
                 {".html", nightReportHtml(report)}};
    QString error;
    for (const auto& f : files) {
        if (!saveWholeFile(stem + QLatin1String(f.suffix), f.bytes, &error, true)) {
            err() << "vardex: " << CliTr::tr("the report was not written: %1").arg(error) << Qt::endl;
            return kCliFile;
        }
    }
    *written = stem + QStringLiteral(".txt");
    return kCliOk;
}

int runSiteReport(const Options& o, const SiteStore& store)
{
    if (!o.args.isEmpty())
        return usageError(CliTr::tr("site report [--days N] [--html FILE] takes no name"));
    QString error;
    const std::optional<NightReport> report = makeNightReport(store, QDateTime::currentDateTimeUtc(), o.days, &error);
    if (!report) {
        err() << "vardex: " << error << Qt::endl;
        return kCliDatabase;
    }
    // It holds residents' names, phones and codes: readable by its owner alone, as the batch's reports.
    if (!o.html.isEmpty() && !saveWholeFile(o.html, nightReportHtml(*report), &error, true))
        return fileError(error);
    if (o.json)
        out() << QJsonDocument(nightReportJson(*report)).toJson(QJsonDocument::Compact) << Qt::endl;
    else
        out() << nightReportText(*report);
    return kCliOk;
}

} // namespace vardex::cli
