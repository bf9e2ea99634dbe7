/*
 * Builds the events page: two command buttons and a box of clock readings on the left, the event
 * grid on the right. The page only lays out and exposes its controls; EventsController connects
 * them, fills the four clock boxes after a download and reads them back when it writes the event
 * file.
 */
#include "EventsPage.h"

#include "app/widgets/Controls.h"
#include "app/widgets/TableGrid.h"
#include "app/shell/Workbench.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vardex {

EventsPage::EventsPage(Workbench& form) : QWidget(form.mainWindow()), m_form(form)
{
    setObjectName(QStringLiteral("Events"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_dnLoad = makeButton(this, QStringLiteral("dnLoad"), tr("Down Load"),
                          tr("Load Data|Load Event Data From Vardex"));
    m_setTime =
        makeButton(this, QStringLiteral("Set_time"), tr("Set_time"), tr("Set the Vardex Time"));
    // Both buttons start disabled and are then registered with the form as unit commands; nothing
    // on this page enables them.
    m_dnLoad->setEnabled(false);
    m_setTime->setEnabled(false);
    form.addUnitCommand(m_dnLoad);
    form.addUnitCommand(m_setTime);
    left->addWidget(m_dnLoad);
    left->addWidget(m_setTime);

    auto* time = new QGroupBox(tr(" Time "), this);
    time->setObjectName(QStringLiteral("TimeGroup"));
    time->setAccessibleName(tr("Time"));
    auto* grid = new QGridLayout(time);
    grid->addWidget(makeLabel(time, QString(), tr("Vardex's")), 0, 1);
    grid->addWidget(makeLabel(time, QString(), tr("Loaded At")), 0, 2);
    grid->addWidget(makeLabel(time, QString(), tr("Time:")), 1, 0);
    grid->addWidget(makeLabel(time, QString(), tr("Date:")), 2, 0);
    // The oldest build draws these boxes without a border, in the menu colour.
    const bool plain = form.profile().plainEditBoxes;
    // Makes one clock box that shows text but takes neither typing nor focus. In the plain style
    // the frame goes and the base colour is copied from the window colour, so the box blends into
    // the page.
    auto box = [time, plain](const char* name, const QString& start, const QString& label) {
        QLineEdit* e = makeEdit(time, QString::fromLatin1(name), 0, label);
        e->setText(start);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        if (plain) {
            e->setFrame(false);
            QPalette palette = e->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            e->setPalette(palette);
        }
        return e;
    };
    // These starting texts reach the event file if no clock has been read. The unit's date has no
    // year, the computer's has one.
    Stime = box("Stime", QStringLiteral("00:00:00"), tr("Vardex's time"));
    Sdate = box("Sdate", QStringLiteral("00/00"), tr("Vardex's date"));
    Ctime = box("Ctime", QStringLiteral("00:00:00"), tr("Loaded at time"));
    Cdate = box("Cdate", QStringLiteral("00/00/00"), tr("Loaded at date"));
    grid->addWidget(Stime, 1, 1);
    grid->addWidget(Sdate, 2, 1);
    grid->addWidget(Ctime, 1, 2);
    grid->addWidget(Cdate, 2, 2);
    left->addWidget(time);
    left->addStretch();
    layout->addLayout(left);

    // The grid works on the form's own event table, the same one that title clicks sort and the
    // event file is written from.
    m_grid = new TableGrid(&form.eventTable(), QStringLiteral("DBGrid2"), this);
    m_grid->setAccessibleName(tr("Events"));
    layout->addWidget(m_grid, 1);
}

} // namespace vardex
