// vardex settings-read FILE: Read All, then the settings as a text (FILE.txt) or a parameter file.
#include "Commands.h"

#include "CliTr.h"
#include "engine/SettingsText.h"
#include "link/WholeFile.h"
#include "settings/ParameterRecord.h"

#include <QJsonArray>

namespace vardex::cli {

namespace {

// Counts the entries that hold more than white space: "1234", "  " and "" together give 1.
int countFilled(const QStringList& values)
{
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](const QString& v) { return !v.trimmed().isEmpty(); }));
}

} // namespace

// Holds everything in memory until the read has ended well, so a cancelled or failed read leaves
// FILE untouched.
Outcome runSettingsRead(Job& job)
{
    Session& s = job.session;
    const Options& o = job.options;
    const BuildProfile& profile = s.engine().profile();
    UnitSettings values;
    int filled = 0;
    const OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, values, &filled);
    if (end != OperationEnd::Done)
        return ended(end, CliTr::tr("the settings read"));
    // An operation can end as Done without a single value having come in; stopping here keeps
    // blank settings from being written over an earlier file.
    if (filled == 0)
        return failed(kCliTransfer, CliTr::tr("the settings read failed (%1); nothing was saved.").arg(lastMessage()));
    QByteArray bytes;
    if (isSettingsText(o.file)) {
        bytes = SettingsTextBytes(values, profile);
    } else {
        // The record's length comes from the profile, the same length prepareSettingsWrite asks of
        // a parameter file when it is read back.
        ParameterRecord record(profile.parameterRecordLength);
        PackParameterRecord(values, record);
        bytes = record.bytes();
    }
    QString error;
    // The result is printed only after the save has succeeded, so a reported file is one that was
    // written.
    if (!saveWholeFile(o.file, bytes, &error))
        return failed(kCliFile, error);
    // What was read: how many codes, messages and speed dials are set, and the switch the codes follow.
    const int codes = countFilled(values.codes);
    const int messages = countFilled(values.messages);
    const int dials = countFilled(values.speedDials);
    QJsonArray parameters;
    for (const QString& p : values.parameters)
        parameters.append(p);
    // Gate codes, messages and speed dials go into the JSON as counts, not contents; only the
    // parameters are given with their values. The totals in the sentence (9, 10, 9 and 8) are
    // fixed text and do not follow the lists' sizes.
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("format"), isSettingsText(o.file) ? QStringLiteral("text") : QStringLiteral("sys")},
                 {QStringLiteral("gateCodes"), codes},
                 {QStringLiteral("globalCodes"), values.globalCode},
                 {QStringLiteral("messages"), messages},
                 {QStringLiteral("parameters"), parameters},
                 {QStringLiteral("speedDials"), dials}},
                CliTr::tr("settings saved to %1: %2 of 9 gate codes set (global codes %3), %4 of 10 messages, "
                          "9 parameters, %5 of 8 speed dials")
                    .arg(quotedPath(o.file))
                    .arg(codes)
                    .arg(values.globalCode ? CliTr::tr("on") : CliTr::tr("off"))
                    .arg(messages)
                    .arg(dials));
    return {};
}

} // namespace vardex::cli
