#pragma once

#include <QByteArray>

// Framing of the unit's line protocol. Text on the wire is 8-bit bytes; the checksum is one byte written as
// two characters "0".."9", ":".."?" (48 + nibble), high nibble first.
namespace vardex {

QByteArray CalcChecksum(const QByteArray& text);
QByteArray AppendChecksum(const QByteArray& text);
// False also for a line holding a control byte: it was damaged on the way.
bool CheckFrame(const QByteArray& line);
// The line without its checksum when the checksum holds, otherwise "Error".
QByteArray FramePayload(const QByteArray& line);

// A byte written in the checksum's digit set, high digit first ("unit hex"): 10 -> "0:", 255 -> "??".
QByteArray ByteToUnitHex(unsigned value);

} // namespace vardex
