// What a screen reader gets: the status panels read by their text and announced when it changes, the
// record counter as one phrase, the transfer's progress, and message boxes with their text.
#include "UnitFixture.h"

#include "app/directory/PhonePage.h"
#include "app/connection/TransferWindow.h"
#include "app/widgets/VardexEdit.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {
// Qt announces a label's text change (NameChanged) only while the label has no fixed accessible name; the
// offscreen platform has no accessibility bridge to receive the announcement, so the tests check the
// condition and read the names as a screen reader would.
QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QLabel* panel(TvardexForm& form, int n)
{
    return form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(n));
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void statusAndProgressDuringTransfers()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(10);
        QVERIFY(panel(form, 0)->accessibleName().isEmpty());
        QVERIFY(panel(form, 1)->accessibleName().isEmpty());

        // Log-on: what the panel says while it waits, and the outcome.
        QString duringLogOn;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&](const QByteArray& c) {
            if (c == "1234\r")
                duringLogOn = nameOf(panel(form, 0));
        });
        f.logOn();
        QCOMPARE(duringLogOn, QStringLiteral("Loging on Please Wait"));
        QCOMPARE(nameOf(panel(form, 0)), QStringLiteral("Connected"));
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(panel(form, 0));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Status"));

        // Download: the status, the tick counter's value; afterwards the counter as one phrase.
        QString duringDownload;
        QString ticks;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &form, [&] {
            if (form.operationRunning() && form.phonePage()->ticksBox()->isVisible()) {
                duringDownload = nameOf(panel(form, 0));
                ticks = QAccessible::queryAccessibleInterface(form.phonePage()->ticksBox())->text(QAccessible::Value);
            }
        });
        tick.start(1);
        form.phonePage()->getDataButton()->click();
        tick.stop();
        QCOMPARE(duringDownload, QStringLiteral("DownLoading."));
        bool number = false;
        ticks.toInt(&number);
        QVERIFY2(number, qPrintable(ticks));
        QCOMPARE(nameOf(form.phonePage()->editor().counter), QStringLiteral("Record 1 of 10"));
        QAccessibleInterface* part = QAccessible::queryAccessibleInterface(form.phonePage()->editor().recordno);
        QVERIFY(part->state().invisible); // the phrase is read once, not its pieces

        // Upload: the status and how far the transfer window came.
        QString duringUpload;
        QString progress;
        QString windowName;
        QAccessible::Role windowRole = QAccessible::NoRole;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&](const QByteArray& c) {
            if (c.startsWith("w036")) { // the fourth record
                duringUpload = nameOf(panel(form, 0));
                QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.transferWindow());
                progress = window->text(QAccessible::Description);
                windowName = window->text(QAccessible::Name);
                windowRole = window->role();
            }
        });
        f.dialogs.answers = {true};
        form.phonePage()->writeDataButton()->click();
        QCOMPARE(duringUpload, QStringLiteral("Rewriting Phone List"));
        QVERIFY2(progress.startsWith(QLatin1String("3 of 10 records, ")) && progress.endsWith(QLatin1String(" left")),
                 qPrintable(progress));
        QCOMPARE(windowRole, QAccessible::Dialog); // a window of its own, told by its progress
        QCOMPARE(windowName, QStringLiteral("Transfer: ") + progress);
        // The last command, read by its text with its CR written out (a raw one is swallowed or read as noise).
        QVERIFY(form.lastCommandText().endsWith(QLatin1Char('\r')));
        QCOMPARE(nameOf(panel(form, 1)), form.lastCommandText().chopped(1) + QStringLiteral("\\r"));
    }

    // What each operation did is said in words in status panel 0, and stays there until the next operation:
    // a hint the pointer brings shows in its own place.
    void resultsStayInTheStatusPanel()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(5);
        f.logOn();
        const auto status = [&] { return nameOf(panel(form, 0)); };
        form.phonePage()->getDataButton()->click();
        QCOMPARE(status(), QStringLiteral("Done. 5 record(s) read from the unit."));
        QStatusTipEvent hint(form.phonePage()->syncButton()->statusTip());
        QApplication::sendEvent(&form, &hint);
        QCOMPARE(status(), QStringLiteral("Done. 5 record(s) read from the unit."));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("StatusHint"))->text(), hint.tip());

        // A write-through, its undo written back, and a delete written through.
        const EditorControls& editor = form.phonePage()->editor();
        form.directoryTable().first();
        editor.PHnumber->setText(QStringLiteral("5559999"));
        editor.NavOk->click();
        QCOMPARE(status(), QStringLiteral("\"Resident 0\" written to the unit (slot 030)."));
        form.action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(status(), QStringLiteral("Edit of record 1 undone: 1 slot(s) of the unit written back, 0 failed."));
        QVERIFY(f.host->unit().directory().value("030").contains("5550000"));
        form.directoryTable().first();
        f.dialogs.answers = {true};
        editor.navigator->findChild<QToolButton*>(QStringLiteral("DBNavigator1Delete"))->click();
        QCOMPARE(status(), QStringLiteral("\"Resident 0\" erased from the unit (slot 030)."));

        // Sync's counts, after the transfer window's "Done".
        form.directoryTable().first();
        editor.PHnumber->setText(QStringLiteral("5551234"));
        form.phonePage()->writeEachChange()->setChecked(false);
        editor.NavOk->click();
        form.phonePage()->syncButton()->click();
        QCOMPARE(status(), QStringLiteral("Done. Sync: 1 written, 3 unchanged, 0 failed."));
    }

    // A message box is read with its text, and has an icon and a readable title; a failure's icon warns.
    void messageBoxesAreReadWithTheirText()
    {
        TvardexForm form(BuildProfile::v133());
        form.show();
        QString read;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto answer = [&] {
            QTimer::singleShot(0, &form, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                read = nameOf(box);
                title = box->windowTitle();
                icon = box->icon();
                box->accept();
            });
        };
        answer();
        dialogs().message(QStringLiteral("communication error"));
        QCOMPARE(read, QStringLiteral("communication error"));
        QCOMPARE(title, QStringLiteral("Vardex Programmer"));
        QCOMPARE(icon, QMessageBox::Information);
        answer();
        dialogs().warning(QStringLiteral("Failed to Connect\r\nCheck PIN"));
        QCOMPARE(read, QStringLiteral("Failed to Connect\r\nCheck PIN"));
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // "Save changes to NewFile.csv?" in each program: Save, Discard and one Cancel, which keeps the edit.
    void saveChangesHasOneCancel_data()
    {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("V1.33") << &BuildProfile::v133();
        QTest::newRow("V1.32") << &BuildProfile::v132();
        QTest::newRow("V1.2.1") << &BuildProfile::v121();
    }
    void saveChangesHasOneCancel()
    {
        QFETCH(const BuildProfile*, profile);
        std::unique_ptr<TvardexForm> form(createProgramWindows(*profile));
        form->show();
        form->action(QStringLiteral("FileNew1"))->trigger(); // the oldest program starts with no list open
        PhonePage& page = *form->phonePage();
        const EditorControls& editor = page.editor();
        editor.Namef->setText(QStringLiteral("Ann"));
        editor.RoomNumber->setText(QStringLiteral("12"));
        editor.NavOk->click();
        QVERIFY(form->isWindowModified());
        QString question;
        QStringList names;
        QTimer::singleShot(0, form.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                names.append(nameOf(button));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        form->action(QStringLiteral("FileNew1"))->trigger();
        QCOMPARE(question, QStringLiteral("Save changes to NewFile.csv?"));
        names.sort();
        QCOMPARE(names, (QStringList{"Cancel", "Discard", "Save"}));
        QVERIFY(form->isWindowModified()); // Escape is the one Cancel: the edit is kept
        QCOMPARE(form->directoryTable().recordCount(), 1);
    }

    // The question before the unit's directory is erased warns, and No is its default answer.
    void destructiveQuestionWarns()
    {
        TvardexForm form(BuildProfile::v133());
        form.show();
        bool warns = false;
        bool noByDefault = false;
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            warns = box->icon() == QMessageBox::Warning;
            noByDefault = box->defaultButton() == box->button(QMessageBox::No);
            box->defaultButton()->click();
        });
        QVERIFY(!dialogs().question(QStringLiteral("This will replace ALL numbers"), QuestionKind::Destructive));
        QVERIFY(warns);
        QVERIFY(noByDefault);
    }

    // A look before writing that offers another way: three named buttons, that way the default; Enter takes it.
    void reviewOffersTheOtherWayByDefault()
    {
        TvardexForm form(BuildProfile::v133());
        form.show();
        QStringList names;
        QString byDefault;
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                names.append(nameOf(button));
            byDefault = box->defaultButton()->text();
            box->defaultButton()->click();
        });
        UploadReview review;
        review.summary = QStringLiteral("Only 1 record(s) of this list differ.");
        review.otherWay = QStringLiteral("Sync to Unit");
        const ReviewAnswer answer = dialogs().reviewUpload(review);
        names.sort();
        QCOMPARE(names, (QStringList{"Cancel", "Sync to Unit", "WriteAllData"}));
        QCOMPARE(byDefault, QStringLiteral("Sync to Unit"));
        QVERIFY(answer.otherWay && !answer.go);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
