// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The window in the web page: the layout's controls as elements of the page
// (page.js), placed at their pixels in an area of the window's client size.
#include "platform/form.h"
#include "platform/window.h"

#include "page.h"

#include <map>
#include <memory>
#include <vector>

namespace platform::web {

namespace {

// What every control keeps on this side: its number in the page and whether
// it is shown, the value last set.
class Control
{
public:
    Control(int number, bool visible)
        : m_number(number)
        , m_visible(visible)
    {
    }

    int number() const { return m_number; }
    bool shown() const { return m_visible; }
    void show(bool visible)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        setVisible(m_number, visible);
    }

private:
    int m_number;
    bool m_visible;
};

class Label final : public TLabel, private Control
{
public:
    Label(int number, const ControlLayout &layout)
        : Control(number, layout.visible)
        , m_caption(layout.text)
    {
    }

    bool visible() const override { return shown(); }
    void setVisible(bool visible) override { show(visible); }

    // The caption is kept here as it was set, byte for byte.
    String caption() const override { return m_caption; }
    void setCaption(const String &caption) override
    {
        m_caption = caption;
        web::setCaption(number(), caption);
    }

private:
    String m_caption;
};

class ComboBox final : public TComboBox, private Control
{
public:
    ComboBox(int number, const ControlLayout &layout)
        : Control(number, layout.visible)
    {
    }

    bool visible() const override { return shown(); }
    void setVisible(bool visible) override { show(visible); }

    // The field belongs to the pupil: it is read from the page each time.
    String text() const override { return web::text(number()); }
    void setText(const String &text) override { web::setText(number(), text); }
    void appendItem(const String &item) override { web::appendItem(number(), item); }
};

class Button final : public TButton, private Control
{
public:
    Button(int number, const ControlLayout &layout)
        : Control(number, layout.visible)
    {
    }

    bool visible() const override { return shown(); }
    void setVisible(bool visible) override { show(visible); }
};

class Window final : public FormWindow
{
public:
    Window(const FormLayout &layout, TForm &form)
    {
        createForm(layout);
        for (const ControlLayout &control : layout.controls) {
            const int number = addControl(control);
            switch (control.kind) {
            case ControlClass::Label:
                m_controls.push_back(std::make_unique<Label>(number, control));
                break;
            case ControlClass::ComboBox:
                m_controls.push_back(std::make_unique<ComboBox>(number, control));
                break;
            case ControlClass::Button:
                m_controls.push_back(std::make_unique<Button>(number, control));
                break;
            }
            m_names.emplace(control.name, m_controls.back().get());
            if (!control.onClick.empty())
                onClick(number, form, control.onClick);
        }
    }

    TControl *control(std::string_view name) const override
    {
        const auto found = m_names.find(name);
        return found == m_names.end() ? nullptr : found->second;
    }

    // The area is in the page from the start; showing it gives the focus to
    // its first control, as a window that opens does.
    void show() override { focusFirst(); }

private:
    std::vector<std::unique_ptr<TControl>> m_controls;
    std::map<std::string_view, TControl *, std::less<>> m_names;
};

} // namespace

} // namespace platform::web

namespace platform {

std::unique_ptr<FormWindow> buildWindow(const FormLayout &layout, TForm &form)
{
    return std::make_unique<web::Window>(layout, form);
}

} // namespace platform
