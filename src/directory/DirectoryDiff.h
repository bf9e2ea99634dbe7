#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vardex {

class MemTable;

// Records of two directory lists paired up, each record a value list in the directory's field order
// (Name, RoomNumber, PHnumber, Code1, Code2, Code3, Addr). Pairs are found in four passes, each over the
// records the earlier ones left: the same content key, the same name (case and outer spaces aside), the
// same room, the same address. What is left is removed (before) or added (after).
struct RecordMatch
{
    QList<QPair<int, int>> same;    // (before, after) with equal keys
    QList<QPair<int, int>> changed; // (before, after) paired by name, room or address
    QList<int> removed;             // before
    QList<int> added;               // after
};
RecordMatch MatchRecords(const QList<QStringList>& before, const QList<QStringList>& after,
                         const QStringList& beforeKeys, const QStringList& afterKeys);

// The pairing of Sync, which never moves a resident and never writes over one the list still names:
//  1. a move: a list record that names a slot where the unit holds another record of another name (or none),
//     while the unit holds this very record (or one of its name and room) in a slot the list gives to
//     another or to no one, is paired where the unit has it (the list is older than the unit's layout);
//  2. the rest that name a slot the unit holds: the same when the keys are equal, changed (written in place)
//     otherwise; the first record to name a slot takes it;
//  3. of the rest, a record whose key equals an unpaired slot's: the same;
//  4. of the rest (no slot, a free one, or one another took), a record whose name and room, or name alone
//     when one resident on each side has it, an unpaired slot holds: changed in place (never moved).
// What is left is added (the list's records) or removed (the unit's slots).
RecordMatch MatchBySlot(const QList<QStringList>& unit, const QList<QStringList>& list, const QStringList& unitKeys,
                        const QStringList& listKeys);

// Residents of two lists paired up, as Sync's merge tells them: unchanged (the same values, in the same slot
// first), edited (the same name: in the same room, then the same slot, then anywhere), renamed (all but the
// name as it was). The slot says where a resident is, not who: two residents who swapped slots are each
// paired with themselves, and a newcomer in a slot another left is a newcomer. `rowsKeepTheirSlot`: `after` is
// a list edited from `before` (a table's rows keep their slot), where a row renamed and given another phone in
// the same slot and room is still its resident.
RecordMatch MatchResidents(const QList<QStringList>& before, const QList<QStringList>& after,
                           const QStringList& beforeKeys, const QStringList& afterKeys, bool rowsKeepTheirSlot);

// Sync's three-way merge: `base` is the unit's list the user's `list` started from, `unit` what the unit holds
// now; base, unit and list are paired by resident (MatchResidents). A resident the keypad changed (unit differs
// from base) whom the list left as they were keeps the unit's version, and so does one the keypad added; a
// resident both changed, each otherwise, is a conflict, settled by `keep`. The result is the list to sync
// towards: the list's records in their order, each in the slot the unit holds them in (the unit's version
// where it is kept), then the keypad's new residents. A resident the keypad and the list both added is one:
// the same on both sides, or a conflict.
enum class KeepSide { Mine, Unit };
struct SlotConflict
{
    QString address;
    QStringList base;
    QStringList unit; // empty: the keypad removed the resident
    QStringList mine; // empty: the list removed the resident
};
struct ThreeWayMerge
{
    QList<QStringList> target;
    QList<SlotConflict> conflicts;
    int keptFromUnit = 0; // slots whose keypad change the list keeps (added, changed or removed)
};
ThreeWayMerge MergeThreeWay(const QList<QStringList>& base, const QList<QStringList>& unit,
                            const QList<QStringList>& list, const QStringList& baseKeys, const QStringList& unitKeys,
                            const QStringList& listKeys, KeepSide keep);
// "slot 0340: was "Smith", room 1; the unit's keypad made it ...; this list made it ...", each version with
// the fields that differ between them (the codes too, when they are what differs).
QString DescribeConflict(const SlotConflict& conflict);

// The content key the diff compares: the six fields a user edits, as they stand.
QString RecordValuesKey(const QStringList& record);

// What an upload changes on the unit, for the user to look at before anything is erased.
struct ListDiff
{
    int added = 0;
    int changed = 0;
    int removed = 0;
    int unchanged = 0;
    // "added: ...", "changed: Name: field "old" -> "new"; ...", "removed: ..." in that order.
    QStringList lines;
    QString summary() const;
};
ListDiff CompareLists(const QList<QStringList>& before, const QList<QStringList>& after);
// The same description of a pairing already made (Sync describes the one it writes).
ListDiff DescribeMatch(const QList<QStringList>& before, const QList<QStringList>& after, const RecordMatch& match);

// The records of a table (the one being entered left out), each as its field values.
QList<QStringList> TableRecords(const MemTable& table);

} // namespace vardex
