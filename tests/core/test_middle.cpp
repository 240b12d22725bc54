// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The platform's own rules, the same for every front end, on the front end
// the tests are linked with (pupil.h): the message boxes' title, the choice
// boxes' completion, what a screen reader is told of a question, where the
// focus goes, and a click that a hidden button must not take.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "data.h"
#include "pupil.h"
#include "window.h"

#include "platform/messagebox.h"
#include "quiz/jeu.h"

#include <doctest/doctest.h>

using quiz::boxOfGroup;
using quiz::putQuestion;
using quiz::shownBox;
using quiz::Window;

TEST_CASE("the message boxes' title comes from the program file's name")
{
    const nlohmann::json rows = data::read("titles.json").at("rows");
    REQUIRE(!rows.empty());
    for (const auto &row : rows) {
        CAPTURE(row.at("name").get<std::string>());
        CHECK(platform::titleFromProgramFile(row.at("path")) == row.at("title").get<std::string>());
    }
}

TEST_CASE("typing at the end of a field completes it from the first entry that fits")
{
    Window window;
    const nlohmann::json rows = data::read("completion.json").at("rows");
    REQUIRE(!rows.empty());
    for (const auto &row : rows) {
        CAPTURE(row.at("name").get<std::string>());
        const int group = row.at("group");
        putQuestion(4 * group, 5);
        platform::TComboBox &box = *boxOfGroup(group);
        pupil::type(box, row.at("typed"));
        CHECK(box.view().text() == row.at("text").get<std::string>());
    }
}

TEST_CASE("a question's box tells a screen reader the sentence, with a blank at its place")
{
    Window window;
    const nlohmann::json reading = data::read("accessibility.json");
    const nlohmann::json &rows = reading.at("sentences");
    REQUIRE(!rows.empty());
    for (const auto &row : rows) {
        CAPTURE(row.at("name").get<std::string>());
        putQuestion(row.at("kind"), row.at("n"));
        // The box's own instruction comes first.
        std::string instruction;
        for (const auto &control : reading.at("controls"))
            if (control.at("control") == row.at("box"))
                instruction = control.at("description").get<std::string>();
        REQUIRE(!instruction.empty());
        CHECK(pupil::description(*shownBox()) == instruction + " : " + row.at("sentence").get<std::string>());
    }
}

TEST_CASE("the focus goes where the next step needs it")
{
    Window window;
    CHECK(Form1->Nouveau->view().hasFocus());

    // Help in the waiting state: the focus comes back to « Aide ».
    pupil::click(*Form1->aide);
    CHECK(pupil::messages().size() == 1);
    CHECK(Form1->aide->view().hasFocus());

    // A new series: the question's box.
    pupil::click(*Form1->Nouveau);
    CHECK(shownBox()->view().hasFocus());

    // Help during a question: back to « Aide », the question unchanged.
    platform::TComboBox *box = shownBox();
    pupil::click(*Form1->aide);
    CHECK(Form1->aide->view().hasFocus());
    CHECK(shownBox() == box);

    // Each answer: the next question's box; after the tenth, « Nouvelle série ».
    for (int question = 1; question <= 10; ++question) {
        CAPTURE(question);
        pupil::type(*shownBox(), expressions[sorte]);
        pupil::click(*Form1->valid);
        if (question < 10)
            CHECK(shownBox()->view().hasFocus());
    }
    CHECK(Form1->Nouveau->view().hasFocus());
    CHECK(pupil::messages().back() == "C'est terminé. votre score est de 10 sur 10.");
}

TEST_CASE("a change made outside a click settles the focus once it is over")
{
    Window window;
    putQuestion(10, 3);
    CHECK(Form1->rep3->view().hasFocus());
    CHECK_FALSE(pupil::settle());
}

TEST_CASE("a hidden button takes no click")
{
    Window window;
    REQUIRE_FALSE(Form1->valid->visible());
    const int before = numero;
    pupil::click(*Form1->valid);
    CHECK(pupil::messages().empty());
    CHECK(numero == before);
}

TEST_CASE("a window opens at its place when it fits on the screen, wholly on it otherwise")
{
    using platform::Rect;
    const Rect screen{0, 0, 1280, 1024};
    const struct
    {
        const char *name;
        Rect window, area, placed;
    } rows[] = {
        {"fits", {192, 114, 610, 408}, screen, {192, 114, 610, 408}},
        {"twice as large on the same screen", {192, 114, 1220, 816}, screen, {60, 114, 1220, 816}},
        {"too low", {192, 900, 610, 408}, screen, {192, 616, 610, 408}},
        {"a panel at the top", {192, 10, 610, 408}, {0, 32, 1280, 992}, {192, 32, 610, 408}},
        {"larger than the screen", {192, 114, 1400, 1100}, screen, {0, 0, 1400, 1100}},
        {"second screen on the left", {192, 114, 610, 408}, {-1920, 0, 1920, 1080}, {-610, 114, 610, 408}},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        const Rect placed = platform::placeOnScreen(row.window, row.area);
        CHECK(placed.left == row.placed.left);
        CHECK(placed.top == row.placed.top);
        CHECK(placed.width == row.placed.width);
        CHECK(placed.height == row.placed.height);
    }
}
