#include "net/blowfish.h"

#include <gtest/gtest.h>
#include <openssl/blowfish.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes countingBytes(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

const Bytes kKey = {'z', 'u', 'b', '!'};

// Published vectors, block halves as big-endian words.
struct PublishedVector {
    Bytes key;
    std::uint32_t left, right;
    std::uint32_t sealedLeft, sealedRight;
};
const PublishedVector kPublishedVectors[] = {
    {Bytes(8, 0x00), 0x00000000, 0x00000000, 0x4EF99745, 0x6198DD78},
    {Bytes(8, 0xFF), 0xFFFFFFFF, 0xFFFFFFFF, 0x51866FD5, 0xB85ECB8A},
    {{0x30, 0, 0, 0, 0, 0, 0, 0}, 0x10000000, 0x00000001, 0x7D856F9A, 0x613063F2},
    {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, 0x11111111, 0x11111111, 0x61F9C380, 0x2281B096},
    {{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}, 0x01234567, 0x89ABCDEF, 0x0ACEAB0F, 0xC6A0A28D},
};

TEST(BlowfishTest, BlocksMatchThePublishedVectors) {
    for (const PublishedVector& c : kPublishedVectors) {
        const Blowfish cipher(c.key);
        std::uint32_t left = c.left;
        std::uint32_t right = c.right;
        cipher.EncryptBlock(left, right);
        EXPECT_EQ(left, c.sealedLeft);
        EXPECT_EQ(right, c.sealedRight);
        cipher.DecryptBlock(left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

// The P-array of a key as the published schedule leaves it, read from the library's own tables.
std::vector<std::uint32_t> scheduledPArray(const Bytes& key) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    BF_KEY schedule;
    BF_set_key(&schedule, static_cast<int>(key.size()), key.data());
#pragma GCC diagnostic pop
    return std::vector<std::uint32_t>(std::begin(schedule.P), std::end(schedule.P));
}

// The sixteen rounds written out over Feistel meet the published vectors, so Feistel is the round
// function of the keyed boxes, its bytes taken from the highest down.
TEST(BlowfishTest, RoundsOverFeistelMeetThePublishedVectors) {
    for (const PublishedVector& c : kPublishedVectors) {
        const Blowfish cipher(c.key);
        const std::vector<std::uint32_t> p = scheduledPArray(c.key);
        std::uint32_t left = c.left;
        std::uint32_t right = c.right;
        for (int round = 0; round < 16; ++round) {
            left ^= p[round];
            right ^= cipher.Feistel(left);
            std::swap(left, right);
        }
        std::swap(left, right);
        right ^= p[16];
        left ^= p[17];
        EXPECT_EQ(left, c.sealedLeft);
        EXPECT_EQ(right, c.sealedRight);
    }
}

// The boxes are the key's: another key, or a key set again, changes what Feistel answers.
TEST(BlowfishTest, FeistelFollowsTheKeyInForce) {
    Blowfish cipher(Bytes(8, 0x00));
    const std::uint32_t words[] = {0x00000000, 0x01020304, 0xFFFFFFFF, 0x80000001};
    std::vector<std::uint32_t> zeroKey;
    for (std::uint32_t word : words) zeroKey.push_back(cipher.Feistel(word));
    cipher.SetKey(kKey.data(), static_cast<unsigned>(kKey.size()));
    std::vector<std::uint32_t> otherKey;
    for (std::uint32_t word : words) otherKey.push_back(cipher.Feistel(word));
    EXPECT_NE(zeroKey, otherKey);

    const Bytes zeros(8, 0x00);
    cipher.SetKey(zeros.data(), static_cast<unsigned>(zeros.size()));
    for (std::size_t i = 0; i < std::size(words); ++i) EXPECT_EQ(cipher.Feistel(words[i]), zeroKey[i]);
}

// Byte 0 is the low byte of the left half, byte 4 the low byte of the right half.
TEST(BlowfishTest, BlockBytesAreLittleEndianHalves) {
    const Blowfish cipher(Bytes(8, 0x00));
    const Bytes sealed = cipher.Encrypt(Bytes(8, 0x00));
    ASSERT_EQ(sealed.size(), 16u);
    EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 8),
              (Bytes{0x45, 0x97, 0xF9, 0x4E, 0x78, 0xDD, 0x98, 0x61}));

    const Bytes data = countingBytes(8);
    std::uint32_t left = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24;
    std::uint32_t right = data[4] | data[5] << 8 | data[6] << 16 | std::uint32_t{data[7]} << 24;
    cipher.EncryptBlock(left, right);
    const Bytes first = cipher.Encrypt(data);
    EXPECT_EQ(first[0], left & 0xFF);
    EXPECT_EQ(first[3], left >> 24);
    EXPECT_EQ(first[4], right & 0xFF);
    EXPECT_EQ(first[7], right >> 24);
}

