// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The toolkit-free window and its controls: each control, whatever its class,
// only keeps what it was given. What the pupil does reaches them through
// plain.h.
#pragma once

#include "platform/frontend.h"

#include <vector>

namespace plain {

// The control that has the keyboard, in whichever window.
extern platform::ControlView *focused;
// The window that asked for the focus to settle, if any.
extern platform::WindowEvents *settleAsked;
// The last window built, which Tab and closing speak to.
extern platform::WindowEvents *lastWindow;

class Control final : public platform::ControlView
{
public:
    Control(const platform::ControlLayout &layout, platform::ControlEvents &events);
    ~Control() override;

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
    explicit Window(platform::WindowEvents &events);
    ~Window() override;

    std::unique_ptr<platform::ControlView> addControl(const platform::ControlLayout &layout,
                                                      platform::ControlEvents &events) override;
    void show() override {}
    void settleSoon() override { settleAsked = &m_events; }

private:
    platform::WindowEvents &m_events;
};

} // namespace plain
