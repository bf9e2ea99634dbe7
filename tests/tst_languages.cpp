// The programs in German, French and Dutch: catalogues that are complete and up to date with the sources, with
// every translation's placeholders the source's; `vardex` saying its help and its failures in the locale's
// language; and what a script reads (--json, exit statuses) the same in every one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// `vardex` with the locale's variables cleared but those given: the test's own locale says nothing.
Run runCli(const QStringList& args, const QStringList& env)
{
    QProcess process;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "VARDEX_LANGUAGE", "VARDEX_TRANSLATIONS"})
        e.remove(QString::fromLatin1(name));
    for (const QString& pair : env)
        e.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(e);
    process.start(QStringLiteral(VARDEX_CLI_PATH), args);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// %1 ... %99 and %n (or %Ln), each as often as it is used, in any order.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    std::sort(found.begin(), found.end());
    return found;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A phone list with two errors on one line, in every language the same file.
const QByteArray kFaultyList = "Name,RoomNumber,PHnumber\r\nAnn,1,555\r\nBob,2b,555-1\r\n";

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each catalogue brought up to date from the sources as the update_translations target does (into a copy):
    // a text new in the sources is unfinished there, one gone from them vanished; both fail, as does a
    // translation whose placeholders are not its source's or a count with a missing plural form.
    void catalogueIsCompleteAndCurrent_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "nl", "en"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void catalogueIsCompleteAndCurrent()
    {
        QFETCH(QString, language);
        QTemporaryDir work;
        const QString copy = work.filePath(QStringLiteral("vardex_%1.ts").arg(language));
        QVERIFY(QFile::copy(QStringLiteral(VARDEX_SOURCE_DIR "/translations/vardex_%1.ts").arg(language), copy));
        QStringList args{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                         QStringLiteral("-I"), QStringLiteral(VARDEX_SOURCE_DIR "/src")};
        if (language == QLatin1String("en"))
            args.append(QStringLiteral("-pluralonly")); // English is the source: its catalogue holds plurals only
        for (const QString& folder : QStringLiteral(VARDEX_TRANSLATED_FOLDERS).split(QLatin1Char(',')))
            args.append(QStringLiteral(VARDEX_SOURCE_DIR "/src/") + folder);
        args << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(VARDEX_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        QString state;
        QStringList forms;
        bool numerus = false;
        int messages = 0;
        QStringList faults;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
                context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                forms.clear();
                state.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                state = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus)
                    forms.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                forms.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++messages;
                const QString where = QStringLiteral("%1: \"%2\"").arg(context, source.left(60));
                if (!state.isEmpty())
                    faults.append(QStringLiteral("%1 is %2").arg(where, state));
                // German, French and Dutch say a count in two forms, as English does.
                if (numerus && forms.size() != 2)
                    faults.append(QStringLiteral("%1 has %2 plural forms").arg(where).arg(forms.size()));
                for (const QString& form : std::as_const(forms)) {
                    if (form.trimmed().isEmpty())
                        faults.append(QStringLiteral("%1 has an empty translation").arg(where));
                    else if (placeholders(form) != placeholders(source))
                        faults.append(
                            QStringLiteral("%1: the placeholders of \"%2\" differ").arg(where, form.left(60)));
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The help and a failure's one line in the language the locale names, by each of the ways a system names
    // it; English where it says English first, or nothing. The exit status never changes.
    void helpAndFailureInTheLocalesLanguage_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("failure");
        const QString en = QStringLiteral("vardex: unknown command 'nosuch'");
        const QString de = QStringLiteral("vardex: unbekannter Befehl 'nosuch'");
        QTest::newRow("C") << QStringList{QStringLiteral("LC_ALL=C.UTF-8")} << QStringLiteral("Usage: vardex") << en;
        QTest::newRow("de LC_ALL") << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8")}
                                   << QStringLiteral("Aufruf: vardex") << de;
        QTest::newRow("de LANG") << QStringList{QStringLiteral("LANG=de_AT.UTF-8")} << QStringLiteral("Aufruf: vardex")
                                 << de;
        QTest::newRow("fr LC_MESSAGES") << QStringList{QStringLiteral("LANG=C.UTF-8"),
                                                       QStringLiteral("LC_MESSAGES=fr_BE.UTF-8")}
                                        << QStringLiteral("Usage : vardex")
                                        << QStringLiteral("vardex: commande inconnue « nosuch »");
        QTest::newRow("nl LC_ALL") << QStringList{QStringLiteral("LC_ALL=nl_NL.UTF-8")}
                                   << QStringLiteral("Gebruik: vardex")
                                   << QStringLiteral("vardex: onbekende opdracht 'nosuch'");
        QTest::newRow("LANGUAGE first") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"),
                                                       QStringLiteral("LANGUAGE=nl:de")}
                                        << QStringLiteral("Gebruik: vardex")
                                        << QStringLiteral("vardex: onbekende opdracht 'nosuch'");
        QTest::newRow("English first") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"),
                                                      QStringLiteral("LANGUAGE=en:de")}
                                       << QStringLiteral("Usage: vardex") << en;
        QTest::newRow("override") << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8"),
                                                 QStringLiteral("VARDEX_LANGUAGE=en")}
                                  << QStringLiteral("Usage: vardex") << en;
        QTest::newRow("no catalogue") << QStringList{QStringLiteral("LC_ALL=es_ES.UTF-8")}
                                      << QStringLiteral("Usage: vardex") << en;
    }
    void helpAndFailureInTheLocalesLanguage()
    {
        QFETCH(QStringList, env);
        QFETCH(QString, usage);
        QFETCH(QString, failure);
        const Run help = runCli({QStringLiteral("--help")}, env);
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.startsWith(usage), qPrintable(help.out.left(200)));
        // The examples are commands: the same in every language.
        QVERIFY(help.out.contains(QLatin1String("\n  vardex --port /dev/ttyUSB0 --pin 1234 backup elm.csv\n")));
        for (const QString& line : help.out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 110, qPrintable(line));
        const Run wrong = runCli({QStringLiteral("nosuch")}, env);
        QCOMPARE(wrong.status, 2);
        QCOMPARE(wrong.err.split(QLatin1Char('\n')).first(), failure);
    }

    // A list checked in each language: its problems said in that language (the core's texts too, and the count
    // in its plural), the JSON of the same run byte for byte the English one, the status the same.
    void checkSaysProblemsInTheLanguageAndJsonStaysTheSame_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("failure");
        QTest::newRow("de") << QStringLiteral("de_DE")
                            << QStringLiteral("Fehler: Zeile 3: Wohnung \"2b\" ist keine Zahl")
                            << QStringLiteral("vardex: %1 enthält 2 Fehler: das Gerät übernimmt die Liste so nicht.\n");
        QTest::newRow("fr")
            << QStringLiteral("fr_FR") << QStringLiteral("erreur : ligne 3 : le logement \"2b\" n'est pas un nombre")
            << QStringLiteral("vardex: %1 contient 2 erreurs : la centrale n'acceptera pas la liste telle quelle.\n");
        QTest::newRow("nl") << QStringLiteral("nl_NL") << QStringLiteral("fout: regel 3: woning \"2b\" is geen getal")
                            << QStringLiteral("vardex: %1 bevat 2 fouten: de centrale neemt de lijst zo niet over.\n");
    }
    void checkSaysProblemsInTheLanguageAndJsonStaysTheSame()
    {
        QFETCH(QString, locale);
        QFETCH(QString, said);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("list.csv"));
        writeFile(list, kFaultyList);
        const QStringList english{QStringLiteral("LC_ALL=C.UTF-8")};
        const QStringList local{QStringLiteral("LC_ALL=%1.UTF-8").arg(locale)};

        const Run text = runCli({QStringLiteral("check"), list}, local);
        QCOMPARE(text.status, 9);
        QVERIFY2(text.out.contains(said), qPrintable(text.out));
        QCOMPARE(text.err, failure.arg(list));

        for (const QStringList& args :
             {QStringList{QStringLiteral("--json"), QStringLiteral("check"), list},
              QStringList{QStringLiteral("--json"), QStringLiteral("nosuch")},
              QStringList{QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("list"),
                          QStringLiteral("--database"), folder.filePath(QStringLiteral("none/sites.sqlite"))}}) {
            const Run inEnglish = runCli(args, english);
            const Run inLanguage = runCli(args, local);
            QVERIFY2(!inEnglish.out.isEmpty(), qPrintable(args.join(QLatin1Char(' '))));
            QCOMPARE(inLanguage.out, inEnglish.out);
            QCOMPARE(inLanguage.status, inEnglish.status);
        }
    }

    // vardex's translated man pages keep up with the English one: every option it names, every entry (.TP)
    // and every section, so that an option added in English and forgotten in a language fails here.
    void manPagesKeepUpWithTheEnglish_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "nl"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void manPagesKeepUpWithTheEnglish()
    {
        QFETCH(QString, language);
        const auto outline = [](const QString& path, QStringList* options, int* entries, int* sections) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString page = QString::fromUtf8(file.readAll());
            static const QRegularExpression option(QStringLiteral("\\\\-\\\\-([a-z]+(?:\\\\-[a-z]+)*)"));
            for (auto it = option.globalMatch(page); it.hasNext();)
                options->append(it.next().captured(1).remove(QLatin1Char('\\')));
            options->removeDuplicates();
            options->sort();
            *entries = int(page.count(QLatin1String("\n.TP\n")));
            *sections = int(page.count(QLatin1String("\n.SH ")));
        };
        QStringList english, translated;
        int englishEntries = 0, entries = 0, englishSections = 0, sections = 0;
        outline(QStringLiteral(VARDEX_SOURCE_DIR "/packaging/vardex.1"), &english, &englishEntries, &englishSections);
        outline(QStringLiteral(VARDEX_SOURCE_DIR "/packaging/man/vardex.%1.1").arg(language), &translated, &entries,
                &sections);
        QVERIFY(english.contains(QLatin1String("this-unit")));
        QCOMPARE(translated, english);
        QCOMPARE(entries, englishEntries);
        QCOMPARE(sections, englishSections);
    }

    // A count in the locale's digits: a thousand grouped as the locale groups it; the C locale's plain.
    void countsInTheLocalesDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("counted");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral(": 1200 records, 1 problem\n");
        QTest::newRow("de") << QStringLiteral("de_DE") << QStringLiteral(": 1.200 Datensätze, 1 Problem\n");
        QTest::newRow("nl") << QStringLiteral("nl_NL") << QStringLiteral(": 1.200 records, 1 probleem\n");
    }
    void countsInTheLocalesDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, counted);
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("big.csv"));
        QByteArray bytes = "Name,RoomNumber,PHnumber\r\n";
        for (int r = 1; r <= 1200; ++r)
            bytes += QByteArray("R") + QByteArray::number(r) + ',' + QByteArray::number(r) + ",555\r\n";
        writeFile(list, bytes);
        const Run run = runCli({QStringLiteral("check"), list}, {QStringLiteral("LC_ALL=%1.UTF-8").arg(locale)});
        QVERIFY2(run.out.startsWith(list + counted), qPrintable(run.out.left(200)));
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
