/*
 * Decides whether the unit on the line is the one a phone list or a cut upload describes, by the
 * texts a few of its slots hold. Either source becomes a set of expectations, one per slot
 * address; Sample thins it out, and CompareWithUnit reads those slots, while CompareWithList looks
 * them up in records already at hand. Both tally a Likeness, whose known() and same() give the
 * verdict by which SortJournals files a journal. Texts on both sides go through StoredRecordText,
 * because the match is plain string equality.
 */
#include "UnitLikeness.h"

#include "DirectoryOps.h"
#include "EngineTr.h"
#include "builds/Language.h"
#include "link/CodePage.h"
#include "link/SerialLayer.h"
#include "link/VerifiedWrite.h"
#include "link/WireText.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace vardex {

namespace {
// Slot address -> record text, from a phone list with slots.
QMap<QString, QString> slotTexts(const QByteArray& phoneList, bool digitsOnly)
{
    // A QMap keeps the addresses sorted, which is what lets Sample spread its picks over the unit.
    // If an address comes twice, the later record wins.
    QMap<QString, QString> out;
    for (const QStringList& r : PhoneListRecords(phoneList)) {
        const QString address = r.value(kAddrField).trimmed().toUpper();
        if (!address.isEmpty())
            out.insert(address, StoredRecordText(r, digitsOnly));
    }
    return out;
}

bool tellsApart(const SlotExpectation& e)
{
    return !e.texts.contains(QString());
}

// Whatever such a slot holds tells: it may not be empty, or it must be.
bool alwaysTells(const SlotExpectation& e)
{
    // The second case is a slot that must be empty. Without it the list of a unit that held no one
    // could never be told, since its slots all read empty.
    return tellsApart(e) || e.texts == QStringList{QString()};
}

// A slot that may be empty and is tells nothing.
void count(Likeness& likeness, const SlotExpectation& e, const QString& text)
{
    // A slot expected as "A or empty" adds to probed only when it reads empty; holding A it is
    // told and alike, holding B told but not alike.
    ++likeness.probed;
    if (text.isEmpty() && !alwaysTells(e))
        return;
    ++likeness.told;
    if (e.texts.contains(text))
        ++likeness.alike;
}

int neededOf(const QList<SlotExpectation>& sample)
{
    constexpr qsizetype kNeeded = 2;
    const qsizetype certain = std::count_if(sample.cbegin(), sample.cend(), alwaysTells);
    // The lower bound of 1 matters: with 0 needed and 0 told, known() and same() would both be
    // true for a unit that told nothing.
    return static_cast<int>(std::clamp<qsizetype>(certain, 1, kNeeded));
}
} // namespace

QString Likeness::differText() const
{
    // With 6 slots probed and 1 told where 2 are needed, the text gives 1 of 6; once known, the
    // differing slots are counted against told, not probed.
    if (!known())
        return EngineTr::tr("only %1 of %n slot(s) read could tell it apart", nullptr, probed).arg(told);
    return EngineTr::tr("%1 of %n slot(s) read differ", nullptr, told).arg(told - alike);
}

QList<SlotExpectation> ExpectationsOf(const UploadJournal& journal, bool digitsOnly)
{
    const QMap<QString, QString> held = slotTexts(journal.held, digitsOnly);
    const QMap<QString, QString> planned = slotTexts(journal.intended, digitsOnly);
    QMap<QString, SlotExpectation> expected;
    const auto expect = [&expected](const QString& address, const QString& text) {
        SlotExpectation& e = expected[address];
        e.address = address;
        // A slot the upload leaves unchanged thus keeps a single text and can tell whatever it
        // reads.
        if (!e.texts.contains(text))
            e.texts.append(text);
    };
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        expect(it.key(), it.value());
        // value() gives an empty string for an address the plan lacks, which stands for an emptied
        // slot.
        expect(it.key(), planned.value(it.key())); // written, or emptied
    }
    for (auto it = planned.cbegin(); it != planned.cend(); ++it) {
        expect(it.key(), it.value());
        expect(it.key(), held.value(it.key())); // not yet written (an empty slot, where the unit held none)
    }
    // WriteAllData erased the unit first: a slot not yet written may be empty whatever it held.
    if (journal.operation == QLatin1String("WriteAllData")) {
        for (SlotExpectation& e : expected) {
            if (!e.texts.contains(QString()))
                e.texts.append(QString());
        }
    }
    // What the upload wrote before the cut is there (a slot it emptied, empty).
    for (const QString& address : journal.written) {
        // This must come after the erase step, since it replaces all the alternatives with one
        // text. The contains() check keeps operator[] from adding an entry without an address.
        const QString a = address.trimmed().toUpper();
        if (expected.contains(a))
            expected[a].texts = {planned.value(a)};
    }
    return expected.values();
}

