// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What every control's view on Qt shares: the widget behind it, and the
// layout's texts and fonts turned into Qt's.
//
// Each kind of control has its file (label, combobox, button): its widget,
// which draws and reports what the pupil did to the platform, and its view,
// through which the platform changes it.
#pragma once

#include "platform/frontend.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string_view>

namespace platform::qt {

class Window;

QString toQString(std::string_view text);
QString toQString(const String &text);
QFont toQFont(const Font &font);

// A control's widget as the platform sees it. The widget belongs to the
// window's client area; the view only speaks to it while it lives.
class View : public ControlView
{
public:
    explicit View(QWidget *widget)
        : m_widget(widget)
    {
    }

    ~View() override { delete m_widget; }

    QWidget *widget() const { return m_widget; }

    void setVisible(bool visible) override { m_widget->setVisible(visible); }
    // The control that has the keyboard whenever the window is active.
    bool hasFocus() const override { return m_widget->window()->focusWidget() == m_widget; }
    void setFocus() override { m_widget->setFocus(Qt::OtherFocusReason); }

private:
    QPointer<QWidget> m_widget;
};

// The Qt widget behind a control of a window built here.
QWidget *widget(const ControlView &view);

} // namespace platform::qt
