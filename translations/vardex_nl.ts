<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Gebruik: %1 [--port COMn=PATH]... [--time-scale F] [Qt-opties]

De Vardex Programmer %2: bewerkt het register, de instellingen en de gebeurtenissen van de centrale, bewaart
ze in bestanden en draagt ze via een seriële lijn over naar en van de centrale.

  --port COMn=PATH   COM1 tot COM4 naar een apparaat laten wijzen (een USB-adapter: --port COM2=/dev/ttyUSB0)
  --time-scale F     elke wachttijd en timer met F vermenigvuldigen (1.0 is de timing van de centrale zelf)
  --help, --version

De eigen opties van Qt (-platform, -style, ...) worden ook aanvaard. VARDEX_TIME_SCALE stelt ook de
tijdschaal in.
</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE moet een getal van %1 tot %2 zijn</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <translation>%1: onbekende optie &apos;%2&apos; (probeer --help)</translation>
    </message>
    <message>
        <source>--port takes COMn=PATH with n from 1 to 4, not &apos;%1&apos;</source>
        <translation>--port neemt COMn=PATH met n van 1 tot 4, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale neemt een getal van %1 tot %2, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>The adapter went away: </source>
        <translation>De adapter is verdwenen: </translation>
    </message>
    <message>
        <source>If on,<byte value="xd"/>
Remote access requires a &quot;#1&quot; or &quot;#2&quot;<byte value="xd"/>
Plus CODE-1 to open gate 1 or 2.</source>
        <translation>Indien aan,<byte value="xd"/>
vraagt toegang op afstand een &quot;#1&quot; of &quot;#2&quot;<byte value="xd"/>
plus CODE-1 om poort 1 of 2 te openen.</translation>
    </message>
</context>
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
        <translation>Opties:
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
  --full                  sync onder --site: eerst de hele lijst van de centrale downloaden, zoals een sync
                          zonder locatie doet (zie hieronder)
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
        <source>Sync under --site, where the site&apos;s latest phone list is a complete download, upload or sync of this
program, downloads nothing: it reads each slot it writes or empties first, and the site&apos;s list stands for
the rest (its history then gets the list the sync leaves, as a &quot;derived sync&quot;). A slot that does not hold
what that list says makes it download the whole list after all, said in one line; --full always does. What
the keypad changed since in a slot the sync does not write is not seen, and stays: a resident the file
adds whom the keypad also added since, in another slot, then stands twice, until a sync with --full or a
site backup shows it (the night&apos;s report names the residents who stand twice).

</source>
        <translation>Sync onder --site, waar de laatste telefoonlijst van de locatie een volledige download, upload of sync van
dit programma is, downloadt niets: het leest eerst elke geheugenplaats die het schrijft of leegmaakt, en de
lijst van de locatie staat voor de rest (de geschiedenis krijgt dan de lijst die de sync achterlaat, als
&quot;derived sync&quot;). Een geheugenplaats die niet bevat wat die lijst zegt, laat het toch de hele lijst
downloaden, in één regel gemeld; --full doet dat altijd. Wat het toetsenbord sindsdien heeft gewijzigd in
een geheugenplaats die de sync niet schrijft, wordt niet gezien en blijft staan: een bewoner die het bestand
toevoegt en die het toetsenbord sindsdien ook heeft toegevoegd, in een andere geheugenplaats, staat dan twee
keer, totdat een sync met --full of een locatieback-up het laat zien (het rapport van de nacht noemt de
bewoners die twee keer staan).

</translation>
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
        <translation>De back-upmap %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>communicatiefout</translation>
    </message>
    <message>
        <source>There were %1 ERROR</source>
        <translation>Aantal FOUTEN: %1</translation>
    </message>
    <message numerus="yes">
        <source>The unit announced %n record(s).</source>
        <translation>
            <numerusform>De centrale meldde %Ln record.</numerusform>
            <numerusform>De centrale meldde %Ln records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) arrived: the list is incomplete and is not taken as the unit&apos;s list.</source>
        <translation>
            <numerusform>%Ln record ontvangen: de lijst is onvolledig en wordt niet als de lijst van de centrale overgenomen.</numerusform>
            <numerusform>%Ln records ontvangen: de lijst is onvolledig en wordt niet als de lijst van de centrale overgenomen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s list did not download completely (%n record(s) arrived): nothing was written.</source>
        <translation>
            <numerusform>De lijst van de centrale is niet volledig gedownload (%Ln record ontvangen): er is niets geschreven.</numerusform>
            <numerusform>De lijst van de centrale is niet volledig gedownload (%Ln records ontvangen): er is niets geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading the phone list</source>
        <translation>Telefoonlijst wordt gedownload</translation>
    </message>
    <message>
        <source>This list came from a download that did not complete: the residents that did not arrive will be erased from the Vardex.<byte value="xd"/>
