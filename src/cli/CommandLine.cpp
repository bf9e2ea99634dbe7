#include "CommandLine.h"

#include "builds/BuildProfile.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "engine/DirectoryOps.h"
#include "engine/Engine.h"
#include "engine/EventOps.h"
#include "engine/LogOnSession.h"
#include "engine/SettingsOps.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Failure.h"
#include "link/PortDiagnosis.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "link/WholeFile.h"
#include "settings/ParameterRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vardex {

namespace {

const char* const kUsage = R"(Usage: vardex [options] COMMAND [FILE]

The Vardex Programmer on the command line: the window's transfers for scripts and for the laptop at the site.

Commands:
  ports                   list the serial ports the system has (with --json as JSON)
  backup FILE.csv         log on, download the directory, save it as a phone list, log off
  restore FILE.csv        upload a phone list: the whole WriteAllData (the unit's directory is replaced)
  sync FILE.csv           write only the records that differ from the unit's (no erase)
  check FILE.csv          report what in a phone list the unit will not take as it stands; no port needed
  settings-read FILE.sys  Read All, then save the parameter file
  settings-write FILE.sys open the parameter file, then write the gate codes, messages and parameters
  events FILE.Evt         download the event log and save it
  set-time                set the unit's clock from the computer's

Options:
  --port PORT             the serial port: a device path (/dev/ttyUSB0), COM1 to COM4, or COMn=PATH
  --pin PIN               the unit's PIN (or the environment variable VARDEX_PIN, which keeps it out of
                          the process list)
  --remote NUMBER         log on through a Hayes modem that dials NUMBER
  --profile NAME          the build to act as: V1.33 (default), V1.32 or V1.2.1 (or Vardexprj33, 31, 2)
  --yes                   answer Yes to every question (otherwise they are asked on the terminal)
  --json                  results on standard output as JSON
  --time-scale F          multiply every wait by F (1.0 is the unit's own timing)
  --trace FILE            write every byte sent and received (the PIN masked) to FILE
  --spreadsheet           read FILE.csv as a spreadsheet writes it (quotes, ';' or ',', UTF-8)
  --force                 restore or sync a list that check finds errors in (they are written as the unit
                          takes them)
  --partial               backup: save what arrived of an incomplete download (never over an existing file)
  --help, --version

Progress and messages go to standard error, results to standard output. Ctrl-C ends the transfer as Log Off
does: the unit is told ("x") and the port closed.

Exit status: 0 done; 2 bad command line; 3 the port cannot be opened or the device went away; 4 no reply
from the unit or the modem; 5 PIN refused; 6 transfer errors (the message says what the unit may now hold);
7 a file cannot be read or written; 8 a question answered No; 9 the file holds values the unit will not
take (check's errors, a bad parameter file); 130 Ctrl-C.
)";

std::atomic<bool> g_interrupted{false};

extern "C" void onInterrupt(int)
{
    g_interrupted = true;
}

// Ctrl-C and termination raise the flag and interrupt a read of the terminal (no SA_RESTART), so a
// question being asked ends at once.
void catchInterrupts()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#else
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#endif
}

// One line of standard input; false at its end or when Ctrl-C came.
bool readAnswer(QString* answer)
{
    QByteArray line;
#ifdef Q_OS_UNIX
    for (;;) {
        if (g_interrupted)
            return false;
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (c == '\n')
            break;
        line.append(c);
    }
    if (g_interrupted)
        return false;
#else
    line = QTextStream(stdin).readLine().toLocal8Bit();
#endif
    *answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return true;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO);
#else
    return false;
#endif
}

