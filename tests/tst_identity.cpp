// A unit is known by what it holds, a site by its id: two units swapped behind one port path and sites whose
// names give the same folder, from outside (the built `vardex` against `vardex-sim`). The promise: no write,
// snapshot, backup or journal of one building ever reaches another's.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace blackbox;
using namespace vardex;

namespace {

// A building's list: `count` residents of one surname in the first slots.
QByteArray building(const QByteArray& surname, int count, int firstPhone)
{
    // A count of 0 gives just this header, which stands for a unit with no residents. Each row
    // keeps the same seven columns, so that tests can replace or append rows as plain text.
    QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
    for (int i = 0; i < count; ++i) {
        // For building("Alder", 6, 5550100) and i = 2 this gives "Alder 2,102,5550102,,,," and
        // then the address of slot 2. The four commas close the phone and the three empty codes,
        // so the address lands in the seventh column.
        csv += surname + ' ' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ',' +
               QByteArray::number(firstPhone + i) + ",,,," + slotAddressText(kFirstSlot + i * kSlotStep).toLatin1() + "\r\n";
    }
    return csv;
}

// A building whose `count` residents stand from the slot numbered `from` on.
QByteArray highSlots(const QByteArray& surname, int count, int from)
{
    // Same columns as building(), but rooms from 300 and phones from 5557000, so none of these
    // rows can be confused with one made there for the tests below.
    QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
    for (int i = 0; i < count; ++i) {
        // With from = 200 and i = 0 this is "Hayes 0,300,5557000" in slot 200. The phone is the
        // text 555 joined to 7000 + i, seven digits as long as i stays below 3000.
        csv += surname + ' ' + QByteArray::number(i) + ',' + QByteArray::number(300 + i) + ",555" +
               QByteArray::number(7000 + i) + ",,,," + slotAddressText(kFirstSlot + (from + i) * kSlotStep).toLatin1() + "\r\n";
    }
    return csv;
}

// Lists journals by wildcard, because a folder may hold more than one when two units have been
// behind the same port. A folder that does not exist gives an empty list, the same as one without
// journals, so a test first checks for one journal before it relies on none being left.
QStringList journalsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("unfinished-upload*.json")}, QDir::Files);
}

} // namespace

// QtTest runs each private slot as a test, and those ending in _data only to supply rows. Every
// test makes its own temporary home, so tests share no sites, backups or journals and may run in
// any order or alone. A failed QVERIFY or QCOMPARE returns from the slot at once, and the local
// Sim objects end with it.
class IdentityTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Runs `vardex` with this test's own backups and sites.
    Run vardex(const QString& home, const QStringList& args, const QByteArray& input = {})
    {
        // The three variables keep all stored state under the given home. Runs with the same home
        // see each other's journals, snapshots and sites, which is how a later resume finds an
        // earlier cut upload; runs with another home see nothing of it.
        return runVardex(args, input,
                         {QStringLiteral("VARDEX_BACKUP_DIR=") + home + QStringLiteral("/backups"),
                          QStringLiteral("VARDEX_DATABASE=") + home + QStringLiteral("/sites.sqlite"),
                          QStringLiteral("VARDEX_CONFIG_DIR=") + home + QStringLiteral("/config")});
    }

