// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Writes the window's start state as HTML, from the window's layout, for the
// page to show before the program has started: the pupil sees the window at
// once, and a click on it waits for the program (page.js builds the controls
// afresh from the same layout when the program starts). A build tool, run on
// the build machine; not part of the program.
#include "quiz/jeu.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

// Text as HTML text or attribute value.
std::string escaped(std::string_view text)
{
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

std::string font(const platform::Font &font)
{
    return "font-family: &quot;" + escaped(font.family) + "&quot;; font-size: " + std::to_string(font.pixelHeight)
        + "px; font-weight: " + (font.bold ? "bold" : "normal") + "; font-style: " + (font.italic ? "italic" : "normal");
}

} // namespace

int main()
{
    const platform::FormLayout &layout = TForm1::layout;
    std::cout << "<main id=\"form\" aria-label=\"" << escaped(layout.caption) << "\" aria-busy=\"true\" style=\"width: "
              << layout.clientWidth << "px; height: " << layout.clientHeight << "px; " << font(layout.font) << "\">\n";
    // The first control shown in tab order has the focus, as in the program.
    int first = -1;
    for (const platform::ControlLayout &control : layout.controls) {
        if (control.visible && control.tabOrder >= 0 && (first < 0 || control.tabOrder < first))
            first = control.tabOrder;
    }
    for (const platform::ControlLayout &control : layout.controls) {
        // Only what shows; the boxes, all hidden at start, come with the program.
        if (!control.visible || control.kind == platform::ControlClass::ComboBox)
            continue;
        const bool button = control.kind == platform::ControlClass::Button;
        std::string style = "left: " + std::to_string(control.left) + "px; top: " + std::to_string(control.top) + "px";
        if (button || control.wordWrap)
            style += "; width: " + std::to_string(control.width) + "px";
        if (button)
            style += "; height: " + std::to_string(control.height) + "px";
        if (control.font)
            style += "; " + font(*control.font);
        const char *tag = button ? "button" : "span";
        std::cout << '<' << tag << " id=\"" << escaped(control.name) << "\" class=\"control "
                  << (button ? "button" : control.wordWrap ? "label wrap" : "label") << "\"";
        if (button) {
            std::cout << " type=\"button\" tabindex=\"" << control.tabOrder + 1 << "\"";
            if (control.tabOrder == first)
                std::cout << " autofocus";
        }
        std::cout << " style=\"" << style << "\">" << escaped(control.text) << "</" << tag << ">\n";
    }
    std::cout << "</main>\n";
}
