// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The platform interface with no toolkit behind it: each control only keeps
// its properties, and a message is recorded and closed at once. The quiz runs
// on it as it does on a real window, so a test can play thousands of
// questions and read every message without drawing anything.
#include "plain_platform.h"

#include "platform/form.h"
#include "platform/messagebox.h"

#include <map>
#include <string>

namespace plain {

std::vector<platform::String> messages;

namespace {

class Label : public platform::TLabel
{
public:
    explicit Label(const platform::ControlLayout &layout)
        : m_visible(layout.visible), m_caption(layout.text) {}
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    platform::String caption() const override { return m_caption; }
    void setCaption(const platform::String &caption) override { m_caption = caption; }

private:
    bool m_visible;
    platform::String m_caption;
};

class ComboBox : public platform::TComboBox
{
public:
    explicit ComboBox(const platform::ControlLayout &layout)
        : m_visible(layout.visible), m_text(layout.text) {}
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    platform::String text() const override { return m_text; }
    void setText(const platform::String &text) override { m_text = text; }
    void appendItem(const platform::String &item) override { m_items.push_back(item); }

private:
    bool m_visible;
    platform::String m_text;
    std::vector<platform::String> m_items;
};

class Button : public platform::TButton
{
public:
    explicit Button(const platform::ControlLayout &layout)
        : m_visible(layout.visible) {}
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }

private:
    bool m_visible;
};

class Window : public platform::FormWindow
{
public:
    explicit Window(const platform::FormLayout &layout)
    {
        for (const platform::ControlLayout &control : layout.controls) {
            std::unique_ptr<platform::TControl> made;
            switch (control.kind) {
            case platform::ControlClass::Label: made = std::make_unique<Label>(control); break;
            case platform::ControlClass::ComboBox: made = std::make_unique<ComboBox>(control); break;
            case platform::ControlClass::Button: made = std::make_unique<Button>(control); break;
            }
            m_controls.emplace(control.name, std::move(made));
        }
    }

    platform::TControl *control(std::string_view name) const override
    {
        const auto found = m_controls.find(name);
        return found == m_controls.end() ? nullptr : found->second.get();
    }

    void show() override {}

private:
    std::map<std::string, std::unique_ptr<platform::TControl>, std::less<>> m_controls;
};

} // namespace

} // namespace plain

namespace platform {

std::unique_ptr<FormWindow> buildWindow(const FormLayout &layout, TForm &)
{
    return std::make_unique<plain::Window>(layout);
}

void showMessage(const String &text)
{
    plain::messages.push_back(text);
}

String titleFromProgramFile(const String &path)
{
    return path;
}

} // namespace platform
