#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

// One code point at `pos`, moving past it. A byte that is not part of well-formed UTF-8 gives
// U+FFFD and moves one byte, so every text decodes and label layouts count it the same way.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t c);

// Label letters are numbered by UTF-16 unit, so positions in a label's text are UTF-16 indexes.
std::u16string toUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace platform::unicode
