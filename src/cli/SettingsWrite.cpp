// vardex settings-write FILE: the gate codes, messages and parameters of a settings text (FILE.txt) or a
// parameter file over the unit's own; vardex settings-diff FILE: what that would change.
#include "Commands.h"

#include "CliTr.h"
#include "link/WholeFile.h"

#include "engine/Backups.h"
#include "engine/SettingsText.h"
#include "settings/ParameterRecord.h"

#include <QFile>
#include <QJsonArray>

namespace vardex::cli {

namespace {

// The unit's settings, read whole; the failure when they could not be.
Outcome readUnitSettings(Session& s, UnitSettings* current, const QString& before)
{
    int filled = 0;
    const OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, *current, &filled);
    if (end != OperationEnd::Done)
        return ended(end, CliTr::tr("the settings read before the %1").arg(before));
    if (filled == 0) {
        return failed(kCliTransfer, CliTr::tr("the unit's settings could not be read first (%1); nothing was "
                                              "written.")
                                        .arg(lastMessage()));
    }
    return {};
}

// The file's settings over the unit's `current` ones.
SettingsFile fileOver(const Job& job, const UnitSettings& current, const BuildProfile& profile)
{
    if (job.settingsText.isNull())
        return SettingsFromParameterFile(job.settings, profile);
    QStringList problems; // none: the text was checked before the log-on
    return ParseSettingsText(job.settingsText, profile, current, &problems);
}

QJsonArray changesJson(const QList<SettingChange>& changes)
{
    QJsonArray rows;
    for (const SettingChange& c : changes)
        rows.append(QJsonObject{{QStringLiteral("name"), c.name}, {QStringLiteral("unit"), c.unit}, {QStringLiteral("file"), c.file}});
    return rows;
}

} // namespace

// The settings file, read and checked whole before the log-on: nothing is sent when any line is refused.
int prepareSettingsWrite(Job& job)
{
    const Options& o = job.options;
    QByteArray bytes;
    QString error;
    if (!readInputFile(o.file, &bytes, &error))
        return fileError(error);
    if (isSettingsText(o.file)) {
        job.settingsText = bytes;
        if (job.settingsText.isNull())
            job.settingsText = QByteArray(""); // an empty file is a text that gives nothing
        QStringList problems;
        ParseSettingsText(job.settingsText, *o.profile, UnitSettings{}, &problems);
        if (!problems.isEmpty()) {
            err() << "vardex: "
                  << CliTr::tr("%1 cannot be written to the unit; nothing was sent:").arg(quotedPath(o.file))
                  << Qt::endl;
            for (const QString& p : std::as_const(problems))
                err() << "  " << quotedPath(o.file) << ": " << p << Qt::endl;
            return kCliListErrors;
        }
        return -1;
    }
    ParameterRecord record(o.profile->parameterRecordLength);
    if (!record.setBytes(bytes)) {
        return fileError(CliTr::tr("%1 is no parameter file: it is shorter than the %2 bytes of one")
                             .arg(quotedPath(o.file))
                             .arg(o.profile->parameterRecordLength));
    }
    UnpackParameterRecord(record, job.settings);
    const QStringList problems = SettingsProblems(job.settings, *o.profile, false);
    if (!problems.isEmpty()) {
        err() << "vardex: "
              << CliTr::tr("%1 holds values the unit will not take: %2; nothing was sent.")
                     .arg(quotedPath(o.file), problems.join(QStringLiteral("; ")))
              << Qt::endl;
        return kCliListErrors;
    }
    return -1;
}

