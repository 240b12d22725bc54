// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Writes the window's start state as HTML, from the window's layout, for the
// page to show before the program has started: the pupil sees the window at
// once, and a click on it waits for the program. The program then takes
// these elements as its own (page.js), so each is written exactly as the page
// would build it. Where each one stands and its font go into a stylesheet
// of their own, which the site adds to the page's: the page has no style of
// its own, so that a strict Content-Security-Policy lets it through. A build
// tool, run on the build machine; not part of the program.
//
//   ormel_prerender window.html window.css
#include "platform/readingorder.h"

#include "quiz/jeu.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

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

// The font's family is the layout's own, a plain name.
std::string font(const platform::Font &font)
{
    return "font-family: \"" + std::string(font.family) + "\"; font-size: " + std::to_string(font.pixelHeight)
        + "px; font-weight: " + (font.bold ? "bold" : "normal") + "; font-style: " + (font.italic ? "italic" : "normal");
}

void writeControl(std::ostream &out, std::ostream &css, const platform::ControlLayout &control, bool focused)
{
    const bool button = control.kind == platform::ControlClass::Button;
    std::string style = "left: " + std::to_string(control.left) + "px; top: " + std::to_string(control.top) + "px";
    if (button || control.wordWrap)
        style += "; width: " + std::to_string(control.width) + "px";
    if (button)
        style += "; height: " + std::to_string(control.height) + "px";
    if (control.font)
        style += "; " + font(*control.font);
    const char *tag = button ? "button" : "span";
    const std::string id = escaped(control.name);
    out << '<' << tag << " id=\"" << id << "\" class=\"control "
              << (button ? "button" : control.wordWrap ? "label wrap" : "label") << "\"";
    if (button)
        out << " type=\"button\"";
    if (focused)
        out << " autofocus";
    if (!control.accessibleName.empty())
        out << " aria-label=\"" << escaped(control.accessibleName) << "\"";
    if (!control.accessibleDescription.empty())
        out << " aria-describedby=\"" << id << "-description\"";
    out << '>' << escaped(control.text);
    css << '#' << control.name << " { " << style << "; }\n";
    // What a screen reader says of the control besides its name.
    if (!control.accessibleDescription.empty())
        out << "<span id=\"" << id << "-description\" hidden>" << escaped(control.accessibleDescription)
                  << "</span>";
    out << "</" << tag << ">\n";
}

// Whether the tab stops, in reading order, come in tab order, begun at any
// of them: the page has no tab order of its own beyond the order of its
// elements, and goes round from its last control to its first (page.js).
bool readingOrderTabs(const platform::FormLayout &layout, const std::vector<std::size_t> &order)
{
    std::vector<int> tabs;
    for (const std::size_t index : order) {
        const platform::ControlLayout &control = layout.controls[index];
        if (control.kind != platform::ControlClass::Label && control.tabOrder >= 0)
            tabs.push_back(control.tabOrder);
    }
    std::rotate(tabs.begin(), std::min_element(tabs.begin(), tabs.end()), tabs.end());
    return std::is_sorted(tabs.begin(), tabs.end());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: ormel_prerender window.html window.css\n";
        return 2;
    }
    const platform::FormLayout &layout = TForm1::layout;
    // In reading order, as the program puts its own elements.
    std::vector<std::size_t> order(layout.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return platform::readingPlace(layout, a) < platform::readingPlace(layout, b);
    });
    if (!readingOrderTabs(layout, order)) {
        std::cerr << "ormel_prerender: the window's tab order does not follow its reading order\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    std::ofstream css(argv[2]);
    out << "<main id=\"form\" aria-label=\"" << escaped(layout.caption) << "\" aria-busy=\"true\">\n";
    css << "#form { width: " << layout.clientWidth << "px; height: " << layout.clientHeight << "px; "
        << font(layout.font) << "; }\n";
    // The window's caption is its heading, for a screen reader only: the
    // browser shows it as the page's title.
    out << "<h1 id=\"caption\">" << escaped(layout.caption) << "</h1>\n";
    // The first control shown in tab order has the focus, as in the program.
    int first = -1;
    for (const platform::ControlLayout &control : layout.controls) {
        if (control.visible && control.tabOrder >= 0 && (first < 0 || control.tabOrder < first))
            first = control.tabOrder;
    }
    for (const std::size_t index : order) {
        const platform::ControlLayout &control = layout.controls[index];
        // Only what shows; the boxes, all hidden at start, come with the program.
        if (control.visible && control.kind != platform::ControlClass::ComboBox)
            writeControl(out, css, control, control.tabOrder >= 0 && control.tabOrder == first);
    }
    out << "</main>\n";
    out.close();
    css.close();
    if (!out || !css) {
        std::cerr << "ormel_prerender: cannot write " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
