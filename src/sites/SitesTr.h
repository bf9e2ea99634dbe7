#pragma once

#include <QCoreApplication>

namespace vardex {

// The context of the texts src/sites/ shows: SitesTr::tr("...") marks them for the catalogues (lupdate) and says them
// in the user's language.
class SitesTr
{
    Q_DECLARE_TR_FUNCTIONS(sites)

public:
    // Whether `text` was made from `pattern` (a text with %1 ... filled in): its words before the first
    // placeholder and after the last are there, in whichever language both are said.
    static bool madeFrom(const QString& text, const QString& pattern)
    {
        const qsizetype first = pattern.indexOf(QLatin1Char('%'));
        const qsizetype last = pattern.lastIndexOf(QLatin1Char('%'));
        if (first < 0)
            return text == pattern;
        return text.startsWith(pattern.left(first)) && text.endsWith(pattern.mid(last + 2));
    }
};

} // namespace vardex
