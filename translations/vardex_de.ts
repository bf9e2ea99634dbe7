<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>app</name>
    <message>
        <source>Usage: %1 [--port COMn=PATH]... [--time-scale F] [Qt options]

The Vardex Programmer %2: edits the unit&apos;s directory, settings and events, keeps them in files, and
transfers them to and from the unit over a serial line.

  --port COMn=PATH   point COM1 to COM4 at a device (a USB adapter: --port COM2=/dev/ttyUSB0)
  --time-scale F     multiply every wait and timer by F (1.0 is the unit&apos;s own timing)
  --help, --version

Qt&apos;s own options (-platform, -style, ...) are accepted as well. VARDEX_TIME_SCALE sets the time scale too.
</source>
        <translation>Aufruf: %1 [--port COMn=PATH]... [--time-scale F] [Qt-Optionen]

Der Vardex Programmer %2: bearbeitet Verzeichnis, Einstellungen und Ereignisse des Geräts, hält sie in Dateien
und überträgt sie über eine serielle Leitung zum und vom Gerät.

  --port COMn=PATH   COM1 bis COM4 auf ein Gerät richten (ein USB-Adapter: --port COM2=/dev/ttyUSB0)
  --time-scale F     jede Wartezeit und jeden Timer mit F multiplizieren (1.0 ist das Timing des Geräts)
  --help, --version

Die eigenen Optionen von Qt (-platform, -style, ...) werden ebenfalls angenommen. Auch VARDEX_TIME_SCALE setzt
die Zeitskala.
</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE muss eine Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <translation>%1: unbekannte Option &apos;%2&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>--port takes COMn=PATH with n from 1 to 4, not &apos;%1&apos;</source>
        <translation>--port nimmt COMn=PATH mit n von 1 bis 4, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale nimmt eine Zahl von %1 bis %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>The adapter went away: </source>
        <translation>Der Adapter ist weg: </translation>
    </message>
    <message>
        <source>If on,<byte value="xd"/>
Remote access requires a &quot;#1&quot; or &quot;#2&quot;<byte value="xd"/>
Plus CODE-1 to open gate 1 or 2.</source>
        <translation>Wenn aktiv,<byte value="xd"/>
verlangt der Fernzugang ein &quot;#1&quot; oder &quot;#2&quot;<byte value="xd"/>
plus CODE-1, um Tor 1 oder 2 zu öffnen.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Usage: vardex [options] COMMAND [FILE]

The Vardex Programmer on the command line: the window&apos;s transfers for scripts and for the laptop at the site.

</source>
        <translation>Aufruf: vardex [Optionen] BEFEHL [DATEI]

Der Vardex Programmer auf der Befehlszeile: die Übertragungen des Fensters für Skripte und für den Laptop vor
Ort.

</translation>
    </message>
    <message>
        <source>Commands:
  ports                   list the serial ports the system has (with --json as JSON)
  backup FILE.csv         log on, download the directory, save it as a phone list, log off (FILE.csv &quot;-&quot;:
                          to standard output)
  restore FILE.csv        upload a phone list: the whole WriteAllData (the unit&apos;s directory is replaced)
  sync FILE.csv           write only the records that differ from the unit&apos;s (no erase)
  resume                  finish an upload (restore or sync) that was cut: sync the unit towards the list
                          it was writing
  check FILE.csv          report what in a phone list the unit will not take as it stands; no port needed
  settings-read FILE      Read All, then save the settings: FILE.txt as a text to read and edit (one
                          setting a line), any other name as a parameter file (.sys); the PIN is never saved
  settings-write FILE     write the gate codes, messages and parameters of FILE.txt or FILE.sys; a text is
                          checked whole first (nothing is sent when a line is refused) and only what
                          changes is written; a setting it leaves out keeps the unit&apos;s value
  settings-diff FILE      what settings-write FILE would change on the unit
  events FILE.Evt         download the event log and save it
  set-time                set the unit&apos;s clock from the computer&apos;s

</source>
        <translation>Befehle:
  ports                   die seriellen Ports des Systems auflisten (mit --json als JSON)
  backup FILE.csv         anmelden, das Verzeichnis auslesen, als Telefonliste speichern, abmelden (FILE.csv
                          &quot;-&quot;: auf die Standardausgabe)
  restore FILE.csv        eine Telefonliste einspielen: das ganze WriteAllData (das Verzeichnis des Geräts
                          wird ersetzt)
  sync FILE.csv           nur die Datensätze schreiben, die von denen des Geräts abweichen (ohne Löschen)
  resume                  ein abgebrochenes Einspielen (restore oder sync) abschließen: das Gerät auf die
                          Liste abgleichen, die geschrieben wurde
  check FILE.csv          melden, was das Gerät aus einer Telefonliste so nicht übernimmt; kein Port nötig
  settings-read FILE      Read All, dann die Einstellungen speichern: FILE.txt als Text zum Lesen und
                          Bearbeiten (eine Einstellung pro Zeile), jeder andere Name als Parameterdatei
                          (.sys); die PIN wird nie gespeichert
  settings-write FILE     Torcodes, Meldungen und Parameter aus FILE.txt oder FILE.sys schreiben; ein Text
                          wird zuerst ganz geprüft (nichts wird gesendet, wenn eine Zeile abgelehnt wird), und
                          nur was sich ändert wird geschrieben; eine Einstellung, die er auslässt, behält den
                          Wert des Geräts
  settings-diff FILE      was settings-write FILE am Gerät ändern würde
  events FILE.Evt         das Ereignisprotokoll auslesen und speichern
  set-time                die Uhr des Geräts nach der des Computers stellen

</translation>
    </message>
    <message>
        <source>Sites (the buildings you look after, with their history, in the site database):
  site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT] [--remember-pin]
  site list | site show NAME      the sites, their last contact, residents, last backup, unfinished uploads
  site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]
                                  its name and connection; its history stays
  site remove NAME                the site and its history (its backups kept aside)
  site history NAME               every complete transfer of the site, newest first, with its changes
  site diff NAME [FROM [TO]]      what changed between two snapshots (by default the last two phone lists)
  site restore NAME SNAPSHOT FILE write a snapshot back as a file (a phone list to open or sync)
  site find TEXT                  residents whose name, room or phone holds TEXT, in every site&apos;s latest list
  site backup --all [--jobs N] [--with settings,events] [--report DIR]
                                  back up every site at once, one job per serial device; --with also
                                  downloads the settings and the event log into each site&apos;s history;
                                  --report leaves the night&apos;s report in DIR (text, JSON and a page)
  site report [--days N] [--html FILE]
                                  what the last site backup came to: per site what was saved, what changed
                                  since the night before, what failed, the sites not reached for a week
  site events NAME [FILE.csv]     the site&apos;s event history (every download merged, the year put back, the
                                  room&apos;s resident named): --from/--to YYYY-MM-DD, --room R, --relay K,
                                  --per-day for the count of each day; FILE.csv exports them

</source>
        <translation>Objekte (die Gebäude, die Sie betreuen, mit ihrem Verlauf, in der Objektdatenbank):
  site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT] [--remember-pin]
  site list | site show NAME      die Objekte, ihr letzter Kontakt, Bewohner, letzte Sicherung, nicht
                                  abgeschlossenes Einspielen
  site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]
                                  Name und Verbindung; der Verlauf bleibt
  site remove NAME                das Objekt und sein Verlauf (seine Sicherungen werden beiseitegelegt)
  site history NAME               jede vollständige Übertragung des Objekts, die neueste zuerst, mit ihren
                                  Änderungen
  site diff NAME [FROM [TO]]      was sich zwischen zwei Ständen geändert hat (ohne Angabe die letzten beiden
                                  Telefonlisten)
  site restore NAME SNAPSHOT FILE einen Stand als Datei zurückschreiben (eine Telefonliste zum Öffnen oder für
                                  sync)
  site find TEXT                  Bewohner, deren Name, Wohnung oder Telefonnummer TEXT enthält, in der
                                  neuesten Liste jedes Objekts
  site backup --all [--jobs N] [--with settings,events] [--report DIR]
                                  alle Objekte auf einmal sichern, ein Auftrag je seriellem Gerät; --with
                                  liest auch die Einstellungen und das Ereignisprotokoll in den Verlauf jedes
                                  Objekts aus; --report legt den Bericht der Nacht in DIR ab (Text, JSON und
                                  eine Seite)
  site report [--days N] [--html FILE]
                                  was die letzte Objektsicherung ergab: je Objekt, was gesichert wurde, was
                                  sich seit der Nacht davor geändert hat, was fehlschlug, die Objekte, die
                                  seit einer Woche nicht erreicht wurden
  site events NAME [FILE.csv]     der Ereignisverlauf des Objekts (jedes Auslesen zusammengeführt, das Jahr
                                  ergänzt, der Bewohner der Wohnung genannt): --from/--to YYYY-MM-DD, --room
                                  R, --relay K, --per-day für die Anzahl je Tag; FILE.csv exportiert sie

</translation>
    </message>
    <message>
        <source>Progress and messages go to standard error, results to standard output. Ctrl-C ends the transfer as Log Off
does: the unit is told (&quot;x&quot;) and the port closed.

Exit status: 0 done; 2 bad command line; 3 the port cannot be opened or the device went away; 4 no reply
from the unit or the modem; 5 PIN refused; 6 transfer errors (the message says what the unit may now hold),
a reply too long to be the unit&apos;s among them (the link is closed, nothing kept);
7 a file cannot be read or written; 8 a question answered No; 9 the file holds values the unit will not
take (check&apos;s errors, a bad parameter file); 10 sync found slots changed both on the keypad and in the file;
11 the site database cannot be opened, read or written (under --site nothing is written then); 12 the unit
answering is not the one the journal (resume) or the site (--site) names, or too few of its slots tell,
nothing written or stored; 130 Ctrl-C (or a hang-up, or SIGTERM). Every status but 0 comes
with one line starting &quot;vardex:&quot; on standard error; with --json the result carries &quot;status&quot; and &quot;error&quot;.
A result that cannot be written (a full disk, a reader gone) is status 7.

An upload cut mid-way (the program, the computer or the line died) leaves a journal; the next log-on to the
unit says so, and resume finishes it.

</source>
        <translation>Fortschritt und Meldungen gehen auf die Standardfehlerausgabe, Ergebnisse auf die Standardausgabe. Strg-C
beendet die Übertragung wie Abmelden: das Gerät erfährt es (&quot;x&quot;), und der Port wird geschlossen.

Exit-Status: 0 erledigt; 2 fehlerhafte Befehlszeile; 3 der Port lässt sich nicht öffnen oder das Gerät ist
weg; 4 keine Antwort vom Gerät oder vom Modem; 5 PIN abgelehnt; 6 Übertragungsfehler (die Meldung sagt, was
das Gerät jetzt enthalten kann), darunter eine Antwort, die zu lang für eine des Geräts ist (die Verbindung
wird geschlossen, nichts behalten); 7 eine Datei lässt sich nicht lesen oder schreiben; 8 eine Frage mit Nein
beantwortet; 9 die Datei enthält Werte, die das Gerät nicht übernimmt (Fehler von check, eine fehlerhafte
Parameterdatei); 10 sync fand Speicherplätze, die an der Tastatur und in der Datei geändert wurden; 11 die
Objektdatenbank lässt sich nicht öffnen, lesen oder schreiben (unter --site wird dann nichts geschrieben); 12
das antwortende Gerät ist nicht das, welches das Journal (resume) oder das Objekt (--site) nennt, oder zu
wenige seiner Speicherplätze zeigen es, nichts geschrieben oder gespeichert; 130 Strg-C (oder ein Auflegen,
oder SIGTERM). Jeder Status außer 0 kommt mit einer Zeile, die mit &quot;vardex:&quot; beginnt, auf der
Standardfehlerausgabe; mit --json enthält das Ergebnis &quot;status&quot; und &quot;error&quot;. Ein Ergebnis, das sich nicht
schreiben lässt (eine volle Platte, ein verschwundener Leser), ist Status 7.

Ein mittendrin abgebrochenes Einspielen (Programm, Computer oder Leitung fielen aus) hinterlässt ein Journal;
die nächste Anmeldung am Gerät meldet es, und resume schließt es ab.

</translation>
    </message>
    <message>
        <source>Examples, a command each:
