/*
 * Keeps rows of text in memory with one cursor, an edit state and an optional sort. edit, insert
 * or append opens a record, setValue changes it, and post or cancel closes it; moving the cursor,
 * sorting or searching settles an open record first. Stored rows pass through placeSorted, which
 * takes the cursor along. Edits to rows are wrapped in notifyAbout and notifyChanged, which
 * disableControls holds back and enableControls replaces with one notice at the end.
 */
#include "MemTable.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace vardex {

MemTable::MemTable(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

void MemTable::reset()
{
    close();
    m_fields.clear();
    m_sortField = -1;
}

// Rows and sort field stay, so the fields must be added again before anything is sorted or posted:
// lessThan looks m_sortField up in this list.
void MemTable::clearFields()
{
    m_fields.clear();
}

void MemTable::addField(const QString& name, int size, FieldType type)
{
    m_fields.append(Field{name, size, type});
    // Rows already present gain a blank cell, so the new field's index is valid in them.
    for (auto& row : m_rows)
        row.append(QString());
}

int MemTable::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void MemTable::open()
{
    if (isOpen())
        return;
    notifyAbout();
    m_state = State::Browse;
    m_cur = m_rows.isEmpty() ? -1 : 0;
    m_eof = m_rows.isEmpty();
    notifyChanged();
    emit afterScroll();
}

void MemTable::close()
{
    if (!isOpen() && m_rows.isEmpty())
        return;
    notifyAbout();
    m_rows.clear();
    m_state = State::Inactive;
    m_cur = -1;
    m_eof = true;
    m_modified = false;
    notifyChanged();
}

void MemTable::emptyTable()
{
    notifyAbout();
    m_rows.clear();
    if (isOpen())
        m_state = State::Browse;
    m_cur = -1;
    m_eof = true;
    m_modified = false;
    notifyChanged();
    if (isOpen())
        emit afterScroll();
}

int MemTable::recordCount() const
{
    return static_cast<int>(m_rows.size()) - (m_state == State::Insert ? 1 : 0);
}

int MemTable::recNo() const
{
    if (m_state == State::Insert || m_cur < 0)
        return -1;
    return m_cur + 1;
}

void MemTable::leaveEditState()
{
    // A record being entered or edited is stored when it was changed and dropped when it was not, as the
    // data-aware controls expect when the cursor moves on.
    if (m_state == State::Edit || m_state == State::Insert) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

void MemTable::moveTo(int row, bool scrollEvent)
{
    if (!isOpen())
        return;
    // Comes first because settling an edit may remove or move a row; the clamp below must see the
    // final count. Row 9 of 5 rows becomes 4.
    leaveEditState();
    if (m_rows.isEmpty()) {
        m_cur = -1;
    } else {
        m_cur = std::clamp(row, 0, static_cast<int>(m_rows.size()) - 1);
    }
    emit cursorMoved();
    if (scrollEvent)
        emit afterScroll();
}

void MemTable::setRecNo(int number)
{
    m_eof = false;
    moveTo(number - 1);
}

void MemTable::moveToRow(int row)
{
    // No move and no events when the cursor is already there, so an open edit stays open.
    if (row == m_cur)
        return;
    m_eof = false;
    moveTo(row);
}

void MemTable::first()
{
    m_eof = m_rows.isEmpty();
    moveTo(0);
}

void MemTable::last()
{
    m_eof = m_rows.isEmpty();
    moveTo(static_cast<int>(m_rows.size()) - 1);
}

void MemTable::next()
{
    if (!isOpen())
        return;
    leaveEditState();
    // Reaching the last row does not set m_eof; only the call after that does. Loops on eof()
    // therefore handle the last record too.
    if (m_cur < 0 || m_cur >= m_rows.size() - 1) {
        m_eof = true;
        return;
    }
    m_eof = false;
    moveTo(m_cur + 1);
}

void MemTable::prior()
{
    if (!isOpen())
        return;
    leaveEditState();
    if (m_cur > 0)
        moveTo(m_cur - 1);
}

void MemTable::insert()
{
    if (!isOpen())
        return;
    leaveEditState();
    notifyAbout();
    // The new row takes the cursor's place and pushes that record down. It is sorted in only when
    // posted.
    const int at = m_cur < 0 ? 0 : m_cur;
    m_rows.insert(at, Row(m_fields.size()));
    m_cur = at;
    m_state = State::Insert;
    m_modified = false;
    notifyChanged();
    emit cursorMoved();
    emit afterScroll();
}

void MemTable::append()
{
    if (!isOpen())
        return;
    leaveEditState();
    notifyAbout();
    m_rows.append(Row(m_fields.size()));
    m_cur = static_cast<int>(m_rows.size()) - 1;
    m_state = State::Insert;
    m_modified = false;
    notifyChanged();
    emit cursorMoved();
    emit afterScroll();
}

void MemTable::edit()
{
    // A second call during an edit does nothing, so the backup remains the record as it was before
    // the first.
    if (m_state != State::Browse || m_cur < 0)
        return;
    m_backup = m_rows.at(m_cur);
    m_state = State::Edit;
    m_modified = false;
}

void MemTable::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    notifyAbout();
    m_state = State::Browse;
    m_modified = false;
    placeSorted();
    notifyChanged();
    emit cursorMoved();
}

void MemTable::cancel()
{
    if (m_state == State::Edit) {
        notifyAbout();
        m_rows[m_cur] = m_backup;
        m_state = State::Browse;
        m_modified = false;
        notifyChanged();
    } else if (m_state == State::Insert) {
        notifyAbout();
        m_rows.removeAt(m_cur);
        m_state = State::Browse;
        m_modified = false;
        // The cursor falls on the record after the removed one, or on the new last; with no rows
        // left it becomes -1.
        if (m_cur >= m_rows.size())
            m_cur = static_cast<int>(m_rows.size()) - 1;
        notifyChanged();
        emit cursorMoved();
    }
}

void MemTable::appendRecord(const QStringList& values)
{
    if (!isOpen())
        return;
    leaveEditState();
    notifyAbout();
    Row row(m_fields.size());
    // Missing values stay blank, surplus ones are ignored, and a size of 0 means no length limit.
    for (int i = 0; i < m_fields.size() && i < values.size(); ++i) {
        const Field& f = m_fields.at(i);
        row[i] = f.size > 0 ? values.at(i).left(f.size) : values.at(i);
    }
    m_rows.append(row);
    // placeSorted works on the cursor's row, so the cursor must be on the new record first.
    m_cur = static_cast<int>(m_rows.size()) - 1;
    placeSorted();
    m_eof = false;
    notifyChanged();
    emit cursorMoved();
    emit afterScroll();
}

void MemTable::appendRecords(const QList<QStringList>& records)
{
    if (!isOpen() || records.isEmpty())
        return;
    // Gives one change notice for the batch; cursorMoved and afterScroll still go out for each
    // record.
    disableControls();
    for (const QStringList& values : records)
        appendRecord(values);
    enableControls();
}

void MemTable::remove()
{
    if (!isOpen() || m_cur < 0)
        return;
    // An unposted record is just cancelled; beforeDelete is asked only for stored ones.
    if (m_state == State::Insert) {
        cancel();
        emit afterScroll();
        return;
    }
    bool refuse = false;
    // Listeners answer through the pointer, so they must be called directly, before emit returns.
    emit beforeDelete(&refuse);
    if (refuse)
        return;
    notifyAbout();
    m_state = State::Browse;
    m_rows.removeAt(m_cur);
    if (m_cur >= m_rows.size())
        m_cur = static_cast<int>(m_rows.size()) - 1;
    notifyChanged();
    emit cursorMoved();
    emit afterScroll();
}

QString MemTable::value(int field) const
{
    if (m_cur < 0 || field < 0 || field >= m_fields.size())
        return QString();
    const QString& v = m_rows.at(m_cur).at(field);
    // A blank cell comes back as empty but not null, unlike cell(), which returns it as stored.
    return v.isNull() ? QString(QLatin1String("")) : v;
}

QString MemTable::value(const QString& field) const
{
    return value(fieldIndex(field));
}

bool MemTable::setValue(const QString& field, const QString& text)
{
    const int index = fieldIndex(field);
    if (index < 0 || m_cur < 0 || (m_state != State::Edit && m_state != State::Insert))
        return false;
    const Field& f = m_fields.at(index);
    notifyAbout();
    m_rows[m_cur][index] = f.size > 0 ? text.left(f.size) : text;
    m_modified = true;
    notifyChanged();
    return true;
}

QString MemTable::cell(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size())
        return QString();
    return m_rows.at(row).at(field);
}

