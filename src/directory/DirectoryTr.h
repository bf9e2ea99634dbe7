#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/directory/ shows: DirectoryTr::tr("...") marks them for the catalogues (lupdate) and
// says them in the user's language.
class DirectoryTr
{
    Q_DECLARE_TR_FUNCTIONS(directory)
};

} // namespace vardex
