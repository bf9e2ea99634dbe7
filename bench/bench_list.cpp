// The phone list of a full unit in the window: how long a keystroke in the find box takes (the filter runs
// as the user types), how long storing an edit takes with its undo step and the changed cells counted, and
// an undo of it. Prints the figures; asserts nothing.
#include "BenchSupport.h"

#include "app/directory/DirectoryHistory.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/VardexEdit.h"
#include "directory/MemTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vardex;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("VARDEX_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("VARDEX_BACKUP_DIR", folder.filePath(QStringLiteral("backups")).toLocal8Bit());
    bench::YesDialogs answers;
    setDialogs(&answers);
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();
    QList<QStringList> records;
    for (int i = 0; i < 1000; ++i) {
        records.append({QStringLiteral("Resident %1").arg(i), QString::number(100 + i),
                        QStringLiteral("555%1").arg(i, 4, 10, QLatin1Char('0')), QString(), QString(), QString(),
                        QStringLiteral("%1").arg(i, 3, 16, QLatin1Char('0'))});
    }
    form->directoryTable().appendRecords(records);
    form->directoryHistory()->startOver();
    QApplication::processEvents();

    QLineEdit* find = form->phonePage()->findBox();
    QElapsedTimer clock;
    const QString typed = QStringLiteral("Resident 99");
    double slowest = 0;
    for (int n = 1; n <= typed.size(); ++n) {
        clock.start();
        find->setText(typed.left(n));
        QApplication::processEvents();
        slowest = qMax(slowest, clock.nsecsElapsed() / 1e6);
    }
    std::printf("find over 1000 records: slowest keystroke %.1f ms\n", slowest);
    find->clear();
    QApplication::processEvents();

    const EditorControls& editor = form->phonePage()->editor();
    form->directoryTable().setRecNo(500);
    QApplication::processEvents();
    editor.PHnumber->setText(QStringLiteral("5559999"));
    clock.start();
    editor.NavOk->click();
    QApplication::processEvents();
    std::printf("an edit stored of 1000 records (undo step and changed cells): %.1f ms; %s\n",
                clock.nsecsElapsed() / 1e6, qPrintable(form->changedCellsText()));
    clock.start();
    form->directoryHistory()->undo();
    QApplication::processEvents();
    std::printf("its undo: %.1f ms; changed cells after: %d\n", clock.nsecsElapsed() / 1e6,
                form->directoryHistory()->changedCells());
    return 0;
}
