/*
 * Starts the program: it reads the command line, creates the windows and runs the message loop.
 * runProgram installs the language first so that option errors can be translated, then applies the
 * options, and creates windows only if applyProgramOptions returned -1. Port overrides and the
 * time scale are therefore in place before the main form exists. The main form is the parent of
 * the other windows and is itself owned by runProgram.
 */
#include "Application.h"
#include "builds/Language.h"

#include "AboutBox.h"
#include "LanguageMenu.h"
#include "app/directory/DirectoryTransfer.h"
#include "app/connection/EnterPin.h"
#include "app/connection/TransferWindow.h"
#include "TvardexForm.h"
#include "app/widgets/AppTr.h"
#include "builds/BuildProfile.h"
#include "link/PumpWait.h"
#include "link/SerialLayer.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace vardex {

namespace {
// The text is only marked for translation here, because this constant is set up before any
// language is installed. The lookup happens when --help is handled, which also fills in the
// program name and version tag.
const char* const kProgramUsage = QT_TRANSLATE_NOOP("app", R"(Usage: %1 [--port COMn=PATH]... [--time-scale F] [Qt options]

The Vardex Programmer %2: edits the unit's directory, settings and events, keeps them in files, and
transfers them to and from the unit over a serial line.

  --port COMn=PATH   point COM1 to COM4 at a device (a USB adapter: --port COM2=/dev/ttyUSB0)
  --time-scale F     multiply every wait and timer by F (1.0 is the unit's own timing)
  --help, --version

Qt's own options (-platform, -style, ...) are accepted as well. VARDEX_TIME_SCALE sets the time scale too.
)");
} // namespace

// Options take effect one by one as they are read, so those before a faulty one have already been
// applied when 2 is returned. If --time-scale is repeated, the last value wins.
int applyProgramOptions(const QStringList& arguments, const BuildProfile& profile, QString* output)
{
    // The environment is applied before the arguments so that --time-scale can override it.
    if (!applyTimeScaleFromEnvironment()) {
        *output = AppTr::tr("VARDEX_TIME_SCALE must be a number from %1 to %2").arg(kMinTimeScale).arg(kMaxTimeScale);
        return 2;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            *output = AppTr::tr(kProgramUsage).arg(profile.programName, profile.versionTag);
            return 0;
        }
        // mid(1) drops the first character of the version tag: a tag "v1.2" would be printed as
        // "1.2".
        if (arg == QLatin1String("--version")) {
            *output = QStringLiteral("%1 %2").arg(profile.programName, profile.versionTag.mid(1));
            return 0;
        }
        QString value;
        // Accepts both "--port COM2=/dev/ttyUSB0", where ++i consumes the next argument, and
        // "--port=COM2=/dev/ttyUSB0", cut at its first equals sign. Either way value becomes
        // "COM2=/dev/ttyUSB0".
        if ((arg == QLatin1String("--port") || arg == QLatin1String("--time-scale")) && i + 1 < arguments.size())
            value = arguments.at(++i);
        else if (arg.startsWith(QLatin1String("--port=")) || arg.startsWith(QLatin1String("--time-scale=")))
            value = arg.mid(arg.indexOf(QLatin1Char('=')) + 1);
        else {
            // Qt has taken its own options out of the list already: anything left that looks like an
            // option is a mistake worth saying.
            *output = AppTr::tr("%1: unknown option '%2' (try --help)").arg(profile.programName, arg);
            return 2;
        }
        if (arg.startsWith(QLatin1String("--port"))) {
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            // Without an equals sign eq is -1 and left() returns the whole text, so a bare "COM2"
            // passes the name test and parsePortOverride has to judge it.
            const QString name = value.left(eq).toUpper();
            const bool known = name.size() == 4 && name.startsWith(QLatin1String("COM")) &&
                               name.at(3) >= QLatin1Char('1') && name.at(3) <= QLatin1Char('4');
            if (!known || !parsePortOverride(value)) {
                *output = AppTr::tr("--port takes COMn=PATH with n from 1 to 4, not '%1'").arg(value);
                return 2;
            }
            notePortsFromCommandLine();
        } else {
            bool ok = false;
            const double factor = value.toDouble(&ok);
            if (!ok || !isTimeScale(factor)) {
                *output = AppTr::tr("--time-scale takes a number from %1 to %2, not '%3'")
                              .arg(kMinTimeScale)
                              .arg(kMaxTimeScale)
                              .arg(value);
                return 2;
            }
            setTimeScale(factor);
        }
    }
    return -1;
}

TvardexForm* createProgramWindows(const BuildProfile& profile, SerialLayer* port)
{
    auto* form = new TvardexForm(profile, port);
    // The dialogs get the form as parent, so they are deleted with it and need no owner of their
    // own.
    form->setAboutBox(new TAboutBox(profile, form));
    form->setLogOnDialog(new TEnterPin(profile, form));
    // The transfer window reports its closing text through this callback. It compares with the
    // same translated "Done" that TTransferF uses, since a plain English comparison would fail in
    // other languages.
    form->setTransferWindow(new TTransferF(
        [form](const QString& text) {
            // The window closing after a transfer the adapter cut short is no "Done".
            if (text == TTransferF::tr("Done") && !form->link().LostDevice.isEmpty())
                form->setStatusText(AppTr::tr("The adapter went away: ") + form->link().LostDevice);
            else
                form->setStatusText(text);
        },
        form));
    return form;
}

int runProgram(int argc, char** argv, const BuildProfile& profile)
{
    // QApplication must come first: it removes Qt's own options, so app.arguments() holds only
    // what is left for this program.
    QApplication app(argc, argv);
    app.setApplicationName(profile.programName);
    // The user's choice in the Language menu, else VARDEX_LANGUAGE, else the system's locale.
    installLanguage(chosenLanguage());
    QString output;
    const int status = applyProgramOptions(app.arguments(), profile, &output);
    if (status >= 0) {
        QTextStream(status == 0 ? stdout : stderr) << output << '\n';
        return status;
    }
    // Deleted only after the message loop has ended: an operation interrupted by closing the window still
    // runs its remaining waits on the stack above the loop and must find its window there.
    std::unique_ptr<TvardexForm> form(createProgramWindows(profile));
    form->show();
    // A zero timer fires once the message loop is running, so the start-up offer comes after the
    // window has been shown. With the transfer object as context, the call is dropped if that
    // object is gone.
    QTimer::singleShot(0, form->directoryTransfer(), &DirectoryTransfer::offerAtStartUp);
    return app.exec();
}

} // namespace vardex
