// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The program's window in the web page.
#pragma once

#include "platform/frontend.h"

namespace platform::web {

class Window final : public WindowView
{
public:
    Window(const FormLayout &layout, WindowEvents &events);
    ~Window() override;

    std::unique_ptr<ControlView> addControl(const ControlLayout &layout, ControlEvents &events) override;
    void show() override;
    void settleSoon() override;

private:
    const FormLayout &m_layout;
};

} // namespace platform::web
