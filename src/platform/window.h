// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a toolkit gives a form: a window on the screen with the controls of
// the form's layout in it. Each toolkit implements buildWindow().
#pragma once

#include "controls.h"
#include "layout.h"

#include <memory>
#include <string_view>

namespace platform {

class TForm;

class FormWindow
{
public:
    virtual ~FormWindow() = default;

    // The control that the layout names; none for an unknown name.
    virtual TControl *control(std::string_view name) const = 0;

    virtual void show() = 0;
};

// Builds the window and its controls as the layout describes them; each
// event the layout binds runs form.dispatch() with its handler's name.
std::unique_ptr<FormWindow> buildWindow(const FormLayout &layout, TForm &form);

} // namespace platform
