#include "toolkit/split_text.h"

// The parts a line reader would give: each delimiter ends a part, and what follows the last
// delimiter is a part only when it is not empty. Found by search rather than through a stream,
// as tables split a text of every row.
std::vector<std::string>& split__(const std::string& text, char delimiter, std::vector<std::string>& parts) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            if (start < text.size()) parts.emplace_back(text, start);
            return parts;
        }
        parts.emplace_back(text, start, end - start);
        start = end + 1;
    }
}
