/*
 * Exercises the directory's fixed-width text codec, its number checks, the in-memory table with
 * its cursor and edit states, the search for a free slot address, and the item model over the
 * table. Each data-driven test takes its rows from the slot of the same name ending in "_data".
 * Tests that need records build their own table through fill, which defines the fields, opens the
 * table and appends; column then reads one field back in row order. The default locale is set once
 * before the tests, because the sort test compares against locale-aware order.
 */
#include "app/widgets/DirectoryModel.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"
#include "link/Failure.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace vardex;

namespace {
// A table with the directory fields, opened, holding records given as "name,room,addr".
void fill(MemTable& table, const QStringList& records)
{
    // Defining the fields and opening again drops earlier records and any sort, so a test may call
    // fill repeatedly on one table; an empty list leaves it open with no records.
    DefineDirectoryFields(table);
    table.open();
    for (const QString& r : records) {
        // Missing pieces become empty strings through value(). "a,1,030" gives name "a", room "1",
        // four empty fields and "030" in the seventh field, addr. A name given here can't contain
        // a comma.
        const QStringList p = r.split(QLatin1Char(','));
        table.appendRecord({p.value(0), p.value(1), QString(), QString(), QString(), QString(), p.value(2)});
    }
}

QStringList column(const MemTable& table, const QString& field)
{
    // Reads by row number instead of stepping the cursor, so a check doesn't drop a blank record
    // or change what recNo() reports next.
    QStringList out;
    const int f = table.fieldIndex(field);
    for (int row = 0; row < table.rowCount(); ++row)
        out.append(table.cell(row, f));
    return out;
}
} // namespace

