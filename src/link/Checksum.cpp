#include "Checksum.h"

#include "WireText.h"

namespace vardex {

QByteArray CalcChecksum(const QByteArray& text)
{
    unsigned a = 0;
    for (const char ch : text) {
        unsigned c = static_cast<unsigned char>(ch);
        a = (a << 1) & 0xFF;
        if (a & 0x80)
            c ^= 1;
        a = (a + c) & 0xFF;
    }
    return ByteToUnitHex(a);
}

QByteArray ByteToUnitHex(unsigned value)
{
    QByteArray out(2, '0');
    out[0] = static_cast<char>('0' + ((value >> 4) & 0x0F));
    out[1] = static_cast<char>('0' + (value & 0x0F));
    return out;
}

QByteArray AppendChecksum(const QByteArray& text)
{
    return text + CalcChecksum(text);
}

bool CheckFrame(const QByteArray& line)
{
    // Every byte counts: a NUL at a line's start leaves the checksum as it was, so a line holding a control
    // byte is damaged whatever its checksum says.
    if (line.size() < 2 || holdsControlByte(line))
        return false;
    return line.right(2) == CalcChecksum(line.left(line.size() - 2));
}

QByteArray FramePayload(const QByteArray& line)
{
    return CheckFrame(line) ? line.left(line.size() - 2) : QByteArrayLiteral("Error");
}

} // namespace vardex
