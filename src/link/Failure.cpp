/*
 * Turns text into a whole number in one pass over its characters, and reports failure either as
 * false or, through StrToInt, as a thrown Failure carrying the offending text. On failure the
 * caller's value stays untouched.
 */
#include "Failure.h"

#include "LinkTr.h"

#include <limits>

namespace vardex {

void throwNotInteger(const QString& text)
{
    throw Failure(LinkTr::tr("'%1' is not a valid integer value").arg(text));
}

bool isWholeNumber(const QString& text, int* value)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < text.size() && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    if (i >= text.size())
        return false;
    qint64 acc = 0;
    for (; i < text.size(); ++i) {
        int d = -1;
        const ushort u = text.at(i).unicode();
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (base == 16 && u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (base == 16 && u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        if (d < 0)
            return false;
        acc = acc * base + d;
        // Checked after each digit, so a long run of digits cannot overflow the 64-bit sum.
        if (acc > static_cast<qint64>(std::numeric_limits<quint32>::max()))
            return false;
    }
    qint64 result = negative ? -acc : acc;
    // Decimal must fit signed 32 bits: -2147483648 passes, 2147483648 does not. Hexadecimal may
    // use all 32 bits, so $FFFFFFFF passes here and becomes -1 in the cast below.
    if (base == 10 && (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()))
        return false;
    if (value)
        *value = static_cast<int>(static_cast<qint32>(result));
    return true;
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!isWholeNumber(text, &value))
        throwNotInteger(text);
    return value;
}

} // namespace vardex