// Messages and questions on the terminal.
class TerminalDialogs final : public Dialogs
{
public:
    explicit TerminalDialogs(bool yes) : m_yes(yes) {}
    void message(const QString& text) override
    {
        m_last = oneLine(text);
        err() << m_last << Qt::endl;
    }
    bool question(const QString& text, QuestionKind) override { return ask(text, false); }
    // Asks on the terminal; an empty answer (or the end of input) takes `byDefault`. Ctrl-C answers No at
    // once, and every later question too.
    bool ask(const QString& text, bool byDefault)
    {
        if (g_interrupted)
            return false;
        err() << oneLine(text);
        if (m_yes) {
            err() << " yes" << Qt::endl;
            return true;
        }
        err() << (byDefault ? " [Y/n] " : " [y/N] ") << Qt::flush;
        QString answer;
        if (!readAnswer(&answer)) {
            err() << Qt::endl;
            return g_interrupted ? false : byDefault;
        }
        if (answer.isEmpty())
            return byDefault;
        return answer == QLatin1String("y") || answer == QLatin1String("yes");
    }
    // The last message the engine gave: the cause a failure's one line names.
    QString lastMessage() const { return m_last; }
    bool reviewUpload(const UploadReview& review, bool* downloadFirst) override
    {
        // The first changes of the details: a thousand "added" lines would scroll the question away. The
        // problems are in the summary already (all of them: vardex check).
        constexpr int kDetailLines = 40;
        QStringList details = review.details.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const qsizetype problems = details.indexOf(QStringLiteral("Problems:"));
        if (problems >= 0)
            details = details.mid(0, problems);
        err() << QString(review.summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
        for (const QString& line : details.mid(0, kDetailLines))
            err() << "  " << line << Qt::endl;
        if (details.size() > kDetailLines)
            err() << "  and " << details.size() - kDetailLines << " more" << Qt::endl;
        // As in the window, downloading and comparing first is the default.
        *downloadFirst =
            review.offerDownload && ask(QStringLiteral("Download the unit's list and keep a backup first?"), true);
        return *downloadFirst || question(QStringLiteral("Go on?"), QuestionKind::Confirmation);
    }
    QString openFileName(const FileDialogSpec&) override { return {}; }
    QString saveFileName(const FileDialogSpec&) override { return {}; }

    static QString oneLine(const QString& text)
    {
        return text.simplified(); // CR LF and runs of spaces become one space
    }

private:
    bool m_yes;
    QString m_last;
};

TerminalDialogs* g_prompts = nullptr;

// The engine's last message, to end a failure's line with its cause.
QString lastMessage()
{
    return g_prompts ? g_prompts->lastMessage() : QString();
}

// Status and progress on the error stream; a terminal gets one updating line for counts.
class StreamReporter final : public Reporter
{
public:
    void status(const QString& text) override
    {
        endCount();
        err() << text << Qt::endl;
    }
    void progress(int done, int total) override
    {
        if (done < 0 || total <= 0) {
            if (done < 0)
                endCount();
            return; // the download's ticks say nothing a person needs
        }
        if (stderrIsTerminal()) {
            err() << "\r" << done << "/" << total << Qt::flush;
            m_counting = true;
        } else if (done == total || done % 50 == 0) {
            err() << done << "/" << total << Qt::endl;
        }
    }

private:
    void endCount()
    {
        if (m_counting)
            err() << Qt::endl;
        m_counting = false;
    }
    bool m_counting = false;
};

struct Options
{
    QString command;
    QString file;
    QString port;
    QByteArray pin;
    QString remote;
    const BuildProfile* profile = &BuildProfile::v133();
    QString trace;
    bool yes = false;
    bool json = false;
    bool spreadsheet = false;
    bool force = false;
    bool partial = false;
};

const BuildProfile* profileNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("v1.33") || n == QLatin1String("vardexprj33") || n == QLatin1String("33"))
        return &BuildProfile::v133();
    if (n == QLatin1String("v1.32") || n == QLatin1String("vardexprj31") || n == QLatin1String("31"))
        return &BuildProfile::v132();
    if (n == QLatin1String("v1.2.1") || n == QLatin1String("vardexprj2") || n == QLatin1String("2"))
        return &BuildProfile::v121();
    return nullptr;
}

bool commandTakesFile(const QString& command)
{
    return command == QLatin1String("backup") || command == QLatin1String("restore") ||
           command == QLatin1String("sync") || command == QLatin1String("check") ||
           command == QLatin1String("settings-read") || command == QLatin1String("settings-write") ||
           command == QLatin1String("events");
}

int usageError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl << "Try 'vardex --help'." << Qt::endl;
    return kCliUsage;
}

