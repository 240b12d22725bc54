/*
 * Turns auto-default on, since Qt leaves it off outside dialogs.
 */
#include "button.h"

namespace platform {

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(true);
}

} // namespace platform
