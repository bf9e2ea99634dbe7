/*
 * Opens the site database, keeps the table of sites and looks after the backup folders that belong
 * to them. Opening chooses the driver from the location, prepares the file or the server
 * connection, migrates the schema and then adopts old backup folders, so the queries need a
 * successful open first. No handle is kept: the methods look the connection up by the name in
 * m_connection. Names are checked by nameProblem before they are stored and are compared through
 * nameKey. The import builds sites and their history from backup folders by way of addSite and
 * addSnapshot.
 */
#include "SiteStore.h"
#include "SiteSql.h"
#include "SitesTr.h"

#include "directory/PhoneListCsv.h"
#include "engine/Backups.h"
#include "link/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace vardex {

using namespace sitesql;

namespace {
// Counted in QString's UTF-16 units. nameProblem enforces it and importBackupFolders shortens its
// names to fit.
constexpr int kNameLimit = 64;
const QString kLocationKey = QStringLiteral("sites/database");

// The %1 is left open for the caller to fill with the name asked for.
QString noSiteText()
{
    return SitesTr::tr("there is no site \"%1\" (vardex site list shows them)");
}
} // namespace

// Qt keeps connections in one table for the whole process, by name. A random name for each store
// keeps two of them from replacing each other's connection.
SiteStore::SiteStore() : m_connection(QStringLiteral("sites-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

SiteStore::~SiteStore()
{
    // A store that was never opened has no connection to remove. The close goes through a
    // temporary, so no handle is alive when removeDatabase runs; Qt warns about a connection still
    // in use.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Takes effect only when called before open, which reads the flag as it decides whether to make
// the folder.
void SiteStore::refuseMissingFolder()
{
    m_namedOnly = true;
}

// The environment variable wins over the location saved in the settings, and that over the file in
// the user's data folder. An empty value counts as not set at each step.
QString SiteStore::defaultLocation()
{
    const QString forced = qEnvironmentVariable("VARDEX_DATABASE");
    if (!forced.isEmpty())
        return forced;
    const QString chosen = QSettings(programSettingsPath(), QSettings::IniFormat).value(kLocationKey).toString();
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vardex-programmer/sites.sqlite");
}

// A location with "://" is answered true without asking the server. For a file, the seven
// characters of "sqlite:" are cut off before looking.
bool SiteStore::exists(const QString& location)
{
    if (location.contains(QLatin1String("://")))
        return true;
    return QFile::exists(location.startsWith(QLatin1String("sqlite:")) ? location.mid(7) : location);
}

// Saves the location that defaultLocation reads later; the database open now is not affected. A
// blank location removes the key, which brings back the built-in default.
bool SiteStore::setDefaultLocation(const QString& location, QString* error)
{
    if (!QUrl(location).password().isEmpty()) {
        *error = SitesTr::tr("a password is not kept in the program's settings: leave it out of the location "
                             "and put it in ~/.pgpass, where the PostgreSQL client reads it");
        return false;
    }
    QSettings settings(programSettingsPath(), QSettings::IniFormat);
    if (location.trimmed().isEmpty())
        settings.remove(kLocationKey);
    else
        settings.setValue(kLocationKey, location.trimmed());
    // Writes the file now, so that the status tested next covers this change and not just the
    // reading.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        *error = SitesTr::tr("the program's settings could not be written (%1)").arg(programSettingsPath());
        return false;
    }
    return true;
}

// Closes and opens the same connection with the parameters it already holds. The schema is not
// checked again, so the store must have been opened before.
bool SiteStore::reconnect(QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    if (db.open())
        return true;
    *error = SitesTr::tr("the site database %1: %2").arg(shownLocation(), db.lastError().text());
    return false;
}

bool SiteStore::open(const QString& location, QString* error)
{
    return openAtVersion(location, kSchemaVersion, error);
}

// Opens the location and brings its schema to the given version. Once the driver is known, each
// later step relies on the one before: parameters, open, migration, folders. A failure returns
// false with the error set.
bool SiteStore::openAtVersion(const QString& location, int version, QString* error)
{
    m_location = location.isEmpty() ? defaultLocation() : location;
    const QUrl url(m_location);
    m_postgres = url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres");
    // A location that names a scheme must name one of ours: "postgressql://..." is a typo, not a file name.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    // The pattern wants at least two characters before the colon, so the drive letter in
    // C:\sites.sqlite is not taken for a scheme.
    const QString named = scheme.match(m_location).captured(1).toLower();
    if (!named.isEmpty() && !m_postgres && named != QLatin1String("sqlite")) {
        *error = SitesTr::tr("the site database %1 names the scheme '%2': use postgresql://USER@HOST/DATABASE, "
                             "sqlite:PATH or a file")
                     .arg(url.toDisplayString(QUrl::RemovePassword), named);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(m_postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                m_connection);
    if (!db.isValid()) {
        *error = SitesTr::tr("the %1 database driver is not installed")
                     .arg(m_postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
        return false;
    }
    if (m_postgres) {
        db.setHostName(url.host());
        // PostgreSQL's usual port when the location names none.
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        // Drops the leading slash of the URL's path: /vardex becomes vardex.
        db.setDatabaseName(url.path().mid(1));
        // An unreachable server is given up after ten seconds instead of holding the program for
        // the system's own timeout.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        QString path = m_location.startsWith(QLatin1String("sqlite:")) ? m_location.mid(7) : m_location;
        // The folder of a location the program was set up with is made; a database named for this run in a
        // folder that is not there is a mistake in its name.
        if (!m_namedOnly)
            QDir().mkpath(QFileInfo(path).absolutePath());
        // Also catches a folder that mkpath could not make, and names it, where SQLite would say
        // only that the file cannot be opened.
        if (!QFileInfo(path).absoluteDir().exists()) {
            *error = SitesTr::tr("cannot open the site database %1: the folder %2 does not exist")
                         .arg(path, QFileInfo(path).absolutePath());
            return false;
        }
        if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
            *error = SitesTr::tr("cannot open the site database %1: it is not a file").arg(path);
            return false;
        }
        // A new database is this user's alone from its first byte (SQLite gives its journal the same mode).
        if (!QFileInfo::exists(path)) {
            QFile made(path);
            // NewOnly fails if another program made the file since the check above, and its
            // permissions are then left alone. SQLite takes the empty file made here as a new
            // database.
            if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                made.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        db.setDatabaseName(path);
        // Another program writing the same file is waited for, not reported as a failure.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        *error = SitesTr::tr("cannot open the site database %1: %2")
                     .arg(url.toDisplayString(QUrl::RemovePassword), said(db.lastError())) +
                 accessReason();
        return false;
    }
    if (!migrate(version, error))
        return false;
    // Only at the current schema, because listing the sites reads columns that an older version
    // may lack: remember_pin comes with version 2.
    if (version == kSchemaVersion)
        adoptOldBackupFolders();
    return true;
}

// Returns a suffix for an error message, with its own leading space, or nothing when the
// permissions do not explain the failure.
QString SiteStore::accessReason() const
{
    if (m_postgres)
        return {};
    // SQLite says only "unable to open database file": the folder or the file this user may not write.
    const QFileInfo file(m_location.startsWith(QLatin1String("sqlite:")) ? m_location.mid(7) : m_location);
    const QFileInfo folder(file.absolutePath());
    // A file that can be neither read nor written is reported as unreadable, the more basic of the
    // two.
    if (file.exists() && (!file.isReadable() || !file.isWritable()))
        return QStringLiteral(" (this user may not %1 the file)").arg(file.isReadable() ? QStringLiteral("write")
                                                                                          : QStringLiteral("read"));
    if (!folder.isWritable())
        return QStringLiteral(" (this user may not write in the folder %1, where SQLite keeps its journal)")
            .arg(folder.filePath());
    return {};
}

// The form of the location for messages: a PostgreSQL URL may carry a password, which is left out.
QString SiteStore::shownLocation() const
{
    return m_postgres ? QUrl(m_location).toDisplayString(QUrl::RemovePassword) : m_location;
}

// Finds the link under by-id that leads to the same device as the path, so that a saved port still
// fits after the system numbers its devices anew. Without such a link the path comes back
// unchanged.
QString SiteStore::stablePort(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    // QDir::System is needed because the links point to device files, which a listing of plain
    // files leaves out.
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        // The canonical path of something that does not exist is empty. Without this test a
        // missing port would equal the first broken link.
        if (!target.isEmpty() && link.canonicalFilePath() == target)
            return link.absoluteFilePath();
    }
    return path;
}

// Returns what is wrong with a name, or an empty string when it can be used. Only the form is
// checked; whether the name is taken is for addProblem and editSite.
QString SiteStore::nameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return SitesTr::tr("a site needs a name");
    if (name != name.trimmed())
        return SitesTr::tr("a site's name cannot start or end with a space");
    if (name.size() > kNameLimit)
        return SitesTr::tr("a site's name holds %1 characters at the most").arg(kNameLimit);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return SitesTr::tr("\"%1\" cannot be a site's name").arg(name);
    for (const QChar c : name) {
        // Control and format characters (a zero-width space, a right-to-left override) and line separators
        // make a name that looks like another, or that breaks the line it is shown in.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            // Padded to four digits: a tab shows as U+0009, a zero-width space as U+200B.
            return SitesTr::tr("a site's name cannot hold an invisible or control character (U+%1)")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        }
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return SitesTr::tr("a site's name cannot hold '%1' (its backups are kept in a folder of that name)").arg(c);
    }
    return {};
}

QString SiteStore::nameKey(const QString& name)
{
    // One name however it was typed: "Café" with one é or with e and its accent, fullwidth letters, a
    // no-break space or two spaces for one. The key is the compatibility form, folded, its spaces one each.
    QString key = name.normalized(QString::NormalizationForm_KC).toCaseFolded().normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c.isSpace()) {
            // Only the first space of a run is kept: "Old   Mill " becomes "old mill " here and
            // "old mill" after the trim.
            if (!out.endsWith(QLatin1Char(' ')))
                out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

QString SiteStore::addProblem(const QString& name) const
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return problem;
    // The lookup goes by key, so "OLD MILL" meets "Old Mill"; the message gives the stored
    // spelling.
    if (const std::optional<Site> taken = site(name))
        return SitesTr::tr("there is a site \"%1\" already").arg(taken->name);
    return {};
}

// Adds the site under an id the database chooses; the id in s is not used. The caller finds it by
// looking the name up again.
bool SiteStore::addSite(const Site& s, QString* error)
{
    if (const QString problem = addProblem(s.name); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO sites (name, name_key, note, port, remote, profile, created, remember_pin) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {text(s.name), text(nameKey(s.name)), text(s.note), text(s.port),
                              text(s.remote), text(s.profile),
                              QVariant(QDateTime::currentDateTimeUtc().toString(kTimeFormat)),
                              QVariant(s.rememberPin ? 1 : 0)})
        q.addBindValue(v);
    if (!q.exec()) {
        // Two programs adding the same name at once: the second meets the unique key.
        *error = SitesTr::tr("the site \"%1\" was not added: %2").arg(s.name, said(q.lastError()));
        return false;
    }
    return true;
}

// Rewrites the site with the id in s, including its name and key. databaseFailed tells a failed
// update from a name that was refused.
bool SiteStore::editSite(const Site& s, QString* error, bool* databaseFailed)
{
    if (databaseFailed)
        *databaseFailed = false;
    QString problem = nameProblem(s.name);
    const std::optional<Site> taken = problem.isEmpty() ? site(s.name) : std::nullopt;
    // Finding the site itself is no conflict, so a change of case or spacing only, such as "mill"
    // to "Mill", goes through.
    if (problem.isEmpty() && taken && taken->id != s.id)
        problem = SitesTr::tr("there is a site \"%1\" already").arg(taken->name);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE sites SET name = ?, name_key = ?, note = ?, port = ?, remote = ?, profile = ?, "
                             "remember_pin = ? WHERE id = ?"));
    for (const QVariant& v : {text(s.name), text(nameKey(s.name)), text(s.note), text(s.port), text(s.remote),
                              text(s.profile), QVariant(s.rememberPin ? 1 : 0), QVariant(s.id)})
        q.addBindValue(v);
    // An update that fits no row is no error in SQL. Zero rows means that the site was removed in
    // the meantime, which the message then says.
    if (!q.exec() || q.numRowsAffected() != 1) {
        if (databaseFailed)
            *databaseFailed = true;
        *error = SitesTr::tr("the site \"%1\" was not changed: %2")
                     .arg(s.name, q.lastError().isValid() ? said(q.lastError()) : SitesTr::tr("it is gone"));
        return false;
    }
    return true;
}

