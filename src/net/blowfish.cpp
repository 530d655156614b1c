#include "net/blowfish.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kBlock = 8;
// 18 words of P-array: key bytes beyond these never reach the schedule.
constexpr unsigned kLongestKey = 72;

std::uint32_t readLittleEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void writeLittleEndian(std::uint32_t word, std::uint8_t* bytes) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

}  // namespace

static_assert(sizeof(BF_LONG) == sizeof(std::uint32_t), "the halves are 32-bit words");

Blowfish::Blowfish(const std::vector<std::uint8_t>& key) {
    SetKey(key.data(), static_cast<unsigned>(std::min<std::size_t>(key.size(), kLongestKey)));
}

// OpenSSL 3 keeps the block functions in libcrypto but marks them deprecated. Its EVP form
// needs the legacy provider, a process-wide switch and a module that may not be installed, and
// works in big-endian blocks; the block functions need neither and take the halves as words.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void Blowfish::SetKey(const std::uint8_t* key, unsigned length) {
    if (key == nullptr || length == 0) {
        // The schedule reads at least one byte; one zero byte xors nothing in.
        static constexpr std::uint8_t kNoKey = 0;
        BF_set_key(&key_, 1, &kNoKey);
        return;
    }
    BF_set_key(&key_, static_cast<int>(std::min(length, kLongestKey)), key);
}

void Blowfish::EncryptBlock(std::uint32_t& left, std::uint32_t& right) const {
    BF_LONG halves[2] = {left, right};
    BF_encrypt(halves, &key_);
    left = halves[0];
    right = halves[1];
}

void Blowfish::DecryptBlock(std::uint32_t& left, std::uint32_t& right) const {
    BF_LONG halves[2] = {left, right};
    BF_decrypt(halves, &key_);
    left = halves[0];
    right = halves[1];
}

#pragma GCC diagnostic pop

std::uint32_t Blowfish::Feistel(std::uint32_t word) const {
    // The schedule leaves the four boxes one after the other.
    const BF_LONG* boxes = key_.S;
    const std::uint32_t s1 = boxes[word >> 24];
    const std::uint32_t s2 = boxes[256 + ((word >> 16) & 0xFF)];
    const std::uint32_t s3 = boxes[512 + ((word >> 8) & 0xFF)];
    const std::uint32_t s4 = boxes[768 + (word & 0xFF)];
    return ((s1 + s2) ^ s3) + s4;
}

void Blowfish::cipherBlock(std::uint8_t* block, bool encrypting) const {
    std::uint32_t left = readLittleEndian(block);
    std::uint32_t right = readLittleEndian(block + 4);
    if (encrypting) {
        EncryptBlock(left, right);
    } else {
        DecryptBlock(left, right);
    }
    writeLittleEndian(left, block);
    writeLittleEndian(right, block + 4);
}

std::vector<std::uint8_t> Blowfish::Encrypt(const std::vector<std::uint8_t>& data) const {
    std::vector<std::uint8_t> sealed = data;
    // Whole blocks gain a block of eights, so the padding is always there to strip.
    const std::size_t padding = kBlock - data.size() % kBlock;
    sealed.insert(sealed.end(), padding, static_cast<std::uint8_t>(padding));
    for (std::size_t at = 0; at < sealed.size(); at += kBlock) cipherBlock(&sealed[at], true);
    return sealed;
}

std::vector<std::uint8_t> Blowfish::Decrypt(const std::vector<std::uint8_t>& data) const {
    std::vector<std::uint8_t> opened = data;
    const std::size_t whole = opened.size() - opened.size() % kBlock;
    for (std::size_t at = 0; at < whole; at += kBlock) cipherBlock(&opened[at], false);
    if (opened.empty()) return opened;

    // Read as a signed byte: 0x80 and up are never padding.
    const int padding = static_cast<std::int8_t>(opened.back());
    if (padding < 1 || padding > static_cast<int>(kBlock) ||
        static_cast<std::size_t>(padding) > opened.size())
        return opened;
    const auto tail = opened.end() - padding;
    if (std::all_of(tail, opened.end(), [padding](std::uint8_t byte) { return byte == padding; }))
        opened.erase(tail, opened.end());
    return opened;
}
