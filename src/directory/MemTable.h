#pragma once

#include <QCollator>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vardex {

// The in-memory dataset behind the directory and event tables: named fields with a size, records with a
// cursor, one pending blank record while a new one is entered, edit/post/cancel, exact look-up, a sort on
// one field kept until the next sort or reset, and display links that can be suspended.
//
// Values are texts; a null value (never set) reads as empty. Field names are looked up without case.
// Record numbers count from 1 in the current order; -1 while a new record is being entered and on an
// empty table.
class MemTable : public QObject
{
    Q_OBJECT
public:
    enum class FieldType { Text, Integer };
    enum class State { Inactive, Browse, Edit, Insert };
    struct Field
    {
        QString name;
        int size = 0; // characters; 0 for integers
        FieldType type = FieldType::Text;
    };

    explicit MemTable(const QString& name, QObject* parent = nullptr);

    // Definition. reset() closes the table and forgets fields, sort and data; clearFields() only drops
    // the field definitions and keeps an open table's data and sort.
    void reset();
    void clearFields();
    void addField(const QString& name, int size, FieldType type = FieldType::Text);
    const QList<Field>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when unknown

    void open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    void emptyTable();

    int recordCount() const;
    int recNo() const;
    void setRecNo(int number);
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    // Appends a stored record with all values at once (values beyond the fields are dropped).
    void appendRecord(const QStringList& values);
    // Appends many stored records with one notification of the display links; the cursor ends on the last.
    void appendRecords(const QList<QStringList>& records);
    // Deletes the current record; the before-delete handler may refuse.
    void remove();

    QString value(const QString& field) const;
    QString value(int field) const;
    // Only in edit or insert state; the value is cut to the field's size.
    bool setValue(const QString& field, const QString& text);

    bool locate(const QString& field, const QString& value);
    void sortOn(const QString& field);
    QString sortField() const { return m_sortField < 0 ? QString() : m_fields.at(m_sortField).name; }

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // For the grid: every row including the pending one.
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int currentRow() const { return m_cur; }
    QString cell(int row, int field) const;
    bool isPendingRow(int row) const { return m_state == State::Insert && row == m_cur; }
    // The grid moves the cursor to a row the user clicked.
    void moveToRow(int row);

    const QString& tableName() const { return m_name; }

signals:
    void afterScroll();
    void beforeDelete(bool* refuse);
    // The rows or the values shown changed (not emitted while the display links are suspended).
    void aboutToChange();
    void changed();
    void cursorMoved();

private:
    using Row = QStringList;
    void leaveEditState();
    void moveTo(int row, bool scrollEvent = true);
    void placeSorted();
    bool lessThan(const Row& a, const Row& b) const;
    void notifyAbout();
    void notifyChanged();

    QString m_name;
    QList<Field> m_fields;
    QList<Row> m_rows;
    Row m_backup;
    int m_cur = -1;
    State m_state = State::Inactive;
    bool m_eof = true;
    bool m_modified = false;
    int m_sortField = -1;
    int m_disabled = 0;
    bool m_pendingNotify = false;
    mutable QCollator m_collator;
    mutable bool m_collatorReady = false;
};

} // namespace vardex
