// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The message box with no toolkit: each message is recorded, and closed as
// soon as the pupil has done what it does while the box is open (plain.h).
#include "plain.h"

#include "platform/frontend.h"

namespace plain {

std::vector<platform::String> messages;
platform::String messageTitle;
std::function<void()> whileMessageOpen;

} // namespace plain

namespace platform {

void showMessageBox(const String &title, const String &text)
{
    plain::messageTitle = title;
    plain::messages.push_back(text);
    if (plain::whileMessageOpen)
        plain::whileMessageOpen();
}

} // namespace platform
