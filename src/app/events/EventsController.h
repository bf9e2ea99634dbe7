#pragma once

#include <QObject>

namespace vardex {

class EventsPage;
class Workbench;

// The events page: the event-log download with the unit's clock, the title-click sort, the event file and
// setting the unit's clock.
class EventsController : public QObject
{
    Q_OBJECT
public:
    EventsController(Workbench& form, EventsPage& page);

    void dnLoadClick();
    void DBGrid2TitleClick(int column);
    void Set_timeClick();
    // The two clock lines and the event table in the phone-list CSV layout, as one file.
    QByteArray eventFileBytes() const;
    void saveEventsAs();
    // An event list came from the unit this session: Save As has something to write.
    bool EventsDownloaded = false;

private:
    Workbench& m_form;
    EventsPage& m_page;
};

} // namespace vardex
