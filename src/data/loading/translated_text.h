#pragma once
#include <string>

#include "toolkit/language.h"

// A column of language keys that the record keeps translated, in the language of the load.
struct TranslatedText {
    using Read = std::string;
    static std::string to(const std::string& key) { return Language::Lang(key.c_str()); }
};
