// Fonts in the layout are given by the pixel height of their characters, so
// that the window keeps its proportions whatever the screen's resolution: Qt
// turns logical pixels into device pixels on a high-density screen.
#pragma once

#include <QWidget>

namespace platform {

inline int fontPixelSize(const QWidget *widget)
{
    return widget->font().pixelSize();
}

inline void setFontPixelSize(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace platform
