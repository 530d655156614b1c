#pragma once
#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks).
struct Base64 {
    static std::string encode(std::string_view bytes);
    // Text that is not well-formed Base64 decodes to nothing (an empty string).
    static std::string decode(std::string_view text);
    // The same into `out`, whose storage is reused (it must not overlap `text`); false, with `out`
    // empty, for text that is not well-formed.
    static bool decode(std::string_view text, std::string& out);
};

}  // namespace platform
