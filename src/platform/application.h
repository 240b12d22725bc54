// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The application: starts the front end, owns the program's windows and runs
// until the main one is closed.
#pragma once

#include "form.h"

#include <memory>
#include <vector>

namespace platform {

class TApplication
{
public:
    // The program reads no arguments: only the program's path reaches the
    // front end.
    explicit TApplication(char *programPath);
    ~TApplication();

    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // The front end has started with the application: the program has its
    // identity on the desktop already, and nothing is left to do here.
    void initialize() {}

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

    // Shows the main window and handles the pupil's input until it is
    // closed; then every window goes. With a front end whose event loop goes
    // on after main (the web page's), returns at once, and the windows stay.
    int run();

private:
    std::vector<std::unique_ptr<TForm>> m_forms;
};

} // namespace platform
