// Transfers against the simulated unit (vardex-sim in a process of its own) paced at 9600 baud 8N2, at real
// speed (time scale 1.0), and the phone-list file at two sizes. Prints, for each transfer, the measured time
// against the floor that the fixed waits, the polling step and the characters the unit sends impose, and
// the CPU the programmer used. (The programmer's own characters reach the simulator at once: a
// pseudo-terminal has no line rate.)
//
// The download once more by the engine alone (no window, as the command line runs it): the CPU the link and
// the engine cost by themselves, so the window's own share of the first is the difference. A paced
// pseudo-terminal hands over one character at a time, each a wake-up of the event loop; that part is the
// link's, whatever the window does.
//
// The download once more through a serial device server (ser2net, RFC 2217) on loopback, against the first.
//
// Usage: bench_transfer [records] [rounds]   (default 1000 and 3; each download then takes about a minute)
#include "BenchSupport.h"
#include "Ser2net.h"

#include "app/frame/DocumentCommands.h"
#include "app/connection/EnterPin.h"
#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "engine/LogOnSession.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"
#include "link/PumpWait.h"
#include "link/VerifiedWrite.h"

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace vardex;

namespace {

double unitsMs(int units)
{
    return units * kMsPerWaitUnit;
}

void benchVerifiedWrite(TvardexForm& form)
{
    const QByteArray text = "12??1234????????5550100?????????Reception";
    constexpr int kWrites = 20; // the read-back's polling step makes single writes vary by up to 8.6 ms
    bool ok = true;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kWrites; ++i)
        ok = WriteAndVerify(form.link(), "030", text) && ok;
    const double ms = clock.nsecsElapsed() / 1e6 / kWrites;
    // The write's 1 + 300 units (its "OK" arrives within them), the read-back's 1 unit and the record coming
    // back with its checksum and CR LF, which end the wait. The 10-unit polling step is the program's own.
    const qsizetype chars = text.size() + 2 + 2;
    const double floor = unitsMs(1 + 300 + 1) + chars * bench::kMsPerChar;
    std::printf("verified record write (mean of 20): %s, %.1f ms, floor %.1f ms, ratio %.3f\n", ok ? "ok" : "FAILED",
                ms, floor, ms / floor);
}

int g_accessibilityEvents = 0;

// The characters of the simulator's reply to "d": the first line and "OK", and each generated resident's
// line of 4 + 32 + name characters, checksum and CR LF.
qsizetype downloadReplyChars(int records)
{
    qsizetype chars = 11 + 4;
    for (int i = 0; i < records; ++i)
        chars += 4 + 32 + QByteArray("Resident ").size() + QByteArray::number(i).size() + 4;
    return chars;
}

// 10 + 1 units before "d" goes out; then the reply (longer than the first 300-unit wait); then at most one
// 100-unit polling step.
double downloadFloorMs(int records)
{
    return unitsMs(10 + 1) + qMax(unitsMs(300), downloadReplyChars(records) * bench::kMsPerChar) + unitsMs(100);
}

double benchDownload(TvardexForm& form, int records, const char* through = "")
{
    const qsizetype replyChars = downloadReplyChars(records);
    const double cpu0 = bench::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    form.phonePage()->getDataButton()->click();
    const double ms = clock.nsecsElapsed() / 1e6;
    const double cpu = (bench::cpuSeconds() - cpu0) * 1000.0;
    const double floor = downloadFloorMs(records);
    std::printf("download of %d records%s (%lld characters): %.0f ms, floor %.0f ms, ratio %.4f; table %d records; "
                "CPU %.0f ms = %.2f%% of wall time (goal: 3%%), %d accessibility events\n",
                records, through, static_cast<long long>(replyChars), ms, floor, ms / floor,
                form.directoryTable().recordCount(), cpu, 100.0 * cpu / ms, g_accessibilityEvents);
    return 100.0 * cpu / ms;
}

