// Screenshots of the three pages after a download, log-on, Read All and event download against the
// simulated unit, for looking at the window at several scales (scripts/screenshots.sh): FOLDER/page-N.png.
#include "BenchSupport.h"

#include "app/Application.h"
#include "app/EventsPage.h"
#include "app/PhonePage.h"
#include "app/SystemPage.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "sim/SimHost.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace vardex;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QDir().mkpath(out);
    setTimeScale(0.05);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    sim::SimHost host({});
    host.unit().generateResidents(25);
    for (int i = 0; i < 12; ++i)
        host.unit().events().append(QByteArray::number(100 + i).leftJustified(4, '?') + "11" + "1204" + "1430" +
                                    QByteArray::number(i).rightJustified(2, '0'));
    setPortOverride(2, host.devicePath());
    bench::YesDialogs answers;
    setDialogs(&answers);
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();
    if (!bench::logOn(*form))
        return 1;
    form->phonePage()->getDataButton()->click();
    form->directoryTable().setRecNo(4);
    form->PbuttClick();
    form->systemPage()->findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
    form->EbuttClick();
    form->eventsPage()->downloadButton()->click();
    const struct
    {
        void (TvardexForm::*show)();
        const char* name;
    } pages[] = {{&TvardexForm::PHButClick, "phone"},
                 {&TvardexForm::PbuttClick, "system"},
                 {&TvardexForm::EbuttClick, "events"}};
    for (const auto& page : pages) {
        (form.get()->*page.show)();
        QApplication::processEvents();
        const QString path = QStringLiteral("%1/%2.png").arg(out, QString::fromLatin1(page.name));
        if (!form->grab().save(path))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
