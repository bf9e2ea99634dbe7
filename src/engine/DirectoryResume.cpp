/*
 * Finishes an upload that was cut, using its journal. The unit's identity is checked first, then
 * the journal's list replaces the table, a base for the three-way comparison is rebuilt, and the
 * shared sync steps do the writing. That order matters: a unit that is silent or different is
 * turned away before the table or the unit is changed.
 */
#include "DirectoryOps.h"
#include "DirectorySteps.h"

#include "EngineTr.h"
#include "UnitLikeness.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"

#include <QSet>

namespace vardex {

DirectorySync ResumeUpload(Engine& engine, const UploadJournal& journal, ConflictRule rule, bool unitChecked)
{
    return runOperation<DirectorySync>(
        engine, EngineTr::tr("Finishing a cut upload"),
        [&journal, rule, unitChecked](Engine& e, DirectorySync& result) {
            if (!unitChecked) {
                // Compares only a sample of the slots the journal lets it predict, so the check
                // costs a few reads, not a download.
                const Likeness likeness =
                    CompareWithUnit(e, Sample(ExpectationsOf(journal, e.profile().digitsOnlyPhone)));
                if (!likeness.read) {
                    // An end set inside the steps survives, because runOperation overwrites it
                    // only when the run itself did not end as Done.
                    result.end = OperationEnd::Failed;
                    dialogs().message(EngineTr::tr("The unit did not answer while its slots were read: nothing was "
                                                   "written. Check the line and finish the upload again."));
                    return;
                }
                if (!likeness.same()) {
                    result.end = OperationEnd::Stopped;
                    result.otherUnit = (likeness.known() ? OtherUnitText(e, journal, likeness)
                                                         : UnknownUnitText(e, journal, likeness)) +
                                       EngineTr::tr(" Nothing was written; the journal is kept for that unit.");
                    dialogs().message(result.otherUnit);
                    return;
                }
            }
            // The table is replaced from here on; both refusals above return earlier and leave it
            // as it was.
            DirectoryFlags& flags = e.flags();
            MemTable& table = e.directoryTable();
            flags.TableLoading = true;
            e.resetDirectoryTable();
            table.appendRecords(PhoneListRecords(journal.intended));
            flags.TableLoading = false;
            table.first();
            // The table now holds the list as planned, of which the unit may have only a part.
            flags.DirectoryInSync = false;
            // WriteAllData's base (the erased unit) holds only once the erase was confirmed; before that the
            // unit may hold anything it held, and the sync goes towards the list alone. A slot written before
            // the cut has the record written as its base: a keypad edit of it since is the keypad's.
            if (journal.operation != QLatin1String("WriteAllData") || journal.done >= 0)
                e.syncBase = ResumeBase(journal, e.profile().phoneListFileLimit);
            // `from` is left at its default, Download, so the site's list does not stand in for
            // the unit's own.
            syncSteps(e, result, rule, &journal);
        });
}

// Example: the base holds slots A, B and C, the upload wrote B and emptied C before the cut. The
// result is A from the old list and B from the intended one; C is in neither pass and so is gone.
QByteArray ResumeBase(const UploadJournal& journal, int limit)
{
    const QSet<QString> written(journal.written.cbegin(), journal.written.cend());
    if (written.isEmpty())
        return journal.base;
    // Record addresses are trimmed and upper-cased before the lookup, but the entries of `written`
    // are used as stored, so they need to be in that form already.
    const auto slotOf = [](const QStringList& r) { return r.value(kAddrField).trimmed().toUpper(); };
    QList<QStringList> base;
    for (const QStringList& r : PhoneListRecords(journal.base)) {
        if (!written.contains(slotOf(r)))
            base.append(r);
    }
    for (const QStringList& r : PhoneListRecords(journal.intended)) {
        if (written.contains(slotOf(r)))
            base.append(r);
    }
    return PhoneListBytes(base, limit);
}

} // namespace vardex
