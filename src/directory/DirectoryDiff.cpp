#include "DirectoryDiff.h"

#include "MemTable.h"

#include <QHash>
#include <QSet>

#include <array>
#include <functional>

namespace vardex {

namespace {
constexpr int kName = 0;
constexpr int kRoom = 1;
constexpr int kFirstCode = 3;
constexpr int kAddr = 6;
constexpr int kEditedFields = 6;
const char* const kFieldNames[kEditedFields] = {"Name", "RoomNumber", "PHnumber", "Code1", "Code2", "Code3"};

QString field(const QStringList& record, int f)
{
    return f < record.size() ? record.at(f) : QString();
}

// Pairs the records still free on both sides whose `key` is equal and not empty, first with first.
void pairBy(const QList<QStringList>& before, const QList<QStringList>& after, QList<bool>& beforeFree,
            QList<bool>& afterFree, const std::function<QString(int side, int index)>& key,
            QList<QPair<int, int>>& into)
{
    QHash<QString, QList<int>> waiting;
    for (int b = 0; b < before.size(); ++b) {
        if (beforeFree.at(b)) {
            const QString k = key(0, b);
            if (!k.isEmpty())
                waiting[k].append(b);
        }
    }
    for (int a = 0; a < after.size(); ++a) {
        if (!afterFree.at(a))
            continue;
        const QString k = key(1, a);
        auto it = waiting.find(k);
        if (k.isEmpty() || it == waiting.end() || it->isEmpty())
            continue;
        const int b = it->takeFirst();
        beforeFree[b] = false;
        afterFree[a] = false;
        into.append({b, a});
    }
}

// What no pairing took: removed from before, added after.
void takeUnpaired(const QList<bool>& beforeFree, const QList<bool>& afterFree, RecordMatch& match)
{
    for (int b = 0; b < beforeFree.size(); ++b) {
        if (beforeFree.at(b))
            match.removed.append(b);
    }
    for (int a = 0; a < afterFree.size(); ++a) {
        if (afterFree.at(a))
            match.added.append(a);
    }
}

QString describe(const QStringList& record)
{
    QStringList parts{QStringLiteral("\"%1\"").arg(field(record, kName))};
    if (!field(record, kRoom).isEmpty())
        parts.append(QStringLiteral("room %1").arg(field(record, kRoom)));
    if (!field(record, 2).isEmpty())
        parts.append(field(record, 2));
    return parts.join(QStringLiteral(", "));
}
} // namespace

RecordMatch MatchRecords(const QList<QStringList>& before, const QList<QStringList>& after,
                         const QStringList& beforeKeys, const QStringList& afterKeys)
{
    RecordMatch match;
    QList<bool> beforeFree(before.size(), true);
    QList<bool> afterFree(after.size(), true);
    pairBy(
        before, after, beforeFree, afterFree,
        [&](int side, int i) { return side == 0 ? beforeKeys.at(i) : afterKeys.at(i); }, match.same);
    const auto& lists = std::array<const QList<QStringList>*, 2>{&before, &after};
    pairBy(
        before, after, beforeFree, afterFree,
        [&](int side, int i) { return field(lists[side]->at(i), kName).trimmed().toCaseFolded(); }, match.changed);
    pairBy(
        before, after, beforeFree, afterFree,
        [&](int side, int i) { return field(lists[side]->at(i), kRoom).trimmed(); }, match.changed);
    pairBy(
        before, after, beforeFree, afterFree,
        [&](int side, int i) { return field(lists[side]->at(i), kAddr).trimmed().toUpper(); }, match.changed);
    takeUnpaired(beforeFree, afterFree, match);
    return match;
}

RecordMatch MatchBySlot(const QList<QStringList>& unit, const QList<QStringList>& list, const QStringList& unitKeys,
                        const QStringList& listKeys)
{
    RecordMatch match;
    QList<bool> unitFree(unit.size(), true);
    QList<bool> listFree(list.size(), true);
    QHash<QString, int> slotOf;
    for (int u = 0; u < unit.size(); ++u)
        slotOf.insert(field(unit.at(u), kAddr).trimmed().toUpper(), u);
    const auto named = [&](int l) {
        const QString address = field(list.at(l), kAddr).trimmed().toUpper();
        const auto it = slotOf.constFind(address);
        return address.isEmpty() || it == slotOf.cend() ? -1 : *it;
    };
    const auto take = [&](int u, int l) {
        unitFree[u] = false;
        listFree[l] = false;
        (unitKeys.at(u) == listKeys.at(l) ? match.same : match.changed).append({u, l});
    };
    const auto nameOf = [](const QStringList& r) { return field(r, kName).trimmed().toCaseFolded(); };
    const auto nameAndRoom = [&](const QStringList& r) { return nameOf(r) + QLatin1Char('\n') + field(r, kRoom).trimmed(); };

    // Moves: a record that the list puts elsewhere (another slot, or none) while the unit holds it in a slot
    // the list gives to someone else or to no one (a layout gone stale). It is paired where the unit has it, so that no write goes over a
    // resident the list still names before they are safe: cut between the two writes of a swap, one of them
    // would be on the unit nowhere. Told by its values first; then, for a resident both moved and edited, by
    // name and room (the keypad may have put another of that name there, so the values go first). What is left to
    // keep safe (a resident moved and edited into a free slot) is the writes' order.
    QList<bool> keptOwn(unit.size(), false); // the list names the slot for its own resident
    const auto own = [&](int u, int l) {
        const QString name = nameOf(list.at(l));
        return unitKeys.at(u) == listKeys.at(l) || (!name.isEmpty() && nameOf(unit.at(u)) == name);
    };
    for (int l = 0; l < list.size(); ++l) {
        if (const int u = named(l); u >= 0)
            keptOwn[u] = keptOwn.at(u) || own(u, l);
    }
    QHash<QString, QList<int>> movableByKey;
    QHash<QString, QList<int>> movableByName;
    for (int u = 0; u < unit.size(); ++u) {
        if (!keptOwn.at(u)) {
            movableByKey[unitKeys.at(u)].append(u);
            if (!nameOf(unit.at(u)).isEmpty())
                movableByName[nameAndRoom(unit.at(u))].append(u);
        }
    }
    const auto moveBy = [&](const QHash<QString, QList<int>>& movable, const std::function<QString(int)>& key,
                            bool slotHeld) {
        for (int l = 0; l < list.size(); ++l) {
            const int there = named(l);
            if (!listFree.at(l) || (there >= 0 && own(there, l)) || (slotHeld && there < 0))
                continue;
            for (int u : movable.value(key(l))) {
                if (unitFree.at(u)) {
                    take(u, l);
                    break;
                }
            }
        }
    };
    moveBy(movableByKey, [&](int l) { return listKeys.at(l); }, false);
    // By name and room, wherever the list puts the record (a layout gone stale, a slot moved by hand): a record
    // of a resident's name and room is that resident, kept where the unit has them, and a name many residents
    // share is told apart by the room.
    moveBy(movableByName, [&](int l) { return nameAndRoom(list.at(l)); }, false);
    // The rest in the slot they name: the same, or changed and written in place; the first to name a slot
    // takes it.
    for (int l = 0; l < list.size(); ++l) {
        const int u = listFree.at(l) ? named(l) : -1;
        if (u >= 0 && unitFree.at(u))
            take(u, l);
    }
    pairBy(
        unit, list, unitFree, listFree,
        [&](int side, int i) { return side == 0 ? unitKeys.at(i) : listKeys.at(i); }, match.same);
    // What is left names no slot (a spreadsheet's record), a free one, or one another took: such a record is the
    // resident of its name the unit holds, edited in place (a resident is never moved: cut between the write
    // and the blank, they would stand twice): by name and room, then by a name one resident on each side has.
    pairBy(
        unit, list, unitFree, listFree,
        [&](int side, int i) {
            const QStringList& r = side == 0 ? unit.at(i) : list.at(i);
            return nameOf(r).isEmpty() ? QString() : nameAndRoom(r);
        },
        match.changed);
    QHash<QString, int> unitNames;
    QHash<QString, int> listNames;
    for (int u = 0; u < unit.size(); ++u)
        unitNames[nameOf(unit.at(u))] += unitFree.at(u) ? 1 : 0;
    for (int l = 0; l < list.size(); ++l)
        listNames[nameOf(list.at(l))] += listFree.at(l) ? 1 : 0;
    pairBy(
        unit, list, unitFree, listFree,
        [&](int side, int i) {
            const QString name = nameOf(side == 0 ? unit.at(i) : list.at(i));
            const bool alone = unitNames.value(name) == 1 && listNames.value(name) == 1;
            return alone ? name : QString();
        },
        match.changed);
    takeUnpaired(unitFree, listFree, match);
    return match;
}

RecordMatch MatchResidents(const QList<QStringList>& before, const QList<QStringList>& after,
                           const QStringList& beforeKeys, const QStringList& afterKeys, bool rowsKeepTheirSlot)
{
    RecordMatch match;
    QList<bool> beforeFree(before.size(), true);
    QList<bool> afterFree(after.size(), true);
    const auto& lists = std::array<const QList<QStringList>*, 2>{&before, &after};
    const auto slotOf = [&](int side, int i) { return field(lists[side]->at(i), kAddr).trimmed().toUpper(); };
    const auto nameOf = [&](int side, int i) { return field(lists[side]->at(i), kName).trimmed().toCaseFolded(); };
    const auto keyOf = [&](int side, int i) { return side == 0 ? beforeKeys.at(i) : afterKeys.at(i); };
    const auto both = [](const QString& a, const QString& b) {
        return a.isEmpty() || b.isEmpty() ? QString() : a + QLatin1Char('\n') + b;
    };
    // Unchanged: where it was first, so that of two exact duplicates each keeps its own slot.
    pairBy(
        before, after, beforeFree, afterFree, [&](int side, int i) { return both(keyOf(side, i), slotOf(side, i)); },
        match.same);
    pairBy(before, after, beforeFree, afterFree, keyOf, match.same);
    // Edited: the same name in the same room (a resident is their flat more than their slot), then where it
    // was, then anywhere. Renamed: all but the name as it was (room, phone and codes), where it was first. A
    // slot alone tells no one: a keypad's newcomer in a slot another resident left is that newcomer.
    const auto roomOf = [&](int side, int i) { return field(lists[side]->at(i), kRoom).trimmed(); };
    const auto restOf = [&](int side, int i) {
        const QStringList& r = lists[side]->at(i);
        if (field(r, kRoom + 1).trimmed().isEmpty())
            return QString(); // without a phone, the rest tells no one
        return QStringList{field(r, kRoom), field(r, kRoom + 1), field(r, kFirstCode), field(r, kFirstCode + 1),
                           field(r, kFirstCode + 2)}
            .join(QChar(0x1F));
    };
    pairBy(
        before, after, beforeFree, afterFree, [&](int side, int i) { return both(nameOf(side, i), roomOf(side, i)); },
        match.changed);
    pairBy(
        before, after, beforeFree, afterFree, [&](int side, int i) { return both(nameOf(side, i), slotOf(side, i)); },
        match.changed);
    pairBy(before, after, beforeFree, afterFree, nameOf, match.changed);
    pairBy(
        before, after, beforeFree, afterFree, [&](int side, int i) { return both(restOf(side, i), slotOf(side, i)); },
        match.changed);
    pairBy(before, after, beforeFree, afterFree, restOf, match.changed);
    // A list edited from `before` keeps each row's slot: a row renamed and given another phone in its flat
    // is still that row's resident.
    if (rowsKeepTheirSlot) {
        pairBy(
            before, after, beforeFree, afterFree, [&](int side, int i) { return both(slotOf(side, i), roomOf(side, i)); },
            match.changed);
    }
    takeUnpaired(beforeFree, afterFree, match);
    return match;
}

ThreeWayMerge MergeThreeWay(const QList<QStringList>& base, const QList<QStringList>& unit,
                            const QList<QStringList>& list, const QStringList& baseKeys, const QStringList& unitKeys,
                            const QStringList& listKeys, KeepSide keep)
{
    const auto slot = [](const QStringList& r) { return field(r, kAddr).trimmed().toUpper(); };
    QSet<QString> held;
    for (const QStringList& r : unit)
        held.insert(slot(r));
    // Each resident of the base where the unit has it now and as the list has it (-1: removed there).
    const RecordMatch onUnit = MatchResidents(base, unit, baseKeys, unitKeys, false);
    const RecordMatch inList = MatchResidents(base, list, baseKeys, listKeys, true);
    QList<int> unitOf(base.size(), -1);
    QList<int> listOf(base.size(), -1);
    QList<int> baseOfList(list.size(), -1);
    for (const auto& pairs : {onUnit.same, onUnit.changed}) {
        for (const auto& [b, u] : pairs)
            unitOf[b] = u;
    }
    for (const auto& pairs : {inList.same, inList.changed}) {
        for (const auto& [b, l] : pairs) {
            listOf[b] = l;
            baseOfList[l] = b;
        }
    }
    // What seems the keypad's newcomer may be an earlier, cut Sync's write of this very list: a resident the
    // unit no longer holds as they were, whose list version it holds as the list has it, is that resident.
    QList<int> keypadAddedNow;
    {
        QHash<QString, QList<int>> addedByKey;
        for (int u : onUnit.added)
            addedByKey[unitKeys.at(u)].append(u);
        for (int b = 0; b < base.size(); ++b) {
            QList<int>* same = unitOf.at(b) < 0 && listOf.at(b) >= 0 ? &addedByKey[listKeys.at(listOf.at(b))] : nullptr;
            if (same && !same->isEmpty())
                unitOf[b] = same->takeFirst();
        }
        for (int u : onUnit.added) {
            if (!unitOf.contains(u))
                keypadAddedNow.append(u);
        }
    }
    // A resident both the keypad and the list added (an earlier, cut Sync's write among them) is one: the
    // unit's, where it stands.
    QList<int> keypadOf(list.size(), -1);
    QList<bool> keypadListed(unit.size(), false);
    {
        QList<QStringList> keypadAdded;
        QStringList keypadKeys;
        for (int u : keypadAddedNow) {
            keypadAdded.append(unit.at(u));
            keypadKeys.append(unitKeys.at(u));
        }
        QList<QStringList> listAdded;
        QStringList listAddedKeys;
        for (int l : inList.added) {
            listAdded.append(list.at(l));
            listAddedKeys.append(listKeys.at(l));
        }
        const RecordMatch met = MatchResidents(keypadAdded, listAdded, keypadKeys, listAddedKeys, false);
        for (const auto& pairs : {met.same, met.changed}) {
            for (const auto& [k, a] : pairs) {
                keypadOf[inList.added.at(a)] = keypadAddedNow.at(k);
                keypadListed[keypadAddedNow.at(k)] = true;
            }
        }
    }

    ThreeWayMerge merge;
    // The list's version of a resident, in the slot the unit has them in; one the unit does not hold goes
    // where the list says only when that slot is free (never over another resident).
    const auto mine = [&](int l, int u) {
        QStringList record = list.at(l);
        while (record.size() <= kAddr)
            record.append(QString());
        if (u >= 0)
            record[kAddr] = slot(unit.at(u));
        else if (held.contains(slot(record)))
            record[kAddr].clear();
        return record;
    };
    const auto conflict = [&](int b, int u, int l) {
        merge.conflicts.append({u >= 0 ? slot(unit.at(u)) : slot(base.at(b)), base.at(b),
                                u >= 0 ? unit.at(u) : QStringList(), l >= 0 ? list.at(l) : QStringList()});
        if (keep == KeepSide::Mine && l >= 0)
            merge.target.append(mine(l, u));
        else if (keep == KeepSide::Unit && u >= 0)
            merge.target.append(unit.at(u));
    };
    for (int l = 0; l < list.size(); ++l) {
        const int b = baseOfList.at(l);
        if (b < 0) { // added by the user: on the keypad too, the same, or otherwise (a conflict)
            const int u = keypadOf.at(l);
            if (u < 0 || unitKeys.at(u) == listKeys.at(l)) {
                merge.target.append(mine(l, u));
            } else {
                merge.conflicts.append({slot(unit.at(u)), QStringList(), unit.at(u), list.at(l)});
                merge.target.append(keep == KeepSide::Mine ? mine(l, u) : unit.at(u));
            }
            continue;
        }
        const int u = unitOf.at(b);
        const bool keypadLeftIt = u >= 0 && unitKeys.at(u) == baseKeys.at(b);
        const bool listLeftIt = listKeys.at(l) == baseKeys.at(b);
        if (keypadLeftIt || (u >= 0 && unitKeys.at(u) == listKeys.at(l))) {
            merge.target.append(mine(l, u));
        } else if (listLeftIt) {
            ++merge.keptFromUnit;
            if (u >= 0)
                merge.target.append(unit.at(u));
        } else {
            conflict(b, u, l);
        }
    }
    for (int b = 0; b < base.size(); ++b) {
        const int u = unitOf.at(b);
        if (listOf.at(b) < 0 && u >= 0 && unitKeys.at(u) != baseKeys.at(b))
            conflict(b, u, -1); // the list removed a resident the keypad changed
    }
    for (int u : keypadAddedNow) {
        if (!keypadListed.at(u)) {
            ++merge.keptFromUnit;
            merge.target.append(unit.at(u));
        }
    }
    return merge;
}

QString DescribeConflict(const SlotConflict& c)
{
    // Name, room and phone, and each code in which the versions differ: a change of the codes alone must not
    // read "was X; the keypad made it X".
    QList<int> codes;
    for (int f = kFirstCode; f < kEditedFields; ++f) {
        const QString was = field(c.base, f);
        if ((!c.unit.isEmpty() && field(c.unit, f) != was) || (!c.mine.isEmpty() && field(c.mine, f) != was))
            codes.append(f);
    }
    const auto version = [&codes](const QStringList& r) {
        QString text = describe(r);
        for (int f : codes) {
            text += QStringLiteral(", %1 %2").arg(QLatin1String(kFieldNames[f]),
                                                  field(r, f).isEmpty() ? QStringLiteral("none") : field(r, f));
        }
        return text;
    };
    if (c.base.isEmpty()) {
        return QStringLiteral("slot %1: the unit's keypad added %2; this list adds %3")
            .arg(c.address, version(c.unit), version(c.mine));
    }
    const auto what = [&](const QStringList& r) {
        return r.isEmpty() ? QStringLiteral("removed it") : QStringLiteral("made it %1").arg(version(r));
    };
    return QStringLiteral("slot %1: was %2; the unit's keypad %3; this list %4")
        .arg(c.address, version(c.base), what(c.unit), what(c.mine));
}

QString RecordValuesKey(const QStringList& record)
{
    return record.mid(0, kEditedFields).join(QChar(0x1F)) + QChar(0x1E);
}

QString ListDiff::summary() const
{
    return QStringLiteral("%1 added, %2 changed, %3 removed, %4 unchanged")
        .arg(added)
        .arg(changed)
        .arg(removed)
        .arg(unchanged);
}

ListDiff CompareLists(const QList<QStringList>& before, const QList<QStringList>& after)
{
    QStringList beforeKeys;
    for (const QStringList& r : before)
        beforeKeys.append(RecordValuesKey(r));
    QStringList afterKeys;
    for (const QStringList& r : after)
        afterKeys.append(RecordValuesKey(r));
    return DescribeMatch(before, after, MatchRecords(before, after, beforeKeys, afterKeys));
}

ListDiff DescribeMatch(const QList<QStringList>& before, const QList<QStringList>& after, const RecordMatch& match)
{
    ListDiff diff;
    diff.unchanged = static_cast<int>(match.same.size());
    diff.added = static_cast<int>(match.added.size());
    diff.removed = static_cast<int>(match.removed.size());
    for (int a : match.added)
        diff.lines.append(QStringLiteral("added: %1").arg(describe(after.at(a))));
    for (const auto& [b, a] : match.changed) {
        QStringList fields;
        for (int f = 0; f < kEditedFields; ++f) {
            if (field(before.at(b), f) != field(after.at(a), f)) {
                fields.append(QStringLiteral("%1 \"%2\" -> \"%3\"")
                                  .arg(QLatin1String(kFieldNames[f]), field(before.at(b), f), field(after.at(a), f)));
            }
        }
        ++diff.changed;
        diff.lines.append(
            QStringLiteral("changed: \"%1\": %2").arg(field(before.at(b), kName), fields.join(QStringLiteral("; "))));
    }
    for (int b : match.removed)
        diff.lines.append(QStringLiteral("removed: %1").arg(describe(before.at(b))));
    return diff;
}

QList<QStringList> TableRecords(const MemTable& table)
{
    QList<QStringList> out;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isPendingRow(row))
            continue;
        QStringList record;
        for (int f = 0; f < table.fields().size(); ++f)
            record.append(table.cell(row, f));
        out.append(record);
    }
    return out;
}

} // namespace vardex
