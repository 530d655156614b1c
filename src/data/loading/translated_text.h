#pragma once
#include <string>

#include "toolkit/language.h"

// A column that holds a language key, kept as the text of the current language.
struct TranslatedText {
    using Read = std::string;
    static std::string to(const std::string& key) { return Language::Lang(key.c_str()); }
};
