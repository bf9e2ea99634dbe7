#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardex {

// What a file dialog is set to before it is shown: the filter in "Description|*.ext|..." form, the default
// extension added to a name typed without one, and the proposed file name.
struct FileDialogSpec
{
    QString filter;
    QString defaultExtension;
    QString proposedName;
};

// Destructive: Yes erases something the user cannot get back (the unit's directory); shown with a warning
// icon and No as the default answer.
enum class QuestionKind { Information, Confirmation, Destructive };

// What an upload is about to do to the unit, shown before anything is erased: `summary` holds the counts
// and the list's problems, `details` every change and problem line by line. `offerDownload`: the session has
// no download of this unit, so the user is offered one (ticked by default) to compare with and keep first.
// `otherWay`: the caption of a gentler way to the same end (Sync in place of an erase), offered as the
// default beside going on.
struct UploadReview
{
    QString summary;
    QString details;
    // Where the problems begin in `details` (after the changes, under their heading); -1 when there are none.
    // A front end that shows only the changes cuts there: the heading is said in the user's language.
    qsizetype problemsAt = -1;
    bool offerDownload = false;
    QString otherWay;
};
// The answer to a review: go on (with the offered download first, if ticked), the other way, or neither.
struct ReviewAnswer
{
    bool go = false;
    bool downloadFirst = false;
    bool otherWay = false;
};

// A table to look over before it is taken (an import's records): every cell with what was changed in it or
// what is wrong with it, and the file's columns with what each is read as, which the user may change.
struct PreviewCell
{
    QString text;
    QString note;       // why it is marked; empty when it is not
    bool error = false; // wrong (marked as such); else a change worth seeing
};
struct TablePreview
{
    QString title;
    QString text;    // the counts, the columns' mapping and the problems, as one text
    QStringList columns;
    QList<QList<PreviewCell>> rows;
    int errors = 0;  // while there are any, Cancel is the default
    QStringList sourceColumns; // the file's columns
    QStringList targets;       // what a column can be read as
    QList<int> mapping;        // for each source column, an index into `targets`
    // The preview again for another mapping (the chosen one is kept in `mapping`).
    std::function<TablePreview(const QList<int>& mapping)> remap;
};

// Every message, question and file-name prompt of the programmer goes through this seam, so the engine
// never needs a widget: the window shows the platform dialogs, the command line asks on the terminal,
// tests install a scripted answerer that records every text.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;
    // A message that something failed or was refused: the window shows it with a warning icon.
    virtual void warning(const QString& text) { message(text); }
    // True only for Yes: any other answer cancels.
    virtual bool question(const QString& text, QuestionKind kind) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(const FileDialogSpec& request) = 0;
    virtual QString saveFileName(const FileDialogSpec& request) = 0;
    virtual ReviewAnswer reviewUpload(const UploadReview& review)
    {
        ReviewAnswer answer;
        answer.go = question(
            review.summary + QStringLiteral("\r\n\r\n") + review.details + QStringLiteral("\r\n\r\nGo on?"),
            QuestionKind::Confirmation);
        return answer;
    }
    // A question with a button for each of `buttons`, the first the default; the index pressed, -1 when the
    // user cancels. Where nobody is asked at once (the command line) it answers `unasked`.
    virtual int askButtons(const QString& text, const QStringList& buttons, int unasked)
    {
        Q_UNUSED(text)
        Q_UNUSED(buttons)
        return unasked;
    }
    // True to take the previewed table, with `preview.mapping` as finally chosen. Where there is no table to
    // show, the text is asked as a question.
    virtual bool previewTable(TablePreview& preview)
    {
        return question(preview.text, QuestionKind::Confirmation);
    }
    // One of `items`, by index; -1 when the user cancels (or nobody can be asked).
    virtual int choose(const QString& title, const QStringList& items)
    {
        Q_UNUSED(title)
        Q_UNUSED(items)
        return -1;
    }
};

// The installed implementation, else the front end's default, else one that writes messages to the
// error stream and answers every question and prompt with No.
Dialogs& dialogs();
// Installs another implementation (not owned); nullptr goes back to the default.
void setDialogs(Dialogs* implementation);
// The front end's own prompts (the window's platform dialogs, the terminal's), used when none is installed.
void setDefaultDialogs(Dialogs* implementation);

// Adds the default extension to a chosen name that has none.
QString withDefaultExtension(const QString& fileName, const QString& extension);

} // namespace vardex
