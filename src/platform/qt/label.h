// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A label on Qt: it never takes the keyboard focus and takes the size of its
// caption, growing to the right from where it stands.
#pragma once

#include "control.h"

#include <QLabel>

namespace platform::qt {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
};

class LabelView final : public View
{
public:
    // The caption at start is shown in the laid-out size, which a caption
    // set later replaces.
    LabelView(QWidget *client, const ControlLayout &layout);

    void setCaption(const String &caption) override;

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

} // namespace platform::qt
