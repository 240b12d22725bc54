// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A box in the middle of the screen, its frame included. Qt centres a box
// on the window that it belongs to, and by the box alone, before the window
// manager has framed it, so that the frame then hangs above the middle by
// the height of its title bar. This box is placed by its outer size: with
// the frame of the windows already framed until the window manager has
// framed it, then with its own. On Wayland the compositor places windows
// itself.
//
// The box belongs to the window that it blocks, so that window managers keep
// it in front of that window, give it the keyboard when that window is
// clicked, and minimise and restore the two together. Where the desktop
// still lets the blocked window take the keyboard, the box takes it back.
class CentredBox final : public QMessageBox
{
public:
    CentredBox(const QString &title, const QString &text, QWidget *blocked)
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, blocked)
    {
        if (blocked)
            blocked->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
            if (onWayland() && focused && focused != windowHandle() && QGuiApplication::modalWindow() == windowHandle())
                QMetaObject::invokeMethod(this, &CentredBox::showAgain, Qt::QueuedConnection);
        });
    }

    ~CentredBox() override { letBlockedWindowTakeFocus(true); }

    void setVisible(bool visible) override
    {
        // The window takes the focus again before the box goes, so that the
        // window manager may give it the focus as soon as the box has gone.
        if (!visible)
            letBlockedWindowTakeFocus(true);
        QMessageBox::setVisible(visible);
        if (!visible && !m_showingAgain && m_answered)
            m_answered->quit();
    }

    // Shows the box until it is answered or closed, as exec() does, except
    // that the box hidden only to be shown again (showAgain()) stays open:
    // from Qt 6.5 on, hiding the box's window hides the box, and exec()
    // would take that for an answer.
    void run()
    {
        QEventLoop answered;
        m_answered = &answered;
        show();
        answered.exec();
        m_answered = nullptr;
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box and places it
        if (!event->spontaneous()) {
            centre(framedWindowMargins());
            letBlockedWindowTakeFocus(false);
        }
    }

    // A key already held down when the box opened (Enter on « Valider »,
    // say) repeats into the box: it must not close the box before the pupil
    // has read it. Only a new press answers.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->isAutoRepeat())
            return;
        QMessageBox::keyPressEvent(event);
    }

    bool event(QEvent *event) override
    {
        // Once active, the box has been framed: its own frame may differ
        // from that of the other windows (no resize handle, say). Until the
        // window manager has put the frame in place, Qt may find it with
        // negative sides (kwin, now and then): that is no frame yet.
        if (event->type() == QEvent::WindowActivate && windowHandle()) {
            const QMargins own = windowHandle()->frameMargins();
            const bool framed = own.left() >= 0 && own.top() >= 0 && own.right() >= 0 && own.bottom() >= 0;
            if (framed && !own.isNull() && own != m_frame)
                centre(own);
        }
        return QMessageBox::event(event);
    }

    // Sees the blocked window's events before the window does, and the
    // box's buttons' keys before the buttons do.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parentWidget() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return true; // a key held down from before, as above
        // While the box shows itself again, the window stays blocked.
        if (m_showingAgain && watched == parentWidget()
            && (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked))
            return true;
        if (watched == parentWidget() && event->type() == QEvent::WindowStateChange)
            comeBackSoonIfMinimisedAlone();
        return QMessageBox::eventFilter(watched, event);
    }

    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            comeBackSoonIfMinimisedAlone();
    }

