#include "UnitFixture.h"

#include "app/DocumentCommands.h"
#include "app/JpegDecoder.h"
#include "app/PhonePage.h"
#include "app/Pictures.h"
#include "app/TransferFrames.h"
#include "app/TransferWindow.h"
#include "engine/Backups.h"
#include "link/Checksum.h"

#include <QLineEdit>
#include <QTest>

using namespace vardex;
using test::UnitFixture;

class DownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void transferWindowPictures()
    {
        QString status;
        TTransferF window([&status](const QString& t) { status = t; });
        for (int i = 1; i <= 3; ++i) {
            const QImage image = decodeJpeg(transferFrameJpeg(i));
            QCOMPARE(image.size(), QSize(265, 73));
        }
        QVERIFY(decodeJpeg(transferFrameJpeg(1).left(100)).isNull()); // a cut stream, no crash
        QVERIFY(decodeJpeg(QByteArray(5000, 'x')).isNull());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.size(), QSize(271, 79));
        QVERIFY(window.Timer1().isActive()); // from creation, also while hidden
        window.show();
        QCOMPARE(status, QStringLiteral("DownLoading."));
        QCOMPARE(window.frameCounter(), 0);
        QList<int> shown;
        for (int i = 0; i < 5; ++i) {
            window.Timer1Timer();
            shown.append(window.visibleImage());
        }
        QCOMPARE(shown, (QList<int>{2, 3, 2, 1, 2}));
        window.hide();
        QCOMPARE(status, QStringLiteral("Done"));
    }

    void emptyDirectory()
    {
        UnitFixture f;
        f.logOn();
        f.form->directoryTable().appendRecord({"old", "1", "", "", "", "", "030"});
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
        QVERIFY(f.form->flags().DirectoryInSync);
        QVERIFY(f.form->phonePage()->writeEachChange()->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Done"));
        QCOMPARE(f.commands().last(), QByteArray("d\r"));
        QVERIFY(f.form->Timer2().isActive());
        QVERIFY(!f.form->Timer1().isActive());
        QCOMPARE(f.form->ledImage(), kImageGreenLamp);
        QVERIFY(!f.form->link().EchoOff);
    }

    void entriesWithOneBadChecksum()
    {
        UnitFixture f;
        auto& store = f.host->unit().directory();
        store["030"] = "12??1234????????0123:4;<5???????Reception";
        store["032"] = "7???????????????5550100?????????Bob";
        store["034"] = "3???????????????????????????????Carol";
        f.host->unit().badDirectoryLine = 2;
        f.logOn();
        f.form->directoryTable().sortOn(QStringLiteral("Name"));
        f.form->phonePage()->fileNameBox()->setText(QStringLiteral("other.csv"));
        f.form->phonePage()->getDataButton()->click();
        // The count of damaged lines, then what arrived: the list is not taken as the unit's.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("There were 1 ERROR\r\n2 records arrived")));
        QVERIFY(!f.form->flags().DirectoryInSync);
        const MemTable& table = f.form->directoryTable();
        QCOMPARE(table.recordCount(), 2);
        QCOMPARE(test::tableRows(table).at(0), (QStringList{"Reception", "12", "0123*4#p5", "1234", "", "", "030"}));
        QCOMPARE(test::tableRows(table).at(1), (QStringList{"Carol", "3", "", "", "", "", "034"}));
        QCOMPARE(table.recNo(), 1);
        QCOMPARE(table.sortField(), QString());
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
        QCOMPARE(f.form->phonePage()->nameBox()->text(), QStringLiteral("Reception"));
        QCOMPARE(f.form->rxMemo().lineCount(), 5); // the whole reply, put into the log at once
    }

    // A line with a valid checksum but shorter than the layout gives empty parts.
    void shortLine()
    {
        UnitFixture f;
        f.host->unit().directory()["030"] = "7???????????????";
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(test::tableRows(f.form->directoryTable()).at(0), (QStringList{"", "7", "", "", "", "", "030"}));
    }

    void unplugMidReply()
    {
        UnitFixture f;
        f.host->unit().generateResidents(10);
        f.logOn();
        // "Directory" CR LF, then lines of 50 characters: stop in the middle of the fifth.
        f.host->options().stopAfter = f.host->bytesSent() + 11 + 4 * 50 + 20;
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith(QLatin1String("communication error\r\n4 records arrived")));
        // The partial fifth line is dropped; the list is incomplete and not taken as the unit's.
        QCOMPARE(f.form->directoryTable().recordCount(), 4);
        QVERIFY(!f.form->flags().DirectoryInSync);
        QVERIFY(!f.form->flags().TableLoading);
    }

    // Closing the window during a download closes the port at once and ends the download at its next wait:
    // nothing more is said or sent, and the table is left as it was.
    void closingDuringADownload()
    {
        UnitFixture f;
        f.host->unit().generateResidents(200);
        f.logOn();
        f.host->options().paced = true;
        QTimer::singleShot(static_cast<int>(waitUnitsToMs(2000)), f.form.get(), [&f] { f.form->close(); });
        f.form->phonePage()->getDataButton()->click();
        QVERIFY(!f.form->isVisible());
        QVERIFY(!f.form->link().port()->isOpen());
        QCOMPARE(f.commands().last(), QByteArray("x\r"));
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
    }

    void secondClickIsRefusedWhileRunning()
    {
        UnitFixture f;
        f.host->unit().generateResidents(3);
        f.logOn();
        f.host->options().paced = true;
        QTimer::singleShot(0, f.form->phonePage()->getDataButton(), &QPushButton::click);
        f.form->phonePage()->getDataButton()->click();
        QCOMPARE(f.commands().count("d\r"), 1);
        QCOMPARE(f.form->directoryTable().recordCount(), 3);
    }

    // A complete download keeps a backup with the bytes Save writes; Restore Backup opens it; an upload
    // keeps the list it replaces first; a unit keeps its newest 50 files.
    void backups()
    {
        UnitFixture f;
        f.host->unit().generateResidents(5);
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        const QList<Backups::Entry> kept = Backups::list({Backups::Kind::PhoneList});
        QCOMPARE(kept.size(), 1);
        const QString saved = f.folder.filePath(QStringLiteral("saved.csv"));
        QVERIFY(f.form->documents()->savePhoneList(saved));
        QFile backup(kept.first().path);
        QFile save(saved);
        QVERIFY(backup.open(QIODevice::ReadOnly) && save.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), save.readAll());
        const QList<QStringList> rows = test::tableRows(f.form->directoryTable());

        f.form->FileNew1Execute();
        QCOMPARE(f.form->directoryTable().recordCount(), 0);
        f.dialogs.choices = {0};
        f.form->action(QStringLiteral("RestoreBackup"))->trigger();
        QCOMPARE(f.dialogs.choiceItems.size(), 1);
        QVERIFY2(f.dialogs.choiceItems.first().contains(QLatin1String("5 records")),
                 qPrintable(f.dialogs.choiceItems.first()));
        QCOMPARE(test::tableRows(f.form->directoryTable()), rows);
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));

        f.dialogs.answers = {true};
        f.form->phonePage()->writeDataButton()->click();
        QCOMPARE(Backups::list({Backups::Kind::BeforeUpload}).size(), 1);

        QString error;
        for (int i = 0; i < Backups::kKeepPerUnit + 5; ++i)
            QVERIFY(!Backups::save(QStringLiteral("other"), Backups::Kind::Events, QByteArray::number(i), &error)
                         .isEmpty());
        int other = 0;
        for (const Backups::Entry& e : Backups::list())
            other += e.unit == QLatin1String("other") ? 1 : 0;
        QCOMPARE(other, Backups::kKeepPerUnit);
    }
};

QTEST_MAIN(DownloadTest)
#include "tst_download.moc"
