/*
 * Converts values between the site store's types and its database columns. Times go in as UTC text
 * and come back through utcTime; rows become Site and Snapshot objects by column position, so each
 * query must select its columns in the order read here. Database errors pass through said before
 * they are shown.
 */
#include "SiteSql.h"

#include "SitesTr.h"
#include "link/WireText.h"

#include <QDateTime>
#include <QDir>

namespace vardex::sitesql {

// A const at namespace scope is private to its file unless it is first declared extern.
extern const QString kTimeFormat;
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

QString userName()
{
    for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
        const QString user = qEnvironmentVariable(name);
        if (!user.isEmpty())
            return user;
    }
    return QDir::home().dirName();
}

QVariant text(const QString& value)
{
    // Only a null string is replaced; an empty one that is not null passes as it is.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString said(const QSqlError& e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    // One line (PostgreSQL's carries its detail and a "(QPSQL...)" note on lines of their own), and never a
    // control byte the server put in it.
    text = printableText(text.simplified());
    return text.isEmpty() ? SitesTr::tr("unknown error") : text;
}

Site siteFrom(const QSqlQuery& q)
{
    Site s;
    s.id = q.value(0).toLongLong();
    s.name = q.value(1).toString();
    s.note = q.value(2).toString();
    s.port = q.value(3).toString();
    s.remote = q.value(4).toString();
    s.profile = q.value(5).toString();
    s.rememberPin = q.value(6).toInt() != 0;
    return s;
}

extern const char* const kSiteColumns;
const char* const kSiteColumns = "id, name, note, port, remote, profile, remember_pin";

QDateTime utcTime(const QVariant& value)
{
    QDateTime t = QDateTime::fromString(value.toString(), kTimeFormat);
    // Relabels the parsed time as UTC without shifting it: 22:00 stays 22:00.
    t.setTimeSpec(Qt::UTC);
    return t;
}

Snapshot snapshotFrom(const QSqlQuery& q, bool withContent)
{
    Snapshot s;
    s.id = q.value(0).toLongLong();
    s.site = q.value(1).toLongLong();
    s.when = utcTime(q.value(2));
    s.user = q.value(3).toString();
    s.operation = q.value(4).toString();
    s.kind = q.value(5).toString();
    s.changes = q.value(6).toString();
    if (withContent)
        s.content = q.value(7).toByteArray();
    return s;
}

} // namespace vardex::sitesql
