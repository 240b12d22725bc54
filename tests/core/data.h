// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests know, read from tests/data/ (the same files the desktop's
// and the page's tests read).
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

namespace data {

inline nlohmann::json read(const std::string &name)
{
    std::ifstream file(std::string(ORMEL_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("no test data " + name);
    return nlohmann::json::parse(file);
}

} // namespace data
