// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The order in which a screen reader reads the page's window: the order of
// its elements in the page. Both the window written at build time
// (build/prerender.cpp) and the program's (window.cpp) follow it, so that the
// program takes the elements shown at start where they stand.
#pragma once

#include "platform/layout.h"

#include <cstddef>

namespace platform::web {

// Whether a reads before b: in one line (their heights overlap), the one on
// the left; otherwise the higher.
inline bool readsBefore(const ControlLayout &a, const ControlLayout &b)
{
    const bool oneLine = a.top < b.top + b.height && b.top < a.top + a.height;
    return oneLine ? a.left < b.left : a.top < b.top;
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

} // namespace platform::web