// Deletes a site with its history, then sets its backup folder aside instead of deleting it.
// archived receives the new path only when a folder was there and could be renamed.
bool SiteStore::removeSite(const QString& name, QString* error, QString* archived)
{
    const std::optional<Site> s = site(name, error);
    if (!s)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.transaction();
    QSqlQuery q(db);
    bool ok = true;
    // These rows refer to the site, so they go before it; PostgreSQL would refuse to delete a site
    // that is still referred to.
    for (const char* table : {"events", "snapshots", "runs"}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE site = ?").arg(QLatin1String(table)));
        q.addBindValue(s->id);
        ok = ok && q.exec();
    }
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM sites WHERE id = ?"));
        q.addBindValue(s->id);
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        *error =
            SitesTr::tr("the site \"%1\" was not removed: %2").arg(name, said(ok ? db.lastError() : q.lastError()));
        db.rollback();
        return false;
    }
    // Done only after the commit, so a removal that failed leaves the folder where the site
    // expects it.
    const QDir root(Backups::root());
    const QString folder = Backups::siteFolder(s->id);
    if (root.exists(folder)) {
        // The prefix keeps importBackupFolders from taking the folder in again as a new site, and
        // the time sets apart folders removed at different moments.
        const QString aside = Backups::removedPrefix() + Backups::siteFileStem(s->id, s->name) + QLatin1Char('-') +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QDir(root).rename(folder, aside) && archived)
            *archived = root.filePath(aside);
    }
    return true;
}

