/*
 * Holds the directory's field layout, slot addresses and small input checks. A slot travels as a
 * three-character text in the "Addr" field, and a free one is found by walking the address range
 * against the texts already stored. Phone lists pass through temporary tables with the same seven
 * fields, so files and table share one column order.
 */
#include "DirectoryTable.h"

#include "DirectoryCodec.h"
#include "DirectoryTr.h"
#include "PhoneListCsv.h"
#include "link/DialogSeam.h"
#include "link/Failure.h"

#include <QSet>

namespace vardex {

QString slotAddressText(int slot)
{
    // 0x7FE0 becomes "7fe0", then "7FE0", then "7FE". The dropped digit is 0 for every slot, since
    // they start at 0x0300 and step by 0x20, so no two slots share a text.
    return QStringLiteral("%1").arg(slot, 4, 16, QLatin1Char('0')).toUpper().left(3);
}

void DefineDirectoryFields(MemTable& table, bool resetTable)
{
    if (resetTable)
        table.reset();
    else
        table.clearFields();
    table.addField(QStringLiteral("Name"), 16);
    table.addField(QStringLiteral("RoomNumber"), 4);
    table.addField(QStringLiteral("PHnumber"), 16);
    table.addField(QStringLiteral("Code1"), 4);
    table.addField(QStringLiteral("Code2"), 4);
    table.addField(QStringLiteral("Code3"), 4);
    table.addField(QStringLiteral("Addr"), 3);
}

QList<QStringList> PhoneListRecords(const QByteArray& bytes)
{
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    return csv::read(bytes, fields, 0, csv::Encoding::CodePage).records; // the program's own lists
}

QByteArray PhoneListBytes(const QList<QStringList>& records, int limit)
{
    MemTable table(QStringLiteral("List"));
    DefineDirectoryFields(table);
    table.open();
    table.appendRecords(records);
    return csv::write(table, limit);
}

QString FindFreeAddress(MemTable& table)
{
    table.sortOn(QStringLiteral("addr"));
    const int field = table.fieldIndex(QStringLiteral("addr"));
    QSet<QString> taken;
    for (int row = 0; row < table.rowCount(); ++row) {
        // A record still being entered holds no slot yet.
        if (!table.isPendingRow(row))
            taken.insert(table.cell(row, field));
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; slot += kSlotStep) {
        const QString candidate = slotAddressText(slot);
        if (!taken.contains(candidate))
            return candidate;
    }
    return kNoFreeAddress;
}

QString NumericOrZero(const QString& text)
{
    if (isWholeNumber(text))
        return text;
    dialogs().message(DirectoryTr::tr("Must use Number for RoomNumber and Codes"));
    return QStringLiteral("0");
}

QString RoomDigits(const QString& text)
{
    QString room = StripLeadingSpaces(text);
    // One plus sign goes, and only after the spaces: " +12" gives "12", while "++12" keeps a plus
    // and fails a digit check.
    if (room.startsWith(QLatin1Char('+')))
        room.remove(0, 1);
    return room;
}

} // namespace vardex
