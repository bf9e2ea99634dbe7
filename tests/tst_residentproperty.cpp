// Sync's promise stated per resident: a resident is never lost and never doubled, wherever a sync is cut.
// Random units (3 to 20 residents, one name a resident, or two residents of one name told apart by their
// rooms), a base (the unit's list as downloaded), the keypad's edits since (changes, removals, additions,
// moves, swaps) and the user's list made from the base (changes, removals, additions; its slots as the base
// had them, left out, swapped or moved; its rows in a new order). Each case syncs without a base or with it
// under every rule, cut at a random write or read (the unit refusing once, for one slot or from there on,
// silent for good, then stopped, or for a while, the device gone before or after the unit acted), the keypad
// editing again after the cut now and then, and is then finished by Sync or by resuming its journal.
// What the unit is to hold is worked out here per resident from the base's, the unit's and the list's
// versions. After every run each slot holds a resident as the run found it or as meant, none twice, none
// that was to stay missing; a run that says it is complete leaves exactly the target; the last one must.
// The seed is printed: VARDEX_RESIDENT_SEED=N replays a run and VARDEX_RESIDENT_CASES=N widens it. Each
// case draws from its own generator, so case k of a seed is the same however the cases before it went.
#include "RandomRun.h"
#include "ResidentCases.h"
#include "UnitFixture.h"

#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "engine/UploadJournal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace vardex;
using namespace vardex::test;

Q_DECLARE_METATYPE(vardex::test::ResidentCase)

namespace {

constexpr double kResidentTimeScale = 0.02;
QtMessageHandler g_testMessages = nullptr;
constexpr int kDeviceGoneMs = 2000;

ConflictRule conflictRuleOf(Rule rule)
{
    switch (rule) {
    case Rule::KeepMine:
        return ConflictRule::KeepMine;
    case Rule::KeepUnit:
        return ConflictRule::KeepUnit;
    case Rule::Refuse:
        return ConflictRule::Refuse;
    default:
        return ConflictRule::Ask;
    }
}

QList<bool> answersOf(Rule rule)
{
    switch (rule) {
    case Rule::AskMine:
        return {true};
    case Rule::AskUnit:
        return {false, true};
    case Rule::AskNeither:
        return {false, false};
    default:
        return {};
    }
}

QString countsOf(const DirectorySync& r)
{
    return QStringLiteral("(end %1, %2 written, %3 failed, %4 conflicts)")
        .arg(static_cast<int>(r.end))
        .arg(r.written)
        .arg(r.failed)
        .arg(r.conflicts);
}

// The window's engine against the simulated unit, reached through a link of a fixed name: the unit's folder
// (its journals) is named after it, so it stays one folder when a device that went away is replaced.
class Bench : public QObject
{
public:
    struct Tally
    {
        int cutsReached = 0;
        int resumed = 0;
        int refusedConflicts = 0;
        int keypadAfterCut = 0;
    };

    Bench() : m_path(f.folder.filePath(QStringLiteral("vardex-unit"))) { pointAtHost(); }

    Engine& engine() { return f.form->engine(); }
    sim::VardexUnit& unit() { return f.host->unit(); }

    // The line whole again and logged on.
    bool ready()
    {
        m_cut = {};
        unit().errorWrites = 0;
        unit().restoreLine();
        f.host->options().silent = false;
        if (m_gone) {
            // The program takes the link off line once it sees the device gone: not before that.
            if (!QTest::qWaitFor([this] { return !engine().link().LoggedOn; }, kDeviceGoneMs))
                return false;
            const QMap<QByteArray, QByteArray> stored = unit().directory();
            f.host = std::make_unique<sim::SimHost>(sim::SimHost::Options{});
            unit().directory() = stored;
            pointAtHost();
            m_gone = false;
        }
        if (!engine().link().LoggedOn) {
            if (unit().loggedOn()) // the program's log-off was lost in the silence
                unit().feed("x\r");
            f.logOn();
        }
        return engine().link().LoggedOn;
    }

