#include "jeu.h"

#include "platform/messagebox.h"
#include "platform/random.h"

using platform::intToStr;
using platform::showMessage;

const ExpressionTable expressions{{
    // Group 1: number, expression, number.
    QStringLiteral("est le double de"),
    QStringLiteral("est la moitié de"),
    QStringLiteral("est la racine carrée de"),
    QStringLiteral("est le carré de"),
    // Group 2: number, expression, number.
    QStringLiteral("a pour double"),
    QStringLiteral("a pour moitié"),
    QStringLiteral("a pour racine carrée"),
    QStringLiteral("a pour carré"),
    // Group 3: expression, number, "est", number. The half comes first here.
    QStringLiteral("La moitié de"),
    QStringLiteral("Le double de"),
    QStringLiteral("La racine carrée de"),
    QStringLiteral("Le carré de"),
}};

std::int16_t sorte = 0;
std::int16_t valeur = 0;
std::int16_t valeurDouble = 0;
std::int16_t valeurCarre = 0;

std::int16_t numero = 0;
std::int16_t score = 0;

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : platform::TForm(parent)
{
    setupUi(this);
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

void TForm1::NouveauClick()
{
}

void TForm1::validClick()
{
}

void TForm1::aideClick()
{
}
