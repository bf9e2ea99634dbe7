// Nothing the installer has is lost or changed without a word: partial transfers are reported as partial
// and never taken for the unit's list, slot addresses stay unique, deletes and reads touch the unit only
// when that is safe, and a round trip leaves the unit as it was.
#include "UnitFixture.h"

#include "app/DocumentCommands.h"
#include "app/PhonePage.h"
#include "app/SystemPage.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {
QByteArray framed(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
}

bool sentAny(const QList<QByteArray>& commands, const QByteArray& start)
{
    for (const QByteArray& c : commands) {
        if (c.startsWith(start))
            return true;
    }
    return false;
}

// Writes a phone list of `n` records (names in order, rooms 1..n) and opens it in the window.
void openList(UnitFixture& f, int n)
{
    MemTable table(QStringLiteral("list"));
    DefineDirectoryFields(table);
    table.open();
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.append({QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), QString::number(i + 1),
                     QStringLiteral("555%1").arg(i), QString(), QString(), QString(), QString()});
    table.appendRecords(rows);
    const QString path = f.folder.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv::write(table));
    file.close();
    QVERIFY(f.form->documents()->loadPhoneList(path));
}
} // namespace

class DataSafetyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup() { setTimeScale(test::kUnitTimeScale); }

    // A download that did not end with "OK" and sound lines: counted, not taken for the unit's list, and a
    // later WriteAllData asks first.
    void partialDownload_data()
    {
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<int>("badLine");
        QTest::addColumn<int>("arrived");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("reply stops after 4 records") << 4 << 0 << 4 << "communication error";
        QTest::newRow("damaged line 3") << -1 << 3 << 9 << "There were 1 ERROR";
    }
    void partialDownload()
    {
        QFETCH(int, cutAfter);
        QFETCH(int, badLine);
        QFETCH(int, arrived);
        QFETCH(QString, firstLine);
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        f.host->unit().cutDirectoryAfter = cutAfter;
        f.host->unit().badDirectoryLine = badLine;
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.form->directoryTable().recordCount(), arrived);
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QStringList lines = f.dialogs.messages.first().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), firstLine);
        QVERIFY(lines.last().startsWith(QStringLiteral("%1 records arrived: the list is incomplete").arg(arrived)));
        QVERIFY(!f.form->flags().DirectoryInSync);
        QVERIFY(!f.form->phonePage()->writeEachChange()->isEnabled());

        // WriteAllData names the risk first; No sends nothing.
        f.host->clearLog();
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions.first().contains(QLatin1String("did not complete")));
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(f.host->unit().directory().size(), 10);
    }

    // An upload with records that no write held says how many were written, failed and never tried, and
    // leaves the table not mirroring the unit.
    void cutShortUpload()
    {
        setTimeScale(0.01);
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(f.form->flags().DirectoryInSync);
        // Every try of the first two records' five writes is refused.
        f.host->unit().errorWrites = 2 * 5 * 3;
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral(
                                         "There was 2 error(s)\r\n8 of 10 records written, 2 failed, 0 not tried.")});
        QCOMPARE(f.host->unit().directory().size(), 8);
        QVERIFY(!f.form->flags().DirectoryInSync);
        QVERIFY(!f.form->phonePage()->writeEachChange()->isEnabled());
        QVERIFY(f.form->statusTip() != QLatin1String("Done"));
    }

    // More than 1000 records: the load says the unit holds 1000; the upload writes 1000, takes the others'
    // addresses away (no two records share a slot) and says how many were left out.
    void moreThanTheUnitHolds()
    {
        setTimeScale(0.01);
        UnitFixture f;
        f.logOn();
        openList(f, 1003);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(
            f.dialogs.messages.first().startsWith(QLatin1String("The list holds 1003 records; the unit holds 1000")));
        f.dialogs.messages.clear();
        f.dialogs.answers = {true, true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.host->unit().directory().size(), 1000);
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral(
                     "1000 of 1003 records written, 0 failed, 0 not tried, 3 left out (the unit holds 1000).")});
        QStringList addresses;
        const MemTable& table = f.form->directoryTable();
        const int addr = table.fieldIndex(QStringLiteral("addr"));
        int empty = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const QString a = table.cell(r, addr);
            if (a.isEmpty())
                ++empty;
            else
                addresses.append(a);
        }
        QCOMPARE(empty, 3);
        addresses.removeDuplicates();
        QCOMPARE(addresses.size(), 1000);
        QVERIFY(!f.form->flags().DirectoryInSync);
    }

    // A delete writes through only while the table mirrors the unit; a failed one says so.
    void deleteWritesThroughOnlyWhenInSync()
    {
        UnitFixture f;
        f.host->unit().generateResidents(3);
        f.logOn();
        openList(f, 3); // a file: the table does not mirror the unit, though "Write Each Change" is ticked
        QVERIFY(f.form->phonePage()->writeEachChange()->isChecked());
        f.host->clearLog();
        f.form->directoryTable().first();
        f.dialogs.answers = {true};
        auto* remove =
            f.form->phonePage()->editor().navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Delete"));
        // The record from the file has no address yet; give it the slot a resident holds on the unit.
        MemTable& table = f.form->directoryTable();
        table.edit();
        table.setValue(QStringLiteral("addr"), QStringLiteral("030"));
        table.post();
        remove->click();
        QCOMPARE(table.recordCount(), 2);
        QVERIFY(f.commands().isEmpty());
        QCOMPARE(f.host->unit().directory().size(), 3);

        // Mirroring the unit, with every write refused: "Failed to Write".
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(f.form->flags().DirectoryInSync);
        f.host->unit().errorWrites = 3;
        f.dialogs.answers = {true};
        table.first();
        remove->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Failed to Write")});
    }

    // A downloaded empty room goes back as the unit sent it; " 12" goes back as 12.
    void roomsRoundTrip()
    {
        UnitFixture f;
        auto& store = f.host->unit().directory();
        store["030"] = "12??????????????5550101?????????Ann";
        store["032"] = "????1234????????5550100?????????Lobby";
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        MemTable& table = f.form->directoryTable();
        QVERIFY(table.locate(QStringLiteral("Name"), QStringLiteral("Ann")));
        table.edit();
        table.setValue(QStringLiteral("Roomnumber"), QStringLiteral(" 12"));
        table.post();
        const auto before = store;
        f.dialogs.answers = {true};
        f.host->clearLog();
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(store, before);
        QVERIFY(f.commands().contains(framed("w032????1234????????5550100?????????Lobby")));
    }
};

QTEST_MAIN(DataSafetyTest)
#include "tst_datasafety.moc"
