/*
 * Handles the file commands of the window: open, save, save as, restoring a backup and importing a
 * spreadsheet. Open and Save As act on whichever page is current, and the system and events pages
 * are served through callbacks. All ways of reading a phone list meet in loadPhoneList, which
 * checks the data before it replaces the directory table. The file name box holds the list's
 * current path, and DirectoryHistory tells whether there are edits to lose.
 */
#include "DocumentCommands.h"

#include "app/widgets/Dialogs.h"
#include "app/directory/DirectoryEditor.h"
#include "app/directory/DirectoryHistory.h"
#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "TvardexForm.h"
#include "directory/DirectoryTable.h"
#include "directory/ListCheck.h"
#include "directory/PhoneListCsv.h"
#include "directory/SheetImport.h"
#include "engine/Backups.h"
#include "link/Failure.h"
#include "link/WholeFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace vardex {

namespace {
const FileDialogSpec kPhoneListDialog{QStringLiteral("Vardex (*.csv)|*.csv|All Files (*.*)|*.*"), QStringLiteral("csv"),
                                      QStringLiteral("VardexPhList.csv")};
// Deliberately a bare name: isUntitled recognises it as relative, so the next Save asks where to
// write.
const QString kUntitled = QStringLiteral("NewFile.csv");

// A list that never had a name of the user's (File > New, a download, an import or a backup opened) holds
// a bare name: saving it there would write into whatever folder the program started in, over another
// untitled list.
bool isUntitled(const QString& path)
{
    // "NewFile.csv" and an empty box count as untitled, while a full path from a file dialog does
    // not.
    return path.isEmpty() || QFileInfo(path).isRelative();
}
} // namespace

DocumentCommands::DocumentCommands(TvardexForm& form) : QObject(&form), m_form(form)
{
    connect(form.action(QStringLiteral("FileOpen1")), &QAction::triggered, this,
            [this] { guarded([this] { FileOpen1Execute(); }); });
    connect(form.action(QStringLiteral("FileSave1")), &QAction::triggered, this,
            [this] { guarded([this] { FileSave1Execute(); }); });
    connect(form.action(QStringLiteral("SaveAs")), &QAction::triggered, this,
            [this] { guarded([this] { SaveAsClick(); }); });
    connect(form.action(QStringLiteral("RestoreBackup")), &QAction::triggered, this,
            [this] { guarded([this] { RestoreBackupExecute(); }); });
    connect(form.action(QStringLiteral("ImportSpreadsheet")), &QAction::triggered, this,
            [this] { guarded([this] { ImportSpreadsheetExecute(); }); });
}

void DocumentCommands::ImportSpreadsheetExecute()
{
    const QString path =
        dialogs().openFileName({QStringLiteral("Spreadsheet CSV (*.csv;*.txt)|*.csv;*.txt|All Files (*.*)|*.*"),
                                QStringLiteral("csv"), QString()});
    if (path.isEmpty())
        return;
    // No question about unsaved edits is needed here, because loadPhoneList records an import as a
    // step that Undo can take back.
    m_form.PHButClick();
    if (loadPhoneList(path, ListFormat::Spreadsheet)) {
        // Save writes the program's own format: not over the spreadsheet's file.
        m_form.phonePage()->fileNameBox()->setText(kUntitled);
    }
}

// Returns true when the caller may replace the list: there were no edits, the user discarded them,
// or they were saved.
bool DocumentCommands::mayDropEdits()
{
    if (!m_form.directoryHistory()->modified())
        return true;
    QString path = m_form.phonePage()->fileNameBox()->text();
    enum { Save, Discard, Cancel };
    // The question's own Cancel is the third button: the user's escape, and the answer where nobody is asked.
    const int choice = dialogs().askButtons(tr("Save changes to %1?").arg(QFileInfo(path).fileName()),
                                            {tr("Save"), tr("Discard")}, -1);
    if (choice == Discard)
        return true;
    if (choice != Save)
        return false;
    // If the user leaves the file dialog or the write fails, this is false and the caller gives up
    // its action, so the edits stay in the table.
    return saveUnderItsName();
}