QList<SlotExpectation> ExpectationsOf(const QByteArray& phoneList, bool digitsOnly)
{
    // Each listed slot gets exactly one text, so a slot of residents that reads empty counts as a
    // difference.
    QList<SlotExpectation> out;
    const QMap<QString, QString> held = slotTexts(phoneList, digitsOnly);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        out.append({it.key(), {it.value()}});
    // A unit that held no one: its first slots are empty.
    for (int slot = kFirstSlot; out.size() < 3 && held.isEmpty(); slot += kSlotStep)
        out.append({slotAddressText(slot), {QString()}});
    return out;
}

QList<SlotExpectation> Sample(const QList<SlotExpectation>& all, int count)
{
    QList<SlotExpectation> telling;
    QList<SlotExpectation> rest;
    for (const SlotExpectation& e : all)
        (tellsApart(e) ? telling : rest).append(e);
    // Evenly over each group, so that a block of residents the keypad moved does not fill the sample.
    const auto spread = [](const QList<SlotExpectation>& from, int n, QList<SlotExpectation>& into) {
        const qsizetype size = from.size();
        // With 20 slots and n = 6 this picks indexes 0, 3, 6, 10, 13 and 16; a group no larger
        // than n is taken whole.
        for (int i = 0; i < n && i < size; ++i)
            into.append(from.at(size <= n ? i : static_cast<qsizetype>(i) * size / n));
    };
    QList<SlotExpectation> out;
    spread(telling, count, out);
    // Slots that may be empty only fill the places left: 4 telling ones leave 2 of 6.
    spread(rest, count - static_cast<int>(out.size()), out);
    return out;
}

bool ReadSlotText(Engine& engine, const QString& address, QString* text)
{
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    QByteArray data;
    // On failure the text is left untouched, so the result must be checked first.
    if (!ReadRecord(engine.link(), address.toLatin1(), &data))
        return false;
    // A slot's text is the record of a directory line without its address and the character after it.
    *text = data.isEmpty() ? QString()
                           : StoredRecordText(DirectoryRecordOf(address.toLatin1() + ' ' + data, digitsOnly), digitsOnly);
    return true;
}

Likeness CompareWithUnit(Engine& engine, const QList<SlotExpectation>& sample)
{
    Likeness likeness;
    likeness.needed = neededOf(sample);
    for (const SlotExpectation& e : sample) {
        QString text;
        if (!ReadSlotText(engine, e.address, &text)) {
            // One failed read ends the comparison: with read false, known() and same() are false
            // whatever was tallied before.
            likeness.read = false;
            return likeness;
        }
        count(likeness, e, text);
    }
    return likeness;
}

Likeness CompareWithList(const QList<SlotExpectation>& expected, const QList<QStringList>& records, bool digitsOnly)
{
    QHash<QString, QString> unit;
    for (const QStringList& r : records)
        unit.insert(r.value(kAddrField).trimmed().toUpper(), StoredRecordText(r, digitsOnly));
    Likeness likeness;
    likeness.needed = neededOf(expected);
    // A slot absent from the records counts as empty, so they must be the unit's whole list.
    for (const SlotExpectation& e : expected)
        count(likeness, e, unit.value(e.address));
    return likeness;
}

QString UnitReachedThrough(Engine& engine)
{
    DeviceLink& link = engine.link();
    if (link.RemoteMode)
        return EngineTr::tr("the modem line to %1").arg(printableText(fromCodePage(link.RemotePhone)));
    return printableText(devicePathForPort(link.port()->portName()));
}

QString OtherUnitText(Engine& engine, const UploadJournal& journal, const Likeness& likeness)
{
    // One arg() call fills all the places at once, so a percent sign within a name is not taken
    // for a place marker.
    return EngineTr::tr("The unit on %1 is not the one the upload to %2 of %3 was cut on (%4).")
        .arg(UnitReachedThrough(engine), journal.shown(), shownTime(journal.started), likeness.differText());
}

QString UnknownUnitText(Engine& engine, const UploadJournal& journal, const Likeness& likeness)
{
    return EngineTr::tr("The unit on %1 cannot be told to be the one the upload to %2 of %3 was cut on (%4).")
        .arg(UnitReachedThrough(engine), journal.shown(), shownTime(journal.started), likeness.differText());
}

JournalsHere SortJournals(Engine& engine)
{
    JournalsHere here;
    const bool digitsOnly = engine.profile().digitsOnlyPhone;
    for (const UploadJournal& journal : UploadJournal::of(engine.unitName())) {
        const Likeness likeness = CompareWithUnit(engine, Sample(ExpectationsOf(journal, digitsOnly)));
        if (!likeness.read) {
            // The lists may already hold journals sorted before the line failed, so read has to be
            // checked before they are used.
            here.read = false;
            return here;
        }
        if (likeness.same()) {
            here.own.append(journal);
        } else if (!likeness.known()) {
            // same() already includes known(), so what gets past this test did tell enough slots
            // and matched in fewer than two of three.
            here.unknown.append(journal);
            here.unknownText.append(UnknownUnitText(engine, journal, likeness));
        } else {
            here.others.append(journal);
            here.othersText.append(OtherUnitText(engine, journal, likeness));
        }
    }
    return here;
}

} // namespace vardex
