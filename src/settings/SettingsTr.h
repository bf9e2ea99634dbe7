#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/settings/ shows: SettingsTr::tr("...") marks them for the catalogues (lupdate) and says
// them in the user's language.
class SettingsTr
{
    Q_DECLARE_TR_FUNCTIONS(settings)
};

} // namespace vardex
