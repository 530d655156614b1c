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
    std::shared_ptr<const TextTable> texts = LanguageState::get().texts.load();
    if (texts->empty()) {
        // Without a table every lookup tries again, so texts appear once a file does.
        LoadAllText();
        texts = LanguageState::get().texts.load();
    }
    const auto found = texts->find(key);
    if (found == texts->end()) return "NONETEXT";
    if (found->second == "nonetext") return key;
    return found->second;
}

std::string Language::ShortLanguage() { return LanguageState::code(GetLanguage()); }

int Language::GetLanguage() { return LanguageState::get().language.load(); }

std::string Language::CommonFont() { return "fonts/NotoSansCJKkr-Medium.otf"; }

Language::TextTable Language::GetLanguageMap() { return *LanguageState::get().texts.load(); }

void Language::ClearLoadText() { LanguageState::get().install({}); }

void Language::SetTextTable(int language, TextTable texts) {
    LanguageState& state = LanguageState::get();
    state.language.store(language);
    state.install(std::move(texts));
}

const char* LanguageState::code(int language) {
    static constexpr std::array<const char*, 12> kCodes = {"en", "tw", "cn", "en", "fr", "en",
                                                           "de", "es", "en", "en", "ko", "jp"};
    return language >= 0 && language < static_cast<int>(kCodes.size()) ? kCodes[language] : "en";
}

bool LanguageState::supported(int language) {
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

void LanguageState::install(Language::TextTable table) {
    texts.store(std::make_shared<const Language::TextTable>(std::move(table)));
}
