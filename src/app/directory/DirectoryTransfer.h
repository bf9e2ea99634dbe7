#pragma once

#include <QObject>
#include <QString>

namespace vardex {

class TvardexForm;
struct DirectorySync;

// The phone-list page's transfer buttons: "GetData" (download), "WriteAllData" (upload) and "Sync to Unit"
// (only the slots that differ), run by the engine;
// this side sets up the grid, the file name and the commands afterwards.
class DirectoryTransfer : public QObject
{
    Q_OBJECT
public:
    explicit DirectoryTransfer(TvardexForm& form);

    void GetDataClick();
    void WriteDataClick();
    void SyncClick();

    // After a log-on: an upload to this unit that was cut (its journal is left) is offered, "... Finish it?",
    // unless the user chose to at start-up; Yes syncs the unit towards the list it was writing, the look
    // before writing first.
    void offerUnfinishedUpload();
    // At start-up: the newest upload left unfinished is offered; Yes opens Log On to finish it.
    void offerAtStartUp();

private:
    // The table and commands after a Sync (or a finished upload), and what a cut one left.
    void showSyncResult(const DirectorySync& result);

    TvardexForm& m_form;
    QString m_finishFor; // the unit whose cut upload the user chose at start-up to finish
    QString m_finishLabel; // and how messages name it
};

} // namespace vardex
