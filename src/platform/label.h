// A line of text painted on the window. It never takes the keyboard focus and
// takes the size of its caption, growing to the right from where it stands.
#pragma once

#include "strings.h"

#include <QLabel>

namespace platform {

class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit TLabel(QWidget *parent = nullptr);

    String caption() const { return text(); }
    void setCaption(const String &caption);

    bool visible() const { return !isHidden(); }

    int fontPixelSize() const;
    void setFontPixelSize(int pixels);
};

} // namespace platform
