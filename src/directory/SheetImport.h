#pragma once

#include "ListCheck.h"
#include "PhoneListCsv.h"
#include "link/DialogSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

class MemTable;

// Importing a spreadsheet's CSV into the phone list: which column is read as which field, and the values
// turned into what the unit takes. Headers people write are recognised ("Room", "Apt", "Flat", "Phone",
// "Tel", "Mobile", "First name" and "Last name" ...); the user may choose for any column. Phones are cut
// down to what the unit dials ("+1 555-1234" becomes "15551234"), "Last, First" turns round into one name,
// and every value so changed is listed.

// What a column is read as.
enum class SheetTarget { Unused, Name, FirstName, LastName, Room, Phone, Code1, Code2, Code3, Slot };

// The choices in their order, and the name each is shown by ("(not used)", "Name", "First name", ...).
QList<SheetTarget> SheetTargets();
QString SheetTargetName(SheetTarget target);

// A guess for every header column. A column whose target an earlier one took is left unused, unless it
// bears the very same name (a repeated column: its values are taken where it has one).
QList<SheetTarget> GuessSheetColumns(const QStringList& header);

// A phone as the unit dials it: spaces, dashes, dots, slashes, brackets and a leading "+" dropped. What is
// left that the unit cannot dial is left for the list check to name.
QString PhoneForUnit(const QString& phone);
// "Smith, Ann" as "Ann Smith" (one comma, both sides given); other names with runs of spaces made one.
QString NameForUnit(const QString& name);

// A value the import changed on its way into the list.
struct SheetChange
{
    int record = 0; // index in `read.records`
    int field = 0;
    QString from;
    QString to;
};

struct SheetImport
{
    csv::ReadResult read;       // the records in field order, as a phone list read gives them
    QList<SheetChange> changes; // every value changed by the rules above
    // "column 1 "Apt" as RoomNumber", one line a column.
    QStringList mappingLines;
};

SheetImport ImportSheet(const csv::SheetRows& sheet, const QList<SheetTarget>& mapping, const MemTable& fields,
                        int limit = 0);

// Every value the import changed, one line each ("line 3: PHnumber "+1 555-1234" became "15551234"").
QStringList SheetChangeLines(const SheetImport& import, const MemTable& fields);

// The preview of an import with `mapping`: the records with their changed and bad cells marked, the report,
// and `remap` for another mapping. `fields` must outlive the preview.
TablePreview SheetPreview(const csv::SheetRows& sheet, const QList<SheetTarget>& mapping, const MemTable& fields,
                          bool digitsOnlyPhone, int limit);

} // namespace vardex
