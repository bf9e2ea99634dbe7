#pragma once

#include <QDateTime>
#include <QString>

namespace vardex {

class MemTable;

// "143005" -> "14:30:05"; any other length -> "error".
QString FormatUnitTime(const QString& t);
// The clock's date form: the day's tens digit is the code of character 1 modulo 4, the month's tens digit
// the code of character 3 modulo 2 (the clock keeps other bits above them): "1204" -> "12/04",
// "5211" -> "12/11"; any other length -> "error".
QString FormatUnitDate(const QString& d);
// The who field of an event line: room digits, "CALL" for "=>", "SPD" and the button for ">>".
QString DecodeEventRoom(const QString& w);
// Whether a line of the reply to "e" is one event as the unit sends it: the who field (room digits filled
// with '?', "=>" for a call, ">>" and a speed button), a relay digit, the source ('0' or '1'), the date's four
// characters and the time's six digits, then perhaps the two characters of its checksum. A line two events
// merged into, an extra "OK" or noise is none, and neither is a line holding a control byte.
bool IsEventLine(const QByteArray& line);
// Whether the reply to "t" is a clock line: four characters, seconds, minutes and hours as digits, the date's
// four characters (their second and fourth digits), at most a checksum after them.
bool IsClockLine(const QByteArray& line);

// The six fields of the event table; `resetTable` false keeps an open table (the oldest build).
void DefineEventFields(MemTable& table, bool resetTable = true);
// "t" with the minutes, hours, day and month of `now`, two digits each (no checksum).
QByteArray ClockSetText(const QDateTime& now);

} // namespace vardex
