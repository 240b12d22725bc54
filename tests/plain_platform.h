// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the toolkit-free platform lets a test read.
#pragma once

#include "platform/strings.h"

#include <vector>

namespace plain {

// Every message shown so far, in order; each one was closed at once.
extern std::vector<platform::String> messages;

} // namespace plain
