// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The modal message box: Windows' own MessageBoxW, with one OK button and no
// icon, owned by the program's window so that the window takes no input
// while it is open.
#pragma once

#include "platform/strings.h"

#include <windows.h>

namespace platform::win32 {

// Returns once the pupil has closed the box. The box stands in the middle of
// the work area of the owner's screen (Windows puts it there too, but not
// every version says so), and no press closes it that began before it opened
// (a key held down, whose auto-repeat would answer it unread) or within the
// system's double-click time after (platform::pressAnswersMessageBox).
void showMessageBox(HWND owner, const String &title, const String &text);

} // namespace platform::win32
