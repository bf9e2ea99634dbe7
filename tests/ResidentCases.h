#pragma once

// Sync's promise stated per resident: cases made resident by resident (the unit's list a user's list started
// from, the keypad's edits since, the user's edits), and what the unit is to hold in the end, worked out here
// from each resident's three versions and never by the program's own merge.

#include "directory/DirectoryTable.h"
#include "engine/DirectoryOps.h"

#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace vardex::test {

constexpr int kSlotField = 6;
// A stored record is the room, three codes and the phone in fixed widths, then the name.
constexpr int kRoomWidth = 4;
constexpr int kPhoneAt = 16;
constexpr int kNameAt = 32;

// How a run settles a resident both the keypad and the list changed. NoBase syncs without a base: the list
// is all there is. Ask is the window's question, answered Yes (the list's), No then Yes (the unit's) or No
// twice (nothing written).
enum class Rule { NoBase, KeepMine, KeepUnit, Refuse, AskMine, AskUnit, AskNeither };

// Where and how a run is cut, counted from 1 at its first command ("d"): the refusals at the `at`th write
// command, the rest at the `at`th command of any kind (a write, a read-back, the download).
enum class CutKind {
    None,
    RefusedOnce,     // one "Error", then the unit takes writes again
    RefusedSlot,     // fifteen "Error"s: every try at one slot refused, then the unit takes writes again
    RefusedFromHere, // every write refused from here on
    Silent,          // nothing reaches the unit any more
    SilentThenStop,  // silence, and the user presses Stop after `length` more commands
    SilentThenBack,  // `length` commands lost, then the unit answers again
    GoneBefore,      // the device goes away as the command arrives, before the unit acts on it
    GoneAfter,       // the unit acts on the command and the device goes away before the reply
};
struct Cut
{
    CutKind kind = CutKind::None;
    int at = 0;
    int length = 0;
};
constexpr int kRefusalsOfASlot = 15; // five tries of three writes each

// The site's latest phone list a run may start from instead of a download: none (every sync downloads), the
// base as a download, a list the program derived itself (the base after a sync from it that added one
// resident without a download), or another unit's list filed under the site.
enum class SiteList { None, Downloaded, Derived, OtherUnit };

struct ResidentCase
{
    QList<QStringList> base; // the unit's list the user's list started from, with the slots
    QList<QStringList> unit; // what the unit holds when the sync begins (the keypad's edits since the base)
    QList<QStringList> list; // the user's list, with the slots it names (or none)
    QString sharedName;      // a name two residents carry, told apart by their rooms; empty: none
    Rule rule = Rule::NoBase;
    Cut cut;
    bool resume = false; // the run after the cut finishes the journal it left, when it left one
    SiteList siteList = SiteList::None;
};

// A resident's version: the record text the unit stores; empty where the resident is not.
using Versions = QMap<QString, QByteArray>;

inline QByteArray textOf(const QStringList& record)
{
    return StoredRecordText(record, false).toLatin1();
}

// The record a stored text holds (field order, no slot).
inline QStringList recordOf(const QByteArray& text)
{
    const auto field = [&text](int at, int width) {
        return QString::fromLatin1(text.mid(at, width)).remove(QLatin1Char('?'));
    };
    return {QString::fromLatin1(text.mid(kNameAt)),
            field(0, kRoomWidth),
            field(kPhoneAt, kNameAt - kPhoneAt),
            field(4, 4),
            field(8, 4),
            field(12, 4),
            QString()};
}

// Who a stored record is: the name, and the room where two residents share the name.
inline QString residentOf(const QByteArray& text, const QString& sharedName)
{
    const QStringList r = recordOf(text);
    return !sharedName.isEmpty() && r.at(0) == sharedName ? r.at(0) + QStringLiteral(" in ") + r.at(1) : r.at(0);
}

inline Versions versionsOf(const QList<QStringList>& records, const QString& sharedName)
{
    Versions v;
    for (const QStringList& r : records)
        v.insert(residentOf(textOf(r), sharedName), textOf(r));
    return v;
}

