/*
 * Reads the command line into an Options record and decides whether the program goes on. Beside
 * the parser stand the help text, the table that ties each command name to the functions behind
 * it, and the lookup of a build profile by name. parseArguments works in three steps: it walks the
 * words, storing options and setting the rest aside; it then takes the command and its file from
 * what was set aside; last it checks the combinations that depend on the command. A caller goes on
 * only when it returns -1, as the record may be half filled otherwise.
 */
#include "Arguments.h"

#include "CliTr.h"
#include "Commands.h"
#include "link/CodePage.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/SerialServer.h"
#include "link/WholeFile.h"
#include "link/WireText.h"
#include "sites/PinKeyring.h"
#include "sites/SiteCheck.h"
#include "sites/SiteStore.h"

#include <QDate>

#include <csignal>

namespace vardex::cli {

namespace {
// The help, a paragraph each for the catalogues; the examples are commands, the same in every language.
const char* const kUsage[] = {
    QT_TRANSLATE_NOOP("cli", R"(Usage: vardex [options] COMMAND [FILE]

The Vardex Programmer on the command line: the window's transfers for scripts and for the laptop at the site.

)"),
    QT_TRANSLATE_NOOP("cli", R"(Commands:
  ports                   list the serial ports the system has (with --json as JSON)
  backup FILE.csv         log on, download the directory, save it as a phone list, log off (FILE.csv "-":
                          to standard output)
  restore FILE.csv        upload a phone list: the whole WriteAllData (the unit's directory is replaced)
  sync FILE.csv           write only the records that differ from the unit's (no erase)
  resume                  finish an upload (restore or sync) that was cut: sync the unit towards the list
                          it was writing
  check FILE.csv          report what in a phone list the unit will not take as it stands; no port needed
  settings-read FILE      Read All, then save the settings: FILE.txt as a text to read and edit (one
                          setting a line), any other name as a parameter file (.sys); the PIN is never saved
  settings-write FILE     write the gate codes, messages and parameters of FILE.txt or FILE.sys; a text is
                          checked whole first (nothing is sent when a line is refused) and only what
                          changes is written; a setting it leaves out keeps the unit's value
  settings-diff FILE      what settings-write FILE would change on the unit
  events FILE.Evt         download the event log and save it
  set-time                set the unit's clock from the computer's

)"),
    QT_TRANSLATE_NOOP("cli", R"(Sites (the buildings you look after, with their history, in the site database):
  site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT] [--remember-pin]
  site list | site show NAME      the sites, their last contact, residents, last backup, unfinished uploads
  site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]
                                  its name and connection; its history stays
  site remove NAME                the site and its history (its backups kept aside)
  site history NAME               every complete transfer of the site, newest first, with its changes
  site diff NAME [FROM [TO]]      what changed between two snapshots (by default the last two phone lists)
  site restore NAME SNAPSHOT FILE write a snapshot back as a file (a phone list to open or sync)
  site find TEXT                  residents whose name, room or phone holds TEXT, in every site's latest list
  site backup --all [--jobs N] [--with settings,events] [--report DIR]
                                  back up every site at once, one job per serial device; --with also
                                  downloads the settings and the event log into each site's history;
                                  --report leaves the night's report in DIR (text, JSON and a page)
  site report [--days N] [--html FILE]
                                  what the last site backup came to: per site what was saved, what changed
                                  since the night before, what failed, the sites not reached for a week
  site events NAME [FILE.csv]     the site's event history (every download merged, the year put back, the
                                  room's resident named): --from/--to YYYY-MM-DD, --room R, --relay K,
                                  --per-day for the count of each day; FILE.csv exports them

)"),
    QT_TRANSLATE_NOOP("cli", R"(Options:
  --port PORT             the serial port: a device path (/dev/ttyUSB0), COM1 to COM4, or COMn=PATH; or a
                          serial device server: tcp://HOST:PORT (raw) or rfc2217://HOST:PORT (Telnet, the
                          server's line set to 9600 8N2 by the program)
  --pin PIN               the unit's PIN, 1 to 16 digits (or the environment variable VARDEX_PIN, which
                          keeps it out of the process list)
  --remote NUMBER         log on through a Hayes modem that dials NUMBER
  --profile NAME          the build to act as: V1.33 (default), V1.32 or V1.2.1 (or Vardexprj33, 31, 2)
  --yes                   answer Yes to every question (otherwise they are asked on the terminal)
  --json                  results on standard output as JSON, each with "status" and "error" (a failure
                          that has no other result as {"error": "...", "status": N}); the words of such a
                          run are English in every language, as a script reads them
  --quiet, -q             no progress lines ("312 of 1000 records, 1 min 5 s left" on standard error)
  --time-scale F          multiply every wait by F, from 0.001 to 100 (1.0 is the unit's own timing)
  --trace FILE            write every byte sent and received (the PIN masked) to FILE
  --spreadsheet           read FILE.csv as a spreadsheet writes it (quotes, ';' or ',', UTF-8)
  --force                 restore or sync a list that check finds errors in (they are written as the unit
                          takes them)
  --partial               backup: save what arrived of an incomplete download (never over an existing file)
  --base BASE.csv         sync: the list FILE.csv was edited from (a backup): changes made on the unit's
                          keypad since are kept
  --keep-unit, --keep-mine
                          sync, resume: a slot changed both on the keypad and in the file keeps the unit's
                          version or the file's (without either such a sync is refused, exit status 10)
  --full                  sync under --site: download the unit's whole list first, as a sync without a site
                          does (see below)
  --this-unit             resume: finish the cut upload on the unit answering although too few of its slots
                          could tell whether it is the one the upload was to (an erased or empty unit)
  --site NAME             a device command through the site's port and profile: its backups are filed
                          under the site, and each complete transfer joins its history; without --pin,
                          the PIN site add --remember-pin kept in the system keyring
  --database LOCATION     the site database: a file (SQLite; the default is sites.sqlite in the data
                          folder, or VARDEX_DATABASE) or postgresql://USER@HOST[:PORT]/DATABASE (its
                          password in ~/.pgpass, not here: the process list would show it)
  --help, --version
  --                      what follows is names and files, also one that begins with '-' (site show -- -A)

)"),
    QT_TRANSLATE_NOOP(
        "cli",
        R"(Progress and messages go to standard error, results to standard output. Ctrl-C ends the transfer as Log Off
does: the unit is told ("x") and the port closed.

Exit status: 0 done; 2 bad command line; 3 the port cannot be opened or the device went away; 4 no reply
from the unit or the modem; 5 PIN refused; 6 transfer errors (the message says what the unit may now hold),
a reply too long to be the unit's among them (the link is closed, nothing kept);
7 a file cannot be read or written; 8 a question answered No; 9 the file holds values the unit will not
take (check's errors, a bad parameter file); 10 sync found slots changed both on the keypad and in the file;
11 the site database cannot be opened, read or written (under --site nothing is written then); 12 the unit
answering is not the one the journal (resume) or the site (--site) names, or too few of its slots tell,
nothing written or stored; 130 Ctrl-C (or a hang-up, or SIGTERM). Every status but 0 comes
with one line starting "vardex:" on standard error; with --json the result carries "status" and "error".
A result that cannot be written (a full disk, a reader gone) is status 7.

An upload cut mid-way (the program, the computer or the line died) leaves a journal; the next log-on to the
unit says so, and resume finishes it.

)"),
    QT_TRANSLATE_NOOP(
        "cli",
        R"(Sync under --site, where the site's latest phone list is a complete download, upload or sync of this
program, downloads nothing: it reads each slot it writes or empties first, and the site's list stands for
the rest (its history then gets the list the sync leaves, as a "derived sync"). A slot that does not hold
what that list says makes it download the whole list after all, said in one line; --full always does. What
the keypad changed since in a slot the sync does not write is not seen, and stays: a resident the file
adds whom the keypad also added since, in another slot, then stands twice, until a sync with --full or a
site backup shows it (the night's report names the residents who stand twice).

)"),
    QT_TRANSLATE_NOOP("cli", R"(Examples, a command each:
)"),
};
// Printed right after the last paragraph of kUsage, which is their heading, and not passed through
// the translator.
const char* const kExamples = R"(  vardex ports
  vardex --port /dev/ttyUSB0 --pin 1234 backup elm.csv
  vardex --port /dev/ttyUSB0 --quiet backup - | grep -i smith
  vardex --site "Elm Court" restore elm.csv
  vardex --site "Elm Court" --base elm.csv --keep-unit sync elm-edited.csv
  vardex --site "Elm Court" resume
  vardex --spreadsheet check residents.csv
  vardex --site "Elm Court" settings-read elm-settings.txt
  vardex --site "Elm Court" settings-diff elm-settings.txt
  vardex --site "Elm Court" settings-write elm-settings.txt
  vardex --site "Elm Court" events elm.Evt
  vardex --site "Elm Court" set-time
  VARDEX_PIN=1234 vardex site add "Elm Court" --port /dev/ttyUSB0 --remember-pin
  vardex site list
  vardex site show "Elm Court"
  vardex site remove "Elm Court"
  vardex site history "Elm Court"
  vardex site diff "Elm Court"
  vardex site restore "Elm Court" 12 elm-before.csv
  vardex site find Smith
  vardex site backup --all --into ~/backups
  vardex site events "Elm Court" --from 2026-11-01 --per-day
)";
} // namespace

