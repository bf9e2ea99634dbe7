#pragma once

#include "PhoneListCsv.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

class MemTable;

// What a phone list holds that the unit will not take as it stands: found before anything replaces the table
// or the unit's directory, so the user sees it while they can still say no.
struct ListProblem
{
    QString place;      // "line 7" of a file, "record 7" of a table, empty for the whole list
    bool error = false; // something will be lost or written wrong; else worth a look
    QString text;
    int field = -1; // the field of the record it is about (a preview marks that cell); -1 for none
    QStringList alsoAt = {}; // other places the same problem stands (the other lines of a duplicate room)
};

struct ListReport
{
    QList<ListProblem> problems;
    bool hasErrors() const;
    // One line a problem, the first `shown` of them and how many more.
    QString text(int shown = 25) const;
};

// A file just read: header columns that name no field, values cut to their field, characters the code page
// cannot carry, records beyond the unit's 1000 or the build's limit, and every record's checks.
// A problem's place by its line in the file ("line 12", in the user's language), and back (0 for a place that
// is not a line: a record's, or none).
QString LinePlace(int line);
int PlaceLine(const QString& place);

ListReport CheckReadList(const csv::ReadResult& read, const MemTable& fields, bool digitsOnlyPhone);
// The table as WriteAllData or Sync would write it, record by record in its current order.
ListReport CheckTableList(const MemTable& table, bool digitsOnlyPhone);

// The preview of a spreadsheet import: how many records, the first `rows` of them field by field, the
// report, and the question whether they replace the table.
QString SpreadsheetPreview(const csv::ReadResult& read, const ListReport& report, int rows = 5);

} // namespace vardex