</source>
        <translation>Beispiele, je ein Befehl:
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--port: %1</source>
        <translation>--port: %1</translation>
    </message>
    <message>
        <source>--with takes settings, events or both (settings,events), not &apos;%1&apos;</source>
        <translation>--with nimmt settings, events oder beides (settings,events), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>--days nimmt eine Zahl von 1 bis 366, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a day as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 nimmt einen Tag als YYYY-MM-DD, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1, not &apos;%1&apos;</source>
        <translation>--jobs nimmt eine Zahl ab 1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos; (V1.33, V1.32 or V1.2.1)</source>
        <translation>unbekanntes Profil &apos;%1&apos; (V1.33, V1.32 oder V1.2.1)</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale nimmt eine Zahl von %1 bis %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (a name or file that begins with &apos;-&apos; goes after --)</source>
        <translation>unbekannte Option &apos;%1&apos; (ein Name oder eine Datei, die mit &apos;-&apos; beginnt, steht nach --)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>unerwartet: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>backup - writes the list to standard output: --json has no room there</source>
        <translation>backup - schreibt die Liste auf die Standardausgabe: dort ist kein Platz für --json</translation>
    </message>
    <message>
        <source>--keep-unit and --keep-mine exclude each other</source>
        <translation>--keep-unit und --keep-mine schließen einander aus</translation>
    </message>
    <message>
        <source>--base belongs to sync</source>
        <translation>--base gehört zu sync</translation>
    </message>
    <message>
        <source>--this-unit belongs to resume</source>
        <translation>--this-unit gehört zu resume</translation>
    </message>
    <message>
        <source>--site takes the place of --port, --remote and --profile</source>
        <translation>--site tritt an die Stelle von --port, --remote und --profile</translation>
    </message>
    <message>
        <source>%1 needs --port or --site</source>
        <translation>%1 braucht --port oder --site</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN)</source>
        <translation>%1 braucht --pin (oder VARDEX_PIN)</translation>
    </message>
    <message>
        <source>the download</source>
        <translation>das Auslesen</translation>
    </message>
    <message>
        <source>Note: record %1 holds a comma, kept in the file as &quot;%2C&quot; (older programs show those three characters).</source>
        <translation>Hinweis: Datensatz %1 enthält ein Komma, in der Datei als &quot;%2C&quot; gespeichert (ältere Programme zeigen diese drei Zeichen).</translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived; nothing was written to standard output.</source>
        <translation>
            <numerusform>das Auslesen war unvollständig: %Ln Datensatz kam an; nichts wurde auf die Standardausgabe geschrieben.</numerusform>
            <numerusform>das Auslesen war unvollständig: %Ln Datensätze kamen an; nichts wurde auf die Standardausgabe geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list could not be written to standard output: %1</source>
        <translation>die Liste konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to standard output</source>
        <translation>
            <numerusform>%Ln Datensatz auf die Standardausgabe geschrieben</numerusform>
            <numerusform>%Ln Datensätze auf die Standardausgabe geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) saved to %1</source>
        <translation>
            <numerusform>%Ln Datensatz in %1 gespeichert</numerusform>
            <numerusform>%Ln Datensätze in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived (%1)</source>
        <translation>
            <numerusform>das Auslesen war unvollständig: %Ln Datensatz kam an (%1)</numerusform>
            <numerusform>das Auslesen war unvollständig: %Ln Datensätze kamen an (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s)</source>
        <translation>
            <numerusform>%Ln beschädigte Zeile</numerusform>
            <numerusform>%Ln beschädigte Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit fell silent</source>
        <translation>das Gerät verstummte</translation>
    </message>
    <message>
        <source>the unit announced %1</source>
        <translation>das Gerät kündigte %1 an</translation>
    </message>
    <message>
        <source>the reply was still coming at the time limit</source>
        <translation>die Antwort lief bei Ablauf der Zeit noch</translation>
    </message>
    <message>
        <source>; what arrived was saved to %1.</source>
        <translation>; was ankam, wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>; %1 exists and was left as it is.</source>
        <translation>; %1 existiert und blieb unverändert.</translation>
    </message>
    <message>
        <source>; nothing was saved (--partial saves what arrived).</source>
        <translation>; nichts wurde gespeichert (--partial speichert, was ankam).</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n problem(s)</source>
        <translation>
            <numerusform>%1: %2, %Ln Problem</numerusform>
            <numerusform>%1: %2, %Ln Probleme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln Datensatz</numerusform>
            <numerusform>%Ln Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>column: %1</source>
        <translation>Spalte: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n error(s): the unit will not take the list as it stands.</source>
        <translation>
            <numerusform>%1 enthält %Ln Fehler: das Gerät übernimmt die Liste so nicht.</numerusform>
            <numerusform>%1 enthält %Ln Fehler: das Gerät übernimmt die Liste so nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: the trace was not written: %1</source>
        <translation>Hinweis: die Aufzeichnung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>the trace was not written: %1</source>
        <translation>die Aufzeichnung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>--trace names %1, which the command reads or writes: give the trace a file of its own</source>
        <translation>--trace nennt %1, das der Befehl liest oder schreibt: geben Sie der Aufzeichnung eine eigene Datei</translation>
    </message>
    <message>
        <source>cancelled during the log-on; the port was closed.</source>
        <translation>während der Anmeldung abgebrochen; der Port wurde geschlossen.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Speicherplätze des Geräts werden gelesen</translation>
    </message>
    <message>
        <source>cancelled; the unit was logged off.</source>
        <translation>abgebrochen; das Gerät wurde abgemeldet.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored or written.</source>
        <translation>%1 Nichts wurde gespeichert oder geschrieben.</translation>
    </message>
    <message>
        <source>Note: Ctrl-C came after %1 had ended; it completed.</source>
        <translation>Hinweis: Strg-C kam, nachdem %1 beendet war; es wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 completed, but the site&apos;s history was not stored: %2</source>
        <translation>%1 abgeschlossen, aber der Verlauf des Objekts wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>the site&apos;s PIN is not remembered (site add --remember-pin keeps it in the keyring)</source>
        <translation>die PIN des Objekts ist nicht hinterlegt (site add --remember-pin legt sie im Schlüsselbund ab)</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN): %2</source>
        <translation>%1 braucht --pin (oder VARDEX_PIN): %2</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE muss eine Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the event download</source>
        <translation>das Auslesen der Ereignisse</translation>
    </message>
    <message>
        <source>the event log did not come (Not on line); nothing was saved.</source>
        <translation>das Ereignisprotokoll kam nicht (Not on line); nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>the event log arrived damaged (%1); nothing was saved.</source>
        <translation>das Ereignisprotokoll kam beschädigt an (%1); nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 of %2 lines are no event</source>
        <translation>%1 von %2 Zeilen sind kein Ereignis</translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>die Uhr des Geräts kam nicht als Uhrzeile</translation>
    </message>
    <message>
        <source> (from %1 to %2)</source>
        <translation> (von %1 bis %2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: permission denied</source>
        <translation>%1 kann nicht geschrieben werden: keine Berechtigung</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>cannot write %1: it is read-only</source>
        <translation>%1 kann nicht geschrieben werden: die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 holds no phone-list records (is its first line the header?)</source>
        <translation>%1 enthält keine Datensätze einer Telefonliste (ist die erste Zeile die Kopfzeile?)</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Keine seriellen Ports gefunden.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n value(s) the unit will not take as they stand (listed above); nothing was sent. Mend them, or --force to write the list as the unit takes it.</source>
        <translation>
            <numerusform>%1 enthält %Ln Wert, den das Gerät so nicht übernimmt (oben aufgeführt); nichts wurde gesendet. Berichtigen Sie ihn, oder --force schreibt die Liste so, wie das Gerät sie übernimmt.</numerusform>
            <numerusform>%1 enthält %Ln Werte, die das Gerät so nicht übernimmt (oben aufgeführt); nichts wurde gesendet. Berichtigen Sie sie, oder --force schreibt die Liste so, wie das Gerät sie übernimmt.</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit did not confirm the erase: its directory may be whole, part erased or empty.%1 Run restore again.</source>
        <translation>das Gerät bestätigte das Löschen nicht: sein Verzeichnis kann ganz, teilweise gelöscht oder leer sein.%1 Führen Sie restore erneut aus.</translation>
    </message>
    <message>
        <source> The list it held is kept in %1.</source>
        <translation> Die Liste, die es enthielt, liegt in %1.</translation>
    </message>
    <message>
        <source>the upload</source>
        <translation>das Einspielen</translation>
    </message>
    <message>
        <source>the unit does not hold the whole list: %1 Check the line and run restore again.</source>
        <translation>das Gerät enthält nicht die ganze Liste: %1 Prüfen Sie die Leitung und führen Sie restore erneut aus.</translation>
    </message>
    <message>
        <source>Logging on through %1</source>
        <translation>Anmeldung über %1</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume finishes it.</source>
        <translation>Hinweis: %1 vardex resume schließt es ab.</translation>
    </message>
    <message>
        <source>Note: %1 Its journal is kept for that unit.</source>
        <translation>Hinweis: %1 Sein Journal bleibt für dieses Gerät erhalten.</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume --this-unit finishes it here.</source>
        <translation>Hinweis: %1 vardex resume --this-unit schließt es hier ab.</translation>
    </message>
    <message>
        <source>Note: an upload to %1 is unfinished; its slots could not be read to tell whether it was to this unit.</source>
        <translation>Hinweis: ein Einspielen auf %1 ist nicht abgeschlossen; seine Speicherplätze ließen sich nicht lesen, um zu sehen, ob es diesem Gerät galt.</translation>
    </message>
    <message>
        <source>no reply from the unit on %1. Check the cable, the unit&apos;s power and the port.</source>
        <translation>keine Antwort vom Gerät an %1. Prüfen Sie das Kabel, die Stromversorgung des Geräts und den Port.</translation>
    </message>
    <message>
        <source>the modem did not connect to %1 (%2). Check the number and the modem.</source>
        <translation>das Modem baute keine Verbindung zu %1 auf (%2). Prüfen Sie die Nummer und das Modem.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>the unit took the PIN but did not confirm the session; try again.</source>
        <translation>das Gerät nahm die PIN an, bestätigte die Sitzung aber nicht; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the serial server closed the connection (or the network dropped it).%2 Check the server and the network, then try again.</source>
        <translation>die Verbindung zu %1 ging verloren: der serielle Server schloss die Verbindung (oder das Netzwerk brach sie ab).%2 Prüfen Sie den Server und das Netzwerk und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the device went away (unplugged, or its other end closed).%2 Check the adapter and its cable, then try again.</source>
        <translation>die Verbindung zu %1 ging verloren: das Gerät ist weg (ausgesteckt, oder sein anderes Ende wurde geschlossen).%2 Prüfen Sie den Adapter und sein Kabel und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>das Stellen der Uhr</translation>
    </message>
    <message>
        <source>the unit&apos;s clock was set to %1</source>
        <translation>die Uhr des Geräts wurde auf %1 gestellt</translation>
    </message>
    <message>
        <source>the settings read</source>
        <translation>das Lesen der Einstellungen</translation>
    </message>
    <message>
        <source>the settings read failed (%1); nothing was saved.</source>
        <translation>das Lesen der Einstellungen schlug fehl (%1); nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>settings saved to %1: %2 of 9 gate codes set (global codes %3), %4 of 10 messages, 9 parameters, %5 of 8 speed dials</source>
        <translation>Einstellungen in %1 gespeichert: %2 von 9 Torcodes gesetzt (globale Codes %3), %4 von 10 Meldungen, 9 Parameter, %5 von 8 Kurzwahlen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>the settings read before the %1</source>
        <translation>das Lesen der Einstellungen vor %1</translation>
    </message>
    <message>
        <source>the unit&apos;s settings could not be read first (%1); nothing was written.</source>
        <translation>die Einstellungen des Geräts ließen sich nicht zuerst lesen (%1); nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be written to the unit; nothing was sent:</source>
        <translation>%1 kann nicht auf das Gerät geschrieben werden; nichts wurde gesendet:</translation>
    </message>
    <message>
        <source>%1 is no parameter file: it is shorter than the %2 bytes of one</source>
        <translation>%1 ist keine Parameterdatei: sie ist kürzer als die %2 Bytes einer solchen</translation>
    </message>
    <message>
        <source>%1 holds values the unit will not take: %2; nothing was sent.</source>
        <translation>%1 enthält Werte, die das Gerät nicht übernimmt: %2; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>write</source>
        <translation>dem Schreiben</translation>
    </message>
    <message>
        <source>the unit would not take: %1; nothing was written.</source>
        <translation>das Gerät würde nicht übernehmen: %1; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>the settings write</source>
        <translation>das Schreiben der Einstellungen</translation>
    </message>
    <message>
        <source>settings written</source>
        <translation>Einstellungen geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>settings written: %n setting(s) changed</source>
        <translation>
            <numerusform>Einstellungen geschrieben: %Ln Einstellung geändert</numerusform>
            <numerusform>Einstellungen geschrieben: %Ln Einstellungen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit already holds these settings; nothing was written</source>
        <translation>das Gerät hat diese Einstellungen schon; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the settings were written with errors: %1 code row(s), %2 message(s)%3 did not hold. Run settings-write again.</source>
        <translation>die Einstellungen wurden mit Fehlern geschrieben: %1 Codezeile(n), %2 Meldung(en)%3 blieben nicht erhalten. Führen Sie settings-write erneut aus.</translation>
    </message>
    <message>
        <source> and the parameters</source>
        <translation> und die Parameter</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>dem Vergleich</translation>
    </message>
    <message>
        <source>the unit already holds the settings of %1</source>
        <translation>das Gerät hat die Einstellungen von %1 schon</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) of %1 differ on the unit (unit -&gt; file):</source>
        <translation>
            <numerusform>%Ln Einstellung von %1 weicht am Gerät ab (Gerät -&gt; Datei):</numerusform>
            <numerusform>%Ln Einstellungen von %1 weichen am Gerät ab (Gerät -&gt; Datei):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, wählt %2</translation>
    </message>
    <message>
        <source>Note: this unit looks like several sites: %1. Tell them apart before using --site with one of them.</source>
        <translation>Hinweis: dieses Gerät gleicht mehreren Objekten: %1. Unterscheiden Sie sie, bevor Sie --site mit einem davon verwenden.</translation>
    </message>
    <message>
        <source>Note: this unit looks like &quot;%1&quot;: %2. --site &quot;%1&quot; files its backups and history there.</source>
        <translation>Hinweis: dieses Gerät gleicht &quot;%1&quot;: %2. --site &quot;%1&quot; legt seine Sicherungen und seinen Verlauf dort ab.</translation>
    </message>
    <message>
        <source>Note: this unit matches none of the sites; vardex site add NAME --port %1 keeps it as one.</source>
        <translation>Hinweis: dieses Gerät passt zu keinem der Objekte; vardex site add NAME --port %1 legt es als eines an.</translation>
    </message>
    <message>
        <source>site takes one of: %1</source>
        <translation>site nimmt eines von: %1</translation>
    </message>
    <message>
        <source>site %1 needs a site&apos;s name</source>
        <translation>site %1 braucht den Namen eines Objekts</translation>
    </message>
    <message>
        <source>Note: the backups kept before sites were not taken in: %1</source>
        <translation>Hinweis: die Sicherungen von vor den Objekten wurden nicht übernommen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n backup folder(s) kept before sites taken in as sites (vardex site list).</source>
        <translation>
            <numerusform>Hinweis: %Ln Sicherungsordner von vor den Objekten als Objekt übernommen (vardex site list).</numerusform>
            <numerusform>Hinweis: %Ln Sicherungsordner von vor den Objekten als Objekte übernommen (vardex site list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resident(s)</source>
        <translation>
            <numerusform>%Ln Bewohner</numerusform>
            <numerusform>%Ln Bewohner</numerusform>
        </translation>
    </message>
    <message>
        <source>last contact %1</source>
        <translation>letzter Kontakt %1</translation>
    </message>
    <message>
        <source>last backup %1</source>
        <translation>letzte Sicherung %1</translation>
    </message>
    <message>
        <source>UPLOAD UNFINISHED</source>
        <translation>EINSPIELEN NICHT ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</source>
        <translation>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</translation>
    </message>
    <message>
        <source>site add needs --port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>site add braucht --port: die serielle Schnittstelle des Geräts oder mit --remote die des Modems</translation>
    </message>
    <message>
        <source>--remember-pin needs the PIN: --pin or VARDEX_PIN</source>
        <translation>--remember-pin braucht die PIN: --pin oder VARDEX_PIN</translation>
    </message>
    <message>
        <source>Note: the PIN is not remembered: %1.</source>
        <translation>Hinweis: die PIN wird nicht hinterlegt: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; added: %2, %3%4.</source>
        <translation>Objekt &quot;%1&quot; angelegt: %2, %3%4.</translation>
    </message>
    <message>
        <source>, its PIN in the keyring</source>
        <translation>, seine PIN im Schlüsselbund</translation>
    </message>
    <message>
        <source>No sites yet: vardex site add NAME --port PATH adds one.</source>
        <translation>Noch keine Objekte: vardex site add NAME --port PATH legt eines an.</translation>
    </message>
    <message>
        <source>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]: say what changes</source>
        <translation>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]: geben Sie an, was sich ändert</translation>
    </message>
    <message>
        <source>a site needs a port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>ein Objekt braucht einen Port: die serielle Schnittstelle des Geräts oder mit --remote die des Modems</translation>
    </message>
    <message>
        <source>Note: the keyring keeps the PIN under the old name: %1.</source>
        <translation>Hinweis: der Schlüsselbund führt die PIN unter dem alten Namen: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; changed: %2, %3.</source>
        <translation>Objekt &quot;%1&quot; geändert: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Remove the site &quot;%1&quot; and its history (%n snapshot(s))? Its backups are kept aside.</source>
        <translation>
            <numerusform>Das Objekt &quot;%1&quot; und seinen Verlauf (%Ln Stand) entfernen? Seine Sicherungen werden beiseitegelegt.</numerusform>
            <numerusform>Das Objekt &quot;%1&quot; und seinen Verlauf (%Ln Stände) entfernen? Seine Sicherungen werden beiseitegelegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Its unit may hold half of that list. %2</source>
        <translation>%1 Sein Gerät kann die Hälfte dieser Liste enthalten. %2</translation>
    </message>
    <message>
        <source>nothing was removed.</source>
        <translation>nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>Its backups are kept in %1.</source>
        <translation>Seine Sicherungen liegen in %1.</translation>
    </message>
    <message>
        <source>Note: the keyring still holds the site&apos;s PIN: %1.</source>
        <translation>Hinweis: der Schlüsselbund enthält noch die PIN des Objekts: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; removed.</source>
        <translation>Objekt &quot;%1&quot; entfernt.</translation>
    </message>
    <message>
        <source>%1 records; %2</source>
        <translation>%1 Datensätze; %2</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 records, file saved, history not stored: %2</source>
        <translation>%1 Datensätze, Datei gespeichert, Verlauf nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>FEHLGESCHLAGEN: %1</translation>
    </message>
    <message>
        <source>the report </source>
        <translation>den Bericht </translation>
    </message>
    <message>
        <source>there are no sites to back up</source>
        <translation>es gibt keine Objekte zu sichern</translation>
    </message>
    <message>
        <source>site backup --all, or site backup NAME...</source>
        <translation>site backup --all oder site backup NAME...</translation>
    </message>
    <message>
        <source>site backup needs --pin (or VARDEX_PIN): &quot;%1&quot; has no PIN in the keyring</source>
        <translation>site backup braucht --pin (oder VARDEX_PIN): &quot;%1&quot; hat keine PIN im Schlüsselbund</translation>
    </message>
    <message>
        <source>Note: %1; the sites are backed up all the same, without a report.</source>
        <translation>Hinweis: %1; die Objekte werden trotzdem gesichert, ohne Bericht.</translation>
    </message>
    <message>
        <source>backing up through %1</source>
        <translation>Sicherung über %1</translation>
    </message>
    <message>
        <source>no report: %1</source>
        <translation>kein Bericht: %1</translation>
    </message>
    <message>
        <source>the report says this night only: %1</source>
        <translation>der Bericht nennt nur diese Nacht: %1</translation>
    </message>
    <message>
        <source>Report: %1 (and .json, .html)</source>
        <translation>Bericht: %1 (und .json, .html)</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n site(s) not reached</source>
        <translation>
            <numerusform>angehalten: %1 von %Ln Objekt nicht erreicht</numerusform>
            <numerusform>angehalten: %1 von %Ln Objekten nicht erreicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n site backup(s) failed</source>
        <translation>
            <numerusform>%1 von %Ln Objektsicherung fehlgeschlagen</numerusform>
            <numerusform>%1 von %Ln Objektsicherungen fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n saved their file but not their history</source>
        <translation>
            <numerusform>%1 von %Ln: Datei gespeichert, Verlauf nicht</numerusform>
            <numerusform>%1 von %Ln: Datei gespeichert, Verlauf nicht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (listed above).</source>
        <translation>%1 (oben aufgeführt).</translation>
    </message>
    <message>
        <source>No snapshots of &quot;%1&quot; yet: every complete transfer with --site makes one.</source>
        <translation>Noch keine Stände von &quot;%1&quot;: jede vollständige Übertragung mit --site legt einen an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a snapshot number (vardex site history lists them)</source>
        <translation>&apos;%1&apos; ist keine Nummer eines Stands (vardex site history listet sie)</translation>
    </message>
    <message>
        <source>%1 (vardex site history lists them)</source>
        <translation>%1 (vardex site history listet sie)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has fewer than two snapshots of its %2 to compare</source>
        <translation>&quot;%1&quot; hat weniger als zwei Stände seiner %2 zum Vergleichen</translation>
    </message>
    <message>
        <source>snapshot %1 holds %2 and %3 holds %4: only the same kind compares</source>
        <translation>Stand %1 enthält %2 und %3 enthält %4: vergleichbar ist nur dieselbe Art</translation>
    </message>
    <message>
        <source>site restore NAME SNAPSHOT FILE</source>
        <translation>site restore NAME SNAPSHOT FILE</translation>
    </message>
    <message>
        <source>Snapshot %1 (%2 of %3) written to %4.</source>
        <translation>Stand %1 (%2 vom %3) in %4 geschrieben.</translation>
    </message>
    <message>
        <source>Note: %1 holds no night&apos;s results this program can read; it is left as it is.</source>
        <translation>Hinweis: %1 enthält keine Ergebnisse einer Nacht, die dieses Programm lesen kann; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Note: an earlier night&apos;s results, kept in %1 while the database was away, are now stored.</source>
        <translation>Hinweis: die Ergebnisse einer früheren Nacht, in %1 aufbewahrt, während die Datenbank fehlte, sind jetzt gespeichert.</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it is not a folder</source>
        <translation>kann %1nicht in %2 schreiben: das ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it does not exist</source>
        <translation>kann %1nicht in %2 schreiben: der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the report was not written: %1</source>
        <translation>der Bericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>site report [--days N] [--html FILE] takes no name</source>
        <translation>site report [--days N] [--html FILE] nimmt keinen Namen</translation>
    </message>
    <message>
        <source>site events NAME [FILE.csv]</source>
        <translation>site events NAME [FILE.csv]</translation>
    </message>
    <message>
        <source>No events of &quot;%1&quot; match.</source>
        <translation>Keine Ereignisse von &quot;%1&quot; passen.</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>Wohnung %1</translation>
    </message>
    <message>
        <source>relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) written to %1</source>
        <translation>
            <numerusform>%Ln Ereignis in %1 geschrieben</numerusform>
            <numerusform>%Ln Ereignisse in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>site find TEXT</source>
        <translation>site find TEXT</translation>
    </message>
    <message>
        <source>No resident&apos;s name, room or phone holds &quot;%1&quot;.</source>
        <translation>Kein Name, keine Wohnung und keine Telefonnummer eines Bewohners enthält &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the result could not be written to standard output: %1</source>
        <translation>das Ergebnis konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Try &apos;vardex --help&apos;.</source>
        <translation>Siehe &apos;vardex --help&apos;.</translation>
    </message>
    <message>
        <source>%1 stopped: a question was answered No; nothing was changed.</source>
        <translation>%1 wurde angehalten: eine Frage wurde mit Nein beantwortet; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the unit did not answer</source>
        <translation>das Gerät antwortete nicht</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles them.</source>
        <translation>
            <numerusform>%Ln Speicherplatz wurde sowohl an der Tastatur des Geräts als auch in der Liste geändert (oben aufgeführt); nichts wurde geschrieben. --keep-unit oder --keep-mine entscheidet.</numerusform>
            <numerusform>%Ln Speicherplätze wurden sowohl an der Tastatur des Geräts als auch in der Liste geändert (oben aufgeführt); nichts wurde geschrieben. --keep-unit oder --keep-mine entscheidet.</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the file: %1 again.</source>
        <translation> Die Liste des Geräts weicht von der Datei ab: %1 erneut ausführen.</translation>
    </message>
    <message>
        <source>%1 line %2: a record without its slot (addr); the base is a list downloaded from the unit (a backup).</source>
        <translation>%1 Zeile %2: ein Datensatz ohne seinen Speicherplatz (addr); die Basis ist eine vom Gerät ausgelesene Liste (eine Sicherung).</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>No upload to %1 is unfinished.</source>
        <translation>Kein Einspielen auf %1 ist offen.</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and resume again.</source>
        <translation>Das Gerät antwortete nicht, während seine Speicherplätze gelesen wurden: nichts wurde geschrieben. Prüfen Sie die Leitung und führen Sie resume erneut aus.</translation>
    </message>
    <message>
        <source> Nothing was written; if it is that unit, resume with --this-unit.</source>
        <translation> Nichts wurde geschrieben; wenn es dieses Gerät ist, resume mit --this-unit ausführen.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit: resume it there.</source>
        <translation> Nichts wurde geschrieben; das Journal bleibt für jenes Gerät erhalten: führen Sie resume dort aus.</translation>
    </message>
    <message>
        <source>%1 Finishing it.</source>
        <translation>%1 Es wird abgeschlossen.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [J/n] </translation>
    </message>
    <message>
        <source> [y/N] </source>
        <translation> [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first?</source>
        <translation>Zuerst die Liste des Geräts auslesen und eine Sicherung behalten?</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem&apos;s place in the list and what is wrong there.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) saved to %1%2; the unit&apos;s clock read %3 %4</source>
        <translation>
            <numerusform>%Ln Ereignis in %1 gespeichert%2; die Uhr des Geräts zeigte %3 %4</numerusform>
            <numerusform>%Ln Ereignisse in %1 gespeichert%2; die Uhr des Geräts zeigte %3 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Options:
  --port PORT             the serial port: a device path (/dev/ttyUSB0), COM1 to COM4, or COMn=PATH; or a
                          serial device server: tcp://HOST:PORT (raw) or rfc2217://HOST:PORT (Telnet, the
                          server&apos;s line set to 9600 8N2 by the program)
  --pin PIN               the unit&apos;s PIN, 1 to 16 digits (or the environment variable VARDEX_PIN, which
                          keeps it out of the process list)
  --remote NUMBER         log on through a Hayes modem that dials NUMBER
  --profile NAME          the build to act as: V1.33 (default), V1.32 or V1.2.1 (or Vardexprj33, 31, 2)
  --yes                   answer Yes to every question (otherwise they are asked on the terminal)
  --json                  results on standard output as JSON, each with &quot;status&quot; and &quot;error&quot; (a failure
                          that has no other result as {&quot;error&quot;: &quot;...&quot;, &quot;status&quot;: N}); the words of such a
                          run are English in every language, as a script reads them
  --quiet, -q             no progress lines (&quot;312 of 1000 records, 1 min 5 s left&quot; on standard error)
  --time-scale F          multiply every wait by F, from 0.001 to 100 (1.0 is the unit&apos;s own timing)
  --trace FILE            write every byte sent and received (the PIN masked) to FILE
  --spreadsheet           read FILE.csv as a spreadsheet writes it (quotes, &apos;;&apos; or &apos;,&apos;, UTF-8)
  --force                 restore or sync a list that check finds errors in (they are written as the unit
                          takes them)
  --partial               backup: save what arrived of an incomplete download (never over an existing file)
  --base BASE.csv         sync: the list FILE.csv was edited from (a backup): changes made on the unit&apos;s
                          keypad since are kept
  --keep-unit, --keep-mine
                          sync, resume: a slot changed both on the keypad and in the file keeps the unit&apos;s
                          version or the file&apos;s (without either such a sync is refused, exit status 10)
  --full                  sync under --site: download the unit&apos;s whole list first, as a sync without a site
                          does (see below)
  --this-unit             resume: finish the cut upload on the unit answering although too few of its slots
                          could tell whether it is the one the upload was to (an erased or empty unit)
  --site NAME             a device command through the site&apos;s port and profile: its backups are filed
                          under the site, and each complete transfer joins its history; without --pin,
                          the PIN site add --remember-pin kept in the system keyring
  --database LOCATION     the site database: a file (SQLite; the default is sites.sqlite in the data
                          folder, or VARDEX_DATABASE) or postgresql://USER@HOST[:PORT]/DATABASE (its
                          password in ~/.pgpass, not here: the process list would show it)
  --help, --version
  --                      what follows is names and files, also one that begins with &apos;-&apos; (site show -- -A)