// Parses the arguments; returns -1 to go on, or the exit status.
int parseArguments(const QStringList& args, Options& o)
{
    QStringList positional;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString arg = args.at(i);
        QString value;
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const bool hasInlineValue = arg.startsWith(QLatin1String("--")) && eq > 0;
        if (hasInlineValue) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        }
        auto takeValue = [&](QString* into) {
            if (hasInlineValue) {
                *into = value;
                return true;
            }
            if (i + 1 >= args.size())
                return false;
            *into = args.at(++i);
            return true;
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            out() << kUsage << Qt::flush;
            return kCliOk;
        }
        if (arg == QLatin1String("--version")) {
            out() << "vardex " << o.profile->versionTag.mid(1) << " (Vardex Programmer)" << Qt::endl;
            return kCliOk;
        }
        if (arg == QLatin1String("--yes") || arg == QLatin1String("-y")) {
            o.yes = true;
        } else if (arg == QLatin1String("--json")) {
            o.json = true;
        } else if (arg == QLatin1String("--spreadsheet")) {
            o.spreadsheet = true;
        } else if (arg == QLatin1String("--force")) {
            o.force = true;
        } else if (arg == QLatin1String("--partial")) {
            o.partial = true;
        } else if (arg == QLatin1String("--port") || arg == QLatin1String("--pin") ||
                   arg == QLatin1String("--remote") || arg == QLatin1String("--profile") ||
                   arg == QLatin1String("--time-scale") || arg == QLatin1String("--trace")) {
            QString v;
            if (!takeValue(&v) || v.isEmpty())
                return usageError(QStringLiteral("%1 needs a value").arg(arg));
            if (arg == QLatin1String("--port")) {
                o.port = v;
            } else if (arg == QLatin1String("--pin")) {
                o.pin = toCodePage(v);
            } else if (arg == QLatin1String("--remote")) {
                o.remote = v;
            } else if (arg == QLatin1String("--trace")) {
                o.trace = v;
            } else if (arg == QLatin1String("--profile")) {
                o.profile = profileNamed(v);
                if (!o.profile)
                    return usageError(QStringLiteral("unknown profile '%1' (V1.33, V1.32 or V1.2.1)").arg(v));
            } else {
                bool ok = false;
                const double factor = v.toDouble(&ok);
                if (!ok || !(factor > 0.0))
                    return usageError(QStringLiteral("--time-scale takes a positive number, not '%1'").arg(v));
                setTimeScale(factor);
            }
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return usageError(QStringLiteral("unknown option '%1'").arg(args.at(i)));
        } else {
            positional.append(arg);
        }
    }
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    o.command = positional.takeFirst();
    static const QStringList commands{
        QStringLiteral("ports"),         QStringLiteral("backup"),         QStringLiteral("restore"),
        QStringLiteral("settings-read"), QStringLiteral("settings-write"), QStringLiteral("events"),
        QStringLiteral("set-time"),      QStringLiteral("sync"),           QStringLiteral("check")};
    if (!commands.contains(o.command))
        return usageError(QStringLiteral("unknown command '%1'").arg(o.command));
    if (commandTakesFile(o.command)) {
        if (positional.isEmpty())
            return usageError(QStringLiteral("%1 needs a file name").arg(o.command));
        o.file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return usageError(QStringLiteral("unexpected '%1'").arg(positional.first()));
    if (o.command != QLatin1String("ports") && o.command != QLatin1String("check")) {
        if (o.port.isEmpty())
            return usageError(QStringLiteral("%1 needs --port").arg(o.command));
        if (o.pin.isEmpty())
            o.pin = qgetenv("VARDEX_PIN");
        if (o.pin.isEmpty())
            return usageError(QStringLiteral("%1 needs --pin (or VARDEX_PIN)").arg(o.command));
    }
    return -1;
}

int listPorts(const Options& o)
{
    const QList<PortListing> ports = listSerialPorts();
    if (o.json) {
        QJsonArray list;
        for (const PortListing& p : ports) {
            QJsonObject item{{QStringLiteral("name"), p.name},
                             {QStringLiteral("path"), p.path},
                             {QStringLiteral("stablePath"), p.stablePath},
                             {QStringLiteral("description"), p.description},
                             {QStringLiteral("manufacturer"), p.manufacturer},
                             {QStringLiteral("serialNumber"), p.serialNumber}};
            if (p.vendorId >= 0)
                item.insert(QStringLiteral("vendorId"), QStringLiteral("%1").arg(p.vendorId, 4, 16, QLatin1Char('0')));
            if (p.productId >= 0)
                item.insert(QStringLiteral("productId"),
                            QStringLiteral("%1").arg(p.productId, 4, 16, QLatin1Char('0')));
            list.append(item);
        }
        out() << QJsonDocument(list).toJson(QJsonDocument::Indented) << Qt::flush;
        return kCliOk;
    }
    if (ports.isEmpty())
        out() << "No serial ports found." << Qt::endl;
    for (const PortListing& p : ports) {
        out() << p.path;
        if (!p.description.isEmpty())
            out() << "  " << p.description;
        if (!p.manufacturer.isEmpty())
            out() << ", " << p.manufacturer;
        if (p.vendorId >= 0 && p.productId >= 0)
            out() << QStringLiteral("  [%1:%2]")
                         .arg(p.vendorId, 4, 16, QLatin1Char('0'))
                         .arg(p.productId, 4, 16, QLatin1Char('0'));
        if (!p.serialNumber.isEmpty())
            out() << "  serial " << p.serialNumber;
        out() << Qt::endl;
        if (!p.stablePath.isEmpty())
            out() << "    " << p.stablePath << Qt::endl;
    }
    return kCliOk;
}