    // One case, from its first run until the unit holds its target: empty when every promise held, else the
    // case and what broke. With `maker` the cut is drawn and the keypad may edit after it.
    QString play(ResidentCase c, CaseMaker* maker)
    {
        f.dialogs.messages.clear();
        f.dialogs.questions.clear();
        f.dialogs.reviews.clear();
        QDir(UploadJournal::folder(engine().unitName())).removeRecursively();
        if (!ready())
            return QStringLiteral("no log-on");
        unit().directory() = slotsOf(c.unit);
        const QString& shared = c.sharedName;
        const Versions baseVersions = versionsOf(c.base, shared);
        const Versions* base = c.rule == Rule::NoBase ? nullptr : &baseVersions;
        const Versions listVersions = versionsOf(c.list, shared);
        Versions before = versionsOf(unit().directory(), shared);
        const Expectation first = expect(base, before, listVersions, c.rule);
        if (maker)
            c.cut = maker->cut(first.writes);
        QString story = describe(c);
        const auto broke = [&](const QString& what) {
            return story + QStringLiteral(": ") + what + QStringLiteral("; the unit holds ") +
                   describe(unit().directory());
        };

        const QByteArray baseList = base ? phoneList(c.base) : QByteArray();
        const DirectorySync cut = sync(c.list, baseList, c.rule, c.cut);
        m_tally.cutsReached += m_fired ? 1 : 0;
        m_tally.refusedConflicts += first.refuses ? 1 : 0;
        QString error = checkRun(cut, before, first, shared);
        if (error.isEmpty() && !m_fired) // the line stayed whole
            error = wholeLineRun(cut, first);
        if (error.isEmpty() && c.cut.kind == CutKind::RefusedOnce && !first.refuses && !cut.complete())
            error = QStringLiteral("one refused write, tried again, and the run did not complete ") + countsOf(cut);
        if (!error.isEmpty())
            return broke(QStringLiteral("run 1: ") + error);

        if (!ready())
            return broke(QStringLiteral("no log-on after the cut"));
        const QMap<QByteArray, QByteArray> afterCut = unit().directory();
        const Versions afterCutVersions = versionsOf(afterCut, shared);
        if (maker) {
            QSet<QString> touched; // the residents the cut run wrote: how far it came is its journal's to know
            for (const QString& id : everyoneIn({&before, &afterCutVersions})) {
                if (before.value(id) != afterCutVersions.value(id))
                    touched.insert(id);
            }
            const QString edits = maker->keypadAfterCut(unit().directory(), touched, shared);
            if (!edits.isEmpty()) {
                story += QStringLiteral("; after the cut the keypad ") + edits;
                ++m_tally.keypadAfterCut;
            }
        }
        const bool keypadSince = unit().directory() != afterCut;

        // The finish. A rule that leaves a conflict stands writes nothing: the user then settles it.
        Rule rule = c.rule;
        bool otherUnit = false;
        for (int run = 2; run <= 4; ++run) {
            if (!ready())
                return broke(QStringLiteral("no log-on before run %1").arg(run));
            before = versionsOf(unit().directory(), shared);
            UploadJournal journal;
            const bool byJournal = c.resume && !otherUnit && UploadJournal::find(engine().unitName(), &journal);
            Rule finishRule = rule;
            if (byJournal && rule == Rule::NoBase) // a resume always has a base: the unit as the cut left it
                finishRule = Rule::KeepUnit;
            // A resume goes towards what the cut run meant, from the unit as the cut left it.
            const Expectation e = byJournal ? expect(&afterCutVersions, before, first.target, finishRule)
                                            : expect(base, before, listVersions, finishRule);
            const QMap<QByteArray, QByteArray> held = unit().directory();
            const DirectorySync finish =
                byJournal ? resume(journal, finishRule) : sync(c.list, baseList, finishRule, Cut{});
            const QString how =
                QStringLiteral("run %1 (%2, %3)")
                    .arg(run)
                    .arg(byJournal ? QStringLiteral("resume") : QStringLiteral("sync"), describe(finishRule));
            m_tally.resumed += byJournal ? 1 : 0;
            if (!finish.otherUnit.isEmpty()) {
                // Fail closed: the keypad's edits since the cut may leave too few slots as the journal knows
                // them. Never without such edits, and never with a write.
                if (!keypadSince || held != unit().directory())
                    return broke(how + QStringLiteral(": ") + finish.otherUnit);
                otherUnit = true;
                continue;
            }
            error = checkRun(finish, before, e, shared);
            if (error.isEmpty())
                error = wholeLineRun(finish, e);
            if (!error.isEmpty())
                return broke(how + QStringLiteral(": ") + error);
            if (!e.refuses)
                return {};
            rule = maker && maker->coin() ? Rule::KeepUnit : Rule::KeepMine;
        }
        return broke(QStringLiteral("still not finished after run 4"));
    }

