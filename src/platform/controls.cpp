// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "controls.h"

#include "form.h"
#include "text.h"

namespace platform {

TControl::TControl(TForm &form, WindowView &window, const ControlLayout &layout)
    : m_form(form)
    , m_layout(layout)
    , m_visible(layout.visible)
    , m_view(window.addControl(layout, *this))
{
}

TControl::~TControl() = default;

void TControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_view->setVisible(visible);
    if (visible)
        m_form.shown(*this);
    else
        changed();
}

void TControl::changed()
{
    m_form.changed();
}

TLabel::TLabel(TForm &form, WindowView &window, const ControlLayout &layout)
    : TControl(form, window, layout)
    , m_caption(layout.text)
{
}

void TLabel::setCaption(const String &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    view().setCaption(caption);
    changed();
}

TComboBox::TComboBox(TForm &form, WindowView &window, const ControlLayout &layout)
    : TControl(form, window, layout)
    , m_description(layout.accessibleDescription)
    , m_typed(layout.text)
    , m_field(layout.text)
{
}

String TComboBox::text() const
{
    return view().text();
}

void TComboBox::setText(const String &text)
{
    m_typed = text;
    m_field = text;
    view().setText(text);
}

void TComboBox::appendItem(const String &item)
{
    m_items.push_back(item);
    view().appendItem(item);
}

void TComboBox::describe(const String &description)
{
    if (description == m_description)
        return;
    m_description = description;
    view().setDescription(description);
}

String TComboBox::edited(const String &text, bool typedAtEnd)
{
    // A hidden box takes no typing, as a hidden button takes no click,
    // whatever the front end let through: its field keeps what it held.
    if (!visible()) {
        view().setText(m_field);
        return {};
    }
    const bool grew = typedAtEnd && characterCount(text) > characterCount(m_typed);
    m_typed = text;
    const String end = grew ? completion(text) : String();
    m_field = text + end;
    return end;
}

String TComboBox::completion(const String &typed) const
{
    // The first entry that begins with what was typed, letter case aside;
    // only its end is offered, so that the typed letters keep their case.
    if (typed.empty())
        return {};
    for (const String &item : m_items) {
        if (const std::size_t length = prefixLength(item, typed))
            return item.substr(length);
    }
    return {};
}

// Named in the web build's ASYNCIFY_ADD (src/platform/web/CMakeLists.txt):
// a click reaches its handler, which may wait for a message box,
// through here. The build fails if no function of this name is found.
void TButton::clicked()
{
    form().clicked(*this);
}

} // namespace platform