inline Versions versionsOf(const QMap<QByteArray, QByteArray>& stored, const QString& sharedName)
{
    Versions v;
    for (const QByteArray& text : stored)
        v.insert(residentOf(text, sharedName), text);
    return v;
}

inline QMap<QByteArray, QByteArray> slotsOf(const QList<QStringList>& records)
{
    QMap<QByteArray, QByteArray> stored;
    for (const QStringList& r : records)
        stored.insert(r.at(kSlotField).toLatin1(), textOf(r));
    return stored;
}

// Every resident any of `sides` has.
inline QSet<QString> everyoneIn(std::initializer_list<const Versions*> sides)
{
    QSet<QString> everyone;
    for (const Versions* side : sides) {
        for (auto it = side->cbegin(); it != side->cend(); ++it)
            everyone.insert(it.key());
    }
    return everyone;
}

inline bool keepsMine(Rule rule)
{
    return rule == Rule::KeepMine || rule == Rule::AskMine;
}

inline bool refusesConflicts(Rule rule)
{
    return rule == Rule::Refuse || rule == Rule::AskNeither;
}

// What a run must leave: per resident, the list's version where the keypad left the resident as the base had
// it, the unit's where the list did, the chosen side's where both changed it otherwise. A resident only one
// side has counts as changed from "not there". Without a base the list is the target.
struct Expectation
{
    Versions target;
    QStringList conflicts;
    bool refuses = false; // a conflict the rule does not settle: nothing is written, the target is the unit
    int writes = 0;       // residents whose version on the unit is not the target's
};
inline Expectation expect(const Versions* base, const Versions& unit, const Versions& list, Rule rule)
{
    Expectation e;
    if (base == nullptr) {
        e.target = list;
    } else {
        for (const QString& id : everyoneIn({base, &unit, &list})) {
            const QByteArray b = base->value(id), u = unit.value(id), l = list.value(id);
            QByteArray t;
            if (u == l || l == b) {
                t = u;
            } else if (u == b) {
                t = l;
            } else {
                e.conflicts.append(id);
                t = keepsMine(rule) ? l : u;
            }
            if (!t.isEmpty())
                e.target.insert(id, t);
        }
        std::sort(e.conflicts.begin(), e.conflicts.end());
        if (!e.conflicts.isEmpty() && refusesConflicts(rule)) {
            e.refuses = true;
            e.target = unit;
        }
    }
    for (const QString& id : everyoneIn({&e.target, &unit}))
        e.writes += e.target.value(id) == unit.value(id) ? 0 : 1;
    return e;
}

// What broke the promise, or nothing: the unit `now` after a run that began with `before`. Every slot holds a
// resident as the run found it or as it is meant to be; no resident is there twice; a resident who was there
// and is meant to stay is there still.
inline QString brokenPromise(const QMap<QByteArray, QByteArray>& now, const Versions& before, const Versions& target,
                             const QString& sharedName)
{
    QMap<QString, int> seen;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString id = residentOf(it.value(), sharedName);
        if (it.value() != before.value(id) && it.value() != target.value(id)) {
            const auto version = [](const QByteArray& text) {
                return text.isEmpty() ? QStringLiteral("nowhere")
                                      : QLatin1Char('"') + QString::fromLatin1(text) + QLatin1Char('"');
            };
            return QStringLiteral("slot %1 holds \"%2\", a version of %3 that was %4 and is meant to be %5")
                .arg(QString::fromLatin1(it.key()), QString::fromLatin1(it.value()), id, version(before.value(id)),
                     version(target.value(id)));
        }
        if (++seen[id] > 1)
            return QStringLiteral("%1 is on the unit twice").arg(id);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (target.contains(it.key()) && !seen.contains(it.key())) {
            return QStringLiteral("%1 was lost: it was \"%2\", is meant to be \"%3\"")
                .arg(it.key(), QString::fromLatin1(it.value()), QString::fromLatin1(target.value(it.key())));
        }
    }
    return {};
}

