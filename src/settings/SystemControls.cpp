/*
 * Connects the system-controls page to the unit and to parameter files. A read sends one command,
 * waits, and fills boxes from numbered lines of the link's RxMemo, so the memo must be cleared
 * before each command whose reply is read by line number. A write takes its values from the boxes,
 * sends them and checks the outcome, then reports errors in one message at the end. Files go
 * through m_record, which is packed from the page or unpacked into it without any exchange with
 * the unit. Handlers that use the link first take an OperationScope and leave at once when it
 * refuses.
 */
#include "SystemControls.h"

#include "UnitHex.h"
#include "app/Dialogs.h"
#include "app/DocumentCommands.h"
#include "app/SystemPage.h"
#include "app/TvardexForm.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/VerifiedWrite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vardex {

namespace {
// These waits are in the units PumpWait takes. The settings reply gets 1000 + 21 * 300 = 7300 of
// them at most.
constexpr int kSettingsFirstUnits = 1000;
constexpr int kSettingsStepUnits = 300;
constexpr int kSettingsSteps = 21;
constexpr int kMessagesReadUnits = 2000;
constexpr int kMessagesAfterUnits = 300;
constexpr int kPinPauseUnits = 1000;

// Lines of the settings reply.
constexpr int kLineParamsA = 10;
constexpr int kLineParamsB = 11;
constexpr int kLineSpeedCodes = 12;
constexpr int kLineIncomingCodes = 13;
constexpr int kLineGlobalCodes = 15;
constexpr int kLineFirstSpeedDial = 16;

// Code boxes in the page's order: global 0..2, incoming calls 3..5, speed buttons 6..8.
constexpr int kGlobalBoxes = 0;
constexpr int kIncomingBoxes = 3;
constexpr int kSpeedBoxes = 6;

struct Range
{
    int low;
    int high;
};

const FileDialogSpec kParameterDialog{QStringLiteral("VardexParameters(*.sys)|*.sys|All Files (*.*)|*.*"),
                                      QStringLiteral("Sys"), QStringLiteral("SysPara")};

// Characters `from`..`from + count - 1` (counted from 1) of a text; shorter or empty past its end.
QString slice(const QString& text, int from, int count)
{
    // QString::mid counts from 0, hence the -1: slice(b, 9, 2) takes the characters at indexes 8
    // and 9.
    return text.mid(from - 1, count);
}

// A reply line without the two characters the unit puts after a message; empty when too short.
QString withoutTrailingTwo(const QString& line)
{
    return line.size() < 3 ? QString() : line.left(line.size() - 2);
}
} // namespace

