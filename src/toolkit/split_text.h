#pragma once
#include <string>
#include <vector>

// Appends the parts of the text between delimiters to `parts`, in order, and returns `parts`.
// Consecutive delimiters give empty parts; a trailing delimiter gives no empty last part, and an
// empty text gives none at all (the text is read as lines that end at each delimiter).
std::vector<std::string>& split__(const std::string& text, char delimiter, std::vector<std::string>& parts);
