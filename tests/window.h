// The main window as the tests open it, and a way to put a chosen question on
// it.
#pragma once

#include "quiz/jeu.h"

#include <QCoreApplication>
#include <QTest>

// Creates the window as the program does (FormCreate runs) and shows it.
[[nodiscard]] inline bool openMainWindow()
{
    platform::createForm(Form1);
    Form1->show();
    return QTest::qWaitForWindowExposed(Form1);
}

inline void closeMainWindow()
{
    delete Form1;
    Form1 = nullptr;
}

// Puts the question (kind, n) on the window, as a series does after its draw,
// and lets the window settle as it does between two clicks.
inline void putQuestion(int kind, int n)
{
    effacer();
    sorte = static_cast<std::int16_t>(kind);
    valeur = static_cast<std::int16_t>(n);
    valeurDouble = static_cast<std::int16_t>(2 * n);
    valeurCarre = static_cast<std::int16_t>(n * n);
    afficher();
    QCoreApplication::processEvents();
}

inline platform::TComboBox *boxOfGroup(int group)
{
    return group == 1 ? Form1->rep1 : group == 2 ? Form1->rep2 : Form1->rep3;
}

// The choice box shown, or none.
inline platform::TComboBox *shownBox()
{
    for (platform::TComboBox *box : {Form1->rep1, Form1->rep2, Form1->rep3})
        if (box->isVisible())
            return box;
    return nullptr;
}
