/*
 * Tests the serial protocol from single replies up to timed waits. Checksums, frames, PIN masking
 * and command checks are tested as plain functions on byte strings. Log and link tests feed
 * batches straight into ReceiveLog or DeviceLink::acceptBatch, with the port closed, and then
 * compare the log text, the receive buffer and the link's flags. Only the full-time wait test
 * opens a port, a pseudo terminal standing in for COM2, so that bytes take the whole path from the
 * line through the event loop into the log. Where a reply needs more than the short bound,
 * expectReply has to come before the SendToDevice it applies to.
 */
#include "engine/DirectoryOps.h"
#include "link/Checksum.h"
#include "link/DeviceLink.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "link/ReceiveLog.h"
#include "link/WireText.h"

#include "sim/Pty.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vardex;

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name runs once per row, fetching the columns by their names, so a column name and its
// QFETCH variable must stay the same.
class ProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so the 0.1 scale set by one wait test
    // does not carry over to the next.
    void init() { setTimeScale(1.0); }

    // A sum is two characters, and ':', ';', '=' and '>' occur in it beside the digits, so it
    // cannot be read as ordinary hex. Nothing at all has the sum "00".
    void checksum_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("sum");
        QTest::newRow("empty") << QByteArray() << QByteArray("00");
        QTest::newRow("f9c") << QByteArray("f9c") << QByteArray("6;");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray(":=");
        QTest::newRow("ra") << QByteArray("ra") << QByteArray("44");
        QTest::newRow("OK") << QByteArray("OK") << QByteArray(">8");
        // The expected sum comes from CalcChecksum itself, so this row pins no value. It shows
        // that bytes from 0x80 up and '~' pass through AppendChecksum, CheckFrame and FramePayload
        // unharmed.
        QTest::newRow("high bytes") << QByteArray("\xff\x80\x7e") << CalcChecksum(QByteArray("\xff\x80\x7e"));
    }
    void checksum()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, sum);
        QCOMPARE(CalcChecksum(text), sum);
        QCOMPARE(AppendChecksum(text), text + sum);
        QVERIFY(CheckFrame(text + sum));
        QCOMPARE(FramePayload(text + sum), text);
    }

    // FramePayload answers a bad frame with the text "Error", the same text as a literal Error
    // reply, so a caller handles both alike. An empty payload is different: "00" is a valid frame
    // around nothing.
    void frames_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray() << false << QByteArray("Error");
        QTest::newRow("one char") << QByteArray("0") << false << QByteArray("Error");
        QTest::newRow("checksum of nothing") << QByteArray("00") << true << QByteArray();
        QTest::newRow("f9c") << QByteArray("f9c6;") << true << QByteArray("f9c");
        QTest::newRow("wrong last digit") << QByteArray("f9c6:") << false << QByteArray("Error");
        QTest::newRow("Error reply") << QByteArray("Error") << false << QByteArray("Error");
        // A NUL in front leaves the checksum as it was; any control byte is damage whatever the checksum says.
        const QByteArray body("Resident 3,103");
        // The sum is taken over the body without the NUL and still matches, so only the check for
        // control bytes can refuse this line.
        QTest::newRow("NUL in front") << QByteArray('\0' + body + CalcChecksum(body)) << false << QByteArray("Error");
        for (const char c : {'\x01', '\t', '\r', '\n', '\x1f', '\x7f'}) {
            // The control byte goes in after "Resi", and the sum is then computed over the damaged
            // line. The checksum is therefore right, and the refusal can come only from the byte
            // itself.
            const QByteArray line = body.left(4) + c + body.mid(4);
            QTest::addRow("control 0x%02x inside", static_cast<unsigned char>(c))
                << QByteArray(line + CalcChecksum(line)) << false << QByteArray("Error");
        }
    }
    void frames()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(QByteArray, payload);
        QCOMPARE(CheckFrame(line), valid);
        QCOMPARE(FramePayload(line), payload);
    }

    // The PIN's digits are masked wherever they stand, also with a NUL, a CR LF or spaces between them; a
    // letter or another digit between them makes them no PIN.
    void pinMasked_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("masked");
        QTest::newRow("whole") << QByteArray("\r98765432\r") << QByteArray("\r********\r");
        // The literal is split because \x00 would otherwise take the digits after it into the
        // escape. The length 9 is given because the constructor would stop at the NUL: 4 digits,
        // the NUL, 4 digits.
        QTest::newRow("NUL inside") << QByteArray("9876\x00" "5432", 9) << QByteArray("****\x00****", 9);
        QTest::newRow("CR LF inside") << QByteArray("ERR 9876\r\n5432") << QByteArray("ERR ****\r\n****");
        QTest::newRow("twice") << QByteArray("98765432 98765432") << QByteArray("******** ********");
        QTest::newRow("a letter between") << QByteArray("9876x5432") << QByteArray("9876x5432");
        QTest::newRow("another number") << QByteArray("9876 1 5432") << QByteArray("9876 1 5432");
        QTest::newRow("only a part") << QByteArray("98765") << QByteArray("98765");
    }
    void pinMasked()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, masked);
        QCOMPARE(maskPin(text, "98765432"), masked);
    }

    // Both functions return an empty text when there is no problem. A PIN is digits only, 16
    // accepted and 17 refused. A CR inside either one is refused, since the unit would take
    // "1234\rf5a61" as a PIN followed by a second command. A command needs exactly one CR, at its
    // end, and a lone CR is a valid command.
    void pinAndCommandChecks()
    {
        QVERIFY(pinProblem("1234").isEmpty());
        QVERIFY(pinProblem("1234567890123456").isEmpty());
        for (const QByteArray& pin : {QByteArray(), QByteArray("12345678901234567"), QByteArray("1234\rf5a61"),
                                     QByteArray("12 34"), QByteArray("12a4"), QByteArray("1234\0", 5)})
            QVERIFY2(!pinProblem(pin).isEmpty(), pin.toHex().constData());
        QVERIFY(commandProblem("f9c6;\r").isEmpty());
        QVERIFY(commandProblem("\r").isEmpty());
        QVERIFY(!commandProblem("1234\rf5a61\r").isEmpty());
        QVERIFY(!commandProblem(QByteArray("w030\0x\r", 7)).isEmpty());
        QVERIFY(!commandProblem("f9c6;").isEmpty()); // no CR at its end
    }

    // Only the pair CR LF ends a line. In "a\r\r\n" the first CR belongs to the text, which gives
    // "a\r". Text after the last pair counts as a line of its own, but nothing is added when the
    // text ends with a pair.
    void logLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("reply") << QByteArray("12\r\nOK\r\n") << QList<QByteArray>{"12", "OK"};
        QTest::newRow("one line") << QByteArray("Error\r\n") << QList<QByteArray>{"Error"};
        QTest::newRow("unfinished") << QByteArray("12\r\nO") << QList<QByteArray>{"12", "O"};
        QTest::newRow("lone CR and LF stay") << QByteArray("a\rb\nc\r\n") << QList<QByteArray>{"a\rb\nc"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << QList<QByteArray>{"", "", "x"};
        QTest::newRow("CR then CR LF") << QByteArray("a\r\r\n") << QList<QByteArray>{"a\r"};
        QTest::newRow("LF before CR LF") << QByteArray("\n\r\n\n") << QList<QByteArray>{"\n", "\n"};
        QTest::newRow("CR LF LF") << QByteArray("a\r\n\nb\r\n") << QList<QByteArray>{"a", "\nb"};
        QTest::newRow("CR CR LF LF") << QByteArray("\r\r\n\n") << QList<QByteArray>{"\r", "\n"};
        QTest::newRow("unfinished CR") << QByteArray("OK\r\n12\r") << QList<QByteArray>{"OK", "12\r"};
    }
    // However the text is cut into batches, and whenever the lines are read between them, the lines are those
    // of the text that came so far.
    void logLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        // For an empty list the index is -1: both the log's line() and the list's value() then
        // give an empty array, so the same comparison serves without a special case.
        const auto same = [](const ReceiveLog& log, const QList<QByteArray>& expected) {
            return log.lineCount() == expected.size() &&
                   log.line(static_cast<int>(expected.size()) - 1) == expected.value(expected.size() - 1) &&
                   log.lines() == expected;
        };
        // Each position is tried, both ends included, so one half may be empty. A cut between CR
        // and LF is the hard case: "12\r" first reads as the line "12\r", and the LF that follows
        // must turn it into "12".
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            ReceiveLog log;
            log.append(text.left(cut));
            QVERIFY2(same(log, ReceiveLog::splitLines(text.left(cut))), qPrintable(QStringLiteral("cut %1").arg(cut)));
            log.append(text.mid(cut));
            QVERIFY2(same(log, lines), qPrintable(QStringLiteral("cut %1").arg(cut)));
        }
        ReceiveLog log;
        // One byte at a time, with the lines read only after every second byte, so the log has to
        // catch up on two bytes at once as well as continue from lines it has already given out.
        for (qsizetype i = 0; i < text.size(); ++i) {
            log.append(text.mid(i, 1));
            if (i % 2)
                QVERIFY(same(log, ReceiveLog::splitLines(text.left(i + 1))));
        }
        QCOMPARE(log.lines(), lines);
        QCOMPARE(log.lineCount(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(log.line(i), lines.at(i));
        QCOMPARE(log.line(static_cast<int>(lines.size())), QByteArray());
        QCOMPARE(log.line(-1), QByteArray());
        QCOMPARE(ReceiveLog::splitLines(text), lines);
        // setText must replace the lines already worked out, and append must go on after the new
        // text. The empty text is covered too, where only "old" remains.
        log.setText("old\r\n");
        log.append(text);
        QCOMPARE(log.lines(), QList<QByteArray>{"old"} + lines);
        log.setText(text);
        QCOMPARE(log.lines(), lines);
        log.clear();
        QCOMPARE(log.lineCount(), 0);
        log.addLine("Down loading data now");
        QCOMPARE(log.text(), QByteArray("Down loading data now\r\n"));
        QCOMPARE(log.lines(), QList<QByteArray>{"Down loading data now"});
    }

    // OkSeen is found across batches: "O" and "K\r\n" set it together. LineSeen tells whether the
    // text so far ends in a finished line, so it goes on with "\r\n", off with "O" and on again
    // with "K\r\n". With the echo off it stays false.
    void receiveFlags_data()
    {
        QTest::addColumn<QList<QByteArray>>("batches");
        QTest::addColumn<bool>("echoOff");
        QTest::addColumn<QString>("okAfter");   // OkSeen after each batch: one letter a batch
        QTest::addColumn<QString>("lineAfter"); // LineSeen after each batch
        QTest::newRow("one batch") << QList<QByteArray>{"12\r\nOK\r\n"} << false << "1"
                                   << "1";
        QTest::newRow("four batches") << QList<QByteArray>{"12", "\r\n", "O", "K\r\n"} << false << "0001"
                                      << "0101";
        QTest::newRow("echo off") << QList<QByteArray>{"12", "\r\n", "O", "K\r\n"} << true << "0001"
                                  << "0000";
        QTest::newRow("empty batch changes nothing") << QList<QByteArray>{"OK\r\n", ""} << false << "11"
                                                     << "11";
    }
    void receiveFlags()
    {
        QFETCH(QList<QByteArray>, batches);
        QFETCH(bool, echoOff);
        QFETCH(QString, okAfter);
        QFETCH(QString, lineAfter);
        ReceiveLog log;
        DeviceLink link(new QtSerialLayer, &log);
        link.EchoOff = echoOff;
        QByteArray all;
        for (int i = 0; i < batches.size(); ++i) {
            // Cleared by hand before each batch, so the check below shows that a batch with bytes
            // sets it and an empty one leaves it alone.
            link.RxActivity = false;
            link.acceptBatch(batches.at(i));
            all += batches.at(i);
            QCOMPARE(link.OkSeen, okAfter.at(i) == QLatin1Char('1'));
            QCOMPARE(link.LineSeen, lineAfter.at(i) == QLatin1Char('1'));
            QCOMPARE(link.RxActivity, !batches.at(i).isEmpty());
        }
        QCOMPARE(link.RxBuffer, all);
        // EchoOff keeps the text out of the log only; RxBuffer still gathers every byte.
        QCOMPARE(log.text(), echoOff ? QByteArray() : all);
    }

    // A reply is held to the bound of its command and every line to the longest a unit sends: what passes
    // either is not the unit's, so the bytes past it are dropped, the link goes off line and says why.
    void replyBound_data()
    {
        QTest::addColumn<qsizetype>("bound"); // 0: the command's is the short one
        QTest::addColumn<QList<QByteArray>>("batches");
        QTest::addColumn<qsizetype>("kept"); // -1: all of it
        // The longest line allowed, its CR LF not counted.
        const QByteArray longest(kMaxReplyLineBytes, 'a');
        QByteArray directory = "Directory\r\n";
        for (int i = 0; i < kMaxRecords; ++i)
            directory += QByteArray(60, 'r') + "\r\n";
        directory += "OK\r\n";
        // Empty lines fill the short bound without coming near the line limit, so these rows test
        // the bound on the whole reply alone.
        const QByteArray emptyLines = QByteArray("\r\n").repeated(kShortReplyBytes / 2);
        QTest::newRow("the longest line") << qsizetype(0) << QList<QByteArray>{longest + "\r\nOK\r\n"} << qsizetype(-1);
        // A CR at the end of a batch may be the first half of a CR LF, so it must not count
        // against the line until the next byte shows which it is.
        QTest::newRow("the longest line, its CR LF cut")
            << qsizetype(0) << QList<QByteArray>{longest + "\r", "\n" + longest + "\r", "\nOK\r\n"} << qsizetype(-1);
        QTest::newRow("a line one longer")
            << qsizetype(0) << QList<QByteArray>{longest, "aOK\r\n"} << kMaxReplyLineBytes;
        // Each batch is 200 bytes without a CR LF, so it all counts as one line and is cut at the
        // line limit.
        QTest::newRow("lone CR and LF end no line")
            << qsizetype(0) << QList<QByteArray>{QByteArray("a\r").repeated(100), QByteArray("b\n").repeated(100)}
            << kMaxReplyLineBytes;
        QTest::newRow("a whole directory") << kDirectoryReplyBytes << QList<QByteArray>{directory} << qsizetype(-1);
        QTest::newRow("short reply at its bound") << qsizetype(0) << QList<QByteArray>{emptyLines} << qsizetype(-1);
        // The last batch is dropped as well: once a reply has passed its bound, a late OK must not
        // make it look complete.
        QTest::newRow("short reply past its bound")
            << qsizetype(0) << QList<QByteArray>{emptyLines, "\r\n", "OK\r\n"} << kShortReplyBytes;
        QTest::newRow("directory past its bound")
            << kDirectoryReplyBytes
            << QList<QByteArray>{directory, QByteArray("\r\n").repeated(kDirectoryReplyBytes / 2)}
            << kDirectoryReplyBytes;
    }
    void replyBound()
    {
        QFETCH(qsizetype, bound);
        QFETCH(QList<QByteArray>, batches);
        QFETCH(qsizetype, kept);
        ReceiveLog log;
        DeviceLink link(new QtSerialLayer, &log);
        QSignalSpy said(&link, &DeviceLink::replyOverlong);
        link.LoggedOn = true;
        // Without this call even "d" gets the short bound; the bound does not follow from the
        // command's text.
        if (bound > 0)
            link.expectReply(bound);
        link.SendToDevice("d\r");
        QByteArray all;
        for (const QByteArray& batch : batches) {
            link.acceptBatch(batch);
            all += batch;
        }
        const QByteArray expected = kept < 0 ? all : all.left(kept);
        QCOMPARE(link.RxBuffer, expected);
        QCOMPARE(log.text(), expected);
        QCOMPARE(link.OverlongReply.isEmpty(), kept < 0);
        QCOMPARE(link.lineFailed(), kept >= 0);
        QCOMPARE(link.CancelRequested, kept >= 0);
        QCOMPARE(link.LoggedOn, kept < 0);
        // Said once for the reply, though further batches may arrive after the cut.
        QCOMPARE(said.count(), kept < 0 ? 0 : 1);
        if (kept >= 0) {
            QVERIFY2(link.OverlongReply.contains(QLatin1String("\"d\" was too long to be a reply of the unit")),
                     qPrintable(link.OverlongReply));
            QVERIFY(!link.OverlongReply.contains(QLatin1Char('\n')));
            // The wait throws even for zero time, so an operation stops at its next wait instead
            // of going on with a cut reply.
            QVERIFY_THROWS_EXCEPTION(Cancelled, link.wait(0));
        }
    }

    // The bound a command's operation names holds for that command's reply alone; each reply has its own.
    void replyBoundIsTheCommands()
    {
        ReceiveLog log;
        DeviceLink link(new QtSerialLayer, &log);
        const QByteArray emptyLines = QByteArray("\r\n").repeated(kShortReplyBytes / 2);
        // "d" may take twice the short bound. "ra44" and "t" name no bound, so each falls back to
        // the short one and starts counting from zero; each is then filled exactly. Two more bytes
        // take "t" over, and the message must name "t", the latest command.
        link.expectReply(kDirectoryReplyBytes);
        link.SendToDevice("d\r");
        link.acceptBatch(emptyLines + emptyLines);
        link.SendToDevice("ra44\r");
        link.acceptBatch(emptyLines);
        link.SendToDevice("t\r");
        link.acceptBatch(emptyLines);
        QVERIFY(link.OverlongReply.isEmpty());
        link.acceptBatch("\r\n");
        QVERIFY(link.OverlongReply.contains(QLatin1String("\"t\"")));
        // The PIN is named masked, as it is shown.
        ReceiveLog pinLog;
        DeviceLink pinLink(new QtSerialLayer, &pinLog);
        pinLink.SendToDevice("1234\r", maskedCommand("1234\r"));
        // One byte over the line limit in a single batch, so the message speaks of a line and not
        // of the whole reply.
        pinLink.acceptBatch(QByteArray(kMaxReplyLineBytes + 1, 'A'));
        QVERIFY2(pinLink.OverlongReply.contains(QLatin1String("\"****\"")), qPrintable(pinLink.OverlongReply));
        QVERIFY(pinLink.OverlongReply.contains(QLatin1String("a line of over")));
        QVERIFY(!pinLink.OverlongReply.contains(QLatin1String("1234")));
    }

    // The port is never opened. SendToDevice still resets IdleTicks and emits commandSent, with
    // the masked text where one is given, while CloseLink adds no third signal.
    void sendWithClosedPortShowsAndWritesNothing()
    {
        ReceiveLog log;
        auto* port = new QtSerialLayer;
        DeviceLink link(port, &log);
        QSignalSpy shown(&link, &DeviceLink::commandSent);
        link.IdleTicks = 17;
        link.SendToDevice("ra44\r");
        QCOMPARE(link.IdleTicks, 0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), QStringLiteral("ra44\r"));
        link.SendToDevice("1234\r", maskedCommand("1234\r"));
        QCOMPARE(shown.last().first().toString(), QStringLiteral("****\r"));
        link.CloseLink(); // closed port: nothing sent, nothing shown
        QCOMPARE(shown.count(), 2);
    }

    // The wait lasts its full time while timers and receive events run inside it.
    void pumpWaitProcessesEventsForItsFullTime()
    {
        setTimeScale(0.1);
        sim::Pty pty;
        QVERIFY(pty.isOpen());
        // Maps COM2 to the pseudo terminal, which must be done before the port is opened under
        // that name.
        setPortOverride(2, pty.slavePath());
        ReceiveLog log;
        DeviceLink link(new QtSerialLayer, &log);
        link.port()->setPortName(QStringLiteral("COM2"));
        QVERIFY(link.port()->open());
        bool timerRan = false;
        // Fires 20 ms into a wait of 86.4 ms, leaving time for the reply to travel through the
        // terminal and be read before the wait ends.
        QTimer::singleShot(20, [&] {
            timerRan = true;
            pty.writeToProgram("12\r\nOK\r\n");
        });
        QElapsedTimer clock;
        clock.start();
        PumpWait(1000); // 86.4 ms at this scale
        const qint64 elapsedNs = clock.nsecsElapsed();
        // Only a lower limit, since a busy machine may make the wait longer but nothing may make
        // it shorter.
        QVERIFY2(elapsedNs >= 86400000, qPrintable(QString::number(elapsedNs)));
        QVERIFY(timerRan);
        QVERIFY(link.OkSeen);
        QCOMPARE(log.lines(), (QList<QByteArray>{"12", "OK"}));
        link.port()->close();
        clearPortOverrides();
    }

    void pumpWaitZeroStillProcessesEvents()
    {
        bool ran = false;
        // A queued call runs only when events are processed, so it shows that a wait of zero still
        // makes a pass through the event queue.
        QMetaObject::invokeMethod(
            this, [&] { ran = true; }, Qt::QueuedConnection);
        PumpWait(0);
        QVERIFY(ran);
    }
};

// Creates the application object that the timer, the queued call and the port's notifications rely
// on.
QTEST_MAIN(ProtocolTest)
#include "tst_protocol.moc"