namespace {
// The first three values are the name, whether a FILE must follow, and the function of a command
// that works without a unit. Where that function is null, parseArguments asks for a port or site
// and a PIN, and the last value is the function that does the work. The fourth value is true for
// the three commands whose FILE is written rather than read. settings-write and settings-diff
// share one preparation, so both refuse the same files. site has no FILE here because its words
// are shared out separately.
const Builtin kBuiltins[] = {
    {"ports", false, runPorts},
    {"check", true, runCheck},
    {"site", false, runSite},
    {"backup", true, nullptr, true, nullptr, runBackup},
    {"restore", true, nullptr, false, preparePhoneList, runRestore},
    {"sync", true, nullptr, false, prepareSync, runSync},
    {"resume", false, nullptr, false, nullptr, runResume},
    {"settings-read", true, nullptr, true, nullptr, runSettingsRead},
    {"settings-write", true, nullptr, false, prepareSettingsWrite, runSettingsWrite},
    {"settings-diff", true, nullptr, false, prepareSettingsWrite, runSettingsDiff},
    {"events", true, nullptr, true, nullptr, runEvents},
    {"set-time", false, nullptr, false, nullptr, runSetTime},
};
} // namespace

// The match is exact, case included, and null means there is no such command. The pointer leads
// into the static table, so it stays valid and is not to be deleted.
const Builtin* builtinNamed(const QString& name)
{
    for (const Builtin& b : kBuiltins) {
        if (name == QLatin1String(b.name))
            return &b;
    }
    return nullptr;
}

