// vardex restore FILE.csv: the whole WriteAllData, after the list was read and checked before the log-on.
#include "Commands.h"

#include "CliTr.h"
#include "directory/ListCheck.h"
#include "engine/DirectoryOps.h"

namespace vardex::cli {

// The list goes into the table as it is, once checked: a list with errors (what the unit would store
// otherwise than the file says) is refused before the log-on unless --force; its problems are listed, and
// the changes are shown before anything is written.
int preparePhoneList(Job& job)
{
    Engine& engine = job.session.engine();
    const Options& o = job.options;
    engine.resetDirectoryTable();
    csv::ReadResult read;
    const int status = readList(o, engine.directoryTable(), &read);
    if (status >= 0)
        return status;
    MemTable& table = engine.directoryTable();
    const ListReport report = CheckReadList(read, table, engine.profile().digitsOnlyPhone);
    for (const ListProblem& p : report.problems)
        err() << "  "
              << CliTr::tr("%1: %2").arg(quotedPath(o.file) +
                                             (p.place.isEmpty() ? QString() : QLatin1Char(' ') + p.place),
                                         (p.error ? CliTr::tr("error: %1") : CliTr::tr("note: %1")).arg(p.text))
              << Qt::endl;
    if (report.hasErrors() && !o.force) {
        int errors = 0;
        for (const ListProblem& p : report.problems)
            errors += p.error ? 1 : 0;
        err() << "vardex: "
              << CliTr::tr("%1 holds %n value(s) the unit will not take as they stand (listed above); nothing was "
                           "sent. Mend them, or --force to write the list as the unit takes it.",
                           nullptr, errors)
                     .arg(quotedPath(o.file))
              << Qt::endl;
        return kCliListErrors;
    }
    table.appendRecords(read.records);
    table.first();
    engine.flags().DirectoryInSync = false;
    return -1;
}

Outcome runRestore(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const DirectoryUpload u = UploadDirectory(s.engine());
    const QString counts = UploadCounts(u) + QLatin1Char(' ') + UploadCutText(u);
    if (u.end != OperationEnd::Done) {
        // The erase was sent but never confirmed: the unit may hold anything from nothing to all it held.
        if (u.end == OperationEnd::Failed && u.eraseSent && !u.erased) {
            return failed(
                kCliTransfer,
                CliTr::tr("the unit did not confirm the erase: its directory may be whole, part "
                          "erased or empty.%1 Run restore again.")
                    .arg(u.backup.isEmpty() ? QString() : CliTr::tr(" The list it held is kept in %1.").arg(u.backup)));
        }
        return ended(u.end, CliTr::tr("the upload"), u.erased ? counts : QString());
    }
    const int written = u.records - u.failed;
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("records"), written},
                 {QStringLiteral("failed"), u.failed},
                 {QStringLiteral("untried"), u.total - u.records - u.leftOut},
                 {QStringLiteral("leftOut"), u.leftOut},
                 {QStringLiteral("retried"), u.errors}},
                UploadCounts(u));
    if (!u.complete())
        return failed(kCliTransfer, CliTr::tr("the unit does not hold the whole list: %1 Check the line and run "
                                              "restore again.")
                                        .arg(counts));
    return {};
}

} // namespace vardex::cli
