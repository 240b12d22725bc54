// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests know of the quiz, written once, independently of the
// program's own code: the expected texts, which numbers a kind may show, in
// which order a sentence reads them, and what each message says.
#pragma once

#include "quiz/jeu.h"

#include <QString>

#include <array>
#include <utility>

namespace rules {

// The expression of each kind, 1 to 12.
inline QString expression(int kind)
{
    static const std::array<QString, 13> texts = {
        QString(),
        QStringLiteral("est le double de"), QStringLiteral("est la moitié de"),
        QStringLiteral("est la racine carrée de"), QStringLiteral("est le carré de"),
        QStringLiteral("a pour double"), QStringLiteral("a pour moitié"),
        QStringLiteral("a pour racine carrée"), QStringLiteral("a pour carré"),
        QStringLiteral("La moitié de"), QStringLiteral("Le double de"),
        QStringLiteral("La racine carrée de"), QStringLiteral("Le carré de"),
    };
    return texts.at(kind);
}

// Kinds 1-4 are answered in rep1, 5-8 in rep2, 9-12 in rep3.
inline int groupOf(int kind)
{
    return 1 + (kind - 1) / 4;
}

inline bool isSquareRoot(int kind)
{
    return kind % 4 == 3 && kind <= 11;
}

// Whether a question of this kind may be about n.
inline bool allowedNumber(int kind, int n)
{
    if (isSquareRoot(kind))
        return n >= 3 && n <= 20;
    if (n < -20 || n > 19 || n == 0 || n == 2)
        return false;
    return n != 1 || kind % 4 != 0; // 1 is its own square
}

// The two numbers of a sentence of this kind about n, in reading order.
inline std::pair<int, int> sentenceNumbers(int kind, int n)
{
    const int d = 2 * n;
    const int s = n * n;
    switch (kind) {
    case 1: case 6: case 9: return {d, n};
    case 2: case 5: case 10: return {n, d};
    case 3: case 8: case 12: return {n, s};
    default: return {s, n}; // 4, 7, 11
    }
}

// Sets the question as a draw of (kind, n) would, without drawing.
inline void setQuestion(int kind, int n)
{
    sorte = static_cast<std::int16_t>(kind);
    valeur = static_cast<std::int16_t>(n);
    valeurDouble = static_cast<std::int16_t>(2 * n);
    valeurCarre = static_cast<std::int16_t>(n * n);
}

const QString rightAnswer = QStringLiteral("Bonne réponse");
const QString helpWaiting = QStringLiteral(
    "Cliquez sur Nouvelle Série et complétez les phrases avec un des groupes de mots proposés dans la "
    "fenêtre déroulante.");
const QString helpDuring = QStringLiteral(
    "Sélectionnez la bonne expression à l'aide de la flèche. Attention, le verbe n'est pas toujours le même !");

// The message after a wrong answer, from the two numbers as the window shows them.
inline QString correctedSentence(int kind, const QString &first, const QString &second)
{
    if (kind < 9)
        return QStringLiteral("Non, la phrase correcte est : ") + first + u' ' + expression(kind) + u' ' + second;
    return QStringLiteral("Non, la phrase correct est : ") + expression(kind) + u' ' + first + QStringLiteral(" est ")
        + second;
}

inline QString endMessage(int score)
{
    return QStringLiteral("C'est terminé. votre score est de %1 sur 10.").arg(score);
}

} // namespace rules
