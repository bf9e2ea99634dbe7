/*
 * Carries values between the boxes of the system page and the unit, a parameter file or a settings
 * text. UnitSettings is the common form: pageValues() copies the boxes into one, an engine or file
 * function uses or changes that copy, and showValues() puts back the parts named by a bit mask.
 * Because a copy mostly begins as the page's own text, whatever a read leaves alone keeps what the
 * user sees. Two arrays of flags remember which code and message boxes were filled, and the two
 * handlers that write them build their masks from these. The page must be built first, since the
 * constructor looks up its widgets.
 */
#include "SystemControls.h"

#include "app/widgets/Dialogs.h"
#include "SystemPage.h"
#include "app/shell/Workbench.h"
#include "link/CodePage.h"
#include "engine/SettingsText.h"
#include "link/Failure.h"
#include "link/WholeFile.h"
#include "settings/ParameterRecord.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vardex {

namespace {
const FileDialogSpec kSettingsTextDialog{QStringLiteral("Vardex settings text(*.txt)|*.txt|All Files (*.*)|*.*"),
                                         QStringLiteral("txt"), QStringLiteral("VardexSettings")};
const FileDialogSpec kParameterDialog{QStringLiteral("VardexParameters(*.sys)|*.sys|All Files (*.*)|*.*"),
                                      QStringLiteral("Sys"), QStringLiteral("SysPara")};
// For the sources that fill the whole page at once: a parameter file and a settings text.
constexpr int kAllParts = CodesPart | GlobalCodePart | MessagesPart | ParametersPart | SpeedDialsPart;
} // namespace

SystemControls::SystemControls(Workbench& form, SystemPage& page)
    : QObject(form.mainWindow()), m_form(form), m_page(page), m_record(form.profile().parameterRecordLength)
{
    // Buttons are found by object name, so a name given here must equal the one SystemPage gave
    // its button.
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
    bind("SettingsExport", &SystemControls::exportSettingsText);
    bind("SettingsImport", &SystemControls::importSettingsText);
    bind("SettingsCompare", &SystemControls::compareWithUnit);
    // toggled also fires when showValues() or a double click changes the box, so the ON/OFF label
    // and the colours follow a change whoever made it.
    connect(m_page.globalCodeBox(), &QCheckBox::toggled, this, [this] { guarded([this] { GlobalCodeClick(); }); });
    // A box counts as filled once its text changes: a read, an opened file or typing.
    for (int i = 0; i < 9; ++i)
        connect(m_page.codeBoxes.at(i), &QLineEdit::textChanged, this, [this, i] { m_codeKnown[i] = true; });
    // textChanged stays silent when setText() gets the text already there, which is why
    // showValues() sets the flags itself.
    for (int i = 0; i < 10; ++i)
        connect(m_page.messageBoxes.at(i), &QLineEdit::textChanged, this, [this, i] { m_messageKnown[i] = true; });
    // QLabel has no double-click signal, so the state label and the word before it are both
    // watched through eventFilter().
    m_page.globalSwitchLabel()->installEventFilter(this);
    m_page.findChild<QLabel*>(QStringLiteral("Label31"))->installEventFilter(this);
    // No toggle has happened yet, so the label and the colours are brought into line once by hand.
    GlobalCodeClick();
}

