// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The program's texts are UTF-8; Windows' own functions take UTF-16. Texts
// change form only here, at the edge of the Windows API.
#pragma once

#include "platform/strings.h"

#include <string>
#include <string_view>

namespace platform::win32 {

// Bytes that are not UTF-8 become U+FFFD, as do lone surrogates the other way:
// whatever the pupil types or pastes comes through as some text.
std::wstring toUtf16(std::string_view text);
String toUtf8(std::wstring_view text);

} // namespace platform::win32
