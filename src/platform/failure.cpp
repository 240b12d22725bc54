// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "failure.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void fail(const String &why)
{
    // Plain output, not printf's: the page's code would carry printf's
    // formatting for this one line.
    std::fputs(("ormel : erreur dans le programme : " + why + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace platform
