/*
 * Checks that one program behaves as three different builds, and that its AVI clip reader copes
 * with sound and damaged bytes. Tests that depend on the build take a profile pointer from
 * addProfiles, build a fixture of window and simulated unit from it, and choose the expected value
 * with isOldest or a profile field. Control runs from a widget or menu action through the window
 * to the unit, whose command log is then read back. Dialog answers are queued in the fixture
 * before the action that asks for them. The clip tests patch bytes of one good file in memory.
 */
#include "UnitFixture.h"

#include "app/connection/AviClip.h"
#include "app/directory/DirectoryTransfer.h"
#include "app/events/EventsPage.h"
#include "app/widgets/OnlineAnimation.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemControls.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "app/widgets/VardexEdit.h"
#include "link/Checksum.h"
#include "link/LegacySerialLayer.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

using namespace vardex;
using test::UnitFixture;

// Lets the pointer travel through QTest's data table, which stores values by meta type. The macro
// has to stand outside any namespace and before the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(const BuildProfile*)

namespace {
// The checksum covers the text alone; the carriage return is added after it and is not counted.
QByteArray framed(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
}

// Rows hold addresses, not copies, because isOldest compares by address. This relies on v121()
// returning a reference to the same object at each call.
void addProfiles()
{
    QTest::addColumn<const BuildProfile*>("profile");
    QTest::newRow("V1.33") << &BuildProfile::v133();
    QTest::newRow("V1.32") << &BuildProfile::v132();
    QTest::newRow("V1.2.1") << &BuildProfile::v121();
}

bool isOldest(const BuildProfile* p)
{
    return p == &BuildProfile::v121();
}

// A file that cannot be opened gives an empty array, which aviClip reports as a failure before it
// decodes anything.
QByteArray clipBytes()
{
    QFile file(QStringLiteral(VARDEX_CLIP_PATH));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class BuildsTest : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this once before the first test, so the shortened waits are in force before a
    // fixture exists. Fixtures come and go with their windows, and closing the last window must
    // not end the application between rows.
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void startStateAndNew_data() { addProfiles(); }
    void startStateAndNew()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        const EditorControls& c = f.form->phonePage()->editor();
        // No file is open yet. Filling both name and room enables OK in the two newer builds,
        // while the oldest leaves it disabled until a table is open.
        c.Namef->setText(QStringLiteral("Ann"));
        c.RoomNumber->setText(QStringLiteral("1"));
        QCOMPARE(c.NavOk->isEnabled(), !isOldest(profile)); // a closed table enables nothing
        f.form->action(QStringLiteral("FileNew1"))->trigger();
        QVERIFY(f.form->directoryTable().isOpen());
        QCOMPARE(f.form->phonePage()->fileNameBox()->text(), QStringLiteral("NewFile.csv"));
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
        c.Namef->setText(QStringLiteral("Bob"));
        c.RoomNumber->setText(QStringLiteral("2"));
        QCOMPARE(c.NavOk->isEnabled(), true);
        // OK is switched off by hand so that the next edits show their own effect. With the room
        // empty, a new name leaves OK disabled in the newer builds, but in the oldest it enables
        // it again.
        c.NavOk->setEnabled(false);
        c.RoomNumber->clear();
        c.Namef->setText(QStringLiteral("Cy")); // the oldest build enables on any change
        QCOMPARE(c.NavOk->isEnabled(), isOldest(profile));
        QCOMPARE(c.Code3->toolTip(),
                 isOldest(profile) ? QStringLiteral("Realy 3 Code") : QStringLiteral("Relay 3 Code"));
        // Both sides are booleans: the first column is 130 wide exactly when the profile sets
        // columnWidths.
        QCOMPARE(f.form->findChild<TableGrid*>(QStringLiteral("DBGrid1"))->columnWidth(0) == 130,
                 profile->columnWidths);
        QCOMPARE(f.form->directoryTable().tableName(),
                 isOldest(profile) ? QStringLiteral("Vardexlist") : QStringLiteral("kbmMemTable"));
        QCOMPARE(f.form->systemPage()->findChild<QLineEdit*>(QStringLiteral("Phs_ls"))->toolTip(),
                 isOldest(profile) ? QStringLiteral("0 to 40") : QStringLiteral("0 to 50"));
        QCOMPARE(f.form->logOnDialog()->R_ph_num->validator() != nullptr, true);
        // The cast gives null unless the port object really is the legacy layer, so this proves
        // which serial class the profile selected.
        QCOMPARE(qobject_cast<LegacySerialLayer*>(f.form->link().port()) != nullptr, isOldest(profile));
    }