// A device job: the engine, logged on, the command's work, logged off.
class Session
{
public:
    explicit Session(const Options& o) : m_options(o), m_engine(*o.profile, nullptr)
    {
        m_engine.setReporter(&m_reporter);
        // The port: COMn as it is, COMn=PATH pointed, or a device path (through COM2).
        SerialLayer* port = m_engine.link().port();
        if (parsePortOverride(o.port)) {
            port->setPortName(o.port.left(o.port.indexOf(QLatin1Char('='))));
        } else if (o.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && o.port.size() <= 5) {
            port->setPortName(o.port);
        } else {
            setPortOverride(2, o.port);
            port->selectPort(2);
        }
        m_devicePath = devicePathForPort(port->portName());
    }

    Engine& engine() { return m_engine; }

    // Logs on; the exit status when it failed, -1 when logged on.
    int logOn()
    {
        m_reporter.status(QStringLiteral("Logging on through %1").arg(m_devicePath));
        LogOnRequest request;
        request.pin = m_options.pin;
        request.remote = !m_options.remote.isEmpty();
        request.phone = toCodePage(m_options.remote);
        Engine::Operation operation(m_engine, QStringLiteral("Log On"));
        const LogOnResult result = LogOnUnit(m_engine, request);
        if (!m_engine.link().LostDevice.isEmpty())
            return lostDevice(QString());
        switch (result.outcome) {
        case LogOnOutcome::Connected:
            return -1;
        case LogOnOutcome::Cancelled:
            return kCliCancelled;
        case LogOnOutcome::PortNotOpened:
            err() << "vardex: " << diagnosePortFailure(m_devicePath, result.detail) << Qt::endl;
            return kCliPort;
        case LogOnOutcome::NoResponse:
            err() << "vardex: no reply from the unit on " << m_devicePath
                  << ". Check the cable, the unit's power and the port." << Qt::endl;
            return kCliNoReply;
        case LogOnOutcome::RemoteFailed:
            err() << "vardex: the modem did not connect to " << m_options.remote << " ("
                  << (result.detail.isEmpty() ? QStringLiteral("no answer") : result.detail)
                  << "). Check the number and the modem." << Qt::endl;
            return kCliNoReply;
        case LogOnOutcome::PinRefused:
            err() << "vardex: " << PinOutcomeText(result) << Qt::endl;
            return kCliPin;
        case LogOnOutcome::StillLoggedOn:
        case LogOnOutcome::PinUnanswered:
            err() << "vardex: " << PinOutcomeText(result) << Qt::endl;
            return kCliNoReply;
        case LogOnOutcome::NotConfirmed:
            err() << "vardex: the unit took the PIN but did not confirm the session; try again." << Qt::endl;
            return kCliNoReply;
        }
        return kCliNoReply;
    }

    void logOff() { m_engine.link().CloseLink(); }

    // The device went away: one line with what the operation had done, exit 3.
    int lostDevice(const QString& counts)
    {
        err() << "vardex: the link to " << m_engine.link().LostDevice
              << " was lost: the device went away (unplugged, or its other end closed)."
              << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << " Check the adapter and its cable, then try again." << Qt::endl;
        return kCliPort;
    }

    void cancel()
    {
        if (m_engine.busy())
            m_engine.cancel();
        m_engine.link().CloseLink();
    }

private:
    const Options& m_options;
    StreamReporter m_reporter;
    Engine m_engine;
    QString m_devicePath;
};

void printResult(const Options& o, const QJsonObject& result, const QString& text)
{
    if (o.json)
        out() << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
    else if (!text.isEmpty())
        out() << text << Qt::endl;
}

int fileError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl;
    return kCliFile;
}

int endStatus(OperationEnd end)
{
    switch (end) {
    case OperationEnd::Done:
        return kCliOk;
    case OperationEnd::Cancelled:
        return kCliCancelled;
    case OperationEnd::Stopped:
        return kCliStopped;
    case OperationEnd::Failed:
    case OperationEnd::Refused:
        break;
    }
    return kCliTransfer;
}