// The record's length comes from the profile and decides whether the record has a place for the
// Corvo1 flag. The form is the QObject parent and so deletes this object.
SystemControls::SystemControls(TvardexForm& form)
    : QObject(&form), m_form(form), m_page(*form.systemPage()), m_record(form.profile().parameterRecordLength)
{
    // Looks a button up by its object name in the page, so the names below must match the page's
    // exactly. Each click runs its handler inside guarded.
    auto bind = [this](const char* name, void (SystemControls::*handler)()) {
        auto* button = m_page.findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    bind("ReadCode", &SystemControls::ReadCodeClick);
    bind("WrtCodes", &SystemControls::WrtCodesClick);
    bind("ReadMsgs", &SystemControls::ReadMsgsClick);
    bind("WrtMsg", &SystemControls::WrtMsgClick);
    bind("ReadPara", &SystemControls::ReadParaClick);
    bind("WrtPara", &SystemControls::WrtParaClick);
    bind("ReadAll", &SystemControls::ReadAllClick);
    bind("Button1", &SystemControls::Button1Click);
    // toggled also fires when code changes the box, so the ON/OFF label follows a read from the
    // unit or a loaded file as well as a click.
    connect(m_page.globalCodeBox(), &QCheckBox::toggled, this, [this] { guarded([this] { GlobalCodeClick(); }); });
    m_page.globalSwitchLabel()->installEventFilter(this);
    m_page.findChild<QLabel*>(QStringLiteral("Label31"))->installEventFilter(this);
    form.documents()->openParameters = [this] { openParameterFile(); };
    form.documents()->saveParametersAs = [this] { saveParameterFileAs(); };
    // No toggled signal has come yet, so the label is set once here to match the box's first
    // state.
    GlobalCodeClick();
}

bool SystemControls::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on either watched label toggles the global code and goes no further; other
    // events take the normal path.
    if (event->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { GlbCswDblClick(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QString SystemControls::line(int n) const
{
    return QString::fromLatin1(m_form.link().RxMemo().line(n));
}

QString SystemControls::payload(int n) const
{
    return QString::fromLatin1(FramePayload(m_form.link().RxMemo().line(n)));
}

void SystemControls::ReadSettingsReply()
{
    DeviceLink& link = m_form.link();
    // Old lines must go first, since the callers pick the reply apart by line number.
    link.RxBuffer.clear();
    link.RxMemo().clear();
    m_form.showTransfer();
    // Reset before sending: a flag left from an earlier exchange would end the wait below before
    // this reply is in.
    link.OkSeen = false;
    link.SendToDevice(AppendChecksum("ra") + CR);
    PumpWait(kSettingsFirstUnits);
    // The first wait is always served in full; after it, OkSeen is tested before each further
    // step, so a quick reply ends the wait early. Running out of steps raises no error here, and
    // the callers go on with the lines that have arrived.
    for (int i = 0; i < kSettingsSteps && !link.OkSeen; ++i)
        PumpWait(kSettingsStepUnits);
}

void SystemControls::finishSettingsRead()
{
    m_form.hideTransfer();
    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
}

void SystemControls::fillCodeRow(int lineNumber, int firstBox)
{
    const QString data = payload(lineNumber);
    // The payload holds three codes of four characters each, starting at 1, 5 and 9. A short
    // payload gives shorter or empty slices.
    for (int i = 0; i < 3; ++i)
        m_page.codeBoxes.at(firstBox + i)->setText(CodeFromDevice(slice(data, 1 + 4 * i, 4)));
}

void SystemControls::fillMessages()
{
    // Messages are the first ten lines of both the "ra" and the "rm" reply, so both reads can
    // share this.
    for (int n = 0; n < 10; ++n)
        m_page.messageBoxes.at(n)->setText(withoutTrailingTwo(line(n)));
}

void SystemControls::fillSpeedDials()
{
    for (int n = 1; n <= 8; ++n)
        m_page.speedDialBoxes.at(n - 1)->setText(payload(kLineFirstSpeedDial - 1 + n));
}

void SystemControls::ReadCodeClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Made only after the operation was accepted, so a refused click leaves the transfer display
    // and the cursor alone. It runs on every way out from here.
    const ScopeExit always([this] {
        finishSettingsRead();
        QApplication::restoreOverrideCursor();
    });
    ReadSettingsReply();
    fillCodeRow(kLineSpeedCodes, kSpeedBoxes);
    fillCodeRow(kLineIncomingCodes, kIncomingBoxes);
    fillCodeRow(kLineGlobalCodes, kGlobalBoxes);
    // The flags are the fifth pair of characters on the second parameter line; bit 0 is the global
    // code. The other flag and the parameters are left for ReadParaClick.
    const int flags = StrToInt(DeviceHexToDecimal(slice(payload(kLineParamsB), 9, 2)));
    m_page.globalCodeBox()->setChecked(flags & 1);
}

void SystemControls::WrtCodesClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each set needs exactly one restore. The flag keeps the scope
    // exit from restoring again after the restore made before the message.
    bool cursorShown = true;
    const ScopeExit restore([&cursorShown] {
        if (cursorShown)
            QApplication::restoreOverrideCursor();
    });
    const struct
    {
        // The name selects the row in the unit and firstBox the first of its three boxes on the
        // page.
        const char* name;
        int firstBox;
    } rows[] = {{"p04", kGlobalBoxes}, {"p02", kIncomingBoxes}, {"p01", kSpeedBoxes}};
    int successes = 0;
    for (const auto& row : rows) {
        QString data;
        for (int i = 0; i < 3; ++i)
            data += CodeToDevice(m_page.codeBoxes.at(row.firstBox + i)->text());
        // The three codes go out as one block. A failed row is only counted, and the remaining
        // rows are still written.
        if (WriteNamedVerified(m_form.link(), row.name, data.toLatin1()))
            ++successes;
    }
    QApplication::restoreOverrideCursor();
    cursorShown = false;
    if (successes < 3)
        dialogs().message(QStringLiteral("There were %1 Errors").arg(3 - successes));
}

void SystemControls::GlobalCodeClick()
{
    m_page.globalSwitchLabel()->setText(m_page.globalCodeBox()->isChecked() ? QStringLiteral("ON")
                                                                            : QStringLiteral("OFF"));
    m_page.ShowGlobalCodeState();
}

void SystemControls::GlbCswDblClick()
{
    m_page.globalCodeBox()->toggle();
}

void SystemControls::ReadMsgsClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    const ScopeExit hide([this] { m_form.hideTransfer(); });
    link.RxMemo().clear();
    m_form.showTransfer();
    link.SendToDevice(QByteArray("rm") + CR);
    PumpWait(kMessagesReadUnits);
    fillMessages();
}

void SystemControls::WrtMsgClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    const ScopeExit hide([this] { m_form.hideTransfer(); });
    link.RxMemo().clear();
    m_form.showTransfer();
    int successes = 0;
    for (int n = 0; n < 10; ++n) {
        QString data = m_page.messageBoxes.at(n)->text().left(16);
        // The unit joins the two halves of a scrolling line at the 17th character.
        if ((n == 2 || n == 4) && !m_page.messageBoxes.at(n + 1)->text().isEmpty())
            data = data.leftJustified(16, QLatin1Char(' '));
        if (WriteNamedVerified(link, "m" + QByteArray::number(n) + " ", data.toLatin1()))
            ++successes;
    }
    PumpWait(kMessagesAfterUnits);
    // Hidden before the message is shown; the scope exit covers the other ways out and calls it
    // again here.
    m_form.hideTransfer();
    if (successes < 10)
        dialogs().message(QStringLiteral("There were %1 Errors").arg(10 - successes));
}

