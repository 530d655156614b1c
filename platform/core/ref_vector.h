#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

// A vector of reference-counted objects that holds one reference to each element it stores. The
// count is reached through Ref, as some elements hide its names behind members of their own.
template <typename T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::iterator;
    using const_iterator = typename std::vector<T*>::const_iterator;
    using const_reverse_iterator = typename std::vector<T*>::const_reverse_iterator;

    RefVector() = default;
    RefVector(std::initializer_list<T*> items) {
        for (T* item : items) pushBack(item);
    }
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }
    ~RefVector() {
        // Checked here because the element type may still be incomplete where the container is declared.
        static_assert(std::is_base_of_v<Ref, T>, "RefVector holds Ref objects");
        clear();
    }

    void swap(RefVector& other) noexcept { items_.swap(other.items_); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }

    T* at(std::size_t index) const { return items_.at(index); }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_reverse_iterator rbegin() const { return items_.rbegin(); }
    const_reverse_iterator rend() const { return items_.rend(); }

    bool contains(const T* object) const {
        return std::find(items_.begin(), items_.end(), object) != items_.end();
    }
    // Index of the first occurrence, or -1.
    long getIndex(const T* object) const {
        auto it = std::find(items_.begin(), items_.end(), object);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    void pushBack(T* object) {
        if (!object) return;
        static_cast<Ref*>(object)->retain();
        items_.push_back(object);
    }
    void insert(std::size_t index, T* object) {
        if (!object) return;
        static_cast<Ref*>(object)->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), object);
    }
    void replace(std::size_t index, T* object) {
        if (!object || index >= items_.size()) return;
        static_cast<Ref*>(object)->retain();
        T* old = items_[index];
        items_[index] = object;
        static_cast<Ref*>(old)->release();
    }
    void popBack() {
        if (items_.empty()) return;
        T* last = items_.back();
        items_.pop_back();
        static_cast<Ref*>(last)->release();
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        static_cast<Ref*>(object)->release();
    }
    // Removes the first occurrence, or every occurrence when `all` is set.
    void eraseObject(T* object, bool all = false) {
        for (std::size_t i = 0; i < items_.size();) {
            if (items_[i] == object) {
                erase(i);
                if (!all) return;
            } else {
                ++i;
            }
        }
    }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* object : old) static_cast<Ref*>(object)->release();
    }

    // Reorders without touching the reference counts.
    template <typename Compare>
    void stableSort(Compare compare) {
        std::stable_sort(items_.begin(), items_.end(), compare);
    }
    void reverse() { std::reverse(items_.begin(), items_.end()); }

private:
    void retainAll() {
        for (T* object : items_) static_cast<Ref*>(object)->retain();
    }

    std::vector<T*> items_;
};

}  // namespace platform
