#include "PumpWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace vardex {

namespace {
double g_timeScale = 1.0;
// Bumped by every interruption; a wait that sees it change ends.
quint64 g_interruptions = 0;
QList<QEventLoop*> g_loops;
} // namespace

double timeScale()
{
    return g_timeScale;
}

bool isTimeScale(double factor)
{
    return std::isfinite(factor) && factor >= kMinTimeScale && factor <= kMaxTimeScale;
}

void setTimeScale(double factor)
{
    if (isTimeScale(factor))
        g_timeScale = factor;
}

bool applyTimeScaleFromEnvironment()
{
    const QByteArray text = qgetenv("VARDEX_TIME_SCALE");
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double factor = text.toDouble(&ok);
    if (!ok || !isTimeScale(factor))
        return false;
    g_timeScale = factor;
    return true;
}

int scaledMs(int ms)
{
    const double scaled = ms * g_timeScale;
    return scaled < 1.0 ? 1 : static_cast<int>(std::lround(scaled));
}

double waitUnitsToMs(int units)
{
    return units * kMsPerWaitUnit * g_timeScale;
}

namespace {
// Runs the event loop for `totalNs` on the monotonic clock (no jump at midnight or on a clock change), or
// until an interruption, or until `done` holds (checked whenever wakeWaits() or an event ends a round).
void pump(qint64 totalNs, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    const quint64 interruptions = g_interruptions;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QEventLoop loop;
    g_loops.append(&loop);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        const qint64 leftNs = totalNs - clock.nsecsElapsed();
        if (leftNs <= 0 || interruptions != g_interruptions || (done && done()))
            break;
        // Whole milliseconds for the timer; the last fraction is covered by the next round of the loop.
        const qint64 leftMs = leftNs / 1000000;
        if (leftMs == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            continue;
        }
        timer.start(static_cast<int>(leftMs));
        const int result = loop.exec(QEventLoop::AllEvents);
        timer.stop();
        if (result != 0) {
            // The application is quitting and refuses new event loops: an operation interrupted by closing
            // the window still runs its remaining waits, sleeping instead of spinning.
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(leftMs, 10)));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    g_loops.removeOne(&loop);
}
} // namespace

void PumpWait(int units)
{
    pump(static_cast<qint64>(std::llround(waitUnitsToMs(units < 0 ? 0 : units) * 1e6)), {});
}

void PumpWaitUntil(int ms, const std::function<bool()>& done)
{
    pump(static_cast<qint64>(ms < 0 ? 0 : ms) * 1000000, done);
}

void wakeWaits()
{
    for (QEventLoop* loop : std::as_const(g_loops))
        loop->quit();
}

void interruptWaits()
{
    ++g_interruptions;
    for (QEventLoop* loop : std::as_const(g_loops))
        loop->quit();
}

} // namespace vardex
