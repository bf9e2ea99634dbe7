#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/sites/ shows: SitesTr::tr("...") marks them for the catalogues (lupdate) and says them
// in the user's language.
class SitesTr
{
    Q_DECLARE_TR_FUNCTIONS(sites)
};

} // namespace vardex
