#include "SettingsOps.h"

#include "Backups.h"
#include "Engine.h"
#include "EngineTr.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Failure.h"
#include "link/SettingsFile.h"
#include "link/VerifiedWrite.h"
#include "settings/ParameterRecord.h"
#include "settings/UnitHex.h"

#include <QRegularExpression>

namespace vardex {

namespace {
constexpr int kSettingsFirstUnits = 1000;
constexpr int kSettingsStepUnits = 300;
constexpr int kSettingsSteps = 21;
constexpr int kMessagesReadUnits = 2000;
constexpr int kMessagesAfterUnits = 300;
constexpr int kPinPauseUnits = 1000;

// Lines of the settings reply: 24 and the "OK".
constexpr int kSettingsReplyLines = 24;
constexpr int kLineParamsA = 10;
constexpr int kLineParamsB = 11;
constexpr int kLineSpeedCodes = 12;
constexpr int kLineIncomingCodes = 13;
constexpr int kLinePin = 14;
constexpr int kLineGlobalCodes = 15;
constexpr int kLineFirstSpeedDial = 16;
constexpr qsizetype kTextLimit = 16; // the characters of a message or a speed dial
// The bounds of the two long replies: the settings' lines, the ten messages, each with the "OK".
constexpr qsizetype kSettingsReplyBytes = replyBytesOfLines(kSettingsReplyLines + 1);
constexpr qsizetype kMessagesReplyBytes = replyBytesOfLines(10 + 1);

// The code boxes as the page labels them, in its order (said through EngineTr::tr).
const char* const kCodeBoxNames[] = {QT_TRANSLATE_NOOP("engine", "Global Gate Codes Relay1"),
                                     QT_TRANSLATE_NOOP("engine", "Global Gate Codes Relay2"),
                                     QT_TRANSLATE_NOOP("engine", "Global Gate Codes Relay3"),
                                     QT_TRANSLATE_NOOP("engine", "Incomming Calls Gate Codes Relay1"),
                                     QT_TRANSLATE_NOOP("engine", "Incomming Calls Gate Codes Relay2"),
                                     QT_TRANSLATE_NOOP("engine", "Incomming Calls Gate Codes Relay3"),
                                     QT_TRANSLATE_NOOP("engine", "SpeedButtons Gate Codes Relay1"),
                                     QT_TRANSLATE_NOOP("engine", "SpeedButtons Gate Codes Relay2"),
                                     QT_TRANSLATE_NOOP("engine", "SpeedButtons Gate Codes Relay3")};

// Code boxes in the page's order: global 0..2, incoming calls 3..5, speed buttons 6..8.
constexpr int kGlobalBoxes = 0;
constexpr int kIncomingBoxes = 3;
constexpr int kSpeedBoxes = 6;

// The parameter boxes that go into the record (the ring count does not).
constexpr int kRecordParameterBoxes[] = {0, 1, 2, 3, 4, 5, 6, 8};
static_assert(kRecordParameterBoxes[kRingCountBox] != kRingCountBox);

struct Range
{
    int low;
    int high;
};

// Characters `from`..`from + count - 1` (counted from 1) of a text; shorter or empty past its end.
QString slice(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}

// The nine parameter boxes' ranges, in the page's order.
QList<Range> parameterRanges(const BuildProfile& profile)
{
    return {{1, 99}, {1, 15}, {1, 99}, {1, 4}, {0, 1}, {0, 9}, {0, profile.lcdSpeedMax}, {1, 35}, {15, 99}};
}

const QString kParameterNames[] = {
    QStringLiteral("run"), QStringLiteral("but"), QStringLiteral("rt"), QStringLiteral("sl"), QStringLiteral("ml"),
    QStringLiteral("lt"),  QStringLiteral("ls"),  QStringLiteral("rc"), QStringLiteral("na")};

// The code boxes that are not blank but hold no gate code: it must start with a digit ("ERR" of a failed
// read, letters, a space before the digits would go out as no code at all and erase the unit's).
QList<int> refusedCodeBoxIndexes(const UnitSettings& values)
{
    QList<int> refused;
    for (int i = 0; i < 9; ++i) {
        const QString& text = values.codes.at(i);
        if (!text.trimmed().isEmpty() && CodeToDevice(text) == QLatin1String(">>>>"))
            refused << i;
    }
    return refused;
}

QStringList refusedCodeBoxes(const UnitSettings& values)
{
    QStringList names;
    for (int i : refusedCodeBoxIndexes(values))
        names << EngineTr::tr(kCodeBoxNames[i]);
    return names;
}

// A reply line without the two characters the unit puts after a message; empty when too short.
QString withoutTrailingTwo(const QByteArray& line)
{
    return line.size() < 3 ? QString() : fromCodePage(line.left(line.size() - 2));
}

QString payload(const ReceiveLog& reply, int n)
{
    return fromCodePage(FramePayload(reply.line(n)));
}

void fillCodeRow(const ReceiveLog& reply, int line, int firstBox, UnitSettings& values)
{
    const QString data = payload(reply, line);
    for (int i = 0; i < 3; ++i)
        values.codes[firstBox + i] = CodeFromDevice(slice(data, 1 + 4 * i, 4));
}

void fillMessages(const ReceiveLog& reply, UnitSettings& values)
{
    for (int n = 0; n < 10; ++n)
        values.messages[n] = withoutTrailingTwo(reply.line(n));
}

void fillSpeedDials(const ReceiveLog& reply, UnitSettings& values)
{
    for (int n = 1; n <= 8; ++n)
        values.speedDials[n - 1] = payload(reply, kLineFirstSpeedDial - 1 + n);
}

// What each line of the settings reply holds: the parameter block in unit hex, the code rows as digits and
// '>', the PIN as digits, messages and speed dials of at most 16 characters. A byte taken in at a line's front
// that the checksum does not see (it is shifted out), or two lines run together, breaks the form.
bool hasItsForm(int n, const QByteArray& payload)
{
    static const QRegularExpression unitHex(QStringLiteral("^[0-?]{16}$"));
    static const QRegularExpression codeRow(QStringLiteral("^[0-9>]{12}$"));
    static const QRegularExpression pin(QStringLiteral("^[0-9]{0,16}$"));
    const QString text = QString::fromLatin1(payload);
    switch (n) {
    case kLineParamsA:
    case kLineParamsB:
        return unitHex.match(text).hasMatch();
    case kLineSpeedCodes:
    case kLineIncomingCodes:
    case kLineGlobalCodes:
        return codeRow.match(text).hasMatch();
    case kLinePin:
        return pin.match(text).hasMatch();
    default:
        return payload.size() <= kTextLimit; // a message or a speed dial
    }
}

} // namespace

void ReadSettingsReply(Engine& engine)
{
    DeviceLink& link = engine.link();
    link.RxBuffer.clear();
    link.RxMemo().clear();
    engine.reporter().transfer(true);
    // Only the reply to this command may end the wait.
    link.OkSeen = false;
    link.expectReply(kSettingsReplyBytes);
    link.SendToDevice(AppendChecksum("ra") + CR);
    ProgressMeter meter(engine.reporter(), QStringLiteral("lines"), kSettingsReplyLines);
    link.wait(kSettingsFirstUnits);
    for (int i = 0; i < kSettingsSteps && !link.OkSeen; ++i) {
        meter.at(qMin(link.RxMemo().lineCount(), kSettingsReplyLines));
        link.wait(kSettingsStepUnits);
    }
}
QString SettingsReplyProblem(const DeviceLink& link, const QList<int>& lines)
{
    if (!link.OkSeen)
        return EngineTr::tr("The unit did not answer the read: the boxes keep their values.");
    // Values are taken by line number: a line missing, doubled or run into the next shifts every one after
    // it (the PIN would land in the code boxes), so the reply must have its full count.
    const ReceiveLog& reply = link.RxMemo();
    if (reply.lineCount() != kSettingsReplyLines + 1 || reply.line(kSettingsReplyLines) != "OK") {
        return EngineTr::tr("The unit's reply had %n line(s) where %1 and OK belong: the boxes keep their values.",
                            nullptr, reply.lineCount() - 1)
            .arg(kSettingsReplyLines);
    }
    for (int n : lines) {
        const QByteArray line = link.RxMemo().line(n);
        if (!CheckFrame(line) || !hasItsForm(n, line.left(line.size() - 2)))
            return EngineTr::tr("The unit's reply was damaged (line %1): the boxes keep their values.").arg(n);
    }
    return {};
}

void ParseParameterBlock(const QString& a, const QString& b, bool corvo1Option, UnitSettings& values)
{
    for (int i = 0; i < 7; ++i)
        values.parameters[i] = DeviceHexToDecimal(slice(a, 1 + 2 * i, 2));
    values.parameters[7] = DeviceHexToDecimal(slice(b, 3, 2));
    values.parameters[8] = DeviceHexToDecimal(slice(b, 7, 2));
    const int flags = StrToInt(DeviceHexToDecimal(slice(b, 9, 2)));
    values.globalCode = flags & 1;
    if (corvo1Option)
        values.corvo1 = flags & 2;
    const int options = StrToInt(DeviceHexToDecimal(slice(b, 11, 2)));
    for (int bit = 0; bit < 8; ++bit)
        values.options[bit] = options & (1 << bit);
}

OperationEnd ReadSettings(Engine& engine, SettingsRead which, UnitSettings& values, int* filled)
{
    *filled = 0;
    const QString name = which == SettingsRead::Codes        ? EngineTr::tr("Reading the gate codes")
                         : which == SettingsRead::Parameters ? EngineTr::tr("Reading the parameters")
                                                             : EngineTr::tr("Reading all settings");
    return engine.run(name, [&] {
        Reporter& report = engine.reporter();
        const bool cursor = which == SettingsRead::Codes;
        if (cursor)
            report.waitCursor(true);
        const ScopeExit always([&] {
            report.transfer(false);
            if (cursor)
                report.waitCursor(false);
        });
        ReadSettingsReply(engine);
        const ReceiveLog& reply = engine.rxMemo();
        // A reply that did not come whole, or a damaged line this read takes values from, changes nothing:
        // its placeholders ("ERR", "Error") would otherwise be written back to the unit by the next Write.
        QList<int> needed;
        if (which == SettingsRead::All) {
            for (int n = 0; n < kSettingsReplyLines; ++n)
                needed << n;
        }
        if (which != SettingsRead::Parameters)
            needed << kLineParamsB << kLineSpeedCodes << kLineIncomingCodes << kLineGlobalCodes;
        if (which != SettingsRead::Codes) {
            needed << kLineParamsA << kLineParamsB;
            for (int n = 0; n < 8; ++n)
                needed << kLineFirstSpeedDial + n;
        }
        const QString problem = SettingsReplyProblem(engine.link(), needed);
        if (!problem.isEmpty()) {
            report.transfer(false);
            dialogs().message(problem);
            return;
        }
        const bool corvo1 = engine.profile().corvo1Option;
        auto parameters = [&] {
            *filled |= ParametersPart | GlobalCodePart;
            ParseParameterBlock(payload(reply, kLineParamsA), payload(reply, kLineParamsB), corvo1, values);
        };
        auto codes = [&] {
            *filled |= CodesPart;
            fillCodeRow(reply, kLineSpeedCodes, kSpeedBoxes, values);
            fillCodeRow(reply, kLineIncomingCodes, kIncomingBoxes, values);
            // Line 14, the PIN, is passed over.
            fillCodeRow(reply, kLineGlobalCodes, kGlobalBoxes, values);
        };
        auto speedDials = [&] {
            *filled |= SpeedDialsPart;
            fillSpeedDials(reply, values);
        };
        switch (which) {
        case SettingsRead::Codes: {
            codes();
            *filled |= GlobalCodePart;
            const int flags = StrToInt(DeviceHexToDecimal(slice(payload(reply, kLineParamsB), 9, 2)));
            values.globalCode = flags & 1;
            break;
        }
        case SettingsRead::Parameters:
            parameters();
            speedDials();
            break;
        case SettingsRead::All: {
            *filled |= MessagesPart;
            fillMessages(reply, values);
            parameters();
            codes();
            speedDials();
            ParameterRecord record(engine.profile().parameterRecordLength);
            PackParameterRecord(values, record);
            engine.backup(static_cast<int>(Backups::Kind::Settings), record.bytes());
            break;
        }
        }
    });
}

OperationEnd ReadMessages(Engine& engine, UnitSettings& values, bool* read)
{
    *read = false;
    return engine.run(EngineTr::tr("Reading the messages"), [&] {
        DeviceLink& link = engine.link();
        const ScopeExit hide([&] { engine.reporter().transfer(false); });
        link.RxMemo().clear();
        engine.reporter().transfer(true);
        link.expectReply(kMessagesReplyBytes);
        link.SendToDevice(QByteArray("rm") + CR);
        link.wait(kMessagesReadUnits);
        // Ten sound message lines and the "OK", or nothing: a unit that did not answer, a line lost, doubled
        // or run into the next, leaves the boxes as they were.
        const ReceiveLog& reply = link.RxMemo();
        QString problem;
        if (reply.lineCount() == 0) {
            problem = EngineTr::tr("The unit did not answer: the messages were not read.");
        } else if (reply.lineCount() != 11 || reply.line(10) != "OK") {
            problem = EngineTr::tr("The unit's reply had %n line(s) where 10 messages and OK belong: the messages "
                                   "were not read.",
                                   nullptr, reply.lineCount() - (reply.line(reply.lineCount() - 1) == "OK" ? 1 : 0));
        } else {
            for (int n = 0; n < 10 && problem.isEmpty(); ++n) {
                if (!CheckFrame(reply.line(n)) || reply.line(n).size() - 2 > kTextLimit)
                    problem = EngineTr::tr("The unit's reply was damaged (message %1): the messages were not "
                                           "read.")
                                  .arg(n);
            }
        }
        if (!problem.isEmpty()) {
            engine.reporter().transfer(false);
            dialogs().message(problem);
            *read = false;
            return;
        }
        fillMessages(link.RxMemo(), values);
        *read = true;
    });
}

OperationEnd WriteGateCodes(Engine& engine, const UnitSettings& values, int* failures, int rows)
{
    *failures = 0;
    // Nothing is written until every code box can be.
    const QStringList refused = refusedCodeBoxes(values);
    if (!refused.isEmpty()) {
        dialogs().message(
            EngineTr::tr("Nothing was written: these boxes hold no gate code (it starts with a digit): %1")
                .arg(refused.join(QStringLiteral(", "))));
        return OperationEnd::Stopped;
    }
    return engine.run(EngineTr::tr("Writing the gate codes"), [&] {
        Reporter& report = engine.reporter();
        report.waitCursor(true);
        bool cursorShown = true;
        const ScopeExit restore([&] {
            if (cursorShown)
                report.waitCursor(false);
        });
        const struct
        {
            const char* name;
            int firstBox;
        } codeRows[] = {{"p04", kGlobalBoxes}, {"p02", kIncomingBoxes}, {"p01", kSpeedBoxes}};
        for (const auto& row : codeRows) {
            if (!(rows & (1 << (row.firstBox / 3))))
                continue;
            QString data;
            for (int i = 0; i < 3; ++i)
                data += CodeToDevice(values.codes.at(row.firstBox + i));
            if (!WriteNamedVerified(engine.link(), row.name, toCodePage(data)))
                ++*failures;
        }
        report.waitCursor(false);
        cursorShown = false;
        if (*failures > 0)
            dialogs().message(EngineTr::tr("There were %1 Errors").arg(*failures));
    });
}

OperationEnd WriteMessages(Engine& engine, const UnitSettings& values, int* failures, int messages)
{
    *failures = 0;
    return engine.run(EngineTr::tr("Writing the messages"), [&] {
        DeviceLink& link = engine.link();
        const ScopeExit hide([&] { engine.reporter().transfer(false); });
        link.RxMemo().clear();
        engine.reporter().transfer(true);
        for (int n = 0; n < 10; ++n) {
            if (!(messages & (1 << n)))
                continue;
            QString data = values.messages.at(n).left(16);
            // The unit joins the two halves of a scrolling line at the 17th character.
            if ((n == 2 || n == 4) && !values.messages.at(n + 1).isEmpty())
                data = data.leftJustified(16, QLatin1Char(' '));
            if (!WriteNamedVerified(link, "m" + QByteArray::number(n) + " ", toCodePage(data)))
                ++*failures;
        }
        link.wait(kMessagesAfterUnits);
        engine.reporter().transfer(false);
        if (*failures > 0)
            dialogs().message(EngineTr::tr("There were %1 Errors").arg(*failures));
    });
}

QStringList SettingsProblems(const UnitSettings& values, const BuildProfile& profile, bool withRingCount)
{
    QStringList problems;
    for (int i : refusedCodeBoxIndexes(values)) {
        problems << EngineTr::tr("%1: \"%2\" is no gate code (it starts with a digit)")
                        .arg(EngineTr::tr(kCodeBoxNames[i]), values.codes.at(i));
    }
    const QList<Range> ranges = parameterRanges(profile);
    for (int i = 0; i < 9; ++i) {
        if (i == kRingCountBox && !withRingCount)
            continue;
        bool ok = false;
        const int v = values.parameters.at(i).trimmed().toInt(&ok);
        if (!ok || v < ranges.at(i).low || v > ranges.at(i).high) {
            problems << EngineTr::tr("%1: \"%2\" is not a whole number from %3 to %4")
                            .arg(kParameterNames[i], values.parameters.at(i))
                            .arg(ranges.at(i).low)
                            .arg(ranges.at(i).high);
        }
    }
    return problems;
}

ParameterLimits ParameterRange(const BuildProfile& profile, int box)
{
    const Range r = parameterRanges(profile).at(box);
    return {r.low, r.high};
}

QString ParameterBlock(const UnitSettings& values)
{
    QString block;
    for (int i = 0; i < 7; ++i)
        block += DecimalToDeviceHex(values.parameters.at(i));
    block += QStringLiteral("0000");
    block += DecimalToDeviceHex(values.parameters.at(7));
    block += QStringLiteral("00");
    block += DecimalToDeviceHex(values.parameters.at(8));
    int flags = values.globalCode ? 1 : 0;
    if (values.corvo1)
        flags += 2;
    block += DecimalToDeviceHex(QString::number(flags));
    int options = 0;
    for (int bit = 0; bit < 8; ++bit)
        options += values.options[bit] ? 1 << bit : 0;
    block += DecimalToDeviceHex(QString::number(options));
    return block;
}

OperationEnd WriteParameters(Engine& engine, UnitSettings& values, bool* failed, int speedDials, bool block)
{
    *failed = false;
    return engine.run(EngineTr::tr("Writing the parameters"), [&] {
        DeviceLink& link = engine.link();
        const BuildProfile& profile = engine.profile();
        const ScopeExit hide([&] { engine.reporter().transfer(false); });
        engine.reporter().transfer(true);

        // The parameters are checked (and clamped) before anything is sent: a box that holds no number stops
        // the write with nothing written, not after the speed dials.
        const QList<Range> ranges = parameterRanges(profile);
        for (int i = 0; i < 9; ++i)
            values.parameters[i] = ClampText(values.parameters.at(i), ranges[i].low, ranges[i].high);
        for (int n = 1; n <= 8; ++n) {
            if ((speedDials & (1 << (n - 1))) &&
                !WriteNamedVerified(link, "s" + QByteArray::number(n), toCodePage(values.speedDials.at(n - 1))))
                *failed = true;
        }
        if (!block) {
            engine.reporter().transfer(false);
            if (*failed)
                dialogs().warning(EngineTr::tr("There was an Error"));
            return;
        }
        UnitSettings sent = values;
        if (!profile.corvo1Option)
            sent.corvo1 = false;
        const QString block = ParameterBlock(sent);

        link.SendToDevice(AppendChecksum("wp00" + block.toLatin1()) + CR);
        link.wait(profile.waitAfterWriteParamsUnits);
        link.RxMemo().clear();
        link.SendToDevice(AppendChecksum("rp00") + CR);
        link.wait(profile.waitAfterReadParamsUnits);
        const QByteArray first = link.RxMemo().line(0);
        const QByteArray second = link.RxMemo().line(1);
        const QByteArray readBack =
            first.left(qMax<qsizetype>(0, first.size() - 2)) + second.left(qMax<qsizetype>(0, second.size() - 6));
        engine.reporter().transfer(false);
        if (readBack != block.toLatin1())
            *failed = true;
        if (*failed)
            dialogs().warning(EngineTr::tr("There was an Error"));
    });
}

OperationEnd ChangePin(Engine& engine, const QByteArray& digits, bool* programmed)
{
    *programmed = false;
    return engine.run(EngineTr::tr("Changing the PIN"), [&] {
        DeviceLink& link = engine.link();
        link.trace().setSecrets({link.PinText, digits});
        if (!WriteNamedVerified(link, "p03", digits, true)) {
            dialogs().message(EngineTr::tr("ERROR in Programming"));
            return;
        }
        // The write's own read-back matched: the unit holds the new PIN. The next log-on needs it, so the
        // remembered one follows at once, whatever the final check says.
        *programmed = true;
        link.PinText = digits;
        SettingsRecord remembered;
        if (readSettingsFile(&remembered) && remembered.remember && !remembered.pin.isEmpty()) {
            remembered.pin = digits;
            QString error;
            if (!writeSettingsFile(remembered, &error))
                dialogs().message(EngineTr::tr("The new PIN could not be remembered: %1").arg(error));
        }
        link.wait(kPinPauseUnits);
        link.RxMemo().clear();
        link.SendToDevice(AppendChecksum("rp03") + CR);
        link.wait(kPinPauseUnits);
        const QByteArray reply = link.RxMemo().line(0);
        const bool confirmed = CheckFrame(reply) && reply.left(reply.size() - 2) == digits;
        dialogs().message(confirmed
                              ? EngineTr::tr("NEW PIN Programmed")
                              : EngineTr::tr("NEW PIN Programmed") + QStringLiteral("\r\n") +
                                    EngineTr::tr("(the write was verified; the final check got no matching answer)"));
    });
}

void PackParameterRecord(const UnitSettings& values, ParameterRecord& record)
{
    for (int i = 0; i < 9; ++i)
        record.setCode(i, values.codes.at(i));
    for (int i = 0; i < 10; ++i)
        record.setMessage(i, values.messages.at(i));
    for (int i = 0; i < 8; ++i)
        record.setParameter(i, values.parameters.at(kRecordParameterBoxes[i]));
    for (int i = 0; i < 8; ++i)
        record.setOption(i, values.options[i]);
    record.setGlobalCode(values.globalCode);
    record.setCorvo1(values.corvo1);
    for (int n = 1; n <= 8; ++n)
        record.setSpeedDial(n, values.speedDials.at(n - 1));
}

void UnpackParameterRecord(const ParameterRecord& record, UnitSettings& values)
{
    for (int i = 0; i < 9; ++i)
        values.codes[i] = record.code(i);
    for (int i = 0; i < 10; ++i)
        values.messages[i] = record.message(i);
    for (int i = 0; i < 8; ++i)
        values.parameters[kRecordParameterBoxes[i]] = record.parameter(i);
    for (int i = 0; i < 8; ++i)
        values.options[i] = record.option(i);
    values.globalCode = record.globalCode();
    values.corvo1 = record.corvo1();
    for (int n = 1; n <= 8; ++n)
        values.speedDials[n - 1] = record.speedDial(n);
}

} // namespace vardex
