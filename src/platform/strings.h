// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Text and numbers as the quiz sees them.
#pragma once

#include <string>

namespace platform {

// Every text of the program: the expressions, the captions, the messages and
// whatever the pupil types, in UTF-8. Two texts are equal only when they are
// the same characters, in the same order: no folding of case or accents, no
// trimming.
using String = std::string;

// Plain decimal text: "-" before a negative value, no plus sign, no padding.
inline String intToStr(int value)
{
    return std::to_string(value);
}

} // namespace platform
