// Sync from a site's latest phone list: the slots it writes are read, the rest of the unit is taken as the
// list says, and a slot that differs sends it back to the download.
#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "Backups.h"
#include "EngineTr.h"
#include "UnitLikeness.h"
#include "directory/DirectoryDiff.h"
#include "directory/DirectoryTable.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace vardex {

namespace {
QString slotOf(const QStringList& record)
{
    return record.value(kAddrField).trimmed().toUpper();
}

// What the site's list says each slot holds, and what reading the unit found so far.
class SlotReads
{
public:
    SlotReads(Engine& engine, const QList<QStringList>& siteList) : m_engine(engine)
    {
        for (const QStringList& r : siteList)
            m_listed.insert(slotOf(r), StoredRecordText(r, engine.profile().digitsOnlyPhone));
    }

    // Reads each slot of `writes` not read yet: true while every one holds what the list says; else
    // `differs` says which did not (or could not be read).
    bool hold(const QList<SlotWrite>& writes)
    {
        for (const SlotWrite& w : writes) {
            const QString slot = w.address.trimmed().toUpper();
            if (m_read.contains(slot))
                continue;
            QString text;
            if (!ReadSlotText(m_engine, slot, &text)) {
                differs = EngineTr::tr("Slot %1 could not be read").arg(slot);
                return false;
            }
            m_read.insert(slot);
            if (text != m_listed.value(slot)) {
                differs = EngineTr::tr("Slot %1 does not hold what the site's latest list says (the keypad changed "
                                       "it since, or this is not that unit)")
                              .arg(slot);
                return false;
            }
        }
        return true;
    }
    int count() const { return static_cast<int>(m_read.size()); }
    QString differs;

private:
    Engine& m_engine;
    QHash<QString, QString> m_listed;
    QSet<QString> m_read;
};

// The writes a merge towards `side` would make: read before anything is asked, so that a question is put
// only about a unit known to be as the list says.
QList<SlotWrite> trialWrites(const QList<QStringList>& base, const QList<QStringList>& unit,
                             const QList<QStringList>& list, bool digitsOnly, KeepSide side, bool* conflicts)
{
    const QStringList unitKeys = keysOf(unit, digitsOnly);
    const ThreeWayMerge merge =
        MergeThreeWay(base, unit, list, keysOf(base, digitsOnly), unitKeys, keysOf(list, digitsOnly), side);
    *conflicts = !merge.conflicts.isEmpty();
    QList<QStringList> target = merge.target;
    const QStringList targetKeys = keysOf(target, digitsOnly);
    DirectorySync scratch;
    return planWrites(unit, target, unitKeys, targetKeys, MatchBySlot(unit, target, unitKeys, targetKeys), scratch);
}

// The site's list as the unit now holds it: each slot written as written, an emptied one gone.
QList<QStringList> withWrites(const QList<QStringList>& siteList, const QList<QStringList>& list,
                              const QList<SlotWrite>& writes)
{
    QMap<QString, QStringList> bySlot;
    for (const QStringList& r : siteList)
        bySlot.insert(slotOf(r), r);
    for (const SlotWrite& w : writes) {
        const QString slot = w.address.trimmed().toUpper();
        if (w.record >= 0)
            bySlot.insert(slot, list.at(w.record));
        else
            bySlot.remove(slot);
    }
    return bySlot.values();
}

bool downloadInstead(Engine& engine, const QString& why)
{
    if (!why.isEmpty())
        engine.reporter().status(EngineTr::tr("%1: the unit's whole list is downloaded.").arg(why));
    return false;
}
} // namespace

