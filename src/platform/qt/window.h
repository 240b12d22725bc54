// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window on Qt, laid out in fixed pixel positions.
//
// The window is a scroll area around its client area: the controls keep their
// place and size however the window is resized, and scroll bars appear when
// the window is made smaller than they need. When a message box that blocked
// it closes, the window becomes active again.
//
// Where the keyboard focus goes when the controls change, one rule, the same
// on every desktop and with or without a screen reader: once the change is
// over (the handler has returned), the focus goes to the control shown last
// during it; if none was shown and the focused control was hidden, to the
// first shown control in tab order. A control that appears is what the pupil
// is asked to use next (the choice box of a new question, « Nouvelle série »
// at the end of a series), and the focus on the choice box makes a screen
// reader read the question's sentence, which the box's description holds.
//
// While a message box is open it keeps the keyboard: if the desktop makes the
// blocked window active (a click on it under some Wayland compositors), the
// activation goes back to the box, and a request to close the window is
// refused until the box is answered.
#pragma once

#include "platform/window.h"

#include <QPointer>
#include <QScrollArea>
#include <map>
#include <string>
#include <vector>

namespace platform::qt {

class Window : public QScrollArea, public FormWindow
{
    Q_OBJECT

public:
    Window(const FormLayout &layout, TForm &form);

    TControl *control(std::string_view name) const override;
    void show() override { QScrollArea::show(); }

    // Closing the main window ends the program, whatever other windows are open.
    void setEndsApplication(bool ends) { m_endsApplication = ends; }

    // Puts the focus where the rule above says, now that a change is over.
    // The window does so itself after each handler that the layout binds,
    // and soon after controls were shown or hidden from elsewhere.
    void settleFocus();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void settleSoon();

    std::map<std::string, TControl *, std::less<>> m_controls;
    bool m_endsApplication = false;

    // The controls that take the focus, in tab order.
    std::vector<QWidget *> m_tabStops;
    // The tab stop shown last since the focus was last settled.
    QPointer<QWidget> m_lastShown;
    bool m_settlePending = false;
};

// The Qt widget behind a control of a window built here.
QWidget *widget(TControl *control);

} // namespace platform::qt
