// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The resources built into ormel.exe (ormel.rc): read by the program and by
// the resource compiler alike.
#pragma once

// The first icon of a program file is the one Windows shows for the file.
#define ORMEL_ICON 1
