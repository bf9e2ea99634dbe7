#pragma once

#include <QMenu>

namespace vardex {

// The language the user chose in the Language menu, kept in the programs' settings file; empty follows the
// system. Read once at start-up: the window is built in one language and changes only at the next start.
QString chosenLanguage();
void setChosenLanguage(const QString& language);

// A language as its speakers name it ("Deutsch", "Français"), the way a Language menu lists it.
QString languageOwnName(const QString& language);

// The Language menu: "System language" and each language a catalogue is installed for, in its own name;
// the item chosen is the one stored, and choosing another stores it and says it takes effect at the next start.
class LanguageMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);

private:
    void choose(const QString& language);
};

} // namespace vardex
