// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The pupil of pupil.h on the toolkit-free front end, which records each
// message and closes it at once.
#include "pupil.h"

#include "platform/plain/plain.h"

#include <utility>

namespace pupil {

void type(platform::TComboBox &box, const platform::String &text)
{
    plain::type(box, text);
}

platform::String edit(platform::TComboBox &box, const platform::String &text, bool typedAtEnd)
{
    return plain::edit(box, text, typedAtEnd);
}

void tab(bool forward)
{
    plain::tab(forward);
}

bool pressKey(platform::TComboBox &box, platform::Key key)
{
    return plain::pressKey(box, key);
}

bool requestClose()
{
    return plain::requestClose();
}

void activate()
{
    plain::activate();
}

void whileMessageOpen(std::function<void()> action)
{
    plain::whileMessageOpen = std::move(action);
}

void click(platform::TButton &button)
{
    plain::click(button);
}

platform::String description(const platform::TComboBox &box)
{
    return plain::description(box);
}

std::vector<platform::String> items(const platform::TComboBox &box)
{
    return plain::items(box);
}

const std::vector<platform::String> &messages()
{
    return plain::messages;
}

void forgetMessages()
{
    plain::messages.clear();
}

platform::String messageTitle()
{
    return plain::messageTitle;
}

bool settle()
{
    return plain::settleIfAsked();
}

} // namespace pupil
