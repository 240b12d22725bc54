// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The calls from the program to the page (page.js), which builds the window's
// elements, draws them and reports what the pupil does. A control is known by
// its number, the order in which it was added to the page.
#pragma once

#include "platform/layout.h"
#include "platform/strings.h"

#include <string_view>

namespace platform::web::page {

// The window's area: the page holds one.
void createWindow(const FormLayout &layout);

// Adds the control to the page, or takes the element that the page showed at
// start for it, and gives its number. readingPlace: its place in the order a
// screen reader reads the window in.
int addControl(const ControlLayout &layout, int readingPlace);

void setVisible(int control, bool visible);
void setCaption(int control, std::string_view caption);
String text(int control);
void setText(int control, std::string_view text);
void appendItem(int control, std::string_view item);
void setDescription(int control, std::string_view description);
bool hasFocus(int control);
void setFocus(int control);

// Every control is there: the window takes clicks from now on.
void show();

// Asks the page to call ormel_settle() once the program is done with what it
// is doing now.
void settleSoon();

// Opens the page's modal message box and returns once the pupil has closed
// it; the browser runs on meanwhile.
void showMessage(std::string_view title, std::string_view text);

// The program file's path, as the page loads it.
String programFile();

} // namespace platform::web::page
