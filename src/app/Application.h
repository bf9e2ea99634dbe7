#pragma once

#include <QStringList>

namespace vardex {

struct BuildProfile;
class SerialLayer;
class TvardexForm;

// Reads the program's options: `--port COMn=PATH` (repeatable) and `--time-scale F`. Returns false and
// fills `error` when an option is malformed.
bool applyProgramOptions(const QStringList& arguments, QString* error);

// Creates the main window, the About box, the log-on dialog and the transfer window, in that order.
TvardexForm* createProgramWindows(const BuildProfile& profile, SerialLayer* port = nullptr);

// The program entry shared by the three deliverables: creates the main window, the About box, the log-on
// dialog and the transfer window in that order and runs the message loop.
int runProgram(int argc, char** argv, const BuildProfile& profile);

} // namespace vardex
