#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/link/ shows: LinkTr::tr("...") marks them for the catalogues (lupdate) and says them
// in the user's language.
class LinkTr
{
    Q_DECLARE_TR_FUNCTIONS(link)
};

} // namespace vardex
