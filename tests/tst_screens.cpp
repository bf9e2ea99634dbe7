// The window and every dialog on the screen this run stands for (VARDEX_TEST_SCREEN=WIDTHxHEIGHT, with
// QT_SCALE_FACTOR as a user sets it): whole on the screen with their buttons in reach, resizing, the table
// growing with the window, the last size and place kept; the changed and bad cells readable under a dark
// palette. Screenshots go to the test's folder, and to VARDEX_ARTEFACTS when it names one.
#include "UnitFixture.h"

#include "app/connection/EnterPin.h"
#include "app/connection/PortFinder.h"
#include "app/connection/SerialTraceWindow.h"
#include "app/connection/TransferWindow.h"
#include "app/directory/DirectoryHistory.h"
#include "app/directory/PhonePage.h"
#include "app/events/EventsPage.h"
#include "app/frame/AboutBox.h"
#include "app/frame/HelpWindow.h"
#include "app/frame/MainMenus.h"
#include "app/sites/SiteEventsWindow.h"
#include "app/sites/SitesWindow.h"
#include "app/system/SystemPage.h"
#include "app/widgets/DirectoryModel.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/TablePreviewDialog.h"
#include "builds/Language.h"
#include "directory/DirectoryTable.h"
#include "directory/SheetImport.h"
#include "link/SettingsFile.h"
#include "sites/SiteStore.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace vardex;
using test::UnitFixture;

Q_DECLARE_METATYPE(const BuildProfile*)

namespace {
QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// "1024x600 at scale 1": the screen as the user has it, in device pixels.
QString screenTag()
{
    const QSize logical = freeArea().size();
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QStringLiteral("%1x%2-scale%3")
        .arg(qRound(logical.width() * scale))
        .arg(qRound(logical.height() * scale))
        .arg(scale);
}

// Keeps a picture of `window` in the test's folder and, when VARDEX_ARTEFACTS names a folder, there too.
class Shots
{
public:
    QString keep(QWidget* window, const QString& name)
    {
        const QString file = screenTag() + QLatin1Char('-') + name + QStringLiteral(".png");
        const QString path = m_folder.filePath(file);
        if (!window->grab().save(path))
            return QStringLiteral("could not save ") + path;
        const QString artefacts = qEnvironmentVariable("VARDEX_ARTEFACTS");
        if (!artefacts.isEmpty()) {
            QDir().mkpath(artefacts);
            QFile::remove(QDir(artefacts).filePath(file));
            if (!QFile::copy(path, QDir(artefacts).filePath(file)))
                return QStringLiteral("could not copy ") + path + QStringLiteral(" to ") + artefacts;
        }
        return QString();
    }

private:
    QTemporaryDir m_folder;
};

// What is wrong with how `window` sits on the screen: outside it, a minimum it cannot hold, a button out
// of reach. Empty when it fits.
QString misfit(QWidget* window)
{
    const QRect screen = freeArea();
    QStringList wrong;
    if (!screen.contains(window->frameGeometry()))
        wrong.append(QStringLiteral("frame %1,%2 %3x%4 outside the screen")
                         .arg(window->frameGeometry().x())
                         .arg(window->frameGeometry().y())
                         .arg(window->frameGeometry().width())
                         .arg(window->frameGeometry().height()));
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint()) + frame;
    if (least.width() > screen.width() || least.height() > screen.height())
        wrong.append(QStringLiteral("minimum %1x%2").arg(least.width()).arg(least.height()));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!screen.contains(at))
            wrong.append(QStringLiteral("button %1 off screen").arg(button->text()));
    }
    return wrong.join(QStringLiteral("; "));
}

