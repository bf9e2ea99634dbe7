#pragma once

// What the site store's files share: how values go into and come out of the database. Only they include it.

#include "SiteStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace vardex::sitesql {

extern const QString kTimeFormat;   // a snapshot's time, UTC
extern const char* const kSiteColumns; // the columns siteFrom reads, in its order

// A time kept as kTimeFormat text, as UTC; null when the text is empty.
QDateTime utcTime(const QVariant& value);
// Who takes a snapshot: the account's name.
QString userName();
// Text for a NOT NULL column: an empty QString binds as NULL.
QVariant text(const QString& value);
// A database's error in one line, without control bytes.
QString said(const QSqlError& e);
Site siteFrom(const QSqlQuery& q);
Snapshot snapshotFrom(const QSqlQuery& q, bool withContent);

} // namespace vardex::sitesql
