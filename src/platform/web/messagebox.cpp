// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "platform/messagebox.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace {

// The program waits in here, with its stack saved (Asyncify), until the pupil
// has closed the page's modal box; the browser goes on meanwhile.
EM_ASYNC_JS(void, pageShowMessage, (const char *title, int titleLength, const char *text, int textLength), {
    await ormelPage.showMessage(UTF8ToString(title, titleLength), UTF8ToString(text, textLength));
});

// The program file: the script that the page loads.
EM_JS(char *, pageProgramFile, (), {
    const path = ormelPage.programFile();
    const bytes = new TextEncoder().encode(path);
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAPU8[copy + bytes.length] = 0;
    return copy;
});

} // namespace

namespace platform {

String titleFromProgramFile(const String &path)
{
    const std::size_t slash = path.find_last_of('/');
    String name = path.substr(slash == String::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    // The program file's name is plain ASCII: ormel.wasm.
    if (name.size() > 1)
        std::transform(name.begin() + 1, name.end(), name.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void showMessage(const String &text)
{
    static const String title = [] {
        const std::unique_ptr<char, decltype(&std::free)> path(pageProgramFile(), &std::free);
        return titleFromProgramFile(path.get());
    }();
    pageShowMessage(title.data(), static_cast<int>(title.size()), text.data(), static_cast<int>(text.size()));
}

} // namespace platform
