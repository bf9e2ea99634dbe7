// vardex settings-read FILE.sys: Read All, then the parameter file.
#include "Commands.h"

#include "link/WholeFile.h"
#include "settings/ParameterRecord.h"

namespace vardex::cli {

Outcome runSettingsRead(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    UnitSettings values;
    int filled = 0;
    const OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, values, &filled);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings read"));
    if (filled == 0)
        return failed(kCliTransfer, QStringLiteral("the settings read failed (%1); nothing was saved.").arg(lastMessage()));
    ParameterRecord record(s.engine().profile().parameterRecordLength);
    PackParameterRecord(values, record);
    QString error;
    if (!saveWholeFile(o.file, record.bytes(), &error))
        return failed(kCliFile, error);
    printResult(o, {{QStringLiteral("command"), o.command}, {QStringLiteral("file"), o.file}},
                QStringLiteral("settings saved to %1").arg(o.file));
    return {};
}

} // namespace vardex::cli
