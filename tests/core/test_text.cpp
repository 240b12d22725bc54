// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Letter case in UTF-8 text, byte by byte: lowering, the completion's
// prefix, and the message boxes' title that both serve. Bytes that are not
// well-formed UTF-8 are written out as escapes; every other string is UTF-8.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "platform/messagebox.h"
#include "platform/text.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>

namespace {

struct Lowering
{
    const char *name;
    std::string_view text;
    std::string_view lowered;
};

// Bytes that do not form a character are kept as they are, each one, and
// never read as the letter that a lax decoder would make of them.
constexpr Lowering notUtf8[] = {
    {"overlong « A »", "\xC1\x81", "\xC1\x81"},
    {"overlong « / » in a name", "ROSU\xC0\xAF" "EXE", "rosu\xC0\xAF" "exe"},
    {"overlong three-byte « A »", "\xE0\x81\x81", "\xE0\x81\x81"},
    {"overlong four-byte « É »", "\xF0\x80\x83\x89", "\xF0\x80\x83\x89"},
    {"a surrogate", "A\xED\xB2\x80" "B", "a\xED\xB2\x80" "b"},
    {"a surrogate pair, encoded apart", "\xED\xA0\x81\xED\xB0\x80", "\xED\xA0\x81\xED\xB0\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
    {"a lead byte that nothing follows", "\xF5\x80\x80\x80", "\xF5\x80\x80\x80"},
    {"five bytes", "\xF8\x88\x80\x80\x80", "\xF8\x88\x80\x80\x80"},
    {"cut at the end", "ÉCOLE\xC3", "école\xC3"},
    {"cut at the end, three bytes", "A\xE1\xBA", "a\xE1\xBA"},
    {"cut before a capital", "\xC3" "A", "\xC3" "a"},
    {"cut before a capital, three bytes", "\xE1\xBA" "É", "\xE1\xBA" "é"},
    {"a lone continuation byte", "\x80" "Ș", "\x80" "ș"},
    {"bytes FE and FF", "\xFE\xFF", "\xFE\xFF"},
    {"Latin-1, not UTF-8", "\xC9L\xC8VE", "\xC9l\xC8ve"},
};

// Every character with a simple lower-case mapping is lowered, in every
// script; the ends of each run of capitals are where a table goes wrong.
constexpr Lowering letters[] = {
    {"ASCII", "@AZ[`az{", "@az[`az{"},
    {"Latin-1", "ÀÖ×ØÞßÿ", "àö×øþßÿ"},
    {"Romanian", "ROȘU ȚARĂ", "roșu țară"},
    {"Vietnamese", "ẮẰẲẴẶ ỲỴỶỸ Ơ Ư", "ắằẳẵặ ỳỵỷỹ ơ ư"},
    {"Latin Extended-A ends", "ĀāĲĸĹľĿŀŊŸŹžſ", "āāĳĸĺľŀŀŋÿźžſ"},
    {"Latin Extended-B", "ƁƆǄǅǱȺȾɃ", "ɓɔǆǆǳⱥⱦƀ"},
    {"capital sharp s", "ẞ", "ß"},
    {"dotted capital I", "İSTANBUL", "istanbul"},
    {"dotless small i stays", "ı", "ı"},
    {"Greek", "ΑΩΣ ς Ϋ Ϊ Ά Ώ ϴ Ϗ Ͱ", "αωσ ς ϋ ϊ ά ώ θ ϗ ͱ"},
    {"Greek extended", "ἈᾈῸΩ", "ἀᾀὸω"},
    {"Cyrillic", "АЯЀЏ Ґ Ѣ Ӂ Ԁ Ꙁ", "аяѐџ ґ ѣ ӂ ԁ ꙁ"},
    {"Armenian", "ԱՖ", "աֆ"},
    {"Georgian", "ႠჅ ᲐᲿ", "ⴀⴥ აჿ"},
    {"Cherokee", "ᎠᏵ", "ꭰᏽ"},
    {"Glagolitic", "ⰀⰯ", "ⰰⱟ"},
    {"Coptic", "ⲀⳢ", "ⲁⳣ"},
    {"Roman numerals and circled letters", "ⅠⅯ ⒶⓏ", "ⅰⅿ ⓐⓩ"},
    {"full-width Latin", "ＡＺ", "ａｚ"},
    {"outside the Basic Multilingual Plane", "𐐀𐐧 𐓀 𑢠 𞤀𞤡", "𐐨𐑏 𐓨 𑣀 𞤢𞥃"},
    {"no case", "1 + 2 = 3, 日本 😀", "1 + 2 = 3, 日本 😀"},
    {"empty", "", ""},
};

} // namespace

TEST_CASE("bytes that are not UTF-8 are kept as they are")
{
    for (const Lowering &row : notUtf8) {
        const std::string name = row.name;
        CAPTURE(name);
        CHECK(platform::lowerCase(row.text) == row.lowered);
    }
}

TEST_CASE("every capital is lowered, whatever its script")
{
    for (const Lowering &row : letters) {
        const std::string name = row.name;
        CAPTURE(name);
        CHECK(platform::lowerCase(row.text) == row.lowered);
    }
}

TEST_CASE("a prefix spells the text's start letter case aside, and only with letters")
{
    struct Prefix
    {
        const char *name;
        std::string_view text;
        std::string_view prefix;
        std::size_t length;
    };
    constexpr Prefix rows[] = {
        {"small for capital", "EST LE", "est", 3},
        {"capital for small", "est le", "EST", 3},
        {"accented capital", "Ș", "ș", 2},
        {"Vietnamese", "Ắn", "ắ", 3},
        {"Greek", "Ϋ", "ϋ", 2},
        {"Cyrillic", "Ґанок", "ґА", 4},
        {"dotted capital I for i", "İl", "i", 2},
        {"i for dotted capital I", "il", "İ", 1},
        {"a longer small letter", "ȺB", "ⱥb", 3},
        {"accents count", "é", "e", 0},
        {"longer than the text", "est", "este", 0},
        {"overlong « a » is no « a »", "a", "\xC1\x81", 0},
        {"« a » is no overlong « a »", "\xC1\x81", "a", 0},
        {"overlong « / » is no « / »", "/", "\xC0\xAF", 0},
        {"a byte that is no character matches nothing", "\xC1\x81" "bc", "\xC1\x81", 0},
        {"nor does a surrogate", "\xED\xB2\x80", "\xED\xB2\x80", 0},
        {"nor a cut sequence", "é", "\xC3", 0},
        {"nor the start of one", "\xC3", "é", 0},
        {"letters before it still count for nothing", "ab\xFF", "AB\xFF", 0},
        {"letters before it are matched", "ab\xFF", "AB", 2},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4", 0},
    };
    for (const Prefix &row : rows) {
        const std::string name = row.name;
        CAPTURE(name);
        CHECK(platform::prefixLength(row.text, row.prefix) == row.length);
    }
}

TEST_CASE("a message box's title is the program's name, lowered after its first letter")
{
    struct Title
    {
        std::string_view path;
        std::string_view title;
    };
    constexpr Title rows[] = {
        {"C:\\ROȘU.EXE", "Roșu"},
        {"/tmp/ȚARĂ", "Țară"},
        {"/tmp/ҐАНОК", "Ґанок"},
        {"/tmp/ΫΨΗΛΌΣ", "Ϋψηλόσ"},
        {"/tmp/ẮNG", "Ắng"},
        {"/tmp/İZMİR.EXE", "İzmir"},
        {"/tmp/AB\xC0\xAF" "CD.EXE", "Ab\xC0\xAF" "cd"},
        {"/tmp/ORMEL\xED\xB2\x80.EXE", "Ormel\xED\xB2\x80"},
        {"/tmp/\xC1\x81" "BC", "\xC1\x81" "bc"},
        {"/tmp/ÉCOLE\xC3", "École\xC3"},
    };
    for (const Title &row : rows) {
        const std::string path(row.path);
        CAPTURE(path);
        CHECK(platform::titleFromProgramFile(platform::String(row.path)) == row.title);
    }
}