// What a command leaves for the end of the job: its status, the counts a cut operation reached and the one
// line that says why it failed.
struct Outcome
{
    int status = kCliOk;
    QString counts; // "k of n records written, ..." when the device went away or Ctrl-C came mid-way
    QString cause;  // the failure's one line, without "vardex: "
};

Outcome failed(int status, const QString& cause, const QString& counts = {})
{
    return {status, counts, cause};
}

// The failure line for an operation that did not end Done: Failed and Stopped name the engine's message.
Outcome ended(OperationEnd end, const QString& what, const QString& counts = {})
{
    const int status = endStatus(end);
    if (end == OperationEnd::Cancelled)
        return {status, counts, {}};
    if (end == OperationEnd::Stopped)
        return failed(status, QStringLiteral("%1 stopped: a question was answered No; nothing was changed.").arg(what));
    const QString said = lastMessage();
    return failed(status, QStringLiteral("%1 failed: %2").arg(what, said.isEmpty() ? QStringLiteral("the unit did not answer") : said),
                  counts);
}

Outcome backup(Session& s, const Options& o)
{
    const DirectoryDownload d = DownloadDirectory(s.engine());
    if (d.end != OperationEnd::Done)
        return ended(d.end, QStringLiteral("the download"));
    const BuildProfile& profile = s.engine().profile();
    const bool complete = d.complete;
    QJsonObject result{{QStringLiteral("command"), o.command},
                       {QStringLiteral("file"), o.file},
                       {QStringLiteral("records"), d.records},
                       {QStringLiteral("errors"), d.errors},
                       {QStringLiteral("complete"), complete},
                       {QStringLiteral("saved"), false}};
    // An incomplete list never takes the place of a good file: --partial keeps what arrived, in a new file.
    const bool save = complete || (o.partial && !QFile::exists(o.file));
    if (save) {
        QString error;
        if (!saveWholeFile(o.file, csv::write(s.engine().directoryTable(), profile.phoneListFileLimit), &error))
            return failed(kCliFile, error);
        result.insert(QStringLiteral("saved"), true);
    }
    printResult(o, result, complete ? QStringLiteral("%1 records saved to %2").arg(d.records).arg(o.file) : QString());
    if (complete)
        return {};
    const QString why =
        QStringLiteral("the download was incomplete: %1 records arrived (%2)")
            .arg(d.records)
            .arg(d.errors > 0               ? QStringLiteral("%1 damaged lines").arg(d.errors)
                 : d.communicationError ? QStringLiteral("the unit fell silent")
                                        : QStringLiteral("the reply was still coming at the time limit"));
    if (save)
        return failed(kCliTransfer, why + QStringLiteral("; what arrived was saved to %1.").arg(o.file));
    return failed(kCliTransfer, why + (o.partial ? QStringLiteral("; %1 exists and was left as it is.").arg(o.file)
                                                 : QStringLiteral("; nothing was saved (--partial saves what arrived).")));
}

