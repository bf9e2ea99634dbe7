<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Usage : %1 [--port COMn=PATH]... [--time-scale F] [options Qt]

Le Vardex Programmer %2 : modifie le répertoire, les réglages et les événements de la centrale, les garde dans
des fichiers, et les transfère vers et depuis la centrale par une ligne série.

  --port COMn=PATH   diriger COM1 à COM4 vers un périphérique (un adaptateur USB : --port COM2=/dev/ttyUSB0)
  --time-scale F     multiplier chaque attente et minuterie par F (1.0 est le rythme propre de la centrale)
  --help, --version

Les options propres à Qt (-platform, -style, ...) sont acceptées aussi. VARDEX_TIME_SCALE règle aussi
l&apos;échelle de temps.
</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE doit être un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <translation>%1 : option inconnue « %2 » (essayez --help)</translation>
    </message>
    <message>
        <source>--port takes COMn=PATH with n from 1 to 4, not &apos;%1&apos;</source>
        <translation>--port prend COMn=PATH avec n de 1 à 4, pas « %1 »</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale prend un nombre de %1 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>The adapter went away: </source>
        <translation>L&apos;adaptateur a disparu : </translation>
    </message>
    <message>
        <source>If on,<byte value="xd"/>
Remote access requires a &quot;#1&quot; or &quot;#2&quot;<byte value="xd"/>
Plus CODE-1 to open gate 1 or 2.</source>
        <translation>Si activé,<byte value="xd"/>
l&apos;accès à distance exige un &quot;#1&quot; ou un &quot;#2&quot;<byte value="xd"/>
suivi du CODE-1 pour ouvrir le portail 1 ou 2.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Usage: vardex [options] COMMAND [FILE]

The Vardex Programmer on the command line: the window&apos;s transfers for scripts and for the laptop at the site.

</source>
        <translation>Usage : vardex [options] COMMANDE [FICHIER]

Le Vardex Programmer en ligne de commande : les transferts de la fenêtre pour les scripts et pour l&apos;ordinateur
portable sur place.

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
        <translation>Commandes :
  ports                   lister les ports série du système (avec --json en JSON)
  backup FILE.csv         se connecter, télécharger le répertoire, l&apos;enregistrer comme liste téléphonique, se
                          déconnecter (FILE.csv &quot;-&quot; : sur la sortie standard)
  restore FILE.csv        envoyer une liste téléphonique : tout le WriteAllData (le répertoire de la
                          centrale est remplacé)
  sync FILE.csv           n&apos;écrire que les enregistrements qui diffèrent de ceux de la centrale (sans
                          effacement)
  resume                  terminer un envoi (restore ou sync) interrompu : synchroniser la centrale vers la
                          liste qu&apos;il écrivait
  check FILE.csv          signaler ce que la centrale n&apos;acceptera pas tel quel dans une liste téléphonique ;
                          aucun port nécessaire
  settings-read FILE      Read All, puis enregistrer les réglages : FILE.txt comme texte à lire et à modifier
                          (un réglage par ligne), tout autre nom comme fichier de paramètres (.sys) ; le code
                          PIN n&apos;est jamais enregistré
  settings-write FILE     écrire les codes portail, messages et paramètres de FILE.txt ou FILE.sys ; un texte
                          est d&apos;abord vérifié en entier (rien n&apos;est envoyé si une ligne est refusée) et seul
                          ce qui change est écrit ; un réglage qu&apos;il omet garde la valeur de la centrale
  settings-diff FILE      ce que settings-write FILE changerait dans la centrale
  events FILE.Evt         télécharger le journal des événements et l&apos;enregistrer
  set-time                régler l&apos;horloge de la centrale sur celle de l&apos;ordinateur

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
        <translation>Sites (les bâtiments dont vous vous occupez, avec leur historique, dans la base des sites) :
  site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT] [--remember-pin]
  site list | site show NAME      les sites, leur dernier contact, leurs résidents, leur dernière sauvegarde,
                                  leurs envois inachevés
  site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]
                                  son nom et sa connexion ; son historique reste
  site remove NAME                le site et son historique (ses sauvegardes mises de côté)
  site history NAME               chaque transfert complet du site, le plus récent d&apos;abord, avec ses
                                  changements
  site diff NAME [FROM [TO]]      ce qui a changé entre deux instantanés (par défaut les deux dernières listes
                                  téléphoniques)
  site restore NAME SNAPSHOT FILE réécrire un instantané dans un fichier (une liste téléphonique à ouvrir ou à
                                  synchroniser)
  site find TEXT                  les résidents dont le nom, le logement ou le téléphone contient TEXT, dans
                                  la dernière liste de chaque site
  site backup --all [--jobs N] [--with settings,events] [--report DIR]
                                  sauvegarder tous les sites à la fois, une tâche par périphérique série ;
                                  --with télécharge aussi les réglages et le journal des événements dans
                                  l&apos;historique de chaque site ; --report laisse le rapport de la nuit dans DIR
                                  (texte, JSON et une page)
  site report [--days N] [--html FILE]
                                  le bilan de la dernière sauvegarde des sites : par site, ce qui a été
                                  sauvegardé, ce qui a changé depuis la nuit précédente, ce qui a échoué, les
                                  sites non atteints depuis une semaine
  site events NAME [FILE.csv]     l&apos;historique des événements du site (chaque téléchargement fusionné, l&apos;année
                                  rétablie, le résident du logement nommé) : --from/--to YYYY-MM-DD, --room R,
                                  --relay K, --per-day pour le nombre de chaque jour ; FILE.csv les exporte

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
        <translation>La progression et les messages vont sur la sortie d&apos;erreur, les résultats sur la sortie standard. Ctrl-C
termine le transfert comme la déconnexion : la centrale est prévenue (&quot;x&quot;) et le port fermé.

Codes de sortie : 0 terminé ; 2 ligne de commande erronée ; 3 le port ne peut pas être ouvert ou le
périphérique a disparu ; 4 pas de réponse de la centrale ou du modem ; 5 code PIN refusé ; 6 erreurs de
transfert (le message dit ce que la centrale peut maintenant contenir), parmi elles une réponse trop longue
pour venir de la centrale (la liaison est fermée, rien n&apos;est gardé) ; 7 un fichier ne peut pas être lu ou
écrit ; 8 une question a reçu la réponse Non ; 9 le fichier contient des valeurs que la centrale n&apos;acceptera
pas (erreurs de check, un fichier de paramètres erroné) ; 10 sync a trouvé des emplacements modifiés à la fois
au clavier et dans le fichier ; 11 la base des sites ne peut pas être ouverte, lue ou écrite (sous --site rien
n&apos;est alors écrit) ; 12 la centrale qui répond n&apos;est pas celle que nomment le journal (resume) ou le site
(--site), ou trop peu de ses emplacements le disent, rien n&apos;est écrit ni enregistré ; 130 Ctrl-C (ou un
raccrochage, ou SIGTERM). Chaque code sauf 0 s&apos;accompagne d&apos;une ligne commençant par &quot;vardex:&quot; sur la sortie
d&apos;erreur ; avec --json le résultat porte &quot;status&quot; et &quot;error&quot;. Un résultat qui ne peut pas être écrit (un
disque plein, un lecteur disparu) a le code 7.

Un envoi interrompu en cours de route (le programme, l&apos;ordinateur ou la ligne ont lâché) laisse un journal ;
la connexion suivante à la centrale le signale, et resume le termine.

</translation>
    </message>
    <message>
        <source>Examples, a command each:
