#pragma once

#include "CliTr.h"
#include "engine/Engine.h"
#include "engine/Progress.h"
#include "link/DialogSeam.h"

#include <QString>
#include <QTextStream>

#include <atomic>

// The terminal `vardex` runs on: its two streams (every control character written as an escape), its
// questions, its progress line, and the signals that end a run.
namespace vardex::cli {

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
bool stderrIsTerminal();
bool stdinIsTerminal();
// Why standard output did not take everything written to it; empty while it did.
QString standardOutputError();
// Whether anything went to standard output; the last line said on standard error that began "vardex: ".
bool standardOutputUsed();
QString lastFailureLine();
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
            err() << ' ' << CliTr::tr("yes") << Qt::endl;
            return true;
        }
        // The answer's letters are the user's language's; "y" and "yes" are understood in every one.
        err() << (byDefault ? CliTr::tr(" [Y/n] ") : CliTr::tr(" [y/N] ")) << Qt::flush;
        QString answer;
        if (!readAnswer(&answer)) {
            err() << Qt::endl;
            return g_interrupted ? false : byDefault;
        }
        if (!stdinIsTerminal()) // the answer came from a pipe: the question's line ends here, not in the next
            err() << answer << Qt::endl;
        if (answer.isEmpty())
            return byDefault;
        const QString said = answer.toLower();
        return said == QLatin1String("y") || said == QLatin1String("yes") || said == CliTr::tr("y") ||
               said == CliTr::tr("yes");
    }
    // The last message the engine gave: the cause a failure's one line names.
    QString lastMessage() const { return m_last; }
    ReviewAnswer reviewUpload(const UploadReview& review) override
    {
        // The first changes of the details: a thousand "added" lines would scroll the question away. The
        // problems are in the summary already (all of them: vardex check).
        constexpr int kDetailLines = 40;
        const QStringList details = (review.problemsAt >= 0 ? review.details.left(review.problemsAt) : review.details)
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        err() << QString(review.summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
        for (const QString& line : details.mid(0, kDetailLines))
            err() << "  " << line << Qt::endl;
        if (details.size() > kDetailLines)
            err() << "  " << CliTr::tr("and %n more", nullptr, static_cast<int>(details.size() - kDetailLines))
                  << Qt::endl;
        // As in the window, downloading and comparing first is the default. The other way is the user's own
        // command to give (vardex sync): the one given here goes on or stops.
        ReviewAnswer answer;
        answer.downloadFirst =
            review.offerDownload && ask(CliTr::tr("Download the unit's list and keep a backup first?"), true);
        answer.go = answer.downloadFirst || question(CliTr::tr("Go on?"), QuestionKind::Confirmation);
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

} // namespace vardex::cli
