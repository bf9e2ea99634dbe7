/*
 * Moves the whole phone list between the unit and the engine's directory table, and writes or
 * erases single records on the unit. Both transfers run their steps inside engine.run and fill a
 * result that lives outside the steps, so the counts reached so far survive a cancel. They share
 * state through the engine: a complete download marks the directory in sync and keeps its text in
 * lastDownload, which an upload backs up before it erases, while an incomplete one makes the
 * upload ask an extra question. ScopeExit guards put the display, the table controls and the flags
 * back on early returns.
 */
#include "DirectoryOps.h"

#include "DirectoryCodec.h"
#include "DirectoryTable.h"
#include "PhoneListCsv.h"
#include "link/Backups.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Engine.h"
#include "link/Failure.h"
#include "link/VerifiedWrite.h"

namespace vardex {

namespace {
constexpr int kClearPauseUnits = 10;
constexpr int kFirstWaitUnits = 300;
constexpr int kTickUnits = 100;
constexpr int kTickLimitDirect = 1500;
constexpr int kTickLimitRemote = 9000;
// Silent ticks in a row that are tolerated; the next one gives up, so 41 ticks of 100 units
// without traffic end a download. The two limits above bound the whole transfer instead, however
// busy the line is.
constexpr int kIdleTickLimit = 40;

constexpr int kQuestionAbove = 100;
constexpr int kSortPauseUnits = 100;
constexpr int kEraseTries = 3;
constexpr int kEraseFirstUnits = 1000;
constexpr int kEraseStepUnits = 1000;
constexpr int kEraseSteps = 12;
constexpr int kWriteCalls = 5;
constexpr int kAfterFailureUnits = 1000;
constexpr int kMaxRecords = 1000;
constexpr int kMaxErrorRecords = 20;
constexpr int kWriteThroughTries = 5;

void downloadSteps(Engine& engine, DirectoryDownload& result)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();
    MemTable& table = engine.directoryTable();

    link.EchoOff = true;
    flags.TableLoading = true;
    // These two record what has been switched on so far, so the guard undoes no more than that
    // when the first wait is left early.
    bool cursorShown = false;
    bool blinking = false;
    const ScopeExit always([&] {
        report.transfer(false);
        if (cursorShown)
            report.waitCursor(false);
        if (blinking)
            report.downloading(false);
        report.progress(-1, 0);
        link.EchoOff = false;
        // Left in their resting state on every way out; the other commands expect it.
        flags.TableLoading = false;
    });

    // The reply is later taken from RxBuffer as a whole, so anything left from an earlier command
    // would be read as lines of the list.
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
    report.progress(0, 0);
    link.wait(kFirstWaitUnits);

    const int limit = link.RemoteMode ? kTickLimitRemote : kTickLimitDirect;
    int ticks = 0;
    int idle = 0;
    // Ends on the unit's "OK", on too long a silence, or at the tick limit. Silence alone sets
    // communicationError; at the tick limit it is the missing "OK" that makes the result
    // incomplete.
    while (!link.OkSeen && ticks <= limit) {
        link.wait(kTickUnits);
        if (link.RxActivity) {
            idle = 0;
        } else if (++idle > kIdleTickLimit) {
            result.communicationError = true;
            break;
        }
        ++ticks;
        report.progress(ticks, 0);
        // Cleared at the end of each tick, so the next one counts as busy only for what arrives
        // during its own wait.
        link.RxActivity = false;
    }

    report.progress(-1, 0);
    link.RxMemo().setText(link.RxBuffer);
    // From here the old list is gone, even if the reply turns out to be broken; a cancel during
    // the waits above still leaves it in place.
    engine.resetDirectoryTable();

    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    const QList<QByteArray>& lines = link.RxMemo().lines();
    QList<QStringList> records;
    // Every line but the first and the closing "OK". A reply that stopped early has no "OK": its last line
    // is a record when it ended whole (with CR LF), and the broken piece of one otherwise.
    const bool closed = !lines.isEmpty() && lines.last() == "OK";
    const qsizetype end = closed || !link.RxMemo().text().endsWith("\r\n") ? lines.size() - 1 : lines.size();
    for (qsizetype i = 1; i < end; ++i) {
        const QByteArray& line = lines.at(i);
        if (!CheckFrame(line)) {
            ++result.errors;
            continue;
        }
        // The frame check needs the whole line, so its last two bytes are cut only now, and as
        // bytes, before the code page conversion.
        const DirectoryLineParts p = ParseDirectoryLine(fromCodePage(line.left(line.size() - 2)));
        // The values go in by position, so they must keep the directory's field order: name, room,
        // phone, three codes, address.
        records.append({p.name, DecodeDigits(p.room), digitsOnly ? DecodeDigits(p.phone) : DecodePhone(p.phone),
                        DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), p.address});
    }
    table.appendRecords(records);
    result.records = static_cast<int>(records.size());
    // One bad line is enough to fail this: 300 records with one bad checksum give 299 records, 1
    // error and an incomplete list.
    result.complete = link.OkSeen && !result.communicationError && result.errors == 0;
    QStringList said;
    if (result.communicationError)
        said << QStringLiteral("communication error");
    if (result.errors > 0)
        said << QStringLiteral("There were %1 ERROR").arg(result.errors);
    if (!result.complete) {
        said << QStringLiteral("%1 records arrived: the list is incomplete. It is not taken as the unit's list, "
                               "and Write Each Change stays off.")
                    .arg(result.records);
    }
    if (!said.isEmpty())
        dialogs().message(said.join(QStringLiteral("\r\n")));

