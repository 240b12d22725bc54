// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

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
    // has read it. Only a new press answers. The box watches the keys of the
    // whole application, ahead of the filters installed before it (a screen
    // reader's bridge among them, which hands each key on later without its
    // time stamp), and keeps the repeats from all of them.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (repeatsHeldKey(watched, event))
            return true;
        return QMessageBox::eventFilter(watched, event);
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
    // Whether a key press in the box only repeats a key held down, noting
    // each release on the way. On X11 a key held down repeats as a release
    // and a press with the same time stamp; Qt flags the pair as a repeat
    // only when the press has already come in as it handles the release,
    // which a program idle in its event loop may not have.
    bool repeatsHeldKey(const QObject *receiver, const QEvent *event)
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *widget = qobject_cast<const QWidget *>(receiver);
        if (!widget || widget->window() != this)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        // A key handed on again, or made by a program: only its flag tells.
        if (key->timestamp() == 0)
            return event->type() == QEvent::KeyPress && key->isAutoRepeat();
        const std::pair stamp{key->key(), key->timestamp()};
        if (event->type() == QEvent::KeyRelease) {
            m_lastRelease = stamp;
            return false;
        }
        return key->isAutoRepeat() || stamp == m_lastRelease;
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
    // The key last released in the box, and when.
    std::pair<int, quint64> m_lastRelease{Qt::Key_unknown, 0};
};

} // namespace

void showMessageBox(const QString &title, const QString &text)
{
    // No parent: the box opens in the middle of the screen, not of the window.
    CentredBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    QCoreApplication::instance()->installEventFilter(&box);
    box.exec();
}

} // namespace platform::qt
