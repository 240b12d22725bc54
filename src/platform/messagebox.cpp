// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include "form.h"
#include "frontend.h"
#include "text.h"

#include <algorithm>

namespace platform {

String titleFromProgramFile(const String &path)
{
    // Windows separates folders with either slash.
    const std::size_t slash = path.find_last_of("/\\");
    String name = path.substr(slash == String::npos ? 0 : slash + 1);
    name.erase(std::min(name.find('.'), name.size()));
    if (name.empty())
        return name;
    // The first letter stays as it is, whatever its length in bytes.
    std::size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80)
        ++first;
    return name.substr(0, first) + lowerCase(std::string_view(name).substr(first));
}

bool pressAnswersMessageBox(std::chrono::milliseconds began, std::chrono::milliseconds doubleClickTime)
{
    return began >= doubleClickTime;
}

void showMessage(const String &text)
{
    static const String title = titleFromProgramFile(frontEnd().programFile());
    const TForm::MessageOpen open;
    showMessageBox(title, text);
}

} // namespace platform
