#include "UploadJournal.h"

#include "Backups.h"
#include "EngineTr.h"
#include "builds/Language.h"
#include "directory/DirectoryTable.h"
#include "link/WholeFile.h"
#include "link/WireText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace vardex {

namespace {
// "unfinished-upload-<time>.json"; the single "unfinished-upload.json" of earlier versions is read too.
const QString kJournalStem = QStringLiteral("unfinished-upload");
const QString kJournalSuffix = QStringLiteral(".json");
const QString kProgressSuffix = QStringLiteral(".progress");
const QString kDamagedSuffix = QStringLiteral(".damaged");
const QString kWrittenSuffix = QStringLiteral(".written");
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
constexpr int kVersion = 1;
// More writes than any upload plans: a record for each of the unit's slots, and a blank for each.
constexpr int kMostWrites = 2000;

// The file beside a journal with another ending: its progress, or the name it is kept aside under.
QString beside(const QString& journal, const QString& suffix)
{
    return journal.chopped(kJournalSuffix.size()) + suffix;
}

// A damaged journal kept aside (a file, or the folder that stood in its place) and the note of why.
void removeAside(const QString& aside)
{
    if (QFileInfo(aside).isDir())
        QDir(aside).removeRecursively();
    else
        QFile::remove(aside);
    QFile::remove(aside + QStringLiteral(".why"));
}

// The last whole line of the progress file: a write cut mid-line leaves the count before it.
int recordedProgress(const QString& journal)
{
    QFile file(beside(journal, kProgressSuffix));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = lines.size() - 2; i >= 0; --i) { // the piece after the last LF is not whole
        bool ok = false;
        const int n = lines.at(i).toInt(&ok);
        if (ok)
            return n;
    }
    return -1;
}

// Why a journal's text cannot be trusted; empty when it can. `journal` is filled as far as it reads.
QString journalProblem(const QString& path, UploadJournal* journal)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return QStringLiteral("it is not whole (%1)").arg(parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                                                 : QStringLiteral("no object"));
    const QJsonObject o = document.object();
    if (o.value(QStringLiteral("version")).toInt() != kVersion)
        return QStringLiteral("it is of another version (%1)").arg(o.value(QStringLiteral("version")).toVariant().toString());
    journal->label = o.value(QStringLiteral("label")).toString();
    journal->operation = o.value(QStringLiteral("operation")).toString();
    journal->started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    journal->total = o.value(QStringLiteral("total")).toInt(-1);
    journal->intended = QByteArray::fromBase64(o.value(QStringLiteral("intended")).toString().toUtf8());
    journal->base = QByteArray::fromBase64(o.value(QStringLiteral("base")).toString().toUtf8());
    // Journals written before "held" was kept: a sync's base is what the unit held.
    journal->held = o.contains(QStringLiteral("held"))
                        ? QByteArray::fromBase64(o.value(QStringLiteral("held")).toString().toUtf8())
                        : journal->base;
    journal->done = recordedProgress(path);
    if (QFile record(beside(path, kWrittenSuffix)); record.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = record.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) // the piece after the last LF is not whole
            journal->written.append(QString::fromLatin1(lines.at(i)).trimmed().toUpper());
    }
    if (journal->operation != QLatin1String("WriteAllData") && journal->operation != QLatin1String("Sync"))
        return QStringLiteral("it names no upload (\"%1\")").arg(journal->operation);
    if (!journal->started.isValid())
        return QStringLiteral("it has no time it began");
    if (journal->total < 0 || journal->total > kMostWrites || journal->done > journal->total)
        return QStringLiteral("its counts are impossible (%1 of %2 written)").arg(journal->done).arg(journal->total);
    // The lists are read as lists: a header naming the seven fields, then the records (none for a sync that
    // takes everyone off).
    const QByteArray header = PhoneListBytes({}, 0);
    if (!journal->intended.startsWith(header))
        return QStringLiteral("the list the upload was writing cannot be read");
    if (!journal->base.isEmpty() && !journal->base.startsWith(header))
        return QStringLiteral("the list the unit held cannot be read");
    if (!journal->held.isEmpty() && !journal->held.startsWith(header))
        return QStringLiteral("the list the unit held cannot be read");
    return {};
}

// Moves a damaged journal aside, whole, for a person to look at, with the note of why.
void setAside(const QString& path, const QString& problem)
{
    const QString aside = beside(path, kDamagedSuffix);
    removeAside(aside);
    QFile::rename(path, aside);
    QFile note(aside + QStringLiteral(".why"));
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(problem.toUtf8() + '\n');
    QFile::remove(beside(path, kProgressSuffix));
    QFile::remove(beside(path, kWrittenSuffix));
}
} // namespace

QString UploadJournal::folder(const QString& unit)
{
    return Backups::root() + QLatin1Char('/') + unit;
}

