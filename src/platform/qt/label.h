// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A label on Qt: it never takes the keyboard focus and takes the size of its
// caption, growing to the right from where it stands.
#pragma once

#include <QLabel>

namespace platform::qt {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
};

} // namespace platform::qt
