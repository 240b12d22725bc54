// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A push button on Qt. Space presses the focused button, and so does Enter:
// no button is the window's default, so Enter elsewhere does nothing. A
// click, however made, is reported to the platform.
#pragma once

#include "control.h"

#include <QPushButton>

namespace platform::qt {

class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(QWidget *parent, ControlEvents &events);
};

class ButtonView final : public View
{
public:
    ButtonView(QWidget *client, const ControlLayout &layout, ControlEvents &events);
};

} // namespace platform::qt
