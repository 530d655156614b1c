#include "toolkit/split_text.h"

#include <sstream>

std::vector<std::string>& split__(const std::string& text, char delimiter, std::vector<std::string>& parts) {
    std::istringstream lines(text);
    std::string part;
    while (std::getline(lines, part, delimiter)) parts.push_back(part);
    return parts;
}
