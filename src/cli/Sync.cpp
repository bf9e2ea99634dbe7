// vardex sync FILE.csv: write only the slots that differ from the unit's (no erase).
#include "Commands.h"

#include "engine/DirectoryOps.h"

namespace vardex::cli {

Outcome runSync(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const DirectorySync r = SyncDirectory(s.engine());
    if (r.end != OperationEnd::Done)
        return ended(r.end, QStringLiteral("Sync"), r.written + r.failed > 0 ? SyncCounts(r) : QString());
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("written"), r.written},
                 {QStringLiteral("unchanged"), r.unchanged},
                 {QStringLiteral("failed"), r.failed},
                 {QStringLiteral("leftOut"), r.leftOut}},
                SyncCounts(r));
    if (!r.complete())
        return failed(kCliTransfer, SyncCounts(r) + QStringLiteral(" The unit's list differs from the file: sync again."));
    return {};
}

} // namespace vardex::cli
