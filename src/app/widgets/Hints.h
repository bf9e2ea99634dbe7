#pragma once

#include <QString>

class QAction;
class QWidget;

namespace vardex {

// A hint has two parts separated by "|": the tooltip before it and the status-bar text after it. A hint
// without "|" serves as both; one that starts with "|" has no tooltip.
struct HintParts
{
    QString tooltip;
    QString status;
};
HintParts splitHint(const QString& hint);

// Sets tooltip, status text and, when the control has none yet, its accessible name.
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);
// Tooltips of every widget below `root` stay visible this long (0: the platform default).
void setTooltipDuration(QWidget* root, int ms);

} // namespace vardex
