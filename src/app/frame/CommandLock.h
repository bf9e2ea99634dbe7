#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QActionGroup;
class QWidget;

namespace vardex {

class TvardexForm;

// The one owner of "one operation at a time" in the window. While the engine runs a device operation,
// every command that could change the directory table, a page's values, a file or the link is disabled:
// the grids (cursor moves and title sorts), the navigator, Insert/OK/Undo, the transfer buttons, the
// system-controls and events pages, File New/Open/Save/Save As and the port menu. Log On/Log Off (the
// cancel), Exit, About and the page buttons stay usable. Status panel 0 shows what runs.
//
// The lock disables containers and an action group, never the controls the handlers switch themselves, so
// whatever a handler enables or disables during the operation is what shows when the lock lifts.
class CommandLock : public QObject
{
    Q_OBJECT
public:
    explicit CommandLock(TvardexForm& form);

    // Commands that do not come from a control the lock can disable (Enter in the record editor's last box)
    // ask this first.
    bool allows() const { return !m_locked; }

    QList<QWidget*> lockedWidgets() const;
    QList<QAction*> lockedActions() const;

private:
    void apply(bool busy, const QString& operation);

    TvardexForm& m_form;
    QActionGroup* m_actions = nullptr;
    QList<QPointer<QWidget>> m_widgets;
    QString m_statusBefore;
    bool m_locked = false;
};

} // namespace vardex
