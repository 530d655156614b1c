#pragma once
#include <string>

#include "toolkit/language.h"

// The creature pass's name on one line: the text's line breaks, written or escaped, become spaces.
inline std::string zuvuvorPassTitle() {
    std::string title = Language::Lang("str_pass_zuvuvor");
    for (std::size_t at = title.find("\\n"); at != std::string::npos; at = title.find("\\n", at)) title.replace(at, 2, " ");
    for (char& letter : title) {
        if (letter == '\n') letter = ' ';
    }
    return title;
}
