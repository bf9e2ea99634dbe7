/*
 * Checks how directory lists pass between CSV files and the in-memory table, first through
 * csv::read and csv::write alone and then through the File actions of the whole program window.
 * The parser is driven by a table of rows, each pairing raw file bytes with the records expected
 * from them. The window tests each build a new form, queue answers in a ScriptedDialogs object,
 * trigger an action, and then compare the file on disk, the table, the file name box and the
 * recorded dialogs. They share one temporary folder, which initTestCase also makes the current
 * directory, so the tests must use different file names.
 */
#include "app/frame/Application.h"
#include "app/frame/DocumentCommands.h"
#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "link/PumpWait.h"

#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace vardex;

namespace {
// A file that can't be opened reads as empty, so a caller looking for some content fails on a
// missing file too.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: a failed open is recorded as a test failure, but the
// calling test runs on. The file is flushed and closed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class FilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(0.01);
        // Each window test destroys its form at the end; closing the last window must not quit the
        // application while other tests are still to run.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        // A relative file name now resolves inside the temporary folder, which is where the
        // untitled save test looks for a stray NewFile.csv.
        QDir::setCurrent(m_dir.path());
    }

    // What a file holds and what the table reads from it.
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QStringList>>("records");
        // Records list their values in the order Name, RoomNumber, PHnumber, Code1, Code2, Code3,
        // Addr. QString treats null and empty as equal in a comparison, so n also matches an empty
        // piece such as Code2 in the first row.
        const QString n; // null: the file gave nothing
        QTest::newRow("one record") << QByteArray("Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n"
                                                  "Reception,12,5550100,1234,,,030\r\n")
                                    << QList<QStringList>{{"Reception", "12", "5550100", "1234", n, n, "030"}};
        // %% gives a percent sign, %c a carriage return, %n a line feed and %0 a NUL. The expected
        // text needs its length of 11, as the NUL would otherwise end it after the c.
        QTest::newRow("escapes") << QByteArray("Name,Addr\r\n50%% a%cb%nc%0d,030\r\n")
                                 << QList<QStringList>{
                                        {QString::fromLatin1("50% a\rb\nc\0d", 11), n, n, n, n, n, "030"}};
        QTest::newRow("lower case header, any order")
            << QByteArray("addr,code3,code2,code1,phnumber,roomnumber,name\r\n030,3,2,1,555,12,Ann\r\n")
            << QList<QStringList>{{"Ann", "12", "555", "1", "2", "3", "030"}};
        QTest::newRow("partial header") << QByteArray("Name,RoomNumber\r\nAnn,12\r\n")
                                        << QList<QStringList>{{"Ann", "12", n, n, n, n, n}};
        // Pieces are matched to the header by position: red falls under the unknown Colour and is
        // dropped, 12 lands in RoomNumber, and the fourth piece has no column at all.
        QTest::newRow("unknown columns skipped, extra pieces dropped")
            << QByteArray("Name,Colour,RoomNumber\r\nAnn,red,12,extra\r\n")
            << QList<QStringList>{{"Ann", "12", n, n, n, n, n}};
        // Four pieces meet three columns, so each value after the comma moves one column right and
        // 555 is dropped. The space before J is kept.
        QTest::newRow("comma in a name splits") << QByteArray("Name,RoomNumber,PHnumber\r\nSmith, J,12,555\r\n")
                                                << QList<QStringList>{{"Smith", " J", "12", n, n, n, n}};
        // LF, CR, CRLF and NUL each end a line, and the blank line gives no record. The length of
        // 15 is needed to carry the NUL between C and D into the array.
        QTest::newRow("line ends of any style")
            << QByteArray("Name\nA\rB\r\n\r\nC\0D", 15)
            << QList<QStringList>{
                   {"A", n, n, n, n, n, n}, {"B", n, n, n, n, n, n}, {"C", n, n, n, n, n, n}, {"D", n, n, n, n, n, n}};
        // Name holds 16 characters and RoomNumber 4; the rest of each value is cut off without
        // rejecting the record.
        QTest::newRow("values cut to size") << QByteArray("Name,RoomNumber\r\n12345678901234567890,123456\r\n")
                                            << QList<QStringList>{{"1234567890123456", "1234", n, n, n, n, n}};
        QTest::newRow("empty file") << QByteArray() << QList<QStringList>{};
        QTest::newRow("header only") << QByteArray("Name,RoomNumber\r\n") << QList<QStringList>{};
        // The first line is taken as the header whatever it holds. Ann and 12 name no field, so
        // Bob's line still makes a record, but one with nothing in it.
        QTest::newRow("no header loses the first record")
            << QByteArray("Ann,12\r\nBob,14\r\n") << QList<QStringList>{{n, n, n, n, n, n, n}};
        QTest::newRow("binary garbage") << QByteArray("\xfd\xfe,\x01\x02\r\n\x80,\x90\r\n")
                                        << QList<QStringList>{{n, n, n, n, n, n, n}};
        // The bytes are little-endian UTF-16 after the mark FF FE, two for each character, hence
        // the explicit length of 22 over the embedded NULs.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfeN\0a\0m\0e\0\r\0\n\0A\0\xe9\0\r\0\n\0", 22)
                                              << QList<QStringList>{{QStringLiteral("A\u00e9"), n, n, n, n, n, n}};
        QTest::newRow("a comma kept as %2C") << QByteArray("Name,RoomNumber\r\nSmith%2C J,12\r\n")
                                             << QList<QStringList>{{"Smith, J", "12", n, n, n, n, n}};
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QStringList>, records);
        // The table is never opened or filled here: it supplies the field definitions, and the
        // parsed records come back in the result.
        MemTable table(QStringLiteral("kbmMemTable"));
        DefineDirectoryFields(table);
        QCOMPARE(csv::read(file, table).records, records);
    }

    void writeThenReadRoundTrips()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        DefineDirectoryFields(table);
        table.open();
        table.appendRecord({"Reception", "12", "5550100", "1234", "", "", "030"});
        // The line end inside the name must leave as %c%n, or it would split the record in two
        // when read back.
        table.appendRecord({"50% off\r\n", "3", "*#p", QString(), QString(), QString(), "032"});
        const QByteArray bytes = csv::write(table);
        QCOMPARE(bytes, QByteArray("Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n"
                                   "Reception,12,5550100,1234,,,030\r\n"
                                   "50%% off%c%n,3,*#p,,,,032\r\n"));
        QCOMPARE(csv::read(bytes, table).records.value(1).value(0), QStringLiteral("50% off\r\n"));
        // A sort decides the order written; the record being entered is not written.
        table.sortOn(QStringLiteral("PHnumber"));
        // This starts a record without posting it. The three line ends counted below are the
        // header and the two posted records, and Reception comes last because * sorts before 5.
        table.append();
        QVERIFY(csv::write(table).endsWith("Reception,12,5550100,1234,,,030\r\n"));
        QCOMPARE(csv::write(table).count("\r\n"), 3);
    }

    // Save of a list never named asks for a name (NewFile.csv proposed) and writes nothing in the folder the
    // program started in; a second untitled list is asked again, never written over the first; Cancel writes
    // nothing; the status says where the list went; a named list is saved without a question.
    void saveOfAnUntitledListAsksForAName()
    {
        // Declared before the form, so it is destroyed after it and can answer dialogs for the
        // form's whole life. With no file name queued, the first save counts as cancelled.
        test::ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        QAction* save = form->action(QStringLiteral("FileSave1"));
        const QString started = QDir::current().filePath(QStringLiteral("NewFile.csv"));
        save->trigger(); // the name dialog cancelled
        QCOMPARE(dialogs.fileSpecs.size(), 1);
        QCOMPARE(dialogs.fileSpecs.last().proposedName, QStringLiteral("NewFile.csv"));
        QVERIFY(!QFile::exists(started));
        QCOMPARE(form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));

        form->directoryTable().appendRecord({"Ann", "1", "", "", "", "", "030"});
        // The name has no extension on purpose: the save must add .csv, and the name box and
        // status must show the full name.
        const QString first = m_dir.filePath(QStringLiteral("untitled/first"));
        QVERIFY(QDir().mkpath(QFileInfo(first).path()));
        dialogs.fileNames = {first};
        save->trigger();
        QCOMPARE(readFile(first + QStringLiteral(".csv")),
                 QByteArray("Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\nAnn,1,,,,,030\r\n"));
        QCOMPARE(form->phonePage()->fileNameBox()->text(), first + QStringLiteral(".csv"));
        QCOMPARE(form->statusText(),
                 QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(first + QStringLiteral(".csv"))));

        form->action(QStringLiteral("FileNew1"))->trigger();
        form->directoryTable().appendRecord({"Bob", "2", "", "", "", "", "030"});
        const QString second = m_dir.filePath(QStringLiteral("untitled/second.csv"));
        dialogs.fileNames = {second};
        save->trigger();
        // Three requests so far: the cancelled one, the first list and the second. The count must
        // stay at three after the next save.
        QCOMPARE(dialogs.fileSpecs.size(), 3);
        QVERIFY(readFile(second).contains("Bob,2"));
        QVERIFY(readFile(first + QStringLiteral(".csv")).contains("Ann,1"));
        save->trigger(); // now named: saved in place, nothing asked
        QCOMPARE(dialogs.fileSpecs.size(), 3);
        QVERIFY(!QFile::exists(started));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void openThroughTheDialog()
    {
        test::ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        const QString path = m_dir.filePath(QStringLiteral("list.csv"));
        writeFile(path,
                  "name,roomnumber,phnumber,code1,code2,code3,addr\r\nBob,14,556,,,,032\r\nAnn,12,555,1,,,030\r\n");
        // Set beforehand so that the check after the open proves the open cleared it.
        form->flags().DirectoryInSync = true;
        dialogs.fileNames = {path};
        form->action(QStringLiteral("FileOpen1"))->trigger();
        const FileDialogSpec request = dialogs.fileSpecs.first();
        QCOMPARE(request.filter, QStringLiteral("Vardex (*.csv)|*.csv|All Files (*.*)|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral("csv"));
        QCOMPARE(request.proposedName, QStringLiteral("VardexPhList.csv"));
        const MemTable& table = form->directoryTable();
        QCOMPARE(test::tableRows(table).size(), 2);
        QCOMPARE(test::tableRows(table).first().first(), QStringLiteral("Bob")); // file order, no sort
        QCOMPARE(table.recNo(), 1);
        QCOMPARE(form->phonePage()->fileNameBox()->text(), path);
        QCOMPARE(form->phonePage()->nameBox()->text(), QStringLiteral("Bob"));
        QVERIFY(!form->flags().DirectoryInSync);
        QVERIFY(!form->flags().TableLoading);
        QVERIFY(form->flags().EditsFollowCursor);
        QVERIFY(!form->phonePage()->writeEachChange()->isEnabled());
    }

    // An Open that fails leaves the table, its sort and the file name as they were, and says why.
    void failedOpenChangesNothing()
    {
        test::ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        MemTable& table = form->directoryTable();
        table.appendRecord({"Zed", "1", "", "", "", "", "030"});
        table.appendRecord({"Amy", "2", "", "", "", "", "032"});
        table.sortOn(QStringLiteral("Name"));
        dialogs.fileNames = {m_dir.filePath(QStringLiteral("missing.csv"))};
        form->action(QStringLiteral("FileOpen1"))->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(QLatin1String("missing.csv")));
        QCOMPARE(test::tableRows(table).size(), 2);
        // The sort must survive as well, so a failed open can't have reset the table before
        // finding that the file is missing.
        QCOMPARE(table.sortField(), QStringLiteral("Name"));
        QCOMPARE(form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
    }

    void saveAsAddsExtensionAndWarnsOfCommas()
    {
        test::ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        MemTable& table = form->directoryTable();
        table.appendRecord({"Ann", "1", "", "", "", "", "030"});
        table.appendRecord({"Smith, J", "2", "", "", "", "", "032"});
        dialogs.fileNames = {m_dir.filePath(QStringLiteral("saved"))};
        form->action(QStringLiteral("SaveAs"))->trigger();
        const QString path = m_dir.filePath(QStringLiteral("saved.csv"));
        QCOMPARE(form->phonePage()->fileNameBox()->text(), path);
        QVERIFY(readFile(path).contains("Smith%2C J,2,,,,,032\r\n")); // read back as "Smith, J"
        QCOMPARE(dialogs.messages.size(), 1);
        // The message gives the record's position counted from 1. The space after the 2 keeps a
        // number such as 20 from matching.
        QVERIFY(dialogs.messages.first().contains(QLatin1String("Record 2 ")));
        // The name box refuses a typed comma.
        QLineEdit* name = form->phonePage()->nameBox();
        name->clear();
        QTest::keyClicks(name, QStringLiteral("a,b"));
        QCOMPARE(name->text(), QStringLiteral("ab"));
    }

    // A save that cannot complete (here: the disk refuses more than 64 bytes) keeps the old file whole.
    void failedSaveKeepsTheOldFile()
    {
        test::ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        for (int i = 0; i < 20; ++i)
            form->directoryTable().appendRecord({QStringLiteral("Resident %1").arg(i), QString::number(i)});
        const QString path = m_dir.filePath(QStringLiteral("kept.csv"));
        writeFile(path, "old contents");
        // Writing past the file size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, the write fails with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        // Only the soft limit is lowered, so it can be raised again without privileges. The header
        // takes 49 bytes and the first record 19, so the list passes 64 bytes within its first
        // record.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = form->documents()->savePhoneList(path);
        // The limit holds for the whole process, and a failed QVERIFY leaves the function at once,
        // so it is restored before anything is checked.
        setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY(!saved);
        QCOMPARE(readFile(path), QByteArray("old contents"));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(QLatin1String("kept.csv")));
        // Just kept.csv itself may match: a partly written file left beside it under a longer name
        // would make the count two.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept.csv*")}, QDir::Files).size(), 1);
    }

private:
    // Lives as long as the test object and deletes the folder with its contents when destroyed, so
    // files stay in place from one test to the next.
    QTemporaryDir m_dir;
};

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
