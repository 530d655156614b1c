#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

#include "toolkit/language.h"

// The current text map, swapped whole: a lookup takes the pointer under the lock, never the map.
// A plain lock rather than the library's atomic shared pointer, whose hidden lock bit the thread
// checker cannot see. The entries' reference counts are the engine's plain ones, so every count
// change of an entry the slot's maps hold (copying, replacing, releasing them) happens under the
// lock: a lookup on one thread may drop the last hold of an old map while the other builds the
// next from the entries the two share.
class TextMapSlot {
public:
    std::shared_ptr<const Language::TextMap> load() const {
        std::lock_guard lock(mutex);
        return map;
    }

    Language::TextMap copy() const {
        std::lock_guard lock(mutex);
        return *map;
    }

    // Installs the current map as `change` leaves a copy of it; returns the new map's size.
    template <class Change>
    std::size_t update(Change&& change) {
        std::shared_ptr<const Language::TextMap> old;  // let go once the lock is
        std::lock_guard lock(mutex);
        Language::TextMap next = *map;
        change(next);
        const std::size_t size = next.size();
        old = std::exchange(map, held(std::move(next)));
        return size;
    }

    // `next` holds entries of its own, shared with no map of the slot.
    void replace(Language::TextMap next) {
        std::shared_ptr<const Language::TextMap> made = held(std::move(next));
        std::shared_ptr<const Language::TextMap> old;  // let go once the lock is
        std::lock_guard lock(mutex);
        old = std::exchange(map, std::move(made));
    }

private:
    std::shared_ptr<const Language::TextMap> held(Language::TextMap next) {
        return {new Language::TextMap(std::move(next)), [this](const Language::TextMap* released) {
                    std::lock_guard lock(mutex);
                    delete released;
                }};
    }

    mutable std::mutex mutex;  // declared first: the last map releases its entries under it
    std::shared_ptr<const Language::TextMap> map = held({});
};

// What the lookup half and the loading half of Language share.
struct LanguageState {
    static LanguageState& get();

    // The column and file code of a language number.
    static const char* code(int language);
    static bool supported(int language);

    std::atomic<int> language{0};
    TextMapSlot texts;
};
