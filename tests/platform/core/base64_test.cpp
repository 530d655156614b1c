/*
 * Checks Base64 in both directions on known pairs, malformed text, a reused output buffer and long
 * input.
 */
#include "platform/core/base64.h"

#include <gtest/gtest.h>

namespace {

using platform::Base64;

TEST(Base64Test, KnownVectorsRoundTrip) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(Base64::decode(c.encoded), c.plain) << c.encoded;
    }
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    const std::string binary("\0\xff\x10", 3);
    EXPECT_EQ(Base64::decode(Base64::encode(binary)), binary);
}

TEST(Base64Test, MalformedTextDecodesToNothing) {
    // Wrong length, too much or misplaced padding, or a character outside the alphabet spoils the
    // whole text; no valid prefix is returned.
    for (const char* bad : {"Zg=", "Z===", "Zm=v", "Zm9v!A==", "Zm9\nv", "=AAA"}) {
        EXPECT_EQ(Base64::decode(bad), "") << bad;
    }
}

// Decoding into a buffer that held other bytes gives what a fresh decode gives; malformed text
// leaves the buffer empty.
TEST(Base64Test, DecodingIntoAReusedBufferGivesAFreshDecode) {
    // Longer than any of the decoded results, so bytes left over from before would show in the
    // comparison.
    std::string buffer(600, 'q');
    for (const char* text :
         {"Zm9vYmFy", "Zg==", "Zm=v", "", "Zm8=", "Zm9vYmFyYmF6", "Z===", "Zg==", "Zm9vYmFyYmF6"}) {
        const std::string fresh = Base64::decode(text);
        // The result tells whether any bytes came out, so empty text gives false just as malformed
        // text does.
        EXPECT_EQ(Base64::decode(text, buffer), !fresh.empty()) << text;
        EXPECT_EQ(buffer, fresh) << text;
    }
}

TEST(Base64Test, LongInputHasNoLineBreaks) {
    const std::string encoded = Base64::encode(std::string(300, 'x'));
    // Every 3 bytes become 4 characters, so 300 give exactly 400 with no padding.
    EXPECT_EQ(encoded.size(), 400u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

}  // namespace
