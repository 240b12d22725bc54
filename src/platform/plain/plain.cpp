// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "plain.h"
#include "window.h"

namespace plain {

namespace {

// The cast is unchecked; it holds because Window::addControl builds every view as a Control.
Control &view(const platform::TControl &control)
{
    return static_cast<Control &>(control.view());
}

} // namespace

platform::String edit(platform::TComboBox &box, const platform::String &text, bool typedAtEnd)
{
    // The field holds the pupil's text when it is reported, as a toolkit's
    // does, and the platform may put another one back.
    Control &field = view(box);
    field.text_ = text;
    const platform::String offered = field.events.edited(text, typedAtEnd);
    field.text_ += offered;
    return offered;
}

void type(platform::TComboBox &box, const platform::String &text)
{
    edit(box, text, true);
}

// Whatever the pupil's screen would let through, even a click on a hidden
// button: the platform decides what a click does.
void click(platform::TButton &button)
{
    Control &control = view(button);
    // The focus moves before the handler runs, so a message box opened by it finds this button
    // focused.
    if (control.shown)
        focused = &control;
    control.events.clicked();
}

void tab(bool forward)
{
    if (lastWindow) {
        if (platform::ControlView *next = lastWindow->tabbed(forward))
            focused = next;
    }
}

bool pressKey(platform::TComboBox &box, platform::Key key)
{
    return view(box).events.fieldKey(key);
}

bool requestClose()
{
    return lastWindow && lastWindow->closeRequested();
}

void activate()
{
    if (lastWindow) {
        if (platform::ControlView *control = lastWindow->activated())
            focused = control;
    }
}

bool hasFocus(const platform::TControl &control)
{
    return view(control).hasFocus();
}

platform::String description(const platform::TComboBox &box)
{
    return view(box).description;
}

std::vector<platform::String> items(const platform::TComboBox &box)
{
    return view(box).items;
}

bool settleIfAsked()
{
    platform::WindowEvents *events = settleAsked;
    // Cleared before settle() runs, so a request made meanwhile waits for the next call.
    settleAsked = nullptr;
    if (events)
        events->settle();
    return events != nullptr;
}

} // namespace plain
