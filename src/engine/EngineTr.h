#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/engine/ shows: EngineTr::tr("...") marks them for the catalogues (lupdate) and says
// them in the user's language. What the engine stores or sends (journals, history, files, commands) stays English.
class EngineTr
{
    Q_DECLARE_TR_FUNCTIONS(engine)
};

} // namespace vardex
