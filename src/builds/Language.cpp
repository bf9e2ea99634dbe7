#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace vardex {

namespace {
const QString kCatalogue = QStringLiteral("vardex");
const QString kEnglish = QStringLiteral("en");

// The catalogues now installed; replaced whole when the language changes.
std::unique_ptr<QTranslator> g_programTranslator;
std::unique_ptr<QTranslator> g_qtTranslator;

// "de_DE", "de-AT", "de" -> "de"; "C" and "POSIX" say nothing of a language.
QString languageOf(const QString& name)
{
    const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code == QLatin1String("c") || code == QLatin1String("posix") ? QString() : code;
}

bool hasCatalogue(const QString& folder, const QString& language)
{
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("%1_%2.qm").arg(kCatalogue, language)));
}

// The system's languages in the order the user prefers them (LANGUAGE may list several): the first one that
// is English or has a catalogue wins, so "en:de" stays English.
QString systemLanguage(const QString& folder)
{
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString language = languageOf(name);
        if (language == kEnglish || (!language.isEmpty() && hasCatalogue(folder, language)))
            return language;
    }
    return kEnglish;
}
} // namespace

QString shownTime(const QDateTime& time)
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return locale.toString(time, QLocale::ShortFormat);
}

QString shownDate(const QDate& day)
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return day.toString(Qt::ISODate);
    return locale.toString(day, QLocale::ShortFormat);
}

QString shownNumber(qint64 n)
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QString::number(n) : locale.toString(n);
}

QString translationsFolder()
{
    if (const QString folder = qEnvironmentVariable("VARDEX_TRANSLATIONS"); !folder.isEmpty())
        return folder;
    // The build tree keeps them in build/translations beside build/src; the package in
    // /usr/share/vardex-programmer/translations beside /usr/bin.
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& relative :
         {QStringLiteral("../translations"), QStringLiteral("../share/vardex-programmer/translations")}) {
        const QString folder = QDir::cleanPath(programs.filePath(relative));
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("%1_en.qm").arg(kCatalogue))))
            return folder;
    }
    return {};
}

QStringList availableLanguages()
{
    QStringList languages{kEnglish};
    const QString folder = translationsFolder();
    if (folder.isEmpty())
        return languages;
    const QStringList files = QDir(folder).entryList({kCatalogue + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString language = file.mid(kCatalogue.size() + 1).chopped(3);
        if (language != kEnglish)
            languages.append(language);
    }
    return languages;
}

QString installLanguage(const QString& choice)
{
    QCoreApplication* app = QCoreApplication::instance();
    for (auto* installed : {&g_programTranslator, &g_qtTranslator}) {
        if (*installed && app)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    const QString folder = translationsFolder();
    QString language = languageOf(choice.isEmpty() ? qEnvironmentVariable("VARDEX_LANGUAGE") : choice);
    if (language.isEmpty())
        language = systemLanguage(folder);
    if (!app || folder.isEmpty())
        return kEnglish;
    // English's catalogue holds its plural forms only ("1 record", "2 records").
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("%1_%2").arg(kCatalogue, language), folder)) {
        language = kEnglish; // a language we have no catalogue for: the source
        if (!program->load(QStringLiteral("%1_%2").arg(kCatalogue, language), folder))
            return kEnglish;
    }
    QCoreApplication::installTranslator(program.get());
    g_programTranslator = std::move(program);
    if (language == kEnglish)
        return kEnglish;
    // Qt's own texts (a message box's buttons, a file dialog) where the system carries Qt's translations.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qtTranslator = std::move(qt);
    }
    return language;
}

} // namespace vardex
