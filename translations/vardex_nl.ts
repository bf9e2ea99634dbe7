<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>cli</name>
    <message>
        <source>Usage: vardex [options] COMMAND [FILE]

The Vardex Programmer on the command line: the window&apos;s transfers for scripts and for the laptop at the site.

</source>
        <translation>Gebruik: vardex [opties] OPDRACHT [BESTAND]

De Vardex Programmer op de opdrachtregel: de overdrachten van het venster voor scripts en voor de laptop ter
plaatse.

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
        <translation>Opdrachten:
  ports                   de seriële poorten van het systeem tonen (met --json als JSON)
  backup FILE.csv         aanmelden, het register downloaden, als telefoonlijst opslaan, afmelden (FILE.csv
                          &quot;-&quot;: naar de standaarduitvoer)
  restore FILE.csv        een telefoonlijst uploaden: het hele WriteAllData (het register van de centrale
                          wordt vervangen)
  sync FILE.csv           alleen de records schrijven die afwijken van die van de centrale (zonder wissen)
  resume                  een afgebroken upload (restore of sync) voltooien: de centrale bijwerken naar de
                          lijst die werd geschreven
  check FILE.csv          melden wat de centrale uit een telefoonlijst zo niet overneemt; geen poort nodig
  settings-read FILE      Read All, daarna de instellingen opslaan: FILE.txt als tekst om te lezen en te
                          bewerken (één instelling per regel), elke andere naam als parameterbestand (.sys);
                          de pincode wordt nooit opgeslagen
  settings-write FILE     de poortcodes, berichten en parameters van FILE.txt of FILE.sys schrijven; een tekst
                          wordt eerst helemaal gecontroleerd (er wordt niets verzonden als een regel wordt
                          geweigerd) en alleen wat verandert wordt geschreven; een instelling die hij weglaat,
                          houdt de waarde van de centrale
  settings-diff FILE      wat settings-write FILE op de centrale zou wijzigen
  events FILE.Evt         het gebeurtenissenlog downloaden en opslaan
  set-time                de klok van de centrale gelijkzetten met die van de computer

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
        <translation>Locaties (de gebouwen die u beheert, met hun geschiedenis, in de locatiedatabase):
  site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT] [--remember-pin]
  site list | site show NAME      de locaties, hun laatste contact, bewoners, laatste back-up, onvoltooide
                                  uploads
  site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]
                                  de naam en de verbinding; de geschiedenis blijft
  site remove NAME                de locatie en de geschiedenis (de back-ups apart gezet)
  site history NAME               elke volledige overdracht van de locatie, de nieuwste eerst, met de
                                  wijzigingen
  site diff NAME [FROM [TO]]      wat er veranderde tussen twee momentopnamen (standaard de laatste twee
                                  telefoonlijsten)
  site restore NAME SNAPSHOT FILE een momentopname terugschrijven als bestand (een telefoonlijst om te openen
                                  of te synchroniseren)
  site find TEXT                  bewoners van wie naam, woning of telefoon TEXT bevat, in de nieuwste lijst
                                  van elke locatie
  site backup --all [--jobs N] [--with settings,events] [--report DIR]
                                  alle locaties tegelijk back-uppen, één taak per serieel apparaat; --with
                                  downloadt ook de instellingen en het gebeurtenissenlog in de geschiedenis
                                  van elke locatie; --report laat het rapport van de nacht in DIR achter
                                  (tekst, JSON en een pagina)
  site report [--days N] [--html FILE]
                                  wat de laatste locatieback-up opleverde: per locatie wat is opgeslagen, wat
                                  er sinds de nacht ervoor veranderde, wat mislukte, de locaties die een week
                                  niet bereikt zijn
  site events NAME [FILE.csv]     de gebeurtenissengeschiedenis van de locatie (elke download samengevoegd,
                                  het jaar aangevuld, de bewoner van de woning genoemd): --from/--to
                                  YYYY-MM-DD, --room R, --relay K, --per-day voor het aantal per dag; FILE.csv
                                  exporteert ze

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
        <translation>Voortgang en meldingen gaan naar de standaardfoutuitvoer, resultaten naar de standaarduitvoer. Ctrl-C
beëindigt de overdracht zoals afmelden: de centrale krijgt het te horen (&quot;x&quot;) en de poort wordt gesloten.

Afsluitstatus: 0 klaar; 2 foute opdrachtregel; 3 de poort kan niet worden geopend of het apparaat is weg; 4
geen antwoord van de centrale of de modem; 5 pincode geweigerd; 6 overdrachtsfouten (de melding zegt wat de
centrale nu kan bevatten), waaronder een antwoord dat te lang is voor een van de centrale (de verbinding wordt
gesloten, niets bewaard); 7 een bestand kan niet worden gelezen of geschreven; 8 een vraag met Nee beantwoord;
9 het bestand bevat waarden die de centrale niet overneemt (fouten van check, een fout parameterbestand); 10
sync vond geheugenplaatsen die zowel op het toetsenbord als in het bestand zijn gewijzigd; 11 de
locatiedatabase kan niet worden geopend, gelezen of geschreven (onder --site wordt dan niets geschreven); 12
de centrale die antwoordt is niet die welke het journaal (resume) of de locatie (--site) noemt, of te weinig
geheugenplaatsen zeggen het, niets geschreven of opgeslagen; 130 Ctrl-C (of ophangen, of SIGTERM). Elke status
behalve 0 komt met één regel die begint met &quot;vardex:&quot; op de standaardfoutuitvoer; met --json bevat het
resultaat &quot;status&quot; en &quot;error&quot;. Een resultaat dat niet kan worden geschreven (een volle schijf, een verdwenen
lezer) is status 7.

Een halverwege afgebroken upload (het programma, de computer of de lijn viel uit) laat een journaal achter; de
volgende aanmelding bij de centrale meldt het, en resume voltooit het.

</translation>
    </message>
    <message>
        <source>Examples, a command each:
