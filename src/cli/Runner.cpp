/*
 * Holds what the commands share: interrupt handling, standard input and output, the result of a
 * --json run, and the session that picks a port and logs on to the unit. Text for both output
 * streams passes through a WatchedStream, which escapes control characters and remembers the last
 * failure line and the first write error. With --json, printResult stores the result, addToResult
 * may extend it, and printFailureAsJson prints it last with the exit status. A Session chooses its
 * port when built, so logOn comes after that, and a lost link ends in lineFailure, which logs off.
 */
#include "Runner.h"

#include "engine/UnitLikeness.h"
#include "engine/UploadJournal.h"

#include "directory/SheetImport.h"
#include "engine/LogOnSession.h"
#include "link/CodePage.h"
#include "link/PortDiagnosis.h"
#include "link/QtSerialLayer.h"
#include "link/SerialServer.h"
#include "link/WholeFile.h"
#include "link/WireText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vardex::cli {

// Set by the signal handler and tested by readAnswer. Nothing in these functions clears it, so
// after one interrupt the later questions end at once too.
std::atomic<bool> g_interrupted{false};

namespace {
// Only sets the flag, because very little may be done inside a signal handler. Messages and the
// log-off are left to ordinary code.
extern "C" void onInterrupt(int)
{
    g_interrupted = true;
}
} // namespace

void catchInterrupts()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocked read() returns with EINTR, so readAnswer can see the flag. With
    // it, Ctrl-C at a question would go unnoticed until more input came.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr); // the terminal closed: log off as for Ctrl-C
#else
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#endif
}

// On Unix, false means interrupted. End of input or a read error still returns true with what was
// read so far, so a caller must expect an empty answer. The answer is trimmed and in lower case: "
// Yes " gives "yes".
bool readAnswer(QString* answer)
{
    QByteArray line;
#ifdef Q_OS_UNIX
    // One byte at a time and unbuffered: with piped answers nothing beyond the newline is taken,
    // and the next question finds its own line.
    for (;;) {
        if (g_interrupted)
            return false;
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        // Back to the top of the loop, where the flag decides: a signal that did not set it just
        // resumes the read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (c == '\n')
            break;
        line.append(c);
    }
    // The signal may come after the last byte was read; the answer is then dropped rather than
    // acted on.
    if (g_interrupted)
        return false;
#else
    line = QTextStream(stdin).readLine().toLocal8Bit();
#endif
    *answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return true;
}

