// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "button.h"
#include "combobox.h"
#include "label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QScreen>

namespace platform::qt {

Window::Window(const FormLayout &layout, WindowEvents &events)
    : m_layout(layout)
    , m_events(events)
    , m_client(new QWidget)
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
    m_client->setObjectName(QStringLiteral("clientArea"));
    setWidget(m_client);
}

std::unique_ptr<ControlView> Window::addControl(const ControlLayout &layout, ControlEvents &events)
{
    std::unique_ptr<View> view;
    switch (layout.kind) {
    case ControlClass::Label:
        view = std::make_unique<LabelView>(m_client, layout);
        break;
    case ControlClass::ComboBox:
        view = std::make_unique<ComboBoxView>(m_client, layout, events);
        break;
    case ControlClass::Button:
        view = std::make_unique<ButtonView>(m_client, layout, events);
        break;
    }
    QWidget *const widget = view->widget();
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
    // Hidden controls count too: the scroll range must not change when a
    // question shows another choice box.
    m_client->setMinimumSize(m_client->minimumSize().expandedTo(
        QSize(widget->geometry().right() + 1, widget->geometry().bottom() + 1)));
    return view;
}

void Window::show()
{
    // The layout's place, unless the window would not fit on the screen there
    // (a dense screen makes it larger).
    // The window manager's frame is not known before it has framed the
    // window: the layout's stands in for it. Qt's headless platform draws none.
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    Rect place{m_layout.left, m_layout.top,
               m_layout.clientWidth + (framed ? m_layout.frameLeft + m_layout.frameRight : 0),
               m_layout.clientHeight + (framed ? m_layout.frameTop + m_layout.frameBottom : 0)};
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        place = placeOnScreen(place, {area.x(), area.y(), area.width(), area.height()});
    }
    move(place.left, place.top);
    QScrollArea::show();
}

void Window::settleSoon()
{
    if (m_settlePending)
        return;
    m_settlePending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_settlePending = false;
        m_events.settle();
    }, Qt::QueuedConnection);
}

bool Window::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowUnblocked:
        // Not every desktop hands the activation back to the window that a
        // closed box blocked; without it no control would have the focus, and
        // a pupil on the keyboard could not go on. Asked once the handler has
        // had its turn: when it opens another box at once (the score after
        // the last verdict), that box is the one to be active, and a screen
        // reader must hear it rather than the window flashing by.
        QMetaObject::invokeMethod(this, [this] {
            if (isVisible() && !isMinimized() && !QApplication::activeModalWidget())
                activateWindow();
        }, Qt::QueuedConnection);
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

bool Window::focusNextPrevChild(bool next)
{
    // Qt moves the focus on to the next control in the chain as soon as the
    // focused one is hidden, before the change is over and whatever the
    // change then shows: the platform settles it once, afterwards.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused) && !focused->isVisible()) {
        settleSoon();
        return true;
    }
    // Tab, Shift+Tab, or an arrow key on a button.
    if (const ControlView *view = m_events.tabbed(next)) {
        QWidget *const control = qt::widget(*view);
        control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        ensureWidgetVisible(control);
    }
    return true;
}

void Window::closeEvent(QCloseEvent *event)
{
    // The platform refuses while a box is open, on every desktop (X11 window
    // managers hold the request back themselves; Wayland compositors pass it
    // on): the pupil answers the box first.
    if (!m_events.closeRequested()) {
        event->ignore();
        if (QWidget *box = QApplication::activeModalWidget(); box && box != this)
            box->activateWindow();
        return;
    }
    QScrollArea::closeEvent(event);
    if (event->isAccepted() && m_endsApplication)
        QCoreApplication::quit();
}

} // namespace platform::qt
