#include "net/web_helper.h"

#include "toolkit/zub_aes256.h"

// One encoding for path parameters and enciphered texts: the server decodes both the same way.
std::string WebHelper::UrlEncode(const std::string& text) { return ZubAes256::URLEncode(text); }

std::string WebHelper::ToString(std::uint32_t value) { return std::to_string(value); }
