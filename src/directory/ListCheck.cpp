/*
 * Checks a phone list, either just read from a file or standing in the table, and gathers what it
 * finds as a list of problems. Both entry points run the same checks on each record, which also
 * collect the places of every room number, so duplicates can be reported once all records are
 * seen. The file check adds what the reader noted about columns, cut values and characters.
 * Problems of the whole list are moved to the front at the end, and the report is then shown as
 * text or inside the import preview.
 */
#include "ListCheck.h"

#include "DirectoryTable.h"
#include "DirectoryTr.h"
#include "MemTable.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vardex {

namespace {

// An empty text passes, so callers test for that themselves. The limit to 0x7F is needed because
// isDigit also accepts the decimal digits of other scripts.
bool allDigits(const QString& text)
{
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
    }
    return true;
}

// The characters the unit's telephone field takes; any other one ends the number there.
bool dialable(QChar c, bool digitsOnly)
{
    if (c.unicode() <= 0x7F && c.isDigit())
        return true;
    // Outside digits-only mode these five marks pass too; a space, a hyphen or a plus sign does
    // not.
    return !digitsOnly && QStringLiteral("*#:Pp").contains(c);
}

// Field positions looked up once per list instead of once per record. A field the table lacks
// gives -1, which valueAt turns into an empty text, so its checks find nothing to report.
struct Columns
{
    int room, phone, code1, code2, code3;
    explicit Columns(const MemTable& t)
        : room(t.fieldIndex(QStringLiteral("RoomNumber"))), phone(t.fieldIndex(QStringLiteral("PHnumber"))),
          code1(t.fieldIndex(QStringLiteral("Code1"))), code2(t.fieldIndex(QStringLiteral("Code2"))),
          code3(t.fieldIndex(QStringLiteral("Code3")))
    {
    }
};

QString valueAt(const QStringList& values, int field)
{
    return field >= 0 && field < values.size() ? values.at(field) : QString();
}

// The checks of one record; rooms are collected for the duplicate check.
void checkRecord(const QStringList& values, const Columns& c, const QString& place, bool digitsOnly,
                 QHash<QString, QStringList>& rooms, QList<ListProblem>& out)
{
    // A line break or NUL in a value (a spreadsheet's multi-line cell, a "%c" or "%n" escape) would end the
    // write command on the line: the rest of the record would reach the unit as a command of its own.
    for (int f = 0; f < values.size(); ++f) {
        const QString& value = values.at(f);
        // Only a warning, because the comma survives saving and reading back through its escape.
        if (value.contains(QLatin1Char(',')))
            out.append(
                {place, false,
                 DirectoryTr::tr("\"%1\" holds a comma: the phone list keeps it as \"%2C\", which older programs "
                                 "show as it stands")
                     .arg(value),
                 f});
        // QChar() is the NUL character. In the message all three characters become spaces, so that
        // one problem stays on one line of the report.
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.contains(QChar()))
            out.append({place, true,
                        DirectoryTr::tr("\"%1\" holds a line break, which the unit cannot store")
                            .arg(QString(value)
                                     .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                     .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                     .replace(QChar(), QLatin1Char(' '))),
                        f});
    }
    const QString room = valueAt(values, c.room);
    // An empty room is accepted and takes no part in the duplicate check.
    if (!room.isEmpty()) {
        // The digits are turned into a number for the key, so "7", "007" and " +7" all count as
        // room 7.
        const QString digits = RoomDigits(room);
        if (digits.isEmpty() || !allDigits(digits))
            out.append({place, true, DirectoryTr::tr("room \"%1\" is not a number").arg(room), c.room});
        else
            rooms[QString::number(digits.toInt())].append(place);
    }
    const QString phone = valueAt(values, c.phone);
    // The scan ends at the first character that cannot be dialled, since nothing after it is
    // written. For "555-1234" the message names "-" and says that only "555" is written.
    for (qsizetype i = 0; i < phone.size(); ++i) {
        if (!dialable(phone.at(i), digitsOnly)) {
            out.append({place, true,
                        DirectoryTr::tr("phone \"%1\": the unit cannot dial \"%2\"; only \"%3\" is written")
                            .arg(phone, phone.at(i), phone.left(i)),
                        c.phone});
            break;
        }
    }
    const int codes[] = {c.code1, c.code2, c.code3};
    // k serves as the index here and as k + 1 in the message, so the user reads of codes 1 to 3.
    // An empty code is accepted.
    for (int k = 0; k < 3; ++k) {
        const QString code = valueAt(values, codes[k]);
        if (!code.isEmpty() && !allDigits(code))
            out.append({place, true, DirectoryTr::tr("code %1 \"%2\" is not a number").arg(k + 1).arg(code), codes[k]});
    }
}

