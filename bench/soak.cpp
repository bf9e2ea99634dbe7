// Soak: N cycles of download -> edit -> upload -> download against the simulated unit, with faults at a low
// rate. After every upload that reported no error the unit's directory must equal the table; after every
// failed one the table must still hold every record. Prints cycles, faults, mismatches and peak memory.
//
// Usage: soak [cycles] [fault-percent] [time-scale]     (defaults 200, 15, 0.02)
#include "BenchSupport.h"

#include "app/frame/Application.h"
#include "app/widgets/Dialogs.h"
#include "app/connection/EnterPin.h"
#include "app/directory/PhonePage.h"
#include "app/frame/TvardexForm.h"
#include "app/widgets/VardexEdit.h"
#include "builds/BuildProfile.h"
#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/SerialLayer.h"
#include "sim/SimHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace vardex;

namespace {

// The unit's directory as the table says it should be: address -> record text.
QMap<QByteArray, QByteArray> expectedStore(const MemTable& table)
{
    QMap<QByteArray, QByteArray> store;
    const auto f = [&](int row, const char* name) {
        return table.cell(row, table.fieldIndex(QString::fromLatin1(name)));
    };
    for (int r = 0; r < table.rowCount(); ++r) {
        // A pending row is left out here and in names(), so it counts neither as expected in the
        // unit nor as lost.
        if (table.isPendingRow(r))
            continue;
        QString room = f(r, "RoomNumber");
        // A room that is no whole number is expected in the unit as 0, so such a record matches
        // only if it was written that way.
        if (!isWholeNumber(room))
            room = QStringLiteral("0");
        // Keyed by address: of two rows with the same address only the later stays in the map.
        store.insert(f(r, "Addr").toLatin1(),
                     BuildRecordText(room, f(r, "Code1"), f(r, "Code2"), f(r, "Code3"), f(r, "PHnumber"), f(r, "Name"))
                         .toLatin1());
    }
    return store;
}

QStringList names(const MemTable& table)
{
    QStringList out;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (!table.isPendingRow(r))
            out.append(table.cell(r, 0));
    }
    // Sorted so that a change of row order during an upload isn't taken for a loss. Equal names
    // stay as separate entries, so losing one of two still shows.
    out.sort();
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    const int faultPercent = argc > 2 ? QByteArray(argv[2]).toInt() : 15;
    setTimeScale(argc > 3 ? QByteArray(argv[3]).toDouble() : 0.02);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    bench::YesDialogs dialogs;
    setDialogs(&dialogs);
    // The seed is fixed, so runs with the same arguments draw the same edits and faults as long as
    // the program behaves the same, and a failing cycle can be reached again.
    QRandomGenerator random(20261213);

    sim::SimHost host({});
    host.unit().generateResidents(30);
    setPortOverride(2, host.devicePath());
    std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
    form->show();
    if (!bench::logOn(*form))
        return 1;
    MemTable& table = form->directoryTable();
    const EditorControls& editor = form->phonePage()->editor();
    int faults = 0;
    int mismatches = 0;
    int failedUploads = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        dialogs.messages.clear();
        form->phonePage()->getDataButton()->click();
        // Checked before any edit: the first cycle compares against the 30 generated residents,
        // later ones against what the previous cycle's edits and uploads left in the unit.
        if (expectedStore(table) != host.unit().directory()) {
            ++mismatches;
            std::printf("cycle %d: the download differs from the unit\n", cycle);
        }
        // Edit a few records through the editor (written through while in step with the unit).
        for (int e = 0; e < 3 && table.recordCount() > 0; ++e) {
            table.setRecNo(1 + static_cast<int>(random.bounded(table.recordCount())));
            editor.PHnumber->setText(QString::number(5550000 + random.bounded(9999)));
            // click() does nothing on a disabled button, so NavOk is enabled first.
            editor.NavOk->setEnabled(true);
            editor.NavOk->click();
        }
        // An insert comes in about one cycle of four and a delete in one of six, so the list grows
        // by about one record in 12 cycles, some 17 over the default 200.
        if (random.bounded(4) == 0) {
            table.last();
            editor.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Insert"))->click();
            editor.Namef->setText(QStringLiteral("New %1").arg(cycle));
            editor.RoomNumber->setText(QString::number(cycle % 9999));
            editor.NavOk->click();
        }
        if (random.bounded(6) == 0 && table.recordCount() > 5) {
            table.setRecNo(1 + static_cast<int>(random.bounded(table.recordCount())));
            editor.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Delete"))->click();
        }
        table.first();
        const QStringList before = names(table);

        bool faulted = false;
        // bounded(100) gives 0 to 99, so 15 percent hits on 0 to 14; 0 percent injects no fault
        // and 100 injects one in each cycle.
        if (static_cast<int>(random.bounded(100)) < faultPercent) {
            faulted = true;
            ++faults;
            if (random.bounded(2) == 0)
                host.options().silent = true; // the erase is never answered
            else
                host.unit().errorWrites = 1 + static_cast<int>(random.bounded(20));
        }
        dialogs.messages.clear();
        // The click returns once the upload has ended, so the fault set above covers the whole of
        // it and can be lifted right after.
        form->phonePage()->writeDataButton()->click();
        // Both are reset whichever was set; errors not yet used up could otherwise reach the retry
        // below or the next cycle.
        host.options().silent = false;
        host.unit().errorWrites = 0;
        // The outcome is judged by what the program reported, not by whether a fault was injected:
        // a faulted upload that ends without a message must still match the unit.
        const bool reported = !dialogs.messages.isEmpty();
        if (!reported) {
            if (expectedStore(table) != host.unit().directory()) {
                ++mismatches;
                std::printf("cycle %d: after an upload without errors the unit differs from the table\n", cycle);
            }
        } else {
            ++failedUploads;
            // Only the table is checked, since an upload that broke off can leave the unit with
            // part of the directory.
            if (names(table) != before) {
                ++mismatches;
                std::printf("cycle %d: a failed upload lost records from the table\n", cycle);
            }
            // Bring the unit back in step before the next cycle.
            dialogs.messages.clear();
            form->phonePage()->writeDataButton()->click();
        }
        Q_UNUSED(faulted);
        if (cycle == 1 || cycle % 50 == 0)
            std::printf("cycle %d: %d records, peak memory %ld KB\n", cycle, table.recordCount(), bench::peakRssKb());
        std::fflush(stdout);
        if (!form->link().LoggedOn) {
            std::printf("cycle %d: the link dropped\n", cycle);
            return 1;
        }
    }
    std::printf("soak: %d cycles, %d faults injected, %d uploads reported errors, %d mismatches, peak memory %ld KB\n",
                cycles, faults, failedUploads, mismatches, bench::peakRssKb());
    setDialogs(nullptr);
    // Uploads that reported errors don't fail the run by themselves; at this point only mismatches
    // do.
    return mismatches == 0 ? 0 : 1;
}
