#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vardex {

class TvardexForm;

// Open, Save and Save As, dispatched on the page shown: the phone list as CSV, the parameter set (*.sys)
// and the event list (*.Evt, written only).
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    explicit DocumentCommands(TvardexForm& form);

    void FileOpen1Execute();
    void FileSave1Execute();
    void SaveAsClick();
    // File > "Restore Backup...": the phone lists kept automatically, newest first, opened as Open does.
    void RestoreBackupExecute();
    // File > "Import from Spreadsheet...": a CSV a spreadsheet saved, previewed with its report first.
    void ImportSpreadsheetExecute();

    // The phone list: read whole and checked before anything on screen changes (a file with problems
    // opens only when the user says so, a spreadsheet only after its preview); written atomically.
    enum class ListFormat { PhoneList, Spreadsheet };
    bool loadPhoneList(const QString& path, ListFormat format = ListFormat::PhoneList);
    bool savePhoneList(const QString& path);
    // Before the phone list in the table is replaced or the program ends: an edit not saved is asked about
    // ("Save changes to ...?" Save, Discard, Cancel). False when the user keeps it (Cancel, or a save that
    // did not happen): nothing may drop it then.
    bool mayDropEdits();

    // The parameter and event kinds, provided by their pages.
    std::function<void()> openParameters;
    std::function<void()> saveParametersAs;
    std::function<void()> saveEventsAs;

private:
    // Save: a list with no name of the user's is asked one (Save As, its bare name proposed) first.
    bool saveUnderItsName();

    TvardexForm& m_form;
};

} // namespace vardex
