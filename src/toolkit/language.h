#pragma once
#include <string>
#include <unordered_map>

#include "platform/core/ref_map.h"
#include "toolkit/language_info.h"

// The user-visible texts of the current language, looked up by key. The map is never edited in
// place: a load builds the new map aside and installs it whole, so a lookup on another thread
// sees either the old map or the new one.
class Language {
public:
    // The text map: one reference to each entry, found by its key.
    using TextMap = platform::RefMap<std::string, LanguageInfo>;
    // Plain texts by key, to put in place as a whole map.
    using TextTable = std::unordered_map<std::string, std::string>;

    Language() = delete;

    // Settles the language from the device keys (the device's own language on the first start
    // after an install that predates the keys), then merges the stored language table into the
    // texts: keys are added or overwritten, never removed. Falls back to the packaged table when
    // nothing usable is stored. Main thread at start-up, loading thread during a pass.
    static void LoadAllText();
    // Merges the packaged table into the texts.
    static void ResetText();

    // An empty (or null) key gives an empty text, a missing key "NONETEXT", and a key whose
    // text is "nonetext" the key itself. With no texts at all it loads them first.
    static std::string Lang(const char* key);

    // Stores the choice on the device; an unsupported number stores 0. The texts follow when the
    // new language's table is loaded.
    static void SetLanguage(int language);
    // The engine's language number: 0 English, 1 traditional Chinese, 2 simplified Chinese,
    // 4 French, 6 German, 7 Spanish, 10 Korean, 11 Japanese.
    static int GetLanguage();
    // Two-letter code of the current language; "en" for numbers without a language of their own.
    static std::string ShortLanguage();
    // One font serves every language.
    static std::string CommonFont();

    // A copy of the text map holding its own references to the entries.
    static TextMap GetLanguageMap();
    // Empties the text map, releasing every entry.
    static void ClearLoadText();

    // Makes language the current one with texts as its text table, without touching the device.
    static void SetTextTable(int language, TextTable texts);
};
