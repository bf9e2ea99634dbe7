/*
 * Builds the system page: three groups side by side, a panel of unit commands below them, and a
 * row for export and import. Its widgets are reached from outside in two ways, by object name and
 * through lists such as codeBoxes, whose index is the order of appending. Both are therefore a
 * contract with SystemControls: renaming a button or reordering a list changes which value goes
 * where. The build methods run once, from the constructor, and the widgets belong to their Qt
 * parents. Later only ShowGlobalCodeState() changes the look of the page, each time the global
 * code switch changes.
 */
#include "SystemPage.h"

#include "app/widgets/Controls.h"
#include "app/widgets/Hints.h"
#include "app/shell/Workbench.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vardex {

SystemPage::SystemPage(Workbench& form) : QWidget(form.mainWindow()), m_form(form)
{
    setObjectName(QStringLiteral("system"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(buildGateCodes());
    groups->addWidget(buildMessages());
    groups->addWidget(buildParameters());
    layout->addLayout(groups, 1);
    // Creates m_panel1, so it has to run before the addWidget() below; the other builders return
    // their group instead.
    buildPanel();
    layout->addWidget(m_panel1);
    // The settings as a text to read, keep and compare: works without the unit.
    auto* text = new QHBoxLayout;
    // These two buttons are children of the page and not of m_panel1, so disabling the panel does
    // not reach them.
    text->addWidget(makeButton(this, QStringLiteral("SettingsExport"), tr("Export..."),
                               tr("Save this page as a settings text to read and edit")));
    text->addWidget(makeButton(this, QStringLiteral("SettingsImport"), tr("Import..."),
                               tr("Fill this page from a settings text")));
    text->addStretch(1);
    layout->addLayout(text);
}

// The boxes are appended row by row, so box (r, c) has index r * 3 + c: row 1, column 2 is
// code_ic3 at index 5. SystemControls relies on this when it turns its flags into a mask of rows,
// and ShowGlobalCodeState() when it takes the first three boxes as the global codes.
QWidget* SystemPage::buildGateCodes()
{
    auto* group = new QGroupBox(tr("Gate Conrols"), this);
    group->setObjectName(QStringLiteral("GateGroup"));
    group->setAccessibleName(tr("Gate Conrols"));
    auto* grid = new QGridLayout(group);
    const QStringList heads = {tr("Relay1"), tr("Relay2"), tr("Relay3")};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(makeLabel(group, QString(), heads.at(c)), 0, c + 1);
    const QStringList rows = {tr("Global Gate Codes"), tr("Incomming Calls Gate Codes"),
                              tr("SpeedButtons Gate Codes")};
    const QStringList prefixes = {QStringLiteral("code_g"), QStringLiteral("code_ic"), QStringLiteral("code_sd")};
    for (int r = 0; r < 3; ++r) {
        auto* label = makeLabel(group, QString(), rows.at(r));
        label->setWordWrap(true);
        grid->addWidget(label, r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // Object names count from 1 while the column counts from 0, so code_g1 is the box
            // under Relay1.
            auto* box = makeEdit(group, prefixes.at(r) + QString::number(c + 1), 4,
                                 rows.at(r) + QLatin1Char(' ') + heads.at(c));
            box->setFixedWidth(48);
            grid->addWidget(box, r + 1, c + 1);
            codeBoxes.append(box);
        }
    }
    // Label31 and GlbCsw are the two labels that SystemControls watches for a double click, which
    // flips the global code switch.
    auto* currently = makeLabel(group, QStringLiteral("Label31"), tr("currently"));
    m_glbCsw = makeLabel(group, QStringLiteral("GlbCsw"), tr("OFF"));
    grid->addWidget(currently, 4, 1);
    grid->addWidget(m_glbCsw, 4, 2);
    // Rows 0 to 4 are in use; the empty row 5 takes the spare height and keeps the boxes together
    // at the top.
    grid->setRowStretch(5, 1);
    return group;
}

// The index n is at once the grid row, the number in the object name, the place in messageBoxes
// and the bit in the mask of messages to write, so the order cannot change in one of them alone.
QWidget* SystemPage::buildMessages()
{
    auto* group = new QGroupBox(tr("Messages"), this);
    group->setObjectName(QStringLiteral("MsgGroup"));
    group->setAccessibleName(tr("Messages"));
    auto* grid = new QGridLayout(group);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The labels stand beside their box; each scroll line's label sits between its two halves.
    const char* labels[] = {QT_TR_NOOP("Fixed1"), QT_TR_NOOP("Fixed2"),  QT_TR_NOOP("Scroll1"), nullptr, QT_TR_NOOP("Scroll2"),
                            nullptr,  QT_TR_NOOP("KeyLess"), nullptr,   nullptr, nullptr};
    // Every box gets a name of its own here, including those with no visible label. QT_TR_NOOP
    // only marks the texts for translation; tr() in the loop looks them up.
    const char* names[] = {QT_TR_NOOP("Fixed1"),
                           QT_TR_NOOP("Fixed2"),
                           QT_TR_NOOP("Scroll1 first half"),
                           QT_TR_NOOP("Scroll1 second half"),
                           QT_TR_NOOP("Scroll2 first half"),
                           QT_TR_NOOP("Scroll2 second half"),
                           QT_TR_NOOP("KeyLess"),
                           QT_TR_NOOP("Message 7"),
                           QT_TR_NOOP("Message 8"),
                           QT_TR_NOOP("Message 9")};
    for (int n = 0; n < 10; ++n) {
        auto* box = makeEdit(group, QStringLiteral("msg%1").arg(n), 16, tr(names[n]));
        box->setFont(fixed);
        if (labels[n]) {
            // Boxes 2 and 3 are the halves of Scroll1, and 4 and 5 those of Scroll2. The label at
            // n = 2 spans rows 2 and 3, which is free because labels[3] is null; the one at n = 4
            // does the same with row 5.
            const bool between = n == 2 || n == 4;
            grid->addWidget(makeLabel(group, QString(), tr(labels[n])), n, 0, between ? 2 : 1, 1);
        }
        grid->addWidget(box, n, 1);
        messageBoxes.append(box);
    }
    return group;
}

// Fills parameterBoxes, optionBoxes and speedDialBoxes, one tab for each. The start values are
// what the boxes show until a read, a file or typing replaces them.
QWidget* SystemPage::buildParameters()
{
    const BuildProfile& profile = m_form.profile();
    auto* group = new QGroupBox(tr("PH Parameters"), this);
    group->setObjectName(QStringLiteral("ParaGroup"));
    group->setAccessibleName(tr("PH Parameters"));
    auto* tabs = new QTabWidget(group);
    tabs->setObjectName(QStringLiteral("ParaTabs"));
    (new QVBoxLayout(group))->addWidget(tabs);

    auto* settings = new QWidget(tabs);
    settings->setObjectName(QStringLiteral("Phsetting"));
    auto* sgrid = new QGridLayout(settings);
    // One row of the table below. A null hint stands for a range that depends on the profile,
    // which a fixed text could not give.
    struct Param
    {
        const char* label;
        const char* name;
        const char* hint;
        const char* start;
    };
    const QString lcdHint = tr("0 to %1").arg(profile.lcdSpeedMax);
    // The order is that of UnitSettings::parameters: Run Timer is index 0 and No Answer Time is
    // index 8. A row moved here would send its value as another parameter.
    const Param params[] = {
        {QT_TR_NOOP("Run Timer (m)"), "Phs_run", QT_TR_NOOP("1 to 99"), "03"},
        {QT_TR_NOOP("Button on time (s)"), "Phs_but", QT_TR_NOOP("1 to 15"), "01"},
        {QT_TR_NOOP("Relay on time (s)"), "Phs_rt", QT_TR_NOOP("1 to 99"), "05"},
        {QT_TR_NOOP("Speaker level (1-4)"), "Phs_sl", QT_TR_NOOP("1 to 4"), "03"},
        {QT_TR_NOOP("Mic level (0-1)"), "Phs_ml", QT_TR_NOOP("0 or 1"), "01"},
        {QT_TR_NOOP("Lift Relay time (m)"), "Phs_lt", QT_TR_NOOP("0 to 9"), "00"},
        {QT_TR_NOOP("LCD Speed"), "Phs_ls", nullptr, "20"},
        {QT_TR_NOOP("Ring count"), "Phs_rc", QT_TR_NOOP("1 to 30"), "02"},
        {QT_TR_NOOP("No Answer Time (s)"), "Phs_na", QT_TR_NOOP("15 to 99"), "15"},
    };
    int row = 0;
    for (const Param& p : params) {
        const QString label = tr(p.label);
        const QString hint = p.hint ? tr(p.hint) : lcdHint;
        auto* l = makeLabel(settings, QString(), label);
        // Compared with the untranslated text, so the match holds in every language; label is
        // already translated.
        if (qstrcmp(p.label, "Ring count") == 0)
            setHint(l, tr("1 to 30 counts"));
        auto* box = makeEdit(settings, QString::fromLatin1(p.name), 2, label, hint);
        box->setAccessibleName(label);
        box->setText(QString::fromLatin1(p.start));
        box->setFixedWidth(36);
        sgrid->addWidget(l, row, 0);
        sgrid->addWidget(box, row, 1);
        parameterBoxes.append(box);
        ++row;
    }
    tabs->addTab(settings, tr("Phsetting"));

    auto* options = new QWidget(tabs);
    options->setObjectName(QStringLiteral("Options"));
    auto* ogrid = new QVBoxLayout(options);
    // The position of a caption is the index of its option: Modem enable is options[3] and its box
    // is named opt933. The starts below follow the same order.
    const QStringList captions = {tr("Sroll Line 1"),
                                  tr("Sroll Line 2"),
                                  tr("Sw. off after gate release"),
                                  tr("Modem enable"),
                                  tr("Gate access on incalls"),
                                  tr("Continous Tone Detect"),
                                  tr("Silence Detect"),
                                  tr("Show Clock on LCD")};
    const bool starts[] = {false, true, true, true, false, true, true, false};
    for (int i = 0; i < 8; ++i) {
        auto* box = makeCheck(options, QStringLiteral("opt93%1").arg(i), captions.at(i), starts[i]);
        ogrid->addWidget(box);
        optionBoxes.append(box);
    }
    // Kept out of optionBoxes, which must hold just the eight option bits; it has its own field in
    // UnitSettings.
    m_globalCode = makeCheck(options, QStringLiteral("GlobalCode"), tr("Use Global Codes"), false);
    ogrid->addWidget(m_globalCode);
    // Without the option m_corvo1 gets no box, so users of corvo1Box() have to test for null.
    if (profile.corvo1Option) {
        m_corvo1 = makeCheck(options, QStringLiteral("Corvo1Cmp"), tr("Corvo1 Compatibility"), false);
        ogrid->addWidget(m_corvo1);
    }
    ogrid->addStretch();
    tabs->addTab(options, tr("Options"));

    auto* speed = new QWidget(tabs);
    speed->setObjectName(QStringLiteral("SpeedDial"));
    auto* dgrid = new QGridLayout(speed);
    // Names and labels count from 1, the list and the grid from 0: spd1 is speedDialBoxes[0] in
    // row 0, and spd8 is index 7 in row 7.
    for (int n = 1; n <= 8; ++n) {
        const QString label = tr("SpeedNo.%1").arg(n);
        auto* box = makeEdit(speed, QStringLiteral("spd%1").arg(n), 16, label);
        box->setText(n == 1 ? QStringLiteral("1234567890123456") : QStringLiteral("spd1"));
        dgrid->addWidget(makeLabel(speed, QString(), label), n - 1, 0);
        dgrid->addWidget(box, n - 1, 1);
        speedDialBoxes.append(box);
    }
    tabs->addTab(speed, tr("SpeedDial #"));
    return group;
}

// The object names are those SystemControls binds its handlers to. It looks for them in the whole
// page, so a button may move to another parent inside the page but may not change its name.
void SystemPage::buildPanel()
{
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setAccessibleName(tr("Read and write"));
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(m_panel1);
    // Three "Read" and three "Write" side by side: the captions stay as they always were, and each button
    // tells a screen reader (and the pointer) what it reads or writes.
    const struct
    {
        const char* name;
        const char* caption;
        QString named;
        QString described;
    } pairs[] = {
        {"ReadCode", QT_TR_NOOP("Read"), tr("Read gate codes"), tr("Reads the unit's gate codes into this page")},
        {"WrtCodes", QT_TR_NOOP("Write"), tr("Write gate codes"), tr("Writes this page's gate codes to the unit")},
        {"ReadMsgs", QT_TR_NOOP("Read"), tr("Read messages"), tr("Reads the unit's messages into this page")},
        {"WrtMsg", QT_TR_NOOP("Write"), tr("Write messages"), tr("Writes this page's messages to the unit")},
        {"ReadPara", QT_TR_NOOP("Read"), tr("Read parameters"), tr("Reads the unit's parameters into this page")},
        {"WrtPara", QT_TR_NOOP("Write"), tr("Write parameters"), tr("Writes this page's parameters to the unit")},
    };
    int column = 0;
    for (const auto& b : pairs) {
        // The caption is marked by QT_TR_NOOP and translated here, while the two longer texts were
        // already translated when the table was filled.
        QPushButton* button = makeButton(m_panel1, QString::fromLatin1(b.name), tr(b.caption));
        button->setAccessibleName(b.named);
        button->setAccessibleDescription(b.described);
        button->setToolTip(b.described);
        grid->addWidget(button, 0, column++);
    }
    // The six buttons above fill columns 0 to 5 of row 0; Read All lies under columns 2 and 3, and
    // the compare button under 4 and 5.
    grid->addWidget(makeButton(m_panel1, QStringLiteral("ReadAll"), tr("Read All")), 1, 2, 1, 2);
    grid->addWidget(makeButton(m_panel1, QStringLiteral("SettingsCompare"), tr("Compare with unit"),
                               tr("What differs between this page and the unit")),
                    1, 4, 1, 2);
    grid->addWidget(makeLabel(m_panel1, QString(), tr("New PIN")), 2, 1, Qt::AlignRight);
    grid->addWidget(makeEdit(m_panel1, QStringLiteral("NewPin"), 16, tr("New PIN")), 2, 2);
    grid->addWidget(makeButton(m_panel1, QStringLiteral("Button1"), tr("Up Date")), 2, 3);
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c, 1);
    // Disabling the frame disables every button and box in it, the new PIN included, so the panel
    // is handed to the workbench as one command instead of widget by widget.
    m_panel1->setEnabled(false);
    m_form.addUnitCommand(m_panel1);
}

} // namespace vardex

namespace vardex {

// Colours the global row, the first three code boxes: normal text while the switch is on, olive
// while it is off. Only the colour changes; the boxes can still be edited and their text is still
// read by pageValues().
void SystemPage::ShowGlobalCodeState()
{
    const QColor olive(128, 128, 0);
    const bool global = m_globalCode->isChecked();
    emit globalCodesShown(global);
    for (int i = 0; i < 3; ++i) {
        QPalette p = codeBoxes.at(i)->palette();
        // The normal colour comes from the page's palette, because the box's own may still hold
        // the olive of an earlier call and would never turn back.
        p.setColor(QPalette::Text, global ? palette().color(QPalette::Text) : olive);
        codeBoxes.at(i)->setPalette(p);
    }
}

} // namespace vardex
