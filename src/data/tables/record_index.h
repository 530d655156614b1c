#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "data/tables/record_list.h"

// A lookup of a record list by a key its records hold, answering as a scan from the first record
// does: the first record of the key, borrowed, or null; and how many records hold the key. The
// index is built from the list when first asked after the list changed, so a table pass that asks
// once per row of another table (a fighter's skills, a floor's pattern) scans the list once
// instead of once per row.
template <class Record, class Key, Key (*keyOf)(const Record&)>
class RecordIndex {
public:
    Record* find(const RecordList<Record>& list, Key key) const {
        std::lock_guard lock(mutex);
        const auto found = current(list).find(key);
        return found == index.end() ? nullptr : found->second.first;
    }

    std::size_t count(const RecordList<Record>& list, Key key) const {
        std::lock_guard lock(mutex);
        const auto found = current(list).find(key);
        return found == index.end() ? 0 : found->second.count;
    }

private:
    struct Entry {
        Record* first;
        std::size_t count;
    };

    // The index as of the list's last change; the lock is held.
    const std::unordered_map<Key, Entry>& current(const RecordList<Record>& list) const {
        const std::uint64_t changes = list.changeCount();
        if (!built || changes != builtAt) {
            index.clear();
            for (Record* record : list.records()) {
                ++index.try_emplace(keyOf(*record), Entry{record, 0}).first->second.count;
            }
            builtAt = changes;
            built = true;
        }
        return index;
    }

    mutable std::mutex mutex;
    mutable std::unordered_map<Key, Entry> index;
    mutable std::uint64_t builtAt = 0;
    mutable bool built = false;
};
