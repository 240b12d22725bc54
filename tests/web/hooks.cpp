// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests reach from a script, as the desktop tests reach the
// quiz from C++. Linked only into the test build of the site (site-test/):
// the site that pupils get exports none of it.
#include "../set_question.h"

#include "platform/random.h"
#include "quiz/jeu.h"

#include <emscripten.h>

// Seeds the generator, so that a test can replay a series.
extern "C" EMSCRIPTEN_KEEPALIVE void ormel_set_random_seed(double seed)
{
    platform::setRandomSeed(static_cast<std::uint64_t>(seed));
}

// Puts the question (kind, n) on the window, as a series does after its draw.
extern "C" EMSCRIPTEN_KEEPALIVE void ormel_put_question(int kind, int n)
{
    effacer();
    setQuestion(kind, n);
    afficher();
}
