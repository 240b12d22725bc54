// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "label.h"

#include <algorithm>

namespace platform::qt {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString &text)
{
    setText(text);
    // A wrapped label keeps its width; any other one fits its text, the
    // italic overhang of its last letter included.
    if (wordWrap())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int width = text.isEmpty()
        ? 0
        : std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    resize(width, metrics.height());
}

LabelView::LabelView(QWidget *client, const ControlLayout &layout)
    : View(new Label(client))
{
    label()->setText(toQString(layout.text));
    label()->setWordWrap(layout.wordWrap);
}

void LabelView::setCaption(const String &caption)
{
    label()->setCaption(toQString(caption));
}

} // namespace platform::qt
