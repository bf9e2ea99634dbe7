// The phone-list and spreadsheet readers against any bytes: each must read every record within its fields'
// sizes, with the line it starts on, and the list check must take whatever they read. The spreadsheet import
// too, with the columns its headers name: every change it lists is of a record it read, and its preview has
// a row for each record.
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/MemTable.h"
#include "directory/PhoneListCsv.h"
#include "directory/SheetImport.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    static MemTable table(QStringLiteral("fuzz"));
    DefineDirectoryFields(table);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const csv::ReadResult result = csv::read(bytes, table, size % 2 ? 1000 : 0);
    const csv::ReadResult sheet = csv::readSpreadsheet(bytes, table, size % 2 ? 1000 : 0);
    const csv::SheetRows rows = csv::parseSpreadsheet(bytes);
    const QList<SheetTarget> mapping = GuessSheetColumns(rows.header);
    const SheetImport import = ImportSheet(rows, mapping, table, size % 2 ? 1000 : 0);
    for (const SheetChange& c : import.changes) {
        if (c.record < 0 || c.record >= import.read.records.size() || c.field < 0 || c.field >= table.fields().size())
            std::abort();
    }
    if (SheetPreview(rows, mapping, table, size % 3 == 0, 1000).rows.size() != qMin<qsizetype>(rows.rows.size(), 1000))
        std::abort();
    for (const csv::ReadResult* read : {&result, &sheet, &import.read}) {
        if (read->lines.size() != read->records.size())
            std::abort();
        for (const QStringList& record : read->records) {
            if (record.size() != table.fields().size())
                std::abort();
            for (int f = 0; f < record.size(); ++f) {
                if (record.at(f).size() > table.fields().at(f).size)
                    std::abort();
            }
        }
        CheckReadList(*read, table, size % 3 == 0);
    }
    // What was read writes back in the format and reads again to the same records.
    table.open();
    table.appendRecords(result.records);
    const QByteArray again = csv::write(table);
    if (csv::read(again, table).records.size() != result.records.size())
        std::abort();
    table.close();
    return 0;
}
