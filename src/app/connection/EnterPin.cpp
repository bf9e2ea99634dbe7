/*
 * Builds the log-on dialog, fills it at each showing and saves its details when Ok is pressed. On
 * showing, the values of the settings file go in first and a site preset, if one is waiting, goes
 * over them. Ok, or Enter in the number box, writes the settings file and accepts only if that
 * succeeds. Enter in the PIN box accepts directly. The port number passes through two callbacks,
 * either of which may be unset.
 */
#include "EnterPin.h"

#include "app/widgets/Controls.h"
#include "app/widgets/Dialogs.h"
#include "app/widgets/Hints.h"
#include "builds/BuildProfile.h"
#include "link/CodePage.h"
#include "link/SettingsFile.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace vardex {

TEnterPin::TEnterPin(const BuildProfile& profile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EnterPin"));
    setWindowTitle(tr("EnterPin"));
    setAccessibleName(tr("EnterPin"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* pinRow = new QHBoxLayout;
    auto* pinLabel = makeLabel(this, QStringLiteral("Label1"), tr("PIN"));
    VardexPin = makeEdit(this, QStringLiteral("VardexPin"), 16, tr("PIN"),
                         tr("|Enter the PIN to access Vardex Programme Mode"));
    VardexPin->setAccessibleName(tr("PIN"));
    VardexPin->setEchoMode(QLineEdit::Password);
    pinLabel->setBuddy(VardexPin);
    pinRow->addWidget(pinLabel);
    pinRow->addWidget(VardexPin);
    layout->addLayout(pinRow);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* grid = new QGridLayout(panel);
    RChkBox = makeCheck(panel, QStringLiteral("RChkBox"), tr("Remote"), false);
    m_phoneLabel = makeLabel(panel, QStringLiteral("Label2"), tr("Phone #"));
    // The length limit comes from the build profile and may exceed what the settings file can
    // hold, which is why Button1Click checks it again.
    R_ph_num = makeEdit(panel, QStringLiteral("R_ph_num"), profile.remoteNumberLength, tr("Phone #"));
    m_phoneLabel->setBuddy(R_ph_num);
    grid->addWidget(RChkBox, 0, 0, 1, 2);
    grid->addWidget(m_phoneLabel, 1, 0);
    grid->addWidget(R_ph_num, 1, 1);
    layout->addWidget(panel);

    StrDetail = makeCheck(this, QStringLiteral("StrDetail"), tr("Remember Details"), false);
    layout->addWidget(StrDetail);

    auto* buttons = new QHBoxLayout;
    Button1 = makeButton(this, QStringLiteral("Button1"), tr("Ok"));
    Button2 = makeButton(this, QStringLiteral("Button2"), tr("Cancel"));
    // Enter is handled by the two edit boxes themselves, never by a default button.
    for (QPushButton* b : {Button1, Button2}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the PIN
        // box could also press Ok and write the file.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // never smaller than its contents; larger at will

    connect(Button1, &QPushButton::clicked, this, &TEnterPin::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(RChkBox, &QCheckBox::toggled, this, &TEnterPin::RChkBoxClick);
    // Enter in the PIN box logs on at once and leaves the settings file as it is.
    connect(VardexPin, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(R_ph_num, &QLineEdit::returnPressed, this, &TEnterPin::Button1Click);
    // The box starts unticked and no toggled signal has fired yet, so this call greys the number
    // box to match.
    RChkBoxClick();
}

void TEnterPin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TEnterPin::FormShow()
{
    // Taking the preset out here makes it serve one showing only; the next one uses the file
    // alone.
    const std::optional<SitePreset> site = std::exchange(m_site, std::nullopt);
    SettingsRecord record;
    if (readSettingsFile(&record)) {
        VardexPin->setText(fromCodePage(record.pin));
        R_ph_num->setText(fromCodePage(record.phone));
        StrDetail->setChecked(record.remember);
        RChkBox->setChecked(record.remote);
        // toggled fires only when the state changes, so the call is made explicitly to cover an
        // unchanged tick.
        RChkBoxClick();
        // A stored 0, which Button1Click writes when no portNumber callback is set, falls outside
        // 1 to 4 and runs no port command.
        if (record.port >= 1 && record.port <= 4 && portCommand)
            portCommand(record.port);
    }
    if (site) {
        RChkBox->setChecked(site->remote);
        R_ph_num->setText(site->phone);
        // An empty site PIN leaves the box as it was, whereas the site's phone replaces the number
        // even when empty.
        if (!site->pin.isEmpty())
            VardexPin->setText(site->pin);
        RChkBoxClick();
    }
    // This comes last because RChkBoxClick may have moved the focus to the number box.
    VardexPin->setFocus();
}

void TEnterPin::presetForSite(bool remote, const QString& phone, const QString& pin)
{
    m_site = SitePreset{remote, phone, pin};
}

void TEnterPin::RChkBoxClick()
{
    const bool remote = RChkBox->isChecked();
    m_phoneLabel->setEnabled(remote);
    R_ph_num->setEnabled(remote);
    QPalette palette = R_ph_num->palette();
    // The colour is taken from the application palette each time, so ticking the box again
    // restores the normal background.
    const QPalette standard = QApplication::palette();
    palette.setColor(QPalette::Base, standard.color(remote ? QPalette::Base : QPalette::Button));
    R_ph_num->setPalette(palette);
    if (remote && isVisible())
        R_ph_num->setFocus();
}

void TEnterPin::Button1Click()
{
    // The settings file keeps 16 characters of the number: a longer one would be dialled cut short at the
    // next log-on, so it is refused rather than remembered wrong.
    if (StrDetail->isChecked() && R_ph_num->text().size() > SettingsRecord::kStringCapacity) {
        dialogs().message(tr("Only %1 digits of the number can be remembered: shorten it, or untick "
                                         "\"Remember Details\".")
                              .arg(SettingsRecord::kStringCapacity));
        R_ph_num->setFocus();
        return;
    }
    // With "Remember Details" unticked, the record keeps its default values apart from the port,
    // so neither PIN nor number is passed on for saving.
    SettingsRecord record;
    if (StrDetail->isChecked()) {
        record.pin = toCodePage(VardexPin->text().left(SettingsRecord::kStringCapacity));
        record.phone = toCodePage(R_ph_num->text());
        record.remember = true;
        record.remote = RChkBox->isChecked();
    }
    record.port = portNumber ? portNumber() : 0;
    QString error;
    if (!writeSettingsFile(record, &error)) {
        dialogs().message(error); // the dialog stays open and the log-on does not start
        return;
    }
    accept();
}

} // namespace vardex
