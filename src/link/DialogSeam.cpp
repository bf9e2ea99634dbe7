/*
 * Decides which Dialogs object answers a prompt. Each call of dialogs() looks afresh, so a change
 * by either setter takes effect at the next prompt, and an object must outlive its time as the
 * chosen one.
 */
#include "DialogSeam.h"

#include <QFileInfo>
#include <QTextStream>

namespace vardex {

namespace {

class StreamDialogs final : public Dialogs
{
public:
    void message(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool question(const QString& text, QuestionKind) override
    {
        QTextStream(stderr) << text << " (answered No)\n";
        return false;
    }
    QString openFileName(const FileDialogSpec&) override { return {}; }
    QString saveFileName(const FileDialogSpec&) override { return {}; }
};

StreamDialogs g_stream;
Dialogs* g_default = &g_stream;
Dialogs* g_current = nullptr;

} // namespace

Dialogs& dialogs()
{
    return g_current ? *g_current : *g_default;
}

void setDialogs(Dialogs* implementation)
{
    g_current = implementation;
}

void setDefaultDialogs(Dialogs* implementation)
{
    // Falling back to the stream object keeps g_default from ever being null, which dialogs()
    // relies on when it dereferences it.
    g_default = implementation ? implementation : &g_stream;
}

QString withDefaultExtension(const QString& fileName, const QString& extension)
{
    // An empty name, as a cancelled prompt returns, stays empty so the caller can still tell the
    // cancel; "unit" with "txt" becomes "unit.txt", "unit.bak" is kept.
    if (fileName.isEmpty() || extension.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

} // namespace vardex
