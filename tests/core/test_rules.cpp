// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The rules that every front end reports to and the platform decides, on the
// front end that pupil.h drives (the one with no toolkit here): where Tab takes the focus, when a choice box
// completes what was typed, Enter and Esc in a field, closing the window
// while a message box is open, which presses answer a message box, and the
// order in which the window is read.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "data.h"

#include "pupil.h"
#include "window.h"

#include "platform/frontend.h"
#include "platform/readingorder.h"
#include "quiz/jeu.h"

#include <doctest/doctest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::ControlClass;
using platform::ControlLayout;

// Tab order is not the order of creation: first, second, field, last.
constexpr ControlLayout roundControls[] = {
    {.kind = ControlClass::Label, .name = "caption", .left = 10, .top = 10, .width = 80, .height = 20, .text = "Un"},
    {.kind = ControlClass::Button, .name = "first", .left = 10, .top = 40, .width = 80, .height = 30, .tabOrder = 0},
    {.kind = ControlClass::ComboBox, .name = "field", .left = 10, .top = 80, .width = 80, .height = 30, .tabOrder = 2},
    {.kind = ControlClass::Button, .name = "second", .left = 100, .top = 40, .width = 80, .height = 30, .tabOrder = 1},
    {.kind = ControlClass::Button, .name = "last", .left = 100, .top = 80, .width = 80, .height = 30, .tabOrder = 3},
};

const platform::FormLayout roundLayout{.name = "Round", .caption = "Round", .controls = roundControls};

class RoundForm : public platform::TForm
{
public:
    RoundForm()
        : TForm(roundLayout, {})
    {
    }
};

std::string focusedName(const RoundForm &form)
{
    for (const ControlLayout &layout : roundControls) {
        const platform::TControl *control = form.control<platform::TControl>(layout.name);
        if (control->view().hasFocus())
            return std::string(layout.name);
    }
    return {};
}

} // namespace

TEST_CASE("Tab and Shift+Tab go round the shown controls in tab order")
{
    const struct
    {
        const char *name;
        std::vector<const char *> hidden;
        const char *focused; // "" for none
        bool forward;
        const char *next; // "" when the focus stays where it was
    } rows[] = {
        {"to the next in tab order, not in the order of creation", {}, "first", true, "second"},
        {"back to the previous", {}, "field", false, "second"},
        {"round the end", {}, "last", true, "first"},
        {"round the start", {}, "first", false, "last"},
        {"over a hidden control", {"second"}, "first", true, "field"},
        {"back over hidden controls, round the start", {"first", "field"}, "second", false, "last"},
        {"none focused: the first", {}, "", true, "first"},
        {"none focused, backwards: the last", {}, "", false, "last"},
        {"none focused, the first hidden", {"first"}, "", true, "second"},
        {"from a focused control just hidden, to the next shown", {"field"}, "field", true, "last"},
        {"from a focused control just hidden, backwards", {"field"}, "field", false, "second"},
        {"the only one shown keeps it", {"first", "second", "field"}, "last", true, "last"},
        {"none shown", {"first", "second", "field", "last"}, "", true, ""},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        // Never shown: nothing settles the focus behind the test's back.
        RoundForm form;
        if (*row.focused)
            form.control<platform::TControl>(row.focused)->view().setFocus();
        for (const char *name : row.hidden)
            form.control<platform::TControl>(name)->setVisible(false);
        pupil::tab(row.forward);
        CHECK(focusedName(form) == std::string(*row.next ? row.next : row.focused));
    }
}