    const Tally& tally() const { return m_tally; }

private:
    void pointAtHost()
    {
        QFile::remove(m_path);
        QFile::link(f.host->devicePath(), m_path);
        setPortOverride(2, m_path);
        connect(f.host.get(), &sim::SimHost::commandReceived, this, [this](const QByteArray& c) { onCommand(c); });
    }

    void loadTable(const QList<QStringList>& list)
    {
        Engine& e = engine();
        e.resetDirectoryTable();
        e.directoryTable().appendRecords(list);
        e.directoryTable().first();
        e.flags().DirectoryInSync = false;
        e.flags().ListIncomplete = false;
    }

    void arm(const Cut& cut)
    {
        m_cut = cut;
        m_commands = 0;
        m_writes = 0;
        m_since = 0;
        m_fired = false;
    }

    DirectorySync sync(const QList<QStringList>& list, const QByteArray& base, Rule rule, const Cut& cut)
    {
        loadTable(list);
        engine().syncBase = base;
        f.dialogs.answers = answersOf(rule);
        arm(cut);
        const DirectorySync result = SyncDirectory(engine(), conflictRuleOf(rule));
        f.dialogs.answers.clear();
        return result;
    }

    DirectorySync resume(const UploadJournal& journal, Rule rule)
    {
        f.dialogs.answers = answersOf(rule);
        arm(Cut{});
        const DirectorySync result = ResumeUpload(engine(), journal, conflictRuleOf(rule));
        f.dialogs.answers.clear();
        return result;
    }

    // The promise after a run that began with the unit holding `before`, meant to leave `e.target`.
    QString checkRun(const DirectorySync& result, const Versions& before, const Expectation& e, const QString& shared)
    {
        const QMap<QByteArray, QByteArray>& now = unit().directory();
        QString error;
        if (e.refuses && m_writes > 0) {
            error = QStringLiteral("%1 changed both on the keypad and in the list, a conflict to refuse, yet %2 "
                                   "writes went out")
                        .arg(e.conflicts.join(QStringLiteral(", ")))
                        .arg(m_writes);
        }
        if (error.isEmpty())
            error = brokenPromise(now, before, e.target, shared);
        if (error.isEmpty() && result.complete()) {
            const QString differs = differsFrom(now, e.target);
            if (!differs.isEmpty())
                error = QStringLiteral("it says complete, but ") + differs;
        }
        return error.isEmpty() ? error : error + QLatin1Char(' ') + countsOf(result);
    }

    // On a whole line a run finds the conflicts there are, and no others, and completes unless one stops it.
    static QString wholeLineRun(const DirectorySync& result, const Expectation& e)
    {
        if (result.conflicts != e.conflicts.size()) {
            return QStringLiteral("%1 conflicts found where there are %2%3 %4")
                .arg(result.conflicts)
                .arg(e.conflicts.size())
                .arg(e.conflicts.isEmpty() ? QString() : QStringLiteral(": ") + e.conflicts.join(QStringLiteral(", ")),
                     countsOf(result));
        }
        if (!e.refuses && !result.complete())
            return QStringLiteral("it did not complete on a whole line ") + countsOf(result);
        return {};
    }

