// A push button. Space presses the focused button, and so does Enter: no
// button is the window's default, so Enter elsewhere does nothing.
#pragma once

#include <QPushButton>

namespace platform {

class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    bool visible() const { return !isHidden(); }
};

} // namespace platform
