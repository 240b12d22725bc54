// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests know of the quiz, independently of the program's own code:
// the expected texts, which numbers a kind may show and in which order a
// sentence reads them come from tests/data (expressions.json and
// messages.json), which the page's tests read too; how a message joins its
// parts is written here.
#pragma once

#include "quiz/jeu.h"
#include "test_data.h"

#include <QString>

#include <utility>
#include <vector>

namespace rules {

// One row of the table of kinds.
struct Kind
{
    QString expression;
    int length;
    int group;
    QString relation;
    QString first; // the sentence's first number: "n", "2n" or "n²"
    QString second;
    std::vector<std::pair<int, int>> allowed; // ranges of n, bounds included
};

// The kinds 1 to 12, in order.
inline const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = [] {
        std::vector<Kind> read;
        for (const QJsonValue &row : testdata::rows(QStringLiteral("expressions.json"))) {
            Kind kind{row["expression"].toString(), row["length"].toInt(), row["group"].toInt(),
                      row["relation"].toString(), row["first"].toString(), row["second"].toString(), {}};
            for (const QJsonValue &range : row["allowed"].toArray())
                kind.allowed.emplace_back(range[0].toInt(), range[1].toInt());
            read.push_back(kind);
        }
        return read;
    }();
    return table;
}

inline const Kind &kindOf(int kind)
{
    return kinds().at(kind - 1);
}

// The expression of each kind, 1 to 12.
inline QString expression(int kind)
{
    return kindOf(kind).expression;
}

// Kinds 1-4 are answered in rep1, 5-8 in rep2, 9-12 in rep3.
inline int groupOf(int kind)
{
    return kindOf(kind).group;
}

inline bool isSquareRoot(int kind)
{
    return kindOf(kind).relation == QStringLiteral("racine carrée");
}

// Whether a question of this kind may be about n.
inline bool allowedNumber(int kind, int n)
{
    for (const auto &[lowest, highest] : kindOf(kind).allowed)
        if (n >= lowest && n <= highest)
            return true;
    return false;
}

// The two numbers of a sentence of this kind about n, in reading order.
inline std::pair<int, int> sentenceNumbers(int kind, int n)
{
    const auto number = [n](const QString &shape) {
        return shape == QStringLiteral("2n") ? 2 * n : shape == QStringLiteral("n²") ? n * n : n;
    };
    return {number(kindOf(kind).first), number(kindOf(kind).second)};
}

// Sets the question as a draw of (kind, n) would, without drawing.
inline void setQuestion(int kind, int n)
{
    sorte = static_cast<std::int16_t>(kind);
    valeur = static_cast<std::int16_t>(n);
    valeurDouble = static_cast<std::int16_t>(2 * n);
    valeurCarre = static_cast<std::int16_t>(n * n);
}

inline QString message(const char *name)
{
    return testdata::file(QStringLiteral("messages.json"))[QLatin1String(name)].toString();
}

inline const QString rightAnswer = message("right");
inline const QString helpWaiting = message("helpWaiting");
inline const QString helpDuring = message("helpDuring");

// The message after a wrong answer, from the two numbers as the window shows them.
inline QString correctedSentence(int kind, const QString &first, const QString &second)
{
    if (groupOf(kind) < 3)
        return message("correctedGroups1And2") + first + u' ' + expression(kind) + u' ' + second;
    return message("correctedGroup3") + expression(kind) + u' ' + first + QStringLiteral(" est ") + second;
}

inline QString endMessage(int score)
{
    return message("scoreStart") + QString::number(score) + message("scoreEnd");
}

} // namespace rules