// The unit holds exactly the target, slots aside: empty, or what differs.
inline QString differsFrom(const QMap<QByteArray, QByteArray>& now, const Versions& target)
{
    QList<QByteArray> held = now.values();
    QList<QByteArray> meant = target.values();
    std::sort(held.begin(), held.end());
    std::sort(meant.begin(), meant.end());
    if (held == meant)
        return {};
    QStringList missing, extra;
    for (const QByteArray& t : meant) {
        if (!held.removeOne(t))
            missing.append(QString::fromLatin1(t));
    }
    for (const QByteArray& t : held)
        extra.append(QString::fromLatin1(t));
    return QStringLiteral("the unit lacks [%1] and holds besides [%2]")
        .arg(missing.join(QStringLiteral(", ")), extra.join(QStringLiteral(", ")));
}

// "A@030(101,5551234)", with the codes when there are any.
inline QString describe(const QStringList& r)
{
    QString codes;
    for (int f = 3; f <= 5; ++f)
        codes += r.at(f).isEmpty() ? QString() : QLatin1Char(',') + r.at(f);
    const QString slot = r.value(kSlotField).isEmpty() ? QStringLiteral("-") : r.at(kSlotField);
    return QStringLiteral("%1@%2(%3,%4%5)").arg(r.at(0), slot, r.at(1), r.at(2), codes);
}

inline QString describe(const QList<QStringList>& records)
{
    QStringList out;
    for (const QStringList& r : records)
        out.append(describe(r));
    return QLatin1Char('{') + out.join(QStringLiteral(" ")) + QLatin1Char('}');
}

inline QString describe(const QMap<QByteArray, QByteArray>& stored)
{
    QList<QStringList> records;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        QStringList r = recordOf(it.value());
        r[kSlotField] = QString::fromLatin1(it.key());
        records.append(r);
    }
    return describe(records);
}

inline QString describe(Rule rule)
{
    static const char* const names[] = {"no base",     "keep mine",   "keep unit",     "refuse",
                                        "asked: mine", "asked: unit", "asked: neither"};
    return QString::fromLatin1(names[static_cast<int>(rule)]);
}

inline QString describe(const Cut& cut)
{
    switch (cut.kind) {
    case CutKind::None:
        return QStringLiteral("no cut");
    case CutKind::RefusedOnce:
        return QStringLiteral("write %1 refused once").arg(cut.at);
    case CutKind::RefusedSlot:
        return QStringLiteral("write %1 refused %2 times").arg(cut.at).arg(kRefusalsOfASlot);
    case CutKind::RefusedFromHere:
        return QStringLiteral("every write refused from write %1").arg(cut.at);
    case CutKind::Silent:
        return QStringLiteral("silent from command %1").arg(cut.at);
    case CutKind::SilentThenStop:
        return QStringLiteral("silent from command %1, Stop %2 commands later").arg(cut.at).arg(cut.length);
    case CutKind::SilentThenBack:
        return QStringLiteral("silent for commands %1 to %2").arg(cut.at).arg(cut.at + cut.length - 1);
    case CutKind::GoneBefore:
        return QStringLiteral("device gone as command %1 arrives").arg(cut.at);
    case CutKind::GoneAfter:
        return QStringLiteral("device gone before the reply to command %1").arg(cut.at);
    }
    return {};
}

inline QString describe(SiteList siteList)
{
    static const char* const names[] = {"", ", from the site's list (a download of the base)",
                                        ", from the site's list (derived by a sync)",
                                        ", from the site's list (another unit's)"};
    return QString::fromLatin1(names[static_cast<int>(siteList)]);
}

inline QString describe(const ResidentCase& c)
{
    return QStringLiteral("unit %1, base %2, list %3, %4, %5%6%7")
        .arg(describe(c.unit), c.rule == Rule::NoBase ? QStringLiteral("(none)") : describe(c.base), describe(c.list),
             describe(c.rule), describe(c.cut), describe(c.siteList),
             c.resume ? QStringLiteral(", then the journal resumed") : QString());
}