bool UploadJournal::begin(QString* error)
{
    const QDir dir(folder(unit));
    if (!QDir().mkpath(dir.path())) {
        *error = EngineTr::tr("Cannot create the folder %1").arg(dir.path());
        return false;
    }
    const QString stamp = started.toString(kStampFormat);
    file = dir.filePath(kJournalStem + QLatin1Char('-') + stamp + kJournalSuffix);
    for (int n = 2; QFileInfo::exists(file); ++n) // two begun in the same millisecond
        file = dir.filePath(QStringLiteral("%1-%2-%3%4").arg(kJournalStem, stamp).arg(n).arg(kJournalSuffix));
    const QJsonObject o{{QStringLiteral("version"), kVersion},
                        {QStringLiteral("unit"), unit},
                        {QStringLiteral("label"), label},
                        {QStringLiteral("operation"), operation},
                        {QStringLiteral("started"), started.toString(Qt::ISODateWithMs)},
                        {QStringLiteral("total"), total},
                        {QStringLiteral("intended"), QString::fromUtf8(intended.toBase64())},
                        {QStringLiteral("base"), QString::fromUtf8(base.toBase64())},
                        {QStringLiteral("held"), QString::fromUtf8(held.toBase64())}};
    return saveWholeFile(file, QJsonDocument(o).toJson(), error, true);
}

void UploadJournal::advance(int n, const QString& slot) const
{
    if (file.isEmpty())
        return;
    // The slot first: a count never says more than the slots recorded.
    // Like the journal, for this user's eyes only.
    const auto append = [](const QString& path, const QByteArray& line) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        if (f.size() == 0)
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(line);
    };
    if (!slot.isEmpty())
        append(beside(file, kWrittenSuffix), slot.toLatin1() + '\n');
    append(beside(file, kProgressSuffix), QByteArray::number(n) + '\n');
}

void UploadJournal::finish() const
{
    if (file.isEmpty())
        return;
    QFile::remove(file);
    QFile::remove(beside(file, kProgressSuffix));
    QFile::remove(beside(file, kWrittenSuffix));
    // A site's folder is one unit's, the one the site was checked to be: now that it holds a whole list, a
    // damaged journal of an earlier cut upload has nothing left to say. A port's folder may have seen
    // another unit, whose damaged journal stays.
    if (Backups::isSiteFolder(unit)) {
        for (const QString& aside : damaged(unit))
            removeAside(aside);
    }
}

QString UploadJournal::question() const
{
    return cutText() + EngineTr::tr(" Finish it?");
}

QString UploadJournal::cutText() const
{
    return EngineTr::tr("An upload to %1 was cut at record %2 of %n on %3.", nullptr, total)
        .arg(shown())
        .arg(qMax(done, 0))
        .arg(shownTime(started));
}

QList<UploadJournal> UploadJournal::of(const QString& unit)
{
    QList<UploadJournal> out;
    const QDir dir(folder(unit));
    const QStringList names = dir.entryList({kJournalStem + kJournalSuffix, kJournalStem + QStringLiteral("-*") + kJournalSuffix},
                                            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        UploadJournal journal;
        journal.unit = unit;
        journal.file = dir.filePath(name);
        const QString problem = journalProblem(journal.file, &journal);
        if (problem.isEmpty())
            out.append(journal);
        else
            setAside(journal.file, problem);
    }
    std::sort(out.begin(), out.end(),
              [](const UploadJournal& a, const UploadJournal& b) { return a.started > b.started; });
    return out;
}

bool UploadJournal::find(const QString& unit, UploadJournal* journal)
{
    const QList<UploadJournal> left = of(unit);
    if (left.isEmpty())
        return false;
    *journal = left.first();
    return true;
}

QStringList UploadJournal::damaged(const QString& unit)
{
    const QDir dir(folder(unit));
    QStringList out;
    for (const QString& name : dir.entryList({kJournalStem + QLatin1Char('*') + kDamagedSuffix},
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        out.append(dir.filePath(name));
    return out;
}

QString UploadJournal::damage(const QString& unit, const QString& label)
{
    of(unit); // a damaged journal still in its place is moved aside first
    const QStringList asides = damaged(unit);
    if (asides.isEmpty())
        return {};
    QFile note(asides.first() + QStringLiteral(".why"));
    const QString why = note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()).trimmed() : QString();
    // The reason comes from the note beside the journal, in the words it was written in.
    QString text =
        EngineTr::tr("An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a "
                     "list. Nothing is finished from it; check the unit's list and write it again. The "
                     "journal is kept at %3 (remove it once the unit is right).")
            .arg(label.isEmpty() ? unit : label, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why),
                 printableText(asides.first()));
    if (asides.size() > 1)
        text += EngineTr::tr(" %n more damaged journal(s) are kept beside it.", nullptr,
                             static_cast<int>(asides.size() - 1));
    return text;
}

QList<UploadJournal> UploadJournal::all()
{
    QList<UploadJournal> out;
    const QDir root(Backups::root());
    for (const QString& unit : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!unit.startsWith(Backups::removedPrefix())) // a removed site's: kept to look at, not to finish
            out.append(of(unit));
    }
    std::sort(out.begin(), out.end(),
              [](const UploadJournal& a, const UploadJournal& b) { return a.started > b.started; });
    return out;
}

} // namespace vardex
