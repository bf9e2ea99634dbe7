#pragma once

#include <QElapsedTimer>
#include <QString>

namespace vardex {

class Reporter;

// How far a counted transfer came: "312 of 1000 records, 1 min 5 s left". The window shows it in the
// transfer window (and its accessible description), the command line on the error stream.
struct Progress
{
    int done = -1;      // items so far; -1: no counted transfer runs (the display clears)
    int total = 0;      // 0: the end is not known
    bool about = false; // the total is an estimate (a download's, from what the unit held before)
    QString items;      // what is counted, named in English, plural: "records", "lines", "events", "sites"
    qint64 leftMs = -1; // the time left, from the rate so far; -1 before it can be told

    bool running() const { return done >= 0; }
    // The one line every front end shows.
    QString text() const;
    // Of 100, for a bar; -1 when the end is not known.
    int percent() const;
};

// "45 s", "2 min 5 s", "1 h 20 min": a duration as the progress line says it, rounded up to the second.
QString durationText(qint64 ms);

// Counts one transfer for a Reporter: each `at` reports the count with the time left, worked out from the
// rate of the items so far since the meter started (the line's real rate, the unit's pauses and retries
// included). The display clears when the meter goes, on every way out of the operation.
class ProgressMeter
{
public:
    ProgressMeter(Reporter& reporter, const QString& items, int total, bool about = false);
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

    // A total learnt on the way (a count the unit sent, or an estimate outgrown).
    void setTotal(int total, bool about);
    void at(int done);
    const Progress& last() const { return m_progress; }

private:
    Reporter& m_reporter;
    Progress m_progress;
    QElapsedTimer m_clock;
};

} // namespace vardex