// Reads a phone list as the window's Open does; the exit status when it cannot be used, else -1.
// Reads FILE as the program's phone list or, with --spreadsheet, as a spreadsheet's CSV; -1 when read.
int readList(const Options& o, MemTable& fields, csv::ReadResult* read)
{
    QFile file(o.file);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(QStringLiteral("cannot open %1: %2").arg(o.file, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fileError(QStringLiteral("cannot read %1: %2").arg(o.file, file.errorString()));
    const int limit = o.profile->phoneListFileLimit;
    *read = o.spreadsheet ? csv::readSpreadsheet(bytes, fields, limit) : csv::read(bytes, fields, limit);
    if (read->records.isEmpty())
        return fileError(QStringLiteral("%1 holds no phone-list records (is its first line the header?)").arg(o.file));
    return -1;
}

// The list goes into the table as it is, once checked: a list with errors (what the unit would store
// otherwise than the file says) is refused before the log-on unless --force; its problems are listed, and
// the changes are shown before anything is written.
int loadPhoneList(Engine& engine, const Options& o)
{
    engine.resetDirectoryTable();
    csv::ReadResult read;
    const int status = readList(o, engine.directoryTable(), &read);
    if (status >= 0)
        return status;
    MemTable& table = engine.directoryTable();
    const ListReport report = CheckReadList(read, table, engine.profile().digitsOnlyPhone);
    for (const ListProblem& p : report.problems)
        err() << "  " << o.file << (p.place.isEmpty() ? QString() : QLatin1Char(' ') + p.place) << ": "
              << (p.error ? "error: " : "note: ") << p.text << Qt::endl;
    if (report.hasErrors() && !o.force) {
        int errors = 0;
        for (const ListProblem& p : report.problems)
            errors += p.error ? 1 : 0;
        err() << "vardex: " << o.file << " holds " << errors
              << " value(s) the unit will not take as they stand (listed above); nothing was sent. Mend them, or "
                 "--force to write the list as the unit takes it."
              << Qt::endl;
        return kCliListErrors;
    }
    table.appendRecords(read.records);
    table.first();
    engine.flags().DirectoryInSync = false;
    return -1;
}

// "check": the report of Open, one problem a line; exit 9 when any is an error.
int checkList(const Options& o)
{
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    csv::ReadResult read;
    const int status = readList(o, fields, &read);
    if (status >= 0)
        return status;
    const ListReport report = CheckReadList(read, fields, o.profile->digitsOnlyPhone);
    if (o.json) {
        QJsonArray problems;
        for (const ListProblem& p : report.problems) {
            problems.append(QJsonObject{{QStringLiteral("place"), p.place},
                                        {QStringLiteral("error"), p.error},
                                        {QStringLiteral("text"), p.text}});
        }
        printResult(o,
                    {{QStringLiteral("command"), o.command},
                     {QStringLiteral("file"), o.file},
                     {QStringLiteral("records"), static_cast<int>(read.records.size())},
                     {QStringLiteral("problems"), problems}},
                    QString());
    } else {
        out() << QStringLiteral("%1: %2 records, %3 problem(s)")
                     .arg(o.file)
                     .arg(read.records.size())
                     .arg(report.problems.size())
              << Qt::endl;
        for (const ListProblem& p : report.problems)
            out() << (p.error ? "error: " : "note: ")
                  << (p.place.isEmpty() ? QString() : p.place + QStringLiteral(": ")) << p.text << Qt::endl;
    }
    return report.hasErrors() ? kCliListErrors : kCliOk;
}

Outcome sync(Session& s, const Options& o)
{
    const DirectorySync r = SyncDirectory(s.engine());
    if (r.end != OperationEnd::Done)
        return ended(r.end, QStringLiteral("Sync"), r.written + r.failed > 0 ? SyncCounts(r) : QString());
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("written"), r.written},
                 {QStringLiteral("unchanged"), r.unchanged},
                 {QStringLiteral("failed"), r.failed},
                 {QStringLiteral("leftOut"), r.leftOut}},
                SyncCounts(r));
    if (!r.complete())
        return failed(kCliTransfer, SyncCounts(r) + QStringLiteral(" The unit's list differs from the file: sync again."));
    return {};
}

Outcome restore(Session& s, const Options& o)
{
    const DirectoryUpload u = UploadDirectory(s.engine());
    const QString counts = UploadCounts(u) + QLatin1Char(' ') + UploadCutText(u);
    if (u.end != OperationEnd::Done) {
        // The erase was sent but never confirmed: the unit may hold anything from nothing to all it held.
        if (u.end == OperationEnd::Failed && u.eraseSent && !u.erased) {
            return failed(kCliTransfer,
                          QStringLiteral("the unit did not confirm the erase: its directory may be whole, part "
                                         "erased or empty.%1 Run restore again.")
                              .arg(u.backup.isEmpty() ? QString()
                                                      : QStringLiteral(" The list it held is kept in %1.").arg(u.backup)));
        }
        return ended(u.end, QStringLiteral("the upload"), u.erased ? counts : QString());
    }
    const int written = u.records - u.failed;
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("records"), written},
                 {QStringLiteral("failed"), u.failed},
                 {QStringLiteral("untried"), u.total - u.records - u.leftOut},
                 {QStringLiteral("leftOut"), u.leftOut},
                 {QStringLiteral("retried"), u.errors}},
                UploadCounts(u));
    if (!u.complete())
        return failed(kCliTransfer, QStringLiteral("the unit does not hold the whole list: %1 Check the line and run "
                                                   "restore again.")
                                        .arg(counts));
    return {};
}

