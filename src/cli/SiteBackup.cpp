// vardex site backup --all | NAME...: the night's batch, each site's backup a `vardex` of its own.
#include "Commands.h"

#include "CliTr.h"
#include "engine/Backups.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"
#include "sites/NightReport.h"
#include "sites/SiteStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace vardex::cli {

namespace {

// One site's backup in a `vardex` of its own: what it reported.
struct BatchJob
{
    Site site;
    QString file;
    QDateTime started; // UTC; null until its turn came
    int status = -1;
    int records = 0;
    qint64 ms = 0;
    QString cause;
    bool saved = false;   // the list is in its file
    bool history = false; // and it joined the site's history
    // --with: the downloads after the backup, each a `vardex --site NAME COMMAND FILE` of its own ("events",
    // "settings-read"), and what went wrong in them ("events: no reply ...").
    QList<QStringList> more;
    QStringList moreFailed;

    // Saved, but not in the history: the transfer itself went well.
    bool onlyHistoryLost() const { return status == kCliDatabase && saved && !history; }
    QString said() const
    {
        if (status == kCliOk && !moreFailed.isEmpty())
            return CliTr::tr("%1 records; %2").arg(records, 5).arg(moreFailed.join(QStringLiteral("; ")));
        if (status == kCliOk)
            return CliTr::tr("%1 records").arg(records, 5);
        if (onlyHistoryLost())
            return CliTr::tr("%1 records, file saved, history not stored: %2").arg(records, 5).arg(cause);
        return CliTr::tr("FAILED: %1").arg(cause);
    }
};

// What a site's `vardex --json backup` ended with: its result as JSON (status, error, records, saved, history),
// else, from a program that printed none, its last "vardex:" line and how it ended.
void takeChildResult(BatchJob& job, int code, QProcess::ExitStatus how, const QByteArray& out, const QByteArray& errors)
{
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    job.status = how == QProcess::NormalExit ? code : kCliTransfer;
    job.records = result.value(QStringLiteral("records")).toInt();
    job.saved = result.value(QStringLiteral("saved")).toBool();
    job.history = result.value(QStringLiteral("history")).toBool();
    job.cause = result.value(QStringLiteral("error")).toString();
    if (job.status != kCliOk && job.cause.isEmpty()) {
        for (const QByteArray& line : errors.split('\n')) {
            if (line.startsWith("vardex: "))
                job.cause = QString::fromLocal8Bit(line.mid(8));
        }
    }
    if (job.status != kCliOk && job.cause.isEmpty()) {
        job.cause = how == QProcess::NormalExit ? QStringLiteral("it ended with status %1").arg(code)
                                                : QStringLiteral("it was killed (a crash or a signal)");
    }
}

// The report folder, made (owner only) where it is not there yet; why it cannot be, else empty.
QString makeReportFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder))
        return folderProblem(CliTr::tr("the report "), folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return {};
}

} // namespace

void pauseScaled(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(qMax(1, static_cast<int>(ms * timeScale())), &wait, &QEventLoop::quit);
    wait.exec();
}