// Another building's list in the same slots: every resident and phone its own.
inline QList<QStringList> otherUnitList(QList<QStringList> records)
{
    for (QStringList& r : records) {
        r[0] = QStringLiteral("Z") + r.at(0);
        r[2] = QStringLiteral("444") + r.at(2).right(4);
    }
    return records;
}

// A resident the keypad and the list both added since the base (in slots of their own): a sync that reads
// only the slots it writes cannot see the keypad's.
inline bool addedOnBothSides(const ResidentCase& c)
{
    const Versions base = versionsOf(c.base, c.sharedName);
    const Versions unit = versionsOf(c.unit, c.sharedName);
    for (const QString& id : versionsOf(c.list, c.sharedName).keys()) {
        if (!base.contains(id) && unit.contains(id))
            return true;
    }
    return false;
}

// The generator. Names are single letters (the base's), K... (added on the keypad), N... (added in the list),
// L... (added on the keypad after a cut); rooms are few, so residents share them.
class CaseMaker
{
public:
    explicit CaseMaker(QRandomGenerator& random) : m_random(random) {}

    ResidentCase make()
    {
        ResidentCase c;
        const int size = 3 + m_random.bounded(18);
        m_window = m_random.bounded(6) == 0 ? kDirectorySlots : size + 2 + m_random.bounded(12);
        if (m_random.bounded(5) == 0)
            c.sharedName = QStringLiteral("Smith");
        QSet<QString> taken;
        for (int i = 0; i < size; ++i) {
            const bool shared = !c.sharedName.isEmpty() && i < 2;
            QStringList r = resident(shared ? c.sharedName : QString(QLatin1Char('A' + i)));
            while (shared && i == 1 && r.at(1) == c.base.at(0).at(1))
                r[1] = room();
            r[kSlotField] = freeSlot(taken);
            c.base.append(r);
        }
        const bool bothAdd = m_random.bounded(10) == 0;
        c.unit = keypad(c.base, c.sharedName, bothAdd);
        c.list = userList(c.base, c.sharedName, bothAdd ? c.unit.last() : QStringList());
        const int rule = m_random.bounded(10);
        c.rule = rule < 2    ? Rule::NoBase
                 : rule < 4  ? Rule::KeepMine
                 : rule < 6  ? Rule::KeepUnit
                 : rule < 8  ? Rule::Refuse
                 : rule == 8 ? Rule::AskMine
                             : (m_random.bounded(2) ? Rule::AskUnit : Rule::AskNeither);
        c.resume = m_random.bounded(2) == 1;
        return c;
    }

    bool coin() { return m_random.bounded(2) == 1; }

    // The site's list a case starts from; a resident both sides added is left to the download (or to a unit
    // that is not the list's).
    SiteList siteList(const ResidentCase& c)
    {
        const int roll = m_random.bounded(10);
        if (roll < 2 || addedOnBothSides(c))
            return SiteList::OtherUnit;
        return roll < 6 ? SiteList::Downloaded : SiteList::Derived;
    }

    // A cut somewhere in a run that is to write about `writes` residents (sometimes past its end: no cut).
    Cut cut(int writes)
    {
        Cut c;
        c.kind = static_cast<CutKind>(m_random.bounded(static_cast<int>(CutKind::GoneAfter) + 1));
        const bool refusal =
            c.kind == CutKind::RefusedOnce || c.kind == CutKind::RefusedSlot || c.kind == CutKind::RefusedFromHere;
        c.at = 1 + m_random.bounded(refusal ? writes + 1 : 2 * writes + 2);
        c.length = c.kind == CutKind::SilentThenStop   ? 1 + m_random.bounded(6)
                   : c.kind == CutKind::SilentThenBack ? 1 + m_random.bounded(16)
                                                       : 0;
        return c;
    }