// Where a widget stands in its window, the same in every language: object names (or class and place) from
// the window down.
QString placeOf(const QWidget* w)
{
    QStringList parts;
    for (const QObject* o = w; o && o != w->window(); o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty() && o->parent())
            part = QStringLiteral("%1#%2").arg(QString::fromLatin1(o->metaObject()->className()))
                       .arg(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        parts.prepend(part);
    }
    return w->window()->objectName() + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// The texts of `window` that do not fit the room they are shown in: a label's line wider than the label, a
// button narrower than its text, a group's title wider than the group, a tab narrower than its title, and
// a label or button a scrolled page hides in part behind the window's edge. Each by its place, with what it
// says.
QMap<QString, QString> cutTexts(QWidget* window)
{
    QMap<QString, QString> cut;
    const auto shown = [window](QWidget* w, const QString& text) { return !text.isEmpty() && w->isVisibleTo(window); };
    const auto cutAt = [&cut](QWidget* w, const QString& text, bool fits) {
        if (!fits || w->visibleRegion().boundingRect().width() < w->width())
            cut.insert(placeOf(w), QString(text).remove(QLatin1Char('&')));
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label, label->text()))
            continue;
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
            cutAt(label, label->text(), true);
            continue;
        }
        int widest = 0;
        for (const QString& line : QString(label->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
        cutAt(label, label->text(), widest <= label->contentsRect().width() + 1);
    }
    // A button fits as wide as its size hint asks, or where its text leaves room for its margins.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (shown(button, button->text()))
            cutAt(button, button->text(),
                  button->sizeHint().width() <= button->width() ||
                      button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) <
                          button->width() - 8);
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const QString title = QString(group->title()).remove(QLatin1Char('&'));
        if (shown(group, title) && group->fontMetrics().horizontalAdvance(title) > group->width())
            cut.insert(placeOf(group), title);
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QString title = QString(tabs->tabText(i)).remove(QLatin1Char('&'));
            if (tabs->tabRect(i).width() + 1 < tabs->fontMetrics().horizontalAdvance(title))
                cut.insert(placeOf(tabs) + QLatin1Char(':') + QString::number(i), title);
        }
    }
    return cut;
}

// A spreadsheet of `rows` residents, every fifth with a room the unit cannot take.
TablePreview sheetPreview(int rows)
{
    QByteArray text = "Name;Room;Phone\r\n";
    for (int i = 0; i < rows; ++i)
        text += QByteArray("Resident ") + QByteArray::number(i) + ';' +
                (i % 5 == 4 ? QByteArray("1") + char('A' + i % 26) : QByteArray::number(100 + i)) + ";+1 555-0" +
                QByteArray::number(100 + i) + "\r\n";
    const csv::SheetRows sheet = csv::parseSpreadsheet(text);
    static MemTable fields(QStringLiteral("Fields"));
    DefineDirectoryFields(fields);
    return SheetPreview(sheet, GuessSheetColumns(sheet.header), fields, false, 0);
}

// The WCAG contrast ratio of two colours (1 to 21; 4.5 is readable body text).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

// Every marked cell of `view`'s model as painted: its text colour against its mark. The lowest ratio found,
// and how many cells were marked.
std::pair<double, int> lowestMarkContrast(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    double lowest = 21;
    int marked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QVariant back = model->data(index, Qt::BackgroundRole);
            if (!back.isValid())
                continue;
            const QVariant fore = model->data(index, Qt::ForegroundRole);
            const QColor text = fore.isValid() ? fore.value<QBrush>().color() : view->palette().color(QPalette::Text);
            lowest = qMin(lowest, contrast(text, back.value<QBrush>().color()));
            ++marked;
        }
    }
    return {lowest, marked};
}

