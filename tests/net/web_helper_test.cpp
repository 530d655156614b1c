#include "net/web_helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebHelper, UrlEncodeKeepsOnlyUnreservedCharacters) {
    const struct {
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

}  // namespace
