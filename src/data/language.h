#pragma once
#include <string>
#include <unordered_map>

// The user-visible texts of the current language, looked up by key. The table is replaced
// whole, never edited in place: the loading thread installs a new one while the main thread
// keeps looking texts up, and each lookup sees either the old table or the new one.
class Language {
public:
    using TextTable = std::unordered_map<std::string, std::string>;

    Language() = delete;

    // An empty (or null) key gives an empty text, a missing key "NONETEXT", and a key whose
    // text is "nonetext" the key itself.
    static std::string Lang(const char* key);
    // Two-letter code of the current language; "en" for numbers without a language of their own.
    static std::string ShortLanguage();
    // The engine's language number: 0 English, 1 traditional Chinese, 2 simplified Chinese,
    // 4 French, 6 German, 7 Spanish, 10 Korean, 11 Japanese.
    static int GetLanguage();
    // Makes language the current one with texts as its text table.
    static void SetTextTable(int language, TextTable texts);
};
