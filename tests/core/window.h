// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The program's main window for one test, on the front end the tests are
// linked with, and the quiz's question put on it.
#pragma once

#include "../set_question.h"
#include "pupil.h"

#include "quiz/jeu.h"

namespace quiz {

// The main window, built and shown as the program does it, no message seen
// yet; the pupil does nothing while a box is open, unless the test says.
struct Window
{
    Window()
    {
        platform::buildForm(Form1);
        Form1->show();
        pupil::forgetMessages();
    }
    ~Window()
    {
        delete Form1;
        Form1 = nullptr;
        pupil::whileMessageOpen(nullptr);
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
};

inline platform::TComboBox *boxOfGroup(int group)
{
    return group == 1 ? Form1->rep1 : group == 2 ? Form1->rep2 : Form1->rep3;
}

// The choice box shown, or none.
inline platform::TComboBox *shownBox()
{
    for (int group = 1; group <= 3; ++group)
        if (boxOfGroup(group)->visible())
            return boxOfGroup(group);
    return nullptr;
}

// Puts the question (kind, n) up as a series does after its draw, and lets
// the front end settle.
inline void putQuestion(int kind, int n)
{
    effacer();
    setQuestion(kind, n);
    afficher();
    pupil::settle();
}

} // namespace quiz
