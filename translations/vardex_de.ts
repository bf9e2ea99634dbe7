<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation type="unfinished">Optionen:
  --port PORT             der serielle Port: ein Gerätepfad (/dev/ttyUSB0), COM1 bis COM4 oder COMn=PATH; oder
                          ein serieller Geräteserver: tcp://HOST:PORT (roh) oder rfc2217://HOST:PORT (Telnet,
                          die Leitung des Servers stellt das Programm auf 9600 8N2)
  --pin PIN               die PIN des Geräts, 1 bis 16 Ziffern (oder die Umgebungsvariable VARDEX_PIN, die
                          sie aus der Prozessliste heraushält)
  --remote NUMBER         über ein Hayes-Modem anmelden, das NUMBER wählt
  --profile NAME          die Version, als die das Programm arbeitet: V1.33 (Standard), V1.32 oder V1.2.1
                          (oder Vardexprj33, 31, 2)
  --yes                   jede Frage mit Ja beantworten (sonst wird am Terminal gefragt)
  --json                  Ergebnisse auf der Standardausgabe als JSON, jedes mit &quot;status&quot; und &quot;error&quot; (ein
                          Fehlschlag ohne anderes Ergebnis als {&quot;error&quot;: &quot;...&quot;, &quot;status&quot;: N}); die Texte eines
                          solchen Laufs sind englisch, in jeder Sprache gleich
  --quiet, -q             keine Fortschrittszeilen (&quot;312 of 1000 records, 1 min 5 s left&quot; auf der
                          Standardfehlerausgabe)
  --time-scale F          jede Wartezeit mit F multiplizieren, von 0.001 bis 100 (1.0 ist das Timing des
                          Geräts)
  --trace FILE            jedes gesendete und empfangene Byte (die PIN maskiert) in FILE schreiben
  --spreadsheet           FILE.csv so lesen, wie eine Tabellenkalkulation sie schreibt (Anführungszeichen, &apos;;&apos;
                          oder &apos;,&apos;, UTF-8)
  --force                 eine Liste mit Fehlern laut check trotzdem mit restore oder sync schreiben (so, wie
                          das Gerät sie übernimmt)
  --partial               backup: speichern, was von einem unvollständigen Auslesen ankam (nie über eine
                          vorhandene Datei)
  --base BASE.csv         sync: die Liste, aus der FILE.csv bearbeitet wurde (eine Sicherung): seither an der
                          Tastatur des Geräts gemachte Änderungen bleiben erhalten
  --keep-unit, --keep-mine
                          sync, resume: ein Speicherplatz, der an der Tastatur und in der Datei geändert
                          wurde, behält die Fassung des Geräts oder die der Datei (ohne eine der beiden wird
                          ein solcher Sync abgelehnt, Exit-Status 10)
  --this-unit             resume: das abgebrochene Einspielen an dem antwortenden Gerät abschließen, obwohl zu
                          wenige seiner Speicherplätze zeigen konnten, ob es das Gerät des Einspielens ist
                          (ein gelöschtes oder leeres Gerät)
  --site NAME             ein Gerätebefehl über Port und Profil des Objekts: seine Sicherungen werden unter
                          dem Objekt abgelegt, und jede vollständige Übertragung kommt in seinen Verlauf; ohne
                          --pin die PIN, die site add --remember-pin im Schlüsselbund des Systems ablegte
  --database LOCATION     die Objektdatenbank: eine Datei (SQLite; Standard ist sites.sqlite im Datenordner
                          oder VARDEX_DATABASE) oder postgresql://USER@HOST[:PORT]/DATABASE (ihr Passwort in
                          ~/.pgpass, nicht hier: die Prozessliste würde es zeigen)
  --help, --version
  --                      was folgt, sind Namen und Dateien, auch solche, die mit &apos;-&apos; beginnen (site show --
                          -A)

</translation>
    </message>
    <message>
        <source>Sync under --site, where the site&apos;s latest phone list is a complete download, upload or sync of this program,
downloads nothing: it reads each slot it writes or empties first, and the site&apos;s list stands for the rest
(its history then gets the list the sync leaves, as a &quot;derived sync&quot;). A slot that does not hold what that list
says makes it download the whole list after all, said in one line; --full always does. What the keypad
changed since in a slot the sync does not write is not seen, and stays: a resident the file adds whom the
keypad also added since, in another slot, then stands twice, until a sync with --full or a site backup
shows it (the night&apos;s report names the residents who stand twice).

