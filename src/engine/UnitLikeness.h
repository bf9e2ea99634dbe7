#pragma once

#include "Engine.h"
#include "UploadJournal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

// A unit has no serial number on the wire: it is told apart from another by what it holds. A few of its
// slots, read, are enough: two buildings' residents do not stand in the same slots.

// What one slot may hold: any of `texts` (record texts as the unit stores them; an empty one for an
// empty slot).
struct SlotExpectation
{
    QString address;
    QStringList texts;
};

// How far a unit looked like what was expected of it. A slot read tells only where it could tell two units
// apart: one that may be empty, read empty, tells nothing (an erased unit, an empty one, one whose residents
// stand elsewhere all look alike there).
struct Likeness
{
    int probed = 0;   // slots read
    int told = 0;     // of those, slots that told
    int alike = 0;    // of those, slots holding one of their expected texts
    int needed = 1;   // slots that must tell before anything is known
    bool read = true; // false: a slot could not be read (the line failed), nothing is known
    // Too few slots told: the unit may be any.
    bool known() const { return read && told >= needed; }
    // Alike in at least two slots of three that told: a keypad edit here and there since is no other building.
    bool same() const { return known() && alike * 3 >= told * 2; }
    // "k of n slots read differ", or "only k of n slots read could tell it apart"
    QString differText() const;
};

// The slots of a cut upload's unit: each as it held it when the upload began, or as planned (or empty,
// for WriteAllData's erase); a slot the journal records as written holds what was written.
QList<SlotExpectation> ExpectationsOf(const UploadJournal& journal, bool digitsOnly);
// The slots of a unit whose list is `phoneList` (a site's latest snapshot): each as it is there. Slots the
// list leaves empty count only when it holds no one.
QList<SlotExpectation> ExpectationsOf(const QByteArray& phoneList, bool digitsOnly);

// At most `count` of them, spread over the unit, those that tell most first (a slot that may not be empty).
// Sampled slots that can tell whatever they hold (not "this or empty") set how many must tell: two, or
// one when only one can.
QList<SlotExpectation> Sample(const QList<SlotExpectation>& all, int count = 6);

// Reads one slot: true with the record text it holds as the unit stores it (empty for an empty slot), false
// when no sound reply came. Runs inside a device operation.
bool ReadSlotText(Engine& engine, const QString& address, QString* text);
// Reads the sampled slots from the unit. Runs inside a device operation.
Likeness CompareWithUnit(Engine& engine, const QList<SlotExpectation>& sample);
// Compares with a list downloaded whole (records in field order, the slot last).
Likeness CompareWithList(const QList<SlotExpectation>& expected, const QList<QStringList>& records, bool digitsOnly);

// Where the unit answering now is reached: its device's path, or "the modem line to NUMBER".
QString UnitReachedThrough(Engine& engine);
// "The unit on P is not the one the upload to U of DATE was cut on (k of n slots read differ)."
QString OtherUnitText(Engine& engine, const UploadJournal& journal, const Likeness& likeness);
// "The unit on P cannot be told to be the one the upload to U of DATE was cut on (...)."
QString UnknownUnitText(Engine& engine, const UploadJournal& journal, const Likeness& likeness);

// The journals left in the folder of the unit answering now, sorted by whether it is their unit (a few
// slots read for each). Runs inside a device operation.
struct JournalsHere
{
    QList<UploadJournal> own;    // this unit's, newest first
    QList<UploadJournal> others; // another unit's that answered on the same port, kept for it
    QStringList othersText;      // OtherUnitText of each
    QList<UploadJournal> unknown; // too few slots told whether this is their unit: finished only when the user says
    QStringList unknownText;      // UnknownUnitText of each
    bool read = true;            // false: the line failed while slots were read; nothing is sorted
};
JournalsHere SortJournals(Engine& engine);

} // namespace vardex
