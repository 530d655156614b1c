/*
 * Finds character boundaries in UTF-8 by skipping continuation bytes; the returned views point
 * into the caller's text.
 */
#include "platform/ui/utf8_text.h"

namespace platform::utf8 {
namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !isContinuation(text[i])) ++count;
    }
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !isContinuation(text[i])) {
            // The cut waits for the next character's first byte, so the last kept one stays whole:
            // a two-byte character at bytes 1 and 2 ends at 3.
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string_view dropLast(std::string_view text) {
    if (text.empty()) return text;
    std::size_t i = text.size() - 1;
    while (i > 0 && isContinuation(text[i])) --i;
    return text.substr(0, i);
}

}  // namespace platform::utf8
