/*
 * Starts the program: runProgram creates the Qt application, reads the options, builds the windows
 * and runs the message loop until it ends. Options come first because they set the time scale and
 * the port overrides that the windows and their link then work with. The main window is created
 * before the others, which take it as their parent.
 */
#include "Application.h"

#include "AboutBox.h"
#include "EnterPin.h"
#include "TransferWindow.h"
#include "TvardexForm.h"
#include "builds/BuildProfile.h"
#include "link/PumpWait.h"
#include "link/SerialLayer.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

namespace vardex {

bool applyProgramOptions(const QStringList& arguments, QString* error)
{
    // The environment is read first, so a --time-scale argument replaces its value.
    if (!applyTimeScaleFromEnvironment()) {
        *error = QStringLiteral("VARDEX_TIME_SCALE must be a positive number");
        return false;
    }
    // Argument 0 is the program itself. Both "--port X" and "--port=X" are taken; the first form
    // consumes the next argument as well.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString value;
        if ((arg == QLatin1String("--port") || arg == QLatin1String("--time-scale")) && i + 1 < arguments.size())
            value = arguments.at(++i);
        else if (arg.startsWith(QLatin1String("--port=")) || arg.startsWith(QLatin1String("--time-scale=")))
            value = arg.mid(arg.indexOf(QLatin1Char('=')) + 1);
        else
            continue; // options of the platform (-platform, -style, ...) are Qt's own
        if (arg.startsWith(QLatin1String("--port"))) {
            if (!parsePortOverride(value)) {
                *error = QStringLiteral("--port takes COMn=PATH, not '%1'").arg(value);
                return false;
            }
        } else {
            bool ok = false;
            const double factor = value.toDouble(&ok);
            // Written as a negation so that NaN, which compares false with everything, is refused
            // too.
            if (!ok || !(factor > 0.0)) {
                *error = QStringLiteral("--time-scale takes a positive number, not '%1'").arg(value);
                return false;
            }
            setTimeScale(factor);
        }
    }
    return true;
}

TvardexForm* createProgramWindows(const BuildProfile& profile, SerialLayer* port)
{
    auto* form = new TvardexForm(profile, port);
    form->setAboutBox(new TAboutBox(profile, form));
    form->setLogOnDialog(new TEnterPin(profile, form));
    // The callback keeps the bare form pointer, so the form must outlive the transfer window's
    // last status text.
    form->setTransferWindow(new TTransferF([form](const QString& text) { form->setStatusText(text); }, form));
    return form;
}

int runProgram(int argc, char** argv, const BuildProfile& profile)
{
    QApplication app(argc, argv);
    app.setApplicationName(profile.programName);
    QString error;
    // A malformed option ends with code 2 before any window is created.
    if (!applyProgramOptions(app.arguments(), &error)) {
        QTextStream(stderr) << error << '\n';
        return 2;
    }
    // Deleted only after the message loop has ended: an operation interrupted by closing the window still
    // runs its remaining waits on the stack above the loop and must find its window there.
    std::unique_ptr<TvardexForm> form(createProgramWindows(profile));
    form->show();
    return app.exec();
}

} // namespace vardex
