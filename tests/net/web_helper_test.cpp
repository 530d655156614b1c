/*
 * Checks the text helpers of WebHelper on their own, from percent-encoding and number formatting
 * to printf-style text and null-tolerant comparison; the tests share no state.
 */
#include "net/web_helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebHelper, UrlEncodeKeepsOnlyUnreservedCharacters) {
    const struct {
        // A std::string and not a C string, so that the case with a zero byte keeps its full three
        // bytes.
        std::string text;
        std::string encoded;
    } cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},      {"a b/c", "a%20b%2Fc"},
        {"&=?+%", "%26%3D%3F%2B%25"},      {"\xED\x95\x9C", "%ED%95%9C"},
        {std::string("a\0b", 3), "a%00b"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WebHelper::UrlEncode(c.text), c.encoded) << c.encoded;
}

TEST(WebHelper, ToStringWritesUnsignedDecimal) {
    EXPECT_EQ(WebHelper::ToString(0), "0");
    EXPECT_EQ(WebHelper::ToString(4294967295u), "4294967295");
}

TEST(WebHelper, FormatGivesTheWholeTextPastItsFirstRoom) {
    EXPECT_EQ(WebHelper::format("%s=%d", "level", 12), "level=12");
    // The brackets add two characters, so the results run from 256 through 257, 258 and 513 to
    // 5002, around and well past powers of two.
    for (const std::size_t length : {254u, 255u, 256u, 511u, 5000u}) {
        const std::string text(length, 'x');
        EXPECT_EQ(WebHelper::format("[%s]", text), "[" + text + "]") << length;
    }
    EXPECT_EQ(WebHelper::format(nullptr), "");
    // A width past the limit stops there instead of asking for gigabytes.
    EXPECT_EQ(WebHelper::format("%2000000000d", 1).size(), WebHelper::kFormatLimit);
}

TEST(WebHelper, CompareIsByteForByte) {
    // Two nulls are equal, but null and the empty string are not.
    const struct {
        const char* left;
        const char* right;
        bool equal;
    } cases[] = {
        {"abc", "abc", true}, {"abc", "abd", false},    {"abc", "ab", false}, {"", "", true},
        {"A", "a", false},    {nullptr, nullptr, true}, {nullptr, "", false}, {"Ã©", "Ã©", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebHelper::Compare(c.left, c.right), c.equal)
            << (c.left ? c.left : "null") << " / " << (c.right ? c.right : "null");
    }
}

}  // namespace
