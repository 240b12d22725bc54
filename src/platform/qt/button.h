// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A push button on Qt. Space presses the focused button, and so does Enter:
// no button is the window's default, so Enter elsewhere does nothing.
#pragma once

#include "platform/controls.h"

#include <QPushButton>

namespace platform::qt {

class Button : public QPushButton, public TButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);

    bool visible() const override { return !isHidden(); }
    void setVisible(bool visible) override { QPushButton::setVisible(visible); }
};

} // namespace platform::qt
