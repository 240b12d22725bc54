// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QScreen>
#include <QWindow>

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
    box.exec();
}

} // namespace platform::qt
