/*
 * Converts text between UTF-8 and UTF-16, checking round trips, surrogate pairs and the U+FFFD
 * given for malformed input.
 */
#include "platform/core/unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/text_layout.h"

namespace {

TEST(Utf16TextTest, RoundTripsWellFormedText) {
    for (const std::string text :
         {"", "abc", "h\xC3\xA9", "\xED\x95\x9C\xEA\xB8\x80", "a\xF0\x9F\x98\x80z"}) {
        EXPECT_EQ(platform::unicode::toUtf8(platform::unicode::toUtf16(text)), text);
    }
    // U+1F600 needs two units: less 0x10000 it is 0xF600, whose upper ten bits give 0xD83D and
    // lower ten 0xDE00.
    EXPECT_EQ(platform::unicode::toUtf16("a\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xD83D, 0xDE00}));
}

TEST(Utf16TextTest, CountsMalformedBytesAsTheLabelLayoutDoes) {
    // A cut-off sequence, a byte UTF-8 does not use, an overlong form, an encoded surrogate,
    // continuation bytes without a lead, and a value past U+10FFFF.
    for (const std::string text : {"\xE2\x82",
                                   "a\xFF"
                                   "b",
                                   "\xC0\xAF", "\xED\xA0\x80", "\x80\x80x", "\xF4\x90\x80\x80"}) {
        const std::u16string units = platform::unicode::toUtf16(text);
        EXPECT_EQ(units.size(), platform::TextLayout::compute(text, 10.0f, 0.0f, 0.0f).letterCount) << text;
        EXPECT_NE(units.find(u'\xFFFD'), std::u16string::npos) << text;
    }
}

TEST(Utf16TextTest, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(platform::unicode::toUtf8(std::u16string{0xD83D}), "\xEF\xBF\xBD");
    // A low surrogate with no high one before it is replaced alone; the letter after it is kept.
    EXPECT_EQ(platform::unicode::toUtf8(std::u16string{0xDE00, u'a'}),
              "\xEF\xBF\xBD"
              "a");
}

}  // namespace
