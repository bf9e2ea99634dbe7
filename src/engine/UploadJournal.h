#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

// What a directory upload (WriteAllData or Sync) means to leave on a unit, written before its first write
// and removed when it ends complete. One left behind says that the program, the computer or the line died
// mid-way: finishing it syncs the unit towards `intended`.
//
// It lives in the unit's backup folder as "unfinished-upload-<time>.json", written whole (never half); the
// count of records written goes to a ".progress" file beside it, one line a record, appended as they hold.
// A folder may hold more than one: a folder named after a port may have seen several units, and a journal
// is finished only on the unit it was written for (it knows that unit by `held` and `intended`).
struct UploadJournal
{
    QString unit;      // the backup folder name of the unit (Backups::unitName or Backups::siteFolder)
    QString label;     // the unit as messages name it (Engine::unitLabel); `unit` when the journal names none
    QString operation; // "WriteAllData" or "Sync"
    QDateTime started;
    int total = 0;       // the writes the operation planned
    QByteArray intended; // the phone list (as saved, with the slots) the unit is to hold
    // The unit's list when the writes began, the base for finishing: the keypad's changes since are kept.
    // WriteAllData's is empty (the unit erased), valid only once the erase was confirmed (`done` >= 0).
    QByteArray base;
    // What the unit held when the upload began, as far as it was known (Sync: its list just downloaded;
    // WriteAllData: the list this session last read from it, else empty). With `intended` it tells the unit
    // apart from another: each of its slots holds what it held or what was planned.
    QByteArray held;
    int done = -1; // writes that held, as last recorded; -1 before the first step
    QStringList written; // the slots those writes were to, as recorded (each holds what `intended` has there)
    QString file;  // the journal's own file, once written or found

    // Writes the journal (and an empty progress); false with `error` when it could not be written.
    bool begin(QString* error);
    // Records that `done` writes have held so far (WriteAllData's 0 says the erase was confirmed), the last
    // of them to `slot` when given.
    void advance(int done, const QString& slot = {}) const;
    // Removes the journal: the operation ended complete.
    void finish() const;

    QString shown() const { return label.isEmpty() ? unit : label; }
    // "An upload to <unit> was cut at record k of n on <date>."
    QString cutText() const;
    // The same and " Finish it?"
    QString question() const;

    // The unit's folder.
    static QString folder(const QString& unit);
    // Every sound journal left for `unit`, newest first. A damaged one (truncated, not JSON, another version,
    // a folder in its place, counts it cannot have, a list that cannot be read) never drives a write: it is
    // moved aside at once (its name ending ".damaged"), and damage() says so from then on.
    static QList<UploadJournal> of(const QString& unit);
    // The newest journal left for `unit`; false when there is none.
    static bool find(const QString& unit, UploadJournal* journal);
    // The damaged journals of `unit` kept aside.
    static QStringList damaged(const QString& unit);
    // What to say of the damaged journals of `unit` kept aside: the unit may hold half of a list. Empty when
    // there is none.
    // `label` names the unit in it (its site's name).
    static QString damage(const QString& unit, const QString& label = {});
    // Every journal left, newest first.
    static QList<UploadJournal> all();
};

} // namespace vardex
