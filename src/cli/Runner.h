#pragma once

#include "CommandLine.h"
#include "builds/BuildProfile.h"
#include "directory/PhoneListCsv.h"
#include "engine/DirectoryOps.h"
#include "engine/Engine.h"
#include "engine/SettingsOps.h"
#include "link/DialogSeam.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>

#include <atomic>

// What every `vardex` command shares: the options, the terminal, the session with the unit, and how a
// command's end becomes one line and an exit status. Each command has a file of its own (Commands.h).
namespace vardex::cli {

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
    bool quiet = false;    // no progress lines
    bool spreadsheet = false;
    bool force = false;
    bool partial = false;
    bool keepUnit = false; // sync, resume: a slot both the keypad and the list changed keeps the unit's version
    bool keepMine = false; // ... or the list's
    bool full = false;     // sync: download the unit's list even where the site's latest list could stand for it
    bool thisUnit = false; // resume: the user says the unit answering is the journal's, where too few slots tell
    QString base;          // sync: the phone list the file was edited from
    QString site;          // the site whose connection and profile a device command uses
    QString database;      // the site database (SiteStore::open); empty for the default
    QString note;          // site add, site edit
    QString newName;       // site edit --name
    QStringList given;     // the options given, for site edit (which fields change)
    QString subcommand;    // site: add, list, ...
    QStringList args;      // site: what follows the subcommand
    bool all = false;      // site backup: every site
    int jobs = 0;          // site backup: at most this many devices at once (0: one per device)
    QString into;          // site backup: a folder for the phone lists (else only the automatic backups)
    QString report;        // site backup: a folder for the night's report
    QStringList with;      // site backup: "settings", "events": downloaded after each site's phone list
    QString html;          // site report: the page's file
    int days = 7;          // site report: how many days of nights it shows per site
    QString from, to;      // site events: the days (YYYY-MM-DD) from and to, both included
    QString room, relay;   // site events: only this room, only this relay
    bool perDay = false;   // site events: the count of each day in place of the events
    bool rememberPin = false; // site add: keep the PIN in the system keyring
    ConflictRule conflictRule() const
    {
        return keepUnit ? ConflictRule::KeepUnit : keepMine ? ConflictRule::KeepMine : ConflictRule::Refuse;
    }
};

// Ctrl-C or termination came (the handler only raises it).
extern std::atomic<bool> g_interrupted;
// Installs the handlers so that a question being asked ends at once (no SA_RESTART).
void catchInterrupts();
// One line of standard input; false at its end or when Ctrl-C came.
bool readAnswer(QString* answer);

QTextStream& err();
QTextStream& out();
// Bytes to standard output as they are (a file's code page, not text).
void writeOut(const QByteArray& bytes);
// With --json, the command's result (printResult) or, when it printed none, {"error": "...", "status": N}, with
// the status and the "vardex: " line said last added: every result says how the run ended.
void printFailureAsJson(const Options& o, int status);
bool stderrIsTerminal();
bool stdinIsTerminal();
// The exit status once the result is out: a result that could not be written (a full disk, a closed pipe) is
// a failure, said in one line (7), whatever the command reached.
int resultWriteStatus(int status);
// Why standard output did not take everything written to it; empty while it did.
QString standardOutputError();
// A path as one line says it: as it is, or quoted with its control characters written out (\n).
QString quotedPath(const QString& path);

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
        if (!stdinIsTerminal()) // the answer came from a pipe: the question's line ends here, not in the next
            err() << answer << Qt::endl;
        if (answer.isEmpty())
            return byDefault;
        return answer == QLatin1String("y") || answer == QLatin1String("yes");
    }
    // The last message the engine gave: the cause a failure's one line names.
    QString lastMessage() const { return m_last; }
    ReviewAnswer reviewUpload(const UploadReview& review) override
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
        // As in the window, downloading and comparing first is the default. The other way is the user's own
        // command to give (vardex sync): the one given here goes on or stops.
        ReviewAnswer answer;
        answer.downloadFirst =
            review.offerDownload && ask(QStringLiteral("Download the unit's list and keep a backup first?"), true);
        answer.go = answer.downloadFirst || question(QStringLiteral("Go on?"), QuestionKind::Confirmation);
        return answer;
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

