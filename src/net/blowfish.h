#pragma once
#include <openssl/blowfish.h>

#include <cstdint>
#include <vector>

// A 64-bit block cipher with a key of 1 to 72 bytes, for data that needs one. Enciphering pads
// with p bytes of value p (1 to 8), and the block halves are read and written least significant
// byte first, not in the big-endian order of the published test vectors.
class Blowfish {
public:
    explicit Blowfish(const std::vector<std::uint8_t>& key);

    // Bytes past the 72nd play no part; shorter keys repeat. An empty key mixes nothing into the
    // initial tables, as a key of zero bytes does.
    void SetKey(const std::uint8_t* key, unsigned length);

    std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& data) const;
    // Trailing bytes short of a block are kept as they are; padding that does not check out is
    // kept too, so the result is then the whole deciphered data.
    std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& data) const;

    void EncryptBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecryptBlock(std::uint32_t& left, std::uint32_t& right) const;

    // The round function over the keyed S-boxes: ((S1[a] + S2[b]) ^ S3[c]) + S4[d] modulo 2^32,
    // a the word's highest byte and d its lowest.
    std::uint32_t Feistel(std::uint32_t word) const;

private:
    void cipherBlock(std::uint8_t* block, bool encrypting) const;

    BF_KEY key_;  // the P-array, then the four S-boxes
};
