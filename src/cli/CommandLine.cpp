#include "CommandLine.h"

#include "builds/BuildProfile.h"
#include "directory/DirectoryOps.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "events/EventOps.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/Engine.h"
#include "link/Failure.h"
#include "link/LogOnSession.h"
#include "link/PortDiagnosis.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "link/WholeFile.h"
#include "settings/ParameterRecord.h"
#include "settings/SettingsOps.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <atomic>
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
  --help, --version

Progress and messages go to standard error, results to standard output. Ctrl-C ends the transfer as Log Off
does: the unit is told ("x") and the port closed.

Exit status: 0 done; 2 bad command line; 3 the port cannot be opened; 4 no reply from the unit or the modem;
5 PIN refused; 6 transfer errors; 7 a file cannot be read or written; 8 a question answered No; 9 check
found errors in the list; 130 Ctrl-C.
)";

std::atomic<bool> g_interrupted{false};

extern "C" void onInterrupt(int)
{
    g_interrupted = true;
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
    void message(const QString& text) override { err() << oneLine(text) << Qt::endl; }
    bool question(const QString& text, QuestionKind) override
    {
        err() << oneLine(text);
        if (m_yes) {
            err() << " yes" << Qt::endl;
            return true;
        }
        err() << " [y/N] " << Qt::flush;
        QTextStream in(stdin);
        const QString answer = in.readLine().trimmed().toLower();
        return answer == QLatin1String("y") || answer == QLatin1String("yes");
    }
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
        *downloadFirst =
            review.offerDownload &&
            question(QStringLiteral("Download the unit's list and keep a backup first?"), QuestionKind::Confirmation);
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
};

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
            err() << "vardex: the unit refused the PIN. Check it and try again." << Qt::endl;
            return kCliPin;
        case LogOnOutcome::NotConfirmed:
            err() << "vardex: the unit took the PIN but did not confirm the session; try again." << Qt::endl;
            return kCliNoReply;
        }
        return kCliNoReply;
    }

    void logOff() { m_engine.link().CloseLink(); }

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
    case OperationEnd::Refused:
        break;
    }
    return kCliTransfer;
}

int backup(Session& s, const Options& o)
{
    const DirectoryDownload d = DownloadDirectory(s.engine());
    if (d.end != OperationEnd::Done)
        return endStatus(d.end);
    const BuildProfile& profile = s.engine().profile();
    QString error;
    if (!saveWholeFile(o.file, csv::write(s.engine().directoryTable(), profile.phoneListFileLimit), &error))
        return fileError(error);
    const bool complete = !d.communicationError && d.errors == 0;
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("records"), d.records},
                 {QStringLiteral("errors"), d.errors},
                 {QStringLiteral("complete"), complete}},
                QStringLiteral("%1 records saved to %2").arg(d.records).arg(o.file));
    if (!complete) {
        err() << "vardex: the download was incomplete (" << d.errors << " damaged lines"
              << (d.communicationError ? ", the unit fell silent" : "") << "); the file holds what arrived."
              << Qt::endl;
        return kCliTransfer;
    }
    return kCliOk;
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

// The list goes into the table as it is; what the unit will not take is shown, with the changes, before
// anything is written.
int loadPhoneList(Engine& engine, const Options& o)
{
    engine.resetDirectoryTable();
    csv::ReadResult read;
    const int status = readList(o, engine.directoryTable(), &read);
    if (status >= 0)
        return status;
    MemTable& table = engine.directoryTable();
    for (const ListProblem& p : CheckReadList(read, table, engine.profile().digitsOnlyPhone).problems)
        err() << "vardex: " << o.file << (p.place.isEmpty() ? QString() : QLatin1Char(' ') + p.place) << ": " << p.text
              << Qt::endl;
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

int sync(Session& s, const Options& o)
{
    const DirectorySync r = SyncDirectory(s.engine());
    if (r.end != OperationEnd::Done)
        return endStatus(r.end);
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("written"), r.written},
                 {QStringLiteral("unchanged"), r.unchanged},
                 {QStringLiteral("failed"), r.failed},
                 {QStringLiteral("leftOut"), r.leftOut}},
                SyncCounts(r));
    return r.complete() ? kCliOk : kCliTransfer;
}

int restore(Session& s, const Options& o)
{
    const DirectoryUpload u = UploadDirectory(s.engine());
    if (u.end != OperationEnd::Done)
        return endStatus(u.end);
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
    if (!u.complete()) {
        err() << "vardex: the unit does not hold the whole list: " << UploadCounts(u)
              << " Check the line and run restore again." << Qt::endl;
        return kCliTransfer;
    }
    return kCliOk;
}

