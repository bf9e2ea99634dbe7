/*
 * Turns the table into a phone list and reads phone lists and spreadsheet files back into records.
 * The program's own format splits at every comma and protects special characters with percent
 * escapes, while spreadsheet files use quotes and one of three separators. Each format has its own
 * parser, but both hand a header and numbered rows to the same step, which matches columns to
 * fields, cuts values to size and notes what did not fit. Records come back in field order,
 * together with the line each one started on.
 */
#include "PhoneListCsv.h"

#include "DirectoryTr.h"
#include "MemTable.h"
#include "link/CodePage.h"

namespace vardex::csv {

namespace {
const QByteArray kCommaEscape = QByteArrayLiteral("%2C");
} // namespace

// Works on code page bytes and leaves no bare comma, line end or NUL in the result, which lets the
// reader split on those. "50%,a" becomes "50%%%2Ca". A text that really reads "%2C" becomes "%%2C"
// and so comes back unchanged.
QByteArray escape(const QString& value)
{
    const QByteArray bytes = toCodePage(value);
    QByteArray out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        switch (c) {
        case '%':
            out += "%%";
            break;
        case '\r':
            out += "%c";
            break;
        case '\n':
            out += "%n";
            break;
        case '\0':
            out += "%0";
            break;
        case ',':
            // A comma would split the record. Older programs show this escape as it stands, in its field,
            // with every other value in place; this one reads it back as the comma.
            out += kCommaEscape;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Goes from left to right and uses up each escape whole, so in "%%2C" the pair gives "%" and "2C"
// follows as plain text. A percent sign at the end, or before any other character, is kept as it
// stands.
QString unescape(const QByteArray& piece)
{
    QByteArray out;
    out.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '%' && i + 1 < piece.size()) {
            const char next = piece[i + 1];
            if (piece.mid(i, kCommaEscape.size()) == kCommaEscape) {
                out += ',';
                i += kCommaEscape.size() - 1;
                continue;
            }
            if (next == '%' || next == 'c' || next == 'n' || next == '0') {
                out += next == '%' ? '%' : next == 'c' ? '\r' : next == 'n' ? '\n' : '\0';
                ++i;
                continue;
            }
        }
        out += c;
    }
    // Decoding waits until the escapes are resolved, because they were made on bytes.
    return fromCodePage(out);
}

// The header line is written even for a table without records. A limit of 0 or less writes every
// stored record, and the row being entered is skipped without counting towards the limit.
QByteArray write(const MemTable& table, int limit)
{
    QByteArray out;
    const auto& fields = table.fields();
    for (int f = 0; f < fields.size(); ++f) {
        if (f > 0)
            out += ',';
        out += escape(fields.at(f).name);
    }
    out += "\r\n";
    int written = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        if (limit > 0 && written >= limit)
            break;
        for (int f = 0; f < fields.size(); ++f) {
            if (f > 0)
                out += ',';
            out += escape(table.cell(row, f));
        }
        out += "\r\n";
        ++written;
    }
    return out;
}

