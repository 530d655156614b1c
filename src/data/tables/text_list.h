#pragma once
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_set.h"

// A table whose rows are plain texts, in row order. The loading thread appends while the main
// thread may read, so every access takes the lock; readers get copies.
class TextList {
public:
    TextList() = default;
    explicit TextList(TableSet& set) { set.add(*this); }
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    void add(std::string text) {
        std::unique_lock lock(mutex);
        items.push_back(std::move(text));
    }

    // The first text, in row order, that `match` accepts; empty when none does.
    template <class Match>
    std::string find(Match match) const {
        std::shared_lock lock(mutex);
        for (const std::string& text : items) {
            if (match(std::string_view(text))) return text;
        }
        return {};
    }

    std::vector<std::string> texts() const {
        std::shared_lock lock(mutex);
        return items;
    }

    std::size_t size() const {
        std::shared_lock lock(mutex);
        return items.size();
    }

    void clear() {
        std::unique_lock lock(mutex);
        items.clear();
    }

private:
    mutable std::shared_mutex mutex;
    std::vector<std::string> items;
};
