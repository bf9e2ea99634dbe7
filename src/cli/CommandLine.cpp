#include "CommandLine.h"
#include "CliTr.h"
#include "builds/Language.h"

#include "Arguments.h"
#include "Commands.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/SerialServer.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteCheck.h"
#include "sites/SiteStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace vardex {

using namespace cli;

namespace {

// The trace of the whole job, when asked for. One that cannot be written fails a job that went well (7);
// a job that failed keeps its own cause, the trace's failure said as a note.
int writeTrace(const Options& o, Engine& engine, int status)
{
    if (o.trace.isEmpty())
        return status;
    QString error;
    if (saveWholeFile(o.trace, engine.link().trace().text().toUtf8(), &error))
        return status;
    if (status != kCliOk) {
        err() << CliTr::tr("Note: the trace was not written: %1").arg(error) << Qt::endl;
        return status;
    }
    err() << "vardex: " << CliTr::tr("the trace was not written: %1").arg(error) << Qt::endl;
    return kCliFile;
}

// Two outputs, or an output and an input, that are one file: the second write would take the first's place.
bool sameFile(const QString& a, const QString& b)
{
    // An empty name is an option that wasn't given, and "-" is a stream; neither can clash with a
    // file.
    if (a.isEmpty() || b.isEmpty() || a == QLatin1String("-") || b == QLatin1String("-"))
        return false;
    const QFileInfo x(a), y(b);
    // The canonical path follows symbolic links but is empty for a file that doesn't exist yet.
    // With both files present, a link and its target count as one; if either is missing, the
    // absolute paths are compared, which don't follow links.
    const QString cx = x.canonicalFilePath(), cy = y.canonicalFilePath();
    if (!cx.isEmpty() && !cy.isEmpty())
        return cx == cy;
    return x.absoluteFilePath() == y.absoluteFilePath();
}

// Runs a device command: its files checked before the port is touched (a bad or unwritable file never logs
// on), the log-on, the command, the log-off, and one line that names the cause of a failure.
int runDeviceCommand(const Builtin& command, const Options& o, SiteStore* store, const Site* site)
{
    QString error;
    if (command.writesFile && !(o.file == QLatin1String("-") && o.command == QLatin1String("backup")) &&
        !checkWritable(o.file, &error))
        return fileError(error);
    if (!o.trace.isEmpty() && !checkWritable(o.trace, &error))
        return fileError(error);
    if (sameFile(o.trace, o.file) || sameFile(o.trace, o.base))
        return usageError(
            CliTr::tr("--trace names %1, which the command reads or writes: give the trace a file of its own")
                .arg(quotedPath(o.trace)));

    Session session(o);
    Engine& engine = session.engine();
    // A site's backups and journal are filed under its id, and each complete transfer joins its history.
    std::optional<SiteHistory> history;
    if (site) {
        engine.siteId = site->id;
        engine.siteName = site->name;
        history.emplace(*store, site->id);
        engine.setHistory(&*history);
    }
    Job job{o, session, {}, {}};
    if (command.prepare) {
        const int status = command.prepare(job);
        if (status >= 0)
            return status;
    }

    // Ctrl-C: the signal handler only raises a flag; this timer turns it into a Log Off.
    QTimer interruptWatch;
    interruptWatch.setInterval(50);
    QObject::connect(&interruptWatch, &QTimer::timeout, [&session] {
        if (g_interrupted)
            session.cancel();
    });
    interruptWatch.start();

    int status = session.logOn();
    if (status >= 0) {
        if (g_interrupted) {
            err() << "vardex: " << CliTr::tr("cancelled during the log-on; the port was closed.") << Qt::endl;
            status = kCliCancelled;
        }
        return writeTrace(o, engine, status);
    }
    // Nothing is stored or written under a site but on its unit: another building behind its port is refused.
    if (site) {
        SiteCheck check;
        const OperationEnd end =
            engine.run(CliTr::tr("Reading the unit's slots"), [&] { check = CheckSiteUnit(engine, *store, *site); });
        if (end != OperationEnd::Done || !check.alike()) {
            session.logOff();
            if (end == OperationEnd::Cancelled || g_interrupted) {
                err() << "vardex: " << CliTr::tr("cancelled; the unit was logged off.") << Qt::endl;
                return writeTrace(o, engine, kCliCancelled);
            }
            if (engine.link().lineFailed())
                return writeTrace(o, engine, session.lineFailure(QString()));
            err() << "vardex: " << CliTr::tr("%1 Nothing was stored or written.").arg(check.text) << Qt::endl;
            if (!check.historyRead)
                return writeTrace(o, engine, kCliDatabase);
            return writeTrace(o, engine, check.likeness.read ? kCliOtherUnit : kCliNoReply);
        }
        engine.siteUnitChecked = true;
    }
    Outcome outcome;
    try {
        outcome = command.run(job);
    } catch (const Failure& failure) {
        outcome = failed(kCliTransfer, TerminalDialogs::oneLine(failure.text()));
    }
    session.logOff();
    // One line names the cause: the device gone, Ctrl-C, or the command's own failure.
    if (engine.link().lineFailed())
        return writeTrace(o, engine, session.lineFailure(outcome.counts));
    // A Ctrl-C that came once the command had done all it does (after a sync's last write) cancelled nothing.
    if (g_interrupted && outcome.status == kCliOk) {
        err() << CliTr::tr("Note: Ctrl-C came after %1 had ended; it completed.").arg(o.command) << Qt::endl;
    } else if (g_interrupted) {
        err() << "vardex: " << CliTr::tr("cancelled; the unit was logged off.")
              << (outcome.counts.isEmpty() ? QString() : QLatin1Char(' ') + outcome.counts) << Qt::endl;
        return writeTrace(o, engine, kCliCancelled);
    }
    // Under a site, a transfer is done once it joined the site's history too: a file saved without it is
    // said, never a success.
    if (site) {
        addToResult(QStringLiteral("history"), engine.historyNotStored.isEmpty());
        if (outcome.status == kCliOk && !engine.historyNotStored.isEmpty()) {
            outcome = failed(kCliDatabase, CliTr::tr("%1 completed, but the site's history was not stored: %2")
                                               .arg(o.command, engine.historyNotStored));
        }
    }
    if (!outcome.cause.isEmpty())
        err() << "vardex: " << outcome.cause << Qt::endl;
    return writeTrace(o, engine, outcome.status);
}

// A device command: the site named with --site (its port, modem, profile, PIN from the keyring), the
// terminal's prompts, the job.
int runDevice(const Builtin& command, Options& options)
{
    // --site: the site's connection and profile, and its history for what the command transfers.
    SiteStore store;
    std::optional<Site> site;
    if (!options.site.isEmpty()) {
        QString error;
        if (!options.database.isEmpty())
            store.refuseMissingFolder();
        const bool opened = store.open(options.database, &error);
        if (opened && store.created())
            store.importBackupFolders(&error); // the first use of sites on this computer
        bool missing = false;
        if (opened)
            site = store.site(options.site, &error, &missing);
        if (!site) {
            err() << "vardex: " << error << Qt::endl;
            return missing ? kCliFile : kCliDatabase;
        }
        options.port = site->port;
        options.remote = site->remote;
        options.profile = profileNamed(site->profile) ? profileNamed(site->profile) : &BuildProfile::v133();
        if (options.pin.isEmpty()) {
            std::optional<QByteArray> pin;
            if (site->rememberPin)
                pin = PinKeyring::read(site->name, &error);
            else
                error = CliTr::tr("the site's PIN is not remembered (site add --remember-pin keeps it in the keyring)");
            if (!pin || pin->isEmpty())
                return usageError(CliTr::tr("%1 needs --pin (or VARDEX_PIN): %2").arg(options.command, error));
            options.pin = *pin;
        }
    }

    TerminalDialogs prompts(options.yes);
    setDefaultDialogs(&prompts);
    setPrompts(&prompts);
    g_interrupted = false;
    catchInterrupts();
    const int status = runDeviceCommand(command, options, site ? &store : nullptr, site ? &*site : nullptr);
    setDefaultDialogs(nullptr);
    setPrompts(nullptr);
    return status;
}

} // namespace

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vardex"));
    // A --json run is read by a script: its one failure line, which the result carries as "error", is the
    // same in every language, and so are the lines beside it.
    installLanguage(app.arguments().contains(QStringLiteral("--json")) ? QStringLiteral("en") : QString());
    if (!applyTimeScaleFromEnvironment())
        return usageError(
            CliTr::tr("VARDEX_TIME_SCALE must be a number from %1 to %2").arg(kMinTimeScale).arg(kMaxTimeScale));
#ifdef Q_OS_UNIX
    // A reader that went away (backup - | head -1) is a write that failed, said as one: not a death by signal
    // with the unit still logged on.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    Options options;
    const int parsed = parseArguments(app.arguments(), options);
    if (parsed >= 0) {
        printFailureAsJson(options, parsed);
        return resultWriteStatus(parsed);
    }
    const Builtin& command = *builtinNamed(options.command);
    const int status = command.offline ? command.offline(options) : runDevice(command, options);
    printFailureAsJson(options, status);
    return resultWriteStatus(status);
}

} // namespace vardex
