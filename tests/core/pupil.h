// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests of this folder need of a front end besides the contract
// (platform/frontend.h): a pupil who types and clicks, and what the pupil's
// screen shows that no call of the contract gives back. Everything else they
// read through each control's view() (its text, whether it has the focus)
// or from the platform's own controls (captions, what is shown).
//
// To run these tests on another front end, write one file that implements
// the calls below on it, as pupil_plain.cpp does for the toolkit-free one,
// and name that file and your front end's library in CMakeLists.txt beside
// this one, in place of pupil_plain.cpp and ormel_plain. Message boxes are
// modal: your click() reads and closes each box that opens, so that it
// returns once everything the click did is over.
#pragma once

#include "platform/controls.h"
#include "platform/strings.h"

#include <functional>
#include <vector>

namespace pupil {

// Types `text` into the box, its field emptied first, as the pupil types it:
// the field then holds the text and what the box's completion added to it.
void type(platform::TComboBox &box, const platform::String &text);

// Leaves the field's text `text`, as a pupil's edit does: typed with the
// caret at its end (typedAtEnd), typed elsewhere in it, or chosen from the
// list (typedAtEnd false). Gives the end that the platform offered after it,
// which the field then holds too.
platform::String edit(platform::TComboBox &box, const platform::String &text, bool typedAtEnd);

// Tab (forward) or Shift+Tab in the window.
void tab(bool forward);

// Enter or Esc in the box's field, its list closed; whether the key was
// used up.
bool pressKey(platform::TComboBox &box, platform::Key key);

// Asks to close the window, as its close button does; whether it may close.
bool requestClose();

// The window becomes active again (after a box of another program, say), on
// a toolkit that asks the platform where the keyboard goes then.
void activate();

// What the pupil does while each message box is open, before closing it;
// nothing once set to an empty action.
void whileMessageOpen(std::function<void()> action);

// Clicks the button, then reads and closes each message box that opens, in
// turn; returns once the click's handler is over. A front end may let a
// click on a hidden button through: the platform ignores it.
void click(platform::TButton &button);

// What a screen reader is told of the box besides its name.
platform::String description(const platform::TComboBox &box);

// The entries of the box's list, in order.
std::vector<platform::String> items(const platform::TComboBox &box);

// The texts of the message boxes shown since the last forgetMessages(), in
// order, and the title of the last one.
const std::vector<platform::String> &messages();
void forgetMessages();
platform::String messageTitle();

// Lets the front end finish what the program asked of it for later (the
// next turn of its event loop): settles the focus if the window asked for
// it. Whether it had asked.
bool settle();

} // namespace pupil
