// Nothing the installer has is lost or changed without a word: partial transfers are reported as partial
// and never taken for the unit's list, slot addresses stay unique, deletes and reads touch the unit only
// when that is safe, and a round trip leaves the unit as it was.
#include "UnitFixture.h"

#include "app/frame/DocumentCommands.h"
#include "app/connection/EnterPin.h"
#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemPage.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "engine/UploadJournal.h"
#include "link/Checksum.h"
#include "link/CodePage.h"
#include "link/SettingsFile.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {
QByteArray framed(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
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
        QCOMPARE(f.form->statusText(),
                 QStringLiteral("WriteAllData did not complete: 8 of 10 records written, 2 failed, 0 not tried."));
    }

    // An upload cut right after its erase leaves a unit no slot can tell from another empty one: the next
    // log-on says so and finishes it only when the user says it is that unit (No, the default, writes nothing).
    void unitThatCannotBeToldIsAskedAbout_data()
    {
        QTest::addColumn<bool>("itIs");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void unitThatCannotBeToldIsAskedAbout()
    {
        QFETCH(bool, itIs);
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        openList(f, 12);
        f.host->unit().writesBeforeCut = 0;
        f.host->unit().deadAfterWrites = true;
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(f.host->unit().directory().isEmpty());
        UploadJournal journal;
        QVERIFY(UploadJournal::find(f.form->engine().unitName(), &journal));

        f.host->unit().restoreLine();
        f.form->action(QStringLiteral("OnLine1"))->trigger(); // off line
        f.dialogs.questions.clear();
        f.dialogs.answers = {itIs, true};
        const qsizetype sent = f.commands().size();
        f.logOn();
        QTRY_VERIFY(!f.dialogs.questions.isEmpty());
        QVERIFY2(f.dialogs.questions.first().contains(QStringLiteral("cannot be told to be the one the upload")),
                 qPrintable(f.dialogs.questions.first()));
        QTRY_COMPARE(f.host->unit().directory().size(), itIs ? 12 : 0);
        QCOMPARE(UploadJournal::find(f.form->engine().unitName(), &journal), !itIs);
        const QList<QByteArray> since = f.commands().mid(sent);
        QCOMPARE(std::any_of(since.cbegin(), since.cend(), [](const QByteArray& c) { return c.startsWith('w'); }), itIs);
    }

    // An upload cut mid-way leaves its journal: the next log-on to the unit asks to finish it, shows the look
    // before writing, and syncs the unit to the list it was writing; then the journal is gone.
    void cutUploadIsOfferedAtTheNextLogOn()
    {
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        openList(f, 12);
        f.host->unit().writesBeforeCut = 5;
        f.host->unit().deadAfterWrites = true;
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.host->unit().directory().size(), 5);
        UploadJournal journal;
        QVERIFY(UploadJournal::find(f.form->engine().unitName(), &journal));
        QCOMPARE(journal.done, 5);

        f.host->unit().restoreLine();
        f.form->action(QStringLiteral("OnLine1"))->trigger(); // off line
        f.dialogs.questions.clear();
        f.dialogs.reviews.clear();
        f.dialogs.answers = {true};
        f.logOn();
        QTRY_COMPARE(f.dialogs.reviews.size(), 1);
        QVERIFY2(f.dialogs.questions.value(0).startsWith(QStringLiteral("An upload to ")) &&
                     f.dialogs.questions.value(0).contains(QStringLiteral("was cut at record 5 of 12 on ")),
                 qPrintable(f.dialogs.questions.join(QLatin1Char('|'))));
        QCOMPARE(f.host->unit().directory().size(), 12);
        QVERIFY(!UploadJournal::find(f.form->engine().unitName(), &journal));
        QVERIFY(f.form->flags().DirectoryInSync);
    }

    // WriteAllData of a list the unit holds but for one phone: Sync is offered first, as the default; taking
    // it erases nothing, and WriteAllData stays one click away. Many differences: no offer.
    void writeAllDataOffersSync_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("erased");
        QTest::newRow("one differs, Sync") << 1 << 0 << true << false;
        QTest::newRow("one differs, WriteAllData") << 1 << 1 << true << true;
        QTest::newRow("one differs, Cancel") << 1 << -1 << true << false;
        QTest::newRow("most differ") << 9 << 0 << false << true;
    }
    void writeAllDataOffersSync()
    {
        QFETCH(int, changed);
        QFETCH(int, answer);
        QFETCH(bool, offered);
        QFETCH(bool, erased);
        UnitFixture f;
        f.host->unit().generateResidents(12);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QByteArray list = csv::write(f.form->directoryTable());
        for (int i = 0; i < changed; ++i)
            list.replace(list.indexOf(",555"), 4, ",777");
        const QString path = f.folder.filePath(QStringLiteral("edited.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
        file.close();
        QVERIFY(f.form->documents()->loadPhoneList(path));
        f.host->clearLog();
        f.dialogs.otherWayAnswers = {answer};
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        // One look before writing, the offer in it: no question of our own before the two WriteAllData asks.
        QVERIFY(!f.dialogs.reviews.isEmpty());
        const UploadReview& review = f.dialogs.reviews.first();
        QCOMPARE(review.otherWay, offered ? QStringLiteral("Sync to Unit") : QString());
        QCOMPARE(review.summary.startsWith(QStringLiteral("Only 1 record of this list differs")), offered);
        QVERIFY(f.dialogs.buttonQuestions.isEmpty());
        QCOMPARE(f.dialogs.questions.size(), erased ? 1 : 0); // "replace ALL", only on the way to the erase
        bool eraseSent = false;
        for (const QByteArray& command : f.commands())
            eraseSent = eraseSent || command.startsWith("f5a");
        QCOMPARE(eraseSent, erased);
        QCOMPARE(f.host->unit().directory().size(), 12);
        int edited = 0;
        for (const QByteArray& text : f.host->unit().directory())
            edited += text.contains("777") ? 1 : 0;
        QCOMPARE(edited, answer == -1 ? 0 : changed);
    }

    // More than 1000 records: the load says the unit holds 1000; the upload writes 1000, takes the others'
    // addresses away (no two records share a slot) and says how many were left out.
    void moreThanTheUnitHolds()
    {
        UnitFixture f;
        f.logOn();
        f.dialogs.answers = {true}; // open it despite its report
        openList(f, 1003);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions.first().contains(
                     QLatin1String("1003 records: the unit holds 1000; WriteAllData leaves 3 out")),
                 qPrintable(f.dialogs.questions.first()));
        f.dialogs.answers = {true, true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(f.host->unit().directory().size(), 1000);
        // A write the machine's load made wait for a retry may add "There was 1 error(s)" before the counts.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().endsWith(QLatin1String(
                     "1000 of 1003 records written, 0 failed, 0 not tried, 3 left out (the unit holds 1000).")),
                 qPrintable(f.dialogs.messages.first()));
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
        f.dialogs.buttonAnswers = {1}; // Discard the edit not saved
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

    // A unit that does not answer "rm" leaves the messages as they were, and says so.
    void silentUnitKeepsTheMessages()
    {
        UnitFixture f;
        f.logOn();
        SystemPage& page = *f.form->systemPage();
        page.messageBoxes.at(0)->setText(QStringLiteral("Welcome"));
        f.host->unit().silentTo = {"rm"};
        page.findChild<QPushButton*>(QStringLiteral("ReadMsgs"))->click();
        QCOMPARE(page.messageBoxes.at(0)->text(), QStringLiteral("Welcome"));
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("The unit did not answer: the messages were not read.")});
    }

    // An unanswered "ra" leaves every box as it was; a code box holding no code is refused by the write,
    // named, and nothing is sent.
    void failedReadThenWriteKeepsTheCodes()
    {
        UnitFixture f;
        f.logOn();
        SystemPage& page = *f.form->systemPage();
        page.codeBoxes.at(0)->setText(QStringLiteral("1234"));
        page.speedDialBoxes.at(0)->setText(QStringLiteral("5550100"));
        f.host->unit().silentTo = {"ra"};
        page.findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("The unit did not answer the read: the boxes keep their values.")});
        QCOMPARE(page.codeBoxes.at(0)->text(), QStringLiteral("1234"));
        QCOMPARE(page.speedDialBoxes.at(0)->text(), QStringLiteral("5550100"));

        // "ERR" in a box (a file from a failed read, say): refused by name, nothing written.
        f.dialogs.messages.clear();
        page.codeBoxes.at(4)->setText(QStringLiteral("ERR"));
        f.host->clearLog();
        f.dialogs.answers = {true}; // the rows' boxes nobody filled may go as blanks
        page.findChild<QPushButton*>(QStringLiteral("WrtCodes"))->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("Nothing was written")));
        QVERIFY(f.dialogs.messages.first().endsWith(QLatin1String("Incomming Calls Gate Codes Relay2")));
        QVERIFY(f.commands().isEmpty());
    }

    // Set_time waits for the unit's "OK" and says when it did not come.
    void setTimeChecksItsReply_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("confirmed") << true;
        QTest::newRow("no answer") << false;
    }
    void setTimeChecksItsReply()
    {
        QFETCH(bool, answers);
        UnitFixture f;
        f.logOn();
        if (!answers)
            f.host->unit().silentTo = {"t"};
        f.form->eventsPage()->setTimeButton()->click();
        QCOMPARE(f.dialogs.messages.isEmpty(), answers);
        if (!answers)
            QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("The unit did not confirm the new time")));
    }

    // When the unit holds the new PIN (its verified write), the remembered PIN follows it even if the final
    // check gets no answer; the message says what is known.
    void pinChangeKeepsTheRememberedPin()
    {
        UnitFixture f;
        f.logOn({.pin = QStringLiteral("1234"), .remember = true});
        QVERIFY(f.form->link().LoggedOn);
        int readBacks = 0;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, f.form.get(),
                         [&f, &readBacks](const QByteArray& c) {
                             if (c.startsWith("rp03") && ++readBacks == 2)
                                 f.host->unit().silentTo = {"rp03"}; // the final check only
                         });
        f.form->systemPage()->findChild<QLineEdit*>(QStringLiteral("NewPin"))->setText(QStringLiteral("5678"));
        f.form->systemPage()->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.host->unit().pin(), QByteArray("5678"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("NEW PIN Programmed\r\n(the write was verified")));
        SettingsRecord r;
        QVERIFY(readSettingsFile(&r));
        QCOMPARE(r.pin, QByteArray("5678"));
    }

    // A number longer than the settings file keeps is not remembered cut short: the dialog says so and
    // stays open.
    void rememberedNumberIsNeverCut()
    {
        UnitFixture f;
        TEnterPin* dialog = f.form->logOnDialog();
        bool stayedOpen = false;
        QTimer::singleShot(0, dialog, [&] {
            dialog->VardexPin->setText(QStringLiteral("1234"));
            dialog->RChkBox->setChecked(true);
            dialog->R_ph_num->setText(QStringLiteral("01234567890123456789"));
            dialog->StrDetail->setChecked(true);
            dialog->Button1->click();
            stayedOpen = dialog->isVisible();
            dialog->Button2->click();
        });
        f.form->action(QStringLiteral("OnLine1"))->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("Only 16 digits of the number can be remembered")));
        QVERIFY(!QFile::exists(settingsFilePath()));
        QVERIFY(f.commands().isEmpty());
    }

    // The adapter pulled during an upload: off line at once, the upload ends at its next wait, and the
    // message names the device and says how far the upload came.
    void vanishedDeviceTakesTheLinkOffLine()
    {
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        f.dialogs.answers = {true};
        // The erase, then four records written and read back, then the device goes.
        f.host->options().unplugAtCommand = static_cast<int>(f.host->received().size()) + 1 + 2 * 4 + 1;
        f.form->phonePage()->writeDataButton()->click();
        QTRY_COMPARE(f.dialogs.messages.size(), 1);
        const QString text = f.dialogs.messages.first();
        QVERIFY2(text.startsWith(QStringLiteral("The link to %1 was lost").arg(f.host->devicePath())),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("4 of 10 records written")), qPrintable(text));
        QVERIFY(!f.form->link().LoggedOn);
        QVERIFY(!f.form->flags().DirectoryInSync);
        QVERIFY(!f.form->phonePage()->getDataButton()->isEnabled());
        QVERIFY(!f.form->operationRunning());
    }

    // A port command changes the port field in place: a longer file keeps its tail, a read-only one is
    // left alone.
    void portCommandPatchesInPlace()
    {
        UnitFixture f;
        QByteArray bytes = SettingsRecord{"1234", "555", true, false, 2}.toBytes() + "tail";
        QFile file(settingsFilePath());
        QVERIFY(QDir().mkpath(configFolder()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        f.form->action(QStringLiteral("comm31"))->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        QCOMPARE(after.size(), bytes.size());
        QCOMPARE(SettingsRecord::fromBytes(after).port, 3);
        QVERIFY(after.endsWith("tail"));

        QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        if (QFileInfo(file).isWritable())
            QSKIP("running as root: a read-only file is still writable");
        f.form->action(QStringLiteral("Comm41"))->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(SettingsRecord::fromBytes(file.readAll()).port, 3);
        QCOMPARE(file.permissions() & QFileDevice::WriteOwner, QFileDevice::Permissions());
    }

    // The computer's time in the event file carries no time zone.
    void eventFileTimeHasNoZone()
    {
        QLocale::setDefault(QLocale::c());
        UnitFixture f;
        f.logOn();
        f.form->eventsPage()->downloadButton()->click();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                     .match(f.form->eventsPage()->Ctime->text())
                     .hasMatch(),
                 qPrintable(f.form->eventsPage()->Ctime->text()));
    }

    // One 8-bit code page at every edge: Windows-1252, every byte back as it was.
    void codePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fits");
        QTest::newRow("ASCII") << QStringLiteral("Room 12") << QByteArray("Room 12") << true;
        QTest::newRow("Latin-1 accents") << QStringLiteral("Café Noël") << QByteArray("Caf\xE9 No\xEBl") << true;
        QTest::newRow("euro, quotes, dashes")
            << QStringLiteral("€ \u201Cx\u201D \u2026 \u2013") << QByteArray("\x80 \x93x\x94 \x85 \x96") << true;
        QTest::newRow("a check mark") << QStringLiteral("ok \u2713") << QByteArray("ok ?") << false;
        QTest::newRow("a C1 control of Latin-1") << QStringLiteral("\u0080") << QByteArray("?") << false;
    }
    void codePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fits);
        QList<qsizetype> unmappable;
        QCOMPARE(toCodePage(text, &unmappable), bytes);
        QCOMPARE(fitsCodePage(text), fits);
        QCOMPARE(unmappable.isEmpty(), fits);
        if (fits)
            QCOMPARE(fromCodePage(bytes), text);
    }
    void everyByteReadsBack()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        QCOMPARE(toCodePage(fromCodePage(all)), all);
    }

    // A spreadsheet's UTF-8 phone list opens with its accents; one that holds a character the code page
    // cannot carry says where; saving writes the code page.
    void utf8PhoneList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("report");
        const QByteArray body = "Name,RoomNumber\r\nZo\xC3\xAB \xE2\x82\xAC,1\r\n";
        QTest::newRow("with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + body << QStringLiteral("Zoë €") << "";
        QTest::newRow("without one") << body << QStringLiteral("Zoë €") << "";
        QTest::newRow("the code page itself")
            << QByteArray("Name,RoomNumber\r\nZo\xEB \x80,1\r\n") << QStringLiteral("Zoë €") << "";
        QTest::newRow("a character it cannot carry") << QByteArray("Name,RoomNumber\r\nA,1\r\nTick \xE2\x9C\x93,2\r\n")
                                                     << QStringLiteral("Tick ?") << "line 3: '\u2713'";
    }
    void utf8PhoneList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, report);
        UnitFixture f;
        const QString path = f.folder.filePath(QStringLiteral("sheet.csv"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        f.dialogs.answers = {true}; // open it despite its report
        QVERIFY(f.form->documents()->loadPhoneList(path));
        const QList<QStringList> rows = test::tableRows(f.form->directoryTable());
        QCOMPARE(rows.last().first(), name);
        if (report.isEmpty()) {
            QVERIFY(f.dialogs.questions.isEmpty());
        } else {
            QCOMPARE(f.dialogs.questions.size(), 1);
            QVERIFY2(f.dialogs.questions.first().contains(report), qPrintable(f.dialogs.questions.first()));
        }
        const QString saved = f.folder.filePath(QStringLiteral("saved.csv"));
        QVERIFY(f.form->documents()->savePhoneList(saved));
        QFile in(saved);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(in.readAll().contains(toCodePage(name)));
    }

    // The name box refuses a character the code page cannot carry, typed or pasted, and takes the others.
    void typingRefusesWhatTheUnitCannotShow()
    {
        UnitFixture f;
        QLineEdit* name = f.form->phonePage()->nameBox();
        name->clear();
        name->setFocus();
        for (QChar c : QStringLiteral("Zoë\u2713€")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(name, &press);
        }
        QCOMPARE(name->text(), QStringLiteral("Zoë€"));
        QApplication::clipboard()->setText(QStringLiteral("\u2713"));
        name->paste();
        QCOMPARE(name->text(), QStringLiteral("Zoë€"));
    }

    // A name with "€" reaches the unit as the code page's byte and comes back as "€".
    void wireCarriesTheCodePage()
    {
        UnitFixture f;
        f.logOn();
        f.form->directoryTable().appendRecord({QStringLiteral("Caf\u00E9 \u20AC"), QStringLiteral("7"), QString(),
                                               QString(), QString(), QString(), QStringLiteral("030")});
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(f.host->unit().directory().value("030").endsWith("Caf\xE9 \x80"));
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(test::tableRows(f.form->directoryTable()).first().first(), QStringLiteral("Caf\u00E9 \u20AC"));
    }

    // Header columns apply in order: a repeated column's value is taken where it has one, and its empty piece
    // leaves what the earlier column gave; the repetition is named.
    void repeatedHeaderColumn()
    {
        MemTable table(QStringLiteral("list"));
        DefineDirectoryFields(table);
        table.open();
        const csv::ReadResult read = csv::read("Name,RoomNumber,Name\r\nA,1,\r\nB,2,C\r\n", table);
        QCOMPARE(read.records.at(0).at(0), QStringLiteral("A"));
        QCOMPARE(read.records.at(1).at(0), QStringLiteral("C"));
        QCOMPARE(read.repeatedColumns, QStringList{QStringLiteral("Name")});
    }

    // The navigator's buttons that cannot act are disabled: Delete on an empty table, First and Prior on the
    // first record, Next and Last on the last.
    void navigatorButtonsThatCannotAct()
    {
        UnitFixture f;
        QWidget* navigator = f.form->phonePage()->editor().navigator;
        auto enabled = [navigator] {
            QStringList on;
            for (const char* name : {"First", "Prior", "Next", "Last", "Insert", "Delete", "Refresh"}) {
                if (navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1") + QString::fromLatin1(name))
                        ->isEnabled())
                    on << QString::fromLatin1(name);
            }
            return on;
        };
        QCOMPARE(enabled(), (QStringList{"Insert", "Refresh"}));
        MemTable& table = f.form->directoryTable();
        for (const char* name : {"A", "B", "C"})
            table.appendRecord({QString::fromLatin1(name), QStringLiteral("1")});
        table.first();
        QCOMPARE(enabled(), (QStringList{"Next", "Last", "Insert", "Delete", "Refresh"}));
        table.next();
        QCOMPARE(enabled(), (QStringList{"First", "Prior", "Next", "Last", "Insert", "Delete", "Refresh"}));
        table.last();
        QCOMPARE(enabled(), (QStringList{"First", "Prior", "Insert", "Delete", "Refresh"}));
    }
};

QTEST_MAIN(DataSafetyTest)
#include "tst_datasafety.moc"
