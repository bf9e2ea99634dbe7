// Sync keeps residents, not slots: small buildings where pairing by slot lost or doubled a resident. Each
// sync runs first with the unit refusing every write (nothing it depends on held), then with the line
// good again: after the first every resident the target keeps is on the unit once, in a version of their
// own; after the second the unit holds exactly the target.
#include "UnitFixture.h"

#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "engine/DirectoryOps.h"

#include <QTest>

#include <algorithm>

using namespace vardex;
using test::UnitFixture;

namespace {

constexpr int kAddr = 6;
using Records = QList<QStringList>;

QStringList at(QStringList r, const QString& address)
{
    r[kAddr] = address;
    return r;
}

QStringList withField(QStringList r, int field, const QString& value)
{
    r[field] = value;
    return r;
}

QByteArray stored(const QStringList& r)
{
    return StoredRecordText(r, false).toLatin1();
}

// How many slots hold a record of this name.
int heldOf(const QMap<QByteArray, QByteArray>& unit, const QString& name)
{
    return static_cast<int>(
        std::count_if(unit.cbegin(), unit.cend(), [&](const QByteArray& text) { return text.endsWith(name.toLatin1()); }));
}

} // namespace

class SyncResidentsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setTimeScale(test::kUnitTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void aRefusedWriteLosesNoOne_data()
    {
        QTest::addColumn<Records>("base"); // empty: a sync without base
        QTest::addColumn<Records>("unit");
        QTest::addColumn<Records>("list");
        QTest::addColumn<int>("rule");
        QTest::addColumn<Records>("target"); // by content: the slots are the program's to choose
        const QStringList a{"Ames", "1", "5550001", "", "", "", "030"};
        const QStringList b{"Baker", "2", "5550002", "", "", "", "032"};
        const QStringList c{"Carter", "3", "5550003", "", "", "", "034"};
        const QStringList a2 = withField(a, 2, QStringLiteral("5559991"));
        const int mine = int(ConflictRule::KeepMine);
        const int unitRule = int(ConflictRule::KeepUnit);
        QTest::newRow("a spreadsheet without slots changes a phone")
            << Records{} << Records{a, b, c} << Records{at(a2, {}), at(b, {}), at(c, {})} << mine << Records{a2, b, c};
        QTest::newRow("a stale layout deletes the resident in the slot it names")
            << Records{} << Records{at(b, "030"), at(a, "032"), c} << Records{a, c} << mine << Records{a, c};
        QTest::newRow("a stale layout changes the resident it names elsewhere")
            << Records{} << Records{at(b, "030"), at(a, "032"), c} << Records{a2, b, c} << mine << Records{a2, b, c};
        for (const auto& [name, rule] : {std::pair{"keep mine", mine}, std::pair{"keep unit", unitRule}}) {
            QTest::newRow(qPrintable(QStringLiteral("base; swapped on the keypad; %1").arg(QLatin1String(name))))
                << Records{a, b} << Records{at(b, "030"), at(a, "032")} << Records{a2, b} << rule << Records{a2, b};
            QTest::newRow(qPrintable(QStringLiteral("base; slots swapped in the list only; %1").arg(QLatin1String(name))))
                << Records{a, b} << Records{a, b} << Records{at(a2, "032"), at(b, "030")} << rule << Records{a2, b};
        }
        // Renamed on the keypad, and moved by hand to a free slot in the list: her keypad name stays.
        const QStringList renamed = withField(a, 0, QStringLiteral("Amesbury"));
        QTest::newRow("base; renamed on the keypad, moved in the list")
            << Records{a, b} << Records{renamed, b} << Records{at(a, "0A0"), b} << mine << Records{renamed, b};
    }
    void aRefusedWriteLosesNoOne()
    {
        QFETCH(Records, base);
        QFETCH(Records, unit);
        QFETCH(Records, list);
        QFETCH(int, rule);
        QFETCH(Records, target);
        UnitFixture f;
        Engine& engine = f.form->engine();
        for (const QStringList& r : unit)
            f.host->unit().directory().insert(r.at(kAddr).toLatin1(), stored(r));
        f.logOn();
        QVERIFY(engine.link().LoggedOn);
        const QByteArray baseList = base.isEmpty() ? QByteArray() : PhoneListBytes(base, engine.profile().phoneListFileLimit);
        const auto sync = [&] {
            engine.resetDirectoryTable();
            engine.directoryTable().appendRecords(list);
            engine.directoryTable().first();
            engine.syncBase = baseList;
            return SyncDirectory(engine, static_cast<ConflictRule>(rule));
        };
        // The names of everyone on the unit or in the target: each version of each must be one of theirs.
        QMap<QString, QList<QByteArray>> versions;
        for (const Records& side : {unit, list, target}) {
            for (const QStringList& r : side)
                versions[r.at(0)].append(stored(r));
        }
        QStringList kept;
        for (const QStringList& r : target)
            kept.append(r.at(0));

        f.host->unit().writesBeforeCut = 0;
        const DirectorySync refused = sync();
        QCOMPARE(refused.complete(), refused.failed == 0); // every write refused: none held
        const QMap<QByteArray, QByteArray> cut = f.host->unit().directory();
        for (const QString& name : kept) {
            const bool onUnitBefore = std::any_of(unit.cbegin(), unit.cend(), [&](const QStringList& r) { return r.at(0) == name; });
            QVERIFY2(onUnitBefore ? heldOf(cut, name) == 1 : heldOf(cut, name) <= 1,
                     qPrintable(QStringLiteral("%1 is held %2 times after the refused sync").arg(name).arg(heldOf(cut, name))));
        }
        for (const QByteArray& text : cut) {
            const bool known = std::any_of(versions.cbegin(), versions.cend(),
                                           [&](const QList<QByteArray>& v) { return v.contains(text); });
            QVERIFY2(known, text.constData());
        }

        f.host->unit().restoreLine();
        const DirectorySync finished = sync();
        QVERIFY2(finished.complete(), qPrintable(finished.conflictLines.join(QLatin1Char('\n'))));
        QList<QByteArray> held = f.host->unit().directory().values();
        QList<QByteArray> meant;
        for (const QStringList& r : target)
            meant.append(stored(r));
        std::sort(held.begin(), held.end());
        std::sort(meant.begin(), meant.end());
        QCOMPARE(held, meant);
    }

    // A conflict over the codes alone shows the codes: "was X; the keypad made it X" says nothing.
    void aConflictShowsWhatDiffers()
    {
        const QStringList was{"Ames", "1", "5550001", "1111", "", "", "030"};
        const SlotConflict conflict{QStringLiteral("030"), was, withField(was, 3, QStringLiteral("2222")),
                                    withField(was, 3, QStringLiteral("3333"))};
        QCOMPARE(DescribeConflict(conflict),
                 QStringLiteral("slot 030: was \"Ames\", room 1, 5550001, Code1 1111; the unit's keypad made it \"Ames\", "
                                "room 1, 5550001, Code1 2222; this list made it \"Ames\", room 1, 5550001, Code1 3333"));
    }
};

QTEST_MAIN(SyncResidentsTest)
#include "tst_syncresidents.moc"
