#pragma once

#include <QStringList>

namespace vardex {

// Exit statuses of the command-line programmer.
enum CliStatus {
    kCliOk = 0,
    kCliUsage = 2,       // a malformed command line
    kCliPort = 3,        // the port cannot be opened
    kCliNoReply = 4,     // nothing came back from the unit (or the modem did not connect)
    kCliPin = 5,         // the unit refused the PIN
    kCliTransfer = 6,    // the transfer had errors or was cut short
    kCliFile = 7,        // a file cannot be read or written, or holds nothing usable
    kCliStopped = 8,     // a question was answered No: nothing was changed on the unit
    kCliListErrors = 9,  // the file holds values the unit will not take (check, restore, sync, settings-write)
    kCliConflict = 10,   // sync: slots changed both on the keypad and in the file since the base; nothing written
    kCliDatabase = 11,   // the site database cannot be opened, read or written
    kCliOtherUnit = 12,  // the unit answering is not the one the journal or the site names; nothing written or stored
    kCliCancelled = 130, // Ctrl-C
};

// The `vardex` program: the window's device operations for scripts and for the laptop at the site.
int runCommandLine(int argc, char** argv);

} // namespace vardex