void checkDuplicates(const QHash<QString, QStringList>& rooms, int roomField, QList<ListProblem>& out)
{
    QStringList keys = rooms.keys();
    // A QHash has no fixed order, so the keys are sorted to keep the report the same from run to
    // run. Comparing them as numbers puts room 2 before room 10.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (const QString& room : keys) {
        const QStringList& places = rooms.value(room);
        if (places.size() > 1) {
            out.append(
                {places.first(), false,
                 DirectoryTr::tr("room %1 is also given on %2").arg(room, places.mid(1).join(QStringLiteral(", "))),
                 roomField, places.mid(1)});
        }
    }
}

// What concerns the whole list is said first: it is cut off last when the report is long.
void wholeListFirst(QList<ListProblem>& problems)
{
    // The stable form keeps the order of the problems within each of the two groups.
    std::stable_partition(problems.begin(), problems.end(), [](const ListProblem& p) { return p.place.isEmpty(); });
}

} // namespace

// False for an empty report and for one that holds nothing but warnings.
bool ListReport::hasErrors() const
{
    return std::any_of(problems.begin(), problems.end(), [](const ListProblem& p) { return p.error; });
}

QString LinePlace(int line)
{
    return DirectoryTr::tr("line %1").arg(line);
}

int PlaceLine(const QString& place)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    // Takes the first run of digits as a candidate and builds the place again from it. "record 7"
    // yields 7, but LinePlace(7) differs from it, so the result is 0. The comparison needs no
    // knowledge of the words a translation uses.
    const QRegularExpressionMatch m = digits.match(place);
    const int line = m.hasMatch() ? m.captured().toInt() : 0;
    return line > 0 && place == LinePlace(line) ? line : 0;
}

QString ListReport::text(int shown) const
{
    QStringList lines;
    for (int i = 0; i < problems.size() && i < shown; ++i) {
        const ListProblem& p = problems.at(i);
        lines.append((p.place.isEmpty() ? QString() : p.place + QStringLiteral(": ")) + p.text);
    }
    // With 30 problems and a limit of 25 the last line speaks of 5 more.
    if (problems.size() > shown)
        lines.append(DirectoryTr::tr("and %n more", nullptr, static_cast<int>(problems.size() - shown)));
    return lines.join(QStringLiteral("\r\n"));
}