    flags.TableLoading = false;
    table.first();
    flags.DirectoryInSync = result.complete;
    flags.ListIncomplete = !result.complete;
    // After an incomplete download lastDownload stays as it was, so the next upload still backs up
    // the last list that came whole.
    if (result.complete) {
        // Kept as the window's Save would write it, and as what a later upload replaces.
        engine.lastDownload = csv::write(table, engine.profile().phoneListFileLimit);
        engine.backup(static_cast<int>(Backups::Kind::PhoneList), engine.lastDownload);
    }
}

// Nothing is sent to the unit before the questions are answered and the table is sorted and
// renumbered. From the erase on, the unit's list is only what the write loop has put back.
void uploadSteps(Engine& engine, DirectoryUpload& result)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();
    MemTable& table = engine.directoryTable();

    const int n = table.recordCount();
    result.total = n;
    if (flags.ListIncomplete &&
        !dialogs().question(QStringLiteral("This list came from a download that did not complete: the residents "
                                           "that did not arrive will be erased from the Vardex.\r\nContinue?"),
                            QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    if (n > kQuestionAbove) {
        // The casts cut off the fraction, so the added halves round to the nearest minute, with
        // one more minute for a direct link. For 300 records that is 6.5, shown as 6, by modem and
        // 3.5, shown as 3, direct.
        const QString question =
            link.RemoteMode
                ? QStringLiteral("Modem Transfer of this data may take \r\n%1 minutes, Continue?")
                      .arg(static_cast<int>(n / 50.0 + 0.5))
                : QStringLiteral("Estimated time %1 minutes,\r\nContinue?").arg(static_cast<int>(n / 150.0 + 1.5));
        if (!dialogs().question(question, QuestionKind::Information)) {
            result.end = OperationEnd::Stopped;
            return;
        }
    }
    if (!dialogs().question(
            QStringLiteral("This will replace ALL numbers currently\r\nstored in the Vardex, Continue?"),
            QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    report.status(QStringLiteral("Sorting"));
    link.wait(kSortPauseUnits);
    table.sortOn(QStringLiteral("Name"));
    table.first();
    table.disableControls();
    // Cleared once the controls are enabled by hand below, so the guard acts only when the sorting
    // or renumbering is left early.
    bool linksSuspended = true;
    const ScopeExit resumeLinks([&] {
        if (linksSuspended)
            table.enableControls();
    });
    report.status(QStringLiteral("Sorting Addresses"));
    link.wait(kSortPauseUnits);
    // An empty table stops here, ahead of the erase, so it never clears the unit. The write loop
    // below relies on this too, as it handles a record before it tests for the end.
    if (table.recordCount() == 0) {
        result.end = OperationEnd::Stopped;
        return;
    }

    // Renumber in name order from the first slot. Records past the last slot lose their address: an old one
    // now belongs to another record, and a later OK or Delete would overwrite or erase that resident.
    int slot = kFirstSlot;
    table.first();
    while (!table.eof()) {
        table.edit();
        // Slots follow the order of the sort above, so the sort must come first. Only addr is
        // edited, not the sort field, so the order being walked stays the same.
        table.setValue(QStringLiteral("addr"), slot <= kLastSlot ? slotAddressText(slot) : QString());
        table.post();
        table.next();
        if (slot > kLastSlot)
            ++result.leftOut;
        slot += kSlotStep;
    }
    table.enableControls();
    linksSuspended = false;

    // What the unit holds now, as this session last read it, is kept before the erase.
    if (!engine.lastDownload.isEmpty())
        engine.backup(static_cast<int>(Backups::Kind::BeforeUpload), engine.lastDownload);

    // Hidden on every way out, a cancel during the erase included.
    const ScopeExit hideTransfer([&report] { report.transfer(false); });
    report.transfer(true);
    report.status(QStringLiteral("Erasing Current phone List"));
    link.OkSeen = false;
    // Only an "OK" counts as erased; other traffic merely ends the waiting of that try and leads
    // to the next one.
    for (int attempt = 0; attempt < kEraseTries && !link.OkSeen; ++attempt) {
        // Cleared just before the send, not after the first wait, so a quick erase is not missed.
        link.OkSeen = false;
        link.RxActivity = false;
        link.SendToDevice(AppendChecksum("f5a") + CR);
        link.wait(kEraseFirstUnits);
        for (int step = 0; step < kEraseSteps; ++step) {
            link.wait(kEraseStepUnits);
            // Traffic during the first wait ends the try after one step, 2000 units in all; a
            // silent try lasts 1000 + 12 * 1000 = 13000.
            if (step < kEraseSteps - 1 && link.RxActivity)
                break;
        }
    }
    report.transfer(false);
    if (!link.OkSeen) {
        dialogs().message(QStringLiteral("Could not clear All\r\nRecheck connection"));
        result.end = OperationEnd::Stopped;
        return;
    }

    report.transfer(true);
    report.status(QStringLiteral("Rewriting Phone List"));
    report.waitCursor(true);
    // The write loop moves the table's own cursor through every record, so edits stop following it
    // and the controls stay disabled until the finish guard runs.
    flags.EditsFollowCursor = false;
    table.disableControls();
    const ScopeExit finish([&] {
        report.transfer(false);
        report.progress(-1, 0);
        table.enableControls();
        flags.EditsFollowCursor = true;
        report.waitCursor(false);
    });
    table.first();
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    const int total = qMin(table.recordCount(), kMaxRecords);
    // Stops early once a 21st record has needed a second write; the records behind it are then
    // reported as not tried.
    do {
        // An empty room goes back as the unit sent it ("????"), without the number check's message.
        const QString room = table.value(QStringLiteral("Roomnumber"));
        const QString text = BuildRecordText(
            room.isEmpty() ? room : RoomDigits(NumericOrZero(room)), table.value(QStringLiteral("code1")),
            table.value(QStringLiteral("code2")), table.value(QStringLiteral("code3")),
            table.value(QStringLiteral("Phnumber")), table.value(QStringLiteral("Name")), digitsOnly);
        const QByteArray address = table.value(QStringLiteral("addr")).toLatin1();
        bool held = false;
        // A record adds at most one to errors, on its first failed call, however many follow. Held
        // on the third call it counts 1 error and 0 failed; after five failed calls it counts 1 in
        // both.
        for (int call = 0; call < kWriteCalls && !held; ++call) {
            held = WriteAndVerify(link, address, toCodePage(text));
            if (held)
                break;
            if (call == 0)
                ++result.errors;
            link.SendToDevice(QByteArray(1, CR));
            link.wait(kAfterFailureUnits);
        }
        if (!held)
            ++result.failed;
        table.next();
        // Counts records tried, the failed ones included; UploadCounts subtracts those to get the
        // number written.
        ++result.records;
        report.progress(result.records, total);
    } while (!table.eof() && result.records < kMaxRecords && link.LoggedOn && result.errors <= kMaxErrorRecords);

    report.transfer(false);
    QStringList said;
    if (result.errors > 0)
        said << QStringLiteral("There was %1 error(s)").arg(result.errors);
    if (!result.complete())
        said << UploadCounts(result);
    if (!said.isEmpty())
        dialogs().message(said.join(QStringLiteral("\r\n")));
    flags.DirectoryInSync = result.complete();
}

} // namespace

DirectoryDownload DownloadDirectory(Engine& engine)
{
    DirectoryDownload result;
    const OperationEnd end =
        engine.run(QStringLiteral("Downloading the phone list"), [&] { downloadSteps(engine, result); });
    if (end != OperationEnd::Done)
        result.end = end;
    return result;
}

DirectoryUpload UploadDirectory(Engine& engine)
{
    DirectoryUpload result;
    const OperationEnd end = engine.run(QStringLiteral("Writing the phone list"), [&] { uploadSteps(engine, result); });
    // The steps set Stopped themselves when a question is declined, and the run can still end as
    // Done. Copying only other ends keeps that Stopped from being overwritten.
    if (end != OperationEnd::Done)
        result.end = end;
    return result;
}

// Repeats the write at once, without the carriage return and pause the upload puts between its
// calls, and shows the message only after the fifth failure.
bool WriteRecordThrough(Engine& engine, const QString& address, const QString& text)
{
    for (int i = 0; i < kWriteThroughTries; ++i) {
        if (WriteAndVerify(engine.link(), address.toLatin1(), toCodePage(text)))
            return true;
    }
    dialogs().message(QStringLiteral("Failed to Write"));
    return false;
}

// Writes an empty text to the slot and verifies it, in a single call: a failure is reported at
// once, without the repeats a record write gets.
bool EraseRecordThrough(Engine& engine, const QString& address)
{
    if (WriteAndVerify(engine.link(), address.toLatin1(), QByteArray()))
        return true;
    dialogs().message(QStringLiteral("Failed to Write"));
    return false;
}

// Written, failed, not tried and left out add up to the total. With 1003 records, 3 left out, 1000
// tried and 2 failed, it says 998 of 1003 written, 2 failed, 0 not tried, 3 left out.
QString UploadCounts(const DirectoryUpload& upload)
{
    QString text = QStringLiteral("%1 of %2 records written, %3 failed, %4 not tried")
                       .arg(upload.records - upload.failed)
                       .arg(upload.total)
                       .arg(upload.failed)
                       .arg(upload.total - upload.records - upload.leftOut);
    if (upload.leftOut > 0)
        text += QStringLiteral(", %1 left out (the unit holds 1000)").arg(upload.leftOut);
    return text + QLatin1Char('.');
}

} // namespace vardex