Outcome settingsRead(Session& s, const Options& o)
{
    UnitSettings values;
    int filled = 0;
    const OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, values, &filled);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings read"));
    if (filled == 0)
        return failed(kCliTransfer, QStringLiteral("the settings read failed (%1); nothing was saved.").arg(lastMessage()));
    ParameterRecord record(s.engine().profile().parameterRecordLength);
    PackParameterRecord(values, record);
    QString error;
    if (!saveWholeFile(o.file, record.bytes(), &error))
        return failed(kCliFile, error);
    printResult(o, {{QStringLiteral("command"), o.command}, {QStringLiteral("file"), o.file}},
                QStringLiteral("settings saved to %1").arg(o.file));
    return {};
}


Outcome settingsWrite(Session& s, const Options& o, const UnitSettings& loaded)
{
    // The unit's settings first: what the file does not carry keeps the unit's value, and nothing is sent
    // unless every value can be written.
    UnitSettings current;
    int filled = 0;
    OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, current, &filled);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings read before the write"));
    if (filled == 0) {
        return failed(kCliTransfer,
                      QStringLiteral("the unit's settings could not be read first (%1); nothing was written.").arg(lastMessage()));
    }
    // The file's values over the unit's: the parameter file carries no ring count, so the unit's stays.
    UnitSettings values = loaded;
    values.parameters[kRingCountBox] = current.parameters.at(kRingCountBox);
    const QStringList problems = SettingsProblems(values, s.engine().profile());
    if (!problems.isEmpty())
        return failed(kCliListErrors, QStringLiteral("the unit would not take: %1; nothing was written.")
                                          .arg(problems.join(QStringLiteral("; "))));
    int codeFailures = 0;
    int messageFailures = 0;
    bool parametersFailed = false;
    end = WriteGateCodes(s.engine(), values, &codeFailures);
    if (end == OperationEnd::Done)
        end = WriteMessages(s.engine(), values, &messageFailures);
    if (end == OperationEnd::Done)
        end = WriteParameters(s.engine(), values, &parametersFailed);
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("the settings write"));
    const bool ok = codeFailures == 0 && messageFailures == 0 && !parametersFailed;
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("codeErrors"), codeFailures},
                 {QStringLiteral("messageErrors"), messageFailures},
                 {QStringLiteral("parametersFailed"), parametersFailed}},
                ok ? QStringLiteral("settings written") : QString());
    if (!ok) {
        return failed(kCliTransfer, QStringLiteral("the settings were written with errors: %1 code row(s), %2 "
                                                   "message(s)%3 did not hold. Run settings-write again.")
                                        .arg(codeFailures)
                                        .arg(messageFailures)
                                        .arg(parametersFailed ? QStringLiteral(" and the parameters") : QString()));
    }
    return {};
}

Outcome events(Session& s, const Options& o)
{
    const EventDownload d = DownloadEvents(s.engine());
    if (d.end != OperationEnd::Done)
        return ended(d.end, QStringLiteral("the event download"));
    if (!d.online)
        return failed(kCliTransfer, QStringLiteral("the event log did not come (Not on line); nothing was saved."));
    const int limit = s.engine().profile().eventFileLimit;
    const int saved = limit > 0 ? qMin(d.events, limit) : d.events;
    QString error;
    if (!saveWholeFile(o.file, EventFileBytes(d.clocks, s.engine().eventTable(), limit), &error))
        return failed(kCliFile, error);
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("events"), saved},
                 {QStringLiteral("read"), d.events},
                 {QStringLiteral("unitTime"), d.clocks.unitTime},
                 {QStringLiteral("unitDate"), d.clocks.unitDate}},
                QStringLiteral("%1 events saved to %2").arg(saved).arg(o.file));
    return {};
}

Outcome setTime(Session& s, const Options& o)
{
    const QDateTime now = QDateTime::currentDateTime();
    const OperationEnd end = SetUnitClock(s.engine());
    if (end != OperationEnd::Done)
        return ended(end, QStringLiteral("setting the clock"));
    const QString set = now.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    printResult(o, {{QStringLiteral("command"), o.command}, {QStringLiteral("time"), set}},
                QStringLiteral("the unit's clock was set to %1").arg(set));
    return {};
}

// Where a file is to be written, checked before the log-on: its folder is there and takes a new file.
bool checkWritable(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    if (!folder.exists()) {
        *error = QStringLiteral("cannot write %1: the folder %2 does not exist").arg(path, folder.path());
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("cannot write %1: it is a folder").arg(path);
        return false;
    }
    QTemporaryFile probe(folder.filePath(QStringLiteral(".vardex-XXXXXX")));
    if (!probe.open()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, probe.errorString());
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        *error = QStringLiteral("cannot write %1: it is read-only").arg(path);
        return false;
    }
    return true;
}

