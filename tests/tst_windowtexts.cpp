// Every text the window shows goes through the catalogues: in a pseudo-language that brackets each
// translated text, a text found without brackets was never marked. The three builds' main windows, their
// pages and dialogs are walked widget by widget; what the user, the unit or a file gives is data and left out.

#include "app/connection/PortFinder.h"
#include "app/frame/Application.h"
#include "app/frame/LanguageMenu.h"
#include "app/frame/TvardexForm.h"
#include "builds/BuildProfile.h"
#include "builds/Language.h"

#include "TestSupport.h"
#include "UnitFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

using namespace vardex;
using namespace vardex::test;

namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

// Brackets every part of a "short|long" hint on its own: the window splits hints at the bar after translating.
class PseudoTranslator final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        QStringList parts = QString::fromUtf8(source).split(QLatin1Char('|'));
        for (QString& part : parts)
            if (!part.isEmpty())
                part = kOpen + part + kClose;
        return parts.join(QLatin1Char('|'));
    }
};

// What is left of a text once every bracketed piece (nested ones too) is taken out.
QString unbracketed(QString text)
{
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

// A word of two letters or more left outside the brackets is an unmarked text; "|<", "0", "R" are not words.
bool unmarked(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(unbracketed(text)).hasMatch();
}

// Shown as they are in every language: the build's name and version, and the languages' own names.
QStringList buildsOwnTexts(const BuildProfile& profile)
{
    QStringList texts{profile.caption(), profile.aboutVersion, profile.programName};
    for (const QString& language : availableLanguages())
        texts.append(languageOwnName(language));
    return texts;
}

class TextWalk
{
public:
    explicit TextWalk(QStringList data) : m_data(std::move(data)) {}

    void addData(const QString& text)
    {
        if (!text.isEmpty())
            m_data.append(text);
    }

    void check(const QString& where, const QString& text)
    {
        QString shown = text;
        shown.remove(QStringLiteral("[*]"));
        for (const QString& d : m_data)
            shown.remove(d);
        if (unmarked(shown) && !m_found.contains(QStringLiteral("%1: \"%2\"").arg(where, text)))
            m_found.append(QStringLiteral("%1: \"%2\"").arg(where, text));
    }

    void walk(QWidget* top)
    {
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            const QString where =
                QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
            check(where + QStringLiteral(" title"), w->windowTitle());
            check(where + QStringLiteral(" tool tip"), w->toolTip());
            check(where + QStringLiteral(" status tip"), w->statusTip());
            check(where + QStringLiteral(" accessible name"), w->accessibleName());
            check(where + QStringLiteral(" accessible description"), w->accessibleDescription());
            // Values the user types or the unit sends are data: only a box's prompt is the window's own.
            if (auto* e = qobject_cast<QLineEdit*>(w))
                check(where + QStringLiteral(" placeholder"), e->placeholderText());
            if (auto* l = qobject_cast<QLabel*>(w); l && l->textFormat() != Qt::RichText)
                check(where + QStringLiteral(" text"), l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                check(where + QStringLiteral(" text"), b->text());
            if (auto* g = qobject_cast<QGroupBox*>(w))
                check(where + QStringLiteral(" title"), g->title());
            if (auto* t = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < t->count(); ++i)
                    check(where + QStringLiteral(" tab"), t->tabText(i));
            // The headers of a list, never its cells.
            if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    check(where + QStringLiteral(" header"), v->model()->headerData(c, Qt::Horizontal).toString());
            if (auto* s = qobject_cast<QStatusBar*>(w))
                check(where + QStringLiteral(" message"), s->currentMessage());
            for (QAction* a : w->actions()) {
                const QString named = QStringLiteral("action %1").arg(a->objectName());
                check(named + QStringLiteral(" text"), a->text());
                check(named + QStringLiteral(" tool tip"), a->toolTip());
                check(named + QStringLiteral(" status tip"), a->statusTip());
            }
        }
    }

    QStringList m_found;

private:
    QStringList m_data; // texts the window shows that are the build's own name, not a sentence
};

} // namespace

class WindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("VARDEX_CONFIG_DIR", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("VARDEX_DATABASE", m_home.filePath(QStringLiteral("sites.sqlite")).toLocal8Bit());
        qputenv("VARDEX_BACKUP_DIR", m_home.filePath(QStringLiteral("backups")).toLocal8Bit());
        qputenv("VARDEX_HELP_DIR", m_home.filePath(QStringLiteral("no-help")).toLocal8Bit());
        QCoreApplication::installTranslator(&m_pseudo);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_pseudo); }

    // The probe itself: a bracketed text passes, a bare one, or one with a bare word beside it, does not.
    void probeTellsMarkedFromBare_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bare");
        QTest::newRow("marked") << QObject::tr("Log On") << false;
        QTest::newRow("nested") << QObject::tr("%1 (%2)").arg(QObject::tr("Log On"), QStringLiteral("Ctrl+L")) << false;
        QTest::newRow("hint") << QObject::tr("New|Create a new file") << false;
        QTest::newRow("bare") << QStringLiteral("Log On") << true;
        QTest::newRow("bare beside marked") << QObject::tr("Opened %1").arg(QString()) + QStringLiteral(" file")
                                            << true;
        QTest::newRow("symbols") << QStringLiteral("|< 12 R") << false;
    }
    void probeTellsMarkedFromBare()
    {
        QFETCH(QString, text);
        QFETCH(bool, bare);
        QCOMPARE(unmarked(text), bare);
    }

    void everyShownTextIsMarked_data()
    {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("V1.33") << &BuildProfile::v133();
        QTest::newRow("V1.32") << &BuildProfile::v132();
        QTest::newRow("V1.2.1") << &BuildProfile::v121();
    }
    void everyShownTextIsMarked()
    {
        QFETCH(const BuildProfile*, profile);
        ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(*profile));
        form->show();
        TextWalk walk(buildsOwnTexts(*profile));
        auto* pages = form->findChild<QTabWidget*>(QStringLiteral("Page"));
        QVERIFY(pages);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            walk.walk(form.get());
        }
        // The windows the menus open beside the main one.
        for (const char* name : {"SerialTraceShow", "SitesShow", "HelpContents1"})
            form->action(QString::fromLatin1(name))->trigger();
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == form.get() || !top->isVisible())
                continue;
            // A help page's title is the page's own text, as its body is.
            for (auto* page : top->findChildren<QTextBrowser*>())
                walk.addData(page->documentTitle());
            walk.walk(top);
        }
        // A command that answers without the unit says its message.
        form->action(QStringLiteral("RestoreBackup"))->trigger();
        PortFinder finder(form.get());
        walk.walk(&finder);
        for (const QString& said : dialogs.messages + dialogs.questions)
            walk.check(QStringLiteral("message"), said);
        QVERIFY2(walk.m_found.isEmpty(), qPrintable(walk.m_found.join(QLatin1Char('\n'))));
    }

    // On line with the simulated unit: the log-on's captions, tips and status texts.
    void onLineTextsAreMarked()
    {
        ScriptedDialogs dialogs;
        UnitFixture unit;
        unit.logOn();
        TextWalk walk(buildsOwnTexts(BuildProfile::v133()));
        walk.walk(unit.form.get());
        for (const QString& said : dialogs.messages + dialogs.questions)
            walk.check(QStringLiteral("message"), said);
        QVERIFY2(walk.m_found.isEmpty(), qPrintable(walk.m_found.join(QLatin1Char('\n'))));
    }

    // The Language menu lists the system's language and each catalogue's in its own name; a choice is kept
    // for the next start, said in a marked message, and read back as the start-up's choice.
    void languageMenuKeepsTheChoiceForTheNextStart()
    {
        ScriptedDialogs dialogs;
        std::unique_ptr<TvardexForm> form(createProgramWindows(BuildProfile::v133()));
        auto* menu = form->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
        QVERIFY(menu);
        QVERIFY(menu->title().contains(QLatin1Char('&')));
        QAction* system = menu->findChild<QAction*>(QStringLiteral("LanguageSystem"));
        QVERIFY(system && system->isChecked());
        QStringList names;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith(QLatin1String("Language_")))
                names.append(QString(a->text()).remove(QLatin1Char('&')));
        QCOMPARE(names, QStringList({QStringLiteral("English"), QStringLiteral("Deutsch"),
                                     QString::fromUtf8("Fran\u00e7ais"), QStringLiteral("Nederlands")}));

        auto* german = menu->findChild<QAction*>(QStringLiteral("Language_de"));
        german->trigger();
        QCOMPARE(chosenLanguage(), QStringLiteral("de"));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().contains(QStringLiteral("Deutsch")));
        QVERIFY(!unmarked(dialogs.messages.first()));
        QVERIFY(german->isChecked());

        // The next start's window has the stored choice ticked; the system's language clears it.
        std::unique_ptr<TvardexForm> next(createProgramWindows(BuildProfile::v133()));
        QVERIFY(next->findChild<QAction*>(QStringLiteral("Language_de"))->isChecked());
        next->findChild<QAction*>(QStringLiteral("LanguageSystem"))->trigger();
        QCOMPARE(chosenLanguage(), QString());
        QVERIFY(!QSettings(m_home.filePath(QStringLiteral("config/vardex-programmer.ini")), QSettings::IniFormat)
                     .contains(QStringLiteral("Language/choice")));
    }

private:
    QTemporaryDir m_home;
    PseudoTranslator m_pseudo;
};

QTEST_MAIN(WindowTexts)
#include "tst_windowtexts.moc"
