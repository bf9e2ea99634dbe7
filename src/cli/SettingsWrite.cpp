// vardex settings-write FILE.sys: the gate codes, messages and parameters of the file, over the unit's own.
#include "Commands.h"

#include "engine/Backups.h"
#include "settings/ParameterRecord.h"

#include <QFile>

namespace vardex::cli {

// The parameter file, read and checked before the log-on.
int prepareSettingsWrite(Job& job)
{
    const Options& o = job.options;
    QFile file(o.file);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(QStringLiteral("cannot open %1: %2").arg(o.file, file.errorString()));
    ParameterRecord record(o.profile->parameterRecordLength);
    if (!record.setBytes(file.readAll())) {
        return fileError(QStringLiteral("%1 is no parameter file: it is shorter than the %2 bytes of one")
                             .arg(o.file)
                             .arg(o.profile->parameterRecordLength));
    }
    UnpackParameterRecord(record, job.settings);
    const QStringList problems = SettingsProblems(job.settings, *o.profile, false);
    if (!problems.isEmpty()) {
        err() << "vardex: " << o.file << " holds values the unit will not take: "
              << problems.join(QStringLiteral("; ")) << "; nothing was sent." << Qt::endl;
        return kCliListErrors;
    }
    return -1;
}

Outcome runSettingsWrite(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const UnitSettings& loaded = job.settings;
    // The unit's settings first: what the file does not carry keeps the unit's value, and nothing is sent
    // unless every value can be written.
    UnitSettings current;
    int filled = 0;
    OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, current, &filled);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings read before the write"));
    if (filled == 0) {
        return failed(kCliTransfer,
                      QStringLiteral("the unit's settings could not be read first (%1); nothing was written.").arg(lastMessage()));
    }
    // The file's values over the unit's: the parameter file carries no ring count, so the unit's stays.
    UnitSettings values = loaded;
    values.parameters[kRingCountBox] = current.parameters.at(kRingCountBox);
    const QStringList problems = SettingsProblems(values, s.engine().profile());
    if (!problems.isEmpty())
        return failed(kCliListErrors, QStringLiteral("the unit would not take: %1; nothing was written.")
                                          .arg(problems.join(QStringLiteral("; "))));
    int codeFailures = 0;
    int messageFailures = 0;
    bool parametersFailed = false;
    end = WriteGateCodes(s.engine(), values, &codeFailures);
    if (end == OperationEnd::Done)
        end = WriteMessages(s.engine(), values, &messageFailures);
    if (end == OperationEnd::Done)
        end = WriteParameters(s.engine(), values, &parametersFailed);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings write"));
    const bool ok = codeFailures == 0 && messageFailures == 0 && !parametersFailed;
    if (ok) { // what the unit now holds, as a parameter file
        ParameterRecord record(s.engine().profile().parameterRecordLength);
        PackParameterRecord(values, record);
        s.engine().recordHistory(QStringLiteral("settings write"), static_cast<int>(Backups::Kind::Settings),
                                 record.bytes());
    }
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("codeErrors"), codeFailures},
                 {QStringLiteral("messageErrors"), messageFailures},
                 {QStringLiteral("parametersFailed"), parametersFailed}},
                ok ? QStringLiteral("settings written") : QString());
    if (!ok) {
        return failed(kCliTransfer, QStringLiteral("the settings were written with errors: %1 code row(s), %2 "
                                                   "message(s)%3 did not hold. Run settings-write again.")
                                        .arg(codeFailures)
                                        .arg(messageFailures)
                                        .arg(parametersFailed ? QStringLiteral(" and the parameters") : QString()));
    }
    return {};
}

} // namespace vardex::cli
