#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "data/tables/main_thread_release.h"
#include "data/tables/table_set.h"
#include "platform/core/ref.h"
#include "platform/core/ref_vector.h"

// What a lookup with the fallback flag answers when nothing matches.
enum class Fallback { None, First, Last };

// A table's records in row order, holding one reference to each. Lookups hand out borrowed
// records. A refresh files new records on the loading thread while the main thread scans, so every
// access takes the lock; a borrowed record itself stays valid because removals release on the main
// thread, and its fields are rewritten only there. Match functions run under the lock and must not reach back
// into the same table.
//
// The records are held as engine objects, so emptying the list needs no complete record class:
// the data manager can hold every table while only loaders and lookups see the record headers.
template <class Record>
class RecordList {
public:
    RecordList() = default;
    explicit RecordList(TableSet& set) { set.add(*this); }
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
    ~RecordList() { releaseAll(take()); }

    // The list takes over the reference the caller holds, as a loader files the record it has just
    // made: the count is never touched, so no thread but the main one changes it.
    void adopt(Record* record) {
        platform::Ref* object = record;
        std::unique_lock lock(mutex);
        items.push_back(object);
        changed();
    }

    // The same for several records at once, in their order, under one lock: a full load files a
    // table's rows together. The keys are not the list's; each object must be a Record.
    void adoptAll(const std::vector<std::pair<std::int32_t, platform::Ref*>>& records) {
        std::unique_lock lock(mutex);
        // Grown as push_back grows it: a table whose rows alternate between lists files a few
        // records at a time.
        const std::size_t needed = items.size() + records.size();
        if (needed > items.capacity()) items.reserve(std::max(needed, items.capacity() * 2));
        for (const auto& [key, object] : records) items.push_back(object);
        changed();
    }

    // The first record that matches, else the fallback record; null on an empty list.
    template <class Match>
    Record* find(Match match, Fallback fallback = Fallback::None) const {
        std::shared_lock lock(mutex);
        for (platform::Ref* object : items) {
            if (match(static_cast<const Record&>(*object))) {
                return static_cast<Record*>(object);
            }
        }
        if (items.empty() || fallback == Fallback::None) {
            return nullptr;
        }
        return static_cast<Record*>(fallback == Fallback::First ? items.front() : items.back());
    }

    // Every record that matches, in row order; the vector holds no references.
    template <class Match>
    std::vector<Record*> findAll(Match match) const {
        std::vector<Record*> found;
        std::shared_lock lock(mutex);
        for (platform::Ref* object : items) {
            if (match(static_cast<const Record&>(*object))) {
                found.push_back(static_cast<Record*>(object));
            }
        }
        return found;
    }

    // Every record that matches, in row order, each retained by the vector: a caller may keep
    // the rows past a reload that replaces them.
    template <class Match>
    platform::RefVector<Record> findAllRetained(Match match) const {
        platform::RefVector<Record> found;
        std::shared_lock lock(mutex);
        for (platform::Ref* object : items) {
            if (match(static_cast<const Record&>(*object))) {
                found.pushBack(static_cast<Record*>(object));
            }
        }
        return found;
    }

    // All records in row order; the vector holds no references.
    std::vector<Record*> records() const {
        std::shared_lock lock(mutex);
        std::vector<Record*> all;
        all.reserve(items.size());
        for (platform::Ref* object : items) all.push_back(static_cast<Record*>(object));
        return all;
    }

    // Reorders the records in place, equal ones keeping their order. Main thread: a borrowed
    // record stays valid, only the scans see the new order.
    template <class Less>
    void sort(Less less) {
        std::unique_lock lock(mutex);
        std::stable_sort(items.begin(), items.end(), [&less](const platform::Ref* a, const platform::Ref* b) {
            return less(static_cast<const Record&>(*a), static_cast<const Record&>(*b));
        });
        changed();
    }

    std::size_t size() const {
        std::shared_lock lock(mutex);
        return items.size();
    }
    bool empty() const { return size() == 0; }

    // Counts every change of the records or their order, so an index built on the list knows when
    // to build again. Read before the records, a count can only make an index build once too often.
    std::uint64_t changeCount() const { return changes.load(std::memory_order_acquire); }
    // A record's fields were rewritten in place (a refresh), which may move it to another key.
    void noteRewrite() { changed(); }

    // Releases every record now. Main thread, while no loader runs.
    void clear() { releaseAll(take()); }

    // For the tables the pipeline empties before every pass, refreshes included, on the loading
    // thread: the records go at once, their release waits for the main thread.
    void clearOnLoadingThread() { releaseOnMainThread(take()); }

private:
    std::vector<platform::Ref*> take() {
        std::vector<platform::Ref*> taken;
        std::unique_lock lock(mutex);
        taken.swap(items);
        changed();
        // Keeps the storage, as the next load fills the list to about the same size.
        items.reserve(taken.size());
        return taken;
    }

    static void releaseAll(const std::vector<platform::Ref*>& objects) {
        for (platform::Ref* object : objects) {
            object->release();
        }
    }

    void changed() { changes.fetch_add(1, std::memory_order_acq_rel); }

    mutable std::shared_mutex mutex;
    std::vector<platform::Ref*> items;
    std::atomic<std::uint64_t> changes{0};
};
