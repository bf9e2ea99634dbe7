/*
 * Holds the pieces the directory operations share: finding the list a unit was last known to hold,
 * composing the review shown before a write, opening an upload's journal, writing or erasing one
 * slot with verification, converting between wire lines and table records, and wording the
 * outcome. Apart from the single-slot writes nothing here sends to the unit, and the wording
 * functions work from the counters of a finished result. Line texts pass through the code page
 * conversion on their way in and out.
 */
#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "Backups.h"
#include "EngineTr.h"
#include "builds/Language.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/VerifiedWrite.h"

#include <QFile>

namespace vardex {

namespace {
constexpr int kWriteThroughTries = 5;
}

QString incompleteListQuestion()
{
    return EngineTr::tr(
        "This list came from a download that did not complete: the residents that did not arrive will be erased "
        "from the Vardex.\r\nContinue?");
}

// Tries the session's download first, then this unit's backups in the order Backups::list gives
// them. The source text calls the first usable one the newest, so that order matters. A backup
// that does not open is skipped and the next one is tried.
KnownList knownUnitList(Engine& engine)
{
    if (!engine.lastDownload.isEmpty())
        return {true, EngineTr::tr("the unit's list as downloaded in this session"),
                PhoneListRecords(engine.lastDownload)};
    const QString unit = engine.unitName();
    for (const Backups::Entry& e : Backups::list({Backups::Kind::PhoneList, Backups::Kind::BeforeUpload})) {
        if (e.unit != unit)
            continue;
        QFile file(e.path);
        if (file.open(QIODevice::ReadOnly)) {
            return {true, EngineTr::tr("the newest backup of this unit (%1)").arg(shownTime(e.when)),
                    PhoneListRecords(file.readAll())};
        }
    }
    // `found` stays false here, which is how a caller tells "no list known" from a known list that
    // has no records.
    return {};
}

QByteArray phoneListOf(Engine& engine, const QList<QStringList>& records)
{
    return PhoneListBytes(records, engine.profile().phoneListFileLimit);
}

// Shows the problems twice: the count and a listing limited to 10 in the summary, and all of them
// at the end of the details. With no problems both texts stay as given and problemsAt keeps its
// default.
UploadReview withProblems(QStringList summary, QStringList details, const ListReport& problems)
{
    if (!problems.problems.isEmpty()) {
        summary.append(
            EngineTr::tr("The list has %n problem(s):", nullptr, static_cast<int>(problems.problems.size())));
        summary.append(problems.text(10));
    }
    UploadReview review;
    review.summary = summary.join(QStringLiteral("\r\n"));
    review.details = details.join(QStringLiteral("\r\n"));
    if (!problems.problems.isEmpty()) {
        // Must be taken before the problems are appended. With 40 characters of details it is 40,
        // where the line break starts, and "Problems:" follows at 42; with empty details both are
        // 0.
        review.problemsAt = review.details.size();
        review.details += (review.details.isEmpty() ? QString() : QStringLiteral("\r\n")) + EngineTr::tr("Problems:") +
                          QStringLiteral("\r\n") + problems.text(static_cast<int>(problems.problems.size()));
    }
    return review;
}

UploadJournal newJournal(Engine& engine, const QString& operation, int total)
{
    // Only fills in who, what and when; the lists and the record of written slots are left to the
    // caller, and nothing is kept until begin() is called.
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
    // True means "go on", not "a journal exists": it is also the result when the user accepts
    // working without one.
    if (journal.begin(&error))
        return true;
    return dialogs().question(EngineTr::tr("The record of this upload could not be kept (%1): if the program or the "
                                           "line dies mid-way, nothing will say what was left to write. Go on?")
                                  .arg(error),
                              QuestionKind::Confirmation);
}

QString shownDiffCounts(const ListDiff& diff)
{
    return EngineTr::tr("%n added, %1 changed, %2 removed, %3 unchanged", nullptr, diff.added)
        .arg(diff.changed)
        .arg(diff.removed)
        .arg(diff.unchanged);
}

QString SyncCounts(const DirectorySync& sync)
{
    QString text = EngineTr::tr("Sync: %n written, %1 unchanged, %2 failed", nullptr, sync.written)
                       .arg(sync.unchanged)
                       .arg(sync.failed);
    if (sync.leftOut > 0)
        text += EngineTr::tr(", %n left out (no free slot)", nullptr, sync.leftOut);
    return text + QLatin1Char('.');
}

// The write is repeated until one reads back as sent, at most five times, and the message appears
// only after the last failure. The caller has one yes or no to act on.
bool WriteRecordThrough(Engine& engine, const QString& address, const QString& text)
{
    for (int i = 0; i < kWriteThroughTries; ++i) {
        if (WriteAndVerify(engine.link(), address.toLatin1(), toCodePage(text)))
            return true;
    }
    dialogs().message(EngineTr::tr("Failed to Write"));
    return false;
}

bool EraseRecordThrough(Engine& engine, const QString& address)
{
    // An empty text is what empties a slot. Unlike a record write, this is attempted once before
    // the failure is told.
    if (WriteAndVerify(engine.link(), address.toLatin1(), QByteArray()))
        return true;
    dialogs().message(EngineTr::tr("Failed to Write"));
    return false;
}

QStringList DirectoryRecordOf(const QByteArray& payload, bool digitsOnly)
{
    const DirectoryLineParts p = ParseDirectoryLine(fromCodePage(payload));
    // The order is the table's field order, so the address must stay last, at index kAddrField
    // (6).
    return {p.name, DecodeDigits(p.room), digitsOnly ? DecodeDigits(p.phone) : DecodePhone(p.phone),
            DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), p.address};
}

