/*
 * Turns the raw rows of a spreadsheet's CSV into records in the table's field order and shows the
 * outcome as a preview. A mapping, one target per column by position, drives it: GuessSheetColumns
 * proposes one from the header, ImportSheet applies it row by row, and SheetPreview runs the
 * import, has the result checked and lays both out as a table. The preview's `remap` starts
 * SheetPreview again with the columns the user chose. The table is read for its field names and
 * sizes and is not changed here.
 */
#include "SheetImport.h"

#include "DirectoryTr.h"
#include "MemTable.h"

#include <QHash>
#include <QRegularExpression>

namespace vardex {

namespace {

// A header as it is compared: lower case, letters and digits only ("First Name" and "first_name" alike).
QString plainHeader(const QString& name)
{
    QString out;
    for (QChar c : name.toLower()) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

// The plain header must equal a whole word of a list: "Apt. No" is compared as "aptno" and gives
// Room, while "Phone 1" becomes "phone1", stands in no list and gives Unused. A name added to a
// list must be in that plain form, or it matches nothing.
SheetTarget recognise(const QString& header)
{
    static const struct
    {
        SheetTarget target;
        const char* names;
    } known[] = {
        {SheetTarget::Name, "name residentname resident fullname tenant occupant displayname lcdname"},
        {SheetTarget::FirstName, "firstname first givenname forename"},
        {SheetTarget::LastName, "lastname last surname familyname"},
        {SheetTarget::Room, "roomnumber room roomno apt aptno apartment flat flatno unit unitno suite"},
        {SheetTarget::Phone, "phnumber phone phonenumber phoneno tel telephone telno mobile mobilephone cell "
                             "cellphone"},
        {SheetTarget::Code1, "code1 code gatecode"},
        {SheetTarget::Code2, "code2"},
        {SheetTarget::Code3, "code3"},
        {SheetTarget::Slot, "addr slot"},
    };
    const QString plain = plainHeader(header);
    for (const auto& k : known) {
        if (QString::fromLatin1(k.names).split(QLatin1Char(' ')).contains(plain))
            return k.target;
    }
    return SheetTarget::Unused;
}

// Several targets share a field, so a target cannot be told back from its field. Unused has none
// and gives null: callers sort it out first.
const char* fieldOf(SheetTarget target)
{
    switch (target) {
    case SheetTarget::Name:
    case SheetTarget::FirstName:
    case SheetTarget::LastName:
        return "Name";
    case SheetTarget::Room:
        return "RoomNumber";
    case SheetTarget::Phone:
    case SheetTarget::SecondPhone:
        return "PHnumber";
    case SheetTarget::Code1:
        return "Code1";
    case SheetTarget::Code2:
        return "Code2";
    case SheetTarget::Code3:
        return "Code3";
    case SheetTarget::Slot:
        return "Addr";
    case SheetTarget::Unused:
        break;
    }
    return nullptr;
}

} // namespace

// Positions in this list are the numbers a preview's `mapping` holds and its `remap` takes: Room
// is 4 in both.
QList<SheetTarget> SheetTargets()
{
    return {SheetTarget::Unused, SheetTarget::Name,  SheetTarget::FirstName,   SheetTarget::LastName,
            SheetTarget::Room,   SheetTarget::Phone, SheetTarget::SecondPhone, SheetTarget::Code1,
            SheetTarget::Code2,  SheetTarget::Code3, SheetTarget::Slot};
}

QString SheetTargetName(SheetTarget target)
{
    switch (target) {
    case SheetTarget::Unused:
        return DirectoryTr::tr("(not used)");
    case SheetTarget::FirstName:
        return DirectoryTr::tr("First name");
    case SheetTarget::LastName:
        return DirectoryTr::tr("Last name");
    case SheetTarget::SecondPhone:
        return DirectoryTr::tr("Second phone");
    // The rest are shown by their field's own name, untranslated. FirstName, LastName and
    // SecondPhone need the labels above, as their fields' names would read the same as Name's and
    // Phone's.
    default:
        return QString::fromLatin1(fieldOf(target));
    }
}

QList<SheetTarget> GuessSheetColumns(const QStringList& header)
{
    QList<SheetTarget> mapping;
    for (int i = 0; i < header.size(); ++i) {
        SheetTarget t = recognise(header.at(i));
        // A changed target is compared on against the remaining earlier columns. With "Phone",
        // "Mobile", "Cell", the third starts as Phone, becomes SecondPhone at the first column,
        // then meets the second, which holds that already, and ends Unused. Two columns both
        // called "Phone" keep Phone.
        for (int j = 0; j < i && t != SheetTarget::Unused; ++j) {
            if (mapping.at(j) == t && plainHeader(header.at(j)) != plainHeader(header.at(i)))
                t = t == SheetTarget::Phone ? SheetTarget::SecondPhone // "Mobile" after "Phone": taken where
                                            : SheetTarget::Unused;      // the first is empty
        }
        mapping.append(t);
    }
    return mapping;
}

QString PhoneForUnit(const QString& phone, const QString& internationalPrefix)
{
    // Trimmed first, so that a "+" after leading spaces is still seen as the start.
    QString out = phone.trimmed();
    const bool international = out.startsWith(QLatin1Char('+'));
    if (international) {
        // "+44 (0)20 ...": the "(0)" is dialled only from inside the country.
        out.remove(0, 1);
        // Must come before the brackets are dropped, or the 0 would stay among the digits. Without
        // a leading "+" it does stay: "(0)20 7946" gives "0207946".
        out.remove(QRegularExpression(QStringLiteral("\\(\\s*0\\s*\\)")));
    }
    out.remove(QRegularExpression(QStringLiteral("[\\s\\-./()]")));
    return international ? internationalPrefix + out : out;
}

QString NameForUnit(const QString& name)
{
    const QString simple = name.simplified();
    const QStringList parts = simple.split(QLatin1Char(','));
    // With no comma, more than one, or nothing on one side, there is no telling which part is the
    // first name.
    if (parts.size() != 2 || parts.at(0).trimmed().isEmpty() || parts.at(1).trimmed().isEmpty())
        return simple;
    // "Mueller, Jr" and "Acme, Inc." are not "Last, First": they keep their comma.
    static const QStringList notFirstNames{QStringLiteral("jr"),  QStringLiteral("sr"),   QStringLiteral("ii"),
                                           QStringLiteral("iii"), QStringLiteral("iv"),   QStringLiteral("inc"),
                                           QStringLiteral("ltd"), QStringLiteral("llc"),  QStringLiteral("gmbh"),
                                           QStringLiteral("co"),  QStringLiteral("corp"), QStringLiteral("plc"),
                                           QStringLiteral("phd"), QStringLiteral("md"),   QStringLiteral("esq")};
    // Dots go before the comparison, so "Ph.D." is found as "phd". The whole text after the comma
    // is compared, not its first word.
    QString after = parts.at(1).trimmed().toLower();
    after.remove(QLatin1Char('.'));
    if (notFirstNames.contains(after))
        return simple;
    return parts.at(1).trimmed() + QLatin1Char(' ') + parts.at(0).trimmed();
}

SheetImport ImportSheet(const csv::SheetRows& sheet, const QList<SheetTarget>& mapping, const MemTable& fields,
                        int limit)
{
    SheetImport out;
    csv::ReadResult& read = out.read;
    read.unmappable = sheet.unmappable;
    const int fieldCount = static_cast<int>(fields.fields().size());
    for (int c = 0; c < sheet.header.size(); ++c) {
        // Columns past the end of a short mapping count as Unused.
        const SheetTarget t = mapping.value(c, SheetTarget::Unused);
        const QString name = sheet.header.at(c);
        if (t == SheetTarget::Unused) {
            if (!name.isEmpty())
                read.unusedColumns.append(name);
            continue;
        }
        for (int e = 0; e < c; ++e) {
            if (mapping.value(e) == t && !read.repeatedColumns.contains(name))
                read.repeatedColumns.append(name);
        }
        out.mappingLines.append(DirectoryTr::tr("column %1 \"%2\" as %3").arg(c + 1).arg(name, SheetTargetName(t)));
    }
    // The table must have both fields: these indexes go straight into every record below.
    const int nameField = fields.fieldIndex(QStringLiteral("Name"));
    const int phoneField = fields.fieldIndex(QStringLiteral("PHnumber"));
    for (int r = 0; r < sheet.rows.size(); ++r) {
        // Rows past the limit are still walked through, so that `leftOut` ends as their number.
        if (limit > 0 && read.records.size() >= limit) {
            ++read.leftOut;
            continue;
        }
        const QStringList& cells = sheet.rows.at(r);
        const int index = static_cast<int>(read.records.size());
        // Fields start as null strings and stay null where the row gives nothing, as in a phone
        // list read.
        QStringList record(fieldCount, QString());
        QString first;
        QString last;
        QString secondPhone;
        // A short row leaves its missing fields null; cells beyond the mapping have no target and
        // are passed over.
        for (int c = 0; c < cells.size() && c < mapping.size(); ++c) {
            const SheetTarget t = mapping.at(c);
            const QString& value = cells.at(c);
            // An empty cell is skipped rather than stored, so a repeated column cannot wipe out
            // the value an earlier one gave.
            if (t == SheetTarget::Unused || value.isEmpty())
                continue;
            if (t == SheetTarget::FirstName)
                first = value;
            else if (t == SheetTarget::LastName)
                last = value;
            else if (t == SheetTarget::SecondPhone)
                secondPhone = value;
            else
                record[fields.fieldIndex(QString::fromLatin1(fieldOf(t)))] = value; // a later column wins
        }
        // One name the unit can hold: a name column as it is (turned round at its comma), else first and last.
        const QString given = record.at(nameField);
        // The outer trim takes away the joining space when one part is missing: no first name and
        // "Lee" give "Lee".
        const QString fromParts = (first.simplified() + QLatin1Char(' ') + last.simplified()).trimmed();
        const QString name = !given.isEmpty() ? NameForUnit(given) : fromParts;
        // Only a name column's value is listed as changed; a name joined from two columns has no
        // single earlier value to show.
        if (!given.isEmpty() && name != given)
            out.changes.append({index, nameField, given, name});
        record[nameField] = name.isEmpty() ? QString() : name;
        if (record.at(phoneField).trimmed().isEmpty() && !secondPhone.trimmed().isEmpty()) {
            // The row's only number is in the second phone column.
            out.changes.append({index, phoneField, record.at(phoneField), secondPhone});
            // Stored as it came, for the clean-up below to treat like any phone. Such a cell can
            // be listed twice: empty became "555-1234", then "555-1234" became "5551234".
            record[phoneField] = secondPhone;
        }
        const QString phone = record.at(phoneField);
        if (!phone.isEmpty() && PhoneForUnit(phone) != phone) {
            record[phoneField] = PhoneForUnit(phone);
            out.changes.append({index, phoneField, phone, record.at(phoneField)});
        }
        // Cutting comes last, so that the cleaned value is measured: "+44 (0)20 7946 0018" has 19
        // characters but needs room for 14. The length noted is the one before the cut, and a size
        // of 0 sets no limit.
        for (int f = 0; f < fieldCount; ++f) {
            const int size = fields.fields().at(f).size;
            if (size > 0 && record.at(f).size() > size) {
                read.cut.append({index, f, static_cast<int>(record.at(f).size())});
                record[f] = record.at(f).left(size);
            }
        }
        read.records.append(record);
        // Kept in step with `records`: the same index gives a record and its file line.
        read.lines.append(sheet.lines.at(r));
    }
    return out;
}

QStringList SheetChangeLines(const SheetImport& import, const MemTable& fields)
{
    QStringList lines;
    for (const SheetChange& c : import.changes) {
        // The three texts go in with one `arg` call, so a "%1" inside a cell's value is not taken
        // for a place to fill.
        lines.append(DirectoryTr::tr("line %1: %2 \"%3\" became \"%4\"")
                         .arg(import.read.lines.value(c.record))
                         .arg(fields.fields().at(c.field).name, c.from, c.to));
    }
    return lines;
}

TablePreview SheetPreview(const csv::SheetRows& sheet, const QList<SheetTarget>& mapping, const MemTable& fields,
                          bool digitsOnlyPhone, int limit)
{
    const SheetImport import = ImportSheet(sheet, mapping, fields, limit);
    // The check sees the values after clean-up and cutting, not the cells as the file has them.
    const ListReport report = CheckReadList(import.read, fields, digitsOnlyPhone);
    TablePreview p;
    p.title = DirectoryTr::tr("Import from Spreadsheet");
    constexpr int kShownFields = 6; // the slot is the program's, not a column to look over
    for (int f = 0; f < kShownFields; ++f)
        p.columns.append(fields.fields().at(f).name);
    // Problems name their place by file line, while the preview's rows go by record index; this
    // leads from one to the other.
    QHash<int, int> recordOfLine;
    for (int r = 0; r < import.read.records.size(); ++r) {
        recordOfLine.insert(import.read.lines.at(r), r);
        QList<PreviewCell> row;
        for (int f = 0; f < kShownFields; ++f)
            row.append({import.read.records.at(r).at(f), {}, false});
        p.rows.append(row);
    }
    // Goes before the problems, which add to a note instead of replacing it. Of two changes to one
    // cell the later one's note stays.
    for (const SheetChange& c : import.changes) {
        if (c.field < kShownFields)
            p.rows[c.record][c.field].note = DirectoryTr::tr("was \"%1\"").arg(c.from);
    }
    for (const ListProblem& problem : report.problems) {
        // Counted before the field is looked at, so an error outside the shown columns still
        // counts. One at several places counts once.
        p.errors += problem.error ? 1 : 0;
        if (problem.field < 0 || problem.field >= kShownFields)
            continue;
        for (const QString& place : QStringList{problem.place} + problem.alsoAt) {
            const int line = PlaceLine(place);
            const auto r = recordOfLine.constFind(line);
            if (line == 0 || r == recordOfLine.cend())
                continue;
            PreviewCell& cell = p.rows[*r][problem.field];
            cell.note = cell.note.isEmpty() ? problem.text : cell.note + QStringLiteral("; ") + problem.text;
            // Once set, the mark stays: a later warning on the same cell does not clear it.
            cell.error = cell.error || problem.error;
        }
    }
    QStringList text{DirectoryTr::tr("The columns:")};
    text += import.mappingLines;
    const QStringList changed = SheetChangeLines(import, fields);
    if (!changed.isEmpty()) {
        text.append(
            DirectoryTr::tr("%n value(s) changed to what the unit takes:", nullptr, static_cast<int>(changed.size())));
        text += changed;
    }
    text.append(QString());
    text.append(SpreadsheetPreview(import.read, report));
    p.text = text.join(QStringLiteral("\r\n"));
    for (SheetTarget t : SheetTargets())
        p.targets.append(SheetTargetName(t));
    p.sourceColumns = sheet.header;
    for (SheetTarget t : mapping)
        p.mapping.append(static_cast<int>(SheetTargets().indexOf(t)));
    // The sheet is copied into the closure, so it may be called after the caller's sheet is gone;
    // the table is held by pointer.
    p.remap = [sheet, fields = &fields, digitsOnlyPhone, limit](const QList<int>& chosen) {
        QList<SheetTarget> m;
        // A number outside the list of targets leaves its column unused.
        for (int i : chosen)
            m.append(SheetTargets().value(i, SheetTarget::Unused));
        return SheetPreview(sheet, m, *fields, digitsOnlyPhone, limit);
    };
    return p;
}

} // namespace vardex
