// Looking before writing: the report on a list that is opened, the comparison with the unit's list before
// WriteAllData erases it, and Sync, which writes only the slots that differ.
#include "UnitFixture.h"

#include "app/Application.h"
#include "app/DocumentCommands.h"
#include "app/LogOnController.h"
#include "app/PhonePage.h"
#include "app/PortFinder.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "engine/Backups.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/SettingsFile.h"

#include <QAction>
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
        QCOMPARE(f.form->statusTip(), QStringLiteral("Sync: 10 written, 990 unchanged, 0 failed."));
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
