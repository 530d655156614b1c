#pragma once
#include <string_view>

// The rule a guild name must meet before the server founds a guild under it: 1 to 10 characters,
// each a digit, a Latin letter, a Hangul syllable, a kana or a CJK ideograph, in valid UTF-8.
namespace guild_name_rule {

constexpr std::size_t kMaxCharacters = 10;

bool allowed(std::string_view name);

}  // namespace guild_name_rule
