/*
 * Keeps the current language number and its text table as two separate atomics in one process-wide
 * state, which is built on first use.
 */
#include "data/language.h"

#include <array>
#include <atomic>
#include <memory>

namespace {

struct State {
    std::atomic<int> language{0};
    std::atomic<std::shared_ptr<const Language::TextTable>> texts{
        std::make_shared<const Language::TextTable>()};
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string Language::Lang(const char* key) {
    if (key == nullptr || *key == '\0') return {};
    // Holding this pointer keeps the table alive while found points into it, even if SetTextTable
    // installs another meanwhile.
    const std::shared_ptr<const TextTable> texts = state().texts.load();
    const auto found = texts->find(key);
    if (found == texts->end()) return "NONETEXT";
    if (found->second == "nonetext") return key;
    return found->second;
}

std::string Language::ShortLanguage() {
    static constexpr std::array<const char*, 12> kCodes = {"en", "tw", "cn", "en", "fr", "en",
                                                           "de", "es", "en", "en", "ko", "jp"};
    const int language = GetLanguage();
    // The range check guards the array index: 4 gives "fr", while 12 and -1 fall back to "en".
    return language >= 0 && language < static_cast<int>(kCodes.size()) ? kCodes[language] : "en";
}

int Language::GetLanguage() { return state().language.load(); }

void Language::SetTextTable(int language, TextTable texts) {
    State& s = state();
    s.language.store(language);
    s.texts.store(std::make_shared<const TextTable>(std::move(texts)));
}
