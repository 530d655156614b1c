#include "toolkit/zub_encrypt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/zub_aes256.h"

namespace {

const unsigned char* in(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* out(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

TEST(ZubEncryptTest, GetInstanceIsOneObject) {
    EXPECT_EQ(ZubEncrypt::getInstance(), ZubEncrypt::getInstance());
}

TEST(ZubEncryptTest, BytesFormMatchesBase64Form) {
    ZubEncrypt* cipher = ZubEncrypt::getInstance();
    const std::string raw = cipher->encrypt(std::string("header value"), false);
    EXPECT_EQ(raw.size(), 16u);
    EXPECT_EQ(cipher->decrypt(raw, false), "header value");
    EXPECT_EQ(cipher->decrypt(cipher->encrypt(std::string("header value"), true), true), "header value");
}

TEST(ZubEncryptTest, IntegerFormEnciphersTheDecimalText) {
    for (const int value : {-7, 0, 345, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ZubEncrypt::getInstance()->encrypt(value), ZubAes256::Encrypt(std::to_string(value)))
            << value;
    }
}

TEST(ZubEncryptTest, RawBlocksRoundTripAndRefuseOtherLengths) {
    ZubEncrypt* cipher = ZubEncrypt::getInstance();
    const std::string plain(48, 'p');
    std::string sealed(48, '\0');
    ASSERT_TRUE(cipher->ctr_encrypt(in(plain), out(sealed), 48));
    // CBC: equal plaintext blocks still give different ciphertext blocks.
    EXPECT_NE(sealed.substr(0, 16), sealed.substr(16, 16));
    std::string opened(48, '\0');
    ASSERT_TRUE(cipher->ctr_decrypt(in(sealed), out(opened), 48));
    EXPECT_EQ(opened, plain);

    std::string untouched(32, '#');
    EXPECT_FALSE(cipher->ctr_encrypt(in(plain), out(untouched), 15));
    EXPECT_FALSE(cipher->ctr_decrypt(in(plain), out(untouched), 17));
    EXPECT_FALSE(cipher->ctr_encrypt(in(plain), out(untouched), -16));
    EXPECT_EQ(untouched, std::string(32, '#'));
    EXPECT_TRUE(cipher->ctr_encrypt(in(plain), out(untouched), 0));
}

TEST(ZubEncryptTest, InitCtrStartsAFreshCounter) {
    ctr_state state;
    std::memset(&state, 0x5A, sizeof state);
    unsigned char iv[16];
    for (int i = 0; i < 16; ++i) iv[i] = static_cast<unsigned char>(i + 1);
    ZubEncrypt::getInstance()->init_ctr(&state, iv);
    EXPECT_EQ(std::memcmp(state.ivec, iv, 16), 0);
    EXPECT_EQ(state.num, 0u);
    const unsigned char zeros[16] = {};
    EXPECT_EQ(std::memcmp(state.ecount, zeros, 16), 0);
}

// The loading thread deciphers tables while the main thread enciphers header values.
TEST(ZubEncryptTest, ThreadsShareTheCipher) {
    std::vector<std::string> plains;
    std::vector<std::string> expected;
    for (int i = 0; i < 64; ++i) {
        plains.push_back(std::string(static_cast<std::size_t>(i * 7), static_cast<char>('a' + i % 26)));
        expected.push_back(ZubAes256::Encrypt(plains.back()));
    }
    std::vector<int> mismatches(2, 0);
    auto work = [&](int slot) {
        for (int round = 0; round < 20; ++round) {
            for (std::size_t i = 0; i < plains.size(); ++i) {
                if (ZubAes256::Encrypt(plains[i]) != expected[i]) ++mismatches[slot];
                if (ZubAes256::Decrypt(expected[i]) != plains[i]) ++mismatches[slot];
            }
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    EXPECT_EQ(mismatches[0], 0);
    EXPECT_EQ(mismatches[1], 0);
}

}  // namespace