namespace {
// NUL also separates records, but the line count in read does not go up for it.
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

// One record of a file: the line it starts on and its values, column by column.
struct Row
{
    int line = 0;
    QStringList values;
};

// The result carries nothing but the notes on characters that could not be converted; the
// converted file goes out through bytes. With Encoding::CodePage the bytes pass unchanged and
// there are no such notes.
ReadResult startRead(const QByteArray& fileBytes, QByteArray* bytes, Encoding encoding = Encoding::Guess)
{
    ReadResult result;
    QList<UnmappableChar> unmappable;
    *bytes = encoding == Encoding::CodePage ? fileBytes : textFileToCodePage(fileBytes, &unmappable);
    for (const UnmappableChar& u : unmappable) {
        // Records start on line 2, after the header.
        result.unmappable.append(DirectoryTr::tr("line %1: '%2'").arg(u.line).arg(u.character));
    }
    return result;
}

// Maps the header's columns to fields and the rows' values into records, cut to their field's size.
void fill(ReadResult& result, const MemTable& table, const QStringList& header, const QList<Row>& rows, int limit)
{
    QList<int> columns; // field index of each header column, -1 when it names no field
    for (const QString& name : header) {
        // A column with a blank heading is ignored without a report, unlike one whose name matches
        // no field.
        const int field = name.trimmed().isEmpty() ? -1 : table.fieldIndex(name);
        if (field >= 0 && columns.contains(field))
            result.repeatedColumns.append(name);
        columns.append(field);
        if (field < 0 && !name.trimmed().isEmpty())
            result.unknownColumns.append(name);
    }
    const auto& fields = table.fields();
    for (const Row& row : rows) {
        // Rows past the limit are counted but not examined, so they add no cuts or overflows. Five
        // rows with a limit of 2 give two records and leftOut 3.
        if (limit > 0 && result.records.size() >= limit) {
            ++result.leftOut;
            continue;
        }
        QStringList record;
        // Every record gets one value per field up front, so the assignment by field number below
        // stays in range and missing columns read as empty.
        for (int f = 0; f < fields.size(); ++f)
            record.append(QString());
        for (int c = 0; c < columns.size() && c < row.values.size(); ++c) {
            const int field = columns.at(c);
            if (field < 0)
                continue;
            // Columns apply in order; a repeated column's empty piece leaves what an earlier one gave.
            const QString& value = row.values.at(c);
            if (value.isEmpty())
                continue;
            const int size = fields.at(field).size;
            // The record is not appended yet, so the current size is the position it will take.
            // "12345" for a field of 4 characters is noted with length 5 and stored as "1234".
            if (size > 0 && value.size() > size)
                result.cut.append({static_cast<int>(result.records.size()), field, static_cast<int>(value.size())});
            record[field] = size > 0 ? value.left(size) : value;
        }
        // Only values with text count as overflow: with two columns, "a,b,," passes and "a,b,,c"
        // is noted.
        for (qsizetype c = columns.size(); c < row.values.size(); ++c) {
            if (!row.values.at(c).isEmpty()) {
                result.overflowing.append(static_cast<int>(result.records.size()));
                break;
            }
        }
        // records and lines grow together, so one index serves both.
        result.records.append(record);
        result.lines.append(row.line);
    }
}
} // namespace

// A comma always splits here and quotes have no meaning. The first line that is not empty becomes
// the header, and empty lines are passed over but still counted.
ReadResult read(const QByteArray& fileBytes, const MemTable& table, int limit, Encoding encoding)
{
    QByteArray bytes;
    ReadResult result = startRead(fileBytes, &bytes, encoding);
    QStringList header;
    QList<Row> rows;
    bool inHeader = true;
    int line = 1;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        // A run of line ends: CR LF, a lone CR or a lone LF each end one line.
        while (pos < bytes.size() && isLineEnd(bytes[pos])) {
            // The CR of a CR LF pair is not counted, its LF is.
            if (bytes[pos] == '\n' || (bytes[pos] == '\r' && (pos + 1 >= bytes.size() || bytes[pos + 1] != '\n')))
                ++line;
            ++pos;
        }
        if (pos >= bytes.size())
            break;
        qsizetype end = pos;
        while (end < bytes.size() && !isLineEnd(bytes[end]))
            ++end;
        // Splitting comes before unescaping; the other way round, a comma restored from its escape
        // would start a new column.
        const QList<QByteArray> pieces = bytes.mid(pos, end - pos).split(',');
        pos = end;
        QStringList values;
        for (const QByteArray& piece : pieces)
            values.append(piece.isEmpty() ? QString() : unescape(piece));
        if (inHeader) {
            header = values;
            inHeader = false;
        } else {
            rows.append({line, values});
        }
    }
    fill(result, table, header, rows, limit);
    return result;
}

