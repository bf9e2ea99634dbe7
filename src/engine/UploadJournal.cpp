#include "UploadJournal.h"

#include "Backups.h"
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
const QString kJournalName = QStringLiteral("unfinished-upload.json");
const QString kProgressName = QStringLiteral("unfinished-upload.progress");
const QString kDamagedName = QStringLiteral("unfinished-upload.damaged");
constexpr int kVersion = 1;
// More writes than any upload plans: a record for each of the unit's slots, and a blank for each.
constexpr int kMostWrites = 2000;

QString progressPath(const QString& unit)
{
    return Backups::root() + QLatin1Char('/') + unit + QLatin1Char('/') + kProgressName;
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
int recordedProgress(const QString& unit)
{
    QFile file(progressPath(unit));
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
} // namespace

QString UploadJournal::path(const QString& unit)
{
    return Backups::root() + QLatin1Char('/') + unit + QLatin1Char('/') + kJournalName;
}

bool UploadJournal::begin(QString* error)
{
    const QString file = path(unit);
    if (!QDir().mkpath(QFileInfo(file).path())) {
        *error = QStringLiteral("Cannot create the folder %1").arg(QFileInfo(file).path());
        return false;
    }
    QFile::remove(progressPath(unit)); // an older journal's count is not this one's
    const QJsonObject o{{QStringLiteral("version"), kVersion},
                        {QStringLiteral("unit"), unit},
                        {QStringLiteral("operation"), operation},
                        {QStringLiteral("started"), started.toString(Qt::ISODateWithMs)},
                        {QStringLiteral("total"), total},
                        {QStringLiteral("intended"), QString::fromUtf8(intended.toBase64())},
                        {QStringLiteral("base"), QString::fromUtf8(base.toBase64())}};
    return saveWholeFile(file, QJsonDocument(o).toJson(), error, true);
}

void UploadJournal::advance(int n) const
{
    QFile file(progressPath(unit));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QByteArray::number(n) + '\n');
}

void UploadJournal::finish() const
{
    QFile::remove(path(unit));
    QFile::remove(progressPath(unit));
    // The unit now holds a whole list: a damaged journal of an earlier cut upload has nothing left to say.
    removeAside(damagedPath(unit));
}

QString UploadJournal::question() const
{
    return cutText() + QStringLiteral(" Finish it?");
}

QString UploadJournal::cutText() const
{
    return QStringLiteral("An upload to %1 was cut at record %2 of %3 on %4.")
        .arg(unit)
        .arg(qMax(done, 0))
        .arg(total)
        .arg(started.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

QString UploadJournal::damagedPath(const QString& unit)
{
    return Backups::root() + QLatin1Char('/') + unit + QLatin1Char('/') + kDamagedName;
}

namespace {
// Why a journal's text cannot be trusted; empty when it can. `journal` is filled as far as it reads.
QString journalProblem(const QString& unit, UploadJournal* journal)
{
    const QFileInfo info(UploadJournal::path(unit));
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
    journal->unit = unit;
    journal->operation = o.value(QStringLiteral("operation")).toString();
    journal->started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    journal->total = o.value(QStringLiteral("total")).toInt(-1);
    journal->intended = QByteArray::fromBase64(o.value(QStringLiteral("intended")).toString().toUtf8());
    journal->base = QByteArray::fromBase64(o.value(QStringLiteral("base")).toString().toUtf8());
    journal->done = recordedProgress(unit);
    if (journal->operation != QLatin1String("WriteAllData") && journal->operation != QLatin1String("Sync"))
        return QStringLiteral("it names no upload (\"%1\")").arg(journal->operation);
    if (!journal->started.isValid())
        return QStringLiteral("it has no time it began");
    if (journal->total < 0 || journal->total > kMostWrites || journal->done > journal->total)
        return QStringLiteral("its counts are impossible (%1 of %2 written)").arg(journal->done).arg(journal->total);
    // The list the unit was to hold is read as a list: a header naming the seven fields, then the records (none
    // for a sync that takes everyone off).
    const QByteArray header = PhoneListBytes({}, 0);
    if (!journal->intended.startsWith(header))
        return QStringLiteral("the list the upload was writing cannot be read");
    if (!journal->base.isEmpty() && !journal->base.startsWith(header))
        return QStringLiteral("the list the unit held cannot be read");
    return {};
}
} // namespace

bool UploadJournal::find(const QString& unit, UploadJournal* journal)
{
    if (!QFileInfo::exists(path(unit)))
        return false;
    const QString problem = journalProblem(unit, journal);
    if (problem.isEmpty())
        return true;
    // Kept aside, whole, for a person to look at; said at every log-on until it is removed.
    const QString aside = damagedPath(unit);
    removeAside(aside);
    QFile::rename(path(unit), aside);
    QFile note(aside + QStringLiteral(".why"));
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(problem.toUtf8() + '\n');
    QFile::remove(progressPath(unit));
    return false;
}

QString UploadJournal::damage(const QString& unit)
{
    UploadJournal ignored;
    find(unit, &ignored); // a damaged journal still in its place is moved aside first
    const QString aside = damagedPath(unit);
    if (!QFileInfo::exists(aside))
        return {};
    QFile note(aside + QStringLiteral(".why"));
    const QString why = note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()).trimmed() : QString();
    return QStringLiteral("An upload to %1 was cut, and its journal is damaged%2: the unit may hold half of a list. "
                          "Nothing is finished from it; check the unit's list and write it again. The journal is kept "
                          "at %3 (remove it once the unit is right).")
        .arg(unit, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why), printableText(aside));
}

QList<UploadJournal> UploadJournal::all()
{
    QList<UploadJournal> out;
    const QDir root(Backups::root());
    for (const QString& unit : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        UploadJournal journal;
        if (find(unit, &journal))
            out.append(journal);
    }
    std::sort(out.begin(), out.end(),
              [](const UploadJournal& a, const UploadJournal& b) { return a.started > b.started; });
    return out;
}

} // namespace vardex
