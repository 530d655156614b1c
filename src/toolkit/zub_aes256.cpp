/*
 * Hands enciphering and deciphering to the shared ZubEncrypt instance, and percent-encodes text
 * for URLs on its own.
 */
#include "toolkit/zub_aes256.h"

#include <string_view>

#include "toolkit/zub_encrypt.h"

std::string ZubAes256::Encrypt(std::string text) { return ZubEncrypt::getInstance()->encrypt(text, true); }

std::string ZubAes256::Decrypt(std::string_view text) { return ZubEncrypt::getInstance()->decrypt(text, true); }

bool ZubAes256::Decrypt(std::string_view text, std::string& plain) {
    return ZubEncrypt::getInstance()->decrypt(text, true, plain);
}

// A '%' is escaped too, so encoding twice changes the text: "%20" becomes "%2520".
std::string ZubAes256::URLEncode(std::string text) {
    static constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A plain char may be negative, which would index before kHex. Byte 0xE9 gives 14 and
            // 9, hence "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}
