#pragma once
#include <atomic>
#include <memory>

#include "toolkit/language.h"

// What the lookup half and the loading half of Language share.
struct LanguageState {
    static LanguageState& get();

    // The column and file code of a language number.
    static const char* code(int language);
    static bool supported(int language);

    void install(Language::TextTable table);

    std::atomic<int> language{0};
    std::atomic<std::shared_ptr<const Language::TextTable>> texts{
        std::make_shared<const Language::TextTable>()};
};
