// `vardex --site NAME sync LIST` against the simulator holding 1000 residents, paced at 9600 8N2 (real time),
// where the site's latest phone list is the unit's download: the whole job (log-on, the site's check, the
// slots read, the writes, log-off) for 10 changed records, then 1 more (from the list the first sync left),
// then 10 more where the keypad changed the fifth of their slots since (the sync downloads after all),
// beside the same sync with --full on a unit in the same state (what it costs a fallback to find out).
//
// Usage: bench_sitesync
#include "BenchSupport.h"

#include "directory/DirectoryTable.h"
#include "link/PumpWait.h"
#include "sites/SiteStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

using namespace vardex;

namespace {
constexpr int kRecords = 1000;

// The simulator's residents (vardex-sim --residents), those of `changed` with a new telephone number.
QList<QStringList> residents(const QSet<int>& changed, const QString& prefix = QStringLiteral("777"))
{
    QList<QStringList> rows;
    for (int i = 0; i < kRecords; ++i) {
        rows.append({QStringLiteral("Resident %1").arg(i), QString::number(100 + i),
                     changed.contains(i) ? prefix + QString::number(i) : QStringLiteral("555%1").arg(i, 4, 10, QLatin1Char('0')),
                     QString::number(1000 + i), QString(), QString(), slotAddressText(kFirstSlot + i * kSlotStep)});
    }
    return rows;
}

QSet<int> every(int step, int count, int from = 0)
{
    QSet<int> out;
    for (int k = 0; k < count; ++k)
        out.insert(from + k * step);
    return out;
}

bool writeList(const QString& path, const QList<QStringList>& rows)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(PhoneListBytes(rows, BuildProfile::v133().phoneListFileLimit)) > 0;
}

// BENCH_TRACE=FILE keeps the first sync's trace (every byte with its time) there.
QStringList trace()
{
    static bool taken = false;
    const QString file = qEnvironmentVariable("BENCH_TRACE");
    if (file.isEmpty() || std::exchange(taken, true))
        return {};
    return {QStringLiteral("--trace"), file};
}

struct Job
{
    double seconds = 0;
    int status = -1;
    QByteArray err;
};

Job runSync(const QString& list, const QStringList& extra = {})
{
    Job job;
    QElapsedTimer clock;
    clock.start();
    QProcess cli;
    cli.start(QStringLiteral(VARDEX_CLI_PATH), QStringList{QStringLiteral("--site"), QStringLiteral("Bench"),
                                                           QStringLiteral("--pin"), QStringLiteral("1234"),
                                                           QStringLiteral("--yes"), QStringLiteral("--quiet")} +
                                                   extra + trace() + QStringList{QStringLiteral("sync"), list});
    if (!cli.waitForFinished(30 * 60 * 1000))
        return job;
    job.seconds = clock.nsecsElapsed() / 1e9;
    job.status = cli.exitCode();
    job.err = cli.readAllStandardError();
    return job;
}

void say(const char* what, const Job& job, double goal)
{
    std::printf("%-58s %6.1f s (goal <= %.0f s), status %d\n", what, job.seconds, goal, job.status);
    if (job.status != 0)
        std::printf("  %s\n", job.err.trimmed().constData());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("com2"));
    const QString database = folder.filePath(QStringLiteral("sites.sqlite"));
    qputenv("VARDEX_DATABASE", database.toLocal8Bit());
    qputenv("VARDEX_BACKUP_DIR", folder.filePath(QStringLiteral("backups")).toLocal8Bit());
    qputenv("VARDEX_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());

    // The site, its latest list the unit's download.
    {
        SiteStore store;
        QString error;
        Site site;
        site.name = QStringLiteral("Bench");
        site.port = device;
        site.profile = QStringLiteral("V1.33");
        if (!store.open(database, &error) || !store.addSite(site, &error) ||
            store.addSnapshot(store.site(site.name)->id, QStringLiteral("download"), QStringLiteral("phonelist"),
                              PhoneListBytes(residents({}), BuildProfile::v133().phoneListFileLimit), &error) == 0) {
            std::printf("the site could not be made: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QSet<int> ten = every(kRecords / 10, 10);
    QSet<int> eleven = ten;
    eleven.insert(kRecords / 20);
    const QSet<int> tenMore = every(kRecords / 10, 10, kRecords / 40);
    const QString tenList = folder.filePath(QStringLiteral("ten.csv"));
    const QString elevenList = folder.filePath(QStringLiteral("eleven.csv"));
    const QString moreList = folder.filePath(QStringLiteral("more.csv"));
    QList<QStringList> more = residents(eleven);
    for (int i : tenMore)
        more[i][2] = QStringLiteral("888%1").arg(i);
    // The unit before the third sync: the eleven written, and the keypad's change in the fifth slot of ten more.
    QList<QStringList> keypad = residents(eleven);
    const int keypadAt = kRecords / 40 + 4 * (kRecords / 10);
    keypad[keypadAt][2] = QStringLiteral("6660000");
    const QString keypadUnit = folder.filePath(QStringLiteral("keypad.csv"));
    if (!writeList(tenList, residents(ten)) || !writeList(elevenList, residents(eleven)) || !writeList(moreList, more) ||
        !writeList(keypadUnit, keypad))
        return 1;

    int failures = 0;
    {
        QProcess simulator;
        if (!bench::startSimulator(simulator, device,
                                   {QStringLiteral("--paced"), QStringLiteral("--residents"), QString::number(kRecords)}))
            return 1;
        const Job first = runSync(tenList);
        say("10 changed of 1000, from the site's list", first, 12);
        const Job second = runSync(elevenList);
        say("1 more changed, from the list the first sync left", second, 9);
        failures += (first.status != 0) + (second.status != 0);
        simulator.terminate();
        simulator.waitForFinished(2000);
    }
    Job fallback;
    Job full;
    for (Job* job : {&fallback, &full}) {
        QProcess simulator;
        if (!bench::startSimulator(simulator, device, {QStringLiteral("--paced"), QStringLiteral("--load"), keypadUnit}))
            return 1;
        *job = runSync(moreList, job == &full ? QStringList{QStringLiteral("--full")} : QStringList{});
        failures += job->status != 0;
        simulator.terminate();
        simulator.waitForFinished(2000);
    }
    say("10 more, the keypad changed the 5th: downloads after all", fallback, full.seconds + 1);
    say("the same with --full", full, full.seconds + 1);
    // A slot read: "r", the address, the checksum and CR out, the record line back, and the read's polling.
    const double readMs = (1 + 3 + 2 + 1) * bench::kMsPerChar + (32 + 12 + 2 + 2) * bench::kMsPerChar;
    std::printf("the fallback cost %.2f s over --full, about %.1f slot reads of %.0f ms on the line\n",
                fallback.seconds - full.seconds, (fallback.seconds - full.seconds) * 1000.0 / readMs, readMs);
    return failures == 0 ? 0 : 1;
}
