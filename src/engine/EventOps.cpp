#include "EventOps.h"

#include "Backups.h"
#include "Engine.h"
#include "EngineTr.h"
#include "directory/PhoneListCsv.h"
#include "events/EventCodec.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Failure.h"

#include <QLocale>
#include <QRegularExpression>

namespace vardex {

namespace {
constexpr int kClockUnits = 500;
constexpr int kEventsFirstUnits = 500;
constexpr int kEventsStepUnits = 500;
constexpr int kEventsSteps = 51;
constexpr int kClockSetSteps = 20;
constexpr int kClockSetStepUnits = 100;
// A unit keeps its last 75 events: the reply to "e" is a line for each and the "OK", given a line's room more.
constexpr int kUnitEventsKept = 75;
constexpr qsizetype kEventsReplyBytes = replyBytesOfLines(kUnitEventsKept + 2);

QString slice(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}

void downloadSteps(Engine& engine, EventDownload& result)
{
    DeviceLink& link = engine.link();
    Reporter& report = engine.reporter();
    MemTable& table = engine.eventTable();
    const ScopeExit always([&] {
        report.downloading(false);
        report.transfer(false);
    });

    link.RxMemo().clear();
    report.transfer(true);
    report.downloading(true);

    link.SendToDevice(QByteArray("t") + CR);
    link.wait(kClockUnits);
    const QByteArray clockLine = link.RxMemo().line(0);
    const QString clock = fromCodePage(clockLine);
    result.clocks.unitTime = FormatUnitTime(slice(clock, 9, 2) + slice(clock, 7, 2) + slice(clock, 5, 2));
    result.clocks.unitDate = FormatUnitDate(slice(clock, 11, 4));
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    result.clocks.computerTime = ClockTextForFile(locale.toString(now.time(), LongTimeFormat(locale)),
                                                  now.time().toString(QStringLiteral("HH:mm:ss")));
    result.clocks.computerDate = ClockTextForFile(locale.toString(now.date(), QLocale::ShortFormat),
                                                  now.date().toString(QStringLiteral("yyyy-MM-dd")));
    result.clockRead = true;
    result.clockSound = IsClockLine(clockLine);

    link.RxMemo().clear();
    link.RxBuffer.clear();
    link.RxMemo().addLine("Down loading data now");
    link.RxMemo().addLine("Please wait");
    // Only the reply to "e" may end the wait: the flag is cleared just before the send, so neither the
    // clock reply's "OK" nor a short log answered at once is misread.
    link.OkSeen = false;
    link.expectReply(kEventsReplyBytes, true);
    link.SendToDevice(QByteArray("e") + CR);
    {
        // The log's length is not known before its end: the events so far are counted, after the two lines
        // above and the reply's first line.
        ProgressMeter meter(report, QStringLiteral("events"), 0);
        link.wait(kEventsFirstUnits);
        for (int i = 0; i < kEventsSteps && !link.OkSeen; ++i) {
            meter.at(qMax(0, link.RxMemo().lineCount() - 3));
            link.wait(kEventsStepUnits);
        }
    }
    if (!link.OkSeen) {
        link.RxMemo().setText("Not on line");
        return;
    }

    table.close();
    DefineEventFields(table, engine.profile().resetTableOnDefine);
    table.open();
    table.emptyTable();
    const QList<QByteArray>& lines = link.RxMemo().lines();
    // The reply ends with "OK" on a line of its own: an event run into it ("...05OK") is an event lost.
    if (lines.isEmpty() || lines.last() != "OK")
        ++result.damaged;
    QList<QStringList> records;
    for (qsizetype i = 2; i + 1 < lines.size(); ++i) {
        if (!IsEventLine(lines.at(i)))
            ++result.damaged;
        const QString line = fromCodePage(lines.at(i));
        const QChar source = line.size() >= 6 ? line.at(5) : QChar();
        records.append({QString::number(i - 1), DecodeEventRoom(slice(line, 1, 4)).left(4), slice(line, 5, 1),
                        FormatUnitDate(slice(line, 7, 4)), FormatUnitTime(slice(line, 11, 6)),
                        source == QLatin1Char('0')   ? QStringLiteral("Remote")
                        : source == QLatin1Char('1') ? QStringLiteral("local")
                                                     : QStringLiteral("Error")});
    }
    table.appendRecords(records);
    table.first();
    if (!records.isEmpty()) {
        result.first = records.first().at(3) + QLatin1Char(' ') + records.first().at(4);
        result.last = records.last().at(3) + QLatin1Char(' ') + records.last().at(4);
    }
    result.online = true;
    result.events = static_cast<int>(records.size());
    if (!result.sound()) {
        // Shown as it came, so the page shows what is wrong; never kept as the unit's log.
        dialogs().message(EngineTr::tr("The event log arrived damaged (%1): it is shown as it came but not kept "
                                       "as a backup. Download it again.")
                              .arg(result.clockSound ? EngineTr::tr("%n line(s) are no event", nullptr, result.damaged)
                                                     : EngineTr::tr("the unit's clock did not come as a clock line")));
        return;
    }
    engine.backup(static_cast<int>(Backups::Kind::Events),
                  EventFileBytes(result.clocks, table, engine.profile().eventFileLimit));
}
} // namespace

EventDownload DownloadEvents(Engine& engine)
{
    EventDownload result;
    result.end = engine.run(EngineTr::tr("Downloading the events"), [&] { downloadSteps(engine, result); });
    return result;
}

OperationEnd SetUnitClock(Engine& engine)
{
    bool confirmed = false;
    const OperationEnd end = engine.run(EngineTr::tr("Setting the clock"), [&] {
        DeviceLink& link = engine.link();
        // The unit answers the clock-set with "OK", as it does a named write: only that reply may count.
        link.OkSeen = false;
        link.SendToDevice(AppendChecksum(ClockSetText(QDateTime::currentDateTime())) + CR);
        for (int i = 0; i < kClockSetSteps && !link.OkSeen; ++i)
            link.wait(kClockSetStepUnits);
        confirmed = link.OkSeen;
        if (!confirmed)
            dialogs().message(EngineTr::tr("The unit did not confirm the new time; it may still show the old one."));
    });
    return end == OperationEnd::Done && !confirmed ? OperationEnd::Failed : end;
}

QString LongTimeFormat(const QLocale& locale)
{
    // The long time format without its time zone ("t"): the clock line of the event file carries none.
    // Brackets that held only the zone ("H:mm:ss (t)") go with it, and so does punctuation left at an end.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*[(\\[]\\s*t+\\s*[)\\]]")));
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    format.remove(QRegularExpression(QStringLiteral("\\(\\s*\\)|\\[\\s*\\]")));
    static const QRegularExpression strayEnds(QStringLiteral("^[\\s,;.\\-/]+|[\\s,;\\-/]+$"));
    format.remove(strayEnds);
    return format.trimmed();
}

QString ClockTextForFile(const QString& text, const QString& fallback)
{
    // The file is written in the code page: digits of other scripts become ASCII ones, and a text that still
    // holds what the code page lacks (the names of a script's hours and minutes) gives way to the plain form.
    QString digits = text;
    for (QChar& c : digits) {
        if (c.isDigit() && c.unicode() > 0x7F)
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
    }
    QList<qsizetype> unmappable;
    toCodePage(digits, &unmappable);
    return unmappable.isEmpty() ? digits : fallback;
}

QByteArray EventFileBytes(const EventClocks& clocks, const MemTable& table, int limit)
{
    QByteArray out =
        "Vardex time when saved was: " + toCodePage(clocks.unitTime) + "  " + toCodePage(clocks.unitDate) + "\r\n";
    out += "Current time when Loaded was: " + toCodePage(clocks.computerTime) + "  " + toCodePage(clocks.computerDate) +
           "\r\n";
    return out + csv::write(table, limit);
}

} // namespace vardex
