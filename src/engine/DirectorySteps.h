#pragma once

// What the directory operations (download, upload, sync, the resume of a cut upload) share. Only their own
// files include this.

#include "DirectoryOps.h"
#include "Engine.h"
#include "UploadJournal.h"
#include "directory/DirectoryDiff.h"
#include "link/DialogSeam.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

struct ListReport;

// A comparison's counts as the user reads them ("3 added, 1 changed, 0 removed, 996 unchanged"); the stored
// changes of a snapshot keep ListDiff::summary's English.
QString shownDiffCounts(const ListDiff& diff);
// The question before a write that would erase the residents an incomplete download did not bring.
QString incompleteListQuestion();

// The unit's list as this program last knew it: this session's download, else the newest backup of the unit.
struct KnownList
{
    bool found = false;
    QString source;
    QList<QStringList> records;
};

KnownList knownUnitList(Engine& engine);

// Sends "d" and reads the reply into records (field order, the address last); says nothing. The table is
// not touched.
QList<QStringList> receiveDirectory(Engine& engine, DirectoryDownload& result);

// A complete download is what the unit holds: kept as the window's Save would write it, in a backup and as
// what a later upload replaces.
QByteArray phoneListOf(Engine& engine, const QList<QStringList>& records);

// The unit's list before a write: kept as a backup when it came whole; otherwise the message says how much
// arrived and that nothing was written (`advice` after it), and the result is false.
bool downloadWhole(Engine& engine, const QString& advice, QList<QStringList>* records = nullptr);

// The review of a write: the counts, the first problems of the list, and every change and problem in the
// details.
UploadReview withProblems(QStringList summary, QStringList details, const ListReport& problems);

// The journal of an upload to the unit the engine reaches, begun now.
UploadJournal newJournal(Engine& engine, const QString& operation, int total);

// Keeps the journal of an upload before its first write; a journal that cannot be written is said and the
// user chooses whether to go on without it.
bool beginJournal(UploadJournal& journal);

// Brings the unit's directory to the table's list, writing only the slots that differ (the sync itself).
// `resuming`: the journal of the cut upload this sync finishes, known to be this unit's. `from`: whether the
// site's latest list may stand for the download.
void syncSteps(Engine& engine, DirectorySync& result, ConflictRule rule, const UploadJournal* resuming = nullptr,
               SyncFrom from = SyncFrom::Download);

// The site's latest phone list, where it is one this program knew whole (a complete download, upload or
// sync, or a sync from such a list), and whether the unit on line is told to be that list's (CheckSiteUnit
// said so since the log-on, else a few slots are read now). Runs inside a device operation.
struct SiteList
{
    QByteArray content; // empty: none that can stand for the unit's list
    bool thisUnit = false;
    QString why; // what kept it from standing for the unit's list, where there was a reason
};
SiteList siteListOf(Engine& engine);

// Sync from the site's latest list (SnapshotSync.cpp): true when it ran, whatever its end; false when nothing
// was written and the sync downloads the unit's list instead (said in one line, where there was a reason).
bool syncFromSnapshot(Engine& engine, const SiteList& site, DirectorySync& result, ConflictRule rule);

// One write of a sync: a record of the list into a slot, or the slot emptied.
struct SlotWrite
{
    QString address;
    int record; // index in the list, -1 for the empty write
    // Earlier writes that put the resident this one writes over somewhere else: it waits for them to hold.
    QList<int> after = {};
};

// The record texts of records, as Sync stores them.
QStringList keysOf(const QList<QStringList>& records, bool digitsOnly);

// With a base (the unit's list the table started from), the keypad's changes since are kept: the sync goes
// towards the list merged with them, and a slot both changed is settled first. False when that stops it.
bool mergeKeypadChanges(const QByteArray& base, const QList<QStringList>& unit, const QStringList& unitKeys,
                        QList<QStringList>& list, bool digitsOnly, ConflictRule rule, KeepSide* keep,
                        DirectorySync& result);

// The writes, in the order that keeps this promise wherever they are cut (a write refused, the line silent
// or gone, the program killed): every resident of the list that the unit held is on it, as before or as
// meant, and no slot outside these writes changes.
//  1. changed records, each in its own slot: one write takes it from before to as meant;
//  2. added records into slots no one holds: the slot the record names when it is free (the rest of a cut
//     upload goes back where it was planned), else the first free one;
//  3. added records into the slots of residents the list dropped (only once the free slots are used up);
//  4. the changed records whose slot holds a resident that the list still names among its additions (by
//     values or by name: moved to a free slot, and edited): once that resident is written elsewhere;
//  5. the empty writes of the dropped residents' slots that are left, last.
// A resident of the list is never written into another resident's slot, and never blanked; a write that goes
// over a resident the list keeps elsewhere is made only once that resident's write held. Each record of
// `list` gets the slot it ends in (none for those left out).
QList<SlotWrite> planWrites(const QList<QStringList>& unit, QList<QStringList>& list, const QStringList& unitKeys,
                            const QStringList& listKeys, const RecordMatch& match, DirectorySync& result);

// Look before writing: the changes against `against` (what the unit is known to hold), and the list's
// problems. True to go on.
bool reviewSync(Engine& engine, int writes, const QString& against, const ListDiff& diff, KeepSide keep,
                const DirectorySync& result);

// Keeps the sync's journal (the unit as `held`, the list as meant), writes, and puts the list into the table
// with the slots it ended in; false when the journal could not be kept and the user stopped there.
bool writeJournaled(Engine& engine, const QList<SlotWrite>& writes, const QList<QStringList>& list,
                    const QStringList& listKeys, const QByteArray& held, UploadJournal* journal, DirectorySync& result);

// Writes each slot, verified, tried again where a write does not hold; the journal follows every write.
void writeSlots(Engine& engine, const QList<SlotWrite>& writes, const QStringList& listKeys,
                UploadJournal& journal, DirectorySync& result);

// Runs `steps` on a fresh result as the operation `name`; a refusal or a cancel becomes the result's end.
template <typename Result, typename Steps> Result runOperation(Engine& engine, const QString& name, Steps steps)
{
    Result result;
    const OperationEnd end = engine.run(name, [&] { steps(engine, result); });
    if (end != OperationEnd::Done)
        result.end = end;
    return result;
}

} // namespace vardex
