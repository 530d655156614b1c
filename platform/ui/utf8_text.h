#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Length limits of text inputs count characters, not bytes. A stray continuation byte counts
// with the character before it, so malformed text is never split further.
std::size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
// The text without its last character.
std::string_view dropLast(std::string_view text);

}  // namespace platform::utf8
