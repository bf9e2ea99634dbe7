// vardex check FILE.csv: what in a phone list the unit will not take as it stands, by line; no port needed.
#include "Commands.h"

#include "CliTr.h"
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
        out() << CliTr::tr("%1: %2, %n problem(s)", nullptr, static_cast<int>(report.problems.size()))
                     .arg(quotedPath(o.file), CliTr::tr("%n record(s)", nullptr, static_cast<int>(read.records.size())))
              << Qt::endl;
        // A spreadsheet's columns as they were read, and what was made of its values.
        for (const QString& line : std::as_const(mapping))
            out() << CliTr::tr("column: %1").arg(line.section(QLatin1Char(' '), 1)) << Qt::endl;
        for (const QString& line : std::as_const(changes))
            out() << CliTr::tr("changed: %1").arg(line) << Qt::endl;
        for (const ListProblem& p : report.problems)
            out() << (p.error ? CliTr::tr("error: %1") : CliTr::tr("note: %1"))
                         //: A problem's place in the list and what is wrong there.
                         .arg(p.place.isEmpty() ? p.text : CliTr::tr("%1: %2").arg(p.place, p.text))
                  << Qt::endl;
    }
    if (!report.hasErrors())
        return kCliOk;
    int errors = 0;
    for (const ListProblem& p : report.problems)
        errors += p.error ? 1 : 0;
    err() << "vardex: "
          << CliTr::tr("%1 holds %n error(s): the unit will not take the list as it stands.", nullptr, errors)
                 .arg(quotedPath(o.file))
          << Qt::endl;
    return kCliListErrors;
}

} // namespace vardex::cli
