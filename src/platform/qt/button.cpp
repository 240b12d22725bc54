// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "button.h"

namespace platform::qt {

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(true);
}

} // namespace platform::qt
