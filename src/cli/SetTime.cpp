// vardex set-time: the unit's clock from the computer's.
#include "Commands.h"

#include "CliTr.h"
#include "builds/Language.h"
#include "engine/EventOps.h"

#include <QDateTime>

namespace vardex::cli {

Outcome runSetTime(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    // Read before the clock is set and not handed to SetUnitClock: the time reported is the
    // computer's as the command's work began, to the minute in the JSON result, and not one read
    // back from the unit.
    const QDateTime now = QDateTime::currentDateTime();
    const OperationEnd end = SetUnitClock(s.engine());
    if (end != OperationEnd::Done)
        return ended(end, CliTr::tr("setting the clock"));
    const QString set = now.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    printResult(o, {{QStringLiteral("command"), o.command}, {QStringLiteral("time"), set}},
                CliTr::tr("the unit's clock was set to %1").arg(shownTime(now)));
    return {};
}

} // namespace vardex::cli
