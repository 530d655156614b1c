#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "data/tables/main_thread_release.h"
#include "data/tables/table_set.h"
#include "platform/core/ref.h"

// A table's records by a 32-bit key, holding one reference to each, walked in key order. Locking,
// borrowing and the engine-object storage as for RecordList.
template <class Record>
class RecordMap {
public:
    using Key = std::int32_t;

    RecordMap() = default;
    explicit RecordMap(TableSet& set) { set.add(*this); }
    RecordMap(const RecordMap&) = delete;
    RecordMap& operator=(const RecordMap&) = delete;
    ~RecordMap() { clear(); }

    // Takes over the caller's reference. A record already filed under the key leaves the map and
    // is released on the main thread: a load runs on the loading thread while screens hold it.
    void adopt(Key key, Record* record) {
        platform::Ref* object = record;
        platform::Ref* replaced = nullptr;
        {
            std::unique_lock lock(mutex);
            auto [it, inserted] = items.try_emplace(key, object);
            if (!inserted) {
                replaced = std::exchange(it->second, object);
            }
        }
        if (replaced != nullptr) {
            releaseOnMainThread({replaced});
        }
    }

    // The same for several records at once, in their order, under one lock; each object must be
    // a Record.
    void adoptAll(const std::vector<std::pair<Key, platform::Ref*>>& records) {
        std::vector<platform::Ref*> replaced;
        {
            std::unique_lock lock(mutex);
            for (const auto& [key, object] : records) {
                auto [it, inserted] = items.try_emplace(key, object);
                if (!inserted) replaced.push_back(std::exchange(it->second, object));
            }
        }
        if (!replaced.empty()) releaseOnMainThread(std::move(replaced));
    }

    Record* find(Key key) const {
        std::shared_lock lock(mutex);
        const auto it = items.find(key);
        return it == items.end() ? nullptr : static_cast<Record*>(it->second);
    }

    // All records in key order; the vector holds no references.
    std::vector<Record*> records() const {
        std::vector<Record*> all;
        std::shared_lock lock(mutex);
        all.reserve(items.size());
        for (const auto& [key, object] : items) {
            all.push_back(static_cast<Record*>(object));
        }
        return all;
    }

    std::size_t size() const {
        std::shared_lock lock(mutex);
        return items.size();
    }

    // Releases every record now. Main thread, while no loader runs.
    void clear() {
        for (platform::Ref* object : take()) {
            object->release();
        }
    }

    // For a table emptied before its rows on the loading thread: the records go at once, their
    // release waits for the main thread.
    void clearOnLoadingThread() { releaseOnMainThread(take()); }

private:
    std::vector<platform::Ref*> take() {
        std::map<Key, platform::Ref*> taken;
        {
            std::unique_lock lock(mutex);
            taken.swap(items);
        }
        std::vector<platform::Ref*> objects;
        objects.reserve(taken.size());
        for (const auto& [key, object] : taken) objects.push_back(object);
        return objects;
    }

    mutable std::shared_mutex mutex;
    std::map<Key, platform::Ref*> items;
};
