#pragma once

#include "CommandLine.h"
#include "engine/Engine.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// How a command's end becomes its result, one line and an exit status.
namespace vardex::cli {

struct Options;

// What a command leaves for the end of the job: its status, the counts a cut operation reached and the one
// line that says why it failed.
struct Outcome
{
    int status = kCliOk;
    QString counts; // "k of n records written, ..." when the device went away or Ctrl-C came mid-way
    QString cause;  // the failure's one line, without "vardex: "
};

Outcome failed(int status, const QString& cause, const QString& counts = {});
// The failure line for an operation that did not end Done: Failed and Stopped name the engine's message.
Outcome ended(OperationEnd end, const QString& what, const QString& counts = {});
int endStatus(OperationEnd end);

void printResult(const Options& o, const QJsonObject& result, const QString& text);
// One more field of the result printResult was given (none when there is none).
void addToResult(const QString& key, const QJsonValue& value);
int fileError(const QString& text);
// A malformed command line: the line and the way to the help, exit 2.
int usageError(const QString& text);
// With --json, the command's result (printResult) or, when it printed none, {"error": "...", "status": N}, with
// the status and the "vardex: " line said last added: every result says how the run ended.
void printFailureAsJson(const Options& o, int status);
// The exit status once the result is out: a result that could not be written (a full disk, a closed pipe) is
// a failure, said in one line (7), whatever the command reached.
int resultWriteStatus(int status);

} // namespace vardex::cli
