#include "DirectoryTransfer.h"

#include "DirectoryCodec.h"
#include "app/Dialogs.h"
#include "app/PhonePage.h"
#include "app/Pictures.h"
#include "app/TvardexForm.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/PumpWait.h"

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
constexpr int kTickLimitDirect = 1500;
constexpr int kTickLimitRemote = 9000;
constexpr int kIdleTickLimit = 40;
} // namespace

DirectoryTransfer::DirectoryTransfer(TvardexForm& form) : QObject(&form), m_form(form)
{
    connect(form.phonePage()->getDataButton(), &QPushButton::clicked, this,
            [this] { guarded([this] { GetDataClick(); }); });
}

void DirectoryTransfer::GetDataClick()
{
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
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (!CheckFrame(line)) {
            ++errors;
            continue;
        }
        const DirectoryLineParts p = ParseDirectoryLine(QString::fromLatin1(line.left(line.size() - 2)));
        records.append({p.name, DecodeDigits(p.room), digitsOnly ? DecodeDigits(p.phone) : DecodePhone(p.phone),
                        DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), p.address});
    }
    table.appendRecords(records);
    if (errors > 0)
        dialogs().message(QStringLiteral("There were %1 ERROR").arg(errors));

    flags.TableLoading = false;
    table.first();
    flags.DirectoryInSync = true;
    page.writeEachChange()->setEnabled(true);
}

} // namespace vardex
