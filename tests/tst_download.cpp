/*
 * Runs downloads, uploads and syncs of a phone list against a simulated unit and checks what
 * reaches the table, the status line, the dialogs and the backups. Most tests build their own
 * UnitFixture, fill or damage the host's unit, log on and click a button of the phone page. Such a
 * click returns only when the transfer is over, so timers started before it act from inside the
 * transfer's waits, to watch the progress, press Stop, close the window or click again. Unit
 * contents, header and pacing therefore have to be set before the click. The remaining tests check
 * the transfer window, the progress text and the reading of a reply's first line without a unit.
 */
#include "UnitFixture.h"

#include "app/frame/DocumentCommands.h"
#include "app/connection/JpegDecoder.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/connection/TransferFrames.h"
#include "app/connection/TransferWindow.h"
#include "engine/Backups.h"
#include "engine/DirectoryOps.h"
#include "link/Checksum.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTest>

using namespace vardex;
using test::UnitFixture;

// Lets a Progress travel in a QVariant, which addColumn and QFETCH need for the rows of
// progressText.
Q_DECLARE_METATYPE(vardex::Progress)

class DownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls this slot once before the others, so the scaled waits hold for each test
        // here.
        setTimeScale(test::kUnitTimeScale);
        // Tests open and close main windows one after another; without this, Qt would ask the
        // application to quit when the last visible one closes.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void transferWindowPictures()
    {
        QString status;
        // The callback writes into status by reference, so status is declared first and outlives
        // the window.
        TTransferF window([&status](const QString& t) { status = t; });
        for (int i = 1; i <= 3; ++i) {
            const QImage image = decodeJpeg(transferFrameJpeg(i));
            QCOMPARE(image.size(), QSize(265, 73));
        }
        QVERIFY(decodeJpeg(transferFrameJpeg(1).left(100)).isNull()); // a cut stream, no crash
        QVERIFY(decodeJpeg(QByteArray(5000, 'x')).isNull());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.size(), QSize(281, 136));
        QVERIFY(window.Timer1().isActive()); // from creation, also while hidden
        window.show();
        QCOMPARE(status, QStringLiteral("DownLoading."));
        QCOMPARE(window.frameCounter(), 0);
        QList<int> shown;
        for (int i = 0; i < 5; ++i) {
            // Called directly rather than waited for: the loop runs no events, so the real timer
            // cannot slip in a step. Starting from picture 1, the pictures swing to 3 and back
            // instead of wrapping from 3 to 1.
            window.Timer1Timer();
            shown.append(window.visibleImage());
        }
        QCOMPARE(shown, (QList<int>{2, 3, 2, 1, 2}));
        window.hide();
        QCOMPARE(status, QStringLiteral("Done"));
    }

    void progressText_data()
    {
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<QString>("text");
        // Builds one row's input. A total of 0 stands for an unknown end and a leftMs of -1 for an
        // unknown time.
        const auto p = [](int done, int total, bool about, qint64 leftMs, const char* items = "records") {
            Progress r;
            r.done = done;
            r.total = total;
            r.about = about;
            r.leftMs = leftMs;
            r.items = QString::fromLatin1(items);
            return r;
        };
        QTest::newRow("counted") << p(312, 1000, false, 65'000) << "312 of 1000 records, 1 min 5 s left";
        // Seconds round up: 44,100 ms is shown as 45 s, not 44.
        QTest::newRow("estimated total") << p(312, 1000, true, 44'100) << "312 of about 1000 records, 45 s left";
        QTest::newRow("whole minutes") << p(1, 2, false, 120'000) << "1 of 2 records, 2 min left";
        // From an hour on, seconds are dropped and minutes round up: 3,700,000 ms is 1 h 1 min 40
        // s, shown as 1 h 2 min.
        QTest::newRow("over an hour") << p(10, 1000, false, 3'700'000) << "10 of 1000 records, 1 h 2 min left";
        QTest::newRow("time not known yet") << p(0, 24, false, -1, "lines") << "0 of 24 lines";
        // Zero time left drops the time part just as an unknown time does, so the finished line
        // does not end in "0 s left".
        QTest::newRow("at the end") << p(24, 24, false, 0, "lines") << "24 of 24 lines";
        QTest::newRow("no known end") << p(17, 0, false, -1, "events") << "17 events";
        // A default-made Progress gives no text at all, which is how the tests below recognise
        // that no transfer is running.
        QTest::newRow("not running") << Progress{} << "";
    }
    void progressText()
    {
        QFETCH(Progress, progress);
        QFETCH(QString, text);
        QCOMPARE(progress.text(), text);
    }

    // The figures of the progress line in the locale's digits and grouping, the C locale's plain.
    void progressFiguresInTheLocalesDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("counted");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("1200 of 2400 records");
        QTest::newRow("de") << QStringLiteral("de_DE") << QStringLiteral("1.200 of 2.400 records");
        // The group separator here is the narrow no-break space, U+202F. The escape takes exactly
        // four hex digits, so the 200 after it stays text.
        QTest::newRow("fr") << QStringLiteral("fr_FR") << QStringLiteral("1\u202F200 of 2\u202F400 records");
    }
    void progressFiguresInTheLocalesDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, counted);
        // The default locale is shared by the whole process. It is put back before QCOMPARE,
        // because a failing compare returns at once and would leave the foreign locale to the
        // tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        Progress p;
        p.done = 1200;
        p.total = 2400;
        p.items = QStringLiteral("records");
        p.leftMs = 5000;
        const QString text = p.text();
        QLocale::setDefault(before);
        QCOMPARE(text, counted + QStringLiteral(", 5 s left"));
    }

    // During a paced download the transfer window counts the records: of the number in the reply's first
    // line, of about as many as the unit held when last read, or with no end when nothing is known.
    void progressDuringPacedDownload_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("readBefore");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("count in the first line") << QByteArray("Directory 40") << false
                                                 << R"(^(\d+) of 40 records(, (\d+ min )?\d+ s left)?$)";
        // With no number in the header, the total can only come from the 40 records of the read
        // made before, hence "about".
        QTest::newRow("estimated from the last read") << QByteArray("Directory") << true
                                                      << R"(^(\d+) of about 40 records(, (\d+ min )?\d+ s left)?$)";
        QTest::newRow("nothing known") << QByteArray("Directory") << false << R"(^(\d+) records$)";
    }
    void progressDuringPacedDownload()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, readBefore);
        QFETCH(QString, pattern);
        UnitFixture f;
        f.host->unit().generateResidents(40);
        f.logOn();
        if (readBefore)
            f.form->phonePage()->getDataButton()->click();
        // Header and pacing change only after the optional first read, so that read runs unpaced
        // with the unit's own header and merely leaves its record count behind.
        f.host->unit().directoryHeader = header;
        f.host->options().paced = true;
        QStringList seen;
        QTimer poll;
        // The timer fires while the click below is still waiting for the reply. Only texts that
        // differ from the last one are kept, so seen is the sequence of distinct progress lines;
        // the empty text before and after the transfer is left out.
        QObject::connect(&poll, &QTimer::timeout, f.form.get(), [&] {
            const QString text = f.form->transferWindow()->progressText();
            if (!text.isEmpty() && (seen.isEmpty() || seen.last() != text))
                seen.append(text);
        });
        poll.start(1);
        f.form->phonePage()->getDataButton()->click();
        poll.stop();
        QCOMPARE(f.form->directoryTable().recordCount(), 40);
        const QRegularExpression re(pattern);
        // Accepts "0 records", "0 of 40 records" and "0 of about 40 records", the lines possible
        // before a record has arrived.
        const QRegularExpression start(QStringLiteral("^0 (of (about )?40 )?records$"));
        int midway = 0;
        // Starts below zero so that a first count of 0 passes the check that counts do not fall.
        int last = -1;
        for (const QString& text : std::as_const(seen)) {
            // Start lines are skipped only until a count above 0 was seen. A later return to 0
            // goes on to the checks below and fails there.
            if (last <= 0 && start.match(text).hasMatch())
                continue; // before the first record, with no rate yet
            const QRegularExpressionMatch m = re.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const int done = m.captured(1).toInt();
            QVERIFY2(done >= last, qPrintable(seen.join(QLatin1String(" | ")))); // the count never goes back
            last = done;
            if (done > 0 && done < 40) {
                ++midway;
                // Between the first and the last record a time left must be shown, except where
                // neither the header nor an earlier read gives a total to reckon it from.
                QVERIFY2((!readBefore && header == "Directory") || text.endsWith(QLatin1String(" left")), qPrintable(text));
            }
        }
        // Guards against an empty proof: if the poll had caught no lines midway, the loop above
        // would have passed without checking anything.
        QVERIFY2(midway >= 2, qPrintable(seen.join(QLatin1String(" | "))));
        QVERIFY(f.form->transferWindow()->progressText().isEmpty()); // cleared with the window
        QVERIFY(f.form->transferWindow()->accessibleDescription().isEmpty());
    }

    // Stop ends the transfer at its next wait, as Log Off does, and says what the unit holds: a download
    // leaves the unit and the table as they were; a WriteAllData and a Sync say how far they came.
    void stopEndsTheTransfer()
    {
        UnitFixture f;
        f.host->unit().generateResidents(60);
        f.logOn();
        f.form->directoryTable().appendRecord({"kept", "1", "", "", "", "", "030"});
        f.host->options().paced = true;
        TTransferF* window = f.form->transferWindow();
        int stopAt = 20;
        bool writesOnly = false; // Sync's writes ("k of n records"), not the download before them
        QTimer poll;
        // Presses Stop once the leading number of the progress text reaches stopAt. An empty text
        // converts to 0 and so never triggers it. With writesOnly set, "7 of 40 records" matches,
        // while "7 of about 40 records" and "7 records", the forms of a download without an
        // announced count, do not.
        QObject::connect(&poll, &QTimer::timeout, f.form.get(), [&] {
            const QString text = window->progressText();
            if (window->isVisible() && text.section(QLatin1Char(' '), 0, 0).toInt() >= stopAt &&
                (!writesOnly || QRegularExpression(QStringLiteral("^\\d+ of \\d+ ")).match(text).hasMatch()))
                window->stopButton()->click();
        });
        poll.start(1);
        f.form->phonePage()->getDataButton()->click();
        // Stop also ends the session, which is why each later part of this test logs on again.
        QVERIFY(!f.form->link().LoggedOn);
        QCOMPARE(f.form->statusText(),
                 QStringLiteral("GetData was stopped: the unit was not changed; the table is as it was"));
        // The pointer comes to rest on a control with a hint: the stop's message stays.
        QStatusTipEvent hint(QStringLiteral("Retrive All Vardex data"));
        QApplication::sendEvent(f.form.get(), &hint);
        QCOMPARE(f.form->statusText(),
                 QStringLiteral("GetData was stopped: the unit was not changed; the table is as it was"));
        // The row put in before the download is still the only one: records that had arrived
        // before Stop did not get into the table.
        QCOMPARE(test::tableRows(f.form->directoryTable()), (QList<QStringList>{{"kept", "1", "", "", "", "", "030"}}));
        QVERIFY(f.dialogs.messages.isEmpty());

        // Forty rows with distinct keys in the last column, counting by twos from 030 to 108.
        QList<QStringList> list;
        for (int i = 0; i < 40; ++i)
            list.append({QStringLiteral("Resident %1").arg(i), QString::number(100 + i), "5550100", "", "", "",
                         QStringLiteral("%1").arg(30 + 2 * i, 3, 10, QLatin1Char('0'))});
        f.form->directoryTable().emptyTable();
        f.form->directoryTable().appendRecords(list);
        f.logOn();
        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QVERIFY(!f.form->link().LoggedOn);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().startsWith(QLatin1String("WriteAllData was stopped. ")),
                 qPrintable(f.dialogs.messages.first()));
        // What the message counts holds; the record on its way when Stop came may have held too.
        const QRegularExpressionMatch said =
            QRegularExpression(QStringLiteral("The unit was erased and now holds (\\d+) of the 40 records of the list(, and perhaps "
                                              "the next, which was being written)?\\."))
                .match(f.dialogs.messages.first());
        QVERIFY2(said.hasMatch(), qPrintable(f.dialogs.messages.first()));
        const int held = static_cast<int>(f.host->unit().directory().size());
        const int counted = said.captured(1).toInt();
        QVERIFY2(counted >= 20 && counted < 40, qPrintable(f.dialogs.messages.first()));
        // The unit may hold one record more than the message counts, but only if the message says
        // so. With 21 counted, 21 held passes either way, and 22 held passes only when the
        // optional phrase about the next record was matched.
        QVERIFY2(held == counted || (held == counted + 1 && !said.captured(2).isEmpty()),
                 qPrintable(QStringLiteral("%1 held: ").arg(held) + f.dialogs.messages.first()));

        // A Sync stopped in its download has written nothing; stopped in its writes, it says what it wrote
        // and that another Sync finishes it.
        stopAt = 5;
        f.logOn(); // the cut upload is offered at the log-on: not now
        // Emptied so that the checks below count only what the two Syncs say.
        f.dialogs.messages.clear();
        f.form->phonePage()->syncButton()->click();
        QCOMPARE(f.form->statusText(), QStringLiteral("Sync was stopped: the unit was not changed; nothing was written"));
        QVERIFY(f.dialogs.messages.isEmpty());
        // The unit still holds what the cut upload left, which shows that the download half of a
        // Sync writes nothing.
        QCOMPARE(static_cast<int>(f.host->unit().directory().size()), held);
        // From here the poll lets the Sync's download pass and presses Stop during its writes.
        writesOnly = true;
        f.logOn();
        f.form->phonePage()->syncButton()->click();
        poll.stop();
        QVERIFY(!f.form->link().LoggedOn);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().startsWith(QLatin1String("Sync was stopped. Sync: ")) &&
                     f.dialogs.messages.first().endsWith(QLatin1String("Sync again to finish.")),
                 qPrintable(f.dialogs.messages.first()));
        const int afterSync = static_cast<int>(f.host->unit().directory().size());
        // More than before but fewer than 40: some writes were made and some are still open, so
        // the message's "Sync again to finish." is true.
        QVERIFY2(afterSync > held && afterSync < 40, qPrintable(QString::number(afterSync)));
    }

    // The counts of records a first line may give: read as a frame when its checksum holds, and as it came
    // where that reads otherwise. Free text, a broken frame and numbers no unit holds give none.
    void countsInFirstLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("free text") << QByteArray("Directory") << QList<int>{};
        QTest::newRow("empty") << QByteArray() << QList<int>{};
        QTest::newRow("count") << QByteArray("30") << QList<int>{30};
        QTest::newRow("padded") << QByteArray("0030") << QList<int>{30};
        QTest::newRow("suffixed") << QByteArray("30 residents") << QList<int>{30};
        QTest::newRow("labelled") << QByteArray("Records: 0030") << QList<int>{30};
        // The last two characters are the checksum: "30" followed by "96". Read raw, 3096 is more
        // than a unit holds, so a single count remains.
        QTest::newRow("count, framed") << QByteArray("3096") << QList<int>{30};
        QTest::newRow("padded, framed") << QByteArray("0030=7") << QList<int>{30};
        QTest::newRow("suffixed, framed") << QByteArray("30 residents73") << QList<int>{30};
        QTest::newRow("labelled, framed") << QByteArray("Records: 0030=5") << QList<int>{30};
        QTest::newRow("free text, framed") << QByteArray("Directory2<") << QList<int>{};
        // Here 78 is the valid checksum of the text before it, so it must not pass for a count,
        // although "Directory 40" in the paced download does announce 40 records.
        QTest::newRow("free text, framed, its checksum digits") << QByteArray("Directory 78") << QList<int>{};
        // Both readings fall in range: "05" with the checksum "95" gives 5, and the raw line gives
        // 595. Neither can be ruled out, so both are returned.
        QTest::newRow("raw 595, or 5 framed") << QByteArray("0595") << QList<int>{5, 595};
        QTest::newRow("5 framed, or raw 535") << QByteArray("535") << QList<int>{5, 535};
        // The framed reading would be 0, which is no count, so only the raw 50 is left.
        QTest::newRow("labelled 0 framed, or raw 50") << QByteArray("Records: 0050") << QList<int>{50};
        // One off the valid "=7" above. The frame is rejected, and read raw the line does not end
        // its number in an accepted form either.
        QTest::newRow("checksum broken") << QByteArray("0030=8") << QList<int>{};
        // Nothing tells which number is the count, so neither is taken.
        QTest::newRow("two numbers") << QByteArray("Vardex 2: 30 residents") << QList<int>{};
        QTest::newRow("the most a unit holds") << QByteArray("1000") << QList<int>{1000};
        QTest::newRow("more than a unit holds") << QByteArray("Records: 1001") << QList<int>{};
        QTest::newRow("zero") << QByteArray("0000") << QList<int>{};
        // The value 30 would be in range; it is the fifth digit that rules the line out, since
        // four are enough for the limit of 1000.
        QTest::newRow("five digits") << QByteArray("00030") << QList<int>{};
    }
    void countsInFirstLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, counts);
        QCOMPARE(CountsInFirstLine(line), counts);
    }

    // A first line that reads two ways makes the list whole at either count, and a list with a line lost
    // never: neither reading may excuse what the other finds missing.
    void ambiguousFirstLine_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("residents");
        QTest::addColumn<int>("lostLine"); // from 0, the first line counted; -1: none
        QTest::addColumn<QString>("said");
        QTest::newRow("raw 131, whole") << QByteArray("131") << 131 << -1 << QString();
        // 130 arrived, which is neither 1 nor 131, so the list is short under both readings and
        // the message names 131.
        QTest::newRow("raw 131, a line lost")
            << QByteArray("131") << 131 << 60
            << QStringLiteral("The unit announced 131 records.\r\n130 records arrived");
        QTest::newRow("1 framed, whole") << QByteArray("131") << 1 << -1 << QString();
        QTest::newRow("1 framed, its line lost")
            << QByteArray("131") << 1 << 1 << QStringLiteral("The unit announced 1 record.\r\n0 records arrived");
    }
    void ambiguousFirstLine()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, residents);
        QFETCH(int, lostLine);
        QFETCH(QString, said);
        // Fixes the premise of each row: "131" is either "1" with the checksum "31" or a plain
        // 131.
        QCOMPARE(CountsInFirstLine(header), (QList<int>{1, 131}));
        UnitFixture f;
        f.host->unit().generateResidents(residents);
        f.host->unit().directoryHeader = header;
        // The damage is given as text, here the line to drop from the reply to d. The result is
        // checked so that a rejected text cannot leave the reply whole unnoticed.
        if (lostLine >= 0)
            QVERIFY(f.host->unit().addDamage(QStringLiteral("drop:d:%1").arg(lostLine)));
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        // An empty said stands for a whole list: in sync and no message. Otherwise the list is not
        // in sync and exactly one message explains it.
        QCOMPARE(f.form->flags().DirectoryInSync, said.isEmpty());
        QCOMPARE(f.dialogs.messages.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QVERIFY2(f.dialogs.messages.first().startsWith(said), qPrintable(f.dialogs.messages.first()));
    }

    // A reply without entries is a complete list of nothing. It replaces the old row, counts as in
    // sync and raises no message, unlike a reply that lost its lines.
    void emptyDirectory()
    {
        UnitFixture f;
        f.logOn();
        f.form->directoryTable().appendRecord({"old", "1", "", "", "", "", "030"});
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
        QVERIFY(f.form->flags().DirectoryInSync);
        QVERIFY(f.form->phonePage()->writeEachChange()->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Done. 0 record(s) read from the unit."));
        QCOMPARE(f.commands().last(), QByteArray("d\r"));
        QVERIFY(f.form->Timer2().isActive());
        QVERIFY(!f.form->Timer1().isActive());
        QCOMPARE(f.form->ledImage(), kImageGreenLamp);
        QVERIFY(!f.form->link().EchoOff);
    }

    void entriesWithOneBadChecksum()
    {
        UnitFixture f;
        auto& store = f.host->unit().directory();
        // The first four characters hold 12, the next ones 1234, the sixteen from position 16 the
        // number, and the name starts at 32. "?" fills unused places, while ":", ";" and "<" stand
        // for "*", "#" and "p", so "0123:4;<5" is expected in the table as "0123*4#p5".
        store["030"] = "12??1234????????0123:4;<5???????Reception";
        store["032"] = "7???????????????5550100?????????Bob";
        store["034"] = "3???????????????????????????????Carol";
        // Spoils the second entry, Bob's 032. The expected rows below go from 030 straight to 034.
        f.host->unit().badDirectoryLine = 2;
        f.logOn();
        // Sorting and file name are set to other values first, so that the checks below prove the
        // download resets both, even when a line was damaged.
        f.form->directoryTable().sortOn(QStringLiteral("Name"));
        f.form->phonePage()->fileNameBox()->setText(QStringLiteral("other.csv"));
        f.form->phonePage()->getDataButton()->click();
        // The count of damaged lines, then what arrived: the list is not taken as the unit's.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("There were 1 ERROR\r\n2 records arrived")));
        QVERIFY(!f.form->flags().DirectoryInSync);
        const MemTable& table = f.form->directoryTable();
        QCOMPARE(table.recordCount(), 2);
        QCOMPARE(test::tableRows(table).at(0), (QStringList{"Reception", "12", "0123*4#p5", "1234", "", "", "030"}));
        QCOMPARE(test::tableRows(table).at(1), (QStringList{"Carol", "3", "", "", "", "", "034"}));
        QCOMPARE(table.recNo(), 1);
        QCOMPARE(table.sortField(), QString());
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
        QCOMPARE(f.form->phonePage()->nameBox()->text(), QStringLiteral("Reception"));
        QCOMPARE(f.form->rxMemo().lineCount(), 5); // the whole reply, put into the log at once
    }

    // A line with a valid checksum but shorter than the layout gives empty parts.
    void shortLine()
    {
        UnitFixture f;
        // The line ends before the parts for number and name. What is there is still read, so the
        // row keeps its 7 and its key.
        f.host->unit().directory()["030"] = "7???????????????";
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(test::tableRows(f.form->directoryTable()).at(0), (QStringList{"", "7", "", "", "", "", "030"}));
    }

    void unplugMidReply()
    {
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        // "Directory" CR LF, then lines of 50 characters: stop in the middle of the fifth.
        f.host->options().stopAfter = f.host->bytesSent() + 11 + 4 * 50 + 20;
        // The limit is 231 bytes beyond those already sent during log-on: 11 for the first line,
        // 200 for four entries and 20 of the fifth entry's 50.
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("communication error\r\n4 records arrived")));
        // The partial fifth line is dropped; the list is incomplete and not taken as the unit's.
        QCOMPARE(f.form->directoryTable().recordCount(), 4);
        QVERIFY(!f.form->flags().DirectoryInSync);
        // The flag has to fall on the failing path too, not only after a complete reply.
        QVERIFY(!f.form->flags().TableLoading);
    }

    // Closing the window during a download closes the port at once and ends the download at its next wait:
    // nothing more is said or sent, and the table is left as it was.
    void closingDuringADownload()
    {
        UnitFixture f;
        f.host->unit().generateResidents(200);
        f.logOn();
        f.host->options().paced = true;
        // Fires while the click below is waiting. With 200 records and pacing on, the download is
        // still running when the window closes.
        QTimer::singleShot(static_cast<int>(waitUnitsToMs(2000)), f.form.get(), [&f] { f.form->close(); });
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(!f.form->isVisible());
        QVERIFY(!f.form->link().port()->isOpen());
        // A plain download leaves d as the last command, as emptyDirectory shows. The x therefore
        // comes from the close, and nothing was sent after it.
        QCOMPARE(f.commands().last(), QByteArray("x\r"));
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
    }

    void secondClickIsRefusedWhileRunning()
    {
        UnitFixture f;
        f.host->unit().generateResidents(3);
        f.logOn();
        f.host->options().paced = true;
        // A zero timer fires as soon as events are processed, which first happens inside the
        // running download. This second click must be dropped rather than queued, hence the single
        // d in the commands.
        QTimer::singleShot(0, f.form->phonePage()->getDataButton(), &QPushButton::click);
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.commands().count("d\r"), 1);
        QCOMPARE(f.form->directoryTable().recordCount(), 3);
    }

    // A complete download keeps a backup with the bytes Save writes; Restore Backup opens it; an upload
    // keeps the list it replaces first; a unit keeps its newest 50 files.
    void backups()
    {
        UnitFixture f;
        f.host->unit().generateResidents(5);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        const QList<Backups::Entry> kept = Backups::list({Backups::Kind::PhoneList});
        QCOMPARE(kept.size(), 1);
        const QString saved = f.folder.filePath(QStringLiteral("saved.csv"));
        QVERIFY(f.form->documents()->savePhoneList(saved));
        QFile backup(kept.first().path);
        QFile save(saved);
        QVERIFY(backup.open(QIODevice::ReadOnly) && save.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), save.readAll());
        // Taken before the table is emptied, to compare with what the restored backup brings back.
        const QList<QStringList> rows = test::tableRows(f.form->directoryTable());

        f.form->FileNew1Execute();
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
        // Picks the first entry offered; the download above left the only backup there is.
        f.dialogs.choices = {0};
        f.form->action(QStringLiteral("RestoreBackup"))->trigger();
        QCOMPARE(f.dialogs.choiceItems.size(), 1);
        QVERIFY2(f.dialogs.choiceItems.first().contains(QLatin1String("5 records")),
                 qPrintable(f.dialogs.choiceItems.first()));
        QCOMPARE(test::tableRows(f.form->directoryTable()), rows);
        // The restored list goes under the default name, not under that of the backup file.
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));

        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(Backups::list({Backups::Kind::BeforeUpload}).size(), 1);

        QString error;
        // Five saves more than the limit, made in quick succession. Each must return a path, and
        // exactly the limit may remain, so saves made close together must not replace one another.
        for (int i = 0; i < Backups::kKeepPerUnit + 5; ++i)
            QVERIFY(!Backups::save(QStringLiteral("other"), Backups::Kind::Events, QByteArray::number(i), &error)
                         .isEmpty());
        int other = 0;
        // The unfiltered list also holds the backups made earlier in this test, so only those of
        // the unit "other" are counted.
        for (const Backups::Entry& e : Backups::list())
            other += e.unit == QLatin1String("other") ? 1 : 0;
        QCOMPARE(other, Backups::kKeepPerUnit);
    }
};

// Creates the application object and runs the slots. The moc output is included after it because a
// class with Q_OBJECT defined in a .cpp file has its generated code compiled in that same file.
QTEST_MAIN(DownloadTest)
#include "tst_download.moc"