Continue?</source>
        <translation>Deze lijst is niet volledig gedownload: de bewoners die niet zijn ontvangen, worden uit de Vardex gewist.<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>the unit&apos;s list as downloaded in this session</source>
        <translation>de lijst van de centrale zoals in deze sessie gedownload</translation>
    </message>
    <message>
        <source>the newest backup of this unit (%1)</source>
        <translation>de nieuwste back-up van deze centrale (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The list has %n problem(s):</source>
        <translation>
            <numerusform>De lijst heeft %Ln probleem:</numerusform>
            <numerusform>De lijst heeft %Ln problemen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemen:</translation>
    </message>
    <message>
        <source>The record of this upload could not be kept (%1): if the program or the line dies mid-way, nothing will say what was left to write. Go on?</source>
        <translation>Het journaal van deze upload kon niet worden bijgehouden (%1): als het programma of de lijn halverwege uitvalt, is nergens vastgelegd wat er nog te schrijven was. Doorgaan?</translation>
    </message>
    <message numerus="yes">
        <source>%n added, %1 changed, %2 removed, %3 unchanged</source>
        <translation>
            <numerusform>%Ln toegevoegd, %1 gewijzigd, %2 verwijderd, %3 ongewijzigd</numerusform>
            <numerusform>%Ln toegevoegd, %1 gewijzigd, %2 verwijderd, %3 ongewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sync: %n written, %1 unchanged, %2 failed</source>
        <translation>
            <numerusform>Sync: %Ln geschreven, %1 ongewijzigd, %2 mislukt</numerusform>
            <numerusform>Sync: %Ln geschreven, %1 ongewijzigd, %2 mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (no free slot)</source>
        <translation>
            <numerusform>, %Ln weggelaten (geen vrije geheugenplaats)</numerusform>
            <numerusform>, %Ln weggelaten (geen vrije geheugenplaats)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to Write</source>
        <translation>Schrijven mislukt</translation>
    </message>
    <message>
        <source>Nothing was erased or written: the unit holds its list as before.</source>
        <translation>Er is niets gewist of geschreven: de centrale bevat haar lijst zoals voorheen.</translation>
    </message>
    <message numerus="yes">
        <source>The unit was erased and now holds %1 of the %n record(s) of the list</source>
        <translation>
            <numerusform>De centrale is gewist en bevat nu %1 van het %Ln record van de lijst</numerusform>
            <numerusform>De centrale is gewist en bevat nu %1 van de %Ln records van de lijst</numerusform>
        </translation>
    </message>
    <message>
        <source>, and perhaps the next, which was being written.</source>
        <translation>, en misschien het volgende, dat op dat moment werd geschreven.</translation>
    </message>
    <message>
        <source> The list it held before is kept in %1.</source>
        <translation> De lijst die ze eerder bevatte, is bewaard in %1.</translation>
    </message>
    <message>
        <source> The next log-on to the unit offers to finish the upload (vardex resume finishes it).</source>
        <translation> Bij de volgende aanmelding bij de centrale wordt aangeboden de upload te voltooien (vardex resume voltooit hem).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) written, %2 failed, %3 not tried</source>
        <translation>
            <numerusform>%1 van %Ln record geschreven, %2 mislukt, %3 niet geprobeerd</numerusform>
            <numerusform>%1 van %Ln records geschreven, %2 mislukt, %3 niet geprobeerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (the unit holds 1000)</source>
        <translation>
            <numerusform>, %Ln weggelaten (de centrale bevat er 1000)</numerusform>
            <numerusform>, %Ln weggelaten (de centrale bevat er 1000)</numerusform>
        </translation>
    </message>
    <message>
        <source>Finishing a cut upload</source>
        <translation>Afgebroken upload wordt voltooid</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and finish the upload again.</source>
        <translation>De centrale antwoordde niet terwijl de geheugenplaatsen werden gelezen: er is niets geschreven. Controleer de lijn en voltooi de upload opnieuw.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit.</source>
        <translation> Er is niets geschreven; het journaal blijft bewaard voor die centrale.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in this list:</source>
        <translation>
            <numerusform>%Ln geheugenplaats is zowel op het toetsenbord van de centrale als in deze lijst gewijzigd:</numerusform>
            <numerusform>%Ln geheugenplaatsen zijn zowel op het toetsenbord van de centrale als in deze lijst gewijzigd:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Write this list&apos;s version over the keypad&apos;s changes?</source>
        <translation>De versie van deze lijst over de wijzigingen op het toetsenbord schrijven?</translation>
    </message>
    <message>
        <source>Keep the unit&apos;s version of these slots and write the rest of the list?</source>
        <translation>De versie van de centrale voor deze geheugenplaatsen behouden en de rest van de lijst schrijven?</translation>
    </message>
    <message numerus="yes">
        <source>Sync writes %n of the unit&apos;s slots (nothing is erased first).</source>
        <translation>
            <numerusform>Sync schrijft %Ln geheugenplaats van de centrale (vooraf wordt niets gewist).</numerusform>
            <numerusform>Sync schrijft %Ln geheugenplaatsen van de centrale (vooraf wordt niets gewist).</numerusform>
        </translation>
    </message>
    <message>
        <source>Against %1: %2.</source>
        <translation>Vergeleken met %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed on the unit&apos;s keypad since the list was downloaded are kept.</source>
        <translation>
            <numerusform>%Ln geheugenplaats die sinds het downloaden van de lijst op het toetsenbord van de centrale is gewijzigd, blijft behouden.</numerusform>
            <numerusform>%Ln geheugenplaatsen die sinds het downloaden van de lijst op het toetsenbord van de centrale zijn gewijzigd, blijven behouden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed both on the keypad and in the list: %1.</source>
        <translation>
            <numerusform>%Ln geheugenplaats is zowel op het toetsenbord als in de lijst gewijzigd: %1.</numerusform>
            <numerusform>%Ln geheugenplaatsen zijn zowel op het toetsenbord als in de lijst gewijzigd: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list&apos;s version is written</source>
        <translation>de versie van de lijst wordt geschreven</translation>
    </message>
    <message>
        <source>the unit&apos;s version is kept</source>
        <translation>de versie van de centrale blijft behouden</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) find no free slot and are left out.</source>
        <translation>
            <numerusform>%Ln record vindt geen vrije geheugenplaats en wordt weggelaten.</numerusform>
            <numerusform>%Ln records vinden geen vrije geheugenplaats en worden weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the changed slots</source>
        <translation>Gewijzigde geheugenplaatsen worden geschreven</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list</source>
        <translation>Lijst van de centrale wordt gedownload</translation>
    </message>
    <message>
        <source> Check the line and Sync again.</source>
        <translation> Controleer de lijn en voer Sync opnieuw uit.</translation>
    </message>
    <message numerus="yes">
        <source>the unit&apos;s list just downloaded (%n record(s))</source>
        <translation>
            <numerusform>de zojuist gedownloade lijst van de centrale (%Ln record)</numerusform>
            <numerusform>de zojuist gedownloade lijst van de centrale (%Ln records)</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the table: Sync again.</source>
        <translation> De lijst van de centrale wijkt af van de tabel: voer Sync opnieuw uit.</translation>
    </message>
    <message>
        <source>Syncing the phone list</source>
        <translation>Sync van de telefoonlijst loopt</translation>
    </message>
    <message numerus="yes">
        <source>Against %1 (%n record(s)): %2.</source>
        <translation>
            <numerusform>Vergeleken met %1 (%Ln record): %2.</numerusform>
            <numerusform>Vergeleken met %1 (%Ln records): %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit already holds this list, by %1.</source>
        <translation>De centrale bevat deze lijst al, volgens %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n record(s) of this list differ from %1.</source>
        <translation>
            <numerusform>Slechts %Ln record van deze lijst wijkt af van %1.</numerusform>
            <numerusform>Slechts %Ln records van deze lijst wijken af van %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> Sync to Unit writes only the slots that differ and erases nothing.</source>
        <translation> Sync naar centrale schrijft alleen de afwijkende geheugenplaatsen en wist niets.</translation>
    </message>
    <message>
        <source>There is no download or backup of this unit to compare with.</source>
        <translation>Er is van deze centrale niets gedownload en geen back-up om mee te vergelijken.</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync naar centrale</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list first</source>
        <translation>Eerst wordt de lijst van de centrale gedownload</translation>
    </message>
    <message numerus="yes">
        <source>WriteAllData erases the unit&apos;s directory and writes the %n record(s) of this list.</source>
        <translation>
            <numerusform>WriteAllData wist het register van de centrale en schrijft het %Ln record van deze lijst.</numerusform>
            <numerusform>WriteAllData wist het register van de centrale en schrijft de %Ln records van deze lijst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Modem Transfer of this data may take <byte value="xd"/>
%1 minutes, Continue?</source>
        <translation>De overdracht van deze gegevens via de modem kan <byte value="xd"/>
%1 minuten duren. Doorgaan?</translation>
    </message>
    <message>
        <source>Estimated time %1 minutes,<byte value="xd"/>
Continue?</source>
        <translation>Geschatte tijd %1 minuten.<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>This will replace ALL numbers currently<byte value="xd"/>
stored in the Vardex, Continue?</source>
        <translation>Dit vervangt ALLE nummers die nu<byte value="xd"/>
in de Vardex zijn opgeslagen. Doorgaan?</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Sorting Addresses</source>
        <translation>Adressen sorteren</translation>
    </message>
    <message>
        <source>Erasing Current phone List</source>
        <translation>Huidige telefoonlijst wordt gewist</translation>
    </message>
    <message>
        <source>Could not clear All<byte value="xd"/>
Recheck connection</source>
        <translation>Kon niet alles wissen<byte value="xd"/>
