#pragma once

#include "Runner.h"

// The command line read into Options: the commands there are, the help, the options and their checks.
namespace vardex::cli {

// The commands, as git's builtins: a name, whether it takes a file, and what runs. ports and check need no
// port; the others are device jobs.
struct Builtin
{
    const char* name;
    bool takesFile;
    int (*offline)(const Options&) = nullptr;
    bool writesFile = false; // its file is written: checked before the log-on
    int (*prepare)(Job&) = nullptr;
    Outcome (*run)(Job&) = nullptr;
};

// The command of that name; null when there is none.
const Builtin* builtinNamed(const QString& name);
// The build profile a name gives (V1.33, Vardexprj31, 2, ...); null when it names none.
const BuildProfile* profileNamed(const QString& name);
// Parses the arguments; returns -1 to go on, or the exit status.
int parseArguments(const QStringList& args, Options& o);

} // namespace vardex::cli
