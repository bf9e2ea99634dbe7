/*
 * Builds the program's modal message boxes, choices, upload review, table preview and file pickers
 * on Qt's dialogs. One static object implements the Dialogs interface, and setDialogParent records
 * the owning window and installs that object as the default. Each request builds its dialog on the
 * stack, blocks in exec() and turns the outcome into a plain value such as a bool, an index or a
 * path. Opening and saving share the last folder used. guarded() sends failures from handlers to
 * whichever object dialogs() returns.
 */
#include "Dialogs.h"

#include "TablePreviewDialog.h"

#include "link/Failure.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace vardex {

namespace {

// Becomes null by itself when the window is destroyed; a dialog opened after that simply has no
// parent.
QPointer<QWidget> g_parent;
// Only marked for the catalogues here; the lookup happens each time a box is built, so the title
// follows the language in force then.
const char* const kTitle = QT_TRANSLATE_NOOP("vardex::Dialogs", "Vardex Programmer");

// The descriptions of the file dialogs' filters, said in the user's language (the patterns stay).
[[maybe_unused]] const char* const kFilterDescriptions[] = {
    QT_TRANSLATE_NOOP("vardex::Dialogs", "All Files (*.*)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "Vardex (*.csv)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "Spreadsheet CSV (*.csv;*.txt)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "Vardex settings text(*.txt)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "VardexParameters(*.sys)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "VardexEvents(*.Evt)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "Text (*.txt)"),
    QT_TRANSLATE_NOOP("vardex::Dialogs", "CSV files (*.csv)"),
};
// Counts lines separated by line breaks, not lines after wrapping: one very long line still counts
// as one.
constexpr int kLinesShown = 15;

// A message box grows with its text and has no scroll bar: a long text (a list's problems by line) shows its
// first lines and the whole in the box's details, so that the box and its buttons stay on a small screen. A
// screen reader still reads all of it.
void setBoxText(QMessageBox& box, const QString& text)
{
    box.setAccessibleName(text);
    // Both kinds of line ending are reduced to one, so that no carriage return is left at the end
    // of a line.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (lines.size() <= kLinesShown) {
        box.setText(text);
        return;
    }
    // With 20 lines the box shows the first 15 and says that 5 more follow; the number passed last
    // fills %n and selects the plural form.
    box.setText(lines.mid(0, kLinesShown).join(QLatin1Char('\n')) + QLatin1Char('\n') +
                QCoreApplication::translate("vardex::Dialogs", "... and %n more line(s) under Show Details.", nullptr,
                                            static_cast<int>(lines.size() - kLinesShown)));
    // The details repeat the lines already shown, so the whole text can be read or copied in one
    // piece.
    box.setDetailedText(lines.join(QLatin1Char('\n')));
}

class PlatformDialogs final : public Dialogs
{
    static void show(QMessageBox::Icon icon, const QString& text)
    {
        QMessageBox box(icon, QCoreApplication::translate("vardex::Dialogs", kTitle), QString(), QMessageBox::Ok, g_parent);
        setBoxText(box, text);
        box.exec();
    }

public:
    void message(const QString& text) override { show(QMessageBox::Information, text); }
    void warning(const QString& text) override { show(QMessageBox::Warning, text); }

    bool question(const QString& text, QuestionKind kind) override
    {
        const QMessageBox::Icon icon = kind == QuestionKind::Information   ? QMessageBox::Information
                                       : kind == QuestionKind::Destructive ? QMessageBox::Warning
                                                                           : QMessageBox::Question;
        QMessageBox box(icon,
                        kind == QuestionKind::Information ? QCoreApplication::translate("vardex::Dialogs", "Information") : QCoreApplication::translate("vardex::Dialogs", "Confirm"),
                        QString(), QMessageBox::Yes | QMessageBox::No, g_parent);
        setBoxText(box, text);
        // Enter then answers No, so going ahead takes a deliberate Yes.
        if (kind == QuestionKind::Destructive)
            box.setDefaultButton(QMessageBox::No);
        // Escape and closing the box count as No, because No is the box's only rejecting button.
        return box.exec() == QMessageBox::Yes;
    }

