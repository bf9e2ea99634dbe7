// Prints the figures of the wait primitive and the receive path:
//  - CPU used during a PumpWait with nothing arriving (a busy loop would use 100% of a core);
//  - time per received batch after 1 KB and after 200 KB of received text, within the directory reply's bound
//    (the ratio should be near 1: each byte is looked at once, however long the reply has grown).
// Usage: bench_link [wait-seconds]   (default 10)
#include "BenchSupport.h"

#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "engine/DirectoryOps.h"
#include "link/PumpWait.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

using namespace vardex;

namespace {

double nsPerBatch(DeviceLink& link, int batches)
{
    const QByteArray batch("030 12??1234????????0215551234????Reception:=\r\n");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < batches; ++i) {
        link.acceptBatch(batch);
        QCoreApplication::processEvents(); // let the receive log's view take the text as it would in a wait
    }
    return static_cast<double>(clock.nsecsElapsed()) / batches;
}

void prefill(DeviceLink& link, qsizetype bytes)
{
    link.RxBuffer.clear();
    link.RxMemo().clear();
    // A reply as long as the directory's may come: the text and the batches after it stay within its bound.
    link.expectReply(kDirectoryReplyBytes);
    link.SendToDevice("d\r");
    QByteArray chunk(62, 'x');
    chunk += "\r\n";
    QByteArray filler;
    while (filler.size() < bytes)
        filler += chunk;
    link.acceptBatch(filler.left(bytes));
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 10.0;

    TvardexForm form(BuildProfile::v133());
    form.show();

    const int units = static_cast<int>(seconds * 1000.0 / kMsPerWaitUnit);
    const double cpuBefore = bench::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    PumpWait(units);
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    const double cpu = bench::cpuSeconds() - cpuBefore;
    std::printf("PumpWait(%d units): wall %.3f s, CPU %.4f s = %.3f%% of one core\n", units, wallSeconds, cpu,
                100.0 * cpu / wallSeconds);

    DeviceLink& link = form.link();
    const int batches = 1000;
    const qsizetype large = 200 * 1024;
    prefill(link, 1024);
    const double afterSmall = nsPerBatch(link, batches);
    prefill(link, large);
    const double afterLarge = nsPerBatch(link, batches);
    std::printf("receive batch, echo on: %.0f ns after 1 KB, %.0f ns after 200 KB, ratio %.2f\n", afterSmall,
                afterLarge, afterLarge / afterSmall);
    link.EchoOff = true;
    prefill(link, 1024);
    const double afterSmallOff = nsPerBatch(link, batches);
    prefill(link, large);
    const double afterLargeOff = nsPerBatch(link, batches);
    std::printf("receive batch, echo off: %.0f ns after 1 KB, %.0f ns after 200 KB, ratio %.2f\n", afterSmallOff,
                afterLargeOff, afterLargeOff / afterSmallOff);
    if (!link.OverlongReply.isEmpty())
        std::printf("(the batches went past the reply's bound: %s)\n", qPrintable(link.OverlongReply));
    return 0;
}
