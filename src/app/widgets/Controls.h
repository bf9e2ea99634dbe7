#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Small factories that give every control its object name, caption and accessible name in one place.
namespace vardex {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {});
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, bool checked);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);
// Limits what the user can type or paste into a box to `maxLength` characters without any of `forbidden`.
// Unlike QLineEdit's own limit it leaves texts set by the program alone: a read from the unit or a file
// may show a longer text (the conversion result "Err" in a two-character box, a long message).
void limitTyping(QLineEdit* edit, int maxLength, const QString& forbidden = {});
// Leaves a widget out of what a screen reader reads (its holder speaks for it).
void hideFromAccessibility(QWidget* widget);

// A one-line edit box; `label` names it for screen readers when it has no hint.
QLineEdit* makeEdit(QWidget* parent, const QString& name, int typingLimit, const QString& label,
                    const QString& hint = {});

} // namespace vardex
