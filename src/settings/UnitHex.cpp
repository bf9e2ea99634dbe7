/*
 * Translates settings between screen text and the unit's characters: gate codes padded to four
 * places, and bytes as two digits of sixteen. The functions keep no state, and the ones that read
 * a number leave the parsing to StrToInt.
 */
#include "UnitHex.h"

#include "link/Checksum.h"
#include "link/Failure.h"

namespace vardex {

namespace {
int unitHexDigit(QChar c)
{
    // The sixteen digits are consecutive characters, so subtracting '0' gives the value: ':' is 10
    // and '?' is 15, while 'A' gives -1.
    const ushort u = c.unicode();
    return u >= '0' && u <= '?' ? u - '0' : -1;
}
} // namespace

QString CodeToDevice(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size() && out.size() < 4; ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            break;
        out.append(text.at(i));
    }
    return out.leftJustified(4, QLatin1Char('>'));
}

QString CodeFromDevice(const QString& slice)
{
    if (slice.isEmpty())
        return QStringLiteral("ERR");
    QString out = slice.left(4);
    out.replace(QLatin1Char('>'), QLatin1Char(' '));
    return out;
}

QString DeviceHexToDecimal(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const int high = unitHexDigit(text.at(0));
    if (high < 0)
        return QStringLiteral("Err");
    const int low = text.size() > 1 ? unitHexDigit(text.at(1)) : -1;
    // '1?' gives 1 * 16 + 15 = 31.
    return QString::number(high * 16 + (low < 0 ? 0 : low));
}

QString DecimalToDeviceHex(const QString& text)
{
    // The mask keeps the low eight bits: 256 becomes '00'.
    return QString::fromLatin1(ByteToUnitHex(static_cast<unsigned>(StrToInt(text)) & 0xFF));
}

QString ClampText(const QString& text, int low, int high)
{
    const int value = StrToInt(text);
    if (value > high)
        return QString::number(high);
    if (value < low)
        return QString::number(low);
    return text;
}

} // namespace vardex