// Status and progress on the error stream. A terminal gets one line that updates itself ("312 of 1000
// records, 1 min 5 s left"); a file or a pipe a line at every tenth of the way (every 100 items when the end
// is not known). --quiet leaves the progress out and keeps the status lines.
class StreamReporter final : public Reporter
{
public:
    explicit StreamReporter(bool quiet) : m_quiet(quiet) {}
    void status(const QString& text) override
    {
        endCount();
        err() << text << Qt::endl;
    }
    void counted(const Progress& progress) override
    {
        if (!progress.running()) {
            endCount();
            m_lastStep = 0;
            return;
        }
        if (m_quiet)
            return;
        const QString text = progress.text();
        if (stderrIsTerminal()) {
            // Spaces over what a longer line before left.
            err() << "\r" << text.leftJustified(m_shown) << Qt::flush;
            m_shown = static_cast<int>(text.size());
            m_counting = true;
            return;
        }
        const int step = progress.total > 0 ? progress.percent() / 10 : progress.done / 100;
        if (progress.done > 0 && step > m_lastStep) {
            m_lastStep = step;
            err() << text << Qt::endl;
        }
    }

private:
    void endCount()
    {
        if (m_counting)
            err() << Qt::endl;
        m_counting = false;
        m_shown = 0;
    }
    bool m_quiet;
    bool m_counting = false;
    int m_shown = 0;
    int m_lastStep = 0;
};


// The terminal's dialogs for the whole run, and the last message the engine gave through them (a failure's
// line ends with its cause).
void setPrompts(TerminalDialogs* prompts);
QString lastMessage();

// A device job: the engine, logged on, the command's work, logged off.
class Session
{
public:
    explicit Session(const Options& o);

    Engine& engine() { return m_engine; }
    // Logs on; the exit status when it failed, -1 when logged on.
    int logOn();
    void logOff() { m_engine.link().CloseLink(); }
    // The link went off line by itself: one line with what the operation had done; exit 3 when the device went
    // away, 6 when a reply was too long to be the unit's.
    int lineFailure(const QString& counts);
    void cancel();

private:
    const Options& m_options;
    StreamReporter m_reporter;
    Engine m_engine;
    QString m_devicePath;
};

// What a command leaves for the end of the job: its status, the counts a cut operation reached and the one
// line that says why it failed.
struct Outcome
{
    int status = kCliOk;
    QString counts; // "k of n records written, ..." when the device went away or Ctrl-C came mid-way
    QString cause;  // the failure's one line, without "vardex: "
};

Outcome failed(int status, const QString& cause, const QString& counts = {});
// The failure line for an operation that did not end Done: Failed and Stopped name the engine's message.
Outcome ended(OperationEnd end, const QString& what, const QString& counts = {});
int endStatus(OperationEnd end);

void printResult(const Options& o, const QJsonObject& result, const QString& text);
// One more field of the result printResult was given (none when there is none).
void addToResult(const QString& key, const QJsonValue& value);
int fileError(const QString& text);
// A malformed command line: the line and the way to the help, exit 2.
int usageError(const QString& text);
// Where a file is to be written, checked before the log-on: its folder is there and takes a new file.
bool checkWritable(const QString& path, QString* error);
// Reads FILE as the program's phone list or, with --spreadsheet, as a spreadsheet's CSV (its columns recognised
// by their headers, `mapping` and `changes` getting the lines that say how it was read); -1 when read, else
// the exit status.
int readList(const Options& o, MemTable& fields, csv::ReadResult* read, QStringList* mapping = nullptr,
             QStringList* changes = nullptr);

// One device job as a command sees it: the options, the session, and what the command read before the
// log-on.
struct Job
{
    const Options& options;
    Session& session;
    UnitSettings settings; // settings-write: the parameter file's values
    QByteArray settingsText; // settings-write, settings-diff: a settings text (FILE.txt), checked
};

// A settings file is read as text when its name ends in .txt; any other is a parameter file (.sys).
bool isSettingsText(const QString& file);

} // namespace vardex::cli
