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

class ProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { setTimeScale(1.0); }

    void checksum_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("sum");
        QTest::newRow("empty") << QByteArray() << QByteArray("00");
        QTest::newRow("f9c") << QByteArray("f9c") << QByteArray("6;");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray(":=");
        QTest::newRow("ra") << QByteArray("ra") << QByteArray("44");
        QTest::newRow("OK") << QByteArray("OK") << QByteArray(">8");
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
        QTest::newRow("NUL in front") << QByteArray('\0' + body + CalcChecksum(body)) << false << QByteArray("Error");
        for (const char c : {'\x01', '\t', '\r', '\n', '\x1f', '\x7f'}) {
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
    }
    void logLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        ReceiveLog log;
        // Arriving byte by byte must give the same lines as arriving whole.
        for (char c : text)
            log.append(QByteArray(1, c));
        QCOMPARE(log.lines(), lines);
        QCOMPARE(log.lineCount(), lines.size());
        QCOMPARE(log.line(static_cast<int>(lines.size())), QByteArray());
        QCOMPARE(log.line(-1), QByteArray());
        log.clear();
        log.addLine("Down loading data now");
        QCOMPARE(log.text(), QByteArray("Down loading data now\r\n"));
    }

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
            link.RxActivity = false;
            link.acceptBatch(batches.at(i));
            all += batches.at(i);
            QCOMPARE(link.OkSeen, okAfter.at(i) == QLatin1Char('1'));
            QCOMPARE(link.LineSeen, lineAfter.at(i) == QLatin1Char('1'));
            QCOMPARE(link.RxActivity, !batches.at(i).isEmpty());
        }
        QCOMPARE(link.RxBuffer, all);
        QCOMPARE(log.text(), echoOff ? QByteArray() : all);
    }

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
        setPortOverride(2, pty.slavePath());
        ReceiveLog log;
        DeviceLink link(new QtSerialLayer, &log);
        link.port()->setPortName(QStringLiteral("COM2"));
        QVERIFY(link.port()->open());
        bool timerRan = false;
        QTimer::singleShot(20, [&] {
            timerRan = true;
            pty.writeToProgram("12\r\nOK\r\n");
        });
        QElapsedTimer clock;
        clock.start();
        PumpWait(1000); // 86.4 ms at this scale
        const qint64 elapsedNs = clock.nsecsElapsed();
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
        QMetaObject::invokeMethod(
            this, [&] { ran = true; }, Qt::QueuedConnection);
        PumpWait(0);
        QVERIFY(ran);
    }
};

QTEST_MAIN(ProtocolTest)
#include "tst_protocol.moc"
