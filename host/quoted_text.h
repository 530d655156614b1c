#pragma once
#include <string>
#include <string_view>

// A text as the host shows it: in double quotes, with quotes, backslashes and line breaks
// escaped, so that it reads as a scenario would write it and stays on one line.
std::string quotedText(std::string_view text);