int settingsRead(Session& s, const Options& o)
{
    UnitSettings values;
    int filled = 0;
    const OperationEnd end = ReadSettings(s.engine(), SettingsRead::All, values, &filled);
    if (end != OperationEnd::Done)
        return endStatus(end);
    if (filled == 0) {
        err() << "vardex: the settings read failed; nothing was saved." << Qt::endl;
        return kCliTransfer;
    }
    ParameterRecord record(s.engine().profile().parameterRecordLength);
    PackParameterRecord(values, record);
    if (!SaveParameterFile(record, o.file))
        return kCliFile; // the file routine has said why
    printResult(o, {{QStringLiteral("command"), o.command}, {QStringLiteral("file"), o.file}},
                QStringLiteral("settings saved to %1").arg(o.file));
    return kCliOk;
}

int settingsWrite(Session& s, const Options& o, const UnitSettings& loaded)
{
    UnitSettings values = loaded;
    int codeFailures = 0;
    int messageFailures = 0;
    bool parametersFailed = false;
    OperationEnd end = WriteGateCodes(s.engine(), values, &codeFailures);
    if (end == OperationEnd::Done)
        end = WriteMessages(s.engine(), values, &messageFailures);
    if (end == OperationEnd::Done)
        end = WriteParameters(s.engine(), values, &parametersFailed);
    if (end != OperationEnd::Done)
        return endStatus(end);
    const bool ok = codeFailures == 0 && messageFailures == 0 && !parametersFailed;
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("codeErrors"), codeFailures},
                 {QStringLiteral("messageErrors"), messageFailures},
                 {QStringLiteral("parametersFailed"), parametersFailed}},
                ok ? QStringLiteral("settings written") : QStringLiteral("settings written with errors"));
    return ok ? kCliOk : kCliTransfer;
}

int events(Session& s, const Options& o)
{
    const EventDownload d = DownloadEvents(s.engine());
    if (d.end != OperationEnd::Done)
        return endStatus(d.end);
    if (!d.online) {
        err() << "vardex: the event log did not come (Not on line); nothing was saved." << Qt::endl;
        return kCliTransfer;
    }
    QString error;
    if (!saveWholeFile(o.file, EventFileBytes(d.clocks, s.engine().eventTable(), s.engine().profile().eventFileLimit),
                       &error))
        return fileError(error);
    printResult(o,
                {{QStringLiteral("command"), o.command},
                 {QStringLiteral("file"), o.file},
                 {QStringLiteral("events"), d.events},
                 {QStringLiteral("unitTime"), d.clocks.unitTime},
                 {QStringLiteral("unitDate"), d.clocks.unitDate}},
                QStringLiteral("%1 events saved to %2").arg(d.events).arg(o.file));
    return kCliOk;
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
    Session session(o);
    Engine& engine = session.engine();

    // Files are read before the port is touched: a bad file never logs on.
    UnitSettings loaded;
    if (o.command == QLatin1String("restore") || o.command == QLatin1String("sync")) {
        const int status = loadPhoneList(engine, o);
        if (status >= 0)
            return status;
    } else if (o.command == QLatin1String("settings-write")) {
        ParameterRecord record(o.profile->parameterRecordLength);
        if (!LoadParameterFile(record, o.file))
            return kCliFile;
        UnpackParameterRecord(record, loaded);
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
    try {
        if (o.command == QLatin1String("backup"))
            status = backup(session, o);
        else if (o.command == QLatin1String("restore"))
            status = restore(session, o);
        else if (o.command == QLatin1String("sync"))
            status = sync(session, o);
        else if (o.command == QLatin1String("settings-read"))
            status = settingsRead(session, o);
        else if (o.command == QLatin1String("settings-write"))
            status = settingsWrite(session, o, loaded);
        else if (o.command == QLatin1String("events"))
            status = events(session, o);
        else {
            status = endStatus(SetUnitClock(engine));
            if (status == kCliStopped)
                status = kCliTransfer; // the unit did not confirm the time
        }
    } catch (const Failure& failure) {
        err() << "vardex: " << TerminalDialogs::oneLine(failure.text()) << Qt::endl;
        status = kCliTransfer;
    }
    session.logOff();
    writeTrace(o, engine);
    if (!engine.link().LostDevice.isEmpty()) {
        err() << "vardex: the link to " << engine.link().LostDevice
              << " was lost: the device went away. Check the adapter and its cable, then try again." << Qt::endl;
        return kCliTransfer;
    }
    if (g_interrupted) {
        err() << "vardex: cancelled; the unit was logged off." << Qt::endl;
        return kCliCancelled;
    }
    return status;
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
    g_interrupted = false;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    const int status = runDeviceCommand(options);
    setDefaultDialogs(nullptr);
    return status;
}

} // namespace vardex
