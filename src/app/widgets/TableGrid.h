#pragma once

#include "DirectoryModel.h"

#include <QTableView>

namespace vardex {

// A read-only grid over a MemTable that follows its cursor and moves it when the user picks a row.
// Column titles report clicks through `titleClicked`.
class TableGrid : public QTableView
{
    Q_OBJECT
public:
    TableGrid(MemTable* table, const QString& name, QWidget* parent = nullptr);

    DirectoryModel* tableModel() const { return m_model; }
    MemTable* table() const { return m_table; }

signals:
    void titleClicked(int column);

private:
    void followCursor();

    MemTable* m_table;
    DirectoryModel* m_model;
    bool m_syncing = false;
};

} // namespace vardex