</source>
        <translation>Exemples, une commande chacun :
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--port: %1</source>
        <translation>--port : %1</translation>
    </message>
    <message>
        <source>--with takes settings, events or both (settings,events), not &apos;%1&apos;</source>
        <translation>--with prend settings, events ou les deux (settings,events), pas « %1 »</translation>
    </message>
    <message>
        <source>--days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>--days prend un nombre de 1 à 366, pas « %1 »</translation>
    </message>
    <message>
        <source>%1 takes a day as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 prend un jour sous la forme YYYY-MM-DD, pas « %2 »</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1, not &apos;%1&apos;</source>
        <translation>--jobs prend un nombre à partir de 1, pas « %1 »</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos; (V1.33, V1.32 or V1.2.1)</source>
        <translation>profil inconnu « %1 » (V1.33, V1.32 ou V1.2.1)</translation>
    </message>
    <message>
        <source>--time-scale takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--time-scale prend un nombre de %1 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (a name or file that begins with &apos;-&apos; goes after --)</source>
        <translation>option inconnue « %1 » (un nom ou un fichier qui commence par « - » se place après --)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>inattendu : « %1 »</translation>
    </message>
    <message>
        <source>backup - writes the list to standard output: --json has no room there</source>
        <translation>backup - écrit la liste sur la sortie standard : --json n&apos;y a pas sa place</translation>
    </message>
    <message>
        <source>--keep-unit and --keep-mine exclude each other</source>
        <translation>--keep-unit et --keep-mine s&apos;excluent l&apos;un l&apos;autre</translation>
    </message>
    <message>
        <source>--base belongs to sync</source>
        <translation>--base va avec sync</translation>
    </message>
    <message>
        <source>--this-unit belongs to resume</source>
        <translation>--this-unit va avec resume</translation>
    </message>
    <message>
        <source>--site takes the place of --port, --remote and --profile</source>
        <translation>--site remplace --port, --remote et --profile</translation>
    </message>
    <message>
        <source>%1 needs --port or --site</source>
        <translation>%1 demande --port ou --site</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN)</source>
        <translation>%1 demande --pin (ou VARDEX_PIN)</translation>
    </message>
    <message>
        <source>the download</source>
        <translation>le téléchargement</translation>
    </message>
    <message>
        <source>Note: record %1 holds a comma, kept in the file as &quot;%2C&quot; (older programs show those three characters).</source>
        <translation>Remarque : l&apos;enregistrement %1 contient une virgule, gardée dans le fichier sous la forme &quot;%2C&quot; (les anciens programmes affichent ces trois caractères).</translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived; nothing was written to standard output.</source>
        <translation>
            <numerusform>le téléchargement est incomplet : %Ln enregistrement reçu ; rien n&apos;a été écrit sur la sortie standard.</numerusform>
            <numerusform>le téléchargement est incomplet : %Ln enregistrements reçus ; rien n&apos;a été écrit sur la sortie standard.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list could not be written to standard output: %1</source>
        <translation>la liste n&apos;a pas pu être écrite sur la sortie standard : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) written to standard output</source>
        <translation>
            <numerusform>%Ln enregistrement écrit sur la sortie standard</numerusform>
            <numerusform>%Ln enregistrements écrits sur la sortie standard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) saved to %1</source>
        <translation>
            <numerusform>%Ln enregistrement enregistré dans %1</numerusform>
            <numerusform>%Ln enregistrements enregistrés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the download was incomplete: %n record(s) arrived (%1)</source>
        <translation>
            <numerusform>le téléchargement est incomplet : %Ln enregistrement reçu (%1)</numerusform>
            <numerusform>le téléchargement est incomplet : %Ln enregistrements reçus (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s)</source>
        <translation>
            <numerusform>%Ln ligne endommagée</numerusform>
            <numerusform>%Ln lignes endommagées</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit fell silent</source>
        <translation>la centrale s&apos;est tue</translation>
    </message>
    <message>
        <source>the unit announced %1</source>
        <translation>la centrale en annonçait %1</translation>
    </message>
    <message>
        <source>the reply was still coming at the time limit</source>
        <translation>la réponse arrivait encore à la limite de temps</translation>
    </message>
    <message>
        <source>; what arrived was saved to %1.</source>
        <translation> ; ce qui est arrivé a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>; %1 exists and was left as it is.</source>
        <translation> ; %1 existe et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>; nothing was saved (--partial saves what arrived).</source>
        <translation> ; rien n&apos;a été enregistré (--partial enregistre ce qui est arrivé).</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n problem(s)</source>
        <translation>
            <numerusform>%1 : %2, %Ln problème</numerusform>
            <numerusform>%1 : %2, %Ln problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln enregistrement</numerusform>
            <numerusform>%Ln enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>column: %1</source>
        <translation>colonne : %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>modifié : %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n error(s): the unit will not take the list as it stands.</source>
        <translation>
            <numerusform>%1 contient %Ln erreur : la centrale n&apos;acceptera pas la liste telle quelle.</numerusform>
            <numerusform>%1 contient %Ln erreurs : la centrale n&apos;acceptera pas la liste telle quelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Note: the trace was not written: %1</source>
        <translation>Remarque : la trace n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>the trace was not written: %1</source>
        <translation>la trace n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>--trace names %1, which the command reads or writes: give the trace a file of its own</source>
        <translation>--trace désigne %1, que la commande lit ou écrit : donnez à la trace un fichier à elle</translation>
    </message>
    <message>
        <source>cancelled during the log-on; the port was closed.</source>
        <translation>annulé pendant la connexion ; le port a été fermé.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Lecture des emplacements de la centrale</translation>
    </message>
    <message>
        <source>cancelled; the unit was logged off.</source>
        <translation>annulé ; la centrale a été déconnectée.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored or written.</source>
        <translation>%1 Rien n&apos;a été enregistré ni écrit.</translation>
    </message>
    <message>
        <source>Note: Ctrl-C came after %1 had ended; it completed.</source>
        <translation>Remarque : Ctrl-C est arrivé après la fin de %1 ; la commande est allée à son terme.</translation>
    </message>
    <message>
        <source>%1 completed, but the site&apos;s history was not stored: %2</source>
        <translation>%1 terminé, mais l&apos;historique du site n&apos;a pas été enregistré : %2</translation>
    </message>
    <message>
        <source>the site&apos;s PIN is not remembered (site add --remember-pin keeps it in the keyring)</source>
        <translation>le code PIN du site n&apos;est pas mémorisé (site add --remember-pin le garde dans le trousseau)</translation>
    </message>
    <message>
        <source>%1 needs --pin (or VARDEX_PIN): %2</source>
        <translation>%1 demande --pin (ou VARDEX_PIN) : %2</translation>
    </message>
    <message>
        <source>VARDEX_TIME_SCALE must be a number from %1 to %2</source>
        <translation>VARDEX_TIME_SCALE doit être un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>the event download</source>
        <translation>le téléchargement des événements</translation>
    </message>
    <message>
        <source>the event log did not come (Not on line); nothing was saved.</source>
        <translation>le journal des événements n&apos;est pas venu (Not on line) ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>the event log arrived damaged (%1); nothing was saved.</source>
        <translation>le journal des événements est arrivé endommagé (%1) ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 of %2 lines are no event</source>
        <translation>%1 lignes sur %2 ne sont pas des événements</translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>l&apos;horloge de la centrale n&apos;est pas venue sous forme de ligne d&apos;horloge</translation>
    </message>
    <message>
        <source> (from %1 to %2)</source>
        <translation> (du %1 au %2)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: permission denied</source>
        <translation>impossible d&apos;écrire %1 : permission refusée</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot write %1: it is read-only</source>
        <translation>impossible d&apos;écrire %1 : il est en lecture seule</translation>
    </message>
    <message>
        <source>%1 holds no phone-list records (is its first line the header?)</source>
        <translation>%1 ne contient aucun enregistrement de liste téléphonique (sa première ligne est-elle l&apos;en-tête ?)</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n value(s) the unit will not take as they stand (listed above); nothing was sent. Mend them, or --force to write the list as the unit takes it.</source>
        <translation>
            <numerusform>%1 contient %Ln valeur que la centrale n&apos;acceptera pas telle quelle (voir ci-dessus) ; rien n&apos;a été envoyé. Corrigez-la, ou --force écrit la liste comme la centrale la prend.</numerusform>
            <numerusform>%1 contient %Ln valeurs que la centrale n&apos;acceptera pas telles quelles (voir ci-dessus) ; rien n&apos;a été envoyé. Corrigez-les, ou --force écrit la liste comme la centrale la prend.</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit did not confirm the erase: its directory may be whole, part erased or empty.%1 Run restore again.</source>
        <translation>la centrale n&apos;a pas confirmé l&apos;effacement : son répertoire peut être entier, en partie effacé ou vide.%1 Relancez restore.</translation>
    </message>
    <message>
        <source> The list it held is kept in %1.</source>
        <translation> La liste qu&apos;elle contenait est gardée dans %1.</translation>
    </message>
    <message>
        <source>the upload</source>
        <translation>l&apos;envoi</translation>
    </message>
    <message>
        <source>the unit does not hold the whole list: %1 Check the line and run restore again.</source>
        <translation>la centrale ne contient pas toute la liste : %1 Vérifiez la ligne et relancez restore.</translation>
    </message>
    <message>
        <source>Logging on through %1</source>
        <translation>Connexion par %1</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume finishes it.</source>
        <translation>Remarque : %1 vardex resume le termine.</translation>
    </message>
    <message>
        <source>Note: %1 Its journal is kept for that unit.</source>
        <translation>Remarque : %1 Son journal est gardé pour cette centrale.</translation>
    </message>
    <message>
        <source>Note: %1 vardex resume --this-unit finishes it here.</source>
        <translation>Remarque : %1 vardex resume --this-unit le termine ici.</translation>
    </message>
    <message>
        <source>Note: an upload to %1 is unfinished; its slots could not be read to tell whether it was to this unit.</source>
        <translation>Remarque : un envoi vers %1 est inachevé ; ses emplacements n&apos;ont pas pu être lus pour savoir s&apos;il était destiné à cette centrale.</translation>
    </message>
    <message>
        <source>no reply from the unit on %1. Check the cable, the unit&apos;s power and the port.</source>
        <translation>pas de réponse de la centrale sur %1. Vérifiez le câble, l&apos;alimentation de la centrale et le port.</translation>
    </message>
    <message>
        <source>the modem did not connect to %1 (%2). Check the number and the modem.</source>
        <translation>le modem n&apos;a pas établi la connexion avec %1 (%2). Vérifiez le numéro et le modem.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>the unit took the PIN but did not confirm the session; try again.</source>
        <translation>la centrale a accepté le code PIN mais n&apos;a pas confirmé la session ; réessayez.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the serial server closed the connection (or the network dropped it).%2 Check the server and the network, then try again.</source>
        <translation>la liaison avec %1 a été perdue : le serveur série a fermé la connexion (ou le réseau l&apos;a coupée).%2 Vérifiez le serveur et le réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>the link to %1 was lost: the device went away (unplugged, or its other end closed).%2 Check the adapter and its cable, then try again.</source>
        <translation>la liaison avec %1 a été perdue : le périphérique a disparu (débranché, ou son autre extrémité fermée).%2 Vérifiez l&apos;adaptateur et son câble, puis réessayez.</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>le réglage de l&apos;horloge</translation>
    </message>
    <message>
        <source>the unit&apos;s clock was set to %1</source>
        <translation>l&apos;horloge de la centrale a été réglée sur %1</translation>
    </message>
    <message>
        <source>the settings read</source>
        <translation>la lecture des réglages</translation>
    </message>
    <message>
        <source>the settings read failed (%1); nothing was saved.</source>
        <translation>la lecture des réglages a échoué (%1) ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>settings saved to %1: %2 of 9 gate codes set (global codes %3), %4 of 10 messages, 9 parameters, %5 of 8 speed dials</source>
        <translation>réglages enregistrés dans %1 : %2 codes portail sur 9 définis (codes globaux %3), %4 messages sur 10, 9 paramètres, %5 numéros abrégés sur 8</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activés</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivés</translation>
    </message>
    <message>
        <source>the settings read before the %1</source>
        <translation>la lecture des réglages avant %1</translation>
    </message>
    <message>
        <source>the unit&apos;s settings could not be read first (%1); nothing was written.</source>
        <translation>les réglages de la centrale n&apos;ont pas pu être lus d&apos;abord (%1) ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 cannot be written to the unit; nothing was sent:</source>
        <translation>%1 ne peut pas être écrit dans la centrale ; rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>%1 is no parameter file: it is shorter than the %2 bytes of one</source>
        <translation>%1 n&apos;est pas un fichier de paramètres : il est plus court que les %2 octets d&apos;un tel fichier</translation>
    </message>
    <message>
        <source>%1 holds values the unit will not take: %2; nothing was sent.</source>
        <translation>%1 contient des valeurs que la centrale n&apos;acceptera pas : %2 ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>write</source>
        <translation>l&apos;écriture</translation>
    </message>
    <message>
        <source>the unit would not take: %1; nothing was written.</source>
        <translation>la centrale n&apos;accepterait pas : %1 ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the settings write</source>
        <translation>l&apos;écriture des réglages</translation>
    </message>
    <message>
        <source>settings written</source>
        <translation>réglages écrits</translation>
    </message>
    <message numerus="yes">
        <source>settings written: %n setting(s) changed</source>
        <translation>
            <numerusform>réglages écrits : %Ln réglage modifié</numerusform>
            <numerusform>réglages écrits : %Ln réglages modifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit already holds these settings; nothing was written</source>
        <translation>la centrale a déjà ces réglages ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the settings were written with errors: %1 code row(s), %2 message(s)%3 did not hold. Run settings-write again.</source>
        <translation>les réglages ont été écrits avec des erreurs : %1 ligne(s) de codes, %2 message(s)%3 n&apos;ont pas tenu. Relancez settings-write.</translation>
    </message>
    <message>
        <source> and the parameters</source>
        <translation> et les paramètres</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>la comparaison</translation>
    </message>
    <message>
        <source>the unit already holds the settings of %1</source>
        <translation>la centrale a déjà les réglages de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) of %1 differ on the unit (unit -&gt; file):</source>
        <translation>
            <numerusform>%Ln réglage de %1 diffère dans la centrale (centrale -&gt; fichier) :</numerusform>
            <numerusform>%Ln réglages de %1 diffèrent dans la centrale (centrale -&gt; fichier) :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, en composant le %2</translation>
    </message>
    <message>
        <source>Note: this unit looks like several sites: %1. Tell them apart before using --site with one of them.</source>
        <translation>Remarque : cette centrale ressemble à plusieurs sites : %1. Distinguez-les avant d&apos;utiliser --site avec l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Note: this unit looks like &quot;%1&quot;: %2. --site &quot;%1&quot; files its backups and history there.</source>
        <translation>Remarque : cette centrale ressemble à &quot;%1&quot; : %2. --site &quot;%1&quot; y range ses sauvegardes et son historique.</translation>
    </message>
    <message>
        <source>Note: this unit matches none of the sites; vardex site add NAME --port %1 keeps it as one.</source>
        <translation>Remarque : cette centrale ne correspond à aucun des sites ; vardex site add NAME --port %1 l&apos;enregistre comme site.</translation>
    </message>
    <message>
        <source>site takes one of: %1</source>
        <translation>site prend l&apos;un de : %1</translation>
    </message>
    <message>
        <source>site %1 needs a site&apos;s name</source>
        <translation>site %1 demande le nom d&apos;un site</translation>
    </message>
    <message>
        <source>Note: the backups kept before sites were not taken in: %1</source>
        <translation>Remarque : les sauvegardes d&apos;avant les sites n&apos;ont pas été reprises : %1</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n backup folder(s) kept before sites taken in as sites (vardex site list).</source>
        <translation>
            <numerusform>Remarque : %Ln dossier de sauvegarde d&apos;avant les sites repris comme site (vardex site list).</numerusform>
            <numerusform>Remarque : %Ln dossiers de sauvegarde d&apos;avant les sites repris comme sites (vardex site list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resident(s)</source>
        <translation>
            <numerusform>%Ln résident</numerusform>
            <numerusform>%Ln résidents</numerusform>
        </translation>
    </message>
    <message>
        <source>last contact %1</source>
        <translation>dernier contact %1</translation>
    </message>
    <message>
        <source>last backup %1</source>
        <translation>dernière sauvegarde %1</translation>
    </message>
    <message>
        <source>UPLOAD UNFINISHED</source>
        <translation>ENVOI INACHEVÉ</translation>
    </message>
    <message>
        <source>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</source>
        <translation>site add NAME --port PATH [--remote NUMBER] [--profile V] [--note TEXT]</translation>
    </message>
    <message>
        <source>site add needs --port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>site add demande --port : le périphérique série de la centrale, ou celui du modem avec --remote</translation>
    </message>
    <message>
        <source>--remember-pin needs the PIN: --pin or VARDEX_PIN</source>
        <translation>--remember-pin demande le code PIN : --pin ou VARDEX_PIN</translation>
    </message>
    <message>
        <source>Note: the PIN is not remembered: %1.</source>
        <translation>Remarque : le code PIN n&apos;est pas mémorisé : %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; added: %2, %3%4.</source>
        <translation>Site &quot;%1&quot; ajouté : %2, %3%4.</translation>
    </message>
    <message>
        <source>, its PIN in the keyring</source>
        <translation>, son code PIN dans le trousseau</translation>
    </message>
    <message>
        <source>No sites yet: vardex site add NAME --port PATH adds one.</source>
        <translation>Aucun site pour l&apos;instant : vardex site add NAME --port PATH en ajoute un.</translation>
    </message>
    <message>
        <source>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT]: say what changes</source>
        <translation>site edit NAME [--name NEW] [--port PATH] [--remote NUMBER] [--profile V] [--note TEXT] : dites ce qui change</translation>
    </message>
    <message>
        <source>a site needs a port: the unit&apos;s serial device, or the modem&apos;s with --remote</source>
        <translation>un site a besoin d&apos;un port : le périphérique série de la centrale, ou celui du modem avec --remote</translation>
    </message>
    <message>
        <source>Note: the keyring keeps the PIN under the old name: %1.</source>
        <translation>Remarque : le trousseau garde le code PIN sous l&apos;ancien nom : %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; changed: %2, %3.</source>
        <translation>Site &quot;%1&quot; modifié : %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Remove the site &quot;%1&quot; and its history (%n snapshot(s))? Its backups are kept aside.</source>
        <translation>
            <numerusform>Supprimer le site &quot;%1&quot; et son historique (%Ln instantané) ? Ses sauvegardes sont mises de côté.</numerusform>
            <numerusform>Supprimer le site &quot;%1&quot; et son historique (%Ln instantanés) ? Ses sauvegardes sont mises de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Its unit may hold half of that list. %2</source>
        <translation>%1 Sa centrale peut contenir la moitié de cette liste. %2</translation>
    </message>
    <message>
        <source>nothing was removed.</source>
        <translation>rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Its backups are kept in %1.</source>
        <translation>Ses sauvegardes sont gardées dans %1.</translation>
    </message>
    <message>
        <source>Note: the keyring still holds the site&apos;s PIN: %1.</source>
        <translation>Remarque : le trousseau contient encore le code PIN du site : %1.</translation>
    </message>
    <message>
        <source>Site &quot;%1&quot; removed.</source>
        <translation>Site &quot;%1&quot; supprimé.</translation>
    </message>
    <message>
        <source>%1 records; %2</source>
        <translation>%1 enregistrements ; %2</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>%1 records, file saved, history not stored: %2</source>
        <translation>%1 enregistrements, fichier enregistré, historique non enregistré : %2</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>ÉCHEC : %1</translation>
    </message>
    <message>
        <source>the report </source>
        <translation>le rapport </translation>
    </message>
    <message>
        <source>there are no sites to back up</source>
        <translation>il n&apos;y a aucun site à sauvegarder</translation>
    </message>
    <message>
        <source>site backup --all, or site backup NAME...</source>
        <translation>site backup --all, ou site backup NAME...</translation>
    </message>
    <message>
        <source>site backup needs --pin (or VARDEX_PIN): &quot;%1&quot; has no PIN in the keyring</source>
        <translation>site backup demande --pin (ou VARDEX_PIN) : &quot;%1&quot; n&apos;a pas de code PIN dans le trousseau</translation>
    </message>
    <message>
        <source>Note: %1; the sites are backed up all the same, without a report.</source>
        <translation>Remarque : %1 ; les sites sont sauvegardés quand même, sans rapport.</translation>
    </message>
    <message>
        <source>backing up through %1</source>
        <translation>sauvegarde par %1</translation>
    </message>
    <message>
        <source>no report: %1</source>
        <translation>pas de rapport : %1</translation>
    </message>
    <message>
        <source>the report says this night only: %1</source>
        <translation>le rapport ne parle que de cette nuit : %1</translation>
    </message>
    <message>
        <source>Report: %1 (and .json, .html)</source>
        <translation>Rapport : %1 (et .json, .html)</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n site(s) not reached</source>
        <translation>
            <numerusform>arrêté : sites non atteints : %1 sur %Ln</numerusform>
            <numerusform>arrêté : sites non atteints : %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n site backup(s) failed</source>
        <translation>
            <numerusform>sauvegardes de sites en échec : %1 sur %Ln</numerusform>
            <numerusform>sauvegardes de sites en échec : %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n saved their file but not their history</source>
        <translation>
            <numerusform>fichier enregistré mais pas l&apos;historique : %1 sur %Ln</numerusform>
            <numerusform>fichier enregistré mais pas l&apos;historique : %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (listed above).</source>
        <translation>%1 (voir ci-dessus).</translation>
    </message>
    <message>
        <source>No snapshots of &quot;%1&quot; yet: every complete transfer with --site makes one.</source>
        <translation>Aucun instantané de &quot;%1&quot; pour l&apos;instant : chaque transfert complet avec --site en crée un.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a snapshot number (vardex site history lists them)</source>
        <translation>« %1 » n&apos;est pas un numéro d&apos;instantané (vardex site history les liste)</translation>
    </message>
    <message>
        <source>%1 (vardex site history lists them)</source>
        <translation>%1 (vardex site history les liste)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has fewer than two snapshots of its %2 to compare</source>
        <translation>&quot;%1&quot; a moins de deux instantanés de ses %2 à comparer</translation>
    </message>
    <message>
        <source>snapshot %1 holds %2 and %3 holds %4: only the same kind compares</source>
        <translation>l&apos;instantané %1 contient %2 et %3 contient %4 : seul un même type se compare</translation>
    </message>
    <message>
        <source>site restore NAME SNAPSHOT FILE</source>
        <translation>site restore NAME SNAPSHOT FILE</translation>
    </message>
    <message>
        <source>Snapshot %1 (%2 of %3) written to %4.</source>
        <translation>Instantané %1 (%2 du %3) écrit dans %4.</translation>
    </message>
    <message>
        <source>Note: %1 holds no night&apos;s results this program can read; it is left as it is.</source>
        <translation>Remarque : %1 ne contient aucun résultat de nuit que ce programme sache lire ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Note: an earlier night&apos;s results, kept in %1 while the database was away, are now stored.</source>
        <translation>Remarque : les résultats d&apos;une nuit précédente, gardés dans %1 pendant l&apos;absence de la base de données, sont maintenant enregistrés.</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it is not a folder</source>
        <translation>impossible d&apos;écrire %1dans %2 : ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot write %1into %2: it does not exist</source>
        <translation>impossible d&apos;écrire %1dans %2 : il n&apos;existe pas</translation>
    </message>
    <message>
        <source>the report was not written: %1</source>
        <translation>le rapport n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>site report [--days N] [--html FILE] takes no name</source>
        <translation>site report [--days N] [--html FILE] ne prend pas de nom</translation>
    </message>
    <message>
        <source>site events NAME [FILE.csv]</source>
        <translation>site events NAME [FILE.csv]</translation>
    </message>
    <message>
        <source>No events of &quot;%1&quot; match.</source>
        <translation>Aucun événement de &quot;%1&quot; ne correspond.</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>logement %1</translation>
    </message>
    <message>
        <source>relay %1</source>
        <translation>relais %1</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) written to %1</source>
        <translation>
            <numerusform>%Ln événement écrit dans %1</numerusform>
            <numerusform>%Ln événements écrits dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>site find TEXT</source>
        <translation>site find TEXT</translation>
    </message>
    <message>
        <source>No resident&apos;s name, room or phone holds &quot;%1&quot;.</source>
        <translation>Aucun nom, logement ou téléphone de résident ne contient &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the result could not be written to standard output: %1</source>
        <translation>le résultat n&apos;a pas pu être écrit sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Try &apos;vardex --help&apos;.</source>
        <translation>Essayez « vardex --help ».</translation>
    </message>
    <message>
        <source>%1 stopped: a question was answered No; nothing was changed.</source>
        <translation>%1 : une question a reçu la réponse Non, l&apos;opération s&apos;est arrêtée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
    <message>
        <source>the unit did not answer</source>
        <translation>la centrale n&apos;a pas répondu</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in the list (listed above); nothing was written. --keep-unit or --keep-mine settles them.</source>
        <translation>
            <numerusform>%Ln emplacement a été modifié à la fois au clavier de la centrale et dans la liste (voir ci-dessus) ; rien n&apos;a été écrit. --keep-unit ou --keep-mine tranche.</numerusform>
            <numerusform>%Ln emplacements ont été modifiés à la fois au clavier de la centrale et dans la liste (voir ci-dessus) ; rien n&apos;a été écrit. --keep-unit ou --keep-mine tranche.</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the file: %1 again.</source>
        <translation> La liste de la centrale diffère du fichier : relancez %1.</translation>
    </message>
    <message>
        <source>%1 line %2: a record without its slot (addr); the base is a list downloaded from the unit (a backup).</source>
        <translation>%1 ligne %2 : un enregistrement sans son emplacement (addr) ; la base est une liste téléchargée depuis la centrale (une sauvegarde).</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>No upload to %1 is unfinished.</source>
        <translation>Aucun envoi vers %1 n&apos;est inachevé.</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and resume again.</source>
        <translation>La centrale n&apos;a pas répondu pendant la lecture de ses emplacements : rien n&apos;a été écrit. Vérifiez la ligne et relancez resume.</translation>
    </message>
    <message>
        <source> Nothing was written; if it is that unit, resume with --this-unit.</source>
        <translation> Rien n&apos;a été écrit ; si c&apos;est cette centrale, relancez resume avec --this-unit.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit: resume it there.</source>
        <translation> Rien n&apos;a été écrit ; le journal est gardé pour cette centrale-là : lancez resume sur elle.</translation>
    </message>
    <message>
        <source>%1 Finishing it.</source>
        <translation>%1 On le termine.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source> [Y/n] </source>
        <translation> [O/n] </translation>
    </message>
    <message>
        <source> [y/N] </source>
        <translation> [o/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first?</source>
        <translation>Télécharger d&apos;abord la liste de la centrale et garder une sauvegarde ?</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem&apos;s place in the list and what is wrong there.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) saved to %1%2; the unit&apos;s clock read %3 %4</source>
        <translation>
            <numerusform>%Ln événement enregistré dans %1%2 ; l&apos;horloge de la centrale indiquait %3 %4</numerusform>
            <numerusform>%Ln événements enregistrés dans %1%2 ; l&apos;horloge de la centrale indiquait %3 %4</numerusform>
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
        <translation>Options :
  --port PORT             le port série : un chemin de périphérique (/dev/ttyUSB0), COM1 à COM4 ou COMn=PATH ;
                          ou un serveur série : tcp://HOST:PORT (brut) ou rfc2217://HOST:PORT (Telnet, la
                          ligne du serveur réglée sur 9600 8N2 par le programme)
  --pin PIN               le code PIN de la centrale, 1 à 16 chiffres (ou la variable d&apos;environnement
                          VARDEX_PIN, qui le garde hors de la liste des processus)
  --remote NUMBER         se connecter par un modem Hayes qui compose NUMBER
  --profile NAME          la version à imiter : V1.33 (par défaut), V1.32 ou V1.2.1 (ou Vardexprj33, 31, 2)
  --yes                   répondre Oui à chaque question (sinon elles sont posées sur le terminal)
  --json                  les résultats sur la sortie standard en JSON, chacun avec &quot;status&quot; et &quot;error&quot; (un
                          échec sans autre résultat sous la forme {&quot;error&quot;: &quot;...&quot;, &quot;status&quot;: N}) ; les mots
                          d&apos;une telle exécution sont en anglais dans toute langue, tels qu&apos;un script les lit
  --quiet, -q             pas de lignes de progression (&quot;312 of 1000 records, 1 min 5 s left&quot; sur la sortie
                          d&apos;erreur)
  --time-scale F          multiplier chaque attente par F, de 0.001 à 100 (1.0 est le rythme propre de la
                          centrale)
  --trace FILE            écrire dans FILE chaque octet envoyé et reçu (le code PIN masqué)
  --spreadsheet           lire FILE.csv tel qu&apos;un tableur l&apos;écrit (guillemets, « ; » ou « , », UTF-8)
  --force                 restaurer ou synchroniser une liste où check trouve des erreurs (elles sont écrites
                          comme la centrale les prend)
  --partial               backup : enregistrer ce qui est arrivé d&apos;un téléchargement incomplet (jamais
                          par-dessus un fichier existant)
  --base BASE.csv         sync : la liste dont FILE.csv a été tiré (une sauvegarde) : les changements faits
                          depuis au clavier de la centrale sont gardés
  --keep-unit, --keep-mine
                          sync, resume : un emplacement modifié à la fois au clavier et dans le fichier garde
                          la version de la centrale ou celle du fichier (sans l&apos;une des deux, un tel sync est
                          refusé, code de sortie 10)
  --full                  sync sous --site : télécharger d&apos;abord toute la liste de la centrale, comme le fait
                          un sync sans site (voir plus bas)
  --this-unit             resume : terminer l&apos;envoi interrompu sur la centrale qui répond, bien que trop peu
                          de ses emplacements puissent dire si c&apos;est celle à qui l&apos;envoi était destiné (une
                          centrale effacée ou vide)
  --site NAME             une commande de centrale par le port et le profil du site : ses sauvegardes sont
                          classées sous le site, et chaque transfert complet rejoint son historique ; sans
                          --pin, le code PIN que site add --remember-pin a gardé dans le trousseau du système
  --database LOCATION     la base des sites : un fichier (SQLite ; par défaut sites.sqlite dans le dossier de
                          données, ou VARDEX_DATABASE) ou postgresql://USER@HOST[:PORT]/DATABASE (son mot de
                          passe dans ~/.pgpass, pas ici : la liste des processus le montrerait)
  --help, --version
  --                      la suite n&apos;est que noms et fichiers, même commençant par « - » (site show -- -A)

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
        <translation>Sync sous --site, quand la dernière liste téléphonique du site est un téléchargement, un envoi ou un sync
