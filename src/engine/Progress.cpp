#include "Progress.h"

#include "Engine.h"
#include "EngineTr.h"
#include "builds/Language.h"

namespace vardex {

QString durationText(qint64 ms)
{
    const qint64 s = (qMax<qint64>(ms, 0) + 999) / 1000;
    if (s < 60)
        return EngineTr::tr("%1 s").arg(s);
    if (s < 3600)
        return s % 60 ? EngineTr::tr("%1 min %2 s").arg(s / 60).arg(s % 60) : EngineTr::tr("%1 min").arg(s / 60);
    const qint64 min = (s % 3600 + 59) / 60; // an hour's figure needs no seconds
    return min ? EngineTr::tr("%1 h %2 min").arg(s / 3600).arg(min) : EngineTr::tr("%1 h").arg(s / 3600);
}

namespace {
// "17 records", "312 of 1000 records", "312 of about 1000 records": each kind of item its own texts, so that
// every language gives the count its plural form (chosen by the figure that the noun follows) and the whole
// its case. The figures come in the locale's digits.
QString countText(const QString& items, int done, int total, bool about)
{
    const QString d = shownNumber(done);
    const QString t = shownNumber(total);
    if (items == QLatin1String("lines")) {
        if (total <= 0)
            return EngineTr::tr("%1 line(s)", nullptr, done).arg(d);
        return (about ? EngineTr::tr("%1 of about %2 line(s)", nullptr, total)
                      : EngineTr::tr("%1 of %2 line(s)", nullptr, total))
            .arg(d, t);
    }
    if (items == QLatin1String("events")) {
        if (total <= 0)
            return EngineTr::tr("%1 event(s)", nullptr, done).arg(d);
        return (about ? EngineTr::tr("%1 of about %2 event(s)", nullptr, total)
                      : EngineTr::tr("%1 of %2 event(s)", nullptr, total))
            .arg(d, t);
    }
    if (items == QLatin1String("sites")) {
        if (total <= 0)
            return EngineTr::tr("%1 site(s)", nullptr, done).arg(d);
        return (about ? EngineTr::tr("%1 of about %2 site(s)", nullptr, total)
                      : EngineTr::tr("%1 of %2 site(s)", nullptr, total))
            .arg(d, t);
    }
    if (total <= 0)
        return EngineTr::tr("%1 record(s)", nullptr, done).arg(d);
    return (about ? EngineTr::tr("%1 of about %2 record(s)", nullptr, total)
                  : EngineTr::tr("%1 of %2 record(s)", nullptr, total))
        .arg(d, t);
}
} // namespace

QString Progress::text() const
{
    if (!running())
        return {};
    QString line = countText(items, done, total, about);
    if (total > 0 && leftMs >= 0 && done < total)
        line += EngineTr::tr(", %1 left").arg(durationText(leftMs));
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
