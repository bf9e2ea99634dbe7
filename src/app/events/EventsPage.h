#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vardex {

class TableGrid;
class Workbench;

// The "Events" page: "Down Load", "Set_time", the two clocks and the event grid.
class EventsPage : public QWidget
{
    Q_OBJECT
public:
    explicit EventsPage(Workbench& form);

    QPushButton* downloadButton() const { return m_dnLoad; }
    QPushButton* setTimeButton() const { return m_setTime; }
    TableGrid* grid() const { return m_grid; }
    QLineEdit* Stime = nullptr;
    QLineEdit* Sdate = nullptr;
    QLineEdit* Ctime = nullptr;
    QLineEdit* Cdate = nullptr;

private:
    Workbench& m_form;
    QPushButton* m_dnLoad = nullptr;
    QPushButton* m_setTime = nullptr;
    TableGrid* m_grid = nullptr;
};

} // namespace vardex
