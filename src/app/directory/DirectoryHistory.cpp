#include "DirectoryHistory.h"

#include "PhonePage.h"
#include "app/shell/Workbench.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "link/DialogSeam.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>

namespace vardex {

namespace {
// Index of the slot address in a row, after fields 0 to 5 that put() turns into record text. It
// keys the baseline, so cellChanged() does not count it as a changed cell.
constexpr int kAddressField = 6;

// A record's key in the baseline: its slot address, or its place for a record that has none.
QString baselineKey(const QString& address, int row)
{
    // A record without an address in row 4 gets "#4", so its key holds only while it stays in that
    // row. followReaddressing() exists to move such keys along.
    return address.isEmpty() ? QStringLiteral("#%1").arg(row) : address;
}
} // namespace

DirectoryHistory::DirectoryHistory(Workbench& form, PhonePage& page)
    : QObject(form.mainWindow()), m_form(form), m_page(page)
{
    connect(&form.directoryTable(), &MemTable::changed, this, &DirectoryHistory::marksChanged);
}

DirectoryHistory::State DirectoryHistory::capture() const
{
    const MemTable& table = m_form.directoryTable();
    State s;
    s.sortField = table.sortField();
    s.recNo = table.recNo();
    s.fileName = m_page.fileNameBox()->text();
    const int fields = static_cast<int>(table.fields().size());
    for (int r = 0; r < table.rowCount(); ++r) {
        // The record being entered is skipped, so a half-typed row neither makes a step nor comes
        // back with an undo.
        if (table.isPendingRow(r))
            continue;
        QStringList row;
        for (int f = 0; f < fields; ++f)
            row.append(table.cell(r, f));
        s.rows.append(row);
    }
    return s;
}

void DirectoryHistory::record(const QString& what, const State& before, bool writtenThrough)
{
    State after = capture();
    // The test looks at rows alone: a moved cursor or a new file name by itself makes no step.
    if (after.rows == before.rows)
        return;
    constexpr int kKept = 200;
    // The oldest step gives way before the append, so the 201st change drops the first and the
    // list stays at 200.
    if (m_done.size() >= kKept)
        m_done.removeFirst();
    m_done.append({what, before, std::move(after), writtenThrough});
    // Steps waiting for redo start from rows the new change has replaced, so they cannot be
    // applied any more.
    m_undone.clear();
    setModified(true);
    emit stepsChanged();
}

void DirectoryHistory::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void DirectoryHistory::followReaddressing(const State& before)
{
    const State after = capture();
    const auto withoutAddress = [](QStringList row) {
        row.removeAt(kAddressField);
        return row;
    };
    QMultiHash<QStringList, int> earlier; // a record's values -> its rows before, first first
    // Filled from the last row up because QMultiHash finds the latest insertion first. With equal
    // records in rows 2 and 5, row 5 goes in first and row 2 last, so the first lookup gives 2
    // and, once that is erased, the next gives 5.
    for (int i = static_cast<int>(before.rows.size()) - 1; i >= 0; --i)
        earlier.insert(withoutAddress(before.rows.at(i)), i);
    QHash<QString, QStringList> rebased;
    for (int i = 0; i < after.rows.size(); ++i) {
        const auto self = earlier.find(withoutAddress(after.rows.at(i)));
        if (self == earlier.end())
            continue; // changed or new: no earlier self, marked as such
        const int was = *self;
        earlier.erase(self);
        // The lookup uses the old address and old row, the insert below the new ones. A record
        // that stood at "#3" and now has an address carries its baseline values over to that
        // address. One that had no baseline entry gets none here either, so it still counts as
        // new.
        const auto base = m_baseline.constFind(baselineKey(before.rows.at(was).value(kAddressField), was));
        if (base != m_baseline.cend())
            rebased.insert(baselineKey(after.rows.at(i).value(kAddressField), i), *base);
    }
    m_baseline = rebased;
    emit marksChanged();
}

void DirectoryHistory::markSaved()
{
    m_saved = capture().rows;
    setModified(false);
}

void DirectoryHistory::forget()
{
    m_done.clear();
    m_undone.clear();
    emit stepsChanged();
}

void DirectoryHistory::startOver()
{
    forget();
    m_baseline.clear();
    const State now = capture();
    for (int i = 0; i < now.rows.size(); ++i)
        m_baseline.insert(baselineKey(now.rows.at(i).value(kAddressField), i), now.rows.at(i));
    m_saved = now.rows;
    setModified(false);
    emit marksChanged();
}

QString DirectoryHistory::undoText() const
{
    return m_done.isEmpty() ? QString() : m_done.last().what;
}

QString DirectoryHistory::redoText() const
{
    return m_undone.isEmpty() ? QString() : m_undone.last().what;
}

bool DirectoryHistory::undo()
{
    // Undo goes from the step's after to its before. The step changes lists only once put() has
    // succeeded, so a refusal or a declined question leaves it available.
    if (m_done.isEmpty() || !put(m_done.last().after, m_done.last().before, m_done.last(), true))
        return false;
    m_undone.append(m_done.takeLast());
    // Modified is worked out from the rows, not from the number of steps: undoing back to the
    // saved rows clears it, and undoing past a save sets it.
    setModified(capture().rows != m_saved);
    emit stepsChanged();
    return true;
}

bool DirectoryHistory::redo()
{
    if (m_undone.isEmpty() || !put(m_undone.last().before, m_undone.last().after, m_undone.last(), false))
        return false;
    m_done.append(m_undone.takeLast());
    setModified(capture().rows != m_saved);
    emit stepsChanged();
    return true;
}

// Puts the table from `from` (what it must hold now) to `to`. When the change went to the unit, the slots
// that differ are written back too, or the user chooses first.
bool DirectoryHistory::put(const State& from, const State& to, const Change& change, bool undoing)
{
    Engine& engine = m_form.engine();
    if (engine.busy())
        return false;
    if (capture().rows != from.rows) {
        // The list was replaced or changed some other way since: an older list is not put back over it.
        forget();
        dialogs().message(tr("The phone list has changed since (a download or an open): there is "
                                         "nothing more to undo."));
        return false;
    }
    // The slots the step changes, each with the record text it is to hold (empty: erased).
    QMap<QString, QString> writes;
    if (change.writtenThrough) {
        QHash<QString, QStringList> now;
        QHash<QString, QStringList> target;
        for (const QStringList& row : from.rows)
            now.insert(row.value(kAddressField), row);
        for (const QStringList& row : to.rows)
            target.insert(row.value(kAddressField), row);
        QSet<QString> addresses(now.keyBegin(), now.keyEnd());
        addresses.unite(QSet<QString>(target.keyBegin(), target.keyEnd()));
        for (const QString& address : std::as_const(addresses)) {
            if (address.isEmpty() || now.value(address) == target.value(address))
                continue;
            const QStringList r = target.value(address);
            writes.insert(address, r.isEmpty() ? QString()
                                               : BuildRecordText(RoomDigits(r.at(1)), r.at(3), r.at(4), r.at(5), r.at(2),
                                                                 r.at(0), m_form.profile().digitsOnlyPhone));
        }
    }
    const bool canWrite = m_form.link().LoggedOn && m_page.writeEachChange()->isChecked() &&
                          m_form.flags().DirectoryInSync;
    QString said = undoing ? tr("%1 undone in this list.").arg(change.what) : tr("%1 redone in this list.").arg(change.what);
    if (!writes.isEmpty() && !canWrite) {
        const QString question =
            tr("\"%1\" was also written to the unit, which cannot be written now (that takes a log-on, "
                           "\"Write Each Change\" ticked and a list that mirrors the unit).\r\n%2 it in this list "
                           "only? The unit keeps what it holds until the list is written to it (Sync).")
                .arg(change.what, undoing ? tr("Undo") : tr("Redo"));
        if (!dialogs().question(question, QuestionKind::Confirmation))
            return false;
        m_form.flags().DirectoryInSync = false; // the list and the unit now differ
        m_page.writeEachChange()->setEnabled(false);
        said = undoing ? tr("%1 undone in this list only: the unit keeps what it holds until Sync.").arg(change.what)
                       : tr("%1 redone in this list only: the unit keeps what it holds until Sync.").arg(change.what);
    } else if (!writes.isEmpty()) {
        Engine::Operation operation(engine, undoing ? tr("Undoing") : tr("Redoing"));
        if (operation.refused())
            return false;
        int failed = 0;
        for (auto it = writes.cbegin(); it != writes.cend(); ++it) {
            const bool held = it.value().isEmpty() ? EraseRecordThrough(engine, it.key())
                                                   : WriteRecordThrough(engine, it.key(), it.value());
            failed += held ? 0 : 1;
        }
        const int written = static_cast<int>(writes.size()) - failed;
        said = undoing ? tr("%1 undone: %2 slot(s) of the unit written back, %3 failed.")
                       : tr("%1 redone: %2 slot(s) of the unit written again, %3 failed.");
        said = said.arg(change.what).arg(written).arg(failed);
    }
    restore(to);
    m_form.setStatusText(said);
    return true;
}

void DirectoryHistory::restore(const State& state)
{
    MemTable& table = m_form.directoryTable();
    DirectoryFlags& flags = m_form.flags();
    // Both flags stay switched until the pair that resets them below, so no early return belongs
    // in between.
    flags.TableLoading = true;
    flags.EditsFollowCursor = false;
    if (table.state() == MemTable::State::Edit || table.state() == MemTable::State::Insert)
        table.cancel();
    table.disableControls();
    table.emptyTable();
    // The sort is set while the table is empty, before the rows go in. A snapshot without a sort
    // field leaves the table's current sort alone.
    if (!state.sortField.isEmpty() && table.sortField() != state.sortField)
        table.sortOn(state.sortField);
    table.appendRecords(state.rows);
    table.enableControls();
    flags.TableLoading = false;
    flags.EditsFollowCursor = true;
    // Record numbers count from 1. A snapshot taken at record 12 of a list that now has 11, or one
    // with no current record (-1), lands on the first record.
    if (state.recNo > 0 && state.recNo <= table.recordCount())
        table.setRecNo(state.recNo);
    else
        table.first();
    emit rowsPutBack();
    if (!state.fileName.isEmpty())
        m_page.fileNameBox()->setText(state.fileName);
    emit marksChanged();
}

bool DirectoryHistory::cellChanged(int row, int field, QString* was) const
{
    const MemTable& table = m_form.directoryTable();
    if (field == kAddressField || row < 0 || row >= table.rowCount() || table.isPendingRow(row))
        return false;
    // Without a baseline entry the record is new: its cells other than the address count as
    // changed, and the earlier value is reported as empty.
    const auto base = m_baseline.constFind(baselineKey(table.cell(row, kAddressField), row));
    const QString before = base == m_baseline.cend() ? QString() : base->value(field);
    const bool changed = base == m_baseline.cend() || before != table.cell(row, field);
    // The caller's string is written only for a changed cell and otherwise keeps what it held.
    if (changed && was)
        *was = before;
    return changed;
}

int DirectoryHistory::changedCells() const
{
    const MemTable& table = m_form.directoryTable();
    int count = 0;
    const int fields = static_cast<int>(table.fields().size());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int f = 0; f < fields; ++f)
            count += cellChanged(r, f, nullptr) ? 1 : 0;
    }
    return count;
}

} // namespace vardex