// The filter is installed on the two labels of the global code switch alone, so watched needs no
// test. Returning true ends the double click here.
bool SystemControls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { GlbCswDblClick(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Codes run row by row, three boxes to a row: index 5 is row 1, column 2, the Relay3 box for
// incoming calls. The other lists are also taken in the order the page appended them, so that
// order must match the arrays of UnitSettings. Text is copied as typed, without a check.
UnitSettings SystemControls::pageValues() const
{
    UnitSettings v;
    for (int i = 0; i < 9; ++i)
        v.codes[i] = m_page.codeBoxes.at(i)->text();
    for (int i = 0; i < 10; ++i)
        v.messages[i] = m_page.messageBoxes.at(i)->text();
    for (int i = 0; i < 9; ++i)
        v.parameters[i] = m_page.parameterBoxes.at(i)->text();
    v.globalCode = m_page.globalCodeBox()->isChecked();
    // The page has this box only if the profile offers the option; without it the value is false.
    v.corvo1 = m_page.corvo1Box() && m_page.corvo1Box()->isChecked();
    for (int bit = 0; bit < 8; ++bit)
        v.options[bit] = m_page.optionBoxes.at(bit)->isChecked();
    for (int n = 0; n < 8; ++n)
        v.speedDials[n] = m_page.speedDialBoxes.at(n)->text();
    return v;
}

// Parts missing from the mask keep their boxes as they are. The known flags are set here but not
// cleared anywhere, so a box once filled counts as filled for as long as this object lives.
void SystemControls::showValues(const UnitSettings& v, int parts)
{
    // What a read or a file filled is known, also where the text stayed as it was (a blank message).
    if (parts & CodesPart)
        m_codeKnown.fill(true);
    if (parts & MessagesPart)
        m_messageKnown.fill(true);
    if (parts & MessagesPart) {
        for (int i = 0; i < 10; ++i)
            m_page.messageBoxes.at(i)->setText(v.messages.at(i));
    }
    if (parts & ParametersPart) {
        for (int i = 0; i < 9; ++i)
            m_page.parameterBoxes.at(i)->setText(v.parameters.at(i));
    }
    // A real change fires toggled and so runs GlobalCodeClick(); setting the state the box already
    // has does nothing.
    if (parts & GlobalCodePart)
        m_page.globalCodeBox()->setChecked(v.globalCode);
    if (parts & ParametersPart) {
        if (QCheckBox* corvo = m_page.corvo1Box())
            corvo->setChecked(v.corvo1);
        for (int bit = 0; bit < 8; ++bit)
            m_page.optionBoxes.at(bit)->setChecked(v.options[bit]);
    }
    if (parts & CodesPart) {
        for (int i = 0; i < 9; ++i)
            m_page.codeBoxes.at(i)->setText(v.codes.at(i));
    }
    if (parts & SpeedDialsPart) {
        for (int n = 0; n < 8; ++n)
            m_page.speedDialBoxes.at(n)->setText(v.speedDials.at(n));
    }
}

// Serves the code and the parameter read. If the engine refuses with filled still 0, showValues()
// touches no box.
void SystemControls::readSettings(SettingsRead which)
{
    UnitSettings values = pageValues();
    int filled = 0;
    // True until the engine answers: should ReadSettings() throw, the assignment below never
    // happens and Save As is enabled all the same.
    bool ran = true;
    // What was read is shown on every way out, a value that did not convert included; so is Save As.
    const ScopeExit show([&] {
        showValues(values, filled);
        if (ran)
            m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
    });
    ran = ReadSettings(m_form.engine(), which, values, &filled) != OperationEnd::Refused;
}

void SystemControls::ReadCodeClick()
{
    readSettings(SettingsRead::Codes);
}

void SystemControls::ReadParaClick()
{
    readSettings(SettingsRead::Parameters);
}

void SystemControls::ReadAllClick()
{
    UnitSettings values = pageValues();
    int filled = 0;
    OperationEnd end = OperationEnd::Refused;
    {
        // The inner block fills the boxes at its closing brace, before the report or the offer
        // below; a guard in the function's own scope would fill them only after both.
        const ScopeExit show([&] {
            showValues(values, filled);
            if (end != OperationEnd::Refused)
                m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
        });
        end = ReadSettings(m_form.engine(), SettingsRead::All, values, &filled);
    }
    if (end == OperationEnd::Cancelled)
        m_form.reportStoppedRead(tr("Read All"), tr("the page shows what was read before"));
    // Read whole through a bare port: the site whose settings these are is offered.
    constexpr int kWhole = CodesPart | MessagesPart | ParametersPart | SpeedDialsPart;
    // All four bits must be present, not just one of them; the global code switch is not among
    // them.
    if (end == OperationEnd::Done && (filled & kWhole) == kWhole) {
        // A record of its own, so that m_record, which Open and Save As work on, is left alone.
        ParameterRecord record(m_form.profile().parameterRecordLength);
        vardex::PackParameterRecord(values, record);
        m_form.offerSiteFor({}, record.bytes());
    }
}

// With boxes 0, 1, 2 and 4 known, row 0 counts 3 and row 1 counts 1, so rows becomes 1 | 2 = 3 and
// blanks becomes true: the second question is asked and row 2 is not sent. The questions exclude
// each other, as one needs rows to be 0 and the other needs it not to be. A refusal returns before
// anything is sent.
void SystemControls::WrtCodesClick()
{
    // The rows with a filled box are written; a box of them nobody filled goes as a blank, so that is asked
    // first, and so is a Write when no box was filled at all (every row then goes, blank).
    int rows = 0;
    bool blanks = false;
    for (int row = 0; row < 3; ++row) {
        const auto first = m_codeKnown.begin() + row * 3;
        const int filled = static_cast<int>(std::count(first, first + 3, true));
        if (filled > 0)
            rows |= 1 << row;
        blanks = blanks || (filled > 0 && filled < 3);
    }
    if (rows == 0 &&
        !dialogs().question(tr("No gate code was read from the unit or typed in: the unit's gate codes "
                                           "will be replaced by blanks.\r\nContinue?"),
                            QuestionKind::Destructive))
        return;
    if (rows != 0 && blanks &&
        !dialogs().question(tr("Some boxes of the rows to write were not read from the unit or typed in: "
                                           "the unit's codes there will be replaced by blanks.\r\nContinue?"),
                            QuestionKind::Destructive))
        return;
    int failures = 0;
    // An empty mask gets this far only after the user agreed to the blanks, and it then stands for
    // all rows.
    WriteGateCodes(m_form.engine(), pageValues(), &failures, rows == 0 ? kAllCodeRows : rows);
}

void SystemControls::GlobalCodeClick()
{
    m_page.globalSwitchLabel()->setText(m_page.globalCodeBox()->isChecked() ? tr("ON")
                                                                            : tr("OFF"));
    m_page.ShowGlobalCodeState();
}

// toggle() fires toggled, which runs GlobalCodeClick(), so the label needs no update here.
void SystemControls::GlbCswDblClick()
{
    m_page.globalCodeBox()->toggle();
}

// Stricter than readSettings(): unless the read finished and reported messages, the boxes and
// their known flags stay as they were.
void SystemControls::ReadMsgsClick()
{
    UnitSettings values = pageValues();
    bool read = false;
    if (ReadMessages(m_form.engine(), values, &read) == OperationEnd::Done && read)
        showValues(values, MessagesPart);
}

void SystemControls::WrtMsgClick()
{
    // Only the messages filled here are written; with none, every message would go blank: asked first.
    int messages = 0;
    // Bit n stands for message n: with messages 0 and 3 known the mask is 1 | 8 = 9.
    for (int n = 0; n < 10; ++n)
        messages |= m_messageKnown[n] ? 1 << n : 0;
    if (messages == 0) {
        if (!dialogs().question(tr("No message was read from the unit or typed in: the unit's messages "
                                               "will be replaced by blanks.\r\nContinue?"),
                                QuestionKind::Destructive))
            return;
        messages = kAllMessages;
    }
    int failures = 0;
    WriteMessages(m_form.engine(), pageValues(), &failures, messages);
}

// The two texts are parsed over a copy of the page, and the guard shows that copy even if the
// parse throws.
void SystemControls::ParseParameterLines(const QString& a, const QString& b)
{
    UnitSettings values = pageValues();
    const ScopeExit show([&] { showValues(values, ParametersPart | GlobalCodePart); });
    ParseParameterBlock(a, b, m_form.profile().corvo1Option, values);
}

void SystemControls::WrtParaClick()
{
    // Must be declared before the guard, which holds it by reference and reads it when the handler
    // ends, after WriteParameters() has worked on it.
    UnitSettings values = pageValues();
    // The parameters are clamped to their ranges before they are sent: the boxes show what was sent.
    const ScopeExit show([&] { showValues(values, ParametersPart); });
    bool failed = false;
    WriteParameters(m_form.engine(), values, &failed);
}

void SystemControls::Button1Click()
{
    const QString pin = m_page.findChild<QLineEdit*>(QStringLiteral("NewPin"))->text();
    if (pin.isEmpty()) {
        dialogs().message(tr("Must enter a number.\r\n   (16 digits max.)"));
        return;
    }
    for (QChar c : pin) {
        // Compared with '0' and '9' because QChar::isDigit() would also accept the digits of other
        // scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            dialogs().message(tr("Must be digits 0-9"));
            return;
        }
    }
    bool programmed = false;
    ChangePin(m_form.engine(), toCodePage(pin), &programmed);
}

void SystemControls::PackParameterRecord()
{
    // The vardex:: is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    vardex::PackParameterRecord(pageValues(), m_record);
}

// Showing all parts marks every code and message as known, so a Write after opening a file sends
// all three rows or all ten messages without asking.
void SystemControls::UnpackParameterRecord()
{
    UnitSettings values = pageValues();
    vardex::UnpackParameterRecord(m_record, values);
    showValues(values, kAllParts);
}

void SystemControls::openParameterFile()
{
    const QString path = dialogs().openFileName(kParameterDialog);
    if (path.isEmpty())
        return;
    // Read into a copy first: a file that is refused leaves the record, and so the page, as they were.
    ParameterRecord loaded = m_record;
    if (!LoadParameterFile(loaded, path))
        return;
    m_record = loaded;
    UnpackParameterRecord();
}

void SystemControls::saveParameterFileAs()
{
    // Packed anew for each save, so the file gets the boxes as they stand and not the record last
    // opened.
    PackParameterRecord();
    const QString path = dialogs().saveFileName(kParameterDialog);
    if (!path.isEmpty())
        SaveParameterFile(m_record, path);
}

void SystemControls::exportSettingsText()
{
    const QString path = dialogs().saveFileName(kSettingsTextDialog);
    if (path.isEmpty())
        return;
    QString error;
    if (!saveWholeFile(path, SettingsTextBytes(pageValues(), m_form.profile()), &error))
        dialogs().message(tr("The settings were not exported: %1").arg(error));
}

void SystemControls::importSettingsText()
{
    const QString path = dialogs().openFileName(kSettingsTextDialog);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    if (!readInputFile(path, &bytes, &error)) {
        error[0] = error.at(0).toUpper();
        dialogs().message(error);
        return;
    }
    QStringList problems;
    const SettingsFile read = ParseSettingsText(bytes, m_form.profile(), pageValues(), &problems);
    // All or nothing: one unusable line is enough to leave the page untouched.
    if (!problems.isEmpty()) {
        // The file name and the list go in through one arg() call, so a %3 inside the file name is
        // not taken for a place to fill.
        dialogs().message(tr("Nothing was imported: %1 line(s) of %2 cannot be used.\r\n%3")
                              .arg(problems.size())
                              .arg(QFileInfo(path).fileName(), problems.join(QStringLiteral("\r\n"))));
        return;
    }
    showValues(read.values, kAllParts);
    m_form.setStatusText(tr("%1 setting(s) imported from %2").arg(read.given.size()).arg(QFileInfo(path).fileName()));
}

// The unit's values go into a UnitSettings of their own, so the page's boxes and known flags are
// not touched by this read.
void SystemControls::compareWithUnit()
{
    UnitSettings unit;
    int filled = 0;
    if (ReadSettings(m_form.engine(), SettingsRead::All, unit, &filled) != OperationEnd::Done || filled == 0)
        return; // the read said why
    // The page takes the place of a file in this comparison, so c.file below is the page's value.
    const QList<SettingChange> changes = SettingsChanges(unit, WholeSettings(pageValues(), m_form.profile()), m_form.profile());
    if (changes.isEmpty()) {
        dialogs().message(tr("The unit holds what this page shows."));
        return;
    }
    QStringList lines;
    // One arg() call for all three texts, so that a value containing %3 is shown as it is.
    for (const SettingChange& c : changes)
        lines.append(tr("%1: %2 on the unit, %3 here").arg(c.name, c.unit, c.file));
    dialogs().message(tr("%1 setting(s) differ between the unit and this page:\r\n%2")
                          .arg(changes.size())
                          .arg(lines.join(QStringLiteral("\r\n"))));
}

} // namespace vardex
