// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "control.h"

namespace platform::qt {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString toQString(const String &text)
{
    return QString::fromStdString(text);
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

QWidget *widget(const ControlView &view)
{
    return static_cast<const View &>(view).widget();
}

} // namespace platform::qt
