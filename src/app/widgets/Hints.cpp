/*
 * Splits a hint at its first bar and spreads the parts over the tooltip, status and accessibility
 * texts of a control or action.
 */
#include "Hints.h"

#include <QAction>
#include <QWidget>

namespace vardex {

HintParts splitHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {hint, hint};
    // "Open|Opens a file" has its bar at 4 and gives "Open" and "Opens a file"; further bars stay
    // in the status text.
    return {hint.left(bar), hint.mid(bar + 1)};
}

void setHint(QWidget* widget, const QString& hint)
{
    const HintParts parts = splitHint(hint);
    widget->setToolTip(parts.tooltip);
    widget->setStatusTip(parts.status);
    // Accessible texts set earlier are kept.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(parts.tooltip.isEmpty() ? parts.status : parts.tooltip);
    if (widget->accessibleDescription().isEmpty() && parts.status != parts.tooltip)
        widget->setAccessibleDescription(parts.status);
}

void setHint(QAction* action, const QString& hint)
{
    const HintParts parts = splitHint(hint);
    action->setToolTip(parts.tooltip);
    action->setStatusTip(parts.status);
}

void setTooltipDuration(QWidget* root, int ms)
{
    // Qt reads -1 as its own duration, worked out from the text length.
    const int duration = ms > 0 ? ms : -1;
    root->setToolTipDuration(duration);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->setToolTipDuration(duration);
}

} // namespace vardex
