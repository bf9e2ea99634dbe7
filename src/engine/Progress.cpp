/*
 * Turns the count of a running transfer into a line of text, a percentage and an estimate of the
 * time left. The meter starts its clock once, on construction, and reports a count of 0; each
 * later count is measured against that same clock. Its destructor reports a default Progress,
 * whose count of -1 means nothing is running.
 */
#include "Progress.h"

#include "Engine.h"

namespace vardex {

QString durationText(qint64 ms)
{
    // Negative input counts as 0, and 59001 ms becomes 60 s, which reads "1 min".
    const qint64 s = (qMax<qint64>(ms, 0) + 999) / 1000;
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    if (s < 3600)
        return s % 60 ? QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60) : QStringLiteral("%1 min").arg(s / 60);
    const qint64 min = (s % 3600 + 59) / 60; // an hour's figure needs no seconds
    return min ? QStringLiteral("%1 h %2 min").arg(s / 3600).arg(min) : QStringLiteral("%1 h").arg(s / 3600);
}

QString Progress::text() const
{
    if (!running())
        return {};
    if (total <= 0)
        return QStringLiteral("%1 %2").arg(done).arg(items);
    QString line = QStringLiteral("%1 of %2%3 %4").arg(done).arg(about ? QStringLiteral("about ") : QString()).arg(total).arg(items);
    if (leftMs >= 0 && done < total)
        line += QStringLiteral(", %1 left").arg(durationText(leftMs));
    return line;
}

int Progress::percent() const
{
    if (!running() || total <= 0)
        return -1;
    // Widened before multiplying, since done * 100 can overflow an int.
    return static_cast<int>(qMin<qint64>(100, qint64(done) * 100 / total));
}

ProgressMeter::ProgressMeter(Reporter& reporter, const QString& items, int total, bool about)
    : m_reporter(reporter)
{
    m_progress.items = items;
    setTotal(total, about);
    m_clock.start();
    at(0);
}

ProgressMeter::~ProgressMeter()
{
    m_reporter.counted(Progress{});
}

void ProgressMeter::setTotal(int total, bool about)
{
    m_progress.total = qMax(total, 0);
    m_progress.about = about && total > 0;
}

void ProgressMeter::at(int done)
{
    m_progress.done = qMax(done, 0);
    // A total the transfer outgrew (an estimate, or a count that was not one) is no end to count towards.
    if (m_progress.done > m_progress.total)
        m_progress.total = 0;
    // Once dropped to 0, the total stays unknown until setTotal is called again.
    if (m_progress.done > 0 && m_progress.total > 0) {
        const qint64 elapsed = m_clock.elapsed();
        // 250 of 1000 after 20000 ms gives 20000 * 750 / 250 = 60000 ms left.
        m_progress.leftMs = elapsed * (m_progress.total - qMin(m_progress.done, m_progress.total)) / m_progress.done;
    } else {
        m_progress.leftMs = -1;
    }
    m_reporter.counted(m_progress);
}

} // namespace vardex