</source>
        <translation>Optionen:
  --port PORT             der serielle Port: ein Gerätepfad (/dev/ttyUSB0), COM1 bis COM4 oder COMn=PATH; oder
                          ein serieller Server: tcp://HOST:PORT (roh) oder rfc2217://HOST:PORT (Telnet, die
                          Leitung des Servers stellt das Programm auf 9600 8N2)
  --pin PIN               die PIN des Geräts, 1 bis 16 Ziffern (oder die Umgebungsvariable VARDEX_PIN, die sie
                          aus der Prozessliste heraushält)
  --remote NUMBER         über ein Hayes-Modem anmelden, das NUMBER wählt
  --profile NAME          der Build, als der das Programm auftritt: V1.33 (Standard), V1.32 oder V1.2.1 (oder
                          Vardexprj33, 31, 2)
  --yes                   jede Frage mit Ja beantworten (sonst werden sie im Terminal gestellt)
  --json                  Ergebnisse auf der Standardausgabe als JSON, jedes mit &quot;status&quot; und &quot;error&quot; (ein
                          Fehler ohne anderes Ergebnis als {&quot;error&quot;: &quot;...&quot;, &quot;status&quot;: N}); die Wörter eines
                          solchen Laufs sind in jeder Sprache Englisch, wie ein Skript sie liest
  --quiet, -q             keine Fortschrittszeilen (&quot;312 of 1000 records, 1 min 5 s left&quot; auf der
                          Standardfehlerausgabe)
  --time-scale F          jede Wartezeit mit F multiplizieren, von 0.001 bis 100 (1.0 ist das Timing des
                          Geräts)
  --trace FILE            jedes gesendete und empfangene Byte (die PIN maskiert) in FILE schreiben
  --spreadsheet           FILE.csv so lesen, wie eine Tabellenkalkulation sie schreibt (Anführungszeichen, &apos;;&apos;
                          oder &apos;,&apos;, UTF-8)
  --force                 eine Liste, in der check Fehler findet, mit restore oder sync schreiben (sie werden
                          so geschrieben, wie das Gerät sie übernimmt)
  --partial               backup: speichern, was von einem unvollständigen Auslesen ankam (nie über eine
                          vorhandene Datei)
  --base BASE.csv         sync: die Liste, aus der FILE.csv bearbeitet wurde (eine Sicherung): seither an der
                          Tastatur des Geräts gemachte Änderungen bleiben erhalten
  --keep-unit, --keep-mine
                          sync, resume: ein Speicherplatz, der an der Tastatur und in der Datei geändert
                          wurde, behält die Fassung des Geräts oder die der Datei (ohne eine davon wird ein
                          solches sync abgelehnt, Exit-Status 10)
  --full                  sync unter --site: zuerst die ganze Liste des Geräts auslesen, wie es ein sync
                          ohne Objekt tut (siehe unten)
  --this-unit             resume: das abgebrochene Einspielen an dem antwortenden Gerät abschließen, obwohl zu
                          wenige seiner Speicherplätze zeigen konnten, ob es das Gerät des Einspielens ist
                          (ein gelöschtes oder leeres Gerät)
  --site NAME             ein Gerätebefehl über Port und Profil des Objekts: seine Sicherungen werden unter
                          dem Objekt abgelegt, und jede vollständige Übertragung kommt in seinen Verlauf; ohne
                          --pin die PIN, die site add --remember-pin im Schlüsselbund des Systems abgelegt hat
  --database LOCATION     die Objektdatenbank: eine Datei (SQLite; Standard ist sites.sqlite im Datenordner,
                          oder VARDEX_DATABASE) oder postgresql://USER@HOST[:PORT]/DATABASE (ihr Passwort in
                          ~/.pgpass, nicht hier: die Prozessliste würde es zeigen)
  --help, --version
  --                      was folgt, sind Namen und Dateien, auch eine, die mit &apos;-&apos; beginnt (site show -- -A)

</translation>
    </message>
    <message>
        <source>Sync under --site, where the site&apos;s latest phone list is a complete download, upload or sync of this
program, downloads nothing: it reads each slot it writes or empties first, and the site&apos;s list stands for
the rest (its history then gets the list the sync leaves, as a &quot;derived sync&quot;). A slot that does not hold
what that list says makes it download the whole list after all, said in one line; --full always does. What
the keypad changed since in a slot the sync does not write is not seen, and stays: a resident the file
adds whom the keypad also added since, in another slot, then stands twice, until a sync with --full or a
site backup shows it (the night&apos;s report names the residents who stand twice).

</source>
        <translation>Sync unter --site, wo die neueste Telefonliste des Objekts ein vollständiges Auslesen, Einspielen oder Sync
dieses Programms ist, liest nichts aus: er liest jeden Speicherplatz, den es schreibt oder leert, zuerst,
und die Liste des Objekts steht für den Rest (der Verlauf des Objekts erhält dann die Liste, die der Sync
hinterlässt, als &quot;derived sync&quot;). Ein Speicherplatz, der nicht enthält, was diese Liste sagt, lässt ihn doch
die ganze Liste auslesen, in einer Zeile gemeldet; --full tut das immer. Was die Tastatur seither in einem
Speicherplatz geändert hat, den der Sync nicht schreibt, wird nicht gesehen und bleibt: ein Bewohner, den
die Datei hinzufügt und den die Tastatur seither auch in einem anderen Speicherplatz hinzugefügt hat, steht
dann zweimal da, bis ein Sync mit --full oder eine Objektsicherung es zeigt (der Bericht der Nacht nennt die
Bewohner, die zweimal dastehen).

</translation>
    </message>
</context>
<context>
    <name>directory</name>
    <message>
        <source>Must use Number for RoomNumber and Codes</source>
        <translation>Für RoomNumber und die Codes nur Zahlen verwenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: the phone list keeps it as &quot;%2C&quot;, which older programs show as it stands</source>
        <translation>&quot;%1&quot; enthält ein Komma: die Telefonliste speichert es als &quot;%2C&quot;, was ältere Programme so anzeigen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break, which the unit cannot store</source>
        <translation>&quot;%1&quot; enthält einen Zeilenumbruch, den das Gerät nicht speichern kann</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; is not a number</source>
        <translation>Wohnung &quot;%1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>phone &quot;%1&quot;: the unit cannot dial &quot;%2&quot;; only &quot;%3&quot; is written</source>
        <translation>Telefon &quot;%1&quot;: das Gerät kann &quot;%2&quot; nicht wählen; nur &quot;%3&quot; wird geschrieben</translation>
    </message>
    <message>
        <source>code %1 &quot;%2&quot; is not a number</source>
        <translation>Code %1 &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>room %1 is also given on %2</source>
        <translation>Wohnung %1 steht auch in %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %Ln weiteres</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a byte-order mark glued to the name)</source>
        <translation>%1 (eine am Namen klebende Byte-Order-Markierung)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; names no field: its values are not read</source>
        <translation>die Spalte &quot;%1&quot; nennt kein Feld: ihre Werte werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is cut to %2 characters (it has %3)</source>
        <translation>%1 wird auf %2 Zeichen gekürzt (es hat %3)</translation>
    </message>
    <message>
        <source>holds more values than the header has columns: a comma inside a value split it, and the values after it are in the wrong columns</source>
        <translation>enthält mehr Werte als die Kopfzeile Spalten hat: ein Komma in einem Wert hat ihn geteilt, und die Werte danach stehen in den falschen Spalten</translation>
    </message>
    <message>
        <source>none of the %1 record(s) holds a value: no column was read as a field, or the file is not what it seems</source>
        <translation>keiner der %1 Datensätze enthält einen Wert: keine Spalte wurde als Feld gelesen, oder die Datei ist nicht, was sie scheint</translation>
    </message>
    <message>
        <source>the unit cannot show the character at %1; it becomes &apos;?&apos;</source>
        <translation>das Gerät kann das Zeichen bei %1 nicht anzeigen; es wird zu &apos;?&apos;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not used: no field was chosen for it</source>
        <translation>die Spalte &quot;%1&quot; wird nicht verwendet: ihr wurde kein Feld zugewiesen</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is given twice: a value in the later one is taken</source>
        <translation>die Spalte &quot;%1&quot; steht zweimal da: ein Wert in der späteren wird genommen</translation>
    </message>
    <message>
        <source>%1 records beyond this program&apos;s limit are not read</source>
        <translation>%1 Datensätze jenseits der Grenze dieses Programms werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; WriteAllData leaves %2 out</source>
        <translation>%1 Datensätze: das Gerät fasst 1000; WriteAllData lässt %2 weg</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; %2 are left out</source>
        <translation>%1 Datensätze: das Gerät fasst 1000; %2 werden weggelassen</translation>
    </message>
    <message>
        <source>%1 records read. The first ones:</source>
        <translation>%1 Datensätze gelesen. Die ersten:</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s):</source>
        <translation>
            <numerusform>%Ln Problem:</numerusform>
            <numerusform>%Ln Probleme:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the table with these records?</source>
        <translation>Die Tabelle durch diese Datensätze ersetzen?</translation>
    </message>
    <message>
        <source>line %1: &apos;%2&apos;</source>
        <translation>Zeile %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Second phone</source>
        <translation>Zweites Telefon</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot; as %3</source>
        <translation>Spalte %1 &quot;%2&quot; als %3</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; became &quot;%4&quot;</source>
        <translation>Zeile %1: %2 &quot;%3&quot; wurde zu &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Import from Spreadsheet</source>
        <translation>Aus Tabellenkalkulation importieren</translation>
    </message>
    <message>
        <source>was &quot;%1&quot;</source>
        <translation>war &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The columns:</source>
        <translation>Die Spalten:</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) changed to what the unit takes:</source>
        <translation>
            <numerusform>%Ln Wert auf das geändert, was das Gerät übernimmt:</numerusform>
            <numerusform>%Ln Werte auf das geändert, was das Gerät übernimmt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>There were %1 ERROR</source>
        <translation>Es gab %1 FEHLER</translation>
    </message>
    <message numerus="yes">
        <source>The unit announced %n record(s).</source>
        <translation>
            <numerusform>Das Gerät kündigte %Ln Datensatz an.</numerusform>
            <numerusform>Das Gerät kündigte %Ln Datensätze an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) arrived: the list is incomplete and is not taken as the unit&apos;s list.</source>
        <translation>
            <numerusform>%Ln Datensatz kam an: die Liste ist unvollständig und wird nicht als Liste des Geräts übernommen.</numerusform>
            <numerusform>%Ln Datensätze kamen an: die Liste ist unvollständig und wird nicht als Liste des Geräts übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s list did not download completely (%n record(s) arrived): nothing was written.</source>
        <translation>
            <numerusform>Die Liste des Geräts wurde nicht vollständig ausgelesen (%Ln Datensatz kam an): nichts wurde geschrieben.</numerusform>
            <numerusform>Die Liste des Geräts wurde nicht vollständig ausgelesen (%Ln Datensätze kamen an): nichts wurde geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading the phone list</source>
        <translation>Telefonliste wird ausgelesen</translation>
    </message>
    <message>
        <source>This list came from a download that did not complete: the residents that did not arrive will be erased from the Vardex.<byte value="xd"/>
