// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A push button on Qt. Space presses the focused button, and so does Enter:
// no button is the window's default, so Enter elsewhere does nothing.
#pragma once

#include <QPushButton>

namespace platform::qt {

class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);
};

} // namespace platform::qt
