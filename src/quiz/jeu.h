// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The quiz: the twelve expressions, the question and the series, the routines
// that put a question on the window and judge the answer, and the window's
// class with its handlers.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/strings.h"

#include <array>
#include <cstdint>

using platform::String;

// The expressions of the four relations, indexed by the question's kind, 1 to
// 12; there is no entry 0. Kinds 1-4 are answered in rep1, 5-8 in rep2 and
// 9-12 in rep3.
struct ExpressionTable
{
    static constexpr int first = 1;
    static constexpr int last = 12;

    const String &operator[](int kind) const { return texts.at(kind - first); }

    std::array<String, last> texts;
};

extern const ExpressionTable expressions;

// The current question, written only by tirer(): its kind, its number n, 2n
// and n squared.
extern std::int16_t sorte;
extern std::int16_t valeur;
extern std::int16_t valeurDouble;
extern std::int16_t valeurCarre;

// The series: the number of the current question (1 to 10, then 11) and the
// right answers so far.
extern std::int16_t numero;
extern std::int16_t score;

// The main window. Its controls, and the binding of their events to the
// handlers below by name, are laid out in jeu_layout.cpp.
class TForm1 : public platform::TForm
{
public:
    static const platform::FormLayout layout;

    TForm1();

    void FormCreate();
    void NouveauClick();
    void validClick();
    void aideClick();

    platform::TLabel *const nombre1;
    platform::TLabel *const nombre2;
    platform::TLabel *const nombre3;
    platform::TLabel *const nombre4;
    platform::TLabel *const est;
    platform::TLabel *const Label1;
    platform::TComboBox *const rep1;
    platform::TComboBox *const rep2;
    platform::TButton *const valid;
    platform::TButton *const Nouveau;
    platform::TButton *const aide;
    platform::TComboBox *const rep3;
};

extern TForm1 *Form1;

void tirer();     // draws a new question
void effacer();   // clears the window before a question
void afficher();  // shows the question just drawn
void suivante();  // clears, draws and shows the next question
void avancer();   // next question, or the end of the series after the tenth
void terminer();  // shows the score and gets ready for a new series
