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
// While a message box is open it keeps the keyboard: if the desktop makes the
// blocked window active (a click on it under some Wayland compositors), the
// activation goes back to the box, and so does a request to close the
// window, which the platform refuses until the box is answered.
//
// Tab and Shift+Tab take the focus where the platform says.
#pragma once

#include "control.h"

#include <QScrollArea>

namespace platform::qt {

class Window : public QScrollArea, public WindowView
{
    Q_OBJECT

public:
    Window(const FormLayout &layout, WindowEvents &events);

    std::unique_ptr<ControlView> addControl(const ControlLayout &layout, ControlEvents &events) override;
    void show() override;
    void settleSoon() override;

    // Closing the main window ends the program, whatever other windows are open.
    void setEndsApplication(bool ends) { m_endsApplication = ends; }

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const FormLayout &m_layout;
    WindowEvents &m_events;
    QWidget *m_client;
    bool m_endsApplication = false;
    bool m_settlePending = false;
};

} // namespace platform::qt
