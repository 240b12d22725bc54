// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::mt19937_64 &source()
{
    static std::mt19937_64 generator;
    return generator;
}

} // namespace

void randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    setRandomSeed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void setRandomSeed(std::uint64_t seed)
{
    source().seed(seed);
}

int random(int range)
{
    // uniform_int_distribution rejects the generator's surplus values itself,
    // so every number of the range stays equally likely.
    std::uniform_int_distribution<int> draw(0, range - 1);
    return draw(source());
}

} // namespace platform
