#pragma once

#include <QObject>
#include <QString>

namespace vardex {

class DirectoryHistory;
class PhonePage;
class Workbench;
struct DirectorySync;

// The phone-list page's transfer buttons: "GetData" (download), "WriteAllData" (upload) and "Sync to Unit"
// (only the slots that differ), run by the engine;
// this side sets up the grid, the file name and the commands afterwards.
class DirectoryTransfer : public QObject
{
    Q_OBJECT
public:
    DirectoryTransfer(Workbench& form, PhonePage& page, DirectoryHistory& history);

    void GetDataClick();
    void WriteDataClick();
    void SyncClick();

    // After a log-on: an upload to this unit that was cut (its journal is left) is offered, "... Finish it?",
    // unless the user chose to at start-up; Yes syncs the unit towards the list it was writing, the look
    // before writing first.
    void offerUnfinishedUpload();
    // At start-up: the newest upload left unfinished is offered; Yes opens Log On to finish it.
    void offerAtStartUp();

signals:
    // What an upload or a sync that the lost link ended had done, for the message that says the loss.
    void lostLinkDetail(const QString& text);

private:
    // The table and commands after a Sync (or a finished upload), and what a cut one left.
    void showSyncResult(const DirectorySync& result);

    Workbench& m_form;
    PhonePage& m_page;
    DirectoryHistory& m_history;
    QString m_finishFor; // the unit whose cut upload the user chose at start-up to finish
    QString m_finishLabel; // and how messages name it
};

} // namespace vardex
