// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The web page as a front end: the browser runs the page, and the program
// answers what the page reports.
#include "page.h"
#include "window.h"

#include "platform/frontend.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstddef>

namespace platform::web {

namespace {

class FrontEnd final : public platform::FrontEnd
{
public:
    // The browser runs the page, and the page's manifest gives the program
    // its identity: there is nothing to start or stop.
    void start(char *) override {}
    void stop() override {}

    std::unique_ptr<WindowView> createWindow(const FormLayout &layout, WindowEvents &events) override
    {
        return std::make_unique<Window>(layout, events);
    }

    // The program's code, as the page loads it: ormel.wasm.
    String programFile() const override
    {
        std::size_t length = 0;
        char *bytes = pageProgramFile(&length);
        return taken(bytes, length);
    }

    // The browser's own event loop handles the pupil's input from here, once
    // main has returned to it: the program stays, with its window and its
    // state, as long as the page. (Unwinding main by an exception instead
    // would cost the page the browser's first exception, a millisecond of
    // its start.)
    std::optional<int> run(WindowView &) override
    {
        pageKeepRunning();
        return std::nullopt;
    }
};

} // namespace

} // namespace platform::web

namespace platform {

FrontEnd &frontEnd()
{
    static web::FrontEnd frontEnd;
    return frontEnd;
}

} // namespace platform

namespace {

// A browser tells the page nothing of the system's double-click time: this is
// Windows' default.
constexpr std::chrono::milliseconds doubleClickTime(500);

} // namespace

// Whether a press that began `began` milliseconds after the message box
// opened (negative: before) answers it; messagebox.js asks at each press.
extern "C" EMSCRIPTEN_KEEPALIVE bool ormel_message_press_answers(double began)
{
    using std::chrono::milliseconds;
    return platform::pressAnswersMessageBox(milliseconds(static_cast<long long>(std::floor(began))), doubleClickTime);
}

// The double-click time in milliseconds: when messagebox.js first asks
// whether a press would answer the open box.
extern "C" EMSCRIPTEN_KEEPALIVE int ormel_double_click_time()
{
    return static_cast<int>(doubleClickTime.count());
}

namespace platform {

void showMessageBox(const String &title, const String &text)
{
    pageShowMessage(title.data(), title.size(), text.data(), text.size());
}

} // namespace platform
