/*
 * Checks that UTF-8 text is counted, cut and shortened by whole characters and not by bytes.
 */
#include "platform/ui/utf8_text.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = platform::utf8;

TEST(Utf8TextTest, CountsAndCutsWholeCharacters) {
    struct Case {
        const char* text;
        std::size_t length;
        std::size_t keep;
        const char* prefix;
        const char* withoutLast;
    };
    // The fourth text has seven bytes but two characters. A stray byte at the very start has
    // nothing before it and counts as a character itself. Split literals keep a following letter
    // from being read as part of the hex escape.
    const Case cases[] = {
        {"", 0, 1, "", ""},
        {"abc", 3, 2, "ab", "ab"},
        {"a\xc3\xa9z", 3, 2, "a\xc3\xa9", "a\xc3\xa9"},
        {"\xea\xb0\x80\xf0\x9f\x98\x80", 2, 1, "\xea\xb0\x80", "\xea\xb0\x80"},
        // Stray continuation bytes stay with the character before them.
        {"a\x80\x80"
         "b",
         2, 1, "a\x80\x80", "a\x80\x80"},
        {"\x80"
         "a",
         2, 1, "\x80", "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8::prefix(c.text, c.keep), c.prefix) << c.text;
        EXPECT_EQ(utf8::dropLast(c.text), c.withoutLast) << c.text;
    }
    // Asking for more than there is returns the whole text.
    EXPECT_EQ(utf8::prefix("abc", 10), "abc");
    EXPECT_EQ(utf8::prefix("abc", 0), "");
}

}  // namespace
