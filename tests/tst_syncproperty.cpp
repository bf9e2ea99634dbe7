// Sync's promise, attacked: random units and random edits of their lists, each Sync cut at a random write
// (the unit refusing every write from there, or falling silent). After the cut every resident of the list
// that the unit held is on it, as before or as meant, and no slot outside the plan changed; a second Sync
// then leaves the unit holding exactly the list. The seed is printed: VARDEX_SYNC_SEED=N replays a run.
#include "RandomRun.h"
#include "UnitFixture.h"

#include "directory/DirectoryCodec.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "engine/DirectoryOps.h"
#include "engine/UploadJournal.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace vardex;
using test::UnitFixture;

namespace {

constexpr int kAddr = 6;

QString slotAt(int index)
{
    return slotAddressText(kFirstSlot + index * kSlotStep);
}

// A resident as the table holds one: name, room, phone, three codes, address.
QStringList resident(QRandomGenerator& random, int n)
{
    static const QStringList names{QStringLiteral("Smith"), QStringLiteral("Jones"), QStringLiteral("Brown"),
                                   QString(), QStringLiteral("Li"), QStringLiteral("Garcia")};
    // Few names and rooms, so shared rooms and records alike but for a name occur.
    const QString name = random.bounded(4) == 0 ? names.at(random.bounded(names.size()))
                                                : names.at(random.bounded(names.size())) + QString::number(n);
    return {name,
            QString::number(100 + random.bounded(40)),
            QStringLiteral("555%1").arg(random.bounded(10000), 4, 10, QLatin1Char('0')),
            random.bounded(3) == 0 ? QString::number(1000 + random.bounded(9000)) : QString(),
            QString(),
            QString(),
            QString()};
}

struct Case
{
    QMap<QByteArray, QByteArray> unit; // slot -> record text
    QList<QStringList> base;           // the unit's list as downloaded
    QList<QStringList> list;           // the edited table, in its new order
};

Case makeCase(QRandomGenerator& random, int size)
{
    Case c;
    // Slots drawn at random, so free slots lie between held ones; a full unit now and then.
    QList<int> order;
    for (int i = 0; i < 1000; ++i)
        order.append(i);
    for (int i = 0; i < size; ++i)
        order.swapItemsAt(i, i + random.bounded(1000 - i));
    QList<QStringList> downloaded;
    QList<QStringList> drawn; // as drawn, before each is given its own name
    for (int i = 0; i < size; ++i) {
        QStringList r = random.bounded(10) == 0 && !drawn.isEmpty()
                            ? drawn.at(random.bounded(drawn.size())) // another's values
                            : resident(random, i);
        drawn.append(r);
        r[kAddr] = slotAt(order.at(i));
        // Each resident a name of its own (short: an edited name stays within the unit's sixteen characters),
        // so that a slot's story, who stood there and what the list made of them, is each resident's, which
        // is how Sync tells them. Residents who share a name are tst_residentproperty's.
        r[0].prepend(QString::number(i, 36).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' '));
        c.unit.insert(r.at(kAddr).toLatin1(), StoredRecordText(r, false).toLatin1());
        downloaded.append(r);
    }
    c.base = downloaded;
    // The user's edits: changes in place, removals, additions, a new order.
    for (const QStringList& r : downloaded) {
        const int what = random.bounded(10);
        if (what == 0)
            continue; // removed
        QStringList kept = r;
        if (what == 1)
            kept[2] = QStringLiteral("555%1").arg(random.bounded(10000), 4, 10, QLatin1Char('0'));
        if (what == 2)
            kept[0] = kept.at(0) + QStringLiteral(" Jr");
        if (what == 3)
            kept[1] = QString::number(100 + random.bounded(40));
        c.list.append(kept);
    }
    const int added = random.bounded(size / 5 + 3);
    for (int i = 0; i < added; ++i) {
        c.list.append(resident(random, 1000 + i));
        c.list.last()[0].prepend(QLatin1Char('+') + QString::number(i, 36).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' '));
    }
    for (int i = c.list.size() - 1; i > 0; --i)
        c.list.swapItemsAt(i, random.bounded(i + 1));
    return c;
}

