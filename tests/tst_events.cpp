/*
 * Tests the event log from the text the unit sends to the file saved from it. Table-driven rows
 * check the decoders of time, date and room, and a direct call checks the text that sets the
 * clock. The other tests each build a fresh fixture with a simulated unit, press the buttons of
 * the events page, and then look at the table, the labels, the commands the unit received and the
 * saved file. A test that needs the unit on line has to log on before it presses a button.
 */
#include "UnitFixture.h"

#include "app/events/EventsController.h"
#include "app/events/EventsPage.h"
#include "app/widgets/TableGrid.h"
#include "events/EventCodec.h"
#include "link/Checksum.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

class EventsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        // Tests create and destroy whole windows; without this, closing the last one would ask the
        // application to quit while later tests still need it.
        QApplication::setQuitOnLastWindowClosed(false);
        // The sort by Source follows the locale, so it is pinned here to keep the expected row
        // order independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void decoders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("time") << "time"
                              << "143005"
                              << "14:30:05";
        QTest::newRow("time short") << "time"
                                    << "1430"
                                    << "error";
        QTest::newRow("date plain") << "date"
                                    << "1204"
                                    << "12/04";
        // The first digit can carry a bit above the date: 5 is binary 101, the 4 is dropped and 1
        // is left, so 5211 reads as 12/11.
        QTest::newRow("date with upper bits") << "date"
                                              << "5211"
                                              << "12/11";
        QTest::newRow("date short") << "date"
                                    << "12"
                                    << "error";
        QTest::newRow("room") << "room"
                              << "12??"
                              << "12";
        QTest::newRow("room full") << "room"
                                   << "1234"
                                   << "1234";
        // A field of nothing but padding is valid and gives empty text; only a field shorter than
        // four characters, as in the last row, gives "error".
        QTest::newRow("room empty") << "room"
                                    << "????"
                                    << "";
        QTest::newRow("call") << "room"
                              << "=>??"
                              << "CALL";
        // The digit after the >> pair is kept and its padding dropped, so >>3? becomes SPD3.
        QTest::newRow("speed button") << "room"
                                      << ">>3?"
                                      << "SPD3";
        QTest::newRow("room short") << "room"
                                    << "12"
                                    << "error";
    }
    // Any kind other than time or date goes to the room decoder, so a misspelt kind in a row would
    // be checked as a room.
    void decoders()
    {
        QFETCH(QString, kind);
        QFETCH(QString, in);
        QFETCH(QString, out);
        if (kind == QLatin1String("time"))
            QCOMPARE(FormatUnitTime(in), out);
        else if (kind == QLatin1String("date"))
            QCOMPARE(FormatUnitDate(in), out);
        else
            QCOMPARE(DecodeEventRoom(in), out);
    }

    void clockCommand()
    {
        // The digits run minute, hour, day, month: 14:05 on 7 March gives 05 14 07 03. Seconds and
        // year are not sent.
        QCOMPARE(ClockSetText(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 59))), QByteArray("t05140703"));
        QCOMPARE(ClockSetText(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))), QByteArray("t00000101"));
    }

    void downloadSortAndSave()
    {
        UnitFixture f;
        f.host->unit().setClock(5, 30, 14, 12, 4);
        f.host->unit().events() = {"12??11120414300599", "=>??20120415000000", ">>3?32520916123456", "7???1"};
        f.logOn();
        f.form->EbuttClick();
        QVERIFY(!f.form->action(QStringLiteral("SaveAs"))->isEnabled());
        EventsPage& page = *f.form->eventsPage();
        page.downloadButton()->click();
        QCOMPARE(page.Stime->text(), QStringLiteral("14:30:05"));
        QCOMPARE(page.Sdate->text(), QStringLiteral("12/04"));
        QVERIFY(page.Ctime->text() != QLatin1String("00:00:00"));
        const QList<QStringList> expected = {
            {"1", "12", "1", "12/04", "14:30:05", "local"},
            {"2", "CALL", "2", "12/04", "15:00:00", "Remote"},
            {"3", "SPD3", "3", "12/09", "16:12:34", "Error"},
            {"4", "7", "1", "error", "error", "Error"},
        };
        QCOMPARE(test::tableRows(f.form->eventTable()), expected);
        QVERIFY(f.form->eventsController()->EventsDownloaded);
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Done"));
        QCOMPARE(f.form->rxMemo().line(0), QByteArray("Down loading data now"));
        // The first four commands came before the download. The download itself asks for the clock
        // and then for the events, in that order.
        QCOMPARE(f.commands().mid(4), (QList<QByteArray>{"t\r", "e\r"}));

        // Titles: Date sorts by Event; RoomNumber sorts as text.
        TableGrid* grid = page.grid();
        emit grid->titleClicked(1);
        // As text, 12 comes before 7; a numeric sort would have put 7 first.
        QCOMPARE(test::tableRows(f.form->eventTable()).first().at(1), QStringLiteral("12"));
        QCOMPARE(test::tableRows(f.form->eventTable()).last().at(1), QStringLiteral("SPD3"));
        emit grid->titleClicked(3);
        QCOMPARE(test::tableRows(f.form->eventTable()).first().at(0), QStringLiteral("1"));

        // Save As: the clock lines, then the table in its current order.
        emit grid->titleClicked(5);
        // The name has no extension, and the file is opened below as log.Evt, so saving must add
        // it.
        const QString path = f.folder.filePath(QStringLiteral("log"));
        f.dialogs.fileNames = {path};
        f.form->action(QStringLiteral("SaveAs"))->trigger();
        QFile file(path + QStringLiteral(".Evt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QByteArray head = "Vardex time when saved was: 14:30:05  12/04\r\nCurrent time when Loaded was: " +
                                page.Ctime->text().toLatin1() + "  " + page.Cdate->text().toLatin1() + "\r\n" +
                                "Event,RoomNumber,RlyNo,Date,Time,Source\r\n";
        QVERIFY(bytes.startsWith(head));
        // Sorted by Source in the user's locale: Error, Error, local, Remote.
        QVERIFY(bytes.indexOf("3,SPD3,3,12/09,16:12:34,Error\r\n") < bytes.indexOf("1,12,1,12/04,14:30:05,local\r\n"));
        QVERIFY(bytes.endsWith("2,CALL,2,12/04,15:00:00,Remote\r\n"));
        // Seven line ends: two clock lines, the column titles and four events.
        QCOMPARE(bytes.count("\r\n"), 7);
        // Logging off keeps Save As for events.
        f.form->led()->click();
        f.form->EbuttClick();
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
    }

    // A log without events is still a successful download: the table is open with no records, and
    // it may be saved.
    void emptyLog()
    {
        UnitFixture f;
        f.logOn();
        f.form->eventsPage()->downloadButton()->click();
        QCOMPARE(f.form->eventTable().recordCount(), 0);
        QVERIFY(f.form->eventTable().isOpen());
        QVERIFY(f.form->eventsController()->EventsDownloaded);
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
    }

    // A download that gets no answer must not cost the user the earlier one. The record stays, the
    // unit's time shows "error", and the failure is told in the memo, not in a dialog.
    void silentUnit()
    {
        UnitFixture f;
        f.host->unit().events() = {"12??11120414300599"};
        f.logOn();
        f.form->eventsPage()->downloadButton()->click();
        QCOMPARE(f.form->eventTable().recordCount(), 1);
        f.host->options().silent = true;
        f.form->eventsPage()->downloadButton()->click();
        QCOMPARE(f.form->rxMemo().text(), QByteArray("Not on line"));
        QCOMPARE(f.form->eventTable().recordCount(), 1); // kept
        QCOMPARE(f.form->eventsPage()->Stime->text(), QStringLiteral("error"));
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(!f.form->Timer1().isActive());
    }

    void saveBeforeAnyDownloadWritesNothing()
    {
        UnitFixture f;
        f.form->action(QStringLiteral("Eventb"))->trigger();
        // A disabled action ignores trigger(), so without this line the save code would not run
        // and the test would prove nothing.
        f.form->action(QStringLiteral("SaveAs"))->setEnabled(true); // as a tab click after the phone page leaves it
        const QString path = f.folder.filePath(QStringLiteral("none.Evt"));
        f.dialogs.fileNames = {path};
        f.form->action(QStringLiteral("SaveAs"))->trigger();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.dialogs.messages.size(), 1);
    }

    void setTime()
    {
        UnitFixture f;
        f.logOn();
        // Drops the log-on commands, so that the count below covers just the clock command.
        f.host->clearLog();
        EventsPage& page = *f.form->eventsPage();
        page.setTimeButton()->click();
        QTRY_COMPARE(f.commands().size(), 1);
        const QByteArray sent = f.commands().first();
        QVERIFY(sent.startsWith('t'));
        // Twelve bytes: t and eight digits make nine, two of checksum make eleven, and one byte
        // ends the command. The check below therefore takes the first eleven.
        QCOMPARE(sent.size(), 12);
        QVERIFY(CheckFrame(sent.left(11)));
        QCOMPARE(page.Stime->text(), QStringLiteral("00:00:00"));
        QCOMPARE(page.Sdate->text(), QStringLiteral("00/00"));
    }
};

QTEST_MAIN(EventsTest)
#include "tst_events.moc"
