#pragma once

#include "MemTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

constexpr int kDirectorySlots = 1000;
constexpr int kFirstSlot = 0x0300;
constexpr int kLastSlot = 0x7FE0;
constexpr int kSlotStep = 0x20;
inline const QString kNoFreeAddress = QStringLiteral("000");

// The three characters of a slot address as the "Addr" field holds them: 0x0300 -> "030".
QString slotAddressText(int slot);

// Defines the seven directory fields. `resetTable` false is the oldest build's form that keeps an open
// table and its sort, only replacing the field definitions.
void DefineDirectoryFields(MemTable& table, bool resetTable = true);
// A phone list file's records (field order, the address last), and the file of records as Save writes it
// (`limit` as csv::write).
QList<QStringList> PhoneListRecords(const QByteArray& bytes);
QByteArray PhoneListBytes(const QList<QStringList>& records, int limit);
// The lowest slot that no record holds, or "000" when all are taken. Leaves the table sorted on "addr".
QString FindFreeAddress(MemTable& table);
// The text itself when it is a whole number; else shows "Must use Number for RoomNumber and Codes" and
// yields "0".
QString NumericOrZero(const QString& text);

// The directory flags.
struct DirectoryFlags
{
    bool TableLoading = false;
    bool EditsFollowCursor = true;
    bool DirectoryInSync = false;
    bool DeleteConfirmed = false;
    // The table came from a download that did not end with the unit's "OK" or had damaged lines: writing
    // it back would erase the residents that never arrived, so WriteAllData asks first.
    bool ListIncomplete = false;
};

// A room number as the record text takes its digits: leading spaces and a plus sign, which the number
// check lets pass, dropped (" 12" is room 12, not "????").
QString RoomDigits(const QString& text);

} // namespace vardex
