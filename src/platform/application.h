// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The application: owns the program's windows and runs until the main one is
// closed. Each toolkit implements it.
#pragma once

#include "form.h"

#include <memory>
#include <vector>

namespace platform {

class TApplication
{
public:
    // The program reads no arguments: only the program's path reaches the
    // toolkit.
    explicit TApplication(char *programPath);
    ~TApplication();

    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Gives the program its desktop identity.
    void initialize();

    // Builds a window of class Form into reference, then runs its creation
    // event. The application owns every window it creates; the first one is
    // the main window.
    template <class Form>
    void createForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        m_forms.push_back(std::move(form));
        reference->created();
    }

    // Shows the main window and handles the pupil's input until the main
    // window is closed; then every window goes.
    int run();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> m_toolkit;
    // Declared after the toolkit, so that the windows go before it.
    std::vector<std::unique_ptr<TForm>> m_forms;
};

} // namespace platform
