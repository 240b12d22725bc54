// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A fault in the program itself (a layout that names a handler the window
// does not have): found at start, said plainly, and the program stops there
// rather than run with a button that does nothing.
#pragma once

#include "strings.h"

namespace platform {

[[noreturn]] void fail(const String &why);

} // namespace platform
