#include "toolkit/zub_encrypt.h"

#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <memory>

#include "build_settings.h"
#include "platform/core/base64.h"
#include "platform/core/log.h"

namespace {

constexpr std::size_t kBlock = 16;
// Deciphering strips padding values up to 22, not only the 1 to 16 that enciphering writes;
// data already stored is read by that rule.
constexpr unsigned kLargestPadding = 22;

static_assert(BuildSettings::kCipherKey.size() == 32, "the cipher key is 32 characters");

unsigned char* bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

ZubEncrypt::ZubEncrypt() : key_{}, iv_{} {}

ZubEncrypt* ZubEncrypt::getInstance() {
    // Both statics are initialised once even when two threads ask first at the same time.
    static ZubEncrypt instance;
    static const bool ready = instance.init();
    (void)ready;
    return &instance;
}

bool ZubEncrypt::init() {
    std::memcpy(key_, BuildSettings::kCipherKey.data(), 32);
    key_[32] = '\0';
    std::memset(iv_, 0, sizeof iv_);
    return true;
}

bool ZubEncrypt::cbc(bool encrypting, const unsigned char* in, unsigned char* out, std::size_t length) const {
    if (length % kBlock != 0 || length > static_cast<std::size_t>(INT_MAX)) return false;
    if (length == 0) return true;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    // A fresh copy of the vector per call: no chaining carries over between calls, so the
    // same plaintext always gives the same ciphertext.
    unsigned char iv[kBlock];
    std::memcpy(iv, iv_, kBlock);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key_),
                          iv, encrypting ? 1 : 0) != 1) {
        return false;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(length)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1) return false;
    return static_cast<std::size_t>(written) + static_cast<std::size_t>(tail) == length;
}

std::string ZubEncrypt::encrypt(const std::string& text, bool base64) {
    const std::size_t padded = (text.size() / kBlock + 1) * kBlock;
    std::string block = text;
    block.append(padded - text.size(), static_cast<char>(padded - text.size()));
    std::string cipher(padded, '\0');
    if (!cbc(true, bytes(block), bytes(cipher), padded)) {
        platform::Log::error("cipher: enciphering failed");
        return {};
    }
    return base64 ? platform::Base64::encode(cipher) : cipher;
}

std::string ZubEncrypt::decrypt(std::string_view data, bool base64) {
    std::string plain;
    decrypt(data, base64, plain);
    return plain;
}

bool ZubEncrypt::decrypt(std::string_view data, bool base64, std::string& plain) {
    // One buffer all the way: the Base64 decoder's output is deciphered in place and cut at the
    // end of its text, so a table of many megabytes is never copied whole.
    if (base64) {
        platform::Base64::decode(data, plain);
    } else {
        plain.assign(data);
    }
    if (plain.empty()) {
        if (!data.empty()) platform::Log::warning("cipher: enciphered text is not Base64");
        return false;
    }
    const std::size_t m = plain.size();
    if (m % kBlock != 0) {
        platform::Log::warning("cipher: enciphered data is not a whole number of blocks");
        plain.clear();
        return false;
    }
    if (!cbc(false, bytes(plain), bytes(plain), m)) {
        platform::Log::error("cipher: deciphering failed");
        plain.clear();
        return false;
    }
    const unsigned v = static_cast<unsigned char>(plain.back());
    if (v >= 1 && v <= kLargestPadding && v <= m) {
        for (std::size_t k = 1; k <= v; ++k) {
            if (static_cast<unsigned char>(plain[m - k]) != v) {
                plain.clear();
                return false;
            }
        }
        plain.resize(m - v);
    }
    const std::size_t end = plain.find('\0');
    if (end != std::string::npos) plain.resize(end);
    return true;
}

std::string ZubEncrypt::encrypt(int value) { return encrypt(std::to_string(value), true); }

void ZubEncrypt::init_ctr(ctr_state* state, const unsigned char iv[16]) {
    std::memcpy(state->ivec, iv, sizeof state->ivec);
    state->num = 0;
    std::memset(state->ecount, 0, sizeof state->ecount);
}

bool ZubEncrypt::ctr_encrypt(const unsigned char* in, unsigned char* out, int length) {
    return length >= 0 && cbc(true, in, out, static_cast<std::size_t>(length));
}

bool ZubEncrypt::ctr_decrypt(const unsigned char* in, unsigned char* out, int length) {
    return length >= 0 && cbc(false, in, out, static_cast<std::size_t>(length));
}
