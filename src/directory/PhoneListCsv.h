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
    // Characters of a UTF-8 file that the code page cannot carry (now '?'), as "line L (record R): 'c'".
    QStringList unmappable;
};
ReadResult read(const QByteArray& bytes, const MemTable& table, int limit = 0);

// "These characters cannot be kept ... : line 3 (record 2): '✓', ..." (the first ten, and how many more).
QString UnmappableReport(const QStringList& unmappable);

// Records (by number from 1, in the table's order) whose values hold a comma: the format cannot keep them.
QList<int> recordsWithComma(const MemTable& table);

} // namespace csv
} // namespace vardex
