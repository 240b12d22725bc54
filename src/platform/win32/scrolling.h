// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// How far a window's client area is scrolled. The controls keep their places
// and sizes however the window is resized; a window made smaller than its
// layout shows scroll bars, each only while it is smaller that way, and
// scrolls back once it is made larger again.
#pragma once

#include <windows.h>

namespace platform::win32 {

class Scrolling
{
public:
    POINT offset() const { return m_offset; }
    void reset() { m_offset = {0, 0}; }

    // The window's client area, or the size its layout takes, changed.
    void fit(HWND window, SIZE content);
    // A scroll bar's request (WM_HSCROLL, WM_VSCROLL, or the wheel's), by
    // `line` pixels a line.
    void scroll(HWND window, int bar, WORD request, int line);

private:
    void scrollTo(HWND window, POINT position);

    POINT m_offset{0, 0};
};

} // namespace platform::win32
