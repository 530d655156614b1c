#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "data/tables/record_list.h"

// A lookup of a record list by a key its records hold, answering as a scan from the first record
// does: the first record of the key, borrowed, or null. The index is built from the list when first
// asked after the list changed, so a table pass that asks once per row of another table (a
// fighter's skills) scans the list once instead of once per row.
template <class Record, class Key, Key (*keyOf)(const Record&)>
class RecordIndex {
public:
    Record* find(const RecordList<Record>& list, Key key) const {
        std::lock_guard lock(mutex);
        const std::uint64_t count = list.changeCount();
        if (!built || count != builtAt) {
            index.clear();
            for (Record* record : list.records()) index.try_emplace(keyOf(*record), record);
            builtAt = count;
            built = true;
        }
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

private:
    mutable std::mutex mutex;
    mutable std::unordered_map<Key, Record*> index;
    mutable std::uint64_t builtAt = 0;
    mutable bool built = false;
};
