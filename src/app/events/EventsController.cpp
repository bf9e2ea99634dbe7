/*
 * Carries out the commands of the events page: downloading the unit's event log, sorting it,
 * saving it to a file and setting the unit's clock. The constructor ties the buttons and grid
 * titles to these methods, with each call wrapped in guarded. A download puts the clock readings
 * into the page's text boxes, and a later save builds the file from those boxes and the event
 * table, so the page itself keeps the clocks between the two.
 */
#include "EventsController.h"

#include "app/widgets/Dialogs.h"
#include "EventsPage.h"
#include "app/widgets/TableGrid.h"
#include "app/shell/Workbench.h"
#include "engine/EventOps.h"
#include "events/EventCodec.h"
#include "link/WholeFile.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace vardex {

namespace {
constexpr int kEventColumnWidth = 42;
constexpr int kSourceExtra = 5;
constexpr int kGridExtra = 39;

const FileDialogSpec kEventDialog{QStringLiteral("VardexEvents(*.Evt)|*.Evt|All Files (*.*)|*.*"),
                                  QStringLiteral("Evt"), QStringLiteral("Events")};
} // namespace

EventsController::EventsController(Workbench& form, EventsPage& page)
    : QObject(form.mainWindow()), m_form(form), m_page(page)
{
    connect(page.downloadButton(), &QPushButton::clicked, this, [this] { guarded([this] { dnLoadClick(); }); });
    connect(page.setTimeButton(), &QPushButton::clicked, this, [this] { guarded([this] { Set_timeClick(); }); });
    connect(page.grid(), &TableGrid::titleClicked, this,
            [this](int column) { guarded([this, column] { DBGrid2TitleClick(column); }); });
}

void EventsController::dnLoadClick()
{
    // The parts of the result are handled separately: clocks that were read are shown even if the
    // download was cancelled, while the column layout and Save As depend on result.online.
    const EventDownload result = DownloadEvents(m_form.engine());
    if (result.end == OperationEnd::Cancelled)
        m_form.reportStoppedRead(tr("Down Load"), tr("the event list is as it was"));
    EventsPage& page = m_page;
    if (result.clockRead) {
        page.Stime->setText(result.clocks.unitTime);
        page.Sdate->setText(result.clocks.unitDate);
        page.Ctime->setText(result.clocks.computerTime);
        page.Cdate->setText(result.clocks.computerDate);
    }
    if (!result.online)
        return;

    TableGrid* grid = page.grid();
    grid->resizeColumnsToContents();
    grid->setColumnWidth(0, kEventColumnWidth);
    // The widths have just been set afresh from the contents, so this extra does not add up over
    // repeated downloads: a column that needs 60 gets 65 each time.
    grid->setColumnWidth(5, grid->columnWidth(5) + kSourceExtra);
    int width = kGridExtra;
    for (int c = 0; c < 6; ++c)
        width += grid->columnWidth(c);
    grid->setMinimumWidth(width); // its columns in sight; wider with the window

    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
    EventsDownloaded = true;
    // "Done" over an empty page would leave the user wondering whether anything came.
    if (result.events == 0)
        m_form.setStatusText(tr("Done: the unit's log holds no events"));
}

void EventsController::DBGrid2TitleClick(int column)
{
    MemTable& table = m_form.eventTable();
    if (!table.isOpen() || column < 0 || column >= table.fields().size())
        return;
    QString field = table.fields().at(column).name;
    // A click on Time or Date orders by the Event field, so both titles give the same order.
    if (field == QLatin1String("Time") || field == QLatin1String("Date"))
        field = QStringLiteral("Event");
    table.sortOn(field);
    table.first();
}

void EventsController::Set_timeClick()
{
    SetUnitClock(m_form.engine());
}

QByteArray EventsController::eventFileBytes() const
{
    const EventsPage& page = m_page;
    // The clocks are taken as the page shows them; until one has been read, the boxes hold their
    // zero starting texts.
    const EventClocks clocks{page.Stime->text(), page.Sdate->text(), page.Ctime->text(), page.Cdate->text()};
    return EventFileBytes(clocks, m_form.eventTable(), m_form.profile().eventFileLimit);
}

void EventsController::saveEventsAs()
{
    const QString path = dialogs().saveFileName(kEventDialog);
    if (path.isEmpty())
        return;
    // Before a download there is no event table to save: nothing is written rather than a file that
    // would stop after its clock lines.
    if (!m_form.eventTable().isOpen()) {
        dialogs().message(tr("No events have been downloaded yet; nothing was saved."));
        return;
    }
    QString error;
    if (!saveWholeFile(path, eventFileBytes(), &error))
        dialogs().message(error);
}

} // namespace vardex
