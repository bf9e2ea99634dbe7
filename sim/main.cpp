// vardex-sim: serves a simulated Vardex unit (optionally behind a Hayes modem) on a pseudo-terminal.
//
//   vardex-sim [--pin DIGITS] [--residents N] [--load FILE.csv] [--events N] [--modem connect|refuse] [--paced]
//              [--silent] [--error-writes K] [--bad-line N] [--cut-directory N] [--silent-to TEXT]...
//              [--refuse-f9c K] [--bad-settings-line N] [--stop-after M] [--link PATH] [--time-scale F]
//              [--split N] [--hang-up-after M] [--damage KIND:COMMAND[:LINE]]... [--cut-writes K[:silent|:hangup]]
//              [--state FILE] [--directory-header TEXT] [--directory-form FORM] [--directory-gap CHAR]
//              [--directory-name-tail TEXT] [--save-on-exit FILE]
//
// The directory reply's forms that units are free in: --directory-form sets its first line: text (the
// --directory-header, "Directory" unless given), empty, or the count of records it carries as count ("30"),
// padded ("0030"), suffixed ("30 residents") or labelled ("Records: 0030"); each also FORM-framed, with the
// line's checksum after it, as the record lines have. --directory-gap is the character between a record
// line's slot address and its record text (a space unless given), --directory-name-tail characters after a
// name of 16 characters, inside the line's checksum.
//
// It prints the device path to give the programmer (--port COM2=PATH) and then one line per command it
// receives, with the time in milliseconds. --link also makes PATH a symbolic link to the device.
#include "SimHost.h"
#include "link/PumpWait.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <csignal>

using namespace vardex;