complet de ce programme, ne télécharge rien : il lit d&apos;abord chaque emplacement qu&apos;il écrit ou vide, et la
liste du site vaut pour le reste (son historique reçoit alors la liste que le sync laisse, comme &quot;derived
sync&quot;). Un emplacement qui ne contient pas ce que dit cette liste lui fait télécharger toute la liste malgré
tout, ce qu&apos;il dit en une ligne ; --full le fait toujours. Ce que le clavier a changé depuis dans un
emplacement que le sync n&apos;écrit pas n&apos;est pas vu, et reste : un résident que le fichier ajoute et que le
clavier a aussi ajouté depuis, dans un autre emplacement, figure alors deux fois, jusqu&apos;à ce qu&apos;un sync
avec --full ou une sauvegarde des sites le montre (le rapport de la nuit nomme les résidents qui figurent deux
fois).

</translation>
    </message>
</context>
<context>
    <name>directory</name>
    <message>
        <source>Must use Number for RoomNumber and Codes</source>
        <translation>RoomNumber et les codes doivent être des nombres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: the phone list keeps it as &quot;%2C&quot;, which older programs show as it stands</source>
        <translation>&quot;%1&quot; contient une virgule : la liste téléphonique la garde sous la forme &quot;%2C&quot;, que les anciens programmes affichent tel quel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break, which the unit cannot store</source>
        <translation>&quot;%1&quot; contient un saut de ligne, que la centrale ne peut pas garder</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; is not a number</source>
        <translation>le logement &quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>phone &quot;%1&quot;: the unit cannot dial &quot;%2&quot;; only &quot;%3&quot; is written</source>
        <translation>téléphone &quot;%1&quot; : la centrale ne peut pas composer &quot;%2&quot; ; seul &quot;%3&quot; est écrit</translation>
    </message>
    <message>
        <source>code %1 &quot;%2&quot; is not a number</source>
        <translation>le code %1 &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>room %1 is also given on %2</source>
        <translation>le logement %1 figure aussi en %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a byte-order mark glued to the name)</source>
        <translation>%1 (une marque d&apos;ordre des octets collée au nom)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; names no field: its values are not read</source>
        <translation>la colonne &quot;%1&quot; ne désigne aucun champ : ses valeurs ne sont pas lues</translation>
    </message>
    <message>
        <source>%1 is cut to %2 characters (it has %3)</source>
        <translation>%1 est coupé à %2 caractères (il en a %3)</translation>
    </message>
    <message>
        <source>holds more values than the header has columns: a comma inside a value split it, and the values after it are in the wrong columns</source>
        <translation>contient plus de valeurs que l&apos;en-tête n&apos;a de colonnes : une virgule dans une valeur l&apos;a coupée, et les valeurs suivantes sont dans les mauvaises colonnes</translation>
    </message>
    <message>
        <source>none of the %1 record(s) holds a value: no column was read as a field, or the file is not what it seems</source>
        <translation>aucun des %1 enregistrements ne contient de valeur : aucune colonne n&apos;a été lue comme champ, ou le fichier n&apos;est pas ce qu&apos;il semble</translation>
    </message>
    <message>
        <source>the unit cannot show the character at %1; it becomes &apos;?&apos;</source>
        <translation>la centrale ne peut pas afficher le caractère en %1 ; il devient « ? »</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not used: no field was chosen for it</source>
        <translation>la colonne &quot;%1&quot; n&apos;est pas utilisée : aucun champ ne lui a été choisi</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is given twice: a value in the later one is taken</source>
        <translation>la colonne &quot;%1&quot; figure deux fois : une valeur de la seconde est retenue</translation>
    </message>
    <message>
        <source>%1 records beyond this program&apos;s limit are not read</source>
        <translation>%1 enregistrements au-delà de la limite de ce programme ne sont pas lus</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; WriteAllData leaves %2 out</source>
        <translation>%1 enregistrements : la centrale en contient 1000 ; WriteAllData en laisse %2 de côté</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>%1 records: the unit holds 1000; %2 are left out</source>
        <translation>%1 enregistrements : la centrale en contient 1000 ; %2 sont laissés de côté</translation>
    </message>
    <message>
        <source>%1 records read. The first ones:</source>
        <translation>%1 enregistrements lus. Les premiers :</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s):</source>
        <translation>
            <numerusform>%Ln problème :</numerusform>
            <numerusform>%Ln problèmes :</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the table with these records?</source>
        <translation>Remplacer la table par ces enregistrements ?</translation>
    </message>
    <message>
        <source>line %1: &apos;%2&apos;</source>
        <translation>ligne %1 : « %2 »</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non utilisée)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Second phone</source>
        <translation>Second téléphone</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot; as %3</source>
        <translation>colonne %1 &quot;%2&quot; comme %3</translation>
    </message>
    <message>
        <source>line %1: %2 &quot;%3&quot; became &quot;%4&quot;</source>
        <translation>ligne %1 : %2 &quot;%3&quot; est devenu &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Import from Spreadsheet</source>
        <translation>Importer depuis un tableur</translation>
    </message>
    <message>
        <source>was &quot;%1&quot;</source>
        <translation>était &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The columns:</source>
        <translation>Les colonnes :</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) changed to what the unit takes:</source>
        <translation>
            <numerusform>%Ln valeur changée en ce que la centrale accepte :</numerusform>
            <numerusform>%Ln valeurs changées en ce que la centrale accepte :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Impossible de créer le dossier de sauvegarde %1</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>erreur de communication</translation>
    </message>
    <message>
        <source>There were %1 ERROR</source>
        <translation>Il y a eu %1 erreur(s)</translation>
    </message>
    <message numerus="yes">
        <source>The unit announced %n record(s).</source>
        <translation>
            <numerusform>La centrale a annoncé %Ln enregistrement.</numerusform>
            <numerusform>La centrale a annoncé %Ln enregistrements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) arrived: the list is incomplete and is not taken as the unit&apos;s list.</source>
        <translation>
            <numerusform>%Ln enregistrement reçu : la liste est incomplète et n&apos;est pas retenue comme liste de la centrale.</numerusform>
            <numerusform>%Ln enregistrements reçus : la liste est incomplète et n&apos;est pas retenue comme liste de la centrale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s list did not download completely (%n record(s) arrived): nothing was written.</source>
        <translation>
            <numerusform>La liste de la centrale n&apos;a pas été téléchargée entièrement (%Ln enregistrement reçu) : rien n&apos;a été écrit.</numerusform>
            <numerusform>La liste de la centrale n&apos;a pas été téléchargée entièrement (%Ln enregistrements reçus) : rien n&apos;a été écrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading the phone list</source>
        <translation>Téléchargement de la liste téléphonique</translation>
    </message>
    <message>
        <source>This list came from a download that did not complete: the residents that did not arrive will be erased from the Vardex.<byte value="xd"/>