Continue?</source>
        <translation>Diese Liste stammt aus einem unvollständigen Auslesen: die Bewohner, die nicht ankamen, werden im Vardex gelöscht.<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>the unit&apos;s list as downloaded in this session</source>
        <translation>die in dieser Sitzung ausgelesene Liste des Geräts</translation>
    </message>
    <message>
        <source>the newest backup of this unit (%1)</source>
        <translation>die neueste Sicherung dieses Geräts (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The list has %n problem(s):</source>
        <translation>
            <numerusform>Die Liste hat %Ln Problem:</numerusform>
            <numerusform>Die Liste hat %Ln Probleme:</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Probleme:</translation>
    </message>
    <message>
        <source>The record of this upload could not be kept (%1): if the program or the line dies mid-way, nothing will say what was left to write. Go on?</source>
        <translation>Das Journal dieses Einspielens konnte nicht angelegt werden (%1): bricht das Programm oder die Leitung mittendrin ab, ist nirgends festgehalten, was noch zu schreiben war. Fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n added, %1 changed, %2 removed, %3 unchanged</source>
        <translation>
            <numerusform>%Ln hinzugefügt, %1 geändert, %2 entfernt, %3 unverändert</numerusform>
            <numerusform>%Ln hinzugefügt, %1 geändert, %2 entfernt, %3 unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sync: %n written, %1 unchanged, %2 failed</source>
        <translation>
            <numerusform>Sync: %Ln geschrieben, %1 unverändert, %2 fehlgeschlagen</numerusform>
            <numerusform>Sync: %Ln geschrieben, %1 unverändert, %2 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (no free slot)</source>
        <translation>
            <numerusform>, %Ln weggelassen (kein freier Speicherplatz)</numerusform>
            <numerusform>, %Ln weggelassen (kein freier Speicherplatz)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to Write</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Nothing was erased or written: the unit holds its list as before.</source>
        <translation>Nichts wurde gelöscht oder geschrieben: das Gerät enthält seine Liste wie zuvor.</translation>
    </message>
    <message numerus="yes">
        <source>The unit was erased and now holds %1 of the %n record(s) of the list</source>
        <translation>
            <numerusform>Das Gerät wurde gelöscht und enthält jetzt %1 von %Ln Datensatz der Liste</numerusform>
            <numerusform>Das Gerät wurde gelöscht und enthält jetzt %1 von %Ln Datensätzen der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>, and perhaps the next, which was being written.</source>
        <translation>, und vielleicht den nächsten, der gerade geschrieben wurde.</translation>
    </message>
    <message>
        <source> The list it held before is kept in %1.</source>
        <translation> Die Liste, die es vorher enthielt, liegt in %1.</translation>
    </message>
    <message>
        <source> The next log-on to the unit offers to finish the upload (vardex resume finishes it).</source>
        <translation> Die nächste Anmeldung am Gerät bietet an, das Einspielen abzuschließen (vardex resume schließt es ab).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) written, %2 failed, %3 not tried</source>
        <translation>
            <numerusform>%1 von %Ln Datensatz geschrieben, %2 fehlgeschlagen, %3 nicht versucht</numerusform>
            <numerusform>%1 von %Ln Datensätzen geschrieben, %2 fehlgeschlagen, %3 nicht versucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (the unit holds 1000)</source>
        <translation>
            <numerusform>, %Ln weggelassen (das Gerät fasst 1000)</numerusform>
            <numerusform>, %Ln weggelassen (das Gerät fasst 1000)</numerusform>
        </translation>
    </message>
    <message>
        <source>Finishing a cut upload</source>
        <translation>Unterbrochenes Einspielen wird abgeschlossen</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and finish the upload again.</source>
        <translation>Das Gerät antwortete nicht, während seine Speicherplätze gelesen wurden: nichts wurde geschrieben. Prüfen Sie die Leitung und schließen Sie das Einspielen erneut ab.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit.</source>
        <translation> Nichts wurde geschrieben; das Journal bleibt für jenes Gerät erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in this list:</source>
        <translation>
            <numerusform>%Ln Speicherplatz wurde sowohl an der Tastatur des Geräts als auch in dieser Liste geändert:</numerusform>
            <numerusform>%Ln Speicherplätze wurden sowohl an der Tastatur des Geräts als auch in dieser Liste geändert:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Write this list&apos;s version over the keypad&apos;s changes?</source>
        <translation>Die Fassung dieser Liste über die Änderungen an der Tastatur schreiben?</translation>
    </message>
    <message>
        <source>Keep the unit&apos;s version of these slots and write the rest of the list?</source>
        <translation>Die Fassung des Geräts für diese Speicherplätze behalten und den Rest der Liste schreiben?</translation>
    </message>
    <message numerus="yes">
        <source>Sync writes %n of the unit&apos;s slots (nothing is erased first).</source>
        <translation>
            <numerusform>Sync schreibt %Ln Speicherplatz des Geräts (vorher wird nichts gelöscht).</numerusform>
            <numerusform>Sync schreibt %Ln Speicherplätze des Geräts (vorher wird nichts gelöscht).</numerusform>
        </translation>
    </message>
    <message>
        <source>Against %1: %2.</source>
        <translation>Vergleichsbasis ist %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed on the unit&apos;s keypad since the list was downloaded are kept.</source>
        <translation>
            <numerusform>%Ln Speicherplatz, der seit dem Auslesen der Liste an der Tastatur des Geräts geändert wurde, bleibt erhalten.</numerusform>
            <numerusform>%Ln Speicherplätze, die seit dem Auslesen der Liste an der Tastatur des Geräts geändert wurden, bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed both on the keypad and in the list: %1.</source>
        <translation>
            <numerusform>%Ln Speicherplatz wurde sowohl an der Tastatur als auch in der Liste geändert: %1.</numerusform>
            <numerusform>%Ln Speicherplätze wurden sowohl an der Tastatur als auch in der Liste geändert: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list&apos;s version is written</source>
        <translation>die Fassung der Liste wird geschrieben</translation>
    </message>
    <message>
        <source>the unit&apos;s version is kept</source>
        <translation>die Fassung des Geräts bleibt erhalten</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) find no free slot and are left out.</source>
        <translation>
            <numerusform>%Ln Datensatz findet keinen freien Speicherplatz und wird weggelassen.</numerusform>
            <numerusform>%Ln Datensätze finden keinen freien Speicherplatz und werden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the changed slots</source>
        <translation>Geänderte Speicherplätze werden geschrieben</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list</source>
        <translation>Liste des Geräts wird ausgelesen</translation>
    </message>
    <message>
        <source> Check the line and Sync again.</source>
        <translation> Prüfen Sie die Leitung und führen Sie Sync erneut aus.</translation>
    </message>
    <message numerus="yes">
        <source>the unit&apos;s list just downloaded (%n record(s))</source>
        <translation>
            <numerusform>die gerade ausgelesene Liste des Geräts (%Ln Datensatz)</numerusform>
            <numerusform>die gerade ausgelesene Liste des Geräts (%Ln Datensätze)</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the table: Sync again.</source>
        <translation> Die Liste des Geräts weicht von der Tabelle ab: führen Sie Sync erneut aus.</translation>
    </message>
    <message>
        <source>Syncing the phone list</source>
        <translation>Sync der Telefonliste läuft</translation>
    </message>
    <message numerus="yes">
        <source>Against %1 (%n record(s)): %2.</source>
        <translation>
            <numerusform>Vergleichsbasis ist %1 (%Ln Datensatz): %2.</numerusform>
            <numerusform>Vergleichsbasis ist %1 (%Ln Datensätze): %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit already holds this list, by %1.</source>
        <translation>Das Gerät enthält diese Liste bereits, wie %1 zeigt.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n record(s) of this list differ from %1.</source>
        <translation>
            <numerusform>Nur %Ln Datensatz dieser Liste weicht von dem ab, was %1 zeigt.</numerusform>
            <numerusform>Nur %Ln Datensätze dieser Liste weichen von dem ab, was %1 zeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source> Sync to Unit writes only the slots that differ and erases nothing.</source>
        <translation> Sync ans Gerät schreibt nur die abweichenden Speicherplätze und löscht nichts.</translation>
    </message>
    <message>
        <source>There is no download or backup of this unit to compare with.</source>
        <translation>Es gibt kein Auslesen und keine Sicherung dieses Geräts zum Vergleichen.</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync ans Gerät</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list first</source>
        <translation>Zuerst wird die Liste des Geräts ausgelesen</translation>
    </message>
    <message numerus="yes">
        <source>WriteAllData erases the unit&apos;s directory and writes the %n record(s) of this list.</source>
        <translation>
            <numerusform>WriteAllData löscht das Verzeichnis des Geräts und schreibt den %Ln Datensatz dieser Liste.</numerusform>
            <numerusform>WriteAllData löscht das Verzeichnis des Geräts und schreibt die %Ln Datensätze dieser Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Modem Transfer of this data may take <byte value="xd"/>
%1 minutes, Continue?</source>
        <translation>Die Modemübertragung dieser Daten kann <byte value="xd"/>
%1 Min. dauern. Fortfahren?</translation>
    </message>
    <message>
        <source>Estimated time %1 minutes,<byte value="xd"/>
Continue?</source>
        <translation>Geschätzte Zeit %1 Min.,<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>This will replace ALL numbers currently<byte value="xd"/>
stored in the Vardex, Continue?</source>
        <translation>Dies ersetzt ALLE Nummern, die derzeit<byte value="xd"/>
im Vardex gespeichert sind. Fortfahren?</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Wird sortiert</translation>
    </message>
    <message>
        <source>Sorting Addresses</source>
        <translation>Adressen werden sortiert</translation>
    </message>
    <message>
        <source>Erasing Current phone List</source>
        <translation>Aktuelle Telefonliste wird gelöscht</translation>
    </message>
    <message>
        <source>Could not clear All<byte value="xd"/>
Recheck connection</source>
        <translation>Konnte nicht alles löschen<byte value="xd"/>
