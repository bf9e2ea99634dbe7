// A save that cannot finish (the disk refuses more bytes, the process is killed mid-write, the folder is
// read-only) leaves the old file whole and says why, for every kind of file the programmer writes.
#include "UnitFixture.h"

#include "app/frame/DocumentCommands.h"
#include "app/events/EventsController.h"
#include "app/events/EventsPage.h"
#include "app/system/SystemControls.h"
#include "events/EventCodec.h"
#include "link/SettingsFile.h"
#include "settings/ParameterRecord.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vardex;
using test::UnitFixture;

namespace {
// The data rows carry these values as plain ints and saves() casts them back, so the order here
// must match the order of kinds[] in saves_data(), and that of Failure the order of failures[].
enum class Kind { PhoneList, Parameters, Events, Settings };
enum class Failure { DiskFull, Killed, ReadOnlyFolder };

// As many bytes as kOld has. Whatever a save writes must be longer than this, or the limit is
// never hit and the save succeeds.
constexpr rlim_t kSmallFile = 16;
const QByteArray kOld = "the old contents";

// Runs the save of one kind of file through the program's own command for it.
bool save(UnitFixture& f, Kind kind, const QString& path)
{
    switch (kind) {
    case Kind::PhoneList:
        return f.form->documents()->savePhoneList(path);
    case Kind::Parameters:
        return SaveParameterFile(f.form->systemControls()->record(), path);
    case Kind::Events:
        // saveEventsAs() takes its path from the file dialog, so the answer is laid ready here.
        // Success is read from the absence of messages, which holds only if none was shown earlier
        // in this fixture.
        f.dialogs.fileNames = {path};
        f.form->eventsController()->saveEventsAs();
        return f.dialogs.messages.isEmpty();
    case Kind::Settings: {
        QString error;
        const bool ok = writeSettingsFile(SettingsRecord{"1234", "555", true, false, 2}, &error, path);
        // The error goes where the other kinds' messages are looked for, so saves() can check all
        // kinds alike.
        if (!ok)
            f.dialogs.message(error);
        return ok;
    }
    }
    return false;
}

void limitFileSize(rlim_t bytes)
{
    // Only the soft limit is lowered. The hard one stays, so the process may raise its limit again
    // afterwards.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class SaveFailuresTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void saves_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("failure");
        const char* kinds[] = {"phone list", "parameter file", "event file", "settings file"};
        const char* failures[] = {"disk full", "killed mid-write", "read-only folder"};
        // For example k = 2, fl = 1 is named "event file, killed mid-write" and is cast back to
        // Kind::Events and Failure::Killed.
        for (int k = 0; k < 4; ++k) {
            for (int fl = 0; fl < 3; ++fl)
                QTest::addRow("%s, %s", kinds[k], failures[fl]) << k << fl;
        }
    }
    void saves()
    {
        QFETCH(int, kind);
        QFETCH(int, failure);
        UnitFixture f;
        for (int i = 0; i < 20; ++i)
            f.form->directoryTable().appendRecord({QStringLiteral("Resident %1").arg(i), QString::number(i)});
        MemTable& events = f.form->eventTable();
        DefineEventFields(events);
        events.open();
        events.appendRecord({"1", "12", "1", "12/04", "14:30:05", "local"});

        // A folder of its own for the target, so that taking away write permission leaves the
        // fixture's folder as it was.
        QDir(f.folder.path()).mkdir(QStringLiteral("files"));
        const QString folder = f.folder.filePath(QStringLiteral("files"));
        const QString path = folder + QStringLiteral("/target");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOld);
        old.close();

        bool saved = true;
        switch (static_cast<Failure>(failure)) {
        case Failure::DiskFull: {
            // With the signal ignored, a write past the limit fails with an error instead of
            // ending the test process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous{};
            getrlimit(RLIMIT_FSIZE, &previous);
            limitFileSize(kSmallFile);
            saved = save(f, static_cast<Kind>(kind), path);
            // Restored before the check, because a failing QVERIFY returns at once and would leave
            // the limit on for the later rows.
            setrlimit(RLIMIT_FSIZE, &previous);
            QVERIFY(!f.dialogs.messages.isEmpty()); // says why
            break;
        }
        case Failure::Killed: {
            // The limit is set in the child alone, so the parent has nothing to restore and can
            // read the file afterwards.
            const pid_t child = fork();
            if (child == 0) {
                // The kernel ends this process with SIGXFSZ in the middle of its write.
                std::signal(SIGXFSZ, SIG_DFL);
                limitFileSize(kSmallFile);
                save(f, static_cast<Kind>(kind), path);
                // Reached only if the save was not killed; the parent then sees a normal exit and
                // fails. _exit also keeps the child from running the fixture's destructors.
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(WTERMSIG(status), SIGXFSZ);
            saved = false;
            break;
        }
        case Failure::ReadOnlyFolder:
            if (geteuid() == 0)
                QSKIP("the superuser writes into read-only folders");
            // The target keeps its own permissions, so overwriting it in place would still work;
            // what is refused is creating, renaming or removing files beside it.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            saved = save(f, static_cast<Kind>(kind), path);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(!f.dialogs.messages.isEmpty());
            break;
        }
        QVERIFY(!saved);
        // Bytes are compared, not sizes: a new file cut off at the limit would be just as long as
        // the old one.
        QCOMPARE(contents(path), kOld);
    }
};

QTEST_MAIN(SaveFailuresTest)
#include "tst_savefailures.moc"
