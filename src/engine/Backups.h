#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vardex {

// Automatic backups: every complete directory download, Read All and event download is kept, without
// asking, in a folder of the unit's own under the user's data folder; so is the table a WriteAllData is
// about to replace on the unit. A unit is told apart by how it is reached: the serial device it was
// logged on through, or the number a modem dialled. The newest 50 files of a unit are kept.
class Backups
{
public:
    enum class Kind { PhoneList, Settings, Events, BeforeUpload };

    struct Entry
    {
        QString path;
        QString unit;
        QDateTime when;
        Kind kind = Kind::PhoneList;
    };

    static constexpr int kKeepPerUnit = 50;

    // The folder that holds every unit's backups: VARDEX_BACKUP_DIR when set, else "vardex-programmer/backups"
    // in the user's data folder.
    static QString root();
    // A folder name for a unit: the device's name ("ttyUSB0") or "modem-" and the number.
    static QString unitName(const QString& devicePath, bool remote, const QByteArray& number);
    // The folder name of a site's unit: "site." and its id (two names that differ in punctuation are two
    // sites, and a site added again under a removed one's name is another). The dot is a character no
    // folder named after a site's name holds.
    static QString siteFolder(qint64 site);
    // A folder of a site's, by its id or by its name before; not a unit's reached through a port.
    static bool isSiteFolder(const QString& folder);
    // The name a site's folder had when it was named after the site: "site-" and the name, every character
    // a file name might not carry as '_'.
    static QString oldSiteFolder(const QString& name);
    // A file name for a site's list among others': "site.ID-NAME".
    static QString siteFileStem(qint64 site, const QString& name);
    // The prefix of a removed site's folder, kept for a person to look at: never a unit's, never taken in.
    static QString removedPrefix() { return QStringLiteral("removed-"); }

    // Writes a backup; its path, or empty (with `error`) when it could not be written.
    static QString save(const QString& unit, Kind kind, const QByteArray& bytes, QString* error);
    // Every backup of every unit, newest first; `kind` filters when given.
    static QList<Entry> list(const QList<Kind>& kinds = {});
};

} // namespace vardex
