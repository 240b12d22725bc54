// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The controls of a window, as the quiz uses them. Each toolkit gives its own
// implementation; the quiz sees only these properties.
#pragma once

#include "strings.h"

namespace platform {

class TControl
{
public:
    virtual ~TControl() = default;

    // A hidden control is not drawn and takes neither clicks nor the focus.
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

// A line of text painted on the window. It takes the size of its caption,
// growing to the right from where it stands; the empty caption shows nothing.
class TLabel : public TControl
{
public:
    virtual String caption() const = 0;
    virtual void setCaption(const String &caption) = 0;
};

// A drop-down list of entries with a text field the pupil may also type into.
//
// It keeps its entries in the order they were added and has no entry chosen
// until the pupil chooses one. Typing at the end of the field completes it
// from the first entry that begins with what was typed, whatever the letter
// case, while the typed letters keep their own. Enter in the field neither
// adds an entry nor changes the text: the field holds exactly what the pupil
// chose or typed.
class TComboBox : public TControl
{
public:
    // The field's content: the entry chosen, or what was typed.
    virtual String text() const = 0;
    // Replaces the field's content; no entry stays chosen. The list stays.
    virtual void setText(const String &text) = 0;
    // Adds an entry at the end of the list, leaving the field as it is.
    virtual void appendItem(const String &item) = 0;
};

// A push button: a click on it, or Space or Enter while it has the focus,
// runs the handler the layout binds to it.
class TButton : public TControl
{
};

} // namespace platform
