#pragma once

#include "Runner.h"

// The commands of `vardex`, a file each. A device command may prepare before the log-on (read and check its
// file; -1 to go on, else the exit status) and then runs logged on.
namespace vardex {
class SiteStore;
struct Site;
struct NightReport;
struct SiteRun;
}

namespace vardex::cli {

int runPorts(const Options& o);
int runCheck(const Options& o);
int runSite(const Options& o);
// Waits `ms` (scaled as every wait), the events handled meanwhile: between tries of a database that is away.
void pauseScaled(int ms);
// site backup --all | NAME...: the night's batch.
int batchBackup(const Options& o, SiteStore& store);
// One line on standard error; the site database's status.
int databaseError(const QString& text);
// How a site is reached: its port, or the modem and number.
QString connectionText(const Site& s);
// After a complete download through a bare port: a note naming the known site the unit looks like, or that it
// is none of them (only where there is a site database).
void noteWhichSite(const Options& o, const QList<QStringList>& records);
// site report; the report a batch leaves in --report DIR (its text file's path in `written`).
int runSiteReport(const Options& o, const SiteStore& store);
// The night's results stored, the database reconnected and tried again across a restart of its server.
bool storeRetrying(SiteStore& store, const QList<SiteRun>& runs, QString* error);
// Stores the results earlier batches kept in `folders` (each file removed once stored), said in notes.
void storeKeptRuns(SiteStore& store, const QStringList& folders);
// Keeps the night's results in a file of `folder` (owner only) until a batch can store them; its path, or
// empty with `error`.
QString keepRuns(const QList<SiteRun>& runs, const QString& folder, const QDateTime& batch, QString* error);
// Writes the report into --report DIR as text, JSON and a page, readable by the owner alone.
int writeNightReport(const Options& o, const NightReport& report, QString* written);
// Why `folder` cannot take the files a batch writes there (empty when it can); `what` ("the report ", or
// nothing) names them.
QString folderProblem(const QString& what, const QString& folder);

Outcome runBackup(Job& job);
// restore and sync: the phone list read into the table and checked.
int preparePhoneList(Job& job);
Outcome runRestore(Job& job);
int prepareSync(Job& job);
Outcome runSync(Job& job);
Outcome runResume(Job& job);
Outcome runSettingsRead(Job& job);
int prepareSettingsWrite(Job& job);
Outcome runSettingsWrite(Job& job);
Outcome runSettingsDiff(Job& job);
Outcome runEvents(Job& job);
Outcome runSetTime(Job& job);

} // namespace vardex::cli
