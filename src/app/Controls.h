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
// A one-line edit box; `label` names it for screen readers when it has no hint.
QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength, const QString& label,
                    const QString& hint = {});

} // namespace vardex
