/*
 * Brings the unit's directory to the table's list by writing only the slots that differ, with no
 * erase beforehand. syncSteps takes the list from the table, downloads the unit's, folds in keypad
 * changes made since the base, pairs the two lists once and turns that pairing into ordered slot
 * writes. Once the user agrees, the writes go out under a journal and the table is reloaded with
 * the list. Records are referred to by index, so each key list must stay parallel to the records
 * it was made from.
 */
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
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/VerifiedWrite.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vardex {

namespace {
constexpr int kWriteTries = 5;

// A write that goes over a resident the list keeps elsewhere depends on the writes that put them there: if
// one of those did not hold, the resident's slot is left as it is (the sync ends incomplete, no one lost).
void linkDependencies(QList<SlotWrite>& writes, const QList<QStringList>& unit, const QList<QStringList>& list,
                      const QStringList& unitKeys, const QStringList& listKeys)
{
    const auto nameOf = [](const QStringList& r) { return r.value(0).trimmed().toCaseFolded(); };
    QHash<QString, int> unitAt;
    for (int u = 0; u < unit.size(); ++u)
        unitAt.insert(unit.at(u).value(kAddrField).trimmed().toUpper(), u);
    QHash<QString, QList<int>> byKey;
    QHash<QString, QList<int>> byName;
    // One pass in sending order: a write is registered after its own lookup, so `after` names only
    // earlier writes, whose results writeSlots already knows. If write 3 stores Ann in a new slot
    // and write 7 puts Bob over Ann's old one, write 7 gets after = {3}.
    for (int i = 0; i < writes.size(); ++i) {
        SlotWrite& w = writes[i];
        const int u = unitAt.value(w.address, -1);
        if (u >= 0) {
            const QString name = nameOf(unit.at(u));
            // The same key or the same non-empty name counts as one resident updated in place,
            // with nothing to save first. An erase (record -1) is never `same`.
            const bool same = w.record >= 0 && (listKeys.at(w.record) == unitKeys.at(u) ||
                                                (!name.isEmpty() && nameOf(list.at(w.record)) == name));
            if (!same) {
                // A resident that no earlier write stores gives an empty list, and the write then
                // goes ahead unconditionally.
                w.after = byKey.value(unitKeys.at(u));
                if (!name.isEmpty())
                    w.after += byName.value(name);
            }
        }
        if (w.record >= 0) {
            byKey[listKeys.at(w.record)].append(i);
            if (!nameOf(list.at(w.record)).isEmpty())
                byName[nameOf(list.at(w.record))].append(i);
        }
    }
}

// Sorting lets two lists compare equal whatever their order; duplicates still count, so A, A, B
// differs from A, B.
QStringList sortedKeys(const QList<QStringList>& records, bool digitsOnly)
{
    QStringList keys = keysOf(records, digitsOnly);
    keys.sort();
    return keys;
}

// Settles the slots both the keypad and the list changed, by `rule`; false when they stop the sync.
bool settleConflicts(const ThreeWayMerge& merge, ConflictRule rule, KeepSide* keep, DirectorySync& result)
{
    result.conflicts = static_cast<int>(merge.conflicts.size());
    for (const SlotConflict& c : merge.conflicts)
        result.conflictLines.append(DescribeConflict(c));
    // `keep` stays as the caller set it, which is KeepSide::Mine in syncSteps.
    if (merge.conflicts.isEmpty() || rule == ConflictRule::KeepMine)
        return true;
    if (rule == ConflictRule::KeepUnit) {
        *keep = KeepSide::Unit;
        return true;
    }
    constexpr int kShown = 10;
    const int conflicts = static_cast<int>(merge.conflicts.size());
    QString text =
        EngineTr::tr("%n slot(s) were changed both on the unit's keypad and in this list:", nullptr, conflicts) +
        QStringLiteral("\r\n") + result.conflictLines.mid(0, kShown).join(QStringLiteral("\r\n"));
    if (conflicts > kShown)
        text += QStringLiteral("\r\n") + EngineTr::tr("and %n more", nullptr, conflicts - kShown);
    if (rule == ConflictRule::Refuse) {
        dialogs().message(text + QStringLiteral("\r\n") + EngineTr::tr("Nothing was written."));
        return false;
    }
    // Yes leaves `keep` on the list's side. No turns it to the unit's side and asks again, so only
    // a second No stops the sync.
    if (dialogs().question(text + QStringLiteral("\r\n") +
                               EngineTr::tr("Write this list's version over the keypad's changes?"),
                           QuestionKind::Confirmation))
        return true;
    *keep = KeepSide::Unit;
    return dialogs().question(EngineTr::tr("Keep the unit's version of these slots and write the rest of the list?"),
                              QuestionKind::Confirmation);
}

} // namespace

// Key i belongs to record i. Lists are comparable only when their keys were made with the same
// `digitsOnly`.
QStringList keysOf(const QList<QStringList>& records, bool digitsOnly)
{
    QStringList keys;
    for (const QStringList& r : records)
        keys.append(StoredRecordText(r, digitsOnly));
    return keys;
}

// Replaces `list` with the merge's target; false means a conflict stopped the sync, and `list` is
// then unchanged.
bool mergeKeypadChanges(const QByteArray& base, const QList<QStringList>& unit, const QStringList& unitKeys,
                        QList<QStringList>& list, bool digitsOnly, ConflictRule rule, KeepSide* keep,
                        DirectorySync& result)
{
    // Without a base, a keypad change cannot be told from an edit in the list, so the list goes on
    // unmerged.
    if (base.isEmpty())
        return true;
    const QList<QStringList> baseRecords = PhoneListRecords(base);
    const QStringList baseKeys = keysOf(baseRecords, digitsOnly);
    const QStringList listKeys = keysOf(list, digitsOnly);
    ThreeWayMerge merge = MergeThreeWay(baseRecords, unit, list, baseKeys, unitKeys, listKeys, *keep);
    if (!settleConflicts(merge, rule, keep, result))
        return false;
    // The first merge ran before the conflicts were settled, so its target does not reflect a
    // switch to the unit's side.
    if (*keep == KeepSide::Unit)
        merge = MergeThreeWay(baseRecords, unit, list, baseKeys, unitKeys, listKeys, *keep);
    result.keptFromUnit = merge.keptFromUnit;
    list = merge.target;
    return true;
}

// Orders the writes so that a resident being added elsewhere is stored before its old slot is
// overwritten: changed slots, additions, changed slots whose resident is among the additions, then
// erases. It also puts the resulting addresses into `list`.
QList<SlotWrite> planWrites(const QList<QStringList>& unit, QList<QStringList>& list, const QStringList& unitKeys,
                            const QStringList& listKeys, const RecordMatch& match, DirectorySync& result)
{
    const auto nameOf = [](const QStringList& r) { return r.value(0).trimmed().toCaseFolded(); };
    QSet<QString> addedKeys;
    QSet<QString> addedNames;
    for (int l : match.added) {
        addedKeys.insert(listKeys.at(l));
        if (!nameOf(list.at(l)).isEmpty())
            addedNames.insert(nameOf(list.at(l)));
    }
    QList<SlotWrite> writes;
    QList<SlotWrite> afterAdditions;
    for (const auto& [u, l] : match.same)
        list[l][kAddrField] = unit.at(u).value(kAddrField);
    for (const auto& [u, l] : match.changed) {
        // If a slot holding Ann is paired with Bob while Ann is among the added records, Bob's
        // write waits until Ann has had her turn at a slot.
        const bool stillListed = addedKeys.contains(unitKeys.at(u)) || addedNames.contains(nameOf(unit.at(u)));
        (stillListed ? afterAdditions : writes).append({unit.at(u).value(kAddrField), l});
    }
    // Slots about to be freed count as taken too, so additions fill empty slots first and go over
    // a removed record only when none is left.
    QSet<QString> taken;
    for (const QStringList& r : unit)
        taken.insert(r.value(kAddrField).trimmed().toUpper());
    QList<int> added;
    for (int l : match.added) {
        const QString own = list.at(l).value(kAddrField).trimmed().toUpper();
        bool hex = false;
        const int slot = own.toInt(&hex, 16) * 16; // the address is the slot's first three hex digits
        // Comparing the text back rejects other spellings of a slot: "02A5" parses to 0x2A5 and
        // gives slot 0x2A50, whose address is "2A5". An empty or non-hex address leaves `hex`
        // false.
        const bool usable = hex && slot >= kFirstSlot && slot <= kLastSlot && (slot - kFirstSlot) % kSlotStep == 0 &&
                            slotAddressText(slot) == own;
        // When two added records claim one address, the first gets it and the second is placed
        // like a record without one.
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
    // With 2 removed slots and 3 records waiting, both slots are reused and leftOut becomes 1.
    // Slots remain to be erased only when every addition found a place.
    QList<int> freed = match.removed;
    while (!freed.isEmpty() && !added.isEmpty())
        writes.append({unit.at(freed.takeFirst()).value(kAddrField), added.takeFirst()});
    result.leftOut = static_cast<int>(added.size());
    writes.append(afterAdditions);
    for (int u : freed)
        writes.append({unit.at(u).value(kAddrField), -1});
    for (const SlotWrite& w : writes) {
        if (w.record >= 0)
            list[w.record][kAddrField] = w.address;
    }
    // The order of `writes` must be final by now, because the dependencies are indexes into it.
    linkDependencies(writes, unit, list, unitKeys, listKeys);
    // A record left out must not keep an address that may now belong to another record.
    for (int l : added)
        list[l][kAddrField] = QString();
    result.unchanged = static_cast<int>(match.same.size());
    return writes;
}

bool reviewSync(Engine& engine, int writes, const QString& against, const ListDiff& diff, KeepSide keep,
                const DirectorySync& result)
{
    // The check reads the table, which is not reloaded with the merged list until after the
    // writes.
    const ListReport problems = CheckTableList(engine.directoryTable(), engine.profile().digitsOnlyPhone);
    QStringList summary{EngineTr::tr("Sync writes %n of the unit's slots (nothing is erased first).", nullptr, writes),
                        EngineTr::tr("Against %1: %2.").arg(against, shownDiffCounts(diff))};
    QStringList details = diff.lines;
    if (result.keptFromUnit > 0) {
        summary.append(EngineTr::tr("%n slot(s) changed on the unit's keypad since the list was downloaded are kept.",
                                    nullptr, result.keptFromUnit));
    }
    if (result.conflicts > 0) {
        summary.append(
            EngineTr::tr("%n slot(s) changed both on the keypad and in the list: %1.", nullptr, result.conflicts)
                .arg(keep == KeepSide::Mine ? EngineTr::tr("the list's version is written")
                                            : EngineTr::tr("the unit's version is kept")));
        details = result.conflictLines + details;
    }
    if (result.leftOut > 0)
        summary.append(EngineTr::tr("%n record(s) find no free slot and are left out.", nullptr, result.leftOut));
    // With nothing to write no question is asked, yet the sync goes on, so that the table and the
    // base are brought up to date.
    return writes == 0 || dialogs().reviewUpload(withProblems(summary, details, problems)).go;
}

void writeSlots(Engine& engine, const QList<SlotWrite>& writes, const QStringList& listKeys,
                UploadJournal& journal, DirectorySync& result)
{
    DeviceLink& link = engine.link();
    Reporter& report = engine.reporter();
    report.transfer(true);
    report.status(EngineTr::tr("Writing the changed slots"));
    const ScopeExit hide([&report] { report.transfer(false); });
    ProgressMeter meter(report, QStringLiteral("records"), static_cast<int>(writes.size()));
    int done = 0;
    QList<bool> heldAt(writes.size(), false);
    for (const SlotWrite& w : writes) {
        // Writes not yet tried count as failed: with 4 of 10 done, 6 are added.
        if (!link.LoggedOn) {
            result.failed += static_cast<int>(writes.size()) - done;
            break;
        }
        // An empty `after` is ready at once. A write held back is never sent and counts as failed,
        // and its false in `heldAt` holds back the writes that depend on it in turn.
        const bool ready = std::all_of(w.after.cbegin(), w.after.cend(), [&heldAt](int i) { return heldAt.at(i); });
        const QByteArray text = w.record >= 0 ? toCodePage(listKeys.at(w.record)) : QByteArray();
        bool held = false;
        for (int i = 0; i < kWriteTries && !held && ready; ++i)
            held = WriteAndVerify(link, w.address.toLatin1(), text);
        heldAt[done] = held;
        if (held)
            ++result.written;
        else
            ++result.failed;
        journal.advance(result.written, held ? w.address : QString());
        meter.at(++done);
    }
}

// Returns false only when the journal could not be begun, before any write and with the table
// untouched. Failed writes still return true and are counted in `result`.
bool writeJournaled(Engine& engine, const QList<SlotWrite>& writes, const QList<QStringList>& list,
                    const QStringList& listKeys, const QByteArray& held, UploadJournal* journal, DirectorySync& result)
{
    *journal = newJournal(engine, QStringLiteral("Sync"), static_cast<int>(writes.size()));
    journal->intended = phoneListOf(engine, list);
    journal->base = held;
    journal->held = held;
    if (!writes.isEmpty() && !beginJournal(*journal)) {
        result.end = OperationEnd::Stopped;
        return false;
    }
    writeSlots(engine, writes, listKeys, *journal, result);
    DirectoryFlags& flags = engine.flags();
    // The reset below also clears engine.syncBase, so the caller has to set it again whether or
    // not the sync was complete. The table gets the whole list even when some writes failed.
    flags.TableLoading = true;
    engine.resetDirectoryTable();
    engine.directoryTable().appendRecords(list);
    flags.TableLoading = false;
    engine.directoryTable().first();
    return true;
}

void syncSteps(Engine& engine, DirectorySync& result, ConflictRule rule, const UploadJournal* resuming, SyncFrom from)
{
    DirectoryFlags& flags = engine.flags();
    MemTable& table = engine.directoryTable();
    const bool digitsOnly = engine.profile().digitsOnlyPhone;

    if (flags.ListIncomplete && !dialogs().question(incompleteListQuestion(), QuestionKind::Destructive)) {
        result.end = OperationEnd::Stopped;
        return;
    }
    // When this returns true the sync ends here; otherwise the full download below runs. Resuming
    // a journal skips it.
    if (from == SyncFrom::SiteList && !resuming && syncFromSnapshot(engine, siteListOf(engine), result, rule))
        return;
    QList<QStringList> list = TableRecords(table);
    // Copied now because the table reset in writeJournaled clears it; an incomplete sync puts this
    // copy back.
    const QByteArray base = engine.syncBase;
    engine.reporter().status(EngineTr::tr("Downloading the unit's list"));
    QList<QStringList> unit;
    if (!downloadWhole(engine, EngineTr::tr(" Check the line and Sync again."), &unit)) {
        result.end = OperationEnd::Failed;
        return;
    }
    // The journals an earlier cut upload to this unit left, told by the list just downloaded: finished with
    // this sync. Another unit's, on the same port, stay for it.
    QList<UploadJournal> earlier;
    for (const UploadJournal& j : UploadJournal::of(engine.unitName())) {
        // The journal being resumed is recognised by its file, even when the downloaded list does
        // not meet its expectations.
        const bool resumed = resuming && j.file == resuming->file;
        if (resumed || CompareWithList(ExpectationsOf(j, digitsOnly), unit, digitsOnly).same())
            earlier.append(j);
    }
    const QStringList unitKeys = keysOf(unit, digitsOnly);
    KeepSide keep = KeepSide::Mine;
    if (!mergeKeypadChanges(base, unit, unitKeys, list, digitsOnly, rule, &keep, result)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    // One pairing for the look before writing and for the writes: the user approves what is sent.
    const QStringList listKeys = keysOf(list, digitsOnly);
    // The match holds indexes into the merged list, so `list` must keep its order from here until
    // the writes are sent.
    const RecordMatch match = MatchBySlot(unit, list, unitKeys, listKeys);
    const ListDiff diff = DescribeMatch(unit, list, match);
    const QList<SlotWrite> writes = planWrites(unit, list, unitKeys, listKeys, match, result);
    const QString against =
        EngineTr::tr("the unit's list just downloaded (%n record(s))", nullptr, static_cast<int>(unit.size()));
    // planWrites changed only the local copy of the list, so a No ends the sync with no slot
    // written.
    if (!reviewSync(engine, static_cast<int>(writes.size()), against, diff, keep, result)) {
        result.end = OperationEnd::Stopped;
        return;
    }

    UploadJournal journal;
    if (!writeJournaled(engine, writes, list, listKeys, phoneListOf(engine, unit), &journal, result))
        return;
    flags.DirectoryInSync = result.complete();
    if (result.writesHeld()) { // records left without a slot are said now, not left pending
        journal.finish();
        for (const UploadJournal& own : earlier) // the unit holds what this list means
            own.finish();
    }
    // A journal the unit could not be told by (an empty unit, nothing written yet) has nothing left to do once
    // the unit holds every record it meant, and no other.
    if (result.complete()) {
        const QStringList now = sortedKeys(list, digitsOnly);
        for (const UploadJournal& j : UploadJournal::of(engine.unitName())) {
            if (sortedKeys(PhoneListRecords(j.intended), digitsOnly) == now)
                j.finish();
        }
        // writeJournaled has reloaded the table, so this text carries the addresses just assigned.
        // As the new base, it lets the next sync tell later keypad changes from edits in the list.
        engine.lastDownload = csv::write(table, engine.profile().phoneListFileLimit);
        engine.syncBase = engine.lastDownload;
        if (!writes.isEmpty())
            engine.recordHistory(QStringLiteral("sync"), static_cast<int>(Backups::Kind::PhoneList), engine.lastDownload);
    } else {
        engine.syncBase = base; // the unit is still the base's, with some of the list's writes
        dialogs().message(SyncCounts(result) + EngineTr::tr(" The unit's list differs from the table: Sync again."));
    }
}

// No journal is passed for resuming; earlier ones are still found by comparing them with the
// downloaded list.
DirectorySync SyncDirectory(Engine& engine, ConflictRule rule, SyncFrom from)
{
    return runOperation<DirectorySync>(
        engine, EngineTr::tr("Syncing the phone list"),
        [rule, from](Engine& e, DirectorySync& result) { syncSteps(e, result, rule, nullptr, from); });
}

} // namespace vardex
