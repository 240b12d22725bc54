// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

// A box in the middle of the screen, its frame included. Qt centres a box
// without a parent by the box alone, before the window manager has framed
// it, so that the frame then hangs above the middle by the height of its
// title bar. This box is placed by its outer size: with the frame of the
// windows already framed until the window manager has framed it, then with
// its own. On Wayland the compositor places windows itself.
class CentredBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box and places it
        if (!event->spontaneous())
            centre(framedWindowMargins());
    }

    // A key already held down when the box opened (Enter on « Valider »,
    // say) repeats into the box: it must not close the box before the pupil
    // has read it. Only a new press answers.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return true;
        return QMessageBox::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->isAutoRepeat())
            return;
        QMessageBox::keyPressEvent(event);
    }

    bool event(QEvent *event) override
    {
        // Once active, the box has been framed: its own frame may differ
        // from that of the other windows (no resize handle, say).
        if (event->type() == QEvent::WindowActivate && windowHandle()) {
            const QMargins own = windowHandle()->frameMargins();
            if (!own.isNull() && own != m_frame)
                centre(own);
        }
        return QMessageBox::event(event);
    }

private:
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
};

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
    // No parent: the box opens in the middle of the screen, not of the window.
    CentredBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    for (QAbstractButton *button : box.buttons())
        button->installEventFilter(&box);
    const XServerRepeats repeats;
    box.exec();
}

} // namespace platform::qt
