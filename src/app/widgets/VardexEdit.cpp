/*
 * Filters the keys of a line edit before QLineEdit sees them: first the keyPress callback, then
 * Enter, then letters in a numeric box.
 */
#include "VardexEdit.h"

#include <QKeyEvent>

namespace vardex {

bool VardexEdit::isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void VardexEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = isEnter(event);
    const QString text = event->text();
    // Backspace and other control keys have no printable text, so they skip the callback.
    const bool character = enter || (!text.isEmpty() && text.at(0).isPrint());
    if (character && keyPress && keyPress(event))
        return;
    if (enter) {
        // With handling off, Enter goes to QLineEdit, which can emit returnPressed.
        if (!enterHandling) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        if (selectNext)
            focusNextChild();
        return;
    }
    if (kind == Kind::Numeric && text.size() == 1) {
        const QChar c = text.at(0);
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void VardexEdit::focusOutEvent(QFocusEvent* event)
{
    // The base class runs first, so any editingFinished signal goes out before `exited` is called.
    QLineEdit::focusOutEvent(event);
    // A message box or another window taking the focus is not leaving the box.
    if (exited && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        exited();
}

} // namespace vardex
