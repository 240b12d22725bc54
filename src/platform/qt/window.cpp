// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "button.h"
#include "combobox.h"
#include "label.h"
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <algorithm>
#include <vector>

namespace platform::qt {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fonts are given by the pixel height of their characters, so that the window
// keeps its proportions whatever the screen's resolution: Qt turns logical
// pixels into device pixels on a high-density screen.
QFont toQFont(const Font &font)
{
    QFont result(toQString(font.family));
    result.setPixelSize(font.pixelHeight);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

// Builds one control in the client area, as the layout describes it.
QWidget *buildControl(const ControlLayout &layout, QWidget *client, TForm &form, Window &window,
                      TControl *&control)
{
    QWidget *widget = nullptr;
    switch (layout.kind) {
    case ControlClass::Label: {
        auto *label = new Label(client);
        // The caption at start is shown in the laid-out size, which a
        // caption set later replaces.
        label->setText(toQString(layout.text));
        label->setWordWrap(layout.wordWrap);
        widget = label;
        control = label;
        break;
    }
    case ControlClass::ComboBox: {
        auto *box = new ComboBox(client);
        box->setFieldText(toQString(layout.text));
        widget = box;
        control = box;
        break;
    }
    case ControlClass::Button: {
        auto *button = new Button(client);
        button->setText(toQString(layout.text));
        widget = button;
        control = button;
        break;
    }
    }
    widget->setObjectName(toQString(layout.name));
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    if (layout.font)
        widget->setFont(toQFont(*layout.font));
    // Shown or hidden explicitly, so that showing the window later does not
    // count as showing its controls one by one.
    widget->setVisible(layout.visible);
    if (!layout.accessibleName.empty())
        widget->setAccessibleName(toQString(layout.accessibleName));
    if (!layout.accessibleDescription.empty())
        widget->setAccessibleDescription(toQString(layout.accessibleDescription));
    if (!layout.onClick.empty()) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [&form, &window, handler = layout.onClick] {
                                 form.dispatch(handler);
                                 window.settleFocus();
                             });
    }
    return widget;
}

} // namespace

Window::Window(const FormLayout &layout, TForm &form)
{
    setObjectName(toQString(layout.name));
    setWindowTitle(toQString(layout.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ormel-48.png")));
    setFont(toQFont(layout.font));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The scroll area is only the window's frame: the focus goes to the
    // controls inside it.
    setFocusPolicy(Qt::NoFocus);
    resize(layout.clientWidth, layout.clientHeight);
    move(layout.left, layout.top);

    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("clientArea"));
    std::vector<std::pair<int, QWidget *>> tabStops;
    // Hidden controls count too: the scroll range must not change when a
    // question shows another choice box.
    QRect extent;
    for (const ControlLayout &controlLayout : layout.controls) {
        TControl *control = nullptr;
        QWidget *widget = buildControl(controlLayout, client, form, *this, control);
        m_controls.emplace(controlLayout.name, control);
        extent |= widget->geometry();
        if (controlLayout.tabOrder >= 0)
            tabStops.emplace_back(controlLayout.tabOrder, widget);
    }
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    for (const auto &[order, widget] : tabStops) {
        m_tabStops.push_back(widget);
        widget->installEventFilter(this);
    }
    setWidget(client);
}

TControl *Window::control(std::string_view name) const
{
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

bool Window::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowUnblocked:
        // Not every desktop hands the activation back to the window that a
        // closed box blocked; without it no control would have the focus, and
        // a pupil on the keyboard could not go on.
        if (isVisible() && !isMinimized())
            activateWindow();
        break;
    case QEvent::WindowActivate:
        // A click on the blocked window makes it active under some Wayland
        // compositors, and the keys would then go nowhere: the box asks for
        // the activation back (a compositor may refuse: sway, by default,
        // only marks the box urgent). X11 window managers keep it on the box
        // themselves. Qt asks for the window's own activation meanwhile: the
        // box asks last.
        if (QWidget *box = QApplication::activeModalWidget(); box && box != this)
            QMetaObject::invokeMethod(box, [box] { box->activateWindow(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent comes when a control itself is shown, not when the window
    // shows its controls with itself (all were shown or hidden explicitly).
    if (event->type() == QEvent::ShowToParent
        && std::find(m_tabStops.begin(), m_tabStops.end(), watched) != m_tabStops.end()) {
        m_lastShown = static_cast<QWidget *>(watched);
        settleSoon();
    }
    return QScrollArea::eventFilter(watched, event);
}

bool Window::focusNextPrevChild(bool next)
{
    // Qt moves the focus on to the next control in the chain as soon as the
    // focused one is hidden, before the change is over and whatever the
    // change then shows: the rule settles it once, afterwards.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused) && !focused->isVisible()) {
        settleSoon();
        return true;
    }
    return QScrollArea::focusNextPrevChild(next);
}

void Window::settleSoon()
{
    if (m_settlePending)
        return;
    m_settlePending = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_settlePending)
            settleFocus();
    }, Qt::QueuedConnection);
}

void Window::settleFocus()
{
    m_settlePending = false;
    QWidget *target = m_lastShown;
    m_lastShown = nullptr;
    if (!target || !target->isVisibleTo(this)) {
        target = nullptr;
        if (QWidget *focused = focusWidget(); focused && focused->isVisibleTo(this))
            return;
        const auto shown = std::find_if(m_tabStops.begin(), m_tabStops.end(),
                                        [this](QWidget *stop) { return stop->isVisibleTo(this); });
        if (shown != m_tabStops.end())
            target = *shown;
    }
    // In a window that is not active (a box has just closed and the desktop
    // has not yet given the window back), this only names the control that
    // takes the focus once the window is active.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void Window::closeEvent(QCloseEvent *event)
{
    // The pupil answers the open box first: the window stays until then, on
    // every desktop (X11 window managers hold the request back themselves;
    // Wayland compositors pass it on).
    if (QWidget *box = QApplication::activeModalWidget(); box && box != this) {
        event->ignore();
        box->activateWindow();
        return;
    }
    QScrollArea::closeEvent(event);
    if (event->isAccepted() && m_endsApplication)
        QCoreApplication::quit();
}

QWidget *widget(TControl *control)
{
    return dynamic_cast<QWidget *>(control);
}

} // namespace platform::qt

namespace platform {

std::unique_ptr<FormWindow> buildWindow(const FormLayout &layout, TForm &form)
{
    return std::make_unique<qt::Window>(layout, form);
}

} // namespace platform
