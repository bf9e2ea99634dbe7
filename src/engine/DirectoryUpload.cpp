#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "Backups.h"
#include "EngineTr.h"
#include "UnitLikeness.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/VerifiedWrite.h"
#include "link/WireText.h"

namespace vardex {

namespace {
constexpr int kQuestionAbove = 100;
constexpr int kSortPauseUnits = 100;
constexpr int kEraseTries = 3;
constexpr int kEraseFirstUnits = 1000;
constexpr int kEraseStepUnits = 1000;
constexpr int kEraseSteps = 12;
constexpr int kWriteCalls = 5;
constexpr int kAfterFailureUnits = 1000;
constexpr int kMaxErrorRecords = 20;

// The review of WriteAllData: the list against the unit's as last known. When they differ in few records (or
// none), Sync does the job without the erase, in a fraction of the time: it is offered first, as the default,
// with WriteAllData one click away.
UploadReview reviewOf(Engine& engine, const QString& what)
{
    const MemTable& table = engine.directoryTable();
    const int n = table.recordCount();
    const KnownList known = knownUnitList(engine);
    const ListReport problems = CheckTableList(table, engine.profile().digitsOnlyPhone);
    QStringList summary{what};
    QStringList details;
    QString offer;
    if (known.found) {
        const ListDiff diff = CompareLists(known.records, TableRecords(table));
        summary.append(EngineTr::tr("Against %1 (%n record(s)): %2.", nullptr, static_cast<int>(known.records.size()))
                           .arg(known.source, shownDiffCounts(diff)));
        details = diff.lines;
        const int differ = diff.added + diff.changed + diff.removed;
        if (n > 0 && differ * 4 <= n) {
            offer =
                differ == 0
                    ? EngineTr::tr("The unit already holds this list, by %1.").arg(known.source)
                    : EngineTr::tr("Only %n record(s) of this list differ from %1.", nullptr, differ).arg(known.source);
            summary.prepend(offer +
                            EngineTr::tr(" Sync to Unit writes only the slots that differ and erases nothing."));
        }
    } else {
        summary.append(EngineTr::tr("There is no download or backup of this unit to compare with."));
    }
    UploadReview review = withProblems(summary, details, problems);
    review.offerDownload = engine.lastDownload.isEmpty();
    if (!offer.isEmpty())
        review.otherWay = EngineTr::tr("Sync to Unit");
    return review;
}

// Shows what the upload does before anything is erased, with Sync offered in its place where it does the
// same in less; with the user's leave, downloads the unit's list first (kept as a backup) and shows the
// comparison with it. Done to go on; Stopped when the user says no or takes Sync (`syncInstead`), Failed when
// the download first did not complete (nothing was written).
OperationEnd lookBeforeWriting(Engine& engine, const QString& what, bool* syncInstead)
{
    const auto ask = [&] {
        const ReviewAnswer answer = dialogs().reviewUpload(reviewOf(engine, what));
        *syncInstead = answer.otherWay;
        return answer;
    };
    const ReviewAnswer first = ask();
    if (!first.go)
        return OperationEnd::Stopped;
    if (!first.downloadFirst)
        return OperationEnd::Done;
    engine.reporter().status(EngineTr::tr("Downloading the unit's list first"));
    if (!downloadWhole(engine, QString()))
        return OperationEnd::Failed;
    return ask().go ? OperationEnd::Done : OperationEnd::Stopped;
}

void uploadSteps(Engine& engine, DirectoryUpload& result)
{
    DeviceLink& link = engine.link();
    DirectoryFlags& flags = engine.flags();
    Reporter& report = engine.reporter();
    MemTable& table = engine.directoryTable();

    const int n = table.recordCount();
    result.total = n;
    result.end = lookBeforeWriting(
        engine,
        EngineTr::tr("WriteAllData erases the unit's directory and writes the %n record(s) of this list.", nullptr, n),
        &result.syncInstead);
    if (result.end != OperationEnd::Done)
        return;
    if (flags.ListIncomplete && !dialogs().question(incompleteListQuestion(), QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    if (n > kQuestionAbove) {
        const QString question =
            link.RemoteMode
                ? EngineTr::tr("Modem Transfer of this data may take \r\n%1 minutes, Continue?")
                      .arg(static_cast<int>(n / 50.0 + 0.5))
                : EngineTr::tr("Estimated time %1 minutes,\r\nContinue?").arg(static_cast<int>(n / 150.0 + 1.5));
        if (!dialogs().question(question, QuestionKind::Information)) {
            result.end = OperationEnd::Stopped;
            return;
        }
    }
    if (!dialogs().question(EngineTr::tr("This will replace ALL numbers currently\r\nstored in the Vardex, Continue?"),
                            QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    report.status(EngineTr::tr("Sorting"));
    link.wait(kSortPauseUnits);
    table.sortOn(QStringLiteral("Name"));
    table.first();
    table.disableControls();
    bool linksSuspended = true;
    const ScopeExit resumeLinks([&] {
        if (linksSuspended)
            table.enableControls();
    });
    report.status(EngineTr::tr("Sorting Addresses"));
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
    result.journaled = !journal.file.isEmpty();

    // Hidden on every way out, a cancel during the erase included.
    const ScopeExit hideTransfer([&report] { report.transfer(false); });
    report.transfer(true);
    report.status(EngineTr::tr("Erasing Current phone List"));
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
        dialogs().message(EngineTr::tr("Could not clear All\r\nRecheck connection"));
        result.end = OperationEnd::Failed;
        return;
    }

    result.erased = true;
    journal.advance(0);
    report.transfer(true);
    report.status(EngineTr::tr("Rewriting Phone List"));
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
        said << EngineTr::tr("There was %1 error(s)").arg(result.errors);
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

} // namespace

DirectoryUpload UploadDirectory(Engine& engine)
{
    return runOperation<DirectoryUpload>(engine, EngineTr::tr("Writing the phone list"), uploadSteps);
}

} // namespace vardex
