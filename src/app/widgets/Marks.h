#pragma once

#include <QColor>

namespace vardex {

// The marks of a cell that changed (amber) and of one in error (red) come with their own text colour: the
// pale backgrounds are the same under any palette, so the text on them is dark under a dark palette too.
inline QColor changedMark()
{
    return QColor(255, 236, 150);
}
inline QColor errorMark()
{
    return QColor(255, 190, 190);
}
inline QColor markText()
{
    return QColor(0, 0, 0);
}

} // namespace vardex