    // The keypad after a cut, leaving alone the residents the cut run changed (`touched`): a resident changed,
    // removed or moved to a free slot, or one added. Returns what it did, for the story of the case.
    QString keypadAfterCut(QMap<QByteArray, QByteArray>& stored, const QSet<QString>& touched,
                           const QString& sharedName)
    {
        QStringList done;
        const int edits = m_random.bounded(2) ? 0 : 1 + m_random.bounded(2);
        for (int i = 0; i < edits; ++i) {
            QList<QByteArray> editable;
            for (const QByteArray& a : stored.keys()) {
                if (!touched.contains(residentOf(stored.value(a), sharedName)))
                    editable.append(a);
            }
            QSet<QString> taken;
            for (const QByteArray& a : stored.keys())
                taken.insert(QString::fromLatin1(a));
            const int what = editable.isEmpty() ? 3 : m_random.bounded(4);
            if (what == 3) {
                QStringList r = resident(QStringLiteral("L%1").arg(++m_serial));
                r[kSlotField] = freeSlot(taken);
                stored.insert(r.at(kSlotField).toLatin1(), textOf(r));
                done.append(QStringLiteral("added ") + describe(r));
                continue;
            }
            const QByteArray a = editable.at(m_random.bounded(editable.size()));
            QStringList r = recordOf(stored.value(a));
            r[kSlotField] = QString::fromLatin1(a);
            if (what == 0) {
                change(r, r.at(0) == sharedName);
                stored.insert(a, textOf(r));
                done.append(QStringLiteral("changed ") + describe(r));
            } else if (what == 1) {
                stored.remove(a);
                done.append(QStringLiteral("removed ") + describe(r));
            } else {
                stored.remove(a);
                r[kSlotField] = freeSlot(taken);
                stored.insert(r.at(kSlotField).toLatin1(), textOf(r));
                done.append(QStringLiteral("moved ") + describe(r));
            }
        }
        return done.join(QStringLiteral(", "));
    }

private:
    QString room() { return QString::number(100 + m_random.bounded(60)); }
    QString phone() { return QStringLiteral("555%1").arg(m_random.bounded(10000), 4, 10, QLatin1Char('0')); }
    QString code() { return QString::number(1000 + m_random.bounded(9000)); }

    QStringList resident(const QString& name)
    {
        return {name, room(), phone(), m_random.bounded(3) == 0 ? code() : QString(), QString(), QString(), QString()};
    }

    // An edit that keeps the name: the phone, a code, or the room (not of a resident the room tells apart).
    void change(QStringList& r, bool roomTells)
    {
        const QByteArray was = textOf(r);
        while (textOf(r) == was) {
            switch (m_random.bounded(roomTells ? 3 : 4)) {
            case 0:
            case 1:
                r[2] = phone();
                break;
            case 2:
                r[3] = r.at(3).isEmpty() || m_random.bounded(2) ? code() : QString();
                break;
            default:
                r[1] = room();
            }
        }
    }

    static QSet<QString> takenBy(const QList<QStringList>& records)
    {
        QSet<QString> taken;
        for (const QStringList& r : records)
            taken.insert(r.at(kSlotField));
        return taken;
    }

    // A slot no one holds, among the first `m_window` (further when those are full).
    QString freeSlot(QSet<QString>& taken)
    {
        int window = m_window;
        for (int tries = 0;; ++tries) {
            if (tries == 64)
                window = kDirectorySlots;
            const QString a = slotAddressText(kFirstSlot + m_random.bounded(window) * kSlotStep);
            if (!taken.contains(a)) {
                taken.insert(a);
                return a;
            }
        }
    }

