// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window on the Win32 API: a top-level window whose controls are
// Windows' standard ones (STATIC labels, COMBOBOX with an edit field, BUTTON),
// at the layout's places.
//
// The layout counts pixels at 96 pixels per inch. The program is aware of
// each screen's own density (its manifest says so), so Windows does not
// stretch a blurred picture of the window: the window scales every place,
// size and font itself, when it is made and whenever it moves onto a screen
// of another density.
//
// The controls keep their places and sizes however the window is resized;
// a window made smaller than its layout shows scroll bars.
//
// The keyboard: Tab and Shift+Tab go round the shown controls in the
// layout's tab order; Enter and Space press the focused button; Enter and
// Esc anywhere else do nothing, as no button is the window's default. The
// focused control is kept while a message box has the keyboard and gets it
// back when the window is active again.
#pragma once

#include "platform/frontend.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace platform::win32 {

class View;

class Window final : public WindowView
{
public:
    Window(const FormLayout &layout, WindowEvents &events);
    ~Window() override;

    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    std::unique_ptr<ControlView> addControl(const ControlLayout &layout, ControlEvents &events) override;
    void show() override;
    void settleSoon() override;

    HWND handle() const { return m_window; }
    // Closing this window ends the program.
    void setEndsProgram(bool ends) { m_endsProgram = ends; }

    // For the message loop: handles the keys that this window answers
    // otherwise than Windows' dialog manager; true when the key is used up.
    bool takeKey(const MSG &message);

    // For the views.
    int scaled(int pixels) const;
    // Where a place of the layout stands in the client area, scrolled.
    int x(int left) const;
    int y(int top) const;
    HFONT font(const Font *own) const;
    bool isActive() const;
    // The control that has the keyboard whenever the window is active.
    HWND focusedControl() const;
    void focus(HWND control);
    void forget(const View *view);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    View *viewOf(HWND control) const;
    void makeFonts();
    void moveFocus(bool forward);
    SIZE outerSize() const;
    void updateScrollBars();
    void scrolled(int bar, WORD request);
    void scrollTo(POINT position);

    const FormLayout &m_layout;
    WindowEvents &m_events;
    HWND m_window = nullptr;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    std::vector<std::pair<const Font *, HFONT>> m_fonts;
    std::vector<View *> m_views;
    // The controls that take the focus, in tab order.
    std::vector<std::pair<int, View *>> m_tabStops;
    // How far the client area is scrolled, when the window is smaller than
    // its layout.
    POINT m_scrolled{0, 0};
    HWND m_focusWhenInactive = nullptr;
    bool m_settlePending = false;
    bool m_endsProgram = false;
};

} // namespace platform::win32
