// Upload of a whole directory to the simulated unit (vardex-sim in a process of its own) paced at 9600 baud
// 8N2, at real speed: it takes minutes for 1000 records. Prints the measured time against the floor that the
// fixed waits and the unit's replies impose, against the program's own estimate, the CPU the programmer
// used, and the longest stall of its event loop during the rewrite.
//
// Usage: bench_upload [records]     (default 1000)
#include "BenchSupport.h"

#include "app/widgets/Dialogs.h"
#include "app/connection/EnterPin.h"
#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "directory/DirectoryCodec.h"
#include "link/PumpWait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace vardex;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    bench::YesDialogs dialogs;
    setDialogs(&dialogs);

    const QString device = folder.filePath(QStringLiteral("com2"));
    QProcess simulator;
    if (!bench::startSimulator(simulator, device, {QStringLiteral("--paced")}))
        return 1;
    const std::unique_ptr<TvardexForm> form = bench::loggedOnWindow(device);
    if (!form)
        return 1;

    QList<QStringList> rows;
    double replyMs = 0;
    for (int i = 0; i < records; ++i) {
        const QString name = QStringLiteral("Resident %1").arg(i, 4, 10, QLatin1Char('0'));
        rows.append({name, QString::number(100 + i), QStringLiteral("555%1").arg(i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("1234")});
        // The read-back: the record text, its checksum and CR LF, which end the wait. The "OK" after it is
        // still on the line while the next write goes out, so it adds nothing.
        replyMs += (32 + name.size() + 2 + 2) * bench::kMsPerChar;
    }
    form->directoryTable().appendRecords(rows);

    // The event loop's longest stall while the records are rewritten.
    QElapsedTimer sinceTick;
    QElapsedTimer sinceStart;
    qint64 longestStallMs = 0;
    qint64 longestStallAtMs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (form->statusText() == QLatin1String("Rewriting Phone List")) {
            if (!sinceStart.isValid())
                sinceStart.start();
            if (sinceTick.elapsed() > longestStallMs) {
                longestStallMs = sinceTick.elapsed();
                longestStallAtMs = sinceStart.elapsed();
            }
        }
        sinceTick.restart();
    });
    sinceTick.start();
    probe.start(5);

    const double cpu0 = bench::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    form->phonePage()->writeDataButton()->click();
    const double ms = clock.nsecsElapsed() / 1e6;
    const double cpuMs = (bench::cpuSeconds() - cpu0) * 1000.0;

    // Sorting pauses 2 x 100 units; the erase: its send, 1000 units, one 1000-unit step (the "OK" arrives
    // within it); each record: its write (1 + 300 units), the read-back's send (1 unit) and the reply on the
    // line. The read-back's 10-unit polling steps are the program's own overhead, not part of the floor.
    const double floor = (200 + 1 + 1000 + 1000) * kMsPerWaitUnit + records * 302 * kMsPerWaitUnit + replyMs;
    const QString estimate = dialogs.questions.value(0);
    std::printf("upload of %d records: %.1f s, floor %.1f s, ratio %.4f; program's estimate: \"%s\"; "
                "unit holds the table: %s\n",
                records, ms / 1000.0, floor / 1000.0, ms / floor, qPrintable(QString(estimate).replace("\r\n", " ")),
                form->flags().DirectoryInSync ? "yes" : "no");
    std::printf("CPU %.0f ms = %.2f%% of wall time; longest event-loop stall during the rewrite %lld ms, %lld ms "
                "after it began\n",
                cpuMs, 100.0 * cpuMs / ms, static_cast<long long>(longestStallMs),
                static_cast<long long>(longestStallAtMs));
    setDialogs(nullptr);
    simulator.terminate();
    simulator.waitForFinished(2000);
    return 0;
}
