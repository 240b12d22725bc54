// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The controls of a window, as the quiz uses them. Each keeps what the
// program set (shown or hidden, a label's caption, a box's entries) and
// passes every change on to the front end's view of it, so that every front
// end gives back the same values.
#pragma once

#include "frontend.h"
#include "layout.h"
#include "strings.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class TForm;

class TControl : private ControlEvents
{
public:
    TControl(TForm &form, WindowView &window, const ControlLayout &layout);
    virtual ~TControl();

    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    // A hidden control is not drawn and takes neither clicks nor the focus.
    // Setting the value the control already has changes nothing.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    const ControlLayout &layout() const { return m_layout; }

    // Whether the Tab key stops on the control (when it is shown).
    bool isTabStop() const { return m_layout.tabOrder >= 0; }

    // The front end's side of the control: for a front end's own tests.
    ControlView &view() const { return *m_view; }

protected:
    TForm &form() const { return m_form; }
    // Tells the form that what the window shows has changed.
    void changed();

    void clicked() override {}
    String edited(const String &, bool) override { return {}; }
    bool fieldKey(Key) override { return false; }

private:
    TForm &m_form;
    const ControlLayout &m_layout;
    bool m_visible;
    std::unique_ptr<ControlView> m_view;
};

// A line of text painted on the window. It takes the size of its caption,
// growing to the right from where it stands; the empty caption shows nothing.
class TLabel final : public TControl
{
public:
    static constexpr ControlClass kind = ControlClass::Label;

    TLabel(TForm &form, WindowView &window, const ControlLayout &layout);

    // Exactly the text last set, or the layout's before any was.
    const String &caption() const { return m_caption; }
    void setCaption(const String &caption);

private:
    String m_caption;
};

// A drop-down list of entries with a text field the pupil may also type into.
//
// It keeps its entries in the order they were added and has no entry chosen
// until the pupil chooses one. Typing at the end of the field, so that its
// text grows, completes it from the first entry that begins with what was
// typed, whatever the letter case, while the typed letters keep their own;
// deleting offers nothing, nor does typing anywhere else. What was typed is
// the text the pupil last left, an entry chosen from the list, or the text
// the program set. A hidden box takes no typing. Enter and Esc in the field
// do nothing: no entry is added, the text stays, and the field holds exactly
// what the pupil chose or typed.
class TComboBox final : public TControl
{
public:
    static constexpr ControlClass kind = ControlClass::ComboBox;

    TComboBox(TForm &form, WindowView &window, const ControlLayout &layout);

    // The field's content: the entry chosen, or what was typed.
    String text() const;
    // Replaces the field's content; no entry stays chosen. The list stays.
    void setText(const String &text);
    // Adds an entry at the end of the list, leaving the field as it is.
    void appendItem(const String &item);

    const std::vector<String> &items() const { return m_items; }

    // What a screen reader is told of the box besides its name: the
    // layout's instruction, then the sentence the box stands in.
    void describe(const String &description);

private:
    String edited(const String &text, bool typedAtEnd) override;
    // The end of the first entry that begins with `typed`, or the empty text.
    String completion(const String &typed) const;
    bool fieldKey(Key) override { return true; }

    std::vector<String> m_items;
    String m_description;
    // The field's text as last reported or set, without the end offered
    // after it: what the next edit must outgrow to be completed.
    String m_typed;
    // What the field holds as far as the platform knows, the offered end
    // included: what a hidden box's field is put back to.
    String m_field;
};

// A push button: a click on it, or Space or Enter while it has the focus,
// runs the handler the layout binds to it.
class TButton final : public TControl
{
public:
    static constexpr ControlClass kind = ControlClass::Button;

    using TControl::TControl;

private:
    void clicked() override;
};

// The control as the class asked for, or null when it is of another: its
// layout says its class, from which the form built it. (The web page's
// program is built without the compiler's type information, which would
// weigh more than the form itself.)
template <class Control, class Base>
Control *controlAs(Base *control)
{
    if constexpr (std::is_same_v<std::remove_const_t<Control>, TControl>)
        return control;
    else
        return control && control->layout().kind == Control::kind ? static_cast<Control *>(control) : nullptr;
}

} // namespace platform
