#include "DirectoryOps.h"

#include "Backups.h"
#include "Engine.h"
#include "UnitLikeness.h"
#include "UploadJournal.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Failure.h"
#include "link/VerifiedWrite.h"
#include "link/WireText.h"

#include <QFile>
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

const QString kIncompleteListQuestion = QStringLiteral(
    "This list came from a download that did not complete: the residents that did not arrive will be erased "
    "from the Vardex.\r\nContinue?");

// The unit's list as this program last knew it: this session's download, else the newest backup of the unit.
struct KnownList
{
    bool found = false;
    QString source;
    QList<QStringList> records;
};

// The count of records a download's first line gives: its one number, when it holds exactly one of at most
// four digits and no more than a unit holds; 0 otherwise (the line is free text to this program).
int CountInFirstLine(const QByteArray& line)
{
    static const QRegularExpression oneNumber(QStringLiteral("^\\D*(\\d{1,4})\\D*$"));
    const QRegularExpressionMatch m = oneNumber.match(QString::fromLatin1(line));
    const int count = m.hasMatch() ? m.captured(1).toInt() : 0;
    return count <= kMaxRecords ? count : 0;
}

KnownList knownUnitList(Engine& engine)
{
    if (!engine.lastDownload.isEmpty())
        return {true, QStringLiteral("the unit's list as downloaded in this session"),
                PhoneListRecords(engine.lastDownload)};
    const QString unit = engine.unitName();
    for (const Backups::Entry& e : Backups::list({Backups::Kind::PhoneList, Backups::Kind::BeforeUpload})) {
        if (e.unit != unit)
            continue;
        QFile file(e.path);
        if (file.open(QIODevice::ReadOnly)) {
            return {true,
                    QStringLiteral("the newest backup of this unit (%1)")
                        .arg(e.when.toString(QStringLiteral("yyyy-MM-dd hh:mm"))),
                    PhoneListRecords(file.readAll())};
        }
    }
    return {};
}

// Sends "d" and reads the reply into records (field order, the address last); says nothing. The table is
// not touched.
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

