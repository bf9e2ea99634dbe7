/*
 * Offers the languages of the window as a menu of checkable items and keeps the choice in the
 * settings file. Building the menu reads the stored choice to set the check mark; picking another
 * item stores it and tells the user that it applies from the next start. Nothing is retranslated
 * while the program runs.
 */
#include "LanguageMenu.h"

#include "builds/Language.h"
#include "link/DialogSeam.h"
#include "link/SettingsFile.h"

#include <QActionGroup>
#include <QLocale>
#include <QSettings>

namespace vardex {

namespace {
const QString kLanguageKey = QStringLiteral("Language/choice");

struct OwnName
{
    const char* language;
    const char* name;
};
// Spelt once here: QLocale's native names differ in case and form between Qt versions ("français").
constexpr OwnName kOwnNames[] = {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\u00e7ais"}, {"nl", "Nederlands"}};
} // namespace

QString chosenLanguage()
{
    // A missing key gives an empty string, which is how "follow the system" is represented.
    return QSettings(programSettingsPath(), QSettings::IniFormat).value(kLanguageKey).toString();
}

void setChosenLanguage(const QString& language)
{
    QSettings settings(programSettingsPath(), QSettings::IniFormat);
    // Following the system is stored by removing the key, so no empty value is left in the file.
    if (language.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, language);
}

QString languageOwnName(const QString& language)
{
    for (const OwnName& n : kOwnNames)
        if (language == QLatin1String(n.language))
            return QString::fromUtf8(n.name);
    // For a language outside the table Qt's name is used with its first letter raised, so
    // "español" becomes "Español". If Qt has no name, the code itself is shown.
    const QString native = QLocale(language).nativeLanguageName();
    return native.isEmpty() ? language : native.left(1).toUpper() + native.mid(1);
}

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(tr("&Language"), parent)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    menuAction()->setObjectName(QStringLiteral("Language"));
    menuAction()->setStatusTip(tr("The language of the window, from the next start"));
    // The group is exclusive by default, so checking one item unchecks the one before.
    auto* group = new QActionGroup(this);
    const QString chosen = chosenLanguage();
    // Each item its own mnemonic: the first letter of its name no item above has taken.
    auto withMnemonic = [this](const QString& name) {
        // The letters in use are collected afresh from the items already added. After "&Deutsch",
        // a name such as "Dansk" would become "D&ansk"; if no letter is free, the name stays
        // without a mnemonic.
        QString taken;
        for (const QAction* a : actions()) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < a->text().size())
                taken.append(a->text().at(amp + 1).toLower());
        }
        for (qsizetype i = 0; i < name.size(); ++i)
            if (name.at(i).isLetter() && !taken.contains(name.at(i).toLower()))
                return QString(name).insert(i, QLatin1Char('&'));
        return name;
    };
    auto item = [&](const QString& language, const QString& text, const QString& objectName) {
        QAction* a = addAction(text);
        a->setObjectName(objectName);
        a->setCheckable(true);
        // If the stored language has no item in the menu, none is checked.
        a->setChecked(language == chosen);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, language] { choose(language); });
    };
    item(QString(), tr("&System language"), QStringLiteral("LanguageSystem"));
    addSeparator();
    // The languages keep their own names, so that a user who cannot read the current one finds theirs.
    for (const QString& language : availableLanguages())
        item(language, withMnemonic(languageOwnName(language)), QStringLiteral("Language_") + language);
}

void LanguageMenu::choose(const QString& language)
{
    // Clicking the item already chosen triggers it again; this avoids a pointless message.
    if (language == chosenLanguage())
        return;
    setChosenLanguage(language);
    dialogs().message(language.isEmpty()
                          ? tr("From the next start the window speaks the system's language.")
                          : tr("From the next start the window speaks %1.").arg(languageOwnName(language)));
}

} // namespace vardex
