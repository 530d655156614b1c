#pragma once
#include <string>
#include <string_view>

// The cipher operations the rest of the game calls (see ZubEncrypt).
class ZubAes256 {
public:
    ZubAes256() = delete;

    // Base64 text of the enciphered text.
    static std::string Encrypt(std::string text);
    // The plaintext of Base64 text, or an empty string.
    static std::string Decrypt(std::string_view text);
    // The same into `plain`, whose storage is reused; false where the above is empty for a
    // failure.
    static bool Decrypt(std::string_view text, std::string& plain);
    // Every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex); a space is never '+'.
    static std::string URLEncode(std::string text);
};
