// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What every control's view on Win32 shares: the child window behind it,
// made at the layout's place, in its size and font, at the window's density.
//
// Each kind of control has its file (label, combobox, button): its view
// draws it, reports what the pupil did with it to the platform, and changes
// it as the platform says.
#pragma once

#include "platform/frontend.h"

#include <windows.h>

#include <string>

namespace platform::win32 {

class Window;

// The text of a window or control, as Windows holds it.
std::wstring windowText(HWND window);

// A control's window as the platform sees it. It is made at its place, in
// its size and font: each later change of a control costs again what its
// making cost, a drop-down box most (its list is a window of its own).
class View : public ControlView
{
public:
    View(Window &window, const ControlLayout &layout, const wchar_t *windowClass, DWORD style, int height);
    ~View() override;

    View(const View &) = delete;
    View &operator=(const View &) = delete;

    HWND handle() const { return m_control; }
    const ControlLayout &layout() const { return m_layout; }
    HFONT font() const;

    // Puts the control at its place, in its size and font, at the window's
    // present density.
    virtual void place();

    // A notification that the control sent to the window (WM_COMMAND).
    virtual void notified(WORD) {}
    // Enter or Esc while the control has the focus (`repeated`: held down
    // since before); false when it is the control's own key (an open list
    // takes it), true when it is used up.
    virtual bool pressed(Key, bool) { return true; }
    // The focus comes with Tab.
    virtual void tabbedInto() {}

    void setVisible(bool visible) override { ShowWindow(m_control, visible ? SW_SHOWNA : SW_HIDE); }
    bool hasFocus() const override;
    void setFocus() override;

protected:
    Window &m_window;
    const ControlLayout &m_layout;
    HWND m_control;
};

} // namespace platform::win32
