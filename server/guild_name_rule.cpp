/*
 * Decides whether a proposed guild name may be used. The bytes are first decoded into code points,
 * which rejects malformed UTF-8, and then the count and each code point's range are checked.
 * Because the count is taken after decoding, length is measured in characters and not in bytes.
 */
#include "guild_name_rule.h"

#include <optional>
#include <string>

namespace {

bool within(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool allowedCharacter(char32_t c) {
    return within(c, '0', '9') || within(c, 'A', 'Z') || within(c, 'a', 'z') || within(c, 0xAC00, 0xD7AF) ||
           within(c, 0x3040, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0x3400, 0x4DBF) ||
           within(c, 0x4E00, 0x9FFF) || within(c, 0x20000, 0x2A6DF) || within(c, 0x2A700, 0x2EBEF) ||
           within(c, 0x2F800, 0x2FA1F) || within(c, 0x30000, 0x3134F);
}

// The code points of the text; empty for bytes that are not valid UTF-8.
std::optional<std::u32string> codePoints(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = lead;
        char32_t least = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                extra = 1, code = lead & 0x1F, least = 0x80;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2, code = lead & 0x0F, least = 0x800;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3, code = lead & 0x07, least = 0x10000;
            } else {
                return std::nullopt;
            }
        }
        // i is below size here, so the subtraction cannot wrap. A sequence cut off by the end of
        // the text is refused before the loop could read past it.
        if (text.size() - i - 1 < extra) return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The least bound rejects overlong forms: the bytes C0 80 decode to 0, below 0x80.
        // Surrogates and codes past the Unicode range are refused too.
        if (code < least || code > 0x10FFFF || within(code, 0xD800, 0xDFFF)) return std::nullopt;
        codes.push_back(code);
        i += 1 + extra;
    }
    return codes;
}

}  // namespace

bool guild_name_rule::allowed(std::string_view name) {
    const std::optional<std::u32string> codes = codePoints(name);
    if (!codes || codes->empty() || codes->size() > kMaxCharacters) return false;
    for (const char32_t c : *codes)
        if (!allowedCharacter(c)) return false;
    return true;
}
