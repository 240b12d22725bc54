// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window, built from its layout.
//
// The form asks the front end for its window and builds each control of the
// layout in it. The window class publishes its handlers by name, and the
// layout binds each event to a handler by that name; every name is resolved
// here, once, while the window is built, and a name the class does not
// publish stops the program at start. A click then runs its handler directly.
//
// Where the keyboard focus goes, one rule for every front end: once a change
// is over (a click's handler has returned, or the program has finished what
// it was doing), the focus goes to the control shown last during it; if none
// was shown, back to the one that had it before a message box opened; if
// that one is gone, it stays where it is while that control is shown, or
// else goes to the first shown control in tab order, as when the window
// first opens. A control that appears is what the pupil is asked to use next
// (the choice box of a new question, « Nouvelle série » at the end of a
// series), and the focus on a choice box makes a screen reader read the
// question's sentence, which the box's description holds.
//
// Tab and Shift+Tab go round the shown controls in the layout's tab order,
// from the last back to the first; a message box keeps the window open
// until the pupil has answered it.
#pragma once

#include "controls.h"
#include "frontend.h"
#include "layout.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TForm : private WindowEvents
{
public:
    using Handler = void (TForm::*)();

    // A handler as the window class publishes it: {"validClick", published(&TForm1::validClick)}.
    struct PublishedHandler
    {
        std::string_view name;
        Handler handler;
    };

    template <class Form>
    static Handler published(void (Form::*handler)())
    {
        return static_cast<Handler>(handler);
    }

    TForm(const FormLayout &layout, std::initializer_list<PublishedHandler> handlers);
    virtual ~TForm();

    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    // Once the window and its controls are built: runs the layout's onCreate.
    void created();

    // Shows the window, the focus on its first control.
    void show();

    // The front end's window: for a front end's own tests, and to run it.
    WindowView &window() const { return *m_window; }

    // The control that the layout names, of the class the quiz expects.
    template <class Control>
    Control *control(std::string_view name) const
    {
        return controlAs<Control>(find(name));
    }

private:
    friend class TControl;
    friend class TButton;
    friend void showMessage(const String &text);

    TControl *find(std::string_view name) const;
    Handler resolve(std::string_view name, std::string_view control) const;

    // From the controls.
    void clicked(const TButton &button);
    void run(Handler handler);
    void shown(TControl &control);
    void changed();

    // Before a message box opens: the focus of the form whose handler runs.
    static void rememberFocus();

    // From showMessage(), while the front end's box is open.
    class MessageOpen
    {
    public:
        MessageOpen();
        ~MessageOpen();
        MessageOpen(const MessageOpen &) = delete;
        MessageOpen &operator=(const MessageOpen &) = delete;
    };

    void settle() override;
    ControlView *tabbed(bool forward) override;
    ControlView *activated() override;
    bool closeRequested() override;
    // Where the focus belongs once the change under way is over.
    TControl *focusTarget() const;
    TControl *focused() const;
    void describeBoxes();
    String sentenceAround(const TComboBox &box) const;

    const FormLayout &m_layout;
    std::vector<PublishedHandler> m_handlers;
    std::unique_ptr<WindowView> m_window;
    std::vector<std::unique_ptr<TControl>> m_controls;
    // The controls that take the focus, in tab order.
    std::vector<TControl *> m_tabStops;
    Handler m_onCreate = nullptr;
    // Each button's handler, as the layout binds it.
    std::vector<std::pair<const TButton *, Handler>> m_clicks;

    // Whether a handler runs: the focus settles once it has returned.
    bool m_running = false;
    bool m_settlePending = false;
    TControl *m_lastShown = nullptr;
    TControl *m_focusBeforeMessage = nullptr;
};

// Builds a window of class Form and runs its creation event, as the
// application does, for a test that has no application; the caller owns it.
template <class Form>
void buildForm(Form *&reference)
{
    reference = new Form;
    reference->created();
}

} // namespace platform
