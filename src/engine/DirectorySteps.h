#pragma once

// What the directory operations (download, upload, sync, the resume of a cut upload) share. Only their own
// files include this.

#include "DirectoryOps.h"
#include "Engine.h"
#include "UploadJournal.h"
#include "link/DialogSeam.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardex {

struct ListReport;

extern const QString kIncompleteListQuestion;

// The unit's list as this program last knew it: this session's download, else the newest backup of the unit.
struct KnownList
{
    bool found = false;
    QString source;
    QList<QStringList> records;
};

KnownList knownUnitList(Engine& engine);

// Sends "d" and reads the reply into records (field order, the address last); says nothing. The table is
// not touched.
QList<QStringList> receiveDirectory(Engine& engine, DirectoryDownload& result);

// A complete download is what the unit holds: kept as the window's Save would write it, in a backup and as
// what a later upload replaces.
QByteArray phoneListOf(Engine& engine, const QList<QStringList>& records);

// The unit's list before a write: kept as a backup when it came whole; otherwise the message says how much
// arrived and that nothing was written (`advice` after it), and the result is false.
bool downloadWhole(Engine& engine, const QString& advice, QList<QStringList>* records = nullptr);

// The review of a write: the counts, the first problems of the list, and every change and problem in the
// details.
UploadReview withProblems(QStringList summary, QStringList details, const ListReport& problems);

// The journal of an upload to the unit the engine reaches, begun now.
UploadJournal newJournal(Engine& engine, const QString& operation, int total);

// Keeps the journal of an upload before its first write; a journal that cannot be written is said and the
// user chooses whether to go on without it.
bool beginJournal(UploadJournal& journal);

// Brings the unit's directory to the table's list, writing only the slots that differ (the sync itself).
// `resuming`: the journal of the cut upload this sync finishes, known to be this unit's.
void syncSteps(Engine& engine, DirectorySync& result, ConflictRule rule, const UploadJournal* resuming = nullptr);

// Runs `steps` on a fresh result as the operation `name`; a refusal or a cancel becomes the result's end.
template <typename Result, typename Steps> Result runOperation(Engine& engine, const QString& name, Steps steps)
{
    Result result;
    const OperationEnd end = engine.run(name, [&] { steps(engine, result); });
    if (end != OperationEnd::Done)
        result.end = end;
    return result;
}

} // namespace vardex
