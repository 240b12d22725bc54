// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "label.h"

#include "utf16.h"
#include "window.h"

namespace platform::win32 {

// Shows a text in a STATIC control and, without word wrap, sizes the control to it. setCaption()
// puts the text into the control and then calls place(), which has captionSize() read it back and
// measure it; the text must therefore be set before placing. When the density changes, place()
// runs again and the size follows the new font.
LabelView::LabelView(Window &window, const ControlLayout &layout)
    : View(window, layout, L"STATIC", SS_NOPREFIX | (layout.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), layout.height)
{
}

void LabelView::setCaption(const String &caption)
{
    m_fitsCaption = !m_layout.wordWrap;
    SetWindowTextW(m_control, toUtf16(caption).c_str());
    place();
}

void LabelView::place()
{
    if (!m_fitsCaption) {
        View::place();
        return;
    }
    SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    const SIZE size = captionSize();
    SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(m_control, nullptr, TRUE);
}

// The caption's size in the label's font, the italic overhang of its last
// letter included; nothing for the empty caption.
SIZE LabelView::captionSize() const
{
    const std::wstring caption = windowText(m_control);
    if (caption.empty())
        return {0, 0};
    HDC dc = GetDC(m_control);
    const HGDIOBJ previous = SelectObject(dc, font());
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ABC last{};
    // A negative abcC is how far the glyph reaches past its advance width: a width of 50 with abcC
    // at -3 becomes 53.
    if (GetCharABCWidthsW(dc, caption.back(), caption.back(), &last) && last.abcC < 0)
        size.cx -= last.abcC;
    SelectObject(dc, previous);
    ReleaseDC(m_control, dc);
    return {size.cx, metrics.tmHeight};
}

} // namespace platform::win32
