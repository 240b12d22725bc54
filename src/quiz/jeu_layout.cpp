// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The main window's layout. Measures are pixels at 96 pixels per inch,
// relative to the client area of 602 x 374 pixels; every toolkit scales them
// on a denser screen. Controls without a font of their own show the window's.
#include "jeu.h"

namespace {

using platform::ControlClass;
using platform::ControlLayout;
using platform::Font;

constexpr Font windowFont{.family = "Times New Roman", .pixelHeight = 21, .italic = true};
constexpr Font seriesFont{.family = "Times New Roman", .pixelHeight = 17, .bold = true, .italic = true};

constexpr std::string_view boxName = "Expression à choisir";
constexpr std::string_view boxDescription
    = "Choisissez dans la liste, ou tapez, l'expression qui complète la phrase";

// In the order of creation: a later control lies above an earlier one.
constexpr ControlLayout controls[] = {
    {.kind = ControlClass::Label, .name = "nombre1",
     .left = 136, .top = 128, .width = 5, .height = 23, .text = " "},
    {.kind = ControlClass::Label, .name = "nombre2",
     .left = 448, .top = 128, .width = 5, .height = 23, .text = ""},
    {.kind = ControlClass::Label, .name = "nombre3",
     .left = 328, .top = 128, .width = 5, .height = 23, .text = " "},
    {.kind = ControlClass::Label, .name = "nombre4",
     .left = 416, .top = 128, .width = 5, .height = 23, .text = " "},
    {.kind = ControlClass::Label, .name = "est",
     .left = 376, .top = 128, .width = 23, .height = 23, .text = "est", .visible = false},
    {.kind = ControlClass::Label, .name = "Label1",
     .left = 136, .top = 64, .width = 167, .height = 40, .text = "Chaque série comporte 10 questions.",
     .font = seriesFont, .wordWrap = true},
    {.kind = ControlClass::ComboBox, .name = "rep1",
     .left = 200, .top = 120, .width = 217, .height = 31, .text = " ", .font = windowFont,
     .visible = false, .tabOrder = 0,
     .accessibleName = boxName, .accessibleDescription = boxDescription},
    {.kind = ControlClass::ComboBox, .name = "rep2",
     .left = 200, .top = 120, .width = 217, .height = 31, .text = " ",
     .visible = false, .tabOrder = 1,
     .accessibleName = boxName, .accessibleDescription = boxDescription},
    {.kind = ControlClass::Button, .name = "valid",
     .left = 248, .top = 240, .width = 105, .height = 33, .text = "Valider",
     .visible = false, .tabOrder = 2, .onClick = "validClick",
     .accessibleDescription = "Vérifie l'expression choisie, puis passe à la question suivante"},
    {.kind = ControlClass::Button, .name = "Nouveau",
     .left = 144, .top = 24, .width = 145, .height = 33, .text = "Nouvelle série",
     .tabOrder = 3, .onClick = "NouveauClick",
     .accessibleDescription = "Commence une série de 10 questions"},
    {.kind = ControlClass::Button, .name = "aide",
     .left = 328, .top = 24, .width = 145, .height = 33, .text = "Aide",
     .tabOrder = 4, .onClick = "aideClick",
     .accessibleDescription = "Explique ce qu'il faut faire"},
    {.kind = ControlClass::ComboBox, .name = "rep3",
     .left = 120, .top = 120, .width = 193, .height = 31, .text = "",
     .visible = false, .tabOrder = 5,
     .accessibleName = boxName, .accessibleDescription = boxDescription},
};

} // namespace

const platform::FormLayout TForm1::layout{
    .name = "Form1",
    .caption = "ORMEL",
    // The window is 610 x 408 pixels outside: the client area inside a frame
    // of 4 pixels on each side under a 30-pixel title bar.
    .left = 192,
    .top = 114,
    .clientWidth = 602,
    .clientHeight = 374,
    .frameLeft = 4,
    .frameTop = 30,
    .frameRight = 4,
    .frameBottom = 4,
    .font = windowFont,
    .onCreate = "FormCreate",
    .controls = controls,
};