Verbindung erneut prüfen</translation>
    </message>
    <message>
        <source>Rewriting Phone List</source>
        <translation>Telefonliste wird neu geschrieben</translation>
    </message>
    <message>
        <source>There was %1 error(s)</source>
        <translation>Es gab %1 Fehler</translation>
    </message>
    <message>
        <source>Writing the phone list</source>
        <translation>Telefonliste wird geschrieben</translation>
    </message>
    <message>
        <source>The automatic backup was not written: %1</source>
        <translation>Die automatische Sicherung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The site&apos;s history was not written: %1</source>
        <translation>Der Verlauf des Objekts wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>The event log arrived damaged (%1): it is shown as it came but not kept as a backup. Download it again.</source>
        <translation>Das Ereignisprotokoll kam beschädigt an (%1): es wird gezeigt, wie es kam, aber nicht als Sicherung aufbewahrt. Lesen Sie es erneut aus.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) are no event</source>
        <translation>
            <numerusform>%Ln Zeile ist kein Ereignis</numerusform>
            <numerusform>%Ln Zeilen sind kein Ereignis</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>die Uhr des Geräts kam nicht als Uhrzeile</translation>
    </message>
    <message>
        <source>Downloading the events</source>
        <translation>Ereignisse werden ausgelesen</translation>
    </message>
    <message>
        <source>Setting the clock</source>
        <translation>Uhr wird gestellt</translation>
    </message>
    <message>
        <source>The unit did not confirm the new time; it may still show the old one.</source>
        <translation>Das Gerät bestätigte die neue Zeit nicht; es zeigt vielleicht noch die alte.</translation>
    </message>
    <message>
        <source>the unit refused the PIN. Check it and try again.</source>
        <translation>das Gerät lehnte die PIN ab. Prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the unit was still logged on from an earlier session (a program that ended without logging off); it has been logged off now: log on again.</source>
        <translation>das Gerät war noch aus einer früheren Sitzung angemeldet (ein Programm, das ohne Abmelden endete); es wurde jetzt abgemeldet: melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>the unit did not answer the PIN. Check the cable and the unit&apos;s power, then try again.</source>
        <translation>das Gerät antwortete nicht auf die PIN. Prüfen Sie das Kabel und die Stromversorgung des Geräts und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>the unit answered the PIN with &quot;%1&quot;, not OK or Error: it may still be sending an earlier reply, or a modem is on the line (log on through the modem). Try again.</source>
        <translation>das Gerät antwortete auf die PIN mit &quot;%1&quot;, nicht mit OK oder Error: vielleicht sendet es noch eine frühere Antwort, oder ein Modem ist an der Leitung (melden Sie sich über das Modem an). Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s)</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 line(s)</source>
        <translation>
            <numerusform>%1 von etwa %2 Zeile</numerusform>
            <numerusform>%1 von etwa %2 Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 line(s)</source>
        <translation>
            <numerusform>%1 von %2 Zeile</numerusform>
            <numerusform>%1 von %2 Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 event(s)</source>
        <translation>
            <numerusform>%1 Ereignis</numerusform>
            <numerusform>%1 Ereignisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 event(s)</source>
        <translation>
            <numerusform>%1 von etwa %2 Ereignis</numerusform>
            <numerusform>%1 von etwa %2 Ereignissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 event(s)</source>
        <translation>
            <numerusform>%1 von %2 Ereignis</numerusform>
            <numerusform>%1 von %2 Ereignissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 site(s)</source>
        <translation>
            <numerusform>%1 Objekt</numerusform>
            <numerusform>%1 Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 site(s)</source>
        <translation>
            <numerusform>%1 von etwa %2 Objekt</numerusform>
            <numerusform>%1 von etwa %2 Objekten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 site(s)</source>
        <translation>
            <numerusform>%1 von %2 Objekt</numerusform>
            <numerusform>%1 von %2 Objekten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 record(s)</source>
        <translation>
            <numerusform>%1 Datensatz</numerusform>
            <numerusform>%1 Datensätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 record(s)</source>
        <translation>
            <numerusform>%1 von etwa %2 Datensatz</numerusform>
            <numerusform>%1 von etwa %2 Datensätzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 record(s)</source>
        <translation>
            <numerusform>%1 von %2 Datensatz</numerusform>
            <numerusform>%1 von %2 Datensätzen</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay1</source>
        <translation>Globale Torcodes, Relais 1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay2</source>
        <translation>Globale Torcodes, Relais 2</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay3</source>
        <translation>Globale Torcodes, Relais 3</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay1</source>
        <translation>Torcodes bei Anrufen, Relais 1</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay2</source>
        <translation>Torcodes bei Anrufen, Relais 2</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay3</source>
        <translation>Torcodes bei Anrufen, Relais 3</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay1</source>
        <translation>Torcodes der Kurzwahltasten, Relais 1</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay2</source>
        <translation>Torcodes der Kurzwahltasten, Relais 2</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay3</source>
        <translation>Torcodes der Kurzwahltasten, Relais 3</translation>
    </message>
    <message>
        <source>The unit did not answer the read: the boxes keep their values.</source>
        <translation>Das Gerät antwortete nicht auf das Lesen: die Felder behalten ihre Werte.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where %1 and OK belong: the boxes keep their values.</source>
        <translation>
            <numerusform>Die Antwort des Geräts hatte %Ln Zeile, wo %1 Zeilen und OK stehen müssten: die Felder behalten ihre Werte.</numerusform>
            <numerusform>Die Antwort des Geräts hatte %Ln Zeilen, wo %1 Zeilen und OK stehen müssten: die Felder behalten ihre Werte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (line %1): the boxes keep their values.</source>
        <translation>Die Antwort des Geräts war beschädigt (Zeile %1): die Felder behalten ihre Werte.</translation>
    </message>
    <message>
        <source>Reading the gate codes</source>
        <translation>Torcodes werden gelesen</translation>
    </message>
    <message>
        <source>Reading the parameters</source>
        <translation>Parameter werden gelesen</translation>
    </message>
    <message>
        <source>Reading all settings</source>
        <translation>Alle Einstellungen werden gelesen</translation>
    </message>
    <message>
        <source>Reading the messages</source>
        <translation>Meldungen werden gelesen</translation>
    </message>
    <message>
        <source>The unit did not answer: the messages were not read.</source>
        <translation>Das Gerät antwortete nicht: die Meldungen wurden nicht gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where 10 messages and OK belong: the messages were not read.</source>
        <translation>
            <numerusform>Die Antwort des Geräts hatte %Ln Zeile, wo 10 Meldungen und OK stehen müssten: die Meldungen wurden nicht gelesen.</numerusform>
            <numerusform>Die Antwort des Geräts hatte %Ln Zeilen, wo 10 Meldungen und OK stehen müssten: die Meldungen wurden nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (message %1): the messages were not read.</source>
        <translation>Die Antwort des Geräts war beschädigt (Meldung %1): die Meldungen wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Nothing was written: these boxes hold no gate code (it starts with a digit): %1</source>
        <translation>Nichts wurde geschrieben: diese Felder enthalten keinen Torcode (er beginnt mit einer Ziffer): %1</translation>
    </message>
    <message>
        <source>Writing the gate codes</source>
        <translation>Torcodes werden geschrieben</translation>
    </message>
    <message>
        <source>There were %1 Errors</source>
        <translation>Es gab %1 Fehler</translation>
    </message>
    <message>
        <source>Writing the messages</source>
        <translation>Meldungen werden geschrieben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no gate code (it starts with a digit)</source>
        <translation>%1: &quot;%2&quot; ist kein Torcode (er beginnt mit einer Ziffer)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>Writing the parameters</source>
        <translation>Parameter werden geschrieben</translation>
    </message>
    <message>
        <source>There was an Error</source>
        <translation>Es ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Changing the PIN</source>
        <translation>PIN wird geändert</translation>
    </message>
    <message>
        <source>ERROR in Programming</source>
        <translation>FEHLER beim Programmieren</translation>
    </message>
    <message>
        <source>The new PIN could not be remembered: %1</source>
        <translation>Die neue PIN konnte nicht gemerkt werden: %1</translation>
    </message>
    <message>
        <source>NEW PIN Programmed</source>
        <translation>NEUE PIN programmiert</translation>
    </message>
    <message>
        <source>(the write was verified; the final check got no matching answer)</source>
        <translation>(das Schreiben wurde geprüft; die abschließende Kontrolle erhielt keine passende Antwort)</translation>
    </message>
    <message>
        <source>a backslash in a text is \&quot; or \\ only</source>
        <translation>ein Backslash in einem Text ist nur \&quot; oder \\</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>dem Text fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>something follows the closing quote</source>
        <translation>nach dem schließenden Anführungszeichen folgt noch etwas</translation>
    </message>
    <message>
        <source>is %1 characters long; the unit holds %2</source>
        <translation>ist %1 Zeichen lang; das Gerät fasst %2</translation>
    </message>
    <message>
        <source>holds &apos;%1&apos;, which the unit cannot show</source>
        <translation>enthält &apos;%1&apos;, das das Gerät nicht anzeigen kann</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gate code: up to 4 digits, &quot;&quot; for none</source>
        <translation>&quot;%1&quot; ist kein Torcode: bis zu 4 Ziffern, &quot;&quot; für keinen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>&quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>&quot;%1&quot; ist weder yes noch no</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: a setting is name = value</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: eine Einstellung lautet Name = Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of this unit</source>
        <translation>&quot;%1&quot; ist keine Einstellung dieses Geräts</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 steht zweimal da (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be read</source>
        <translation>Speicherplatz %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Slot %1 does not hold what the site&apos;s latest list says (the keypad changed it since, or this is not that unit)</source>
        <translation>Speicherplatz %1 enthält nicht, was die neueste Liste des Objekts angibt (die Tastatur hat ihn seitdem geändert, oder dies ist nicht jenes Gerät)</translation>
    </message>
    <message>
        <source>%1: the unit&apos;s whole list is downloaded.</source>
        <translation>%1: die ganze Liste des Geräts wird ausgelesen.</translation>
    </message>
    <message>
        <source>The site&apos;s history cannot be read (%1)</source>
        <translation>Der Verlauf des Objekts lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>The site&apos;s latest list is a %1, not a complete download, upload or sync</source>
        <translation>Die neueste Liste des Objekts stammt aus dem Vorgang %1, nicht aus einem vollständigen Auslesen, Einspielen oder Sync</translation>
    </message>
    <message>
        <source>The site&apos;s latest list has a record without its slot</source>
        <translation>Die neueste Liste des Objekts hat einen Datensatz ohne seinen Speicherplatz</translation>
    </message>
    <message>
        <source>The unit does not look like the site&apos;s latest list (%1)</source>
        <translation>Das Gerät gleicht nicht der neuesten Liste des Objekts (%1)</translation>
    </message>
    <message>
        <source>The unit&apos;s slots could not be read</source>
        <translation>Die Speicherplätze des Geräts ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>An upload to %1 was cut and is not finished</source>
        <translation>Ein Einspielen auf %1 wurde unterbrochen und ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Reading the slots Sync writes</source>
        <translation>Speicherplätze, die Sync schreibt, werden gelesen</translation>
    </message>
    <message numerus="yes">
        <source>the site&apos;s latest list (%1 records; the %n slot(s) to write read from the unit)</source>
        <translation>
            <numerusform>die neueste Liste des Objekts (%1 Datensätze; der %Ln zu schreibende Speicherplatz aus dem Gerät gelesen)</numerusform>
            <numerusform>die neueste Liste des Objekts (%1 Datensätze; die %Ln zu schreibenden Speicherplätze aus dem Gerät gelesen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n slot(s) read could tell it apart</source>
        <translation>
            <numerusform>nur %1 von %Ln gelesenen Speicherplatz aussagekräftig</numerusform>
            <numerusform>nur %1 von %Ln gelesenen Speicherplätzen aussagekräftig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n slot(s) read differ</source>
        <translation>
            <numerusform>%1 von %Ln gelesenen Speicherplatz abweichend</numerusform>
            <numerusform>%1 von %Ln gelesenen Speicherplätzen abweichend</numerusform>
        </translation>
    </message>
    <message>
        <source>the modem line to %1</source>
        <translation>der Modemleitung zu %1</translation>
    </message>
    <message>
        <source>The unit on %1 is not the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>Das Gerät an %1 ist nicht das, auf dem das Einspielen auf %2 vom %3 unterbrochen wurde (%4).</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>Vom Gerät an %1 lässt sich nicht sagen, ob es das ist, auf dem das Einspielen auf %2 vom %3 unterbrochen wurde (%4).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source> Finish it?</source>
        <translation> Abschließen?</translation>
    </message>
    <message numerus="yes">
        <source>An upload to %1 was cut at record %2 of %n on %3.</source>
        <translation>
            <numerusform>Ein Einspielen auf %1 wurde am %3 bei Datensatz %2 von %Ln unterbrochen.</numerusform>
            <numerusform>Ein Einspielen auf %1 wurde am %3 bei Datensatz %2 von %Ln unterbrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a list. Nothing is finished from it; check the unit&apos;s list and write it again. The journal is kept at %3 (remove it once the unit is right).</source>
        <translation>Ein Einspielen auf %1 wurde unterbrochen, und sein Journal ist beschädigt%2: das Gerät kann eine halbe Liste enthalten. Daraus wird nichts abgeschlossen; prüfen Sie die Liste des Geräts und schreiben Sie sie erneut. Das Journal liegt in %3 (entfernen Sie es, sobald das Gerät stimmt).</translation>
    </message>
    <message numerus="yes">
        <source> %n more damaged journal(s) are kept beside it.</source>
        <translation>
            <numerusform> %Ln weiteres beschädigtes Journal liegt daneben.</numerusform>
            <numerusform> %Ln weitere beschädigte Journale liegen daneben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>link</name>
    <message>
        <source>Serial write error</source>
        <translation>Fehler beim seriellen Schreiben</translation>
    </message>
    <message>
        <source>what came before any command</source>
        <translation>das, was vor jedem Befehl kam</translation>
    </message>
    <message>
        <source>the reply to a lone CR</source>
        <translation>die Antwort auf ein einzelnes CR</translation>
    </message>
    <message>
        <source>the reply to &quot;%1&quot;</source>
        <translation>die Antwort auf &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a line of over %1 characters</source>
        <translation>eine Zeile von über %1 Zeichen</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>über %1 Bytes</translation>
    </message>
    <message>
        <source>%1 was too long to be a reply of the unit (%2): what answers on the line is not the unit, and the link was closed</source>
        <translation>%1 war zu lang für eine Antwort des Geräts (%2): was auf der Leitung antwortet, ist nicht das Gerät, und die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not present. Plug in the adapter or choose another port; ports there are: %2</source>
        <translation>%1 ist nicht vorhanden. Stecken Sie den Adapter ein oder wählen Sie einen anderen Port; vorhandene Ports: %2</translation>
    </message>
    <message>
        <source>%1: permission denied. Your user is not in the group &apos;%2&apos; that owns it: run &apos;sudo usermod -aG %2 %3&apos;, then log out and in again.</source>
        <translation>%1: keine Berechtigung. Ihr Benutzer ist nicht in der Gruppe &apos;%2&apos;, der es gehört: führen Sie &apos;sudo usermod -aG %2 %3&apos; aus, dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>its owner</source>
        <translation>seinem Besitzer</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s port (vardex ports lists them).</source>
        <translation>%1 ist kein serielles Gerät. Wählen Sie den Port des Adapters (vardex ports listet sie).</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it%2. Close it and try again; on Linux, ModemManager often probes new adapters: &apos;sudo systemctl stop ModemManager&apos; stops it.%3</source>
        <translation>%1 ist belegt: ein anderes Programm hält es%2. Schließen Sie es und versuchen Sie es erneut; unter Linux prüft ModemManager oft neue Adapter: &apos;sudo systemctl stop ModemManager&apos; hält ihn an.%3</translation>
    </message>
    <message>
        <source>the port&apos;s path holds a control character</source>
        <translation>der Pfad des Ports enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a serial server&apos;s address takes no user or password (the server asks for none): give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>die Adresse eines seriellen Servers nimmt keinen Benutzer und kein Passwort (der Server fragt nach keinem): geben Sie tcp://HOST:PORT oder rfc2217://HOST:PORT an</translation>
    </message>
    <message>
        <source>%1 is no serial server&apos;s address: give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>%1 ist keine Adresse eines seriellen Servers: geben Sie tcp://HOST:PORT oder rfc2217://HOST:PORT an</translation>
    </message>
    <message>
        <source>the serial server at %1 refused the connection (is it running, and is that its port?)</source>
        <translation>der serielle Server unter %1 lehnte die Verbindung ab (läuft er, und ist das sein Port?)</translation>
    </message>
    <message>
        <source>there is no host %1</source>
        <translation>es gibt keinen Host %1</translation>
    </message>
    <message>
        <source>the serial server at %1 did not answer within %2 s</source>
        <translation>der serielle Server unter %1 antwortete nicht innerhalb von %2 s</translation>
    </message>
    <message>
        <source>the serial server at %1: %2</source>
        <translation>der serielle Server unter %1: %2</translation>
    </message>
    <message>
        <source>the server at %1 speaks Telnet but does not take RFC 2217&apos;s port settings: give tcp://%1 if its line is set up on the server</source>
        <translation>der Server unter %1 spricht Telnet, nimmt aber die Port-Einstellungen von RFC 2217 nicht an: geben Sie tcp://%1 an, wenn seine Leitung auf dem Server eingerichtet ist</translation>
    </message>
    <message>
        <source>the server at %1 closed the connection before it took the port&apos;s settings</source>
        <translation>der Server unter %1 schloss die Verbindung, bevor er die Port-Einstellungen annahm</translation>
    </message>
    <message>
        <source>the server at %1 did not agree to RFC 2217&apos;s port settings within %2 s</source>
        <translation>der Server unter %1 stimmte den Port-Einstellungen von RFC 2217 nicht innerhalb von %2 s zu</translation>
    </message>
    <message>
        <source>the server at %1 did not answer Telnet within %2 s: it is not an RFC 2217 server (give tcp://%1 for a raw one)</source>
        <translation>der Server unter %1 antwortete nicht innerhalb von %2 s auf Telnet: er ist kein RFC-2217-Server (für einen rohen geben Sie tcp://%1 an)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: no program reads from it.</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: kein Programm liest davon.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>%1 kann nicht gelesen werden: das ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB, far more than any list or settings file of the unit</source>
        <translation>%1 kann nicht gelesen werden: die Datei ist größer als %2 MB, weit mehr als jede Liste oder Einstellungsdatei des Geräts</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>das ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it is not a file (a socket or a disk device)</source>
        <translation>das ist keine Datei (ein Socket oder ein Laufwerk)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>a command to the unit must end with CR</source>
        <translation>ein Befehl an das Gerät muss mit CR enden</translation>
    </message>
    <message>
        <source>a command to the unit cannot hold a control character (CR, LF, NUL ...): nothing was sent</source>
        <translation>ein Befehl an das Gerät darf kein Steuerzeichen enthalten (CR, LF, NUL ...): nichts wurde gesendet</translation>
    </message>
    <message>
        <source>the PIN is empty</source>
        <translation>die PIN ist leer</translation>
    </message>
    <message>
        <source>the PIN is digits only (0 to 9), up to %1 of them</source>
        <translation>die PIN besteht nur aus Ziffern (0 bis 9), höchstens %1</translation>
    </message>
    <message>
        <source>the PIN has %1 digits: the unit takes up to %2</source>
        <translation>die PIN hat %1 Ziffern: das Gerät nimmt bis zu %2</translation>
    </message>
    <message>
        <source>the number to dial holds a control character</source>
        <translation>die zu wählende Nummer enthält ein Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Could not save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Could not Load from file<byte value="xd"/>
</source>
        <translation>Laden aus Datei nicht möglich</translation>
    </message>
</context>
<context>
    <name>sites</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>residents</source>
        <translation>Bewohner</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>events</source>
        <translation>Ereignisse</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln Datensatz</numerusform>
            <numerusform>%Ln Datensätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s); %1</source>
        <translation>
            <numerusform>%Ln Datensatz; %1</numerusform>
            <numerusform>%Ln Datensätze; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s), file saved, history not stored: %1</source>
        <translation>
            <numerusform>%Ln Datensatz, Datei gespeichert, Verlauf nicht gespeichert: %1</numerusform>
            <numerusform>%Ln Datensätze, Datei gespeichert, Verlauf nicht gespeichert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>backed up</source>
        <translation>gesichert</translation>
    </message>
    <message>
        <source>history not stored</source>
        <translation>Verlauf nicht gespeichert</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>not in the batch</source>
        <translation>nicht in der Sicherung</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup of %1: %n site(s), %2</source>
        <translation>
            <numerusform>Vardex-Objektsicherung vom %1: %Ln Objekt, %2</numerusform>
            <numerusform>Vardex-Objektsicherung vom %1: %Ln Objekte, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s) (%1)</source>
        <translation>
            <numerusform>Vardex-Objektsicherung: keine Sicherung seit %Ln Tag (%1)</numerusform>
            <numerusform>Vardex-Objektsicherung: keine Sicherung seit %Ln Tagen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n site(s)</source>
        <translation>
            <numerusform>%Ln Objekt</numerusform>
            <numerusform>%Ln Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Not stored in the site database: %1</source>
        <translation>Nicht in der Objektdatenbank gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %Ln weitere</numerusform>
            <numerusform>... und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes since the night before</source>
        <translation>keine Änderungen seit der Nacht davor</translation>
    </message>
    <message>
        <source>%1 (last reached %2)</source>
        <translation>%1 (zuletzt erreicht %2)</translation>
    </message>
    <message numerus="yes">
        <source>Not reached for %n day(s) or more: %1</source>
        <translation>
            <numerusform>Seit %Ln Tag oder länger nicht erreicht: %1</numerusform>
            <numerusform>Seit %Ln Tagen oder länger nicht erreicht: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Never reached: %1</source>
        <translation>Nie erreicht: %1</translation>
    </message>
    <message>
        <source>Vardex site backup %1</source>
        <translation>Vardex-Objektsicherung %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report&apos;s page, as HTML names it (de, fr, nl).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Vardex site backup of %1</source>
        <translation>Vardex-Objektsicherung vom %1</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s)</source>
        <translation>
            <numerusform>Vardex-Objektsicherung: keine Sicherung seit %Ln Tag</numerusform>
            <numerusform>Vardex-Objektsicherung: keine Sicherung seit %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>This night</source>
        <translation>Diese Nacht</translation>
    </message>
    <message>
        <source>Changes since the night before</source>
        <translation>Änderungen seit der Nacht davor</translation>
    </message>
    <message>
        <source>Nights (%1)</source>
        <translation>Nächte (%1)</translation>
    </message>
    <message>
        <source>Made %1.</source>
        <translation>Erstellt %1.</translation>
    </message>
    <message>
        <source>the keyring holds no PIN for this site</source>
        <translation>der Schlüsselbund enthält keine PIN für dieses Objekt</translation>
    </message>
    <message>
        <source>the keyring refused (%1)</source>
        <translation>der Schlüsselbund lehnte ab (%1)</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service) is not available (%1)</source>
        <translation>der Schlüsselbund des Systems (Secret Service) ist nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>The history of the site &quot;%1&quot; cannot be read (%2), so the unit on %3 is not known to be its.</source>
        <translation>Der Verlauf des Objekts &quot;%1&quot; lässt sich nicht lesen (%2), daher ist nicht bekannt, ob das Gerät an %3 seines ist.</translation>
    </message>
    <message>
        <source>The unit on %1 did not answer while its slots were read, so it is not known to be the site &quot;%2&quot;.</source>
        <translation>Das Gerät an %1 antwortete nicht, während seine Speicherplätze gelesen wurden, daher ist nicht bekannt, ob es das Objekt &quot;%2&quot; ist.</translation>
    </message>
    <message>
        <source>The unit on %1 does not look like the site &quot;%2&quot; (%3); %4.</source>
        <translation>Das Gerät an %1 gleicht nicht dem Objekt &quot;%2&quot; (%3); %4.</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the site &quot;%2&quot; (%3); %4.</source>
        <translation>Vom Gerät an %1 lässt sich nicht sagen, ob es das Objekt &quot;%2&quot; ist (%3); %4.</translation>
    </message>
    <message>
        <source>it looks like none of the sites</source>
        <translation>es gleicht keinem der Objekte</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>es gleicht %1</translation>
    </message>
    <message>
        <source>the site database: %1</source>
        <translation>die Objektdatenbank: %1</translation>
    </message>
    <message>
        <source>the events were not kept: %1</source>
        <translation>die Ereignisse wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>%1 of %2 residents</source>
        <translation>%1 von %2 Bewohnern</translation>
    </message>
    <message>
        <source>%1 match %2</source>
        <translation>%1 passen zu %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, and &quot;%1&quot; just as well</source>
        <translation>, und &quot;%1&quot; genauso</translation>
    </message>
    <message>
        <source>the batch&apos;s results were not stored: %1</source>
        <translation>die Ergebnisse der Sicherung wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the site database %1 cannot be read: %2</source>
        <translation>die Objektdatenbank %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the site database %1: %2</source>
        <translation>die Objektdatenbank %1: %2</translation>
    </message>
    <message>
        <source>the site database %1 could not be brought to schema %2: %3</source>
        <translation>die Objektdatenbank %1 ließ sich nicht auf Schema %2 bringen: %3</translation>
    </message>
    <message>
        <source>the site database %1 holds tables of another program (%2): name an empty or new database</source>
        <translation>die Objektdatenbank %1 enthält Tabellen eines anderen Programms (%2): nennen Sie eine leere oder neue Datenbank</translation>
    </message>
    <message>
        <source>the site database %1 has no schema version: it is damaged</source>
        <translation>die Objektdatenbank %1 hat keine Schemaversion: sie ist beschädigt</translation>
    </message>
    <message>
        <source>the site database %1 was made by a newer version of the programmer (schema %2; this one knows up to %3): update the programmer</source>
        <translation>die Objektdatenbank %1 stammt von einer neueren Version des Programmers (Schema %2; diese kennt bis %3): aktualisieren Sie den Programmer</translation>
    </message>
    <message>
        <source>the snapshot was not stored: %1</source>
        <translation>der Stand wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the site has no snapshot %1</source>
        <translation>das Objekt hat keinen Stand %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>there is no site &quot;%1&quot; (vardex site list shows them)</source>
        <translation>es gibt kein Objekt &quot;%1&quot; (vardex site list zeigt sie)</translation>
    </message>
    <message>
        <source>a password is not kept in the program&apos;s settings: leave it out of the location and put it in ~/.pgpass, where the PostgreSQL client reads it</source>
        <translation>ein Passwort wird nicht in den Einstellungen des Programms gespeichert: lassen Sie es in der Angabe weg und legen Sie es in ~/.pgpass ab, wo der PostgreSQL-Client es liest</translation>
    </message>
    <message>
        <source>the program&apos;s settings could not be written (%1)</source>
        <translation>die Einstellungen des Programms konnten nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the site database %1 names the scheme &apos;%2&apos;: use postgresql://USER@HOST/DATABASE, sqlite:PATH or a file</source>
        <translation>die Objektdatenbank %1 nennt das Schema &apos;%2&apos;: verwenden Sie postgresql://USER@HOST/DATABASE, sqlite:PATH oder eine Datei</translation>
    </message>
    <message>
        <source>the %1 database driver is not installed</source>
        <translation>der Datenbanktreiber %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot open the site database %1: the folder %2 does not exist</source>
        <translation>die Objektdatenbank %1 kann nicht geöffnet werden: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>cannot open the site database %1: it is not a file</source>
        <translation>die Objektdatenbank %1 kann nicht geöffnet werden: das ist keine Datei</translation>
    </message>
    <message>
        <source>cannot open the site database %1: %2</source>
        <translation>die Objektdatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>a site needs a name</source>
        <translation>ein Objekt braucht einen Namen</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot start or end with a space</source>
        <translation>der Name eines Objekts darf nicht mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <source>a site&apos;s name holds %1 characters at the most</source>
        <translation>der Name eines Objekts hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a site&apos;s name</source>
        <translation>&quot;%1&quot; kann nicht der Name eines Objekts sein</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold an invisible or control character (U+%1)</source>
        <translation>der Name eines Objekts darf kein unsichtbares oder Steuerzeichen enthalten (U+%1)</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold &apos;%1&apos; (its backups are kept in a folder of that name)</source>
        <translation>der Name eines Objekts darf &apos;%1&apos; nicht enthalten (seine Sicherungen liegen in einem Ordner dieses Namens)</translation>
    </message>
    <message>
        <source>there is a site &quot;%1&quot; already</source>
        <translation>es gibt schon ein Objekt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not added: %2</source>
        <translation>das Objekt &quot;%1&quot; wurde nicht angelegt: %2</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not changed: %2</source>
        <translation>das Objekt &quot;%1&quot; wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>es ist nicht mehr da</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not removed: %2</source>
        <translation>das Objekt &quot;%1&quot; wurde nicht entfernt: %2</translation>
    </message>
    <message>
        <source>stands twice: %1</source>
        <translation>steht zweimal da: %1</translation>
    </message>
