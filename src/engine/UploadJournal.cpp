#include "UploadJournal.h"

#include "Backups.h"
#include "link/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vardex {

namespace {
const QString kJournalName = QStringLiteral("unfinished-upload.json");
const QString kProgressName = QStringLiteral("unfinished-upload.progress");
constexpr int kVersion = 1;

QString progressPath(const QString& unit)
{
    return Backups::root() + QLatin1Char('/') + unit + QLatin1Char('/') + kProgressName;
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

bool UploadJournal::find(const QString& unit, UploadJournal* journal)
{
    QFile file(path(unit));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    if (o.value(QStringLiteral("version")).toInt() != kVersion)
        return false;
    journal->unit = unit;
    journal->operation = o.value(QStringLiteral("operation")).toString();
    journal->started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    journal->total = o.value(QStringLiteral("total")).toInt();
    journal->intended = QByteArray::fromBase64(o.value(QStringLiteral("intended")).toString().toUtf8());
    journal->base = QByteArray::fromBase64(o.value(QStringLiteral("base")).toString().toUtf8());
    journal->done = recordedProgress(unit);
    return true;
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
