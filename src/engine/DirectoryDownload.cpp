#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "Backups.h"
#include "EngineTr.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/WireText.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace vardex {

namespace {
constexpr int kClearPauseUnits = 10;
constexpr int kFirstWaitUnits = 300;
constexpr int kTickUnits = 100;
constexpr int kTickLimitDirect = 1500;
constexpr int kTickLimitRemote = 9000;
constexpr int kIdleTickLimit = 40;

void keepDownload(Engine& engine, const QList<QStringList>& records)
{
    engine.lastDownload = phoneListOf(engine, records);
    engine.backup(static_cast<int>(Backups::Kind::PhoneList), engine.lastDownload);
}

void downloadSteps(Engine& engine, DirectoryDownload& result)
{
    DirectoryFlags& flags = engine.flags();
    MemTable& table = engine.directoryTable();
    const QList<QStringList> records = receiveDirectory(engine, result);
    flags.TableLoading = true;
    engine.resetDirectoryTable();
    table.appendRecords(records);
    flags.TableLoading = false;
    QStringList said;
    if (result.communicationError)
        said << EngineTr::tr("communication error");
    if (result.errors > 0)
        said << EngineTr::tr("There were %1 ERROR").arg(result.errors);
    if (result.announced > 0 && result.announced != result.records)
        said << EngineTr::tr("The unit announced %n record(s).", nullptr, result.announced);
    if (!result.complete) {
        // Said alike in the window and on the command line: nothing here names a control of either.
        said << EngineTr::tr("%n record(s) arrived: the list is incomplete and is not taken as the unit's list.",
                             nullptr, result.records);
    }
    if (!said.isEmpty())
        dialogs().message(said.join(QStringLiteral("\r\n")));

    table.first();
    flags.DirectoryInSync = result.complete;
    flags.ListIncomplete = !result.complete;
    if (result.complete) {
        keepDownload(engine, records);
        engine.syncBase = engine.lastDownload;
    }
}

} // namespace

QList<int> CountsInFirstLine(const QByteArray& line)
{
    // A count is the one number of at most four digits in a text, from 1 to what a unit holds. A line whose
    // checksum holds is read as a frame first, and as it came too: a raw "0595" is also the frame of "05".
    // A number lying wholly in the checksum is that checksum, not a count ("Directory2<" is framed free text).
    static const QRegularExpression oneNumber(QStringLiteral("^\\D*(\\d{1,4})\\D*$"));
    const bool framed = CheckFrame(line);
    QList<int> counts;
    for (const QByteArray& text : {framed ? FramePayload(line) : QByteArray(), line}) {
        const QRegularExpressionMatch m = oneNumber.match(QString::fromLatin1(text));
        if (!m.hasMatch() || (framed && m.capturedStart(1) >= line.size() - 2))
            continue;
        const int count = m.captured(1).toInt();
        if (count > 0 && count <= kMaxRecords && !counts.contains(count))
            counts.append(count);
    }
    return counts;
}

