// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// How the program speaks to the pupil: a modal box with one OK button.
#pragma once

#include "strings.h"

namespace platform {

// Shows text and returns once the pupil has closed the box (OK, Enter, Esc or
// the box's close button). The program's windows take no input meanwhile.
void showMessage(const String &text);

// The title of the message boxes: the program file's name without its folder
// and without everything from its first dot on, every letter after the first
// in lower case ("/usr/bin/ORMEL.EXE" gives "Ormel", "C:\\ÉCOLE\\ÉLÈVE.EXE"
// gives "Élève").
String titleFromProgramFile(const String &path);

} // namespace platform
