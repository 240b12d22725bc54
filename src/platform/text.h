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

// The text with each character that Unicode 15.0 gives a simple lower-case
// mapping turned to it, one character for one: the capital and title-case
// letters of every script, Roman numerals and circled letters too, « İ »
// to « i » and « Σ » to « σ » wherever it stands; everything else as
// it was, bytes that are not well-formed UTF-8 included: they are kept,
// never decoded nor lowered.
String lowerCase(std::string_view text);

// How many characters (Unicode code points) the UTF-8 text spells; a byte
// that is not UTF-8 counts as one.
std::size_t characterCount(std::string_view text);

// How many bytes at the start of `text` spell `prefix`, letter case aside
// (accents count): 0 when `text` does not begin with it. A byte that is
// not well-formed UTF-8, in either, is no letter: it matches nothing.
std::size_t prefixLength(std::string_view text, std::string_view prefix);

} // namespace platform