</source>
        <translation>Voorbeelden, één opdracht per regel:
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>--port: %1</source>
        <translation>--port: %1</translation>
    </message>
    <message>
        <source>--with takes settings, events or both (settings,events), not &apos;%1&apos;</source>
        <translation>--with neemt settings, events of beide (settings,events), niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>--days neemt een getal van 1 tot 366, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a day as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 neemt een dag als YYYY-MM-DD, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1, not &apos;%1&apos;</source>
        <translation>--jobs neemt een getal vanaf 1, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos; (V1.33, V1.32 or V1.2.1)</source>
        <translation>onbekend profiel &apos;%1&apos; (V1.33, V1.32 of V1.2.1)</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale neemt een getal van %1 tot %2, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (a name or file that begins with &apos;-&apos; goes after --)</source>
        <translation>onbekende optie &apos;%1&apos; (een naam of bestand dat met &apos;-&apos; begint, komt na --)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht gegeven</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>onverwacht: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>backup - writes the list to standard output: --json has no room there</source>
        <translation>backup - schrijft de lijst naar de standaarduitvoer: daar is geen plaats voor --json</translation>
    </message>
    <message>
        <source>--keep-unit and --keep-mine exclude each other</source>
        <translation>--keep-unit en --keep-mine sluiten elkaar uit</translation>
    </message>
    <message>
        <source>--base belongs to sync</source>
        <translation>--base hoort bij sync</translation>
    </message>
    <message>
        <source>--this-unit belongs to resume</source>
        <translation>--this-unit hoort bij resume</translation>
    </message>
    <message>
        <source>--site takes the place of --port, --remote and --profile</source>
        <translation>--site komt in de plaats van --port, --remote en --profile</translation>
    </message>
    <message>
        <source>%1 needs --port or --site</source>
        <translation>%1 heeft --port of --site nodig</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN)</source>
        <translation>%1 heeft --pin (of VARDEX_PIN) nodig</translation>
    </message>
    <message>
        <source>the download</source>
        <translation>het downloaden</translation>
    </message>
    <message>
        <source>Note: record %1 holds a comma, kept in the file as &quot;%2C&quot; (older programs show those three characters).</source>
        <translation>Let op: record %1 bevat een komma, in het bestand bewaard als &quot;%2C&quot; (oudere programma&apos;s tonen die drie tekens).</translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived; nothing was written to standard output.</source>
        <translation>
            <numerusform>het downloaden was onvolledig: %Ln record ontvangen; niets is naar de standaarduitvoer geschreven.</numerusform>
            <numerusform>het downloaden was onvolledig: %Ln records ontvangen; niets is naar de standaarduitvoer geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list could not be written to standard output: %1</source>
        <translation>de lijst kon niet naar de standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to standard output</source>
        <translation>
            <numerusform>%Ln record naar de standaarduitvoer geschreven</numerusform>
            <numerusform>%Ln records naar de standaarduitvoer geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) saved to %1</source>
        <translation>
            <numerusform>%Ln record opgeslagen in %1</numerusform>
            <numerusform>%Ln records opgeslagen in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived (%1)</source>
        <translation>
            <numerusform>het downloaden was onvolledig: %Ln record ontvangen (%1)</numerusform>
            <numerusform>het downloaden was onvolledig: %Ln records ontvangen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s)</source>
        <translation>
            <numerusform>%Ln beschadigde regel</numerusform>
            <numerusform>%Ln beschadigde regels</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit fell silent</source>
        <translation>de centrale zweeg</translation>
    </message>
    <message>
        <source>the unit announced %1</source>
        <translation>de centrale kondigde %1 aan</translation>
    </message>
    <message>
        <source>the reply was still coming at the time limit</source>
        <translation>het antwoord kwam nog binnen toen de tijd om was</translation>
    </message>
    <message>
        <source>; what arrived was saved to %1.</source>
        <translation>; wat binnenkwam, is opgeslagen in %1.</translation>
    </message>
    <message>
        <source>; %1 exists and was left as it is.</source>
        <translation>; %1 bestaat en is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>; nothing was saved (--partial saves what arrived).</source>
        <translation>; niets is opgeslagen (--partial slaat op wat binnenkwam).</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n problem(s)</source>
        <translation>
            <numerusform>%1: %2, %Ln probleem</numerusform>
            <numerusform>%1: %2, %Ln problemen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln record</numerusform>
            <numerusform>%Ln records</numerusform>
        </translation>
    </message>
    <message>
        <source>column: %1</source>
        <translation>kolom: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>gewijzigd: %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>fout: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>opmerking: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n error(s): the unit will not take the list as it stands.</source>
        <translation>
            <numerusform>%1 bevat %Ln fout: de centrale neemt de lijst zo niet over.</numerusform>
            <numerusform>%1 bevat %Ln fouten: de centrale neemt de lijst zo niet over.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: the trace was not written: %1</source>
        <translation>Let op: de trace is niet geschreven: %1</translation>
    </message>
    <message>
        <source>the trace was not written: %1</source>
        <translation>de trace is niet geschreven: %1</translation>
    </message>
    <message>
        <source>--trace names %1, which the command reads or writes: give the trace a file of its own</source>
        <translation>--trace noemt %1, dat de opdracht leest of schrijft: geef de trace een eigen bestand</translation>
    </message>
    <message>
        <source>cancelled during the log-on; the port was closed.</source>
        <translation>geannuleerd tijdens het aanmelden; de poort is gesloten.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Geheugenplaatsen van de centrale worden gelezen</translation>
    </message>
    <message>
        <source>cancelled; the unit was logged off.</source>
        <translation>geannuleerd; de centrale is afgemeld.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored or written.</source>
        <translation>%1 Er is niets opgeslagen of geschreven.</translation>
    </message>
    <message>
        <source>Note: Ctrl-C came after %1 had ended; it completed.</source>
        <translation>Let op: Ctrl-C kwam nadat %1 klaar was; het is voltooid.</translation>
    </message>
    <message>
        <source>%1 completed, but the site&apos;s history was not stored: %2</source>
        <translation>%1 voltooid, maar de geschiedenis van de locatie is niet opgeslagen: %2</translation>
    </message>
    <message>
        <source>the site&apos;s PIN is not remembered (site add --remember-pin keeps it in the keyring)</source>
        <translation>de pincode van de locatie is niet onthouden (site add --remember-pin bewaart hem in de sleutelbos)</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN): %2</source>
        <translation>%1 heeft --pin (of VARDEX_PIN) nodig: %2</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE moet een getal van %1 tot %2 zijn</translation>
    </message>
    <message>
        <source>the event download</source>
        <translation>het downloaden van de gebeurtenissen</translation>
    </message>
    <message>
        <source>the event log did not come (Not on line); nothing was saved.</source>
        <translation>het gebeurtenissenlog kwam niet (Not on line); niets is opgeslagen.</translation>
    </message>
    <message>
        <source>the event log arrived damaged (%1); nothing was saved.</source>
        <translation>het gebeurtenissenlog kwam beschadigd binnen (%1); niets is opgeslagen.</translation>
    </message>
    <message>
        <source>%1 of %2 lines are no event</source>
        <translation>%1 van %2 regels zijn geen gebeurtenis</translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>de klok van de centrale kwam niet als klokregel</translation>
    </message>
    <message>
        <source> (from %1 to %2)</source>
        <translation> (van %1 tot %2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>cannot write %1: permission denied</source>
        <translation>%1 kan niet worden geschreven: geen toestemming</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>%1 kan niet worden geschreven: de map %2 bestaat niet</translation>
    </message>
    <message>
        <source>cannot write %1: it is read-only</source>
        <translation>%1 kan niet worden geschreven: het is alleen-lezen</translation>
    </message>
    <message>
        <source>%1 holds no phone-list records (is its first line the header?)</source>
        <translation>%1 bevat geen records van een telefoonlijst (is de eerste regel de kopregel?)</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Geen seriële poorten gevonden.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n value(s) the unit will not take as they stand (listed above); nothing was sent. Mend them, or --force to write the list as the unit takes it.</source>
        <translation>
            <numerusform>%1 bevat %Ln waarde die de centrale zo niet overneemt (hierboven vermeld); er is niets verzonden. Herstel die, of --force schrijft de lijst zoals de centrale hem overneemt.</numerusform>
            <numerusform>%1 bevat %Ln waarden die de centrale zo niet overneemt (hierboven vermeld); er is niets verzonden. Herstel ze, of --force schrijft de lijst zoals de centrale hem overneemt.</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit did not confirm the erase: its directory may be whole, part erased or empty.%1 Run restore again.</source>
        <translation>de centrale bevestigde het wissen niet: het register kan volledig, deels gewist of leeg zijn.%1 Voer restore opnieuw uit.</translation>
    </message>
    <message>
        <source> The list it held is kept in %1.</source>
        <translation> De lijst die hij bevatte, is bewaard in %1.</translation>
    </message>
    <message>
        <source>the upload</source>
        <translation>het uploaden</translation>
    </message>
    <message>
        <source>the unit does not hold the whole list: %1 Check the line and run restore again.</source>
        <translation>de centrale bevat niet de hele lijst: %1 Controleer de lijn en voer restore opnieuw uit.</translation>
    </message>
    <message>
        <source>Logging on through %1</source>
        <translation>Aanmelden via %1</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Let op: %1</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume finishes it.</source>
        <translation>Let op: %1 vardex resume voltooit het.</translation>
    </message>
    <message>
        <source>Note: %1 Its journal is kept for that unit.</source>
        <translation>Let op: %1 Het journaal blijft bewaard voor die centrale.</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume --this-unit finishes it here.</source>
        <translation>Let op: %1 vardex resume --this-unit voltooit het hier.</translation>
    </message>
    <message>
        <source>Note: an upload to %1 is unfinished; its slots could not be read to tell whether it was to this unit.</source>
        <translation>Let op: een upload naar %1 is niet voltooid; de geheugenplaatsen konden niet worden gelezen om te zien of hij voor deze centrale was.</translation>
    </message>
    <message>
        <source>no reply from the unit on %1. Check the cable, the unit&apos;s power and the port.</source>
        <translation>geen antwoord van de centrale op %1. Controleer de kabel, de voeding van de centrale en de poort.</translation>
    </message>
    <message>
        <source>the modem did not connect to %1 (%2). Check the number and the modem.</source>
        <translation>de modem kreeg geen verbinding met %1 (%2). Controleer het nummer en de modem.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>the unit took the PIN but did not confirm the session; try again.</source>
        <translation>de centrale aanvaardde de pincode maar bevestigde de sessie niet; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the serial server closed the connection (or the network dropped it).%2 Check the server and the network, then try again.</source>
        <translation>de verbinding met %1 is verbroken: de seriële server sloot de verbinding (of het netwerk verbrak ze).%2 Controleer de server en het netwerk en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the device went away (unplugged, or its other end closed).%2 Check the adapter and its cable, then try again.</source>
        <translation>de verbinding met %1 is verbroken: het apparaat is verdwenen (losgekoppeld, of de andere kant is gesloten).%2 Controleer de adapter en de kabel en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>het instellen van de klok</translation>
    </message>
    <message>
        <source>the unit&apos;s clock was set to %1</source>
        <translation>de klok van de centrale is ingesteld op %1</translation>
    </message>
    <message>
        <source>the settings read</source>
        <translation>het lezen van de instellingen</translation>
    </message>
    <message>
        <source>the settings read failed (%1); nothing was saved.</source>
        <translation>het lezen van de instellingen is mislukt (%1); niets is opgeslagen.</translation>
    </message>
    <message>
        <source>settings saved to %1: %2 of 9 gate codes set (global codes %3), %4 of 10 messages, 9 parameters, %5 of 8 speed dials</source>
        <translation>instellingen opgeslagen in %1: %2 van 9 poortcodes ingesteld (globale codes %3), %4 van 10 berichten, 9 parameters, %5 van 8 snelkiesnummers</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>the settings read before the %1</source>
        <translation>het lezen van de instellingen vóór %1</translation>
    </message>
    <message>
        <source>the unit&apos;s settings could not be read first (%1); nothing was written.</source>
        <translation>de instellingen van de centrale konden niet eerst worden gelezen (%1); er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 cannot be written to the unit; nothing was sent:</source>
        <translation>%1 kan niet naar de centrale worden geschreven; er is niets verzonden:</translation>
    </message>
    <message>
        <source>%1 is no parameter file: it is shorter than the %2 bytes of one</source>
        <translation>%1 is geen parameterbestand: het is korter dan de %2 bytes van zo&apos;n bestand</translation>
    </message>
    <message>
        <source>%1 holds values the unit will not take: %2; nothing was sent.</source>
        <translation>%1 bevat waarden die de centrale niet overneemt: %2; er is niets verzonden.</translation>
    </message>
    <message>
        <source>write</source>
        <translation>het schrijven</translation>
    </message>
    <message>
        <source>the unit would not take: %1; nothing was written.</source>
        <translation>de centrale zou niet overnemen: %1; er is niets geschreven.</translation>
    </message>
    <message>
        <source>the settings write</source>
        <translation>het schrijven van de instellingen</translation>
    </message>
    <message>
        <source>settings written</source>
        <translation>instellingen geschreven</translation>
    </message>
    <message numerus="yes">
        <source>settings written: %n setting(s) changed</source>
        <translation>
            <numerusform>instellingen geschreven: %Ln instelling gewijzigd</numerusform>
            <numerusform>instellingen geschreven: %Ln instellingen gewijzigd</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit already holds these settings; nothing was written</source>
        <translation>de centrale heeft deze instellingen al; er is niets geschreven</translation>
    </message>
    <message>
        <source>the settings were written with errors: %1 code row(s), %2 message(s)%3 did not hold. Run settings-write again.</source>
        <translation>de instellingen zijn met fouten geschreven: %1 coderegel(s), %2 bericht(en)%3 zijn niet overgenomen. Voer settings-write opnieuw uit.</translation>
    </message>
    <message>
        <source> and the parameters</source>
        <translation> en de parameters</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>de vergelijking</translation>
    </message>
    <message>
        <source>the unit already holds the settings of %1</source>
        <translation>de centrale heeft de instellingen van %1 al</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) of %1 differ on the unit (unit -&gt; file):</source>
        <translation>
            <numerusform>%Ln instelling van %1 wijkt af op de centrale (centrale -&gt; bestand):</numerusform>
            <numerusform>%Ln instellingen van %1 wijken af op de centrale (centrale -&gt; bestand):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, kiest %2</translation>
    </message>
    <message>
        <source>Note: this unit looks like several sites: %1. Tell them apart before using --site with one of them.</source>
        <translation>Let op: deze centrale lijkt op meerdere locaties: %1. Maak onderscheid voordat u --site met een ervan gebruikt.</translation>
    </message>
    <message>
        <source>Note: this unit looks like &quot;%1&quot;: %2. --site &quot;%1&quot; files its backups and history there.</source>
        <translation>Let op: deze centrale lijkt op &quot;%1&quot;: %2. --site &quot;%1&quot; bewaart er de back-ups en de geschiedenis.</translation>
    </message>
    <message>
        <source>Note: this unit matches none of the sites; vardex site add NAME --port %1 keeps it as one.</source>
        <translation>Let op: deze centrale past bij geen van de locaties; vardex site add NAME --port %1 legt haar vast als locatie.</translation>
    </message>
    <message>
        <source>site takes one of: %1</source>
        <translation>site neemt een van: %1</translation>
    </message>
    <message>
        <source>site %1 needs a site&apos;s name</source>
        <translation>site %1 heeft de naam van een locatie nodig</translation>
    </message>
    <message>
        <source>Note: the backups kept before sites were not taken in: %1</source>
        <translation>Let op: de back-ups van vóór de locaties zijn niet overgenomen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n backup folder(s) kept before sites taken in as sites (vardex site list).</source>
        <translation>
            <numerusform>Let op: %Ln back-upmap van vóór de locaties overgenomen als locatie (vardex site list).</numerusform>
            <numerusform>Let op: %Ln back-upmappen van vóór de locaties overgenomen als locaties (vardex site list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resident(s)</source>
        <translation>
            <numerusform>%Ln bewoner</numerusform>
            <numerusform>%Ln bewoners</numerusform>
        </translation>
    </message>
    <message>
        <source>last contact %1</source>
        <translation>laatste contact %1</translation>
    </message>
    <message>
        <source>last backup %1</source>
        <translation>laatste back-up %1</translation>
    </message>
    <message>
        <source>UPLOAD UNFINISHED</source>
        <translation>UPLOAD NIET VOLTOOID</translation>
    </message>
    <message>
        <source>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</source>
        <translation>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</translation>
    </message>
    <message>
        <source>site add needs --port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>site add heeft --port nodig: de seriële poort van de centrale, of met --remote die van de modem</translation>
    </message>
    <message>
        <source>--remember-pin needs the PIN: --pin or VARDEX_PIN</source>
        <translation>--remember-pin heeft de pincode nodig: --pin of VARDEX_PIN</translation>
    </message>
    <message>
        <source>Note: the PIN is not remembered: %1.</source>
        <translation>Let op: de pincode wordt niet onthouden: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; added: %2, %3%4.</source>
        <translation>Locatie &quot;%1&quot; toegevoegd: %2, %3%4.</translation>
    </message>
    <message>
        <source>, its PIN in the keyring</source>
        <translation>, de pincode in de sleutelbos</translation>
    </message>
    <message>
        <source>No sites yet: vardex site add NAME --port PATH adds one.</source>
        <translation>Nog geen locaties: vardex site add NAME --port PATH voegt er een toe.</translation>
    </message>
    <message>
        <source>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]: say what changes</source>
        <translation>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]: geef aan wat er verandert</translation>
    </message>
    <message>
        <source>a site needs a port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>een locatie heeft een poort nodig: de seriële poort van de centrale, of met --remote die van de modem</translation>
    </message>
    <message>
        <source>Note: the keyring keeps the PIN under the old name: %1.</source>
        <translation>Let op: de sleutelbos bewaart de pincode onder de oude naam: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; changed: %2, %3.</source>
        <translation>Locatie &quot;%1&quot; gewijzigd: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Remove the site &quot;%1&quot; and its history (%n snapshot(s))? Its backups are kept aside.</source>
        <translation>
            <numerusform>De locatie &quot;%1&quot; en de geschiedenis (%Ln momentopname) verwijderen? De back-ups worden apart gezet.</numerusform>
            <numerusform>De locatie &quot;%1&quot; en de geschiedenis (%Ln momentopnamen) verwijderen? De back-ups worden apart gezet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Its unit may hold half of that list. %2</source>
        <translation>%1 De centrale kan de helft van die lijst bevatten. %2</translation>
    </message>
    <message>
        <source>nothing was removed.</source>
        <translation>er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Its backups are kept in %1.</source>
        <translation>De back-ups zijn bewaard in %1.</translation>
    </message>
    <message>
        <source>Note: the keyring still holds the site&apos;s PIN: %1.</source>
        <translation>Let op: de sleutelbos bevat nog de pincode van de locatie: %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; removed.</source>
        <translation>Locatie &quot;%1&quot; verwijderd.</translation>
    </message>
    <message>
        <source>%1 records; %2</source>
        <translation>%1 records; %2</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>%1 records, file saved, history not stored: %2</source>
        <translation>%1 records, bestand opgeslagen, geschiedenis niet opgeslagen: %2</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>MISLUKT: %1</translation>
    </message>
    <message>
        <source>the report </source>
        <translation>het rapport </translation>
    </message>
    <message>
        <source>there are no sites to back up</source>
        <translation>er zijn geen locaties om te back-uppen</translation>
    </message>
    <message>
        <source>site backup --all, or site backup NAME...</source>
        <translation>site backup --all, of site backup NAME...</translation>
    </message>
    <message>
        <source>site backup needs --pin (or VARDEX_PIN): &quot;%1&quot; has no PIN in the keyring</source>
        <translation>site backup heeft --pin (of VARDEX_PIN) nodig: &quot;%1&quot; heeft geen pincode in de sleutelbos</translation>
    </message>
    <message>
        <source>Note: %1; the sites are backed up all the same, without a report.</source>
        <translation>Let op: %1; de locaties worden toch geback-upt, zonder rapport.</translation>
    </message>
    <message>
        <source>backing up through %1</source>
        <translation>back-up via %1</translation>
    </message>
    <message>
        <source>no report: %1</source>
        <translation>geen rapport: %1</translation>
    </message>
    <message>
        <source>the report says this night only: %1</source>
        <translation>het rapport vermeldt alleen deze nacht: %1</translation>
    </message>
    <message>
        <source>Report: %1 (and .json, .html)</source>
        <translation>Rapport: %1 (en .json, .html)</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n site(s) not reached</source>
        <translation>
            <numerusform>gestopt: %1 van %Ln locatie niet bereikt</numerusform>
            <numerusform>gestopt: %1 van %Ln locaties niet bereikt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n site backup(s) failed</source>
        <translation>
            <numerusform>%1 van %Ln locatieback-up mislukt</numerusform>
            <numerusform>%1 van %Ln locatieback-ups mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n saved their file but not their history</source>
        <translation>
            <numerusform>%1 van %Ln: bestand opgeslagen, geschiedenis niet</numerusform>
            <numerusform>%1 van %Ln: bestand opgeslagen, geschiedenis niet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (listed above).</source>
        <translation>%1 (hierboven vermeld).</translation>
    </message>
    <message>
        <source>No snapshots of &quot;%1&quot; yet: every complete transfer with --site makes one.</source>
        <translation>Nog geen momentopnamen van &quot;%1&quot;: elke volledige overdracht met --site maakt er een.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a snapshot number (vardex site history lists them)</source>
        <translation>&apos;%1&apos; is geen nummer van een momentopname (vardex site history toont ze)</translation>
    </message>
    <message>
        <source>%1 (vardex site history lists them)</source>
        <translation>%1 (vardex site history toont ze)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has fewer than two snapshots of its %2 to compare</source>
        <translation>&quot;%1&quot; heeft minder dan twee momentopnamen van %2 om te vergelijken</translation>
    </message>
    <message>
        <source>snapshot %1 holds %2 and %3 holds %4: only the same kind compares</source>
        <translation>momentopname %1 bevat %2 en %3 bevat %4: alleen hetzelfde soort is te vergelijken</translation>
    </message>
    <message>
        <source>site restore NAME SNAPSHOT FILE</source>
        <translation>site restore NAME SNAPSHOT FILE</translation>
    </message>
    <message>
        <source>Snapshot %1 (%2 of %3) written to %4.</source>
        <translation>Momentopname %1 (%2 van %3) geschreven naar %4.</translation>
    </message>
    <message>
        <source>Note: %1 holds no night&apos;s results this program can read; it is left as it is.</source>
        <translation>Let op: %1 bevat geen resultaten van een nacht die dit programma kan lezen; het blijft zoals het is.</translation>
    </message>
    <message>
        <source>Note: an earlier night&apos;s results, kept in %1 while the database was away, are now stored.</source>
        <translation>Let op: de resultaten van een eerdere nacht, bewaard in %1 terwijl de database weg was, zijn nu opgeslagen.</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it is not a folder</source>
        <translation>kan %1niet in %2 schrijven: dat is geen map</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it does not exist</source>
        <translation>kan %1niet in %2 schrijven: die map bestaat niet</translation>
    </message>
    <message>
        <source>the report was not written: %1</source>
        <translation>het rapport is niet geschreven: %1</translation>
    </message>
    <message>
        <source>site report [--days N] [--html FILE] takes no name</source>
        <translation>site report [--days N] [--html FILE] neemt geen naam</translation>
    </message>
    <message>
        <source>site events NAME [FILE.csv]</source>
        <translation>site events NAME [FILE.csv]</translation>
    </message>
    <message>
        <source>No events of &quot;%1&quot; match.</source>
        <translation>Geen gebeurtenissen van &quot;%1&quot; komen overeen.</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>woning %1</translation>
    </message>
    <message>
        <source>relay %1</source>
        <translation>relais %1</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) written to %1</source>
        <translation>
            <numerusform>%Ln gebeurtenis geschreven naar %1</numerusform>
            <numerusform>%Ln gebeurtenissen geschreven naar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>site find TEXT</source>
        <translation>site find TEXT</translation>
    </message>
    <message>
        <source>No resident&apos;s name, room or phone holds &quot;%1&quot;.</source>
        <translation>Geen naam, woning of telefoonnummer van een bewoner bevat &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the result could not be written to standard output: %1</source>
        <translation>het resultaat kon niet naar de standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <source>Try &apos;vardex --help&apos;.</source>
        <translation>Probeer &apos;vardex --help&apos;.</translation>
    </message>
    <message>
        <source>%1 stopped: a question was answered No; nothing was changed.</source>
        <translation>%1 is gestopt: een vraag is met Nee beantwoord; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 is mislukt: %2</translation>
    </message>
    <message>
        <source>the unit did not answer</source>
        <translation>de centrale antwoordde niet</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles them.</source>
        <translation>
            <numerusform>%Ln geheugenplaats is zowel op het toetsenbord van de centrale als in de lijst gewijzigd (hierboven vermeld); er is niets geschreven. --keep-unit of --keep-mine beslist.</numerusform>
            <numerusform>%Ln geheugenplaatsen zijn zowel op het toetsenbord van de centrale als in de lijst gewijzigd (hierboven vermeld); er is niets geschreven. --keep-unit of --keep-mine beslist.</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the file: %1 again.</source>
        <translation> De lijst van de centrale wijkt af van het bestand: voer %1 opnieuw uit.</translation>
    </message>
    <message>
        <source>%1 line %2: a record without its slot (addr); the base is a list downloaded from the unit (a backup).</source>
        <translation>%1 regel %2: een record zonder geheugenplaats (addr); de basis is een van de centrale gedownloade lijst (een back-up).</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>No upload to %1 is unfinished.</source>
        <translation>Geen upload naar %1 is onvoltooid.</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and resume again.</source>
        <translation>De centrale antwoordde niet terwijl de geheugenplaatsen werden gelezen: er is niets geschreven. Controleer de lijn en voer resume opnieuw uit.</translation>
    </message>
    <message>
        <source> Nothing was written; if it is that unit, resume with --this-unit.</source>
        <translation> Er is niets geschreven; als het die centrale is, voer resume uit met --this-unit.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit: resume it there.</source>
        <translation> Er is niets geschreven; het journaal blijft bewaard voor die centrale: voer resume daar uit.</translation>
    </message>
    <message>
        <source>%1 Finishing it.</source>
        <translation>%1 Het wordt voltooid.</translation>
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
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first?</source>
        <translation>Eerst de lijst van de centrale downloaden en een back-up bewaren?</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem&apos;s place in the list and what is wrong there.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) saved to %1%2; the unit&apos;s clock read %3 %4</source>
        <translation>
            <numerusform>%Ln gebeurtenis opgeslagen in %1%2; de klok van de centrale gaf %3 %4</numerusform>
            <numerusform>%Ln gebeurtenissen opgeslagen in %1%2; de klok van de centrale gaf %3 %4</numerusform>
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
        <translation type="unfinished">Opties:
  --port PORT             de seriële poort: een apparaatpad (/dev/ttyUSB0), COM1 tot COM4, of COMn=PATH; of
                          een seriële apparaatserver: tcp://HOST:PORT (ruw) of rfc2217://HOST:PORT (Telnet, de
                          lijn van de server door het programma op 9600 8N2 gezet)
  --pin PIN               de pincode van de centrale, 1 tot 16 cijfers (of de omgevingsvariabele VARDEX_PIN,
                          die hem uit de proceslijst houdt)
  --remote NUMBER         aanmelden via een Hayes-modem die NUMBER kiest
  --profile NAME          de versie om na te bootsen: V1.33 (standaard), V1.32 of V1.2.1 (of Vardexprj33, 31,
                          2)
  --yes                   elke vraag met Ja beantwoorden (anders worden ze op de terminal gesteld)
  --json                  resultaten op de standaarduitvoer als JSON, elk met &quot;status&quot; en &quot;error&quot; (een
                          mislukking zonder ander resultaat als {&quot;error&quot;: &quot;...&quot;, &quot;status&quot;: N}); de teksten van
                          zo&apos;n run zijn Engels in elke taal, zoals een script ze leest
  --quiet, -q             geen voortgangsregels (&quot;312 of 1000 records, 1 min 5 s left&quot; op de
                          standaardfoutuitvoer)
  --time-scale F          elke wachttijd met F vermenigvuldigen, van 0.001 tot 100 (1.0 is de timing van de
                          centrale zelf)
  --trace FILE            elke verzonden en ontvangen byte (de pincode gemaskeerd) naar FILE schrijven
  --spreadsheet           FILE.csv lezen zoals een spreadsheet het schrijft (aanhalingstekens, &apos;;&apos; of &apos;,&apos;,
                          UTF-8)
  --force                 een lijst waarin check fouten vindt toch met restore of sync schrijven (zoals de
                          centrale ze overneemt)
  --partial               backup: opslaan wat er van een onvolledige download binnenkwam (nooit over een
                          bestaand bestand)
  --base BASE.csv         sync: de lijst waaruit FILE.csv is bewerkt (een back-up): wijzigingen die sindsdien
                          op het toetsenbord van de centrale zijn gemaakt, blijven behouden
  --keep-unit, --keep-mine
                          sync, resume: een geheugenplaats die zowel op het toetsenbord als in het bestand is
                          gewijzigd, houdt de versie van de centrale of die van het bestand (zonder een van
                          beide wordt zo&apos;n sync geweigerd, afsluitstatus 10)
  --this-unit             resume: de afgebroken upload voltooien op de centrale die antwoordt, hoewel te
                          weinig geheugenplaatsen konden zeggen of het de centrale van de upload is (een
                          gewiste of lege centrale)
  --site NAME             een apparaatopdracht via de poort en het profiel van de locatie: de back-ups worden
                          onder de locatie bewaard, en elke volledige overdracht komt in de geschiedenis;
                          zonder --pin de pincode die site add --remember-pin in de sleutelbos van het systeem
                          bewaarde
  --database LOCATION     de locatiedatabase: een bestand (SQLite; standaard sites.sqlite in de datamap, of
                          VARDEX_DATABASE) of postgresql://USER@HOST[:PORT]/DATABASE (het wachtwoord in
                          ~/.pgpass, niet hier: de proceslijst zou het tonen)
  --help, --version
  --                      wat volgt zijn namen en bestanden, ook een die met &apos;-&apos; begint (site show -- -A)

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
        <translation>Gebruik alleen getallen voor RoomNumber en de codes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: the phone list keeps it as &quot;%2C&quot;, which older programs show as it stands</source>
        <translation>&quot;%1&quot; bevat een komma: de telefoonlijst bewaart die als &quot;%2C&quot;, wat oudere programma&apos;s zo tonen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break, which the unit cannot store</source>
        <translation>&quot;%1&quot; bevat een regeleinde, dat de centrale niet kan opslaan</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; is not a number</source>
        <translation>woning &quot;%1&quot; is geen getal</translation>
    </message>
    <message>
        <source>phone &quot;%1&quot;: the unit cannot dial &quot;%2&quot;; only &quot;%3&quot; is written</source>
        <translation>telefoon &quot;%1&quot;: de centrale kan &quot;%2&quot; niet kiezen; alleen &quot;%3&quot; wordt geschreven</translation>
    </message>
    <message>
        <source>code %1 &quot;%2&quot; is not a number</source>
        <translation>code %1 &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>room %1 is also given on %2</source>
        <translation>woning %1 staat ook op %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a byte-order mark glued to the name)</source>
        <translation>%1 (een byte-order-markering aan de naam vastgeplakt)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; names no field: its values are not read</source>
        <translation>de kolom &quot;%1&quot; noemt geen veld: de waarden worden niet gelezen</translation>
    </message>
    <message>
        <source>%1 is cut to %2 characters (it has %3)</source>
        <translation>%1 wordt ingekort tot %2 tekens (het heeft er %3)</translation>
    </message>
    <message>
        <source>holds more values than the header has columns: a comma inside a value split it, and the values after it are in the wrong columns</source>
        <translation>bevat meer waarden dan de kopregel kolommen heeft: een komma in een waarde heeft die gesplitst, en de waarden erna staan in de verkeerde kolommen</translation>
    </message>
    <message>
        <source>none of the %1 record(s) holds a value: no column was read as a field, or the file is not what it seems</source>
        <translation>geen van de %1 records bevat een waarde: geen kolom is als veld gelezen, of het bestand is niet wat het lijkt</translation>
    </message>
    <message>
        <source>the unit cannot show the character at %1; it becomes &apos;?&apos;</source>
        <translation>de centrale kan het teken op %1 niet tonen; het wordt &apos;?&apos;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not used: no field was chosen for it</source>
        <translation>de kolom &quot;%1&quot; wordt niet gebruikt: er is geen veld voor gekozen</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is given twice: a value in the later one is taken</source>
        <translation>de kolom &quot;%1&quot; staat er twee keer: een waarde in de latere wordt genomen</translation>
    </message>
    <message>
        <source>%1 records beyond this program&apos;s limit are not read</source>
        <translation>%1 records voorbij de grens van dit programma worden niet gelezen</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; WriteAllData leaves %2 out</source>
        <translation>%1 records: de centrale bevat er 1000; WriteAllData laat er %2 weg</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; %2 are left out</source>
        <translation>%1 records: de centrale bevat er 1000; %2 worden weggelaten</translation>
    </message>
    <message>
        <source>%1 records read. The first ones:</source>
        <translation>%1 records gelezen. De eerste:</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Geen problemen gevonden.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s):</source>
        <translation>
            <numerusform>%Ln probleem:</numerusform>
            <numerusform>%Ln problemen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the table with these records?</source>
        <translation>De tabel vervangen door deze records?</translation>
    </message>
    <message>
        <source>line %1: &apos;%2&apos;</source>
        <translation>regel %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(niet gebruikt)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Second phone</source>
        <translation>Tweede telefoon</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot; as %3</source>
        <translation>kolom %1 &quot;%2&quot; als %3</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; became &quot;%4&quot;</source>
        <translation>regel %1: %2 &quot;%3&quot; werd &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Import from Spreadsheet</source>
        <translation>Importeren uit spreadsheet</translation>
    </message>
    <message>
        <source>was &quot;%1&quot;</source>
        <translation>was &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The columns:</source>
        <translation>De kolommen:</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) changed to what the unit takes:</source>
        <translation>
            <numerusform>%Ln waarde gewijzigd in wat de centrale overneemt:</numerusform>
            <numerusform>%Ln waarden gewijzigd in wat de centrale overneemt:</numerusform>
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
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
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
        <translation type="unfinished">de klok van de centrale kwam niet als klokregel</translation>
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
        <translation>Fout bij serieel schrijven</translation>
    </message>
    <message>
        <source>what came before any command</source>
        <translation>wat vóór elke opdracht binnenkwam</translation>
    </message>
    <message>
        <source>the reply to a lone CR</source>
        <translation>het antwoord op een losse CR</translation>
    </message>
    <message>
        <source>the reply to &quot;%1&quot;</source>
        <translation>het antwoord op &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a line of over %1 characters</source>
        <translation>een regel van meer dan %1 tekens</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>meer dan %1 bytes</translation>
    </message>
    <message>
        <source>%1 was too long to be a reply of the unit (%2): what answers on the line is not the unit, and the link was closed</source>
        <translation>%1 was te lang voor een antwoord van de centrale (%2): wat op de lijn antwoordt, is niet de centrale, en de verbinding is gesloten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>%1 is not present. Plug in the adapter or choose another port; ports there are: %2</source>
        <translation>%1 is niet aanwezig. Sluit de adapter aan of kies een andere poort; aanwezige poorten: %2</translation>
    </message>
    <message>
        <source>%1: permission denied. Your user is not in the group &apos;%2&apos; that owns it: run &apos;sudo usermod -aG %2 %3&apos;, then log out and in again.</source>
        <translation>%1: geen toestemming. Uw gebruiker zit niet in de groep &apos;%2&apos; die eigenaar is: voer &apos;sudo usermod -aG %2 %3&apos; uit en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>its owner</source>
        <translation>de eigenaar</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s port (vardex ports lists them).</source>
        <translation>%1 is geen serieel apparaat. Kies de poort van de adapter (vardex ports toont ze).</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it%2. Close it and try again; on Linux, ModemManager often probes new adapters: &apos;sudo systemctl stop ModemManager&apos; stops it.%3</source>
        <translation>%1 is bezet: een ander programma houdt het vast%2. Sluit dat en probeer het opnieuw; onder Linux onderzoekt ModemManager vaak nieuwe adapters: &apos;sudo systemctl stop ModemManager&apos; stopt hem.%3</translation>
    </message>
    <message>
        <source>the port&apos;s path holds a control character</source>
        <translation>het pad van de poort bevat een stuurteken</translation>
    </message>
    <message>
        <source>a serial server&apos;s address takes no user or password (the server asks for none): give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>het adres van een seriële server neemt geen gebruiker of wachtwoord (de server vraagt er niet om): geef tcp://HOST:PORT of rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>%1 is no serial server&apos;s address: give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>%1 is geen adres van een seriële server: geef tcp://HOST:PORT of rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>the serial server at %1 refused the connection (is it running, and is that its port?)</source>
        <translation>de seriële server op %1 weigerde de verbinding (draait hij, en is dat zijn poort?)</translation>
    </message>
    <message>
        <source>there is no host %1</source>
        <translation>er is geen host %1</translation>
    </message>
    <message>
        <source>the serial server at %1 did not answer within %2 s</source>
        <translation>de seriële server op %1 antwoordde niet binnen %2 s</translation>
    </message>
    <message>
        <source>the serial server at %1: %2</source>
        <translation>de seriële server op %1: %2</translation>
    </message>
    <message>
        <source>the server at %1 speaks Telnet but does not take RFC 2217&apos;s port settings: give tcp://%1 if its line is set up on the server</source>
        <translation>de server op %1 spreekt Telnet maar neemt de poortinstellingen van RFC 2217 niet aan: geef tcp://%1 als de lijn op de server is ingesteld</translation>
    </message>
    <message>
        <source>the server at %1 closed the connection before it took the port&apos;s settings</source>
        <translation>de server op %1 sloot de verbinding voordat hij de poortinstellingen aannam</translation>
    </message>
    <message>
        <source>the server at %1 did not agree to RFC 2217&apos;s port settings within %2 s</source>
        <translation>de server op %1 stemde niet binnen %2 s in met de poortinstellingen van RFC 2217</translation>
    </message>
    <message>
        <source>the server at %1 did not answer Telnet within %2 s: it is not an RFC 2217 server (give tcp://%1 for a raw one)</source>
        <translation>de server op %1 antwoordde niet binnen %2 s op Telnet: het is geen RFC 2217-server (geef tcp://%1 voor een ruwe)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: no program reads from it.</source>
        <translation>&quot;%1&quot; kan niet worden geschreven: geen programma leest ervan.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kan niet worden geschreven. %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>%1 kan niet worden gelezen: het is een map</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB, far more than any list or settings file of the unit</source>
        <translation>%1 kan niet worden gelezen: het is groter dan %2 MB, veel meer dan een lijst of instellingenbestand van de centrale</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>het is een koppeling naar niets</translation>
    </message>
    <message>
        <source>it is not a file (a socket or a disk device)</source>
        <translation>het is geen bestand (een socket of een schijf)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden aangemaakt. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden geschreven. %2</translation>
    </message>
    <message>
        <source>a command to the unit must end with CR</source>
        <translation>een opdracht aan de centrale moet eindigen op CR</translation>
    </message>
    <message>
        <source>a command to the unit cannot hold a control character (CR, LF, NUL ...): nothing was sent</source>
        <translation>een opdracht aan de centrale mag geen stuurteken bevatten (CR, LF, NUL ...): er is niets verzonden</translation>
    </message>
    <message>
        <source>the PIN is empty</source>
        <translation>de pincode is leeg</translation>
    </message>
    <message>
        <source>the PIN is digits only (0 to 9), up to %1 of them</source>
        <translation>de pincode bestaat alleen uit cijfers (0 tot 9), hoogstens %1</translation>
    </message>
    <message>
        <source>the PIN has %1 digits: the unit takes up to %2</source>
        <translation>de pincode heeft %1 cijfers: de centrale neemt er tot %2</translation>
    </message>
    <message>
        <source>the number to dial holds a control character</source>
        <translation>het te kiezen nummer bevat een stuurteken</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Could not save</source>
        <translation>Opslaan is mislukt</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>Could not Load from file<byte value="xd"/>
</source>
        <translation>Laden uit bestand is mislukt</translation>
    </message>
</context>
<context>
    <name>sites</name>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>residents</source>
        <translation>bewoners</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source>events</source>
        <translation>gebeurtenissen</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln record</numerusform>
            <numerusform>%Ln records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s); %1</source>
        <translation>
            <numerusform>%Ln record; %1</numerusform>
            <numerusform>%Ln records; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s), file saved, history not stored: %1</source>
        <translation>
            <numerusform>%Ln record, bestand opgeslagen, geschiedenis niet opgeslagen: %1</numerusform>
            <numerusform>%Ln records, bestand opgeslagen, geschiedenis niet opgeslagen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>backed up</source>
        <translation>geback-upt</translation>
    </message>
    <message>
        <source>history not stored</source>
        <translation>geschiedenis niet opgeslagen</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>niet bereikt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>not in the batch</source>
        <translation>niet in de reeks</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup of %1: %n site(s), %2</source>
        <translation>
            <numerusform>Vardex-locatieback-up van %1: %Ln locatie, %2</numerusform>
            <numerusform>Vardex-locatieback-up van %1: %Ln locaties, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s) (%1)</source>
        <translation>
            <numerusform>Vardex-locatieback-up: geen reeks sinds %Ln dag (%1)</numerusform>
            <numerusform>Vardex-locatieback-up: geen reeks sinds %Ln dagen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n site(s)</source>
        <translation>
            <numerusform>%Ln locatie</numerusform>
            <numerusform>%Ln locaties</numerusform>
        </translation>
    </message>
    <message>
        <source>Not stored in the site database: %1</source>
        <translation>Niet opgeslagen in de locatiedatabase: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %Ln</numerusform>
            <numerusform>... en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes since the night before</source>
        <translation>geen wijzigingen sinds de nacht ervoor</translation>
    </message>
    <message>
        <source>%1 (last reached %2)</source>
        <translation>%1 (laatst bereikt %2)</translation>
    </message>
    <message numerus="yes">
        <source>Not reached for %n day(s) or more: %1</source>
        <translation>
            <numerusform>Sinds %Ln dag of langer niet bereikt: %1</numerusform>
            <numerusform>Sinds %Ln dagen of langer niet bereikt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Never reached: %1</source>
        <translation>Nooit bereikt: %1</translation>
    </message>
    <message>
        <source>Vardex site backup %1</source>
        <translation>Vardex-locatieback-up %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report&apos;s page, as HTML names it (de, fr, nl).</extracomment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Vardex site backup of %1</source>
        <translation>Vardex-locatieback-up van %1</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s)</source>
        <translation>
            <numerusform>Vardex-locatieback-up: geen reeks sinds %Ln dag</numerusform>
            <numerusform>Vardex-locatieback-up: geen reeks sinds %Ln dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>This night</source>
        <translation>Deze nacht</translation>
    </message>
    <message>
        <source>Changes since the night before</source>
        <translation>Wijzigingen sinds de nacht ervoor</translation>
    </message>
    <message>
        <source>Nights (%1)</source>
        <translation>Nachten (%1)</translation>
    </message>
    <message>
        <source>Made %1.</source>
        <translation>Gemaakt %1.</translation>
    </message>
    <message>
        <source>the keyring holds no PIN for this site</source>
        <translation>de sleutelbos bevat geen pincode voor deze locatie</translation>
    </message>
    <message>
        <source>the keyring refused (%1)</source>
        <translation>de sleutelbos weigerde (%1)</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service) is not available (%1)</source>
        <translation>de sleutelbos van het systeem (Secret Service) is niet beschikbaar (%1)</translation>
    </message>
    <message>
        <source>The history of the site &quot;%1&quot; cannot be read (%2), so the unit on %3 is not known to be its.</source>
        <translation>De geschiedenis van de locatie &quot;%1&quot; kan niet worden gelezen (%2), dus het is niet bekend of de centrale op %3 de hare is.</translation>
    </message>
    <message>
        <source>The unit on %1 did not answer while its slots were read, so it is not known to be the site &quot;%2&quot;.</source>
        <translation>De centrale op %1 antwoordde niet terwijl de geheugenplaatsen werden gelezen, dus het is niet bekend of het de locatie &quot;%2&quot; is.</translation>
    </message>
    <message>
        <source>The unit on %1 does not look like the site &quot;%2&quot; (%3); %4.</source>
        <translation>De centrale op %1 lijkt niet op de locatie &quot;%2&quot; (%3); %4.</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the site &quot;%2&quot; (%3); %4.</source>
        <translation>Van de centrale op %1 valt niet te zeggen of het de locatie &quot;%2&quot; is (%3); %4.</translation>
    </message>
    <message>
        <source>it looks like none of the sites</source>
        <translation>ze lijkt op geen van de locaties</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>ze lijkt op %1</translation>
    </message>
    <message>
        <source>the site database: %1</source>
        <translation>de locatiedatabase: %1</translation>
    </message>
    <message>
        <source>the events were not kept: %1</source>
        <translation>de gebeurtenissen zijn niet bewaard: %1</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>de instellingen</translation>
    </message>
    <message>
        <source>%1 of %2 residents</source>
        <translation>%1 van %2 bewoners</translation>
    </message>
    <message>
        <source>%1 match %2</source>
        <translation>%1 komen overeen met %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>, and &quot;%1&quot; just as well</source>
        <translation>, en &quot;%1&quot; net zo goed</translation>
    </message>
    <message>
        <source>the batch&apos;s results were not stored: %1</source>
        <translation>de resultaten van de reeks zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>the site database %1 cannot be read: %2</source>
        <translation>de locatiedatabase %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the site database %1: %2</source>
        <translation>de locatiedatabase %1: %2</translation>
    </message>
    <message>
        <source>the site database %1 could not be brought to schema %2: %3</source>
        <translation>de locatiedatabase %1 kon niet naar schema %2 worden gebracht: %3</translation>
    </message>
    <message>
        <source>the site database %1 holds tables of another program (%2): name an empty or new database</source>
        <translation>de locatiedatabase %1 bevat tabellen van een ander programma (%2): geef een lege of nieuwe database op</translation>
    </message>
    <message>
        <source>the site database %1 has no schema version: it is damaged</source>
        <translation>de locatiedatabase %1 heeft geen schemaversie: ze is beschadigd</translation>
    </message>
    <message>
        <source>the site database %1 was made by a newer version of the programmer (schema %2; this one knows up to %3): update the programmer</source>
        <translation>de locatiedatabase %1 is gemaakt door een nieuwere versie van de programmer (schema %2; deze kent tot %3): werk de programmer bij</translation>
    </message>
    <message>
        <source>the snapshot was not stored: %1</source>
        <translation>de momentopname is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>the site has no snapshot %1</source>
        <translation>de locatie heeft geen momentopname %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>there is no site &quot;%1&quot; (vardex site list shows them)</source>
        <translation>er is geen locatie &quot;%1&quot; (vardex site list toont ze)</translation>
    </message>
    <message>
        <source>a password is not kept in the program&apos;s settings: leave it out of the location and put it in ~/.pgpass, where the PostgreSQL client reads it</source>
        <translation>een wachtwoord wordt niet in de instellingen van het programma bewaard: laat het weg uit de locatie en zet het in ~/.pgpass, waar de PostgreSQL-client het leest</translation>
    </message>
    <message>
        <source>the program&apos;s settings could not be written (%1)</source>
        <translation>de instellingen van het programma konden niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>the site database %1 names the scheme &apos;%2&apos;: use postgresql://USER@HOST/DATABASE, sqlite:PATH or a file</source>
        <translation>de locatiedatabase %1 noemt het schema &apos;%2&apos;: gebruik postgresql://USER@HOST/DATABASE, sqlite:PATH of een bestand</translation>
    </message>
    <message>
        <source>the %1 database driver is not installed</source>
        <translation>het databasestuurprogramma %1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>cannot open the site database %1: the folder %2 does not exist</source>
        <translation>de locatiedatabase %1 kan niet worden geopend: de map %2 bestaat niet</translation>
    </message>
    <message>
        <source>cannot open the site database %1: it is not a file</source>
        <translation>de locatiedatabase %1 kan niet worden geopend: het is geen bestand</translation>
    </message>
    <message>
        <source>cannot open the site database %1: %2</source>
        <translation>de locatiedatabase %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>a site needs a name</source>
        <translation>een locatie heeft een naam nodig</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot start or end with a space</source>
        <translation>de naam van een locatie mag niet met een spatie beginnen of eindigen</translation>
    </message>
    <message>
        <source>a site&apos;s name holds %1 characters at the most</source>
        <translation>de naam van een locatie heeft hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a site&apos;s name</source>
        <translation>&quot;%1&quot; kan geen naam van een locatie zijn</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold an invisible or control character (U+%1)</source>
        <translation>de naam van een locatie mag geen onzichtbaar teken of stuurteken bevatten (U+%1)</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold &apos;%1&apos; (its backups are kept in a folder of that name)</source>
        <translation>de naam van een locatie mag &apos;%1&apos; niet bevatten (de back-ups staan in een map met die naam)</translation>
    </message>
    <message>
        <source>there is a site &quot;%1&quot; already</source>
        <translation>er is al een locatie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not added: %2</source>
        <translation>de locatie &quot;%1&quot; is niet toegevoegd: %2</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not changed: %2</source>
        <translation>de locatie &quot;%1&quot; is niet gewijzigd: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ze is er niet meer</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not removed: %2</source>
        <translation>de locatie &quot;%1&quot; is niet verwijderd: %2</translation>
    </message>
    <message>
        <source>stands twice: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
