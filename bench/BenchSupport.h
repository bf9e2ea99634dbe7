#pragma once

// What the benchmarks and the soak share: process figures, a log-on through the real dialog, a dialog
// answerer that says Yes, and the simulator started as a process of its own.
#include "app/frame/Application.h"
#include "app/widgets/Dialogs.h"
#include "app/connection/EnterPin.h"
#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "link/SerialLayer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace vardex::bench {

// 9600 baud with 8 data bits, no parity and 2 stop bits: 11 bits a character.
constexpr double kMsPerChar = 11.0 * 1000.0 / 9600.0;

inline double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Logs on with the PIN 1234 through the log-on dialog; false (and a line saying so) when it failed.
inline bool logOn(TvardexForm& form)
{
    TEnterPin* dialog = form.logOnDialog();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->VardexPin->setText(QStringLiteral("1234"));
        dialog->Button1->click();
    });
    form.action(QStringLiteral("OnLine1"))->trigger();
    if (!form.link().LoggedOn)
        std::printf("log-on failed\n");
    return form.link().LoggedOn;
}

// The V1.33 window with COM2 pointed at `device`, shown and logged on; null (and a line saying so) when
// the log-on failed.
inline std::unique_ptr<TvardexForm> loggedOnWindow(const QString& device)
{
    setPortOverride(2, device);
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();
    if (!logOn(*form))
        form.reset();
    return form;
}

// Answers Yes to every question and keeps every text shown.
class YesDialogs final : public Dialogs
{
public:
    void message(const QString& text) override { messages.append(text); }
    bool question(const QString& text, QuestionKind) override
    {
        questions.append(text);
        return true;
    }
    QString openFileName(const FileDialogSpec&) override { return {}; }
    QString saveFileName(const FileDialogSpec&) override { return {}; }
    QStringList messages;
    QStringList questions;
};

#ifdef VARDEX_SIM_PATH
// Starts vardex-sim serving `device` with the given options; false when it did not come up.
inline bool startSimulator(QProcess& simulator, const QString& device, QStringList options)
{
    options << QStringLiteral("--link") << device;
    simulator.start(QStringLiteral(VARDEX_SIM_PATH), options);
    if (simulator.waitForReadyRead(5000))
        return true;
    std::printf("vardex-sim did not start\n");
    return false;
}
#endif

} // namespace vardex::bench
