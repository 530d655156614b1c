#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "toolkit/language.h"

// The current text table, swapped whole: a lookup takes the pointer under the lock, never the
// table. A plain lock rather than the library's atomic shared pointer, whose hidden lock bit the
// thread checker cannot see.
class TextTableSlot {
public:
    std::shared_ptr<const Language::TextTable> load() const {
        std::lock_guard lock(mutex);
        return table;
    }
    void store(std::shared_ptr<const Language::TextTable> next) {
        std::lock_guard lock(mutex);
        table.swap(next);
    }

private:
    mutable std::mutex mutex;
    std::shared_ptr<const Language::TextTable> table = std::make_shared<const Language::TextTable>();
};

// What the lookup half and the loading half of Language share.
struct LanguageState {
    static LanguageState& get();

    // The column and file code of a language number.
    static const char* code(int language);
    static bool supported(int language);

    void install(Language::TextTable table);

    std::atomic<int> language{0};
    TextTableSlot texts;
};
