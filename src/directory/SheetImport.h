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
// down to what the unit dials ("+1 555-1234" becomes "0015551234"), "Last, First" turns round into one name,
// and every value so changed is listed.

// What a column is read as.
// SecondPhone: a second phone column ("Mobile" after "Phone"), taken for a row whose Phone is empty.
enum class SheetTarget { Unused, Name, FirstName, LastName, Room, Phone, SecondPhone, Code1, Code2, Code3, Slot };

// The choices in their order, and the name each is shown by ("(not used)", "Name", "First name", ...).
QList<SheetTarget> SheetTargets();
QString SheetTargetName(SheetTarget target);

// A guess for every header column. A column whose target an earlier one took is left unused, unless it
// bears the very same name (a repeated column: its values are taken where it has one).
QList<SheetTarget> GuessSheetColumns(const QStringList& header);

// The prefix the unit dials for another country, in place of a number's "+".
inline const QString kInternationalPrefix = QStringLiteral("00");
// A phone as the unit dials it: spaces, dashes, dots, slashes and brackets dropped; a leading "+" becomes the
// international prefix and a "(0)" after the country code goes ("+44 (0)20 7946 0018" -> "00442079460018").
// What is left that the unit cannot dial is left for the list check to name.
QString PhoneForUnit(const QString& phone, const QString& internationalPrefix = kInternationalPrefix);
// "Smith, Ann" as "Ann Smith" (one comma, both sides given, the second no "Jr" or "Inc."); other names with
// runs of spaces made one.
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
