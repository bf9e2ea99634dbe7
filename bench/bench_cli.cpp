// The command line's backup against the simulator paced at 9600 8N2 (real time): the whole job (log-on,
// download, save, log-off) against the floor its fixed waits and the unit's reply impose, and the CPU it
// used.
#include "BenchSupport.h"

#include "link/PumpWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace vardex;

namespace {
double unitsMs(int units)
{
    return units * kMsPerWaitUnit;
}

double childCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("com2"));
    QProcess simulator;
    if (!bench::startSimulator(simulator, device,
                               {QStringLiteral("--paced"), QStringLiteral("--residents"), QString::number(records)}))
        return 1;

    qsizetype replyChars = 11 + 4; // the first line and "OK"
    for (int i = 0; i < records; ++i)
        replyChars += 4 + 32 + QByteArray("Resident ").size() + QByteArray::number(i).size() + 4;
    // Log-on: the port's settle, the first CR's wait, the settle after it, the PIN pause, one polling step
    // of the PIN, the wait of "f9c"; each send's 1-unit pause. Download: as the window's, see bench_transfer.
    const double logOnFloor = unitsMs(1000 + 1 + 1000 + 2000 + 1 + 4000 + 1 + 200 + 1 + 1000);
    const double downloadFloor = unitsMs(10 + 1) + qMax(unitsMs(300), replyChars * bench::kMsPerChar) + unitsMs(100);
    const double floor = logOnFloor + downloadFloor + unitsMs(1);

    const QString file = folder.filePath(QStringLiteral("backup.csv"));
    const double cpu0 = childCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QProcess cli;
    cli.start(QStringLiteral(VARDEX_CLI_PATH), {QStringLiteral("--port"), device, QStringLiteral("--pin"),
                                                QStringLiteral("1234"), QStringLiteral("backup"), file});
    if (!cli.waitForFinished(30 * 60 * 1000)) {
        std::printf("vardex did not finish\n");
        return 1;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    const double cpu = (childCpuSeconds() - cpu0) * 1000.0;
    QFile saved(file);
    const qint64 lines = saved.open(QIODevice::ReadOnly) ? saved.readAll().count("\r\n") : 0;
    std::printf("vardex backup of %d records (%lld characters), exit status %d, %lld lines saved: %.0f ms, floor "
                "%.0f ms (log-on %.0f, download %.0f), ratio %.4f; CPU %.0f ms = %.2f%% of wall time\n",
                records, static_cast<long long>(replyChars), cli.exitCode(), static_cast<long long>(lines), ms, floor,
                logOnFloor, downloadFloor, ms / floor, cpu, 100.0 * cpu / ms);
    simulator.terminate();
    simulator.waitForFinished(2000);
    return cli.exitCode();
}