Outcome runSettingsWrite(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const BuildProfile& profile = s.engine().profile();
    // The unit's settings first: what the file does not carry keeps the unit's value, and nothing is sent
    // unless every value can be written.
    UnitSettings current;
    if (Outcome failure = readUnitSettings(s, &current, CliTr::tr("write")); failure.status != kCliOk)
        return failure;
    // A parameter file carries no ring count, so the unit's stays; a text may leave out anything.
    const SettingsFile file = fileOver(job, current, profile);
    UnitSettings values = file.values;
    if (job.settingsText.isNull())
        values.parameters[kRingCountBox] = current.parameters.at(kRingCountBox);
    const QStringList problems = SettingsProblems(values, profile);
    if (!problems.isEmpty())
        return failed(
            kCliListErrors,
            CliTr::tr("the unit would not take: %1; nothing was written.").arg(problems.join(QStringLiteral("; "))));
    // A text writes only the parts that change; a parameter file writes everything, as the window's Write does.
    const QList<SettingChange> changes = SettingsChanges(current, file, profile);
    ChangedParts parts{kAllCodeRows, kAllMessages, true, 0xFF};
    if (!job.settingsText.isNull())
        parts = ChangedSettingParts(changes);
    int codeFailures = 0;
    int messageFailures = 0;
    bool parametersFailed = false;
    OperationEnd end = OperationEnd::Done;
    if (parts.codeRows)
        end = WriteGateCodes(s.engine(), values, &codeFailures, parts.codeRows);
    if (end == OperationEnd::Done && parts.messages)
        end = WriteMessages(s.engine(), values, &messageFailures, parts.messages);
    if (end == OperationEnd::Done && (parts.parameters || parts.speedDials))
        end = WriteParameters(s.engine(), values, &parametersFailed, parts.speedDials, parts.parameters);
    if (end != OperationEnd::Done)
        return ended(end, CliTr::tr("the settings write"));
    const bool ok = codeFailures == 0 && messageFailures == 0 && !parametersFailed;
    if (ok && parts.any()) { // what the unit now holds, as a parameter file
        ParameterRecord record(profile.parameterRecordLength);
        PackParameterRecord(values, record);
        s.engine().recordHistory(QStringLiteral("settings write"), static_cast<int>(Backups::Kind::Settings),
                                 record.bytes());
    }
    QString said = CliTr::tr("settings written");
    if (!job.settingsText.isNull()) {
        said = parts.any()
                   ? CliTr::tr("settings written: %n setting(s) changed", nullptr, static_cast<int>(changes.size()))
                   : CliTr::tr("the unit already holds these settings; nothing was written");
    }
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("changes"), changesJson(changes)},
                 {QStringLiteral("codeErrors"), codeFailures},
                 {QStringLiteral("messageErrors"), messageFailures},
                 {QStringLiteral("parametersFailed"), parametersFailed}},
                ok ? said : QString());
    if (!ok) {
        return failed(kCliTransfer, CliTr::tr("the settings were written with errors: %1 code row(s), %2 "
                                              "message(s)%3 did not hold. Run settings-write again.")
                                        .arg(codeFailures)
                                        .arg(messageFailures)
                                        .arg(parametersFailed ? CliTr::tr(" and the parameters") : QString()));
    }
    return {};
}

Outcome runSettingsDiff(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const BuildProfile& profile = s.engine().profile();
    UnitSettings current;
    if (Outcome failure = readUnitSettings(s, &current, CliTr::tr("comparison")); failure.status != kCliOk)
        return failure;
    const QList<SettingChange> changes = SettingsChanges(current, fileOver(job, current, profile), profile);
    QStringList lines;
    for (const SettingChange& c : changes)
        lines.append(QStringLiteral("%1: %2 -> %3").arg(c.name, c.unit, c.file));
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("changes"), changesJson(changes)}},
                changes.isEmpty() ? CliTr::tr("the unit already holds the settings of %1").arg(quotedPath(o.file))
                                  : CliTr::tr("%n setting(s) of %1 differ on the unit (unit -> file):", nullptr,
                                              static_cast<int>(changes.size()))
                                            .arg(quotedPath(o.file)) +
                                        QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    return {};
}

} // namespace vardex::cli
