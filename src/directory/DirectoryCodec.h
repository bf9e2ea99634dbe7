#pragma once

#include <QString>

// The directory record text of the unit and the pieces of a downloaded directory line.
namespace vardex {

// Leading decimal digits, at most `width`, filled with '?' to the width.
QString EncodeDigits(const QString& text, int width);
// Digits, '*' -> ':', '#' -> ';', ':'/'P'/'p' (pause) -> '<'; any other character ends the number.
QString EncodePhone(const QString& text, int width);
// Characters before the first '?'.
QString DecodeDigits(const QString& text);
// Characters before the first '?', ':' -> '*', ';' -> '#', '<' -> 'p'.
QString DecodePhone(const QString& text);
QString StripLeadingSpaces(const QString& text);

// One downloaded line (checksum removed) cut at its fixed positions.
struct DirectoryLineParts
{
    QString address;
    QString room;
    QString code1;
    QString code2;
    QString code3;
    QString phone;
    QString name;
};
// Whether the payload of a reply line to "d" has the record's layout: a slot address ("030" to "7FE"), the
// room and the three codes as digits with '?' fill, the phone in the unit's dialling characters, as far as
// the line reaches.
bool IsDirectoryLine(const QByteArray& payload);
// Whether a record's layout stands anywhere in a line: the reply's first line that holds one was run into
// the first record on the way.
bool HoldsDirectoryRecord(const QByteArray& line);
DirectoryLineParts ParseDirectoryLine(const QString& line);

// The record text: room, three codes (4 each), phone (16), name unchanged. `phoneAsDigits` is the
// digits-only telephone encoding of the oldest build.
QString BuildRecordText(const QString& room, const QString& code1, const QString& code2, const QString& code3,
                        const QString& phone, const QString& name, bool phoneAsDigits = false);

constexpr int kDigitFieldWidth = 4;
constexpr int kPhoneFieldWidth = 16;

} // namespace vardex
