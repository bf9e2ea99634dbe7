// vardex events FILE.Evt: download the event log and save it.
#include "Commands.h"

#include "CliTr.h"
#include "engine/EventOps.h"
#include "link/WholeFile.h"

namespace vardex::cli {

// Each test returns before the next step, so the file is written only after a download that ended
// as Done, stayed on line and passed sound().
Outcome runEvents(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const EventDownload d = DownloadEvents(s.engine());
    if (d.end != OperationEnd::Done)
        return ended(d.end, CliTr::tr("the event download"));
    if (!d.online)
        return failed(kCliTransfer, CliTr::tr("the event log did not come (Not on line); nothing was saved."));
    // The clock is judged first: when it is unsound the message names the clock alone, even if
    // event lines are damaged too.
    if (!d.sound()) {
        return failed(kCliTransfer,
                      CliTr::tr("the event log arrived damaged (%1); nothing was saved.")
                          .arg(d.clockSound ? CliTr::tr("%1 of %2 lines are no event").arg(d.damaged).arg(d.events)
                                            : CliTr::tr("the unit's clock did not come as a clock line")));
    }
    // A limit of 0 or less means no cap. With a limit of 500 and 620 events read, "events" reports
    // 500 and "read" 620.
    const int limit = s.engine().profile().eventFileLimit;
    const int saved = limit > 0 ? qMin(d.events, limit) : d.events;
    QString error;
    // The limit given here must be the one used for the count above, or the reported number would
    // not match the file's contents.
    if (!saveWholeFile(o.file, EventFileBytes(d.clocks, s.engine().eventTable(), limit), &error))
        return failed(kCliFile, error);
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("events"), saved},
                 {QStringLiteral("read"), d.events},
                 {QStringLiteral("first"), d.first},
                 {QStringLiteral("last"), d.last},
                 {QStringLiteral("unitTime"), d.clocks.unitTime},
                 {QStringLiteral("unitDate"), d.clocks.unitDate}},
                CliTr::tr("%n event(s) saved to %1%2; the unit's clock read %3 %4", nullptr, saved)
                    .arg(quotedPath(o.file))
                    .arg(d.events > 0 ? CliTr::tr(" (from %1 to %2)").arg(d.first, d.last) : QString())
                    .arg(d.clocks.unitTime, d.clocks.unitDate));
    return {};
}

} // namespace vardex::cli
