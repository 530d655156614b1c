#pragma once
#include <initializer_list>
#include <utility>

#include "toolkit/language.h"

// Makes each key read as itself, so that a test sees which key an operation chose, and the
// formats read as the given texts, so that it sees what the format was given.
inline void useKeyTexts(std::initializer_list<const char*> keys,
                        std::initializer_list<std::pair<const char*, const char*>> formats) {
    Language::TextTable texts;
    for (const char* key : keys) texts[key] = key;
    for (const auto& [key, text] : formats) texts[key] = text;
    Language::SetTextTable(0, texts);
}