// Renames backup folders once named after the site to the form that goes by its id, which a change
// of name does not affect. Harmless to repeat: once renamed, the old folder is no longer found.
void SiteStore::adoptOldBackupFolders() const
{
    const QList<Site> all = sites();
    QHash<QString, int> named;
    // Different names can lead to the same old folder. With a count of 2 there is no telling whose
    // backups it holds, so it stays where it is.
    for (const Site& s : all)
        ++named[Backups::oldSiteFolder(s.name)];
    QDir root(Backups::root());
    for (const Site& s : all) {
        const QString old = Backups::oldSiteFolder(s.name);
        // An existing folder under the new name is never overwritten or merged into.
        if (named.value(old) == 1 && root.exists(old) && !root.exists(Backups::siteFolder(s.id)))
            root.rename(old, Backups::siteFolder(s.id));
    }
}

// Finds a site by name. missing is set only when the query ran and found nothing, so a caller can
// tell an unknown name from a database that failed; both return nullopt.
std::optional<Site> SiteStore::site(const QString& name, QString* error, bool* missing) const
{
    if (missing)
        *missing = false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // By the key a name has now, or the one it was given before names were put in one Unicode form.
    q.prepare(QStringLiteral("SELECT %1 FROM sites WHERE name_key = ? OR name_key = ? ORDER BY id").arg(QLatin1String(kSiteColumns)));
    q.addBindValue(nameKey(name));
    // The second key is the folded name without normalisation. When the two keys fit different
    // sites, the one with the lower id is returned.
    q.addBindValue(name.toCaseFolded());
    if (!q.exec()) {
        if (error)
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return std::nullopt;
    }
    if (!q.next()) {
        if (missing)
            *missing = true;
        if (error)
            *error = noSiteText().arg(name);
        return std::nullopt;
    }
    return siteFrom(q);
}

