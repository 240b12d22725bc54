#include "label.h"

#include "fontsize.h"

#include <algorithm>

namespace platform {

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

void TLabel::setCaption(const String &caption)
{
    setText(caption);
    // A wrapped label keeps its width; any other one fits its text, the
    // italic overhang of its last letter included.
    if (wordWrap())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int width = caption.isEmpty()
        ? 0
        : std::max(metrics.horizontalAdvance(caption), metrics.boundingRect(caption).right() + 1);
    resize(width, metrics.height());
}

int TLabel::fontPixelSize() const
{
    return platform::fontPixelSize(this);
}

void TLabel::setFontPixelSize(int pixels)
{
    platform::setFontPixelSize(this, pixels);
}

} // namespace platform
