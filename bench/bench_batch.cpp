// Backups of many sites at once: `vardex site backup --all` of N sites spread over P simulated units paced at
// 9600 8N2 (real time), one serial device each. Sites on one device go one after another, devices run side
// by side, so the goal is at most 1.05 x ceil(N/P) x one site's floor (log-on and download, as bench_cli).
//   bench_batch [sites [devices [records]]]   (6 sites, 3 devices, 100 records by default)
#include "BenchSupport.h"

#include "link/PumpWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vardex;

namespace {
double unitsMs(int units)
{
    return units * kMsPerWaitUnit;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sites = argc > 1 ? QByteArray(argv[1]).toInt() : 6;
    const int devices = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    const int records = argc > 3 ? QByteArray(argv[3]).toInt() : 100;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> units;
    for (int d = 0; d < devices; ++d) {
        units.push_back(std::make_unique<QProcess>());
        if (!bench::startSimulator(*units.back(), folder.filePath(QStringLiteral("unit%1").arg(d)),
                                   {QStringLiteral("--paced"), QStringLiteral("--residents"), QString::number(records)}))
            return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VARDEX_DATABASE"), folder.filePath(QStringLiteral("sites.sqlite")));
    env.insert(QStringLiteral("VARDEX_BACKUP_DIR"), folder.filePath(QStringLiteral("backups")));
    env.insert(QStringLiteral("VARDEX_PIN"), QStringLiteral("1234"));
    const auto vardex = [&](const QStringList& args) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(VARDEX_CLI_PATH), args);
        cli.waitForFinished(60 * 60 * 1000);
        return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    };
    for (int s = 0; s < sites; ++s) {
        if (vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Site %1").arg(s), QStringLiteral("--port"),
                    folder.filePath(QStringLiteral("unit%1").arg(s % devices))}) != 0)
            return 1;
    }

    qsizetype replyChars = 11 + 4;
    for (int i = 0; i < records; ++i)
        replyChars += 4 + 32 + QByteArray("Resident ").size() + QByteArray::number(i).size() + 4;
    const double logOnFloor = unitsMs(1000 + 1 + 1000 + 2000 + 1 + 4000 + 1 + 200 + 1 + 1000);
    const double downloadFloor = unitsMs(10 + 1) + qMax(unitsMs(300), replyChars * bench::kMsPerChar) + unitsMs(100);
    const double siteFloor = logOnFloor + downloadFloor + unitsMs(1);
    const int rounds = (sites + devices - 1) / devices;
    const double goal = 1.05 * rounds * siteFloor;

    QElapsedTimer clock;
    clock.start();
    const int status = vardex({QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all")});
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("site backup --all of %d sites over %d devices (%d records each), exit status %d: %.0f ms; one site's "
                "floor %.0f ms, %d round(s): %.0f ms; ratio %.4f (goal 1.05)\n",
                sites, devices, records, status, ms, siteFloor, rounds, rounds * siteFloor, ms / (rounds * siteFloor));
    for (auto& unit : units) {
        unit->terminate();
        unit->waitForFinished(2000);
    }
    return status == 0 && ms <= goal ? 0 : 1;
}