// Saves to the path in the file name box and asks for one only if the list is untitled. False
// means nothing was saved, either by the user's choice or because of an error already shown.
bool DocumentCommands::saveUnderItsName()
{
    QString path = m_form.phonePage()->fileNameBox()->text();
    if (isUntitled(path)) {
        FileDialogSpec request = kPhoneListDialog;
        request.proposedName = path.isEmpty() ? kUntitled : path;
        path = dialogs().saveFileName(request);
        if (path.isEmpty())
            return false;
        // The chosen path goes into the box, so later saves go there without asking.
        m_form.phonePage()->fileNameBox()->setText(path);
    }
    return savePhoneList(path);
}

void DocumentCommands::FileOpen1Execute()
{
    QWidget* page = m_form.currentPage();
    if (page == m_form.phonePage()) {
        // The edits are settled before a file is chosen, so cancelling that question ends the
        // command without a second dialog.
        if (!mayDropEdits())
            return;
        const QString path = dialogs().openFileName(kPhoneListDialog);
        if (!path.isEmpty())
            loadPhoneList(path);
    } else if (page == m_form.systemPage()) {
        // The callback may be unset, and calling an empty std::function would throw.
        if (openParameters)
            openParameters();
    }
    // Event files are written, never read.
}

void DocumentCommands::FileSave1Execute()
{
    saveUnderItsName();
}

void DocumentCommands::SaveAsClick()
{
    QWidget* page = m_form.currentPage();
    if (page == m_form.phonePage()) {
        const QString path = dialogs().saveFileName(kPhoneListDialog);
        if (path.isEmpty())
            return;
        // From here on the list belongs to the new path, and a plain Save writes there too.
        m_form.phonePage()->fileNameBox()->setText(path);
        savePhoneList(path);
    } else if (page == m_form.eventsPage()) {
        if (saveEventsAs)
            saveEventsAs();
    } else if (page == m_form.systemPage()) {
        if (saveParametersAs)
            saveParametersAs();
    }
}

void DocumentCommands::RestoreBackupExecute()
{
    const QList<Backups::Entry> found = Backups::list({Backups::Kind::PhoneList, Backups::Kind::BeforeUpload});
    if (found.isEmpty()) {
        dialogs().message(tr("There are no backups yet: every complete GetData keeps one."));
        return;
    }
    // Asked only once there is a backup to restore, so nobody has to decide about edits for
    // nothing.
    if (!mayDropEdits())
        return;
    QStringList items;
    for (const Backups::Entry& e : found) {
        QFile file(e.path);
        // Records are estimated by counting line ends and taking off one for the heading: 301 line
        // ends show as 300 records. A file that cannot be opened counts as 1 and shows 0.
        const qsizetype lines = file.open(QIODevice::ReadOnly) ? file.readAll().count("\r\n") : 1;
        items.append(
            tr("%1   %2   %3 records%4")
                .arg(e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), e.unit)
                .arg(qMax<qsizetype>(0, lines - 1))
                .arg(e.kind == Backups::Kind::BeforeUpload ? tr(" (before an upload)") : QString()));
    }
    // The items were built in the order of found, so the chosen index picks the matching backup; a
    // negative one means nothing was chosen.
    const int chosen = dialogs().choose(tr("Restore Backup"), items);
    if (chosen < 0)
        return;
    m_form.PHButClick();
    if (loadPhoneList(found.at(chosen).path)) {
        // Save must not write over the backup: the list is a new file until saved under a name.
        m_form.phonePage()->fileNameBox()->setText(kUntitled);
    }
}

