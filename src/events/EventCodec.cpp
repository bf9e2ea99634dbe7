/*
 * Translates between the unit's fixed-position text and what the event table and page show. The
 * formatting functions work on fields already cut from a line and answer "error" when the length
 * is wrong, while the two line tests judge a whole line by its shape. No state is kept between
 * calls, apart from patterns built once.
 */
#include "EventCodec.h"

#include "directory/MemTable.h"
#include "link/WireText.h"

#include <QRegularExpression>

namespace vardex {

namespace {
constexpr qsizetype kEventLineLength = 16;
} // namespace

QString FormatUnitTime(const QString& t)
{
    if (t.size() != 6)
        return QStringLiteral("error");
    return t.mid(0, 2) + QLatin1Char(':') + t.mid(2, 2) + QLatin1Char(':') + t.mid(4, 2);
}

QString FormatUnitDate(const QString& d)
{
    if (d.size() != 4)
        return QStringLiteral("error");
    // Digit codes start at 48, which both 4 and 2 divide, so a plain tens digit comes through
    // unchanged. In "5211" the '5' is code 53 and 53 % 4 = 1, giving day 12.
    const QChar dayTens(QLatin1Char(static_cast<char>('0' + d.at(0).unicode() % 4)));
    const QChar monthTens(QLatin1Char(static_cast<char>('0' + d.at(2).unicode() % 2)));
    return QString(dayTens) + d.at(1) + QLatin1Char('/') + monthTens + d.at(3);
}

QString DecodeEventRoom(const QString& w)
{
    if (w.size() != 4)
        return QStringLiteral("error");
    const qsizetype stop = w.indexOf(QLatin1Char('?'));
    const QString collected = stop < 0 ? w : w.left(stop);
    if (collected.size() >= 2 && collected.at(1) == QLatin1Char('>')) {
        if (collected.at(0) == QLatin1Char('='))
            return QStringLiteral("CALL");
        if (collected.at(0) == QLatin1Char('>'))
            return QStringLiteral("SPD") + collected.mid(2, 1);
    }
    return collected;
}

bool IsEventLine(const QByteArray& line)
{
    // The first alternative alone could match zero to eight characters; the lookbehind holds the
    // who field to exactly four, so the parts add up to 4 + 1 + 1 + 4 + 6 = 16.
    static const QRegularExpression event(
        QStringLiteral("^(\\d{0,4}\\?{0,4}|=>..|>>..)(?<=^.{4})\\d[01].\\d.\\d\\d{6}$"),
        QRegularExpression::DotMatchesEverythingOption);
    // Sixteen characters, or sixteen and the two of a checksum (in its digit set; not verified, as units
    // differ in what they put there). A byte more or less is a line damaged on the way.
    static const QRegularExpression checksumDigits(QStringLiteral("^[0-?]{2}$"));
    if (holdsControlByte(line) || (line.size() != kEventLineLength && line.size() != kEventLineLength + 2))
        return false;
    if (line.size() == kEventLineLength + 2 &&
        !checksumDigits.match(QString::fromLatin1(line.mid(kEventLineLength))).hasMatch())
        return false;
    return event.match(QString::fromLatin1(line.left(kEventLineLength))).hasMatch();
}

bool IsClockLine(const QByteArray& line)
{
    static const QRegularExpression clock(QStringLiteral("^.{4}\\d{6}.\\d.\\d.{0,2}$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return !holdsControlByte(line) && clock.match(QString::fromLatin1(line)).hasMatch();
}

void DefineEventFields(MemTable& table, bool resetTable)
{
    if (resetTable)
        table.reset();
    else
        table.clearFields();
    // The order matters: records are appended by position, and the grid's column numbers index
    // these fields.
    table.addField(QStringLiteral("Event"), 0, MemTable::FieldType::Integer);
    table.addField(QStringLiteral("RoomNumber"), 4);
    table.addField(QStringLiteral("RlyNo"), 1);
    table.addField(QStringLiteral("Date"), 6);
    table.addField(QStringLiteral("Time"), 8);
    table.addField(QStringLiteral("Source"), 6);
}

QByteArray ClockSetText(const QDateTime& now)
{
    // The t is quoted because a bare one stands for the time zone in a Qt format; mm is minutes
    // and MM the month.
    return now.toString(QStringLiteral("'t'mmhhddMM")).toLatin1();
}

} // namespace vardex
