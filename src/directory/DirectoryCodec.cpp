#include "DirectoryCodec.h"

#include <QRegularExpression>

namespace vardex {

QString EncodeDigits(const QString& text, int width)
{
    QString out;
    for (qsizetype i = 0; i < text.size() && out.size() < width; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        out.append(c);
    }
    return out.leftJustified(width, QLatin1Char('?'));
}

QString EncodePhone(const QString& text, int width)
{
    QString out;
    for (qsizetype i = 0; i < text.size() && out.size() < width; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
        else if (c == QLatin1Char('*'))
            out.append(QLatin1Char(':'));
        else if (c == QLatin1Char('#'))
            out.append(QLatin1Char(';'));
        else if (c == QLatin1Char(':') || c == QLatin1Char('P') || c == QLatin1Char('p'))
            out.append(QLatin1Char('<'));
        else
            break;
    }
    return out.leftJustified(width, QLatin1Char('?'));
}

QString DecodeDigits(const QString& text)
{
    const qsizetype stop = text.indexOf(QLatin1Char('?'));
    return stop < 0 ? text : text.left(stop);
}

QString DecodePhone(const QString& text)
{
    QString out = DecodeDigits(text);
    for (QChar& c : out) {
        if (c == QLatin1Char(':'))
            c = QLatin1Char('*');
        else if (c == QLatin1Char(';'))
            c = QLatin1Char('#');
        else if (c == QLatin1Char('<'))
            c = QLatin1Char('p');
    }
    return out;
}

QString StripLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

namespace {
// The slot's address, the room and the codes as digits, the phone in its dialling characters.
const QRegularExpression& recordLayout()
{
    static const QRegularExpression layout(QStringLiteral("[0-7][0-9A-F][02468ACE].[0-9?]{16}[0-9:;<?]{16}"));
    return layout;
}
} // namespace

bool IsDirectoryLine(const QByteArray& payload)
{
    // A byte taken in at a line's front leaves the checksum as it was (it is shifted out), but not the layout.
    // A line may stop early (the parts it does not reach are empty); what it has must have its form.
    static const QRegularExpression layout(
        QStringLiteral("^[0-7][0-9A-F][02468ACE](.([0-9?]{16}([0-9:;<?]{16}.*|[0-9:;<?]{0,15})|[0-9?]{0,15}))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    return layout.match(QString::fromLatin1(payload)).hasMatch();
}

bool HoldsDirectoryRecord(const QByteArray& line)
{
    return recordLayout().match(QString::fromLatin1(line)).hasMatch();
}

DirectoryLineParts ParseDirectoryLine(const QString& line)
{
    // Positions count from 1: 1-3 address, 4 unused, 5-8 room, 9-12, 13-16, 17-20 codes, 21-36 phone,
    // 37 on the name (at most 16 characters kept).
    DirectoryLineParts p;
    p.address = line.mid(0, 3);
    p.room = line.mid(4, 4);
    p.code1 = line.mid(8, 4);
    p.code2 = line.mid(12, 4);
    p.code3 = line.mid(16, 4);
    p.phone = line.mid(20, 16);
    p.name = line.mid(36, 16);
    return p;
}

QString BuildRecordText(const QString& room, const QString& code1, const QString& code2, const QString& code3,
                        const QString& phone, const QString& name, bool phoneAsDigits)
{
    return EncodeDigits(room, kDigitFieldWidth) + EncodeDigits(code1, kDigitFieldWidth) +
           EncodeDigits(code2, kDigitFieldWidth) + EncodeDigits(code3, kDigitFieldWidth) +
           (phoneAsDigits ? EncodeDigits(phone, kPhoneFieldWidth) : EncodePhone(phone, kPhoneFieldWidth)) + name;
}

} // namespace vardex
