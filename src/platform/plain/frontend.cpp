// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "platform/frontend.h"

namespace plain {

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
    std::optional<int> run(platform::WindowView &) override { return 0; }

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

} // namespace platform
