#pragma once

#include "SiteStore.h"
#include "engine/UnitLikeness.h"

#include <QString>
#include <QStringList>

namespace vardex {

// Whether the unit answering is a site's, before anything is stored or written under the site: a few slots
// of the site's latest phone list are read. A site with no phone list yet takes the unit it meets; a site
// whose history cannot be read (the database away or locked) takes none: what it holds is not known.
struct SiteCheck
{
    Likeness likeness;
    bool historyRead = true; // false: the site's latest list could not be read, nothing is known
    QStringList looksLike;   // the other sites the unit looks like, when it is not this one
    QString text;            // what to say when it is not (or could not be read); empty when it is
    bool alike() const { return historyRead && likeness.same(); }
};

// Runs inside a device operation.
SiteCheck CheckSiteUnit(Engine& engine, const SiteStore& store, const Site& site);

} // namespace vardex