bool MemTable::locate(const QString& field, const QString& value)
{
    const int index = fieldIndex(field);
    if (index < 0 || !isOpen())
        return false;
    leaveEditState();
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString& v = m_rows.at(row).at(index);
        if (v == value || (v.isNull() && value.isEmpty())) {
            m_eof = false;
            moveTo(row);
            return true;
        }
    }
    return false;
}

bool MemTable::lessThan(const Row& a, const Row& b) const
{
    const QString& x = a.at(m_sortField);
    const QString& y = b.at(m_sortField);
    // As numbers 9 comes before 12, as text "12" comes first. A text that is not a number counts
    // as 0.
    if (m_fields.at(m_sortField).type == FieldType::Integer)
        return x.toLongLong() < y.toLongLong();
    // The user's default locale decides the order of texts; the collator is rebuilt only when it changes.
    const QLocale locale;
    // The flag forces the first setup even if the fresh collator already has this locale, so case
    // sensitivity gets set.
    if (m_collator.locale() != locale || !m_collatorReady) {
        m_collator = QCollator(locale);
        m_collator.setCaseSensitivity(Qt::CaseSensitive);
        m_collatorReady = true;
    }
    return m_collator.compare(x, y) < 0;
}

void MemTable::sortOn(const QString& field)
{
    const int index = fieldIndex(field);
    if (index < 0 || !isOpen())
        return;
    leaveEditState();
    notifyAbout();
    m_sortField = index;
    const Row current = m_cur >= 0 ? m_rows.at(m_cur) : Row();
    const int oldCur = m_cur;
    // Row numbers are sorted instead of rows, so the cursor's record can be found again: with the
    // cursor on 2 and the order 2, 0, 1, m_cur becomes 0.
    QList<int> order(m_rows.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return lessThan(m_rows.at(a), m_rows.at(b)); });
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order) {
        if (i == oldCur)
            m_cur = static_cast<int>(sorted.size());
        sorted.append(m_rows.at(i));
    }
    m_rows = std::move(sorted);
    notifyChanged();
    emit cursorMoved();
}

