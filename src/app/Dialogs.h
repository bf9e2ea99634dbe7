#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vardex {

// What a file dialog is set to before it is shown: the filter in "Description|*.ext|..." form, the default
// extension added to a name typed without one, and the proposed file name.
struct FileDialogSpec
{
    QString filter;
    QString defaultExtension;
    QString proposedName;
};

enum class QuestionKind { Information, Confirmation };

// Every message box, question and file dialog of the programmer goes through this seam. Production shows
// the platform dialogs; tests install a scripted answerer that records every text.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;
    // True only for Yes: any other answer cancels.
    virtual bool question(const QString& text, QuestionKind kind) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(const FileDialogSpec& request) = 0;
    virtual QString saveFileName(const FileDialogSpec& request) = 0;
};

Dialogs& dialogs();
// Installs another implementation (not owned); nullptr restores the platform dialogs.
void setDialogs(Dialogs* implementation);
// The window the platform dialogs are centred on.
void setDialogParent(QWidget* parent);

// "Vardex (*.csv)|*.csv|All Files (*.*)|*.*" -> the platform's filter list.
QStringList filterList(const QString& pipeFilter);
// Adds the default extension to a chosen name that has none.
QString withDefaultExtension(const QString& fileName, const QString& extension);

} // namespace vardex
