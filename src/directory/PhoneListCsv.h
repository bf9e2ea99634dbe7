#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace vardex {

class MemTable;

// The CSV layout of the phone list and the event file: a header line of field names, then one line a
// record, values unquoted and separated by commas, every line ended by CR LF, no byte-order mark. Four
// characters are escaped: "%" as "%%", CR as "%c", LF as "%n", NUL as "%0". A comma inside a value is
// written as it is (other programs read this format, so it stays unprotected).
namespace csv {

QByteArray escape(const QString& value);
QString unescape(const QByteArray& piece);

// The table's records in their current order (the record being entered is not one of them); `limit` > 0
// writes at most that many.
QByteArray write(const MemTable& table, int limit = 0);

// A file read against the table's fields: one value list per record in field order, null where the file
// gives nothing or an empty piece. A file saved as UTF-8 (a spreadsheet's) is read in the code page first. Lines end at
// any run of CR, LF and NUL; header names match fields without case, in any order; unknown columns are skipped; values
// are cut to their field's size.
struct ReadResult
{
    QList<QStringList> records;
    // The file line (from 1) each record starts on.
    QList<int> lines;
    // Characters of a UTF-8 file that the code page cannot carry (now '?'), as "line L: 'c'".
    QStringList unmappable;
    // Header names that match no field: their columns are not read. Empty names (a spreadsheet's trailing
    // separator) are passed over without a word.
    QStringList unknownColumns;
    // Fields that two columns name: a later column's value is taken where it has one.
    QStringList repeatedColumns;
    // Columns of a spreadsheet that its import was told to leave out (or could not place): not read.
    QStringList unusedColumns;
    // Values longer than their field, now cut: the record's index, the field and the length the file gave.
    struct Cut
    {
        int record = 0;
        int field = 0;
        int length = 0;
    };
    QList<Cut> cut;
    // Records after `limit`, not read.
    int leftOut = 0;
    // Records whose line holds values beyond the header's columns: a comma inside a value (an older program's
    // file keeps it as it is) has split it, and the values after it stand in the wrong columns.
    QList<int> overflowing;
};
// How a file's bytes are taken: a file from elsewhere may be UTF-8 or UTF-16 (told by its bytes); a file this
// program wrote (a backup, a journal's list, a sync's base) is in the code page, whatever its bytes look like.
enum class Encoding { Guess, CodePage };
ReadResult read(const QByteArray& bytes, const MemTable& table, int limit = 0, Encoding encoding = Encoding::Guess);

// What spreadsheets write when they save CSV: UTF-8 with or without a byte-order mark (or the code page),
// comma or semicolon separators (whichever the header line uses outside quotes), fields in double quotes
// that may hold separators, doubled quotes and line breaks, no "%" escapes. Read into the table's fields
// as `read` does.
ReadResult readSpreadsheet(const QByteArray& bytes, const MemTable& table, int limit = 0);

// A spreadsheet's CSV as it stands: the header's names (trimmed) and every row's cells with the line it
// starts on, before any column is matched to a field (SheetImport maps them).
struct SheetRows
{
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines;
    QStringList unmappable; // as ReadResult's
};
SheetRows parseSpreadsheet(const QByteArray& bytes);

// Records (by number from 1, in the table's order) whose values hold a comma. The file keeps it as "%2C", which
// this program reads back as the comma and older programs show as it stands.
QList<int> recordsWithComma(const MemTable& table);

} // namespace csv
} // namespace vardex
