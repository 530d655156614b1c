#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// State of a counter-mode stream.
struct ctr_state {
    unsigned char ivec[16];
    std::uint32_t num;  // key-stream bytes used from the current block
    unsigned char ecount[16];
};

// The string cipher of everything kept enciphered: table files (the packaged ones included),
// the language table, stored values and header identifiers. AES-256-CBC with the build's key,
// a zero initialisation vector and a padding of its own; the packaged files were enciphered
// once at build time, so the whole construction is a storage format and must not drift.
// Read-only once created, and every call works on local copies of key schedule and vector,
// so the loading thread and the main thread may use it at the same time.
class ZubEncrypt {
public:
    static ZubEncrypt* getInstance();

    virtual ~ZubEncrypt() = default;
    virtual bool init();

    // Pads to whole blocks (an input of whole blocks gains one) and enciphers; with base64
    // the result is Base64 text, otherwise the ciphertext bytes.
    std::string encrypt(const std::string& text, bool base64);
    // The plaintext up to its first zero byte; empty for input that is not Base64 (with base64
    // set), not whole blocks, or whose padding does not check out.
    std::string decrypt(std::string_view data, bool base64);
    // The same into `plain`, whose storage is reused (it must not overlap `data`): a load
    // deciphers every table into one buffer. False, with `plain` empty, where the above is empty.
    bool decrypt(std::string_view data, bool base64, std::string& plain);
    // The signed decimal text of value, enciphered with Base64 output.
    std::string encrypt(int value);

    void init_ctr(ctr_state* state, const unsigned char iv[16]);
    // Despite the names, CBC without padding, with the key and a zero vector. Lengths must be
    // whole blocks; any other length leaves out untouched and answers false.
    bool ctr_encrypt(const unsigned char* in, unsigned char* out, int length);
    bool ctr_decrypt(const unsigned char* in, unsigned char* out, int length);

private:
    ZubEncrypt();

    bool cbc(bool encrypting, const unsigned char* in, unsigned char* out, std::size_t length) const;

    char key_[33];  // 32 key bytes, zero-terminated
    char iv_[17];   // empty text: 16 zero bytes
};
