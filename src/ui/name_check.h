#pragma once
#include <string>

// The check a name typed by the player passes before it is sent: no filtered word, no ASCII
// symbol or space, and only letters of the known scripts and digits.
namespace name_check {

enum class Verdict { OK, FILTERED_WORD, SYMBOL, UNKNOWN_CHARACTER };

// `word` gets the filtered word found, when that is the verdict.
Verdict check(const std::string& text, std::string& word);

// The toast for a refused name, empty for one that passes: "common_53" with the filtered word, or
// the screen's own text for a symbol or an unknown character.
std::string refusalText(const std::string& text, const char* symbolKey, const char* unknownKey);

}  // namespace name_check
