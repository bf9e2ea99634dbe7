#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vardex {

class BackupAllWindow;
class SiteStore;
class Workbench;

// "Sites": the buildings in the site database with their last contact, residents, last backup and any
// unfinished upload; a find box that searches every site's latest phone list; "Open site" logs on to the
// chosen site through its connection.
class SitesWindow : public QDialog
{
    Q_OBJECT
public:
    SitesWindow(Workbench& form, SiteStore* store, const QString& storeError);
    ~SitesWindow() override;
    // The database the window shows, opened again (after another was chosen).
    void setStore(SiteStore* store, const QString& storeError);

    // Reads the sites again (after a transfer changed their history).
    void refresh();
    QTableWidget* sitesTable() const { return m_sites; }
    QTableWidget* foundTable() const { return m_found; }
    QLineEdit* findBox() const { return m_find; }
    QPushButton* openButton() const { return m_open; }
    QTableWidget* historyTable() const { return m_history; }
    QPushButton* openSnapshotButton() const { return m_openSnapshot; }
    QPushButton* compareButton() const { return m_compare; }
    QLineEdit* databaseBox() const { return m_database; }
    QPushButton* useDatabaseButton() const { return m_useDatabase; }
    QPushButton* eventsButton() const { return m_events; }
    QLineEdit* newSiteNameBox() const { return m_newName; }
    QLineEdit* newSiteNoteBox() const { return m_newNote; }
    QCheckBox* rememberPinBox() const { return m_rememberPin; }
    QPushButton* addSiteButton() const { return m_add; }
    QLineEdit* batchPinBox() const { return m_batchPin; }
    QPushButton* backupAllButton() const { return m_backupAll; }
    // What the last "Back up all" said: each site's progress and the summary.
    QString batchReport() const;
    // The batch's own window (null before the first "Back up all").
    BackupAllWindow* batchWindow() const { return m_batch; }

private:
    void openChosen();
    void find(const QString& text);
    // The chosen site's snapshots, newest first.
    void showHistory();
    // The chosen phone list snapshot into the table, as a new file whose Sync keeps the keypad's changes
    // since that snapshot.
    void openSnapshot();
    // Two chosen snapshots of a kind, or the one chosen against the one before it.
    void compare();
    void useDatabase();
    void showEvents();
    void addUnit();
    // Every site's backup at once, by `vardex site backup --all` (one job per serial device), beside the
    // window (BackupAllWindow); while it runs, the button shows its progress again.
    void backupAll();
    qint64 chosenSite() const;

    Workbench& m_form;
    SiteStore* m_store;
    QLabel* m_where = nullptr;
    QTableWidget* m_sites = nullptr;
    QLineEdit* m_find = nullptr;
    QTableWidget* m_found = nullptr;
    QPushButton* m_open = nullptr;
    QTableWidget* m_history = nullptr;
    QPushButton* m_openSnapshot = nullptr;
    QPushButton* m_compare = nullptr;
    QLineEdit* m_database = nullptr;
    QPushButton* m_useDatabase = nullptr;
    QPushButton* m_events = nullptr;
    QLineEdit* m_newName = nullptr;
    QLineEdit* m_newNote = nullptr;
    QCheckBox* m_rememberPin = nullptr;
    QPushButton* m_add = nullptr;
    QLineEdit* m_batchPin = nullptr;
    QPushButton* m_backupAll = nullptr;
    BackupAllWindow* m_batch = nullptr;
};

} // namespace vardex