// Lists the sites in the order of their keys. The error is touched only on failure, so an empty
// list without one means there are no sites.
QList<Site> SiteStore::sites(QString* error) const
{
    QList<Site> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT %1 FROM sites ORDER BY name_key").arg(QLatin1String(kSiteColumns)))) {
        if (error)
            *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return out;
    }
    while (q.next())
        out.append(siteFrom(q));
    return out;
}

// Makes a site from each backup folder not yet taken in and stores its files as snapshots. Returns
// how many folders were imported, or -1 on failure; folders finished before that stay marked and
// are not repeated.
int SiteStore::importBackupFolders(QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSet<QString> done;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT folder FROM imported_folders"))) {
        *error = SitesTr::tr("the site database: %1").arg(said(q.lastError()));
        return -1;
    }
    while (q.next())
        done.insert(q.value(0).toString());
    // The order within a folder matters: addSnapshot compares with the last row stored, so the
    // oldest file has to go in first for the changes to read forwards.
    QMap<QString, QList<Backups::Entry>> byFolder;
    for (const Backups::Entry& e : Backups::list()) {
        if (!Backups::isSiteFolder(e.unit) && !e.unit.startsWith(Backups::removedPrefix()) && !done.contains(e.unit))
            byFolder[e.unit].prepend(e); // oldest first
    }
    int imported = 0;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const QString folder = it.key();
        Site s;
        // Named by the whole folder name: two adapters' names that begin alike are two sites.
        s.name = folder + QStringLiteral(" (backups before sites)");
        // The suffix takes 23 characters, so a folder name of up to 41 keeps it, and one of 42 to
        // 64 stands alone.
        if (s.name.size() > kNameLimit)
            s.name = folder;
        if (s.name.size() > kNameLimit) {
            const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
            // Cut to 55 characters, which with the ~ and eight hash digits makes exactly 64. The
            // hash is of the whole folder name, so long names that begin alike still differ.
            s.name = folder.left(kNameLimit - hash.size() - 1) + QLatin1Char('~') + hash;
        }
        s.note = QStringLiteral("Taken in from the backup folder %1: lists of every unit reached that way, which may "
                                "be more than one building.")
                     .arg(folder);
        if (folder.startsWith(QLatin1String("modem-"))) {
            // What follows the six characters of "modem-" is kept as the site's remote.
            s.remote = folder.mid(6);
        } else {
            // The device the folder was named after, where it is: its stable name first.
            for (const QString& place : {QStringLiteral("/dev/serial/by-id/"), QStringLiteral("/dev/")}) {
                // The first place that has the device wins, since a port once set is not replaced.
                if (s.port.isEmpty() && QFileInfo::exists(place + folder))
                    s.port = place + folder;
            }
            if (s.port.isEmpty())
                s.note += QStringLiteral(" Its device is not on this computer now: give the site its port (site edit).");
        }
        s.profile = QStringLiteral("V1.33");
        // The site may be there from an import that stopped before its folder was marked; it is
        // used again, as addSite would refuse the name.
        std::optional<Site> existing = site(s.name);
        if (!existing) {
            if (!addSite(s, error))
                return -1;
            existing = site(s.name, error);
            if (!existing)
                return -1;
        }
        for (const Backups::Entry& e : it.value()) {
            if (e.kind == Backups::Kind::BeforeUpload)
                continue; // the same list as a download before it
            QFile file(e.path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString kind = SiteHistory::kindName(static_cast<int>(e.kind));
            const QByteArray content = file.readAll();
            // Passes the backup's own time, so that the history shows when the file was taken and
            // not when it was imported.
            if (addSnapshot(existing->id, QStringLiteral("backup"), kind, content, error, e.when) == 0)
                return -1;
            if (kind == QLatin1String("events"))
                mergeEvents(existing->id, content, e.when, error);
        }
        // Written last, after the folder's files: an import that fails earlier leaves the folder
        // unmarked, and the next call takes it up again.
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("INSERT INTO imported_folders (folder) VALUES (?)"));
        mark.addBindValue(folder);
        if (!mark.exec()) {
            *error = SitesTr::tr("the site database: %1").arg(said(mark.lastError()));
            return -1;
        }
        ++imported;
    }
    return imported;
}

} // namespace vardex
