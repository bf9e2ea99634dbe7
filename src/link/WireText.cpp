/*
 * Checks what goes to the unit and makes bytes and secrets fit to show. The problem functions
 * return an empty string for a good value and otherwise the reason, translated. maskPin and
 * maskReach rest on the same gap limit, which lets SerialTrace rescan only the end of a growing
 * reply.
 */
#include "WireText.h"

#include "CodePage.h"
#include "LinkTr.h"

namespace vardex {

namespace {
constexpr qsizetype kPinMaxDigits = 16;
constexpr qsizetype kMaskGap = 4; // bytes between two digits of the PIN that still make one PIN

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

bool isControlByte(char c)
{
    // Where char is signed, bytes from 0x80 up would be negative and count as control bytes
    // without this cast.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

bool holdsControlByte(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (isControlByte(c))
            return true;
    }
    return false;
}

QString commandProblem(const QByteArray& framed)
{
    if (!framed.endsWith('\r'))
        return LinkTr::tr("a command to the unit must end with CR");
    // The CR check above ensures at least one byte here; only that last CR is exempt, so an
    // earlier one is refused.
    if (holdsControlByte(framed.left(framed.size() - 1)))
        return LinkTr::tr("a command to the unit cannot hold a control character (CR, LF, NUL ...): "
                          "nothing was sent");
    return {};
}

QString pinProblem(const QByteArray& pin)
{
    if (pin.isEmpty())
        return LinkTr::tr("the PIN is empty");
    for (const char c : pin) {
        if (!isDigit(c))
            return LinkTr::tr("the PIN is digits only (0 to 9), up to %1 of them").arg(kPinMaxDigits);
    }
    if (pin.size() > kPinMaxDigits)
        return LinkTr::tr("the PIN has %1 digits: the unit takes up to %2").arg(pin.size()).arg(kPinMaxDigits);
    return {};
}

QString dialNumberProblem(const QByteArray& number)
{
    if (holdsControlByte(number))
        return LinkTr::tr("the number to dial holds a control character");
    return {};
}

QByteArray maskPin(QByteArray bytes, const QByteArray& pin)
{
    if (pin.isEmpty())
        return bytes;
    // The search resumes one byte after each start, so a failed try hides no later match: PIN 1123
    // in "11123" fails at 0, matches at 1 and gives "1****".
    for (qsizetype start = bytes.indexOf(pin.at(0)); start >= 0; start = bytes.indexOf(pin.at(0), start + 1)) {
        // Follow the PIN's digits from here, over short gaps of bytes that are neither letters nor digits.
        QList<qsizetype> at{start};
        qsizetype i = start + 1;
        for (qsizetype d = 1; d < pin.size(); ++d) {
            qsizetype gap = 0;
            // PIN 1234 is found in "12", CR, LF, "34" with a gap of two; "12a34" does not match,
            // because a letter ends the try.
            while (i < bytes.size() && bytes.at(i) != pin.at(d) && !isLetterOrDigit(bytes.at(i)) && gap < kMaskGap) {
                ++i;
                ++gap;
            }
            if (i >= bytes.size() || bytes.at(i) != pin.at(d))
                break;
            at.append(i++);
        }
        // Only a complete match is masked, digit by digit. Gap bytes stay and the length is
        // unchanged, which SerialTrace::maskReply needs to compare byte by byte.
        if (at.size() == pin.size()) {
            for (const qsizetype k : at)
                bytes[k] = '*';
        }
    }
    return bytes;
}

qsizetype maskReach(const QByteArray& pin)
{
    // Four digits have three gaps: 4 + 3 * 4 = 16. The qMax keeps an empty PIN at 0.
    return pin.size() + qMax<qsizetype>(pin.size() - 1, 0) * kMaskGap;
}

QString printableText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString printableLine(const QByteArray& bytes)
{
    return printableText(fromCodePage(bytes));
}

} // namespace vardex