// The trace of the whole job, when asked for; a trace that cannot be written is said, not fatal.
void writeTrace(const Options& o, Engine& engine)
{
    if (o.trace.isEmpty())
        return;
    QString error;
    if (!saveWholeFile(o.trace, engine.link().trace().text().toUtf8(), &error))
        err() << "vardex: the trace was not written: " << error << Qt::endl;
}

int runDeviceCommand(const Options& o)
{
    // Files are read and checked, and the files to write are checked, before the port is touched: a bad or
    // unwritable file never logs on.
    const bool writesFile = o.command == QLatin1String("backup") || o.command == QLatin1String("settings-read") ||
                            o.command == QLatin1String("events");
    QString error;
    if (writesFile && !checkWritable(o.file, &error))
        return fileError(error);
    if (!o.trace.isEmpty() && !checkWritable(o.trace, &error))
        return fileError(error);

    Session session(o);
    Engine& engine = session.engine();
    UnitSettings loaded;
    if (o.command == QLatin1String("restore") || o.command == QLatin1String("sync")) {
        const int status = loadPhoneList(engine, o);
        if (status >= 0)
            return status;
    } else if (o.command == QLatin1String("settings-write")) {
        QFile file(o.file);
        if (!file.open(QIODevice::ReadOnly))
            return fileError(QStringLiteral("cannot open %1: %2").arg(o.file, file.errorString()));
        ParameterRecord record(o.profile->parameterRecordLength);
        if (!record.setBytes(file.readAll())) {
            return fileError(QStringLiteral("%1 is no parameter file: it is shorter than the %2 bytes of one")
                                 .arg(o.file)
                                 .arg(o.profile->parameterRecordLength));
        }
        UnpackParameterRecord(record, loaded);
        const QStringList problems = SettingsProblems(loaded, *o.profile, false);
        if (!problems.isEmpty()) {
            err() << "vardex: " << o.file << " holds values the unit will not take: "
                  << problems.join(QStringLiteral("; ")) << "; nothing was sent." << Qt::endl;
            return kCliListErrors;
        }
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
        writeTrace(o, engine);
        return g_interrupted ? kCliCancelled : status;
    }
    Outcome outcome;
    try {
        if (o.command == QLatin1String("backup"))
            outcome = backup(session, o);
        else if (o.command == QLatin1String("restore"))
            outcome = restore(session, o);
        else if (o.command == QLatin1String("sync"))
            outcome = sync(session, o);
        else if (o.command == QLatin1String("settings-read"))
            outcome = settingsRead(session, o);
        else if (o.command == QLatin1String("settings-write"))
            outcome = settingsWrite(session, o, loaded);
        else if (o.command == QLatin1String("events"))
            outcome = events(session, o);
        else
            outcome = setTime(session, o);
    } catch (const Failure& failure) {
        outcome = failed(kCliTransfer, TerminalDialogs::oneLine(failure.text()));
    }
    session.logOff();
    writeTrace(o, engine);
    // One line names the cause: the device gone, Ctrl-C, or the command's own failure.
    if (!engine.link().LostDevice.isEmpty())
        return session.lostDevice(outcome.counts);
    if (g_interrupted) {
        err() << "vardex: cancelled; the unit was logged off."
              << (outcome.counts.isEmpty() ? QString() : QLatin1Char(' ') + outcome.counts) << Qt::endl;
        return kCliCancelled;
    }
    if (!outcome.cause.isEmpty())
        err() << "vardex: " << outcome.cause << Qt::endl;
    return outcome.status;
}

} // namespace

int runCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vardex"));
    if (!applyTimeScaleFromEnvironment())
        return usageError(QStringLiteral("VARDEX_TIME_SCALE must be a positive number"));
    Options options;
    const int parsed = parseArguments(app.arguments(), options);
    if (parsed >= 0)
        return parsed;
    if (options.command == QLatin1String("ports"))
        return listPorts(options);
    if (options.command == QLatin1String("check"))
        return checkList(options);

    TerminalDialogs prompts(options.yes);
    setDefaultDialogs(&prompts);
    g_prompts = &prompts;
    g_interrupted = false;
    catchInterrupts();
    const int status = runDeviceCommand(options);
    setDefaultDialogs(nullptr);
    g_prompts = nullptr;
    return status;
}

} // namespace vardex