void MemTable::placeSorted()
{
    // With a sort in force a stored record takes its place in the order; the cursor follows it. A record
    // still in order between its neighbours stays where it is, so equal keys keep their order.
    if (m_sortField < 0 || m_cur < 0)
        return;
    // With keys 10, 20, 30, changing 20 to 25 moves nothing; changing it to 35 takes the row out,
    // and upper_bound puts it after 30, as it would after equal keys.
    const Row& row = m_rows.at(m_cur);
    const bool afterPrevious = m_cur == 0 || !lessThan(row, m_rows.at(m_cur - 1));
    const bool beforeNext = m_cur == m_rows.size() - 1 || !lessThan(m_rows.at(m_cur + 1), row);
    if (afterPrevious && beforeNext)
        return;
    Row moved = m_rows.takeAt(m_cur);
    const auto pos = std::upper_bound(m_rows.begin(), m_rows.end(), moved,
                                      [this](const Row& a, const Row& b) { return lessThan(a, b); });
    m_cur = static_cast<int>(pos - m_rows.begin());
    m_rows.insert(m_cur, moved);
}

void MemTable::disableControls()
{
    ++m_disabled;
}

void MemTable::enableControls()
{
    // Calls nest: only the one that brings the count to zero sends notices, and only if something
    // changed meanwhile. Surplus calls do nothing.
    if (m_disabled > 0 && --m_disabled == 0 && m_pendingNotify) {
        m_pendingNotify = false;
        emit aboutToChange();
        emit changed();
        emit cursorMoved();
    }
}

void MemTable::notifyAbout()
{
    if (m_disabled > 0)
        m_pendingNotify = true;
    else
        emit aboutToChange();
}

void MemTable::notifyChanged()
{
    // Nothing to remember here, as the callers run notifyAbout first and that sets
    // m_pendingNotify.
    if (m_disabled == 0)
        emit changed();
}

} // namespace vardex
