#pragma once

#include <QString>

// The settings' text forms on the wire: gate codes as four characters filled with '>', and settings bytes
// as two "unit hex" digits ('0'..'9', ':'..'?').
namespace vardex {

// Leading digits, at most four, filled with '>': '7' -> '7>>>', '1a23' -> '1>>>', ' 12' -> '>>>>'.
QString CodeToDevice(const QString& text);
// An empty slice gives "ERR"; otherwise every '>' among its first four characters becomes a space.
QString CodeFromDevice(const QString& slice);
// Two unit-hex characters as decimal text: empty -> empty, a first character that is no digit -> "Err",
// a second one that is no digit adds nothing: '0:' -> '10', '3x' -> '48'.
QString DeviceHexToDecimal(const QString& text);
// A decimal text (0..255) as two unit-hex characters; a text that is no whole number throws the
// conversion error.
QString DecimalToDeviceHex(const QString& text);
// The text, or the bound it passed; a text that is no whole number throws the conversion error.
QString ClampText(const QString& text, int low, int high);

} // namespace vardex
