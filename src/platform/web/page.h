// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The calls from the program to the page (page.js), which keeps the window's
// controls. A control is known by its number, the order in which it was
// added to the page.
#pragma once

#include "platform/layout.h"
#include "platform/strings.h"

#include <string_view>

namespace platform {
class TForm;
}

namespace platform::web {

void createForm(const FormLayout &layout);

// Adds the control to the page and gives its number.
int addControl(const ControlLayout &layout);

// The font of a control, or of the window with control -1.
void setFont(int control, const Font &font);

void setVisible(int control, bool visible);
void setCaption(int control, std::string_view caption);
String text(int control);
void setText(int control, std::string_view text);
void appendItem(int control, std::string_view item);

// Gives the focus to the first control shown in tab order.
void focusFirst();

// What a click on the control runs: the form's handler of that name. (A
// plain call, not a std::function: see the Asyncify settings in
// tools/build-web.)
void onClick(int control, TForm &form, std::string_view handler);

} // namespace platform::web
