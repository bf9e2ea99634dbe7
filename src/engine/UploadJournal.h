#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vardex {

// What a directory upload (WriteAllData or Sync) means to leave on a unit, written before its first write
// and removed when it ends complete. One left behind says that the program, the computer or the line died
// mid-way: finishing it syncs the unit towards `intended`.
//
// It lives in the unit's backup folder as "unfinished-upload.json", written whole (never half); the count of
// records written goes to "unfinished-upload.progress" beside it, one line a record, appended as they hold.
struct UploadJournal
{
    QString unit;      // the backup folder name of the unit (Backups::unitName)
    QString operation; // "WriteAllData" or "Sync"
    QDateTime started;
    int total = 0;       // the writes the operation planned
    QByteArray intended; // the phone list (as saved, with the slots) the unit is to hold
    // The unit's list when the writes began, the base for finishing: the keypad's changes since are kept.
    // WriteAllData's is empty (the unit erased), valid only once the erase was confirmed (`done` >= 0).
    QByteArray base;
    int done = -1; // writes that held, as last recorded; -1 before the first step

    // Writes the journal (and an empty progress); false with `error` when it could not be written.
    bool begin(QString* error);
    // Records that `done` writes have held so far (WriteAllData's 0 says the erase was confirmed).
    void advance(int done) const;
    // Removes the journal: the operation ended complete.
    void finish() const;

    // "An upload to <unit> was cut at record k of n on <date>."
    QString cutText() const;
    // The same and " Finish it?"
    QString question() const;

    static QString path(const QString& unit);
    // The journal left for `unit`; false when there is none or it is damaged. A damaged one (truncated, not
    // JSON, another version, a folder in its place, counts it cannot have, a list that cannot be read) never
    // drives a write: it is moved aside to damagedPath() at once, and damage() says so from then on.
    static bool find(const QString& unit, UploadJournal* journal);
    static QString damagedPath(const QString& unit);
    // What to say of a damaged journal of `unit` kept aside: the unit may hold half a list. Empty when there
    // is none.
    static QString damage(const QString& unit);
    // Every journal left, newest first.
    static QList<UploadJournal> all();
};

} // namespace vardex
