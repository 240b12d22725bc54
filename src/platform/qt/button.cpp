// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "button.h"

namespace platform::qt {

Button::Button(QWidget *parent, ControlEvents &events)
    : QPushButton(parent)
{
    // Outside a dialog Qt leaves this off, and Enter would not press the focused button.
    setAutoDefault(true);
    // The handler keeps a reference, so events must outlive the button.
    connect(this, &QAbstractButton::clicked, this, [&events] { events.clicked(); });
}

ButtonView::ButtonView(QWidget *client, const ControlLayout &layout, ControlEvents &events)
    : View(new Button(client, events))
{
    static_cast<Button *>(widget())->setText(toQString(layout.text));
}

} // namespace platform::qt