// Reads, checks and then installs a phone list. It returns false with the table unchanged if the
// file cannot be read or the user declines; after the checks it replaces the records, resets the
// edit state and returns true. The path is left in the file name box, which callers reading a
// backup or spreadsheet must overwrite.
bool DocumentCommands::loadPhoneList(const QString& path, ListFormat format)
{
    // The file is read whole and checked before the table is touched: an Open that fails or is declined
    // changes nothing.
    QByteArray bytes;
    QString error;
    if (!readInputFile(path, &bytes, &error)) {
        // Indexing the first character requires that a failed read has left a message in error.
        error[0] = error.at(0).toUpper();
        dialogs().message(error);
        return false;
    }

    // A scratch table that only lends its field definitions, so parsing and checking never touch
    // the live directory.
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    const int limit = m_form.profile().phoneListFileLimit;
    csv::ReadResult read;
    if (format == ListFormat::Spreadsheet) {
        // The columns as recognised, shown with every change and problem; the user may choose others.
        const csv::SheetRows sheet = csv::parseSpreadsheet(bytes);
        TablePreview preview =
            SheetPreview(sheet, GuessSheetColumns(sheet.header), fields, m_form.profile().digitsOnlyPhone, limit);
        if (!dialogs().previewTable(preview))
            return false;
        QList<SheetTarget> mapping;
        // An index outside the list of targets, such as -1, becomes Unused, so that column is not
        // imported.
        for (int i : std::as_const(preview.mapping))
            mapping.append(SheetTargets().value(i, SheetTarget::Unused));
        read = ImportSheet(sheet, mapping, fields, limit).read;
    } else {
        read = csv::read(bytes, fields, limit);
    }
    const ListReport report = CheckReadList(read, fields, m_form.profile().digitsOnlyPhone);
    // A spreadsheet is not questioned again, since its problems were already shown in the preview.
    if (format != ListFormat::Spreadsheet && !report.problems.isEmpty()) {
        const QString question = tr("\"%1\" has %2 problem(s):\r\n%3\r\n\r\nOpen it anyway?")
                                     .arg(path)
                                     .arg(report.problems.size())
                                     .arg(report.text());
        if (!dialogs().question(question, QuestionKind::Confirmation))
            return false;
    }

    DirectoryFlags& flags = m_form.flags();
    PhonePage& page = *m_form.phonePage();
    MemTable& table = m_form.directoryTable();
    // Must be captured before the table is reset, because an import's Undo step goes back to this
    // state.
    const DirectoryHistory::State before = m_form.directoryHistory()->capture();
    flags.EditsFollowCursor = false;
    flags.TableLoading = true;
    // Puts both flags back on every way out, including an exception, so a failed load cannot leave
    // the editor in its loading state.
    const ScopeExit resting([&flags] {
        flags.TableLoading = false;
        flags.EditsFollowCursor = true;
    });
    page.fileNameBox()->setText(path);
    // The reset defines, opens and empties the table, so it has to come before the records are
    // appended.
    page.resetDirectory();
    table.appendRecords(read.records);
    table.first();
    page.SetupDirectoryGrid();
    // The flags are restored here as well because the remaining steps, such as refreshing the edit
    // boxes, must run in the normal state and the scope guard acts only at the end of the
    // function.
    flags.TableLoading = false;
    flags.EditsFollowCursor = true;
    // A list from a file need not match what the unit holds, so it is marked out of sync and Write
    // Each Change is disabled.
    flags.DirectoryInSync = false;
    page.writeEachChange()->setEnabled(false);
    m_form.action(QStringLiteral("FileSave1"))->setEnabled(true);
    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
    m_form.systemPage()->ShowGlobalCodeState();
    table.first();
    m_form.directoryEditor()->kbmMemTableAfterScroll(); // the edit boxes show the first record
    page.grid()->viewport()->update();
    // An import is a change of the list that Undo takes back; an opened file is where changes count from.
    if (format == ListFormat::Spreadsheet)
        m_form.directoryHistory()->record(tr("Import of %1").arg(QFileInfo(path).fileName()), before, false);
    else
        m_form.directoryHistory()->startOver();
    return true;
}

bool DocumentCommands::savePhoneList(const QString& path)
{
    const MemTable& table = m_form.directoryTable();
    QString error;
    if (!saveWholeFile(path, csv::write(table, m_form.profile().phoneListFileLimit), &error)) {
        dialogs().message(error);
        return false;
    }
    // Reached only after a successful write; on failure the list still counts as modified and
    // mayDropEdits keeps asking.
    m_form.directoryHistory()->markSaved();
    const QString where = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    m_form.setStatusText(tr("Saved to %1").arg(where));
    const QList<int> commas = csv::recordsWithComma(table);
    if (!commas.isEmpty()) {
        QStringList numbers;
        for (int n : commas)
            numbers.append(QString::number(n));
        // The text should show "%2C", but arg() would take that for a placeholder. So the source
        // says "%3C" and the third argument is "%2", which together give "%2C". All three must go
        // into one arg() call: a chained call would replace the inserted "%2" again.
        dialogs().message(tr("Saved to %1. Record %2 holds a comma, which the file keeps as \"%3C\": this "
                             "program reads it back as the comma, older programs show \"%3C\".")
                              .arg(where, numbers.join(QStringLiteral(", ")), QStringLiteral("%2")));
    }
    return true;
}

} // namespace vardex
