#pragma once

#include "directory/MemTable.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>

namespace vardex {

// The grid's view of a MemTable: one column a field, titles the field names, and the record indicator in
// the vertical header ('>' on the current record, '*' on a record being entered, 'I' while editing).
class DirectoryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DirectoryModel(MemTable* table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Colours of the code columns while "Use Global Codes" is on (cells, titles).
    void setColumnColours(const QList<int>& columns, const QColor& cells, const QColor& titles);
    void clearColumnColours();
    // Marks the cells `changed` names (row, field; `was` gets the earlier value) with a colour and an
    // accessible description; the phone list's grid shows what changed since the last download or open.
    using ChangedCell = std::function<bool(int row, int field, QString* was)>;
    void setChangeMarks(ChangedCell changed);
    // Repaints every cell after the marks changed.
    void refreshMarks();

private:
    MemTable* m_table;
    QList<int> m_colouredColumns;
    QColor m_cellColour;
    QColor m_titleColour;
    bool m_resetting = false;
    ChangedCell m_changed;
};

} // namespace vardex
