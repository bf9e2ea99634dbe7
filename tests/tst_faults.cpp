// Every device operation against every fault of the line: each must end on its own (no crash, no wait
// beyond its own waits), put back the cursor, the transfer window and the blink timer, and keep the table.
#include "UnitFixture.h"

#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemPage.h"
#include "app/connection/TransferWindow.h"
#include "app/widgets/VardexEdit.h"
#include "engine/DirectoryOps.h"

#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>

#include <cstdio>

using namespace vardex;
using test::UnitFixture;

namespace {
enum class Fault { Silence, Garbage, ShortGarbage, BadChecksum, ErrorWrites, StopMidReply, Unplug, Flood };
const char* const kFaults[] = {"silence",         "garbage",        "short garbage line", "bad checksums",
                               "Error to writes", "stop mid-reply", "device vanishes",    "flood past any reply"};
constexpr int kFaultCount = sizeof kFaults / sizeof *kFaults;
const char* const kOperations[] = {"log-on direct",    "log-on remote", "keep-alive",     "record write-through",
                                   "record delete",    "download",      "upload",         "gate codes read",
                                   "gate codes write", "messages read", "messages write", "parameters read",
                                   "parameters write", "Read All",      "PIN change",     "event download",
                                   "clock set"};
constexpr int kOperationCount = sizeof kOperations / sizeof *kOperations;
// The longest an operation may take here, in wait units: the longest of them (an upload whose erase is
// never answered, or whose every write fails) with room to spare. A loaded machine stretches every wait, so
// the check allows three times that and two seconds: it catches a hang or a wait far beyond the program's
// own, not a slow scheduler.
constexpr int kBoundUnits = 200000;

double boundMs()
{
    return 3 * waitUnitsToMs(kBoundUnits) + 2000;
}

QStringList names(const MemTable& table)
{
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r)
        out.append(table.cell(r, 0));
    out.sort();
    return out;
}

void arm(UnitFixture& f, Fault fault)
{
    sim::SimHost::Options& o = f.host->options();
    switch (fault) {
    case Fault::Silence:
        o.silent = true;
        break;
    case Fault::Garbage:
        o.garbage = true;
        break;
    case Fault::ShortGarbage:
        o.shortGarbage = true;
        break;
    case Fault::BadChecksum:
        f.host->unit().corruptChecksums = true;
        break;
    case Fault::ErrorWrites:
        f.host->unit().errorWrites = 1000000;
        break;
    case Fault::StopMidReply:
        o.stopAfter = f.host->bytesSent() + 7;
        break;
    case Fault::Unplug:
        o.unplugAtCommand = static_cast<int>(f.host->received().size()) + 1;
        break;
    case Fault::Flood:
        o.flood = 2 * kDirectoryReplyBytes;
        break;
    }
}
} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Only what the program does matters here, not the unit's answers in time: the shortest waits.
        setTimeScale(0.01);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void matrix_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("fault");
        for (int op = 0; op < kOperationCount; ++op) {
            for (int fault = 0; fault < kFaultCount; ++fault)
                QTest::addRow("%s / %s", kOperations[op], kFaults[fault]) << op << fault;
        }
    }
    void matrix()
    {
        QFETCH(int, operation);
        QFETCH(int, fault);
        const bool remote = operation == 1;
        UnitFixture f(BuildProfile::v133(), {.modem = remote});
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(3);
        f.host->unit().events() = {"12??11120414300599", "=>??20120415000000"};
        MemTable& table = form.directoryTable();
        for (int i = 0; i < 3; ++i)
            table.appendRecord({QStringLiteral("Local %1").arg(i), QString::number(i + 1)});
        if (operation == 3) { // write-through needs the table in step with the unit
            f.logOn();
            form.phonePage()->getDataButton()->click();
        } else if (operation > 1) {
            f.logOn();
        }
        QVERIFY(operation <= 1 || form.link().LoggedOn);
        const QStringList before = names(table);
        arm(f, static_cast<Fault>(fault));
        f.dialogs.answers = QList<bool>(10, true);

        QElapsedTimer clock;
        clock.start();
        const EditorControls& editor = form.phonePage()->editor();
        SystemPage& page = *form.systemPage();
        auto click = [&](const char* name) { page.findChild<QPushButton*>(QString::fromLatin1(name))->click(); };
        switch (operation) {
        case 0:
            f.logOn();
            break;
        case 1:
            f.logOn({.remote = true, .phone = QStringLiteral("5550123")});
            break;
        case 2: // 55 idle seconds, then the probes
            QTest::qWait(static_cast<int>(waitUnitsToMs(80 * 1157)));
            break;
        case 3:
            table.first();
            editor.Code1->setText(QStringLiteral("77"));
            editor.NavOk->click();
            break;
        case 4:
            table.first();
            editor.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Delete"))->click();
            break;
        case 5:
            form.phonePage()->getDataButton()->click();
            break;
        case 6:
            form.phonePage()->writeDataButton()->click();
            break;
        case 7:
            click("ReadCode");
            break;
        case 8:
            click("WrtCodes");
            break;
        case 9:
            click("ReadMsgs");
            break;
        case 10:
            click("WrtMsg");
            break;
        case 11:
            click("ReadPara");
            break;
        case 12:
            click("WrtPara");
            break;
        case 13:
            click("ReadAll");
            break;
        case 14:
            page.findChild<QLineEdit*>(QStringLiteral("NewPin"))->setText(QStringLiteral("4321"));
            click("Button1");
            break;
        case 15:
            form.eventsPage()->downloadButton()->click();
            break;
        case 16:
            form.eventsPage()->setTimeButton()->click();
            break;
        }
        const double elapsedMs = clock.nsecsElapsed() / 1e6;

        QVERIFY2(elapsedMs <= boundMs(), qPrintable(QString::number(elapsedMs)));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!form.transferWindow()->isVisible());
        QVERIFY(!form.Timer1().isActive());
        QVERIFY(!form.operationRunning());
        QVERIFY(!form.link().EchoOff);
        QVERIFY(!form.flags().TableLoading);
        QVERIFY(form.flags().EditsFollowCursor);
        if (operation == 4)
            QVERIFY(table.recordCount() == 3 || table.recordCount() == 2); // the one asked for, at most
        else if (operation != 5)
            QCOMPARE(names(table), before); // an upload renumbers and sorts, but keeps every record
        if (static_cast<Fault>(fault) == Fault::Flood) {
            // Not the unit: the window goes off line and says so once, when the operation has ended.
            QTRY_COMPARE(f.dialogs.messages.filter(QStringLiteral("too long to be a reply of the unit")).size(), 1);
            QVERIFY(!form.link().LoggedOn);
            QVERIFY(!form.link().port()->isOpen());
        }
        if (qEnvironmentVariableIsSet("VARDEX_SHOW_MESSAGES"))
            std::printf("%s / %s: %s\n", kOperations[operation], kFaults[fault],
                        qPrintable(f.dialogs.messages.join(QLatin1String(" | "))));
        ++m_held;
    }

    void cleanupTestCase()
    {
        std::printf("fault matrix: %d of %d cases held\n", m_held, kOperationCount * kFaultCount);
    }

private:
    int m_held = 0;
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
