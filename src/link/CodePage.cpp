#include "CodePage.h"

#include <QStringDecoder>

namespace vardex {

namespace {
// Bytes 0x80 to 0x9F. The five the code page leaves undefined map to the control characters of the same
// value, as Windows' own conversion does, so every byte reads back as it was.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}
} // namespace

bool fitsCodePage(QChar c)
{
    return byteFor(c) >= 0;
}

bool fitsCodePage(const QString& text)
{
    for (QChar c : text) {
        if (!fitsCodePage(c))
            return false;
    }
    return true;
}

QByteArray toCodePage(const QString& text, QList<qsizetype>* unmappable)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFor(text.at(i));
        if (b < 0) {
            out += '?';
            if (unmappable)
                unmappable->append(i);
            // A character outside the basic plane is one character, two UTF-16 units.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            continue;
        }
        out += static_cast<char>(b);
    }
    return out;
}

QString fromCodePage(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray textFileToCodePage(const QByteArray& bytes, QList<UnmappableChar>* unmappable)
{
    // "Unicode Text": UTF-16 with its byte-order mark, either way round.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        const QString text = utf16(bytes.mid(2));
        return textFileToCodePage("\xEF\xBB\xBF" + text.toUtf8(), unmappable);
    }
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    bool beyondAscii = false;
    for (char c : bytes)
        beyondAscii = beyondAscii || (static_cast<unsigned char>(c) >= 0x80);
    if (!bom && !beyondAscii)
        return bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bom ? bytes.mid(3) : bytes);
    if (utf8.hasError())
        return bytes; // not UTF-8: the code page's own bytes
    QList<qsizetype> positions;
    const QByteArray out = toCodePage(text, &positions);
    // Lines counted once, in the same pass as the positions (which come in order): CR LF, a lone CR or a
    // lone LF each end a line.
    int line = 1;
    qsizetype counted = 0;
    for (qsizetype at : positions) {
        for (; counted < at; ++counted) {
            const QChar c = text.at(counted);
            if (c == QLatin1Char('\n') ||
                (c == QLatin1Char('\r') && (counted + 1 >= text.size() || text.at(counted + 1) != QLatin1Char('\n'))))
                ++line;
        }
        unmappable->append({line, text.at(at).isHighSurrogate() ? text.mid(at, 2) : QString(text.at(at))});
    }
    return out;
}

} // namespace vardex