// Takes a file apart without knowing the fields. Quoted cells may hold separators, line breaks and
// doubled quotes. The first line with content becomes the header, and a file with none gives an
// empty sheet that still carries the notes on characters.
SheetRows parseSpreadsheet(const QByteArray& fileBytes)
{
    QByteArray bytes;
    const ReadResult started = startRead(fileBytes, &bytes);
    SheetRows sheet;
    sheet.unmappable = started.unmappable;
    const QString text = fromCodePage(bytes);

    // The separator the header line uses most outside quotes: a comma, a semicolon, or a tab ("Unicode Text").
    char separator = ',';
    {
        int commas = 0;
        int semicolons = 0;
        int tabs = 0;
        bool quoted = false;
        for (QChar c : text) {
            // A doubled quote flips the flag twice, so it needs no case of its own here.
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
                break;
            else if (!quoted && c == QLatin1Char(','))
                ++commas;
            else if (!quoted && c == QLatin1Char(';'))
                ++semicolons;
            else if (!quoted && c == QLatin1Char('\t'))
                ++tabs;
        }
        // A tab must beat both others and a semicolon must beat the comma; a header without any
        // separator falls back to the comma. "Name;RoomNumber;PHnumber" has two semicolons and no
        // comma, so the semicolon is taken.
        separator = tabs > commas && tabs > semicolons ? '\t' : semicolons > commas ? ';' : ',';
    }

    QList<Row> rows;
    Row row{1, {}};
    QString value;
    bool quoted = false;
    bool any = false; // the current line holds something
    int line = 1;
    // Stores the line unless it was blank, then starts the next row at the current value of line.
    // The counter must therefore be raised before this is called.
    auto endRow = [&] {
        if (any) {
            row.values.append(value);
            rows.append(row);
        }
        row = Row{line, {}};
        value.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, two quotes stand for one, and the second is skipped so that it
                // does not close the cell.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    value += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Breaks inside a cell move the counter but not row.line, so the record keeps the
                // line it starts on.
                if (c == QLatin1Char('\n'))
                    ++line;
                value += c;
            }
        } else if (c == QLatin1Char('"')) {
            // Set here so that a line holding just "" counts as a row with one empty value.
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(separator)) {
            row.values.append(value);
            value.clear();
            any = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // In a CR LF pair the CR stores the row and the LF raises the counter. The second
            // endRow then finds nothing to store, but gives the new row its right line number.
            if (c == QLatin1Char('\n') || i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))
                ++line;
            endRow();
        } else {
            value += c;
            any = true;
        }
    }
    // Stores a last line that has no line end; after a final line end it adds nothing.
    endRow();
    if (rows.isEmpty())
        return sheet;
    // Taking the header out leaves data rows alone for the loop below.
    for (const QString& name : rows.takeFirst().values)
        sheet.header.append(name.trimmed());
    for (const Row& r : std::as_const(rows)) {
        sheet.rows.append(r.values);
        sheet.lines.append(r.line);
    }
    return sheet;
}

ReadResult readSpreadsheet(const QByteArray& fileBytes, const MemTable& table, int limit)
{
    const SheetRows sheet = parseSpreadsheet(fileBytes);
    ReadResult result;
    result.unmappable = sheet.unmappable;
    QList<Row> rows;
    for (int i = 0; i < sheet.rows.size(); ++i)
        rows.append({sheet.lines.at(i), sheet.rows.at(i)});
    // sheet.lines supplies the starting lines, so problems found later point into the user's own
    // file.
    fill(result, table, sheet.header, rows, limit);
    return result;
}

// Gives record numbers from 1 in the table's current order, without the row being entered. The
// break lists a record once even if several of its values hold a comma.
QList<int> recordsWithComma(const MemTable& table)
{
    QList<int> found;
    int number = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        ++number;
        for (int f = 0; f < table.fields().size(); ++f) {
            if (table.cell(row, f).contains(QLatin1Char(','))) {
                found.append(number);
                break;
            }
        }
    }
    return found;
}

} // namespace vardex::csv
