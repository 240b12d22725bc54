// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window on Qt, laid out in fixed pixel positions.
//
// The window is a scroll area around its client area: the controls keep their
// place and size however the window is resized, and scroll bars appear when
// the window is made smaller than they need. When a message box that blocked
// it closes, the window becomes active again and the keyboard focus returns to
// the control that had it.
#pragma once

#include "platform/window.h"

#include <QScrollArea>
#include <map>
#include <string>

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

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::map<std::string, TControl *, std::less<>> m_controls;
    bool m_endsApplication = false;
};

// The Qt widget behind a control of a window built here.
QWidget *widget(TControl *control);

} // namespace platform::qt