TEST_CASE("a choice box completes only a text that grew at its end, from what was typed last")
{
    quiz::Window window;
    // What the pupil does to the box of group 1 (« est le double de », « est
    // la moitié de », « est la racine carrée de », « est le carré de »), in
    // order; `offered` is what the last step brings.
    enum Step { Type, TypeElsewhere, Choose, Set };
    const struct
    {
        const char *name;
        std::vector<std::pair<Step, const char *>> steps;
        const char *offered;
    } rows[] = {
        {"a first letter", {{Type, "e"}}, "st le double de"},
        {"the next letter replaces the offered end", {{Type, "e"}, {Type, "es"}}, "t le double de"},
        {"deleting the offered end offers nothing", {{Type, "e"}, {Type, "e"}}, ""},
        {"deleting a typed letter offers nothing", {{Type, "est la"}, {Type, "est l"}}, ""},
        {"typing again after deleting", {{Type, "est la"}, {Type, "est l"}, {Type, "est la"}}, " moitié de"},
        {"typing before the end offers nothing", {{TypeElsewhere, "est la"}}, ""},
        {"a chosen entry is what typing must outgrow",
         {{Type, "e"}, {Choose, "est la moitié de"}, {Type, "est la moitié d"}}, ""},
        {"a text the program set is what typing must outgrow", {{Set, "est le carré de"}, {Type, "est le carré d"}}, ""},
        {"the program's empty text, then a letter", {{Type, "est le"}, {Set, ""}, {Type, "e"}}, "st le double de"},
        {"an accent in place of a letter is no growth", {{Type, "est la moitie"}, {Type, "est la moitié"}}, ""},
        {"an accented letter more is", {{Type, "est la moiti"}, {Type, "est la moitié"}}, " de"},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        platform::TComboBox &box = *Form1->rep1;
        box.setVisible(true);
        box.setText("");
        platform::String offered = "(nothing reported)";
        for (const auto &[step, text] : row.steps) {
            switch (step) {
            case Type: offered = pupil::edit(box, text, true); break;
            case TypeElsewhere: offered = pupil::edit(box, text, false); break;
            case Choose: offered = pupil::edit(box, text, false); break;
            case Set: box.setText(text); break;
            }
        }
        CHECK(offered == row.offered);
    }
}

TEST_CASE("the completion's cases, as each front end reports them")
{
    quiz::Window window;
    const nlohmann::json rows = data::read("completion.json").at("rows");
    REQUIRE(!rows.empty());
    for (const auto &row : rows) {
        CAPTURE(row.at("name").get<std::string>());
        const int group = row.at("group");
        platform::TComboBox &box = *quiz::boxOfGroup(group);
        box.setVisible(true);
        box.setText("");
        CHECK(pupil::edit(box, row.at("typed"), true) == row.at("offered").get<std::string>());
        CHECK(box.text() == row.at("text").get<std::string>());
    }
}

TEST_CASE("a hidden box takes no typing, and its text cannot make an answer right")
{
    quiz::Window window;
    pupil::click(*Form1->Nouveau);
    platform::TComboBox *const shown = Form1->rep1->visible() ? Form1->rep1 : Form1->rep2->visible() ? Form1->rep2 : Form1->rep3;
    platform::TComboBox *const hidden = shown == Form1->rep1 ? Form1->rep2 : Form1->rep1;
    REQUIRE_FALSE(hidden->visible());
    const platform::String before = hidden->text();
    CHECK(pupil::edit(*hidden, expressions[sorte], true).empty());
    CHECK(hidden->text() == before);

    pupil::type(*shown, "x");
    pupil::click(*Form1->valid);
    REQUIRE(pupil::messages().size() == 1);
    CHECK(pupil::messages().front().rfind("Non, ", 0) == 0);
}

TEST_CASE("Enter and Esc in a field do nothing, and the field takes them")
{
    quiz::Window window;
    platform::TComboBox &box = *Form1->rep1;
    box.setVisible(true);
    box.setText("est le d");
    const std::vector<platform::String> items = pupil::items(box);
    for (const platform::Key key : {platform::Key::Enter, platform::Key::Escape}) {
        CHECK(pupil::pressKey(box, key));
        CHECK(box.text() == "est le d");
        CHECK(pupil::items(box) == items);
        CHECK(pupil::messages().empty());
    }
}

TEST_CASE("the window stays while a message box is open, and may close once it is answered")
{
    quiz::Window window;
    CHECK(pupil::requestClose());
    std::vector<bool> whileOpen;
    pupil::whileMessageOpen([&whileOpen] { whileOpen.push_back(pupil::requestClose()); });
    pupil::click(*Form1->aide);
    CHECK(whileOpen == std::vector<bool>{false});
    CHECK(pupil::requestClose());
}