void SystemControls::ParseParameterLines(const QString& a, const QString& b)
{
    // Line a carries boxes 0 to 6 as pairs starting at 1, 3, up to 13. Line b carries box 7 at 3,
    // box 8 at 7, the flags at 9 and the options at 11. WrtParaClick builds its block in the same
    // layout, so change both together.
    for (int i = 0; i < 7; ++i)
        m_page.parameterBoxes.at(i)->setText(DeviceHexToDecimal(slice(a, 1 + 2 * i, 2)));
    m_page.parameterBoxes.at(7)->setText(DeviceHexToDecimal(slice(b, 3, 2)));
    m_page.parameterBoxes.at(8)->setText(DeviceHexToDecimal(slice(b, 7, 2)));
    const int flags = StrToInt(DeviceHexToDecimal(slice(b, 9, 2)));
    m_page.globalCodeBox()->setChecked(flags & 1);
    // The page may have no Corvo1 box; its flag is bit 1, so flags of 3 mean both boxes are on.
    if (QCheckBox* corvo = m_page.corvo1Box())
        corvo->setChecked(flags & 2);
    const int options = StrToInt(DeviceHexToDecimal(slice(b, 11, 2)));
    // Bit n belongs to option box n: a value of 5 checks boxes 0 and 2 and clears the others.
    for (int bit = 0; bit < 8; ++bit)
        m_page.optionBoxes.at(bit)->setChecked(options & (1 << bit));
}

void SystemControls::ReadParaClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    const ScopeExit always([this] { finishSettingsRead(); });
    ReadSettingsReply();
    ParseParameterLines(payload(kLineParamsA), payload(kLineParamsB));
    fillSpeedDials();
}