    // Every command of a run reaches here before the unit answers it: the cut falls where it was drawn.
    void onCommand(const QByteArray& command)
    {
        const bool write = command.startsWith('w');
        ++m_commands;
        m_writes += write ? 1 : 0;
        if (m_cut.kind == CutKind::None)
            return;
        sim::SimHost& host = *f.host;
        if (m_fired) {
            ++m_since;
            if (m_cut.kind == CutKind::SilentThenBack && m_since == m_cut.length)
                host.options().silent = false;
            if (m_cut.kind == CutKind::SilentThenStop && m_since == m_cut.length)
                engine().cancel();
            return;
        }
        const bool refusal = m_cut.kind == CutKind::RefusedOnce || m_cut.kind == CutKind::RefusedSlot ||
                             m_cut.kind == CutKind::RefusedFromHere;
        if (refusal ? !write || m_writes != m_cut.at : m_commands != m_cut.at)
            return;
        m_fired = true;
        switch (m_cut.kind) {
        case CutKind::RefusedOnce:
            host.unit().errorWrites = 1;
            break;
        case CutKind::RefusedSlot:
            host.unit().errorWrites = kRefusalsOfASlot;
            break;
        case CutKind::RefusedFromHere:
            host.unit().errorWrites = 1 << 30;
            break;
        case CutKind::Silent:
        case CutKind::SilentThenStop:
        case CutKind::SilentThenBack:
            host.options().silent = true;
            break;
        case CutKind::GoneBefore:
            host.options().unplugAtCommand = static_cast<int>(host.received().size());
            m_gone = true;
            break;
        case CutKind::GoneAfter:
            host.options().hangUpAfter = host.bytesSent();
            m_gone = true;
            break;
        case CutKind::None:
            break;
        }
    }

    UnitFixture f;
    QString m_path;
    Cut m_cut;
    int m_commands = 0;
    int m_writes = 0;
    int m_since = 0;
    bool m_fired = false;
    bool m_gone = false;
    Tally m_tally;
};

QStringList at(QStringList r, const QString& slot)
{
    r[kSlotField] = slot;
    return r;
}

QStringList withPhone(QStringList r, const QString& phone)
{
    r[2] = phone;
    return r;
}

ResidentCase reduced(const QList<QStringList>& base, const QList<QStringList>& unit, const QList<QStringList>& list,
                     Rule rule, Cut cut)
{
    ResidentCase c;
    c.base = base;
    c.unit = unit;
    c.list = list;
    c.rule = rule;
    c.cut = cut;
    return c;
}

} // namespace

class ResidentPropertyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // What the unit holds is in question here, not when it answers: shorter waits than the other tests',
        // for a wide run. A reply late for its wait costs a try of the write, which is tried again.
        setTimeScale(kResidentTimeScale);
        QApplication::setQuitOnLastWindowClosed(false);
        // The offscreen platform says this at every transfer window; thousands of runs would spend the test
        // log's allowance of messages on it, and the failures would go unprinted.
        g_testMessages =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type != QtWarningMsg || text != QLatin1String("This plugin does not support raise()"))
                    g_testMessages(type, context, text);
            });
    }

    void residentsAreNeverLostNorDoubled()
    {
        const auto [seed, cases] = randomRun("RESIDENT", 20261220u, 600);
        Bench bench;
        QVERIFY(bench.ready());
        QStringList failures;
        for (int n = 0; n < cases; ++n) {
            const quint32 seedAndCase[2] = {seed, static_cast<quint32>(n)};
            QRandomGenerator random(seedAndCase);
            CaseMaker maker(random);
            const QString failure = bench.play(maker.make(), &maker);
            if (!failure.isEmpty()) {
                failures.append(QStringLiteral("case %1 (seed %2): %3").arg(n).arg(seed).arg(failure));
                qWarning("%s", qPrintable(failures.last()));
            }
        }
        const Bench::Tally& t = bench.tally();
        qInfo("%d cases: %d cuts reached, %d conflicts left to refuse, %d keypad edits after a cut, %d resumes", cases,
              t.cutsReached, t.refusedConflicts, t.keypadAfterCut, t.resumed);
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 cases broke the promise; the first: %3")
                                                    .arg(failures.size())
                                                    .arg(cases)
                                                    .arg(failures.value(0))));
    }

    // The random run's failures, each cut down to the few residents that show it.
    void reducedCases_data()
    {
        QTest::addColumn<ResidentCase>("c");
        const QStringList a{"A", "101", "5550001", "", "", "", "030"};
        const QStringList b{"B", "102", "5550002", "", "", "", "032"};
        const QStringList c{"C", "103", "5550003", "", "", "", "034"};
        const QStringList aNew = withPhone(a, QStringLiteral("5559991"));
        const QStringList n1{"N1", "111", "5550011", "", "", "", ""};
        const QStringList n2{"N2", "112", "5550012", "", "", "", ""};
        const QStringList k1{"K1", "110", "5550010", "", "", "", ""};
        const QStringList both{"Both", "120", "5550020", "", "", "", "036"};
        const QStringList bothMine{"Both", "120", "5550020", "7700", "", "", ""};
        const QList<QStringList> abc{a, b, c};
        const QList<QStringList> swapped{at(a, QStringLiteral("032")), at(b, QStringLiteral("030")), c};
        // A spreadsheet's list (no slots) changes A; every try at A's new record refused.
        QTest::newRow("no slots, a change refused")
            << reduced(abc, abc, {at(aNew, {}), at(b, {}), at(c, {})}, Rule::NoBase, {CutKind::RefusedSlot, 1, 0});
        // A list older than the unit's layout (A and B swapped since) drops B; every try at A's write refused.
        QTest::newRow("stale layout drops B, a write refused")
            << reduced(abc, swapped, {a, c}, Rule::NoBase, {CutKind::RefusedSlot, 1, 0});
        // The list names a free slot for A and changes it; the unit refuses every write after the first.
        QTest::newRow("a changed resident given a free slot, cut") << reduced(
            abc, abc, {at(aNew, QStringLiteral("036")), b, c}, Rule::NoBase, {CutKind::RefusedFromHere, 2, 0});
        // A and B swapped on the keypad since the base; the list changes A.
        QTest::newRow("swapped since the base, keep mine") << reduced(abc, swapped, {aNew, b, c}, Rule::KeepMine, {});
        QTest::newRow("swapped since the base, keep unit") << reduced(abc, swapped, {aNew, b, c}, Rule::KeepUnit, {});
        // ... and the list gives B a free slot: no one changed on both sides, nothing to refuse.
        QTest::newRow("swapped since the base, B given a free slot, refuse")
            << reduced(abc, swapped, {a, at(b, QStringLiteral("036")), c}, Rule::Refuse, {});
        // ... and the list drops B and names B's slot, where the unit has A now, for a newcomer: the same sync
        // again finds a conflict in that slot where no resident has one.
        QTest::newRow("swapped since the base, a newcomer in B's slot, refuse")
            << reduced(abc, swapped, {a, c, at(n1, QStringLiteral("032"))}, Rule::Refuse, {});
        // Both sides removed C; the list puts a newcomer in C's slot.
        QTest::newRow("a newcomer in the slot of a resident both removed, keep unit")
            << reduced(abc, {a, b}, {a, b, at(n1, QStringLiteral("034"))}, Rule::KeepUnit, {});
        // The keypad removed A; the list adds two newcomers, the first into A's free slot, the second refused.
        // The same sync again takes the program's own write for the keypad's.
        QTest::newRow("a newcomer in a slot the keypad freed, the same sync again")
            << reduced(abc, {b, c}, {a, b, c, n1, n2}, Rule::KeepMine, {CutKind::RefusedFromHere, 2, 0});
        // The keypad replaced B by a newcomer of its own in B's slot; the list changes B and wins.
        QTest::newRow("the keypad's newcomer in a removed resident's slot")
            << reduced({a, b}, {a, at(k1, QStringLiteral("032"))}, {a, withPhone(b, QStringLiteral("5559992"))},
                       Rule::KeepMine, {});
        // The keypad and the list add the same resident, each otherwise: a conflict, settled or refused.
        QTest::newRow("added on both sides, keep mine")
            << reduced(abc, abc + QList<QStringList>{both}, abc + QList<QStringList>{bothMine}, Rule::KeepMine, {});
        QTest::newRow("added on both sides, refuse")
            << reduced(abc, abc + QList<QStringList>{both}, abc + QList<QStringList>{bothMine}, Rule::Refuse, {});
    }
    void reducedCases()
    {
        QFETCH(ResidentCase, c);
        Bench bench;
        const QString failure = bench.play(c, nullptr);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(ResidentPropertyTest)
#include "tst_residentproperty.moc"
