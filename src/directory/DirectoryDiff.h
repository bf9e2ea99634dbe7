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
//  1. a move: a list record that names a slot where the unit holds another record of another name, while
//     the unit holds this very record in a slot the list gives to another, is paired where the unit has it
//     (the list is older than the unit's layout);
//  2. the rest that name a slot the unit holds: the same when the keys are equal, changed (written in place)
//     otherwise; the first record to name a slot takes it;
//  3. of the rest, a record whose key equals an unpaired slot's: the same.
// What is left is added (the list's records) or removed (the unit's slots).
RecordMatch MatchBySlot(const QList<QStringList>& unit, const QList<QStringList>& list, const QStringList& unitKeys,
                        const QStringList& listKeys);

// Sync's three-way merge: `base` is the unit's list the user's `list` started from, `unit` what the unit holds
// now; records are told apart by their slot (address). A slot the keypad changed (unit differs from base)
// that the list left as it was keeps the unit's version, and so does a slot the keypad filled; a slot both
// changed, each otherwise, is a conflict, settled by `keep`. The result is the list to sync towards: the
// list's records in their order (with the unit's versions in their place), then the keypad's new slots.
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
// "slot 0340: was "Smith", room 1; the unit's keypad made it ...; this list makes it ...".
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