SiteList siteListOf(Engine& engine)
{
    SiteList out;
    History* history = engine.history();
    if (!history)
        return out;
    QByteArray content;
    QString operation;
    QString error;
    if (!history->latestPhoneList(&content, &operation, &error)) {
        out.why = EngineTr::tr("The site's history cannot be read (%1)").arg(error);
        return out;
    }
    if (content.isEmpty())
        return out;
    // Lists this program had whole from the unit: what it downloaded, or wrote with every write read back.
    static const QStringList kWhole{QStringLiteral("download"), QStringLiteral("upload"), QStringLiteral("sync"),
                                    QLatin1String(kDerivedSync)};
    if (!kWhole.contains(operation)) {
        out.why =
            EngineTr::tr("The site's latest list is a %1, not a complete download, upload or sync").arg(operation);
        return out;
    }
    for (const QStringList& r : PhoneListRecords(content)) {
        if (slotOf(r).isEmpty()) {
            out.why = EngineTr::tr("The site's latest list has a record without its slot");
            return out;
        }
    }
    out.content = content;
    out.thisUnit = engine.siteUnitChecked;
    if (!out.thisUnit) {
        const Likeness likeness = CompareWithUnit(engine, Sample(ExpectationsOf(content, engine.profile().digitsOnlyPhone)));
        out.thisUnit = likeness.same();
        if (!out.thisUnit) {
            out.why =
                likeness.read
                    ? EngineTr::tr("The unit does not look like the site's latest list (%1)").arg(likeness.differText())
                    : EngineTr::tr("The unit's slots could not be read");
        }
    }
    return out;
}

bool syncFromSnapshot(Engine& engine, const SiteList& siteList, DirectorySync& result, ConflictRule rule)
{
    if (siteList.content.isEmpty() || !siteList.thisUnit)
        return downloadInstead(engine, siteList.why);
    // A cut upload may have left the unit anywhere between two lists: only the download tells.
    if (!UploadJournal::of(engine.unitName()).isEmpty())
        return downloadInstead(engine,
                               EngineTr::tr("An upload to %1 was cut and is not finished").arg(engine.unitLabel()));
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    const QByteArray& site = siteList.content;
    const QList<QStringList> unit = PhoneListRecords(site);
    // Without a base of its own the list is compared with the site's: each slot it writes is read to hold what
    // that list says, so there the sync goes towards the list as it is.
    const QByteArray ownBase = engine.syncBase;
    const QByteArray base = ownBase.isEmpty() ? site : ownBase;
    QList<QStringList> list = TableRecords(engine.directoryTable());
    SlotReads reads(engine, unit);
    engine.reporter().status(EngineTr::tr("Reading the slots Sync writes"));
    for (const KeepSide side : {KeepSide::Mine, KeepSide::Unit}) {
        bool conflicts = false;
        if (!reads.hold(trialWrites(PhoneListRecords(base), unit, list, digitsOnly, side, &conflicts)))
            return downloadInstead(engine, reads.differs);
        if (!conflicts)
            break;
    }

    const QStringList unitKeys = keysOf(unit, digitsOnly);
    KeepSide keep = KeepSide::Mine;
    if (!mergeKeypadChanges(base, unit, unitKeys, list, digitsOnly, rule, &keep, result)) {
        result.end = OperationEnd::Stopped;
        return true;
    }
    const QStringList listKeys = keysOf(list, digitsOnly);
    const RecordMatch match = MatchBySlot(unit, list, unitKeys, listKeys);
    const ListDiff diff = DescribeMatch(unit, list, match);
    const QList<SlotWrite> writes = planWrites(unit, list, unitKeys, listKeys, match, result);
    if (!reads.hold(writes)) { // the trials read these already: only a plan they did not foresee reads more
        result = DirectorySync{};
        return downloadInstead(engine, reads.differs);
    }
    const QString against = EngineTr::tr("the site's latest list (%1 records; the %n slot(s) to write read from the "
                                         "unit)",
                                         nullptr, reads.count())
                                .arg(unit.size());
    if (!reviewSync(engine, static_cast<int>(writes.size()), against, diff, keep, result)) {
        result.end = OperationEnd::Stopped;
        return true;
    }

    UploadJournal journal;
    if (!writeJournaled(engine, writes, list, listKeys, site, &journal, result))
        return true;
    // The slots not read may hold what the keypad changed since: the table is not known to mirror the unit.
    engine.flags().DirectoryInSync = false;
    if (result.writesHeld())
        journal.finish();
    if (result.complete()) {
        const QByteArray now = phoneListOf(engine, withWrites(unit, list, writes));
        engine.lastDownload = now;
        engine.syncBase = now;
        if (!writes.isEmpty())
            engine.recordHistory(QLatin1String(kDerivedSync), static_cast<int>(Backups::Kind::PhoneList), now);
    } else {
        engine.syncBase = ownBase;
        dialogs().message(SyncCounts(result) + EngineTr::tr(" The unit's list differs from the table: Sync again."));
    }
    return true;
}

} // namespace vardex
