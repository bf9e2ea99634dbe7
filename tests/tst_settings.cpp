/*
 * Drives the system page against a simulated unit and checks three things together: what the boxes
 * and dialogs show, which commands reach the unit, and what the unit holds afterwards. Most tests
 * build their own UnitFixture, fill boxes or the unit's named values, click a button found by
 * object name and compare the logged frames. The rest call the conversion, settings text and
 * parameter record functions directly, without a window. Order matters in the page tests: log on
 * first, then clear the log, then click, so that the log holds what the click sent.
 */
#include "Files.h"
#include "UnitFixture.h"

#include "app/frame/DocumentCommands.h"
#include "app/directory/PhonePage.h"
#include "app/system/SystemControls.h"
#include "app/system/SystemPage.h"
#include "app/widgets/TableGrid.h"
#include "engine/SettingsText.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "settings/ParameterRecord.h"
#include "settings/UnitHex.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace vardex;
using test::UnitFixture;
using test::readAll;
using test::writeAll;

namespace {
// The host's log keeps whole frames, so an expected command needs its checksum and the closing
// carriage return before it can be compared.
QByteArray framed(const QByteArray& text)
{
    return AppendChecksum(text) + '\r';
}

// Keeps the order of the boxes, so one comparison covers a whole group and a value in the wrong
// box fails as well.
QStringList texts(const QList<QLineEdit*>& boxes)
{
    QStringList out;
    for (QLineEdit* b : boxes)
        out.append(b->text());
    return out;
}

// Searches all levels below the system page. The name must be the button's object name: findChild
// gives null for an unknown one, and the callers use the result at once.
QPushButton* button(TvardexForm& form, const char* name)
{
    return form.systemPage()->findChild<QPushButton*>(QString::fromLatin1(name));
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like a test with
// _data added fills that test's table, and the test then runs once for each row, so the two names
// have to stay in step.
class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the time scale is set before any fixture makes a link.
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        // A fixture's window goes away at the end of its test. Without this Qt would take the last
        // window closing as a request to quit while tests are still to run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // A code goes to the unit as exactly four characters: the digits up to the first character
    // that is not one, then '>' up to the width. Reading turns each '>' into a space, so "7" is
    // sent as "7>>>" and comes back as "7   ".
    void codes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("readBack"); // what reading `wire` shows
        QTest::newRow("1234") << "1234"
                              << "1234"
                              << "1234";
        QTest::newRow("7") << "7"
                           << "7>>>"
                           << "7   ";
        // An empty code still fills its four places, which keeps the codes after it in the same
        // row at their offsets.
        QTest::newRow("empty") << ""
                               << ">>>>"
                               << "    ";
        QTest::newRow("12a") << "12a"
                             << "12>>"
                             << "12  ";
        // The letter ends the code: the 2 and 3 behind it are dropped, not moved up.
        QTest::newRow("1a23") << "1a23"
                              << "1>>>"
                              << "1   ";
        // A space ends the code as a letter does, so a code typed after a space is sent as blank.
        QTest::newRow("leading space") << " 12"
                                       << ">>>>"
                                       << "    ";
        // A read leaves padding spaces in the box. They must give the same wire text again, or
        // reading and then writing would change the unit.
        QTest::newRow("read back again") << "12  "
                                         << "12>>"
                                         << "12  ";
    }
    void codes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, wire);
        QFETCH(QString, readBack);
        QCOMPARE(CodeToDevice(typed), wire);
        QCOMPARE(CodeFromDevice(wire), readBack);
        // A field of no characters is not a blank code: it shows ERR, where four '>' show four
        // spaces.
        QCOMPARE(CodeFromDevice(QString()), QStringLiteral("ERR"));
    }

    void unitHex_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("0:") << "0:"
                            << "10";
        QTest::newRow("14") << "14"
                            << "20";
        QTest::newRow("??") << "??"
                            << "255";
        // The second character is no digit and adds nothing: 3 * 16 + 0 = 48.
        QTest::newRow("3x") << "3x"
                            << "48";
        // A single character counts as the high digit: 7 * 16 = 112, not 7.
        QTest::newRow("7 alone") << "7"
                                 << "112";
        QTest::newRow("empty") << ""
                               << "";
        // Without a usable digit the result is a text, not a number, so a caller cannot count on
        // converting it.
        QTest::newRow("not a digit") << "Er"
                                     << "Err";
    }
    void unitHex()
    {
        QFETCH(QString, hex);
        QFETCH(QString, decimal);
        QCOMPARE(DeviceHexToDecimal(hex), decimal);
    }

    // The way back always has two digits here: 99 = 6 * 16 + 3 gives "63", and 10 keeps its
    // leading zero as "0:".
    void decimalToHexAndClamp()
    {
        QCOMPARE(DecimalToDeviceHex(QStringLiteral("10")), QStringLiteral("0:"));
        QCOMPARE(DecimalToDeviceHex(QStringLiteral("99")), QStringLiteral("63"));
        QCOMPARE(DecimalToDeviceHex(QStringLiteral("255")), QStringLiteral("??"));
        QCOMPARE(ClampText(QStringLiteral("40"), 1, 35), QStringLiteral("35"));
        QCOMPARE(ClampText(QStringLiteral("0"), 1, 35), QStringLiteral("1"));
        // A value within the range comes back as it was typed, leading zero included; a value
        // outside it is replaced by the nearer limit.
        QCOMPARE(ClampText(QStringLiteral("03"), 1, 35), QStringLiteral("03"));
        try {
            // Text that is no number throws instead of being clamped, and the next line is reached
            // only if it did not.
            ClampText(QStringLiteral("x1"), 1, 35);
            QFAIL("no conversion error");
        } catch (const Failure& f) {
            QCOMPARE(f.text(), QStringLiteral("'x1' is not a valid integer value"));
        }
    }

    // The nine boxes travel in rows of three: boxes 0 to 2 in p04, 3 to 5 in p02, 6 to 8 in p01. A
    // change to that mapping would put a code on the wrong gate entry without any error from the
    // unit.
    void gateCodesReadAndWrite()
    {
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        f.logOn();
        const QStringList typed = {"7", "", "1234", "12a", "5", "", "", "", "9999"};
        for (int i = 0; i < 9; ++i)
            page.codeBoxes.at(i)->setText(typed.at(i));
        // Drops the logon traffic, so the comparison below sees the write alone.
        f.host->clearLog();
        f.dialogs.answers = {true}; // the boxes left empty go as blanks
        button(*f.form, "WrtCodes")->click();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.messages.isEmpty());
        // Each row is written and then read back before the next one starts. The first row is
        // "7>>>", ">>>>" and "1234" joined; the letter in "12a" has already cut that code to
        // "12>>".
        QCOMPARE(f.commands(),
                 (QList<QByteArray>{framed("wp047>>>>>>>1234"), framed("rp04"), framed("wp0212>>5>>>>>>>"),
                                    framed("rp02"), framed("wp01>>>>>>>>9999"), framed("rp01")}));
        // Reading them back, with bit 0 of parameter byte 13 set.
        f.host->unit().named()["p00"].replace(24, 2, "01");
        // Emptied first, so that what the boxes show afterwards can only have come from the unit.
        for (QLineEdit* b : page.codeBoxes)
            b->clear();
        button(*f.form, "ReadCode")->click();
        QCOMPARE(texts(page.codeBoxes),
                 (QStringList{"7   ", "    ", "1234", "12  ", "5   ", "    ", "    ", "    ", "9999"}));
        QVERIFY(page.globalCodeBox()->isChecked());
        QCOMPARE(page.globalSwitchLabel()->text(), QStringLiteral("ON"));
        QCOMPARE(f.form->statusText(), QStringLiteral("Done"));
        // One row refused four times: one error.
        f.host->unit().errorWrites = 4;
        // The four refusals are used up by the tries for one row, and the other two rows go
        // through. No answer is scripted: after the read all boxes are known, so no question comes
        // up.
        button(*f.form, "WrtCodes")->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("There were 1 Errors")});
    }

    // A damaged line 11 (the flags) leaves the code boxes as they were and says so.
    void gateCodesReadWithDamagedFlagsLine()
    {
        UnitFixture f;
        f.logOn();
        f.host->unit().badSettingsLine = 11;
        // Disabled by hand, so that finding it enabled at the end shows that the read switches it
        // on even when the reply is damaged.
        f.form->action(QStringLiteral("SaveAs"))->setEnabled(false);
        // A value the unit does not hold, to show that the failed read left the box alone.
        f.form->systemPage()->codeBoxes.at(0)->setText(QStringLiteral("1111"));
        button(*f.form, "ReadCode")->click();
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("The unit's reply was damaged (line 11): the boxes keep their values.")});
        QCOMPARE(f.form->systemPage()->codeBoxes.at(0)->text(), QStringLiteral("1111"));
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
        QCOMPARE(f.form->statusText(), QStringLiteral("Done"));
    }

    // The switch on the system page changes how the phone list is drawn: the code column, number
    // 3, turns olive while it is on. No logon is needed, as this is display only.
    void globalCodeColoursTheGrid()
    {
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        DirectoryModel* model = f.form->phonePage()->grid()->tableModel();
        // Put straight into the table, with the code as the fourth field, which is model column 3
        // below.
        f.form->directoryTable().appendRecord({"a", "1", "", "1234"});
        f.host->clearLog();
        page.globalCodeBox()->setChecked(true);
        QCOMPARE(page.globalSwitchLabel()->text(), QStringLiteral("ON"));
        QCOMPARE(model->data(model->index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 0));
        // The new record's cells are marked changed (dark text on amber); only the codes take the colour.
        const QColor olive(128, 128, 0);
        QVERIFY(model->data(model->index(0, 2), Qt::ForegroundRole).value<QColor>() != olive);
        QVERIFY(f.commands().isEmpty()); // nothing is sent
        // A double click on the ON label works the check box as well, here from on to off.
        QTest::mouseDClick(page.globalSwitchLabel(), Qt::LeftButton);
        QVERIFY(!page.globalCodeBox()->isChecked());
        QVERIFY(model->data(model->index(0, 3), Qt::ForegroundRole).value<QColor>() != olive);
        // The code boxes of the page have olive text even now that the switch is off, unlike the
        // column in the grid.
        QCOMPARE(page.codeBoxes.at(0)->palette().color(QPalette::Text), QColor(128, 128, 0));
    }

    // Messages go out one by one, each with a read back, while a read fetches them all at once. A
    // message can be padded with spaces to 16 characters, depending on its neighbour.
    void messages()
    {
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        f.logOn();
        page.messageBoxes.at(2)->setText(QStringLiteral("Welcome"));
        page.messageBoxes.at(3)->setText(QStringLiteral("to the building"));
        page.messageBoxes.at(4)->setText(QStringLiteral("Hi"));
        page.messageBoxes.at(0)->setText(QStringLiteral("Fixed"));
        f.host->clearLog();
        button(*f.form, "WrtMsg")->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        // Only the messages filled in are written, each read back.
        const QList<QByteArray> sent = f.commands();
        // Four boxes are filled, and each takes a write and a read back: 4 * 2 = 8. The writes
        // therefore stand at the even places.
        QCOMPARE(sent.size(), 8);
        QCOMPARE(sent.at(0), framed("wm0 Fixed"));
        // Message 3 is filled too, so message 2 is padded to its full width: 7 letters and 9
        // spaces make 16.
        QCOMPARE(sent.at(2), framed("wm2 Welcome         "));
        QCOMPARE(sent.at(4), framed("wm3 to the building"));
        QCOMPARE(sent.at(6), framed("wm4 Hi")); // msg5 empty: no padding
        for (QLineEdit* b : page.messageBoxes)
            b->clear();
        button(*f.form, "ReadMsgs")->click();
        // The padding is part of what the unit stored, so it comes back into the box.
        QCOMPARE(page.messageBoxes.at(2)->text(), QStringLiteral("Welcome         "));
        QCOMPARE(page.messageBoxes.at(3)->text(), QStringLiteral("to the building"));
        // One rm brings every message. The expected bytes are spelled out, since this command
        // carries no checksum and framed() would add one.
        QCOMPARE(f.commands().last(), QByteArray("rm\r"));
        // Two slots refused: "There were 2 Errors".
        f.host->unit().errorWrites = 8;
        // Eight refusals at four tries for a message use up two messages. The error count is of
        // messages given up, not of refused tries.
        button(*f.form, "WrtMsg")->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("There were 2 Errors")});
    }

    // A box nobody filled (no read, no file, no typing) is not written over the unit's value; a Write with
    // nothing filled asks first, saying the unit's values become blanks.
    void writeBeforeAnyRead()
    {
        // The page keeps track of which boxes have a known value. An empty box that was never read
        // or typed in must not reach the unit unnoticed, as blanks would overwrite a value the
        // user has not seen.
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        // Values the page has not read, in a message and in a code row, so that an unwanted write
        // would show below.
        f.host->unit().named()["m3 "] = "Gate closes 22h";
        f.host->unit().named()["p02"] = "1111>>>>>>>>";
        f.logOn();
        f.host->clearLog();
        // One refusal for each of the two buttons; both writes must then send nothing.
        f.dialogs.answers = {false, false};
        button(*f.form, "WrtCodes")->click();
        button(*f.form, "WrtMsg")->click();
        QCOMPARE(f.dialogs.questions.size(), 2);
        QVERIFY(f.dialogs.questions.at(0).contains(QLatin1String("replaced by blanks")));
        QVERIFY(f.dialogs.questions.at(1).contains(QLatin1String("replaced by blanks")));
        QVERIFY(f.commands().isEmpty());

        // Typed in: that message alone, and the row of the typed code (its other boxes asked about).
        QTest::keyClicks(page.messageBoxes.at(0), QStringLiteral("Welcome"));
        // Typed key by key, as a user would, so the boxes become known through editing.
        QTest::keyClicks(page.codeBoxes.at(0), QStringLiteral("4321"));
        // A single answer is enough: with one message filled the message write asks nothing, and
        // the code write asks about the two empty boxes in the row of the typed code.
        f.dialogs.answers = {true};
        button(*f.form, "WrtMsg")->click();
        button(*f.form, "WrtCodes")->click();
        QCOMPARE(f.dialogs.questions.size(), 3);
        // Row p04 is the only code row sent, with its two empty boxes as blanks. Rows p02 and p01
        // have no typed code and stay out.
        QCOMPARE(f.commands(), (QList<QByteArray>{framed("wm0 Welcome"), framed("rm0 "), framed("wp044321>>>>>>>>"),
                                                  framed("rp04")}));
        QCOMPARE(f.host->unit().named().value("m3 "), QByteArray("Gate closes 22h"));
        QCOMPARE(f.host->unit().named().value("p02"), QByteArray("1111>>>>>>>>"));

        // After a read every box is known: no question, every row.
        button(*f.form, "ReadCode")->click();
        f.host->clearLog();
        button(*f.form, "WrtCodes")->click();
        QCOMPARE(f.dialogs.questions.size(), 3);
        // Three rows, each written and read back: 3 * 2 = 6.
        QCOMPARE(f.commands().size(), 6);
    }

    // A damaged "rm" reply fills no box and names the fault: a message line missing, doubled, run into the
    // next, an extra "OK" (nine messages and the "OK" read as ten), one line short.
    void damagedMessagesReply_data()
    {
        // A whole reply counts ten lines, one for each message. Losing or joining a line gives 9,
        // an additional one gives 11, and the error text has to name the count found.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QStringLiteral("drop:rm:4") << QStringLiteral("9 lines");
        QTest::newRow("doubled") << QStringLiteral("double:rm:4") << QStringLiteral("11 lines");
        QTest::newRow("run together") << QStringLiteral("merge:rm:4") << QStringLiteral("9 lines");
        QTest::newRow("extra OK") << QStringLiteral("extra-ok:rm") << QStringLiteral("11 lines");
        QTest::newRow("one short") << QStringLiteral("short:rm") << QStringLiteral("9 lines");
    }
    // The reply is checked as a whole before any box is filled, because after a lost line all
    // later messages would land one box too early.
    void damagedMessagesReply()
    {
        QFETCH(QString, damage);
        QFETCH(QString, says);
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        // Ten different texts, so a message shifted by one place could not pass for the right one.
        for (int n = 0; n < 10; ++n)
            f.host->unit().named()["m" + QByteArray::number(n) + " "] = "Line " + QByteArray::number(n);
        f.logOn();
        for (QLineEdit* b : page.messageBoxes)
            b->setText(QStringLiteral("kept"));
        // Checked, so that a damage text the simulator does not take fails here and not further
        // down as a fault of the page.
        QVERIFY(f.host->unit().addDamage(damage));
        button(*f.form, "ReadMsgs")->click();
        for (QLineEdit* b : page.messageBoxes)
            QCOMPARE(b->text(), QStringLiteral("kept"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().contains(says), qPrintable(f.dialogs.messages.first()));
    }

    // The block is a row of two-digit values in the unit's hex. Boxes 0 to 6 are the first seven
    // pairs, box 7 (ring count) is the tenth and box 8 (no answer) the twelfth, so a box number is
    // not always a place in the block.
    void parameterWrite_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("start state") << 0 << "03"
                                     << "03" << QByteArray("03010503010014000002000?006>");
        // 40 is cut to the limit 35 = 2 * 16 + 3, which puts "23" in the tenth pair.
        QTest::newRow("ring count 40") << 7 << "40"
                                       << "35" << QByteArray("03010503010014000023000?006>");
        QTest::newRow("ring count 0") << 7 << "0"
                                      << "1" << QByteArray("03010503010014000001000?006>");
        // 10 is raised to the least value 15, sent as "0?". That is the value of the start state,
        // so the block equals the first row's.
        QTest::newRow("no answer 10") << 8 << "10"
                                      << "15" << QByteArray("03010503010014000002000?006>");
        // Within its range and kept: 45 = 2 * 16 + 13, and 13 is '=', so the seventh pair is "2=".
        QTest::newRow("LCD speed 45") << 6 << "45"
                                      << "45" << QByteArray("0301050301002=000002000?006>");
    }
    // One click writes the speed dials first and the parameter block after them. A value out of
    // range is corrected in the box too, so the page shows what was sent.
    void parameterWrite()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, block);
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        f.logOn();
        page.parameterBoxes.at(box)->setText(typed);
        f.host->clearLog();
        button(*f.form, "WrtPara")->click();
        QCOMPARE(page.parameterBoxes.at(box)->text(), shown);
        const QList<QByteArray> sent = f.commands();
        // Eight speed dials, each with a write and a read back, take places 0 to 15; the block
        // follows at 16 and its read back at 17.
        QCOMPARE(sent.at(0), framed("ws11234567890123456"));
        QCOMPARE(sent.at(16), framed("wp00" + block));
        QCOMPARE(sent.at(17), framed("rp00"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // All boxes are converted before the first command. Otherwise the speed dials, which go out
    // ahead of the block, would already be changed when the bad number is found.
    void parameterWriteStopsAtANonNumber()
    {
        UnitFixture f;
        f.logOn();
        f.form->systemPage()->parameterBoxes.at(1)->setText(QStringLiteral("x"));
        f.host->clearLog();
        button(*f.form, "WrtPara")->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("'x' is not a valid integer value")});
        QVERIFY(f.commands().isEmpty()); // checked before anything is sent
        QCOMPARE(f.form->statusText(), QStringLiteral("Done"));
    }

    // A single reply fills messages, parameters, switches, codes and speed dials. The values
    // differ from box to box, so a mix-up between two fields would show.
    void readAllFillsThePage()
    {
        UnitFixture f;
        sim::VardexUnit& unit = f.host->unit();
        for (int n = 0; n < 10; ++n)
            unit.named()["m" + QByteArray::number(n) + " "] = "Message " + QByteArray::number(n);
        // Bytes 1..16: 7, 2, 9, 4, 0, 3, 40, 0, 0, 5, 0, 30, flags 3, options 110.
        unit.named()["p00"] = "0702090400032800"
                              "0005001>036>0000";
        // Named in rising order, but the page shows p04 first and p01 last: codes 1, 2 and 3 end
        // up in the last three boxes.
        unit.named()["p01"] = "1>>>2>>>3>>>";
        unit.named()["p02"] = "4>>>5>>>6>>>";
        unit.named()["p04"] = "7>>>8>>>9>>>";
        // The unit counts speed dials from 1 and the page from 0, so s8 is checked in box 7 below.
        for (int n = 1; n <= 8; ++n)
            unit.named()["s" + QByteArray::number(n)] = "55" + QByteArray::number(n);
        f.logOn();
        f.form->systemPage()->findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
        SystemPage& page = *f.form->systemPage();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(page.messageBoxes.at(9)->text(), QStringLiteral("Message 9"));
        // The pairs "28" and "1>" are 2 * 16 + 8 = 40 and 1 * 16 + 14 = 30. The eighth, ninth and
        // eleventh pairs have no box and are passed over.
        QCOMPARE(texts(page.parameterBoxes), (QStringList{"7", "2", "9", "4", "0", "3", "40", "5", "30"}));
        QVERIFY(page.globalCodeBox()->isChecked());
        QVERIFY(page.corvo1Box()->isChecked());
        QList<bool> options;
        for (QCheckBox* b : page.optionBoxes)
            options.append(b->isChecked());
        // 110 is 01101110 in binary. The boxes take the lowest bit first: 0, 1, 1, 1, 0, 1, 1, 0.
        QCOMPARE(options, (QList<bool>{false, true, true, true, false, true, true, false}));
        QCOMPARE(texts(page.codeBoxes),
                 (QStringList{"7   ", "8   ", "9   ", "4   ", "5   ", "6   ", "1   ", "2   ", "3   "}));
        QCOMPARE(page.speedDialBoxes.at(7)->text(), QStringLiteral("558"));
        QCOMPARE(f.commands().count(framed("ra")), 1);
    }

    // All or nothing: the messages may have arrived whole, but one damaged line keeps the entire
    // reply off the page, so old and new values are never mixed.
    void readAllKeepsThePageOnADamagedLine11()
    {
        UnitFixture f;
        // A message the page would show if it took the good part of the reply; its box has to stay
        // empty.
        f.host->unit().named()["m0 "] = "Hello";
        f.logOn();
        SystemPage& page = *f.form->systemPage();
        page.codeBoxes.at(0)->setText(QStringLiteral("keep"));
        page.speedDialBoxes.at(0)->setText(QStringLiteral("keep"));
        f.host->unit().badSettingsLine = 11;
        const QString ringsBefore = page.parameterBoxes.at(7)->text();
        page.findChild<QPushButton*>(QStringLiteral("ReadAll"))->click();
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("The unit's reply was damaged (line 11): the boxes keep their values.")});
        QCOMPARE(page.messageBoxes.at(0)->text(), QString()); // nothing of the reply is taken
        QCOMPARE(page.parameterBoxes.at(7)->text(), ringsBefore);
        QCOMPARE(page.codeBoxes.at(0)->text(), QStringLiteral("keep"));
        QCOMPARE(page.speedDialBoxes.at(0)->text(), QStringLiteral("keep"));
        QVERIFY(f.form->action(QStringLiteral("SaveAs"))->isEnabled());
    }

    // The PIN is handled as text: "0042" is sent with its zeros. A PIN that is refused on the page
    // gives its message and sends nothing.
    void pinChange_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << ""
                               << "Must enter a number.\r\n   (16 digits max.)" << false;
        QTest::newRow("letters") << "12a4"
                                 << "Must be digits 0-9" << false;
        QTest::newRow("16 digits") << "1234567890123456"
                                   << "NEW PIN Programmed" << true;
        QTest::newRow("leading zeros") << "0042"
                                       << "NEW PIN Programmed" << true;
    }
    // Checks both ends of the link: the unit gets the real PIN, while the text that commandSent
    // gives out for display must not hold it.
    void pinChange()
    {
        QFETCH(QString, pin);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        UnitFixture f;
        f.logOn();
        f.host->clearLog();
        f.form->systemPage()->findChild<QLineEdit*>(QStringLiteral("NewPin"))->setText(pin);
        QStringList shown;
        QObject::connect(&f.form->link(), &DeviceLink::commandSent, [&](const QString& t) { shown.append(t); });
        button(*f.form, "Button1")->click();
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(!f.commands().isEmpty(), sent);
        if (sent) {
            QCOMPARE(f.commands().first(), framed("wp03" + pin.toLatin1()));
            QCOMPARE(f.commands().last(), framed("rp03"));
            QCOMPARE(f.host->unit().pin(), pin.toLatin1());
            // The PIN is looked for in the wp03 lines alone, since its digits could turn up in
            // another command by chance.
            for (const QString& s : shown)
                QVERIFY2(!s.startsWith(QLatin1String("wp03")) || !s.contains(pin), qPrintable(s));
        }
    }

    // Four refusals use up every try for the write. The page reports the failure, and the unit
    // goes on with its old PIN.
    void pinChangeRefused()
    {
        UnitFixture f;
        f.logOn();
        f.host->unit().errorWrites = 4;
        f.form->systemPage()->findChild<QLineEdit*>(QStringLiteral("NewPin"))->setText(QStringLiteral("4321"));
        button(*f.form, "Button1")->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("ERROR in Programming")});
        QCOMPARE(f.host->unit().pin(), QByteArray("1234"));
    }

    // Offsets of the record as the page fills it, and the round trip through a file.
    // The readable settings text: written, read back and written again gives the same text, for every
    // build; every setting is given, and nothing would change.
    void settingsTextRoundTrip_data()
    {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("V1.33") << &BuildProfile::v133();
        QTest::newRow("V1.32") << &BuildProfile::v132();
        QTest::newRow("V1.2.1") << &BuildProfile::v121();
    }
    void settingsTextRoundTrip()
    {
        QFETCH(const BuildProfile*, profile);
        UnitSettings v;
        // The forms a code can have: full, short, never set, blanks as read from the unit, and
        // leading zeros.
        v.codes = QStringList{"1234", "5", "", "9876", "    ", "42", "0000", "1", "12"};
        v.messages[0] = QStringLiteral("Welcome");
        v.messages[3] = QStringLiteral("Say \"hi\" \\ Zoë"); // a quote, a backslash and a letter above ASCII
        v.messages[9] = QStringLiteral("sixteen chars ok");
        v.parameters = QStringList{"03", "1", "99", "4", "0", "9", "7", "35", "15"};
        v.globalCode = true;
        // Set only where the build has this option. For other builds the text has no line for it,
        // so the value could not come back.
        v.corvo1 = profile->corvo1Option;
        v.options = {true, false, true, false, true, false, true, true};
        v.speedDials[0] = QStringLiteral("0123*4#p5");
        v.speedDials[7] = QStringLiteral("5550100");
        const QByteArray text = SettingsTextBytes(v, *profile);
        QStringList problems;
        const SettingsFile read = ParseSettingsText(text, *profile, UnitSettings{}, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Compares the texts, not the values: a number is written without its leading zero, so
        // "03" comes back as "3".
        QCOMPARE(SettingsTextBytes(read.values, *profile), text);
        // 9 codes, 10 messages, 9 parameters, the global code switch, 8 options and 8 speed dials
        // make 45; the corvo1 setting makes 46.
        QCOMPARE(read.given.size(), profile->corvo1Option ? 46 : 45);
        QVERIFY(SettingsChanges(v, read, *profile).isEmpty()); // "03" and 3 are one value
        QVERIFY(text.contains("# Run timer: minutes, 1 to 99.\nrun-timer = 3\n"));
        // A quote and a backslash inside a text are each written with a backslash before them, and
        // the file is UTF-8, where the ë takes two bytes.
        QVERIFY(text.contains("message-3 = \"Say \\\"hi\\\" \\\\ Zo\xC3\xAB\"\n"));
        QCOMPARE(text.contains("corvo1-compatibility"), profile->corvo1Option);
    }

    // Every line is checked before anything is used: each refusal names its line.
    void settingsTextRefusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        // The comment and the empty line count too, so the number matches what an editor shows.
        QTest::newRow("out of range") << QByteArray("# c\n\nrun-timer = 100\n")
                                      << "line 3: run-timer: \"100\" is not a whole number from 1 to 99";
        QTest::newRow("not a number") << QByteArray("lcd-speed = fast") << "line 1: lcd-speed: \"fast\" is not a whole number from 0 to 50";
        // The PIN is no part of the settings text, so a file cannot set it.
        QTest::newRow("unknown name") << QByteArray("pin = 1234") << "line 1: \"pin\" is no setting of this unit";
        QTest::newRow("no equals sign") << QByteArray("run-timer 3") << "line 1: cannot read \"run-timer 3\": a setting is name = value";
        // Windows line ends are accepted and do not disturb the count. The second line is refused,
        // and the message points back to the first.
        QTest::newRow("given twice") << QByteArray("mic-level = 1\r\nmic-level = 0\r\n") << "line 2: mic-level is given twice (first on line 1)";
        QTest::newRow("open quote") << QByteArray("message-1 = \"abc") << "line 1: message-1: the text has no closing quote";
        QTest::newRow("after the quote") << QByteArray("message-1 = \"abc\" x") << "line 1: message-1: something follows the closing quote";
        QTest::newRow("too long") << QByteArray("speed-dial-2 = \"12345678901234567\"")
                                  << "line 1: speed-dial-2: \"12345678901234567\" is 17 characters long; the unit holds 16";
        QTest::newRow("not in the code page") << QByteArray("message-0 = \"ok \xE2\x9C\x93\"")
                                              << "line 1: message-0: \"ok \u2713\" holds '\u2713', which the unit cannot show";
        // Stricter than typing in the box, where "12a" is cut to "12" without a word: a file is
        // refused instead.
        QTest::newRow("no gate code") << QByteArray("global-code-relay-1 = \"12a\"")
                                      << "line 1: global-code-relay-1: \"12a\" is no gate code: up to 4 digits, \"\" for none";
        QTest::newRow("neither yes nor no") << QByteArray("modem-enable = maybe") << "line 1: modem-enable: \"maybe\" is neither yes nor no";
    }
    // Exactly one problem is expected for each text, so a refusal that sets off a second message
    // fails as well. The returned settings are not looked at.
    void settingsTextRefusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        QStringList problems;
        ParseSettingsText(text, BuildProfile::v133(), UnitSettings{}, &problems);
        QCOMPARE(problems, QStringList{problem});
    }

    // A file that gives a few settings changes those and keeps the rest: only their parts are written.
    void settingsTextLeavesTheRest()
    {
        UnitSettings unit;
        unit.parameters = QStringList{"3", "1", "5", "3", "1", "0", "20", "2", "15"};
        unit.messages[4] = QStringLiteral("Old");
        QStringList problems;
        // Parsing starts from the unit's own values and replaces those the file names. A comment
        // may also follow a value on its line.
        const SettingsFile file = ParseSettingsText("# only these\nring-count = 30 # rings\nmessage-4 = \"New\"\n",
                                                    BuildProfile::v133(), unit, &problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(file.given, (QStringList{"ring-count", "message-4"}));
        QCOMPARE(file.values.parameters.at(kRingCountBox), QStringLiteral("30"));
        QCOMPARE(file.values.parameters.at(0), QStringLiteral("3"));
        const QList<SettingChange> changes = SettingsChanges(unit, file, BuildProfile::v133());
        QCOMPARE(changes.size(), 2);
        // Changes come in the order of the settings, not of the file: message-4 is first although
        // ring-count stood above it.
        QCOMPARE(changes.at(0).name, QStringLiteral("message-4"));
        QCOMPARE(changes.at(0).unit, QStringLiteral("\"Old\""));
        QCOMPARE(changes.at(0).file, QStringLiteral("\"New\""));
        const ChangedParts parts = ChangedSettingParts(changes);
        QCOMPARE(parts.codeRows, 0);
        // Messages are a bit mask, bit n for message n, so message 4 alone gives 16. The
        // parameters travel as one block and need just a yes or no.
        QCOMPARE(parts.messages, 1 << 4);
        QVERIFY(parts.parameters);
    }

    // The page's Export, Import and Compare with unit: an import with a bad line changes no box.
    void settingsTextOnThePage()
    {
        // Runs through the three buttons in turn with one file. Export and import need no logon;
        // the comparison does, as it reads the unit.
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        page.messageBoxes.at(1)->setText(QStringLiteral("Lobby"));
        page.parameterBoxes.at(0)->setText(QStringLiteral("12"));
        const QString file = f.folder.filePath(QStringLiteral("page.txt"));
        f.dialogs.fileNames = {file};
        button(*f.form, "SettingsExport")->click();
        QByteArray text = readAll(file);
        // The line break in front makes sure that a whole line matches and not the tail of another
        // one.
        QVERIFY(text.contains("\nmessage-1 = \"Lobby\"\n") && text.contains("\nrun-timer = 12\n"));

        // One bad line and one good one: if the good one were applied, box 1 would show "Hall".
        const QByteArray bad = QByteArray(text).replace("run-timer = 12", "run-timer = 0").replace("message-1 = \"Lobby\"", "message-1 = \"Hall\"");
        QVERIFY(writeAll(file, bad));
        f.dialogs.fileNames = {file};
        button(*f.form, "SettingsImport")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().contains(QLatin1String("run-timer: \"0\" is not a whole number from 1 to 99")),
                 qPrintable(f.dialogs.messages.first()));
        QCOMPARE(page.messageBoxes.at(1)->text(), QStringLiteral("Lobby"));

        QVERIFY(writeAll(file, "message-1 = \"Hall\"\nring-count = 9\n"));
        f.dialogs.fileNames = {file};
        button(*f.form, "SettingsImport")->click();
        // Still the one message from the refused import; the good import adds none.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(page.messageBoxes.at(1)->text(), QStringLiteral("Hall"));
        QCOMPARE(page.parameterBoxes.at(kRingCountBox)->text(), QStringLiteral("9"));
        QCOMPARE(page.parameterBoxes.at(0)->text(), QStringLiteral("12")); // left out: kept

        f.logOn();
        f.dialogs.messages.clear();
        button(*f.form, "SettingsCompare")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QString said = f.dialogs.messages.first();
        // The unit's side shows its start values, a run timer of 3 and a ring count of 2, the same
        // as in the block of parameterWrite.
        QVERIFY2(said.contains(QLatin1String("message-1: \"\" on the unit, \"Hall\" here")) &&
                     said.contains(QLatin1String("run-timer: 3 on the unit, 12 here")) &&
                     said.contains(QLatin1String("ring-count: 2 on the unit, 9 here")),
                 qPrintable(said));
        QCOMPARE(page.messageBoxes.at(1)->text(), QStringLiteral("Hall")); // the page is not filled by it
    }

    // The record is 388 bytes of fixed fields, each text with a length byte in front: 9 codes of 5
    // bytes from 0, 10 messages of 17 from 45, 8 parameters of 3 from 215, 3 reserved bytes at
    // 239, 8 options at 242, two switches at 250 and 251, and 8 speed dials of 17 from 252. These
    // offsets are the file format, so moving one makes saved files unreadable.
    void parameterRecordLayout()
    {
        UnitFixture f;
        SystemPage& page = *f.form->systemPage();
        page.codeBoxes.at(0)->setText(QStringLiteral("12"));
        page.messageBoxes.at(9)->setText(QStringLiteral("Last"));
        page.parameterBoxes.at(8)->setText(QStringLiteral("20"));
        page.globalCodeBox()->setChecked(true);
        page.corvo1Box()->setChecked(true);
        page.speedDialBoxes.at(7)->setText(QStringLiteral("99"));
        SystemControls& controls = *f.form->systemControls();
        // The record does not follow the boxes by itself: it has to be packed after the last
        // change and before its bytes are looked at.
        controls.PackParameterRecord();
        const QByteArray bytes = controls.record().bytes();
        QCOMPARE(bytes.size(), 388);
        // The literal is split after the length byte because a hex escape takes in all hex digits
        // that follow; in one piece the 1 and the 2 would become part of it.
        QCOMPARE(bytes.mid(0, 3), QByteArray("\x02"
                                             "12"));
        // The last message: 45 + 9 * 17 = 198.
        QCOMPARE(bytes.mid(198, 5), QByteArray("\x04"
                                               "Last"));
        QCOMPARE(bytes.mid(215, 3), QByteArray("\x02"
                                               "03"));
        // The ring count, box 7, has no field in the record, so box 8 is the eighth one: 215 + 7 *
        // 3 = 236.
        QCOMPARE(bytes.mid(236, 3), QByteArray("\x02"
                                               "20"));
        // The length is given because the bytes start with a zero, which would otherwise end the
        // text at once.
        QCOMPARE(bytes.mid(242, 8), QByteArray("\x00\x01\x01\x01\x00\x01\x01\x00", 8));
        QCOMPARE(bytes.at(250), '\x01');
        QCOMPARE(bytes.at(251), '\x01');
        // The last speed dial: 252 + 7 * 17 = 371, and its 17 bytes end the record at 388.
        QCOMPARE(bytes.mid(371, 3), QByteArray("\x02"
                                               "99"));

        // Save As and Open on the parameter page restore every box but the ring count.
        f.form->PbuttClick();
        const QString path = f.folder.filePath(QStringLiteral("page"));
        f.dialogs.fileNames = {path};
        f.form->action(QStringLiteral("SaveAs"))->trigger();
        QCOMPARE(f.dialogs.fileSpecs.last().defaultExtension, QStringLiteral("Sys"));
        QCOMPARE(f.dialogs.fileSpecs.last().proposedName, QStringLiteral("SysPara"));
        // The scripted name had no extension; the file is found with the default one added.
        QFile saved(path + QStringLiteral(".Sys"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        page.codeBoxes.at(0)->clear();
        // Stays at 9 after the Open below, since the file has no ring count to put back.
        page.parameterBoxes.at(7)->setText(QStringLiteral("9"));
        page.globalCodeBox()->setChecked(false);
        f.dialogs.fileNames = {path + QStringLiteral(".Sys")};
        f.form->action(QStringLiteral("FileOpen1"))->trigger();
        QCOMPARE(page.codeBoxes.at(0)->text(), QStringLiteral("12"));
        QCOMPARE(page.parameterBoxes.at(7)->text(), QStringLiteral("9"));
        QVERIFY(page.globalCodeBox()->isChecked());
        QCOMPARE(page.globalSwitchLabel()->text(), QStringLiteral("ON"));
    }

    // A file needs at least the 388 bytes of the record. A longer one loads and its tail is
    // ignored; a shorter one is refused whole.
    void parameterFileLengths_data()
    {
        QTest::addColumn<int>("fileLength");
        QTest::addColumn<bool>("loads");
        QTest::newRow("387 bytes refused") << 387 << false;
        QTest::newRow("400 bytes: the first 388") << 400 << true;
        QTest::newRow("empty") << 0 << false;
    }
    void parameterFileLengths()
    {
        QFETCH(int, fileLength);
        QFETCH(bool, loads);
        // There is no fixture here, so the test keeps its own scripted dialogs to catch the error
        // message.
        test::ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.sys"));
        QByteArray bytes(fileLength, '\0');
        // The empty file has to stay empty: replacing bytes in an empty array would make it
        // longer.
        if (fileLength > 20)
            bytes.replace(0, 5,
                          QByteArray("\x04"
                                     "4321"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ParameterRecord record;
        // A value that tells the two outcomes apart: a load replaces it with the file's "4321", a
        // refusal must leave it.
        record.setCode(0, QStringLiteral("1"));
        QCOMPARE(LoadParameterFile(record, path), loads);
        QCOMPARE(record.code(0), loads ? QStringLiteral("4321") : QStringLiteral("1"));
        QCOMPARE(dialogs.messages,
                 loads ? QStringList() : QStringList{QStringLiteral("Could not Load from file\r\n") + path});
    }

    // A length byte above its field's capacity never reads past the field: the text is cut.
    void damagedLengthByte()
    {
        QByteArray bytes(388, 'x');
        // Says 200 characters where a code has room for 4. Byte 45 below does the same for message
        // 0, one above its 16.
        bytes[0] = char(200);
        bytes[45] = char(17);
        ParameterRecord record;
        QVERIFY(record.setBytes(bytes));
        QCOMPARE(record.code(0), QStringLiteral("xxxx"));
        QCOMPARE(record.message(0), QString(16, QLatin1Char('x')));
        // The reserved bytes stay as read and are written back.
        record.setCode(0, QStringLiteral("1"));
        // Bytes 239 to 241 lie between the last parameter and the first option. Changing a code
        // must not clear them.
        QCOMPARE(record.bytes().mid(239, 3), QByteArray("xxx"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
