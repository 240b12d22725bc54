// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "scrolling.h"

#include <algorithm>

namespace platform::win32 {

// Keeps a window's scroll offset and moves its contents to match. fit() clamps the offset to what
// the client area allows and then sets both bars from it; scroll() turns one bar's request into a
// new position. Both go through scrollTo(), which records the offset and shifts the child windows
// together.
void Scrolling::fit(HWND window, SIZE content)
{
    RECT client{};
    GetClientRect(window, &client);
    const POINT wanted{std::clamp(LONG(m_offset.x), LONG(0), std::max(LONG(0), content.cx - client.right)),
                       std::clamp(LONG(m_offset.y), LONG(0), std::max(LONG(0), content.cy - client.bottom))};
    scrollTo(window, wanted);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range includes its end: content 600 high gives 0 to 599, and with a page of 400 the
        // furthest position is 599 + 1 - 400 = 200. A page as large as the content makes Windows
        // hide the bar.
        info.nMax = int(bar == SB_HORZ ? content.cx : content.cy) - 1;
        info.nPage = UINT(bar == SB_HORZ ? client.right : client.bottom);
        info.nPos = bar == SB_HORZ ? m_offset.x : m_offset.y;
        SetScrollInfo(window, bar, &info, TRUE);
    }
}

void Scrolling::scroll(HWND window, int bar, WORD request, int line)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= int(info.nPage); break;
    case SB_PAGEDOWN: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    // The scroll message carries only 16 bits of the thumb's position; nTrackPos has all 32.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax + 1 - int(info.nPage)));
    scrollTo(window, bar == SB_HORZ ? POINT{position, m_offset.y} : POINT{m_offset.x, position});
    SetScrollPos(window, bar, position, TRUE);
}

void Scrolling::scrollTo(HWND window, POINT position)
{
    if (position.x == m_offset.x && position.y == m_offset.y)
        return;
    // Old minus new: going from offset 0 to 40 gives -40, so the contents move up.
    const int dx = int(m_offset.x - position.x);
    const int dy = int(m_offset.y - position.y);
    m_offset = position;
    ScrollWindowEx(window, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

} // namespace platform::win32
