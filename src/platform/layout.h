// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// How a window is laid out: its controls, their places, sizes, fonts and
// texts at start, the order of the Tab key, and which handler each event
// runs, by the handler's name. Every toolkit builds the window from the same
// description, so the window is the same wherever it runs.
//
// Measures are pixels at 96 pixels per inch, relative to the window's client
// area; a toolkit scales them on a denser screen.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

struct Font
{
    std::string_view family;
    int pixelHeight = 0; // height of the characters, not of the line
    bool bold = false;
    bool italic = false;
};

enum class ControlClass { Label, ComboBox, Button };

struct ControlLayout
{
    ControlClass kind;
    std::string_view name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A label's caption, a button's caption or a choice box's text at start.
    std::string_view text;
    // A font of the control's own; without one it shows the window's.
    std::optional<Font> font;
    bool visible = true;
    // The place in the Tab key's round; labels take no part in it.
    int tabOrder = -1;
    // A label with word wrap keeps its width and breaks its caption into lines.
    bool wordWrap = false;
    // The handler that a click runs.
    std::string_view onClick;
    // What a screen reader says of the control, beyond what it shows.
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a window opens: where its layout puts it when it fits within the
// screen's work area; moved just enough to stand wholly inside otherwise (a
// dense screen scales it up), its top-left corner first when it is larger
// than the screen.
inline Rect placeOnScreen(Rect window, Rect area)
{
    window.left = std::max(area.left, std::min(window.left, area.left + area.width - window.width));
    window.top = std::max(area.top, std::min(window.top, area.top + area.height - window.height));
    return window;
}

struct FormLayout
{
    std::string_view name;
    std::string_view caption;
    // Where the window's outer top-left corner opens on the screen.
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    // The frame around the client area, title bar included, as the layout
    // counts it: the window's outer size is the client area's and the frame's.
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    Font font;
    // The handler that runs once the window and all its controls are built.
    std::string_view onCreate;
    // In the order of creation.
    std::span<const ControlLayout> controls;
};

} // namespace platform
