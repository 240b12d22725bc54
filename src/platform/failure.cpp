// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "failure.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void fail(const String &why)
{
    std::fprintf(stderr, "ormel : erreur dans le programme : %s\n", why.c_str());
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace platform
