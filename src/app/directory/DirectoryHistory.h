#pragma once

#include <QList>
#include <QObject>
#include <QHash>
#include <QStringList>

namespace vardex {

class PhonePage;
class Workbench;

// The phone list's undo and redo, and what changed since the last download or open.
//
// Every change of the table by the user (an edit stored with OK or Insert, a delete, an import) is kept as
// the rows before and after it. Undo puts the rows back; when the change was also written through to the
// unit, the slots it touched are written back by the same rules (logged on, "Write Each Change" ticked, the
// table mirroring the unit), or, when that cannot be, the user is asked first. A list replaced some other
// way since (a download, an open) ends the history: nothing of an older list is put back over it.
class DirectoryHistory : public QObject
{
    Q_OBJECT
public:
    // The table's stored records in their order (the record being entered left out), its sort and cursor.
    struct State
    {
        QList<QStringList> rows;
        QString sortField;
        int recNo = -1;
        QString fileName; // the name the list goes by (an import gives it the sheet's)
    };

    DirectoryHistory(Workbench& form, PhonePage& page);

    State capture() const;
    // A change just made: `before` is the state captured before it; `writtenThrough` when it went to the
    // unit too. Nothing is kept when the rows did not change.
    void record(const QString& what, const State& before, bool writtenThrough);
    // The table now holds a download or an opened file: nothing to undo, and the cells are compared with it.
    void startOver();
    // An upload or a sync sorted the records and gave them slots (`before`: the table as it was): each
    // record's marks go on comparing it with its own earlier self, found by its values.
    void followReaddressing(const State& before);
    // The table was just saved: what it holds now is in its file.
    void markSaved();
    // The user changed the list since it was opened, downloaded, made new or saved (an undo back to that
    // point is no change). A transfer that sorts or renumbers it is none.
    bool modified() const { return m_modified; }

    bool canUndo() const { return !m_done.isEmpty(); }
    bool canRedo() const { return !m_undone.isEmpty(); }
    // "Undo Edit of record 12": what Undo and Redo would do, for the menu.
    QString undoText() const;
    QString redoText() const;
    // False when nothing was done: nothing to undo, the user declined, or the list was replaced since.
    bool undo();
    bool redo();

    // A cell of the grid (row in the table's order, field index) that differs from the last download or
    // open; `was` gets the value it had ("" for a record that is new).
    bool cellChanged(int row, int field, QString* was) const;
    int changedCells() const;

signals:
    // The count of changed cells may have changed.
    void marksChanged();
    // What Undo and Redo can do changed.
    void stepsChanged();
    void modifiedChanged(bool modified);
    // Undo or Redo put rows back: the record editor shows the record now current.
    void rowsPutBack();

private:
    struct Change
    {
        QString what;
        State before;
        State after;
        bool writtenThrough = false;
    };
    bool put(const State& from, const State& to, const Change& change, bool undoing);
    void restore(const State& state);
    void forget();
    void setModified(bool modified);

    Workbench& m_form;
    PhonePage& m_page;
    QList<Change> m_done;
    QList<Change> m_undone;
    QHash<QString, QStringList> m_baseline; // by slot address (by position for a record without one)
    QList<QStringList> m_saved;             // the rows as last opened, downloaded or saved
    bool m_modified = false;
};

} // namespace vardex
