// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "platform/application.h"

#include <emscripten.h>

namespace platform {

// The browser runs the page: there is nothing to start.
struct TApplication::Toolkit
{
};

TApplication::TApplication(char *)
    : m_toolkit(std::make_unique<Toolkit>())
{
}

TApplication::~TApplication() = default;

// The page's manifest gives the program its identity.
void TApplication::initialize()
{
}

int TApplication::run()
{
    if (!m_forms.empty())
        m_forms.front()->show();
    // The browser's own event loop handles the pupil's input from here. main()
    // must not return through the application, which would take the window
    // with it: the program stays alive, with its state, as long as the page.
    emscripten_exit_with_live_runtime();
    return 0;
}

} // namespace platform
