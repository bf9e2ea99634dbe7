#pragma once

#include <QCoreApplication>

namespace vardex::cli {

// The context of the texts src/cli/ shows: CliTr::tr("...") marks them for the catalogues (lupdate) and says them
// in the user's language.
class CliTr
{
    Q_DECLARE_TR_FUNCTIONS(cli)
};

} // namespace vardex::cli
