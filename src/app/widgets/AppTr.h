#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the window's texts that no widget class owns (free helpers, tables of captions):
// AppTr::tr("...") marks them for the catalogues (lupdate) and says them in the user's language.
class AppTr
{
    Q_DECLARE_TR_FUNCTIONS(app)
};

} // namespace vardex
