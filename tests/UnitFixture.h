#pragma once

#include "app/frame/Application.h"
#include "app/connection/EnterPin.h"
#include "app/connection/LogOnController.h"
#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "builds/Language.h"
#include "link/PumpWait.h"
#include "link/SerialLayer.h"
#include "sim/SimHost.h"

#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace vardex::test {

// The programs speak English with its plural forms ("1 record", "2 records") where the locale names no other
// language; so do the tests of them, unless a test chooses a language itself.
static void speakEnglish()
{
    installLanguage(QStringLiteral("en"));
}
Q_COREAPP_STARTUP_FUNCTION(speakEnglish)

// Waits scaled to a twentieth: short enough for a quick suite, long enough that a reply from the simulated
// unit arrives within the shortest wait even on a busy machine.
constexpr double kUnitTimeScale = 0.05;

// The programmer's real window and serial layer talking to the simulated unit on a pseudo-terminal, in a
// folder of its own, with its own configuration folder (where the settings file lives).
struct UnitFixture
{
    explicit UnitFixture(const BuildProfile& profile = BuildProfile::v133(), sim::SimHost::Options options = {})
        : previousDir(QDir::currentPath()), previousBackups(qgetenv("VARDEX_BACKUP_DIR")),
          previousConfig(qgetenv("VARDEX_CONFIG_DIR"))
    {
        QDir::setCurrent(folder.path());
        // Automatic backups go to this test's folder, not the user's.
        qputenv("VARDEX_BACKUP_DIR", folder.filePath(QStringLiteral("backups")).toLocal8Bit());
        // So is the program's own settings file.
        qputenv("VARDEX_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
        host = std::make_unique<sim::SimHost>(options);
        setPortOverride(2, host->devicePath());
        form.reset(createProgramWindows(profile));
        form->show();
    }
    ~UnitFixture()
    {
        form.reset();
        clearPortOverrides();
        qputenv("VARDEX_BACKUP_DIR", previousBackups);
        qputenv("VARDEX_CONFIG_DIR", previousConfig);
        QDir::setCurrent(previousDir);
    }

    struct LogOnInput
    {
        QString pin = QStringLiteral("1234");
        bool remote = false;
        QString phone;
        bool remember = false;
        bool cancel = false;
        bool enterInPinBox = false;
    };

    // Runs Log On with the dialog answered as given; returns when the log-on handler has ended.
    void logOn(const LogOnInput& input)
    {
        TEnterPin* dialog = form->logOnDialog();
        QTimer::singleShot(0, dialog, [dialog, input] {
            if (input.cancel) {
                dialog->Button2->click();
                return;
            }
            dialog->VardexPin->setText(input.pin);
            dialog->RChkBox->setChecked(input.remote);
            dialog->R_ph_num->setText(input.phone);
            dialog->StrDetail->setChecked(input.remember);
            if (input.enterInPinBox)
                emit dialog->VardexPin->returnPressed();
            else
                dialog->Button1->click();
        });
        form->action(QStringLiteral("OnLine1"))->trigger();
    }
    void logOn() { logOn(LogOnInput{}); }

    QList<QByteArray> commands() const { return host->commands(); }

    QString previousDir;
    QByteArray previousBackups;
    QByteArray previousConfig;
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<sim::SimHost> host;
    std::unique_ptr<TvardexForm> form;
};

} // namespace vardex::test
