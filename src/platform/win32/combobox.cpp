// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "combobox.h"

#include "accessibility.h"
#include "utf16.h"
#include "window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace platform::win32 {

ComboBoxView::ComboBoxView(Window &window, const ControlLayout &layout, ControlEvents &events)
    // The height given to a drop-down box is that of the box with its list
    // open; Windows takes the closed box's from its font.
    : View(window, layout, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, layout.height * 8)
    , m_events(events)
{
    // The four entries show without a scroll bar.
    SendMessageW(m_control, CB_SETMINVISIBLE, 8, 0);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(m_control, &parts))
        m_field = parts.hwndItem;
    fitClosedHeight();
}

void ComboBoxView::place()
{
    SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top),
                 m_window.scaled(m_layout.width), m_window.scaled(m_layout.height * 8), SWP_NOZORDER | SWP_NOACTIVATE);
    fitClosedHeight();
    fitWidth();
}

// The box is as wide as the layout says, or wider when its longest entry
// would not show whole in its field: a field scrolls a text longer than
// itself, and the pupil would read « a racine carrée de ». The entries are
// measured in the box's font at the window's density, as the field draws
// them; the field's room is the box's width less its borders, margins and
// arrow.
void ComboBoxView::fitWidth()
{
    if (!m_field)
        return;
    RECT box{};
    GetWindowRect(m_control, &box);
    RECT drawn{};
    SendMessageW(m_field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&drawn));
    const int around = (box.right - box.left) - (drawn.right - drawn.left);
    const int width = std::max(m_window.scaled(m_layout.width), around + longestEntryWidth());
    if (width != box.right - box.left)
        SetWindowPos(m_control, nullptr, 0, 0, width, m_window.scaled(m_layout.height * 8),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// With the caret after the last letter, and the part of a leaning letter
// that stands out past its advance.
int ComboBoxView::longestEntryWidth() const
{
    const HDC dc = GetDC(m_field);
    const HGDIOBJ before = SelectObject(dc, font());
    UINT caret = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &caret, 0);
    int longest = 0;
    const LRESULT count = SendMessageW(m_control, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        const std::wstring entry = item(index);
        SIZE size{};
        GetTextExtentPoint32W(dc, entry.c_str(), int(entry.size()), &size);
        ABC last{};
        const int leaning = !entry.empty() && GetCharABCWidthsW(dc, entry.back(), entry.back(), &last)
            ? std::max(0, -last.abcC) : 0;
        longest = std::max(longest, int(size.cx) + leaning + int(caret));
    }
    SelectObject(dc, before);
    ReleaseDC(m_field, dc);
    return longest;
}

// The field's height sets the closed box's, borders aside; a system may keep
// a field no lower than its font needs (Wine does).
void ComboBoxView::fitClosedHeight()
{
    const int height = m_window.scaled(m_layout.height);
    const LRESULT field = SendMessageW(m_control, CB_GETITEMHEIGHT, WPARAM(-1), 0);
    const int before = closedHeight();
    if (field == CB_ERR || before == height || field + height - before <= 0)
        return;
    SendMessageW(m_control, CB_SETITEMHEIGHT, WPARAM(-1), field + height - before);
    if (std::abs(closedHeight() - height) > std::abs(before - height))
        SendMessageW(m_control, CB_SETITEMHEIGHT, WPARAM(-1), field);
}

int ComboBoxView::closedHeight() const
{
    RECT closed{};
    GetWindowRect(m_control, &closed);
    return closed.bottom - closed.top;
}

String ComboBoxView::text() const
{
    return toUtf8(windowText(m_control));
}

void ComboBoxView::setText(const String &text)
{
    SendMessageW(m_control, CB_SETCURSEL, WPARAM(-1), 0);
    SetWindowTextW(m_control, toUtf16(text).c_str());
}

void ComboBoxView::appendItem(const String &item)
{
    SendMessageW(m_control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toUtf16(item).c_str()));
    fitWidth();
}

void ComboBoxView::setDescription(const String &description)
{
    setAccessibleDescription(m_control, description);
}

void ComboBoxView::notified(WORD code)
{
    if (code == CBN_EDITCHANGE)
        edited();
    else if (code == CBN_SELCHANGE)
        chosen();
}

bool ComboBoxView::pressed(Key key, bool)
{
    return !listOpen() && m_events.fieldKey(key);
}

bool ComboBoxView::listOpen() const
{
    return SendMessageW(m_control, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// Windows' dialog manager selects an edit field's text when Tab reaches it.
void ComboBoxView::tabbedInto()
{
    SendMessageW(m_control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void ComboBoxView::edited()
{
    if (m_completing)
        return;
    const std::wstring text = windowText(m_control);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_control, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool atEnd = start == end && end == text.size();
    const std::wstring added = toUtf16(m_events.edited(toUtf8(text), atEnd));
    if (added.empty() || !m_field)
        return;
    m_completing = true;
    SendMessageW(m_field, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    SendMessageW(m_field, EM_SETSEL, text.size() + added.size(), text.size());
    m_completing = false;
}

void ComboBoxView::chosen()
{
    const LRESULT index = SendMessageW(m_control, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR && SendMessageW(m_control, CB_GETLBTEXTLEN, index, 0) != CB_ERR)
        m_events.edited(toUtf8(item(index)), false);
}

std::wstring ComboBoxView::item(LRESULT index) const
{
    const LRESULT length = SendMessageW(m_control, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return {};
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(m_control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    return item;
}

} // namespace platform::win32
