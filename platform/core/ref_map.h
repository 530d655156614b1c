/*
 * Maps ordered keys to raw pointers while keeping one reference per entry. Insertion and copying
 * retain, moves carry references over without touching the counts, and erasing, replacing and
 * destruction release. Changes to the map are finished before a release, since that may run a
 * destructor that reaches back into it.
 */
#pragma once
#include <cstddef>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

// An ordered map to reference-counted objects that holds one reference to each value it stores.
template <typename K, typename T>
class RefMap {
public:
    using const_iterator = typename std::map<K, T*>::const_iterator;

    RefMap() = default;
    RefMap(const RefMap& other) : items_(other.items_) {
        // Copying the map copied only pointers; each new entry needs a reference of its own.
        for (auto& [key, object] : items_) object->retain();
    }
    // The source is emptied so that its destructor cannot release the references that moved here.
    RefMap(RefMap&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefMap& operator=(const RefMap& other) {
        if (this != &other) {
            // After the swap the temporary holds the old entries and releases them when it goes
            // out of scope.
            RefMap copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    RefMap& operator=(RefMap&& other) noexcept {
        if (this != &other) {
            // Releases this map's own references, which the assignment below would otherwise
            // overwrite and leak.
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }
    ~RefMap() {
        // Checked here because the element type may still be incomplete where the container is declared.
        static_assert(std::is_base_of_v<Ref, T>, "RefMap holds Ref objects");
        clear();
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const K& key) const { return items_.count(key) != 0; }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Null when the key is absent.
    T* at(const K& key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : it->second;
    }

    // Replaces any value already stored under the key.
    void insert(const K& key, T* object) {
        // A null object is ignored, so an entry already under the key stays.
        if (!object) return;
        // Retaining before the old value is released keeps an object alive when it is stored again
        // under its own key with a count of 1.
        object->retain();
        auto [it, inserted] = items_.emplace(key, object);
        if (!inserted) {
            T* old = it->second;
            it->second = object;
            old->release();
        }
    }
    void erase(const K& key) {
        auto it = items_.find(key);
        if (it == items_.end()) return;
        T* object = it->second;
        // Removed before the release, so a destructor that looks at the map no longer finds the
        // entry.
        items_.erase(it);
        object->release();
    }
    void clear() {
        std::map<K, T*> old;
        // The map is already empty while the releases run; entries that destructors insert stay in
        // it.
        old.swap(items_);
        for (auto& [key, object] : old) object->release();
    }

    std::vector<K> keys() const {
        // A copy in key order, so a caller can erase entries while walking it.
        std::vector<K> result;
        result.reserve(items_.size());
        for (auto& [key, object] : items_) result.push_back(key);
        return result;
    }

private:
    std::map<K, T*> items_;
};

}  // namespace platform
