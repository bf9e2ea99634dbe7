// One device operation at a time, and a cancel that is final: every command that could change the table, a
// page, a file or the link is refused during every long operation, and Log Off or Exit ends an operation
// with nothing on the wire afterwards but the unit's "x".
#include "UnitFixture.h"

#include "app/frame/CommandLock.h"
#include "app/events/EventsPage.h"
#include "app/directory/PhonePage.h"
#include "app/widgets/Pictures.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"
#include "link/Checksum.h"

#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace vardex;
using test::UnitFixture;

namespace {

enum class Op { LogOn, Download, Upload, ReadAll, Events };

// The commands each operation sends itself; anything else on the wire came from a command that should
// have been refused.
QRegularExpression ownCommands(Op op)
{
    switch (op) {
    case Op::LogOn:
        return QRegularExpression(QStringLiteral("^(\\r|1234\\r|f9c..\\r|x\\r)$"));
    case Op::Download:
        return QRegularExpression(QStringLiteral("^(d\\r|x\\r)$"));
    case Op::Upload:
        return QRegularExpression(QStringLiteral("^(f5a..\\r|[wr][0-7].*\\r|\\r|x\\r)$"));
    case Op::ReadAll:
        return QRegularExpression(QStringLiteral("^(ra..\\r|x\\r)$"));
    case Op::Events:
        return QRegularExpression(QStringLiteral("^(t\\r|e\\r|x\\r)$"));
    }
    return {};
}

// What the operation sends that shows it is under way: the moment to try everything else.
bool startsTheWait(Op op, const QByteArray& command)
{
    switch (op) {
    case Op::LogOn:
        return command == "\r";
    case Op::Download:
        return command == "d\r";
    case Op::Upload:
        return command.startsWith("w0");
    case Op::ReadAll:
        return command.startsWith("ra");
    case Op::Events:
        return command == "e\r";
    }
    return false;
}

void press(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
}

// Every user command of the window that could change the table, a page, a file or the link.
void tryEveryCommand(TvardexForm& form)
{
    PhonePage& phone = *form.phonePage();
    const EditorControls& e = phone.editor();
    for (QToolButton* b : e.navigator->findChildren<QToolButton*>())
        b->click();
    for (QPushButton* b : {e.NavOk, e.NavInst, e.Undo})
        b->click();
    QTest::keyClick(e.Code3, Qt::Key_Return);
    QTest::mouseClick(phone.grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(phone.grid()->horizontalHeader()->sectionPosition(0) + 5, 5));
    QTest::mouseClick(phone.grid()->viewport(), Qt::LeftButton, {},
                      phone.grid()->visualRect(phone.grid()->model()->index(2, 0)).center());
    for (const char* name : {"FileNew1", "FileOpen1", "FileSave1", "SaveAs", "Comm11", "comm31", "Comm41"})
        form.action(QString::fromLatin1(name))->trigger();
    press(phone.getDataButton());
    press(phone.writeDataButton());
    for (QPushButton* b : form.systemPage()->findChildren<QPushButton*>())
        b->click();
    form.eventsPage()->downloadButton()->click();
    form.eventsPage()->setTimeButton()->click();
    QTest::mouseClick(form.eventsPage()->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The "OFF/ON" and "currently" labels toggle the global-codes switch on a double click.
    QTest::mouseDClick(form.systemPage()->globalSwitchLabel(), Qt::LeftButton);
    QTest::mouseDClick(form.systemPage()->findChild<QLabel*>(QStringLiteral("Label31")), Qt::LeftButton);
}

} // namespace

class OneOperationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void commandsAreRefusedDuringEveryLongOperation_data()
    {
        QTest::addColumn<int>("op");
        QTest::newRow("log-on") << int(Op::LogOn);
        QTest::newRow("download") << int(Op::Download);
        QTest::newRow("upload") << int(Op::Upload);
        QTest::newRow("Read All") << int(Op::ReadAll);
        QTest::newRow("event download") << int(Op::Events);
    }
    void commandsAreRefusedDuringEveryLongOperation()
    {
        QFETCH(int, op);
        const Op which = static_cast<Op>(op);
        UnitFixture f;
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(10);
        f.host->unit().events() = {"12??11120414300599", "=>??20120415000000"};
        if (which != Op::LogOn) {
            f.logOn();
            QVERIFY(form.link().LoggedOn);
            form.phonePage()->getDataButton()->click();
            QCOMPARE(form.directoryTable().recordCount(), 10);
            form.directoryTable().setRecNo(4);
        }
        f.dialogs.answers = {true, true}; // the upload's question
        f.host->clearLog();
        // A phone-list file and a parameter file the refused commands would open.
        f.dialogs.fileNames = {};

        bool tried = false;
        QStringList disabledFailures;
        QList<QStringList> rowsBefore;
        QList<QStringList> rowsAfter;
        int recNoBefore = 0;
        int recNoAfter = 0;
        qsizetype dialogsBefore = 0;
        qsizetype dialogsAfter = 0;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&](const QByteArray& command) {
            if (tried || !startsTheWait(which, command))
                return;
            tried = true;
            QTimer::singleShot(0, &form, [&] {
                if (!form.operationRunning())
                    disabledFailures.append(QStringLiteral("no operation running"));
                for (QWidget* w : form.commandLock()->lockedWidgets()) {
                    if (w->isEnabled())
                        disabledFailures.append(w->objectName());
                }
                for (QAction* a : form.commandLock()->lockedActions()) {
                    if (a->isEnabled())
                        disabledFailures.append(a->objectName());
                }
                // The cancel and Exit stay usable.
                if (!form.action(QStringLiteral("OnLine1"))->isEnabled() || !form.led()->isEnabled() ||
                    !form.action(QStringLiteral("FileExit1"))->isEnabled())
                    disabledFailures.append(QStringLiteral("Log Off or Exit disabled"));
                rowsBefore = test::tableRows(form.directoryTable());
                recNoBefore = form.directoryTable().recNo();
                dialogsBefore = f.dialogs.messages.size() + f.dialogs.questions.size() + f.dialogs.fileSpecs.size();
                const bool globalCodes = form.systemPage()->globalCodeBox()->isChecked();
                tryEveryCommand(form);
                if (form.systemPage()->globalCodeBox()->isChecked() != globalCodes)
                    disabledFailures.append(QStringLiteral("the global-codes switch toggled"));
                rowsAfter = test::tableRows(form.directoryTable());
                recNoAfter = form.directoryTable().recNo();
                dialogsAfter = f.dialogs.messages.size() + f.dialogs.questions.size() + f.dialogs.fileSpecs.size();
            });
        });

        switch (which) {
        case Op::LogOn:
            f.logOn();
            break;
        case Op::Download:
            form.phonePage()->getDataButton()->click();
            break;
        case Op::Upload:
            form.phonePage()->writeDataButton()->click();
            break;
        case Op::ReadAll:
            form.systemPage()->findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
            break;
        case Op::Events:
            form.eventsPage()->downloadButton()->click();
            break;
        }
        QVERIFY(tried);
        QVERIFY2(disabledFailures.isEmpty(), qPrintable(disabledFailures.join(QLatin1Char(' '))));
        QCOMPARE(rowsAfter, rowsBefore);
        QCOMPARE(recNoAfter, recNoBefore);
        QCOMPARE(dialogsAfter, dialogsBefore);
        const QRegularExpression own = ownCommands(which);
        for (const QByteArray& command : f.commands())
            QVERIFY2(own.match(QString::fromLatin1(command)).hasMatch(), command.constData());
        QVERIFY(!form.operationRunning());
        QVERIFY(form.action(QStringLiteral("FileOpen1"))->isEnabled()); // the lock has lifted
        if (which == Op::Upload) {
            QCOMPARE(f.host->unit().directory().size(), 10); // every record reached the unit
            QVERIFY(f.dialogs.messages.isEmpty());
        }
        if (which == Op::Download)
            QCOMPARE(form.directoryTable().recordCount(), 10);
    }

    // Log Off or Exit during each phase of a log-on and during an upload: the operation ends at its next
    // wait, nothing but "x" goes on the wire afterwards, no dialog opens, and the port stays closed.
    void cancelIsFinal_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QByteArray>("trigger"); // the command after which the user cancels
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("exit");
        const struct
        {
            const char* name;
            bool remote;
            const char* trigger;
            bool upload;
        } phases[] = {{"direct, CR loop", false, "\r", false},
                      {"direct, PIN", false, "1234\r", false},
                      {"direct, f9c", false, "f9c", false},
                      {"remote, modem reset", true, "ath0\r", false},
                      {"remote, dialling", true, "atd5550123\r", false},
                      {"remote, PIN", true, "1234\r", false},
                      {"upload, erase", false, "f5a", true},
                      {"upload, rewrite", false, "w0", true}};
        for (const auto& p : phases) {
            for (bool exit : {false, true}) {
                QTest::addRow("%s, %s", p.name, exit ? "Exit" : "Log Off")
                    << p.remote << QByteArray(p.trigger) << p.upload << exit;
            }
        }
    }
    void cancelIsFinal()
    {
        QFETCH(bool, remote);
        QFETCH(QByteArray, trigger);
        QFETCH(bool, upload);
        QFETCH(bool, exit);
        UnitFixture f(BuildProfile::v133(), {.modem = remote});
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(5);
        if (!remote && trigger == "\r")
            f.host->options().silent = true; // the CR loop runs its course
        const UnitFixture::LogOnInput input{
            .pin = QStringLiteral("1234"), .remote = remote, .phone = QStringLiteral("5550123")};
        if (upload) {
            f.logOn(input);
            QVERIFY(form.link().LoggedOn);
            form.phonePage()->getDataButton()->click();
            QCOMPARE(form.directoryTable().recordCount(), 5);
            f.dialogs.answers = {true};
        }
        f.host->clearLog();

        qsizetype cancelledAt = -1;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&](const QByteArray& command) {
            if (cancelledAt >= 0 || !command.startsWith(trigger))
                return;
            cancelledAt = f.commands().size();
            QTimer::singleShot(0, &form, [&form, exit] {
                if (exit)
                    form.action(QStringLiteral("FileExit1"))->trigger();
                else
                    form.action(QStringLiteral("OnLine1"))->trigger();
            });
        });
        bool dialogReopened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            if (cancelledAt >= 0 && form.logOnDialog()->isVisible()) {
                dialogReopened = true;
                form.logOnDialog()->reject();
            }
        });
        watch.start(5);

        if (upload)
            form.phonePage()->writeDataButton()->click();
        else
            f.logOn(input);
        QVERIFY(cancelledAt >= 0);
        QVERIFY(!form.operationRunning());
        // Long enough for any leftover step of the log-on (the modem's passes, the PIN pause) to show.
        PumpWait(12000);
        const QList<QByteArray> after = f.commands().mid(cancelledAt);
        for (const QByteArray& command : after)
            QCOMPARE(command, QByteArray("x\r"));
        QVERIFY(after.count("x\r") <= 1);
        QVERIFY(!form.link().port()->isOpen());
        QVERIFY(!form.link().LoggedOn);
        QVERIFY(!dialogReopened);
        if (upload && trigger == "w0") {
            // Cut after the erase: the one message says what the unit now holds, never "Done".
            QCOMPARE(f.dialogs.messages.size(), 1);
            QVERIFY2(f.dialogs.messages.first().contains(QLatin1String("The unit was erased and now holds ")),
                     qPrintable(f.dialogs.messages.first()));
        } else {
            QVERIFY(f.dialogs.messages.isEmpty());
        }
    }

    // A Log Off while the keep-alive's probe waits: the probe ends, and no log-on dialog opens.
    void logOffDuringTheKeepAliveProbe()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        f.logOn();
        QVERIFY(form.link().LoggedOn);
        f.host->clearLog();
        f.host->options().silent = true;
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&form](const QByteArray& command) {
            if (command == "\r")
                QTimer::singleShot(0, form.led(), &QToolButton::click);
        });
        bool dialogOpened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            if (form.logOnDialog()->isVisible()) {
                dialogOpened = true;
                form.logOnDialog()->reject();
            }
        });
        watch.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(!f.commands().isEmpty(), 10000);
        QTRY_VERIFY(!form.link().LoggedOn);
        PumpWait(2000);
        QVERIFY(!dialogOpened);
        QCOMPARE(f.commands(), (QList<QByteArray>{"\r", "x\r"}));
    }

    // Log Off during a download: the lamp shows the link (off line), not the green of the download's end.
    void lampAfterLogOffDuringDownload()
    {
        UnitFixture f;
        TvardexForm& form = *f.form;
        f.host->unit().generateResidents(200);
        f.host->options().paced = true;
        f.logOn();
        QObject::connect(f.host.get(), &sim::SimHost::commandReceived, &form, [&form](const QByteArray& command) {
            if (command == "d\r")
                QTimer::singleShot(50, form.led(), &QToolButton::click);
        });
        form.phonePage()->getDataButton()->click();
        QVERIFY(!form.link().LoggedOn);
        QVERIFY(form.ledImage() != kImageGreenLamp);
    }
};

QTEST_MAIN(OneOperationTest)
#include "tst_oneoperation.moc"
