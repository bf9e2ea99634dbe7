#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "Backups.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/WireText.h"

#include <QRegularExpression>
#include <QSet>

namespace vardex {

namespace {
constexpr int kClearPauseUnits = 10;
constexpr int kFirstWaitUnits = 300;
constexpr int kTickUnits = 100;
constexpr int kTickLimitDirect = 1500;
constexpr int kTickLimitRemote = 9000;
constexpr int kIdleTickLimit = 40;

// The count of records a download's first line gives: its one number, when it holds exactly one of at most
// four digits and no more than a unit holds; 0 otherwise (the line is free text to this program).
int CountInFirstLine(const QByteArray& line)
{
    static const QRegularExpression oneNumber(QStringLiteral("^\\D*(\\d{1,4})\\D*$"));
    const QRegularExpressionMatch m = oneNumber.match(QString::fromLatin1(line));
    const int count = m.hasMatch() ? m.captured(1).toInt() : 0;
    return count <= kMaxRecords ? count : 0;
}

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
        said << QStringLiteral("communication error");
    if (result.errors > 0)
        said << QStringLiteral("There were %1 ERROR").arg(result.errors);
    if (result.announced > 0 && result.announced != result.records)
        said << QStringLiteral("The unit announced %1 records.").arg(result.announced);
    if (!result.complete) {
        // Said alike in the window and on the command line: nothing here names a control of either.
        said << QStringLiteral("%1 records arrived: the list is incomplete and is not taken as the unit's list.")
                    .arg(result.records);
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
            if (const int count = CountInFirstLine(link.RxBuffer.left(at)); arrived == 0 && count > 0)
                meter.setTotal(count, false);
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
    if (!lines.isEmpty() && (holdsControlByte(lines.first()) || HoldsDirectoryRecord(lines.first())))
        ++result.errors;
    else if (!lines.isEmpty())
        result.announced = CountInFirstLine(lines.first());
    // Where the unit said how many, fewer or more is a list that lost or gained lines on the way.
    const bool asAnnounced = result.announced == 0 || result.announced == result.records;
    result.complete = link.OkSeen && !result.communicationError && result.errors == 0 && asAnnounced;
    return records;
}

bool downloadWhole(Engine& engine, const QString& advice, QList<QStringList>* records)
{
    DirectoryDownload download;
    const QList<QStringList> received = receiveDirectory(engine, download);
    if (!download.complete) {
        dialogs().message(QStringLiteral("The unit's list did not download completely (%1 records arrived): "
                                         "nothing was written.")
                              .arg(download.records) +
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
    return runOperation<DirectoryDownload>(engine, QStringLiteral("Downloading the phone list"), downloadSteps);
}

} // namespace vardex
