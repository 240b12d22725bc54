// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "form.h"

#include <algorithm>

namespace platform {

TForm::TForm(const FormLayout &layout)
    : m_layout(layout)
    , m_window(buildWindow(layout, *this))
{
}

TForm::~TForm() = default;

void TForm::dispatch(std::string_view handler)
{
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [&](const auto &entry) { return entry.first == handler; });
    if (found != m_handlers.end())
        (this->*found->second)();
}

bool TForm::handles(std::string_view handler) const
{
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const auto &entry) { return entry.first == handler; });
}

void TForm::created()
{
    dispatch(m_layout.onCreate);
}

} // namespace platform