// site backup --all | NAME...: each site's backup by a `vardex --site NAME backup` of its own, so every
// unit has its own engine and port. Sites that share a serial device (or a modem) run one after another;
// up to --jobs devices at once (all of them by default). Its automatic backup and its snapshot are what a
// site's backup leaves; --into also keeps the phone lists there.
int batchBackup(const Options& o, SiteStore& store)
{
    QList<Site> chosen;
    if (o.all) {
        QString error;
        chosen = store.sites(&error);
        if (!error.isEmpty())
            return databaseError(error);
    } else {
        for (const QString& name : o.args) {
            QString error;
            const std::optional<Site> s = store.site(name, &error);
            if (!s)
                return fileError(error);
            chosen.append(*s);
        }
    }
    if (chosen.isEmpty())
        return usageError(o.all ? CliTr::tr("there are no sites to back up")
                                : CliTr::tr("site backup --all, or site backup NAME..."));
    const QByteArray pin = o.pin.isEmpty() ? qgetenv("VARDEX_PIN") : o.pin;
    for (const Site& s : chosen) {
        if (pin.isEmpty() && !s.rememberPin)
            return usageError(
                CliTr::tr("site backup needs --pin (or VARDEX_PIN): \"%1\" has no PIN in the keyring").arg(s.name));
    }
    QTemporaryDir scratch;
    // A report folder that cannot be made costs the report, never the night's backups.
    const QString reportProblem = o.report.isEmpty() ? QString() : makeReportFolder(o.report);
    if (!reportProblem.isEmpty())
        err() << CliTr::tr("Note: %1; the sites are backed up all the same, without a report.").arg(reportProblem)
              << Qt::endl;
    const QString keptFolder = !o.report.isEmpty() && reportProblem.isEmpty() ? o.report : Backups::root();
    storeKeptRuns(store, {keptFolder});
    const QDateTime batchStart = QDateTime::currentDateTimeUtc();
    if (!o.into.isEmpty()) {
        if (const QString problem = folderProblem({}, o.into); !problem.isEmpty())
            return fileError(problem);
    }

    // A queue per device, in name order.
    QMap<QString, QList<int>> byDevice;
    QList<BatchJob> jobs;
    for (const Site& s : chosen) {
        const QString canonical = QFileInfo(s.port).canonicalFilePath();
        byDevice[canonical.isEmpty() ? s.port : canonical].append(static_cast<int>(jobs.size()));
        const QString folder = o.into.isEmpty() ? scratch.path() : o.into;
        BatchJob job;
        job.site = s;
        job.file = QDir(folder).filePath(Backups::siteFileStem(s.id, s.name) + QStringLiteral(".csv"));
        const QString stem = QDir(scratch.path()).filePath(Backups::siteFileStem(s.id, s.name));
        if (o.with.contains(QStringLiteral("settings")))
            job.more.append({QStringLiteral("settings-read"), stem + QStringLiteral(".sys")});
        if (o.with.contains(QStringLiteral("events")))
            job.more.append({QStringLiteral("events"), stem + QStringLiteral(".Evt")});
        jobs.append(job);
    }
    QList<QList<int>> queues = byDevice.values();
    const int parallel = o.jobs > 0 ? o.jobs : static_cast<int>(queues.size());

    g_interrupted = false;
    catchInterrupts(); // SIGTERM, Ctrl-C: the batch stops, below
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!pin.isEmpty()) // else each site's own from the keyring
        env.insert(QStringLiteral("VARDEX_PIN"), QString::fromLatin1(pin)); // not on the command line: ps shows that
    // The database by the environment, which only this user can read: a command line is shown to every user
    // of the machine, with a PostgreSQL URL's password in it.
    if (!o.database.isEmpty())
        env.insert(QStringLiteral("VARDEX_DATABASE"), o.database);
    QEventLoop loop;
    StreamReporter reporter(o.quiet);
    ProgressMeter meter(reporter, QStringLiteral("sites"), static_cast<int>(jobs.size()));
    int ended = 0;
    // Runs one site's backup, then its further downloads (--with) while the unit answers; `then` once all
    // have ended and been said. `step` 0 is the backup.
    std::function<void(int, int, std::function<void()>)> startJob = [&](int index, int step, const std::function<void()>& then) {
        BatchJob& job = jobs[index];
        auto* process = new QProcess(&loop);
        process->setProcessEnvironment(env);
        process->setProgram(QCoreApplication::applicationFilePath());
        process->setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(timeScale()), QStringLiteral("--json"),
                                          QStringLiteral("--site"), job.site.name} +
                              (step == 0 ? QStringList{QStringLiteral("backup"), job.file} : job.more.at(step - 1)));
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        if (step == 0)
            job.started = QDateTime::currentDateTimeUtc();
        const auto finish = [&, index, then] {
            BatchJob& j = jobs[index];
            err() << j.site.name << ": " << j.said().simplified()
                  << QStringLiteral(" (%1 s)").arg(j.ms / 1000.0, 0, 'f', 1) << Qt::endl;
            meter.at(++ended);
            QMetaObject::invokeMethod(&loop, then, Qt::QueuedConnection);
        };
        QObject::connect(process, &QProcess::finished, &loop, [&, process, clock, index, step, then, finish](int code, QProcess::ExitStatus how) {
            BatchJob& j = jobs[index];
            j.ms += clock->elapsed();
            if (step == 0) {
                takeChildResult(j, code, how, process->readAllStandardOutput(), process->readAllStandardError());
            } else {
                BatchJob more;
                takeChildResult(more, code, how, process->readAllStandardOutput(), process->readAllStandardError());
                const QString what = j.more.at(step - 1).first();
                if (more.status == kCliDatabase && j.status == kCliOk) { // done, but not in the site's history
                    j.status = kCliDatabase;
                    j.history = false;
                    j.cause = QStringLiteral("%1: %2").arg(what, more.cause);
                } else if (more.status == kCliDatabase) {
                    j.cause += QStringLiteral("; %1: %2").arg(what, more.cause);
                } else if (more.status != kCliOk) {
                    j.moreFailed.append(QStringLiteral("%1 FAILED: %2").arg(what, more.cause));
                }
            }
            process->deleteLater();
            // A unit that did not take the backup is not asked again tonight (one whose history was not
            // stored did: its downloads go on).
            if (step < j.more.size() && (j.status == kCliOk || j.onlyHistoryLost()) && !g_interrupted)
                startJob(index, step + 1, then);
            else
                finish();
        });
        QObject::connect(process, &QProcess::errorOccurred, &loop, [&, index, then](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            jobs[index].status = kCliTransfer;
            jobs[index].cause = QStringLiteral("vardex could not be started");
            meter.at(++ended);
            QMetaObject::invokeMethod(&loop, then, Qt::QueuedConnection);
        });
        if (step == 0)
            err() << job.site.name << ": " << CliTr::tr("backing up through %1").arg(connectionText(job.site))
                  << Qt::endl;
        process->start();
    };
    // Each of `parallel` lanes works through one device's queue, then takes the next device's. Once the batch
    // is told to stop (SIGTERM from a timer's stop, Ctrl-C), no site is begun and those running end as on
    // their own SIGTERM: each logs its unit off.
    qsizetype nextQueue = 0;
    int lanes = qMin<int>(parallel, static_cast<int>(queues.size()));
    std::function<void(QList<int>*)> runQueue = [&](QList<int>* queue) {
        if (!queue->isEmpty() && !g_interrupted) {
            startJob(queue->takeFirst(), 0, [&runQueue, queue] { runQueue(queue); });
        } else if (nextQueue < queues.size() && !g_interrupted) {
            runQueue(&queues[nextQueue++]);
        } else if (--lanes == 0) {
            loop.quit();
        }
    };
    QTimer stopWatch;
    stopWatch.setInterval(50);
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
        if (!g_interrupted)
            return;
        stopWatch.stop();
        for (QProcess* running : loop.findChildren<QProcess*>()) {
            if (running->state() != QProcess::NotRunning)
                running->terminate();
        }
    });
    stopWatch.start();
    const int startLanes = lanes;
    for (int lane = 0; lane < startLanes; ++lane)
        runQueue(&queues[nextQueue++]);
    loop.exec();
    stopWatch.stop();

    QJsonArray rows;
    int failures = 0;
    int historyLost = 0;
    int notReached = 0;
    out().setFieldAlignment(QTextStream::AlignLeft);
    for (BatchJob& j : jobs) {
        if (j.status < 0) { // never begun: the batch was stopped first
            j.status = kCliCancelled;
            j.cause = QStringLiteral("not reached: the batch was stopped");
            ++notReached;
        } else if (j.onlyHistoryLost())
            ++historyLost;
        else if (j.status != kCliOk || !j.moreFailed.isEmpty())
            ++failures;
        rows.append(QJsonObject{{QStringLiteral("site"), j.site.name},
                                {QStringLiteral("status"), j.status},
                                {QStringLiteral("records"), j.records},
                                {QStringLiteral("saved"), j.saved},
                                {QStringLiteral("history"), j.history},
                                {QStringLiteral("seconds"), j.ms / 1000.0},
                                {QStringLiteral("error"), j.status == kCliOk ? j.moreFailed.join(QStringLiteral("; ")) : j.cause}});
        if (!o.json) {
            out() << qSetFieldWidth(24) << j.site.name << qSetFieldWidth(0) << "  " << j.said()
                  << QStringLiteral("  %1 s").arg(j.ms / 1000.0, 0, 'f', 1) << Qt::endl;
        }
    }
    if (o.json)
        out() << QJsonDocument(rows).toJson(QJsonDocument::Compact) << Qt::endl;
    // One line: the failed backups, and those whose file was saved but whose history was not stored.
    QStringList said;
    // What each site's part came to, for the report of this night and the nights after.
    QList<SiteRun> runs;
    for (const BatchJob& j : jobs) {
        SiteRun r;
        r.site = j.site.id;
        r.batch = batchStart;
        r.started = j.started;
        r.ms = j.ms;
        r.status = j.status;
        r.records = j.records;
        r.saved = j.saved;
        r.history = j.history;
        r.error = j.status == kCliOk ? j.moreFailed.join(QStringLiteral("; ")) : j.cause;
        runs.append(r);
    }
    // The database may have gone and come back while the sites were backed up: reconnected and tried again;
    // still away, the results are kept in a file the next batch stores.
    QString runsError;
    const bool runsKept = storeRetrying(store, runs, &runsError);
    QString unstored;
    if (!runsKept) {
        QString keptError;
        const QString kept = keepRuns(runs, keptFolder, batchStart, &keptError);
        unstored = kept.isEmpty() ? QStringLiteral("the night's results (%1; nor could they be kept: %2)").arg(runsError, keptError)
                                  : QStringLiteral("the night's results (%1); kept in %2 for the next batch to store")
                                        .arg(runsError, quotedPath(kept));
        said.append(unstored);
    }
    // The report: from the database with the nights before; where it cannot be read, from what this batch knows.
    QString reportFile;
    int reported = kCliOk;
    if (!reportProblem.isEmpty()) {
        reported = kCliFile;
        said.append(CliTr::tr("no report: %1").arg(reportProblem));
    } else if (!o.report.isEmpty()) {
        QString error;
        std::optional<NightReport> report =
            runsKept ? makeNightReport(store, QDateTime::currentDateTimeUtc(), o.days, &error) : std::nullopt;
        if (!report) {
            report = batchOnlyReport(runs, chosen, batchStart, runsKept ? error : unstored);
            if (runsKept)
                said.append(CliTr::tr("the report says this night only: %1").arg(error));
        }
        reported = writeNightReport(o, *report, &reportFile);
    }
    if (!reportFile.isEmpty())
        err() << CliTr::tr("Report: %1 (and .json, .html)").arg(reportFile) << Qt::endl;
    if (g_interrupted)
        said.append(
            CliTr::tr("stopped: %1 of %n site(s) not reached", nullptr, static_cast<int>(jobs.size())).arg(notReached));
    if (failures > 0)
        said.append(CliTr::tr("%1 of %n site backup(s) failed", nullptr, static_cast<int>(jobs.size())).arg(failures));
    if (historyLost > 0)
        said.append(CliTr::tr("%1 of %n saved their file but not their history", nullptr, static_cast<int>(jobs.size()))
                        .arg(historyLost));
    if (!said.isEmpty())
        err() << "vardex: " << CliTr::tr("%1 (listed above).").arg(said.join(QStringLiteral("; "))) << Qt::endl;
    if (g_interrupted)
        return kCliCancelled;
    if (failures > 0)
        return kCliTransfer;
    if (historyLost > 0 || !runsKept)
        return kCliDatabase;
    return reported;
}

} // namespace vardex::cli