TEST(BlowfishTest, PaddingAlwaysAddsOneToEightBytes) {
    const Blowfish cipher(kKey);
    const struct {
        std::size_t size;
        std::size_t sealed;
    } cases[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {9, 16}, {16, 24}, {100, 104}};
    for (const auto& c : cases) {
        const Bytes data = countingBytes(c.size);
        const Bytes sealed = cipher.Encrypt(data);
        EXPECT_EQ(sealed.size(), c.sealed) << c.size;
        EXPECT_EQ(cipher.Decrypt(sealed), data) << c.size;
    }
    // An empty input is one block of eights.
    std::uint32_t left = 0x08080808;
    std::uint32_t right = 0x08080808;
    cipher.EncryptBlock(left, right);
    Bytes expected(8);
    for (int i = 0; i < 4; ++i) {
        expected[i] = static_cast<std::uint8_t>(left >> (8 * i));
        expected[4 + i] = static_cast<std::uint8_t>(right >> (8 * i));
    }
    EXPECT_EQ(cipher.Encrypt({}), expected);
    EXPECT_TRUE(cipher.Decrypt({}).empty());
}

// Deciphering plain blocks of our own making, so the last deciphered byte is chosen.
TEST(BlowfishTest, PaddingThatDoesNotCheckOutIsKept) {
    const Blowfish cipher(kKey);
    const Bytes lastBlock[] = {
        {1, 2, 3, 4, 5, 6, 7, 9},     // beyond the largest padding
        {1, 2, 3, 4, 5, 6, 7, 0},     // no padding
        {1, 2, 3, 4, 5, 6, 7, 0xF8},  // negative as a signed byte
        {1, 2, 3, 4, 5, 3, 2, 3},     // the last three are not all 3
    };
    for (const Bytes& plain : lastBlock) {
        // Encrypt adds a padding block; cutting it off leaves the plain blocks alone.
        Bytes sealed = cipher.Encrypt(plain);
        sealed.resize(plain.size());
        EXPECT_EQ(cipher.Decrypt(sealed), plain) << int(plain.back());
    }
}

TEST(BlowfishTest, BytesShortOfABlockAreNotDeciphered) {
    const Blowfish cipher(kKey);
    Bytes sealed = cipher.Encrypt(countingBytes(10));
    const Bytes tail = {0xAA, 0xBB, 0xCC};
    sealed.insert(sealed.end(), tail.begin(), tail.end());
    const Bytes opened = cipher.Decrypt(sealed);
    ASSERT_EQ(opened.size(), 19u);
    EXPECT_EQ(Bytes(opened.begin(), opened.begin() + 10), countingBytes(10));
    EXPECT_EQ(Bytes(opened.end() - 3, opened.end()), tail);

    // Too short to hold what its last byte claims: returned whole.
    EXPECT_EQ(cipher.Decrypt({1, 2, 5}), (Bytes{1, 2, 5}));
    EXPECT_EQ(cipher.Decrypt({7, 2, 2}), (Bytes{7}));
}

TEST(BlowfishTest, KeysRepeatAndStopAtSeventyTwoBytes) {
    const Bytes data = countingBytes(24);
    const Bytes twice = {'z', 'u', 'b', '!', 'z', 'u', 'b', '!'};
    EXPECT_EQ(Blowfish(kKey).Encrypt(data), Blowfish(twice).Encrypt(data));
    EXPECT_NE(Blowfish(kKey).Encrypt(data), Blowfish(Bytes{'z', 'u', 'b', '?'}).Encrypt(data));

    Bytes longKey = countingBytes(72);
    Bytes longer = longKey;
    longer.insert(longer.end(), {1, 2, 3});
    EXPECT_EQ(Blowfish(longKey).Encrypt(data), Blowfish(longer).Encrypt(data));
    Bytes lastDiffers = longKey;
    lastDiffers[71] ^= 1;
    EXPECT_NE(Blowfish(longKey).Encrypt(data), Blowfish(lastDiffers).Encrypt(data));
}

TEST(BlowfishTest, SetKeyStartsOverFromTheInitialTables) {
    const Bytes data = countingBytes(16);
    Blowfish cipher(Bytes{'o', 'l', 'd'});
    cipher.SetKey(kKey.data(), static_cast<unsigned>(kKey.size()));
    EXPECT_EQ(cipher.Encrypt(data), Blowfish(kKey).Encrypt(data));

    // No key words at all mix nothing in, like a key of zero bytes.
    cipher.SetKey(nullptr, 0);
    EXPECT_EQ(cipher.Encrypt(data), Blowfish(Bytes{0}).Encrypt(data));
    EXPECT_EQ(Blowfish(Bytes{}).Encrypt(data), Blowfish(Bytes{0}).Encrypt(data));
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(data)), data);
}

}  // namespace