// Expects the same field definitions the file was read with, because the field numbers in the cuts
// and records index into them. Values are already cut when they arrive here, so the original
// length comes from the reader's notes.
ListReport CheckReadList(const csv::ReadResult& read, const MemTable& fields, bool digitsOnlyPhone)
{
    ListReport report;
    QList<ListProblem>& out = report.problems;
    for (const QString& name : read.unknownColumns) {
        QString shown = name;
        // A mark that was not removed on reading sticks to the first column's name, either as
        // U+FEFF or with its first UTF-8 byte shown as the character 0xEF. It is hard to see on
        // screen, so the message spells it out.
        if (shown.startsWith(QChar(0xEF)) || shown.startsWith(QChar(0xFEFF)))
            shown = DirectoryTr::tr("%1 (a byte-order mark glued to the name)").arg(name);
        out.append({LinePlace(1), true,
                    DirectoryTr::tr("the column \"%1\" names no field: its values are not read").arg(shown)});
    }
    const Columns c(fields);
    QHash<QString, QStringList> rooms;
    // Groups the cuts by record number, so that they can be reported together with the other
    // problems of that line. The pointers lead into read.cut, which stays unchanged during the
    // check.
    QHash<int, QList<const csv::ReadResult::Cut*>> cuts;
    for (const csv::ReadResult::Cut& cut : read.cut)
        cuts[cut.record].append(&cut);
    for (int r = 0; r < read.records.size(); ++r) {
        const QString place = LinePlace(read.lines.value(r));
        checkRecord(read.records.at(r), c, place, digitsOnlyPhone, rooms, out);
        for (const csv::ReadResult::Cut* cut : cuts.value(r)) {
            const MemTable::Field& f = fields.fields().at(cut->field);
            out.append(
                {place, false,
                 DirectoryTr::tr("%1 is cut to %2 characters (it has %3)").arg(f.name).arg(f.size).arg(cut->length),
                 cut->field});
        }
    }
    // The numbers are positions in read.records, and read.lines turns them into lines of the file.
    for (const int r : read.overflowing) {
        out.append({LinePlace(read.lines.value(r)), true,
                    DirectoryTr::tr("holds more values than the header has columns: a comma inside a value split it, "
                                    "and the values after it are in the wrong columns")});
    }
    // Has to wait until the loop over the records has filled the rooms.
    checkDuplicates(rooms, c.room, out);
    // Rows and no value in any of them: a header that names no field, or a file saved in a form that was not
    // read as meant. Taken, it would replace the list with blank records.
    const bool allBlank = std::all_of(read.records.cbegin(), read.records.cend(), [](const QStringList& record) {
        return std::all_of(record.cbegin(), record.cend(), [](const QString& v) { return v.trimmed().isEmpty(); });
    });
    // all_of is true for an empty list, so the first test keeps a file without records from being
    // reported as blank.
    if (!read.records.isEmpty() && allBlank)
        out.append({QString(), true,
                    DirectoryTr::tr("none of the %1 record(s) holds a value: no column was read as a field, or the "
                                    "file is not what it seems")
                        .arg(read.records.size())});
    // The unit would show '?' in its place: the list says otherwise than the file.
    for (const QString& u : read.unmappable) {
        // On the cell where it stands: the record of its line, the first value that now holds the '?'.
        ListProblem p{QString(), true,
                      DirectoryTr::tr("the unit cannot show the character at %1; it becomes '?'").arg(u)};
        const int line = u.section(QLatin1Char(':'), 0, 0).mid(5).toInt();
        const qsizetype r = read.lines.indexOf(line);
        for (int f = 0; r >= 0 && f < read.records.at(r).size() && p.field < 0; ++f) {
            if (read.records.at(r).at(f).contains(QLatin1Char('?')))
                p.field = f;
        }
        // If no value with a '?' was found, the place stays empty and the problem is sorted among
        // those of the whole list.
        if (p.field >= 0)
            p.place = LinePlace(line);
        out.append(p);
    }
    for (const QString& name : read.unusedColumns) {
        out.append({LinePlace(1), false,
                    DirectoryTr::tr("the column \"%1\" is not used: no field was chosen for it").arg(name)});
    }
    for (const QString& name : read.repeatedColumns) {
        out.append({LinePlace(1), false,
                    DirectoryTr::tr("the column \"%1\" is given twice: a value in the later one is taken").arg(name)});
    }
    if (read.leftOut > 0)
        out.append({QString(), true,
                    DirectoryTr::tr("%1 records beyond this program's limit are not read").arg(read.leftOut)});
    // 1003 records give a message that 3 are left out.
    if (read.records.size() > kDirectorySlots) {
        out.append({QString(), true,
                    DirectoryTr::tr("%1 records: the unit holds 1000; WriteAllData leaves %2 out")
                        .arg(read.records.size())
                        .arg(read.records.size() - kDirectorySlots)});
    }
    // Comes last, as it reorders everything appended so far.
    wholeListFirst(out);
    return report;
}

ListReport CheckTableList(const MemTable& table, bool digitsOnlyPhone)
{
    ListReport report;
    const Columns c(table);
    QHash<QString, QStringList> rooms;
    int number = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        // Counts stored records only, so a row still being entered neither gets a number nor
        // shifts the later ones.
        ++number;
        QStringList values;
        for (int f = 0; f < table.fields().size(); ++f)
            values.append(table.cell(row, f));
        checkRecord(values, c, DirectoryTr::tr("record %1").arg(number), digitsOnlyPhone, rooms, report.problems);
    }
    // The places collected here read "record n", so a duplicate names records and not lines.
    checkDuplicates(rooms, c.room, report.problems);
    if (number > kDirectorySlots) {
        report.problems.append({QString(), true,
                                DirectoryTr::tr("%1 records: the unit holds 1000; %2 are left out")
                                    .arg(number)
                                    .arg(number - kDirectorySlots)});
    }
    wholeListFirst(report.problems);
    return report;
}

QString SpreadsheetPreview(const csv::ReadResult& read, const ListReport& report, int rows)
{
    QStringList lines{DirectoryTr::tr("%1 records read. The first ones:").arg(read.records.size()),
                      QStringLiteral("Name | RoomNumber | PHnumber | Code1 | Code2 | Code3")};
    // The first six values match the heading above because records follow the field order. The
    // seventh, the address, is not shown.
    for (int r = 0; r < read.records.size() && r < rows; ++r)
        lines.append(read.records.at(r).mid(0, 6).join(QStringLiteral(" | ")));
    lines.append(QString());
    // The report is added with its default limit, so a long one ends in a count of the rest.
    if (report.problems.isEmpty())
        lines.append(DirectoryTr::tr("No problems found."));
    else
        lines.append(DirectoryTr::tr("%n problem(s):", nullptr, static_cast<int>(report.problems.size())) +
                     QStringLiteral("\r\n") + report.text());
    lines.append(QString());
    lines.append(DirectoryTr::tr("Replace the table with these records?"));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace vardex
