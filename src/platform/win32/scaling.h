// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A window's density. The layout counts pixels at 96 pixels per inch; the
// program is aware of each screen's own density (its manifest says so), so
// Windows does not stretch a blurred picture of the window: the window
// scales every place, size and font itself.
#pragma once

#include "platform/layout.h"

#include <windows.h>

namespace platform::win32 {

// The pixels per inch of the screen the window stands on.
UINT dpiOf(HWND window);

// Makes a client area's rectangle the window's outer one, at that density.
void outerRect(RECT &rect, DWORD style, DWORD exStyle, UINT dpi);

// The layout's font at that density.
HFONT makeFont(const Font &font, UINT dpi);

} // namespace platform::win32
