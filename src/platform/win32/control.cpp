// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "control.h"

#include "accessibility.h"
#include "utf16.h"
#include "window.h"

namespace platform::win32 {

// Makes the child window behind a control, keeps it at its scaled place and font, and destroys it
// at the end. The constructor and place() turn layout pixels into client coordinates through the
// Window, which also hands out the fonts; since the destructor still calls it, the Window must
// outlive its views. Focus goes through the Window too, because it may have to be remembered while
// that window is inactive.
std::wstring windowText(HWND window)
{
    // The length leaves out the terminating null, hence one more; it may also exceed the real
    // text, so the count actually copied decides the final size.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

View::View(Window &window, const ControlLayout &layout, const wchar_t *windowClass, DWORD style, int height)
    : m_window(window)
    , m_layout(layout)
    , m_control(CreateWindowExW(0, windowClass, toUtf16(layout.text).c_str(),
                                WS_CHILD | WS_CLIPSIBLINGS | style | (layout.visible ? WS_VISIBLE : 0),
                                window.x(layout.left), window.y(layout.top), window.scaled(layout.width),
                                window.scaled(height), window.handle(), nullptr, GetModuleHandleW(nullptr),
                                nullptr))
{
    SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    if (!layout.accessibleName.empty())
        setAccessibleName(m_control, String(layout.accessibleName));
    if (!layout.accessibleDescription.empty())
        setAccessibleDescription(m_control, String(layout.accessibleDescription));
}

View::~View()
{
    // Must come before DestroyWindow(): messages sent during the destruction then no longer find
    // this view.
    m_window.forget(this);
    // If the parent window was destroyed first, it took this child along.
    if (IsWindow(m_control)) {
        if (!m_layout.accessibleName.empty() || !m_layout.accessibleDescription.empty())
            forgetAccessibleProperties(m_control);
        DestroyWindow(m_control);
    }
}

HFONT View::font() const
{
    return m_window.font(m_layout.font ? &*m_layout.font : nullptr);
}

void View::place()
{
    SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top),
                 m_window.scaled(m_layout.width), m_window.scaled(m_layout.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool View::hasFocus() const
{
    return m_window.focusedControl() == m_control;
}

void View::setFocus()
{
    m_window.focus(m_control);
}

} // namespace platform::win32
