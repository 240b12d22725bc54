// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

namespace plain {

platform::ControlView *focused = nullptr;
platform::WindowEvents *settleAsked = nullptr;
platform::WindowEvents *lastWindow = nullptr;

Control::Control(const platform::ControlLayout &layout, platform::ControlEvents &events)
    : events(events)
    , shown(layout.visible)
    , text_(layout.text)
    , description(layout.accessibleDescription)
{
}

Control::~Control()
{
    // Another control may hold the focus by now; only a pointer to this one would be left
    // dangling.
    if (focused == this)
        focused = nullptr;
}

Window::Window(platform::WindowEvents &events)
    : m_events(events)
{
    lastWindow = &events;
}

Window::~Window()
{
    // Each pointer is cleared only if it is still this window's: with A built before B, destroying
    // A leaves lastWindow on B, while destroying B leaves it null, not back on A.
    if (settleAsked == &m_events)
        settleAsked = nullptr;
    if (lastWindow == &m_events)
        lastWindow = nullptr;
}

std::unique_ptr<platform::ControlView> Window::addControl(const platform::ControlLayout &layout,
                                                          platform::ControlEvents &events)
{
    return std::make_unique<Control>(layout, events);
}

} // namespace plain
