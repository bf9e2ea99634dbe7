// The window closed while WriteAllData writes, as a user closes it: the message that says what the unit now
// holds comes up (a real message box, answered OK as a user would), and then the program ends. Prints each
// message and "ended" once the event loop has returned.
//
//   close-during-upload DEVICE     (a vardex-sim serving DEVICE with residents, PIN 1234)
#include "app/frame/Application.h"
#include "app/connection/EnterPin.h"
#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "link/DialogSeam.h"
#include "link/PumpWait.h"
#include "link/SerialLayer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace vardex;

namespace {
// The questions are answered Yes (WriteAllData, not the Sync offered); messages are real message boxes.
class Answers final : public Dialogs
{
public:
    void message(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Vardex"), text, QMessageBox::Ok);
        box.exec();
    }
    bool question(const QString&, QuestionKind) override { return true; }
    QString openFileName(const FileDialogSpec&) override { return {}; }
    QString saveFileName(const FileDialogSpec&) override { return {}; }
    int askButtons(const QString&, const QStringList&, int) override { return 1; }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    setTimeScale(0.2);
    setPortOverride(2, QString::fromLocal8Bit(argv[1]));
    Answers answers;
    setDialogs(&answers);
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();

    // A message box that comes up is read and answered OK.
    QTimer user;
    user.setInterval(50);
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message: %s\n", qPrintable(box->text().simplified()));
            std::fflush(stdout);
            box->button(QMessageBox::Ok)->click();
        }
    });
    user.start();

    QTimer::singleShot(0, form.get(), [&form] {
        TEnterPin* dialog = form->logOnDialog();
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->VardexPin->setText(QStringLiteral("1234"));
            dialog->Button1->click();
        });
        form->action(QStringLiteral("OnLine1"))->trigger();
        if (!form->link().LoggedOn) {
            std::printf("log-on failed\n");
            QCoreApplication::exit(3);
            return;
        }
        form->phonePage()->getDataButton()->click();
        // Closed once the records are being written.
        auto* watch = new QTimer(form.get());
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, form.get(), [&form, watch] {
            if (!form->statusText().startsWith(QLatin1String("Rewriting")))
                return;
            watch->stop();
            std::printf("closing while %s\n", form->engine().busy() ? "busy" : "idle");
            std::fflush(stdout);
            form->close();
        });
        watch->start();
        form->phonePage()->writeDataButton()->click();
    });
    const int status = app.exec();
    std::printf("ended\n");
    return status;
}
