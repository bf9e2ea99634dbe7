#pragma once

#include "Engine.h"
#include "UploadJournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vardex {

struct DirectoryDownload
{
    OperationEnd end = OperationEnd::Done;
    int records = 0;
    int errors = 0;                  // damaged lines: a bad checksum, a control byte, a second record for a slot
    int announced = 0;               // the count the reply's first line gave (0: it gave none; of a line read
                                     // two ways, the one nearest to what came)
    bool communicationError = false; // the unit fell silent before its "OK"
    bool complete = false;           // the reply ended with "OK", every line was sound and, where the first
                                     // line gave a count, exactly that many records came
};

struct DirectoryUpload
{
    OperationEnd end = OperationEnd::Done;
    int total = 0;   // records in the table
    int records = 0; // records tried
    int errors = 0;  // records that needed more than one write (the count the unit's message gives)
    int failed = 0;  // records that no write and read-back held
    int leftOut = 0; // records beyond the unit's 1000 slots, not written
    bool eraseSent = false; // the erase went out (confirmed or not: the unit may be part erased)
    bool erased = false;    // the unit confirmed the erase: it holds only what was written since
    QString backup;      // where the list the upload replaced was kept, when it was known
    bool syncInstead = false; // the user chose Sync to Unit in its place (nothing was written)
    bool cutMidWrite = false; // it ended while a record was on its way: the unit may or may not hold it
    bool journaled = false;   // its journal was kept: a cut upload can be finished
    // Every record of the table is on the unit.
    bool complete() const { return failed == 0 && leftOut == 0 && records + leftOut == total; }
    // Every write it planned held: its journal has nothing left to finish (records beyond the slots are an
    // outcome, said once).
    bool writesHeld() const { return failed == 0 && records + leftOut == total; }
};

// "GetData": "d", then the reply into the directory table. The table is replaced only after the reply has
// come (a cancel leaves it as it was). Only a complete reply makes the table mirror the unit; otherwise
// the message says how many records arrived and that the list is incomplete.
DirectoryDownload DownloadDirectory(Engine& engine);

// What Sync does with a slot both the keypad and the list changed since the base: asks, keeps one side, or
// stops before writing anything (the command line without a choice).
enum class ConflictRule { Ask, KeepMine, KeepUnit, Refuse };

struct DirectorySync
{
    OperationEnd end = OperationEnd::Done;
    int written = 0;   // slots written and read back: changed, added, emptied
    int unchanged = 0; // records the unit already held as they are
    int failed = 0;    // slots that no write and read-back held
    int leftOut = 0;   // records with no free slot left for them
    int keptFromUnit = 0;      // slots the keypad changed since the base, kept
    int conflicts = 0;         // slots both the keypad and the list changed
    QStringList conflictLines; // each described (DescribeConflict)
    QString otherUnit;         // resume: the unit answering is not the journal's (OtherUnitText); nothing written
    bool complete() const { return end == OperationEnd::Done && failed == 0 && leftOut == 0; }
    // Every write it planned held (records without a free slot are an outcome, said once).
    bool writesHeld() const { return end == OperationEnd::Done && failed == 0; }
};

// "Sync to Unit": downloads the unit's directory, pairs the table's records with the unit's slots (see
// MatchBySlot: a record that came from the unit keeps its slot), shows what changes, and writes only the
// slots that differ with the verified write: changed records in their slot, added ones into free slots and
// then into the slots of removed ones, and last the empty write of slots whose record is gone. Nothing is
// erased first, so an interruption leaves every resident of the list on the unit, as before or as meant.
// When every write held, the table mirrors the unit (records keep the table's order, with their slots).
// With a base (Engine::syncBase) the unit's list is compared three ways: the keypad's changes since are kept
// and a slot both changed is settled by `rule` first.
// Before the first write, the list it is to leave and the unit's list are kept in the unit's UploadJournal,
// removed when every write held (WriteAllData keeps one too).
// Where the unit belongs to a site whose latest phone list this program knew whole (Engine::history), the
// download is left out (SyncFrom::SiteList): each slot the sync writes or empties is read first and the
// site's list stands for the rest; a slot that does not hold what the list says, or a unit that does not
// look like it, makes it download after all (said in one line). A slot it does not write is left as it is,
// whatever the keypad changed there since. After such a sync the site's history gets the list it leaves as a
// derived snapshot (kDerivedSync).
enum class SyncFrom { Download, SiteList };
DirectorySync SyncDirectory(Engine& engine, ConflictRule rule = ConflictRule::Ask, SyncFrom from = SyncFrom::SiteList);
// The operation of a site's snapshot that a sync made without a download: its latest list and its writes.
inline constexpr char kDerivedSync[] = "derived sync";
// Finishes a cut upload: the journal's list becomes the table and is synced, with the unit's list before
// the cut upload as the base (the keypad's changes since are kept); the look before writing comes first.
// A few slots are read first: a unit that is not the journal's (another one on the same port) is refused
// with `otherUnit` said, nothing written and the journal kept. `unitChecked`: SortJournals has just told.
DirectorySync ResumeUpload(Engine& engine, const UploadJournal& journal, ConflictRule rule = ConflictRule::Ask,
                           bool unitChecked = false);
// The slots of a unit's directory.
constexpr int kMaxRecords = 1000;
// The bound of the reply to "d", the longest reply the unit gives: its first line, a line per slot, the "OK".
constexpr qsizetype kDirectoryReplyBytes = replyBytesOfLines(kMaxRecords + 2);

// The counts of records a download's first line may give, the frame's first: none for free text, two where a
// raw count also reads as a frame of its first digits. Units differ in what that line holds.
QList<int> CountsInFirstLine(const QByteArray& line);
// A record of the table (field order, the slot last) from a directory line's payload: its slot address and
// the record text the unit holds there.
QStringList DirectoryRecordOf(const QByteArray& payload, bool digitsOnly);
constexpr int kAddrField = 6;
// The base a resume syncs from: the unit's list when the cut upload began, with each slot the upload wrote
// before the cut as it wrote it (an emptied one gone).
QByteArray ResumeBase(const UploadJournal& journal, int limit);
// The record text a table record (field order) is stored as by Sync; a room that is not a number goes as the
// upload sends it ("0"), without the upload's message (the look before the sync lists it).
QString StoredRecordText(const QStringList& record, bool digitsOnly);
// "Sync: w written, u unchanged, f failed" (and those without a slot).
QString SyncCounts(const DirectorySync& sync);

// "WriteAllData": Sync offered in its place when the unit's list as known differs in few records (the caller
// runs it when `syncInstead`), the questions, the sort and renumbering, the erase "f5a", and every record written and
// verified. Stops after 1000 records (the rest lose their address), more than 20 records with errors, or
// when the unit logs off; the table mirrors the unit afterwards only when every record was written.
DirectoryUpload UploadDirectory(Engine& engine);

// The write-through of one record (five tries) and of a delete (an empty record text); "Failed to Write"
// when it did not hold. The caller holds the operation.
bool WriteRecordThrough(Engine& engine, const QString& address, const QString& text);
bool EraseRecordThrough(Engine& engine, const QString& address);

// "k of n records written, f failed, u not tried" (and those left out beyond the 1000 slots).
QString UploadCounts(const DirectoryUpload& upload);
// What the unit holds after an upload that did not complete (cut, cancelled, or not erased), and where the
// list it held before was kept.
QString UploadCutText(const DirectoryUpload& upload);

} // namespace vardex
