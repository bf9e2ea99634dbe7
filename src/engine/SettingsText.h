#pragma once

#include "SettingsOps.h"

#include <QByteArray>
#include <QStringList>

namespace vardex {

struct BuildProfile;

// The settings as a text a person can read, review and compare: one named value a line, with comments for
// units and ranges ("run-timer = 3" under "# Run timer: minutes, 1 to 99"). It holds the gate codes, the
// global-codes switch, the messages, the parameters, the options and the speed dials; never the PIN.
// A file may leave settings out: those keep the unit's values when it is written.

// The text of `values` for `profile` (UTF-8, LF line ends). Values are written as they stand, also one the
// unit would not take, so that an export of the page shows what the page holds.
QByteArray SettingsTextBytes(const UnitSettings& values, const BuildProfile& profile);

// The settings a file gives: its values over a base, and the names it gave.
struct SettingsFile
{
    UnitSettings values;
    QStringList given; // setting names, in the order of the text
};

// Reads a settings text over `base`. Checks every line: a line it cannot read, an unknown name, a name given
// twice, a value out of range or too long, or a character the unit cannot show is a problem, one a line,
// "line N: ..."; `values` are only meant to be used when there is none.
SettingsFile ParseSettingsText(const QByteArray& bytes, const BuildProfile& profile, const UnitSettings& base,
                               QStringList* problems);

// Every setting of `values` given (the page compared with the unit).
SettingsFile WholeSettings(const UnitSettings& values, const BuildProfile& profile);
// A parameter file (.sys) as a SettingsFile: every setting it carries (all but the ring count) given.
SettingsFile SettingsFromParameterFile(const UnitSettings& values, const BuildProfile& profile);

// One setting that would change: its name and the two values as the text writes them.
struct SettingChange
{
    QString name;
    QString unit;
    QString file;
};
// The settings `file` gives that differ from the unit's (numbers compared as numbers: "03" is 3).
QList<SettingChange> SettingsChanges(const UnitSettings& unit, const SettingsFile& file, const BuildProfile& profile);

// Which code rows (kAllCodeRows bits) and messages (kAllMessages bits) hold a change, and whether the
// parameter block or the speed dials do: what a write of the changes has to send.
struct ChangedParts
{
    int codeRows = 0;
    int messages = 0;
    bool parameters = false; // the parameter block: the parameters, the switches, the options
    int speedDials = 0;      // bit n: speed dial n + 1
    bool any() const { return codeRows || messages || parameters || speedDials; }
};
ChangedParts ChangedSettingParts(const QList<SettingChange>& changes);

} // namespace vardex
