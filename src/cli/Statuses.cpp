#include "Statuses.h"

#include "CliTr.h"
#include "Runner.h"

#include <QJsonDocument>

#include <optional>

namespace vardex::cli {

namespace {
// The result of a --json run, printed once its status is known.
std::optional<QJsonObject> g_jsonResult;
} // namespace

void printFailureAsJson(const Options& o, int status)
{
    err().flush();
    if (!o.json)
        return;
    // Every result says how the run ended: its status, and the one line a failure was said in.
    QJsonObject result = g_jsonResult.value_or(QJsonObject());
    g_jsonResult.reset();
    if (result.isEmpty() && (status == kCliOk || standardOutputUsed()))
        return; // a listing printed as it came
    result.insert(QStringLiteral("status"), status);
    result.insert(QStringLiteral("error"), status == kCliOk ? QString() : lastFailureLine());
    out() << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
}

int resultWriteStatus(int status)
{
    out().flush();
    const QString error = standardOutputError();
    if (error.isEmpty() || status != kCliOk) // a failure said already stays the cause
        return status;
    err() << "vardex: " << CliTr::tr("the result could not be written to standard output: %1").arg(error) << Qt::endl;
    return kCliFile;
}

void printResult(const Options& o, const QJsonObject& result, const QString& text)
{
    if (o.json)
        g_jsonResult = result; // printed at the end, with the status
    else if (!text.isEmpty())
        out() << text << Qt::endl;
}

void addToResult(const QString& key, const QJsonValue& value)
{
    if (g_jsonResult)
        g_jsonResult->insert(key, value);
}

int usageError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl << CliTr::tr("Try 'vardex --help'.") << Qt::endl;
    return kCliUsage;
}

int fileError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl;
    return kCliFile;
}

int endStatus(OperationEnd end)
{
    switch (end) {
    case OperationEnd::Done:
        return kCliOk;
    case OperationEnd::Cancelled:
        return kCliCancelled;
    case OperationEnd::Stopped:
        return kCliStopped;
    case OperationEnd::Failed:
    case OperationEnd::Refused:
        break;
    }
    return kCliTransfer;
}

Outcome failed(int status, const QString& cause, const QString& counts)
{
    return {status, counts, cause};
}

Outcome ended(OperationEnd end, const QString& what, const QString& counts)
{
    const int status = endStatus(end);
    if (end == OperationEnd::Cancelled)
        return {status, counts, {}};
    if (end == OperationEnd::Stopped)
        return failed(status, CliTr::tr("%1 stopped: a question was answered No; nothing was changed.").arg(what));
    const QString said = lastMessage();
    return failed(status,
                  CliTr::tr("%1 failed: %2").arg(what, said.isEmpty() ? CliTr::tr("the unit did not answer") : said),
                  counts);
}

} // namespace vardex::cli