// A complete download is what the unit holds: kept as the window's Save would write it, in a backup and as
// what a later upload replaces.
QByteArray phoneListOf(Engine& engine, const QList<QStringList>& records)
{
    return PhoneListBytes(records, engine.profile().phoneListFileLimit);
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

// The unit's list before a write: kept as a backup when it came whole; otherwise the message says how much
// arrived and that nothing was written (`advice` after it), and the result is false.
bool downloadWhole(Engine& engine, const QString& advice, QList<QStringList>* records = nullptr)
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

// The review of a write: the counts, the first problems of the list, and every change and problem in the
// details.
UploadReview withProblems(QStringList summary, QStringList details, const ListReport& problems)
{
    if (!problems.problems.isEmpty()) {
        summary.append(QStringLiteral("The list has %1 problem(s):").arg(problems.problems.size()));
        summary.append(problems.text(10));
        details.append(QStringLiteral("Problems:"));
        details.append(problems.text(static_cast<int>(problems.problems.size())));
    }
    return {summary.join(QStringLiteral("\r\n")), details.join(QStringLiteral("\r\n")), false};
}

UploadReview reviewOf(Engine& engine, const QString& what)
{
    const MemTable& table = engine.directoryTable();
    const KnownList known = knownUnitList(engine);
    const ListReport problems = CheckTableList(table, engine.profile().digitsOnlyPhone);
    QStringList summary{what.arg(table.recordCount())};
    QStringList details;
    if (known.found) {
        const ListDiff diff = CompareLists(known.records, TableRecords(table));
        summary.append(QStringLiteral("Against %1 (%2 records): %3.")
                           .arg(known.source)
                           .arg(known.records.size())
                           .arg(diff.summary()));
        details = diff.lines;
    } else {
        summary.append(QStringLiteral("There is no download or backup of this unit to compare with."));
    }
    UploadReview review = withProblems(summary, details, problems);
    review.offerDownload = engine.lastDownload.isEmpty();
    return review;
}

// Shows what the upload does before anything is erased; with the user's leave, downloads the unit's list
// first (kept as a backup) and shows the comparison with it. Done to go on; Stopped when the user says no,
// Failed when the download first did not complete (nothing was written).
OperationEnd lookBeforeWriting(Engine& engine, const QString& what)
{
    bool downloadFirst = false;
    if (!dialogs().reviewUpload(reviewOf(engine, what), &downloadFirst))
        return OperationEnd::Stopped;
    if (!downloadFirst)
        return OperationEnd::Done;
    engine.reporter().status(QStringLiteral("Downloading the unit's list first"));
    if (!downloadWhole(engine, QString()))
        return OperationEnd::Failed;
    return dialogs().reviewUpload(reviewOf(engine, what), &downloadFirst) ? OperationEnd::Done : OperationEnd::Stopped;
}

// When the unit's list as last known differs from the table in few records (or none), Sync does the job
// without the erase, in a fraction of the time: it is offered first, as the default, with WriteAllData one
// click away. Done to go on with WriteAllData; Stopped for Sync (`syncInstead`) or a cancel.
OperationEnd offerSync(Engine& engine, bool* syncInstead)
{
    const MemTable& table = engine.directoryTable();
    const int n = table.recordCount();
    const KnownList known = knownUnitList(engine);
    if (!known.found || n == 0)
        return OperationEnd::Done;
    const ListDiff diff = CompareLists(known.records, TableRecords(table));
    const int differ = diff.added + diff.changed + diff.removed;
    if (differ * 4 > n)
        return OperationEnd::Done;
    const QString found =
        differ == 0 ? QStringLiteral("The unit already holds this list, by %1.").arg(known.source)
                    : QStringLiteral("Only %1 record(s) of this list differ from %2 (%3).")
                          .arg(differ)
                          .arg(known.source)
                          .arg(diff.summary());
    const int choice = dialogs().askButtons(
        found + QStringLiteral("\r\nSync to Unit writes only the slots that differ and erases nothing. "
                               "WriteAllData erases the unit's directory and writes all %1 records.")
                    .arg(n),
        {QStringLiteral("Sync to Unit"), QStringLiteral("WriteAllData")}, 1);
    if (choice == 1)
        return OperationEnd::Done;
    *syncInstead = choice == 0;
    return OperationEnd::Stopped;
}

// The journal of an upload to the unit the engine reaches, begun now.
UploadJournal newJournal(Engine& engine, const QString& operation, int total)
{
    UploadJournal journal;
    journal.unit = engine.unitName();
    journal.label = engine.unitLabel();
    journal.operation = operation;
    journal.started = QDateTime::currentDateTime();
    journal.total = total;
    return journal;
}

// Keeps the journal of an upload before its first write; a journal that cannot be written is said and the
// user chooses whether to go on without it.
bool beginJournal(UploadJournal& journal)
{
    QString error;
    if (journal.begin(&error))
        return true;
    return dialogs().question(QStringLiteral("The record of this upload could not be kept (%1): if the program or the "
                                             "line dies mid-way, nothing will say what was left to write. Go on?")
                                  .arg(error),
                              QuestionKind::Confirmation);
}

void uploadSteps(Engine& engine, DirectoryUpload& result)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();
    MemTable& table = engine.directoryTable();

    const int n = table.recordCount();
    result.total = n;
    result.end = offerSync(engine, &result.syncInstead);
    if (result.end != OperationEnd::Done)
        return;
    result.end = lookBeforeWriting(
        engine, QStringLiteral("WriteAllData erases the unit's directory and writes the %1 records of this list."));
    if (result.end != OperationEnd::Done)
        return;
    if (flags.ListIncomplete && !dialogs().question(kIncompleteListQuestion, QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    if (n > kQuestionAbove) {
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
    bool linksSuspended = true;
    const ScopeExit resumeLinks([&] {
        if (linksSuspended)
            table.enableControls();
    });
    report.status(QStringLiteral("Sorting Addresses"));
    link.wait(kSortPauseUnits);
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
        result.backup = engine.backup(static_cast<int>(Backups::Kind::BeforeUpload), engine.lastDownload);

    // From here the unit changes: what it is to hold is kept first, so that a cut upload can be finished.
    // The journals an earlier cut upload to this unit left are finished with this one; another unit's, on the
    // same port, are not this upload's to end.
    const JournalsHere earlier = SortJournals(engine);
    UploadJournal journal = newJournal(engine, QStringLiteral("WriteAllData"), qMin(n, kMaxRecords));
    journal.intended = csv::write(table, engine.profile().phoneListFileLimit);
    journal.base = phoneListOf(engine, {});
    journal.held = engine.lastDownload;
    if (!beginJournal(journal)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    // Hidden on every way out, a cancel during the erase included.
    const ScopeExit hideTransfer([&report] { report.transfer(false); });
    report.transfer(true);
    report.status(QStringLiteral("Erasing Current phone List"));
    link.OkSeen = false;
    for (int attempt = 0; attempt < kEraseTries && !link.OkSeen; ++attempt) {
        // Cleared just before the send, not after the first wait, so a quick erase is not missed.
        link.OkSeen = false;
        link.RxActivity = false;
        result.eraseSent = true;
        link.SendToDevice(AppendChecksum("f5a") + CR);
        link.wait(kEraseFirstUnits);
        for (int step = 0; step < kEraseSteps; ++step) {
            link.wait(kEraseStepUnits);
            if (step < kEraseSteps - 1 && link.RxActivity)
                break;
        }
    }
    report.transfer(false);
    if (!link.OkSeen) {
        dialogs().message(QStringLiteral("Could not clear All\r\nRecheck connection"));
        result.end = OperationEnd::Failed;
        return;
    }

    result.erased = true;
    journal.advance(0);
    report.transfer(true);
    report.status(QStringLiteral("Rewriting Phone List"));
    report.waitCursor(true);
    flags.EditsFollowCursor = false;
    table.disableControls();
    const ScopeExit finish([&] {
        report.transfer(false);
        table.enableControls();
        flags.EditsFollowCursor = true;
        report.waitCursor(false);
    });
    table.first();
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    const int total = qMin(table.recordCount(), kMaxRecords);
    ProgressMeter meter(report, QStringLiteral("records"), total);
    do {
        // An empty room goes back as the unit sent it ("????"), without the number check's message.
        const QString room = table.value(QStringLiteral("Roomnumber"));
        const QString text = BuildRecordText(
            room.isEmpty() ? room : RoomDigits(NumericOrZero(room)), table.value(QStringLiteral("code1")),
            table.value(QStringLiteral("code2")), table.value(QStringLiteral("code3")),
            table.value(QStringLiteral("Phnumber")), table.value(QStringLiteral("Name")), digitsOnly);
        const QByteArray address = table.value(QStringLiteral("addr")).toLatin1();
        bool held = false;
        result.cutMidWrite = true; // until the write and its read-back have ended, one way or the other
        for (int call = 0; call < kWriteCalls && !held; ++call) {
            held = WriteAndVerify(link, address, toCodePage(text));
            if (held)
                break;
            if (call == 0)
                ++result.errors;
            link.SendToDevice(QByteArray(1, CR));
            link.wait(kAfterFailureUnits);
        }
        result.cutMidWrite = false;
        if (!held)
            ++result.failed;
        table.next();
        ++result.records;
        journal.advance(result.records - result.failed, held ? QString::fromLatin1(address) : QString());
        meter.at(result.records);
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
    if (result.writesHeld()) { // nothing is left to finish, and an earlier cut upload to this unit is replaced
        journal.finish();
        for (const UploadJournal& own : earlier.own)
            own.finish();
    }
    if (result.complete()) { // the unit now holds the table
        engine.lastDownload = csv::write(table, engine.profile().phoneListFileLimit);
        engine.syncBase = engine.lastDownload;
        engine.recordHistory(QStringLiteral("upload"), static_cast<int>(Backups::Kind::PhoneList), engine.lastDownload);
    }
}

// Settles the slots both the keypad and the list changed, by `rule`; false when they stop the sync.
bool settleConflicts(const ThreeWayMerge& merge, ConflictRule rule, KeepSide* keep, DirectorySync& result)
{
    result.conflicts = static_cast<int>(merge.conflicts.size());
    for (const SlotConflict& c : merge.conflicts)
        result.conflictLines.append(DescribeConflict(c));
    if (merge.conflicts.isEmpty() || rule == ConflictRule::KeepMine)
        return true;
    if (rule == ConflictRule::KeepUnit) {
        *keep = KeepSide::Unit;
        return true;
    }
    constexpr int kShown = 10;
    QString text = QStringLiteral("%1 slot(s) were changed both on the unit's keypad and in this list:\r\n%2")
                       .arg(merge.conflicts.size())
                       .arg(result.conflictLines.mid(0, kShown).join(QStringLiteral("\r\n")));
    if (merge.conflicts.size() > kShown)
        text += QStringLiteral("\r\nand %1 more").arg(merge.conflicts.size() - kShown);
    if (rule == ConflictRule::Refuse) {
        dialogs().message(text + QStringLiteral("\r\nNothing was written."));
        return false;
    }
    if (dialogs().question(text + QStringLiteral("\r\nWrite this list's version over the keypad's changes?"),
                           QuestionKind::Confirmation))
        return true;
    *keep = KeepSide::Unit;
    return dialogs().question(QStringLiteral("Keep the unit's version of these slots and write the rest of the list?"),
                              QuestionKind::Confirmation);
}

void syncSteps(Engine& engine, DirectorySync& result, ConflictRule rule)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();
    MemTable& table = engine.directoryTable();
    const bool digitsOnly = engine.profile().digitsOnlyPhone;

    if (flags.ListIncomplete && !dialogs().question(kIncompleteListQuestion, QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    QList<QStringList> list = TableRecords(table);
    const QByteArray base = engine.syncBase;
    report.status(QStringLiteral("Downloading the unit's list"));
    QList<QStringList> unit;
    if (!downloadWhole(engine, QStringLiteral(" Check the line and Sync again."), &unit)) {
        result.end = OperationEnd::Failed;
        return;
    }
    const auto keysOf = [digitsOnly](const QList<QStringList>& records) {
        QStringList keys;
        for (const QStringList& r : records)
            keys.append(StoredRecordText(r, digitsOnly));
        return keys;
    };
    const QStringList unitKeys = keysOf(unit);
    QStringList listKeys = keysOf(list);
    // The journals an earlier cut upload to this unit left, told by the list just downloaded: finished with
    // this sync. Another unit's, on the same port, stay for it.
    QList<UploadJournal> earlier;
    for (const UploadJournal& j : UploadJournal::of(engine.unitName())) {
        if (CompareWithList(ExpectationsOf(j, digitsOnly), unit, digitsOnly).same())
            earlier.append(j);
    }

    KeepSide keep = KeepSide::Mine;
    // With a base (the unit's list the table started from), the keypad's changes since are kept: the sync
    // goes towards the list merged with them, and a slot both changed is settled first.
    if (!base.isEmpty()) {
        const QList<QStringList> baseRecords = PhoneListRecords(base);
        const QStringList baseKeys = keysOf(baseRecords);
        ThreeWayMerge merge = MergeThreeWay(baseRecords, unit, list, baseKeys, unitKeys, listKeys, keep);
        if (!settleConflicts(merge, rule, &keep, result)) {
            result.end = OperationEnd::Stopped;
            return;
        }
        if (keep == KeepSide::Unit)
            merge = MergeThreeWay(baseRecords, unit, list, baseKeys, unitKeys, listKeys, keep);
        result.keptFromUnit = merge.keptFromUnit;
        list = merge.target;
        listKeys = keysOf(list);
    }

    // One pairing for the look before writing and for the writes: the user approves what is sent.
    const RecordMatch match = MatchBySlot(unit, list, unitKeys, listKeys);
    const ListDiff diff = DescribeMatch(unit, list, match);

    // The writes, in the order that keeps this promise wherever they are cut (a write refused, the line
    // silent or gone, the program killed): every resident of the list that the unit held is on it, as
    // before or as meant, and no slot outside these writes changes.
    //  1. changed records, each in its own slot: one write takes it from before to as meant;
    //  2. added records into slots no one holds: the slot the record names when it is free (the rest of a
    //     cut upload goes back where it was planned), else the first free one;
    //  3. added records into the slots of residents the list dropped (only once the free slots are used up);
    //  4. the empty writes of the dropped residents' slots that are left, last.
    // A resident of the list is never written into another resident's slot, and never blanked.
    struct Write
    {
        QString address;
        int record; // index in `list`, -1 for the empty write
    };
    QList<Write> writes;
    for (const auto& [u, l] : match.same)
        list[l][kAddrField] = unit.at(u).value(kAddrField);
    for (const auto& [u, l] : match.changed)
        writes.append({unit.at(u).value(kAddrField), l});
    QSet<QString> taken;
    for (const QStringList& r : unit)
        taken.insert(r.value(kAddrField).trimmed().toUpper());
    QList<int> added;
    for (int l : match.added) {
        const QString own = list.at(l).value(kAddrField).trimmed().toUpper();
        bool hex = false;
        const int slot = own.toInt(&hex, 16) * 16; // the address is the slot's first three hex digits
        const bool usable = hex && slot >= kFirstSlot && slot <= kLastSlot && (slot - kFirstSlot) % kSlotStep == 0 &&
                            slotAddressText(slot) == own;
        if (usable && !taken.contains(own)) {
            taken.insert(own);
            writes.append({own, l});
        } else {
            added.append(l);
        }
    }
    for (int slot = kFirstSlot; slot <= kLastSlot && !added.isEmpty(); slot += kSlotStep) {
        if (!taken.contains(slotAddressText(slot))) {
            taken.insert(slotAddressText(slot));
            writes.append({slotAddressText(slot), added.takeFirst()});
        }
    }
    QList<int> freed = match.removed;
    while (!freed.isEmpty() && !added.isEmpty())
        writes.append({unit.at(freed.takeFirst()).value(kAddrField), added.takeFirst()});
    result.leftOut = static_cast<int>(added.size());
    for (int u : freed)
        writes.append({unit.at(u).value(kAddrField), -1});
    for (const Write& w : writes) {
        if (w.record >= 0)
            list[w.record][kAddrField] = w.address;
    }
    for (int l : added)
        list[l][kAddrField] = QString();
    result.unchanged = static_cast<int>(match.same.size());

    // Look before writing: the changes against the list just downloaded, and the list's problems.
    const ListReport problems = CheckTableList(table, digitsOnly);
    QStringList summary{
        QStringLiteral("Sync writes %1 of the unit's slots (nothing is erased first).").arg(writes.size()),
        QStringLiteral("Against the unit's list just downloaded (%1 records): %2.")
            .arg(unit.size())
            .arg(diff.summary())};
    QStringList details = diff.lines;
    if (result.keptFromUnit > 0) {
        summary.append(QStringLiteral("%1 slot(s) changed on the unit's keypad since the list was downloaded are kept.")
                           .arg(result.keptFromUnit));
    }
    if (result.conflicts > 0) {
        summary.append(QStringLiteral("%1 slot(s) changed both on the keypad and in the list: %2.")
                           .arg(result.conflicts)
                           .arg(keep == KeepSide::Mine ? QStringLiteral("the list's version is written")
                                                       : QStringLiteral("the unit's version is kept")));
        details = result.conflictLines + details;
    }
    if (result.leftOut > 0)
        summary.append(QStringLiteral("%1 records find no free slot and are left out.").arg(result.leftOut));
    const UploadReview review = withProblems(summary, details, problems);
    bool unused = false;
    if (!writes.isEmpty() && !dialogs().reviewUpload(review, &unused)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    const QByteArray held = phoneListOf(engine, unit);
    UploadJournal journal = newJournal(engine, QStringLiteral("Sync"), static_cast<int>(writes.size()));
    journal.intended = phoneListOf(engine, list);
    journal.base = held;
    journal.held = held;
    if (!writes.isEmpty() && !beginJournal(journal)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    report.transfer(true);
    report.status(QStringLiteral("Writing the changed slots"));
    const ScopeExit hide([&report] { report.transfer(false); });
    ProgressMeter meter(report, QStringLiteral("records"), static_cast<int>(writes.size()));
    int done = 0;
    for (const Write& w : writes) {
        if (!link.LoggedOn) {
            result.failed += static_cast<int>(writes.size()) - done;
            break;
        }
        const QByteArray text = w.record >= 0 ? toCodePage(listKeys.at(w.record)) : QByteArray();
        bool held = false;
        for (int i = 0; i < kWriteThroughTries && !held; ++i)
            held = WriteAndVerify(link, w.address.toLatin1(), text);
        if (held)
            ++result.written;
        else
            ++result.failed;
        journal.advance(result.written, held ? w.address : QString());
        meter.at(++done);
    }

    flags.TableLoading = true;
    engine.resetDirectoryTable();
    table.appendRecords(list);
    flags.TableLoading = false;
    table.first();
    flags.DirectoryInSync = result.complete();
    if (result.writesHeld()) { // records left without a slot are said now, not left pending
        journal.finish();
        for (const UploadJournal& own : earlier) // the unit holds what this list means
            own.finish();
    }
    if (result.complete()) {
        engine.lastDownload = csv::write(table, engine.profile().phoneListFileLimit);
        engine.syncBase = engine.lastDownload;
        if (!writes.isEmpty())
            engine.recordHistory(QStringLiteral("sync"), static_cast<int>(Backups::Kind::PhoneList), engine.lastDownload);
    } else {
        engine.syncBase = base; // the unit is still the base's, with some of the list's writes
        dialogs().message(SyncCounts(result) + QStringLiteral(" The unit's list differs from the table: Sync again."));
    }
}

// Runs `steps` on a fresh result as the operation `name`; a refusal or a cancel becomes the result's end.
template <typename Result, typename Steps> Result runOperation(Engine& engine, const QString& name, Steps steps)
{
    Result result;
    const OperationEnd end = engine.run(name, [&] { steps(engine, result); });
    if (end != OperationEnd::Done)
        result.end = end;
    return result;
}

} // namespace

DirectorySync SyncDirectory(Engine& engine, ConflictRule rule)
{
    return runOperation<DirectorySync>(engine, QStringLiteral("Syncing the phone list"),
                                       [rule](Engine& e, DirectorySync& result) { syncSteps(e, result, rule); });
}

DirectorySync ResumeUpload(Engine& engine, const UploadJournal& journal, ConflictRule rule, bool unitChecked)
{
    return runOperation<DirectorySync>(
        engine, QStringLiteral("Finishing a cut upload"), [&journal, rule, unitChecked](Engine& e, DirectorySync& result) {
            if (!unitChecked) {
                const Likeness likeness =
                    CompareWithUnit(e, Sample(ExpectationsOf(journal, e.profile().digitsOnlyPhone)));
                if (!likeness.read) {
                    result.end = OperationEnd::Failed;
                    dialogs().message(QStringLiteral("The unit did not answer while its slots were read: nothing was "
                                                     "written. Check the line and finish the upload again."));
                    return;
                }
                if (!likeness.same()) {
                    result.end = OperationEnd::Stopped;
                    result.otherUnit = OtherUnitText(e, journal, likeness) +
                                       QStringLiteral(" Nothing was written; the journal is kept for that unit.");
                    dialogs().message(result.otherUnit);
                    return;
                }
            }
            DirectoryFlags& flags = e.flags();
            MemTable& table = e.directoryTable();
            flags.TableLoading = true;
            e.resetDirectoryTable();
            table.appendRecords(PhoneListRecords(journal.intended));
            flags.TableLoading = false;
            table.first();
            flags.DirectoryInSync = false;
            // WriteAllData's base (the erased unit) holds only once the erase was confirmed; before that the
            // unit may hold anything it held, and the sync goes towards the list alone. A slot written before
            // the cut has the record written as its base: a keypad edit of it since is the keypad's.
            if (journal.operation != QLatin1String("WriteAllData") || journal.done >= 0)
                e.syncBase = ResumeBase(journal, e.profile().phoneListFileLimit);
            syncSteps(e, result, rule);
        });
}

QByteArray ResumeBase(const UploadJournal& journal, int limit)
{
    const QSet<QString> written(journal.written.cbegin(), journal.written.cend());
    if (written.isEmpty())
        return journal.base;
    const auto slotOf = [](const QStringList& r) { return r.value(kAddrField).trimmed().toUpper(); };
    QList<QStringList> base;
    for (const QStringList& r : PhoneListRecords(journal.base)) {
        if (!written.contains(slotOf(r)))
            base.append(r);
    }
    for (const QStringList& r : PhoneListRecords(journal.intended)) {
        if (written.contains(slotOf(r)))
            base.append(r);
    }
    return PhoneListBytes(base, limit);
}

QString SyncCounts(const DirectorySync& sync)
{
    QString text = QStringLiteral("Sync: %1 written, %2 unchanged, %3 failed")
                       .arg(sync.written)
                       .arg(sync.unchanged)
                       .arg(sync.failed);
    if (sync.leftOut > 0)
        text += QStringLiteral(", %1 left out (no free slot)").arg(sync.leftOut);
    return text + QLatin1Char('.');
}

DirectoryDownload DownloadDirectory(Engine& engine)
{
    return runOperation<DirectoryDownload>(engine, QStringLiteral("Downloading the phone list"), downloadSteps);
}

DirectoryUpload UploadDirectory(Engine& engine)
{
    return runOperation<DirectoryUpload>(engine, QStringLiteral("Writing the phone list"), uploadSteps);
}

bool WriteRecordThrough(Engine& engine, const QString& address, const QString& text)
{
    for (int i = 0; i < kWriteThroughTries; ++i) {
        if (WriteAndVerify(engine.link(), address.toLatin1(), toCodePage(text)))
            return true;
    }
    dialogs().message(QStringLiteral("Failed to Write"));
    return false;
}

bool EraseRecordThrough(Engine& engine, const QString& address)
{
    if (WriteAndVerify(engine.link(), address.toLatin1(), QByteArray()))
        return true;
    dialogs().message(QStringLiteral("Failed to Write"));
    return false;
}

QStringList DirectoryRecordOf(const QByteArray& payload, bool digitsOnly)
{
    const DirectoryLineParts p = ParseDirectoryLine(fromCodePage(payload));
    return {p.name, DecodeDigits(p.room), digitsOnly ? DecodeDigits(p.phone) : DecodePhone(p.phone),
            DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), p.address};
}

QString StoredRecordText(const QStringList& r, bool digitsOnly)
{
    const QString room = r.value(1);
    return BuildRecordText(room.isEmpty() ? room : RoomDigits(isWholeNumber(room) ? room : QStringLiteral("0")),
                           r.value(3), r.value(4), r.value(5), r.value(2), r.value(0), digitsOnly);
}

QString UploadCutText(const DirectoryUpload& upload)
{
    if (!upload.erased)
        return QStringLiteral("Nothing was erased or written: the unit holds its list as before.");
    QString text = QStringLiteral("The unit now holds %1 of the %2 records of the list")
                       .arg(upload.records - upload.failed)
                       .arg(upload.total);
    text += upload.cutMidWrite ? QStringLiteral(", and perhaps the next, which was being written.")
                               : QStringLiteral(".");
    if (!upload.backup.isEmpty())
        text += QStringLiteral(" The list it held before is kept in %1.").arg(upload.backup);
    return text;
}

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
