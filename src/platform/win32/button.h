// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A push button on Win32: a click, Space, or Enter while it has the focus
// (once, however long the key is held) is reported to the platform.
#pragma once

#include "control.h"

namespace platform::win32 {

class ButtonView final : public View
{
public:
    ButtonView(Window &window, const ControlLayout &layout, ControlEvents &events);

    void notified(WORD code) override;
    bool pressed(Key key, bool repeated) override;

private:
    ControlEvents &m_events;
};

} // namespace platform::win32
