#pragma once

#include <QByteArray>

namespace vardex {

class DeviceLink;

// A record slot address "030".."7FE" in its wire form (second and third "A".."F" as "J".."O"); false for
// an address out of range or with a character not allowed (the third character is an even digit).
bool TranslateAddress(const QByteArray& address, QByteArray* wire);

// Writes a directory record and reads it back; true when the unit holds exactly `data`.
bool WriteAndVerify(DeviceLink& link, const QByteArray& address, const QByteArray& data);
// Reads one directory slot: true with the record text it holds (empty for an empty slot) when a sound reply
// line came; false when none did (silence, a damaged line, an address out of range).
bool ReadRecord(DeviceLink& link, const QByteArray& address, QByteArray* data);
// Writes a named setting ("p01", "m0 ", "s1", ...) and reads it back. `secret` masks the data in the
// status bar (the PIN).
bool WriteNamedVerified(DeviceLink& link, const QByteArray& name, const QByteArray& data, bool secret = false);

} // namespace vardex