void SystemControls::WrtParaClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    const BuildProfile& profile = m_form.profile();
    const ScopeExit hide([this] { m_form.hideTransfer(); });
    m_form.showTransfer();

    // A failed speed dial does not stop the write. It is remembered and reported together with the
    // result of the parameter block.
    bool failed = false;
    for (int n = 1; n <= 8; ++n) {
        if (!WriteNamedVerified(link, "s" + QByteArray::number(n), m_page.speedDialBoxes.at(n - 1)->text().toLatin1()))
            failed = true;
    }
    // One range per parameter box, in box order; the upper limit of box 6 depends on the profile.
    // The clamped text is put back in the box, so the page shows what is sent.
    const Range ranges[] = {{1, 99}, {1, 15}, {1, 99}, {1, 4}, {0, 1}, {0, 9}, {0, profile.lcdSpeedMax},
                            {1, 35}, {15, 99}};
    for (int i = 0; i < 9; ++i) {
        QLineEdit* box = m_page.parameterBoxes.at(i);
        box->setText(ClampText(box->text(), ranges[i].low, ranges[i].high));
    }
    QString block;
    for (int i = 0; i < 7; ++i)
        block += DecimalToDeviceHex(m_page.parameterBoxes.at(i)->text());
    // Filler pairs keep the later values in place. With two characters to a value, the block has
    // 14 + 4 + 2 + 2 + 2 + 2 + 2 = 28 characters, of which 16 belong to the first reply line and
    // 12 to the second.
    block += QStringLiteral("0000");
    block += DecimalToDeviceHex(m_page.parameterBoxes.at(7)->text());
    block += QStringLiteral("00");
    block += DecimalToDeviceHex(m_page.parameterBoxes.at(8)->text());
    int flags = m_page.globalCodeBox()->isChecked() ? 1 : 0;
    if (m_page.corvo1Box() && m_page.corvo1Box()->isChecked())
        flags += 2;
    block += DecimalToDeviceHex(QString::number(flags));
    int options = 0;
    for (int bit = 0; bit < 8; ++bit)
        options += m_page.optionBoxes.at(bit)->isChecked() ? 1 << bit : 0;
    block += DecimalToDeviceHex(QString::number(options));

    link.SendToDevice(AppendChecksum("wp00" + block.toLatin1()) + CR);
    PumpWait(profile.waitAfterWriteParamsUnits);
    link.RxMemo().clear();
    link.SendToDevice(AppendChecksum("rp00") + CR);
    PumpWait(profile.waitAfterReadParamsUnits);
    const QByteArray first = link.RxMemo().line(0);
    const QByteArray second = link.RxMemo().line(1);
    // The two lines are joined without their last 2 and 6 characters to get the bare block back.
    // qMax turns a line too short for the cut into an empty one, and the comparison then fails.
    const QByteArray readBack =
        first.left(qMax<qsizetype>(0, first.size() - 2)) + second.left(qMax<qsizetype>(0, second.size() - 6));
    m_form.hideTransfer();
    if (readBack != block.toLatin1() || failed)
        dialogs().message(QStringLiteral("There was an Error"));
}

void SystemControls::ReadAllClick()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    const ScopeExit always([this] { finishSettingsRead(); });
    // One reply serves the whole page, so the unit is asked only once. The global code box is set
    // by ParseParameterLines.
    ReadSettingsReply();
    fillMessages();
    ParseParameterLines(payload(kLineParamsA), payload(kLineParamsB));
    fillCodeRow(kLineSpeedCodes, kSpeedBoxes);
    fillCodeRow(kLineIncomingCodes, kIncomingBoxes);
    // Line 14, the PIN, is passed over.
    fillCodeRow(kLineGlobalCodes, kGlobalBoxes);
    fillSpeedDials();
}

