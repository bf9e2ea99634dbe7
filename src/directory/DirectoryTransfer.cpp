/*
 * Copies the whole directory between the table and the unit over the form's link. A download sends
 * one command, polls the link's flags until the reply ends or falls silent, then turns the
 * buffered lines into table records. An upload sorts and renumbers the table, erases the unit's
 * list and writes the records one by one with verification. Both take an operation scope first,
 * and scope guards put the screen state back on the way out. OkSeen is cleared before the command
 * whose answer it reports.
 */
#include "DirectoryTransfer.h"

#include "DirectoryCodec.h"
#include "DirectoryTable.h"
#include "app/Dialogs.h"
#include "app/PhonePage.h"
#include "app/Pictures.h"
#include "app/TableGrid.h"
#include "app/TvardexForm.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/VerifiedWrite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace vardex {

namespace {
constexpr int kClearPauseUnits = 10;
constexpr int kFirstWaitUnits = 300;
constexpr int kTickUnits = 100;
// The loop in GetDataClick counts pauses, not time: a remote link gets 9000 of them, six times the
// direct limit.
constexpr int kTickLimitDirect = 1500;
constexpr int kTickLimitRemote = 9000;
constexpr int kIdleTickLimit = 40;

constexpr int kQuestionAbove = 100;
constexpr int kSortPauseUnits = 100;
constexpr int kEraseTries = 3;
constexpr int kEraseFirstUnits = 1000;
constexpr int kEraseStepUnits = 1000;
constexpr int kEraseSteps = 12;
constexpr int kWriteCalls = 5;
constexpr int kAfterFailureUnits = 1000;
constexpr int kMaxRecords = 1000;
constexpr int kMaxErrorRecords = 20;
} // namespace

DirectoryTransfer::DirectoryTransfer(TvardexForm& form) : QObject(&form), m_form(form)
{
    connect(form.phonePage()->getDataButton(), &QPushButton::clicked, this,
            [this] { guarded([this] { GetDataClick(); }); });
    connect(form.phonePage()->writeDataButton(), &QPushButton::clicked, this,
            [this] { guarded([this] { WriteDataClick(); }); });
}

void DirectoryTransfer::GetDataClick()
{
    // Taken before anything else, so a refused click leaves flags, timers and link untouched.
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    DirectoryFlags& flags = m_form.flags();
    PhonePage& page = *m_form.phonePage();
    MemTable& table = m_form.directoryTable();

    link.EchoOff = true;
    flags.TableLoading = true;
    bool cursorShown = false;
    // Set up before the first wait, so each later way out, an exception included, runs it. The
    // cursor is restored only if it was set, because override cursors stack and an extra restore
    // would undo another one.
    const ScopeExit always([&] {
        m_form.hideTransfer();
        if (cursorShown)
            QApplication::restoreOverrideCursor();
        m_form.Timer1().stop();
        m_form.Timer2().start();
        m_form.setLedImage(kImageGreenLamp);
        link.EchoOff = false;
        // Left in their resting state on every way out; the other commands expect it.
        flags.TableLoading = false;
        page.ticksBox()->hide();
    });

    link.RxMemo().clear();
    link.RxBuffer.clear();
    PumpWait(kClearPauseUnits);
    // Only the reply to this command may count: the flag is cleared before the send, not after the first
    // wait, so a unit that answers at once (an empty directory) is not taken for a silent one.
    link.OkSeen = false;
    link.SendToDevice(QByteArray("d") + CR);
    m_form.showTransfer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorShown = true;
    m_form.Timer1().start();
    m_form.Timer2().stop();
    page.ticksBox()->show();
    PumpWait(kFirstWaitUnits);

    const int limit = link.RemoteMode ? kTickLimitRemote : kTickLimitDirect;
    int ticks = 0;
    int idle = 0;
    while (!link.OkSeen && ticks <= limit) {
        PumpWait(kTickUnits);
        if (link.RxActivity) {
            // Silence must be unbroken to end the wait: one active tick resets the count, and the
            // 41st quiet tick in a row gives up.
            idle = 0;
        } else if (++idle > kIdleTickLimit) {
            dialogs().message(QStringLiteral("communication error"));
            break;
        }
        ++ticks;
        page.ticksBox()->setText(QString::number(ticks));
        link.RxActivity = false;
    }

    page.ticksBox()->hide();
    link.RxMemo().setText(link.RxBuffer);

    page.resetDirectory();
    page.SetupDirectoryGrid();
    page.fileNameBox()->setText(QStringLiteral("NewFile.csv"));
    m_form.action(QStringLiteral("FileSave1"))->setEnabled(true);
    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);

    const bool digitsOnly = m_form.profile().digitsOnlyPhone;
    const QList<QByteArray>& lines = link.RxMemo().lines();
    QList<QStringList> records;
    int errors = 0;
    // The first and last lines of the reply are not taken as records: of five lines, 1 to 3 are
    // read, and with two or fewer the loop does not run.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (!CheckFrame(line)) {
            ++errors;
            continue;
        }
        // The last two characters are cut off before parsing; CheckFrame has already seen the full
        // line.
        const DirectoryLineParts p = ParseDirectoryLine(QString::fromLatin1(line.left(line.size() - 2)));
        // The order must match DefineDirectoryFields, since appendRecords fills the fields by
        // position.
        records.append({p.name, DecodeDigits(p.room), digitsOnly ? DecodeDigits(p.phone) : DecodePhone(p.phone),
                        DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), p.address});
    }
    table.appendRecords(records);
    if (errors > 0)
        dialogs().message(QStringLiteral("There were %1 ERROR").arg(errors));

    // Lowered before first(), whose scroll event then finds the loading over.
    flags.TableLoading = false;
    table.first();
    flags.DirectoryInSync = true;
    page.writeEachChange()->setEnabled(true);
}

