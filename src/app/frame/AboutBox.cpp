/*
 * Builds the modal About dialog: a sunken panel with icon, product texts, version and logo, and an
 * OK button below it that closes the dialog. Everything is created once in the constructor, and
 * the version text is the only part taken from the build profile.
 */
#include "AboutBox.h"

#include "app/widgets/Pictures.h"
#include "builds/BuildProfile.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardex {

TAboutBox::TAboutBox(const BuildProfile& profile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setAccessibleName(tr("About"));
    setModal(true);
    // This replaces the whole set of window flags, so the title bar gets just a title and a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* grid = new QGridLayout(panel);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(programIcon().pixmap(32, 32));
    icon->setAccessibleName(tr("Program icon"));
    grid->addWidget(icon, 0, 0, 2, 1);

    // The visible text doubles as the accessible name, so a screen reader speaks what is shown;
    // the object name is a separate, untranslated identifier.
    auto label = [panel](const QString& name, const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        l->setAccessibleName(text);
        return l;
    };
    grid->addWidget(label(QStringLiteral("ProductName"), tr("Product Name")), 0, 1);
    auto* title = label(QStringLiteral("Title"), tr("VARDEX PROGRAMMER"));
    // font() returns a copy, so the bold version must be set back on the label to take effect.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 1, 1);
    grid->addWidget(label(QStringLiteral("VersionLabel"), tr("Version:")), 2, 0);
    grid->addWidget(label(QStringLiteral("Version"), profile.aboutVersion), 2, 1);
    // Spans columns 0 and 1, which leaves column 2 of the same row for the logo.
    grid->addWidget(label(QStringLiteral("Copyright"), tr("Orvane gate entry systems")), 3, 0, 1, 2);
    auto* logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(programIcon().pixmap(24, 24));
    logo->setAccessibleName(tr("Logo"));
    grid->addWidget(logo, 3, 2);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setAccessibleName(tr("OK"));
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // never smaller than its contents; larger at will
}

} // namespace vardex