namespace {

// A standard stream, watched: whether anything was written to it, and the last line that started "vardex: "
// (the one line a failure is said in), so that --json can give a failure as JSON too.
class WatchedStream final : public QIODevice
{
public:
    // The FILE is borrowed and never closed here.
    explicit WatchedStream(FILE* file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool used() const { return m_used; }
    QString lastFailure() const { return m_lastFailure; }
    // Why a write failed (a full disk, a closed pipe); empty while every byte went out.
    QString writeError() const { return m_writeError; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Text goes out with its control characters written as escapes (only line ends, the progress line's
    // return and tabs pass): a path, a name, a note or a stored error holding ESC or a C1 control cannot set
    // the terminal's title, colours or cursor. `raw` passes bytes as they are (a list to standard output).
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_raw)
            return writeBytes(data, size);
        QByteArray text;
        text.reserve(size);
        for (qint64 i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            const bool c1 = b == 0xC2 && i + 1 < size && static_cast<unsigned char>(data[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(data[i + 1]) <= 0x9F; // U+0080..U+009F in UTF-8
            if ((b < 0x20 && b != '\n' && b != '\r' && b != '\t') || b == 0x7F) {
                // Padded to two digits, so that byte 7 shows as \x07 and ESC as \x1b.
                text += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
            } else if (c1) {
                // The pair C2 9B comes out as \x9b: the lead byte is dropped, and ++i steps over
                // the second so that it is not written again.
                text += "\\x" + QByteArray::number(static_cast<unsigned char>(data[++i]), 16);
            } else {
                text += static_cast<char>(b);
            }
        }
        writeBytes(text.constData(), text.size());
        // The caller's size, not the longer escaped one, since QIODevice counts the bytes it
        // handed in. A failed write is told through writeError() instead.
        return size;
    }

public:
    // The flag need hold only during write(), which calls writeData before it returns. Text still
    // waiting in a QTextStream must be flushed first, as writeOut does.
    void writeRaw(const QByteArray& bytes)
    {
        m_raw = true;
        write(bytes);
        m_raw = false;
    }

private:
    qint64 writeBytes(const char* data, qint64 size)
    {
        // Cleared so that an old error is not named as the cause; if the failed write sets none,
        // EIO stands in.
        errno = 0;
        const size_t written = std::fwrite(data, 1, static_cast<size_t>(size), m_file);
        // Flushing after each write brings out a full disk or closed pipe here, not at exit. Only
        // the first error is kept, as later ones may just follow from it.
        if ((written != static_cast<size_t>(size) || std::fflush(m_file) != 0) && m_writeError.isEmpty())
            m_writeError = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        m_used = m_used || size > 0;
        if (m_raw)
            return size;
        // A line may arrive in several writes, so its unfinished part waits in m_line until the
        // newline comes.
        m_line.append(data, size);
        qsizetype start = 0;
        for (qsizetype end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n', start)) {
            // The prefix is 8 characters long. For "vardex: no reply" and a newline, start is 0
            // and end is 16, so the 8 characters from position 8 are kept: "no reply".
            if (m_line.mid(start, 8) == "vardex: ")
                m_lastFailure = QString::fromLocal8Bit(m_line.mid(start + 8, end - start - 8)).trimmed();
            start = end + 1;
        }
        m_line.remove(0, start);
        return size;
    }

    FILE* m_file;
    bool m_raw = false;
    bool m_used = false;
    QByteArray m_line;
    QString m_lastFailure;
    QString m_writeError;
};

WatchedStream& errDevice()
{
    static WatchedStream device(stderr);
    return device;
}

WatchedStream& outDevice()
{
    static WatchedStream device(stdout);
    return device;
}

} // namespace

// The device is a static completed before the stream, so it is destroyed after it, and the
// stream's last flush still has somewhere to go.
QTextStream& err()
{
    static QTextStream stream(&errDevice());
    return stream;
}

QTextStream& out()
{
    static QTextStream stream(&outDevice());
    return stream;
}

void writeOut(const QByteArray& bytes)
{
    // Text waiting in the stream goes out first, or the raw bytes would overtake it.
    out().flush();
    outDevice().writeRaw(bytes);
}

namespace {
// The result of a --json run, printed once its status is known.
std::optional<QJsonObject> g_jsonResult;
} // namespace

// Serves successes as well as failures. Standard error is flushed first because lastFailure()
// knows only the lines that have reached the device.
void printFailureAsJson(const Options& o, int status)
{
    err().flush();
    if (!o.json)
        return;
    // Every result says how the run ended: its status, and the one line a failure was said in.
    QJsonObject result = g_jsonResult.value_or(QJsonObject());
    // Emptied so that a second call cannot print the same result again.
    g_jsonResult.reset();
    // With no stored result a success adds nothing, and a failure gets an object only while
    // standard output is unused: one placed after other output would spoil it for a JSON reader.
    if (result.isEmpty() && (status == kCliOk || outDevice().used()))
        return; // a listing printed as it came
    result.insert(QStringLiteral("status"), status);
    result.insert(QStringLiteral("error"), status == kCliOk ? QString() : errDevice().lastFailure());
    out() << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
}

// A write error shows only once the bytes reach the device, hence the flush. It turns kCliOk into
// kCliFile and leaves any other status as it was.
int resultWriteStatus(int status)
{
    out().flush();
    const QString error = outDevice().writeError();
    if (error.isEmpty() || status != kCliOk) // a failure said already stays the cause
        return status;
    err() << "vardex: the result could not be written to standard output: " << error << Qt::endl;
    return kCliFile;
}

QString standardOutputError()
{
    out().flush();
    return outDevice().writeError();
}

// Quotes appear only when the printable form differs from the path, which tells the reader that
// the name is not shown literally.
QString quotedPath(const QString& path)
{
    const QString shown = printableText(path);
    return shown == path ? path : QLatin1Char('"') + shown + QLatin1Char('"');
}

bool stdinIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDIN_FILENO);
#else
    return true;
#endif
}

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO);
#else
    return false;
#endif
}

namespace {
// Borrowed: whoever sets it must replace or clear it before the object goes away. While it is
// null, lastMessage() is empty and ended() uses its own wording.
TerminalDialogs* g_prompts = nullptr;
}

void setPrompts(TerminalDialogs* prompts)
{
    g_prompts = prompts;
}

QString lastMessage()
{
    return g_prompts ? g_prompts->lastMessage() : QString();
}

