// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The pupil of pupil.h on the toolkit-free front end, which records each
// message and closes it at once.
#include "pupil.h"

#include "platform/plain/plain.h"

namespace pupil {

void type(platform::TComboBox &box, const platform::String &text)
{
    plain::type(box, text);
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
