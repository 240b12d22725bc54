// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a front end gives the program: the one contract between the platform's
// own behaviour (src/platform/*.cpp, the same for every front end) and a
// toolkit (src/platform/qt/, web/, win32/, plain/).
//
// A front end only builds controls, draws them and reports what the pupil did
// with them. Everything that does not depend on the toolkit is decided above
// this line, once:
// - which handler a click runs (resolved when the window is built);
// - what each control holds (a label's caption, a box's entries, whether a
//   control is shown): kept here, so every front end gives back the same;
// - where the keyboard focus goes after each change, and where it is first;
// - where Tab and Shift+Tab take it (tabbed());
// - what a screen reader is told of a choice box: the question's sentence,
//   with a blank at the box's place;
// - when a choice box completes what the pupil typed, and with which end;
// - what Enter and Esc do in a choice box's field (fieldKey());
// - whether the window may close (closeRequested());
// - the title of the message boxes, from the program file's name.
//
// What stays in a front end is what its toolkit must do while the program
// waits in showMessageBox(), since nothing above this line runs then:
// the box's own keys and clicks (each press that would close it is asked
// about, pressAnswersMessageBox(), and held back when refused), its place on
// the screen, and bringing it forward when the pupil reaches for the window
// behind it.
//
// Who reports what: Qt, Win32 and the toolkit-free front end make every
// call below, except activated(), which only a toolkit that does not give
// the keyboard back to an active window's focused control needs (Win32; the
// toolkit-free one for its tests), and closeRequested(), since a page has
// no close button of its own.
//
// To add a front end, start from the toolkit-free one in src/platform/plain/:
// it implements every call below and nothing else, and the quiz runs on it.
// A new front end implements FrontEnd, WindowView and ControlView, and
// defines platform::frontEnd() and platform::showMessageBox(). Calls come on the program's one thread.
#pragma once

#include "layout.h"
#include "strings.h"

#include <chrono>
#include <memory>
#include <optional>

namespace platform {

// The keys that a choice box's field reports rather than handles itself.
enum class Key { Enter, Escape };

// What a front end reports of one control. The platform implements it; the
// front end calls it, never with a handler's name.
class ControlEvents
{
public:
    // The pupil clicked the button (or pressed Space or Enter on it). Runs
    // the button's handler, which may show message boxes, then settles the
    // focus; returns once all of that is over.
    virtual void clicked() = 0;

    // Choice boxes: the pupil changed the field's text to `text` (UTF-8):
    // by typing, deleting or pasting, `typedAtEnd` telling whether the caret
    // then stands at the text's end with nothing selected; or by choosing an
    // entry of the list, `typedAtEnd` false. Gives the end to add after the
    // caret, or the empty text: the front end inserts it and selects it
    // backwards, so that the next letter typed replaces it and a screen
    // reader reads the added words once. The front end reports neither its
    // own insertion nor a text that the program set (ControlView::setText).
    // A hidden box takes no typing: the platform then sets the field's text
    // back to what it held, and offers nothing.
    //
    // The platform offers an end only when the text grew at the caret: more
    // characters (counted as Unicode code points, not bytes) than when last
    // reported or set.
    virtual String edited(const String &text, bool typedAtEnd) = 0;

    // Choice boxes: the pupil pressed `key` in the field while its list was
    // closed. True when the key is used up: the front end then lets its
    // toolkit do nothing with it (no entry added, no default button pressed).
    virtual bool fieldKey(Key key) = 0;

protected:
    ~ControlEvents() = default;
};

// One control on the screen, built by WindowView::addControl. Each call
// changes the screen at once; the platform calls only those that suit the
// control's class, and never sets a visibility, caption or description that
// the control already has.
class ControlView
{
public:
    virtual ~ControlView() = default;

    // Shows or hides the control: a hidden one is not drawn and takes
    // neither clicks nor the focus.
    virtual void setVisible(bool visible) = 0;

    // Labels: shows exactly this text (plain text, never markup) and takes
    // its size, growing to the right from the label's place; a label with
    // word wrap keeps its width. The empty text shows nothing.
    virtual void setCaption(const String &caption) { (void)caption; }

    // Choice boxes: the field's content, byte for byte as the pupil left it
    // (UTF-8); the empty text when there is nothing.
    virtual String text() const { return {}; }
    // Choice boxes: replaces the field's content, no entry chosen.
    virtual void setText(const String &text) { (void)text; }
    // Choice boxes: adds an entry at the end of the list; the field stays.
    virtual void appendItem(const String &item) { (void)item; }
    // Choice boxes: what a screen reader says of the box besides its name
    // (the accessible description). The platform keeps it up to date.
    virtual void setDescription(const String &description) { (void)description; }

