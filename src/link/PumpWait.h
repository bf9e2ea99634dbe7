#pragma once

// Wait units and the time scale.
//
// The unit's protocol is timed in wait units of 1/100,000,000 day (0.864 ms). Every wait and every timer
// interval of the programmer goes through one time-scale factor, 1.0 in use; tests and the demo can shrink
// all timings at once with `--time-scale F` or the environment variable VARDEX_TIME_SCALE.

#include <functional>

namespace vardex {

constexpr double kMsPerWaitUnit = 0.864;

// The factors a run may take: a thousand times faster (the tests) to a hundred times slower. Beyond them a
// wait ends before a byte can arrive, or never ends.
constexpr double kMinTimeScale = 0.001;
constexpr double kMaxTimeScale = 100.0;
bool isTimeScale(double factor);

double timeScale();
void setTimeScale(double factor);
// Reads VARDEX_TIME_SCALE; returns false (and leaves the scale alone) when it is set but not a number in range.
bool applyTimeScaleFromEnvironment();

// A timer interval in milliseconds after scaling (at least 1 ms).
int scaledMs(int ms);
// The duration of n wait units in (fractional) milliseconds after scaling.
double waitUnitsToMs(int units);

// Processes every pending event (receive events, timers, input, painting) at least once, then keeps
// processing them until n wait units have passed on the monotonic clock. It never returns early and never
// spins: between events the thread sleeps in the event loop until the deadline.
void PumpWait(int units);

// Ends every PumpWait running at this moment (a cancel: Log Off, Exit): each returns as soon as the handler
// that asked has finished. Waits started afterwards run their full time.
void interruptWaits();

// Like PumpWait, for `ms` real milliseconds (not scaled: what it allows for is not the unit's time), ended
// early once `done` holds. `done` is asked again after each event that wakeWaits() follows.
void PumpWaitUntil(int ms, const std::function<bool()>& done);
// Has every running wait look at its condition again; a plain PumpWait goes on to its deadline.
void wakeWaits();

} // namespace vardex
