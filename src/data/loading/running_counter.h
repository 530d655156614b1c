#pragma once
#include <cstdint>
#include <unordered_map>

// Rows seen so far per key of one table; the pipeline makes a fresh one for each table file.
class RunningCounter {
public:
    RunningCounter() = default;
    // The kept count points into its own map.
    RunningCounter(const RunningCounter&) = delete;
    RunningCounter& operator=(const RunningCounter&) = delete;

    // The row's 1-based number among the rows of `key` seen so far, this one counted. A table's
    // rows mostly come key by key, so the last key's count is kept at hand; the map's entries
    // stay where they are as it grows.
    std::int32_t next(std::int32_t key) {
        if (last_ == nullptr || key != lastKey_) {
            last_ = &counts_[key];
            lastKey_ = key;
        }
        return ++*last_;
    }

private:
    std::unordered_map<std::int32_t, std::int32_t> counts_;
    std::int32_t* last_ = nullptr;
    std::int32_t lastKey_ = 0;
};
