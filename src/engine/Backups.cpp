/*
 * Keeps backups as plain files, one folder per unit, with no index beside them: the folder tells
 * the unit, the start of the file name the time and its end the kind. `save` builds such a name,
 * writes the file and then removes the unit's oldest ones; `list` reads the same parts back from
 * the names. The other methods make or recognise the folder names.
 */
#include "Backups.h"

#include "EngineTr.h"
#include "link/SerialServer.h"
#include "link/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vardex {

namespace {
// Indexed by Kind, so the order must follow the enum and kKinds the length. `list` knows a file's
// kind by these endings: changing one hides the backups already written with it.
const char* const kSuffix[] = {"phonelist.csv", "settings.sys", "events.Evt", "before-upload.csv"};
constexpr int kKinds = 4;
// Fixed in width (19 characters) and running from year to millisecond; both the pruning by name
// order and the cutting out of the time in `list` depend on this.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// Different texts can give one name: "a.b" and "a/b" both become "a_b".
QString safeName(QString text)
{
    for (QChar& c : text) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return text.isEmpty() ? QStringLiteral("unit") : text;
}
} // namespace

QString Backups::root()
{
    const QString forced = qEnvironmentVariable("VARDEX_BACKUP_DIR");
    if (!forced.isEmpty())
        return forced;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vardex-programmer/backups");
}

QString Backups::unitName(const QString& devicePath, bool remote, const QByteArray& number)
{
    if (remote)
        return safeName(QStringLiteral("modem-") + QString::fromLatin1(number));
    // A serial server is its host and port: two servers' units, or a server's and a local port's of the same
    // device name, never share a folder (nor its rotation).
    if (SerialServer::isAddress(devicePath)) {
        const QUrl url(devicePath);
        // An address without a port gets 0 in its place.
        return safeName(QStringLiteral("%1-%2-%3").arg(url.scheme().toLower(), url.host()).arg(url.port(0)));
    }
    return safeName(QFileInfo(devicePath).fileName());
}

QString Backups::siteFolder(qint64 site)
{
    return QStringLiteral("site.") + QString::number(site);
}

bool Backups::isSiteFolder(const QString& folder)
{
    return folder.startsWith(QLatin1String("site.")) || folder.startsWith(QLatin1String("site-"));
}

QString Backups::oldSiteFolder(const QString& name)
{
    return QStringLiteral("site-") + safeName(name);
}

QString Backups::siteFileStem(qint64 site, const QString& name)
{
    return siteFolder(site) + QLatin1Char('-') + safeName(name);
}

// `unit` is used as it stands, so it must already be a folder name such as `unitName` or
// `siteFolder` gives. `error` must not be null.
QString Backups::save(const QString& unit, Kind kind, const QByteArray& bytes, QString* error)
{
    const QDir folder(root() + QLatin1Char('/') + unit);
    if (!QDir().mkpath(folder.path())) {
        *error = EngineTr::tr("Cannot create the backup folder %1").arg(folder.path());
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(kStampFormat);
    const QString suffix = QString::fromLatin1(kSuffix[static_cast<int>(kind)]);
    QString path = folder.filePath(stamp + QLatin1Char('-') + suffix);
    for (int n = 2; QFile::exists(path); ++n) // two in the same millisecond
        path = folder.filePath(QStringLiteral("%1-%2-%3").arg(stamp).arg(n).arg(suffix));
    // A failed write returns before the pruning, so it costs no older backup.
    if (!saveWholeFile(path, bytes, error, true)) // residents' numbers and codes: this user's alone
        return {};
    // The newest ones stay; names start with their time, so the name order is the time order.
    // Only backups count (the folder also keeps an unfinished upload's journal).
    QStringList files;
    for (int k = 0; k < kKinds; ++k)
        files.append(QStringLiteral("*-") + QString::fromLatin1(kSuffix[k]));
    files = folder.entryList(files, QDir::Files, QDir::Name | QDir::Reversed);
    // The limit is shared by all kinds: with 51 files the oldest goes, whatever it holds.
    for (qsizetype i = kKeepPerUnit; i < files.size(); ++i)
        QFile::remove(folder.filePath(files.at(i)));
    return path;
}

QList<Backups::Entry> Backups::list(const QList<Kind>& kinds)
{
    QList<Entry> out;
    const QDir base(root());
    for (const QString& unit : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(base.filePath(unit));
        for (const QString& name : folder.entryList(QDir::Files)) {
            for (int k = 0; k < kKinds; ++k) {
                if (!name.endsWith(QLatin1Char('-') + QString::fromLatin1(kSuffix[k])))
                    continue;
                const auto kind = static_cast<Kind>(k);
                if (!kinds.isEmpty() && !kinds.contains(kind))
                    break;
                // A name with a "-2" after its stamp is read alike, as only the first 19
                // characters count.
                const QDateTime when = QDateTime::fromString(name.left(kStampFormat.size()), kStampFormat);
                out.append({folder.filePath(name), unit, when, kind});
                break;
            }
        }
    }
    // Sorted across units, since the folders were gone through one by one.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.when > b.when; });
    return out;
}

} // namespace vardex