QString StoredRecordText(const QStringList& r, bool digitsOnly)
{
    const QString room = r.value(1);
    // An empty room stays empty, while one such as "12B" that is not a whole number is sent as
    // "0". The arguments follow BuildRecordText's order, not the table's: room, three codes,
    // phone, name. A field missing from a short record counts as empty.
    return BuildRecordText(room.isEmpty() ? room : RoomDigits(isWholeNumber(room) ? room : QStringLiteral("0")),
                           r.value(3), r.value(4), r.value(5), r.value(2), r.value(0), digitsOnly);
}

QString UploadCutText(const DirectoryUpload& upload)
{
    if (!upload.erased)
        return EngineTr::tr("Nothing was erased or written: the unit holds its list as before.");
    QString text =
        EngineTr::tr("The unit was erased and now holds %1 of the %n record(s) of the list", nullptr, upload.total)
            .arg(upload.records - upload.failed);
    text += upload.cutMidWrite ? EngineTr::tr(", and perhaps the next, which was being written.") : QStringLiteral(".");
    if (!upload.backup.isEmpty())
        text += EngineTr::tr(" The list it held before is kept in %1.").arg(upload.backup);
    // Records beyond the slots do not count as unfinished work, so an upload that only left some
    // out does not promise a resume.
    if (upload.journaled && !upload.writesHeld())
        text += EngineTr::tr(" The next log-on to the unit offers to finish the upload (vardex resume finishes it).");
    return text;
}

QString UploadCounts(const DirectoryUpload& upload)
{
    // With total 1200, records 400, failed 3 and leftOut 200 this gives 397 written, 3 failed and
    // 600 not tried; the 200 are named separately below.
    QString text = EngineTr::tr("%1 of %n record(s) written, %2 failed, %3 not tried", nullptr, upload.total)
                       .arg(upload.records - upload.failed)
                       .arg(upload.failed)
                       .arg(upload.total - upload.records - upload.leftOut);
    if (upload.leftOut > 0)
        text += EngineTr::tr(", %n left out (the unit holds 1000)", nullptr, upload.leftOut);
    return text + QLatin1Char('.');
}

} // namespace vardex