    // Returns the position in `buttons` of the caption clicked, or -1 when the user cancels. The
    // first caption is the default button, and the last argument is ignored.
    int askButtons(const QString& text, const QStringList& buttons, int) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("vardex::Dialogs", "Confirm"), QString(), QMessageBox::NoButton, g_parent);
        setBoxText(box, text);
        QList<QAbstractButton*> added;
        for (const QString& caption : buttons) {
            QPushButton* button = box.addButton(caption, QMessageBox::AcceptRole);
            button->setAccessibleName(caption);
            added.append(button);
        }
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        cancel->setAccessibleName(cancel->text());
        if (!added.isEmpty())
            box.setDefaultButton(static_cast<QPushButton*>(added.first()));
        // Makes Escape and the window's close button report Cancel as the clicked button.
        box.setEscapeButton(cancel);
        box.exec();
        // Cancel is not in `added`, so it gives -1; with captions A, B and C, a click on B gives
        // 1.
        return static_cast<int>(added.indexOf(box.clickedButton()));
    }

    ReviewAnswer reviewUpload(const UploadReview& review) override
    {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("vardex::Dialogs", "Look before you write"), review.summary,
                        QMessageBox::Yes | QMessageBox::No, g_parent);
        box.setAccessibleName(review.summary);
        box.setDetailedText(review.details);
        box.setDefaultButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("vardex::Dialogs", "Continue"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("vardex::Dialogs", "Cancel"));
        QPushButton* other = nullptr;
        if (!review.otherWay.isEmpty()) { // then going on is named for what it does
            other = box.addButton(review.otherWay, QMessageBox::AcceptRole);
            // Takes the default over from No, so Enter picks the alternative and not Yes.
            box.setDefaultButton(other);
            box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("vardex::Dialogs", "WriteAllData"));
        }
        // Has to follow the caption changes above, or the accessible names would keep the standard
        // button texts.
        for (QAbstractButton* button : box.buttons())
            button->setAccessibleName(button->text());
        QCheckBox* download = nullptr;
        if (review.offerDownload) {
            download = new QCheckBox(QCoreApplication::translate("vardex::Dialogs", "Download the unit's list and keep a backup first"));
            download->setAccessibleName(download->text());
            download->setChecked(true);
            // The box takes ownership of the check box, so its state must be read before the box
            // goes out of scope.
            box.setCheckBox(download);
        }
        box.exec();
        ReviewAnswer answer;
        answer.otherWay = other && box.clickedButton() == other;
        // Stays false when the alternative button is clicked, so a caller has to test `otherWay`
        // as well before treating the answer as a refusal.
        answer.go = box.clickedButton() == box.button(QMessageBox::Yes);
        // The tick counts only together with Yes; it starts ticked, so after No or the alternative
        // it would otherwise still ask for a download.
        answer.downloadFirst = answer.go && download && download->isChecked();
        return answer;
    }

    bool previewTable(TablePreview& preview) override
    {
        TablePreviewDialog dialog(preview, g_parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Only the mapping is copied back, and only after the dialog is accepted.
        preview.mapping = dialog.preview().mapping;
        return true;
    }

    int choose(const QString& title, const QStringList& items) override
    {
        QInputDialog dialog(g_parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(title);
        dialog.setAccessibleName(title);
        dialog.setComboBoxItems(items);
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        if (dialog.exec() != QDialog::Accepted)
            return -1;
        // The answer is found by its text, so the items should differ: of two equal ones the first
        // index is returned. Cancelling gives -1.
        return static_cast<int>(items.indexOf(dialog.textValue()));
    }

    QString openFileName(const FileDialogSpec& request) override
    {
        QFileDialog dialog(g_parent);
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile); // the file need not exist
        return dialog.exec() == QDialog::Accepted ? chosen(dialog, request) : QString();
    }

    QString saveFileName(const FileDialogSpec& request) override
    {
        QFileDialog dialog(g_parent);
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before overwriting
        return dialog.exec() == QDialog::Accepted ? chosen(dialog, request) : QString();
    }

private:
    static void prepare(QFileDialog& dialog, const FileDialogSpec& request)
    {
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setNameFilters(filterList(request.filter));
        dialog.setDefaultSuffix(request.defaultExtension);
        // Where the user last opened or saved a file in this run, not the folder the program started in.
        if (!m_lastFolder.isEmpty() && QFileInfo(request.proposedName).isRelative())
            dialog.setDirectory(m_lastFolder);
        // Comes after setDirectory, so that a relative name is looked up in the remembered folder;
        // an absolute name brings its own folder along.
        dialog.selectFile(request.proposedName);
    }

    static QString chosen(const QFileDialog& dialog, const FileDialogSpec& request)
    {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return {};
        // Reached only after an accepted dialog, so cancelling leaves the remembered folder as it
        // was.
        m_lastFolder = QFileInfo(files.first()).absolutePath();
        return withDefaultExtension(files.first(), request.defaultExtension);
    }

    static inline QString m_lastFolder;
};

// Has static lifetime because setDefaultDialogs is given its address, which stays in use after
// setDialogParent returns.
PlatformDialogs g_platform;

} // namespace

void setDialogParent(QWidget* parent)
{
    g_parent = parent;
    setDefaultDialogs(&g_platform);
}

void guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Failure& failure) {
        dialogs().warning(failure.text());
    } catch (const Cancelled&) {
        // Log Off, Exit or closing the window ended the operation; nothing more to say.
    }
}

QStringList filterList(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs of description and pattern. A last part without a partner is
    // dropped, and an empty string yields an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The description itself is the translation key, so a filter whose text is not in the
        // catalogue appears unchanged.
        QString description = QCoreApplication::translate("vardex::Dialogs", parts.at(i).toUtf8().constData());
        // The platform dialog reads the patterns from the parentheses of the description.
        if (!description.contains(parts.at(i + 1)))
            description += QStringLiteral(" (%1)").arg(parts.at(i + 1));
        // "Text|*.txt" becomes "Text (*.txt)", while "Text (*.txt)|*.txt" stays as it is; a
        // translation that lost its pattern gets it back.
        filters.append(description);
    }
    return filters;
}

} // namespace vardex
