// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "button.h"

namespace platform::win32 {

ButtonView::ButtonView(Window &window, const ControlLayout &layout, ControlEvents &events)
    : View(window, layout, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, layout.height)
    , m_events(events)
{
}

void ButtonView::notified(WORD code)
{
    if (code == BN_CLICKED)
        m_events.clicked();
}

// Windows' dialog manager presses only the default button with Enter, and
// the window has none.
bool ButtonView::pressed(Key key, bool repeated)
{
    if (key == Key::Enter && !repeated)
        m_events.clicked();
    return true;
}

} // namespace platform::win32