private:
    // On X11 Qt asks the window manager to activate any window that is
    // clicked, a blocked one too, and kwin grants it over the box that it
    // has just given the click to. A window that takes no focus is never
    // asked for: the blocked window takes none while the box is open.
    void letBlockedWindowTakeFocus(bool takes)
    {
        QWidget *blocked = parentWidget();
        if (blocked && blocked->windowHandle() && QGuiApplication::platformName() == QLatin1String("xcb"))
            blocked->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    }

    // Some window managers minimise the box and its window together and
    // restore them together; others (metacity) minimise the box alone, and
    // then nothing brings it back: a click on the window gives the box the
    // activation, which a minimised window does not take. A box minimised
    // alone, or left minimised when its window is restored, comes back.
    void comeBackSoonIfMinimisedAlone()
    {
        QMetaObject::invokeMethod(this, [this] {
            const QWidget *blocked = parentWidget();
            if (isVisible() && isMinimized() && blocked && !blocked->isMinimized()) {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                activateWindow();
            }
        }, Qt::QueuedConnection);
    }

    // A Wayland compositor may give the keyboard to the blocked window when
    // it is clicked and refuse the box the activation that it then asks for
    // (sway, by default, only marks the box urgent), but it gives the
    // keyboard to a window that appears: the box shows itself again, at once
    // and in front. The window beneath stays blocked meanwhile, so that it
    // does not ask for the activation itself.
    void showAgain()
    {
        QWindow *window = windowHandle();
        if (!window || !isVisible() || QGuiApplication::modalWindow() != window
            || QGuiApplication::focusWindow() == window)
            return;
        m_showingAgain = true;
        // Through the box's window: Qt before 6.5 closes a box hidden itself.
        window->setVisible(false);
        window->setVisible(true);
        m_showingAgain = false;
    }

    // The frame that the window manager gives the windows it has framed.
    QMargins framedWindowMargins() const
    {
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (top != this && top->isVisible() && top->windowHandle()) {
                const QMargins margins = top->windowHandle()->frameMargins();
                if (!margins.isNull())
                    return margins;
            }
        }
        return {};
    }

    void centre(const QMargins &frame)
    {
        m_frame = frame;
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QSize outer = size().grownBy(frame);
        const QPoint outerTopLeft(area.x() + (area.width() - outer.width()) / 2,
                                  area.y() + (area.height() - outer.height()) / 2);
        setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size()));
    }

    QMargins m_frame;
    bool m_showingAgain = false;
    QEventLoop *m_answered = nullptr;
};

// The program's main window, which the box blocks, on a desktop with a
// window manager or a compositor: it is for them that the box belongs to the
// window. Qt's platform without a screen (offscreen) would leave the window
// active rather than the box.
QWidget *mainWindow()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !onWayland())
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->windowType() == Qt::Window && window->isVisible();
    });
    return found == windows.end() ? nullptr : *found;
}
#if __has_include(<xcb/xcb.h>)
// On X11 a key held down repeats as a release and a press with the same time
// stamp. Qt flags the pair as a repeat only when the press has already come
// in as it handles the release, which a program idle in its event loop may
// not have; and a screen reader's bridge hands every key on later, without
// its time stamp. So the X server's own events tell, before Qt or the bridge
// see them: while the box is open, a repeated press goes nowhere.
class XServerRepeats final : public QAbstractNativeEventFilter
{
public:
    XServerRepeats() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XServerRepeats() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    XServerRepeats(const XServerRepeats &) = delete;
    XServerRepeats &operator=(const XServerRepeats &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *key = static_cast<const xcb_key_press_event_t *>(message);
        switch (key->response_type & 0x7f) {
        case XCB_KEY_RELEASE:
            m_lastRelease = {key->detail, key->time};
            return false;
        case XCB_KEY_PRESS:
            return m_lastRelease == std::pair{key->detail, key->time};
        default:
            return false;
        }
    }

private:
    std::pair<xcb_keycode_t, xcb_timestamp_t> m_lastRelease{0, 0};
};
#else
struct XServerRepeats
{
};
#endif

} // namespace

void showMessageBox(const QString &title, const QString &text)
{
    // The box belongs to the main window, but opens in the middle of the
    // screen, not of the window.
    CentredBox box(title, text, mainWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    for (QAbstractButton *button : box.buttons())
        button->installEventFilter(&box);
    const XServerRepeats repeats;
    box.run();
}

} // namespace platform::qt
