// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A label on Qt: it never takes the keyboard focus and takes the size of its
// caption, growing to the right from where it stands.
#pragma once

#include "platform/controls.h"

#include <QLabel>

namespace platform::qt {

class Label : public QLabel, public TLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    bool visible() const override { return !isHidden(); }
    void setVisible(bool visible) override { QLabel::setVisible(visible); }

    String caption() const override { return text().toStdString(); }
    void setCaption(const String &caption) override;
};

} // namespace platform::qt
