#include "Controls.h"

#include "Hints.h"
#include "link/CodePage.h"

#include <QAccessibleWidget>
#include <QValidator>

namespace vardex {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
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
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setAccessibleName(text);
    return label;
}

namespace {
class TypingValidator final : public QValidator
{
public:
    TypingValidator(int maxLength, const QString& forbidden, QObject* parent)
        : QValidator(parent), m_max(maxLength), m_forbidden(forbidden)
    {
    }
    State validate(QString& input, int&) const override
    {
        // A character the unit's code page cannot carry is refused here, where it is typed or pasted.
        if (input.size() > m_max || !fitsCodePage(input))
            return Invalid;
        for (QChar c : m_forbidden) {
            if (input.contains(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    int m_max;
    QString m_forbidden;
};
} // namespace

void limitTyping(QLineEdit* edit, int maxLength, const QString& forbidden)
{
    edit->setValidator(new TypingValidator(maxLength, forbidden, edit));
}

namespace {
// A part of a control that speaks for it (the labels of the record counter): reported invisible, so a
// screen reader reads the control's phrase once and not its pieces.
class HiddenPart final : public QAccessibleWidget
{
public:
    explicit HiddenPart(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

const char* const kHiddenProperty = "vardexAccessibleHidden";

QAccessibleInterface* hiddenPartFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kHiddenProperty).toBool())
        return new HiddenPart(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

void hideFromAccessibility(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(hiddenPartFactory);
        return true;
    }();
    Q_UNUSED(installed)
    widget->setProperty(kHiddenProperty, true);
    // An interface made before (setting a name makes one) is dropped, so the next query comes to the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int typingLimit, const QString& label, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (typingLimit > 0)
        limitTyping(edit, typingLimit);
    edit->setAccessibleName(label);
    if (!hint.isEmpty())
        setHint(edit, hint);
    return edit;
}

} // namespace vardex