class DirectoryTest : public QObject
{
    Q_OBJECT
private slots:
    // Fixes the collation that the sort test expects, "a" before "A" before "b", whatever the
    // settings of the machine running it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void encodeDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("wire");
        QTest::newRow("12") << "12" << 4 << "12??";
        QTest::newRow("empty") << "" << 4 << "????";
        QTest::newRow("letter ends") << "1a2" << 4 << "1???";
        QTest::newRow("7") << "7" << 4 << "7???";
        QTest::newRow("cut") << "12345" << 4 << "1234";
        QTest::newRow("leading space") << " 12" << 4 << "????";
        QTest::newRow("phone digits only") << "021p#5" << 16 << "021?????????????";
    }
    void encodeDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, wire);
        QCOMPARE(EncodeDigits(text, width), wire);
    }

    // On the wire "*" is ":", "#" is ";" and a pause is "<". A typed "p", "P" or ":" is a pause,
    // so "*#P:" encodes to ":;<<" and decodes to "*#pp": the round trip normalises the text, which
    // is why the decoded form has its own column. Nineteen typed digits are cut to the 16 of the
    // field.
    void phone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("decoded"); // what a download of `wire` shows
        QTest::newRow("pause and hash") << "021p#5"
                                        << "021<;5??????????"
                                        << "021p#5";
        QTest::newRow("star hash pauses") << "*#P:"
                                          << ":;<<????????????"
                                          << "*#pp";
        QTest::newRow("space ends") << "01 234"
                                    << "01??????????????"
                                    << "01";
        QTest::newRow("full") << "0123456789012345678"
                              << "0123456789012345"
                              << "0123456789012345";
        QTest::newRow("empty") << ""
                               << "????????????????"
                               << "";
    }
    void phone()
    {
        QFETCH(QString, typed);
        QFETCH(QString, wire);
        QFETCH(QString, decoded);
        QCOMPARE(EncodePhone(typed, kPhoneFieldWidth), wire);
        QCOMPARE(DecodePhone(wire), decoded);
    }

    void decode()
    {
        QCOMPARE(DecodeDigits(QStringLiteral("12??")), QStringLiteral("12"));
        QCOMPARE(DecodeDigits(QStringLiteral("1234")), QStringLiteral("1234"));
        QCOMPARE(DecodeDigits(QStringLiteral("????")), QString());
        QCOMPARE(DecodePhone(QStringLiteral("0123:4;<5???????")), QStringLiteral("0123*4#p5"));
        QCOMPARE(StripLeadingSpaces(QStringLiteral("  a b ")), QStringLiteral("a b "));
        QCOMPARE(StripLeadingSpaces(QStringLiteral("   ")), QString());
    }

    // The layout is a 3-character address, a space, the room and three codes of 4 characters each,
    // a phone of 16 and a name of at most 16. A line of 20 characters therefore ends right after
    // the third code, leaving phone and name empty. An empty line yields seven empty parts.
    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("parts"); // address, room, code1..3, phone, name
        QTest::newRow("full") << "030 12??1234????????021<;5??????????Reception"
                              << QStringList{"030", "12??", "1234", "????", "????", "021<;5??????????", "Reception"};
        QTest::newRow("20 characters") << "032 7???????????????"
                                       << QStringList{"032", "7???", "????", "????", "????", "", ""};
        QTest::newRow("long name cut") << QString("034 ????????????????????????????????") + QString(20, 'N')
                                       << QStringList{"034",  "????",           "????",          "????",
                                                      "????", QString(16, '?'), QString(16, 'N')};
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", "", "", ""};
    }
    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, parts);
        const DirectoryLineParts p = ParseDirectoryLine(line);
        QCOMPARE((QStringList{p.address, p.room, p.code1, p.code2, p.code3, p.phone, p.name}), parts);
    }

    void recordText()
    {
        QCOMPARE(BuildRecordText("12", "1234", "", "7", "021p#5", "Bob"),
                 QStringLiteral("12??1234????7???021<;5??????????Bob"));
        // With no name the text is still 4 + 3 * 4 + 16 = 32 characters, since each empty field is
        // filled with "?".
        QCOMPARE(BuildRecordText("", "", "", "", "", "").size(), 32);
        // The last argument true encodes the phone as digits only, so "021p#5" stops at "p".
        // mid(16) skips the room and the three codes.
        QCOMPARE(BuildRecordText("1", "", "", "", "021p#5", "", true).mid(16), QStringLiteral("021?????????????"));
    }

    // Leading spaces are accepted but trailing or inner ones are not, and "$" introduces
    // hexadecimal: $1F is 31. 2147483648 is one past the largest 32-bit signed value. The value
    // column of a refused row is not compared.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "12" << true << 12;
        QTest::newRow("leading spaces") << "  12" << true << 12;
        QTest::newRow("sign") << "-5" << true << -5;
        QTest::newRow("hex") << "$1F" << true << 31;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("inner space") << "1 2" << false << 0;
        QTest::newRow("trailing space") << "12 " << false << 0;
        QTest::newRow("letters") << "12a" << false << 0;
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("sign only") << "+" << false << 0;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int got = 0;
        QCOMPARE(isWholeNumber(text, &got), ok);
        if (ok)
            QCOMPARE(got, value);
    }

    void numericOrZero()
    {
        test::ScriptedDialogs dialogs;
        QCOMPARE(NumericOrZero(QStringLiteral("42")), QStringLiteral("42"));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(NumericOrZero(QStringLiteral("4x")), QStringLiteral("0"));
        QCOMPARE(NumericOrZero(QString()), QStringLiteral("0"));
        // One message for each of the two refused texts, "4x" and the empty one; "42" gave none.
        // StrToInt throws where NumericOrZero reports and substitutes "0".
        QCOMPARE(dialogs.messages, QStringList(2, QStringLiteral("Must use Number for RoomNumber and Codes")));
        QVERIFY_THROWS_EXCEPTION(Failure, StrToInt(QStringLiteral("x")));
    }

    void fieldsAndValues()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {});
        QCOMPARE(table.recNo(), -1);
        table.append();
        // Field names match without regard to case: "Roomnumber" here and "RoomNumber" below are
        // the same field.
        QVERIFY(table.setValue(QStringLiteral("Roomnumber"), QStringLiteral("123456")));
        QVERIFY(table.setValue(QStringLiteral("NAME"), QStringLiteral("Alice")));
        table.post();
        QCOMPARE(table.value(QStringLiteral("RoomNumber")), QStringLiteral("1234")); // cut to size
        QCOMPARE(table.value(QStringLiteral("code1")), QString());                   // null reads empty
        QCOMPARE(table.recNo(), 1);
        QVERIFY(!table.setValue(QStringLiteral("Name"), QStringLiteral("x"))); // not in edit state
        QCOMPARE(table.fieldIndex(QStringLiteral("nosuch")), -1);
    }

    void cursorAndBlankRecord()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {"a,1,030", "b,2,032", "c,3,034"});
        QSignalSpy scrolled(&table, &MemTable::afterScroll);
        table.first();
        QCOMPARE(table.recNo(), 1);
        table.next();
        table.next();
        QCOMPARE(table.recNo(), 3);
        // Standing on the last record is not yet eof; only a further next() past it sets the flag.
        QVERIFY(!table.eof());
        table.next();
        QVERIFY(table.eof());
        // A blank record is -1 until posted and is dropped when the cursor moves away.
        table.append();
        QCOMPARE(table.recNo(), -1);
        // recordCount() leaves out the unposted blank record while rowCount() includes it, so the
        // two differ by one until it is posted or dropped.
        QCOMPARE(table.recordCount(), 3);
        QCOMPARE(table.rowCount(), 4);
        table.first();
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.recNo(), 1);
        table.setRecNo(2);
        table.insert();
        // insert() puts the blank in front of record 2, which is row 1 counted from zero. Moving
        // off it with prior() drops it again.
        QCOMPARE(table.currentRow(), 1);
        table.prior();
        QCOMPARE(column(table, QStringLiteral("Name")), (QStringList{"a", "b", "c"}));
        QVERIFY(scrolled.count() >= 6);
        // Edit and cancel restores the values.
        table.setRecNo(2);
        table.edit();
        table.setValue(QStringLiteral("Name"), QStringLiteral("z"));
        table.cancel();
        QCOMPARE(table.value(QStringLiteral("Name")), QStringLiteral("b"));
    }

    void locateAndDelete()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {"a,12,030", "b,3,032", "c,12,034"});
        QVERIFY(table.locate(QStringLiteral("RoomNumber"), QStringLiteral("12")));
        QCOMPARE(table.recNo(), 1);
        QVERIFY(!table.locate(QStringLiteral("RoomNumber"), QStringLiteral("1")));
        QVERIFY(!table.locate(QStringLiteral("Name"), QStringLiteral("B"))); // exact, case-sensitive
        bool allow = false;
        // The handler captures allow by reference, so setting it to true later lets the second
        // remove() through without reconnecting.
        connect(&table, &MemTable::beforeDelete, this, [&](bool* refuse) { *refuse = !allow; });
        table.setRecNo(2);
        table.remove();
        QCOMPARE(table.recordCount(), 3);
        allow = true;
        table.remove();
        QCOMPARE(column(table, QStringLiteral("Name")), (QStringList{"a", "c"}));
        // After record 2 of 3 is deleted, the cursor stays at position 2, now held by "c".
        QCOMPARE(table.recNo(), 2);
    }

    void sortIsLocaleAwareCaseSensitiveAndKept()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {"b,1,030", "A,2,032", "a,3,034", "B,4,036"});
        table.sortOn(QStringLiteral("name"));
        QCOMPARE(column(table, QStringLiteral("Name")), (QStringList{"a", "A", "b", "B"}));
        // A stored record takes its place in the order in force.
        table.append();
        table.setValue(QStringLiteral("Name"), QStringLiteral("Aa"));
        table.post();
        QCOMPARE(column(table, QStringLiteral("Name")), (QStringList{"a", "A", "Aa", "b", "B"}));
        // The cursor follows the posted record to its sorted place, third, instead of staying at
        // the end where it was appended.
        QCOMPARE(table.recNo(), 3);
        // A reset drops the sort.
        DefineDirectoryFields(table);
        table.open();
        table.appendRecord({"z"});
        table.appendRecord({"a"});
        QCOMPARE(column(table, QStringLiteral("Name")), (QStringList{"z", "a"}));
    }

    void findFreeAddress()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {});
        QCOMPARE(FindFreeAddress(table), QStringLiteral("030"));
        fill(table, {"x,1,034", "y,2,030"});
        // 030 and 034 are taken, so the lowest gap, 032, is returned. The search also leaves the
        // table sorted on addr, so callers can't count on the earlier row order.
        QCOMPARE(FindFreeAddress(table), QStringLiteral("032"));
        QCOMPARE(column(table, QStringLiteral("Addr")), (QStringList{"030", "034"})); // left sorted on addr
        QStringList all;
        for (int slot = kFirstSlot; slot <= kLastSlot; slot += kSlotStep)
            all.append(QStringLiteral("n,1,") + slotAddressText(slot));
        QCOMPARE(all.size(), kDirectorySlots);
        fill(table, all);
        // "000" is the answer when every slot is taken, so a caller must check for it before using
        // the result as an address.
        QCOMPARE(FindFreeAddress(table), QStringLiteral("000"));
        // The text is the upper three hexadecimal digits of the four-digit slot number, leading
        // zero kept: 0x0A00 gives "0A0".
        QCOMPARE(slotAddressText(0x7FE0), QStringLiteral("7FE"));
        QCOMPARE(slotAddressText(0x0A00), QStringLiteral("0A0"));
    }

    void suspendedLinksNotifyOnceOnResume()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        fill(table, {"a,1,030"});
        // The spy is attached after fill, so the signals of setting up are not counted. Ten
        // appends while the controls are disabled then collapse into a single changed on resume.
        QSignalSpy changed(&table, &MemTable::changed);
        table.disableControls();
        for (int i = 0; i < 10; ++i)
            table.appendRecord({QString::number(i)});
        QCOMPARE(changed.count(), 0);
        table.enableControls();
        QCOMPARE(changed.count(), 1);
    }

    void model()
    {
        MemTable table(QStringLiteral("kbmMemTable"));
        DirectoryModel model(&table);
        // The tester checks the model's signals and indexes on each change, so it is attached
        // before fill. The later sort, delete and reset matter as much for what it watches as for
        // the comparisons.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(table, {"a,1,030", "b,2,032"});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Addr"));
        table.append();
        // The third row, index 2, is the unposted blank record, marked "*" in the vertical header;
        // first() then drops it.
        QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("*"));
        table.first();
        QCOMPARE(model.rowCount(), 2);
        table.sortOn(QStringLiteral("Name"));
        table.remove();
        DefineDirectoryFields(table);
        table.open();
        QCOMPARE(model.rowCount(), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(DirectoryTest)
#include "tst_directory.moc"