// The profile is dereferenced at once, so the options must already hold one.
Session::Session(const Options& o) : m_options(o), m_reporter(o.quiet), m_engine(*o.profile, nullptr)
{
    m_engine.setReporter(&m_reporter);
    // The port: COMn as it is, COMn=PATH pointed, or a device path (through COM2).
    SerialLayer* port = m_engine.link().port();
    if (parsePortOverride(o.port)) {
        // "COM3=/dev/ttyUSB0" selects the name "COM3", the part before the equals sign.
        port->setPortName(o.port.left(o.port.indexOf(QLatin1Char('='))));
    } else if (o.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && o.port.size() <= 5) {
        // Five characters reach as far as COM99.
        port->setPortName(o.port);
    } else {
        setPortOverride(2, o.port);
        port->selectPort(2);
    }
    // Asked for after the port is chosen, so that messages name the device really used.
    m_devicePath = devicePathForPort(port->portName());
}

// Returns -1 once logged on, otherwise the exit status, with the reason already on standard error
// unless the user cancelled.
int Session::logOn()
{
    m_reporter.status(QStringLiteral("Logging on through %1").arg(m_devicePath));
    LogOnRequest request;
    request.pin = m_options.pin;
    request.remote = !m_options.remote.isEmpty();
    request.phone = toCodePage(m_options.remote);
    // Lives until the function returns, so reading the slots for the journals belongs to the same
    // operation as the log-on.
    Engine::Operation operation(m_engine, QStringLiteral("Log On"));
    const LogOnResult result = LogOnUnit(m_engine, request);
    // Tested before the outcome, or a device that went away could be reported as a silent unit.
    if (m_engine.link().lineFailed())
        return lineFailure(QString());
    switch (result.outcome) {
    case LogOnOutcome::Connected: {
        if (m_options.command == QLatin1String("resume"))
            return -1; // resume says it itself
        // Begins with "Note: " and not "vardex: ", so WatchedStream does not take it for the
        // failure line of a JSON result. The log-on goes on regardless.
        if (const QString damage = UploadJournal::damage(m_engine.unitName(), m_engine.unitLabel()); !damage.isEmpty())
            err() << "Note: " << damage << Qt::endl;
        if (UploadJournal::of(m_engine.unitName()).isEmpty())
            return -1;
        // Said of this unit only: a few slots tell whether a journal is its own.
        JournalsHere here;
        try {
            here = SortJournals(m_engine);
        } catch (const Cancelled&) { // Ctrl-C, or the device gone, while the slots were read
            // Both causes arrive as the same exception; the state of the link tells them apart.
            return m_engine.link().lineFailed() ? lineFailure(QString()) : kCliCancelled;
        }
        for (const UploadJournal& journal : here.own)
            err() << "Note: " << journal.cutText() << " vardex resume finishes it." << Qt::endl;
        for (const QString& other : here.othersText)
            err() << "Note: " << other << " Its journal is kept for that unit." << Qt::endl;
        for (const QString& unknown : here.unknownText)
            err() << "Note: " << unknown << " vardex resume --this-unit finishes it here." << Qt::endl;
        if (!here.read)
            err() << "Note: an upload to " << m_engine.unitLabel() << " is unfinished; its slots could not be read to tell "
                  << "whether it was to this unit." << Qt::endl;
        return -1;
    }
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
    case LogOnOutcome::BadRequest:
        return usageError(result.detail);
    case LogOnOutcome::NotConfirmed:
        err() << "vardex: the unit took the PIN but did not confirm the session; try again." << Qt::endl;
        return kCliNoReply;
    }
    return kCliNoReply;
}

// The counts are a finished sentence about how far the work got, or empty. An overlong reply gives
// kCliTransfer, while a lost server or device gives kCliPort.
int Session::lineFailure(const QString& counts)
{
    logOff(); // a line still open (a log-on the flood cut short) is closed with its "x"
    if (const QString overlong = m_engine.link().OverlongReply; !overlong.isEmpty()) {
        err() << "vardex: " << overlong << '.' << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << Qt::endl;
        return kCliTransfer;
    }
    const QString device = m_engine.link().LostDevice;
    if (SerialServer::isAddress(device)) {
        err() << "vardex: the link to " << SerialServer::shown(device)
              << " was lost: the serial server closed the connection (or the network dropped it)."
              << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
              << " Check the server and the network, then try again." << Qt::endl;
        return kCliPort;
    }
    err() << "vardex: the link to " << device << " was lost: the device went away (unplugged, or its other end closed)."
          << (counts.isEmpty() ? QString() : QLatin1Char(' ') + counts)
          << " Check the adapter and its cable, then try again." << Qt::endl;
    return kCliPort;
}

