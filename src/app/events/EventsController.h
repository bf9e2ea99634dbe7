#pragma once

#include <QObject>

namespace vardex {

class TvardexForm;

// The events page: the event-log download with the unit's clock, the title-click sort, the event file and
// setting the unit's clock.
class EventsController : public QObject
{
    Q_OBJECT
public:
    explicit EventsController(TvardexForm& form);

    void dnLoadClick();
    void DBGrid2TitleClick(int column);
    void Set_timeClick();
    // The two clock lines and the event table in the phone-list CSV layout, as one file.
    QByteArray eventFileBytes() const;
    void saveEventsAs();

private:
    TvardexForm& m_form;
};

} // namespace vardex
