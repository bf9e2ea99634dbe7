#include "Terminal.h"

#include "link/WireText.h"

#include <QIODevice>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vardex::cli {

std::atomic<bool> g_interrupted{false};

namespace {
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
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr); // the terminal closed: log off as for Ctrl-C
#else
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#endif
}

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

namespace {

// A standard stream, watched: whether anything was written to it, and the last line that started "vardex: "
// (the one line a failure is said in), so that --json can give a failure as JSON too.
class WatchedStream final : public QIODevice
{
public:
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
                text += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
            } else if (c1) {
                text += "\\x" + QByteArray::number(static_cast<unsigned char>(data[++i]), 16);
            } else {
                text += static_cast<char>(b);
            }
        }
        writeBytes(text.constData(), text.size());
        return size;
    }

public:
    void writeRaw(const QByteArray& bytes)
    {
        m_raw = true;
        write(bytes);
        m_raw = false;
    }

private:
    qint64 writeBytes(const char* data, qint64 size)
    {
        errno = 0;
        const size_t written = std::fwrite(data, 1, static_cast<size_t>(size), m_file);
        if ((written != static_cast<size_t>(size) || std::fflush(m_file) != 0) && m_writeError.isEmpty())
            m_writeError = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        m_used = m_used || size > 0;
        if (m_raw)
            return size;
        m_line.append(data, size);
        qsizetype start = 0;
        for (qsizetype end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n', start)) {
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
    out().flush();
    outDevice().writeRaw(bytes);
}

QString standardOutputError()
{
    out().flush();
    return outDevice().writeError();
}

bool standardOutputUsed()
{
    return outDevice().used();
}

QString lastFailureLine()
{
    return errDevice().lastFailure();
}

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

} // namespace vardex::cli
