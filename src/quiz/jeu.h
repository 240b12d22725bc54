// The quiz: the twelve expressions, the question and the series, the routines
// that put a question on the window and judge the answer, and the window's
// class with its handlers.
#pragma once

#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/strings.h"
#include "ui_jeu.h"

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

// The main window. Its controls and the binding of their events to the
// handlers below are laid out in jeu.ui.
class TForm1 : public platform::TForm, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

public slots:
    void FormCreate();
    void NouveauClick();
    void validClick();
    void aideClick();
};

extern TForm1 *Form1;

void tirer();     // draws a new question
void effacer();   // clears the window before a question
void afficher();  // shows the question just drawn
void suivante();  // clears, draws and shows the next question
void avancer();   // next question, or the end of the series after the tenth
void terminer();  // shows the score and gets ready for a new series
