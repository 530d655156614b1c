#pragma once
#include <string>

// The checks a guild name's characters pass at the founding and at a rename: the word filter,
// then ASCII signs, then characters outside letters, digits, Hangul, kana and ideographs. Answers
// the first refusal's toast text, or empty when the name passes.
std::string guildNameTextRefusal(const std::string& name);