QList<QStringList> receiveDirectory(Engine& engine, DirectoryDownload& result)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();

    link.EchoOff = true;
    flags.TableLoading = true;
    bool cursorShown = false;
    bool blinking = false;
    const ScopeExit always([&] {
        report.transfer(false);
        if (cursorShown)
            report.waitCursor(false);
        if (blinking)
            report.downloading(false);
        report.ticks(-1);
        link.EchoOff = false;
        // Left in their resting state on every way out; the other commands expect it.
        flags.TableLoading = false;
    });

    link.RxMemo().clear();
    link.RxBuffer.clear();
    link.wait(kClearPauseUnits);
    // Only the reply to this command may count: the flag is cleared before the send, not after the first
    // wait, so a unit that answers at once (an empty directory) is not taken for a silent one.
    link.OkSeen = false;
    link.expectReply(kDirectoryReplyBytes, true);
    link.SendToDevice(QByteArray("d") + CR);
    report.transfer(true);
    report.waitCursor(true);
    cursorShown = true;
    report.downloading(true);
    blinking = true;
    report.ticks(0);
    // The records that came so far, of the count the reply's first line gives when it is a number, or else
    // of about as many as the unit held when this program last knew its list.
    const KnownList known = knownUnitList(engine);
    ProgressMeter meter(report, QStringLiteral("records"), static_cast<int>(known.records.size()), known.found);
    qsizetype counted = 0;
    int arrived = 0;
    const auto countLines = [&] {
        for (qsizetype at = link.RxBuffer.indexOf("\r\n", counted); at >= 0; at = link.RxBuffer.indexOf("\r\n", counted)) {
            if (arrived == 0) {
                // Of two readings the larger: a total outgrown would leave the meter with no end to count to.
                if (const QList<int> counts = CountsInFirstLine(link.RxBuffer.left(at)); !counts.isEmpty())
                    meter.setTotal(std::ranges::max(counts), false);
            }
            ++arrived;
            counted = at + 2;
        }
        if (arrived > 1 && !link.OkSeen)
            meter.at(arrived - 1);
    };
    link.wait(kFirstWaitUnits);

    const int limit = link.RemoteMode ? kTickLimitRemote : kTickLimitDirect;
    int ticks = 0;
    int idle = 0;
    while (!link.OkSeen && ticks <= limit) {
        link.wait(kTickUnits);
        if (link.RxActivity) {
            idle = 0;
        } else if (++idle > kIdleTickLimit) {
            result.communicationError = true;
            break;
        }
        ++ticks;
        report.ticks(ticks);
        countLines();
        link.RxActivity = false;
    }

    report.ticks(-1);
    link.RxMemo().setText(link.RxBuffer);

    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    const QList<QByteArray>& lines = link.RxMemo().lines();
    QList<QStringList> records;
    // Every line but the first and the closing "OK". A reply that stopped early has no "OK": its last line
    // is a record when it ended whole (with CR LF), and the broken piece of one otherwise.
    const bool closed = !lines.isEmpty() && lines.last() == "OK";
    const qsizetype end = closed || !link.RxMemo().text().endsWith("\r\n") ? lines.size() - 1 : lines.size();
    QSet<QString> slotsSeen;
    for (qsizetype i = 1; i < end; ++i) {
        const QByteArray& line = lines.at(i);
        if (!CheckFrame(line) || !IsDirectoryLine(line.left(line.size() - 2))) {
            ++result.errors;
            continue;
        }
        const QStringList record = DirectoryRecordOf(line.left(line.size() - 2), digitsOnly);
        // A slot holds one record: a second line for it (a doubled line) is damage, not a resident.
        if (slotsSeen.contains(record.value(kAddrField))) {
            ++result.errors;
            continue;
        }
        slotsSeen.insert(record.value(kAddrField));
        records.append(record);
    }
    result.records = static_cast<int>(records.size());
    // The first line is the unit's own text, perhaps with the count: damaged too when it holds a control byte
    // or a record (the line end between them lost, and with it the record and the count).
    QList<int> counts;
    if (!lines.isEmpty() && (holdsControlByte(lines.first()) || HoldsDirectoryRecord(lines.first())))
        ++result.errors;
    else if (!lines.isEmpty())
        counts = CountsInFirstLine(lines.first());
    // Where the unit said how many, fewer or more is a list that lost or gained lines on the way. A line that
    // reads two ways makes the list whole only at one of its counts (its ambiguity never excuses a lost line);
    // the count said is the one nearest to what came.
    if (!counts.isEmpty())
        result.announced = std::ranges::min(counts, {}, [&](int c) { return std::abs(c - result.records); });
    const bool asAnnounced = counts.isEmpty() || result.announced == result.records;
    result.complete = link.OkSeen && !result.communicationError && result.errors == 0 && asAnnounced;
    return records;
}

bool downloadWhole(Engine& engine, const QString& advice, QList<QStringList>* records)
{
    DirectoryDownload download;
    const QList<QStringList> received = receiveDirectory(engine, download);
    if (!download.complete) {
        dialogs().message(EngineTr::tr("The unit's list did not download completely (%n record(s) arrived): "
                                       "nothing was written.",
                                       nullptr, download.records) +
                          advice);
        return false;
    }
    keepDownload(engine, received);
    if (records)
        *records = received;
    return true;
}

DirectoryDownload DownloadDirectory(Engine& engine)
{
    return runOperation<DirectoryDownload>(engine, EngineTr::tr("Downloading the phone list"), downloadSteps);
}

} // namespace vardex
