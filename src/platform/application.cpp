// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "application.h"

namespace platform {

TApplication::TApplication(char *programPath)
{
    frontEnd().start(programPath);
}

TApplication::~TApplication()
{
    // Members are destroyed only after this body, so the forms are cleared by hand before the
    // front end stops.
    m_forms.clear();
    frontEnd().stop();
}

int TApplication::run()
{
    if (m_forms.empty())
        return 0;
    TForm &main = *m_forms.front();
    main.show();
    if (const auto status = frontEnd().run(main.window()))
        return *status;
    // The front end's event loop goes on after main has returned: the windows
    // go on with it, kept here, and the program never ends on its own.
    static std::vector<std::unique_ptr<TForm>> keptForms;
    keptForms = std::move(m_forms);
    return 0;
}

} // namespace platform
