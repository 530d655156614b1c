/*
 * Looks texts up by key in one shared map and tracks the current language number beside it. A
 * lookup keeps a shared pointer to the map it read, so a replacement on another thread cannot free
 * the entry in use.
 */
#include "toolkit/language.h"

#include <array>
#include <memory>
#include <utility>

#include "toolkit/language_state.h"

LanguageState& LanguageState::get() {
    static LanguageState state;
    return state;
}

std::string Language::Lang(const char* key) {
    if (key == nullptr || *key == '\0') return {};
    std::shared_ptr<const TextMap> texts = LanguageState::get().texts.load();
    if (texts->empty()) {
        // Without a map every lookup tries again, so texts appear once a file does.
        LoadAllText();
        // The pointer taken above still refers to the empty map, since a load installs a new one,
        // so it must be fetched again.
        texts = LanguageState::get().texts.load();
    }
    const LanguageInfo* entry = texts->at(key);
    if (entry == nullptr) return "NONETEXT";
    if (entry->getText() == "nonetext") return key;
    return entry->getText();
}

std::string Language::ShortLanguage() { return LanguageState::code(GetLanguage()); }

int Language::GetLanguage() { return LanguageState::get().language.load(); }

std::string Language::CommonFont() { return "fonts/NotoSansCJKkr-Medium.otf"; }

Language::TextMap Language::GetLanguageMap() { return LanguageState::get().texts.copy(); }

void Language::ClearLoadText() { LanguageState::get().texts.replace({}); }

void Language::SetTextTable(int language, TextTable texts) {
    TextMap map;
    for (auto& [key, text] : texts) {
        auto* entry = new LanguageInfo();
        entry->setKey(key);
        entry->setText(std::move(text));
        map.insert(key, entry);
        // The map holds its own reference after the insert; dropping the creator's leaves the map
        // as sole owner.
        entry->release();
    }
    LanguageState& state = LanguageState::get();
    state.language.store(language);
    state.texts.replace(std::move(map));
}

const char* LanguageState::code(int language) {
    // Indexed by language number: 10 gives "ko", while -1 and 12 fail the range check and give
    // "en".
    static constexpr std::array<const char*, 12> kCodes = {"en", "tw", "cn", "en", "fr", "en",
                                                           "de", "es", "en", "en", "ko", "jp"};
    return language >= 0 && language < static_cast<int>(kCodes.size()) ? kCodes[language] : "en";
}

bool LanguageState::supported(int language) {
    // Narrower than the code table: 3, 5, 8 and 9 have a code there but are not supported.
    switch (language) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}