TEST_CASE("a message box answers only a press that began a double-click time after it opened")
{
    using std::chrono::milliseconds;
    const struct
    {
        const char *name;
        milliseconds began, doubleClickTime;
        bool answers;
    } rows[] = {
        {"a key held down since before the box", milliseconds(-300), milliseconds(500), false},
        {"the second press of a double click, as the box opens", milliseconds(0), milliseconds(500), false},
        {"Enter tapped again 300 ms after the first", milliseconds(290), milliseconds(500), false},
        {"the last moment of the double-click time", milliseconds(499), milliseconds(500), false},
        {"once the double-click time is over", milliseconds(500), milliseconds(500), true},
        {"a pupil who has read the box", milliseconds(2000), milliseconds(500), true},
        {"a desktop's shorter double-click time", milliseconds(400), milliseconds(400), true},
        {"a desktop's longer one", milliseconds(600), milliseconds(900), false},
        {"no double-click time, and a press from before", milliseconds(-1), milliseconds(0), false},
        {"no double-click time, and a press as it opens", milliseconds(0), milliseconds(0), true},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        CHECK(platform::pressAnswersMessageBox(row.began, row.doubleClickTime) == row.answers);
    }
}

TEST_CASE("a window active again gives the keyboard back, once a click's handler is over")
{
    quiz::Window window;
    pupil::click(*Form1->Nouveau);
    platform::TComboBox *const box = Form1->rep1->visible() ? Form1->rep1 : Form1->rep2->visible() ? Form1->rep2 : Form1->rep3;
    REQUIRE(box->view().hasFocus());

    // Back from another program: the box that had the keyboard.
    pupil::activate();
    CHECK(box->view().hasFocus());

    // A help box's close makes the window active while « Aide »'s handler
    // still runs: nothing moves until it has returned, and then the focus
    // goes back to « Aide ».
    bool movedMeanwhile = true;
    pupil::whileMessageOpen([&movedMeanwhile] {
        Form1->Nouveau->view().setFocus();
        pupil::activate();
        movedMeanwhile = !Form1->Nouveau->view().hasFocus();
    });
    pupil::click(*Form1->aide);
    CHECK_FALSE(movedMeanwhile);
    CHECK(Form1->aide->view().hasFocus());
    pupil::whileMessageOpen(nullptr);
    pupil::activate();
    CHECK(Form1->aide->view().hasFocus());
}

TEST_CASE("two controls stand in one line when their heights overlap")
{
    const ControlLayout box{.kind = ControlClass::ComboBox, .left = 200, .top = 120, .width = 217, .height = 31};
    const struct
    {
        const char *name;
        int left, top, height;
        bool oneLine, readsFirst;
    } rows[] = {
        {"a label of the question's line, on the left", 136, 128, 23, true, true},
        {"on the right", 448, 128, 23, true, false},
        {"wholly above", 136, 64, 40, false, true},
        {"its bottom edge on the box's top", 500, 80, 40, false, true},
        {"one pixel into the box's height", 500, 81, 40, true, false},
        {"its top on the box's bottom edge", 10, 151, 20, false, false},
        {"taller than the box, around it", 500, 100, 80, true, false},
    };
    for (const auto &row : rows) {
        CAPTURE(row.name);
        const ControlLayout other{.kind = ControlClass::Label, .left = row.left, .top = row.top, .width = 5, .height = row.height};
        CHECK(platform::inOneLine(other, box) == row.oneLine);
        CHECK(platform::inOneLine(box, other) == row.oneLine);
        CHECK(platform::readsBefore(other, box) == row.readsFirst);
    }
}

TEST_CASE("the quiz's window is read line by line, each from the left")
{
    const std::map<std::string, int> places{
        {"Nouveau", 0}, {"aide", 1}, {"Label1", 2}, {"rep3", 3}, {"nombre1", 4}, {"rep1", 5},
        {"rep2", 6}, {"nombre3", 7}, {"est", 8}, {"nombre4", 9}, {"nombre2", 10}, {"valid", 11},
    };
    const platform::FormLayout &layout = TForm1::layout;
    REQUIRE(layout.controls.size() == places.size());
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const std::string name(layout.controls[i].name);
        CAPTURE(name);
        CHECK(platform::readingPlace(layout, i) == places.at(name));
    }
}
