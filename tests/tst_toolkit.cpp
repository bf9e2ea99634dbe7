// Looking before writing: the report on a list that is opened, the comparison with the unit's list before
// WriteAllData erases it, and Sync, which writes only the slots that differ.
#include "UnitFixture.h"

#include "app/frame/Application.h"
#include "app/frame/DocumentCommands.h"
#include "app/connection/LogOnController.h"
#include "app/directory/PhonePage.h"
#include "app/connection/PortFinder.h"
#include "app/widgets/TablePreviewDialog.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "directory/SheetImport.h"
#include "engine/Backups.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/SettingsFile.h"

#include <QAction>
#include <QHeaderView>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace vardex;
using test::UnitFixture;

Q_DECLARE_METATYPE(const BuildProfile*)

namespace {

MemTable& fieldsTable()
{
    static MemTable table(QStringLiteral("fields"));
    if (table.fields().isEmpty())
        DefineDirectoryFields(table);
    return table;
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The residents generateResidents(n) puts on the unit, as a phone list: record i in slot 030 + i.
QList<QStringList> residents(int n)
{
    QList<QStringList> out;
    for (int i = 0; i < n; ++i) {
        out.append({QStringLiteral("Resident %1").arg(i), QString::number(100 + i),
                    QStringLiteral("555%1").arg(i, 4, 10, QLatin1Char('0')), QString::number(1000 + i), QString(),
                    QString(), slotAddressText(kFirstSlot + i * kSlotStep)});
    }
    return out;
}

QByteArray phoneList(const QList<QStringList>& records)
{
    MemTable t(QStringLiteral("list"));
    DefineDirectoryFields(t);
    t.open();
    t.appendRecords(records);
    return csv::write(t);
}

int count(const QList<QByteArray>& commands, char first)
{
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [first](const QByteArray& c) { return c.startsWith(first); }));
}

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setTimeScale(test::kUnitTimeScale); }

    // Every problem of a crafted file is named with its line; a sound file has none.
    void importReport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem"); // empty: no problem at all
        QTest::addColumn<bool>("error");
        const QByteArray head = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
        QTest::newRow("sound") << head + "Ann,12,5551234,1234,,,030\r\nBob,13,*9#p5,,,,032\r\n" << QString() << false;
        QTest::newRow("byte-order mark glued to Name")
            << QByteArray("\xEF\xBB\xBFName,RoomNumber\r\nAnn,1\r\n\xFF\r\n") << "line 1: the column \"ï»¿Name" << true;
        QTest::newRow("unknown column") << QByteArray("Nom,RoomNumber\r\nAnn,1\r\n")
                                        << "line 1: the column \"Nom\" names no field" << true;
        QTest::newRow("room not a number") << head + "Ann,1,,,,,\r\nBob,12a,,,,,\r\n"
                                           << "line 3: room \"12a\" is not a number" << true;
        QTest::newRow("duplicate room") << head + "Ann,7,,,,,\r\nBob,8,,,,,\r\nCy,07,,,,,\r\n"
                                        << "line 2: room 7 is also given on line 4" << false;
        QTest::newRow("name cut") << head + "Ann,1,,,,,\r\nAbcdefghijklmnopqrst,2,,,,,\r\n"
                                  << "line 3: Name is cut to 16 characters (it has 20)" << false;
        QTest::newRow("undialable phone")
            << head + "Ann,1,555-1234,,,,\r\n"
            << "line 2: phone \"555-1234\": the unit cannot dial \"-\"; only \"555\" is written" << true;
        QTest::newRow("code not a number") << head + "Ann,1,,12,x9,,\r\n"
                                           << "line 2: code 2 \"x9\" is not a number" << true;
        QTest::newRow("character the code page lacks")
            << QByteArray("Name,RoomNumber\r\nA,1\r\nTick \xE2\x9C\x93,2\r\n")
            << "the unit cannot show the character at line 3: '\u2713'" << true;
        QByteArray many = head;
        for (int i = 0; i < 1002; ++i)
            many += "R" + QByteArray::number(i) + "," + QByteArray::number(i + 1) + ",,,,,\r\n";
        QTest::newRow("beyond 1000") << many << "1002 records: the unit holds 1000; WriteAllData leaves 2 out" << true;
        QTest::newRow("blank lines keep the numbering") << head + "\r\nAnn,1,,,,,\r\n\r\nBob,x,,,,,\r\n"
                                                        << "line 5: room \"x\" is not a number" << true;
    }
    void importReport()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QFETCH(bool, error);
        const ListReport report = CheckReadList(csv::read(file, fieldsTable()), fieldsTable(), false);
        const QString text = report.text(2000);
        if (problem.isEmpty()) {
            QVERIFY2(report.problems.isEmpty(), qPrintable(text));
            return;
        }
        QVERIFY2(text.contains(problem), qPrintable(text));
        QCOMPARE(report.hasErrors(), error);
    }

    // What spreadsheets write: quotes, separators inside quotes, semicolons, a byte-order mark, CR LF or LF,
    // names in another case and with spaces around them.
    void spreadsheetRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("last"); // Name, RoomNumber, PHnumber of the last record
        QTest::addColumn<int>("records");
        QTest::newRow("quoted comma") << QByteArray("Name,RoomNumber,PHnumber\r\n\"Smith, J\",12,555\r\n")
                                      << QStringList{"Smith, J", "12", "555"} << 1;
        QTest::newRow("semicolons and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "name; roomnumber ;PHNUMBER\nZo\xC3\xAB;3;\"5;5\"\nB;4;6\n")
            << QStringList{"B", "4", "6"} << 2;
        QTest::newRow("doubled quote and a line break inside quotes")
            << QByteArray("Name,RoomNumber\r\n\"The \"\"Oaks\"\"\",1\r\n\"Two\r\nlines\",2\r\n")
            << QStringList{"Two\r\nlines", "2", ""} << 2;
        QTest::newRow("percent kept as it is")
            << QByteArray("Name,RoomNumber\r\n50%n,1\r\n") << QStringList{"50%n", "1", ""} << 1;
    }
    void spreadsheetRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, last);
        QFETCH(int, records);
        const csv::ReadResult read = csv::readSpreadsheet(file, fieldsTable());
        QCOMPARE(read.records.size(), records);
        QCOMPARE(read.records.last().mid(0, 3), last);
        QVERIFY(read.unknownColumns.isEmpty());
    }

    // File > Import from Spreadsheet: the preview shows the first records and the report, No leaves the
    // table as it was, Yes fills it (as a new file: Save writes the program's own format elsewhere).
    void importFromSpreadsheetPreviewsFirst()
    {
        UnitFixture f;
        const QString path =
            writeFile(f.folder, QStringLiteral("sheet.csv"),
                      "\xEF\xBB\xBFName;RoomNumber;PHnumber\r\n\"Smith; J\";12;555\r\nZo\xC3\xAB;x;556\r\n");
        for (bool take : {false, true}) {
            f.dialogs.questions.clear();
            f.dialogs.fileNames = {path};
            f.dialogs.answers = {take};
            f.form->action(QStringLiteral("ImportSpreadsheet"))->trigger();
            QCOMPARE(f.dialogs.questions.size(), 1);
            const QString preview = f.dialogs.questions.first();
            for (const char* part : {"2 records read", "Smith; J | 12 | 555", "line 3: room \"x\" is not a number"})
                QVERIFY2(preview.contains(QString::fromUtf8(part)), qPrintable(preview));
            QCOMPARE(f.form->directoryTable().recordCount(), take ? 2 : 0);
        }
        QCOMPARE(test::tableRows(f.form->directoryTable()).last().mid(0, 3),
                 (QStringList{QStringLiteral("Zoë"), QStringLiteral("x"), QStringLiteral("556")}));
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
    }

    // The columns a spreadsheet's headers name, as the import reads them.
    void importRecognisesColumns_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("read");
        const QString unused = SheetTargetName(SheetTarget::Unused);
        QTest::newRow("room and phone") << "Room;Phone" << QStringList{"RoomNumber", "PHnumber"};
        QTest::newRow("apartment, tel, name") << "Apt.,Tel,Resident" << QStringList{"RoomNumber", "PHnumber", "Name"};
        QTest::newRow("flat and mobile") << "Flat No;Mobile" << QStringList{"RoomNumber", "PHnumber"};
        QTest::newRow("first and last name") << "First name,Last name,Unit"
                                             << QStringList{"First name", "Last name", "RoomNumber"};
        QTest::newRow("a second phone fills an empty first") << "Phone,Mobile,Email"
                                                             << QStringList{"PHnumber", "Second phone", unused};
        QTest::newRow("the program's own header") << "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr"
                                                  << QStringList{"Name", "RoomNumber", "PHnumber", "Code1", "Code2",
                                                                 "Code3", "Addr"};
        QTest::newRow("a repeated column stays") << "Name;Name" << QStringList{"Name", "Name"};
    }
    void importRecognisesColumns()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, read);
        const csv::SheetRows sheet = csv::parseSpreadsheet(header.toUtf8() + "\r\n");
        QStringList names;
        for (SheetTarget t : GuessSheetColumns(sheet.header))
            names.append(SheetTargetName(t));
        QCOMPARE(names, read);
    }

    // Values turned into what the unit takes, each change listed.
    void importNormalises_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("international phone") << QByteArray("Ann,12,+1 555-1234")
                                             << QStringList{"Ann", "12", "0015551234"}
                                             << QStringList{"line 2: PHnumber \"+1 555-1234\" became \"0015551234\""};
        QTest::newRow("(0) after the country code") << QByteArray("Al,11,+44 (0)20 7946 0018")
                                                    << QStringList{"Al", "11", "00442079460018"}
                                                    << QStringList{"line 2: PHnumber \"+44 (0)20 7946 0018\" became \"00442079460018\""};
        QTest::newRow("a suffix keeps its comma") << QByteArray("\"Mueller, Jr\",17,5550101")
                                                  << QStringList{"Mueller, Jr", "17", "5550101"} << QStringList{};
        QTest::newRow("a company keeps its comma") << QByteArray("\"Acme, Inc.\",18,5550102")
                                                   << QStringList{"Acme, Inc.", "18", "5550102"} << QStringList{};
        QTest::newRow("brackets and dots") << QByteArray("Bob,13,(555) 123.4567") << QStringList{"Bob", "13", "5551234567"}
                                           << QStringList{"line 2: PHnumber \"(555) 123.4567\" became \"5551234567\""};
        QTest::newRow("dial characters kept") << QByteArray("Cy,14,021p#5*") << QStringList{"Cy", "14", "021p#5*"}
                                              << QStringList{};
        QTest::newRow("last, first") << QByteArray("\"Smith, Ann\",15,5550100") << QStringList{"Ann Smith", "15", "5550100"}
                                     << QStringList{"line 2: Name \"Smith, Ann\" became \"Ann Smith\""};
        QTest::newRow("runs of spaces") << QByteArray("Ann   Lee ,16,") << QStringList{"Ann Lee", "16", ""}
                                        << QStringList{"line 2: Name \"Ann   Lee \" became \"Ann Lee\""};
    }
    void importNormalises()
    {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, record);
        QFETCH(QStringList, changed);
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet = csv::parseSpreadsheet("Name,Room,Phone\r\n" + row + "\r\n");
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields);
        QCOMPARE(import.read.records.size(), 1);
        QCOMPARE(import.read.records.first().mid(0, 3), record);
        QCOMPARE(SheetChangeLines(import, fields), changed);
    }

    // A row whose only number is in the second phone column ("Mobile" after "Phone") takes it, said as a change.
    void importTakesTheSecondPhone()
    {
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet = csv::parseSpreadsheet("Name,Room,Phone,Mobile\r\nAnn,1,5550100,5559999\r\nBo,2,,555 8888\r\n");
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields);
        QCOMPARE(import.read.records.at(0).at(2), QStringLiteral("5550100"));
        QCOMPARE(import.read.records.at(1).at(2), QStringLiteral("5558888"));
        QCOMPARE(SheetChangeLines(import, fields).size(), 2); // taken from Mobile, then its space dropped
    }

    // What the program writes reads back the same: a comma in any field, and the code page's own bytes that
    // happen to be valid UTF-8 ("RenÃ©"); a spreadsheet saved as "Unicode Text" (UTF-16, tabs) is read whole.
    void listsReadBackAsWritten()
    {
        const QList<QStringList> records{{QStringLiteral("Thi, Mai Nguyen"), QStringLiteral("301"), QStringLiteral("5551235"),
                                          QString(), QString(), QString(), QStringLiteral("030")},
                                         {QStringLiteral("Ren\u00c3\u00a9 100%2C"), QStringLiteral("302"), QString(), QString(),
                                          QString(), QString(), QStringLiteral("032")}};
        const QByteArray bytes = PhoneListBytes(records, 0);
        QVERIFY(!bytes.contains("Thi, Mai")); // the comma cannot split the record
        QCOMPARE(PhoneListRecords(bytes), records);

        QByteArray utf16("\xff\xfe");
        for (const QChar c : QStringLiteral("Name\tRoom\tPhone\r\nRen\u00e9\t12\t555\r\n"))
            utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet = csv::parseSpreadsheet(utf16);
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields);
        QCOMPARE(import.read.records.size(), 1);
        QCOMPARE(import.read.records.first().mid(0, 3), (QStringList{QStringLiteral("Ren\u00e9"), "12", "555"}));
    }

    // First and last name columns make one name; one too long for the unit is cut and said.
    void importJoinsNames()
    {
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet =
            csv::parseSpreadsheet("First name;Last name;Flat\r\nAnn;Lee;3\r\nMaximilian;Oberstdorfer;4\r\n");
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields);
        QCOMPARE(import.read.records.at(0).mid(0, 2), (QStringList{"Ann Lee", "3"}));
        QCOMPARE(import.read.records.at(1).at(0), QStringLiteral("Maximilian Obers"));
        const ListReport report = CheckReadList(import.read, fields, false);
        QVERIFY2(report.text().contains(QLatin1String("line 3: Name is cut to 16 characters (it has 23)")), qPrintable(report.text()));
    }

    // The preview: bad cells marked with their reason, Cancel the default while there are errors, and a
    // column chosen by hand read at once.
    void importPreviewDefaultsToCancelOnErrors()
    {
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet = csv::parseSpreadsheet("Room;Phone;Who\r\n12;+1 555-1234;Ann\r\n1x;555;Bob\r\n");
        TablePreviewDialog dialog(SheetPreview(sheet, GuessSheetColumns(sheet.header), fields, false, 0));
        QTableWidget* table = dialog.table();
        QCOMPARE(table->rowCount(), 2);
        QTableWidgetItem* room = table->item(1, 1);
        QCOMPARE(room->text(), QStringLiteral("1x"));
        QCOMPARE(room->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Error: room \"1x\" is not a number"));
        QCOMPARE(table->item(0, 2)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Changed: was \"+1 555-1234\""));
        QVERIFY(dialog.cancelButton()->isDefault());
        QVERIFY(!dialog.importButton()->isDefault());
        QCOMPARE(table->item(0, 0)->text(), QString()); // "Who" is not recognised
        dialog.columnChoice(2)->setCurrentIndex(static_cast<int>(SheetTargets().indexOf(SheetTarget::Name)));
        QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("Ann"));
        dialog.columnChoice(0)->setCurrentIndex(0); // the room column left out: nothing wrong is left
        QVERIFY(dialog.importButton()->isDefault());
        QCOMPARE(dialog.preview().mapping.at(0), 0);
    }

    // Every problem on its cell: a character the code page lacks in red, a room given twice on both of its
    // rows; fifteen rows in sight. A sheet of blank rows (a header naming no field) is refused, Cancel first.
    void importPreviewMarksEveryProblem()
    {
        MemTable fields(QStringLiteral("Fields"));
        DefineDirectoryFields(fields);
        const csv::SheetRows sheet = csv::parseSpreadsheet(
            "Name;Room\r\nAnn;12\r\n\xc5\x81ukasz;13\r\nBo;12\r\n");
        TablePreviewDialog dialog(SheetPreview(sheet, GuessSheetColumns(sheet.header), fields, false, 0));
        QTableWidget* table = dialog.table();
        QVERIFY(table->item(1, 0)->data(Qt::AccessibleDescriptionRole).toString().startsWith(QLatin1String("Error: ")));
        QVERIFY(table->item(0, 1)->data(Qt::AccessibleDescriptionRole).toString().contains(QLatin1String("room 12")));
        QVERIFY(table->item(2, 1)->data(Qt::AccessibleDescriptionRole).toString().contains(QLatin1String("room 12")));
        // Fifteen rows in sight where the screen has room, five at least on a small one.
        const int row = table->verticalHeader()->defaultSectionSize();
        QVERIFY(table->minimumHeight() >= 5 * row);
        QVERIFY(dialog.height() >= dialog.minimumSizeHint().height() + 10 * row);

        const csv::SheetRows blank = csv::parseSpreadsheet("Who;What\r\n;\r\n;\r\n\r\n");
        TablePreviewDialog refused(SheetPreview(blank, GuessSheetColumns(blank.header), fields, false, 0));
        QVERIFY(refused.cancelButton()->isDefault());
        QVERIFY(refused.preview().errors > 0);
    }

    // One added, one changed, one removed: exactly those are listed, the change field by field.
    void diffListsExactlyTheChanges()
    {
        QList<QStringList> before = residents(5);
        QList<QStringList> after = before;
        after[1][2] = QStringLiteral("5559999"); // changed phone
        after.removeAt(3);                       // removed
        after.append(
            {QStringLiteral("Newcomer"), QStringLiteral("900"), QString(), QString(), QString(), QString(), QString()});
        const ListDiff diff = CompareLists(before, after);
        QCOMPARE(diff.summary(), QStringLiteral("1 added, 1 changed, 1 removed, 3 unchanged"));
        QCOMPARE(diff.lines,
                 (QStringList{QStringLiteral("added: \"Newcomer\", room 900"),
                              QStringLiteral("changed: \"Resident 1\": PHnumber \"5550001\" -> \"5559999\""),
                              QStringLiteral("removed: \"Resident 3\", room 103, 5550003")}));
    }

    // The new user's spreadsheet: the report shows its problems on Open, and WriteAllData erases nothing
    // until a dialog that lists them and the changes against the unit's list is confirmed.
    void spreadsheetNothingErasedUntilConfirmed()
    {
        UnitFixture f;
        f.host->unit().generateResidents(25);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.form->directoryTable().recordCount(), 25);
        const QString path = writeFile(f.folder, QStringLiteral("sheet.csv"),
                                       "Name,RoomNumber,PHnumber,Note\r\n\"Doe, J\",12,555 1234,x\r\n"
                                       "Roe,14b,5550000,\r\nPoe,,555-0000,\r\n");
        f.dialogs.fileNames = {path};
        f.dialogs.answers = {true}; // open it despite the report
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions.first().contains(QLatin1String("the column \"Note\" names no field")),
                 qPrintable(f.dialogs.questions.first()));
        const auto before = f.host->unit().directory();
        f.host->clearLog();

        f.dialogs.reviewAnswers = {false};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.dialogs.reviews.size(), 1);
        const UploadReview& review = f.dialogs.reviews.first();
        QVERIFY2(review.summary.contains(QLatin1String("(25 records): 3 added, 0 changed, 25 removed, 0 unchanged")),
                 qPrintable(review.summary));
        for (const char* problem : {"record 1: room \" J\"\" is not a number", "record 2: room \"14b\" is not a number",
                                    "record 3: phone \"555-0000\": the unit cannot dial \"-\""})
            QVERIFY2(review.summary.contains(QLatin1String(problem)), qPrintable(review.summary));
        QVERIFY(review.details.contains(QLatin1String("removed: \"Resident 24\"")));
        // The changes end where the problems begin, whatever language their heading is said in.
        QVERIFY(review.problemsAt > 0);
        const QString changes = review.details.left(review.problemsAt);
        QVERIFY2(changes.contains(QLatin1String("removed: \"Resident 24\"")), qPrintable(changes));
        QVERIFY2(!changes.contains(QLatin1String("is not a number")), qPrintable(changes));
        QVERIFY(
            review.details.mid(review.problemsAt).contains(QLatin1String("record 2: room \"14b\" is not a number")));
        QVERIFY(!review.offerDownload); // this session downloaded the unit's list
        QCOMPARE(f.host->unit().directory(), before);
        QCOMPARE(count(f.commands(), 'f'), 0);
        QCOMPARE(f.dialogs.questions.size(), 1); // WriteAllData's own questions were never reached
    }

    // Without a download in this session the review compares with the newest backup of the unit and offers
    // a download first; taken, the unit's list is read and kept before the erase, and shown again.
    void reviewOffersADownloadFirst()
    {
        UnitFixture f;
        f.host->unit().generateResidents(3);
        f.logOn();
        const QString path = writeFile(f.folder, QStringLiteral("list.csv"), phoneList(residents(2)));
        QVERIFY(f.form->documents()->loadPhoneList(path));
        f.host->clearLog();
        f.dialogs.downloadFirst = true;
        f.dialogs.reviewAnswers = {true, false};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.dialogs.reviews.size(), 2);
        QVERIFY(f.dialogs.reviews.at(0).offerDownload);
        QVERIFY2(f.dialogs.reviews.at(0).summary.contains(QLatin1String("no download or backup of this unit")),
                 qPrintable(f.dialogs.reviews.at(0).summary));
        QVERIFY(!f.dialogs.reviews.at(1).offerDownload);
        QVERIFY2(f.dialogs.reviews.at(1).summary.contains(
                     QLatin1String("(3 records): 0 added, 0 changed, 1 removed, 2 unchanged")),
                 qPrintable(f.dialogs.reviews.at(1).summary));
        QCOMPARE(f.dialogs.reviews.at(1).problemsAt, -1); // a sound list: its details are all changes
        QCOMPARE(Backups::list({Backups::Kind::PhoneList}).size(), 1);
        QCOMPARE(count(f.commands(), 'f'), 0);
        QCOMPARE(f.host->unit().directory().size(), 3);
    }

    // Ten of a thousand records edited: Sync reads the unit once and writes exactly those ten slots, with
    // no erase; the table then mirrors the unit.
    void syncWritesOnlyWhatChanged()
    {
        UnitFixture f;
        f.host->unit().generateResidents(1000);
        QList<QStringList> list = residents(1000);
        QList<QByteArray> edited;
        for (int i = 5; i < 1000; i += 100) {
            list[i][2] = QStringLiteral("777%1").arg(i);
            edited.append(list[i][6].toLatin1());
        }
        const QString path = writeFile(f.folder, QStringLiteral("edited.csv"), phoneList(list));
        QVERIFY(f.form->documents()->loadPhoneList(path));
        f.logOn();
        f.host->clearLog();
        f.form->phonePage()->syncButton()->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));

        const QList<QByteArray> commands = f.commands();
        QCOMPARE(count(commands, 'd'), 1);
        QCOMPARE(count(commands, 'f'), 0);
        QList<QByteArray> written;
        for (const QByteArray& c : commands) {
            if (c.startsWith('w'))
                written.append(c.mid(1, 3));
        }
        QCOMPARE(written.size(), 10);
        for (int k = 0; k < 10; ++k) {
            bool ok = false;
            QCOMPARE(sim::VardexUnit::wireToAddress(written.at(k), &ok), edited.at(k));
            QVERIFY(f.host->unit().directory().value(edited.at(k)).contains("777"));
        }
        QCOMPARE(f.host->unit().directory().size(), 1000);
        QVERIFY(f.form->flags().DirectoryInSync);
        QCOMPARE(f.form->statusText(), QStringLiteral("Done. Sync: 10 written, 990 unchanged, 0 failed."));
        QCOMPARE(test::tableRows(f.form->directoryTable()), list);
    }

    // A list from a download that stopped early would remove the residents that never arrived: Sync asks
    // first, and No writes nothing.
    void syncOfAnIncompleteListAsksFirst()
    {
        UnitFixture f;
        f.host->unit().generateResidents(6);
        f.host->unit().cutDirectoryAfter = 3;
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(f.form->flags().ListIncomplete);
        f.host->clearLog();
        f.form->phonePage()->syncButton()->click();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions.first().contains(QLatin1String("did not complete")));
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(f.host->unit().directory().size(), 6);
    }

    // Cut off half-way, Sync leaves every slot with its old record or its new one: no resident who stays
    // is missing, and only records that are gone from the list may be gone from the unit.
    void interruptedSyncLeavesNoSlotEmpty()
    {
        UnitFixture f;
        f.host->unit().generateResidents(12);
        const auto old = f.host->unit().directory();
        QList<QStringList> list = residents(12);
        for (int i = 0; i < 6; ++i)
            list[i][2] = QStringLiteral("777%1").arg(i); // six changed
        list.removeLast();                               // one removed (slot 03F... the last)
        list.removeLast();                               // and another
        list.append(
            {QStringLiteral("Newcomer"), QStringLiteral("900"), QString(), QString(), QString(), QString(), QString()});
        const QString path = writeFile(f.folder, QStringLiteral("edited.csv"), phoneList(list));
        QVERIFY(f.form->documents()->loadPhoneList(path));
        f.logOn();
        // The download, then four slots written and read back, then the adapter is pulled.
        f.host->options().unplugAtCommand = static_cast<int>(f.host->received().size()) + 1 + 2 * 4 + 1;
        f.form->phonePage()->syncButton()->click();
        QVERIFY(!f.form->operationRunning());
        QVERIFY(!f.form->flags().DirectoryInSync);

        const auto now = f.host->unit().directory();
        QCOMPARE(now.size(), old.size()); // the removals come last and were not reached
        int renewed = 0;
        for (auto it = old.begin(); it != old.end(); ++it) {
            const QByteArray slot = now.value(it.key());
            QVERIFY2(!slot.isEmpty(), it.key().constData());
            if (slot != it.value())
                ++renewed;
        }
        QCOMPARE(renewed, 4);
    }

    // "Other port...": the finder lists the system's ports and takes a typed path; the log-on goes through
    // that device, the choice outlives the window in the program's own settings, and the 40-byte settings
    // file keeps its COM port until a COM port is chosen again.
    void otherPortIsUsedAndRemembered_data()
    {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("V1.33") << &BuildProfile::v133();
        QTest::newRow("V1.2.1, the older serial component") << &BuildProfile::v121();
    }
    void otherPortIsUsedAndRemembered()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        f.form->action(QStringLiteral("Comm11"))->trigger(); // away from the simulated unit's COM2
        PortFinder* finder = f.form->logOn()->portFinder();
        int listed = -1;
        QTimer::singleShot(0, finder, [&] {
            listed = finder->list()->rowCount();
            finder->pathBox()->setText(f.host->devicePath());
            finder->accept();
        });
        f.form->action(QStringLiteral("OtherPort"))->trigger();
        QCOMPARE(listed, static_cast<int>(listSerialPorts().size()));
        QVERIFY(f.form->action(QStringLiteral("OtherPort"))->isChecked());
        QVERIFY(!f.form->action(QStringLiteral("Comm11"))->isChecked());
        f.logOn();
        QVERIFY(f.form->link().LoggedOn);
        SettingsRecord record;
        QVERIFY(readSettingsFile(&record));
        QCOMPARE(record.port, 1);
        QCOMPARE(QFileInfo(settingsFilePath()).size(), qint64(40));
        f.form->action(QStringLiteral("OnLine1"))->trigger();

        // The next start logs on through the remembered device, and the settings file keeps COM1.
        f.form.reset(createProgramWindows(*profile));
        f.form->show();
        QCOMPARE(f.form->logOn()->otherPort(), f.host->devicePath());
        f.logOn();
        QVERIFY(f.form->link().LoggedOn);
        QVERIFY(readSettingsFile(&record));
        QCOMPARE(record.port, 1);
        f.form->action(QStringLiteral("OnLine1"))->trigger();
        f.form->action(QStringLiteral("comm31"))->trigger();
        QVERIFY(rememberedPort().isEmpty());
        QVERIFY(!f.form->action(QStringLiteral("OtherPort"))->isChecked());
    }

    // What the program's command line says (--port COMn=PATH) wins over a port remembered from an earlier run.
    void commandLinePortBeatsTheRememberedOne()
    {
        UnitFixture f;
        rememberPort(QStringLiteral("/dev/ttyUSB-remembered"));
        QString said;
        QCOMPARE(applyProgramOptions({QStringLiteral("Vardexprj33"), QStringLiteral("--port"),
                                      QStringLiteral("COM2=") + f.host->devicePath()},
                                     BuildProfile::v133(), &said),
                 -1);
        f.form.reset(createProgramWindows(BuildProfile::v133()));
        f.form->show();
        rememberPort(QString());
        QVERIFY(f.form->logOn()->otherPort().isEmpty());
        f.logOn();
        QVERIFY(f.form->link().LoggedOn);
        f.form->action(QStringLiteral("OnLine1"))->trigger();
    }
};

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
