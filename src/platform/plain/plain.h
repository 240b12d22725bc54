// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The front end with no toolkit behind it: each control only keeps what it
// was given, a message is recorded and closed at once, and the pupil is a
// test that types and clicks through the calls below. The quiz runs on it as
// on a real window, so a test can play thousands of questions without
// drawing anything.
//
// It is also the smallest complete front end: every call of the contract
// (platform/frontend.h) and nothing else. A new front end starts from a copy
// of frontend.cpp (its entry points), window.cpp (its window and controls)
// and messagebox.cpp (its message box); this file and plain.cpp are the
// tests' pupil, who reports to the platform what a toolkit would.
#pragma once

#include "platform/controls.h"
#include "platform/strings.h"

#include <functional>
#include <vector>

namespace plain {

// Every message shown so far, in order; each one was closed at once.
extern std::vector<platform::String> messages;

// The title of the messages shown so far.
extern platform::String messageTitle;

// Runs while each message is open, before it is closed: what the pupil
// does meanwhile. Nothing when empty.
extern std::function<void()> whileMessageOpen;

// What the pupil does. edit() leaves the field's text `text`: typed, the
// caret at its end (typedAtEnd) or elsewhere, or chosen from the list
// (typedAtEnd false); the field then holds it and the end that the platform
// offers after it, which edit() returns. type() is edit() at the end.
platform::String edit(platform::TComboBox &box, const platform::String &text, bool typedAtEnd);
void type(platform::TComboBox &box, const platform::String &text);
void click(platform::TButton &button);
// Tab (forward) or Shift+Tab in the last window built.
void tab(bool forward);
// Enter or Esc in the box's field; whether the key was used up.
bool pressKey(platform::TComboBox &box, platform::Key key);
// Closing the last window built; whether it may close.
bool requestClose();
// The last window built becomes active again, as after a message box: the
// control the platform names takes the keyboard.
void activate();

// What the pupil's screen shows of a control.
bool hasFocus(const platform::TControl &control);
platform::String description(const platform::TComboBox &box);
std::vector<platform::String> items(const platform::TComboBox &box);

// Whether the window has asked for the focus to settle; settles it.
bool settleIfAsked();

} // namespace plain
