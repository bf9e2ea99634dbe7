#pragma once

#include "DirectoryOps.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vardex {

class DeviceLink;
class Engine;
class ParameterRecord;
class ReceiveLog;

// The values of the system-controls page as texts and switches, without the widgets: what a read fills,
// what a write sends and what the parameter file holds.
struct UnitSettings
{
    QStringList codes = QStringList(9, QString());      // g1..g3, ic1..ic3, sd1..sd3
    QStringList messages = QStringList(10, QString());  // msg0..msg9
    QStringList parameters = QStringList(9, QString()); // run, but, rt, sl, ml, lt, ls, rc (rings), na
    bool globalCode = false;
    bool corvo1 = false;
    std::array<bool, 8> options{};                      // opt930..opt937
    QStringList speedDials = QStringList(8, QString()); // spd1..spd8
};

// The parts of the page a read fills.
enum SettingsPart {
    CodesPart = 1,
    GlobalCodePart = 2,
    MessagesPart = 4,
    ParametersPart = 8, // the nine boxes, the flags and the options
    SpeedDialsPart = 16,
};

// Which read: "Read" of the gate codes, of the parameters, or "Read All".
enum class SettingsRead { Codes, Parameters, All };

// Sends "ra" with the transfer window shown and waits for the 24-line settings reply and its "OK"; the reply
// stays in the receive log. The caller holds the operation.
void ReadSettingsReply(Engine& engine);

// "ra" and the 24-line settings reply into `values`, in the order the page fills them: a value that does
// not convert throws the conversion error, leaving what was filled before it. `filled` gets the parts
// touched (also when a conversion fails), so the caller can show them.
OperationEnd ReadSettings(Engine& engine, SettingsRead which, UnitSettings& values, int* filled);
// "rm": the ten messages; a message line shorter than three characters reads as empty. A unit that does not
// answer leaves `values` as they were (`read` false) and says so.
OperationEnd ReadMessages(Engine& engine, UnitSettings& values, bool* read);

// Why a settings reply cannot be used: no "OK", or a damaged line among `lines`; empty when it can.
QString SettingsReplyProblem(const DeviceLink& link, const QList<int>& lines);

// The two parameter payloads of the reply (lines 10 and 11) into the nine boxes, the flags and the options.
void ParseParameterBlock(const QString& a, const QString& b, bool corvo1Option, UnitSettings& values);

// Which rows of gate codes (bit 0: global "p04", 1: incoming calls "p02", 2: speed buttons "p01") and which
// messages (bit n: "mn ") a write sends.
constexpr int kAllCodeRows = 0b111;
constexpr int kAllMessages = 0x3FF;

// "p04", "p02", "p01" (those of `rows`): `failures` counts the rows that did not hold ("There were n
// Errors"). A box that holds no gate code stops it before anything is sent (Stopped), naming the boxes.
OperationEnd WriteGateCodes(Engine& engine, const UnitSettings& values, int* failures, int rows = kAllCodeRows);
// "m0 ".."m9 " (those of `messages`).
OperationEnd WriteMessages(Engine& engine, const UnitSettings& values, int* failures, int messages = kAllMessages);
// The eight speed dials, then the nine parameters (each clamped to its range in `values` first), the flags
// and the options as one block "wp00", read back with "rp00". `failed` when any of it did not hold.
// `speedDials` (bit n: speed dial n + 1) and `block` (the parameter block) say what is written: everything, as
// the page's Write does, unless a caller knows which parts changed.
OperationEnd WriteParameters(Engine& engine, UnitSettings& values, bool* failed, int speedDials = 0xFF,
                             bool block = true);
// "p03" with the new PIN, read back with "rp03"; says "NEW PIN Programmed" or "ERROR in Programming".
// `programmed` when the unit holds the new PIN; the session and a remembered PIN then follow it.
OperationEnd ChangePin(Engine& engine, const QByteArray& digits, bool* programmed);

// The parameter box of the ring count, the one value the parameter file does not carry.
constexpr int kRingCountBox = 7;

// What the unit would not take of `values`: a code box that holds no gate code, a parameter that is no
// whole number within its range (the ring count only `withRingCount`: a parameter file's values leave it
// to the unit). One text a problem, naming the box; empty when everything can be written.
QStringList SettingsProblems(const UnitSettings& values, const BuildProfile& profile, bool withRingCount = true);

// The range Write keeps parameter box `box` (0..8) in.
struct ParameterLimits
{
    int low;
    int high;
};
ParameterLimits ParameterRange(const BuildProfile& profile, int box);

// The parameter block of "wp00" from the page's values (which must already be in range).
QString ParameterBlock(const UnitSettings& values);

// The page's values into the record of the parameter file and back.
void PackParameterRecord(const UnitSettings& values, ParameterRecord& record);
void UnpackParameterRecord(const ParameterRecord& record, UnitSettings& values);

} // namespace vardex