private slots:
    // Unit A's sync is cut; unit B is put behind the same port. resume refuses B (its own status, a line
    // naming both) and writes nothing; B's own sync leaves A's journal; A back, resume finishes it.
    void resumeRefusesAnotherUnit()
    {
        QTemporaryDir home;
        // One link path is used for both units in turn. Since the port stays the same, only the
        // content of the unit can tell the program which of the two it is talking to.
        const QString port = home.filePath(QStringLiteral("ttyGate"));
        const QString aList = home.filePath(QStringLiteral("alder.csv"));
        const QString bList = home.filePath(QStringLiteral("birch.csv"));
        QVERIFY(writeAll(aList, building("Alder", 6, 5550100)));
        QVERIFY(writeAll(bList, building("Birch", 6, 5550200)));
        // A's new list: its six moved about, one phone changed, three newcomers.
        QByteArray aNew = building("Alder", 6, 5550100);
        // Name, room and phone are matched together so that only this one row changes. The phone
        // 5557777 occurs nowhere else in the lists, which lets the end of the test prove that the
        // change arrived.
        aNew.replace("Alder 2,102,5550102", "Alder 2,102,5557777");
        // The newcomers have an empty address column, so the program has to choose slots for them.
        // Six residents and three newcomers make the nine slots expected at the end.
        aNew += "Newcomer 1,201,5551201,,,,\r\nNewcomer 2,202,5551202,,,,\r\nNewcomer 3,203,5551203,,,,\r\n";
        const QString aNewList = home.filePath(QStringLiteral("alder-new.csv"));
        QVERIFY(writeAll(aNewList, aNew));
        const QStringList logOn{QStringLiteral("--port"), port, QStringLiteral("--pin"), QStringLiteral("1234")};
        // Without a site, the backup folder is expected to be named after the last part of the
        // port path. A and B therefore share this folder, and the journal counts below cover both
        // units.
        const QString folder = home.filePath(QStringLiteral("backups/ttyGate"));

        QByteArray aState;
        {
            // The new list differs from the unit in four rows, one phone and three newcomers, so a
            // cut at 2 falls inside the upload. The transfer status and the single journal confirm
            // that it was left unfinished.
            Sim a({QStringLiteral("--load"), aList, QStringLiteral("--link"), port, QStringLiteral("--cut-writes"),
                   QStringLiteral("2")});
            const Run cut = vardex(home.path(), logOn + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), aNewList});
            QVERIFY2(cut.status == int(kCliTransfer), cut.err.constData());
            // The state has to be taken before the block ends, because the Sim is destroyed there.
            // It holds the half-finished upload, and the unit that comes back later must start
            // from exactly that and not from the first list.
            aState = a.state();
        }
        QCOMPARE(journalsIn(folder).size(), 1);
        const QString aStateFile = home.filePath(QStringLiteral("alder-unit.txt"));
        QVERIFY(writeAll(aStateFile, aState));

        {
            // A's Sim ended with the block above, so the link path is free for B. Keeping both
            // alive would have two units claiming one port.
            Sim b({QStringLiteral("--load"), bList, QStringLiteral("--link"), port});
            const Run resume = vardex(home.path(), logOn + QStringList{QStringLiteral("--yes"), QStringLiteral("resume")});
            QVERIFY2(resume.status == int(kCliOtherUnit), resume.err.constData());
            // The line count is checked before first() is called: a failed QCOMPARE returns, so
            // first() is never reached on an empty list.
            QCOMPARE(resume.errorLines().size(), 1);
            QVERIFY2(resume.errorLines().first().contains("is not the one the upload to ttyGate"), resume.err.constData());
            // A refused resume must leave the journal in place, or A could not be finished when it
            // comes back.
            QCOMPARE(journalsIn(folder).size(), 1);

            // The note at log-on says the journal is another unit's; B's own sync ends B's journal only.
            QByteArray bNew = building("Birch", 6, 5550200) + "Birch 6,106,5550206,,,,\r\n";
            QVERIFY(writeAll(home.filePath(QStringLiteral("birch-new.csv")), bNew));
            // B syncs through the folder that still holds A's journal, so the program has to keep
            // two uploads apart there, by unit and not by port.
            const Run sync = vardex(home.path(), logOn + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"),
                                                                     home.filePath(QStringLiteral("birch-new.csv"))});
            QVERIFY2(sync.status == int(kCliOk), sync.err.constData());
            QVERIFY2(sync.err.contains("Note: The unit on ") && sync.err.contains("Its journal is kept for that unit."),
                     sync.err.constData());
            // The usual hint to run resume must be missing here, as the only journal present
            // belongs to A and would be refused again on this unit.
            QVERIFY2(!sync.err.contains("vardex resume finishes it"), sync.err.constData());
            // Two journals would mean that B's finished sync left its own behind; none would mean
            // that it took A's for its own and removed or replaced it.
            QCOMPARE(journalsIn(folder).size(), 1);
            // The variable is not called slots because Qt defines that word as a macro, used in
            // this class for its private slots section.
            const QList<QByteArray> unitSlots = b.stateLines("slot");
            // Six loaded residents and Birch 6. A row of A's upload written here would raise the
            // count or fail the name check below.
            QCOMPARE(unitSlots.size(), 7);
            for (const QByteArray& slot : unitSlots)
                QVERIFY2(slot.contains("Birch"), slot.constData());
        }

        // A returns from the saved state, without a cut this time, so the resume can run to its
        // end.
        Sim a({QStringLiteral("--state"), aStateFile, QStringLiteral("--link"), port});
        const Run resume = vardex(home.path(), logOn + QStringList{QStringLiteral("--yes"), QStringLiteral("resume")});
        QVERIFY2(resume.status == int(kCliOk), resume.err.constData());
        QVERIFY(journalsIn(folder).isEmpty());
        const QList<QByteArray> unitSlots = a.stateLines("slot");
        // Nine is six Alders and three newcomers. A resume that placed an already written newcomer
        // a second time would give more, and one that skipped a record would give fewer.
        QCOMPARE(unitSlots.size(), 9);
        QVERIFY(unitSlots.join('\n').contains("5557777"));
        for (const QByteArray& slot : unitSlots)
            QVERIFY2(slot.contains("Alder") || slot.contains("Newcomer"), slot.constData());
    }

    // A cut upload's unit is told only by slots that can tell: one the upload wrote holds what was written,
    // and one that may be empty tells nothing when it is. An erased, an empty unit, or one whose residents
    // stand elsewhere is not taken for the journal's: refused (12, one line) with nothing written, unless the
    // user says --this-unit.
    void resumeTellsTheUnitOnlyFromSlotsThatTell_data()
    {
        // QtTest calls this slot first and then runs the test of the same name once for each row.
        // The column names and types must match the QFETCH lines there, or the test aborts.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("addresses"); // the list keeps its slots (a backup) or has none (a spreadsheet)
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QByteArray>("other"); // the unit put behind the port
        QTest::addColumn<QByteArray>("said");
        // These twenty stand in slots 200 to 219, while the forty Alders of the list fill slots 0
        // to 39 when their addresses are kept. No slot is in both, so the residents found say
        // nothing about the first slots.
        const QByteArray high = highSlots("Hayes", 20, 200);
        // Birch's twelve stand in slots 0 to 11, inside the range of the Alder list. Slots written
        // before the cut hold someone else here, which proves another unit; in the remaining rows
        // nothing was written before the cut, so there is no such proof.
        QTest::newRow("restore cut after 4, another building") << "restore" << true << 4 << building("Birch", 12, 5550200)
                                                               << QByteArray("is not the one");
        QTest::newRow("restore cut after the erase, an empty unit") << "restore" << true << 0 << QByteArray()
                                                                    << QByteArray("cannot be told");
        QTest::newRow("sync filling an empty unit, an empty unit") << "sync" << false << 0 << QByteArray()
                                                                   << QByteArray("cannot be told");
        QTest::newRow("sync filling an empty unit, residents in high slots") << "sync" << false << 0 << high
                                                                            << QByteArray("cannot be told");
        QTest::newRow("restore cut after the erase, residents in high slots") << "restore" << true << 0 << high
                                                                              << QByteArray("cannot be told");
    }
    void resumeTellsTheUnitOnlyFromSlotsThatTell()
    {
        QFETCH(QString, command);
        QFETCH(bool, addresses);
        QFETCH(int, cutAfter);
        QFETCH(QByteArray, other);
        QFETCH(QByteArray, said);
        QTemporaryDir home;
        const QString port = home.filePath(QStringLiteral("ttyGate"));
        QByteArray list = building("Alder", 40, 5550100);
        // The pattern takes the three hex digits between the last comma and the line end, so a row
        // ending in ",,,,1A0" ends in ",,,,". The header is untouched, since "Addr" is four
        // characters long and not hex.
        if (!addresses) // a spreadsheet's list: every slot left empty
            list = QString::fromLatin1(list)
                       .replace(QRegularExpression(QStringLiteral(",[0-9A-F]{3}\r\n")), QStringLiteral(",\r\n"))
                       .toLatin1();
        const QString aList = home.filePath(QStringLiteral("alder.csv"));
        QVERIFY(writeAll(aList, list));
        const QString empty = home.filePath(QStringLiteral("empty.csv"));
        QVERIFY(writeAll(empty, building("None", 0, 0)));
        const QStringList logOn{QStringLiteral("--port"), port, QStringLiteral("--pin"), QStringLiteral("1234"),
                                QStringLiteral("--yes")};
        const QString folder = home.filePath(QStringLiteral("backups/ttyGate"));
        {
            // The unit starts empty for both commands. With a cut after 0 it stays empty, so the
            // journal has no written slot by which a unit could be recognised later.
            Sim a({QStringLiteral("--load"), empty, QStringLiteral("--link"), port, QStringLiteral("--cut-writes"),
                   QString::number(cutAfter)});
            const Run cut = vardex(home.path(), logOn + QStringList{command, aList});
            QVERIFY2(cut.status == int(kCliTransfer), cut.err.constData());
            // Only restore erases the unit first, so only there does the user have to be told that
            // the old content is gone.
            if (command == QLatin1String("restore")) { // the line says what the erase left and how to finish
                QVERIFY2(cut.err.contains("The unit was erased and now holds") && cut.err.contains("vardex resume"),
                         cut.err.constData());
            }
        }
        QCOMPARE(journalsIn(folder).size(), 1);

        const QString bList = home.filePath(QStringLiteral("other.csv"));
        // An empty value in the row stands for a unit without residents. It is turned into a list
        // with just the header, so that the simulator still has a proper file to load.
        QVERIFY(writeAll(bList, other.isEmpty() ? building("None", 0, 0) : other));
        const QString bState = home.filePath(QStringLiteral("other-unit.txt"));
        {
            Sim b({QStringLiteral("--load"), bList, QStringLiteral("--link"), port});
            const Run refused = vardex(home.path(), logOn + QStringList{QStringLiteral("resume")});
            QVERIFY2(refused.status == int(kCliOtherUnit), refused.err.constData());
            QCOMPARE(refused.errorLines().size(), 1);
            QVERIFY2(refused.errorLines().first().contains(said), refused.err.constData());
            // The override is offered exactly when the unit cannot be told. When the content
            // proves that it is another unit, the line must not suggest a way past the refusal.
            QCOMPARE(refused.errorLines().first().contains("--this-unit"), said == "cannot be told");
            const QByteArray state = b.state();
            // The commands the unit received are checked as well as its state, because a write
            // that happens to leave the same content would not show in the state.
            for (const QByteArray& c : b.commands())
                QVERIFY2(!c.startsWith('w') && !c.startsWith("f5a"), c.constData());
            // Each line ends in CRLF and one of them is the header: the Birch list has 13 line
            // ends, so 12 slots, and the Hayes list 21, so 20. An empty value has no header to
            // subtract and gives 0.
            QCOMPARE(b.stateLines("slot").size(), other.count("\r\n") - qsizetype(other.isEmpty() ? 0 : 1));
            QVERIFY(!state.contains("Alder"));
            QCOMPARE(journalsIn(folder).size(), 1);
            // Saved while this Sim still runs, so that the next one shows the same unit to the
            // second resume.
            QVERIFY(writeAll(bState, state));
        }
        // A unit proven to be another ends its row here; the override is tried only where the
        // program could not decide.
        if (said != "cannot be told")
            return;
        // The user who knows it is that unit says so.
        Sim b({QStringLiteral("--state"), bState, QStringLiteral("--link"), port});
        const Run told = vardex(home.path(), logOn + QStringList{QStringLiteral("resume"), QStringLiteral("--this-unit")});
        QVERIFY2(told.status == int(kCliOk), told.err.constData());
        // Only the Alder names are looked for and the slots are not counted, because in the rows
        // with high slots the unit already held twenty residents of its own.
        const QByteArray held = b.stateLines("slot").join('\n');
        for (int i = 0; i < 40; ++i)
            QVERIFY2(held.contains("Alder " + QByteArray::number(i)), held.constData());
        // With the upload finished under the override, its journal must be gone, just as after an
        // ordinary resume.
        QVERIFY(journalsIn(folder).isEmpty());
    }

    // A spreadsheet's list (no slots) changes one resident's phone and the unit refuses that write (every try)
    // but takes the next: the resident stays once, as before, never blanked; once more, once, as meant.
    void refusedWritesLoseNoResident()
    {
        QTemporaryDir home;
        const QString port = home.filePath(QStringLiteral("ttyGate"));
        const QString unitList = home.filePath(QStringLiteral("unit.csv"));
        QVERIFY(writeAll(unitList, building("Ames", 3, 5550100)));
        QByteArray sheet = building("Ames", 3, 5550100);
        sheet.replace("Ames 0,100,5550100", "Ames 0,100,5559999");
        // With the addresses removed, the program has to match residents to slots by itself. That
        // is the case where a changed resident could be written to a new slot and the old one
        // blanked, and where the order of the two decides whether a refused write loses someone.
        sheet = QString::fromLatin1(sheet)
                    .replace(QRegularExpression(QStringLiteral(",[0-9A-F]{3}\r\n")), QStringLiteral(",\r\n"))
                    .toLatin1();
        const QString list = home.filePath(QStringLiteral("sheet.csv"));
        QVERIFY(writeAll(list, sheet));
        const QStringList sync{QStringLiteral("--port"), port, QStringLiteral("--pin"), QStringLiteral("1234"),
                               QStringLiteral("--yes"), QStringLiteral("sync"), list};
        const QString state = home.filePath(QStringLiteral("state.txt"));
        {
            // The simulator refuses writes in this first run only. The second Sim below is started
            // without the option, so the same sync can then succeed.
            Sim unit({QStringLiteral("--load"), unitList, QStringLiteral("--link"), port, QStringLiteral("--error-writes"),
                      QStringLiteral("15")});
            const Run refused = vardex(home.path(), sync);
            QVERIFY2(refused.status == int(kCliTransfer), refused.err.constData());
            const QByteArray held = unit.state();
            // A count of 0 would mean that the old entry was blanked although the new one was
            // refused, and 2 that a second copy was written beside it. With three residents no
            // other name begins with "Ames 0", so the count is exact.
            QCOMPARE(held.count("Ames 0"), 1);
            // The old phone must still be there, since the write that carried 5559999 was refused.
            QVERIFY(held.contains("5550100"));
            QCOMPARE(unit.stateLines("slot").size(), 3);
            QVERIFY(writeAll(state, held));
        }
        Sim unit({QStringLiteral("--state"), state, QStringLiteral("--link"), port});
        // The same arguments are run again on the state that the refused run left, which shows
        // that simply repeating the sync is enough to recover.
        const Run synced = vardex(home.path(), sync);
        QVERIFY2(synced.status == int(kCliOk), synced.err.constData());
        const QByteArray held = unit.stateLines("slot").join('\n');
        QCOMPARE(held.count("Ames 0"), 1);
        QVERIFY(held.contains("5559999") && !held.contains("5550100"));
        // join() puts a line break only between the slots, so three slots have two breaks and the
        // sum is 3. The changed resident has replaced the old entry and not been added to it.
        QCOMPARE(held.count('\n') + 1, 3);
    }

    // --site with another building behind the site's port: refused before anything is stored, naming the
    // site the unit looks like. A site with no list yet takes the unit it meets.
    void siteRefusesAnotherBuilding()
    {
        QTemporaryDir home;
        const QString xPort = home.filePath(QStringLiteral("ttyX"));
        const QString yPort = home.filePath(QStringLiteral("ttyY"));
        const QString xList = home.filePath(QStringLiteral("x.csv"));
        const QString yList = home.filePath(QStringLiteral("y.csv"));
        QVERIFY(writeAll(xList, building("Xavier", 8, 5550300)));
        QVERIFY(writeAll(yList, building("Yates", 8, 5550400)));
        const QStringList pin{QStringLiteral("--pin"), QStringLiteral("1234")};
        for (const auto& [name, port] : {std::pair{QStringLiteral("Bldg X"), xPort}, std::pair{QStringLiteral("Bldg Y"), yPort}})
            QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("add"), name, QStringLiteral("--port"), port}).status,
                     int(kCliOk));
        {
            // Both units are up at once on their own ports, so that each site can store its first
            // list. These stored lists are what the swapped unit is compared with later, and they
            // let the refusal name the other site.
            Sim x({QStringLiteral("--load"), xList, QStringLiteral("--link"), xPort});
            Sim y({QStringLiteral("--load"), yList, QStringLiteral("--link"), yPort});
            for (const QString& site : {QStringLiteral("Bldg X"), QStringLiteral("Bldg Y")}) {
                const Run first = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), site, QStringLiteral("backup"),
                                                                        home.filePath(QStringLiteral("first.csv"))});
                QVERIFY2(first.status == int(kCliOk), first.err.constData());
            }
        }
        // Y's unit is now on X's port.
        Sim y({QStringLiteral("--load"), yList, QStringLiteral("--link"), xPort});
        // The file must not exist beforehand, because its absence afterwards is the proof that the
        // refused backup wrote nothing to it.
        const QString out = home.filePath(QStringLiteral("wrong.csv"));
        const Run wrong = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), QStringLiteral("Bldg X"),
                                                                QStringLiteral("backup"), out});
        QVERIFY2(wrong.status == int(kCliOtherUnit), wrong.err.constData());
        QCOMPARE(wrong.errorLines().size(), 1);
        QVERIFY2(wrong.errorLines().first().contains("does not look like the site \"Bldg X\"") &&
                     wrong.errorLines().first().contains("it looks like \"Bldg Y\""),
                 wrong.err.constData());
        QVERIFY(!QFileInfo::exists(out));
        const Run history = vardex(home.path(), {QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"),
                                                 QStringLiteral("Bldg X")});
        // One entry is the first backup, made with the right unit. A second would mean that Y's
        // list was filed under X. Output that is not JSON gives an empty array and so fails here
        // too.
        QCOMPARE(QJsonDocument::fromJson(history.out).array().size(), 1);
        for (const QByteArray& c : y.commands())
            QVERIFY2(!c.startsWith('w') && !c.startsWith('d'), c.constData());
    }

    // A site whose history cannot be read is not taken as a new one: the unit it meets is unknown, and a
    // restore under it is refused (11, one line) before anything is erased or written.
    void siteWhoseHistoryCannotBeReadTakesNoUnit_data()
    {
        // Both rows make the history fail to load in a different way. The program must not mistake
        // either failure for an empty history, because a site without a list accepts whatever unit
        // it meets.
        QTest::addColumn<bool>("locked"); // another program holds the database; else its snapshots are unreadable
        QTest::newRow("snapshots unreadable") << false;
        QTest::newRow("locked by another program") << true;
    }
    void siteWhoseHistoryCannotBeReadTakesNoUnit()
    {
        QFETCH(bool, locked);
        QTemporaryDir home;
        const QString xPort = home.filePath(QStringLiteral("ttyX"));
        const QString xList = home.filePath(QStringLiteral("x.csv"));
        const QString yList = home.filePath(QStringLiteral("y.csv"));
        QVERIFY(writeAll(xList, building("Xavier", 8, 5550300)));
        QVERIFY(writeAll(yList, building("Yates", 8, 5550400)));
        const QStringList pin{QStringLiteral("--pin"), QStringLiteral("1234")};
        QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Bldg X"),
                                      QStringLiteral("--port"), xPort})
                     .status,
                 int(kCliOk));
        {
            // This backup gives the site a snapshot, so it is no longer new and a later unit has
            // to be compared with something.
            Sim x({QStringLiteral("--load"), xList, QStringLiteral("--link"), xPort});
            const Run first = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), QStringLiteral("Bldg X"),
                                                                    QStringLiteral("backup"),
                                                                    home.filePath(QStringLiteral("first.csv"))});
            QVERIFY2(first.status == int(kCliOk), first.err.constData());
        }
        // A connection name of its own lets the code below fetch, close and remove exactly this
        // connection.
        const QString connection = QStringLiteral("other-program");
        {
            // The inner block ends the handle and the query, which must be gone before
            // removeDatabase() is called. The connection itself stays open under its name, so an
            // exclusive transaction begun here is still held while vardex runs.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(home.filePath(QStringLiteral("sites.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The exclusive transaction keeps the database locked until the connection closes.
            // Renaming the table leaves its rows intact but makes any query on "snapshots" fail.
            QVERIFY(q.exec(locked ? QStringLiteral("BEGIN EXCLUSIVE")
                                  : QStringLiteral("ALTER TABLE snapshots RENAME TO snapshots_away")));
        }
        const QString list = home.filePath(QStringLiteral("new.csv"));
        QVERIFY(writeAll(list, building("Xavier", 10, 5550300)));
        // Another building behind the site's port.
        Sim y({QStringLiteral("--load"), yList, QStringLiteral("--link"), xPort});
        // A restore is used because it erases the unit first, so a wrong acceptance here would
        // cost the other building its whole list.
        const Run refused = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), QStringLiteral("Bldg X"),
                                                                  QStringLiteral("--yes"), QStringLiteral("restore"), list});
        // Closing ends the open transaction and its lock. This comes before the checks because a
        // failed check returns, and the next row would then find the connection name still
        // registered.
        QSqlDatabase::database(connection).close();
        QSqlDatabase::removeDatabase(connection);
        QVERIFY2(refused.status == int(kCliDatabase), refused.err.constData());
        QCOMPARE(refused.errorLines().size(), 1);
        for (const QByteArray& c : y.commands())
            QVERIFY2(!c.startsWith('w') && !c.startsWith("f5a"), c.constData());
        const QList<QByteArray> held = y.stateLines("slot");
        // Yates had eight residents and the refused list has ten, so the count as well as the
        // names would show a restore that went through.
        QCOMPARE(held.size(), 8);
        for (const QByteArray& slot : held)
            QVERIFY2(slot.contains("Yates"), slot.constData());
    }

    // "Elm Court", "Elm.Court" and "Elm_Court" are three sites with three folders; one removed and added again
    // under its name starts with nothing of the old one's, and its removal says the upload was unfinished.
    void sitesWithCollidingNames()
    {
        QTemporaryDir home;
        const QStringList names{QStringLiteral("Elm Court"), QStringLiteral("Elm.Court"), QStringLiteral("Elm_Court")};
        const QStringList pin{QStringLiteral("--pin"), QStringLiteral("1234")};
        QList<QString> ports;
        for (int i = 0; i < names.size(); ++i) {
            ports.append(home.filePath(QStringLiteral("tty%1").arg(i)));
            QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("add"), names.at(i), QStringLiteral("--port"),
                                          ports.at(i)}).status,
                     int(kCliOk));
            // The lists differ in surname, length and phones: Elm0 has 3 residents from 5550500,
            // Elm1 has 4 from 5550600 and Elm2 has 5 from 5550700. Backups of different units can
            // therefore never be equal.
            QVERIFY(writeAll(home.filePath(QStringLiteral("list%1.csv").arg(i)),
                             building(QByteArray("Elm") + QByteArray::number(i), 3 + i, 5550500 + 100 * i)));
        }
        // The units are held by pointer so that the first can be replaced later by one that cuts
        // its writes, while the other two keep running.
        std::vector<std::unique_ptr<Sim>> units;
        for (int i = 0; i < names.size(); ++i) {
            // The list is spelled out as a QStringList because make_unique cannot deduce a type
            // from bare braces.
            units.push_back(std::make_unique<Sim>(QStringList{QStringLiteral("--load"), home.filePath(QStringLiteral("list%1.csv").arg(i)),
                                                              QStringLiteral("--link"), ports.at(i)}));
        }
        const QString into = home.filePath(QStringLiteral("all"));
        QVERIFY(QDir().mkpath(into));
        const Run all = vardex(home.path(), pin + QStringList{QStringLiteral("site"), QStringLiteral("backup"),
                                                              QStringLiteral("--all"), QStringLiteral("--into"), into});
        QVERIFY2(all.status == int(kCliOk), all.err.constData());
        const QStringList files = QDir(into).entryList(QDir::Files);
        // Two names that gave the same file name would overwrite each other and leave fewer than
        // three files.
        QCOMPARE(files.size(), 3);
        QSet<QByteArray> contents;
        for (const QString& f : files)
            contents.insert(readAll(QDir(into).filePath(f)));
        // Three files alone would not show that each holds its own unit. Equal contents collapse
        // in the set, so a unit saved under two names would give 2 here.
        QCOMPARE(contents.size(), 3);
        const QStringList folders = QDir(home.filePath(QStringLiteral("backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // The run also keeps a backup folder for each site. Names that differ only in a space, a
        // dot or an underscore must not end up in one folder, or their journals would mix.
        QCOMPARE(folders.size(), 3);

        // A sync of "Elm Court" cut: only its own folder holds the journal, and its removal says so.
        units[0] = std::make_unique<Sim>(QStringList{QStringLiteral("--load"), home.filePath(QStringLiteral("list0.csv")),
                                                     QStringLiteral("--link"), ports.at(0), QStringLiteral("--cut-writes"),
                                                     QStringLiteral("1")});
        // The list keeps the three residents as they are and adds two newcomers, so a cut at 1
        // falls between the two. The removal message below is expected to name record 1 for the
        // same reason.
        QVERIFY(writeAll(home.filePath(QStringLiteral("longer.csv")), building("Elm0", 3, 5550500) +
                                                                          "Newcomer 1,301,5551301,,,,\r\nNewcomer 2,302,5551302,,,,\r\n"));
        const Run cut = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), names.at(0), QStringLiteral("--yes"),
                                                              QStringLiteral("sync"), home.filePath(QStringLiteral("longer.csv"))});
        QVERIFY2(cut.status == int(kCliTransfer), cut.err.constData());
        const Run listed = vardex(home.path(), {QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("list")});
        int unfinished = 0;
        for (const QJsonValue& v : QJsonDocument::fromJson(listed.out).array()) {
            // Each site marked as unfinished must be the first one. The count after the loop is
            // needed as well, because with no site marked the name check would never run.
            if (v.toObject().value(QStringLiteral("unfinishedUpload")).toBool()) {
                ++unfinished;
                QCOMPARE(v.toObject().value(QStringLiteral("name")).toString(), names.at(0));
            }
        }
        QCOMPARE(unfinished, 1);
        const Run removed = vardex(home.path(), {QStringLiteral("--yes"), QStringLiteral("site"), QStringLiteral("remove"), names.at(0)});
        QVERIFY2(removed.status == int(kCliOk), removed.err.constData());
        QVERIFY2(removed.err.contains("was cut at record 1 of") && removed.err.contains("Its backups are kept in"),
                 removed.err.constData());
        // Name and port are the same as before, so only the id tells the new site from the removed
        // one, whose folder and journal still exist.
        QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("add"), names.at(0), QStringLiteral("--port"),
                                      ports.at(0)}).status,
                 int(kCliOk));
        const Run shown = vardex(home.path(), {QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("show"), names.at(0)});
        QCOMPARE(QJsonDocument::fromJson(shown.out).object().value(QStringLiteral("unfinishedUpload")).toBool(), false);
        const Run resume = vardex(home.path(), pin + QStringList{QStringLiteral("--site"), names.at(0), QStringLiteral("--yes"),
                                                                 QStringLiteral("resume")});
        // Having nothing to resume is a success and not an error. If the new site had taken over
        // the old journal, this run would have tried to finish that upload instead.
        QVERIFY2(resume.status == int(kCliOk), resume.err.constData());
        QVERIFY2(resume.out.contains("No upload to Elm Court is unfinished."), resume.out.constData());
    }

    // site edit changes the name, port and note and keeps the history (filed by id); a name another site has,
    // or a site that is not there, is refused with one line.
    void siteEditKeepsTheHistory()
    {
        QTemporaryDir home;
        const QString port = home.filePath(QStringLiteral("ttyOak"));
        const QStringList pin{QStringLiteral("--pin"), QStringLiteral("1234")};
        QVERIFY(writeAll(home.filePath(QStringLiteral("oak.csv")), building("Oak", 4, 5550600)));
        Sim oak({QStringLiteral("--load"), home.filePath(QStringLiteral("oak.csv")), QStringLiteral("--link"), port});
        // Two sites may share one port; only their names have to differ. Pine never makes a backup
        // here, which the folder count below relies on.
        for (const char* name : {"Oak", "Pine"})
            QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("add"), QString::fromLatin1(name),
                                          QStringLiteral("--port"), port}).status,
                     int(kCliOk));
        QCOMPARE(vardex(home.path(), pin + QStringList{QStringLiteral("--site"), QStringLiteral("Oak"), QStringLiteral("backup"),
                                                       home.filePath(QStringLiteral("o.csv"))}).status,
                 int(kCliOk));
        const Run renamed = vardex(home.path(), {QStringLiteral("site"), QStringLiteral("edit"), QStringLiteral("Oak"),
                                                 QStringLiteral("--name"), QStringLiteral("Oak Lodge"), QStringLiteral("--note"),
                                                 QStringLiteral("3 Oak Rd")});
        QVERIFY2(renamed.status == int(kCliOk), renamed.err.constData());
        const Run history = vardex(home.path(), {QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"),
                                                 QStringLiteral("Oak Lodge")});
        // The one backup was made under the name Oak and is now found under Oak Lodge, so the
        // history follows the site through the rename.
        QCOMPARE(QJsonDocument::fromJson(history.out).array().size(), 1);
        const Run shown = vardex(home.path(), {QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("show"),
                                               QStringLiteral("Oak Lodge")});
        QCOMPARE(QJsonDocument::fromJson(shown.out).object().value(QStringLiteral("note")).toString(), QStringLiteral("3 Oak Rd"));
        // The renamed site still works its unit, its backups in the same folder.
        QCOMPARE(vardex(home.path(), pin + QStringList{QStringLiteral("--site"), QStringLiteral("Oak Lodge"), QStringLiteral("backup"),
                                                       home.filePath(QStringLiteral("o2.csv"))}).status,
                 int(kCliOk));
        // Two backups were made, one before and one after the rename. A folder chosen by the
        // current name would give 2 here.
        QCOMPARE(QDir(home.filePath(QStringLiteral("backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        // The name is taken in other letter case, "OAK LODGE" against "Oak Lodge", so names that
        // differ only in case count as the same.
        const Run taken = vardex(home.path(), {QStringLiteral("site"), QStringLiteral("edit"), QStringLiteral("Pine"),
                                               QStringLiteral("--name"), QStringLiteral("OAK LODGE")});
        QCOMPARE(taken.status, int(kCliFile));
        QCOMPARE(taken.errorLines().size(), 1);
        QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("edit"), QStringLiteral("Nowhere"),
                                      QStringLiteral("--note"), QStringLiteral("x")}).status,
                 int(kCliFile));
        // The site exists, but no new name, port or note is given. That is a mistake in the
        // command line, so it has another status than the two refusals above.
        QCOMPARE(vardex(home.path(), {QStringLiteral("site"), QStringLiteral("edit"), QStringLiteral("Pine")}).status,
                 int(kCliUsage));
    }
};

// Supplies main(), which runs the slots of the class. The moc file is included after it because a
// class with Q_OBJECT that is declared in a .cpp file needs its generated code in the same source.
QTEST_MAIN(IdentityTest)
#include "tst_identity.moc"
