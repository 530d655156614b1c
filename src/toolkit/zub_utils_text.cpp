#include <openssl/evp.h>

#include <algorithm>
#include <new>
#include <sstream>
#include <string_view>

#include "toolkit/split_text.h"
#include "toolkit/zub_utils.h"

namespace {

// Strict UTF-8; malformed text decodes to nothing at all, as the engine's converters do.
bool decodeUtf8(std::string_view text, std::u32string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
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
                return false;
            }
        }
        if (text.size() - i - 1 < extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        out.push_back(code);
        i += 1 + extra;
    }
    return true;
}

// Remainder of the last UTF-16 code unit's distance from U+AC00, modulo 28: for a Hangul
// syllable the index of its final consonant, 0 for none.
std::uint32_t finalConsonantIndex(const std::string& text) {
    std::u32string codes;
    if (!decodeUtf8(text, codes) || codes.empty()) return 0;
    const char32_t last = codes.back();
    const std::uint32_t unit = last > 0xFFFF ? 0xDC00 + ((last - 0x10000) & 0x3FF) : last;
    return (unit - 0xAC00u) % 28;
}

bool inRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

ZubUtils::StringType classOf(char32_t c) {
    if (inRange(c, '0', '9')) return ZubUtils::TYPE_DIGIT;
    if (inRange(c, 0xAC00, 0xD7AF)) return ZubUtils::TYPE_HANGUL;
    if (inRange(c, 'A', 'Z')) return ZubUtils::TYPE_UPPER;
    if (inRange(c, 'a', 'z')) return ZubUtils::TYPE_LOWER;
    if (c < 0x80) return ZubUtils::TYPE_ASCII_OTHER;
    if (inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF)) return ZubUtils::TYPE_KANA;
    if (inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0x20000, 0x2A6DF) ||
        inRange(c, 0x2A700, 0x2EBEF) || inRange(c, 0x2F800, 0x2FA1F) || inRange(c, 0x30000, 0x3134F)) {
        return ZubUtils::TYPE_IDEOGRAPH;
    }
    return ZubUtils::TYPE_OTHER;
}

// Byte length of the colour tag at position p, 0 when none starts there. Only the bracket
// positions count: "[-]", the six-digit "[rrggbb]" and the nine-digit "[rrrgggbbb]" forms.
std::size_t tagLength(const std::string& text, std::size_t p) {
    const std::size_t n = text.size();
    if (p >= n || text[p] != '[' || p + 3 > n || static_cast<unsigned char>(text[p + 1]) >= 0x80) return 0;
    if (text[p + 1] == '-' && text[p + 2] == ']') return 3;
    if (p + 8 <= n && text[p + 7] == ']') return 8;
    if (p + 11 <= n && text[p + 10] == ']') return 11;
    return 0;
}

}  // namespace

std::string ZubUtils::formatChecked(const char* fmt, std::span<const toolkit::FormatArg> args) {
    if (fmt == nullptr) return {};
    try {
        return toolkit::checkedFormat(fmt, args, kFormatLimit);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string ZubUtils::TrimRight(const std::string& text, const std::string& set) {
    const std::size_t keep = text.find_last_not_of(set);
    return keep == std::string::npos ? std::string() : text.substr(0, keep + 1);
}

std::vector<std::string> ZubUtils::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    return split__(text, delimiter, pieces);
}

std::string ZubUtils::splitString(const std::vector<std::string>& list, char delimiter) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += delimiter;
        joined += list[i];
    }
    return joined;
}

void ZubUtils::ReplaceString(std::string& text, const char* search, const char* replacement) {
    if (search == nullptr || *search == '\0') return;
    const std::string_view from(search);
    const std::string_view to(replacement != nullptr ? replacement : "");
    // The search resumes where the replacement began, so "abb" with "ab" -> "a" ends as "a".
    // A replacement that holds the search text would match itself forever; then the search
    // resumes after it instead.
    const bool rescan = to.find(from) == std::string_view::npos;
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, rescan ? at : at + to.size());
    }
}

std::string ZubUtils::eraseCharcter(std::string& text, char c) {
    std::erase(text, c);
    return text;
}

std::string ZubUtils::stripSymbols(std::string text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '[') {
            const std::size_t length = tagLength(text, i);
            if (length > 0) {
                text.erase(i, length);
            } else {
                ++i;
            }
        } else if (byte >= 0x80) {
            // Texts are taken to hold three-byte characters only; a cut one ends the walk.
            i = std::min(i + 3, text.size());
        } else {
            ++i;
        }
    }
    return text;
}

bool ZubUtils::parseSymbol(const std::string& text, int& position) {
    if (position < 0) return false;
    const std::size_t length = tagLength(text, static_cast<std::size_t>(position));
    if (length == 0) return false;
    position += static_cast<int>(length);
    return true;
}

void ZubUtils::AppendStringFinalConsonant(std::string& text, const std::string& withoutFinal,
                                          const std::string& withFinal) {
    text += finalConsonantIndex(text) != 0 ? withFinal : withoutFinal;
}

bool ZubUtils::IsStringFinalConsonant(const std::string& text) { return finalConsonantIndex(text) != 0; }

bool ZubUtils::IsStringType(StringType type, const std::string& text) {
    std::u32string codes;
    if (!decodeUtf8(text, codes)) return false;
    return std::any_of(codes.begin(), codes.end(), [type](char32_t c) { return classOf(c) == type; });
}

std::string ZubUtils::MD5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}