void SystemControls::Button1Click()
{
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    const QString pin = m_page.findChild<QLineEdit*>(QStringLiteral("NewPin"))->text();
    if (pin.isEmpty()) {
        dialogs().message(QStringLiteral("Must enter a number.\r\n   (16 digits max.)"));
        return;
    }
    // Comparing with '0' and '9' also refuses digits of other scripts, which toLatin1 could not
    // carry over.
    for (QChar c : pin) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            dialogs().message(QStringLiteral("Must be digits 0-9"));
            return;
        }
    }
    DeviceLink& link = m_form.link();
    const QByteArray digits = pin.toLatin1();
    if (!WriteNamedVerified(link, "p03", digits, true)) {
        dialogs().message(QStringLiteral("ERROR in Programming"));
        return;
    }
    PumpWait(kPinPauseUnits);
    link.RxMemo().clear();
    link.SendToDevice(AppendChecksum("rp03") + CR);
    PumpWait(kPinPauseUnits);
    const QByteArray reply = link.RxMemo().line(0);
    // The frame is checked first; only then are its last two characters cut off and the rest
    // compared with the digits typed.
    const bool programmed = CheckFrame(reply) && reply.left(reply.size() - 2) == digits;
    dialogs().message(programmed ? QStringLiteral("NEW PIN Programmed") : QStringLiteral("ERROR in Programming"));
}

void SystemControls::PackParameterRecord()
{
    for (int i = 0; i < 9; ++i)
        m_record.setCode(i, m_page.codeBoxes.at(i)->text());
    for (int i = 0; i < 10; ++i)
        m_record.setMessage(i, m_page.messageBoxes.at(i)->text());
    // The ring count (box 7) is not part of the record.
    const int boxes[] = {0, 1, 2, 3, 4, 5, 6, 8};
    // Record slot 7 is taken from box 8, because box 7 is skipped. UnpackParameterRecord uses the
    // same table, and the two must stay alike.
    for (int i = 0; i < 8; ++i)
        m_record.setParameter(i, m_page.parameterBoxes.at(boxes[i])->text());
    for (int i = 0; i < 8; ++i)
        m_record.setOption(i, m_page.optionBoxes.at(i)->isChecked());
    m_record.setGlobalCode(m_page.globalCodeBox()->isChecked());
    if (m_page.corvo1Box())
        m_record.setCorvo1(m_page.corvo1Box()->isChecked());
    for (int n = 1; n <= 8; ++n)
        m_record.setSpeedDial(n, m_page.speedDialBoxes.at(n - 1)->text());
}

void SystemControls::UnpackParameterRecord()
{
    for (int i = 0; i < 9; ++i)
        m_page.codeBoxes.at(i)->setText(m_record.code(i));
    for (int i = 0; i < 10; ++i)
        m_page.messageBoxes.at(i)->setText(m_record.message(i));
    const int boxes[] = {0, 1, 2, 3, 4, 5, 6, 8};
    // Box 7 is not touched, so it keeps the text it had before the file was loaded.
    for (int i = 0; i < 8; ++i)
        m_page.parameterBoxes.at(boxes[i])->setText(m_record.parameter(i));
    for (int i = 0; i < 8; ++i)
        m_page.optionBoxes.at(i)->setChecked(m_record.option(i));
    m_page.globalCodeBox()->setChecked(m_record.globalCode());
    if (m_page.corvo1Box())
        m_page.corvo1Box()->setChecked(m_record.corvo1());
    for (int n = 1; n <= 8; ++n)
        m_page.speedDialBoxes.at(n - 1)->setText(m_record.speedDial(n));
}

void SystemControls::openParameterFile()
{
    const QString path = dialogs().openFileName(kParameterDialog);
    if (path.isEmpty())
        return;
    // Read into a copy first: a file that is refused leaves the record, and so the page, as they were.
    ParameterRecord loaded = m_record;
    // LoadParameterFile has already told the user what went wrong. The copy has the length of
    // m_record, so the file must hold at least that many bytes.
    if (!LoadParameterFile(loaded, path))
        return;
    m_record = loaded;
    UnpackParameterRecord();
}

void SystemControls::saveParameterFileAs()
{
    // Packed before the dialog opens, so a cancelled dialog still leaves the page's values in
    // m_record.
    PackParameterRecord();
    const QString path = dialogs().saveFileName(kParameterDialog);
    if (!path.isEmpty())
        SaveParameterFile(m_record, path);
}

} // namespace vardex
