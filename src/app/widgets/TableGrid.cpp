/*
 * Keeps a table view's current row and the MemTable cursor in step, in both directions. A cursor
 * move or a model reset leads to followCursor, which selects the row; a row picked in the view
 * moves the cursor. A shared flag stops the first path from setting off the second.
 */
#include "TableGrid.h"

#include <QHeaderView>

namespace vardex {

TableGrid::TableGrid(MemTable* table, const QString& name, QWidget* parent)
    : QTableView(parent), m_table(table), m_model(new DirectoryModel(table, this))
{
    setObjectName(name);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumWidth(14);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TableGrid::titleClicked);
    connect(table, &MemTable::cursorMoved, this, &TableGrid::followCursor);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TableGrid::followCursor);
    // The selection model exists only once setModel has run, so this connection must come after
    // it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (!m_syncing && current.isValid())
            m_table->moveToRow(current.row());
    });
}

void TableGrid::followCursor()
{
    if (m_table->controlsDisabled())
        return;
    m_syncing = true;
    const int row = m_table->currentRow();
    if (row >= 0 && row < m_model->rowCount()) {
        // The current column is kept; after a reset it is -1, which becomes 0.
        const QModelIndex index = m_model->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    m_syncing = false;
}

} // namespace vardex