// Case does not matter, and each build answers to three names: V1.32, Vardexprj31 and 31 all give
// the same profile. The number is the one in the program's name, not the version: 31 is V1.32.
// Anything else gives null, also 1.33 without its V.
const BuildProfile* profileNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("v1.33") || n == QLatin1String("vardexprj33") || n == QLatin1String("33"))
        return &BuildProfile::v133();
    if (n == QLatin1String("v1.32") || n == QLatin1String("vardexprj31") || n == QLatin1String("31"))
        return &BuildProfile::v132();
    if (n == QLatin1String("v1.2.1") || n == QLatin1String("vardexprj2") || n == QLatin1String("2"))
        return &BuildProfile::v121();
    return nullptr;
}

// Returns -1 when the command line stands, otherwise the status to exit with: kCliOk after help or
// version, usageError's result after a mistake. The first word is the program's own name and is
// skipped. When an option is repeated the later value replaces the earlier. The caller must pass a
// record whose profile is already set, because --version reads it.
int parseArguments(const QStringList& args, Options& o)
{
    // The words that are no options, in their order. The command is picked out only after the
    // loop, so options may stand before it, after it or between its names.
    QStringList positional;
    // o.profile points to a build even when --profile is absent, so its value cannot tell whether
    // the user named one; the check of --site needs to know.
    bool profileGiven = false;
    // Known before anything can fail, so that a bad option is said as JSON too.
    o.json = args.contains(QStringLiteral("--json"));
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString arg = args.at(i);
        QString value;
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        // Only long options are split, and at the first '=': --port=COM1=/dev/ttyUSB0 gives --port
        // and COM1=/dev/ttyUSB0. A file name with '=' in it stays whole.
        const bool hasInlineValue = arg.startsWith(QLatin1String("--")) && eq > 0;
        if (hasInlineValue) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        }
        // Gives the text after '=', or else the next word, which it consumes by moving i on; that
        // is why i is captured by reference. It fails only when no word follows. The next word is
        // taken whatever it begins with, so --note -5 stores -5.
        auto takeValue = [&](QString* into) {
            if (hasInlineValue) {
                *into = value;
                return true;
            }
            if (i + 1 >= args.size())
                return false;
            *into = args.at(++i);
            return true;
        };
        if (arg == QLatin1String("--")) { // the rest are names and files, also one that begins with '-'
            positional += args.mid(i + 1);
            break;
        }
        // Answered as soon as it is reached: a mistake earlier in the line is reported instead,
        // one later in the line is not seen.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // The English paragraph is itself the key into the catalogues, so a changed paragraph
            // appears in English until its translation is brought up to date.
            for (const char* paragraph : kUsage)
                out() << CliTr::tr(paragraph);
            out() << kExamples << Qt::flush;
            return kCliOk;
        }
        if (arg == QLatin1String("--version")) {
            // mid(1) drops the V of the tag, so V1.33 prints as 1.33. A --profile counts only when
            // it stands before --version.
            out() << "vardex " << o.profile->versionTag.mid(1) << " (Vardex Programmer)" << Qt::endl;
            return kCliOk;
        }
        if (arg == QLatin1String("--yes") || arg == QLatin1String("-y")) {
            // The flags from here to --full only set their field. One that the command has no use
            // for is accepted: of these, the checks after the loop tie only --this-unit to a
            // command, --json to backup with "-", and the two --keep flags to each other.
            o.yes = true;
        } else if (arg == QLatin1String("--json")) {
            o.json = true;
        } else if (arg == QLatin1String("--quiet") || arg == QLatin1String("-q")) {
            o.quiet = true;
        } else if (arg == QLatin1String("--spreadsheet")) {
            o.spreadsheet = true;
        } else if (arg == QLatin1String("--force")) {
            o.force = true;
        } else if (arg == QLatin1String("--partial")) {
            o.partial = true;
        } else if (arg == QLatin1String("--all")) {
            o.all = true;
        } else if (arg == QLatin1String("--per-day")) {
            o.perDay = true;
        } else if (arg == QLatin1String("--remember-pin")) {
            o.rememberPin = true;
        } else if (arg == QLatin1String("--keep-unit")) {
            o.keepUnit = true;
        } else if (arg == QLatin1String("--keep-mine")) {
            o.keepMine = true;
        } else if (arg == QLatin1String("--this-unit")) {
            o.thisUnit = true;
        } else if (arg == QLatin1String("--full")) {
            o.full = true;
        } else if (arg == QLatin1String("--port") || arg == QLatin1String("--pin") ||
                   arg == QLatin1String("--remote") || arg == QLatin1String("--profile") ||
                   arg == QLatin1String("--time-scale") || arg == QLatin1String("--trace") ||
                   arg == QLatin1String("--base") || arg == QLatin1String("--site") ||
                   arg == QLatin1String("--database") || arg == QLatin1String("--note") ||
                   arg == QLatin1String("--jobs") || arg == QLatin1String("--into") || arg == QLatin1String("--from") ||
                   arg == QLatin1String("--to") || arg == QLatin1String("--room") || arg == QLatin1String("--relay") ||
                   arg == QLatin1String("--name") || arg == QLatin1String("--report") || arg == QLatin1String("--days") ||
                   arg == QLatin1String("--html") || arg == QLatin1String("--with")) {
            o.given.append(arg);
            QString v;
            // An empty value is refused like a missing one, so --site= fails just as --site at the
            // end of the line does. The checks after the loop rely on this when they take an empty
            // o.site, o.port or o.base to mean that the option was not given.
            if (!takeValue(&v) || v.isEmpty())
                return usageError(CliTr::tr("%1 needs a value").arg(arg));
            if (arg == QLatin1String("--port")) {
                if (const QString problem = SerialServer::pathProblem(v); !problem.isEmpty())
                    return usageError(CliTr::tr("--port: %1").arg(problem));
                o.port = v;
            } else if (arg == QLatin1String("--pin")) {
                // Kept as code page bytes, the form pinProblem checks after the loop.
                o.pin = toCodePage(v);
            } else if (arg == QLatin1String("--remote")) {
                o.remote = v;
            } else if (arg == QLatin1String("--trace")) {
                o.trace = v;
            } else if (arg == QLatin1String("--base")) {
                o.base = v;
            } else if (arg == QLatin1String("--site")) {
                o.site = v;
            } else if (arg == QLatin1String("--database")) {
                o.database = v;
            } else if (arg == QLatin1String("--name")) {
                o.newName = v;
            } else if (arg == QLatin1String("--note")) {
                o.note = v;
            } else if (arg == QLatin1String("--into")) {
                o.into = v;
            } else if (arg == QLatin1String("--with")) {
                // Empty parts are skipped, so a trailing comma does no harm; the names themselves
                // must be in lower case.
                o.with = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
                for (const QString& what : o.with) {
                    if (what != QLatin1String("settings") && what != QLatin1String("events"))
                        return usageError(
                            CliTr::tr("--with takes settings, events or both (settings,events), not '%1'").arg(what));
                }
            } else if (arg == QLatin1String("--report")) {
                o.report = v;
            } else if (arg == QLatin1String("--html")) {
                o.html = v;
            } else if (arg == QLatin1String("--days")) {
                bool ok = false;
                o.days = v.toInt(&ok);
                // Text that is no whole number, such as 7d, gets the same message as 0 or 367.
                if (!ok || o.days < 1 || o.days > 366)
                    return usageError(CliTr::tr("--days takes a number from 1 to 366, not '%1'").arg(v));
            } else if (arg == QLatin1String("--from") || arg == QLatin1String("--to")) {
                // Checked as a real day, so 2026-02-30 is refused, but stored as the text that was
                // typed.
                if (!QDate::fromString(v, Qt::ISODate).isValid())
                    return usageError(CliTr::tr("%1 takes a day as YYYY-MM-DD, not '%2'").arg(arg, v));
                (arg == QLatin1String("--from") ? o.from : o.to) = v;
            } else if (arg == QLatin1String("--room")) {
                o.room = v;
            } else if (arg == QLatin1String("--relay")) {
                o.relay = v;
            } else if (arg == QLatin1String("--jobs")) {
                bool ok = false;
                o.jobs = v.toInt(&ok);
                if (!ok || o.jobs < 1)
                    return usageError(CliTr::tr("--jobs takes a number from 1, not '%1'").arg(v));
            } else if (arg == QLatin1String("--profile")) {
                profileGiven = true;
                o.profile = profileNamed(v);
                // The parse ends on an unknown name, so whoever goes on after -1 can use o.profile
                // without testing it for null.
                if (!o.profile)
                    return usageError(CliTr::tr("unknown profile '%1' (V1.33, V1.32 or V1.2.1)").arg(v));
            } else {
                // What remains of the long condition above is --time-scale. An option added to
                // that condition needs a branch of its own before this one, or its value would be
                // read as a factor.
                bool ok = false;
                const double factor = v.toDouble(&ok);
                if (!ok || !isTimeScale(factor))
                    return usageError(CliTr::tr("--time-scale takes a number from %1 to %2, not '%3'")
                                          .arg(kMinTimeScale)
                                          .arg(kMaxTimeScale)
                                          .arg(v));
                // Goes straight to setTimeScale rather than into o, so it has been called even
                // when a later word ends the parse with an error.
                setTimeScale(factor);
            }
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // A lone "-" does not come here, as backup takes it for standard output. The message
            // shows the word as it was typed, with any "=value" that was cut from arg.
            return usageError(
                CliTr::tr("unknown option '%1' (a name or file that begins with '-' goes after --)").arg(args.at(i)));
        } else {
            positional.append(arg);
        }
    }
    if (positional.isEmpty())
        return usageError(CliTr::tr("no command given"));
    // From here on each step takes its words off the front of the list, and whatever is left at
    // the end is refused.
    o.command = positional.takeFirst();
    const Builtin* command = builtinNamed(o.command);
    if (!command)
        return usageError(CliTr::tr("unknown command '%1'").arg(o.command));
    // site takes all the remaining words: site diff "Elm Court" 3 5 gives the subcommand diff and
    // three arguments. The subcommand is empty when nothing follows. The list is cleared so that
    // the check for leftover words does not refuse them.
    if (o.command == QLatin1String("site")) {
        o.subcommand = positional.value(0);
        o.args = positional.mid(1);
        positional.clear();
    }
    if (command->takesFile) {
        if (positional.isEmpty())
            return usageError(CliTr::tr("%1 needs a file name").arg(o.command));
        // Only one file is taken: check a.csv b.csv leaves b.csv to the check below, which refuses
        // it.
        o.file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return usageError(CliTr::tr("unexpected '%1'").arg(positional.first()));
    if (o.file == QLatin1String("-") && o.command == QLatin1String("backup") && o.json)
        return usageError(CliTr::tr("backup - writes the list to standard output: --json has no room there"));
    // Options are held against each other and against the command only now, when the whole line is
    // known, so their order does not matter: --base old.csv sync new.csv means the same as sync
    // new.csv --base old.csv.
    if (o.keepUnit && o.keepMine)
        return usageError(CliTr::tr("--keep-unit and --keep-mine exclude each other"));
    if (!o.base.isEmpty() && o.command != QLatin1String("sync"))
        return usageError(CliTr::tr("--base belongs to sync"));
    if (o.thisUnit && o.command != QLatin1String("resume"))
        return usageError(CliTr::tr("--this-unit belongs to resume"));
    // This concerns --site only. site add gets its site's name as a plain word, so it can still be
    // given --port, --remote and --profile.
    if (!o.site.isEmpty() && (!o.port.isEmpty() || !o.remote.isEmpty() || profileGiven))
        return usageError(CliTr::tr("--site takes the place of --port, --remote and --profile"));
    // Left out for ports, check and site, which have an offline function: a missing port or PIN is
    // no mistake for them here, and VARDEX_PIN is not read.
    if (!command->offline) {
        if (o.port.isEmpty() && o.site.isEmpty())
            return usageError(CliTr::tr("%1 needs --port or --site").arg(o.command));
        // --pin wins over the environment, which is looked at only when the option is absent.
        if (o.pin.isEmpty())
            o.pin = qgetenv("VARDEX_PIN");
        if (o.pin.isEmpty() && o.site.isEmpty()) // a site's may be in the keyring
            return usageError(CliTr::tr("%1 needs --pin (or VARDEX_PIN)").arg(o.command));
    }
    // Checked before anything opens; a PIN from the keyring is checked by the log-on, before the port opens.
    if (const QString problem = o.pin.isEmpty() ? QString() : pinProblem(o.pin); !problem.isEmpty())
        return usageError(problem);
    // Unlike the PIN, the number is passed on even when --remote was not given, so
    // dialNumberProblem has to accept an empty one.
    if (const QString problem = dialNumberProblem(toCodePage(o.remote)); !problem.isEmpty())
        return usageError(problem);
    // Not an exit status, as those start at 0: the caller may run the command.
    return -1;
}

} // namespace vardex::cli
