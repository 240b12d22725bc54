// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Letter case in UTF-8 text, the same on every front end: the title of the
// message boxes and the choice boxes' completion both depend on it, and
// neither may differ between the desktop, the page and Windows.
#pragma once

#include "strings.h"

#include <cstddef>
#include <string_view>

namespace platform {

// The text with each capital letter of the Latin, Greek and Cyrillic
// alphabets turned to its small letter; everything else as it was, bytes
// that are not UTF-8 included.
String lowerCase(std::string_view text);

// How many characters (Unicode code points) the UTF-8 text spells; a byte
// that is not UTF-8 counts as one.
std::size_t characterCount(std::string_view text);

// How many bytes at the start of `text` spell `prefix`, letter case aside
// (accents count): 0 when `text` does not begin with it.
std::size_t prefixLength(std::string_view text, std::string_view prefix);

} // namespace platform
