/*
 * Checks the text helpers of ZubUtils: trimming, splitting, replacing, colour tags, Korean
 * particles, character classes and MD5. The tests share no state and can run in any order. Helpers
 * that edit their argument get a copy of the table's text, so the original is still there for the
 * failure message. Korean and other non-ASCII text is handled as UTF-8, and several inputs are cut
 * or malformed on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/zub_utils.h"

namespace {

using Pieces = std::vector<std::string>;

// The second argument is a set of characters, not a suffix: blanks and newlines go in whatever
// order they stand. Trimming ends at the first character outside the set, so the x inside "axbx"
// stays.
TEST(ZubUtilsTextTest, TrimRightDropsTrailingCharactersOfTheSet) {
    EXPECT_EQ(ZubUtils::TrimRight("abc \n ", " \n"), "abc");
    EXPECT_EQ(ZubUtils::TrimRight("axbx", "x"), "axb");
    EXPECT_EQ(ZubUtils::TrimRight("xxx", "x"), "");
    EXPECT_EQ(ZubUtils::TrimRight("abc ", ""), "abc ");
}

// An empty piece is kept at the start and in the middle but dropped at the end, so "a,b," gives
// two pieces and empty text gives none. Joining the pieces again therefore doesn't bring back a
// trailing separator.
TEST(ZubUtilsTextTest, SplitAndJoin) {
    const struct {
        std::string text;
        Pieces pieces;
    } cases[] = {
        {"a,b,", {"a", "b"}}, {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}}, {"abc", {"abc"}}, {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::split(c.text, ','), c.pieces) << c.text;
    EXPECT_EQ(ZubUtils::splitString({}, ','), "");
    EXPECT_EQ(ZubUtils::splitString({"one"}, ','), "one");
    EXPECT_EQ(ZubUtils::splitString({"a", "", "b"}, '|'), "a||b");
}

// After a replacement the search also covers the new text: "abb" with ab to a becomes "ab" and
// then "a". When the replacement contains the search text, each original match is replaced once.
// An empty or null search changes nothing, and a null replacement deletes the matches.
TEST(ZubUtilsTextTest, ReplaceStringSearchesTheReplacementAgain) {
    const struct {
        std::string text;
        const char* search;
        const char* replacement;
        std::string expected;
    } cases[] = {
        {"abb", "ab", "a", "a"},
        {"abb", "ab", "xa", "xxa"},
        {"hello world", "o", "0", "hell0 w0rld"},
        {"abab", "ab", "", ""},
        {"none", "x", "y", "none"},
        // Would never end if the search went over the replacement again.
        {"a-a", "a", "aa", "aa-aa"},
        {"abc", "", "x", "abc"},
        {"abc", nullptr, "x", "abc"},
        {"abc", "b", nullptr, "ac"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        ZubUtils::ReplaceString(text, c.search, c.replacement);
        // The null check is for the message: a null C string must not be streamed.
        EXPECT_EQ(text, c.expected) << c.text << " / " << (c.search ? c.search : "null");
    }
}

TEST(ZubUtilsTextTest, EraseCharcterRemovesEveryOccurrence) {
    std::string text = "1-2--3-";
    EXPECT_EQ(ZubUtils::eraseCharcter(text, '-'), "123");
    EXPECT_EQ(text, "123");
}

// The tags shown are [-] and brackets around six hex digits or nine decimal ones. Other brackets
// stay as text, also when the closing one is missing.
TEST(ZubUtilsTextTest, StripSymbolsRemovesColourTags) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"[ff0000]Red[-] text", "Red text"},
        {"[abc", "[abc"},
        {"[-]", ""},
        {"[-][-][00ff00]x", "x"},
        {"[255000000]nine[-]", "nine"},
        {"[link]", "[link]"},
        {"한[ffffff]글[-]", "한글"},
        {"[\xED\x95\x9C]", "[\xED\x95\x9C]"},  // the byte after '[' must be ASCII
        {"ab\xE3\x81", "ab\xE3\x81"},          // a cut character at the end
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::stripSymbols(c.text), c.expected) << c.text;
}

// A tag counts if it starts exactly at the position; "x[-]" is not searched from 0. On success the
// position moves behind the closing bracket: [ff0000] is 8 characters long, so 1 becomes 9.
// Otherwise it is left alone, also when it is negative or past the end.
TEST(ZubUtilsTextTest, ParseSymbolMovesPastATag) {
    const struct {
        std::string text;
        int position;
        bool found;
        int after;
    } cases[] = {
        {"[-]x", 0, true, 3},   {"a[ff0000]b", 1, true, 9}, {"[123456789]", 0, true, 11},
        {"[abc", 0, false, 0},  {"x[-]", 0, false, 0},      {"[-]", 5, false, 5},
        {"[-]", -1, false, -1},
    };
    for (const auto& c : cases) {
        int position = c.position;
        EXPECT_EQ(ZubUtils::parseSymbol(c.text, position), c.found) << c.text << " at " << c.position;
        EXPECT_EQ(position, c.after) << c.text;
    }
}

// The last character decides. In Unicode a Hangul syllable has no final consonant if its distance
// from U+AC00 divides by 28: 과 is 252 away, remainder 0, and 책 is 8261 away, remainder 1. ASCII
// characters have answers of their own, true for "a" and false for "D".
TEST(ZubUtilsTextTest, FinalConsonantPicksTheParticle) {
    const struct {
        std::string word;
        bool hasFinal;
    } cases[] = {
        {"책", true}, {"사과", false}, {"검", true}, {"a", true}, {"D", false}, {"(", false}, {"|", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZubUtils::IsStringFinalConsonant(c.word), c.hasFinal) << c.word;
        std::string text = c.word;
        // The first particle goes after an open ending, the second after a final consonant;
        // swapping the arguments would reverse the grammar.
        ZubUtils::AppendStringFinalConsonant(text, "를", "을");
        EXPECT_EQ(text, c.word + (c.hasFinal ? "을" : "를"));
    }
}

// One matching character is enough, so the types don't exclude each other for a text. The escaped
// inputs are U+31F0, a kana outside the main katakana block, and U+20000, an ideograph that needs
// two UTF-16 units. One malformed byte makes the whole text count as empty, which is why the a
// before \xFF isn't found.
TEST(ZubUtilsTextTest, IsStringTypeFindsAnyCharacterOfTheClass) {
    const struct {
        ZubUtils::StringType type;
        std::string text;
        bool expected;
    } cases[] = {
        {ZubUtils::TYPE_HANGUL, "abc한", true}, {ZubUtils::TYPE_HANGUL, "abc", false},
        {ZubUtils::TYPE_DIGIT, "a1", true},     {ZubUtils::TYPE_DIGIT, "", false},
        {ZubUtils::TYPE_UPPER, "aBc", true},    {ZubUtils::TYPE_UPPER, "abc", false},
        {ZubUtils::TYPE_LOWER, "ABC", false},   {ZubUtils::TYPE_ASCII_OTHER, "a b", true},
        {ZubUtils::TYPE_KANA, "カ", true},      {ZubUtils::TYPE_KANA, "\xE3\x87\xB0", true},
        {ZubUtils::TYPE_IDEOGRAPH, "漢", true}, {ZubUtils::TYPE_IDEOGRAPH, "\xF0\xA0\x80\x80", true},
        {ZubUtils::TYPE_OTHER, "é", true},      {ZubUtils::TYPE_OTHER, "漢字", false},
        {ZubUtils::TYPE_LOWER, "a\xFF", false},  // malformed text holds no characters
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::IsStringType(c.type, c.text), c.expected) << c.text;
}

// Bytes below 16 need their leading zero: the digest of "a" starts with 0c, and dropping the zero
// would leave fewer than 32 characters.
TEST(ZubUtilsTextTest, Md5IsLowerCaseHex) {
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::MD5(c.text), c.digest) << c.text;
}

}  // namespace
