// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A choice box on Win32: a drop-down COMBOBOX with an edit field, wide
// enough for its longest entry. It reports
// to the platform each change the pupil makes to its field, an entry chosen
// from its list, and Enter and Esc in its closed field; it adds, after the
// pupil's own letters, the end that the platform offers (see
// platform::TComboBox).
#pragma once

#include "control.h"

#include <string>

namespace platform::win32 {

class ComboBoxView final : public View
{
public:
    ComboBoxView(Window &window, const ControlLayout &layout, ControlEvents &events);

    void place() override;
    void notified(WORD code) override;
    bool pressed(Key key, bool repeated) override;
    void tabbedInto() override;

    String text() const override;
    void setText(const String &text) override;
    void appendItem(const String &item) override;
    void setDescription(const String &description) override;

private:
    void fitClosedHeight();
    int closedHeight() const;
    void fitWidth();
    int longestEntryWidth() const;
    std::wstring item(LRESULT index) const;
    bool listOpen() const;
    void edited();
    void chosen();

    ControlEvents &m_events;
    HWND m_field = nullptr;
    // While the offered end goes in: the box's own change, not the pupil's.
    bool m_completing = false;
};

} // namespace platform::win32
