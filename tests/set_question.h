// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Sets the quiz's question as a draw of (kind, n) would, without drawing:
// the one place where the tests of every edition know what a draw leaves.
#pragma once

#include "quiz/jeu.h"

#include <cstdint>

inline void setQuestion(int kind, int n)
{
    sorte = static_cast<std::int16_t>(kind);
    valeur = static_cast<std::int16_t>(n);
    valeurDouble = static_cast<std::int16_t>(2 * n);
    valeurCarre = static_cast<std::int16_t>(n * n);
}