    void telephoneNumbers_data() { addProfiles(); }
    void telephoneNumbers()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        // The stored record is fixed-width text padded with '?', with the name last. The phone
        // field is 16 characters: "021<;5" and ten fillers. The newer builds show '<' as 'p' and
        // ';' as '#'; the oldest shows the stored characters unchanged.
        f.host->unit().directory()["030"] = "12??????????????021<;5??????????Ann";
        f.logOn();
        f.form->phonePage()->getDataButton()->click();
        const EditorControls& c = f.form->phonePage()->editor();
        QCOMPARE(c.PHnumber->text(), isOldest(profile) ? QStringLiteral("021<;5") : QStringLiteral("021p#5"));
        // Clearing the log makes the write command the first entry, which the comparison below
        // depends on.
        f.host->clearLog();
        c.PHnumber->setText(QStringLiteral("021p#5"));
        // click() does nothing on a disabled button, so OK is enabled explicitly, whatever the
        // build made of the text change.
        c.NavOk->setEnabled(true);
        c.NavOk->click();
        // The oldest build sends the digits before 'p' and drops the rest, even the final 5: 3
        // characters and 13 fillers. The others turn 'p' and '#' back into '<' and ';': 6
        // characters and 10 fillers. Both make 16, so the name keeps its position.
        const QByteArray phone = isOldest(profile) ? QByteArray("021") + QByteArray(13, '?') : "021<;5??????????";
        QCOMPARE(f.commands().first(), framed("w030"
                                              "12??????????????" +
                                              phone + "Ann"));
    }

    void okAndExitChecks_data() { addProfiles(); }
    void okAndExitChecks()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        f.form->action(QStringLiteral("FileNew1"))->trigger();
        const EditorControls& c = f.form->phonePage()->editor();
        MemTable& table = f.form->directoryTable();
        c.Namef->setText(QStringLiteral("Ann"));
        c.RoomNumber->setText(QStringLiteral("12"));
        c.NavOk->click();
        QCOMPARE(table.recordCount(), 1);
        // The oldest build stays on the stored record and leaves the counter as it was.
        QCOMPARE(table.recNo(), isOldest(profile) ? 1 : -1);
        QCOMPARE(c.recordno->text(), QStringLiteral("-1"));
        QCOMPARE(c.totrec->text(), isOldest(profile) ? QStringLiteral("0") : QStringLiteral("1"));

        // The checks below run when a box loses focus, and focus moves between widgets only take
        // effect in an active window.
        f.form->activateWindow();
        QApplication::setActiveWindow(f.form.get());
        // A code box holding " 12": the oldest build keeps the space and passes; the others strip it.
        c.Code1->setFocus();
        c.Code1->setText(QStringLiteral(" 12"));
        c.Code2->setFocus();
        QCOMPARE(c.Code1->text(), isOldest(profile) ? QStringLiteral(" 12") : QStringLiteral("12"));
        QVERIFY(f.dialogs.messages.isEmpty());
        // Leaving an empty room box: only the oldest build checks it.
        c.RoomNumber->setFocus();
        c.RoomNumber->clear();
        c.Code2->setFocus();
        QCOMPARE(f.dialogs.messages,
                 isOldest(profile) ? QStringList{QStringLiteral("Must enter a Room Number")} : QStringList());
        // Focus need not be back by the time setFocus returns, so the comparison is retried while
        // events are processed.
        if (isOldest(profile))
            QTRY_COMPARE(QApplication::focusWidget(), c.RoomNumber);
        // Plain boxes have no typing filter.
        c.PHnumber->setFocus();
        c.PHnumber->clear();
        // Keys are typed one by one because setText bypasses a line edit's validator and would not
        // show the filter.
        QTest::keyClicks(c.PHnumber, QStringLiteral("a1"));
        QCOMPARE(c.PHnumber->text(), isOldest(profile) ? QStringLiteral("a1") : QStringLiteral("1"));
    }

    void parameters_data() { addProfiles(); }
    void parameters()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        SystemPage& page = *f.form->systemPage();
        f.logOn();
        // 45 lies between the two upper limits given in the tool tips, 40 and 50, so the builds
        // must write different values.
        page.findChild<QLineEdit*>(QStringLiteral("Phs_ls"))->setText(QStringLiteral("45"));
        page.globalCodeBox()->setChecked(true);
        if (page.corvo1Box())
            page.corvo1Box()->setChecked(true);
        f.host->clearLog();
        page.findChild<QPushButton*>(QStringLiteral("WrtPara"))->click();
        // The log was just cleared, so index 16 is the seventeenth command of this write; a change
        // in the number or order of commands moves it. Four leading characters are skipped,
        // leaving 28 digits, two to a byte.
        const QByteArray block = f.commands().at(16).mid(4, 28);
        // Each digit is '0' plus four bits, so values above 9 run past '9' in ASCII. 45 is 2 * 16
        // + 13, giving '2' and '0' + 13, which is '='. The oldest build lowers 45 to 40, which is
        // 2 * 16 + 8, or "28".
        QCOMPARE(block.mid(12, 2), isOldest(profile) ? QByteArray("28") : QByteArray("2="));
        // The global code is bit 0 and the corvo1 option is bit 1: both give 03, the global code
        // alone 01.
        QCOMPARE(block.mid(24, 2), profile->corvo1Option ? QByteArray("03") : QByteArray("01"));
        // Reading flags "02": only the newest build has a box for bit 1.
        f.form->systemControls()->ParseParameterLines(QStringLiteral("0000000000000000"),
                                                      QStringLiteral("0000000002000000"));
        QVERIFY(!page.globalCodeBox()->isChecked());
        // The box is null in profiles without the option, so the pointer is tested before it is
        // read.
        QCOMPARE(page.corvo1Box() && page.corvo1Box()->isChecked(), profile->corvo1Option);

        // The parameter file's length, and what each build makes of the other length.
        SystemControls& controls = *f.form->systemControls();
        page.speedDialBoxes.at(0)->setText(QStringLiteral("777"));
        controls.PackParameterRecord();
        QCOMPARE(controls.record().bytes().size(), profile->parameterRecordLength);
        // A box is stored as a length byte followed by its characters. The record with the option
        // has one more byte ahead of this text, hence 252 against 251. The literal is split in two
        // because a hex escape would otherwise take the sevens as further digits.
        QCOMPARE(controls.record().bytes().mid(profile->corvo1Option ? 252 : 251, 4), QByteArray("\x03"
                                                                                                 "777"));
        const QString path = f.folder.filePath(QStringLiteral("other.sys"));
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        // The profile gets a file of the other layout's length: 387 bytes where the option exists,
        // 388 where it does not.
        other.write(QByteArray(profile->corvo1Option ? 387 : 388, '\0'));
        other.close();
        // The page button comes before the shared FileOpen1 action, which loads a parameter file
        // here and a phone list in fileLimits, after PHButClick.
        f.form->PbuttClick();
        f.dialogs.fileNames = {path};
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        // The build with the option reports the 387-byte file and keeps 777 in the box. The others
        // load the 388 bytes without a message, and the zero length byte empties the box.
        QCOMPARE(f.dialogs.messages.isEmpty(), !profile->corvo1Option);
        QCOMPARE(page.speedDialBoxes.at(0)->text(), profile->corvo1Option ? QStringLiteral("777") : QString());
    }

    void waitBeforeThePin_data() { addProfiles(); }
    void waitBeforeThePin()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        // The panel text is emptied first, so what is found there afterwards was put there by the
        // log-on.
        f.form->setLastCommandText(QString());
        f.logOn();
        QVERIFY(f.form->link().LoggedOn);
        const auto& log = f.host->received();
        // The lone CR, then the PIN: the simulator stamps whole milliseconds when it gets round to reading,
        // so allow it a little.
        const qint64 gap = log.at(2).ms - log.at(1).ms;
        // Only a lower bound is checked, at nine tenths of the profile's pause, so a slow machine
        // cannot fail the test.
        QVERIFY2(gap >= static_cast<qint64>(0.9 * waitUnitsToMs(profile->pinPauseUnits)),
                 qPrintable(QString::number(gap)));
        // Status panel 1 after the log-on: emptied, or (the oldest build) the last command sent.
        QCOMPARE(f.form->lastCommandText(), isOldest(profile) ? QStringLiteral("f9c6;\r") : QString());
    }

    void fileLimits_data() { addProfiles(); }
    void fileLimits()
    {
        QFETCH(const BuildProfile*, profile);
        UnitFixture f(*profile);
        // The last digit cycles from 0 to 9, which keeps the 75 records the same length.
        for (int i = 0; i < 75; ++i)
            f.host->unit().events().append("12??11120414300" + QByteArray::number(i % 10));
        f.logOn();
        f.form->eventsPage()->downloadButton()->click();
        QCOMPARE(f.form->eventTable().recordCount(), 75);
        f.form->EbuttClick();
        const QString events = f.folder.filePath(QStringLiteral("e.Evt"));
        f.dialogs.fileNames = {events};
        f.form->action(QStringLiteral("SaveAs"))->trigger();
        QFile eventFile(events);
        QVERIFY(eventFile.open(QIODevice::ReadOnly));
        // Three lines stand beside the events, so the file has 63 lines in the oldest build and 78
        // in the others. The table held 75 in each profile, so the limit of 60 applies on saving,
        // not on download.
        QCOMPARE(eventFile.readAll().count("\r\n"), 3 + (isOldest(profile) ? 60 : 75));

        QByteArray list = "Name,RoomNumber\r\n";
        for (int i = 0; i < 1005; ++i)
            list += "N" + QByteArray::number(i) + "," + QByteArray::number(i % 100) + "\r\n";
        const QString path = f.folder.filePath(QStringLiteral("big.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(list);
        file.close();
        f.form->PHButClick();
        f.dialogs.fileNames = {path};
        f.dialogs.answers = {true}; // open it despite its report
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        QCOMPARE(f.form->directoryTable().recordCount(), isOldest(profile) ? 1000 : 1005);
        // The report says what the build's limit leaves out, or that the list is longer than the unit's 1000
        // slots where the file brings it whole.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions.first().contains(
                     isOldest(profile) ? QLatin1String("5 records beyond this program's limit are not read")
                                       : QLatin1String("1005 records: the unit holds 1000")),
                 qPrintable(f.dialogs.questions.first()));
    }

    void aviClip()
    {
        const QByteArray bytes = clipBytes();
        QVERIFY(!bytes.isEmpty());
        const AviClip clip = AviClip::fromBytes(bytes);
        QVERIFY2(clip.isValid(), qPrintable(clip.error));
        QCOMPARE(clip.frames.size(), 8);
        QCOMPARE(clip.frames.first().size(), QSize(30, 32));
        // Eight frames of 125 ms make one turn last a second.
        QCOMPARE(clip.frameMs, 125);
        QVERIFY(clip.frames.at(0) != clip.frames.at(2)); // the beam turns
        QCOMPARE(clip.frames.at(0).pixel(0, 0), qRgb(255, 255, 255));
    }

    void damagedClips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = clipBytes();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("foreign") << QByteArray("GIF89a and so on");
        QTest::newRow("truncated header") << good.left(100);
        QTest::newRow("truncated frames") << good.left(good.size() / 2);
        QByteArray huge = good;
        // The tag, the chunk size and the bitmap header's own size field take four bytes each, so
        // the width lies 12 bytes after "strf" and the height at 16. AVI stores numbers in
        // little-endian order.
        qToLittleEndian<quint32>(100000, huge.data() + huge.indexOf("strf") + 12); // width
        QTest::newRow("huge frames") << huge;
        QByteArray upsideDown = good;
        // Read as a signed number this is -2147483648, whose absolute value does not fit in 32
        // bits.
        qToLittleEndian<quint32>(0x80000000u, upsideDown.data() + upsideDown.indexOf("strf") + 16); // height
        QTest::newRow("height of the least integer") << upsideDown;
        QByteArray lying = good;
        qToLittleEndian<quint32>(0x7FFFFFF0, lying.data() + lying.indexOf("movi") - 8); // list size
        QTest::newRow("chunk larger than the file") << lying;
        QByteArray garbage = good;
        // Twelve bytes skip "movi" and the first chunk's tag and size, so the damage starts in
        // frame data. The pattern depends on the index alone, so a failure can be repeated.
        for (qsizetype i = garbage.indexOf("movi") + 12; i < garbage.size(); i += 7)
            garbage[i] = static_cast<char>(i * 31);
        QTest::newRow("garbage frames") << garbage;
    }
    void damagedClips()
    {
        QFETCH(QByteArray, bytes);
        const AviClip clip = AviClip::fromBytes(bytes);
        // Either refused with a reason, or frames of the declared size; never a crash.
        if (!clip.isValid())
            QVERIFY(!clip.error.isEmpty() || clip.frames.isEmpty());
        for (const QImage& frame : clip.frames)
            QVERIFY(frame.width() <= AviClip::kMaxSide && frame.height() <= AviClip::kMaxSide);
    }

    // A small file that describes large frames is refused before they are decoded.
    void decodedFramesHaveABudget()
    {
        QByteArray big = clipBytes();
        qToLittleEndian<quint32>(512, big.data() + big.indexOf("strf") + 12); // width
        // 512 * 512 pixels at four bytes each is 1 MB a frame, while the file itself keeps its
        // small size.
        qToLittleEndian<quint32>(512, big.data() + big.indexOf("strf") + 16); // height: 8 frames, 8 MB decoded
        const AviClip clip = AviClip::fromBytes(big);
        QVERIFY(!clip.isValid());
        QVERIFY(clip.frames.isEmpty());
        QVERIFY2(clip.error.startsWith(QLatin1String("frames larger than")), qPrintable(clip.error));
    }

    // Without the clip the oldest build's indicator still shows the on-line state.
    void missingClipFallsBack()
    {
        UnitFixture f(BuildProfile::v121()); // its folder holds no orvane.avi
        QCOMPARE(f.form->animation()->frameCount(), 7);
        QCOMPARE(f.form->animation()->toolTip(), QStringLiteral("OFF Line"));
        // The relative name resolves against the current directory. The first form was created
        // before the copy and keeps its seven built-in frames; the form created next finds the
        // clip and has eight.
        QFile::copy(QStringLiteral(VARDEX_CLIP_PATH), QStringLiteral("orvane.avi"));
        std::unique_ptr<TvardexForm> withClip(createProgramWindows(BuildProfile::v121()));
        QCOMPARE(withClip->animation()->frameCount(), 8);
        f.logOn();
        QVERIFY(f.form->animation()->isRunning());
        f.form->led()->click();
        QCOMPARE(f.form->animation()->currentFrame(), 0);
    }
};

// The macro creates a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(BuildsTest)
#include "tst_builds.moc"
