#pragma once

#include "CommandLine.h"
#include "Session.h"
#include "Statuses.h"
#include "Terminal.h"
#include "builds/BuildProfile.h"
#include "directory/PhoneListCsv.h"
#include "engine/DirectoryOps.h"
#include "engine/Engine.h"
#include "engine/SettingsOps.h"

#include <QJsonObject>
#include <QString>

// What every `vardex` command shares: the options, the terminal (Terminal.h), the session with the unit
// (Session.h), how a command's end becomes one line and an exit status (Statuses.h), and the files it reads
// and writes. Each command has a file of its own (Commands.h).
namespace vardex::cli {

struct Options
{
    QString command;
    QString file;
    QString port;
    QByteArray pin;
    QString remote;
    const BuildProfile* profile = &BuildProfile::v133();
    QString trace;
    bool yes = false;
    bool json = false;
    bool quiet = false;    // no progress lines
    bool spreadsheet = false;
    bool force = false;
    bool partial = false;
    bool keepUnit = false; // sync, resume: a slot both the keypad and the list changed keeps the unit's version
    bool keepMine = false; // ... or the list's
    bool full = false;     // sync: download the unit's list even where the site's latest list could stand for it
    bool thisUnit = false; // resume: the user says the unit answering is the journal's, where too few slots tell
    QString base;          // sync: the phone list the file was edited from
    QString site;          // the site whose connection and profile a device command uses
    QString database;      // the site database (SiteStore::open); empty for the default
    QString note;          // site add, site edit
    QString newName;       // site edit --name
    QStringList given;     // the options given, for site edit (which fields change)
    QString subcommand;    // site: add, list, ...
    QStringList args;      // site: what follows the subcommand
    bool all = false;      // site backup: every site
    int jobs = 0;          // site backup: at most this many devices at once (0: one per device)
    QString into;          // site backup: a folder for the phone lists (else only the automatic backups)
    QString report;        // site backup: a folder for the night's report
    QStringList with;      // site backup: "settings", "events": downloaded after each site's phone list
    QString html;          // site report: the page's file
    int days = 7;          // site report: how many days of nights it shows per site
    QString from, to;      // site events: the days (YYYY-MM-DD) from and to, both included
    QString room, relay;   // site events: only this room, only this relay
    bool perDay = false;   // site events: the count of each day in place of the events
    bool rememberPin = false; // site add: keep the PIN in the system keyring
    ConflictRule conflictRule() const
    {
        return keepUnit ? ConflictRule::KeepUnit : keepMine ? ConflictRule::KeepMine : ConflictRule::Refuse;
    }
};

// Where a file is to be written, checked before the log-on: its folder is there and takes a new file.
bool checkWritable(const QString& path, QString* error);
// Reads FILE as the program's phone list or, with --spreadsheet, as a spreadsheet's CSV (its columns recognised
// by their headers, `mapping` and `changes` getting the lines that say how it was read); -1 when read, else
// the exit status.
int readList(const Options& o, MemTable& fields, csv::ReadResult* read, QStringList* mapping = nullptr,
             QStringList* changes = nullptr);

// One device job as a command sees it: the options, the session, and what the command read before the
// log-on.
struct Job
{
    const Options& options;
    Session& session;
    UnitSettings settings; // settings-write: the parameter file's values
    QByteArray settingsText; // settings-write, settings-diff: a settings text (FILE.txt), checked
};

// A settings file is read as text when its name ends in .txt; any other is a parameter file (.sys).
bool isSettingsText(const QString& file);

} // namespace vardex::cli
