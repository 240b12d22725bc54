// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The program's one pseudo-random source.
#pragma once

#include <cstdint>

namespace platform {

// Seeds the source from the time of day; the program does this once at start.
void randomize();

// Seeds the source with a fixed value, so that a test can replay a run.
void setRandomSeed(std::uint64_t seed);

// A whole number drawn uniformly from 0 to range - 1 (range must be positive).
int random(int range);

} // namespace platform
