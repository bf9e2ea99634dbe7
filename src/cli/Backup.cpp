// vardex backup FILE.csv: download the directory and save it as a phone list ("-": to standard output).
#include "Commands.h"

#include "CliTr.h"
#include "directory/DirectoryDiff.h"
#include "engine/DirectoryOps.h"
#include "link/WholeFile.h"

#include <QFile>

namespace vardex::cli {

// Runs between the log-on and log-off that runDeviceCommand does, so each failure is returned as
// an Outcome, whose cause is printed there after the unit is logged off.
Outcome runBackup(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const DirectoryDownload d = DownloadDirectory(s.engine());
    // A download that did not end as Done stops here, before any list is built, so --partial has
    // no effect on it. --partial matters only for one that ended as Done with complete false.
    if (d.end != OperationEnd::Done)
        return ended(d.end, CliTr::tr("the download"));
    const BuildProfile& profile = s.engine().profile();
    const bool complete = d.complete;
    // "saved" starts false and turns true only once saveWholeFile has succeeded. An incomplete run
    // still prints this object, so a script can compare records with announced.
    QJsonObject result{{QStringLiteral("command"), o.command},
                       {QStringLiteral("file"), o.file},
                       {QStringLiteral("records"), d.records},
                       {QStringLiteral("errors"), d.errors},
                       {QStringLiteral("announced"), d.announced},
                       {QStringLiteral("complete"), complete},
                       {QStringLiteral("saved"), false}};
    const QByteArray list = csv::write(s.engine().directoryTable(), profile.phoneListFileLimit);
    // Names the keypad gave a comma: the file keeps them, but older programs show "%2C" in their place.
    if (const QList<int> commas = csv::recordsWithComma(s.engine().directoryTable()); complete && !commas.isEmpty()) {
        QStringList numbers;
        for (int n : commas)
            numbers.append(QString::number(n));
        // The one arg() call fills %1 and leaves the "%2" of "%2C" alone; a second arg() would
        // replace it. The note goes to err() because standard output may be carrying the list.
        err() << CliTr::tr("Note: record %1 holds a comma, kept in the file as \"%2C\" (older programs show those "
                           "three characters).")
                     .arg(numbers.join(QStringLiteral(", ")))
              << Qt::endl;
    }
    if (o.file == QLatin1String("-")) { // a pipe: only a whole list goes down it
        if (!complete) {
            return failed(kCliTransfer, CliTr::tr("the download was incomplete: %n record(s) arrived; nothing was "
                                                  "written to standard output.",
                                                  nullptr, d.records));
        }
        writeOut(list); // the file's bytes, as a saved file holds them
        // Checked after the write: runCommandLine ignores SIGPIPE on Unix, so a reader that went
        // away shows up here as an error.
        if (const QString error = standardOutputError(); !error.isEmpty())
            return failed(kCliFile, CliTr::tr("the list could not be written to standard output: %1").arg(error));
        err() << CliTr::tr("%n record(s) written to standard output", nullptr, d.records) << Qt::endl;
        return {};
    }
    // An incomplete list never takes the place of a good file: --partial keeps what arrived, in a new file.
    const bool save = complete || (o.partial && !QFile::exists(o.file));
    // A complete list may replace an existing file; an incomplete one needs both --partial and a
    // name not yet taken.
    if (save) {
        QString error;
        if (!saveWholeFile(o.file, list, &error))
            return failed(kCliFile, error);
        result.insert(QStringLiteral("saved"), true);
    }
    printResult(o, result,
                complete ? CliTr::tr("%n record(s) saved to %1", nullptr, d.records).arg(quotedPath(o.file))
                         : QString());
    if (complete) {
        if (o.site.isEmpty())
            noteWhichSite(o, TableRecords(s.engine().directoryTable()));
        return {};
    }
    // The first cause that fits is named, damaged lines before silence. With 118 records, 120
    // announced, no errors and no silence, it says the unit announced 120; with 0 announced, it
    // falls through to the time limit.
    const QString why = CliTr::tr("the download was incomplete: %n record(s) arrived (%1)", nullptr, d.records)
                            .arg(d.errors > 0           ? CliTr::tr("%n damaged line(s)", nullptr, d.errors)
                                 : d.communicationError ? CliTr::tr("the unit fell silent")
                                 : d.announced > 0 && d.announced != d.records
                                     ? CliTr::tr("the unit announced %1").arg(d.announced)
                                     : CliTr::tr("the reply was still coming at the time limit"));
    if (save)
        return failed(kCliTransfer, why + CliTr::tr("; what arrived was saved to %1.").arg(quotedPath(o.file)));
    // With --partial set, save can be false here only because the file already existed, hence the
    // first wording.
    return failed(kCliTransfer,
                  why + (o.partial ? CliTr::tr("; %1 exists and was left as it is.").arg(quotedPath(o.file))
                                   : CliTr::tr("; nothing was saved (--partial saves what arrived).")));
}

} // namespace vardex::cli
