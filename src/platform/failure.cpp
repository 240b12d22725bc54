// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "failure.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

void fail(const String &why)
{
    // Written straight to the descriptor, not through stdio: the page's
    // code would otherwise carry stdio's buffers and formatting for this one
    // line, and an exit right after needs nothing flushed.
    const String line = "ormel : erreur dans le programme : " + why + "\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
    std::exit(EXIT_FAILURE);
}

} // namespace platform