    // The unit after the keypad's edits since the base: changes, removals, moves to free slots (some edited
    // too), swaps, additions; in a few cases none at all. With `bothAdd` the last record is one that the
    // user's list adds as well.
    QList<QStringList> keypad(const QList<QStringList>& base, const QString& sharedName, bool bothAdd)
    {
        const int level = m_random.bounded(4);
        QList<QStringList> unit;
        QSet<QString> taken = takenBy(base);
        for (const QStringList& r : base) {
            QStringList k = r;
            const int roll = m_random.bounded(100);
            if (roll < level * 3) {
                taken.remove(r.at(kSlotField));
                continue;
            }
            if (roll < level * 6) {
                k[kSlotField] = freeSlot(taken);
                taken.remove(r.at(kSlotField));
                if (m_random.bounded(3) == 0)
                    change(k, k.at(0) == sharedName);
            } else if (roll < level * 12) {
                change(k, k.at(0) == sharedName);
            }
            unit.append(k);
        }
        if (level > 0 && unit.size() >= 2 && m_random.bounded(3) == 0) {
            const int i = m_random.bounded(unit.size());
            const int j = (i + 1 + m_random.bounded(unit.size() - 1)) % unit.size();
            std::swap(unit[i][kSlotField], unit[j][kSlotField]);
        }
        for (int i = 0, added = level > 0 ? m_random.bounded(3) : 0; i < added; ++i) {
            QStringList r = resident(QStringLiteral("K%1").arg(++m_serial));
            r[kSlotField] = freeSlot(taken);
            unit.append(r);
        }
        if (bothAdd) {
            QStringList r = resident(QStringLiteral("Both"));
            r[kSlotField] = freeSlot(taken);
            unit.append(r);
        }
        return unit;
    }

    // The user's list from the base: changes, removals, additions (some naming a slot: one free in the base,
    // or a removed resident's), and its slots as the base has them, left out (a spreadsheet), two swapped, or
    // one moved to a slot the base has free; the rows in a new order. `both`: a record the keypad added,
    // added here too, as it is or otherwise.
    QList<QStringList> userList(const QList<QStringList>& base, const QString& sharedName, const QStringList& both)
    {
        const int level = 1 + m_random.bounded(3);
        QList<QStringList> list;
        QSet<QString> taken = takenBy(base);
        QStringList freed;
        for (const QStringList& r : base) {
            QStringList l = r;
            const int roll = m_random.bounded(100);
            if (roll < level * 4) {
                freed.append(r.at(kSlotField));
                continue;
            }
            if (roll < level * 12)
                change(l, l.at(0) == sharedName);
            list.append(l);
        }
        QList<QStringList> added;
        for (int i = 0, n = m_random.bounded(4); i < n; ++i)
            added.append(resident(QStringLiteral("N%1").arg(++m_serial)));
        if (!both.isEmpty()) {
            QStringList r = both;
            r[kSlotField] = QString();
            if (m_random.bounded(2))
                change(r, false);
            added.append(r);
        }
        for (QStringList& r : added) {
            const int where = m_random.bounded(5);
            if (where == 0)
                r[kSlotField] = freeSlot(taken);
            else if (where == 1 && !freed.isEmpty())
                r[kSlotField] = freed.takeFirst();
            list.append(r);
        }
        const int layout = m_random.bounded(20);
        QList<int> placed;
        for (int i = 0; i < list.size(); ++i) {
            if (!list.at(i).at(kSlotField).isEmpty())
                placed.append(i);
        }
        if (layout >= 10 && layout < 14) {
            for (QStringList& r : list)
                r[kSlotField] = QString();
        } else if (layout >= 14 && layout < 17 && placed.size() >= 2) {
            const int i = m_random.bounded(placed.size());
            const int j = (i + 1 + m_random.bounded(placed.size() - 1)) % placed.size();
            std::swap(list[placed.at(i)][kSlotField], list[placed.at(j)][kSlotField]);
        } else if (layout >= 17 && !placed.isEmpty()) {
            list[placed.at(m_random.bounded(placed.size()))][kSlotField] = freeSlot(taken);
        }
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            list.swapItemsAt(i, m_random.bounded(i + 1));
        return list;
    }

    QRandomGenerator& m_random;
    int m_window = kDirectorySlots;
    int m_serial = 0;
};

} // namespace vardex::test
