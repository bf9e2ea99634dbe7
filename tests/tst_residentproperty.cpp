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
// A second run starts from a site's latest list in place of the download (the base as downloaded, a list a
// sync derived, another unit's): a write without a download goes only where the unit holds what that list
// says, and a slot the sync did not look at keeps what the keypad left there.
// The seed is printed: VARDEX_RESIDENT_SEED=N replays a run and VARDEX_RESIDENT_CASES=N widens it (for the
// site's lists VARDEX_SITELIST_SEED and _CASES). Each case draws from its own generator, so case k of a seed
// is the same however the cases before it went.
#include "RandomRun.h"
#include "ResidentCases.h"
#include "UnitFixture.h"

#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"
#include "engine/UploadJournal.h"
#include "sites/SiteStore.h"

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
        int fromSiteList = 0; // first runs that wrote without a download
    };

    Bench() : m_path(f.folder.filePath(QStringLiteral("vardex-unit")))
    {
        pointAtHost();
        QString error;
        m_storeOpen = m_store.open(f.folder.filePath(QStringLiteral("sites.sqlite")), &error);
    }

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
        if (!useSite(c.siteList))
            return QStringLiteral("no site database");
        QDir(UploadJournal::folder(engine().unitName())).removeRecursively();
        if (!ready())
            return QStringLiteral("no log-on");
        if (const QString failure = fileSiteList(c); !failure.isEmpty())
            return describe(c) + QStringLiteral(": ") + failure;
        unit().directory() = slotsOf(c.unit);
        const QString& shared = c.sharedName;
        const Versions baseVersions = versionsOf(c.base, shared);
        const Versions* base = c.rule == Rule::NoBase ? nullptr : &baseVersions;
        const Versions listVersions = versionsOf(c.list, shared);
        Versions before = versionsOf(unit().directory(), shared);
        if (maker)
            c.cut = maker->cut(expect(base, before, listVersions, c.rule).writes);
        QString story = describe(c);
        const auto broke = [&](const QString& what) {
            return story + QStringLiteral(": ") + what + QStringLiteral("; the unit holds ") +
                   describe(unit().directory());
        };

        const QByteArray baseList = base ? phoneList(c.base) : QByteArray();
        Versions siteVersions = siteListVersions(shared);
        const DirectorySync cut = sync(c.list, baseList, c.rule, c.cut);
        // A list without a base goes as it is, except where a sync from the site's list did not look.
        const Expectation first = expect(runBase(base, siteVersions), before, listVersions, c.rule);
        m_tally.cutsReached += m_fired ? 1 : 0;
        m_tally.refusedConflicts += first.refuses ? 1 : 0;
        m_tally.fromSiteList += c.siteList != SiteList::None && !m_downloaded ? 1 : 0;
        QString error = siteListRun(c.siteList);
        if (error.isEmpty())
            error = checkRun(cut, before, first, shared);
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
            const QMap<QByteArray, QByteArray> held = unit().directory();
            siteVersions = siteListVersions(shared);
            const DirectorySync finish =
                byJournal ? resume(journal, finishRule) : sync(c.list, baseList, finishRule, Cut{});
            // A resume goes towards what the cut run meant, from the unit as the cut left it.
            const Expectation e = byJournal ? expect(&afterCutVersions, before, first.target, finishRule)
                                            : expect(runBase(base, siteVersions), before, listVersions, finishRule);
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
            error = siteListRun(SiteList::None);
            if (error.isEmpty())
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
    // The case's site (a new one each case, its history empty), or none.
    bool useSite(SiteList siteList)
    {
        Engine& e = engine();
        m_kind = siteList;
        m_siteSlots.clear();
        if (siteList == SiteList::None) {
            e.setHistory(nullptr);
            e.siteId = 0;
            e.siteName.clear();
            return true;
        }
        Site site;
        site.name = QStringLiteral("Case %1").arg(++m_sites);
        site.profile = QStringLiteral("V1.33");
        QString error;
        if (!m_storeOpen || !m_store.addSite(site, &error))
            return false;
        const std::optional<Site> added = m_store.site(site.name);
        if (!added)
            return false;
        m_site = added->id;
        m_history = std::make_unique<SiteHistory>(m_store, m_site);
        e.siteId = m_site;
        e.siteName = site.name;
        e.setHistory(m_history.get());
        return true;
    }

    // The site's latest list, as the case has it: the base as downloaded, another unit's, or the base after a
    // sync from it that added one resident (the case then holds that resident in its base, unit and list).
    QString fileSiteList(ResidentCase& c)
    {
        if (c.siteList == SiteList::None)
            return {};
        QString error;
        const QList<QStringList> filed = c.siteList == SiteList::OtherUnit ? otherUnitList(c.base) : c.base;
        if (m_store.addSnapshot(m_site, QStringLiteral("download"), QStringLiteral("phonelist"), phoneList(filed), &error) == 0)
            return error;
        if (c.siteList != SiteList::Derived)
            return {};
        unit().directory() = slotsOf(c.base);
        siteListVersions(c.sharedName);
        const QStringList newcomer{QStringLiteral("Pre"), QStringLiteral("150"), QStringLiteral("5550150"), {}, {}, {}, {}};
        const DirectorySync derived = sync(c.base + QList<QStringList>{newcomer}, {}, Rule::KeepMine, Cut{});
        QByteArray slot;
        for (auto it = unit().directory().cbegin(); it != unit().directory().cend(); ++it) {
            if (it.value() == textOf(newcomer))
                slot = it.key();
        }
        const std::optional<Snapshot> latest = m_store.latest(m_site, QStringLiteral("phonelist"));
        // One slot written (a try repeated where a reply came late for its wait is the same slot).
        if (!derived.complete() || m_downloaded || m_writtenHere.size() != 1 || slot.isEmpty() || !m_blind.isEmpty())
            return QStringLiteral("the sync that derives the site's list (one resident added) downloaded, or did not "
                                  "write that one slot ") + countsOf(derived);
        if (!latest || latest->operation != QLatin1String(kDerivedSync) ||
            slotsOf(PhoneListRecords(latest->content)) != unit().directory())
            return QStringLiteral("the derived list in the site's history is not what the unit holds");
        QStringList placed = newcomer;
        placed[kSlotField] = QString::fromLatin1(slot);
        c.base.append(placed);
        if (!slotsOf(c.unit).contains(slot)) // else the keypad put another resident there since
            c.unit.append(placed);
        c.list.append(placed);
        return {};
    }

    Versions siteListVersions(const QString& shared)
    {
        m_siteSlots.clear();
        if (m_kind == SiteList::None)
            return {};
        const std::optional<Snapshot> latest = m_store.latest(m_site, QStringLiteral("phonelist"));
        if (!latest)
            return {};
        const QList<QStringList> records = PhoneListRecords(latest->content);
        m_siteSlots = slotsOf(records);
        return versionsOf(records, shared);
    }

    // What a run without a base of its own goes towards: the list as it is where it downloaded, else the list
    // in the slots it wrote and the rest as it was (the site's list its base).
    const Versions* runBase(const Versions* base, const Versions& siteVersions) const
    {
        if (base || m_kind == SiteList::None || m_downloaded)
            return base;
        return &siteVersions;
    }

    // A sync that wrote without a download wrote only slots that held what the site's list says, and never
    // to a unit that is not the list's.
    QString siteListRun(SiteList kind) const
    {
        if (!m_blind.isEmpty()) {
            return QStringLiteral("wrote without a download where the unit did not hold what the site's list says: ") +
                   m_blind.join(QStringLiteral(", "));
        }
        if (kind == SiteList::OtherUnit && m_writes > 0 && !m_downloaded)
            return QStringLiteral("wrote to a unit that is not the site list's without a download");
        return {};
    }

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
        m_downloaded = false;
        m_blind.clear();
        m_writtenHere.clear();
    }

    DirectorySync sync(const QList<QStringList>& list, const QByteArray& base, Rule rule, const Cut& cut)
    {
        loadTable(list);
        engine().syncBase = base;
        // As vardex --site and the window do once a few slots told the unit is the site's.
        engine().siteUnitChecked = m_kind == SiteList::Downloaded || m_kind == SiteList::Derived;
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
        m_downloaded = m_downloaded || command.startsWith('d');
        if (write && !m_downloaded && m_kind != SiteList::None)
            checkFirstWrite(command);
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

    // The first write of a slot in a run without a download: the slot must hold what the site's list says.
    void checkFirstWrite(const QByteArray& command)
    {
        QByteArray slot = command.mid(1, 3);
        for (char& ch : slot) {
            if (ch >= 'J' && ch <= 'O')
                ch = static_cast<char>('A' + (ch - 'J'));
        }
        if (m_writtenHere.contains(slot))
            return;
        m_writtenHere.insert(slot);
        if (unit().directory().value(slot) != m_siteSlots.value(slot))
            m_blind.append(QString::fromLatin1(slot));
    }

    UnitFixture f;
    QString m_path;
    SiteStore m_store;
    bool m_storeOpen = false;
    std::unique_ptr<SiteHistory> m_history;
    qint64 m_site = 0;
    int m_sites = 0;
    SiteList m_kind = SiteList::None;
    QMap<QByteArray, QByteArray> m_siteSlots; // what the site's list says the unit holds, at the run's start
    bool m_downloaded = false;
    QSet<QByteArray> m_writtenHere;
    QStringList m_blind;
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
                     Rule rule, Cut cut, SiteList siteList = SiteList::None)
{
    ResidentCase c;
    c.siteList = siteList;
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

    // `count` random cases from `seed`, under the run's `name` (randomRun).
    static void runCases(const char* name, quint32 seed, int count, bool siteLists)
    {
        const auto [runSeed, cases] = randomRun(name, seed, count);
        Bench bench;
        QVERIFY(bench.ready());
        QStringList failures;
        for (int n = 0; n < cases; ++n) {
            const quint32 seedAndCase[2] = {runSeed, static_cast<quint32>(n)};
            QRandomGenerator random(seedAndCase);
            CaseMaker maker(random);
            ResidentCase c = maker.make();
            if (siteLists)
                c.siteList = maker.siteList(c);
            const QString failure = bench.play(c, &maker);
            if (!failure.isEmpty()) {
                failures.append(QStringLiteral("case %1 (seed %2): %3").arg(n).arg(runSeed).arg(failure));
                qWarning("%s", qPrintable(failures.last()));
            }
        }
        const Bench::Tally& t = bench.tally();
        qInfo("%d cases: %d cuts reached, %d conflicts left to refuse, %d keypad edits after a cut, %d resumes, "
              "%d first runs written from the site's list",
              cases, t.cutsReached, t.refusedConflicts, t.keypadAfterCut, t.resumed, t.fromSiteList);
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 cases broke the promise; the first: %3")
                                                    .arg(failures.size())
                                                    .arg(cases)
                                                    .arg(failures.value(0))));
        // The path is taken at all: most of its cases have slots the keypad left alone.
        if (siteLists && cases >= 50)
            QVERIFY2(t.fromSiteList > 0, "no run wrote from the site's list without a download");
    }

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

    void residentsAreNeverLostNorDoubled() { runCases("RESIDENT", 20261220u, 600, false); }

    // The same promise where the unit belongs to a site whose latest list can stand for the download: the
    // keypad's edits fall in slots the sync writes or in others, the list is the site's download or one a sync
    // derived from it, or another unit's; every kind of cut, and the runs that finish it.
    void siteListRunsKeepEveryResident() { runCases("SITELIST", 20270104u, 300, true); }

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
        // From the site's list: the keypad changed A, whose slot the sync writes: it downloads and the list
        // goes as it is; a newcomer of the keypad's in a slot the sync does not write stays.
        const QStringList aKeypad = withPhone(a, QStringLiteral("5558881"));
        QTest::newRow("site's list, the keypad changed a slot it writes")
            << reduced(abc, {aKeypad, b, c}, {aNew, b, c}, Rule::NoBase, {}, SiteList::Downloaded);
        QTest::newRow("site's list, a keypad newcomer elsewhere")
            << reduced(abc, abc + QList<QStringList>{at(k1, QStringLiteral("040"))}, {aNew, b, c}, Rule::NoBase, {},
                       SiteList::Downloaded);
        QTest::newRow("site's list derived, cut at the write")
            << reduced(abc, abc, {aNew, b, c}, Rule::KeepMine, {CutKind::GoneAfter, 1, 0}, SiteList::Derived);
        QTest::newRow("another unit's list") << reduced(abc, abc, {aNew, b, c}, Rule::NoBase, {}, SiteList::OtherUnit);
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