</context>
<context>
    <name>vardex::BackupAllWindow</name>
    <message>
        <source>Backing up every site</source>
        <translation>Alle Objekte werden gesichert</translation>
    </message>
    <message>
        <source>Progress of every site&apos;s backup</source>
        <translation>Fortschritt der Sicherung jedes Objekts</translation>
    </message>
    <message>
        <source>Sites backed up</source>
        <translation>Gesicherte Objekte</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop the backups</source>
        <translation>Die Sicherungen stoppen</translation>
    </message>
    <message>
        <source>Ends the batch: the backups under way log their units off, no other site is begun</source>
        <translation>Beendet die Sicherung: die laufenden Sicherungen melden ihre Geräte ab, kein weiteres Objekt wird begonnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close; the backups go on</source>
        <translation>Schließen; die Sicherungen laufen weiter</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Backing up every site...</source>
        <translation>Alle Objekte werden gesichert...</translation>
    </message>
    <message>
        <source>Stopping: the backups under way log their units off...</source>
        <translation>Wird gestoppt: die laufenden Sicherungen melden ihre Geräte ab...</translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation>%1: %2 Datensätze</translation>
    </message>
    <message>
        <source>%1: FAILED: %2</source>
        <translation>%1: FEHLGESCHLAGEN: %2</translation>
    </message>
    <message>
        <source>No site was backed up.</source>
        <translation>Kein Objekt wurde gesichert.</translation>
    </message>
    <message>
        <source>Back up all was stopped: %1 site(s) backed up, %2 not.</source>
        <translation>Alle sichern wurde gestoppt: %1 Objekt(e) gesichert, %2 nicht.</translation>
    </message>
    <message>
        <source>Back up all: %1 site(s) backed up, %2 failed.</source>
        <translation>Alle sichern: %1 Objekt(e) gesichert, %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>vardex::Dialogs</name>
    <message>
        <source>Vardex Programmer</source>
        <translation>Vardex Programmer</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Vardex (*.csv)</source>
        <translation>Vardex (*.csv)</translation>
    </message>
    <message>
        <source>Spreadsheet CSV (*.csv;*.txt)</source>
        <translation>CSV aus Tabellenkalkulation (*.csv;*.txt)</translation>
    </message>
    <message>
        <source>Vardex settings text(*.txt)</source>
        <translation>Vardex-Einstellungstext(*.txt)</translation>
    </message>
    <message>
        <source>VardexParameters(*.sys)</source>
        <translation>VardexParameters(*.sys)</translation>
    </message>
    <message>
        <source>VardexEvents(*.Evt)</source>
        <translation>VardexEvents(*.Evt)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Look before you write</source>
        <translation>Erst prüfen, dann schreiben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first</source>
        <translation>Zuerst die Liste des Geräts auslesen und eine Sicherung anlegen</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryEditor</name>
    <message>
        <source>must enter a name or number<byte value="xd"/>
without a space as a first character<byte value="xd"/>
start characters may be:<byte value="xd"/>
 A-Z or a-z or 0-9</source>
        <translation>Name oder Nummer eingeben,<byte value="xd"/>
