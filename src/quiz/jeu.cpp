// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "jeu.h"

#include "platform/messagebox.h"
#include "platform/random.h"

using platform::intToStr;
using platform::showMessage;

const ExpressionTable expressions{{
    // Group 1: number, expression, number.
    "est le double de",
    "est la moitié de",
    "est la racine carrée de",
    "est le carré de",
    // Group 2: number, expression, number.
    "a pour double",
    "a pour moitié",
    "a pour racine carrée",
    "a pour carré",
    // Group 3: expression, number, "est", number. The half comes first here.
    "La moitié de",
    "Le double de",
    "La racine carrée de",
    "Le carré de",
}};

std::int16_t sorte = 0;
std::int16_t valeur = 0;
std::int16_t valeurDouble = 0;
std::int16_t valeurCarre = 0;

std::int16_t numero = 0;
std::int16_t score = 0;

TForm1 *Form1 = nullptr;

TForm1::TForm1()
    : TForm(layout, {
          {"FormCreate", published(&TForm1::FormCreate)},
          {"NouveauClick", published(&TForm1::NouveauClick)},
          {"validClick", published(&TForm1::validClick)},
          {"aideClick", published(&TForm1::aideClick)},
      })
    , nombre1(control<platform::TLabel>("nombre1"))
    , nombre2(control<platform::TLabel>("nombre2"))
    , nombre3(control<platform::TLabel>("nombre3"))
    , nombre4(control<platform::TLabel>("nombre4"))
    , est(control<platform::TLabel>("est"))
    , Label1(control<platform::TLabel>("Label1"))
    , rep1(control<platform::TComboBox>("rep1"))
    , rep2(control<platform::TComboBox>("rep2"))
    , valid(control<platform::TButton>("valid"))
    , Nouveau(control<platform::TButton>("Nouveau"))
    , aide(control<platform::TButton>("aide"))
    , rep3(control<platform::TComboBox>("rep3"))
{
}

void TForm1::FormCreate()
{
    platform::randomize();
    for (int i = 1; i <= 4; ++i) {
        rep1->appendItem(expressions[i]);
        rep2->appendItem(expressions[i + 4]);
        rep3->appendItem(expressions[i + 8]);
    }
}

void tirer()
{
    sorte = static_cast<std::int16_t>(platform::random(12) + 1);
    // A refused number is drawn again from the same range, so every allowed
    // number of the kind stays equally likely. The refused ones would make a
    // second expression of the box true as well: 0 fits them all, 2 and 4 are
    // both double and square, 1 is its own square.
    if (sorte == 3 || sorte == 7 || sorte == 11) {
        do
            valeur = static_cast<std::int16_t>(platform::random(20) + 1);
        while (valeur <= 2);
    } else {
        do
            valeur = static_cast<std::int16_t>(20 - (platform::random(40) + 1));
        while (valeur == 2 || (valeur == 1 && sorte % 4 == 0) || valeur == 0);
    }
    valeurDouble = static_cast<std::int16_t>(2 * valeur);
    valeurCarre = static_cast<std::int16_t>(valeur * valeur);
}

void effacer()
{
    Form1->rep1->setVisible(false);
    Form1->rep2->setVisible(false);
    Form1->rep3->setVisible(false);
    Form1->rep1->setText(String());
    Form1->rep2->setText(String());
    Form1->rep3->setText(String());
    Form1->nombre1->setCaption(String());
    Form1->nombre2->setCaption(String());
    Form1->nombre3->setCaption(String());
    Form1->nombre4->setCaption(String());
    Form1->est->setVisible(false);
    Form1->valid->setVisible(true);
    Form1->Nouveau->setVisible(false);
}

void afficher()
{
    // The choice boxes of the three groups share a place on the window, so
    // only the question's own box is shown and the others' numbers stay empty.
    if (sorte < 5) {
        Form1->rep1->setVisible(true);
    } else if (sorte < 9) {
        Form1->rep2->setVisible(true);
    } else {
        Form1->rep3->setVisible(true);
        Form1->est->setVisible(true);
    }

    // Groups 1 and 2 read: nombre1, expression, nombre2.
    // Group 3 reads: expression, nombre3, "est", nombre4.
    switch (sorte) {
    case 2: case 3: case 5: case 8:
        Form1->nombre1->setCaption(intToStr(valeur));
        break;
    case 1: case 4: case 6: case 7:
        Form1->nombre2->setCaption(intToStr(valeur));
        break;
    }
    switch (sorte) {
    case 1: case 6:
        Form1->nombre1->setCaption(intToStr(valeurDouble));
        break;
    case 2: case 5:
        Form1->nombre2->setCaption(intToStr(valeurDouble));
        break;
    case 3: case 8:
        Form1->nombre2->setCaption(intToStr(valeurCarre));
        break;
    case 4: case 7:
        Form1->nombre1->setCaption(intToStr(valeurCarre));
        break;
    case 9:
        Form1->nombre4->setCaption(intToStr(valeur));
        Form1->nombre3->setCaption(intToStr(valeurDouble));
        break;
    case 10:
        Form1->nombre3->setCaption(intToStr(valeur));
        Form1->nombre4->setCaption(intToStr(valeurDouble));
        break;
    case 11:
        Form1->nombre4->setCaption(intToStr(valeur));
        Form1->nombre3->setCaption(intToStr(valeurCarre));
        break;
    case 12:
        Form1->nombre4->setCaption(intToStr(valeurCarre));
        Form1->nombre3->setCaption(intToStr(valeur));
        break;
    }

    Form1->valid->setVisible(true);
}

void suivante()
{
    effacer();
    tirer();
    afficher();
}

void avancer()
{
    if (numero >= 11)
        terminer();
    else
        suivante();
}

void terminer()
{
    showMessage("C'est terminé. votre score est de " + intToStr(score) + " sur 10.");
    // The last question stays in view until the next series begins.
    Form1->valid->setVisible(false);
    Form1->Nouveau->setVisible(true);
}

void TForm1::NouveauClick()
{
    numero = 1;
    score = 0;
    avancer();
}

void TForm1::validClick()
{
    // Only the question's box is shown; the others were emptied by effacer()
    // and never match. The comparison is exact: case, accents and spaces count.
    const String &attendue = expressions[sorte];
    if (rep1->text() == attendue || rep2->text() == attendue || rep3->text() == attendue) {
        showMessage("Bonne réponse");
        ++score;
    } else if (sorte < 9) {
        showMessage("Non, la phrase correcte est : " + nombre1->caption() + " " + attendue + " "
                    + nombre2->caption());
    } else {
        showMessage("Non, la phrase correct est : " + attendue + " " + nombre3->caption() + " est "
                    + nombre4->caption());
    }
    // Only once the pupil has closed the message does the series move on.
    ++numero;
    avancer();
}

void TForm1::aideClick()
{
    if (Nouveau->visible())
        showMessage("Cliquez sur Nouvelle Série et complétez les phrases avec un des "
                    "groupes de mots proposés dans la fenêtre déroulante.");
    else
        showMessage("Sélectionnez la bonne expression à l'aide de la flèche. "
                    "Attention, le verbe n'est pas toujours le même !");
}
