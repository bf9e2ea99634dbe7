// Prints how long reading and checking a large spreadsheet phone list takes, as `vardex check --spreadsheet`
// and Import from Spreadsheet do: 750 KB and 5 MB of UTF-8 records, each with a character the code page
// lacks (the case whose report once counted lines again for every character). The time should grow with
// the file, not with its square; the goal for 5 MB is under 2 s.
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/MemTable.h"
#include "directory/PhoneListCsv.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace vardex;

namespace {

QByteArray spreadsheet(qsizetype bytes)
{
    QByteArray out = "Name;RoomNumber;PhNumber\r\n";
    for (int i = 0; out.size() < bytes; ++i) {
        out += "\"Zo\xC3\xAB \xE2\x9C\x93 " + QByteArray::number(i) + "\";" + QByteArray::number(100 + i % 9000) +
               ";555" + QByteArray::number(i % 10000) + "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    for (const qsizetype size : {qsizetype(750) * 1024, qsizetype(5) * 1024 * 1024}) {
        const QByteArray file = spreadsheet(size);
        QElapsedTimer clock;
        clock.start();
        const csv::ReadResult read = csv::readSpreadsheet(file, fields);
        const ListReport report = CheckReadList(read, fields, false);
        const qint64 ms = clock.elapsed();
        std::printf("check of %7.2f MB: %6lld ms, %lld records read, %lld problems\n", file.size() / 1048576.0,
                    static_cast<long long>(ms), static_cast<long long>(read.records.size()),
                    static_cast<long long>(report.problems.size()));
    }
    return 0;
}
