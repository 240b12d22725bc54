// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "plain.h"

#include "platform/frontend.h"

namespace plain {

std::vector<platform::String> messages;
platform::String messageTitle;
std::function<void()> whileMessageOpen;

namespace {

platform::ControlView *focused = nullptr;
platform::WindowEvents *settleAsked = nullptr;
platform::WindowEvents *lastWindow = nullptr;

class Control final : public platform::ControlView
{
public:
    Control(const platform::ControlLayout &layout, platform::ControlEvents &events)
        : events(events)
        , shown(layout.visible)
        , text_(layout.text)
        , description(layout.accessibleDescription)
    {
    }

    ~Control() override
    {
        if (focused == this)
            focused = nullptr;
    }

    void setVisible(bool visible) override { shown = visible; }
    void setCaption(const platform::String &caption) override { text_ = caption; }
    platform::String text() const override { return text_; }
    void setText(const platform::String &text) override { text_ = text; }
    void appendItem(const platform::String &item) override { items.push_back(item); }
    void setDescription(const platform::String &text) override { description = text; }
    bool hasFocus() const override { return focused == this; }
    void setFocus() override { focused = this; }

    platform::ControlEvents &events;
    bool shown;
    platform::String text_;
    platform::String description;
    std::vector<platform::String> items;
};

class Window final : public platform::WindowView
{
public:
    explicit Window(platform::WindowEvents &events)
        : m_events(events)
    {
        lastWindow = &events;
    }

    ~Window() override
    {
        if (settleAsked == &m_events)
            settleAsked = nullptr;
        if (lastWindow == &m_events)
            lastWindow = nullptr;
    }

    std::unique_ptr<platform::ControlView> addControl(const platform::ControlLayout &layout,
                                                      platform::ControlEvents &events) override
    {
        return std::make_unique<Control>(layout, events);
    }

    void show() override {}
    void settleSoon() override { settleAsked = &m_events; }

private:
    platform::WindowEvents &m_events;
};

class FrontEnd final : public platform::FrontEnd
{
public:
    void start(char *programPath) override { m_programFile = programPath; }
    void stop() override {}

    std::unique_ptr<platform::WindowView> createWindow(const platform::FormLayout &,
                                                       platform::WindowEvents &events) override
    {
        return std::make_unique<Window>(events);
    }

    void showMessage(const platform::String &title, const platform::String &text) override
    {
        messageTitle = title;
        messages.push_back(text);
        if (whileMessageOpen)
            whileMessageOpen();
    }

    platform::String programFile() const override { return m_programFile; }

    // Nothing to wait for: the pupil is the test, which has done its part.
    int run(platform::WindowView &) override { return 0; }

private:
    platform::String m_programFile = "plain";
};

Control &view(const platform::TControl &control)
{
    return static_cast<Control &>(control.view());
}

} // namespace

platform::String edit(platform::TComboBox &box, const platform::String &text, bool typedAtEnd)
{
    Control &field = view(box);
    const platform::String offered = field.events.edited(text, typedAtEnd);
    field.text_ = text + offered;
    return offered;
}

void type(platform::TComboBox &box, const platform::String &text)
{
    edit(box, text, true);
}

// Whatever the pupil's screen would let through, even a click on a hidden
// button: the platform decides what a click does.
void click(platform::TButton &button)
{
    Control &control = view(button);
    if (control.shown)
        focused = &control;
    control.events.clicked();
}

void tab(bool forward)
{
    if (lastWindow) {
        if (platform::ControlView *next = lastWindow->tabbed(forward))
            focused = next;
    }
}

bool pressKey(platform::TComboBox &box, platform::Key key)
{
    return view(box).events.fieldKey(key);
}

bool requestClose()
{
    return lastWindow && lastWindow->closeRequested();
}

bool hasFocus(const platform::TControl &control)
{
    return view(control).hasFocus();
}

platform::String description(const platform::TComboBox &box)
{
    return view(box).description;
}

std::vector<platform::String> items(const platform::TComboBox &box)
{
    return view(box).items;
}

bool settleIfAsked()
{
    platform::WindowEvents *events = settleAsked;
    settleAsked = nullptr;
    if (events)
        events->settle();
    return events != nullptr;
}

} // namespace plain

namespace platform {

FrontEnd &frontEnd()
{
    static plain::FrontEnd frontEnd;
    return frontEnd;
}

} // namespace platform
