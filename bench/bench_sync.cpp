// Sync to Unit against the simulated unit (vardex-sim in a process of its own) holding 1000 residents, paced
// at 9600 baud 8N2, at real speed: ten records of the table differ from the unit's. Prints the measured time
// against its floor (the download's floor and ten verified writes), beside the floor of the full upload that
// WriteAllData would take for the same list (bench_upload measures that one).
//
// Usage: bench_sync [changed]     (default 10)
#include "BenchSupport.h"

#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "directory/DirectoryTable.h"
#include "link/PumpWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace vardex;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kRecords = 1000;
    const int changed = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    qputenv("VARDEX_BACKUP_DIR", folder.filePath(QStringLiteral("backups")).toLocal8Bit());
    bench::YesDialogs dialogs;
    setDialogs(&dialogs);

    const QString device = folder.filePath(QStringLiteral("com2"));
    QProcess simulator;
    if (!bench::startSimulator(simulator, device,
                               {QStringLiteral("--paced"), QStringLiteral("--residents"), QString::number(kRecords)}))
        return 1;
    const std::unique_ptr<TvardexForm> form = bench::loggedOnWindow(device);
    if (!form)
        return 1;

    // The unit's residents as the simulator makes them, `changed` of them with a new telephone number.
    QList<QStringList> rows;
    qsizetype replyChars = 11 + 4; // the download: its first line and "OK"
    double writeReplyMs = 0;
    double uploadReplyMs = 0;
    const int step = kRecords / qMax(1, changed);
    for (int i = 0; i < kRecords; ++i) {
        const QString name = QStringLiteral("Resident %1").arg(i);
        const bool edited = i % step == 0 && i / step < changed;
        rows.append({name, QString::number(100 + i),
                     edited ? QStringLiteral("777%1").arg(i) : QStringLiteral("555%1").arg(i, 4, 10, QLatin1Char('0')),
                     QString::number(1000 + i), QString(), QString(), slotAddressText(kFirstSlot + i * kSlotStep)});
        replyChars += 4 + 32 + name.size() + 4;
        // A read-back: the record text, its checksum and CR LF.
        const double readBackMs = (32 + name.size() + 2 + 2) * bench::kMsPerChar;
        uploadReplyMs += readBackMs;
        if (edited)
            writeReplyMs += readBackMs;
    }
    form->directoryTable().appendRecords(rows);

    const double cpu0 = bench::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    form->phonePage()->syncButton()->click();
    const double ms = clock.nsecsElapsed() / 1e6;
    const double cpuMs = (bench::cpuSeconds() - cpu0) * 1000.0;

    // The download: the clearing pause, the send, the reply (at least the first 300-unit wait) and the
    // 100-unit step in which "OK" arrives. Each verified write: its send and 300-unit wait, the read-back's
    // send and its reply on the line.
    const double downloadFloor =
        (10 + 1) * kMsPerWaitUnit + qMax(300 * kMsPerWaitUnit, replyChars * bench::kMsPerChar) + 100 * kMsPerWaitUnit;
    const double floor = downloadFloor + changed * 302 * kMsPerWaitUnit + writeReplyMs;
    // WriteAllData of the same list: the sorting pauses, the erase, and every record's verified write.
    const double uploadFloor =
        (200 + 1 + 1000 + 1000) * kMsPerWaitUnit + kRecords * 302 * kMsPerWaitUnit + uploadReplyMs;
    std::printf("sync of %d changed records on a %d-record unit: %.1f s, floor %.1f s (download %.1f s), ratio "
                "%.4f; status \"%s\"; in sync: %s\n",
                changed, kRecords, ms / 1000.0, floor / 1000.0, downloadFloor / 1000.0, ms / floor,
                qPrintable(form->statusTip()), form->flags().DirectoryInSync ? "yes" : "no");
    std::printf("WriteAllData of the same list: floor %.1f s, %.1f x the sync's time; CPU %.0f ms = %.2f%% of wall "
                "time\n",
                uploadFloor / 1000.0, uploadFloor / ms, cpuMs, 100.0 * cpuMs / ms);
    setDialogs(nullptr);
    simulator.terminate();
    simulator.waitForFinished(2000);
    return form->flags().DirectoryInSync ? 0 : 1;
}
