// vardex sync FILE.csv [--base BASE.csv]: write only the slots that differ from the unit's (no erase).
// vardex resume: finish an upload that was cut, from its journal.
#include "Commands.h"

#include "CliTr.h"
#include "link/WholeFile.h"

#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "engine/UnitLikeness.h"
#include "engine/UploadJournal.h"

#include <QFile>

namespace vardex::cli {

namespace {

Outcome syncOutcome(Job& job, const DirectorySync& r, const QString& what)
{
    const Options& o = job.options;
    if (r.end == OperationEnd::Stopped && r.conflicts > 0 && o.conflictRule() == ConflictRule::Refuse) {
        return failed(kCliConflict, CliTr::tr("%n slot(s) were changed both on the unit's keypad and in the list "
                                              "(listed above); nothing was written. --keep-unit or --keep-mine "
                                              "settles them.",
                                              nullptr, r.conflicts));
    }
    if (r.end != OperationEnd::Done)
        return ended(r.end, what, r.written + r.failed > 0 ? SyncCounts(r) : QString());
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("written"), r.written},
                 {QStringLiteral("unchanged"), r.unchanged},
                 {QStringLiteral("failed"), r.failed},
                 {QStringLiteral("leftOut"), r.leftOut},
                 {QStringLiteral("keptFromUnit"), r.keptFromUnit},
                 {QStringLiteral("conflicts"), r.conflicts}},
                SyncCounts(r));
    if (!r.complete())
        return failed(kCliTransfer,
                      SyncCounts(r) + CliTr::tr(" The unit's list differs from the file: %1 again.").arg(o.command));
    return {};
}

} // namespace

// The list as restore reads it; --base is the list it was edited from, which makes the sync three-way.
int prepareSync(Job& job)
{
    const int status = preparePhoneList(job);
    if (status >= 0 || job.options.base.isEmpty())
        return status;
    QByteArray base;
    QString error;
    if (!readInputFile(job.options.base, &base, &error))
        return fileError(error);
    // A base is the unit's list as it was downloaded: every record names its slot. Anything else would make
    // every slot look changed on the keypad.
    MemTable fields(QStringLiteral("Base"));
    DefineDirectoryFields(fields);
    const csv::ReadResult read = csv::read(base, fields, 0, csv::Encoding::CodePage); // a backup this program wrote
    for (qsizetype i = 0; i < read.records.size(); ++i) {
        if (read.records.at(i).value(6).trimmed().isEmpty()) {
            return fileError(CliTr::tr("%1 line %2: a record without its slot (addr); the base is a list "
                                       "downloaded from the unit (a backup).")
                                 .arg(job.options.base)
                                 .arg(read.lines.value(i)));
        }
    }
    job.session.engine().syncBase = base;
    return -1;
}

Outcome runSync(Job& job)
{
    const SyncFrom from = job.options.full ? SyncFrom::Download : SyncFrom::SiteList;
    return syncOutcome(job, SyncDirectory(job.session.engine(), job.options.conflictRule(), from), CliTr::tr("Sync"));
}

Outcome runResume(Job& job)
{
    Engine& engine = job.session.engine();
    const QString damage = UploadJournal::damage(engine.unitName(), engine.unitLabel());
    if (UploadJournal::of(engine.unitName()).isEmpty()) {
        if (!damage.isEmpty())
            return failed(kCliFile, damage);
        printResult(job.options, {{QStringLiteral("command"), job.options.command}, {QStringLiteral("resumed"), false}},
                    CliTr::tr("No upload to %1 is unfinished.").arg(engine.unitLabel()));
        return {};
    }
    JournalsHere here;
    const OperationEnd end = engine.run(CliTr::tr("Reading the unit's slots"), [&] { here = SortJournals(engine); });
    if (end != OperationEnd::Done)
        return ended(end, CliTr::tr("resume"), QString());
    if (!here.read) {
        return failed(kCliTransfer, CliTr::tr("The unit did not answer while its slots were read: nothing was "
                                              "written. Check the line and resume again."));
    }
    // A unit too few slots could tell is finished only when the user says it is the journal's.
    if (job.options.thisUnit)
        here.own += here.unknown;
    if (here.own.isEmpty() && !here.unknown.isEmpty()) {
        return failed(kCliOtherUnit,
                      here.unknownText.join(QLatin1Char(' ')) +
                          CliTr::tr(" Nothing was written; if it is that unit, resume with --this-unit."));
    }
    if (here.own.isEmpty()) {
        return failed(kCliOtherUnit,
                      here.othersText.join(QLatin1Char(' ')) +
                          CliTr::tr(" Nothing was written; the journal is kept for that unit: resume it there."));
    }
    if (!damage.isEmpty())
        err() << CliTr::tr("Note: %1").arg(damage) << Qt::endl;
    const UploadJournal& journal = here.own.first();
    err() << CliTr::tr("%1 Finishing it.").arg(journal.cutText()) << Qt::endl;
    return syncOutcome(job, ResumeUpload(engine, journal, job.options.conflictRule(), true), CliTr::tr("resume"));
}

} // namespace vardex::cli