void DirectoryTransfer::WriteDataClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    DirectoryFlags& flags = m_form.flags();
    PhonePage& page = *m_form.phonePage();
    MemTable& table = m_form.directoryTable();

    const int n = table.recordCount();
    // Small lists skip the time question. The casts truncate: 130 records give 3 minutes by modem
    // (2.6 + 0.5) and 2 directly (0.87 + 1.5).
    if (n > kQuestionAbove) {
        const QString question =
            link.RemoteMode
                ? QStringLiteral("Modem Transfer of this data may take \r\n%1 minutes, Continue?")
                      .arg(static_cast<int>(n / 50.0 + 0.5))
                : QStringLiteral("Estimated time %1 minutes,\r\nContinue?").arg(static_cast<int>(n / 150.0 + 1.5));
        if (!dialogs().question(question, QuestionKind::Information))
            return;
    }
    if (!dialogs().question(
            QStringLiteral("This will replace ALL numbers currently\r\nstored in the Vardex, Continue?"),
            QuestionKind::Information))
        return;

    m_form.setStatusText(QStringLiteral("Sorting"));
    PumpWait(kSortPauseUnits);
    table.sortOn(QStringLiteral("Name"));
    table.first();
    table.disableControls();
    bool linksSuspended = true;
    const ScopeExit resumeLinks([&] {
        if (linksSuspended)
            table.enableControls();
    });
    m_form.setStatusText(QStringLiteral("Sorting Addresses"));
    PumpWait(kSortPauseUnits);
    // An empty table stops here, before the erase, so the unit keeps its list.
    if (table.recordCount() == 0)
        return;

    // Renumber in name order from the first slot; records past the last slot keep their addresses.
    int slot = kFirstSlot;
    table.first();
    while (!table.eof() && slot <= kLastSlot) {
        // Posting does not move the row, as the sort is on Name and only the address changes, so
        // next() reaches each record in turn. The first gets "030", the second "032".
        table.edit();
        table.setValue(QStringLiteral("addr"), slotAddressText(slot));
        table.post();
        table.next();
        slot += kSlotStep;
    }
    table.enableControls();
    // disableControls counts its calls, so the guard must not enable a second time.
    linksSuspended = false;

    m_form.showTransfer();
    m_form.setStatusText(QStringLiteral("Erasing Current phone List"));
    link.OkSeen = false;
    for (int attempt = 0; attempt < kEraseTries && !link.OkSeen; ++attempt) {
        // Cleared just before the send, not after the first wait, so a quick erase is not missed.
        link.OkSeen = false;
        link.RxActivity = false;
        link.SendToDevice(AppendChecksum("f5a") + CR);
        PumpWait(kEraseFirstUnits);
        // The reply may come late: after the first pause up to twelve more follow, cut short by
        // activity on the link. Activity alone is not success; the outer loop looks at OkSeen.
        for (int step = 0; step < kEraseSteps; ++step) {
            PumpWait(kEraseStepUnits);
            if (step < kEraseSteps - 1 && link.RxActivity)
                break;
        }
    }
    m_form.hideTransfer();
    if (!link.OkSeen) {
        dialogs().message(QStringLiteral("Could not clear All\r\nRecheck connection"));
        return;
    }

    m_form.showTransfer();
    m_form.setStatusText(QStringLiteral("Rewriting Phone List"));
    page.grid()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabled controls hold back only the change notices; next() still emits cursorMoved and
    // afterScroll, so this flag is lowered for the whole loop as well.
    flags.EditsFollowCursor = false;
    table.disableControls();
    const ScopeExit finish([&] {
        m_form.hideTransfer();
        table.enableControls();
        flags.EditsFollowCursor = true;
        QApplication::restoreOverrideCursor();
        page.grid()->setEnabled(true);
    });
    table.first();
    const bool digitsOnly = m_form.profile().digitsOnlyPhone;
    int errors = 0;
    int records = 0;
    // The count check above guarantees a first record. The loop also ends after 1000 records, on
    // logoff, or at the 21st error.
    do {
        const QString text = BuildRecordText(
            NumericOrZero(table.value(QStringLiteral("Roomnumber"))), table.value(QStringLiteral("code1")),
            table.value(QStringLiteral("code2")), table.value(QStringLiteral("code3")),
            table.value(QStringLiteral("Phnumber")), table.value(QStringLiteral("Name")), digitsOnly);
        const QByteArray address = table.value(QStringLiteral("addr")).toLatin1();
        for (int call = 0; call < kWriteCalls; ++call) {
            if (WriteAndVerify(link, address, text.toLatin1()))
                break;
            // Counted on the first failure only, so a record that needs three calls adds one
            // error, and the total tells how many records had trouble.
            if (call == 0)
                ++errors;
            link.SendToDevice(QByteArray(1, CR));
            PumpWait(kAfterFailureUnits);
        }
        table.next();
        ++records;
    } while (!table.eof() && records < kMaxRecords && link.LoggedOn && errors <= kMaxErrorRecords);

    m_form.hideTransfer();
    if (errors > 0)
        dialogs().message(QStringLiteral("There was %1 error(s)").arg(errors));
    m_form.setStatusTip(QStringLiteral("Done"));
    flags.DirectoryInSync = true;
    page.writeEachChange()->setEnabled(true);
}

} // namespace vardex
