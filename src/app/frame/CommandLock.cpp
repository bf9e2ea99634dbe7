/*
 * Switches the window's commands off while the engine is busy and on again afterwards. The
 * constructor gathers the actions and widgets once, from a form whose phone page must already
 * exist; after that the engine's busyChanged signal drives apply, which also borrows the status
 * text.
 */
#include "CommandLock.h"

#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "TvardexForm.h"

#include <QAction>
#include <QActionGroup>

namespace vardex {

CommandLock::CommandLock(TvardexForm& form) : QObject(&form), m_form(form)
{
    m_actions = new QActionGroup(this);
    // The group only switches its actions together; the default policy would also make checkable
    // ones exclude each other.
    m_actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const char* name : {"FileNew1", "FileOpen1", "FileSave1", "SaveAs", "ImportSpreadsheet", "RestoreBackup",
                             "Port1", "Comm11", "comm21", "comm31", "Comm41", "OtherPort", "SitesShow"})
        m_actions->addAction(form.action(QString::fromLatin1(name)));

    PhonePage* phone = form.phonePage();
    const EditorControls& editor = phone->editor();
    for (QWidget* w : {static_cast<QWidget*>(phone->grid()), editor.navigator, editor.buttons, phone->transferButtons(),
                       static_cast<QWidget*>(form.systemPage()), static_cast<QWidget*>(form.eventsPage())})
        m_widgets.append(w);

    connect(&form.engine(), &Engine::busyChanged, this, &CommandLock::apply);
}

QList<QWidget*> CommandLock::lockedWidgets() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_widgets) {
        // A QPointer turns null when its widget is destroyed, so such entries are skipped.
        if (w)
            out.append(w);
    }
    return out;
}

QList<QAction*> CommandLock::lockedActions() const
{
    return m_actions->actions();
}

void CommandLock::apply(bool busy, const QString& operation)
{
    m_locked = busy;
    m_actions->setEnabled(!busy);
    for (QWidget* w : lockedWidgets())
        w->setEnabled(!busy);
    // With "Ready" showing, an operation named "Down Load" saves "Ready"; at the end that text
    // returns only if "Down Load" still shows, so a "Done" set meanwhile stays.
    if (busy) {
        m_statusBefore = m_form.statusText();
        m_form.setStatusText(operation);
    } else if (m_form.statusText() == operation) {
        m_form.setStatusText(m_statusBefore); // the operation said nothing of its own at the end
    }
}

} // namespace vardex
