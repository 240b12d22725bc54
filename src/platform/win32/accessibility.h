// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader (Narrator, NVDA) says of a standard control besides
// what the control shows: its accessible name and description, given to
// Windows' accessibility layer as annotations of the control's window
// (IAccPropServices). Screen readers that read through UI Automation get
// them from its bridge to these properties.
#pragma once

#include "platform/strings.h"

#include <windows.h>

namespace platform::win32 {

void setAccessibleName(HWND control, const String &name);
void setAccessibleDescription(HWND control, const String &description);
// Before the control's window goes.
void forgetAccessibleProperties(HWND control);

} // namespace platform::win32
