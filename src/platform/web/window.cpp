// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The window in the web page: the layout's controls as elements of the page
// (page.h), placed at their pixels in an area of the window's client size,
// and what the page reports of them back to the platform.
#include "window.h"

#include "page.h"

#include "platform/failure.h"
#include "platform/readingorder.h"

#include <emscripten.h>

#include <cstddef>
#include <vector>

namespace platform::web {

namespace {

// What the page reports of each control, by the control's number, and of its
// one window.
std::vector<ControlEvents *> controlEvents;
WindowEvents *windowEvents = nullptr;

class Control final : public ControlView
{
public:
    Control(int number, ControlEvents &events)
        : m_number(number)
    {
        const auto place = static_cast<std::size_t>(number);
        if (controlEvents.size() <= place)
            controlEvents.resize(place + 1, nullptr);
        controlEvents[place] = &events;
    }

    ~Control() override { controlEvents[static_cast<std::size_t>(m_number)] = nullptr; }

    void setVisible(bool visible) override { pageSetVisible(m_number, visible); }
    void setCaption(const String &caption) override { pageSetCaption(m_number, caption.data(), caption.size()); }
    // The field belongs to the pupil: it is read from the page each time.
    String text() const override
    {
        std::size_t length = 0;
        char *bytes = pageText(m_number, &length);
        return taken(bytes, length);
    }
    void setText(const String &text) override { pageSetText(m_number, text.data(), text.size()); }
    void appendItem(const String &item) override { pageAppendItem(m_number, item.data(), item.size()); }
    void setDescription(const String &description) override
    {
        pageSetDescription(m_number, description.data(), description.size());
    }
    bool hasFocus() const override { return pageHasFocus(m_number); }
    void setFocus() override { pageSetFocus(m_number); }

    int number() const { return m_number; }

private:
    int m_number;
};

const char *kindName(ControlClass kind)
{
    switch (kind) {
    case ControlClass::Label:
        return "label";
    case ControlClass::ComboBox:
        return "combobox";
    case ControlClass::Button:
        return "button";
    }
    return "label";
}

void setFont(int control, const Font &font)
{
    pageSetFont(control, font.family.data(), font.family.size(), font.pixelHeight, font.bold, font.italic);
}

ControlEvents *eventsOf(int control)
{
    if (control < 0 || static_cast<std::size_t>(control) >= controlEvents.size())
        return nullptr;
    return controlEvents[static_cast<std::size_t>(control)];
}

} // namespace

Window::Window(const FormLayout &layout, WindowEvents &events)
    : m_layout(layout)
{
    // The page has one area for a window.
    if (windowEvents)
        fail("la page ne montre qu'une fenêtre, et " + String(layout.name) + " en serait une deuxième.");
    windowEvents = &events;
    pageCreateWindow(layout.caption.data(), layout.caption.size(), layout.clientWidth, layout.clientHeight);
    setFont(-1, layout.font);
}

Window::~Window()
{
    windowEvents = nullptr;
}

std::unique_ptr<ControlView> Window::addControl(const ControlLayout &layout, ControlEvents &events)
{
    // The layout's own control, or else one read after all of them.
    int readingPlace = static_cast<int>(m_layout.controls.size());
    for (std::size_t i = 0; i < m_layout.controls.size(); ++i) {
        if (m_layout.controls[i].name == layout.name)
            readingPlace = platform::readingPlace(m_layout, i);
    }
    const int control = pageAddControl(
        kindName(layout.kind), layout.name.data(), layout.name.size(), readingPlace, layout.left, layout.top,
        layout.width, layout.height, layout.text.data(), layout.text.size(), layout.visible, layout.tabOrder,
        layout.wordWrap, layout.accessibleName.data(), layout.accessibleName.size(),
        layout.accessibleDescription.data(), layout.accessibleDescription.size());
    if (layout.font)
        setFont(control, *layout.font);
    return std::make_unique<Control>(control, events);
}

void Window::show()
{
    pageShow();
}

void Window::settleSoon()
{
    pageSettleSoon();
}

} // namespace platform::web

// The page calls these for what the pupil does.

// A click on a control. The button's handler may wait for the pupil to close
// a message box; the page then takes no other click until it has returned.
//
// Named in the web build's ASYNCIFY_ADD (src/platform/web/CMakeLists.txt): it
// reaches the handler through a virtual call, which Asyncify does not follow
// on its own. The build fails if no function of this name is found.
extern "C" EMSCRIPTEN_KEEPALIVE void ormel_click(int control)
{
    if (platform::ControlEvents *events = platform::web::eventsOf(control))
        events->clicked();
}

// The page's settleSoon() has come round.
extern "C" EMSCRIPTEN_KEEPALIVE void ormel_settle()
{
    if (platform::web::windowEvents)
        platform::web::windowEvents->settle();
}

// The pupil changed the box's field to `text` (UTF-8, `length` bytes),
// `typedAtEnd` as ControlEvents::edited() says. Gives the end to add after
// it, until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char *ormel_edited(int control, const char *text, int length, bool typedAtEnd)
{
    static platform::String end;
    platform::ControlEvents *events = platform::web::eventsOf(control);
    end = events && length >= 0
        ? events->edited(platform::String(text, static_cast<std::size_t>(length)), typedAtEnd)
        : platform::String();
    return end.c_str();
}

// Enter (0) or Esc (1) in the box's field, its list closed: whether the key
// is used up.
extern "C" EMSCRIPTEN_KEEPALIVE bool ormel_field_key(int control, int key)
{
    platform::ControlEvents *events = platform::web::eventsOf(control);
    return events && events->fieldKey(key == 0 ? platform::Key::Enter : platform::Key::Escape);
}

// Tab (`forward`) or Shift+Tab: the number of the control that takes the
// focus, or -1 for none.
extern "C" EMSCRIPTEN_KEEPALIVE int ormel_tabbed(bool forward)
{
    if (!platform::web::windowEvents)
        return -1;
    const auto *next = static_cast<const platform::web::Control *>(platform::web::windowEvents->tabbed(forward));
    return next ? next->number() : -1;
}
