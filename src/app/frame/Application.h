#pragma once

#include <QStringList>

namespace vardex {

struct BuildProfile;
class SerialLayer;
class TvardexForm;

// Reads the program's options: `--port COMn=PATH` (repeatable, n 1 to 4), `--time-scale F`, `--help` and
// `--version`. Returns -1 to go on; otherwise the exit status, with `output` to print (the help or version
// on standard output for 0, the error on standard error for 2).
int applyProgramOptions(const QStringList& arguments, const BuildProfile& profile, QString* output);

// Creates the main window, the About box, the log-on dialog and the transfer window, in that order.
TvardexForm* createProgramWindows(const BuildProfile& profile, SerialLayer* port = nullptr);

// The program entry shared by the three deliverables: creates the main window, the About box, the log-on
// dialog and the transfer window in that order and runs the message loop.
int runProgram(int argc, char** argv, const BuildProfile& profile);

} // namespace vardex