// A running operation is told to cancel before the link is closed under it; the link is closed
// even when the engine is idle.
void Session::cancel()
{
    if (m_engine.busy())
        m_engine.cancel();
    m_engine.link().CloseLink();
}

// Goes by the ending of the name alone, in either case; the content is not looked at.
bool isSettingsText(const QString& file)
{
    return file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// With --json the text is dropped, and a later call replaces the result of an earlier one.
void printResult(const Options& o, const QJsonObject& result, const QString& text)
{
    if (o.json)
        g_jsonResult = result; // printed at the end, with the status
    else if (!text.isEmpty())
        out() << text << Qt::endl;
}

// Must follow printResult: without a stored result, as in a run without --json, it does nothing. A
// key already there is overwritten.
void addToResult(const QString& key, const QJsonValue& value)
{
    if (g_jsonResult)
        g_jsonResult->insert(key, value);
}

int usageError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl << "Try 'vardex --help'." << Qt::endl;
    return kCliUsage;
}

int fileError(const QString& text)
{
    err() << "vardex: " << text << Qt::endl;
    return kCliFile;
}

// Failed and Refused share kCliTransfer through the return after the switch.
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

// Prints nothing. Mind the order: the parameters are cause then counts, but the Outcome is filled
// with counts first.
Outcome failed(int status, const QString& cause, const QString& counts)
{
    return {status, counts, cause};
}

// For an end other than Done, which callers test beforehand. A cancelled run carries its counts
// but no cause, and a stopped one a cause but no counts.
Outcome ended(OperationEnd end, const QString& what, const QString& counts)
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

// Meant to run before the log-on, so that a bad output path is found before time is spent on the
// unit. On false, the error holds the full message.
bool checkWritable(const QString& path, QString* error)
{
    // What the write will meet: through a link, the folder and file of its target.
    const QFileInfo info(writeTarget(path));
    const QDir folder = info.absoluteDir();
    switch (outputKind(path)) {
    case OutputKind::Refused:
        *error = QStringLiteral("cannot write %1: %2").arg(quotedPath(path), outputProblem(path));
        return false;
    case OutputKind::Stream: // written as it is: nothing is made beside a device
        if (!info.isWritable()) {
            *error = QStringLiteral("cannot write %1: permission denied").arg(quotedPath(path));
            return false;
        }
        return true;
    case OutputKind::NewFile:
    case OutputKind::RegularFile:
        break;
    }
    if (!folder.exists()) {
        *error = QStringLiteral("cannot write %1: the folder %2 does not exist").arg(quotedPath(path), quotedPath(folder.path()));
        return false;
    }
    // Creating a real file finds what permission flags may not show, such as a read-only file
    // system. QTemporaryFile removes it again when the function returns.
    QTemporaryFile probe(folder.filePath(QStringLiteral(".vardex-XXXXXX")));
    if (!probe.open()) {
        *error = QStringLiteral("cannot write %1: %2").arg(quotedPath(path), probe.errorString());
        return false;
    }
    // A folder that takes new files says nothing about the existing file, so its own permission is
    // tested too.
    if (info.exists() && !info.isWritable()) {
        *error = QStringLiteral("cannot write %1: it is read-only").arg(quotedPath(path));
        return false;
    }
    return true;
}

// Returns -1 when there are records to go on with, else kCliFile with the reason already printed.
// The mapping and changes are filled only for a spreadsheet, and either pointer may be null.
int readList(const Options& o, MemTable& fields, csv::ReadResult* read, QStringList* mapping, QStringList* changes)
{
    QByteArray bytes;
    QString error;
    if (!readInputFile(o.file, &bytes, &error))
        return fileError(error);
    const int limit = o.profile->phoneListFileLimit;
    if (o.spreadsheet) {
        // As the window's import: the columns recognised by their headers, phones and names made the unit's.
        const csv::SheetRows sheet = csv::parseSpreadsheet(bytes);
        const SheetImport import = ImportSheet(sheet, GuessSheetColumns(sheet.header), fields, limit);
        *read = import.read;
        if (mapping)
            *mapping = import.mappingLines;
        if (changes)
            *changes = SheetChangeLines(import, fields);
    } else {
        *read = csv::read(bytes, fields, limit);
    }
    // Refused here because runRestore has the unit erased before the list is written: an empty
    // list let through could leave it with no directory.
    if (read->records.isEmpty())
        return fileError(QStringLiteral("%1 holds no phone-list records (is its first line the header?)").arg(quotedPath(o.file)));
    return -1;
}

} // namespace vardex::cli
