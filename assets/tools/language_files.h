#pragma once
#include <rapidjson/document.h>

#include <array>
#include <string>
#include <string_view>

// The per-language files of the language table. The client asks for "language_<code>.json" of
// its current language, so every code it can ask for gets a file, empty when no row has texts in
// that language.
struct LanguageFiles {
    static constexpr std::array<std::string_view, 8> kCodes = {"en", "tw", "cn", "fr",
                                                               "de", "es", "ko", "jp"};

    // The rows (a JSON array) cut down to "idx" and the column of code, one row per line; rows
    // without a text "idx" or without a text in that column are left out.
    static std::string forLanguage(const rapidjson::Value& rows, std::string_view code);
};
