#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vardex {

// The language the programs speak. English is the source and needs no catalogue; German, French and Dutch
// come from vardex_LL.qm beside the programs (the build tree) or in the package's share folder.
//
// `choice` is the user's own ("de", "fr", "nl", "en"); empty follows VARDEX_LANGUAGE, then the system's
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Installs the catalogues (the program's and, where the system
// has it, Qt's own) into the running application, replacing those installed before, and returns the language
// now spoken ("en" when none fits).
QString installLanguage(const QString& choice = QString());

// The languages a catalogue is installed for, English first: what a Language menu offers.
QStringList availableLanguages();

// The folder the catalogues were found in; empty when none was.
QString translationsFolder();

// A time and a day as the user's locale writes them (QLocale's short form: 04.01.27 05:00 in German); the C
// locale, which has no regional form, keeps the sortable 2027-01-04 05:00. For the eye only: files and JSON
// keep their fixed forms.
QString shownTime(const QDateTime& time);
QString shownDate(const QDate& day);
// A count as the user's locale writes it (1.200 in German, 1 200 in French); the C locale's plain digits.
QString shownNumber(qint64 n);

} // namespace vardex