void addProfiles()
{
    QTest::addColumn<const BuildProfile*>("profile");
    QTest::newRow("V1.33") << &BuildProfile::v133();
    QTest::newRow("V1.32") << &BuildProfile::v132();
    QTest::newRow("V1.2.1") << &BuildProfile::v121();
}
} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
        qInfo("screen %s: %dx%d free", qPrintable(screenTag()), freeArea().width(), freeArea().height());
    }

    // The main window comes up whole, menu bar and status bar on the screen; it resizes, and the phone list
    // takes what the window gains. Each page is kept as a picture after a download.
    void mainWindowFitsAndGrows_data() { addProfiles(); }
    void mainWindowFitsAndGrows()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        f.host->unit().generateResidents(25);
        TvardexForm& form = *f.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(misfit(&form), QString());
        for (QWidget* bar : {static_cast<QWidget*>(form.menuBar()), static_cast<QWidget*>(form.statusBar())}) {
            const QRect at(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            QVERIFY2(freeArea().contains(at), bar->metaObject()->className());
        }
        QVERIFY(form.minimumSize() != form.maximumSize());

        // Past the pages' own least width every pixel the window gains goes to the table.
        TableGrid* grid = form.phonePage()->grid();
        auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        const QSize frame = form.frameGeometry().size() - form.geometry().size();
        const QSize whole = freeArea().size() - frame;
        const int beside = form.width() - scroll->viewport()->width(); // the window's own margins
        const int least = scroll->widget()->minimumSizeHint().width() + beside;
        const int step = qMin(150, whole.width() - least);
        QVERIFY2(step >= 0, qPrintable(QStringLiteral("the pages need %1 of %2").arg(least).arg(whole.width())));
        form.move(freeArea().topLeft()); // the frame's corner at the screen's
        form.resize(whole - QSize(step, 0));
        QTRY_COMPARE(form.width(), whole.width() - step);
        const int narrowGrid = grid->width();
        const int narrowHeight = grid->height();
        form.resize(whole);
        QTRY_COMPARE(form.size(), whole);
        QVERIFY2(
            qAbs(grid->width() - narrowGrid - step) <= 2,
            qPrintable(
                QStringLiteral("grid %1 -> %2, the window gained %3").arg(narrowGrid).arg(grid->width()).arg(step)));
        QVERIFY(grid->height() >= narrowHeight);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0); // nothing cut at the whole screen's width
        QCOMPARE(misfit(&form), QString());

        f.logOn();
        form.phonePage()->getDataButton()->click();
        Shots shots;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QCOMPARE(shots.keep(&form, tag + QStringLiteral("-phonelist")), QString());
        if (profile == &BuildProfile::v133()) {
            form.action(QStringLiteral("Parab"))->trigger();
            QCOMPARE(shots.keep(&form, tag + QStringLiteral("-system")), QString());
            form.action(QStringLiteral("Eventb"))->trigger();
            QCOMPARE(shots.keep(&form, tag + QStringLiteral("-events")), QString());
        }
    }

    // The size and place the window was left at come back with the next start; a size kept on a larger
    // screen is cut to this one.
    void theLastSizeAndPlaceAreKept()
    {
        UnitFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        const QSize frame = f.form->frameGeometry().size() - f.form->geometry().size();
        const QRect left(freeArea().topLeft() + QPoint(10 + frame.width(), 10 + frame.height()),
                         QSize(freeArea().width() / 2 + 40, freeArea().height() / 2 + 30));
        f.form->setGeometry(left);
        QTRY_COMPARE(f.form->geometry(), left);
        QVERIFY(f.form->close());
        f.form.reset(createProgramWindows(BuildProfile::v133()));
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->geometry(), left);

        // As if the last run was on a screen three times this size.
        f.form->setGeometry(QRect(QPoint(freeArea().width() * 2, 0), freeArea().size() * 3));
        QVERIFY(f.form->close());
        f.form.reset(createProgramWindows(BuildProfile::v133()));
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(misfit(f.form.get()), QString());
        // Kept where the tests' own folder says, never in the user's.
        QVERIFY(programSettingsPath().startsWith(f.folder.path()));
        QVERIFY(QSettings(programSettingsPath(), QSettings::IniFormat).contains(QStringLiteral("Windows/vardexForm")));
    }

    // Every dialog of the window comes up whole, its buttons on the screen; each is kept as a picture.
    void everyDialogFitsTheScreen()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString error;
        SiteStore* store = form.siteStore(&error);
        QVERIFY2(store, qPrintable(error));
        QList<QWidget*> dialogs{
            form.findChild<TAboutBox*>(),
            form.logOnDialog(),
            form.transferWindow(),
            new TablePreviewDialog(sheetPreview(200), &form),
            form.sitesWindow(),
            new SiteEventsWindow(*store, 0, QStringLiteral("Elm Court"), &form),
            new SerialTraceWindow(form.link(), &form),
            new PortFinder(&form),
            new HelpWindow(&form),
        };
        Shots shots;
        for (QWidget* dialog : dialogs) {
            QVERIFY(dialog);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QVERIFY2(misfit(dialog).isEmpty(),
                     qPrintable(dialog->objectName() + QStringLiteral(": ") + misfit(dialog)));
            QCOMPARE(shots.keep(dialog, dialog->objectName()), QString());
            dialog->hide();
        }
        // The import preview: Import and Cancel in reach, and at least five of its records in sight.
        auto* preview = static_cast<TablePreviewDialog*>(dialogs.at(3));
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const int row = preview->table()->verticalHeader()->defaultSectionSize();
        QVERIFY(preview->table()->viewport()->height() >= 5 * row);
        for (QWidget* button :
             {static_cast<QWidget*>(preview->importButton()), static_cast<QWidget*>(preview->cancelButton())})
            QVERIFY(freeArea().contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    }

    // In every language the window's pages and its dialogs show their texts whole wherever the English
    // shows its own whole: a text that fits in English and is cut in German, French or Dutch is a fault. The
    // pictures are kept for each language.
    void everyLanguageFitsWhereEnglishDoes()
    {
        QMap<QString, QString> english;
        QStringList faults;
        Shots shots;
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl")}) {
            QCOMPARE(installLanguage(language), language);
            UnitFixture f;
            TvardexForm& form = *f.form;
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QString error;
            SiteStore* store = form.siteStore(&error);
            QVERIFY2(store, qPrintable(error));
            QMap<QString, QString> cut;
            for (const char* page : {"phlistb", "Parab", "Eventb"}) {
                form.action(QLatin1String(page))->trigger();
                QCoreApplication::processEvents();
                cut.insert(cutTexts(&form));
                QCOMPARE(shots.keep(&form, language + QLatin1Char('-') + QLatin1String(page)), QString());
            }
            const QList<QWidget*> dialogs{form.findChild<TAboutBox*>(), form.logOnDialog(), form.sitesWindow(),
                                          new SiteEventsWindow(*store, 0, QStringLiteral("Elm Court"), &form),
                                          new SerialTraceWindow(form.link(), &form), new PortFinder(&form),
                                          new TablePreviewDialog(sheetPreview(20), &form)};
            for (QWidget* dialog : dialogs) {
                QVERIFY(dialog);
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                cut.insert(cutTexts(dialog));
                QCOMPARE(shots.keep(dialog, language + QLatin1Char('-') + dialog->objectName()), QString());
                dialog->hide();
            }
            if (language == QLatin1String("en")) {
                english = cut;
                continue;
            }
            for (auto it = cut.cbegin(); it != cut.cend(); ++it) {
                if (!english.contains(it.key()))
                    faults.append(QStringLiteral("%1: %2 \"%3\"").arg(language, it.key(), it.value()));
            }
        }
        installLanguage(QStringLiteral("en"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A message or question with a long text (a list's problems, line by line) keeps its buttons on the
    // screen: its first lines in the box, the whole under Show Details, all of it for a screen reader.
    void longMessagesFitTheScreen()
    {
        TvardexForm form(BuildProfile::v133());
        form.show();
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines.append(
                QStringLiteral("line %1: RoomNumber \"1%2\" is not a number").arg(i).arg(QChar(u'A' + i % 26)));
        const QString text = lines.join(QStringLiteral("\r\n"));
        QString wrong = QStringLiteral("no box");
        QString read;
        QString details;
        Shots shots;
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QTest::qWaitForWindowExposed(box);
            wrong = misfit(box);
            read = box->accessibleName();
            details = box->detailedText();
            wrong += shots.keep(box, QStringLiteral("long-question"));
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!dialogs().question(text, QuestionKind::Confirmation));
        QCOMPARE(wrong, QString());
        QCOMPARE(read, text);
        QCOMPARE(details, lines.join(QLatin1Char('\n')));
    }

    // Under a dark palette the changed cells of the phone list and the changed and bad cells of the import
    // preview keep readable text (contrast 4.5 at least), and the window is kept as a picture.
    void darkPaletteKeepsMarkedCellsReadable()
    {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        UnitFixture f;
        f.host->unit().generateResidents(12);
        TvardexForm& form = *f.form;
        f.logOn();
        form.phonePage()->getDataButton()->click();
        MemTable& table = form.directoryTable();
        QVERIFY(table.recordCount() > 3);
        // Two records edited through the editor, as a user does.
        for (int n : {2, 3}) {
            table.moveToRow(n);
            form.phonePage()->nameBox()->setText(QStringLiteral("Changed %1").arg(n));
            form.phonePage()->editor().NavOk->click();
        }
        QVERIFY(form.directoryHistory()->changedCells() >= 2);
        const auto [listLowest, listMarked] = lowestMarkContrast(form.phonePage()->grid());
        QVERIFY(listMarked >= 2);
        QVERIFY2(listLowest >= 4.5, qPrintable(QString::number(listLowest)));

        TablePreviewDialog preview(sheetPreview(20), &form);
        const auto [previewLowest, previewMarked] = lowestMarkContrast(preview.table());
        QVERIFY(previewMarked >= 4 + 20); // the bad rooms, and every phone made what the unit dials
        QVERIFY2(previewLowest >= 4.5, qPrintable(QString::number(previewLowest)));

        Shots shots;
        QCOMPARE(shots.keep(&form, QStringLiteral("dark-phonelist")), QString());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(shots.keep(&preview, QStringLiteral("dark-preview")), QString());
        QApplication::setPalette(before);
    }
};

// The offscreen platform stands for the screen named in VARDEX_TEST_SCREEN, through a configuration file
// in a folder of the test's own; it has to be given before the application starts.
int main(int argc, char** argv)
{
    QTemporaryDir platformFolder;
    const QString size = qEnvironmentVariable("VARDEX_TEST_SCREEN");
    if (!size.isEmpty()) {
        const QStringList parts = size.split(QLatin1Char('x'));
        if (parts.size() != 2 || !platformFolder.isValid())
            return 2;
        const QString config = platformFolder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true, "
                                  "\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(parts.at(0), parts.at(1))
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