void loadTable(Engine& engine, const QList<QStringList>& list)
{
    engine.resetDirectoryTable();
    engine.directoryTable().appendRecords(list);
    engine.directoryTable().first();
    engine.flags().DirectoryInSync = false;
    engine.flags().ListIncomplete = false;
}

// The unit holding `unit`, logged on, the table holding `list`, the line cut after `cutAfter` writes.
void startWith(UnitFixture& f, const QList<QStringList>& unit, const QList<QStringList>& list, int cutAfter)
{
    for (const QStringList& r : unit)
        f.host->unit().directory().insert(r.at(kAddr).toLatin1(), StoredRecordText(r, false).toLatin1());
    f.logOn();
    loadTable(f.form->engine(), list);
    f.host->unit().writesBeforeCut = cutAfter;
}

// The records the unit holds and the list's, each as the unit stores them, in one order.
QPair<QList<QByteArray>, QList<QByteArray>> heldAndMeant(const QMap<QByteArray, QByteArray>& unit,
                                                        const QList<QStringList>& list)
{
    QList<QByteArray> held = unit.values();
    QList<QByteArray> meant;
    for (const QStringList& r : list)
        meant.append(StoredRecordText(r, false).toLatin1());
    std::sort(held.begin(), held.end());
    std::sort(meant.begin(), meant.end());
    return {held, meant};
}

constexpr int kPhoneAt = 16; // in a record's stored text: the room (3), a separator and the codes (12) first

// Keypad changes on the unit after the download: a phone changed, a resident removed, a new one in a free slot.
// Each newcomer's name is its own: a slot's story (who stood there) is then also each resident's.
QMap<QByteArray, QByteArray> keypadChanges(QRandomGenerator& random, QMap<QByteArray, QByteArray> unit)
{
    int made = 0;
    const auto newcomer = [&](int n) {
        QStringList r = resident(random, n);
        r[0] += QStringLiteral(" K%1").arg(++made);
        return StoredRecordText(r, false).toLatin1();
    };
    for (const QByteArray& address : unit.keys()) {
        const int what = random.bounded(12);
        if (what == 0) // the phone, which the stored text holds after the room and the codes
            unit[address].replace(kPhoneAt, 7, QByteArray::number(5550000 + random.bounded(10000)));
        else if (what == 1)
            unit.remove(address);
    }
    const int added = unit.size() < 1000 ? random.bounded(3) : 0;
    for (int i = 0, tries = 0; i < added && tries < 5000; ++tries) {
        const QByteArray address = slotAt(random.bounded(1000)).toLatin1();
        if (!unit.contains(address)) {
            unit.insert(address, newcomer(3000 + i));
            ++i;
        }
    }
    return unit;
}

} // namespace

class SyncPropertyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The two cases that lost a resident when Sync paired by name and room: two Smiths in another order with
    // only their phones edited, the first write refused; a typo mended beside a newcomer in the same room, cut
    // after the first write. The look before writing says what is written.
    void residentsStayInTheirSlots_data()
    {
        QTest::addColumn<QList<QStringList>>("unit");
        QTest::addColumn<QList<QStringList>>("list");
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QString>("reviewSays");
        const QStringList smith1{"Smith", "1", "5550001", "", "", "", "030"};
        const QStringList smith2{"Smith", "2", "5550002", "", "", "", "032"};
        QStringList smith1New = smith1;
        smith1New[2] = QStringLiteral("5551111");
        QStringList smith2New = smith2;
        smith2New[2] = QStringLiteral("5552222");
        QTest::newRow("two Smiths reordered") << QList<QStringList>{smith1, smith2}
                                              << QList<QStringList>{smith2New, smith1New} << 0
                                              << QStringLiteral("PHnumber \"5550002\" -> \"5552222\"");
        const QStringList jonse{"Jonse", "7", "5550007", "", "", "", "030"};
        QStringList jones = jonse;
        jones[0] = QStringLiteral("Jones");
        const QStringList newcomer{"Newby", "7", "5550077", "", "", "", ""};
        QTest::newRow("typo and a newcomer in the same room")
            << QList<QStringList>{jonse} << QList<QStringList>{newcomer, jones} << 1
            << QStringLiteral("Name \"Jonse\" -> \"Jones\"");
    }
    void residentsStayInTheirSlots()
    {
        QFETCH(QList<QStringList>, unit);
        QFETCH(QList<QStringList>, list);
        QFETCH(int, cutAfter);
        QFETCH(QString, reviewSays);
        UnitFixture f;
        Engine& engine = f.form->engine();
        startWith(f, unit, list, cutAfter);
        SyncDirectory(engine);
        QCOMPARE(f.dialogs.reviews.size(), 1);
        QVERIFY2(f.dialogs.reviews.first().details.contains(reviewSays), qPrintable(f.dialogs.reviews.first().details));
        // Cut: each resident of the unit is in their slot, as before or as meant.
        for (const QStringList& before : unit) {
            const QByteArray now = f.host->unit().directory().value(before.at(kAddr).toLatin1());
            bool asMeant = false;
            for (const QStringList& r : list)
                asMeant = asMeant || (r.at(kAddr) == before.at(kAddr) && now == StoredRecordText(r, false).toLatin1());
            QVERIFY2(now == StoredRecordText(before, false).toLatin1() || asMeant, now.constData());
        }
        // Whole again: every resident of the list in their own slot, the newcomer in a free one.
        f.host->unit().restoreLine();
        const DirectorySync second = SyncDirectory(engine);
        QVERIFY(second.complete());
        for (const QStringList& r : list) {
            if (!r.at(kAddr).isEmpty())
                QCOMPARE(f.host->unit().directory().value(r.at(kAddr).toLatin1()), StoredRecordText(r, false).toLatin1());
        }
        QCOMPARE(f.host->unit().directory().size(), list.size());
    }

    // A resident both moved and edited by a list whose layout is out of date: cut after the first write, no
    // one is missing from the unit; finished, the unit holds the list.
    void movedAndEditedResidentsAreNeverLost_data()
    {
        QTest::addColumn<QList<QStringList>>("unit");
        QTest::addColumn<QList<QStringList>>("list");
        const QStringList jones{"Jones", "2", "5550002", "", "", "", "030"};
        const QStringList smith{"Smith", "1", "5550001", "", "", "", "032"};
        QStringList jonesMoved = jones;
        jonesMoved[2] = QStringLiteral("5552222");
        jonesMoved[kAddr] = QStringLiteral("032");
        QStringList smithMoved = smith;
        smithMoved[2] = QStringLiteral("5551111");
        smithMoved[kAddr] = QStringLiteral("030");
        QTest::newRow("a swap, both edited") << QList<QStringList>{jones, smith}
                                             << QList<QStringList>{smithMoved, jonesMoved};
        QStringList smithFree = smithMoved;
        smithFree[kAddr] = QStringLiteral("040");
        const QStringList newby{"Newby", "9", "5550099", "", "", "", "032"};
        QTest::newRow("to a free slot, edited, a newcomer in its place")
            << QList<QStringList>{smith} << QList<QStringList>{newby, smithFree};
    }
    void movedAndEditedResidentsAreNeverLost()
    {
        QFETCH(QList<QStringList>, unit);
        QFETCH(QList<QStringList>, list);
        UnitFixture f;
        Engine& engine = f.form->engine();
        startWith(f, unit, list, 1);
        SyncDirectory(engine);
        const QList<QByteArray> cut = f.host->unit().directory().values();
        for (const QStringList& before : unit) {
            bool there = cut.contains(StoredRecordText(before, false).toLatin1());
            for (const QStringList& r : list)
                there = there || (r.at(0) == before.at(0) && cut.contains(StoredRecordText(r, false).toLatin1()));
            QVERIFY2(there, qPrintable(before.at(0) + QStringLiteral(" is not on the unit")));
        }
        f.host->unit().restoreLine();
        QVERIFY(SyncDirectory(engine).complete());
        const auto [ended, meant] = heldAndMeant(f.host->unit().directory(), list);
        QCOMPARE(ended, meant);
    }

    // A slot the keypad and the list both changed since the download is asked about before anything is
    // written: Yes writes the list's version, No then Yes keeps the unit's, No twice writes nothing. A slot
    // only the keypad changed keeps the keypad's version either way.
    void conflictIsAskedAbout_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QByteArray>("smithEnds");
        QTest::newRow("the list's") << QList<bool>{true} << QByteArray("5558881");
        QTest::newRow("the unit's") << QList<bool>{false, true} << QByteArray("5559991");
        QTest::newRow("neither") << QList<bool>{false, false} << QByteArray("5559991");
    }
    void conflictIsAskedAbout()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QByteArray, smithEnds);
        UnitFixture f;
        Engine& engine = f.form->engine();
        const QStringList smith{"Smith", "1", "5550001", "", "", "", "030"};
        const QStringList jones{"Jones", "2", "5550002", "", "", "", "032"};
        for (const QStringList& r : {smith, jones})
            f.host->unit().directory().insert(r.at(kAddr).toLatin1(), StoredRecordText(r, false).toLatin1());
        f.logOn();
        QVERIFY(DownloadDirectory(engine).complete);
        const QByteArray base = engine.syncBase;
        QVERIFY(!base.isEmpty());
        // The keypad: Smith's phone and Jones's; the list: Smith's phone otherwise.
        QStringList smithKeypad = smith;
        smithKeypad[2] = QStringLiteral("5559991");
        QStringList jonesKeypad = jones;
        jonesKeypad[2] = QStringLiteral("5559992");
        f.host->unit().directory().insert("030", StoredRecordText(smithKeypad, false).toLatin1());
        f.host->unit().directory().insert("032", StoredRecordText(jonesKeypad, false).toLatin1());
        QStringList smithMine = smith;
        smithMine[2] = QStringLiteral("5558881");
        loadTable(engine, {smithMine, jones});
        engine.syncBase = base;
        f.dialogs.answers = answers;
        const DirectorySync sync = SyncDirectory(engine);
        QVERIFY2(f.dialogs.questions.value(0).contains(QStringLiteral("slot 030: was \"Smith\"")),
                 qPrintable(f.dialogs.questions.value(0)));
        QCOMPARE(sync.conflicts, 1);
        QCOMPARE(sync.end, answers.contains(true) ? OperationEnd::Done : OperationEnd::Stopped);
        QVERIFY(f.host->unit().directory().value("030").contains(smithEnds));
        QVERIFY(f.host->unit().directory().value("032").contains("5559992"));
    }

    void everyResidentSurvivesACutAnywhere()
    {
        const auto [seed, cases] = test::randomRun("SYNC", 20261213u, 150);
        QRandomGenerator random(seed);
        UnitFixture f;
        Engine& engine = f.form->engine();
        f.logOn();
        QVERIFY(engine.link().LoggedOn);
        for (int n = 0; n < cases; ++n) {
            const int size = n % 50 == 49 ? 1000 : random.bounded(n % 3 == 0 ? 2 : 60);
            const Case c = makeCase(random, size);
            sim::VardexUnit& unit = f.host->unit();
            unit.restoreLine();
            unit.directory() = c.unit;
            loadTable(engine, c.list);

            // The cut: after k accepted writes, refused or silent from there on.
            const int edits = static_cast<int>(c.list.size()) + static_cast<int>(c.unit.size()) / 4 + 1;
            unit.writesBeforeCut = random.bounded(edits);
            unit.deadAfterWrites = random.bounded(2) == 1;
            const QString where = QStringLiteral("case %1 (seed %2): %3 slots, %4 in the list, cut after %5 writes, %6")
                                      .arg(n)
                                      .arg(seed)
                                      .arg(c.unit.size())
                                      .arg(c.list.size())
                                      .arg(unit.writesBeforeCut)
                                      .arg(unit.deadAfterWrites ? QStringLiteral("silent") : QStringLiteral("refused"));
            const DirectorySync first = SyncDirectory(engine);
            QVERIFY2(first.end == OperationEnd::Done, qPrintable(where));

            // Every list record that came from a slot: that slot holds it as before or as meant. Every other
            // slot: as before, empty (a dropped resident) or holding an added record.
            const QMap<QByteArray, QByteArray>& after = unit.directory();
            QSet<QByteArray> claimed;
            QSet<QByteArray> addedTexts;
            for (const QStringList& r : c.list) {
                const QByteArray address = r.at(kAddr).toLatin1();
                const QByteArray meant = StoredRecordText(r, false).toLatin1();
                if (!address.isEmpty() && c.unit.contains(address) && !claimed.contains(address)) {
                    claimed.insert(address);
                    const QByteArray now = after.value(address);
                    QVERIFY2(now == c.unit.value(address) || now == meant,
                             qPrintable(where + QStringLiteral(": slot %1 holds \"%2\"")
                                                    .arg(QString::fromLatin1(address), QString::fromLatin1(now))));
                } else {
                    addedTexts.insert(meant);
                }
            }
            for (int s = 0; s < 1000; ++s) {
                const QByteArray address = slotAt(s).toLatin1();
                if (claimed.contains(address))
                    continue;
                const QByteArray now = after.value(address);
                const bool asBefore = now == c.unit.value(address);
                QVERIFY2(asBefore || now.isEmpty() || addedTexts.contains(now),
                         qPrintable(where + QStringLiteral(": slot %1 changed outside the plan to \"%2\"")
                                                .arg(QString::fromLatin1(address), QString::fromLatin1(now))));
            }

            // Sync again on a whole line: the unit holds exactly the list (less what found no slot).
            unit.restoreLine();
            if (!engine.link().LoggedOn) {
                f.logOn();
                QVERIFY2(engine.link().LoggedOn, qPrintable(where));
            }
            const DirectorySync second = SyncDirectory(engine);
            QVERIFY2(second.end == OperationEnd::Done && second.failed == 0, qPrintable(where));
            QList<QByteArray> held = unit.directory().values();
            QList<QByteArray> meant;
            for (const QStringList& r : c.list)
                meant.append(StoredRecordText(r, false).toLatin1());
            std::sort(held.begin(), held.end());
            std::sort(meant.begin(), meant.end());
            if (second.leftOut == 0) {
                QVERIFY2(held == meant, qPrintable(where));
            } else {
                QCOMPARE(held.size(), 1000);
            }
            for (const QByteArray& address : claimed) {
                bool there = false;
                for (const QStringList& r : c.list) {
                    if (r.at(kAddr).toLatin1() == address)
                        there = there || unit.directory().value(address) == StoredRecordText(r, false).toLatin1();
                }
                QVERIFY2(there, qPrintable(where + QStringLiteral(": the resident of slot %1 moved")
                                                       .arg(QString::fromLatin1(address))));
            }
        }
        qInfo("%d cases held, each cut at a random write", cases);
    }

    // Lists older than the unit's layout: residents the unit holds swapped or rotated among slots (others
    // edited, one removed now and then, newcomers added), each sync cut at a random write, refused or silent, and
    // finished from its journal or by a second Sync. After the cut every resident of the list is on the unit,
    // as it was or as meant; in the end the unit holds the list, each resident once.
    void staleLayoutsLoseNoOne()
    {
        const auto [seed, cases] = test::randomRun("STALE", 20261215u, 120);
        QRandomGenerator random(seed);
        UnitFixture f;
        Engine& engine = f.form->engine();
        f.logOn();
        int resumed = 0;
        for (int n = 0; n < cases; ++n) {
            const int size = 2 + random.bounded(n % 4 == 0 ? 4 : 30);
            QList<int> order;
            for (int i = 0; i < 1000; ++i)
                order.append(i);
            QMap<QByteArray, QByteArray> held;
            QList<QStringList> unitRecords;
            for (int i = 0; i < size; ++i) {
                order.swapItemsAt(i, i + random.bounded(size + 8 - i));
                QStringList r = resident(random, i);
                r[0] = QStringLiteral("R%1-%2").arg(n).arg(i); // one resident a name
                r[kAddr] = slotAt(order.at(i));
                held.insert(r.at(kAddr).toLatin1(), StoredRecordText(r, false).toLatin1());
                unitRecords.append(r);
            }
            // The list: the unit's records with the slots of a few moved among them (a swap, a rotation),
            // phones edited here and there (moved ones too), now and then one moved to a slot the unit has
            // free while a newcomer takes its old one, one removed now and then, newcomers.
            QList<QStringList> list = unitRecords;
            const int moved = 2 + random.bounded(qMin(4, size - 1));
            QList<int> who;
            for (int i = 0; i < size; ++i)
                who.append(i);
            for (int i = 0; i < moved; ++i)
                who.swapItemsAt(i, i + random.bounded(size - i));
            const QString first = list.at(who.at(0)).at(kAddr);
            for (int i = 0; i + 1 < moved; ++i)
                list[who.at(i)][kAddr] = list.at(who.at(i + 1)).at(kAddr);
            list[who.at(moved - 1)][kAddr] = first;
            QMap<QString, QByteArray> before; // name -> the unit's text, for the residents the list keeps
            for (const QStringList& r : unitRecords)
                before.insert(r.at(0), StoredRecordText(r, false).toLatin1());
            const auto editPhone = [&](int i) {
                list[i][2] = QStringLiteral("555%1").arg(random.bounded(10000), 4, 10, QLatin1Char('0'));
            };
            for (int i = 0; i < size; ++i) { // a phone edited here and there, of the moved ones every other
                if (random.bounded(i < moved ? 2 : 4) == 0)
                    editPhone(who.at(i));
            }
            const bool freeSlotMove = moved < size && random.bounded(3) == 0;
            if (freeSlotMove) { // one goes, edited, to a slot the unit has free, and a newcomer takes its old one
                QStringList r = resident(random, 950);
                r[0] = QStringLiteral("F%1").arg(n);
                r[kAddr] = list.at(who.at(moved)).at(kAddr);
                list[who.at(moved)][kAddr] = slotAt(order.at(size));
                editPhone(who.at(moved));
                list.append(r);
            }
            if (random.bounded(3) == 0)
                before.remove(list.takeAt(random.bounded(list.size())).at(0));
            for (int i = 0, newcomers = random.bounded(3); i < newcomers; ++i) {
                QStringList r = resident(random, 900 + i);
                r[0] = QStringLiteral("N%1-%2").arg(n).arg(i);
                list.append(r);
            }
            for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
                list.swapItemsAt(i, random.bounded(i + 1));

            sim::VardexUnit& unit = f.host->unit();
            unit.restoreLine();
            if (!engine.link().LoggedOn)
                f.logOn();
            unit.directory() = held;
            loadTable(engine, list);
            // The moves' writes come first: half the cuts among them.
            unit.writesBeforeCut = random.bounded(random.bounded(2) ? moved + 2 : static_cast<int>(list.size()) + 2);
            unit.deadAfterWrites = random.bounded(2) == 1;
            const bool byJournal = random.bounded(2) == 1;
            const QString where = QStringLiteral("case %1 (seed %2): %3 residents, %4 moved%5, cut after %6 writes (%7)")
                                      .arg(n)
                                      .arg(seed)
                                      .arg(size)
                                      .arg(moved)
                                      .arg(freeSlotMove ? QStringLiteral(", one to a free slot") : QString())
                                      .arg(unit.writesBeforeCut)
                                      .arg(unit.deadAfterWrites ? QStringLiteral("silent") : QStringLiteral("refused"));
            const DirectorySync cut = SyncDirectory(engine);
            QVERIFY2(cut.end == OperationEnd::Done, qPrintable(where));
            const QList<QByteArray> now = unit.directory().values();
            for (const QStringList& r : list) {
                const QByteArray meant = StoredRecordText(r, false).toLatin1();
                if (before.contains(r.at(0)))
                    QVERIFY2(now.contains(before.value(r.at(0))) || now.contains(meant),
                             qPrintable(where + QStringLiteral(": %1 is not on the unit").arg(r.at(0))));
            }

            unit.restoreLine();
            if (!engine.link().LoggedOn)
                f.logOn();
            UploadJournal journal;
            DirectorySync second;
            if (byJournal && UploadJournal::find(engine.unitName(), &journal)) {
                ++resumed;
                second = ResumeUpload(engine, journal);
            } else {
                second = SyncDirectory(engine);
            }
            QVERIFY2(second.complete(), qPrintable(where));
            const auto [ended, meant] = heldAndMeant(unit.directory(), list);
            QVERIFY2(ended == meant, qPrintable(where));
        }
        qInfo("%d cases held, %d of them finished from their journal", cases, resumed);
    }

    // A keypad edit of a slot that a cut WriteAllData had written is the keypad's: the resume keeps it, and
    // the resident is not written a second time. A resident the keypad and the list both added is one.
    void keypadAndListMeetOnce()
    {
        UnitFixture f;
        Engine& engine = f.form->engine();
        f.host->unit().generateResidents(4);
        f.logOn();
        QList<QStringList> list;
        for (int i = 0; i < 6; ++i)
            list.append({QStringLiteral("Tenant %1").arg(i), QString::number(200 + i), QStringLiteral("555100%1").arg(i),
                         QString(), QString(), QString(), QString()});
        loadTable(engine, list);
        f.host->unit().writesBeforeCut = 3;
        f.dialogs.answers = {true, true, true, true};
        f.dialogs.otherWayAnswers = {1};
        UploadDirectory(engine);
        QCOMPARE(f.host->unit().directory().size(), 3);
        f.host->unit().restoreLine();
        // On the keypad: the first tenant's phone, and a newcomer the list adds too.
        QByteArray& first = f.host->unit().directory()["030"];
        first.replace("5551000", "5559990");
        const QStringList newcomer{"Newby", "300", "5557777", "", "", "", ""};
        f.host->unit().directory().insert("7FE", StoredRecordText(newcomer, false).toLatin1());
        UploadJournal journal;
        QVERIFY(UploadJournal::find(engine.unitName(), &journal));
        QCOMPARE(journal.written.size(), 3);
        // The journal's list, with the newcomer added to it as well.
        journal.intended = PhoneListBytes(PhoneListRecords(journal.intended) + QList<QStringList>{newcomer},
                                          engine.profile().phoneListFileLimit);
        const DirectorySync resumed = ResumeUpload(engine, journal);
        QVERIFY(resumed.complete());
        QList<QByteArray> ended = f.host->unit().directory().values();
        QCOMPARE(ended.size(), 7);
        QCOMPARE(ended.count(StoredRecordText(newcomer, false).toLatin1()), 1);
        int tenant0 = 0;
        for (const QByteArray& text : ended)
            tenant0 += text.endsWith("Tenant 0") ? 1 : 0;
        QCOMPARE(tenant0, 1);
        QVERIFY(f.host->unit().directory().value("030").contains("5559990"));
    }

    // With the download as the base, keypad changes made after it are kept through a cut and through
    // finishing the upload (from its journal, or by a second Sync). What each slot must end as is worked
    // out here slot by slot: the list's version where the keypad left the slot, the keypad's where the list
    // left it, and the chosen side where both changed it.
    void keypadChangesSurviveACutAndTheFinish()
    {
        const auto [seed, cases] = test::randomRun("SYNC", 20261214u, 100);
        QRandomGenerator random(seed);
        UnitFixture f;
        Engine& engine = f.form->engine();
        f.logOn();
        int resumed = 0;
        for (int n = 0; n < cases; ++n) {
            const int size = n % 50 == 49 ? 1000 : random.bounded(n % 3 == 0 ? 3 : 50);
            const Case c = makeCase(random, size);
            const QMap<QByteArray, QByteArray> keypad = keypadChanges(random, c.unit);
            const KeepSide side = random.bounded(2) ? KeepSide::Mine : KeepSide::Unit;
            const ConflictRule rule = side == KeepSide::Mine ? ConflictRule::KeepMine : ConflictRule::KeepUnit;

            // What each slot of the base or the keypad must hold in the end (empty: no resident of the list's).
            QMap<QByteArray, QByteArray> mine;
            QList<QByteArray> added; // the list's new records, which go to free slots
            for (const QStringList& r : c.list) {
                const QByteArray address = r.at(kAddr).toLatin1();
                if (!address.isEmpty() && c.unit.contains(address) && !mine.contains(address))
                    mine.insert(address, StoredRecordText(r, false).toLatin1());
                else
                    added.append(StoredRecordText(r, false).toLatin1());
            }
            QMap<QByteArray, QByteArray> expected;
            QSet<QByteArray> slotsInPlay;
            for (const QByteArray& a : c.unit.keys() + keypad.keys())
                slotsInPlay.insert(a);
            for (const QByteArray& a : slotsInPlay) {
                const QByteArray b = c.unit.value(a), u = keypad.value(a), m = mine.value(a);
                QByteArray e;
                if (!c.unit.contains(a))
                    e = u;
                else if (u == b || u == m)
                    e = m;
                else if (m == b)
                    e = u;
                else
                    e = side == KeepSide::Mine ? m : u;
                if (!e.isEmpty())
                    expected.insert(a, e);
            }

            sim::VardexUnit& unit = f.host->unit();
            unit.restoreLine();
            if (!engine.link().LoggedOn)
                f.logOn();
            unit.directory() = keypad;
            loadTable(engine, c.list);
            engine.syncBase = test::phoneList(c.base);
            const int edits = static_cast<int>(c.list.size()) + static_cast<int>(c.unit.size()) / 4 + 1;
            unit.writesBeforeCut = random.bounded(edits);
            unit.deadAfterWrites = random.bounded(2) == 1;
            const bool byJournal = random.bounded(2) == 1;
            const QString where = QStringLiteral("case %1 (seed %2): %3 slots, cut after %4 writes (%5), %6, then %7")
                                      .arg(n)
                                      .arg(seed)
                                      .arg(c.unit.size())
                                      .arg(unit.writesBeforeCut)
                                      .arg(unit.deadAfterWrites ? QStringLiteral("silent") : QStringLiteral("refused"))
                                      .arg(side == KeepSide::Mine ? QStringLiteral("mine") : QStringLiteral("unit's"))
                                      .arg(byJournal ? QStringLiteral("the journal") : QStringLiteral("Sync"));
            const DirectorySync first = SyncDirectory(engine, rule);
            QVERIFY2(first.end == OperationEnd::Done, qPrintable(where));

            // Cut: each slot as the keypad left it or as it ends, or holding one of the list's new records.
            for (int s = 0; s < 1000; ++s) {
                const QByteArray a = slotAt(s).toLatin1();
                const QByteArray now = unit.directory().value(a);
                QVERIFY2(now == keypad.value(a) || now == expected.value(a) ||
                             (!expected.contains(a) && added.contains(now)),
                         qPrintable(where + QStringLiteral(": slot %1 holds \"%2\"")
                                                .arg(QString::fromLatin1(a), QString::fromLatin1(now))));
            }

            // The finish, on a whole line.
            unit.restoreLine();
            if (!engine.link().LoggedOn)
                f.logOn();
            UploadJournal journal;
            const bool journalLeft = UploadJournal::find(engine.unitName(), &journal);
            QVERIFY2(journalLeft == !first.complete(), qPrintable(where));
            DirectorySync second;
            if (byJournal && journalLeft) {
                ++resumed;
                second = ResumeUpload(engine, journal, rule);
                // A unit too few slots tell (nothing written yet, where it may be empty): the user says it is.
                if (second.otherUnit.contains(QLatin1String("cannot be told")))
                    second = ResumeUpload(engine, journal, rule, true);
            } else {
                second = SyncDirectory(engine, rule);
            }
            QVERIFY2(second.end == OperationEnd::Done && second.failed == 0, qPrintable(where));
            QVERIFY2(!UploadJournal::find(engine.unitName(), &journal) || second.leftOut > 0, qPrintable(where));
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                QVERIFY2(unit.directory().value(it.key()) == it.value(),
                         qPrintable(where + QStringLiteral(": slot %1 holds \"%2\", not \"%3\"")
                                                .arg(QString::fromLatin1(it.key()),
                                                     QString::fromLatin1(unit.directory().value(it.key())),
                                                     QString::fromLatin1(it.value()))));
            }
            QList<QByteArray> held = unit.directory().values();
            QList<QByteArray> meant = expected.values() + added;
            std::sort(held.begin(), held.end());
            std::sort(meant.begin(), meant.end());
            if (second.leftOut == 0)
                QVERIFY2(held == meant, qPrintable(where));
        }
        qInfo("%d cases held, %d of them finished from their journal", cases, resumed);
    }
};

QTEST_MAIN(SyncPropertyTest)
#include "tst_syncproperty.moc"
