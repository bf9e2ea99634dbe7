// How long the programmer takes to end after Exit, whatever runs (real timing). Each case runs in a
// process of its own, as the program does: the window, the simulator as a process, an operation under way,
// then File > Exit. The figure is from the Exit to the end of the process, as the parent sees it.
#include "BenchSupport.h"

#include "app/frame/Application.h"
#include "app/directory/PhonePage.h"
#include "link/QtSerialLayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace vardex;

namespace {

// The monotonic clock, comparable between processes on one machine.
qint64 monotonicMs()
{
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

struct Case
{
    const char* name;
    QStringList simulator; // options of vardex-sim
    bool remote;
    bool upload;     // log on and download first, then WriteAllData
    int exitAfterMs; // after the operation began
};

const Case kCases[] = {
    {"direct log-on, CR loop (silent unit)", {QStringLiteral("--silent")}, false, false, 1500},
    {"direct log-on, PIN pause", {}, false, false, 5000},
    {"remote log-on, modem reset",
     {QStringLiteral("--modem"), QStringLiteral("refuse"), QStringLiteral("--silent")},
     true,
     false,
     2500},
    {"remote log-on, waiting for the carrier",
     {QStringLiteral("--modem"), QStringLiteral("connect")},
     true,
     false,
     2300},
    {"upload, rewriting", {QStringLiteral("--residents"), QStringLiteral("60")}, false, true, 6000},
};

// One case in this process: prints the monotonic time of the Exit, then ends as the program does.
int runCase(int index, char* program)
{
    int argc = 1;
    char* argv[] = {program, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Case& c = kCases[index];
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const QString device = folder.filePath(QStringLiteral("com2"));
    QProcess simulator;
    if (!bench::startSimulator(simulator, device, c.simulator))
        return 1;
    setPortOverride(2, device);
    bench::YesDialogs answers;
    setDialogs(&answers);
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();
    TEnterPin* dialog = form->logOnDialog();
    auto exitLater = [&form, &c] {
        QTimer::singleShot(c.exitAfterMs, form.get(), [&form] {
            std::printf("exit-at %lld\n", static_cast<long long>(monotonicMs()));
            std::fflush(stdout);
            form->action(QStringLiteral("FileExit1"))->trigger();
        });
    };
    QTimer::singleShot(0, form.get(), [&] {
        if (c.upload) {
            if (!bench::logOn(*form))
                return;
            form->phonePage()->getDataButton()->click();
            exitLater();
            form->phonePage()->writeDataButton()->click();
            return;
        }
        QTimer::singleShot(0, dialog, [dialog, &c] {
            dialog->VardexPin->setText(QStringLiteral("1234"));
            dialog->RChkBox->setChecked(c.remote);
            dialog->R_ph_num->setText(QStringLiteral("5550123"));
            dialog->Button1->click();
        });
        exitLater();
        form->action(QStringLiteral("OnLine1"))->trigger();
    });
    const int status = app.exec();
    form.reset();
    simulator.kill();
    simulator.waitForFinished(1000);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--case")
        return runCase(QByteArray(argv[2]).toInt(), argv[0]);
    QCoreApplication app(argc, argv);
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), QString::number(i)});
        if (!child.waitForFinished(120000)) {
            std::printf("%s: did not end\n", kCases[i].name);
            child.kill();
            continue;
        }
        const qint64 ended = monotonicMs();
        qint64 exitAt = -1;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("exit-at "))
                exitAt = line.mid(8).toLongLong();
        }
        if (exitAt < 0)
            std::printf("%s: Exit never came (the case did not start)\n", kCases[i].name);
        else
            std::printf("%s: the process ended %lld ms after Exit\n", kCases[i].name,
                        static_cast<long long>(ended - exitAt));
    }
    return 0;
}
