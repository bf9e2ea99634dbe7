// vardex check FILE.csv: what in a phone list the unit will not take as it stands, by line; no port needed.
#include "Commands.h"

#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"

#include <QJsonArray>

namespace vardex::cli {

// "check": the report of Open, one problem a line; exit 9 when any is an error.
int runCheck(const Options& o)
{
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    csv::ReadResult read;
    QStringList mapping;
    QStringList changes;
    const int status = readList(o, fields, &read, &mapping, &changes);
    if (status >= 0)
        return status;
    const ListReport report = CheckReadList(read, fields, o.profile->digitsOnlyPhone);
    if (o.json) {
        QJsonArray problems;
        for (const ListProblem& p : report.problems) {
            problems.append(QJsonObject{{QStringLiteral("place"), p.place},
                                        {QStringLiteral("error"), p.error},
                                        {QStringLiteral("text"), p.text}});
        }
        printResult(o,
                    {{QStringLiteral("command"), o.command},
                     {QStringLiteral("file"), o.file},
                     {QStringLiteral("records"), static_cast<int>(read.records.size())},
                     {QStringLiteral("columns"), QJsonArray::fromStringList(mapping)},
                     {QStringLiteral("changed"), QJsonArray::fromStringList(changes)},
                     {QStringLiteral("problems"), problems}},
                    QString());
    } else {
        out() << QStringLiteral("%1: %2 records, %3 problem(s)")
                     .arg(quotedPath(o.file))
                     .arg(read.records.size())
                     .arg(report.problems.size())
              << Qt::endl;
        // A spreadsheet's columns as they were read, and what was made of its values.
        for (const QString& line : std::as_const(mapping))
            out() << "column: " << line.section(QLatin1Char(' '), 1) << Qt::endl;
        for (const QString& line : std::as_const(changes))
            out() << "changed: " << line << Qt::endl;
        for (const ListProblem& p : report.problems)
            out() << (p.error ? "error: " : "note: ")
                  << (p.place.isEmpty() ? QString() : p.place + QStringLiteral(": ")) << p.text << Qt::endl;
    }
    if (!report.hasErrors())
        return kCliOk;
    int errors = 0;
    for (const ListProblem& p : report.problems)
        errors += p.error ? 1 : 0;
    err() << "vardex: " << quotedPath(o.file) << " holds " << errors
          << " error(s): the unit will not take the list as it stands." << Qt::endl;
    return kCliListErrors;
}

} // namespace vardex::cli
