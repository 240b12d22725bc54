// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The order in which a pupil reads the window, and a screen reader with
// them: line by line from the top, each line from left to right. The
// question's sentence that a choice box's description holds is the box's
// line, and the web page puts its elements in this order.
#pragma once

#include "layout.h"

#include <cstddef>

namespace platform {

// Whether two controls stand in one line: their heights overlap.
inline bool inOneLine(const ControlLayout &a, const ControlLayout &b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// Whether a reads before b: in one line, the one on the left; otherwise the
// higher.
inline bool readsBefore(const ControlLayout &a, const ControlLayout &b)
{
    return inOneLine(a, b) ? a.left < b.left : a.top < b.top;
}

// The place of the layout's control `index` in reading order: how many of
// the window's controls are read before it, those at its place that come
// earlier in the layout included.
inline int readingPlace(const FormLayout &layout, std::size_t index)
{
    const ControlLayout &control = layout.controls[index];
    int place = 0;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlLayout &other = layout.controls[i];
        if (readsBefore(other, control) || (i < index && !readsBefore(control, other)))
            ++place;
    }
    return place;
}

} // namespace platform
