// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The modal message box on Qt (see platform::showMessageBox).
#pragma once

#include <QString>

namespace platform::qt {

void showMessageBox(const QString &title, const QString &text);

} // namespace platform::qt