Continue?</source>
        <translation>Cette liste provient d&apos;un téléchargement inachevé : les résidents qui ne sont pas arrivés seront effacés de la centrale Vardex.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>the unit&apos;s list as downloaded in this session</source>
        <translation>la liste de la centrale telle que téléchargée dans cette session</translation>
    </message>
    <message>
        <source>the newest backup of this unit (%1)</source>
        <translation>la plus récente sauvegarde de cette centrale (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The list has %n problem(s):</source>
        <translation>
            <numerusform>La liste présente %Ln problème :</numerusform>
            <numerusform>La liste présente %Ln problèmes :</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problèmes :</translation>
    </message>
    <message>
        <source>The record of this upload could not be kept (%1): if the program or the line dies mid-way, nothing will say what was left to write. Go on?</source>
        <translation>Le journal de cet envoi n&apos;a pas pu être conservé (%1) : si le programme ou la ligne s&apos;arrête en cours de route, rien ne dira ce qu&apos;il restait à écrire. Continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n added, %1 changed, %2 removed, %3 unchanged</source>
        <translation>
            <numerusform>%Ln ajouté, %1 modifié(s), %2 supprimé(s), %3 inchangé(s)</numerusform>
            <numerusform>%Ln ajoutés, %1 modifié(s), %2 supprimé(s), %3 inchangé(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sync: %n written, %1 unchanged, %2 failed</source>
        <translation>
            <numerusform>Sync : %Ln écrit, %1 inchangé(s), %2 en échec</numerusform>
            <numerusform>Sync : %Ln écrits, %1 inchangé(s), %2 en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (no free slot)</source>
        <translation>
            <numerusform>, %Ln laissé de côté (aucun emplacement libre)</numerusform>
            <numerusform>, %Ln laissés de côté (aucun emplacement libre)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to Write</source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>Nothing was erased or written: the unit holds its list as before.</source>
        <translation>Rien n&apos;a été effacé ni écrit : la centrale garde sa liste comme avant.</translation>
    </message>
    <message numerus="yes">
        <source>The unit was erased and now holds %1 of the %n record(s) of the list</source>
        <translation>
            <numerusform>La centrale a été effacée et contient maintenant %1 sur %Ln enregistrement de la liste</numerusform>
            <numerusform>La centrale a été effacée et contient maintenant %1 des %Ln enregistrements de la liste</numerusform>
        </translation>
    </message>
    <message>
        <source>, and perhaps the next, which was being written.</source>
        <translation>, et peut-être le suivant, qui était en cours d&apos;écriture.</translation>
    </message>
    <message>
        <source> The list it held before is kept in %1.</source>
        <translation> La liste qu&apos;elle contenait avant est gardée dans %1.</translation>
    </message>
    <message>
        <source> The next log-on to the unit offers to finish the upload (vardex resume finishes it).</source>
        <translation> La prochaine connexion à la centrale propose de terminer l&apos;envoi (vardex resume le termine).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) written, %2 failed, %3 not tried</source>
        <translation>
            <numerusform>enregistrements écrits : %1 sur %Ln, en échec : %2, non tentés : %3</numerusform>
            <numerusform>enregistrements écrits : %1 sur %Ln, en échec : %2, non tentés : %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (the unit holds 1000)</source>
        <translation>
            <numerusform>, %Ln laissé de côté (la centrale en contient 1000)</numerusform>
            <numerusform>, %Ln laissés de côté (la centrale en contient 1000)</numerusform>
        </translation>
    </message>
    <message>
        <source>Finishing a cut upload</source>
        <translation>Achèvement d&apos;un envoi interrompu</translation>
    </message>
    <message>
        <source>The unit did not answer while its slots were read: nothing was written. Check the line and finish the upload again.</source>
        <translation>La centrale n&apos;a pas répondu pendant la lecture de ses emplacements : rien n&apos;a été écrit. Vérifiez la ligne et relancez l&apos;achèvement de l&apos;envoi.</translation>
    </message>
    <message>
        <source> Nothing was written; the journal is kept for that unit.</source>
        <translation> Rien n&apos;a été écrit ; le journal est gardé pour cette centrale-là.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) were changed both on the unit&apos;s keypad and in this list:</source>
        <translation>
            <numerusform>%Ln emplacement a été modifié à la fois au clavier de la centrale et dans cette liste :</numerusform>
            <numerusform>%Ln emplacements ont été modifiés à la fois au clavier de la centrale et dans cette liste :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Write this list&apos;s version over the keypad&apos;s changes?</source>
        <translation>Écrire la version de cette liste par-dessus les modifications faites au clavier ?</translation>
    </message>
    <message>
        <source>Keep the unit&apos;s version of these slots and write the rest of the list?</source>
        <translation>Garder la version de la centrale pour ces emplacements et écrire le reste de la liste ?</translation>
    </message>
    <message numerus="yes">
        <source>Sync writes %n of the unit&apos;s slots (nothing is erased first).</source>
        <translation>
            <numerusform>Sync écrit %Ln emplacement de la centrale (rien n&apos;est effacé avant).</numerusform>
            <numerusform>Sync écrit %Ln emplacements de la centrale (rien n&apos;est effacé avant).</numerusform>
        </translation>
    </message>
    <message>
        <source>Against %1: %2.</source>
        <translation>Par rapport à %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed on the unit&apos;s keypad since the list was downloaded are kept.</source>
        <translation>
            <numerusform>%Ln emplacement modifié au clavier de la centrale depuis le téléchargement de la liste est gardé.</numerusform>
            <numerusform>%Ln emplacements modifiés au clavier de la centrale depuis le téléchargement de la liste sont gardés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) changed both on the keypad and in the list: %1.</source>
        <translation>
            <numerusform>%Ln emplacement modifié à la fois au clavier et dans la liste : %1.</numerusform>
            <numerusform>%Ln emplacements modifiés à la fois au clavier et dans la liste : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>the list&apos;s version is written</source>
        <translation>la version de la liste est écrite</translation>
    </message>
    <message>
        <source>the unit&apos;s version is kept</source>
        <translation>la version de la centrale est gardée</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) find no free slot and are left out.</source>
        <translation>
            <numerusform>%Ln enregistrement ne trouve pas d&apos;emplacement libre et est laissé de côté.</numerusform>
            <numerusform>%Ln enregistrements ne trouvent pas d&apos;emplacement libre et sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the changed slots</source>
        <translation>Écriture des emplacements modifiés</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list</source>
        <translation>Téléchargement de la liste de la centrale</translation>
    </message>
    <message>
        <source> Check the line and Sync again.</source>
        <translation> Vérifiez la ligne et relancez Sync.</translation>
    </message>
    <message numerus="yes">
        <source>the unit&apos;s list just downloaded (%n record(s))</source>
        <translation>
            <numerusform>la liste de la centrale tout juste téléchargée (%Ln enregistrement)</numerusform>
            <numerusform>la liste de la centrale tout juste téléchargée (%Ln enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source> The unit&apos;s list differs from the table: Sync again.</source>
        <translation> La liste de la centrale diffère de la table : relancez Sync.</translation>
    </message>
    <message>
        <source>Syncing the phone list</source>
        <translation>Sync de la liste téléphonique</translation>
    </message>
    <message numerus="yes">
        <source>Against %1 (%n record(s)): %2.</source>
        <translation>
            <numerusform>Par rapport à %1 (%Ln enregistrement) : %2.</numerusform>
            <numerusform>Par rapport à %1 (%Ln enregistrements) : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit already holds this list, by %1.</source>
        <translation>La centrale contient déjà cette liste, d&apos;après %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n record(s) of this list differ from %1.</source>
        <translation>
            <numerusform>Seul %Ln enregistrement de cette liste diffère de %1.</numerusform>
            <numerusform>Seuls %Ln enregistrements de cette liste diffèrent de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> Sync to Unit writes only the slots that differ and erases nothing.</source>
        <translation> Sync vers la centrale n&apos;écrit que les emplacements qui diffèrent et n&apos;efface rien.</translation>
    </message>
    <message>
        <source>There is no download or backup of this unit to compare with.</source>
        <translation>Il n&apos;existe ni téléchargement ni sauvegarde de cette centrale pour comparer.</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync vers la centrale</translation>
    </message>
    <message>
        <source>Downloading the unit&apos;s list first</source>
        <translation>Téléchargement préalable de la liste de la centrale</translation>
    </message>
    <message numerus="yes">
        <source>WriteAllData erases the unit&apos;s directory and writes the %n record(s) of this list.</source>
        <translation>
            <numerusform>WriteAllData efface le répertoire de la centrale et écrit %Ln enregistrement de cette liste.</numerusform>
            <numerusform>WriteAllData efface le répertoire de la centrale et écrit les %Ln enregistrements de cette liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Modem Transfer of this data may take <byte value="xd"/>
%1 minutes, Continue?</source>
        <translation>Le transfert de ces données par modem peut durer <byte value="xd"/>
%1 minutes. Continuer ?</translation>
    </message>
    <message>
        <source>Estimated time %1 minutes,<byte value="xd"/>
Continue?</source>
        <translation>Durée estimée : %1 minutes.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>This will replace ALL numbers currently<byte value="xd"/>
stored in the Vardex, Continue?</source>
        <translation>Ceci remplacera TOUS les numéros actuellement<byte value="xd"/>
enregistrés dans la centrale Vardex. Continuer ?</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sorting Addresses</source>
        <translation>Tri des adresses</translation>
    </message>
    <message>
        <source>Erasing Current phone List</source>
        <translation>Effacement de la liste téléphonique actuelle</translation>
    </message>
    <message>
        <source>Could not clear All<byte value="xd"/>
Recheck connection</source>
        <translation>Impossible de tout effacer<byte value="xd"/>
Vérifiez la liaison</translation>
    </message>
    <message>
        <source>Rewriting Phone List</source>
        <translation>Réécriture de la liste téléphonique</translation>
    </message>
    <message>
        <source>There was %1 error(s)</source>
        <translation>Il y a eu %1 erreur(s)</translation>
    </message>
    <message>
        <source>Writing the phone list</source>
        <translation>Écriture de la liste téléphonique</translation>
    </message>
    <message>
        <source>The automatic backup was not written: %1</source>
        <translation>La sauvegarde automatique n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>The site&apos;s history was not written: %1</source>
        <translation>L&apos;historique du site n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>The event log arrived damaged (%1): it is shown as it came but not kept as a backup. Download it again.</source>
        <translation>Le journal des événements est arrivé endommagé (%1) : il est affiché tel quel mais n&apos;est pas gardé comme sauvegarde. Téléchargez-le à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) are no event</source>
        <translation>
            <numerusform>%Ln ligne n&apos;est pas un événement</numerusform>
            <numerusform>%Ln lignes ne sont pas des événements</numerusform>
        </translation>
    </message>
    <message>
        <source>the unit&apos;s clock did not come as a clock line</source>
        <translation>l&apos;horloge de la centrale n&apos;est pas venue sous forme de ligne d&apos;horloge</translation>
    </message>
    <message>
        <source>Downloading the events</source>
        <translation>Téléchargement des événements</translation>
    </message>
    <message>
        <source>Setting the clock</source>
        <translation>Réglage de l&apos;horloge</translation>
    </message>
    <message>
        <source>The unit did not confirm the new time; it may still show the old one.</source>
        <translation>La centrale n&apos;a pas confirmé la nouvelle heure ; elle affiche peut-être encore l&apos;ancienne.</translation>
    </message>
    <message>
        <source>the unit refused the PIN. Check it and try again.</source>
        <translation>la centrale a refusé le code PIN. Vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>the unit was still logged on from an earlier session (a program that ended without logging off); it has been logged off now: log on again.</source>
        <translation>la centrale était encore connectée depuis une session précédente (un programme qui s&apos;est terminé sans se déconnecter) ; elle vient d&apos;être déconnectée : reconnectez-vous.</translation>
    </message>
    <message>
        <source>the unit did not answer the PIN. Check the cable and the unit&apos;s power, then try again.</source>
        <translation>la centrale n&apos;a pas répondu au code PIN. Vérifiez le câble et l&apos;alimentation de la centrale, puis réessayez.</translation>
    </message>
    <message>
        <source>the unit answered the PIN with &quot;%1&quot;, not OK or Error: it may still be sending an earlier reply, or a modem is on the line (log on through the modem). Try again.</source>
        <translation>la centrale a répondu au code PIN par &quot;%1&quot;, ni OK ni Error : elle envoie peut-être encore une réponse précédente, ou un modem est sur la ligne (connectez-vous par le modem). Réessayez.</translation>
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
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 line(s)</source>
        <translation>
            <numerusform>%1 sur environ %2 ligne</numerusform>
            <numerusform>%1 sur environ %2 lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 line(s)</source>
        <translation>
            <numerusform>%1 sur %2 ligne</numerusform>
            <numerusform>%1 sur %2 lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 event(s)</source>
        <translation>
            <numerusform>%1 événement</numerusform>
            <numerusform>%1 événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 event(s)</source>
        <translation>
            <numerusform>%1 sur environ %2 événement</numerusform>
            <numerusform>%1 sur environ %2 événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 event(s)</source>
        <translation>
            <numerusform>%1 sur %2 événement</numerusform>
            <numerusform>%1 sur %2 événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 site(s)</source>
        <translation>
            <numerusform>%1 site</numerusform>
            <numerusform>%1 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 site(s)</source>
        <translation>
            <numerusform>%1 sur environ %2 site</numerusform>
            <numerusform>%1 sur environ %2 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 site(s)</source>
        <translation>
            <numerusform>%1 sur %2 site</numerusform>
            <numerusform>%1 sur %2 sites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 record(s)</source>
        <translation>
            <numerusform>%1 enregistrement</numerusform>
            <numerusform>%1 enregistrements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of about %2 record(s)</source>
        <translation>
            <numerusform>%1 sur environ %2 enregistrement</numerusform>
            <numerusform>%1 sur environ %2 enregistrements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 record(s)</source>
        <translation>
            <numerusform>%1 sur %2 enregistrement</numerusform>
            <numerusform>%1 sur %2 enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, reste %1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay1</source>
        <translation>Codes portail globaux relais 1</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay2</source>
        <translation>Codes portail globaux relais 2</translation>
    </message>
    <message>
        <source>Global Gate Codes Relay3</source>
        <translation>Codes portail globaux relais 3</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay1</source>
        <translation>Codes portail des appels entrants relais 1</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay2</source>
        <translation>Codes portail des appels entrants relais 2</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes Relay3</source>
        <translation>Codes portail des appels entrants relais 3</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay1</source>
        <translation>Codes portail des touches abrégées relais 1</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay2</source>
        <translation>Codes portail des touches abrégées relais 2</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes Relay3</source>
        <translation>Codes portail des touches abrégées relais 3</translation>
    </message>
    <message>
        <source>The unit did not answer the read: the boxes keep their values.</source>
        <translation>La centrale n&apos;a pas répondu à la lecture : les cases gardent leurs valeurs.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where %1 and OK belong: the boxes keep their values.</source>
        <translation>
            <numerusform>La réponse de la centrale avait %Ln ligne là où il en faut %1 suivies de OK : les cases gardent leurs valeurs.</numerusform>
            <numerusform>La réponse de la centrale avait %Ln lignes là où il en faut %1 suivies de OK : les cases gardent leurs valeurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (line %1): the boxes keep their values.</source>
        <translation>La réponse de la centrale était endommagée (ligne %1) : les cases gardent leurs valeurs.</translation>
    </message>
    <message>
        <source>Reading the gate codes</source>
        <translation>Lecture des codes portail</translation>
    </message>
    <message>
        <source>Reading the parameters</source>
        <translation>Lecture des paramètres</translation>
    </message>
    <message>
        <source>Reading all settings</source>
        <translation>Lecture de tous les réglages</translation>
    </message>
    <message>
        <source>Reading the messages</source>
        <translation>Lecture des messages</translation>
    </message>
    <message>
        <source>The unit did not answer: the messages were not read.</source>
        <translation>La centrale n&apos;a pas répondu : les messages n&apos;ont pas été lus.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s reply had %n line(s) where 10 messages and OK belong: the messages were not read.</source>
        <translation>
            <numerusform>La réponse de la centrale avait %Ln ligne là où il faut 10 messages suivis de OK : les messages n&apos;ont pas été lus.</numerusform>
            <numerusform>La réponse de la centrale avait %Ln lignes là où il faut 10 messages suivis de OK : les messages n&apos;ont pas été lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The unit&apos;s reply was damaged (message %1): the messages were not read.</source>
        <translation>La réponse de la centrale était endommagée (message %1) : les messages n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Nothing was written: these boxes hold no gate code (it starts with a digit): %1</source>
        <translation>Rien n&apos;a été écrit : ces cases ne contiennent pas de code portail (un code commence par un chiffre) : %1</translation>
    </message>
    <message>
        <source>Writing the gate codes</source>
        <translation>Écriture des codes portail</translation>
    </message>
    <message>
        <source>There were %1 Errors</source>
        <translation>Il y a eu %1 erreur(s)</translation>
    </message>
    <message>
        <source>Writing the messages</source>
        <translation>Écriture des messages</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no gate code (it starts with a digit)</source>
        <translation>%1 : « %2 » n&apos;est pas un code portail (un code commence par un chiffre)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>Writing the parameters</source>
        <translation>Écriture des paramètres</translation>
    </message>
    <message>
        <source>There was an Error</source>
        <translation>Il y a eu une erreur</translation>
    </message>
    <message>
        <source>Changing the PIN</source>
        <translation>Changement du code PIN</translation>
    </message>
    <message>
        <source>ERROR in Programming</source>
        <translation>ERREUR de programmation</translation>
    </message>
    <message>
        <source>The new PIN could not be remembered: %1</source>
        <translation>Le nouveau code PIN n&apos;a pas pu être mémorisé : %1</translation>
    </message>
    <message>
        <source>NEW PIN Programmed</source>
        <translation>NOUVEAU code PIN programmé</translation>
    </message>
    <message>
        <source>(the write was verified; the final check got no matching answer)</source>
        <translation>(l&apos;écriture a été vérifiée ; le contrôle final n&apos;a pas reçu de réponse concordante)</translation>
    </message>
    <message>
        <source>a backslash in a text is \&quot; or \\ only</source>
        <translation>dans un texte, une barre oblique inverse ne s&apos;écrit que \&quot; ou \\</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>le texte n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>something follows the closing quote</source>
        <translation>quelque chose suit le guillemet fermant</translation>
    </message>
    <message>
        <source>is %1 characters long; the unit holds %2</source>
        <translation>fait %1 caractères ; la centrale en prend %2</translation>
    </message>
    <message>
        <source>holds &apos;%1&apos;, which the unit cannot show</source>
        <translation>contient « %1 », que la centrale ne peut pas afficher</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gate code: up to 4 digits, &quot;&quot; for none</source>
        <translation>« %1 » n&apos;est pas un code portail : 4 chiffres au plus, &quot;&quot; pour aucun</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>« %1 » %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>« %1 » n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>« %1 » n&apos;est ni yes ni no</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: a setting is name = value</source>
        <translation>impossible de lire « %1 » : un réglage s&apos;écrit name = value</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of this unit</source>
        <translation>« %1 » n&apos;est pas un réglage de cette centrale</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 figure deux fois (d&apos;abord à la ligne %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be read</source>
        <translation>L&apos;emplacement %1 n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Slot %1 does not hold what the site&apos;s latest list says (the keypad changed it since, or this is not that unit)</source>
        <translation>L&apos;emplacement %1 ne contient pas ce qu&apos;indique la dernière liste du site (le clavier l&apos;a modifié depuis, ou ce n&apos;est pas cette centrale)</translation>
    </message>
    <message>
        <source>%1: the unit&apos;s whole list is downloaded.</source>
        <translation>%1 : toute la liste de la centrale est téléchargée.</translation>
    </message>
    <message>
        <source>The site&apos;s history cannot be read (%1)</source>
        <translation>L&apos;historique du site ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>The site&apos;s latest list is a %1, not a complete download, upload or sync</source>
        <translation>La dernière liste du site est de type %1, pas un téléchargement, un envoi ou un sync complet</translation>
    </message>
    <message>
        <source>The site&apos;s latest list has a record without its slot</source>
        <translation>La dernière liste du site a un enregistrement sans son emplacement</translation>
    </message>
    <message>
        <source>The unit does not look like the site&apos;s latest list (%1)</source>
        <translation>La centrale ne ressemble pas à la dernière liste du site (%1)</translation>
    </message>
    <message>
        <source>The unit&apos;s slots could not be read</source>
        <translation>Les emplacements de la centrale n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>An upload to %1 was cut and is not finished</source>
        <translation>Un envoi vers %1 a été interrompu et n&apos;est pas terminé</translation>
    </message>
    <message>
        <source>Reading the slots Sync writes</source>
        <translation>Lecture des emplacements que Sync écrit</translation>
    </message>
    <message numerus="yes">
        <source>the site&apos;s latest list (%1 records; the %n slot(s) to write read from the unit)</source>
        <translation>
            <numerusform>la dernière liste du site (%1 enregistrements ; %Ln emplacement à écrire lu dans la centrale)</numerusform>
            <numerusform>la dernière liste du site (%1 enregistrements ; les %Ln emplacements à écrire lus dans la centrale)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n slot(s) read could tell it apart</source>
        <translation>
            <numerusform>emplacements lus capables de la distinguer : %1 seulement sur %Ln</numerusform>
            <numerusform>emplacements lus capables de la distinguer : %1 seulement sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n slot(s) read differ</source>
        <translation>
            <numerusform>emplacements lus qui diffèrent : %1 sur %Ln</numerusform>
            <numerusform>emplacements lus qui diffèrent : %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>the modem line to %1</source>
        <translation>la ligne modem vers %1</translation>
    </message>
    <message>
        <source>The unit on %1 is not the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>La centrale sur %1 n&apos;est pas celle sur laquelle l&apos;envoi vers %2 du %3 a été interrompu (%4).</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the one the upload to %2 of %3 was cut on (%4).</source>
        <translation>Impossible de dire si la centrale sur %1 est celle sur laquelle l&apos;envoi vers %2 du %3 a été interrompu (%4).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source> Finish it?</source>
        <translation> Le terminer ?</translation>
    </message>
    <message numerus="yes">
        <source>An upload to %1 was cut at record %2 of %n on %3.</source>
        <translation>
            <numerusform>Un envoi vers %1 a été interrompu à l&apos;enregistrement %2 sur %Ln le %3.</numerusform>
            <numerusform>Un envoi vers %1 a été interrompu à l&apos;enregistrement %2 sur %Ln le %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a list. Nothing is finished from it; check the unit&apos;s list and write it again. The journal is kept at %3 (remove it once the unit is right).</source>
        <translation>Un envoi vers %1 a été interrompu, et son journal est endommagé%2 : la centrale contient peut-être une moitié de liste. Rien n&apos;est terminé d&apos;après ce journal ; vérifiez la liste de la centrale et écrivez-la à nouveau. Le journal est gardé dans %3 (supprimez-le une fois la centrale en ordre).</translation>
    </message>
    <message numerus="yes">
        <source> %n more damaged journal(s) are kept beside it.</source>
        <translation>
            <numerusform> %Ln autre journal endommagé est gardé à côté.</numerusform>
            <numerusform> %Ln autres journaux endommagés sont gardés à côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>link</name>
    <message>
        <source>Serial write error</source>
        <translation>Erreur d&apos;écriture série</translation>
    </message>
    <message>
        <source>what came before any command</source>
        <translation>ce qui est venu avant toute commande</translation>
    </message>
    <message>
        <source>the reply to a lone CR</source>
        <translation>la réponse à un CR seul</translation>
    </message>
    <message>
        <source>the reply to &quot;%1&quot;</source>
        <translation>la réponse à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a line of over %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>%1 was too long to be a reply of the unit (%2): what answers on the line is not the unit, and the link was closed</source>
        <translation>%1 était trop long pour une réponse de la centrale (%2) : ce qui répond sur la ligne n&apos;est pas la centrale, et la liaison a été fermée</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>%1 is not present. Plug in the adapter or choose another port; ports there are: %2</source>
        <translation>%1 n&apos;est pas présent. Branchez l&apos;adaptateur ou choisissez un autre port ; ports présents : %2</translation>
    </message>
    <message>
        <source>%1: permission denied. Your user is not in the group &apos;%2&apos; that owns it: run &apos;sudo usermod -aG %2 %3&apos;, then log out and in again.</source>
        <translation>%1 : permission refusée. Votre utilisateur n&apos;est pas dans le groupe « %2 » qui le possède : lancez « sudo usermod -aG %2 %3 », puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>its owner</source>
        <translation>son propriétaire</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s port (vardex ports lists them).</source>
        <translation>%1 n&apos;est pas un périphérique série. Choisissez le port de l&apos;adaptateur (vardex ports les liste).</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it%2. Close it and try again; on Linux, ModemManager often probes new adapters: &apos;sudo systemctl stop ModemManager&apos; stops it.%3</source>
        <translation>%1 est occupé : un autre programme le tient%2. Fermez-le et réessayez ; sous Linux, ModemManager sonde souvent les nouveaux adaptateurs : « sudo systemctl stop ModemManager » l&apos;arrête.%3</translation>
    </message>
    <message>
        <source>the port&apos;s path holds a control character</source>
        <translation>le chemin du port contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a serial server&apos;s address takes no user or password (the server asks for none): give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>l&apos;adresse d&apos;un serveur série ne prend ni utilisateur ni mot de passe (le serveur n&apos;en demande pas) : indiquez tcp://HOST:PORT ou rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>%1 is no serial server&apos;s address: give tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>%1 n&apos;est pas l&apos;adresse d&apos;un serveur série : indiquez tcp://HOST:PORT ou rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>the serial server at %1 refused the connection (is it running, and is that its port?)</source>
        <translation>le serveur série à %1 a refusé la connexion (tourne-t-il, et est-ce bien son port ?)</translation>
    </message>
    <message>
        <source>there is no host %1</source>
        <translation>il n&apos;y a pas d&apos;hôte %1</translation>
    </message>
    <message>
        <source>the serial server at %1 did not answer within %2 s</source>
        <translation>le serveur série à %1 n&apos;a pas répondu dans les %2 s</translation>
    </message>
    <message>
        <source>the serial server at %1: %2</source>
        <translation>le serveur série à %1 : %2</translation>
    </message>
    <message>
        <source>the server at %1 speaks Telnet but does not take RFC 2217&apos;s port settings: give tcp://%1 if its line is set up on the server</source>
        <translation>le serveur à %1 parle Telnet mais n&apos;accepte pas les réglages de port de la RFC 2217 : indiquez tcp://%1 si sa ligne est configurée sur le serveur</translation>
    </message>
    <message>
        <source>the server at %1 closed the connection before it took the port&apos;s settings</source>
        <translation>le serveur à %1 a fermé la connexion avant d&apos;accepter les réglages du port</translation>
    </message>
    <message>
        <source>the server at %1 did not agree to RFC 2217&apos;s port settings within %2 s</source>
        <translation>le serveur à %1 n&apos;a pas accepté les réglages de port de la RFC 2217 dans les %2 s</translation>
    </message>
    <message>
        <source>the server at %1 did not answer Telnet within %2 s: it is not an RFC 2217 server (give tcp://%1 for a raw one)</source>
        <translation>le serveur à %1 n&apos;a pas répondu en Telnet dans les %2 s : ce n&apos;est pas un serveur RFC 2217 (indiquez tcp://%1 pour un serveur brut)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: no program reads from it.</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : aucun programme n&apos;y lit.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>impossible de lire %1 : c&apos;est un dossier</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB, far more than any list or settings file of the unit</source>
        <translation>impossible de lire %1 : il dépasse %2 Mo, bien plus que toute liste ou tout fichier de réglages de la centrale</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c&apos;est un lien vers rien</translation>
    </message>
    <message>
        <source>it is not a file (a socket or a disk device)</source>
        <translation>ce n&apos;est pas un fichier (un socket ou un disque)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>a command to the unit must end with CR</source>
        <translation>une commande à la centrale doit finir par CR</translation>
    </message>
    <message>
        <source>a command to the unit cannot hold a control character (CR, LF, NUL ...): nothing was sent</source>
        <translation>une commande à la centrale ne peut pas contenir de caractère de contrôle (CR, LF, NUL ...) : rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>the PIN is empty</source>
        <translation>le code PIN est vide</translation>
    </message>
    <message>
        <source>the PIN is digits only (0 to 9), up to %1 of them</source>
        <translation>le code PIN n&apos;a que des chiffres (0 à 9), %1 au plus</translation>
    </message>
    <message>
        <source>the PIN has %1 digits: the unit takes up to %2</source>
        <translation>le code PIN a %1 chiffres : la centrale en prend jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>the number to dial holds a control character</source>
        <translation>le numéro à composer contient un caractère de contrôle</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Could not save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Could not Load from file<byte value="xd"/>
</source>
        <translation>Chargement depuis le fichier impossible</translation>
    </message>
</context>
<context>
    <name>sites</name>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>residents</source>
        <translation>résidents</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>réglages</translation>
    </message>
    <message>
        <source>events</source>
        <translation>événements</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%Ln enregistrement</numerusform>
            <numerusform>%Ln enregistrements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s); %1</source>
        <translation>
            <numerusform>%Ln enregistrement ; %1</numerusform>
            <numerusform>%Ln enregistrements ; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s), file saved, history not stored: %1</source>
        <translation>
            <numerusform>%Ln enregistrement, fichier enregistré, historique non enregistré : %1</numerusform>
            <numerusform>%Ln enregistrements, fichier enregistré, historique non enregistré : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>backed up</source>
        <translation>sauvegardé</translation>
    </message>
    <message>
        <source>history not stored</source>
        <translation>historique non enregistré</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>not in the batch</source>
        <translation>hors du lot</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup of %1: %n site(s), %2</source>
        <translation>
            <numerusform>Sauvegarde des sites Vardex du %1 : %Ln site, %2</numerusform>
            <numerusform>Sauvegarde des sites Vardex du %1 : %Ln sites, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s) (%1)</source>
        <translation>
            <numerusform>Sauvegarde des sites Vardex : aucun lot depuis %Ln jour (%1)</numerusform>
            <numerusform>Sauvegarde des sites Vardex : aucun lot depuis %Ln jours (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n site(s)</source>
        <translation>
            <numerusform>%Ln site</numerusform>
            <numerusform>%Ln sites</numerusform>
        </translation>
    </message>
    <message>
        <source>Not stored in the site database: %1</source>
        <translation>Non enregistré dans la base des sites : %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %Ln autre</numerusform>
            <numerusform>... et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>no changes since the night before</source>
        <translation>aucun changement depuis la nuit précédente</translation>
    </message>
    <message>
        <source>%1 (last reached %2)</source>
        <translation>%1 (atteint pour la dernière fois le %2)</translation>
    </message>
    <message numerus="yes">
        <source>Not reached for %n day(s) or more: %1</source>
        <translation>
            <numerusform>Non atteints depuis %Ln jour ou plus : %1</numerusform>
            <numerusform>Non atteints depuis %Ln jours ou plus : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Never reached: %1</source>
        <translation>Jamais atteints : %1</translation>
    </message>
    <message>
        <source>Vardex site backup %1</source>
        <translation>Sauvegarde des sites Vardex %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the report&apos;s page, as HTML names it (de, fr, nl).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Vardex site backup of %1</source>
        <translation>Sauvegarde des sites Vardex du %1</translation>
    </message>
    <message numerus="yes">
        <source>Vardex site backup: no batch in the last %n day(s)</source>
        <translation>
            <numerusform>Sauvegarde des sites Vardex : aucun lot depuis %Ln jour</numerusform>
            <numerusform>Sauvegarde des sites Vardex : aucun lot depuis %Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>This night</source>
        <translation>Cette nuit</translation>
    </message>
    <message>
        <source>Changes since the night before</source>
        <translation>Changements depuis la nuit précédente</translation>
    </message>
    <message>
        <source>Nights (%1)</source>
        <translation>Nuits (%1)</translation>
    </message>
    <message>
        <source>Made %1.</source>
        <translation>Établi le %1.</translation>
    </message>
    <message>
        <source>the keyring holds no PIN for this site</source>
        <translation>le trousseau ne contient pas de code PIN pour ce site</translation>
    </message>
    <message>
        <source>the keyring refused (%1)</source>
        <translation>le trousseau a refusé (%1)</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service) is not available (%1)</source>
        <translation>le trousseau du système (Secret Service) n&apos;est pas disponible (%1)</translation>
    </message>
    <message>
        <source>The history of the site &quot;%1&quot; cannot be read (%2), so the unit on %3 is not known to be its.</source>
        <translation>L&apos;historique du site &quot;%1&quot; ne peut pas être lu (%2) ; on ne sait donc pas si la centrale sur %3 est la sienne.</translation>
    </message>
    <message>
        <source>The unit on %1 did not answer while its slots were read, so it is not known to be the site &quot;%2&quot;.</source>
        <translation>La centrale sur %1 n&apos;a pas répondu pendant la lecture de ses emplacements ; on ne sait donc pas si c&apos;est le site &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The unit on %1 does not look like the site &quot;%2&quot; (%3); %4.</source>
        <translation>La centrale sur %1 ne ressemble pas au site &quot;%2&quot; (%3) ; %4.</translation>
    </message>
    <message>
        <source>The unit on %1 cannot be told to be the site &quot;%2&quot; (%3); %4.</source>
        <translation>On ne peut pas dire si la centrale sur %1 est le site &quot;%2&quot; (%3) ; %4.</translation>
    </message>
    <message>
        <source>it looks like none of the sites</source>
        <translation>elle ne ressemble à aucun des sites</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>elle ressemble à %1</translation>
    </message>
    <message>
        <source>the site database: %1</source>
        <translation>la base des sites : %1</translation>
    </message>
    <message>
        <source>the events were not kept: %1</source>
        <translation>les événements n&apos;ont pas été gardés : %1</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>les réglages</translation>
    </message>
    <message>
        <source>%1 of %2 residents</source>
        <translation>%1 résidents sur %2</translation>
    </message>
    <message>
        <source>%1 match %2</source>
        <translation>%1 correspondent à %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, and &quot;%1&quot; just as well</source>
        <translation>, et &quot;%1&quot; tout autant</translation>
    </message>
    <message>
        <source>the batch&apos;s results were not stored: %1</source>
        <translation>les résultats du lot n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>the site database %1 cannot be read: %2</source>
        <translation>la base des sites %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>the site database %1: %2</source>
        <translation>la base des sites %1 : %2</translation>
    </message>
    <message>
        <source>the site database %1 could not be brought to schema %2: %3</source>
        <translation>la base des sites %1 n&apos;a pas pu être portée au schéma %2 : %3</translation>
    </message>
    <message>
        <source>the site database %1 holds tables of another program (%2): name an empty or new database</source>
        <translation>la base des sites %1 contient les tables d&apos;un autre programme (%2) : indiquez une base vide ou nouvelle</translation>
    </message>
    <message>
        <source>the site database %1 has no schema version: it is damaged</source>
        <translation>la base des sites %1 n&apos;a pas de version de schéma : elle est endommagée</translation>
    </message>
    <message>
        <source>the site database %1 was made by a newer version of the programmer (schema %2; this one knows up to %3): update the programmer</source>
        <translation>la base des sites %1 a été créée par une version plus récente du programmateur (schéma %2 ; celle-ci connaît jusqu&apos;au %3) : mettez le programmateur à jour</translation>
    </message>
    <message>
        <source>the snapshot was not stored: %1</source>
        <translation>l&apos;instantané n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>the site has no snapshot %1</source>
        <translation>le site n&apos;a pas d&apos;instantané %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>there is no site &quot;%1&quot; (vardex site list shows them)</source>
        <translation>il n&apos;y a pas de site &quot;%1&quot; (vardex site list les montre)</translation>
    </message>
    <message>
        <source>a password is not kept in the program&apos;s settings: leave it out of the location and put it in ~/.pgpass, where the PostgreSQL client reads it</source>
        <translation>un mot de passe n&apos;est pas gardé dans les réglages du programme : retirez-le de l&apos;emplacement et mettez-le dans ~/.pgpass, où le client PostgreSQL le lit</translation>
    </message>
    <message>
        <source>the program&apos;s settings could not be written (%1)</source>
        <translation>les réglages du programme n&apos;ont pas pu être écrits (%1)</translation>
    </message>
    <message>
        <source>the site database %1 names the scheme &apos;%2&apos;: use postgresql://USER@HOST/DATABASE, sqlite:PATH or a file</source>
        <translation>la base des sites %1 désigne le schéma « %2 » : utilisez postgresql://USER@HOST/DATABASE, sqlite:PATH ou un fichier</translation>
    </message>
    <message>
        <source>the %1 database driver is not installed</source>
        <translation>le pilote de base de données %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>cannot open the site database %1: the folder %2 does not exist</source>
        <translation>impossible d&apos;ouvrir la base des sites %1 : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot open the site database %1: it is not a file</source>
        <translation>impossible d&apos;ouvrir la base des sites %1 : ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot open the site database %1: %2</source>
        <translation>impossible d&apos;ouvrir la base des sites %1 : %2</translation>
    </message>
    <message>
        <source>a site needs a name</source>
        <translation>un site a besoin d&apos;un nom</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot start or end with a space</source>
        <translation>le nom d&apos;un site ne peut pas commencer ni finir par une espace</translation>
    </message>
    <message>
        <source>a site&apos;s name holds %1 characters at the most</source>
        <translation>le nom d&apos;un site a %1 caractères au plus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a site&apos;s name</source>
        <translation>&quot;%1&quot; ne peut pas être le nom d&apos;un site</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold an invisible or control character (U+%1)</source>
        <translation>le nom d&apos;un site ne peut pas contenir de caractère invisible ou de contrôle (U+%1)</translation>
    </message>
    <message>
        <source>a site&apos;s name cannot hold &apos;%1&apos; (its backups are kept in a folder of that name)</source>
        <translation>le nom d&apos;un site ne peut pas contenir « %1 » (ses sauvegardes sont gardées dans un dossier de ce nom)</translation>
    </message>
    <message>
        <source>there is a site &quot;%1&quot; already</source>
        <translation>il y a déjà un site &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not added: %2</source>
        <translation>le site &quot;%1&quot; n&apos;a pas été ajouté : %2</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not changed: %2</source>
        <translation>le site &quot;%1&quot; n&apos;a pas été modifié : %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>the site &quot;%1&quot; was not removed: %2</source>
        <translation>le site &quot;%1&quot; n&apos;a pas été supprimé : %2</translation>
    </message>
    <message>
        <source>stands twice: %1</source>
        <translation>figure deux fois : %1</translation>
    </message>
