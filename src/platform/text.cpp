// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "text.h"

namespace platform {

namespace {

// One character of UTF-8 text: its code point and its length in bytes. A
// byte that does not start a valid sequence stands for itself, so that no
// text, however broken, is lost or misread past its end.
struct Character
{
    char32_t code;
    std::size_t length;
};

Character decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char first = byte(0);
    std::size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return {0xDC00u + first, 1}; // a lone byte: never equal to a letter
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0xDC00u + first, 1};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length};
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

char32_t lower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32; // ASCII and Latin-1: À to Þ
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: capital, small, in pairs
        if (c == 0x130)
            return U'i';
        if (c == 0x178)
            return 0xFF; // Ÿ
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool evenCapitals = !oddCapitals && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F;
        if ((oddCapitals && c % 2 == 1) || (evenCapitals && c % 2 == 0))
            return c + 1;
        return c;
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 32; // Greek Α to Ω, Cyrillic А to Я
    if (c >= 0x400 && c <= 0x40F)
        return c + 80; // Cyrillic Ѐ to Џ
    switch (c) {
    case 0x386: return 0x3AC;
    case 0x388: case 0x389: case 0x38A: return c + 37;
    case 0x38C: return 0x3CC;
    case 0x38E: case 0x38F: return c + 63;
    default: return c;
    }
}

} // namespace

String lowerCase(std::string_view text)
{
    String result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character character = decode(text, at);
        if (character.code >= 0xDC80 && character.code <= 0xDCFF)
            result += text[at]; // kept as the byte it was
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
        if (lower(wanted.code) != lower(found.code))
            return 0;
        inPrefix += wanted.length;
        inText += found.length;
    }
    return inText;
}

} // namespace platform
