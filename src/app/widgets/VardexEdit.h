#pragma once

#include <QLineEdit>

#include <functional>

class QKeyEvent;

namespace vardex {

// The directory editor's one-line box. A numeric box refuses the letters A-Z and a-z as they are typed.
// With Enter handling on, Enter is consumed and, while select-next is on, moves the focus to the next
// control in tab order. `keyPress` sees every typed character (and Enter) before the box does and may
// discard it; `exited` runs when the focus leaves the box for another control of the window.
class VardexEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum class Kind { Text, Numeric };

    explicit VardexEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    Kind kind = Kind::Text;
    bool enterHandling = true;
    bool selectNext = true;
    // Returns true to discard the key.
    std::function<bool(QKeyEvent*)> keyPress;
    std::function<void()> exited;

    static bool isEnter(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace vardex
