// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The quiz on the front end the tests are linked with (pupil.h): every
// question that can be drawn, each read back from the labels as the pupil
// reads its sentence, and whole series played by the pupil, judged message
// by message. What the window tests show on a few chosen questions, this
// shows on all of them.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "data.h"
#include "pupil.h"
#include "window.h"

#include "platform/frontend.h"
#include "platform/messagebox.h"
#include "platform/random.h"
#include "quiz/jeu.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Captions = std::array<std::string, 4>;

// A question that a draw may give, as the window shows it.
struct Question
{
    int kind;
    int n;
    Captions captions; // of nombre1 to nombre4
    std::string corrected;
};

const std::vector<Question> &questions()
{
    static const std::vector<Question> table = [] {
        const nlohmann::json file = data::read("sentences.json");
        std::vector<Question> read;
        for (const auto &row : file.at("rows"))
            read.push_back({row.at("kind"), row.at("n"), row.at("captions"), row.at("corrected")});
        return read;
    }();
    return table;
}

const nlohmann::json &kinds()
{
    static const nlohmann::json table = data::read("expressions.json").at("rows");
    return table;
}

std::string expressionOf(int kind)
{
    return kinds().at(kind - 1).at("expression");
}

int groupOf(int kind)
{
    return kinds().at(kind - 1).at("group");
}

const nlohmann::json &messageTexts()
{
    static const nlohmann::json texts = data::read("messages.json");
    return texts;
}

std::string message(const char *name)
{
    return messageTexts().at(name);
}

Captions captionsShown()
{
    return {Form1->nombre1->caption(), Form1->nombre2->caption(), Form1->nombre3->caption(),
            Form1->nombre4->caption()};
}

// The group whose box is shown, or 0.
int groupShown()
{
    for (int group = 1; group <= 3; ++group)
        if (quiz::boxOfGroup(group)->visible())
            return group;
    return 0;
}

// The questions that a draw may give whose window looks like this one.
std::vector<const Question *> questionsLike(int group, const Captions &captions)
{
    std::vector<const Question *> found;
    for (const Question &question : questions())
        if (groupOf(question.kind) == group && question.captions == captions)
            found.push_back(&question);
    return found;
}

} // namespace

TEST_CASE("every question that can be drawn reads as its sentence")
{
    quiz::Window window;
    CHECK(questions().size() == std::size_t(3 * 18 + 3 * 37 + 6 * 38));
    for (const Question &question : questions()) {
        CAPTURE(question.kind);
        CAPTURE(question.n);
        const int group = groupOf(question.kind);
        // What the pupil left in the box must go with the next question.
        quiz::boxOfGroup(group)->setText("reste");
        quiz::putQuestion(question.kind, question.n);

        for (int g = 1; g <= 3; ++g)
            CHECK(quiz::boxOfGroup(g)->visible() == (g == group));
        platform::TComboBox &box = *quiz::boxOfGroup(group);
        CHECK(box.view().text().empty());
        CHECK(box.view().hasFocus());
        CHECK(Form1->est->visible() == (group == 3));
        CHECK((Form1->valid->visible() && !Form1->Nouveau->visible()));
        const Captions shown = captionsShown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            CAPTURE(i + 1); // nombre1 to nombre4
            CHECK(shown[i] == question.captions[i]);
        }
    }
}

TEST_CASE("series are judged message by message")
{
    quiz::Window window;
    const struct
    {
        std::string name;
        std::string pattern; // R: the right expression typed, W: it typed in capitals
        int score;
    } rows[] = {
        {"all right", "RRRRRRRRRR", 10},
        {"all wrong", "WWWWWWWWWW", 0},
        {"mixed", "RWWRRWRWRR", 6},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            CAPTURE(seed);
            platform::setRandomSeed(seed);
            pupil::forgetMessages();
            std::vector<std::string> expected;
            pupil::click(*Form1->Nouveau);
            for (const char answer : row.pattern) {
                // The question as the pupil sees it: one of the draw's, of
                // the kind drawn.
                const Captions captions = captionsShown();
                CAPTURE(sorte);
                CAPTURE(valeur);
                CAPTURE(captions[0] + " | " + captions[1] + " | " + captions[2] + " | " + captions[3]);
                const std::vector<const Question *> shown = questionsLike(groupShown(), captions);
                REQUIRE(shown.size() == 1);
                REQUIRE(shown.front()->kind == sorte);
                REQUIRE(shown.front()->n == valeur);
                platform::TComboBox &box = *quiz::shownBox();
                REQUIRE(box.view().hasFocus());

                std::string typed = expressionOf(sorte);
                if (answer == 'W')
                    std::transform(typed.begin(), typed.end(), typed.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                pupil::type(box, typed);
                CHECK(box.view().text() == typed);
                expected.push_back(answer == 'R' ? message("right") : shown.front()->corrected);
                pupil::click(*Form1->valid);
            }
            expected.push_back(message("scoreStart") + std::to_string(row.score) + message("scoreEnd"));

            CHECK(pupil::messages() == expected);
            CHECK(pupil::messageTitle() == platform::titleFromProgramFile(platform::frontEnd().programFile()));
            CHECK((Form1->Nouveau->visible() && !Form1->valid->visible()));
        }
    }
}