    // Choice boxes and buttons: whether this control is the window's focused
    // one, the one that has the keyboard whenever the window is active (also
    // while a message box keeps the window inactive).
    virtual bool hasFocus() const { return false; }
    // Choice boxes and buttons: makes this control the window's focused one.
    // In a window that is not active, it takes the keyboard once the window
    // is active again.
    virtual void setFocus() {}
};

// What a front end reports of a window.
class WindowEvents
{
public:
    // Asked for by WindowView::settleSoon(): the change under way is over.
    // Puts the focus where it belongs now. While a click's handler runs (the
    // toolkit's loop of its message box may deliver the call), it does
    // nothing: the focus settles once the handler has returned.
    virtual void settle() = 0;

    // The pupil pressed Tab (`forward`) or Shift+Tab. Gives the control that
    // takes the focus: the next shown one in tab order after the focused
    // one, round the ends (the first or the last when none has it); none
    // when no control takes the focus. The front end focuses it as its
    // toolkit focuses a control reached with Tab (a field's text selected).
    virtual ControlView *tabbed(bool forward) = 0;

    // The window has become active again, and the toolkit does not give the
    // keyboard back to the window's focused control by itself. Gives the
    // control that takes it now, or none while a click's handler still runs
    // (a message box of the handler has just closed): the focus then
    // settles once the handler has returned.
    virtual ControlView *activated() = 0;

    // The pupil asked to close the window (its close button, Alt+F4, the
    // desktop's menu). False while a message box is open: the window stays,
    // and the front end brings the box forward so that the pupil answers it
    // first.
    virtual bool closeRequested() = 0;

protected:
    ~WindowEvents() = default;
};

// A window on the screen, built by FrontEnd::createWindow with the layout's
// caption, client size, place and font, its controls added one by one.
class WindowView
{
public:
    virtual ~WindowView() = default;

    // Builds one control as the layout describes it (class, name, place,
    // size, font, text at start, visibility, accessible name and
    // description), in the layout's order: a later control lies above an
    // earlier one. Tab order is the layout's tabOrder among the controls that
    // have one, kept by the platform (WindowEvents::tabbed()). `events`
    // outlives the view.
    virtual std::unique_ptr<ControlView> addControl(const ControlLayout &layout, ControlEvents &events) = 0;

    // Every control is there: shows the window at the layout's place (kept
    // when the window fits on the screen, moved wholly onto it otherwise).
    virtual void show() = 0;

    // Calls WindowEvents::settle() once the program is done with what it is
    // doing now (the front end's next turn of its event loop): for changes
    // that come from elsewhere than a click, and for the toolkit's own focus
    // moves (a focused control being hidden).
    virtual void settleSoon() = 0;
};

class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    // Starts the toolkit for the program file at programPath, before any
    // window; stop() comes after the last window has gone.
    virtual void start(char *programPath) = 0;
    virtual void stop() = 0;

    // A new window; `events` outlives it.
    virtual std::unique_ptr<WindowView> createWindow(const FormLayout &layout, WindowEvents &events) = 0;

    // The program file's path, whose name titles the message boxes.
    virtual String programFile() const = 0;

    // Handles the pupil's input until `mainWindow`, already shown, is closed
    // (closing it whenever no message box is open ends the run); gives the
    // program's exit status. A front end whose event loop is not its own but
    // goes on after main has returned (the browser's, for the web page)
    // gives none, at once: the windows then stay with that loop, as they are.
    virtual std::optional<int> run(WindowView &mainWindow) = 0;
};

// The program's front end: each front end defines it, and the build links
// exactly one.
FrontEnd &frontEnd();

// The modal message box: titled `title`, showing `text` as plain text in the
// system's message font wrapped to at most half the screen's width, no icon,
// one OK button that is its default and its escape (a click, Enter, Esc or
// the box's close button close it; a press that pressAnswersMessageBox()
// refuses does not), centred on the screen. Every window of the program takes
// no input while it is open. Returns once the pupil has closed it. A screen
// reader reads the title and the text when it opens.
//
// Each front end defines it, beside frontEnd(). It is a plain function
// rather than a member of FrontEnd so that every call to it is a direct one:
// a front end whose box waits by saving the program's stack (the page's)
// finds from the calls alone every function that may be waiting in it.
void showMessageBox(const String &title, const String &text);

// Whether a press (a key, a mouse button, a finger) on an open message box
// answers it, `began` being how long after the box opened the press began
// (negative: before it opened, as a key held down since then), and
// `doubleClickTime` the system's. A press that began before the box, or
// within the double-click time after it opened, does not: it is the second
// half of a double click or of Enter tapped twice, meant for what was there
// before the box, and the pupil has not read the box yet. The front end
// reports every press that would close the box (its OK, Enter, Esc, Space)
// and lets the box have only those that answer.
bool pressAnswersMessageBox(std::chrono::milliseconds began, std::chrono::milliseconds doubleClickTime);

} // namespace platform
