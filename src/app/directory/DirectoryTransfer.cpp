#include "DirectoryTransfer.h"

#include "app/widgets/Dialogs.h"
#include "DirectoryHistory.h"
#include "PhonePage.h"
#include "app/shell/Workbench.h"
#include "directory/DirectoryDiff.h"
#include "engine/DirectoryOps.h"
#include "engine/UnitLikeness.h"
#include "engine/UploadJournal.h"
#include "link/DialogSeam.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace vardex {

DirectoryTransfer::DirectoryTransfer(Workbench& form, PhonePage& page, DirectoryHistory& history)
    : QObject(form.mainWindow()), m_form(form), m_page(page), m_history(history)
{
    connect(page.getDataButton(), &QPushButton::clicked, this,
            [this] { guarded([this] { GetDataClick(); }); });
    connect(page.writeDataButton(), &QPushButton::clicked, this,
            [this] { guarded([this] { WriteDataClick(); }); });
    connect(page.syncButton(), &QPushButton::clicked, this, [this] { guarded([this] { SyncClick(); }); });
}

void DirectoryTransfer::SyncClick()
{
    // The snapshot has to be taken before the engine runs, because afterwards the old order and
    // addresses are gone and the marks could not be matched to their records.
    const DirectoryHistory::State before = m_history.capture();
    const DirectorySync result = SyncDirectory(m_form.engine());
    m_history.followReaddressing(before);
    showSyncResult(result);
}

void DirectoryTransfer::offerUnfinishedUpload()
{
    const QString chosen = std::exchange(m_finishFor, QString());
    const QString chosenLabel = std::exchange(m_finishLabel, QString());
    if (!m_form.link().LoggedOn || m_form.engine().busy())
        return;
    // The site's own unit first: nothing of another building is offered, stored or written under it.
    m_form.confirmSiteUnit();
    if (!m_form.link().LoggedOn || m_form.engine().busy())
        return;
    const QString unit = m_form.engine().unitName();
    if (const QString damage = UploadJournal::damage(unit, m_form.engine().unitLabel()); !damage.isEmpty())
        dialogs().message(damage);
    JournalsHere here;
    bool chosenAnyway = false;
    if (!UploadJournal::of(unit).isEmpty())
        m_form.engine().run(tr("Reading the unit's slots"), [&] { here = SortJournals(m_form.engine()); });
    if (!here.othersText.isEmpty()) {
        dialogs().message(here.othersText.join(QStringLiteral("\r\n")) +
                          tr("\r\nIts journal is kept for that unit: log on to it to finish the upload."));
    }
    if (!here.read) {
        dialogs().message(tr("An upload to %1 is unfinished, and the unit's slots could not be read to tell "
                                         "whether it was to this unit: log on again to finish it.")
                              .arg(unit));
    }
    // Too few slots told whether this unit is the journal's: finished here only when the user says so, and
    // No is the default (another building's unit would be written with this list).
    for (qsizetype i = 0; i < here.unknown.size() && here.own.isEmpty(); ++i) {
        if (dialogs().question(here.unknownText.at(i) +
                                   tr("\r\nFinish the upload on the unit on this port all the same? Only if "
                                                  "you know it is that unit: its list is written to it."),
                               QuestionKind::Destructive)) {
            here.own.append(here.unknown.at(i));
            chosenAnyway = true;
        }
    }
    if (here.own.isEmpty()) {
        if (!chosen.isEmpty() && here.read && here.othersText.isEmpty() && here.unknown.isEmpty()) {
            dialogs().message(tr("The unfinished upload was to %1, not to the unit on this port (%2): "
                                             "log on through its port to finish it.")
                                  .arg(chosenLabel, m_form.engine().unitLabel()));
        }
        return;
    }
    const UploadJournal journal = here.own.first();
    // Finishing puts the list the upload was writing into the table: one being edited is said to go.
    QString question = journal.question();
    if (m_form.directoryTable().recordCount() > 0)
        question += tr("\r\nThe table then holds the list the upload was writing, in place of the one it holds now.");
    if (chosen != unit && !chosenAnyway && !dialogs().question(question, QuestionKind::Confirmation))
        return;
    const DirectorySync result = ResumeUpload(m_form.engine(), journal, ConflictRule::Ask, true);
    if (result.end != OperationEnd::Refused && result.end != OperationEnd::Done)
        m_page.SetupDirectoryGrid(); // the table holds the journal's list
    showSyncResult(result);
}

