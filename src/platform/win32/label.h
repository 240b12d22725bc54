// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A label on Win32: a STATIC control, which never takes the focus. Once a
// caption is set, a label without word wrap takes the caption's size,
// growing to the right from where it stands.
#pragma once

#include "control.h"

namespace platform::win32 {

class LabelView final : public View
{
public:
    LabelView(Window &window, const ControlLayout &layout);

    void setCaption(const String &caption) override;
    void place() override;

private:
    SIZE captionSize() const;

    // Until a caption is set, the label keeps the layout's size.
    bool m_fitsCaption = false;
};

} // namespace platform::win32
