// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests know of the quiz, independently of the program's own code:
// the expected texts, which numbers a kind may show, the captions and the
// sentences of every question a draw may give come from tests/data
// (expressions.json, sentences.json and messages.json), which the page's and
// the Windows tests read too. Nothing here works a sentence out: each is
// looked up.
#pragma once

#include "quiz/jeu.h"
#include "set_question.h"
#include "test_data.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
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
};

// The kinds 1 to 12, in order.
inline const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = [] {
        std::vector<Kind> read;
        for (const QJsonValue &row : testdata::rows(QStringLiteral("expressions.json")))
            read.push_back({row["expression"].toString(), row["length"].toInt(), row["group"].toInt(),
                            row["relation"].toString()});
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

// A question that a draw may give, as the window shows it.
struct Question
{
    QStringList captions; // of nombre1 to nombre4
    QString sentence;     // as the pupil reads it, the expected expression in the box's place
    QString corrected;    // the message after a wrong answer
};

// Every question a draw may give, by kind and n.
inline const QMap<std::pair<int, int>, Question> &questions()
{
    static const QMap<std::pair<int, int>, Question> table = [] {
        QMap<std::pair<int, int>, Question> read;
        for (const QJsonValue &row : testdata::rows(QStringLiteral("sentences.json")))
            read.insert({row["kind"].toInt(), row["n"].toInt()},
                        {testdata::strings(row["captions"]), row["sentence"].toString(), row["corrected"].toString()});
        return read;
    }();
    return table;
}

// Whether a question of this kind may be about n.
inline bool allowedNumber(int kind, int n)
{
    return questions().contains({kind, n});
}

// The question (kind, n); it stops the test at once if no draw gives it, as
// every expected value would be wrong.
inline const Question &question(int kind, int n)
{
    const auto found = questions().constFind({kind, n});
    if (found == questions().cend()) {
        std::fprintf(stderr, "No draw gives the question (kind %d, n %d)\n", kind, n);
        std::exit(EXIT_FAILURE);
    }
    return *found;
}

inline QString message(const char *name)
{
    return testdata::file(QStringLiteral("messages.json"))[QLatin1String(name)].toString();
}

inline const QString rightAnswer = message("right");
inline const QString helpWaiting = message("helpWaiting");
inline const QString helpDuring = message("helpDuring");

// The message after a wrong answer to the question (kind, n).
inline QString correctedSentence(int kind, int n)
{
    return question(kind, n).corrected;
}

inline QString endMessage(int score)
{
    return message("scoreStart") + QString::number(score) + message("scoreEnd");
}

} // namespace rules