Controleer de verbinding</translation>
    </message>
    <message>
        <source>Rewriting Phone List</source>
        <translation>Telefoonlijst wordt opnieuw geschreven</translation>
    </message>
    <message>
        <source>There was %1 error(s)</source>
        <translation>Aantal fouten: %1</translation>
    </message>
    <message>
        <source>Writing the phone list</source>
        <translation>Telefoonlijst wordt geschreven</translation>
    </message>
    <message>
        <source>The automatic backup was not written: %1</source>
        <translation>De automatische back-up is niet geschreven: %1</translation>
    </message>
    <message>
        <source>The site&apos;s history was not written: %1</source>
        <translation>De geschiedenis van de locatie is niet geschreven: %1</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>The event log arrived damaged (%1): it is shown as it came but not kept as a backup. Download it again.</source>
        <translation>Het gebeurtenissenlog is beschadigd ontvangen (%1): het wordt getoond zoals het kwam, maar niet als back-up bewaard. Download het opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) are no event</source>
        <translation>
            <numerusform>%Ln regel is geen gebeurtenis</numerusform>
            <numerusform>%Ln regels zijn geen gebeurtenis</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>de klok van de centrale kwam niet als klokregel binnen</translation>
    </message>
    <message>
        <source>Downloading the events</source>
        <translation>Gebeurtenissen worden gedownload</translation>
    </message>
    <message>
        <source>Setting the clock</source>
        <translation>Klok wordt gelijkgezet</translation>
    </message>
    <message>
        <source>The unit did not confirm the new time; it may still show the old one.</source>
        <translation>De centrale bevestigde de nieuwe tijd niet; ze toont misschien nog de oude.</translation>
    </message>
    <message>
        <source>the unit refused the PIN. Check it and try again.</source>
        <translation>de centrale weigerde de pincode. Controleer hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>the unit was still logged on from an earlier session (a program that ended without logging off); it has been logged off now: log on again.</source>
        <translation>de centrale was nog aangemeld uit een eerdere sessie (een programma dat eindigde zonder af te melden); ze is nu afgemeld: meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>the unit did not answer the PIN. Check the cable and the unit&apos;s power, then try again.</source>
        <translation>de centrale antwoordde niet op de pincode. Controleer de kabel en de voeding van de centrale en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>the unit answered the PIN with &quot;%1&quot;, not OK or Error: it may still be sending an earlier reply, or a modem is on the line (log on through the modem). Try again.</source>
        <translation>de centrale antwoordde op de pincode met &quot;%1&quot;, niet met OK of Error: misschien stuurt ze nog een eerder antwoord, of er zit een modem op de lijn (meld u aan via de modem). Probeer het opnieuw.</translation>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s)</source>
        <translation>
            <numerusform>%1 regel</numerusform>
            <numerusform>%1 regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 line(s)</source>
        <translation>
            <numerusform>%1 van ongeveer %2 regel</numerusform>
            <numerusform>%1 van ongeveer %2 regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 line(s)</source>
        <translation>
            <numerusform>%1 van %2 regel</numerusform>
            <numerusform>%1 van %2 regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 event(s)</source>
        <translation>
            <numerusform>%1 gebeurtenis</numerusform>
            <numerusform>%1 gebeurtenissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 event(s)</source>
        <translation>
            <numerusform>%1 van ongeveer %2 gebeurtenis</numerusform>
            <numerusform>%1 van ongeveer %2 gebeurtenissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 event(s)</source>
        <translation>
            <numerusform>%1 van %2 gebeurtenis</numerusform>
            <numerusform>%1 van %2 gebeurtenissen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 site(s)</source>
        <translation>
            <numerusform>%1 locatie</numerusform>
            <numerusform>%1 locaties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 site(s)</source>
        <translation>
            <numerusform>%1 van ongeveer %2 locatie</numerusform>
            <numerusform>%1 van ongeveer %2 locaties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 site(s)</source>
        <translation>
            <numerusform>%1 van %2 locatie</numerusform>
            <numerusform>%1 van %2 locaties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 record(s)</source>
        <translation>
            <numerusform>%1 record</numerusform>
            <numerusform>%1 records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 record(s)</source>
        <translation>
            <numerusform>%1 van ongeveer %2 record</numerusform>
            <numerusform>%1 van ongeveer %2 records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 record(s)</source>
        <translation>
            <numerusform>%1 van %2 record</numerusform>
            <numerusform>%1 van %2 records</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, nog %1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay1</source>
        <translation>Globale poortcodes, relais 1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay2</source>
        <translation>Globale poortcodes, relais 2</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay3</source>
        <translation>Globale poortcodes, relais 3</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay1</source>
        <translation>Poortcodes inkomende oproepen, relais 1</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay2</source>
        <translation>Poortcodes inkomende oproepen, relais 2</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay3</source>
        <translation>Poortcodes inkomende oproepen, relais 3</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay1</source>
        <translation>Poortcodes snelkeuzetoetsen, relais 1</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay2</source>
        <translation>Poortcodes snelkeuzetoetsen, relais 2</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay3</source>
        <translation>Poortcodes snelkeuzetoetsen, relais 3</translation>
    </message>
    <message>
        <source>The unit did not answer the read: the boxes keep their values.</source>
        <translation>De centrale antwoordde niet bij het lezen: de vakken behouden hun waarden.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where %1 and OK belong: the boxes keep their values.</source>
        <translation>
            <numerusform>Het antwoord van de centrale had %Ln regel waar %1 regels en OK horen: de vakken behouden hun waarden.</numerusform>
            <numerusform>Het antwoord van de centrale had %Ln regels waar %1 regels en OK horen: de vakken behouden hun waarden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (line %1): the boxes keep their values.</source>
        <translation>Het antwoord van de centrale was beschadigd (regel %1): de vakken behouden hun waarden.</translation>
    </message>
    <message>
        <source>Reading the gate codes</source>
        <translation>Poortcodes worden gelezen</translation>
    </message>
    <message>
        <source>Reading the parameters</source>
        <translation>Parameters worden gelezen</translation>
    </message>
    <message>
        <source>Reading all settings</source>
        <translation>Alle instellingen worden gelezen</translation>
    </message>
    <message>
        <source>Reading the messages</source>
        <translation>Berichten worden gelezen</translation>
    </message>
    <message>
        <source>The unit did not answer: the messages were not read.</source>
        <translation>De centrale antwoordde niet: de berichten zijn niet gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where 10 messages and OK belong: the messages were not read.</source>
        <translation>
            <numerusform>Het antwoord van de centrale had %Ln regel waar 10 berichten en OK horen: de berichten zijn niet gelezen.</numerusform>
            <numerusform>Het antwoord van de centrale had %Ln regels waar 10 berichten en OK horen: de berichten zijn niet gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (message %1): the messages were not read.</source>
        <translation>Het antwoord van de centrale was beschadigd (bericht %1): de berichten zijn niet gelezen.</translation>
    </message>
    <message>
        <source>Nothing was written: these boxes hold no gate code (it starts with a digit): %1</source>
        <translation>Er is niets geschreven: deze vakken bevatten geen poortcode (die begint met een cijfer): %1</translation>
    </message>
    <message>
        <source>Writing the gate codes</source>
        <translation>Poortcodes worden geschreven</translation>
    </message>
    <message>
        <source>There were %1 Errors</source>
        <translation>Aantal fouten: %1</translation>
    </message>
    <message>
        <source>Writing the messages</source>
        <translation>Berichten worden geschreven</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no gate code (it starts with a digit)</source>
        <translation>%1: &quot;%2&quot; is geen poortcode (die begint met een cijfer)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; is geen geheel getal van %3 tot %4</translation>
    </message>
    <message>
        <source>Writing the parameters</source>
        <translation>Parameters worden geschreven</translation>
    </message>
    <message>
        <source>There was an Error</source>
        <translation>Er is een fout opgetreden</translation>
    </message>
    <message>
        <source>Changing the PIN</source>
        <translation>Pincode wordt gewijzigd</translation>
    </message>
    <message>
        <source>ERROR in Programming</source>
        <translation>FOUT bij het programmeren</translation>
    </message>
    <message>
        <source>The new PIN could not be remembered: %1</source>
        <translation>De nieuwe pincode kon niet worden onthouden: %1</translation>
    </message>
    <message>
        <source>NEW PIN Programmed</source>
        <translation>NIEUWE pincode geprogrammeerd</translation>
    </message>
    <message>
        <source>(the write was verified; the final check got no matching answer)</source>
        <translation>(het schrijven is geverifieerd; de laatste controle kreeg geen passend antwoord)</translation>
    </message>
    <message>
        <source>a backslash in a text is \&quot; or \\ only</source>
        <translation>een backslash in een tekst is alleen \&quot; of \\</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>de tekst heeft geen sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>something follows the closing quote</source>
        <translation>er volgt iets na het sluitende aanhalingsteken</translation>
    </message>
    <message>
        <source>is %1 characters long; the unit holds %2</source>
        <translation>is %1 tekens lang; de centrale bewaart er maximaal %2</translation>
    </message>
    <message>
        <source>holds &apos;%1&apos;, which the unit cannot show</source>
        <translation>bevat &apos;%1&apos;, dat de centrale niet kan tonen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gate code: up to 4 digits, &quot;&quot; for none</source>
        <translation>&quot;%1&quot; is geen poortcode: tot 4 cijfers, &quot;&quot; voor geen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>&quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; is geen geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>&quot;%1&quot; is noch yes noch no</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: a setting is name = value</source>
        <translation>&quot;%1&quot; kan niet worden gelezen: een instelling is naam = waarde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of this unit</source>
        <translation>&quot;%1&quot; is geen instelling van deze centrale</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 staat er twee keer (eerst op regel %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be read</source>
        <translation>Geheugenplaats %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Slot %1 does not hold what the site&apos;s latest list says (the keypad changed it since, or this is not that unit)</source>
        <translation>Geheugenplaats %1 bevat niet wat de laatste lijst van de locatie zegt (het toetsenbord heeft hem sindsdien gewijzigd, of dit is niet die centrale)</translation>
    </message>
    <message>
        <source>%1: the unit&apos;s whole list is downloaded.</source>
        <translation>%1: de hele lijst van de centrale wordt gedownload.</translation>
    </message>
    <message>
        <source>The site&apos;s history cannot be read (%1)</source>
        <translation>De geschiedenis van de locatie kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The site&apos;s latest list is a %1, not a complete download, upload or sync</source>
        <translation>De laatste lijst van de locatie komt uit %1, niet uit volledig downloaden, een volledige upload of sync</translation>
    </message>
    <message>
        <source>The site&apos;s latest list has a record without its slot</source>
        <translation>De laatste lijst van de locatie heeft een record zonder geheugenplaats</translation>
    </message>
    <message>
        <source>The unit does not look like the site&apos;s latest list (%1)</source>
        <translation>De centrale lijkt niet op de laatste lijst van de locatie (%1)</translation>
    </message>
    <message>
        <source>The unit&apos;s slots could not be read</source>
        <translation>De geheugenplaatsen van de centrale konden niet worden gelezen</translation>
    </message>
    <message>
        <source>An upload to %1 was cut and is not finished</source>
        <translation>Een upload naar %1 is afgebroken en niet voltooid</translation>
    </message>
    <message>
        <source>Reading the slots Sync writes</source>
        <translation>Geheugenplaatsen die Sync schrijft worden gelezen</translation>
    </message>
    <message numerus="yes">
        <source>the site&apos;s latest list (%1 records; the %n slot(s) to write read from the unit)</source>
        <translation>
            <numerusform>de laatste lijst van de locatie (%1 records; de %Ln te schrijven geheugenplaats gelezen uit de centrale)</numerusform>
            <numerusform>de laatste lijst van de locatie (%1 records; de %Ln te schrijven geheugenplaatsen gelezen uit de centrale)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n slot(s) read could tell it apart</source>
        <translation>
            <numerusform>slechts %1 van %Ln gelezen geheugenplaats onderscheidend</numerusform>
            <numerusform>slechts %1 van %Ln gelezen geheugenplaatsen onderscheidend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n slot(s) read differ</source>
        <translation>
            <numerusform>%1 van %Ln gelezen geheugenplaats afwijkend</numerusform>
            <numerusform>%1 van %Ln gelezen geheugenplaatsen afwijkend</numerusform>
        </translation>
    </message>
    <message>
        <source>the modem line to %1</source>
        <translation>de modemlijn naar %1</translation>
    </message>
    <message>
        <source>The unit on %1 is not the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>De centrale op %1 is niet die waarop de upload naar %2 van %3 is afgebroken (%4).</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>Van de centrale op %1 is niet te zeggen of het die is waarop de upload naar %2 van %3 is afgebroken (%4).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>De map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source> Finish it?</source>
        <translation> Voltooien?</translation>
    </message>
    <message numerus="yes">
        <source>An upload to %1 was cut at record %2 of %n on %3.</source>
        <translation>
            <numerusform>Een upload naar %1 is op %3 afgebroken bij record %2 van %Ln.</numerusform>
            <numerusform>Een upload naar %1 is op %3 afgebroken bij record %2 van %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a list. Nothing is finished from it; check the unit&apos;s list and write it again. The journal is kept at %3 (remove it once the unit is right).</source>
        <translation>Een upload naar %1 is afgebroken en het journaal ervan is beschadigd%2: de centrale kan een halve lijst bevatten. Er wordt niets van voltooid; controleer de lijst van de centrale en schrijf die opnieuw. Het journaal staat in %3 (verwijder het zodra de centrale klopt).</translation>
    </message>
    <message numerus="yes">
        <source> %n more damaged journal(s) are kept beside it.</source>
        <translation>
            <numerusform> Nog %Ln beschadigd journaal wordt ernaast bewaard.</numerusform>
            <numerusform> Nog %Ln beschadigde journalen worden ernaast bewaard.</numerusform>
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
        <translation>staat twee keer: %1</translation>
    </message>
</context>
<context>
    <name>vardex::BackupAllWindow</name>
    <message>
        <source>Backing up every site</source>
        <translation>Back-up van alle locaties</translation>
    </message>
    <message>
        <source>Progress of every site&apos;s backup</source>
        <translation>Voortgang van de back-up per locatie</translation>
    </message>
    <message>
        <source>Sites backed up</source>
        <translation>Geback-upte locaties</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Stop the backups</source>
        <translation>De back-ups stoppen</translation>
    </message>
    <message>
        <source>Ends the batch: the backups under way log their units off, no other site is begun</source>
        <translation>Beëindigt de reeks: de lopende back-ups melden hun centrales af, er wordt geen andere locatie begonnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close; the backups go on</source>
        <translation>Sluiten; de back-ups gaan door</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Backing up every site...</source>
        <translation>Back-up van alle locaties...</translation>
    </message>
    <message>
        <source>Stopping: the backups under way log their units off...</source>
        <translation>Stoppen: de lopende back-ups melden hun centrales af...</translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation>%1: %2 records</translation>
    </message>
    <message>
        <source>%1: FAILED: %2</source>
        <translation>%1: MISLUKT: %2</translation>
    </message>
    <message>
        <source>No site was backed up.</source>
        <translation>Er is geen locatie geback-upt.</translation>
    </message>
    <message>
        <source>Back up all was stopped: %1 site(s) backed up, %2 not.</source>
        <translation>Alles back-uppen is gestopt: %1 locatie(s) geback-upt, %2 niet.</translation>
    </message>
    <message>
        <source>Back up all: %1 site(s) backed up, %2 failed.</source>
        <translation>Alles back-uppen: %1 locatie(s) geback-upt, %2 mislukt.</translation>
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
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Vardex (*.csv)</source>
        <translation>Vardex (*.csv)</translation>
    </message>
    <message>
        <source>Spreadsheet CSV (*.csv;*.txt)</source>
        <translation>Spreadsheet-CSV (*.csv;*.txt)</translation>
    </message>
    <message>
        <source>Vardex settings text(*.txt)</source>
        <translation>Vardex-instellingentekst (*.txt)</translation>
    </message>
    <message>
        <source>VardexParameters(*.sys)</source>
        <translation>Vardex-parameterbestand (*.sys)</translation>
    </message>
    <message>
        <source>VardexEvents(*.Evt)</source>
        <translation>Vardex-gebeurtenissen (*.Evt)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Look before you write</source>
        <translation>Eerst kijken, dan schrijven</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first</source>
        <translation>Eerst de lijst van de centrale downloaden en een back-up bewaren</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryEditor</name>
    <message>
        <source>must enter a name or number<byte value="xd"/>
without a space as a first character<byte value="xd"/>
start characters may be:<byte value="xd"/>
 A-Z or a-z or 0-9</source>
        <translation>voer een naam of nummer in<byte value="xd"/>
zonder spatie als eerste teken<byte value="xd"/>
eerste tekens mogen zijn:<byte value="xd"/>
 A-Z of a-z of 0-9</translation>
    </message>
    <message>
        <source>No record shown; %1 records</source>
        <translation>Geen record getoond; %1 records</translation>
    </message>
    <message>
        <source>Deleting the record</source>
        <translation>Het record wordt verwijderd</translation>
    </message>
    <message>
        <source>Delete of record %1</source>
        <translation>Verwijdering van record %1</translation>
    </message>
    <message>
        <source>A new record; %1 records</source>
        <translation>Een nieuw record; %1 records</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Record %1 van %2</translation>
    </message>
    <message>
        <source>Must enter a number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Numbers Only</source>
        <translation>Alleen getallen</translation>
    </message>
    <message>
        <source>Must enter a Room Number</source>
        <translation>Voer een woningnummer in</translation>
    </message>
    <message>
        <source>Storing the record</source>
        <translation>Het record wordt opgeslagen</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: clear Find to store the changes typed here, or Undo them and select the record to change among those shown.</source>
        <translation>Het record in de editor staat niet tussen de records die Zoeken toont: wis Zoeken om de hier getypte wijzigingen op te slaan, of draai ze terug met Herstel en selecteer het te wijzigen record tussen de getoonde.</translation>
    </message>
    <message>
        <source>RoomNumber exist, Continue?</source>
        <translation>RoomNumber bestaat al, doorgaan?</translation>
    </message>
    <message>
        <source>Phone list limit=1000 max.</source>
        <translation>Limiet telefoonlijst=1000 max.</translation>
    </message>
    <message>
        <source>Could Not Assign a new addr</source>
        <translation>Kon geen nieuw addr toewijzen</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nieuw record</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Bewerking van record %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; written to the unit (slot %2).</source>
        <translation>&quot;%1&quot; naar de centrale geschreven (geheugenplaats %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written to the unit (slot %2): the list holds the change.</source>
        <translation>&quot;%1&quot; is niet naar de centrale geschreven (geheugenplaats %2): de lijst bevat de wijziging.</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: select the record to erase among them.</source>
        <translation>Het record in de editor staat niet tussen de records die Zoeken toont: selecteer daartussen het record dat moet worden gewist.</translation>
    </message>
    <message>
        <source>, room %1</source>
        <translation>, woning %1</translation>
    </message>
    <message>
        <source>Erase Current record<byte value="xd"/>
</source>
        <translation>Huidig record wissen<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; van de centrale gewist (geheugenplaats %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; is niet van de centrale gewist (geheugenplaats %2).</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryHistory</name>
    <message>
        <source>The phone list has changed since (a download or an open): there is nothing more to undo.</source>
        <translation>De telefoonlijst is sindsdien gewijzigd (een download of het openen van een bestand): er valt niets meer ongedaan te maken.</translation>
    </message>
    <message>
        <source>%1 undone in this list.</source>
        <translation>%1 ongedaan gemaakt in deze lijst.</translation>
    </message>
    <message>
        <source>%1 redone in this list.</source>
        <translation>%1 opnieuw uitgevoerd in deze lijst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was also written to the unit, which cannot be written now (that takes a log-on, &quot;Write Each Change&quot; ticked and a list that mirrors the unit).<byte value="xd"/>
%2 it in this list only? The unit keeps what it holds until the list is written to it (Sync).</source>
        <translation>&quot;%1&quot; is ook naar de centrale geschreven, die nu niet kan worden geschreven (daarvoor zijn een aanmelding, &quot;Elke wijziging schrijven&quot; aangevinkt en een lijst die de centrale weerspiegelt nodig).<byte value="xd"/>
Alleen in deze lijst %2? De centrale houdt wat ze bevat tot de lijst ernaar wordt geschreven (Sync).</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>%1 undone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>%1 alleen in deze lijst ongedaan gemaakt: de centrale houdt wat ze bevat tot Sync.</translation>
    </message>
    <message>
        <source>%1 redone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>%1 alleen in deze lijst opnieuw uitgevoerd: de centrale houdt wat ze bevat tot Sync.</translation>
    </message>
    <message>
        <source>Undoing</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redoing</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>%1 undone: %2 slot(s) of the unit written back, %3 failed.</source>
        <translation>%1 ongedaan gemaakt: %2 geheugenplaats(en) van de centrale teruggeschreven, %3 mislukt.</translation>
    </message>
    <message>
        <source>%1 redone: %2 slot(s) of the unit written again, %3 failed.</source>
        <translation>%1 opnieuw uitgevoerd: %2 geheugenplaats(en) van de centrale opnieuw geschreven, %3 mislukt.</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryModel</name>
    <message>
        <source>Changed since the last download or open (it was empty)</source>
        <translation>Gewijzigd sinds de laatste download of het laatste openen (was leeg)</translation>
    </message>
    <message>
        <source>Changed since the last download or open (it was &quot;%1&quot;)</source>
        <translation>Gewijzigd sinds de laatste download of het laatste openen (was &quot;%1&quot;)</translation>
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
        <translation>Geheugenplaatsen van de centrale worden gelezen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Its journal is kept for that unit: log on to it to finish the upload.</source>
        <translation><byte value="xd"/>
Het journaal blijft bewaard voor die centrale: meld u daarbij aan om de upload te voltooien.</translation>
    </message>
    <message>
        <source>An upload to %1 is unfinished, and the unit&apos;s slots could not be read to tell whether it was to this unit: log on again to finish it.</source>
        <translation>Een upload naar %1 is niet voltooid, en de geheugenplaatsen van de centrale konden niet worden gelezen om te bepalen of die voor deze centrale was: meld u opnieuw aan om hem te voltooien.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Finish the upload on the unit on this port all the same? Only if you know it is that unit: its list is written to it.</source>
        <translation><byte value="xd"/>
De upload toch voltooien op de centrale op deze poort? Alleen als u weet dat het die centrale is: de lijst van de upload wordt erop geschreven.</translation>
    </message>
    <message>
        <source>The unfinished upload was to %1, not to the unit on this port (%2): log on through its port to finish it.</source>
        <translation>De niet-voltooide upload was naar %1, niet naar de centrale op deze poort (%2): meld u via haar poort aan om hem te voltooien.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The table then holds the list the upload was writing, in place of the one it holds now.</source>
        <translation><byte value="xd"/>
De tabel bevat dan de lijst die de upload schreef, in plaats van de lijst die ze nu bevat.</translation>
    </message>
    <message>
        <source>Sync was stopped. </source>
        <translation>Sync is gestopt. </translation>
    </message>
    <message>
        <source> Every other slot holds what it held: Sync again to finish.</source>
        <translation> Elke andere geheugenplaats bevat wat ze bevatte: voer Sync opnieuw uit om te voltooien.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>er is niets geschreven</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Klaar. %1</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>the table is as it was</source>
        <translation>de tabel is zoals ze was</translation>
    </message>
    <message>
        <source>Done. %1 record(s) read from the unit.</source>
        <translation>Klaar. %1 record(s) van de centrale gelezen.</translation>
    </message>
    <message>
        <source>GetData: %1 record(s) read, %2 damaged line(s); the list is not the unit&apos;s whole list.</source>
        <translation>GetData: %1 record(s) gelezen, %2 beschadigde regel(s); de lijst is niet de hele lijst van de centrale.</translation>
    </message>
    <message>
        <source>WriteAllData was stopped</source>
        <translation>WriteAllData is gestopt</translation>
    </message>
    <message>
        <source>WriteAllData was stopped. </source>
        <translation>WriteAllData is gestopt. </translation>
    </message>
    <message>
        <source>WriteAllData did not complete: %1</source>
        <translation>WriteAllData is niet voltooid: %1</translation>
    </message>
</context>
<context>
    <name>vardex::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>There are no backups yet: every complete GetData keeps one.</source>
        <translation>Er zijn nog geen back-ups: elke volledige GetData bewaart er een.</translation>
    </message>
    <message>
        <source>%1   %2   %3 records%4</source>
        <translation>%1   %2   %3 records%4</translation>
    </message>
    <message>
        <source> (before an upload)</source>
        <translation> (vóór een upload)</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 problem(s):<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Open it anyway?</source>
        <translation>&quot;%1&quot; heeft %2 probleem(en):<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Toch openen?</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import van %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>Saved to %1. Record %2 holds a comma, which the file keeps as &quot;%3C&quot;: this program reads it back as the comma, older programs show &quot;%3C&quot;.</source>
        <translation>Opgeslagen in %1. Record %2 bevat een komma, die het bestand bewaart als &quot;%3C&quot;: dit programma leest die terug als komma, oudere programma&apos;s tonen &quot;%3C&quot;.</translation>
    </message>
</context>
<context>
    <name>vardex::DoorChart</name>
    <message>
        <source>Door openings per day</source>
        <translation>Deuropeningen per dag</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Geen gebeurtenissen</translation>
    </message>
    <message>
        <source>%1 day(s) from %2 to %3; the most, %4, on %5</source>
        <translation>%1 dag(en) van %2 tot %3; de meeste, %4, op %5</translation>
    </message>
</context>
<context>
    <name>vardex::EventsController</name>
    <message>
        <source>Down Load</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>the event list is as it was</source>
        <translation>de gebeurtenissenlijst is zoals ze was</translation>
    </message>
    <message>
        <source>Done: the unit&apos;s log holds no events</source>
        <translation>Klaar: het log van de centrale bevat geen gebeurtenissen</translation>
    </message>
    <message>
        <source>No events have been downloaded yet; nothing was saved.</source>
        <translation>Er zijn nog geen gebeurtenissen gedownload; er is niets opgeslagen.</translation>
    </message>
</context>
<context>
    <name>vardex::EventsPage</name>
    <message>
        <source>Down Load</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Load Data|Load Event Data From Vardex</source>
        <translation>Gegevens laden|Gebeurtenissen laden uit de Vardex</translation>
    </message>
    <message>
        <source>Set_time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Set the Vardex Time</source>
        <translation>De tijd van de Vardex instellen</translation>
    </message>
    <message>
        <source> Time </source>
        <translation> Tijd </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Vardex&apos;s</source>
        <translation>Vardex</translation>
    </message>
    <message>
        <source>Loaded At</source>
        <translation>Geladen op</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Vardex&apos;s time</source>
        <translation>Tijd van de Vardex</translation>
    </message>
    <message>
        <source>Vardex&apos;s date</source>
        <translation>Datum van de Vardex</translation>
    </message>
    <message>
        <source>Loaded at time</source>
        <translation>Tijd van laden</translation>
    </message>
    <message>
        <source>Loaded at date</source>
        <translation>Datum van laden</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
</context>
<context>
    <name>vardex::HelpWindow</name>
    <message>
        <source>Vardex Programmer Help</source>
        <translation>Help bij Vardex Programmer</translation>
    </message>
    <message>
        <source>The help pages were not found: they are installed in share/vardex-programmer/help beside the program&apos;s folder.</source>
        <translation>De helppagina&apos;s zijn niet gevonden: ze worden geïnstalleerd in share/vardex-programmer/help naast de map van het programma.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>vardex::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>T&amp;aal</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>De taal van het venster, vanaf de volgende start</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systeemtaal</translation>
    </message>
    <message>
        <source>From the next start the window speaks the system&apos;s language.</source>
        <translation>Vanaf de volgende start spreekt het venster de taal van het systeem.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Vanaf de volgende start spreekt het venster %1.</translation>
    </message>
</context>
<context>
    <name>vardex::LogOnController</name>
    <message>
        <source>Log On</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Log On waits for the operation under way to end.</source>
        <translation>Aanmelden wacht tot de lopende bewerking klaar is.</translation>
    </message>
    <message>
        <source>Loging on Please Wait</source>
        <translation>Aanmelden, even geduld</translation>
    </message>
    <message>
        <source>Serial Communication Error<byte value="xd"/>
</source>
        <translation>Fout in seriële communicatie<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No Reponse from Vardex</source>
        <translation>Geen antwoord van de Vardex</translation>
    </message>
    <message>
        <source>Failed to connect<byte value="xd"/>
Remotely<byte value="xd"/>
</source>
        <translation>Verbinden op afstand<byte value="xd"/>
mislukt<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
Check PIN</source>
        <translation>Verbinden mislukt<byte value="xd"/>
Controleer de pincode</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
</source>
        <translation>Verbinden mislukt<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
The Vardex took the PIN but did not confirm the log-on; try again.</source>
        <translation>Verbinden mislukt<byte value="xd"/>
De Vardex aanvaardde de pincode maar bevestigde het aanmelden niet; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the serial server closed the connection (or the network dropped it). Check the server and the network, then log on again.</source>
        <translation>De verbinding met %1 is verbroken: de seriële server sloot de verbinding (of het netwerk verbrak ze). Controleer de server en het netwerk en meld u dan opnieuw aan.</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the device went away. Check the adapter and its cable, then log on again.</source>
        <translation>De verbinding met %1 is verbroken: het apparaat is verdwenen. Controleer de adapter en de kabel en meld u dan opnieuw aan.</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Checking the line</source>
        <translation>Lijn wordt gecontroleerd</translation>
    </message>
    <message>
        <source>Off line: the keep-alive could not be sent (%1)</source>
        <translation>Offline: het keep-alive-signaal kon niet worden verzonden (%1)</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Andere poort...</translation>
    </message>
    <message>
        <source>Other port... (%1)</source>
        <translation>Andere poort... (%1)</translation>
    </message>
    <message>
        <source>Serial Communication Error</source>
        <translation>Fout in seriële communicatie</translation>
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
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nieuw|Een nieuw bestand maken</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Openen|Een bestand openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Opslaan|Het huidige bestand opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Opslaan als|Het huidige bestand onder een andere naam opslaan</translation>
    </message>
    <message>
        <source>&amp;Import from Spreadsheet...</source>
        <translation>&amp;Importeren uit spreadsheet...</translation>
    </message>
    <message>
        <source>Import from Spreadsheet|Read a phone list saved as CSV by a spreadsheet</source>
        <translation>Importeren uit spreadsheet|Een telefoonlijst lezen die een spreadsheet als CSV heeft opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Back-up terugzetten...</translation>
    </message>
    <message>
        <source>Restore Backup|Open a phone list kept automatically from a unit</source>
        <translation>Back-up terugzetten|Een telefoonlijst openen die automatisch van een centrale is bewaard</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Afsluiten|Het programma afsluiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Knippen|Knipt de selectie en zet die op het klembord</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopiëren|Kopieert de selectie en zet die op het klembord</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Plakken|Voegt de inhoud van het klembord in</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo|Undo the last change of the phone list (an edit, a delete, an import)</source>
        <translation>Ongedaan maken|De laatste wijziging van de telefoonlijst ongedaan maken (een bewerking, een verwijdering, een import)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Redo|Do again the change of the phone list last undone</source>
        <translation>Opnieuw uitvoeren|De laatst ongedaan gemaakte wijziging van de telefoonlijst opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find|Show only the residents whose name, room or phone holds a text</source>
        <translation>Zoeken|Alleen de bewoners tonen van wie naam, woning of telefoon een tekst bevat</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Over|Toont programma-informatie, versienummer en copyright</translation>
    </message>
    <message>
        <source>Vardex Programmer &amp;Help</source>
        <translation>Vardex Programmer-&amp;help</translation>
    </message>
    <message>
        <source>Help|What each page does, the log-on, Sync, sites and the command line</source>
        <translation>Help|Wat elke pagina doet, het aanmelden, Sync, locaties en de opdrachtregel</translation>
    </message>
    <message>
        <source>Display Phone list Page</source>
        <translation>Telefoonlijstpagina tonen</translation>
    </message>
    <message>
        <source>P&amp;arameter</source>
        <translation>&amp;Parameters</translation>
    </message>
    <message>
        <source>Display Parameter Page</source>
        <translation>Parameterpagina tonen</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Gebeurtenissen</translation>
    </message>
    <message>
        <source>Display Event Page</source>
        <translation>Gebeurtenissenpagina tonen</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Volgende pagina</translation>
    </message>
    <message>
        <source>Next Page|Show the next page</source>
        <translation>Volgende pagina|De volgende pagina tonen</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Vo&amp;rige pagina</translation>
    </message>
    <message>
        <source>Previous Page|Show the previous page</source>
        <translation>Vorige pagina|De vorige pagina tonen</translation>
    </message>
    <message>
        <source>&amp;Log On</source>
        <translation>&amp;Aanmelden</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Andere poort...</translation>
    </message>
    <message>
        <source>Other port|Choose a serial port by its device, maker or serial number</source>
        <translation>Andere poort|Een seriële poort kiezen op apparaat, fabrikant of serienummer</translation>
    </message>
    <message>
        <source>Serial &amp;Trace</source>
        <translation>&amp;Seriële trace</translation>
    </message>
    <message>
        <source>Serial Trace|Show the bytes sent to and received from the unit</source>
        <translation>Seriële trace|De bytes tonen die naar de centrale zijn verzonden en ervan zijn ontvangen</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Locaties...</translation>
    </message>
    <message>
        <source>Sites|The buildings you look after: open one, see its history, find a resident</source>
        <translation>Locaties|De gebouwen die u beheert: open er een, bekijk de geschiedenis, zoek een bewoner</translation>
    </message>
    <message>
        <source>phonelist</source>
        <translation>Telefoonlijst</translation>
    </message>
    <message>
        <source>Phonelist</source>
        <translation>Telefoonlijst</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Opdrachten voor bestanden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Bewerkingsopdrachten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>Ve&amp;rbinden</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Poort</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Phone List Page</source>
        <translation>Telefoonlijstpagina</translation>
    </message>
    <message>
        <source>Parameter Setting Page</source>
        <translation>Parameterpagina</translation>
    </message>
    <message>
        <source>Event display Page</source>
        <translation>Gebeurtenissenpagina</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>Offline</translation>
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
        <translation>S&amp;ync naar centrale</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>&amp;Read All</translation>
    </message>
    <message>
        <source>&amp;Down Load</source>
        <translation>&amp;Downloaden</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Record verwijderen</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Record bewerken</translation>
    </message>
</context>
<context>
    <name>vardex::OnlineAnimation</name>
    <message>
        <source>On-line indicator</source>
        <translation>Online-indicator</translation>
    </message>
</context>
<context>
    <name>vardex::PhonePage</name>
    <message>
        <source>Download ticks</source>
        <translation>Downloadvoortgang</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>name, room or phone</source>
        <translation>naam, woning of telefoon</translation>
    </message>
    <message>
        <source>Show only the residents whose name, room or phone holds this</source>
        <translation>Alleen de bewoners tonen van wie naam, woning of telefoon dit bevat</translation>
    </message>
    <message>
        <source>Phone List</source>
        <translation>Telefoonlijst</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>|Retrive All Vardex data</source>
        <translation>|Alle gegevens van de Vardex ophalen</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync naar centrale</translation>
    </message>
    <message>
        <source>|Write only the records that differ from the unit&apos;s; nothing is erased first</source>
        <translation>|Alleen de records schrijven die afwijken van die van de centrale; er wordt vooraf niets gewist</translation>
    </message>
    <message>
        <source>Write Each Change</source>
        <translation>Elke wijziging schrijven</translation>
    </message>
    <message>
        <source>Receive log</source>
        <translation>Ontvangstlog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Client&apos;s Name|Client&apos;s Name (16 charactor max.)</source>
        <translation>Naam bewoner|Naam van de bewoner (max. 16 tekens)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Woning</translation>
    </message>
    <message>
        <source>Client&apos;s Room #|Room / Unit Number (4 digits max.)</source>
        <translation>Woning bewoner|Woningnummer (max. 4 cijfers)</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Client&apos;s Phone #|Telephone Number (16 digits max.)</source>
        <translation>Telefoon bewoner|Telefoonnummer (max. 16 cijfers)</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>codes</translation>
    </message>
    <message>
        <source>Relay 1 Code|Relay 1 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 1|Poortcode van relais 1 (max. 4 cijfers)</translation>
    </message>
    <message>
        <source>Relay 2 Code|Relay 2 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 2|Poortcode van relais 2 (max. 4 cijfers)</translation>
    </message>
    <message>
        <source>Realy 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 3|Poortcode van relais 3 (max. 4 cijfers)</translation>
    </message>
    <message>
        <source>Relay 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 3|Poortcode van relais 3 (max. 4 cijfers)</translation>
    </message>
    <message>
        <source>Record # </source>
        <translation>Record nr. </translation>
    </message>
    <message>
        <source>of</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Record 0 of 0</source>
        <translation>Record 0 van 0</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Record navigator</source>
        <translation>Recordnavigatie</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Eerste record</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorig record</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Volgend record</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Laatste record</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Record invoegen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Record verwijderen</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>%1 of %2 records shown</source>
        <translation>%1 van %2 records getoond</translation>
    </message>
</context>
<context>
    <name>vardex::PortFinder</name>
    <message>
        <source>Other port</source>
        <translation>Andere poort</translation>
    </message>
    <message>
        <source>Serial ports on this computer:</source>
        <translation>Seriële poorten op deze computer:</translation>
    </message>
    <message>
        <source>Serial ports on this computer</source>
        <translation>Seriële poorten op deze computer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-id</translation>
    </message>
    <message>
        <source>Stable path</source>
        <translation>Vast pad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;Device path, or a serial server&apos;s address:</source>
        <translation>&amp;Apparaatpad, of het adres van een seriële server:</translation>
    </message>
    <message>
        <source>Device path, or a serial server&apos;s address</source>
        <translation>Apparaatpad, of het adres van een seriële server</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0, tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>/dev/ttyUSB0, tcp://HOST:PORT of rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>A serial device server on the building&apos;s network: tcp:// for raw TCP, rfc2217:// for Telnet with port control (the line is set to 9600 8N2)</source>
        <translation>Een seriële apparaatserver op het netwerk van het gebouw: tcp:// voor ruwe TCP, rfc2217:// voor Telnet met poortbesturing (de lijn wordt op 9600 8N2 gezet)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>vardex::SerialTraceWindow</name>
    <message>
        <source>Serial Trace</source>
        <translation>Seriële trace</translation>
    </message>
    <message>
        <source>Bytes sent and received</source>
        <translation>Verzonden en ontvangen bytes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>vardex::SiteEventsWindow</name>
    <message>
        <source>Events of %1</source>
        <translation>Gebeurtenissen van %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Woning:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relais:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Woning</translation>
    </message>
    <message>
        <source>Resident</source>
        <translation>Bewoner</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exporteren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>The events were not exported: %1</source>
        <translation>De gebeurtenissen zijn niet geëxporteerd: %1</translation>
    </message>
</context>
<context>
    <name>vardex::SitesWindow</name>
    <message>
        <source>Sites</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>empty: this computer&apos;s file; or postgresql://USER@HOST/DATABASE</source>
        <translation>leeg: het bestand van deze computer; of postgresql://USER@HOST/DATABASE</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Use this database</source>
        <translation>Deze database gebruiken</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Laatste contact</translation>
    </message>
    <message>
        <source>Residents</source>
        <translation>Bewoners</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find a resident in every site (name, room or phone)</source>
        <translation>Een bewoner zoeken in alle locaties (naam, woning of telefoon)</translation>
    </message>
    <message>
        <source>Found residents</source>
        <translation>Gevonden bewoners</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Woning</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>New site&apos;s name</source>
        <translation>Naam van de nieuwe locatie</translation>
    </message>
    <message>
        <source>New site&apos;s note</source>
        <translation>Notitie bij de nieuwe locatie</translation>
    </message>
    <message>
        <source>Address or note</source>
        <translation>Adres of notitie</translation>
    </message>
    <message>
        <source>Remember the PIN in the keyring</source>
        <translation>Pincode in de sleutelbos onthouden</translation>
    </message>
    <message>
        <source>Add the unit on line</source>
        <translation>De online centrale toevoegen</translation>
    </message>
    <message>
        <source>PIN for the sites the keyring has none of</source>
        <translation>Pincode voor de locaties waarvoor de sleutelbos er geen heeft</translation>
    </message>
    <message>
        <source>Back up all</source>
        <translation>Alles back-uppen</translation>
    </message>
    <message>
        <source>Back up all sites</source>
        <translation>Alle locaties back-uppen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Open snapshot</source>
        <translation>Momentopname openen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Events...</source>
        <translation>Gebeurtenissen...</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Open site</source>
        <translation>Locatie openen</translation>
    </message>
    <message>
        <source>Sites in %1</source>
        <translation>Locaties in %1</translation>
    </message>
    <message>
        <source>The site database was not changed: %1</source>
        <translation>De locatiedatabase is niet gewijzigd: %1</translation>
    </message>
    <message>
        <source>The site was not added: %1</source>
        <translation>De locatie is niet toegevoegd: %1</translation>
    </message>
    <message>
        <source>Log off first: the backups use the sites&apos; ports.</source>
        <translation>Meld u eerst af: de back-ups gebruiken de poorten van de locaties.</translation>
    </message>
    <message>
        <source>The command-line programmer (vardex) was not found beside this program.</source>
        <translation>De opdrachtregelprogrammer (vardex) is niet gevonden naast dit programma.</translation>
    </message>
    <message>
        <source>Another operation runs: back up all once it has ended.</source>
        <translation>Er loopt een andere bewerking: gebruik Alles back-uppen zodra die klaar is.</translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, kiest %2</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>niet voltooid</translation>
    </message>
    <message>
        <source>Snapshot %1 holds the unit&apos;s %2: only phone lists open in the table (vardex site restore writes any snapshot to a file).</source>
        <translation>Momentopname %1 bevat %2 van de centrale: alleen telefoonlijsten openen in de tabel (vardex site restore schrijft elke momentopname naar een bestand).</translation>
    </message>
    <message>
        <source>%1 snapshot %2</source>
        <translation>%1 momentopname %2</translation>
    </message>
    <message>
        <source>Choose one snapshot (it is compared with the one before it) or two.</source>
        <translation>Kies één momentopname (die wordt vergeleken met de vorige) of twee.</translation>
    </message>
    <message>
        <source>There is no earlier snapshot of the same kind to compare with.</source>
        <translation>Er is geen eerdere momentopname van hetzelfde soort om mee te vergelijken.</translation>
    </message>
    <message>
        <source>Snapshot %1 to %2 (%3):<byte value="xd"/>
</source>
        <translation>Momentopname %1 naar %2 (%3):<byte value="xd"/>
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
        <translation>de pagina toont wat eerder is gelezen</translation>
    </message>
    <message>
        <source>No gate code was read from the unit or typed in: the unit&apos;s gate codes will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Er is geen poortcode van de centrale gelezen of ingetypt: de poortcodes van de centrale worden door lege waarden vervangen.<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>Some boxes of the rows to write were not read from the unit or typed in: the unit&apos;s codes there will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Sommige vakken van de te schrijven rijen zijn niet van de centrale gelezen of ingetypt: de codes van de centrale worden daar door lege waarden vervangen.<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>No message was read from the unit or typed in: the unit&apos;s messages will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Er is geen bericht van de centrale gelezen of ingetypt: de berichten van de centrale worden door lege waarden vervangen.<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>Must enter a number.<byte value="xd"/>
   (16 digits max.)</source>
        <translation>Voer een getal in.<byte value="xd"/>
   (max. 16 cijfers)</translation>
    </message>
    <message>
        <source>Must be digits 0-9</source>
        <translation>Alleen cijfers 0-9</translation>
    </message>
    <message>
        <source>The settings were not exported: %1</source>
        <translation>De instellingen zijn niet geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 line(s) of %2 cannot be used.<byte value="xd"/>
%3</source>
        <translation>Er is niets geïmporteerd: %1 regel(s) van %2 zijn onbruikbaar.<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 setting(s) imported from %2</source>
        <translation>%1 instelling(en) geïmporteerd uit %2</translation>
    </message>
    <message>
        <source>The unit holds what this page shows.</source>
        <translation>De centrale bevat wat deze pagina toont.</translation>
    </message>
    <message>
        <source>%1: %2 on the unit, %3 here</source>
        <translation>%1: %2 op de centrale, %3 hier</translation>
    </message>
    <message>
        <source>%1 setting(s) differ between the unit and this page:<byte value="xd"/>
%2</source>
        <translation>%1 instelling(en) wijken af tussen de centrale en deze pagina:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>vardex::SystemPage</name>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Save this page as a settings text to read and edit</source>
        <translation>Deze pagina opslaan als instellingentekst om te lezen en te bewerken</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Fill this page from a settings text</source>
        <translation>Deze pagina vullen uit een instellingentekst</translation>
    </message>
    <message>
        <source>Gate Conrols</source>
        <translation>Poortbediening</translation>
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
        <translation>Globale poortcodes</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes</source>
        <translation>Poortcodes inkomende oproepen</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes</source>
        <translation>Poortcodes snelkeuzetoetsen</translation>
    </message>
    <message>
        <source>currently</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Fixed1</source>
        <translation>Vast 1</translation>
    </message>
    <message>
        <source>Fixed2</source>
        <translation>Vast 2</translation>
    </message>
    <message>
        <source>Scroll1</source>
        <translation>Lopend 1</translation>
    </message>
    <message>
        <source>Scroll2</source>
        <translation>Lopend 2</translation>
    </message>
    <message>
        <source>KeyLess</source>
        <translation>Sleutelloos</translation>
    </message>
    <message>
        <source>Scroll1 first half</source>
        <translation>Lopend 1, eerste helft</translation>
    </message>
    <message>
        <source>Scroll1 second half</source>
        <translation>Lopend 1, tweede helft</translation>
    </message>
    <message>
        <source>Scroll2 first half</source>
        <translation>Lopend 2, eerste helft</translation>
    </message>
    <message>
        <source>Scroll2 second half</source>
        <translation>Lopend 2, tweede helft</translation>
    </message>
    <message>
        <source>Message 7</source>
        <translation>Bericht 7</translation>
    </message>
    <message>
        <source>Message 8</source>
        <translation>Bericht 8</translation>
    </message>
    <message>
        <source>Message 9</source>
        <translation>Bericht 9</translation>
    </message>
    <message>
        <source>PH Parameters</source>
        <translation>Telefoonparameters</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 tot %1</translation>
    </message>
    <message>
        <source>Run Timer (m)</source>
        <translation>Looptijd (m)</translation>
    </message>
    <message>
        <source>1 to 99</source>
        <translation>1 tot 99</translation>
    </message>
    <message>
        <source>Button on time (s)</source>
        <translation>Knoptijd (s)</translation>
    </message>
    <message>
        <source>1 to 15</source>
        <translation>1 tot 15</translation>
    </message>
    <message>
        <source>Relay on time (s)</source>
        <translation>Relaistijd (s)</translation>
    </message>
    <message>
        <source>Speaker level (1-4)</source>
        <translation>Luidspreker (1-4)</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 tot 4</translation>
    </message>
    <message>
        <source>Mic level (0-1)</source>
        <translation>Microfoon (0-1)</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 of 1</translation>
    </message>
    <message>
        <source>Lift Relay time (m)</source>
        <translation>Liftrelaistijd (m)</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 tot 9</translation>
    </message>
    <message>
        <source>LCD Speed</source>
        <translation>LCD-snelheid</translation>
    </message>
    <message>
        <source>Ring count</source>
        <translation>Aantal belsignalen</translation>
    </message>
    <message>
        <source>1 to 30</source>
        <translation>1 tot 30</translation>
    </message>
    <message>
        <source>No Answer Time (s)</source>
        <translation>Geen-antwoordtijd (s)</translation>
    </message>
    <message>
        <source>15 to 99</source>
        <translation>15 tot 99</translation>
    </message>
    <message>
        <source>1 to 30 counts</source>
        <translation>1 tot 30 keer</translation>
    </message>
    <message>
        <source>Phsetting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sroll Line 1</source>
        <translation>Lopende regel 1</translation>
    </message>
    <message>
        <source>Sroll Line 2</source>
        <translation>Lopende regel 2</translation>
    </message>
    <message>
        <source>Sw. off after gate release</source>
        <translation>Uit na poortopening</translation>
    </message>
    <message>
        <source>Modem enable</source>
        <translation>Modem aan</translation>
    </message>
    <message>
        <source>Gate access on incalls</source>
        <translation>Poort open bij inkomende oproep</translation>
    </message>
    <message>
        <source>Continous Tone Detect</source>
        <translation>Continue toondetectie</translation>
    </message>
    <message>
        <source>Silence Detect</source>
        <translation>Stiltedetectie</translation>
    </message>
    <message>
        <source>Show Clock on LCD</source>
        <translation>Klok op LCD tonen</translation>
    </message>
    <message>
        <source>Use Global Codes</source>
        <translation>Globale codes gebruiken</translation>
    </message>
    <message>
        <source>Corvo1 Compatibility</source>
        <translation>Corvo1-compatibiliteit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>SpeedNo.%1</source>
        <translation>Snelkiesnr. %1</translation>
    </message>
    <message>
        <source>SpeedDial #</source>
        <translation>Snelkiesnummers</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Read gate codes</source>
        <translation>Poortcodes lezen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s gate codes into this page</source>
        <translation>Leest de poortcodes van de centrale in deze pagina</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Write gate codes</source>
        <translation>Poortcodes schrijven</translation>
    </message>
    <message>
        <source>Writes this page&apos;s gate codes to the unit</source>
        <translation>Schrijft de poortcodes van deze pagina naar de centrale</translation>
    </message>
    <message>
        <source>Read messages</source>
        <translation>Berichten lezen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s messages into this page</source>
        <translation>Leest de berichten van de centrale in deze pagina</translation>
    </message>
    <message>
        <source>Write messages</source>
        <translation>Berichten schrijven</translation>
    </message>
    <message>
        <source>Writes this page&apos;s messages to the unit</source>
        <translation>Schrijft de berichten van deze pagina naar de centrale</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameters lezen</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s parameters into this page</source>
        <translation>Leest de parameters van de centrale in deze pagina</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Parameters schrijven</translation>
    </message>
    <message>
        <source>Writes this page&apos;s parameters to the unit</source>
        <translation>Schrijft de parameters van deze pagina naar de centrale</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Read All</translation>
    </message>
    <message>
        <source>Compare with unit</source>
        <translation>Vergelijken met centrale</translation>
    </message>
    <message>
        <source>What differs between this page and the unit</source>
        <translation>Wat er verschilt tussen deze pagina en de centrale</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nieuwe pincode</translation>
    </message>
    <message>
        <source>Up Date</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>vardex::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>VARDEX PROGRAMMER</source>
        <translation>VARDEX PROGRAMMER</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Orvane gate entry systems</source>
        <translation>Orvane toegangssystemen voor poorten</translation>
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
        <translation>Pincode invoeren</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>|Enter the PIN to access Vardex Programme Mode</source>
        <translation>|Voer de pincode in om de programmeermodus van de Vardex te openen</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Op afstand</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>Telefoonnr.</translation>
    </message>
    <message>
        <source>Remember Details</source>
        <translation>Gegevens onthouden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Only %1 digits of the number can be remembered: shorten it, or untick &quot;Remember Details&quot;.</source>
        <translation>Alleen %1 cijfers van het nummer kunnen worden onthouden: kort het in, of vink &quot;Gegevens onthouden&quot; uit.</translation>
    </message>
</context>
<context>
    <name>vardex::TTransferF</name>
    <message>
        <source>Transfer</source>
        <translation>Overdracht</translation>
    </message>
    <message>
        <source>Bits next to the unit</source>
        <translation>Bits bij de centrale</translation>
    </message>
    <message>
        <source>Bits on their way</source>
        <translation>Bits onderweg</translation>
    </message>
    <message>
        <source>Bits next to the computer</source>
        <translation>Bits bij de computer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>End the transfer at its next wait, as Log Off does</source>
        <translation>De overdracht beëindigen bij de volgende wachttijd, zoals Afmelden doet</translation>
    </message>
    <message>
        <source>DownLoading.</source>
        <translation>Downloaden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Transfer: </source>
        <translation>Overdracht: </translation>
    </message>
</context>
<context>
    <name>vardex::TablePreviewDialog</name>
    <message>
        <source>(column %1)</source>
        <translation>(kolom %1)</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is read as</source>
        <translation>Kolom &quot;%1&quot; wordt gelezen als</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as</source>
        <translation>&quot;%1&quot; wordt gelezen als</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Kolommen van het bestand</translation>
    </message>
    <message>
        <source>Records to import</source>
        <translation>Te importeren records</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Changed: </source>
        <translation>Gewijzigd: </translation>
    </message>
    <message>
        <source>%1 record(s); %2 value(s) changed to what the unit takes (amber); %3 cell(s) with an error (red): %4 error(s) in all.</source>
        <translation>%1 record(s); %2 waarde(n) gewijzigd in wat de centrale overneemt (amber); %3 cel(len) met een fout (rood): %4 fout(en) in totaal.</translation>
    </message>
</context>
<context>
    <name>vardex::TvardexForm</name>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>PhoneDataBase</source>
        <translation>Telefoonlijst</translation>
    </message>
    <message>
        <source>SystemControls</source>
        <translation>Systeeminstellingen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>%1 was stopped: the unit was not changed; %2</source>
        <translation>%1 is gestopt: de centrale is niet gewijzigd; %2</translation>
    </message>
    <message>
        <source>The backups kept before sites were not taken in: %1</source>
        <translation>De back-ups van vóór de locaties zijn niet overgenomen: %1</translation>
    </message>
    <message>
        <source>%1 backup folder(s) kept before sites taken in as sites</source>
        <translation>%1 back-upmap(pen) van vóór de locaties overgenomen als locaties</translation>
    </message>
    <message>
        <source>This unit matches none of your sites. Keep it as a new site?</source>
        <translation>Deze centrale past bij geen van uw locaties. Als nieuwe locatie bewaren?</translation>
    </message>
    <message>
        <source>This unit looks like several sites: %1.<byte value="xd"/>
Open the right one from the Sites window.</source>
        <translation>Deze centrale lijkt op meerdere locaties: %1.<byte value="xd"/>
Open de juiste vanuit het venster Locaties.</translation>
    </message>
    <message>
        <source>This unit looks like &quot;%1&quot;: %2.<byte value="xd"/>
Open it as &quot;%1&quot;? Its backups and history are then kept there.</source>
        <translation>Deze centrale lijkt op &quot;%1&quot;: %2.<byte value="xd"/>
Als &quot;%1&quot; openen? De back-ups en de geschiedenis worden dan daar bewaard.</translation>
    </message>
    <message>
        <source> (the phone list has changes not saved)</source>
        <translation> (de telefoonlijst heeft niet-opgeslagen wijzigingen)</translation>
    </message>
    <message>
        <source>log on to the unit through its port first (with no site open)</source>
        <translation>meld u eerst via de poort aan bij de centrale (zonder geopende locatie)</translation>
    </message>
    <message>
        <source>The PIN is not remembered: %1.</source>
        <translation>De pincode wordt niet onthouden: %1.</translation>
    </message>
    <message>
        <source>Log off first: a site is opened by logging on to it.</source>
        <translation>Meld u eerst af: een locatie wordt geopend door erbij aan te melden.</translation>
    </message>
    <message>
        <source>The unit of &quot;%1&quot; runs %2: open it with the programmer for that build.</source>
        <translation>De centrale van &quot;%1&quot; draait %2: open haar met de programmer voor die versie.</translation>
    </message>
    <message>
        <source>The PIN of %1 is not remembered: %2</source>
        <translation>De pincode van %1 wordt niet onthouden: %2</translation>
    </message>
    <message>
        <source>The sites cannot be read (%1), so the unit on line is not known to be the site &quot;%2&quot;.</source>
        <translation>De locaties kunnen niet worden gelezen (%1), dus het is niet bekend of de online centrale de locatie &quot;%2&quot; is.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Geheugenplaatsen van de centrale worden gelezen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Work with it as &quot;%1&quot; all the same? Its backups and history are then kept there.</source>
        <translation><byte value="xd"/>
Toch als &quot;%1&quot; ermee werken? De back-ups en de geschiedenis worden dan daar bewaard.</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; was closed: the unit on line is not its.</source>
        <translation>De locatie &quot;%1&quot; is gesloten: de online centrale is niet de hare.</translation>
    </message>
    <message>
        <source>The snapshot could not be opened: %1</source>
        <translation>De momentopname kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Laatste opdracht</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Changes since the last download or open</source>
        <translation>Wijzigingen sinds de laatste download of het laatste openen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>1 changed cell</source>
        <translation>1 gewijzigde cel</translation>
    </message>
    <message>
        <source>%1 changed cells</source>
        <translation>%1 gewijzigde cellen</translation>
    </message>
</context>
</TS>
