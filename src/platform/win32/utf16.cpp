// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "utf16.h"

#include <windows.h>

#include <climits>

namespace platform::win32 {

std::wstring toUtf16(std::string_view text)
{
    // The API takes lengths as int and fails on zero, so empty or oversized text gives an empty
    // result.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures; with an explicit size, no terminator is counted: the two bytes
    // of "é" give 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), length);
    return result;
}

String toUtf8(std::wstring_view text)
{
    // One UTF-16 unit becomes at most three UTF-8 bytes ("€" does), so the measured length still
    // fits an int.
    if (text.empty() || text.size() > INT_MAX / 3)
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    String result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

} // namespace platform::win32
