// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A program window, built from its layout.
//
// The toolkit builds the window and its controls as the layout describes
// them. The window class names its handlers, and the layout binds each event
// to a handler by that name: a click on a button runs the handler that the
// layout gives as the button's onClick.
#pragma once

#include "controls.h"
#include "layout.h"
#include "window.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TForm
{
public:
    explicit TForm(const FormLayout &layout);
    virtual ~TForm();

    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    const FormLayout &layout() const { return m_layout; }

    // The toolkit's window behind the form.
    FormWindow &window() const { return *m_window; }

    void show() { m_window->show(); }

    // Runs the handler of that name; an empty name runs nothing.
    void dispatch(std::string_view handler);

    // Whether the form has a handler of that name.
    bool handles(std::string_view handler) const;

    // Once the window and its controls are built: runs the layout's onCreate.
    void created();

protected:
    using Handler = void (TForm::*)();

    // The handlers a layout may name, as the window class declares them:
    // publish({{"validClick", &TForm1::validClick}, …}).
    template <class Form>
    void publish(std::initializer_list<std::pair<std::string_view, void (Form::*)()>> handlers)
    {
        for (const auto &[name, handler] : handlers)
            m_handlers.emplace_back(name, static_cast<Handler>(handler));
    }

    // The control that the layout names, of the class the quiz expects.
    template <class Control>
    Control *control(std::string_view name) const
    {
        return dynamic_cast<Control *>(m_window->control(name));
    }

private:
    const FormLayout &m_layout;
    std::unique_ptr<FormWindow> m_window;
    std::vector<std::pair<std::string_view, Handler>> m_handlers;
};

// Builds a window of class Form, then runs its creation event, as the
// application does for its windows. The caller owns the form.
template <class Form>
void createForm(Form *&reference)
{
    reference = new Form;
    reference->created();
}

} // namespace platform