ohne Leerzeichen als erstes Zeichen;<byte value="xd"/>
erlaubte erste Zeichen:<byte value="xd"/>
 A-Z oder a-z oder 0-9</translation>
    </message>
    <message>
        <source>No record shown; %1 records</source>
        <translation>Kein Datensatz angezeigt; %1 Datensätze</translation>
    </message>
    <message>
        <source>Deleting the record</source>
        <translation>Datensatz wird gelöscht</translation>
    </message>
    <message>
        <source>Delete of record %1</source>
        <translation>Löschen von Datensatz %1</translation>
    </message>
    <message>
        <source>A new record; %1 records</source>
        <translation>Ein neuer Datensatz; %1 Datensätze</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message>
        <source>Must enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Numbers Only</source>
        <translation>Nur Zahlen</translation>
    </message>
    <message>
        <source>Must enter a Room Number</source>
        <translation>Bitte eine Wohnungsnummer eingeben</translation>
    </message>
    <message>
        <source>Storing the record</source>
        <translation>Datensatz wird gespeichert</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: clear Find to store the changes typed here, or Undo them and select the record to change among those shown.</source>
        <translation>Der Datensatz im Editor ist nicht unter denen, die Suchen zeigt: leeren Sie Suchen, um die hier eingegebenen Änderungen zu speichern, oder machen Sie sie rückgängig und wählen Sie den zu ändernden Datensatz unter den angezeigten.</translation>
    </message>
    <message>
        <source>RoomNumber exist, Continue?</source>
        <translation>RoomNumber existiert, fortfahren?</translation>
    </message>
    <message>
        <source>Phone list limit=1000 max.</source>
        <translation>Telefonliste: höchstens 1000 Datensätze.</translation>
    </message>
    <message>
        <source>Could Not Assign a new addr</source>
        <translation>Keine neue Adresse zuweisbar</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Bearbeiten von Datensatz %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; written to the unit (slot %2).</source>
        <translation>&quot;%1&quot; ins Gerät geschrieben (Speicherplatz %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written to the unit (slot %2): the list holds the change.</source>
        <translation>&quot;%1&quot; wurde nicht ins Gerät geschrieben (Speicherplatz %2): die Liste enthält die Änderung.</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: select the record to erase among them.</source>
        <translation>Der Datensatz im Editor ist nicht unter denen, die Suchen zeigt: wählen Sie den zu löschenden Datensatz unter ihnen.</translation>
    </message>
    <message>
        <source>, room %1</source>
        <translation>, Wohnung %1</translation>
    </message>
    <message>
        <source>Erase Current record<byte value="xd"/>
</source>
        <translation>Aktuellen Datensatz löschen<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; im Gerät gelöscht (Speicherplatz %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; wurde im Gerät nicht gelöscht (Speicherplatz %2).</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryHistory</name>
    <message>
        <source>The phone list has changed since (a download or an open): there is nothing more to undo.</source>
        <translation>Die Telefonliste hat sich seitdem geändert (ein Auslesen oder Öffnen): es gibt nichts mehr rückgängig zu machen.</translation>
    </message>
    <message>
        <source>%1 undone in this list.</source>
        <translation>%1 in dieser Liste rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1 redone in this list.</source>
        <translation>%1 in dieser Liste wiederhergestellt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was also written to the unit, which cannot be written now (that takes a log-on, &quot;Write Each Change&quot; ticked and a list that mirrors the unit).<byte value="xd"/>
%2 it in this list only? The unit keeps what it holds until the list is written to it (Sync).</source>
        <translation>&quot;%1&quot; wurde auch ins Gerät geschrieben, das jetzt nicht beschrieben werden kann (dazu braucht es eine Anmeldung, ein Häkchen bei &quot;Jede Änderung schreiben&quot; und eine Liste, die dem Gerät entspricht).<byte value="xd"/>
%2 nur in dieser Liste? Das Gerät behält, was es enthält, bis die Liste hineingeschrieben wird (Sync).</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 undone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>%1 nur in dieser Liste rückgängig gemacht: das Gerät behält, was es enthält, bis zum Sync.</translation>
    </message>
    <message>
        <source>%1 redone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>%1 nur in dieser Liste wiederhergestellt: das Gerät behält, was es enthält, bis zum Sync.</translation>
    </message>
    <message>
        <source>Undoing</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <source>Redoing</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 undone: %2 slot(s) of the unit written back, %3 failed.</source>
        <translation>%1 rückgängig gemacht: Speicherplätze des Geräts zurückgeschrieben: %2, fehlgeschlagen: %3.</translation>
    </message>
    <message>
        <source>%1 redone: %2 slot(s) of the unit written again, %3 failed.</source>
        <translation>%1 wiederhergestellt: Speicherplätze des Geräts erneut geschrieben: %2, fehlgeschlagen: %3.</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryModel</name>
    <message>
        <source>Changed since the last download or open (it was empty)</source>
        <translation>Geändert seit dem letzten Auslesen oder Öffnen (es war leer)</translation>
    </message>
    <message>
        <source>Changed since the last download or open (it was &quot;%1&quot;)</source>
        <translation>Geändert seit dem letzten Auslesen oder Öffnen (es war &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>RoomNumber</source>
        <translation>RoomNumber</translation>
    </message>
    <message>
        <source>PHnumber</source>
        <translation>PHnumber</translation>
    </message>
    <message>
        <source>Code1</source>
        <translation>Code1</translation>
    </message>
    <message>
        <source>Code2</source>
        <translation>Code2</translation>
    </message>
    <message>
        <source>Code3</source>
        <translation>Code3</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>RlyNo</source>
        <translation>RlyNo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryTransfer</name>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Speicherplätze des Geräts werden gelesen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Its journal is kept for that unit: log on to it to finish the upload.</source>
        <translation><byte value="xd"/>
Sein Journal wird für dieses Gerät aufbewahrt: melden Sie sich daran an, um das Einspielen abzuschließen.</translation>
    </message>
    <message>
        <source>An upload to %1 is unfinished, and the unit&apos;s slots could not be read to tell whether it was to this unit: log on again to finish it.</source>
        <translation>Ein Einspielen in %1 ist nicht abgeschlossen, und die Speicherplätze des Geräts ließen sich nicht lesen, um zu erkennen, ob es diesem Gerät galt: melden Sie sich erneut an, um es abzuschließen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Finish the upload on the unit on this port all the same? Only if you know it is that unit: its list is written to it.</source>
        <translation><byte value="xd"/>
Das Einspielen trotzdem an dem Gerät an diesem Port abschließen? Nur wenn Sie wissen, dass es dieses Gerät ist: seine Liste wird hineingeschrieben.</translation>
    </message>
    <message>
        <source>The unfinished upload was to %1, not to the unit on this port (%2): log on through its port to finish it.</source>
        <translation>Das nicht abgeschlossene Einspielen galt %1, nicht dem Gerät an diesem Port (%2): melden Sie sich über dessen Port an, um es abzuschließen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The table then holds the list the upload was writing, in place of the one it holds now.</source>
        <translation><byte value="xd"/>
Die Tabelle enthält dann die Liste, die das Einspielen schrieb, statt der, die sie jetzt enthält.</translation>
    </message>
    <message>
        <source>Sync was stopped. </source>
        <translation>Sync wurde gestoppt. </translation>
    </message>
    <message>
        <source> Every other slot holds what it held: Sync again to finish.</source>
        <translation> Jeder andere Speicherplatz enthält, was er enthielt: erneut Sync, um abzuschließen.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Fertig. %1</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>the table is as it was</source>
        <translation>die Tabelle ist wie zuvor</translation>
    </message>
    <message>
        <source>Done. %1 record(s) read from the unit.</source>
        <translation>Fertig. Aus dem Gerät gelesene Datensätze: %1.</translation>
    </message>
    <message>
        <source>GetData: %1 record(s) read, %2 damaged line(s); the list is not the unit&apos;s whole list.</source>
        <translation>GetData: gelesene Datensätze: %1, beschädigte Zeilen: %2; die Liste ist nicht die ganze Liste des Geräts.</translation>
    </message>
    <message>
        <source>WriteAllData was stopped</source>
        <translation>WriteAllData wurde gestoppt</translation>
    </message>
    <message>
        <source>WriteAllData was stopped. </source>
        <translation>WriteAllData wurde gestoppt. </translation>
    </message>
    <message>
        <source>WriteAllData did not complete: %1</source>
        <translation>WriteAllData wurde nicht abgeschlossen: %1</translation>
    </message>
</context>
<context>
    <name>vardex::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>There are no backups yet: every complete GetData keeps one.</source>
        <translation>Es gibt noch keine Sicherungen: jedes vollständige GetData legt eine an.</translation>
    </message>
    <message>
        <source>%1   %2   %3 records%4</source>
        <translation>%1   %2   %3 Datensätze%4</translation>
    </message>
    <message>
        <source> (before an upload)</source>
        <translation> (vor einem Einspielen)</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 problem(s):<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Open it anyway?</source>
        <translation>&quot;%1&quot; hat %2 Problem(e):<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Saved to %1. Record %2 holds a comma, which the file keeps as &quot;%3C&quot;: this program reads it back as the comma, older programs show &quot;%3C&quot;.</source>
        <translation>Gespeichert in %1. Datensatz %2 enthält ein Komma, das die Datei als &quot;%3C&quot; speichert: dieses Programm liest es als Komma zurück, ältere Programme zeigen &quot;%3C&quot;.</translation>
    </message>
</context>
<context>
    <name>vardex::DoorChart</name>
    <message>
        <source>Door openings per day</source>
        <translation>Türöffnungen pro Tag</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Ereignisse</translation>
    </message>
    <message>
        <source>%1 day(s) from %2 to %3; the most, %4, on %5</source>
        <translation>%1 Tag(e) vom %2 bis %3; die meisten, %4, am %5</translation>
    </message>
</context>
<context>
    <name>vardex::EventsController</name>
    <message>
        <source>Down Load</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>the event list is as it was</source>
        <translation>die Ereignisliste ist wie zuvor</translation>
    </message>
    <message>
        <source>Done: the unit&apos;s log holds no events</source>
        <translation>Fertig: das Protokoll des Geräts enthält keine Ereignisse</translation>
    </message>
    <message>
        <source>No events have been downloaded yet; nothing was saved.</source>
        <translation>Es wurden noch keine Ereignisse ausgelesen; nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>vardex::EventsPage</name>
    <message>
        <source>Down Load</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Load Data|Load Event Data From Vardex</source>
        <translation>Daten laden|Ereignisdaten aus dem Vardex laden</translation>
    </message>
    <message>
        <source>Set_time</source>
        <translation>Zeit stellen</translation>
    </message>
    <message>
        <source>Set the Vardex Time</source>
        <translation>Die Uhrzeit des Vardex stellen</translation>
    </message>
    <message>
        <source> Time </source>
        <translation> Zeit </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Vardex&apos;s</source>
        <translation>Vardex</translation>
    </message>
    <message>
        <source>Loaded At</source>
        <translation>Geladen um</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Vardex&apos;s time</source>
        <translation>Zeit des Vardex</translation>
    </message>
    <message>
        <source>Vardex&apos;s date</source>
        <translation>Datum des Vardex</translation>
    </message>
    <message>
        <source>Loaded at time</source>
        <translation>Ladezeit</translation>
    </message>
    <message>
        <source>Loaded at date</source>
        <translation>Ladedatum</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
</context>
<context>
    <name>vardex::HelpWindow</name>
    <message>
        <source>Vardex Programmer Help</source>
        <translation>Vardex Programmer – Hilfe</translation>
    </message>
    <message>
        <source>The help pages were not found: they are installed in share/vardex-programmer/help beside the program&apos;s folder.</source>
        <translation>Die Hilfeseiten wurden nicht gefunden: sie werden in share/vardex-programmer/help neben dem Ordner des Programms installiert.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>vardex::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>Die Sprache des Fensters, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>From the next start the window speaks the system&apos;s language.</source>
        <translation>Ab dem nächsten Start spricht das Fenster die Sprache des Systems.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Ab dem nächsten Start spricht das Fenster %1.</translation>
    </message>
</context>
<context>
    <name>vardex::LogOnController</name>
    <message>
        <source>Log On</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Log On waits for the operation under way to end.</source>
        <translation>Anmelden wartet, bis der laufende Vorgang endet.</translation>
    </message>
    <message>
        <source>Loging on Please Wait</source>
        <translation>Anmeldung, bitte warten</translation>
    </message>
    <message>
        <source>Serial Communication Error<byte value="xd"/>
</source>
        <translation>Fehler der seriellen Kommunikation<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No Reponse from Vardex</source>
        <translation>Keine Antwort vom Vardex</translation>
    </message>
    <message>
        <source>Failed to connect<byte value="xd"/>
Remotely<byte value="xd"/>
</source>
        <translation>Fernverbindung<byte value="xd"/>
fehlgeschlagen<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
Check PIN</source>
        <translation>Verbindung fehlgeschlagen<byte value="xd"/>
PIN prüfen</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
</source>
        <translation>Verbindung fehlgeschlagen<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
The Vardex took the PIN but did not confirm the log-on; try again.</source>
        <translation>Verbindung fehlgeschlagen<byte value="xd"/>
Der Vardex hat die PIN angenommen, aber die Anmeldung nicht bestätigt; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the serial server closed the connection (or the network dropped it). Check the server and the network, then log on again.</source>
        <translation>Die Verbindung zu %1 ging verloren: der serielle Server hat die Verbindung geschlossen (oder das Netz hat sie getrennt). Prüfen Sie Server und Netz, dann melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the device went away. Check the adapter and its cable, then log on again.</source>
        <translation>Die Verbindung zu %1 ging verloren: das Gerät ist weg. Prüfen Sie den Adapter und sein Kabel, dann melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>Checking the line</source>
        <translation>Leitung wird geprüft</translation>
    </message>
    <message>
        <source>Off line: the keep-alive could not be sent (%1)</source>
        <translation>Offline: das Keep-alive konnte nicht gesendet werden (%1)</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Anderer Port...</translation>
    </message>
    <message>
        <source>Other port... (%1)</source>
        <translation>Anderer Port... (%1)</translation>
    </message>
    <message>
        <source>Serial Communication Error</source>
        <translation>Fehler der seriellen Kommunikation</translation>
    </message>
</context>
<context>
    <name>vardex::MainMenus</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Neu|Eine neue Datei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Öffnen|Eine Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Speichern|Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Speichern unter|Die aktuelle Datei unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Import from Spreadsheet...</source>
        <translation>Aus Tabellenkalkulation &amp;importieren...</translation>
    </message>
    <message>
        <source>Import from Spreadsheet|Read a phone list saved as CSV by a spreadsheet</source>
        <translation>Aus Tabellenkalkulation importieren|Eine von einer Tabellenkalkulation als CSV gespeicherte Telefonliste lesen</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore Backup|Open a phone list kept automatically from a unit</source>
        <translation>Sicherung wiederherstellen|Eine automatisch von einem Gerät aufbewahrte Telefonliste öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Beenden|Das Programm beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Ausschneiden|Schneidet die Auswahl aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieren|Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Einfügen|Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo|Undo the last change of the phone list (an edit, a delete, an import)</source>
        <translation>Rückgängig|Die letzte Änderung der Telefonliste rückgängig machen (ein Bearbeiten, ein Löschen, ein Import)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo|Do again the change of the phone list last undone</source>
        <translation>Wiederherstellen|Die zuletzt rückgängig gemachte Änderung der Telefonliste erneut ausführen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find|Show only the residents whose name, room or phone holds a text</source>
        <translation>Suchen|Nur die Bewohner zeigen, deren Name, Wohnung oder Telefon einen Text enthält</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Über|Zeigt Programminformationen, Versionsnummer und Copyright</translation>
    </message>
    <message>
        <source>Vardex Programmer &amp;Help</source>
        <translation>Vardex Programmer &amp;Hilfe</translation>
    </message>
    <message>
        <source>Help|What each page does, the log-on, Sync, sites and the command line</source>
        <translation>Hilfe|Was jede Seite tut, die Anmeldung, Sync, Objekte und die Befehlszeile</translation>
    </message>
    <message>
        <source>Display Phone list Page</source>
        <translation>Seite Telefonliste anzeigen</translation>
    </message>
    <message>
        <source>P&amp;arameter</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>Display Parameter Page</source>
        <translation>Seite Parameter anzeigen</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Ereignisse</translation>
    </message>
    <message>
        <source>Display Event Page</source>
        <translation>Seite Ereignisse anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Next Page|Show the next page</source>
        <translation>Nächste Seite|Die nächste Seite zeigen</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous Page|Show the previous page</source>
        <translation>Vorherige Seite|Die vorherige Seite zeigen</translation>
    </message>
    <message>
        <source>&amp;Log On</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Anderer Port...</translation>
    </message>
    <message>
        <source>Other port|Choose a serial port by its device, maker or serial number</source>
        <translation>Anderer Port|Einen seriellen Port nach Gerätepfad, Hersteller oder Seriennummer wählen</translation>
    </message>
    <message>
        <source>Serial &amp;Trace</source>
        <translation>Serielle &amp;Aufzeichnung</translation>
    </message>
    <message>
        <source>Serial Trace|Show the bytes sent to and received from the unit</source>
        <translation>Serielle Aufzeichnung|Die an das Gerät gesendeten und von ihm empfangenen Bytes zeigen</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Objekte...</translation>
    </message>
    <message>
        <source>Sites|The buildings you look after: open one, see its history, find a resident</source>
        <translation>Objekte|Die Gebäude, die Sie betreuen: eines öffnen, seinen Verlauf sehen, einen Bewohner suchen</translation>
    </message>
    <message>
        <source>phonelist</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Phonelist</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle für Dateien</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Befehle zum Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Phone List Page</source>
        <translation>Seite Telefonliste</translation>
    </message>
    <message>
        <source>Parameter Setting Page</source>
        <translation>Seite Parametereinstellung</translation>
    </message>
    <message>
        <source>Event display Page</source>
        <translation>Seite Ereignisanzeige</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>&amp;GetData</source>
        <translation>&amp;GetData</translation>
    </message>
    <message>
        <source>&amp;WriteAllData</source>
        <translation>&amp;WriteAllData</translation>
    </message>
    <message>
        <source>S&amp;ync to Unit</source>
        <translation>S&amp;ync ans Gerät</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>&amp;Read All</translation>
    </message>
    <message>
        <source>&amp;Down Load</source>
        <translation>Aus&amp;lesen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
</context>
<context>
    <name>vardex::OnlineAnimation</name>
    <message>
        <source>On-line indicator</source>
        <translation>Online-Anzeige</translation>
    </message>
</context>
<context>
    <name>vardex::PhonePage</name>
    <message>
        <source>Download ticks</source>
        <translation>Takte des Auslesens</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>name, room or phone</source>
        <translation>Name, Wohnung oder Telefon</translation>
    </message>
    <message>
        <source>Show only the residents whose name, room or phone holds this</source>
        <translation>Nur die Bewohner zeigen, deren Name, Wohnung oder Telefon dies enthält</translation>
    </message>
    <message>
        <source>Phone List</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>|Retrive All Vardex data</source>
        <translation>|Alle Vardex-Daten abrufen</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync ans Gerät</translation>
    </message>
    <message>
        <source>|Write only the records that differ from the unit&apos;s; nothing is erased first</source>
        <translation>|Nur die Datensätze schreiben, die von denen des Geräts abweichen; vorher wird nichts gelöscht</translation>
    </message>
    <message>
        <source>Write Each Change</source>
        <translation>Jede Änderung schreiben</translation>
    </message>
    <message>
        <source>Receive log</source>
        <translation>Empfangsprotokoll</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Client&apos;s Name|Client&apos;s Name (16 charactor max.)</source>
        <translation>Name des Bewohners|Name des Bewohners (höchstens 16 Zeichen)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Client&apos;s Room #|Room / Unit Number (4 digits max.)</source>
        <translation>Wohnung des Bewohners|Wohnungsnummer (höchstens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Client&apos;s Phone #|Telephone Number (16 digits max.)</source>
        <translation>Telefon des Bewohners|Telefonnummer (höchstens 16 Ziffern)</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Relay 1 Code|Relay 1 Gate Release Code (4 digits max.)</source>
        <translation>Code Relais 1|Toröffnungscode für Relais 1 (höchstens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Relay 2 Code|Relay 2 Gate Release Code (4 digits max.)</source>
        <translation>Code Relais 2|Toröffnungscode für Relais 2 (höchstens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Realy 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code Relais 3|Toröffnungscode für Relais 3 (höchstens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Relay 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code Relais 3|Toröffnungscode für Relais 3 (höchstens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Record # </source>
        <translation>Datensatz Nr. </translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Record 0 of 0</source>
        <translation>Datensatz 0 von 0</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Record navigator</source>
        <translation>Datensatz-Navigator</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Datensatz einfügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>%1 of %2 records shown</source>
        <translation>%1 von %2 Datensätzen angezeigt</translation>
    </message>
</context>
<context>
    <name>vardex::PortFinder</name>
    <message>
        <source>Other port</source>
        <translation>Anderer Port</translation>
    </message>
    <message>
        <source>Serial ports on this computer:</source>
        <translation>Serielle Ports an diesem Computer:</translation>
    </message>
    <message>
        <source>Serial ports on this computer</source>
        <translation>Serielle Ports an diesem Computer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Stable path</source>
        <translation>Fester Pfad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Device path, or a serial server&apos;s address:</source>
        <translation>&amp;Gerätepfad oder Adresse eines seriellen Servers:</translation>
    </message>
    <message>
        <source>Device path, or a serial server&apos;s address</source>
        <translation>Gerätepfad oder Adresse eines seriellen Servers</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0, tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>/dev/ttyUSB0, tcp://HOST:PORT oder rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>A serial device server on the building&apos;s network: tcp:// for raw TCP, rfc2217:// for Telnet with port control (the line is set to 9600 8N2)</source>
        <translation>Ein serieller Server im Netz des Gebäudes: tcp:// für rohes TCP, rfc2217:// für Telnet mit Portsteuerung (die Leitung wird auf 9600 8N2 gestellt)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vardex::SerialTraceWindow</name>
    <message>
        <source>Serial Trace</source>
        <translation>Serielle Aufzeichnung</translation>
    </message>
    <message>
        <source>Bytes sent and received</source>
        <translation>Gesendete und empfangene Bytes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>vardex::SiteEventsWindow</name>
    <message>
        <source>Events of %1</source>
        <translation>Ereignisse von %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Wohnung:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relais:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Resident</source>
        <translation>Bewohner</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>The events were not exported: %1</source>
        <translation>Die Ereignisse wurden nicht exportiert: %1</translation>
    </message>
</context>
<context>
    <name>vardex::SitesWindow</name>
    <message>
        <source>Sites</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>empty: this computer&apos;s file; or postgresql://USER@HOST/DATABASE</source>
        <translation>leer: die Datei dieses Computers; oder postgresql://USER@HOST/DATABASE</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Use this database</source>
        <translation>Diese Datenbank verwenden</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Letzter Kontakt</translation>
    </message>
    <message>
        <source>Residents</source>
        <translation>Bewohner</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find a resident in every site (name, room or phone)</source>
        <translation>Einen Bewohner in allen Objekten suchen (Name, Wohnung oder Telefon)</translation>
    </message>
    <message>
        <source>Found residents</source>
        <translation>Gefundene Bewohner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>New site&apos;s name</source>
        <translation>Name des neuen Objekts</translation>
    </message>
    <message>
        <source>New site&apos;s note</source>
        <translation>Notiz zum neuen Objekt</translation>
    </message>
    <message>
        <source>Address or note</source>
        <translation>Adresse oder Notiz</translation>
    </message>
    <message>
        <source>Remember the PIN in the keyring</source>
        <translation>PIN im Schlüsselbund merken</translation>
    </message>
    <message>
        <source>Add the unit on line</source>
        <translation>Angemeldetes Gerät hinzufügen</translation>
    </message>
    <message>
        <source>PIN for the sites the keyring has none of</source>
        <translation>PIN für die Objekte, für die der Schlüsselbund keine hat</translation>
    </message>
    <message>
        <source>Back up all</source>
        <translation>Alle sichern</translation>
    </message>
    <message>
        <source>Back up all sites</source>
        <translation>Alle Objekte sichern</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Open snapshot</source>
        <translation>Stand öffnen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Events...</source>
        <translation>Ereignisse...</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Open site</source>
        <translation>Objekt öffnen</translation>
    </message>
    <message>
        <source>Sites in %1</source>
        <translation>Objekte in %1</translation>
    </message>
    <message>
        <source>The site database was not changed: %1</source>
        <translation>Die Objektdatenbank wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>The site was not added: %1</source>
        <translation>Das Objekt wurde nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Log off first: the backups use the sites&apos; ports.</source>
        <translation>Melden Sie sich zuerst ab: die Sicherungen verwenden die Ports der Objekte.</translation>
    </message>
    <message>
        <source>The command-line programmer (vardex) was not found beside this program.</source>
        <translation>Der Programmer für die Befehlszeile (vardex) wurde neben diesem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>Another operation runs: back up all once it has ended.</source>
        <translation>Ein anderer Vorgang läuft: sichern Sie alle, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, wählt %2</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Snapshot %1 holds the unit&apos;s %2: only phone lists open in the table (vardex site restore writes any snapshot to a file).</source>
        <translation>Stand %1 enthält die %2 des Geräts: nur Telefonlisten werden in der Tabelle geöffnet (vardex site restore schreibt jeden Stand in eine Datei).</translation>
    </message>
    <message>
        <source>%1 snapshot %2</source>
        <translation>%1 Stand %2</translation>
    </message>
    <message>
        <source>Choose one snapshot (it is compared with the one before it) or two.</source>
        <translation>Wählen Sie einen Stand (er wird mit dem davor verglichen) oder zwei.</translation>
    </message>
    <message>
        <source>There is no earlier snapshot of the same kind to compare with.</source>
        <translation>Es gibt keinen früheren Stand derselben Art zum Vergleichen.</translation>
    </message>
    <message>
        <source>Snapshot %1 to %2 (%3):<byte value="xd"/>
</source>
        <translation>Stand %1 bis %2 (%3):<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>vardex::SystemControls</name>
    <message>
        <source>Read All</source>
        <translation>Read All</translation>
    </message>
    <message>
        <source>the page shows what was read before</source>
        <translation>die Seite zeigt, was vorher gelesen wurde</translation>
    </message>
    <message>
        <source>No gate code was read from the unit or typed in: the unit&apos;s gate codes will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Kein Torcode wurde aus dem Gerät gelesen oder eingegeben: die Torcodes des Geräts werden durch Leerstellen ersetzt.<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>Some boxes of the rows to write were not read from the unit or typed in: the unit&apos;s codes there will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Einige Felder der zu schreibenden Zeilen wurden weder aus dem Gerät gelesen noch eingegeben: die Codes des Geräts dort werden durch Leerstellen ersetzt.<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>No message was read from the unit or typed in: the unit&apos;s messages will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Keine Meldung wurde aus dem Gerät gelesen oder eingegeben: die Meldungen des Geräts werden durch Leerstellen ersetzt.<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>Must enter a number.<byte value="xd"/>
   (16 digits max.)</source>
        <translation>Bitte eine Zahl eingeben.<byte value="xd"/>
   (höchstens 16 Ziffern)</translation>
    </message>
    <message>
        <source>Must be digits 0-9</source>
        <translation>Nur Ziffern 0-9</translation>
    </message>
    <message>
        <source>The settings were not exported: %1</source>
        <translation>Die Einstellungen wurden nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 line(s) of %2 cannot be used.<byte value="xd"/>
%3</source>
        <translation>Nichts wurde importiert: %1 Zeile(n) von %2 nicht verwendbar.<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 setting(s) imported from %2</source>
        <translation>%1 Einstellung(en) aus %2 importiert</translation>
    </message>
    <message>
        <source>The unit holds what this page shows.</source>
        <translation>Das Gerät enthält, was diese Seite zeigt.</translation>
    </message>
    <message>
        <source>%1: %2 on the unit, %3 here</source>
        <translation>%1: %2 im Gerät, %3 hier</translation>
    </message>
    <message>
        <source>%1 setting(s) differ between the unit and this page:<byte value="xd"/>
%2</source>
        <translation>%1 Einstellung(en) weichen zwischen dem Gerät und dieser Seite ab:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>vardex::SystemPage</name>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Save this page as a settings text to read and edit</source>
        <translation>Diese Seite als Einstellungstext zum Lesen und Bearbeiten speichern</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Fill this page from a settings text</source>
        <translation>Diese Seite aus einem Einstellungstext füllen</translation>
    </message>
    <message>
        <source>Gate Conrols</source>
        <translation>Torsteuerung</translation>
    </message>
    <message>
        <source>Relay1</source>
        <translation>Relais 1</translation>
    </message>
    <message>
        <source>Relay2</source>
        <translation>Relais 2</translation>
    </message>
    <message>
        <source>Relay3</source>
        <translation>Relais 3</translation>
    </message>
    <message>
        <source>Global Gate Codes</source>
        <translation>Globale Torcodes</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes</source>
        <translation>Torcodes bei Anrufen</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes</source>
        <translation>Torcodes der Kurzwahltasten</translation>
    </message>
    <message>
        <source>currently</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Fixed1</source>
        <translation>Festtext 1</translation>
    </message>
    <message>
        <source>Fixed2</source>
        <translation>Festtext 2</translation>
    </message>
    <message>
        <source>Scroll1</source>
        <translation>Lauftext 1</translation>
    </message>
    <message>
        <source>Scroll2</source>
        <translation>Lauftext 2</translation>
    </message>
    <message>
        <source>KeyLess</source>
        <translation>Schlüssellos</translation>
    </message>
    <message>
        <source>Scroll1 first half</source>
        <translation>Lauftext 1, erste Hälfte</translation>
    </message>
    <message>
        <source>Scroll1 second half</source>
        <translation>Lauftext 1, zweite Hälfte</translation>
    </message>
    <message>
        <source>Scroll2 first half</source>
        <translation>Lauftext 2, erste Hälfte</translation>
    </message>
    <message>
        <source>Scroll2 second half</source>
        <translation>Lauftext 2, zweite Hälfte</translation>
    </message>
    <message>
        <source>Message 7</source>
        <translation>Meldung 7</translation>
    </message>
    <message>
        <source>Message 8</source>
        <translation>Meldung 8</translation>
    </message>
    <message>
        <source>Message 9</source>
        <translation>Meldung 9</translation>
    </message>
    <message>
        <source>PH Parameters</source>
        <translation>Telefonparameter</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>Run Timer (m)</source>
        <translation>Laufzeit (min)</translation>
    </message>
    <message>
        <source>1 to 99</source>
        <translation>1 bis 99</translation>
    </message>
    <message>
        <source>Button on time (s)</source>
        <translation>Tastenzeit (s)</translation>
    </message>
    <message>
        <source>1 to 15</source>
        <translation>1 bis 15</translation>
    </message>
    <message>
        <source>Relay on time (s)</source>
        <translation>Relaiszeit (s)</translation>
    </message>
    <message>
        <source>Speaker level (1-4)</source>
        <translation>Lautsprecher (1-4)</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 bis 4</translation>
    </message>
    <message>
        <source>Mic level (0-1)</source>
        <translation>Mikrofon (0-1)</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 oder 1</translation>
    </message>
    <message>
        <source>Lift Relay time (m)</source>
        <translation>Aufzugsrelais (min)</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 bis 9</translation>
    </message>
    <message>
        <source>LCD Speed</source>
        <translation>LCD-Tempo</translation>
    </message>
    <message>
        <source>Ring count</source>
        <translation>Rufanzahl</translation>
    </message>
    <message>
        <source>1 to 30</source>
        <translation>1 bis 30</translation>
    </message>
    <message>
        <source>No Answer Time (s)</source>
        <translation>Max. Rufzeit (s)</translation>
    </message>
    <message>
        <source>15 to 99</source>
        <translation>15 bis 99</translation>
    </message>
    <message>
        <source>1 to 30 counts</source>
        <translation>1 bis 30 Rufe</translation>
    </message>
    <message>
        <source>Phsetting</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Sroll Line 1</source>
        <translation>Laufzeile 1</translation>
    </message>
    <message>
        <source>Sroll Line 2</source>
        <translation>Laufzeile 2</translation>
    </message>
    <message>
        <source>Sw. off after gate release</source>
        <translation>Aus nach Toröffnung</translation>
    </message>
    <message>
        <source>Modem enable</source>
        <translation>Modem ein</translation>
    </message>
    <message>
        <source>Gate access on incalls</source>
        <translation>Toröffnung bei Anrufen</translation>
    </message>
    <message>
        <source>Continous Tone Detect</source>
        <translation>Dauertonerkennung</translation>
    </message>
    <message>
        <source>Silence Detect</source>
        <translation>Stilleerkennung</translation>
    </message>
    <message>
        <source>Show Clock on LCD</source>
        <translation>Uhr im LCD zeigen</translation>
    </message>
    <message>
        <source>Use Global Codes</source>
        <translation>Globale Codes nutzen</translation>
    </message>
    <message>
        <source>Corvo1 Compatibility</source>
        <translation>Corvo1-kompatibel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>SpeedNo.%1</source>
        <translation>Kurzwahl %1</translation>
    </message>
    <message>
        <source>SpeedDial #</source>
        <translation>Kurzwahl-Nr.</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read gate codes</source>
        <translation>Torcodes lesen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s gate codes into this page</source>
        <translation>Liest die Torcodes des Geräts in diese Seite</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Write gate codes</source>
        <translation>Torcodes schreiben</translation>
    </message>
    <message>
        <source>Writes this page&apos;s gate codes to the unit</source>
        <translation>Schreibt die Torcodes dieser Seite ins Gerät</translation>
    </message>
    <message>
        <source>Read messages</source>
        <translation>Meldungen lesen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s messages into this page</source>
        <translation>Liest die Meldungen des Geräts in diese Seite</translation>
    </message>
    <message>
        <source>Write messages</source>
        <translation>Meldungen schreiben</translation>
    </message>
    <message>
        <source>Writes this page&apos;s messages to the unit</source>
        <translation>Schreibt die Meldungen dieser Seite ins Gerät</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s parameters into this page</source>
        <translation>Liest die Parameter des Geräts in diese Seite</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Parameter schreiben</translation>
    </message>
    <message>
        <source>Writes this page&apos;s parameters to the unit</source>
        <translation>Schreibt die Parameter dieser Seite ins Gerät</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Read All</translation>
    </message>
    <message>
        <source>Compare with unit</source>
        <translation>Mit Gerät vergleichen</translation>
    </message>
    <message>
        <source>What differs between this page and the unit</source>
        <translation>Was zwischen dieser Seite und dem Gerät abweicht</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>Up Date</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>vardex::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>VARDEX PROGRAMMER</source>
        <translation>VARDEX PROGRAMMER</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Orvane gate entry systems</source>
        <translation>Orvane gate entry systems</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vardex::TEnterPin</name>
    <message>
        <source>EnterPin</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>|Enter the PIN to access Vardex Programme Mode</source>
        <translation>|Geben Sie die PIN ein, um in den Programmiermodus des Vardex zu gelangen</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fernzugang</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>Telefon-Nr.</translation>
    </message>
    <message>
        <source>Remember Details</source>
        <translation>Angaben merken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Only %1 digits of the number can be remembered: shorten it, or untick &quot;Remember Details&quot;.</source>
        <translation>Nur %1 Ziffern der Nummer können gemerkt werden: kürzen Sie sie, oder entfernen Sie das Häkchen bei &quot;Angaben merken&quot;.</translation>
    </message>
</context>
<context>
    <name>vardex::TTransferF</name>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Bits next to the unit</source>
        <translation>Bits beim Gerät</translation>
    </message>
    <message>
        <source>Bits on their way</source>
        <translation>Bits unterwegs</translation>
    </message>
    <message>
        <source>Bits next to the computer</source>
        <translation>Bits beim Computer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>End the transfer at its next wait, as Log Off does</source>
        <translation>Die Übertragung bei ihrer nächsten Wartezeit beenden, wie es Abmelden tut</translation>
    </message>
    <message>
        <source>DownLoading.</source>
        <translation>Auslesen läuft.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Transfer: </source>
        <translation>Übertragung: </translation>
    </message>
</context>
<context>
    <name>vardex::TablePreviewDialog</name>
    <message>
        <source>(column %1)</source>
        <translation>(Spalte %1)</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is read as</source>
        <translation>Spalte &quot;%1&quot; wird gelesen als</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as</source>
        <translation>&quot;%1&quot; wird gelesen als</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Records to import</source>
        <translation>Zu importierende Datensätze</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Changed: </source>
        <translation>Geändert: </translation>
    </message>
    <message>
        <source>%1 record(s); %2 value(s) changed to what the unit takes (amber); %3 cell(s) with an error (red): %4 error(s) in all.</source>
        <translation>Datensätze: %1; auf das, was das Gerät übernimmt, geänderte Werte: %2 (orange); Zellen mit Fehler: %3 (rot); Fehler insgesamt: %4.</translation>
    </message>
</context>
<context>
    <name>vardex::TvardexForm</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>PhoneDataBase</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>SystemControls</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>%1 was stopped: the unit was not changed; %2</source>
        <translation>%1 wurde gestoppt: das Gerät wurde nicht geändert; %2</translation>
    </message>
    <message>
        <source>The backups kept before sites were not taken in: %1</source>
        <translation>Die Sicherungen von vor den Objekten wurden nicht übernommen: %1</translation>
    </message>
    <message>
        <source>%1 backup folder(s) kept before sites taken in as sites</source>
        <translation>%1 Sicherungsordner von vor den Objekten als Objekte übernommen</translation>
    </message>
    <message>
        <source>This unit matches none of your sites. Keep it as a new site?</source>
        <translation>Dieses Gerät passt zu keinem Ihrer Objekte. Als neues Objekt anlegen?</translation>
    </message>
    <message>
        <source>This unit looks like several sites: %1.<byte value="xd"/>
Open the right one from the Sites window.</source>
        <translation>Dieses Gerät sieht nach mehreren Objekten aus: %1.<byte value="xd"/>
Öffnen Sie das richtige im Fenster Objekte.</translation>
    </message>
    <message>
        <source>This unit looks like &quot;%1&quot;: %2.<byte value="xd"/>
Open it as &quot;%1&quot;? Its backups and history are then kept there.</source>
        <translation>Dieses Gerät sieht aus wie &quot;%1&quot;: %2.<byte value="xd"/>
Als &quot;%1&quot; öffnen? Seine Sicherungen und sein Verlauf werden dann dort abgelegt.</translation>
    </message>
    <message>
        <source> (the phone list has changes not saved)</source>
        <translation> (die Telefonliste hat ungespeicherte Änderungen)</translation>
    </message>
    <message>
        <source>log on to the unit through its port first (with no site open)</source>
        <translation>melden Sie sich zuerst über seinen Port am Gerät an (ohne geöffnetes Objekt)</translation>
    </message>
    <message>
        <source>The PIN is not remembered: %1.</source>
        <translation>Die PIN wird nicht gemerkt: %1.</translation>
    </message>
    <message>
        <source>Log off first: a site is opened by logging on to it.</source>
        <translation>Melden Sie sich zuerst ab: ein Objekt wird geöffnet, indem Sie sich daran anmelden.</translation>
    </message>
    <message>
        <source>The unit of &quot;%1&quot; runs %2: open it with the programmer for that build.</source>
        <translation>Das Gerät von &quot;%1&quot; läuft mit %2: öffnen Sie es mit dem Programmer für diesen Build.</translation>
    </message>
    <message>
        <source>The PIN of %1 is not remembered: %2</source>
        <translation>Die PIN von %1 wird nicht gemerkt: %2</translation>
    </message>
    <message>
        <source>The sites cannot be read (%1), so the unit on line is not known to be the site &quot;%2&quot;.</source>
        <translation>Die Objekte lassen sich nicht lesen (%1), daher ist nicht bekannt, ob das angemeldete Gerät das Objekt &quot;%2&quot; ist.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Speicherplätze des Geräts werden gelesen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Work with it as &quot;%1&quot; all the same? Its backups and history are then kept there.</source>
        <translation><byte value="xd"/>
Trotzdem als &quot;%1&quot; damit arbeiten? Seine Sicherungen und sein Verlauf werden dann dort abgelegt.</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; was closed: the unit on line is not its.</source>
        <translation>Das Objekt &quot;%1&quot; wurde geschlossen: das angemeldete Gerät ist nicht seines.</translation>
    </message>
    <message>
        <source>The snapshot could not be opened: %1</source>
        <translation>Der Stand konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Letzter Befehl</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Changes since the last download or open</source>
        <translation>Änderungen seit dem letzten Auslesen oder Öffnen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>1 changed cell</source>
        <translation>1 geänderte Zelle</translation>
    </message>
    <message>
        <source>%1 changed cells</source>
        <translation>%1 geänderte Zellen</translation>
    </message>
</context>
</TS>
