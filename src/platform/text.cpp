// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform {

namespace {

// One character of UTF-8 text and its length in bytes, or a single byte that
// does not start a well-formed sequence: such a byte stands for itself, and
// the next one is read afresh, so that no text, however broken, is lost,
// misread past its end or taken for a letter it only resembles (an overlong
// form of « a » is not « a »).
struct Character
{
    char32_t code;
    std::size_t length;
    bool isByte;
};

Character decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return {first, 1, false};
    // The well-formed sequences of the Unicode Standard: the second byte's
    // bounds leave out overlong forms, surrogates and code points past
    // U+10FFFF; every byte after it is 80 to BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    }
    const Character lone{first, 1, true};
    if (length == 0 || at + length > text.size() || byte(1) < low || byte(1) > high)
        return lone;
    char32_t code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return lone;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length, false};
}

void encode(char32_t code, String &out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Capitals that follow one another, or every other character, with the same
// distance to their small letter; packed into eight bytes, as the table goes
// into the page's program too.
struct CapitalRun
{
    std::uint32_t first : 21;
    std::uint32_t count : 8;
    std::uint32_t step : 2;
    std::int32_t delta;
};
static_assert(sizeof(CapitalRun) == 8);

constexpr CapitalRun capitalRuns[] = {
#include "lowercase.inc"
};

char32_t lower(char32_t c)
{
    // The last run that starts at or before c is the only one it can be in.
    const auto after = std::upper_bound(std::begin(capitalRuns), std::end(capitalRuns), c,
                                        [](char32_t code, const CapitalRun &run) { return code < char32_t{run.first}; });
    if (after == std::begin(capitalRuns))
        return c;
    const CapitalRun &run = *std::prev(after);
    const char32_t offset = c - run.first;
    if (offset % run.step != 0 || offset / run.step >= run.count)
        return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta);
}

} // namespace

String lowerCase(std::string_view text)
{
    String result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character character = decode(text, at);
        if (character.isByte)
            result += text[at];
        else
            encode(lower(character.code), result);
        at += character.length;
    }
    return result;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += decode(text, at).length)
        ++count;
    return count;
}

std::size_t prefixLength(std::string_view text, std::string_view prefix)
{
    std::size_t inText = 0;
    std::size_t inPrefix = 0;
    while (inPrefix < prefix.size()) {
        if (inText >= text.size())
            return 0;
        const Character wanted = decode(prefix, inPrefix);
        const Character found = decode(text, inText);
        // A byte that is no character is no letter that the pupil could
        // have meant: it matches nothing, not even the same byte.
        if (wanted.isByte || found.isByte || lower(wanted.code) != lower(found.code))
            return 0;
        inPrefix += wanted.length;
        inText += found.length;
    }
    return inText;
}

} // namespace platform
