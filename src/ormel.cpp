// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// ORMEL: fill in the relation between two numbers (le double, la moitié, la
// racine carrée, le carré), ten questions a series.
#include "platform/application.h"
#include "quiz/jeu.h"

int main(int, char *argv[])
{
    platform::TApplication application(argv[0]);
    application.initialize();
    application.createForm(Form1);
    return application.run();
}