namespace {
// Set by the signal handler and polled by a timer in main. volatile sig_atomic_t is the type the
// standard lets a handler write while the rest of the program is interrupted at an arbitrary
// point.
volatile std::sig_atomic_t g_stop = 0;

// Does nothing but set the flag: writing files, removing the link or quitting the event loop is
// not allowed inside a signal handler, so finish in main does that later.
void onStop(int)
{
    g_stop = 1;
}

// Works on its own copy, so the caller's command keeps its bytes. A raw carriage return would move
// the terminal's cursor back over the printed time; "f9c" and a CR is printed as f9c<CR>.
QByteArray shown(QByteArray command)
{
    command.replace('\r', "<CR>");
    return command;
}
} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the parser reads the arguments from it and before any timer or event
    // loop starts.
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vardex-sim"));
    app.setApplicationVersion(QStringLiteral("1.33"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Vardex unit on a pseudo-terminal"));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default makes value() return 1234 when the option is absent, so the PIN is set below
    // without an isSet test. Options declared without a default give an empty text instead, which
    // toInt turns into 0.
    const QCommandLineOption pin(QStringLiteral("pin"), QStringLiteral("The unit's PIN (default 1234)."),
                                 QStringLiteral("digits"), QStringLiteral("1234"));
    const QCommandLineOption residents(QStringLiteral("residents"), QStringLiteral("Fill N directory slots."),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("Fill the directory from a phone list."),
                                  QStringLiteral("file.csv"));
    const QCommandLineOption events(QStringLiteral("events"), QStringLiteral("Fill the event log with N events."),
                                    QStringLiteral("n"), QStringLiteral("0"));
    // Read twice below: its presence puts a modem in front, its value decides whether the modem
    // connects.
    const QCommandLineOption modem(QStringLiteral("modem"), QStringLiteral("A modem in front: connect or refuse."),
                                   QStringLiteral("mode"));
    const QCommandLineOption paced(QStringLiteral("paced"), QStringLiteral("Deliver replies at 9600 baud 8N2."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption errorWrites(QStringLiteral("error-writes"),
                                         QStringLiteral("Answer Error to the first K writes."), QStringLiteral("k"));
    const QCommandLineOption badLine(QStringLiteral("bad-line"),
                                     QStringLiteral("Corrupt the checksum of directory line N."), QStringLiteral("n"));
    const QCommandLineOption cutDirectory(QStringLiteral("cut-directory"),
                                          QStringLiteral("End the next directory reply after N records, without OK."),
                                          QStringLiteral("n"));
    // Repeatable options are read with values(), which returns every occurrence; value() would
    // give only the last one.
    const QCommandLineOption silentTo(QStringLiteral("silent-to"),
                                      QStringLiteral("Answer nothing to commands that start with TEXT (repeatable)."),
                                      QStringLiteral("text"));
    const QCommandLineOption refuseF9c(QStringLiteral("refuse-f9c"), QStringLiteral("Answer Error to K f9c commands."),
                                       QStringLiteral("k"));
    const QCommandLineOption badSettingsLine(
        QStringLiteral("bad-settings-line"),
        QStringLiteral("Corrupt the checksum of line N of the next settings reply."), QStringLiteral("n"));
    const QCommandLineOption stopAfter(QStringLiteral("stop-after"), QStringLiteral("Stop sending after M bytes."),
                                       QStringLiteral("m"));
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Symbolic link to the device."),
                                  QStringLiteral("path"));
    const QCommandLineOption scale(QStringLiteral("time-scale"), QStringLiteral("Scale of every delay."),
                                   QStringLiteral("factor"));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Send replies in batches of 1 to N bytes (1: byte by byte)."),
                                   QStringLiteral("n"));
    const QCommandLineOption hangUpAfter(QStringLiteral("hang-up-after"),
                                         QStringLiteral("Close the device and end after sending M bytes."),
                                         QStringLiteral("m"));
    const QCommandLineOption damage(
        QStringLiteral("damage"),
        QStringLiteral("Damage the next reply to COMMAND: drop:COMMAND:LINE, double:COMMAND:LINE, "
                       "merge:COMMAND:LINE (its CR LF lost), extra-ok:COMMAND, short:COMMAND (repeatable)."),
        QStringLiteral("damage"));
    const QCommandLineOption cutWrites(
        QStringLiteral("cut-writes"),
        QStringLiteral("After K accepted directory writes, refuse every write (K), answer nothing more (K:silent) "
                       "or hang up at the next write (K:hangup)."),
        QStringLiteral("k"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("Fill the directory from the slot lines --save-on-exit wrote."),
                                   QStringLiteral("file"));
    const QCommandLineOption saveOnExit(QStringLiteral("save-on-exit"),
                                        QStringLiteral("Write the unit's store to FILE when ending."),
                                        QStringLiteral("file"));
    const QCommandLineOption header(QStringLiteral("directory-header"),
                                    QStringLiteral("The first line of the directory reply (default Directory)."),
                                    QStringLiteral("text"));
    const QCommandLineOption form(QStringLiteral("directory-form"),
                                  QStringLiteral("The directory reply's first line: %1.")
                                      .arg(sim::VardexUnit::directoryFormNames().join(QStringLiteral(", "))),
                                  QStringLiteral("form"));
    const QCommandLineOption gap(QStringLiteral("directory-gap"),
                                 QStringLiteral("The character between a record line's slot and its text (default "
                                                "a space)."),
                                 QStringLiteral("char"));
    const QCommandLineOption nameTail(QStringLiteral("directory-name-tail"),
                                      QStringLiteral("Characters after a full 16-character name in a record line."),
                                      QStringLiteral("text"));
    // An option has to be listed here to be recognised; process() ends the program on an unknown
    // one.
    parser.addOptions({pin, residents, load, events, modem, paced, silent, errorWrites, badLine, cutDirectory, silentTo,
                       refuseF9c, badSettingsLine, stopAfter, link, scale, split, hangUpAfter, damage, cutWrites,
                       state, saveOnExit, header, form, gap, nameTail});
    // Also answers --help and --version and then exits, so in those cases no pseudo-terminal is
    // opened and no link is touched.
    parser.process(app);

    // Set before the host is built, so that no delay of the host can start on the old scale.
    if (parser.isSet(scale))
        setTimeScale(parser.value(scale).toDouble());
    // The host takes these settings in its constructor, so they are complete before it is created.
    // The faults and contents set through host.unit() come afterwards.
    sim::SimHost::Options options;
    options.modem = parser.isSet(modem);
    // Only "refuse" turns the connection down; any other text counts as connect. Without --modem
    // this is true as well, and options.modem alone says that there is no modem.
    options.modemConnects = parser.value(modem) != QLatin1String("refuse");
    options.paced = parser.isSet(paced);
    options.silent = parser.isSet(silent);
    // Assigned only when given, so that the default of Options stays in force; the empty text of
    // an absent option would otherwise store 0. The same holds for hangUpAfter.
    if (parser.isSet(stopAfter))
        options.stopAfter = parser.value(stopAfter).toLongLong();
    options.splitMax = parser.value(split).toInt();
    if (parser.isSet(hangUpAfter))
        options.hangUpAfter = parser.value(hangUpAfter).toLongLong();
    sim::SimHost host(options);
    if (!host.isOpen()) {
        QTextStream(stderr) << "vardex-sim: cannot open a pseudo-terminal\n";
        return 1;
    }
    // The store is filled in a fixed order, whatever the order on the command line: generated
    // residents, then the phone list, then the saved slot lines.
    host.unit().setPin(parser.value(pin).toLatin1());
    host.unit().generateResidents(parser.value(residents).toInt());
    // A file that cannot be read ends the program here, before a link is made or a device path
    // printed, so a calling script never sees a half-prepared unit.
    if (parser.isSet(load)) {
        QFile file(parser.value(load));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "vardex-sim: cannot read " << parser.value(load) << '\n';
            return 1;
        }
        host.unit().loadPhoneList(file.readAll());
    }
    // Takes the text that dump() wrote for --save-on-exit, which carries a unit's store from one
    // run to the next.
    if (parser.isSet(state)) {
        QFile file(parser.value(state));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "vardex-sim: cannot read " << parser.value(state) << '\n';
            return 1;
        }
        host.unit().loadSlots(file.readAll());
    }
    // Each event is 16 characters: a room padded to four with '?', a digit from 1 to 3, a digit 0
    // or 1, the fixed 1204 and 1430, and two digits from 00 to 59. For i = 57 this gives
    // 107?111204143057. Rooms repeat after 50 events and the last two digits after 60, so the same
    // N always produces the same log.
    for (int i = 0; i < parser.value(events).toInt(); ++i) {
        const QByteArray room = QByteArray::number(100 + i % 50).leftJustified(4, '?');
        host.unit().events().append(room + QByteArray::number(1 + i % 3) + (i % 2 ? "1" : "0") + "1204" + "1430" +
                                    QByteArray::number(i % 60).rightJustified(2, '0'));
    }
    // Stored without an isSet test: an absent option converts to 0, which asks for no refused
    // write.
    host.unit().errorWrites = parser.value(errorWrites).toInt();
    host.unit().badDirectoryLine = parser.value(badLine).toInt();
    // Presence is tested here because 0 is a request of its own: --cut-directory 0 ends the reply
    // before its first record.
    if (parser.isSet(cutDirectory))
        host.unit().cutDirectoryAfter = parser.value(cutDirectory).toInt();
    for (const QString& start : parser.values(silentTo))
        host.unit().silentTo.append(start.toLatin1());
    host.unit().refuseF9c = parser.value(refuseF9c).toInt();
    if (parser.isSet(badSettingsLine))
        host.unit().badSettingsLine = parser.value(badSettingsLine).toInt();
    // Kept in main and not in the unit, because a hang-up means closing the host's device and
    // ending the program. The command handler at the end reads it.
    bool hangUpAtCut = false;
    if (parser.isSet(header))
        host.unit().directoryHeader = parser.value(header).toLatin1();
    // The unit rejects a name it does not know. The message takes its list from the same function
    // as the help text, so a new form appears in both.
    if (parser.isSet(form) && !host.unit().setDirectoryForm(parser.value(form))) {
        QTextStream(stderr) << "vardex-sim: --directory-form takes one of "
                            << sim::VardexUnit::directoryFormNames().join(QStringLiteral(", ")) << ", not "
                            << parser.value(form) << '\n';
        return 1;
    }
    if (parser.isSet(gap)) {
        // Measured after the conversion to Latin-1, because the unit stores a single byte. An
        // empty value is refused as well, which keeps at(0) within the array.
        if (parser.value(gap).toLatin1().size() != 1) {
            QTextStream(stderr) << "vardex-sim: --directory-gap takes one character\n";
            return 1;
        }
        host.unit().directoryGap = parser.value(gap).toLatin1().at(0);
    }
    host.unit().directoryNameTail = parser.value(nameTail).toLatin1();
    if (parser.isSet(cutWrites)) {
        // The number is the part before the first colon and the suffix picks what follows it.
        // "5:hangup" gives writesBeforeCut 5, deadAfterWrites false and hangUpAtCut true; a plain
        // "5" leaves both flags false, so the writes after the fifth are refused.
        const QString k = parser.value(cutWrites);
        host.unit().writesBeforeCut = k.section(QLatin1Char(':'), 0, 0).toInt();
        host.unit().deadAfterWrites = k.endsWith(QLatin1String(":silent"));
        hangUpAtCut = k.endsWith(QLatin1String(":hangup"));
    }
    // The unit parses each text itself; the first one it rejects ends the program before anything
    // is served.
    for (const QString& text : parser.values(damage)) {
        if (!host.unit().addDamage(text)) {
            QTextStream(stderr) << "vardex-sim: --damage takes KIND:COMMAND[:LINE], not " << text << '\n';
            return 1;
        }
    }

    QTextStream out(stdout);
    const QString linkPath = parser.value(link);
    if (!linkPath.isEmpty()) {
        // QFile::link does not replace an existing entry, so a link left by an earlier run has to
        // go first. Whatever stands at this path is deleted, so it must not name a file worth
        // keeping.
        QFile::remove(linkPath);
        if (!QFile::link(host.devicePath(), linkPath)) {
            QTextStream(stderr) << "vardex-sim: cannot create " << linkPath << '\n';
            return 1;
        }
    }
    // The end, by a signal or a hang-up: the store saved when asked, the link removed.
    const QString savePath = parser.value(saveOnExit);
    // Shared by the signal timer, the host's hang-up and the cut-writes handler. quit() only asks
    // the loop to end and returns, so nothing here relies on running just once: a second run
    // writes the store again and finds no link to remove. It captures by reference, which holds
    // because main's variables outlive the loop.
    auto finish = [&] {
        if (!savePath.isEmpty()) {
            QFile file(savePath);
            if (file.open(QIODevice::WriteOnly))
                file.write(host.unit().dump());
        }
        if (!linkPath.isEmpty())
            QFile::remove(linkPath);
        app.quit();
    };
    // Both signals take the same way out, so Ctrl+C and a plain kill still save the store and
    // remove the link.
    std::signal(SIGINT, onStop);
    std::signal(SIGTERM, onStop);
    QTimer stopWatch;
    // The event loop does not notice the flag by itself, so the timer looks at it every 20 ms;
    // that is about the longest a signal waits for an answer.
    QObject::connect(&stopWatch, &QTimer::timeout, &app, [&] {
        if (g_stop)
            finish();
    });
    stopWatch.start(20);
    // A hang-up that starts in the host, as --hang-up-after asks for, ends the program through the
    // same steps as a signal.
    QObject::connect(&host, &sim::SimHost::hungUp, &app, finish);
    // The link is printed in place of the device when there is one, since its path stays the same
    // from run to run. The flush matters when the output is a pipe: a script waiting for this line
    // would otherwise get it only once the buffer fills.
    out << "device " << (linkPath.isEmpty() ? host.devicePath() : linkPath) << '\n' << "PIN " << host.unit().pin() << '\n';
    out.flush();
    QObject::connect(&host, &sim::SimHost::commandReceived, &app, [&](const QByteArray& command) {
        // Takes the time from the newest entry of the host's record, so the host must append a
        // command before it emits the signal; last() needs a list that is not empty.
        out << host.received().last().ms << " ms  " << shown(command) << '\n';
        out.flush();
        // Tested after the command was printed, so the write that brings the hang-up is still the
        // last line of the output. The device is closed first, then the program ends.
        if (hangUpAtCut && host.unit().cutReached()) {
            host.unplug();
            finish();
        }
    });
    // Returns 0 after quit(), so an end by signal or hang-up counts as success; the start-up
    // errors above return 1.
    return app.exec();
}
