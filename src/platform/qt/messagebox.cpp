// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include "platform/frontend.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QShowEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

// What the box does with the pupil's presses, for whoever drives the program
// from outside and needs to know (QT_LOGGING_RULES="ormel.messagebox.debug=true").
Q_LOGGING_CATEGORY(boxPresses, "ormel.messagebox", QtWarningMsg)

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
        m_answering.setSingleShot(true);
        m_answering.setTimerType(Qt::PreciseTimer);
        connect(&m_answering, &QTimer::timeout, this, &CentredBox::sayWhenAnswering);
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

    // Whether a press that begins now answers the box: not before the pupil
    // has had the time to see it (platform::pressAnswersMessageBox).
    bool answersNow() const
    {
        using std::chrono::milliseconds;
        return m_opened.isValid()
            && platform::pressAnswersMessageBox(milliseconds(m_opened.elapsed()),
                                                milliseconds(QApplication::doubleClickInterval()));
    }

    // A press that came too early, or from a key held down since before the
    // box: counted, for the tests to see that one came.
    void refuse()
    {
        setProperty("refusedPresses", property("refusedPresses").toInt() + 1);
        qCDebug(boxPresses, "window %llu refused a press", static_cast<unsigned long long>(winId()));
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
            // Shown again (showAgain()), it is the same box, open since.
            if (!m_opened.isValid()) {
                m_opened.start();
                m_answering.start(QApplication::doubleClickInterval());
            }
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (refuses(event))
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
    // box's buttons' keys and clicks before the buttons do.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parentWidget() && refuses(event))
            return true;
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
    // A press that would close the box, which the box takes only once the
    // pupil has had the time to see it (answersNow()): not Enter tapped twice
    // on « Valider », nor the second half of a double click on the last
    // verdict's OK, which lands on the score's box, nor a key held down since
    // before the box opened, whose auto-repeat goes on into it.
    bool refuses(QEvent *event)
    {
        bool heldFromBefore = false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Space:
                heldFromBefore = key->isAutoRepeat();
                break;
            default:
                return false;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        if (!heldFromBefore && answersNow())
            return false;
        refuse();
        return true;
    }

    // Once a press would answer, the box says so to whoever drives it (the
    // tests), who then need not guess when to press.
    void sayWhenAnswering()
    {
        if (answersNow()) {
            setProperty("answering", true);
            qCDebug(boxPresses, "window %llu answering", static_cast<unsigned long long>(winId()));
        } else
            m_answering.start(1);
    }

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
    QElapsedTimer m_opened;
    QTimer m_answering;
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
//
// A press that comes too early (CentredBox::answersNow()) goes nowhere
// either: a key, wherever it is sent (the X server may still give it to the
// blocked window, which Qt then drops unseen, as the box is being mapped), or
// the mouse's button on the box.
class XServerPresses final : public QAbstractNativeEventFilter
{
public:
    explicit XServerPresses(CentredBox &box)
        : m_box(box)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XServerPresses() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    XServerPresses(const XServerPresses &) = delete;
    XServerPresses &operator=(const XServerPresses &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_box.isVisible())
            return false;
        // Key and button events share their layout.
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        switch (press->response_type & 0x7f) {
        case XCB_KEY_RELEASE:
            m_lastRelease = {press->detail, press->time};
            return false;
        case XCB_KEY_PRESS:
            return refused(m_lastRelease == std::pair{press->detail, press->time});
        case XCB_BUTTON_PRESS:
            return press->event == m_box.winId() && refused(false);
        default:
            return false;
        }
    }

private:
    bool refused(bool heldFromBefore)
    {
        if (!heldFromBefore && m_box.answersNow())
            return false;
        m_box.refuse();
        return true;
    }

    CentredBox &m_box;
    std::pair<xcb_keycode_t, xcb_timestamp_t> m_lastRelease{0, 0};
};
#else
struct XServerPresses
{
    explicit XServerPresses(CentredBox &) {}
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
    const XServerPresses presses(box);
    box.run();
}

} // namespace platform::qt