void DirectoryTransfer::offerAtStartUp()
{
    const QList<UploadJournal> left = UploadJournal::all();
    if (left.isEmpty() || !dialogs().question(left.first().question(), QuestionKind::Confirmation))
        return;
    // Both names are stored before the trigger, since the log-on it starts may reach
    // offerUnfinishedUpload() before the call returns.
    m_finishFor = left.first().unit;
    m_finishLabel = left.first().shown();
    m_form.action(QStringLiteral("OnLine1"))->trigger();
}

void DirectoryTransfer::showSyncResult(const DirectorySync& result)
{
    if (result.end == OperationEnd::Cancelled) {
        // Log Off during the writes: what was written holds, the rest of the unit is as it was.
        if (!m_form.link().LostDevice.isEmpty())
            emit lostLinkDetail(SyncCounts(result));
        else if (result.written + result.failed > 0)
            dialogs().message(tr("Sync was stopped. ") + SyncCounts(result) +
                              tr(" Every other slot holds what it held: Sync again to finish."));
        else
            m_form.reportStoppedRead(tr("Sync"), tr("nothing was written"));
    }
    if (result.end != OperationEnd::Done)
        return;
    PhonePage& page = m_page;
    page.SetupDirectoryGrid();
    // The transfer window's "Done", and what was done: it stays until the next operation says its own.
    m_form.setStatusText(tr("Done. %1").arg(SyncCounts(result)));
    // A sync from the site's list did not see the slots it did not write: the table mirrors the unit only
    // after one that downloaded.
    page.writeEachChange()->setEnabled(result.complete() && m_form.flags().DirectoryInSync);
}

void DirectoryTransfer::GetDataClick()
{
    if (!m_form.mayDropEdits())
        return;
    const DirectoryDownload result = DownloadDirectory(m_form.engine());
    if (result.end == OperationEnd::Cancelled)
        m_form.reportStoppedRead(tr("GetData"), tr("the table is as it was"));
    if (result.end != OperationEnd::Done)
        return;
    PhonePage& page = m_page;
    page.SetupDirectoryGrid();
    m_history.startOver();
    page.fileNameBox()->setText(QStringLiteral("NewFile.csv"));
    m_form.action(QStringLiteral("FileSave1"))->setEnabled(true);
    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
    page.writeEachChange()->setEnabled(m_form.flags().DirectoryInSync);
    if (result.complete)
        m_form.setStatusText(tr("Done. %1 record(s) read from the unit.").arg(result.records));
    else
        m_form.setStatusText(tr("GetData: %1 record(s) read, %2 damaged line(s); the list is not the unit's whole "
                                "list.")
                                 .arg(result.records)
                                 .arg(result.errors));
    if (result.complete)
        m_form.offerSiteFor(TableRecords(m_form.directoryTable()));
}

void DirectoryTransfer::WriteDataClick()
{
    const DirectoryHistory::State before = m_history.capture();
    const DirectoryUpload result = UploadDirectory(m_form.engine());
    m_history.followReaddressing(before); // sorted and renumbered: the same records
    if (result.syncInstead) {
        SyncClick();
        return;
    }
    if (result.end == OperationEnd::Cancelled) {
        // Cut by Log Off or a lost line: say what the unit now holds, never "Done".
        if (!m_form.link().LostDevice.isEmpty()) {
            emit lostLinkDetail(UploadCounts(result) + QLatin1Char(' ') + UploadCutText(result));
        } else if (result.erased) {
            m_form.setStatusText(tr("WriteAllData was stopped"));
            dialogs().message(tr("WriteAllData was stopped. ") + UploadCutText(result));
        }
    }
    if (result.end != OperationEnd::Done)
        return;
    const bool complete = result.complete();
    m_form.setStatusText(complete ? tr("Done. %1").arg(UploadCounts(result))
                                  : tr("WriteAllData did not complete: %1").arg(UploadCounts(result)));
    m_page.writeEachChange()->setEnabled(complete);
}

} // namespace vardex
