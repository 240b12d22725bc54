// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A window whose layout names a handler its class does not publish: building
// it must stop the program at once, saying which name is missing, rather
// than leave a button that does nothing. (check_unknown_handler.cmake runs it.)
#include "platform/form.h"

namespace {

constexpr platform::ControlLayout controls[] = {
    {.kind = platform::ControlClass::Button, .name = "valid", .left = 8, .top = 8, .width = 80, .height = 30,
     .text = "Valider", .tabOrder = 0, .onClick = "validClik"},
};

class Misspelt : public platform::TForm
{
public:
    static constexpr platform::FormLayout layout{
        .name = "Form1", .caption = "ORMEL", .clientWidth = 200, .clientHeight = 100, .controls = controls};

    Misspelt()
        : TForm(layout, {{"validClick", published(&Misspelt::validClick)}})
    {
    }

    void validClick() {}
};

} // namespace

int main()
{
    Misspelt *form = nullptr;
    platform::buildForm(form);
    delete form;
    return 0; // not reached: the window cannot be built
}