</context>
<context>
    <name>vardex::BackupAllWindow</name>
    <message>
        <source>Backing up every site</source>
        <translation>Sauvegarde de tous les sites</translation>
    </message>
    <message>
        <source>Progress of every site&apos;s backup</source>
        <translation>Progression de la sauvegarde de chaque site</translation>
    </message>
    <message>
        <source>Sites backed up</source>
        <translation>Sites sauvegardés</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the backups</source>
        <translation>Arrêter les sauvegardes</translation>
    </message>
    <message>
        <source>Ends the batch: the backups under way log their units off, no other site is begun</source>
        <translation>Termine le lot : les sauvegardes en cours déconnectent leurs centrales, aucun autre site n&apos;est commencé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close; the backups go on</source>
        <translation>Fermer ; les sauvegardes continuent</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Backing up every site...</source>
        <translation>Sauvegarde de tous les sites...</translation>
    </message>
    <message>
        <source>Stopping: the backups under way log their units off...</source>
        <translation>Arrêt : les sauvegardes en cours déconnectent leurs centrales...</translation>
    </message>
    <message>
        <source>%1: %2 records</source>
        <translation>%1 : %2 enregistrements</translation>
    </message>
    <message>
        <source>%1: FAILED: %2</source>
        <translation>%1 : ÉCHEC : %2</translation>
    </message>
    <message>
        <source>No site was backed up.</source>
        <translation>Aucun site n&apos;a été sauvegardé.</translation>
    </message>
    <message>
        <source>Back up all was stopped: %1 site(s) backed up, %2 not.</source>
        <translation>Sauvegarder tout a été arrêté : %1 site(s) sauvegardé(s), %2 non.</translation>
    </message>
    <message>
        <source>Back up all: %1 site(s) backed up, %2 failed.</source>
        <translation>Sauvegarder tout : %1 site(s) sauvegardé(s), %2 en échec.</translation>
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
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Vardex (*.csv)</source>
        <translation>Vardex (*.csv)</translation>
    </message>
    <message>
        <source>Spreadsheet CSV (*.csv;*.txt)</source>
        <translation>CSV de tableur (*.csv;*.txt)</translation>
    </message>
    <message>
        <source>Vardex settings text(*.txt)</source>
        <translation>Texte de réglages Vardex (*.txt)</translation>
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
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Look before you write</source>
        <translation>Vérifier avant d&apos;écrire</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Download the unit&apos;s list and keep a backup first</source>
        <translation>Télécharger d&apos;abord la liste de la centrale et en garder une sauvegarde</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryEditor</name>
    <message>
        <source>must enter a name or number<byte value="xd"/>
