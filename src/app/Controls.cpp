/*
 * Creates buttons, check boxes, labels and edit boxes with the object name and accessible name set
 * together; each control belongs to the parent passed in.
 */
#include "Controls.h"

#include "Hints.h"

namespace vardex {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Drops the shortcut marker, so a screen reader gets "Open" for the caption "&Open".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    if (!hint.isEmpty())
        setHint(button, hint);
    return button;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setChecked(checked);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Labels that nobody looks up by name may pass an empty one.
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setAccessibleName(text);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength, const QString& label, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Zero or less keeps Qt's own length limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setAccessibleName(label);
    if (!hint.isEmpty())
        setHint(edit, hint);
    return edit;
}

} // namespace vardex
