// The command-line programmer against the simulated unit: the same files as the window, a 1000-record
// round trip, and for each failure its exit status and a one-line message that says what to do.
#include "UnitFixture.h"

#include "app/frame/DocumentCommands.h"
#include "app/directory/PhonePage.h"
#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <grp.h>
#include <unistd.h>

using namespace vardex;
using test::UnitFixture;

namespace {

// The status stays -1 when the command could not be started, and runCli also sets -1 when it was
// ended by a signal, so neither can be taken for an exit code.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Handed to the command as an option, because setTimeScale in this process does not reach a child
// process.
constexpr double kCliScale = 0.05;

// Runs `vardex` while this process's event loop keeps the simulated unit answering; `asNobody` runs a copy of
// it as the user nobody (a root test's way to meet a device it may not open).
Run runCli(const QStringList& args, const std::function<void(QProcess&)>& during = {}, bool asNobody = false)
{
    QProcess process;
    process.setProgram(QStringLiteral(VARDEX_CLI_PATH));
    QTemporaryDir copyFolder;
    if (asNobody) {
        // The built program may lie under folders that the user nobody cannot enter, so a copy
        // goes into a temporary one.
        const QString copy = copyFolder.filePath(QStringLiteral("vardex"));
        QFile::copy(QStringLiteral(VARDEX_CLI_PATH), copy);
        // QTemporaryDir creates its folder for the owner alone. Others need read and, to enter it,
        // execute permission before nobody can start the copy.
        QFile::setPermissions(copyFolder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther);
        process.setProgram(copy);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Changing the user id leaves the environment as it was. The command would still see
        // root's name and home, and the permission test expects "nobody" in the advice it prints.
        env.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
        env.insert(QStringLiteral("HOME"), QDir::tempPath());
        process.setProcessEnvironment(env);
        // This runs in the child between fork and exec. The order matters: once setuid has given
        // up root, the groups can no longer be changed. Emptying the supplementary groups also
        // keeps root's memberships from opening the device. _exit leaves without running the exit
        // handlers copied from the test process.
        process.setChildProcessModifier([] {
            constexpr gid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(99);
        });
    }
    process.setArguments(QStringList{QStringLiteral("--time-scale"), QString::number(kCliScale)} + args);
    process.start();
    process.closeWriteChannel(); // a question asked on the terminal reads the end of input: No
    if (!process.waitForStarted(5000))
        return {};
    // The callback gets the running process once, before the wait for its end, so a test can
    // signal it in mid-transfer.
    if (during)
        during(process);
    QElapsedTimer clock;
    clock.start();
    // The unit answers from this process's event loop. qWait keeps that loop turning, where a
    // blocking waitForFinished would leave the command without replies.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 120000)
        QTest::qWait(10);
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The order is relied on: failures() replaces the port path through args[1].
QStringList device(UnitFixture& f, const QString& pin = QStringLiteral("1234"))
{
    return {QStringLiteral("--port"), f.host->devicePath(), QStringLiteral("--pin"), pin};
}

// An unreadable file looks the same as an empty one, so a test that compares two files should also
// check that there is content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds a fixture whose simulated unit sits behind a device path, runs the real command
// on that path, and then checks exit status, output, files and the unit's command log. Where the
// window uses the port too, one side has to log off before the other starts.
class CliTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The backup file holds the same bytes the window's Save writes after GetData from the same unit.
    void backupMatchesTheWindowsSave()
    {
        UnitFixture f;
        f.host->unit().generateResidents(25);
        const QString cliFile = f.folder.filePath(QStringLiteral("cli.csv"));
        const Run run = runCli(device(f) + QStringList{QStringLiteral("backup"), cliFile});
        QVERIFY2(run.status == kCliOk, qPrintable(run.err));
        QCOMPARE(f.commands().first(), QByteArray("\r"));
        QCOMPARE(f.commands().last(), QByteArray("x\r"));
        // The command must have left the unit logged off, because the window logs on to the same
        // device next.
        QVERIFY(!f.host->unit().loggedOn());

        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        const QString windowFile = f.folder.filePath(QStringLiteral("window.csv"));
        QVERIFY(f.form->documents()->savePhoneList(windowFile));
        QCOMPARE(readFile(cliFile), readFile(windowFile));
        // 25 residents and the heading line make 26. The count also rules out two unreadable files
        // comparing as equal.
        QVERIFY(readFile(cliFile).count("\r\n") == 26);
    }

    // --trace writes every byte of the job, the PIN masked.
    void traceFile()
    {
        UnitFixture f;
        f.host->unit().generateResidents(2);
        const QString trace = f.folder.filePath(QStringLiteral("trace.txt"));
        const Run run = runCli(device(f) + QStringList{QStringLiteral("--trace"), trace, QStringLiteral("backup"),
                                                       f.folder.filePath(QStringLiteral("list.csv"))});
        QVERIFY2(run.status == kCliOk, qPrintable(run.err));
        const QByteArray text = readFile(trace);
        // The trace spells a carriage return as a backslash and an r, so the doubled backslash
        // here matches visible text, not a control character.
        QVERIFY(text.contains(">  ****\\r"));
        QVERIFY(text.contains(">  d\\r"));
        QVERIFY(text.contains(">  x\\r"));
        // The whole trace is searched, so the PIN may not turn up in another line either.
        QVERIFY(!text.contains("1234"));
    }

    // restore then backup gives back a 1000-record file byte for byte (in name order, slots from 030).
    void restoreThenBackupRoundTrips()
    {
        UnitFixture f;
        MemTable table(QStringLiteral("list"));
        DefineDirectoryFields(table);
        table.open();
        QList<QStringList> records;
        // Numbers are padded to four digits so that name order is also numeric order; unpadded,
        // "Resident 10" would sort before "Resident 2" and the copy could not match the source.
        // Values are given by position and must follow the field order of DefineDirectoryFields.
        // Records 0, 3, 6 and so on carry "42", the others leave that field empty.
        for (int i = 0; i < 1000; ++i) {
            records.append({QStringLiteral("Resident %1").arg(i, 4, 10, QLatin1Char('0')), QString::number(1 + i),
                            QStringLiteral("55501%1").arg(i, 4, 10, QLatin1Char('0')), QString::number(1000 + i),
                            i % 3 ? QString() : QStringLiteral("42"), QString(),
                            slotAddressText(kFirstSlot + i * kSlotStep)});
        }
        table.appendRecords(records);
        const QString source = f.folder.filePath(QStringLiteral("building.csv"));
        {
            // The inner block closes the file, which flushes it to disk before the command opens
            // it by name.
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(csv::write(table));
        }
        // Without --yes the question would read the closed input as No and nothing would be
        // restored.
        const Run restore = runCli(device(f) + QStringList{QStringLiteral("--yes"), QStringLiteral("--json"),
                                                           QStringLiteral("restore"), source});
        QVERIFY2(restore.status == kCliOk, qPrintable(restore.err));
        QVERIFY(restore.out.contains(QLatin1String("\"records\":1000")));
        QCOMPARE(f.host->unit().directory().size(), 1000);

        const QString copy = f.folder.filePath(QStringLiteral("copy.csv"));
        const Run backup = runCli(device(f) + QStringList{QStringLiteral("backup"), copy});
        QVERIFY2(backup.status == kCliOk, qPrintable(backup.err));
        QCOMPARE(readFile(copy), readFile(source));
    }

    // sync writes the two records that differ and reports the rest unchanged; check names each problem with
    // its line and fails only on errors, without a port.
    void syncAndCheck()
    {
        UnitFixture f;
        f.host->unit().generateResidents(20);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        f.form->action(QStringLiteral("OnLine1"))->trigger(); // log off: the port is the command line's
        MemTable& table = f.form->directoryTable();
        table.first();
        // The first two records get the phones 7770 and 7771. Each edit is posted before moving
        // on, and the other 18 records stay as they were read.
        for (int k = 0; k < 2; ++k) {
            table.edit();
            table.setValue(QStringLiteral("PHnumber"), QStringLiteral("777%1").arg(k));
            table.post();
            table.next();
        }
        const QString list = f.folder.filePath(QStringLiteral("edited.csv"));
        QVERIFY(f.form->documents()->savePhoneList(list));
        // The window's own download is dropped from the log, so the writes counted below belong to
        // sync.
        f.host->clearLog();
        const Run sync = runCli(
            device(f) + QStringList{QStringLiteral("--yes"), QStringLiteral("--json"), QStringLiteral("sync"), list});
        QVERIFY2(sync.status == kCliOk, qPrintable(sync.err));
        QVERIFY2(sync.out.contains(QLatin1String("\"written\":2")) &&
                     sync.out.contains(QLatin1String("\"unchanged\":18")),
                 qPrintable(sync.out));
        const QList<QByteArray> commands = f.commands();
        QCOMPARE(std::count_if(commands.begin(), commands.end(), [](const QByteArray& c) { return c.startsWith('w'); }),
                 2);

        const QString bad = f.folder.filePath(QStringLiteral("bad.csv"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Name,RoomNumber,PHnumber\r\nAnn,1,555\r\nBob,2b,555-1\r\n");
        }
        const Run check = runCli({QStringLiteral("check"), bad});
        QCOMPARE(check.status, static_cast<int>(kCliListErrors));
        QVERIFY2(check.out.contains(QLatin1String("error: line 3: room \"2b\" is not a number")),
                 qPrintable(check.out));
        QVERIFY2(check.out.contains(QLatin1String("error: line 3: phone \"555-1\"")), qPrintable(check.out));
        QCOMPARE(runCli({QStringLiteral("check"), list}).status, static_cast<int>(kCliOk));
    }

    // The first column is a word that failures() switches on, the last a piece of the expected
    // message; an empty piece skips the message check. The statuses are cast because QTest
    // requires the streamed type to match the int column.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such port") << "missing" << int(kCliPort) << "is not present";
        QTest::newRow("port held by another program") << "busy" << int(kCliPort) << "is busy";
        QTest::newRow("permission denied")
            << "denied" << int(kCliPort) << "permission denied. Your user is not in the group";
        QTest::newRow("PIN refused") << "pin" << int(kCliPin) << "refused the PIN";
        QTest::newRow("silent unit") << "silent" << int(kCliNoReply) << "no reply from the unit";
        QTest::newRow("damaged reply") << "checksums" << int(kCliTransfer) << "incomplete";
        QTest::newRow("missing file") << "nofile" << int(kCliFile) << "cannot open";
        QTest::newRow("file without records") << "junkfile" << int(kCliFile) << "holds no phone-list records";
        QTest::newRow("question answered No") << "no" << int(kCliStopped) << "";
        QTest::newRow("no command") << "usage" << int(kCliUsage) << "no command given";
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, says);
        UnitFixture f;
        f.host->unit().generateResidents(5);
        QStringList args = device(f, fault == QLatin1String("pin") ? QStringLiteral("9999") : QStringLiteral("1234"));
        const QString csvFile = f.folder.filePath(QStringLiteral("list.csv"));
        // The job starts as a backup, with the command word second from the end and the file last.
        // The branches below change it through those positions, so their order must stay.
        args << QStringLiteral("backup") << csvFile;
        // Declared outside the branch so that the port stays held until the command has finished.
        QSerialPort holder;
        if (fault == QLatin1String("missing"))
            args[1] = f.folder.filePath(QStringLiteral("ttyUSB9"));
        if (fault == QLatin1String("busy")) {
            holder.setPortName(f.host->devicePath());
            QVERIFY(holder.open(QIODevice::ReadWrite));
        }
        // A device the user may not open: as root, the command runs as nobody against a node of the group
        // dialout, as USB adapters are; otherwise the node loses every permission.
        const bool denied = fault == QLatin1String("denied");
        // Root passes permission checks regardless of the mode bits, so taking permissions away
        // would deny it nothing; it has to act as another user.
        const bool asNobody = denied && ::geteuid() == 0;
        // Null on a system without this group, which is why the root branch verifies it before
        // reading the group id.
        const group* dialout = ::getgrnam("dialout");
        QTemporaryDir open(QDir::temp().filePath(QStringLiteral("vardex-XXXXXX")));
        // Qt writes permissions as hexadecimal digits, so 0x7777 means read, write and execute for
        // owner, user, group and others.
        if (asNobody) {
            // The output file is checked before the port: nobody gets a folder it may write in.
            QVERIFY(QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777)));
            args.last() = QDir(open.path()).filePath(QStringLiteral("list.csv"));
            QVERIFY(dialout);
            QCOMPARE(::chown(QFile::encodeName(f.host->devicePath()).constData(), 0, dialout->gr_gid), 0);
            // Owner and group may read and write, others get nothing. Running as nobody without
            // supplementary groups, the command falls under others and is refused.
            QVERIFY(QFile::setPermissions(f.host->devicePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                    QFileDevice::ReadGroup | QFileDevice::WriteGroup));
        } else if (denied) {
            QVERIFY(QFile::setPermissions(f.host->devicePath(), QFileDevice::Permissions()));
        }
        if (fault == QLatin1String("silent"))
            f.host->options().silent = true;
        if (fault == QLatin1String("checksums"))
            f.host->unit().corruptChecksums = true;
        // For "nofile" the name is kept but the file is not created, so restore meets a missing
        // path.
        if (fault == QLatin1String("nofile") || fault == QLatin1String("junkfile") || fault == QLatin1String("no"))
            args[args.size() - 2] = QStringLiteral("restore");
        // "no" needs a valid one-record list to get as far as the question; "junkfile" must fail
        // earlier, while the list is read.
        if (fault == QLatin1String("junkfile") || fault == QLatin1String("no")) {
            QFile file(csvFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fault == QLatin1String("no") ? QByteArray("Name,RoomNumber\r\nA,1\r\n")
                                                    : QByteArray("just some text\r\n"));
        }
        if (fault == QLatin1String("usage"))
            args = QStringList{QStringLiteral("--port"), f.host->devicePath()};

        const Run run = runCli(args, {}, asNobody);
        QCOMPARE(run.status, status);
        // Trimming first keeps the closing newline from adding an empty last line, which
        // lines.last() would then pick up. A usage error has its reason on the first line, the
        // other faults on the last.
        const QStringList lines = run.err.trimmed().split(QLatin1Char('\n'));
        if (!says.isEmpty()) {
            // One line that says what went wrong and what to do.
            const QString& reason = fault == QLatin1String("usage") ? lines.first() : lines.last();
            QVERIFY2(reason.startsWith(QLatin1String("vardex: ")) && reason.contains(says), qPrintable(run.err));
        }
        if (asNobody) // the group that opens the device, and the command that joins it
            QVERIFY2(run.err.contains(QLatin1String("'sudo usermod -aG dialout nobody'")), qPrintable(run.err));
        if (fault == QLatin1String("nofile") || fault == QLatin1String("junkfile") || fault == QLatin1String("usage"))
            QVERIFY(f.commands().isEmpty()); // nothing is sent before the file and the command line are good
        // The refused restore must stop before this command is sent, and the five generated
        // residents must still be in the unit.
        if (fault == QLatin1String("no")) {
            QVERIFY(!f.commands().contains(AppendChecksum("f5a") + '\r'));
            QCOMPARE(f.host->unit().directory().size(), 5);
        }
    }

    // Ctrl-C ends a transfer as Log Off does: "x" is the last thing sent and the port is closed.
    void interruptLogsOff()
    {
        UnitFixture f;
        f.host->unit().generateResidents(200);
        // Pacing the replies for 200 records keeps the transfer going long enough for the signal
        // to arrive in the middle of it.
        f.host->options().paced = true;
        const QString csvFile = f.folder.filePath(QStringLiteral("list.csv"));
        const Run run = runCli(device(f) + QStringList{QStringLiteral("backup"), csvFile}, [&f](QProcess& p) {
            // "d\r" in the log shows that the download has been requested. The macro processes
            // events while it waits, so the unit goes on answering, and if it times out it returns
            // from the callback before the signal is sent.
            QTRY_VERIFY_WITH_TIMEOUT(f.commands().contains("d\r"), 20000);
            ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        });
        QCOMPARE(run.status, int(kCliCancelled));
        // The process may exit before the unit has read its last bytes from the device, so the
        // comparison is retried.
        QTRY_COMPARE(f.commands().last(), QByteArray("x\r"));
        // A cancelled backup leaves no file behind that could pass for a complete list.
        QVERIFY(!QFile::exists(csvFile));
    }
};

// A QApplication is needed here too, since the fixture builds the program's windows even for tests
// that use the command alone.
QTEST_MAIN(CliTest)
#include "tst_cli.moc"