without a space as a first character<byte value="xd"/>
start characters may be:<byte value="xd"/>
 A-Z or a-z or 0-9</source>
        <translation>saisir un nom ou un numéro<byte value="xd"/>
sans espace comme premier caractère<byte value="xd"/>
les premiers caractères possibles :<byte value="xd"/>
 A-Z ou a-z ou 0-9</translation>
    </message>
    <message>
        <source>No record shown; %1 records</source>
        <translation>Aucun enregistrement affiché ; %1 enregistrements</translation>
    </message>
    <message>
        <source>Deleting the record</source>
        <translation>Suppression de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete of record %1</source>
        <translation>Suppression de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>A new record; %1 records</source>
        <translation>Un nouvel enregistrement ; %1 enregistrements</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>Must enter a number</source>
        <translation>Saisir un nombre</translation>
    </message>
    <message>
        <source>Numbers Only</source>
        <translation>Chiffres uniquement</translation>
    </message>
    <message>
        <source>Must enter a Room Number</source>
        <translation>Saisir un numéro de logement</translation>
    </message>
    <message>
        <source>Storing the record</source>
        <translation>Stockage de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: clear Find to store the changes typed here, or Undo them and select the record to change among those shown.</source>
        <translation>L&apos;enregistrement de l&apos;éditeur n&apos;est pas parmi ceux que Rechercher affiche : videz Rechercher pour enregistrer les changements saisis ici, ou annulez-les et sélectionnez parmi ceux affichés l&apos;enregistrement à modifier.</translation>
    </message>
    <message>
        <source>RoomNumber exist, Continue?</source>
        <translation>RoomNumber existe, continuer ?</translation>
    </message>
    <message>
        <source>Phone list limit=1000 max.</source>
        <translation>Liste téléphonique : 1000 enregistrements au plus.</translation>
    </message>
    <message>
        <source>Could Not Assign a new addr</source>
        <translation>Impossible d&apos;attribuer une nouvelle adresse</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Modification de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; written to the unit (slot %2).</source>
        <translation>&quot;%1&quot; écrit dans la centrale (emplacement %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written to the unit (slot %2): the list holds the change.</source>
        <translation>&quot;%1&quot; n&apos;a pas été écrit dans la centrale (emplacement %2) : la liste garde le changement.</translation>
    </message>
    <message>
        <source>The record in the editor is not among those Find shows: select the record to erase among them.</source>
        <translation>L&apos;enregistrement de l&apos;éditeur n&apos;est pas parmi ceux que Rechercher affiche : sélectionnez parmi eux l&apos;enregistrement à effacer.</translation>
    </message>
    <message>
        <source>, room %1</source>
        <translation>, logement %1</translation>
    </message>
    <message>
        <source>Erase Current record<byte value="xd"/>
</source>
        <translation>Effacer l&apos;enregistrement courant<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; effacé de la centrale (emplacement %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not erased from the unit (slot %2).</source>
        <translation>&quot;%1&quot; n&apos;a pas été effacé de la centrale (emplacement %2).</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryHistory</name>
    <message>
        <source>The phone list has changed since (a download or an open): there is nothing more to undo.</source>
        <translation>La liste téléphonique a changé depuis (un téléchargement ou une ouverture) : il n&apos;y a plus rien à annuler.</translation>
    </message>
    <message>
        <source>%1 undone in this list.</source>
        <translation>Annulé dans cette liste : %1.</translation>
    </message>
    <message>
        <source>%1 redone in this list.</source>
        <translation>Rétabli dans cette liste : %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was also written to the unit, which cannot be written now (that takes a log-on, &quot;Write Each Change&quot; ticked and a list that mirrors the unit).<byte value="xd"/>
%2 it in this list only? The unit keeps what it holds until the list is written to it (Sync).</source>
        <translation>&quot;%1&quot; a aussi été écrit dans la centrale, où l&apos;on ne peut pas écrire maintenant (il faut être connecté, « Écrire chaque modification » coché et une liste qui reflète la centrale).<byte value="xd"/>
%2 dans cette liste seulement ? La centrale garde ce qu&apos;elle contient jusqu&apos;à ce que la liste y soit écrite (Sync).</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>%1 undone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>Annulé dans cette liste seulement : %1 ; la centrale garde ce qu&apos;elle contient jusqu&apos;au Sync.</translation>
    </message>
    <message>
        <source>%1 redone in this list only: the unit keeps what it holds until Sync.</source>
        <translation>Rétabli dans cette liste seulement : %1 ; la centrale garde ce qu&apos;elle contient jusqu&apos;au Sync.</translation>
    </message>
    <message>
        <source>Undoing</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Redoing</source>
        <translation>Rétablissement</translation>
    </message>
    <message>
        <source>%1 undone: %2 slot(s) of the unit written back, %3 failed.</source>
        <translation>Annulé : %1 ; %2 emplacement(s) de la centrale réécrit(s), %3 en échec.</translation>
    </message>
    <message>
        <source>%1 redone: %2 slot(s) of the unit written again, %3 failed.</source>
        <translation>Rétabli : %1 ; %2 emplacement(s) de la centrale écrit(s) de nouveau, %3 en échec.</translation>
    </message>
</context>
<context>
    <name>vardex::DirectoryModel</name>
    <message>
        <source>Changed since the last download or open (it was empty)</source>
        <translation>Modifié depuis le dernier téléchargement ou la dernière ouverture (c&apos;était vide)</translation>
    </message>
    <message>
        <source>Changed since the last download or open (it was &quot;%1&quot;)</source>
        <translation>Modifié depuis le dernier téléchargement ou la dernière ouverture (c&apos;était &quot;%1&quot;)</translation>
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
        <translation>Lecture des emplacements de la centrale</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Its journal is kept for that unit: log on to it to finish the upload.</source>
        <translation><byte value="xd"/>
Son journal est gardé pour cette centrale : connectez-vous à elle pour terminer l&apos;envoi.</translation>
    </message>
    <message>
        <source>An upload to %1 is unfinished, and the unit&apos;s slots could not be read to tell whether it was to this unit: log on again to finish it.</source>
        <translation>Un envoi vers %1 est inachevé, et les emplacements de la centrale n&apos;ont pas pu être lus pour savoir s&apos;il était destiné à cette centrale : reconnectez-vous pour le terminer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Finish the upload on the unit on this port all the same? Only if you know it is that unit: its list is written to it.</source>
        <translation><byte value="xd"/>
Terminer quand même l&apos;envoi sur la centrale de ce port ? Seulement si vous savez que c&apos;est cette centrale : sa liste y est écrite.</translation>
    </message>
    <message>
        <source>The unfinished upload was to %1, not to the unit on this port (%2): log on through its port to finish it.</source>
        <translation>L&apos;envoi inachevé était destiné à %1, pas à la centrale de ce port (%2) : connectez-vous par son port pour le terminer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The table then holds the list the upload was writing, in place of the one it holds now.</source>
        <translation><byte value="xd"/>
La table contient alors la liste que l&apos;envoi écrivait, à la place de celle qu&apos;elle contient maintenant.</translation>
    </message>
    <message>
        <source>Sync was stopped. </source>
        <translation>Sync a été arrêté. </translation>
    </message>
    <message>
        <source> Every other slot holds what it held: Sync again to finish.</source>
        <translation> Chaque autre emplacement contient ce qu&apos;il contenait : relancez Sync pour terminer.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Done. %1</source>
        <translation>Terminé. %1</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>the table is as it was</source>
        <translation>la table est telle qu&apos;elle était</translation>
    </message>
    <message>
        <source>Done. %1 record(s) read from the unit.</source>
        <translation>Terminé. %1 enregistrement(s) lu(s) dans la centrale.</translation>
    </message>
    <message>
        <source>GetData: %1 record(s) read, %2 damaged line(s); the list is not the unit&apos;s whole list.</source>
        <translation>GetData : %1 enregistrement(s) lu(s), %2 ligne(s) endommagée(s) ; la liste n&apos;est pas la liste complète de la centrale.</translation>
    </message>
    <message>
        <source>WriteAllData was stopped</source>
        <translation>WriteAllData a été arrêté</translation>
    </message>
    <message>
        <source>WriteAllData was stopped. </source>
        <translation>WriteAllData a été arrêté. </translation>
    </message>
    <message>
        <source>WriteAllData did not complete: %1</source>
        <translation>WriteAllData n&apos;a pas abouti : %1</translation>
    </message>
</context>
<context>
    <name>vardex::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>There are no backups yet: every complete GetData keeps one.</source>
        <translation>Il n&apos;y a encore aucune sauvegarde : chaque GetData complet en garde une.</translation>
    </message>
    <message>
        <source>%1   %2   %3 records%4</source>
        <translation>%1   %2   %3 enregistrements%4</translation>
    </message>
    <message>
        <source> (before an upload)</source>
        <translation> (avant un envoi)</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 problem(s):<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Open it anyway?</source>
        <translation>&quot;%1&quot; a %2 problème(s) :<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
L&apos;ouvrir quand même ?</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import de %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Saved to %1. Record %2 holds a comma, which the file keeps as &quot;%3C&quot;: this program reads it back as the comma, older programs show &quot;%3C&quot;.</source>
        <translation>Enregistré dans %1. L&apos;enregistrement %2 contient une virgule, que le fichier garde sous la forme &quot;%3C&quot; : ce programme la relit comme la virgule, les anciens programmes affichent &quot;%3C&quot;.</translation>
    </message>
</context>
<context>
    <name>vardex::DoorChart</name>
    <message>
        <source>Door openings per day</source>
        <translation>Ouvertures de porte par jour</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>%1 day(s) from %2 to %3; the most, %4, on %5</source>
        <translation>%1 jour(s) du %2 au %3 ; le maximum, %4, le %5</translation>
    </message>
</context>
<context>
    <name>vardex::EventsController</name>
    <message>
        <source>Down Load</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>the event list is as it was</source>
        <translation>la liste des événements est telle qu&apos;elle était</translation>
    </message>
    <message>
        <source>Done: the unit&apos;s log holds no events</source>
        <translation>Terminé : le journal de la centrale ne contient aucun événement</translation>
    </message>
    <message>
        <source>No events have been downloaded yet; nothing was saved.</source>
        <translation>Aucun événement n&apos;a encore été téléchargé ; rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>vardex::EventsPage</name>
    <message>
        <source>Down Load</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Load Data|Load Event Data From Vardex</source>
        <translation>Télécharger|Télécharger les événements de la centrale Vardex</translation>
    </message>
    <message>
        <source>Set_time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>Set the Vardex Time</source>
        <translation>Régler l&apos;heure de la centrale Vardex</translation>
    </message>
    <message>
        <source> Time </source>
        <translation> Heure </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Vardex&apos;s</source>
        <translation>Vardex</translation>
    </message>
    <message>
        <source>Loaded At</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Vardex&apos;s time</source>
        <translation>Heure de la centrale Vardex</translation>
    </message>
    <message>
        <source>Vardex&apos;s date</source>
        <translation>Date de la centrale Vardex</translation>
    </message>
    <message>
        <source>Loaded at time</source>
        <translation>Heure du téléchargement</translation>
    </message>
    <message>
        <source>Loaded at date</source>
        <translation>Date du téléchargement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
</context>
<context>
    <name>vardex::HelpWindow</name>
    <message>
        <source>Vardex Programmer Help</source>
        <translation>Aide du Vardex Programmer</translation>
    </message>
    <message>
        <source>The help pages were not found: they are installed in share/vardex-programmer/help beside the program&apos;s folder.</source>
        <translation>Les pages d&apos;aide sont introuvables : elles sont installées dans share/vardex-programmer/help à côté du dossier du programme.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>vardex::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>La langue de la fenêtre, à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>From the next start the window speaks the system&apos;s language.</source>
        <translation>À partir du prochain démarrage, la fenêtre parle la langue du système.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>À partir du prochain démarrage, la fenêtre parle %1.</translation>
    </message>
</context>
<context>
    <name>vardex::LogOnController</name>
    <message>
        <source>Log On</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log Off</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Log On waits for the operation under way to end.</source>
        <translation>La connexion attend la fin de l&apos;opération en cours.</translation>
    </message>
    <message>
        <source>Loging on Please Wait</source>
        <translation>Connexion, veuillez patienter</translation>
    </message>
    <message>
        <source>Serial Communication Error<byte value="xd"/>
</source>
        <translation>Erreur de communication série<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No Reponse from Vardex</source>
        <translation>Pas de réponse de la centrale Vardex</translation>
    </message>
    <message>
        <source>Failed to connect<byte value="xd"/>
Remotely<byte value="xd"/>
</source>
        <translation>Échec de la connexion<byte value="xd"/>
à distance<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
Check PIN</source>
        <translation>Échec de la connexion<byte value="xd"/>
Vérifiez le code PIN</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
</source>
        <translation>Échec de la connexion<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Failed to Connect<byte value="xd"/>
The Vardex took the PIN but did not confirm the log-on; try again.</source>
        <translation>Échec de la connexion<byte value="xd"/>
La centrale Vardex a accepté le code PIN mais n&apos;a pas confirmé la connexion ; réessayez.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the serial server closed the connection (or the network dropped it). Check the server and the network, then log on again.</source>
        <translation>La liaison avec %1 a été perdue : le serveur série a fermé la connexion (ou le réseau l&apos;a coupée). Vérifiez le serveur et le réseau, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The link to %1 was lost: the device went away. Check the adapter and its cable, then log on again.</source>
        <translation>La liaison avec %1 a été perdue : le périphérique a disparu. Vérifiez l&apos;adaptateur et son câble, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>Checking the line</source>
        <translation>Vérification de la ligne</translation>
    </message>
    <message>
        <source>Off line: the keep-alive could not be sent (%1)</source>
        <translation>Hors ligne : le maintien de connexion n&apos;a pas pu être envoyé (%1)</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Autre port...</translation>
    </message>
    <message>
        <source>Other port... (%1)</source>
        <translation>Autre port... (%1)</translation>
    </message>
    <message>
        <source>Serial Communication Error</source>
        <translation>Erreur de communication série</translation>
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
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nouveau|Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Ouvrir|Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Enregistrer|Enregistrer le fichier courant</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Enregistrer sous|Enregistrer le fichier courant sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Import from Spreadsheet...</source>
        <translation>&amp;Importer depuis un tableur...</translation>
    </message>
    <message>
        <source>Import from Spreadsheet|Read a phone list saved as CSV by a spreadsheet</source>
        <translation>Importer depuis un tableur|Lire une liste téléphonique enregistrée en CSV par un tableur</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>Restore Backup|Open a phone list kept automatically from a unit</source>
        <translation>Restaurer une sauvegarde|Ouvrir une liste téléphonique gardée automatiquement d&apos;une centrale</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Quitter|Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Couper|Coupe la sélection et la place dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copier|Copie la sélection et la place dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Coller|Insère le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo|Undo the last change of the phone list (an edit, a delete, an import)</source>
        <translation>Annuler|Annuler le dernier changement de la liste téléphonique (une modification, une suppression, un import)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo|Do again the change of the phone list last undone</source>
        <translation>Rétablir|Refaire le dernier changement de la liste téléphonique annulé</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>Find|Show only the residents whose name, room or phone holds a text</source>
        <translation>Rechercher|N&apos;afficher que les résidents dont le nom, le logement ou le téléphone contient un texte</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>À propos|Affiche les informations du programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>Vardex Programmer &amp;Help</source>
        <translation>&amp;Aide du Vardex Programmer</translation>
    </message>
    <message>
        <source>Help|What each page does, the log-on, Sync, sites and the command line</source>
        <translation>Aide|Ce que fait chaque page, la connexion, Sync, les sites et la ligne de commande</translation>
    </message>
    <message>
        <source>Display Phone list Page</source>
        <translation>Afficher la page Liste téléphonique</translation>
    </message>
    <message>
        <source>P&amp;arameter</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Display Parameter Page</source>
        <translation>Afficher la page Paramètres</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Événements</translation>
    </message>
    <message>
        <source>Display Event Page</source>
        <translation>Afficher la page Événements</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Next Page|Show the next page</source>
        <translation>Page suivante|Afficher la page suivante</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Page p&amp;récédente</translation>
    </message>
    <message>
        <source>Previous Page|Show the previous page</source>
        <translation>Page précédente|Afficher la page précédente</translation>
    </message>
    <message>
        <source>&amp;Log On</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Log On</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&amp;Other port...</source>
        <translation>&amp;Autre port...</translation>
    </message>
    <message>
        <source>Other port|Choose a serial port by its device, maker or serial number</source>
        <translation>Autre port|Choisir un port série par son périphérique, son fabricant ou son numéro de série</translation>
    </message>
    <message>
        <source>Serial &amp;Trace</source>
        <translation>&amp;Trace série</translation>
    </message>
    <message>
        <source>Serial Trace|Show the bytes sent to and received from the unit</source>
        <translation>Trace série|Afficher les octets envoyés à la centrale et reçus d&apos;elle</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Sites...</translation>
    </message>
    <message>
        <source>Sites|The buildings you look after: open one, see its history, find a resident</source>
        <translation>Sites|Les bâtiments dont vous vous occupez : en ouvrir un, voir son historique, trouver un résident</translation>
    </message>
    <message>
        <source>phonelist</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>Phonelist</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes de fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Commandes d&apos;édition</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connexion</translation>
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
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Phone List Page</source>
        <translation>Page Liste téléphonique</translation>
    </message>
    <message>
        <source>Parameter Setting Page</source>
        <translation>Page Réglage des paramètres</translation>
    </message>
    <message>
        <source>Event display Page</source>
        <translation>Page Affichage des événements</translation>
    </message>
    <message>
        <source>OFF Line</source>
        <translation>HORS LIGNE</translation>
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
        <translation>S&amp;ync vers la centrale</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>&amp;Read All</translation>
    </message>
    <message>
        <source>&amp;Down Load</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>vardex::OnlineAnimation</name>
    <message>
        <source>On-line indicator</source>
        <translation>Voyant de connexion</translation>
    </message>
</context>
<context>
    <name>vardex::PhonePage</name>
    <message>
        <source>Download ticks</source>
        <translation>Compteur de téléchargement</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>name, room or phone</source>
        <translation>nom, logement ou téléphone</translation>
    </message>
    <message>
        <source>Show only the residents whose name, room or phone holds this</source>
        <translation>N&apos;afficher que les résidents dont le nom, le logement ou le téléphone contient ceci</translation>
    </message>
    <message>
        <source>Phone List</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>GetData</source>
        <translation>GetData</translation>
    </message>
    <message>
        <source>|Retrive All Vardex data</source>
        <translation>|Récupérer toutes les données de la centrale Vardex</translation>
    </message>
    <message>
        <source>WriteAllData</source>
        <translation>WriteAllData</translation>
    </message>
    <message>
        <source>Sync to Unit</source>
        <translation>Sync vers la centrale</translation>
    </message>
    <message>
        <source>|Write only the records that differ from the unit&apos;s; nothing is erased first</source>
        <translation>|N&apos;écrire que les enregistrements qui diffèrent de ceux de la centrale ; rien n&apos;est effacé d&apos;abord</translation>
    </message>
    <message>
        <source>Write Each Change</source>
        <translation>Écrire chaque modification</translation>
    </message>
    <message>
        <source>Receive log</source>
        <translation>Journal de réception</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Client&apos;s Name|Client&apos;s Name (16 charactor max.)</source>
        <translation>Nom du résident|Nom du résident (16 caractères au plus)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Logement</translation>
    </message>
    <message>
        <source>Client&apos;s Room #|Room / Unit Number (4 digits max.)</source>
        <translation>N° de logement du résident|Numéro de logement (4 chiffres au plus)</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Client&apos;s Phone #|Telephone Number (16 digits max.)</source>
        <translation>N° de téléphone du résident|Numéro de téléphone (16 chiffres au plus)</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>codes</translation>
    </message>
    <message>
        <source>Relay 1 Code|Relay 1 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 1|Code d&apos;ouverture du portail par le relais 1 (4 chiffres au plus)</translation>
    </message>
    <message>
        <source>Relay 2 Code|Relay 2 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 2|Code d&apos;ouverture du portail par le relais 2 (4 chiffres au plus)</translation>
    </message>
    <message>
        <source>Realy 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 3|Code d&apos;ouverture du portail par le relais 3 (4 chiffres au plus)</translation>
    </message>
    <message>
        <source>Relay 3 Code|Relay 3 Gate Release Code (4 digits max.)</source>
        <translation>Code relais 3|Code d&apos;ouverture du portail par le relais 3 (4 chiffres au plus)</translation>
    </message>
    <message>
        <source>Record # </source>
        <translation>Enregistrement n° </translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Record 0 of 0</source>
        <translation>Enregistrement 0 sur 0</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Record navigator</source>
        <translation>Navigation dans les enregistrements</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Insérer un enregistrement</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>%1 of %2 records shown</source>
        <translation>%1 enregistrements affichés sur %2</translation>
    </message>
</context>
<context>
    <name>vardex::PortFinder</name>
    <message>
        <source>Other port</source>
        <translation>Autre port</translation>
    </message>
    <message>
        <source>Serial ports on this computer:</source>
        <translation>Ports série de cet ordinateur :</translation>
    </message>
    <message>
        <source>Serial ports on this computer</source>
        <translation>Ports série de cet ordinateur</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Stable path</source>
        <translation>Chemin stable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Device path, or a serial server&apos;s address:</source>
        <translation>&amp;Chemin du périphérique, ou adresse d&apos;un serveur série :</translation>
    </message>
    <message>
        <source>Device path, or a serial server&apos;s address</source>
        <translation>Chemin du périphérique, ou adresse d&apos;un serveur série</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0, tcp://HOST:PORT or rfc2217://HOST:PORT</source>
        <translation>/dev/ttyUSB0, tcp://HOST:PORT ou rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>A serial device server on the building&apos;s network: tcp:// for raw TCP, rfc2217:// for Telnet with port control (the line is set to 9600 8N2)</source>
        <translation>Un serveur série sur le réseau du bâtiment : tcp:// pour du TCP brut, rfc2217:// pour Telnet avec contrôle du port (la ligne est réglée sur 9600 8N2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>vardex::SerialTraceWindow</name>
    <message>
        <source>Serial Trace</source>
        <translation>Trace série</translation>
    </message>
    <message>
        <source>Bytes sent and received</source>
        <translation>Octets envoyés et reçus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>vardex::SiteEventsWindow</name>
    <message>
        <source>Events of %1</source>
        <translation>Événements de %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Logement :</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relais :</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Logement</translation>
    </message>
    <message>
        <source>Resident</source>
        <translation>Résident</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>The events were not exported: %1</source>
        <translation>Les événements n&apos;ont pas été exportés : %1</translation>
    </message>
</context>
<context>
    <name>vardex::SitesWindow</name>
    <message>
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>empty: this computer&apos;s file; or postgresql://USER@HOST/DATABASE</source>
        <translation>vide : le fichier de cet ordinateur ; ou postgresql://USER@HOST/DATABASE</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Use this database</source>
        <translation>Utiliser cette base de données</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last contact</source>
        <translation>Dernier contact</translation>
    </message>
    <message>
        <source>Residents</source>
        <translation>Résidents</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find a resident in every site (name, room or phone)</source>
        <translation>Rechercher un résident dans tous les sites (nom, logement ou téléphone)</translation>
    </message>
    <message>
        <source>Found residents</source>
        <translation>Résidents trouvés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Logement</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>New site&apos;s name</source>
        <translation>Nom du nouveau site</translation>
    </message>
    <message>
        <source>New site&apos;s note</source>
        <translation>Note du nouveau site</translation>
    </message>
    <message>
        <source>Address or note</source>
        <translation>Adresse ou note</translation>
    </message>
    <message>
        <source>Remember the PIN in the keyring</source>
        <translation>Mémoriser le code PIN dans le trousseau</translation>
    </message>
    <message>
        <source>Add the unit on line</source>
        <translation>Ajouter la centrale connectée</translation>
    </message>
    <message>
        <source>PIN for the sites the keyring has none of</source>
        <translation>Code PIN des sites dont le trousseau n&apos;a pas le code</translation>
    </message>
    <message>
        <source>Back up all</source>
        <translation>Sauvegarder tout</translation>
    </message>
    <message>
        <source>Back up all sites</source>
        <translation>Sauvegarder tous les sites</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changements</translation>
    </message>
    <message>
        <source>Open snapshot</source>
        <translation>Ouvrir l&apos;instantané</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Events...</source>
        <translation>Événements...</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Open site</source>
        <translation>Ouvrir le site</translation>
    </message>
    <message>
        <source>Sites in %1</source>
        <translation>Sites dans %1</translation>
    </message>
    <message>
        <source>The site database was not changed: %1</source>
        <translation>La base des sites n&apos;a pas été modifiée : %1</translation>
    </message>
    <message>
        <source>The site was not added: %1</source>
        <translation>Le site n&apos;a pas été ajouté : %1</translation>
    </message>
    <message>
        <source>Log off first: the backups use the sites&apos; ports.</source>
        <translation>Déconnectez-vous d&apos;abord : les sauvegardes utilisent les ports des sites.</translation>
    </message>
    <message>
        <source>The command-line programmer (vardex) was not found beside this program.</source>
        <translation>Le programmateur en ligne de commande (vardex) est introuvable à côté de ce programme.</translation>
    </message>
    <message>
        <source>Another operation runs: back up all once it has ended.</source>
        <translation>Une autre opération est en cours : sauvegardez tout quand elle sera terminée.</translation>
    </message>
    <message>
        <source>%1, dialling %2</source>
        <translation>%1, en composant le %2</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevé</translation>
    </message>
    <message>
        <source>Snapshot %1 holds the unit&apos;s %2: only phone lists open in the table (vardex site restore writes any snapshot to a file).</source>
        <translation>L&apos;instantané %1 contient les %2 de la centrale : seules les listes téléphoniques s&apos;ouvrent dans la table (vardex site restore écrit n&apos;importe quel instantané dans un fichier).</translation>
    </message>
    <message>
        <source>%1 snapshot %2</source>
        <translation>%1 instantané %2</translation>
    </message>
    <message>
        <source>Choose one snapshot (it is compared with the one before it) or two.</source>
        <translation>Choisissez un instantané (il est comparé au précédent) ou deux.</translation>
    </message>
    <message>
        <source>There is no earlier snapshot of the same kind to compare with.</source>
        <translation>Il n&apos;y a pas d&apos;instantané antérieur du même type avec lequel comparer.</translation>
    </message>
    <message>
        <source>Snapshot %1 to %2 (%3):<byte value="xd"/>
</source>
        <translation>Instantané %1 à %2 (%3) :<byte value="xd"/>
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
        <translation>la page montre ce qui a été lu avant</translation>
    </message>
    <message>
        <source>No gate code was read from the unit or typed in: the unit&apos;s gate codes will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Aucun code portail n&apos;a été lu dans la centrale ni saisi : les codes portail de la centrale seront remplacés par des blancs.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>Some boxes of the rows to write were not read from the unit or typed in: the unit&apos;s codes there will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Certaines cases des lignes à écrire n&apos;ont pas été lues dans la centrale ni saisies : les codes de la centrale y seront remplacés par des blancs.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>No message was read from the unit or typed in: the unit&apos;s messages will be replaced by blanks.<byte value="xd"/>
Continue?</source>
        <translation>Aucun message n&apos;a été lu dans la centrale ni saisi : les messages de la centrale seront remplacés par des blancs.<byte value="xd"/>
Continuer ?</translation>
    </message>
    <message>
        <source>Must enter a number.<byte value="xd"/>
   (16 digits max.)</source>
        <translation>Saisir un nombre.<byte value="xd"/>
   (16 chiffres au plus)</translation>
    </message>
    <message>
        <source>Must be digits 0-9</source>
        <translation>Chiffres 0-9 uniquement</translation>
    </message>
    <message>
        <source>The settings were not exported: %1</source>
        <translation>Les réglages n&apos;ont pas été exportés : %1</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 line(s) of %2 cannot be used.<byte value="xd"/>
%3</source>
        <translation>Rien n&apos;a été importé : %1 ligne(s) de %2 inutilisable(s).<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 setting(s) imported from %2</source>
        <translation>%1 réglage(s) importé(s) de %2</translation>
    </message>
    <message>
        <source>The unit holds what this page shows.</source>
        <translation>La centrale contient ce que montre cette page.</translation>
    </message>
    <message>
        <source>%1: %2 on the unit, %3 here</source>
        <translation>%1 : %2 dans la centrale, %3 ici</translation>
    </message>
    <message>
        <source>%1 setting(s) differ between the unit and this page:<byte value="xd"/>
%2</source>
        <translation>%1 réglage(s) diffèrent entre la centrale et cette page :<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>vardex::SystemPage</name>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Save this page as a settings text to read and edit</source>
        <translation>Enregistrer cette page comme texte de réglages à lire et à modifier</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Fill this page from a settings text</source>
        <translation>Remplir cette page depuis un texte de réglages</translation>
    </message>
    <message>
        <source>Gate Conrols</source>
        <translation>Commande portail</translation>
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
        <translation>Codes portail globaux</translation>
    </message>
    <message>
        <source>Incomming Calls Gate Codes</source>
        <translation>Codes portail des appels entrants</translation>
    </message>
    <message>
        <source>SpeedButtons Gate Codes</source>
        <translation>Codes portail des touches abrégées</translation>
    </message>
    <message>
        <source>currently</source>
        <translation>actuellement</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Fixed1</source>
        <translation>Fixe 1</translation>
    </message>
    <message>
        <source>Fixed2</source>
        <translation>Fixe 2</translation>
    </message>
    <message>
        <source>Scroll1</source>
        <translation>Défilant 1</translation>
    </message>
    <message>
        <source>Scroll2</source>
        <translation>Défilant 2</translation>
    </message>
    <message>
        <source>KeyLess</source>
        <translation>Sans clé</translation>
    </message>
    <message>
        <source>Scroll1 first half</source>
        <translation>Défilant 1, première moitié</translation>
    </message>
    <message>
        <source>Scroll1 second half</source>
        <translation>Défilant 1, seconde moitié</translation>
    </message>
    <message>
        <source>Scroll2 first half</source>
        <translation>Défilant 2, première moitié</translation>
    </message>
    <message>
        <source>Scroll2 second half</source>
        <translation>Défilant 2, seconde moitié</translation>
    </message>
    <message>
        <source>Message 7</source>
        <translation>Message 7</translation>
    </message>
    <message>
        <source>Message 8</source>
        <translation>Message 8</translation>
    </message>
    <message>
        <source>Message 9</source>
        <translation>Message 9</translation>
    </message>
    <message>
        <source>PH Parameters</source>
        <translation>Paramètres téléphone</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>Run Timer (m)</source>
        <translation>Minuterie (min)</translation>
    </message>
    <message>
        <source>1 to 99</source>
        <translation>1 à 99</translation>
    </message>
    <message>
        <source>Button on time (s)</source>
        <translation>Durée touche (s)</translation>
    </message>
    <message>
        <source>1 to 15</source>
        <translation>1 à 15</translation>
    </message>
    <message>
        <source>Relay on time (s)</source>
        <translation>Durée relais (s)</translation>
    </message>
    <message>
        <source>Speaker level (1-4)</source>
        <translation>Haut-parleur (1-4)</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 à 4</translation>
    </message>
    <message>
        <source>Mic level (0-1)</source>
        <translation>Micro (0-1)</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>Lift Relay time (m)</source>
        <translation>Relais ascenseur (min)</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 à 9</translation>
    </message>
    <message>
        <source>LCD Speed</source>
        <translation>Vitesse LCD</translation>
    </message>
    <message>
        <source>Ring count</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <source>1 to 30</source>
        <translation>1 à 30</translation>
    </message>
    <message>
        <source>No Answer Time (s)</source>
        <translation>Délai sans réponse (s)</translation>
    </message>
    <message>
        <source>15 to 99</source>
        <translation>15 à 99</translation>
    </message>
    <message>
        <source>1 to 30 counts</source>
        <translation>1 à 30 sonneries</translation>
    </message>
    <message>
        <source>Phsetting</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Sroll Line 1</source>
        <translation>Ligne défilante 1</translation>
    </message>
    <message>
        <source>Sroll Line 2</source>
        <translation>Ligne défilante 2</translation>
    </message>
    <message>
        <source>Sw. off after gate release</source>
        <translation>Arrêt après ouverture portail</translation>
    </message>
    <message>
        <source>Modem enable</source>
        <translation>Modem activé</translation>
    </message>
    <message>
        <source>Gate access on incalls</source>
        <translation>Ouverture sur appel entrant</translation>
    </message>
    <message>
        <source>Continous Tone Detect</source>
        <translation>Détection tonalité continue</translation>
    </message>
    <message>
        <source>Silence Detect</source>
        <translation>Détection de silence</translation>
    </message>
    <message>
        <source>Show Clock on LCD</source>
        <translation>Horloge sur l&apos;écran LCD</translation>
    </message>
    <message>
        <source>Use Global Codes</source>
        <translation>Utiliser les codes globaux</translation>
    </message>
    <message>
        <source>Corvo1 Compatibility</source>
        <translation>Compatibilité Corvo1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>SpeedNo.%1</source>
        <translation>N° abrégé %1</translation>
    </message>
    <message>
        <source>SpeedDial #</source>
        <translation>N° abrégé</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lecture et écriture</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read gate codes</source>
        <translation>Lire les codes portail</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s gate codes into this page</source>
        <translation>Lit les codes portail de la centrale dans cette page</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Write gate codes</source>
        <translation>Écrire les codes portail</translation>
    </message>
    <message>
        <source>Writes this page&apos;s gate codes to the unit</source>
        <translation>Écrit les codes portail de cette page dans la centrale</translation>
    </message>
    <message>
        <source>Read messages</source>
        <translation>Lire les messages</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s messages into this page</source>
        <translation>Lit les messages de la centrale dans cette page</translation>
    </message>
    <message>
        <source>Write messages</source>
        <translation>Écrire les messages</translation>
    </message>
    <message>
        <source>Writes this page&apos;s messages to the unit</source>
        <translation>Écrit les messages de cette page dans la centrale</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s parameters into this page</source>
        <translation>Lit les paramètres de la centrale dans cette page</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Écrire les paramètres</translation>
    </message>
    <message>
        <source>Writes this page&apos;s parameters to the unit</source>
        <translation>Écrit les paramètres de cette page dans la centrale</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Read All</translation>
    </message>
    <message>
        <source>Compare with unit</source>
        <translation>Comparer à la centrale</translation>
    </message>
    <message>
        <source>What differs between this page and the unit</source>
        <translation>Ce qui diffère entre cette page et la centrale</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>Up Date</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>vardex::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>VARDEX PROGRAMMER</source>
        <translation>VARDEX PROGRAMMER</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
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
        <translation>Saisie du code PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>|Enter the PIN to access Vardex Programme Mode</source>
        <translation>|Saisissez le code PIN pour passer la centrale Vardex en mode programmation</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>N° de téléphone</translation>
    </message>
    <message>
        <source>Remember Details</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Only %1 digits of the number can be remembered: shorten it, or untick &quot;Remember Details&quot;.</source>
        <translation>Seuls %1 chiffres du numéro peuvent être mémorisés : raccourcissez-le, ou décochez « Mémoriser ».</translation>
    </message>
</context>
<context>
    <name>vardex::TTransferF</name>
    <message>
        <source>Transfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Bits next to the unit</source>
        <translation>Bits côté centrale</translation>
    </message>
    <message>
        <source>Bits on their way</source>
        <translation>Bits en route</translation>
    </message>
    <message>
        <source>Bits next to the computer</source>
        <translation>Bits côté ordinateur</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>End the transfer at its next wait, as Log Off does</source>
        <translation>Terminer le transfert à sa prochaine attente, comme le fait la déconnexion</translation>
    </message>
    <message>
        <source>DownLoading.</source>
        <translation>Téléchargement.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Transfer: </source>
        <translation>Transfert : </translation>
    </message>
</context>
<context>
    <name>vardex::TablePreviewDialog</name>
    <message>
        <source>(column %1)</source>
        <translation>(colonne %1)</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is read as</source>
        <translation>La colonne &quot;%1&quot; est lue comme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as</source>
        <translation>&quot;%1&quot; est lu comme</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <source>Records to import</source>
        <translation>Enregistrements à importer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Changed: </source>
        <translation>Modifié : </translation>
    </message>
    <message>
        <source>%1 record(s); %2 value(s) changed to what the unit takes (amber); %3 cell(s) with an error (red): %4 error(s) in all.</source>
        <translation>%1 enregistrement(s) ; %2 valeur(s) changée(s) en ce que la centrale accepte (orange) ; %3 cellule(s) en erreur (rouge) : %4 erreur(s) en tout.</translation>
    </message>
</context>
<context>
    <name>vardex::TvardexForm</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>PhoneDataBase</source>
        <translation>Liste téléphonique</translation>
    </message>
    <message>
        <source>SystemControls</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>%1 was stopped: the unit was not changed; %2</source>
        <translation>%1 a été arrêté : la centrale n&apos;a pas été modifiée ; %2</translation>
    </message>
    <message>
        <source>The backups kept before sites were not taken in: %1</source>
        <translation>Les sauvegardes gardées avant les sites n&apos;ont pas été reprises : %1</translation>
    </message>
    <message>
        <source>%1 backup folder(s) kept before sites taken in as sites</source>
        <translation>%1 dossier(s) de sauvegarde gardé(s) avant les sites repris comme sites</translation>
    </message>
    <message>
        <source>This unit matches none of your sites. Keep it as a new site?</source>
        <translation>Cette centrale ne correspond à aucun de vos sites. La garder comme nouveau site ?</translation>
    </message>
    <message>
        <source>This unit looks like several sites: %1.<byte value="xd"/>
Open the right one from the Sites window.</source>
        <translation>Cette centrale ressemble à plusieurs sites : %1.<byte value="xd"/>
Ouvrez le bon depuis la fenêtre Sites.</translation>
    </message>
    <message>
        <source>This unit looks like &quot;%1&quot;: %2.<byte value="xd"/>
Open it as &quot;%1&quot;? Its backups and history are then kept there.</source>
        <translation>Cette centrale ressemble à &quot;%1&quot; : %2.<byte value="xd"/>
L&apos;ouvrir comme &quot;%1&quot; ? Ses sauvegardes et son historique sont alors gardés là.</translation>
    </message>
    <message>
        <source> (the phone list has changes not saved)</source>
        <translation> (la liste téléphonique a des modifications non enregistrées)</translation>
    </message>
    <message>
        <source>log on to the unit through its port first (with no site open)</source>
        <translation>connectez-vous d&apos;abord à la centrale par son port (sans site ouvert)</translation>
    </message>
    <message>
        <source>The PIN is not remembered: %1.</source>
        <translation>Le code PIN n&apos;est pas mémorisé : %1.</translation>
    </message>
    <message>
        <source>Log off first: a site is opened by logging on to it.</source>
        <translation>Déconnectez-vous d&apos;abord : un site s&apos;ouvre en se connectant à lui.</translation>
    </message>
    <message>
        <source>The unit of &quot;%1&quot; runs %2: open it with the programmer for that build.</source>
        <translation>La centrale de &quot;%1&quot; tourne sous %2 : ouvrez-la avec le programmateur de cette version.</translation>
    </message>
    <message>
        <source>The PIN of %1 is not remembered: %2</source>
        <translation>Le code PIN de %1 n&apos;est pas mémorisé : %2</translation>
    </message>
    <message>
        <source>The sites cannot be read (%1), so the unit on line is not known to be the site &quot;%2&quot;.</source>
        <translation>Les sites ne peuvent pas être lus (%1) ; on ne sait donc pas si la centrale connectée est le site &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s slots</source>
        <translation>Lecture des emplacements de la centrale</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Work with it as &quot;%1&quot; all the same? Its backups and history are then kept there.</source>
        <translation><byte value="xd"/>
Travailler quand même avec elle comme &quot;%1&quot; ? Ses sauvegardes et son historique sont alors gardés là.</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; was closed: the unit on line is not its.</source>
        <translation>Le site &quot;%1&quot; a été fermé : la centrale connectée n&apos;est pas la sienne.</translation>
    </message>
    <message>
        <source>The snapshot could not be opened: %1</source>
        <translation>L&apos;instantané n&apos;a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Dernière commande</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Changes since the last download or open</source>
        <translation>Changements depuis le dernier téléchargement ou la dernière ouverture</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>1 changed cell</source>
        <translation>1 cellule modifiée</translation>
    </message>
    <message>
        <source>%1 changed cells</source>
        <translation>%1 cellules modifiées</translation>
    </message>
</context>
</TS>
