#include "form.h"

#include "fontsize.h"

#include <QEvent>
#include <QRect>

namespace platform {

TForm::TForm(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The scroll area is only the window's frame: the focus goes to the
    // controls inside it.
    setFocusPolicy(Qt::NoFocus);
}

void TForm::setDesignedPosition(QPoint position)
{
    m_designedPosition = position;
    move(position);
}

int TForm::fontPixelSize() const
{
    return platform::fontPixelSize(this);
}

void TForm::setFontPixelSize(int pixels)
{
    platform::setFontPixelSize(this, pixels);
}

bool TForm::event(QEvent *event)
{
    // Not every desktop hands the activation back to the window that a closed
    // box blocked; without it no control would have the focus, and a pupil
    // on the keyboard could not go on.
    if (event->type() == QEvent::WindowUnblocked && isVisible() && !isMinimized())
        activateWindow();
    return QScrollArea::event(event);
}

void TForm::create()
{
    if (QWidget *client = widget()) {
        // Hidden controls count too: the scroll range must not change when a
        // question shows another choice box.
        QRect extent;
        for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            extent |= control->geometry();
        client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    }
    emit created();
}

} // namespace platform
