#pragma once

#include "DirectoryOps.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace vardex {

class Engine;
class MemTable;

// The two clocks of the events page: the unit's, read with "t", and the computer's at that moment.
struct EventClocks
{
    QString unitTime;
    QString unitDate;
    QString computerTime;
    QString computerDate;
};

struct EventDownload
{
    OperationEnd end = OperationEnd::Done;
    bool clockRead = false;  // the clocks below were read
    bool clockSound = false; // ... and the unit's came as a clock line (else its boxes may say "error")
    EventClocks clocks;
    bool online = false; // the event log came with its "OK"
    int events = 0;
    int damaged = 0;     // lines of the log that are no event (merged, noise, a control byte): a log with
                         // any, or with a clock line that is none, is not kept as the unit's
    bool sound() const { return online && clockSound && damaged == 0; }
    QString first, last; // the first and the last event's date and time as the table shows them
};

// "Down Load": the unit's clock, then "e" and the event log into the event table. "Not on line" in the
// receive log when no "OK" came; the table is then left as it was.
EventDownload DownloadEvents(Engine& engine);
// "Set_time": the unit's clock from the computer's, confirmed by the unit's "OK" (Stopped, with a message,
// when it does not come).
OperationEnd SetUnitClock(Engine& engine);

// The locale's long time format without the time zone.
QString LongTimeFormat(const QLocale& locale);
// A clock text of the computer for the event file: digits of any script as ASCII ones; `fallback` when it
// still holds characters the code page cannot carry.
QString ClockTextForFile(const QString& text, const QString& fallback);

// The event file: the two clock lines, then the event table in the phone-list layout.
QByteArray EventFileBytes(const EventClocks& clocks, const MemTable& table, int limit);

} // namespace vardex
