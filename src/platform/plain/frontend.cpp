// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "plain.h"
#include "window.h"

#include "platform/frontend.h"

namespace plain {

std::vector<platform::String> messages;
platform::String messageTitle;
std::function<void()> whileMessageOpen;

namespace {

class FrontEnd final : public platform::FrontEnd
{
public:
    void start(char *programPath) override { m_programFile = programPath; }
    void stop() override {}

    std::unique_ptr<platform::WindowView> createWindow(const platform::FormLayout &,
                                                       platform::WindowEvents &events) override
    {
        return std::make_unique<Window>(events);
    }

    platform::String programFile() const override { return m_programFile; }

    // Nothing to wait for: the pupil is the test, which has done its part.
    int run(platform::WindowView &) override { return 0; }

private:
    platform::String m_programFile = "plain";
};

} // namespace

} // namespace plain

namespace platform {

FrontEnd &frontEnd()
{
    static plain::FrontEnd frontEnd;
    return frontEnd;
}

void showMessageBox(const String &title, const String &text)
{
    plain::messageTitle = title;
    plain::messages.push_back(text);
    if (plain::whileMessageOpen)
        plain::whileMessageOpen();
}

} // namespace platform
