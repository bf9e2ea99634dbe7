#include "UnitFixture.h"

#include "app/events/EventsPage.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/system/SystemPage.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/SerialTrace.h"
#include "link/SettingsFile.h"
#include "link/VerifiedWrite.h"

#include <QDialog>
#include <QFile>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {
bool offline(TvardexForm& form)
{
    return !form.link().LoggedOn && !form.link().port()->isOpen() && form.ledImage() == kImageGreyLamp &&
           !form.ledHighlighted() && form.action(QStringLiteral("OnLine1"))->text() == QLatin1String("&Log On") &&
           !form.phonePage()->getDataButton()->isEnabled() && !form.systemPage()->panel()->isEnabled() &&
           form.action(QStringLiteral("Port1"))->isEnabled();
}

// The look of a log-on that failed without a cancel.
bool failedState(TvardexForm& form)
{
    return form.ledHighlighted() && form.ledImage() == kImageGreyLamp &&
           form.action(QStringLiteral("OnLine1"))->text() == QLatin1String("&Log Off") &&
           form.statusText() == QLatin1String("Loging on Please Wait") && !form.Timer2().isActive() &&
           !form.phonePage()->getDataButton()->isEnabled();
}

QByteArray framedCommand(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
}

// A port whose driver refuses every write: a pseudo-terminal never does while its other end is there, so
// this one stands in for it.
class RefusingPort final : public SerialLayer
{
public:
    void setPortName(const QString& name) override { m_name = name; }
    QString portName() const override { return m_name; }
    LineSettings& settings() override { return m_settings; }
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    bool write(const QByteArray&) override { return false; }
    QByteArray read(qint64) override { return {}; }
    QString errorText() const override { return QStringLiteral("Input/output error"); }

private:
    QString m_name = QStringLiteral("COM1");
    LineSettings m_settings;
};
} // namespace

class LinkTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void directLogOnAndLogOff()
    {
        UnitFixture f;
        f.logOn();
        QCOMPARE(f.commands(), (QList<QByteArray>{"\r", "\r", "1234\r", "f9c6;\r"}));
        TvardexForm& form = *f.form;
        QVERIFY(form.link().LoggedOn);
        QCOMPARE(form.ledImage(), kImageGreenLamp);
        QCOMPARE(form.led()->toolTip(), QStringLiteral("Log Off"));
        QVERIFY(!form.ledHighlighted());
        QCOMPARE(form.statusText(), QStringLiteral("Connected"));
        QCOMPARE(form.lastCommandText(), QString());
        QVERIFY(form.animation()->isRunning());
        QCOMPARE(form.animation()->toolTip(), QStringLiteral("On Line"));
        QVERIFY(!form.action(QStringLiteral("Port1"))->isEnabled());
        QVERIFY(form.systemPage()->panel()->isEnabled());
        QVERIFY(form.eventsPage()->downloadButton()->isEnabled());
        QVERIFY(form.Timer2().isActive());
        QVERIFY(f.dialogs.messages.isEmpty());

        f.host->clearLog();
        form.led()->click();
        QVERIFY(offline(form));
        QCOMPARE(form.lastCommandText(), QStringLiteral("x\r"));
        QCOMPARE(form.animation()->toolTip(), QStringLiteral("OFF Line"));
        QVERIFY(!form.animation()->isRunning());
        QTRY_COMPARE(f.commands(), QList<QByteArray>{"x\r"});
        QVERIFY(!f.host->unit().loggedOn());
    }

    // The PIN is masked wherever the last command sent is shown.
    void pinNeverShownInClear()
    {
        UnitFixture f(BuildProfile::v121()); // keeps status panel 1 after the log-on
        QStringList shown;
        QObject::connect(&f.form->link(), &DeviceLink::commandSent, [&](const QString& t) { shown.append(t); });
        f.logOn({.pin = QStringLiteral("98765")});
        QVERIFY(shown.contains(QStringLiteral("*****\r")));
        for (const QString& s : shown)
            QVERIFY2(!s.contains(QLatin1String("98765")), qPrintable(s));
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Failed to Connect\r\nCheck PIN")});
    }

    // A PIN typed with a line break (pasted) or other than digits never reaches the line: the port is not
    // opened, the dialog's message says what a PIN is, and the window stays off line.
    void pinThatIsNoPinIsRefused_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::newRow("CR and a command") << QStringLiteral("1234\rf5a61");
        QTest::newRow("letters") << QStringLiteral("12ab");
        QTest::newRow("empty") << QString();
    }
    void pinThatIsNoPinIsRefused()
    {
        QFETCH(QString, pin);
        UnitFixture f;
        f.host->unit().generateResidents(5);
        f.logOn({.pin = pin});
        QVERIFY(f.commands().isEmpty());
        QVERIFY(!f.form->link().port()->isOpen());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().startsWith(QLatin1String("Failed to Connect\r\nThe PIN")),
                 qPrintable(f.dialogs.messages.first()));
        QCOMPARE(f.host->unit().directory().size(), 5);
    }

    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("portOpen");
        QTest::newRow("wrong PIN") << 0 << "Failed to Connect\r\nCheck PIN" << false;
        QTest::newRow("silent line") << 1 << "No Reponse from Vardex" << false;
        QTest::newRow("f9c refused three times")
            << 2 << "Failed to Connect\r\nThe Vardex took the PIN but did not confirm the log-on; try again." << false;
        QTest::newRow("missing device") << 3 << "Serial Communication Error\r\n%1 is not present" << false;
    }
    void failures()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(bool, portOpen);
        UnitFixture f;
        if (fault == 1)
            f.host->options().silent = true;
        if (fault == 2)
            f.host->unit().refuseF9c = 3;
        if (fault == 3)
            setPortOverride(2, f.folder.filePath(QStringLiteral("no-such-device")));
        f.logOn({.pin = fault == 0 ? QStringLiteral("9999") : QStringLiteral("1234")});
        if (fault == 3) {
            // The device, why it cannot be opened, and the way out.
            QCOMPARE(f.dialogs.messages.size(), 1);
            const QString expected = message.arg(f.folder.filePath(QStringLiteral("no-such-device")));
            QVERIFY2(f.dialogs.messages.first().startsWith(expected), qPrintable(f.dialogs.messages.first()));
        } else {
            QCOMPARE(f.dialogs.messages, QStringList{message});
        }
        QCOMPARE(f.form->link().port()->isOpen(), portOpen);
        QVERIFY(!f.form->link().LoggedOn);
        if (fault == 2) {
            // A log-on the unit did not confirm is ended: "x" sent, the port closed, the window off line.
            QCOMPARE(f.commands().count(framedCommand("f9c")), 3);
            QTRY_COMPARE(f.commands().last(), QByteArray("x\r"));
            QVERIFY(offline(*f.form));
            return;
        }
        QVERIFY(failedState(*f.form));
        if (fault == 1)
            QCOMPARE(f.commands(), QList<QByteArray>(6, "\r"));
        // The next Log On / Log Off resets to off-line; the one after it starts a new log-on.
        f.form->led()->click();
        QVERIFY(offline(*f.form));
    }

    // A command the port refused stands in the trace as not sent, and the send fails with the port's words.
    void refusedWriteIsNotTracedAsSent()
    {
        ReceiveLog log;
        DeviceLink link(new RefusingPort, &log);
        link.trace().restart();
        bool failedWithCause = false;
        try {
            link.SendToDevice("x\r");
        } catch (const Failure& failure) {
            failedWithCause = failure.text() == QLatin1String("Input/output error");
        }
        QVERIFY(failedWithCause);
        QCOMPARE(link.trace().entries().size(), 1);
        QVERIFY2(link.trace().text().contains(QLatin1String("not sent")), qPrintable(link.trace().text()));
    }

    void cancelInDialogWritesNothing()
    {
        UnitFixture f;
        f.logOn({.cancel = true});
        QVERIFY(offline(*f.form));
        QVERIFY(f.commands().isEmpty());
        QVERIFY(!QFile::exists(settingsFilePath()));
    }

    void logOffDuringTheCrLoopCancels()
    {
        UnitFixture f;
        f.host->options().silent = true;
        // Once the second CR is on the line, the user clicks the lamp.
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, f.form.get(), [&f] {
            if (f.commands().size() == 2)
                QTimer::singleShot(0, f.form->led(), &QToolButton::click);
        });
        f.logOn();
        QVERIFY(offline(*f.form));
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(f.commands().size() < 6);
        QTRY_COMPARE(f.commands().last(), QByteArray("x\r"));
    }

    void remote_data()
    {
        QTest::addColumn<bool>("connects");
        QTest::newRow("connects") << true;
        QTest::newRow("refused") << false;
    }
    void remote()
    {
        QFETCH(bool, connects);
        UnitFixture f(BuildProfile::v133(), {.modem = true, .modemConnects = connects});
        f.logOn({.remote = true, .phone = QStringLiteral("5550123")});
        QCOMPARE(f.commands().value(0), QByteArray("ath0\r"));
        QCOMPARE(f.commands().value(1), QByteArray("atd5550123\r"));
        if (connects) {
            QVERIFY(f.form->link().LoggedOn);
            QCOMPARE(f.form->statusText(), QStringLiteral("Connected"));
            QVERIFY(f.dialogs.messages.isEmpty());
            QCOMPARE(f.commands().mid(2), (QList<QByteArray>{"\r", "1234\r", "f9c6;\r"}));
        } else {
            QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Failed to connect\r\nRemotely\r\nNO CARRIER")});
            QVERIFY(failedState(*f.form));
            QVERIFY(!f.form->link().port()->isOpen());
        }
    }

    void keepAlive_data()
    {
        QTest::addColumn<bool>("unitAnswers");
        QTest::newRow("holds") << true;
        QTest::newRow("logs off after two silent probes") << false;
    }
    void keepAlive()
    {
        QFETCH(bool, unitAnswers);
        UnitFixture f;
        f.logOn();
        QVERIFY(f.form->link().LoggedOn);
        f.host->clearLog();
        f.host->options().silent = !unitAnswers;
        // 55 idle ticks of Timer2, then the probe.
        QTRY_VERIFY_WITH_TIMEOUT(!f.commands().isEmpty(), 10000);
        if (unitAnswers) {
            QTRY_VERIFY(f.form->link().IdleTicks > 0); // the probe succeeded and idling started again
            QCOMPARE(f.commands(), QList<QByteArray>{"\r"});
            QVERIFY(f.form->link().LoggedOn);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(offline(*f.form), 10000);
            QTRY_COMPARE(f.commands(), (QList<QByteArray>{"\r", "\r", "x\r"}));
            QVERIFY(f.dialogs.messages.isEmpty());
        }
    }

    void translateAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("wire"); // empty: refused
        QTest::newRow("030") << QByteArray("030") << QByteArray("030");
        QTest::newRow("0A0") << QByteArray("0A0") << QByteArray("0J0");
        QTest::newRow("7FE") << QByteArray("7FE") << QByteArray("7ON");
        QTest::newRow("0C4") << QByteArray("0C4") << QByteArray("0L4");
        QTest::newRow("7FF above") << QByteArray("7FF") << QByteArray();
        QTest::newRow("02E below") << QByteArray("02E") << QByteArray();
        QTest::newRow("0AB odd letter") << QByteArray("0AB") << QByteArray();
        QTest::newRow("lower case") << QByteArray("0a0") << QByteArray();
        QTest::newRow("short") << QByteArray("04") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void translateAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, wire);
        QByteArray got;
        QCOMPARE(TranslateAddress(address, &got), !wire.isEmpty());
        if (!wire.isEmpty())
            QCOMPARE(got, wire);
    }

    void writeAndVerify()
    {
        UnitFixture f;
        f.logOn();
        DeviceLink& link = f.form->link();
        f.host->clearLog();
        const QByteArray text = "12??1234????????5550100?????????Reception";
        f.host->unit().errorWrites = 2;
        QVERIFY(WriteAndVerify(link, "0C4", text));
        const QByteArray write = framedCommand("w0L4" + text);
        QCOMPARE(f.commands(), (QList<QByteArray>{write, write, write, framedCommand("r0L4")}));
        QCOMPARE(f.host->unit().directory().value("0C4"), text);
        // An empty record text clears the slot; its read-back is the checksum "00" alone.
        QVERIFY(WriteAndVerify(link, "0C4", QByteArray()));
        QVERIFY(!f.host->unit().directory().contains("0C4"));
        // Refused addresses send nothing.
        f.host->clearLog();
        QVERIFY(!WriteAndVerify(link, "7FF", text));
        QVERIFY(!WriteAndVerify(link, "0AB", text));
        QVERIFY(f.commands().isEmpty());
        // Three refusals: false without a read-back.
        f.host->unit().errorWrites = 3;
        QVERIFY(!WriteAndVerify(link, "030", text));
        QCOMPARE(f.commands().size(), 3);
    }

    void writeNamedVerified()
    {
        UnitFixture f;
        f.logOn();
        DeviceLink& link = f.form->link();
        f.host->clearLog();
        QVERIFY(WriteNamedVerified(link, "p04", "1234>>>>7>>>"));
        QCOMPARE(f.commands(), (QList<QByteArray>{framedCommand("wp041234>>>>7>>>"), framedCommand("rp04")}));
        // A read-back answered by "OK" alone fails each of the four attempts.
        f.host->clearLog();
        f.host->unit().namedReadOkOnly = true;
        QVERIFY(!WriteNamedVerified(link, "m0 ", "Welcome"));
        QCOMPARE(f.commands().size(), 8);
        f.host->unit().namedReadOkOnly = false;
        // The new PIN is masked in the status bar.
        QStringList shown;
        QObject::connect(&link, &DeviceLink::commandSent, [&](const QString& t) { shown.append(t); });
        QVERIFY(WriteNamedVerified(link, "p03", "4321", true));
        QCOMPARE(shown.first().left(8), QStringLiteral("wp03****"));
        QVERIFY(!shown.first().contains(QLatin1String("4321")));
    }

    void settingsRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<QByteArray>("phone");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<int>("port");
        QByteArray full(40, '\0');
        full[0] = 4;
        full.replace(1, 4, "1234");
        full[17] = 3;
        full.replace(18, 3, "555");
        full[34] = 1;
        full[35] = 7; // any byte but 0 is on
        full[36] = 3;
        QTest::newRow("full") << full << QByteArray("1234") << QByteArray("555") << true << true << 3;
        QTest::newRow("short file reads zeros")
            << full.left(20) << QByteArray("1234") << QByteArray("55\0", 3) << false << false << 0;
        QByteArray damaged = full;
        damaged[0] = char(200); // a length byte beyond the field never reads past it
        QTest::newRow("damaged length") << damaged << QByteArray("1234", 4) + QByteArray(12, '\0') << QByteArray("555")
                                        << true << true << 3;
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << false << false << 0;
    }
    void settingsRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, pin);
        QFETCH(QByteArray, phone);
        QFETCH(bool, remember);
        QFETCH(bool, remote);
        QFETCH(int, port);
        const SettingsRecord r = SettingsRecord::fromBytes(bytes);
        QCOMPARE(r.pin, pin);
        QCOMPARE(r.phone, phone);
        QCOMPARE(r.remember, remember);
        QCOMPARE(r.remote, remote);
        QCOMPARE(r.port, port);
        QCOMPARE(r.toBytes().size(), 40);
    }

    // The settings file lives in the configuration folder, never in the folder the program started in; a
    // file left there by an older program is taken over once, and left as it was.
    void settingsFileLivesInTheConfigFolder()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        const QByteArray older = SettingsRecord{"4321", "555", true, false, 2}.toBytes();
        QFile legacy(kSettingsFileName); // the fixture's working folder
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(older);
        legacy.close();
        SettingsRecord r;
        QVERIFY(readSettingsFile(&r));
        QCOMPARE(r.pin, QByteArray("4321"));
        QVERIFY(settingsFilePath().startsWith(qEnvironmentVariable("VARDEX_CONFIG_DIR")));
        QVERIFY(QFile::exists(settingsFilePath()));

        f.logOn({.pin = QStringLiteral("1234"), .remember = true});
        QVERIFY(form.link().LoggedOn);
        form.led()->click();
        QVERIFY(readSettingsFile(&r));
        QCOMPARE(r.pin, QByteArray("1234"));
        QVERIFY(legacy.open(QIODevice::ReadOnly));
        QCOMPARE(legacy.readAll(), older);
        QCOMPARE(QFileInfo(settingsFilePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    void settingsFileThroughTheDialog()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        QCOMPARE(form.logOn()->PortNumber(), 0);
        form.action(QStringLiteral("comm31"))->trigger(); // no file yet: none is created
        QVERIFY(!QFile::exists(settingsFilePath()));
        QCOMPARE(form.link().port()->portName(), QStringLiteral("com3"));
        QVERIFY(form.action(QStringLiteral("comm31"))->isChecked());
        QVERIFY(!form.action(QStringLiteral("comm21"))->isChecked());

        // Remember on: PIN and number stored; the file is private to its owner.
        form.action(QStringLiteral("comm21"))->trigger();
        f.logOn({.pin = QStringLiteral("1234"),
                 .remote = false,
                 .phone = QStringLiteral("0123456789012345"),
                 .remember = true});
        QVERIFY(form.link().LoggedOn);
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 40);
        SettingsRecord r = SettingsRecord::fromBytes(bytes);
        QCOMPARE(r.pin, QByteArray("1234"));
        QCOMPARE(r.phone, QByteArray("0123456789012345"));
        QVERIFY(r.remember);
        QCOMPARE(r.port, 2);
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        form.led()->click();

        // The dialog reads it back; Remember off erases the stored PIN.
        f.logOn({.pin = QStringLiteral("1234"), .remember = false});
        QVERIFY(form.link().LoggedOn);
        r = SettingsRecord();
        QVERIFY(readSettingsFile(&r));
        QCOMPARE(r.pin, QByteArray());
        QCOMPARE(r.port, 2);
        form.led()->click();

        // Enter in the PIN box logs on and leaves the file alone.
        const QByteArray before = SettingsRecord{"", "", false, false, 2}.toBytes();
        f.logOn({.pin = QStringLiteral("1234"), .remember = true, .enterInPinBox = true});
        QVERIFY(form.link().LoggedOn);
        QVERIFY(readSettingsFile(&r));
        QCOMPARE(r.toBytes(), before);
        form.led()->click();

        // A port field of 0 or 7 leaves the port unchanged; 4 runs the Comm4 command.
        for (int stored : {0, 7, 4}) {
            QString error;
            QVERIFY(writeSettingsFile(SettingsRecord{"", "", false, false, stored}, &error));
            f.logOn({.cancel = true});
            QCOMPARE(form.logOn()->PortNumber(), stored == 4 ? 4 : 2);
        }
        QVERIFY(form.action(QStringLiteral("Comm41"))->isChecked());
    }

    // The trace of a log-on holds the exact bytes with the PIN masked, also in the settings reply's PIN
    // line; Window > Serial Trace shows it and saves it.
    void serialTrace()
    {
        UnitFixture f;
        f.logOn();
        const SerialTrace& trace = f.form->link().trace();
        QList<QByteArray> sent;
        for (const SerialTrace::Entry& e : trace.entries()) {
            if (e.direction == SerialTrace::Direction::Sent)
                sent.append(e.bytes);
        }
        QCOMPARE(sent, (QList<QByteArray>{"\r", "\r", "****\r", "f9c6;\r"}));
        QVERIFY(trace.text().contains(QLatin1String("<  OK\\r\\n  [4f 4b 0d 0a]  (to f9c6;\\r)")));
        f.form->systemPage()->findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
        QVERIFY(!trace.text().contains(QLatin1String("1234")));

        const QString path = f.folder.filePath(QStringLiteral("trace.txt"));
        f.dialogs.fileNames = {path};
        f.form->action(QStringLiteral("SerialTraceShow"))->trigger();
        auto* window = f.form->findChild<QDialog*>(QStringLiteral("SerialTrace"));
        QVERIFY(window && window->isVisible());
        window->findChild<QPushButton*>(QStringLiteral("TraceSave"))->click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), trace.text());
    }

    // A reply is kept a line an entry, whole, with the PIN masked, whether it came in single characters or
    // many lines at once.
    void serialTraceJoinsCharactersIntoLines()
    {
        SerialTrace trace;
        trace.restart();
        trace.setSecrets({"1234"});
        trace.sent("ra\r");
        const QByteArray reply = "0300 Resident 1\r\n0014 1234\r\nOK\r\n";
        QElapsedTimer fed;
        fed.start();
        for (const char c : reply)
            trace.received(QByteArray(1, c));
        const bool closeTogether = fed.elapsed() < SerialTrace::kJoinMs;
        QByteArray received;
        for (qsizetype i = 1; i < trace.entries().size(); ++i) {
            const SerialTrace::Entry& e = trace.entries().at(i);
            QCOMPARE(e.direction, SerialTrace::Direction::Received);
            QCOMPARE(e.answers, QByteArray("ra\r"));
            QVERIFY2(e.bytes.indexOf('\n') < 0 || e.bytes.indexOf('\n') == e.bytes.size() - 1, e.bytes.constData());
            received += e.bytes;
        }
        QCOMPARE(received, QByteArray("0300 Resident 1\r\n0014 ****\r\nOK\r\n"));
        if (closeTogether)
            QCOMPARE(trace.entries().size(), 4); // the command and its three lines
        // Lines that came in one batch are an entry each.
        trace.sent("ra\r");
        const qsizetype batch = trace.entries().size();
        trace.received("a\r\nb\r\nc");
        QCOMPARE(trace.entries().size(), batch + 3);
        QCOMPARE(trace.entries().at(batch + 1).bytes, QByteArray("b\r\n"));
        QCOMPARE(trace.entries().at(batch + 2).bytes, QByteArray("c"));
        // A PIN split over two entries (the first one full) is masked in both.
        trace.sent("ra\r");
        const qsizetype full = trace.entries().size();
        trace.received(QByteArray(SerialTrace::kJoinBytes - 2, 'x') + "12");
        trace.received("34\r\n");
        QCOMPARE(trace.entries().size(), full + 2);
        QVERIFY(trace.entries().at(full).bytes.endsWith("x**"));
        QCOMPARE(trace.entries().at(full + 1).bytes, QByteArray("**\r\n"));
        // A long run with no line end is cut into entries of at most kJoinBytes.
        trace.sent("d\r");
        const int before = static_cast<int>(trace.entries().size());
        for (int i = 0; i < 3000; ++i)
            trace.received("x");
        for (qsizetype i = before; i < trace.entries().size(); ++i)
            QVERIFY(trace.entries().at(i).bytes.size() <= SerialTrace::kJoinBytes);
    }

    // The trace keeps the newest bytes within its bound.
    void serialTraceIsBounded()
    {
        SerialTrace trace;
        trace.restart();
        const QByteArray chunk(64 * 1024, 'a');
        for (int i = 0; i < 100; ++i)
            trace.received(chunk + QByteArray::number(i));
        qsizetype kept = 0;
        for (const SerialTrace::Entry& e : trace.entries())
            kept += e.bytes.size();
        QVERIFY(kept <= SerialTrace::kLimitBytes);
        QVERIFY(trace.entries().last().bytes.endsWith("99"));
        // A flood of empty lines is an entry every two bytes: the entries have their own bound.
        trace.sent("d\r");
        for (qsizetype i = 0; i < SerialTrace::kLimitEntries + 100; ++i)
            trace.received("\r\n");
        QCOMPARE(trace.entries().size(), SerialTrace::kLimitEntries);
        QCOMPARE(trace.entries().last().bytes, QByteArray("\r\n"));
    }

    void openLinkTogglesAnOpenPort()
    {
        UnitFixture f;
        DeviceLink& link = f.form->link();
        QVERIFY(link.OpenLink());
        QVERIFY(link.port()->isOpen());
        QVERIFY(!link.OpenLink());
        QVERIFY(!link.port()->isOpen());
    }
};

QTEST_MAIN(LinkTest)
#include "tst_link.moc"