</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The unit announced %n record(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) arrived: the list is incomplete and is not taken as the unit&apos;s list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s list did not download completely (%n record(s) arrived): nothing was written.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading the phone list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list came from a download that did not complete: the residents that did not arrive will be erased from the Vardex.<byte value="xd"/>
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit&apos;s list as downloaded in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the newest backup of this unit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list has %n problem(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of this upload could not be kept (%1): if the program or the line dies mid-way, nothing will say what was left to write. Go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n added, %1 changed, %2 removed, %3 unchanged</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sync: %n written, %1 unchanged, %2 failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (no free slot)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was erased or written: the unit holds its list as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The unit was erased and now holds %1 of the %n record(s) of the list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, and perhaps the next, which was being written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The list it held before is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The next log-on to the unit offers to finish the upload (vardex resume finishes it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) written, %2 failed, %3 not tried</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (the unit holds 1000)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Finishing a cut upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and finish the upload again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in this list:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this list&apos;s version over the keypad&apos;s changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the unit&apos;s version of these slots and write the rest of the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sync writes %n of the unit&apos;s slots (nothing is erased first).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Against %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed on the unit&apos;s keypad since the list was downloaded are kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed both on the keypad and in the list: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the list&apos;s version is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit&apos;s version is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) find no free slot and are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the changed slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check the line and Sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the unit&apos;s list just downloaded (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the table: Sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing the phone list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Against %1 (%n record(s)): %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The unit already holds this list, by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only %n record(s) of this list differ from %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Sync to Unit writes only the slots that differ and erases nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no download or backup of this unit to compare with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list first</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>WriteAllData erases the unit&apos;s directory and writes the %n record(s) of this list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Modem Transfer of this data may take <byte value="xd"/>
%1 minutes, Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time %1 minutes,<byte value="xd"/>
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will replace ALL numbers currently<byte value="xd"/>
stored in the Vardex, Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Current phone List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear All<byte value="xd"/>
Recheck connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewriting Phone List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was %1 error(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the phone list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic backup was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s history was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event log arrived damaged (%1): it is shown as it came but not kept as a backup. Download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) are no event</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation type="unfinished">die Uhr des Geräts kam nicht als Uhrzeile</translation>
    </message>
    <message>
        <source>Downloading the events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not confirm the new time; it may still show the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit refused the PIN. Check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit was still logged on from an earlier session (a program that ended without logging off); it has been logged off now: log on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit did not answer the PIN. Check the cable and the unit&apos;s power, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit answered the PIN with &quot;%1&quot;, not OK or Error: it may still be sending an earlier reply, or a modem is on the line (log on through the modem). Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Gate Codes Relay1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Gate Codes Relay2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Gate Codes Relay3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not answer the read: the boxes keep their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where %1 and OK belong: the boxes keep their values.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (line %1): the boxes keep their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the gate codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading all settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not answer: the messages were not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where 10 messages and OK belong: the messages were not read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (message %1): the messages were not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: these boxes hold no gate code (it starts with a digit): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the gate codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no gate code (it starts with a digit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR in Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new PIN could not be remembered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW PIN Programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the write was verified; the final check got no matching answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backslash in a text is \&quot; or \\ only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something follows the closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1 characters long; the unit holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds &apos;%1&apos;, which the unit cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gate code: up to 4 digits, &quot;&quot; for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: a setting is name = value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of this unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 does not hold what the site&apos;s latest list says (the keypad changed it since, or this is not that unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the unit&apos;s whole list is downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s history cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s latest list is a %1, not a complete download, upload or sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s latest list has a record without its slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit does not look like the site&apos;s latest list (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit&apos;s slots could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload to %1 was cut and is not finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the slots Sync writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the site&apos;s latest list (%1 records; the %n slot(s) to write read from the unit)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n slot(s) read could tell it apart</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n slot(s) read differ</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the modem line to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit on %1 is not the one the upload to %2 of %3 was cut on (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the one the upload to %2 of %3 was cut on (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Finish it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>An upload to %1 was cut at record %2 of %n on %3.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a list. Nothing is finished from it; check the unit&apos;s list and write it again. The journal is kept at %3 (remove it once the unit is right).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n more damaged journal(s) are kept beside it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 line(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 line(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 event(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 event(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 event(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 site(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 site(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 site(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 record(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 record(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 record(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
