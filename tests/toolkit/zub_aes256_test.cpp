/*
 * Checks enciphering to Base64 text and back, how padding is written and read, and
 * percent-escaping for URLs. Most tests go through the public round trip, while the padding tests
 * encipher raw blocks themselves, so they can present endings that ordinary enciphering never
 * writes. Fixtures made by an outside tool anchor the format, since a round trip alone would also
 * pass if both directions shared the same mistake.
 */
#include "toolkit/zub_aes256.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "platform/core/base64.h"
#include "toolkit/zub_encrypt.h"
#include "toolkit/zub_utils.h"

namespace {

std::string readFixture(const std::string& name) {
    // Binary mode keeps line endings as they are on disk; a translated newline would change the
    // bytes being compared.
    std::ifstream in(std::string(ZUB_SOURCE_DIR) + "/tests/toolkit/fixtures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Enciphers whole blocks without padding, so a test chooses every byte that deciphering sees.
std::string encipheredRaw(const std::string& plain) {
    // The output is as long as the input because nothing is padded here, so the plain text must be
    // a multiple of 16 bytes.
    std::string cipher(plain.size(), '\0');
    EXPECT_TRUE(ZubEncrypt::getInstance()->ctr_encrypt(reinterpret_cast<const unsigned char*>(plain.data()),
                                                       reinterpret_cast<unsigned char*>(cipher.data()),
                                                       static_cast<int>(plain.size())));
    return platform::Base64::encode(cipher);
}

TEST(ZubAes256Test, PaddingAlwaysAddsToTheLastBlock) {
    const struct {
        std::size_t plainBytes;
        // Padding fills up to the next multiple of 16, and Base64 turns every 3 bytes, or part of
        // 3, into 4 characters. For example 15 bytes become 16 and then 24 characters, while 16
        // bytes gain a whole extra block, giving 32 bytes and 44 characters.
        std::size_t base64Chars;
    } cases[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}};
    for (const auto& c : cases) {
        const std::string plain(c.plainBytes, 'q');
        const std::string cipher = ZubAes256::Encrypt(plain);
        EXPECT_EQ(cipher.size(), c.base64Chars) << c.plainBytes;
        EXPECT_EQ(ZubAes256::Decrypt(cipher), plain) << c.plainBytes;
    }
}

TEST(ZubAes256Test, EmptyTextIsOneBlockOfSixteens) {
    const std::string cipher = ZubAes256::Encrypt("");
    ASSERT_EQ(cipher.size(), 24u);
    // 16 bytes are five groups of three and one byte over, which Base64 closes with two equals
    // signs.
    EXPECT_EQ(cipher.substr(22), "==");
    const std::string raw = platform::Base64::decode(cipher);
    std::string plain(raw.size(), '\0');
    // Goes below Decrypt, which strips the padding, to see the padding bytes themselves.
    ASSERT_TRUE(ZubEncrypt::getInstance()->ctr_decrypt(reinterpret_cast<const unsigned char*>(raw.data()),
                                                       reinterpret_cast<unsigned char*>(plain.data()), 16));
    EXPECT_EQ(plain, std::string(16, '\x10'));
    EXPECT_EQ(ZubAes256::Decrypt(cipher), "");
}

TEST(ZubAes256Test, SameTextGivesSameCipher) {
    // Enciphering takes nothing that varies from call to call, so equal texts can be compared by
    // their ciphers.
    EXPECT_EQ(ZubAes256::Encrypt("useridx=1234"), ZubAes256::Encrypt("useridx=1234"));
    EXPECT_NE(ZubAes256::Encrypt("useridx=1234"), ZubAes256::Encrypt("useridx=1235"));
}

TEST(ZubAes256Test, RoundTripsTexts) {
    std::string everyByte;
    // Starts at 1 because a zero byte would cut the deciphered text short, as a later test shows.
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    std::string long_text;
    for (int i = 0; i < 1000; ++i) long_text += static_cast<char>('a' + i % 26);
    for (const std::string& plain :
         {std::string("a"), std::string("[{\"idx\":\"common_1\",\"ko\":\"확인\"}]"), everyByte, long_text}) {
        EXPECT_EQ(ZubAes256::Decrypt(ZubAes256::Encrypt(plain)), plain);
    }
}

TEST(ZubAes256Test, ZeroByteEndsTheDecipheredText) {
    // The explicit length of 5 keeps the bytes after the zero; built from the literal alone the
    // string would already stop at "ab".
    EXPECT_EQ(ZubAes256::Decrypt(ZubAes256::Encrypt(std::string("ab\0cd", 5))), "ab");
}

TEST(ZubAes256Test, UnreadableInputDeciphersToEmpty) {
    const std::string cases[] = {
        "",
        "not base64!",
        "QUJD=A==",
        "QUJDRA",                                        // not a multiple of four characters
        platform::Base64::encode(std::string(15, 'k')),  // short of one block
        platform::Base64::encode(std::string(17, 'k')),  // a block and a stray byte
        platform::Base64::encode(std::string(40, 'k')),  // two and a half blocks
    };
    for (const std::string& text : cases) EXPECT_EQ(ZubAes256::Decrypt(text), "") << text;
}

// A load deciphers every table into one buffer: whatever it held before, it ends holding what a
// fresh decipher gives, and unreadable input leaves it empty and says so.
TEST(ZubAes256Test, DecipheringIntoAReusedBufferGivesAFreshDecipher) {
    const struct {
        std::string text;
        bool readable;
    } cases[] = {
        {ZubAes256::Encrypt(std::string(300, 'l')), true},
        {ZubAes256::Encrypt("short"), true},
        {"not base64!", false},
        {ZubAes256::Encrypt(std::string("ab\0cd", 5)), true},
        {platform::Base64::encode(std::string(17, 'k')), false},
        {encipheredRaw(std::string(27, 'x') + "\x05\x05\x07\x05\x05"), false},
        {ZubAes256::Encrypt(""), true},
        {"", false},
    };
    // Longer than any result below, so leftovers from the fill or from an earlier, longer table
    // would show up. The order of cases also mixes long, short and unreadable inputs for the same
    // reason.
    std::string buffer(1000, 'p');
    for (const auto& c : cases) {
        EXPECT_EQ(ZubAes256::Decrypt(c.text, buffer), c.readable) << c.text;
        // The one-argument form returns a fresh string and serves as the reference, also for
        // unreadable input, where both must be empty.
        EXPECT_EQ(buffer, ZubAes256::Decrypt(c.text)) << c.text;
    }
}

TEST(ZubAes256Test, DecipheredPaddingRules) {
    // A last byte n from 1 to 22 counts as padding when the text is longer than n, and then all of
    // the last n bytes must equal n or the result is empty. Larger values, such as 23 or 200, are
    // kept as data. So 32 bytes ending in five fives give 27 characters, but 16 bytes of value 20
    // stay whole because 20 exceeds 16. The cut at the first zero byte comes on top of this, which
    // is why a last byte of 0 disappears.
    const struct {
        const char* name;
        std::string plain;
        std::string expected;
    } cases[] = {
        {"five fives", std::string(27, 'x') + std::string(5, '\x05'), std::string(27, 'x')},
        {"last 5 with a stray byte", std::string(27, 'x') + "\x05\x05\x07\x05\x05", ""},
        {"last 5 with the stray byte first", std::string(27, 'x') + "\x06\x05\x05\x05\x05", ""},
        {"last byte 0", "abc" + std::string(28, 'y') + '\0', "abc" + std::string(28, 'y')},
        {"last byte 200", std::string(31, 'z') + '\xC8', std::string(31, 'z') + '\xC8'},
        {"twenty twenties", std::string(12, 'w') + std::string(20, '\x14'), std::string(12, 'w')},
        {"twenty-two is still padding", std::string(10, 'u') + std::string(22, '\x16'), std::string(10, 'u')},
        {"twenty-three is data", std::string(9, 'v') + std::string(23, '\x17'),
         std::string(9, 'v') + std::string(23, '\x17')},
        {"padding longer than the data", std::string(16, '\x14'), std::string(16, '\x14')},
        {"zero in the middle", std::string("ab\0cd", 5) + std::string(11, '\x0B'), "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubAes256::Decrypt(encipheredRaw(c.plain)), c.expected) << c.name;
}

// Ciphertexts made by the openssl command, not by this code, with the development key:
//   key_hex=$(printf %s "$ZUB_CIPHER_KEY" | od -An -tx1 | tr -d ' \n')
//   iv=00000000000000000000000000000000
//   openssl enc -aes-256-cbc -K "$key_hex" -iv $iv -a -A -in openssl_text.txt -out openssl_text.b64
//   printf %s "$ZUB_CIPHER_KEY" | md5sum | cut -d' ' -f1 > cipher_key.md5
// openssl's own PKCS#7 padding is the padding enciphering writes. A build with another key
// skips this test.
TEST(ZubAes256Test, MatchesTheOpensslCommand) {
    std::string keyDigest = readFixture("cipher_key.md5");
    // The digest file was written by a shell pipeline and ends in a newline, which would spoil the
    // comparison.
    keyDigest = ZubUtils::TrimRight(keyDigest, "\n");
    if (ZubUtils::MD5(std::string(BuildSettings::kCipherKey)) != keyDigest) {
        GTEST_SKIP() << "the fixtures were made with the development key";
    }
    for (const std::string name : {"openssl_text", "openssl_blocks"}) {
        const std::string plain = readFixture(name + ".txt");
        const std::string cipher = readFixture(name + ".b64");
        // A fixture that cannot be opened reads as empty, so this stops the test before it
        // compares nothing with nothing.
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(ZubAes256::Decrypt(cipher), plain) << name;
        EXPECT_EQ(ZubAes256::Encrypt(plain), cipher) << name;
    }
}

TEST(ZubAes256Test, URLEncodeEscapesAllButUnreserved) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"a b/~", "a%20b%2F~"},
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {std::string("\0\x7F\x80\xFF", 4), "%00%7F%80%FF"},
        {"확", "%ED%99%95"},
    };
    // Escaping works byte by byte, so one Korean character of three UTF-8 bytes becomes three
    // escapes, and a zero byte is escaped instead of ending the text.
    for (const auto& c : cases) EXPECT_EQ(ZubAes256::URLEncode(c.text), c.expected) << c.expected;
}

}  // namespace
