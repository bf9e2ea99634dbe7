#pragma once

#include "Terminal.h"
#include "engine/Engine.h"

#include <QString>

namespace vardex::cli {

struct Options;

// A device job: the engine, logged on, the command's work, logged off.
class Session
{
public:
    explicit Session(const Options& o);

    Engine& engine() { return m_engine; }
    // Logs on; the exit status when it failed, -1 when logged on.
    int logOn();
    void logOff() { m_engine.link().CloseLink(); }
    // The link went off line by itself: one line with what the operation had done; exit 3 when the device went
    // away, 6 when a reply was too long to be the unit's.
    int lineFailure(const QString& counts);
    void cancel();

private:
    const Options& m_options;
    StreamReporter m_reporter;
    Engine m_engine;
    QString m_devicePath;
};

} // namespace vardex::cli
