// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window on the Win32 API: a top-level window whose controls are
// Windows' standard ones (STATIC labels, COMBOBOX with an edit field, BUTTON),
// at the layout's places, scaled to the window's density (scaling.h) when it
// is made and whenever it moves onto a screen of another density, and
// scrolled when the window is smaller than its layout (scrolling.h).
//
// The keyboard: Tab and Shift+Tab take the focus where the platform says;
// Enter and Space press the focused button; Enter and Esc in a field are the
// platform's to answer, and do nothing anywhere else, as no button is the
// window's default. Windows gives the keyboard to the window itself when it
// becomes active: the platform says which control takes it.
#pragma once

#include "control.h"
#include "scrolling.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace platform::win32 {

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
    SIZE outerSize() const;
    SIZE contentSize() const;

    const FormLayout &m_layout;
    WindowEvents &m_events;
    HWND m_window = nullptr;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    std::vector<std::pair<const Font *, HFONT>> m_fonts;
    std::vector<View *> m_views;
    Scrolling m_scrolling;
    // The control that has the keyboard whenever the window is active, while
    // it is not (a message box has it), until the platform has said which
    // one takes it back.
    HWND m_focusWhenInactive = nullptr;
    bool m_settlePending = false;
    bool m_endsProgram = false;
};

} // namespace platform::win32
