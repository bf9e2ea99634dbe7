// Screenshots of the three pages after a download, log-on, Read All and event download against the
// simulated unit, for looking at the window at several scales (scripts/screenshots.sh): FOLDER/page-N.png;
// then the transfer window half-way through a paced upload (transfer.png) and the import preview of a
// spreadsheet with a changed phone and a bad room (import-preview.png), the two the README shows.
#include "BenchSupport.h"

#include "app/frame/Application.h"
#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TablePreviewDialog.h"
#include "app/connection/TransferWindow.h"
#include "directory/DirectoryTable.h"
#include "directory/SheetImport.h"
#include "link/PumpWait.h"
#include "link/QtSerialLayer.h"
#include "sim/SimHost.h"

#include <QApplication>
#include <QTimer>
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

    // The transfer window once a paced WriteAllData is half-way.
    form->PHButClick();
    host.options().paced = true;
    TTransferF* transfer = form->transferWindow();
    bool shot = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!shot && transfer->isVisible() && transfer->progressText().startsWith(QLatin1String("12 of 25"))) {
            shot = transfer->grab().save(out + QStringLiteral("/transfer.png"));
            if (shot)
                std::printf("%s\n", qPrintable(out + QStringLiteral("/transfer.png")));
        }
    });
    poll.start(1);
    form->phonePage()->writeDataButton()->click();
    poll.stop();
    if (!shot)
        return 1;

    // The import preview: the columns recognised, a phone made the unit's, a room that is no number.
    MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    const csv::SheetRows sheet = csv::parseSpreadsheet(
        "First name;Last name;Apt;Mobile;Email\r\nAnn;Lee;12;+1 555-0100;ann@example.org\r\nBob;Stone;14b;555 0101;\r\n"
        "Cy;Carter;16;(555) 010-2000;\r\n");
    TablePreviewDialog preview(SheetPreview(sheet, GuessSheetColumns(sheet.header), fields, false, 0), form.get());
    preview.show();
    QApplication::processEvents();
    const QString previewPath = out + QStringLiteral("/import-preview.png");
    if (!preview.grab().save(previewPath))
        return 1;
    std::printf("%s\n", qPrintable(previewPath));
    return 0;
}