// The same download by the engine with no window, logged on as the command line does: its CPU share, or
// a negative number when it could not run.
double benchEngineDownload(int records)
{
    Engine engine(BuildProfile::v133(), nullptr);
    engine.link().port()->selectPort(2);
    LogOnRequest request;
    request.pin = "1234";
    {
        Engine::Operation operation(engine, QStringLiteral("Log On"));
        const LogOnResult logOn = LogOnUnit(engine, request);
        if (logOn.outcome != LogOnOutcome::Connected) {
            std::printf("the engine alone: the log-on failed (%d: %s)\n", static_cast<int>(logOn.outcome),
                        qPrintable(logOn.detail));
            return -1;
        }
    }
    const double cpu0 = bench::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const DirectoryDownload result = DownloadDirectory(engine);
    const double ms = clock.nsecsElapsed() / 1e6;
    const double cpu = (bench::cpuSeconds() - cpu0) * 1000.0;
    const double share = 100.0 * cpu / ms;
    std::printf("download of %d records by the engine alone (no window): %.0f ms, floor %.0f ms; %d records; "
                "CPU %.0f ms = %.2f%% of wall time\n",
                records, ms, downloadFloorMs(records), result.records, cpu, share);
    engine.link().CloseLink();
    return share;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// The same download through a serial device server on loopback: Debian's ser2net with RFC 2217 in front of
// the simulator's pseudo-terminal. Goal: within 1.02 times the download on the pseudo-terminal itself.
void benchThroughServer(int records, double directMs, const QString& folder)
{
    if (test::Ser2net::program().isEmpty()) {
        std::printf("through a serial server: ser2net is not installed (scripts/setup.sh installs it)\n");
        return;
    }
    // A unit of its own: the first one ends when the first window lets its port go.
    const QString device = folder + QStringLiteral("/server-unit");
    QProcess simulator;
    simulator.start(QStringLiteral(VARDEX_SIM_PATH), {QStringLiteral("--paced"), QStringLiteral("--residents"),
                                                      QString::number(records), QStringLiteral("--link"), device});
    if (!simulator.waitForReadyRead(5000)) {
        std::printf("through a serial server: vardex-sim did not start\n");
        return;
    }
    test::Ser2net server(QFileInfo(device).canonicalFilePath(), true, folder, QStringLiteral("9600n82"));
    {
        const std::unique_ptr<TvardexForm> form = bench::loggedOnWindow(server.address());
        if (form) {
            QElapsedTimer clock;
            clock.start();
            benchDownload(*form, records, " through ser2net (RFC 2217, loopback)");
            const double ms = clock.nsecsElapsed() / 1e6;
            std::printf("through the serial server: %.4f times the pseudo-terminal's (goal: 1.02)\n", ms / directMs);
        } else {
            std::printf("through a serial server: the log-on failed\n");
        }
    }
    server.stop();
    simulator.terminate();
    simulator.waitForFinished(2000);
}

void benchCsv(TvardexForm& form, int records, const QString& folder)
{
    MemTable& table = form.directoryTable();
    DefineDirectoryFields(table);
    table.open();
    QList<QStringList> rows;
    for (int i = 0; i < records; ++i)
        rows.append({QStringLiteral("Resident %1").arg(i), QString::number(i % 10000),
                     QStringLiteral("555%1").arg(i, 7, 10, QLatin1Char('0')), QStringLiteral("1234"), QString(),
                     QString(), slotAddressText(0x300 + (i % 1000) * 0x20)});
    table.appendRecords(rows);
    const QString path = folder + QStringLiteral("/bench%1.csv").arg(records);
    QElapsedTimer clock;
    clock.start();
    form.documents()->savePhoneList(path);
    const double saveMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    form.documents()->loadPhoneList(path);
    const double loadMs = clock.nsecsElapsed() / 1e6;
    std::printf("phone list of %d records: save %.1f ms, load %.1f ms (%.2f us a record), loaded %d, "
                "peak memory so far %ld KB\n",
                records, saveMs, loadMs, 1000.0 * loadMs / records, table.recordCount(), bench::peakRssKb());
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As with a screen reader running: every accessibility event is made and handed on (here, counted).
    QAccessible::installUpdateHandler([](QAccessibleEvent*) { ++g_accessibilityEvents; });
    QAccessible::setActive(true);
    const int records = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
    bench::YesDialogs yes; // a list longer than the unit holds is asked about: Yes
    setDialogs(&yes);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    const QString device = folder.filePath(QStringLiteral("com2"));
    QProcess simulator;
    simulator.start(QStringLiteral(VARDEX_SIM_PATH), {QStringLiteral("--paced"), QStringLiteral("--residents"),
                                                      QString::number(records), QStringLiteral("--link"), device});
    if (!simulator.waitForReadyRead(5000)) {
        std::printf("vardex-sim did not start\n");
        return 1;
    }
    std::unique_ptr<TvardexForm> form = bench::loggedOnWindow(device);
    if (!form)
        return 1;
    QElapsedTimer directClock;
    directClock.start();
    QList<double> windowShares{benchDownload(*form, records)};
    const double directMs = directClock.nsecsElapsed() / 1e6;
    benchVerifiedWrite(*form);
    benchCsv(*form, 1000, folder.path());
    benchCsv(*form, 100000, folder.path());
    // The window's download and the engine's alone, in turns: a virtual machine's CPU time varies from one
    // minute to the next, so the shares are compared by their medians.
    QList<double> engineShares;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && bench::logOn(*form))
            windowShares.append(benchDownload(*form, records));
        if (form->link().LoggedOn)
            form->action(QStringLiteral("OnLine1"))->trigger(); // log off: the unit takes the next log-on
        if (const double share = benchEngineDownload(records); share >= 0)
            engineShares.append(share);
    }
    std::printf("CPU share of the download, median of %lld and %lld: the window %.2f%%, the engine alone %.2f%%, "
                "the window's own %.2f%% (goal: 3%% in all)\n",
                static_cast<long long>(windowShares.size()), static_cast<long long>(engineShares.size()),
                median(windowShares), median(engineShares), median(windowShares) - median(engineShares));
    form.reset();
    benchThroughServer(records, directMs, folder.path());
    simulator.terminate();
    simulator.waitForFinished(2000);
    return 0;
}
