#pragma once

#include "link/DialogSeam.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vardex {

// The look at an import before it is taken: what each of the file's columns is read as (a choice per
// column), the records in a table with every changed cell amber and every bad cell red (its reason in the
// tooltip and the accessible description), and the whole report below. Cancel is the default while there
// are errors; Import otherwise.
class TablePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TablePreviewDialog(TablePreview preview, QWidget* parent = nullptr);

    const TablePreview& preview() const { return m_preview; }
    QTableWidget* table() const { return m_table; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* cancelButton() const { return m_cancel; }
    QComboBox* columnChoice(int column) const { return m_choices.value(column); }

private:
    void fill(const TablePreview& preview);

    TablePreview m_preview;
    QList<QComboBox*> m_choices;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace vardex
