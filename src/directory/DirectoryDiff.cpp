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
    // the list gives to someone else. It is paired where the unit has it, so that no write goes over a
    // resident the list still names before they are safe: cut between the two writes of a swap, one of them
    // would be on the unit nowhere. Told by its values first; then, for a resident both moved and edited, by
    // name and room (the keypad may have put another of that name there, so the values go first). What is left to
    // keep safe (a resident moved and edited into a free slot) is the writes' order.
    QList<bool> givenAway(unit.size(), false); // the list names the slot, and never for its own resident
    QList<bool> keptOwn(unit.size(), false);
    const auto own = [&](int u, int l) {
        const QString name = nameOf(list.at(l));
        return unitKeys.at(u) == listKeys.at(l) || (!name.isEmpty() && nameOf(unit.at(u)) == name);
    };
    for (int l = 0; l < list.size(); ++l) {
        if (const int u = named(l); u >= 0) {
            givenAway[u] = true;
            keptOwn[u] = keptOwn.at(u) || own(u, l);
        }
    }
    QHash<QString, QList<int>> movableByKey;
    QHash<QString, QList<int>> movableByName;
    for (int u = 0; u < unit.size(); ++u) {
        if (givenAway.at(u) && !keptOwn.at(u)) {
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
    // By name and room, and only among the slots the unit holds (a layout gone stale): a newcomer of an old
    // resident's name is no move, the resident renamed in place keeps the slot, and a name many residents
    // share is told apart by the room.
    moveBy(movableByName, [&](int l) { return nameAndRoom(list.at(l)); }, true);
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
    takeUnpaired(unitFree, listFree, match);
    return match;
}

ThreeWayMerge MergeThreeWay(const QList<QStringList>& base, const QList<QStringList>& unit,
                            const QList<QStringList>& list, const QStringList& baseKeys, const QStringList& unitKeys,
                            const QStringList& listKeys, KeepSide keep)
{
    const auto slot = [](const QStringList& r) { return field(r, kAddr).trimmed().toUpper(); };
    QHash<QString, int> baseAt;
    for (int b = 0; b < base.size(); ++b)
        baseAt.insert(slot(base.at(b)), b);
    QHash<QString, int> unitAt;
    for (int u = 0; u < unit.size(); ++u)
        unitAt.insert(slot(unit.at(u)), u);

    ThreeWayMerge merge;
    QSet<QString> listed; // slots the list names: the base's, and new ones the unit already holds as listed
    // The keypad's additions (slots the base did not hold), by record: the same resident added on both sides
    // is one.
    QHash<QString, QList<int>> keypadAdded;
    for (int u = 0; u < unit.size(); ++u) {
        if (!baseAt.contains(slot(unit.at(u))))
            keypadAdded[unitKeys.at(u)].append(u);
    }
    for (int l = 0; l < list.size(); ++l) {
        const QString a = slot(list.at(l));
        if (a.isEmpty() || !baseAt.contains(a) || listed.contains(a)) {
            // Added by the user. A slot the unit holds as the list has it was written by an earlier, cut
            // upload; one the unit holds otherwise was filled on the keypad, and the record goes to a free one,
            // unless the keypad added this very record: then it is that one.
            QStringList record = list.at(l);
            const int u = a.isEmpty() || baseAt.contains(a) || listed.contains(a) ? -1 : unitAt.value(a, -1);
            QList<int>& same = keypadAdded[listKeys.at(l)];
            if (u >= 0 && unitKeys.at(u) == listKeys.at(l)) {
                listed.insert(a);
                same.removeOne(u);
            } else {
                while (!same.isEmpty() && listed.contains(slot(unit.at(same.first()))))
                    same.removeFirst();
                if (!same.isEmpty() && record.size() > kAddr) {
                    record[kAddr] = slot(unit.at(same.takeFirst()));
                    listed.insert(record.at(kAddr));
                } else if (u >= 0 && record.size() > kAddr) {
                    record[kAddr].clear();
                }
            }
            merge.target.append(record);
            continue;
        }
        listed.insert(a);
        const int b = baseAt.value(a);
        const int u = unitAt.value(a, -1);
        const bool keypadLeftIt = u >= 0 && unitKeys.at(u) == baseKeys.at(b);
        if (keypadLeftIt || (u >= 0 && unitKeys.at(u) == listKeys.at(l))) {
            merge.target.append(list.at(l));
        } else if (listKeys.at(l) == baseKeys.at(b)) {
            ++merge.keptFromUnit;
            if (u >= 0)
                merge.target.append(unit.at(u));
        } else {
            merge.conflicts.append({a, base.at(b), u >= 0 ? unit.at(u) : QStringList(), list.at(l)});
            if (keep == KeepSide::Mine)
                merge.target.append(list.at(l));
            else if (u >= 0)
                merge.target.append(unit.at(u));
        }
    }
    for (int b = 0; b < base.size(); ++b) {
        const QString a = slot(base.at(b));
        const int u = unitAt.value(a, -1);
        if (listed.contains(a) || u < 0 || unitKeys.at(u) == baseKeys.at(b))
            continue; // the list names it, or the removal meets a slot the keypad left (or emptied too)
        merge.conflicts.append({a, base.at(b), unit.at(u), QStringList()});
        if (keep == KeepSide::Unit)
            merge.target.append(unit.at(u));
    }
    for (int u = 0; u < unit.size(); ++u) {
        const QString a = slot(unit.at(u));
        if (!baseAt.contains(a) && !listed.contains(a)) {
            ++merge.keptFromUnit;
            merge.target.append(unit.at(u));
        }
    }
    return merge;
}

QString DescribeConflict(const SlotConflict& c)
{
    const auto what = [](const QStringList& r) {
        return r.isEmpty() ? QStringLiteral("removed it") : QStringLiteral("made it %1").arg(describe(r));
    };
    return QStringLiteral("slot %1: was %2; the unit's keypad %3; this list %4")
        .arg(c.address, describe(c.base), what(c.unit), what(c.mine));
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
