#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

// Blocks in seven size classes, 32 to 2048 elements, kept for reuse once released, so the many
// small request bodies of play draw on a few blocks instead of the heap. Larger blocks are not
// pooled. Blocks are zeroed when released, not when handed out. Safe to use from any thread.
template <class T>
class MemoryPool {
public:
    static constexpr std::size_t kClassCount = 7;
    static constexpr std::size_t kSmallestClass = 32;
    static constexpr std::size_t kLargestClass = kSmallestClass << (kClassCount - 1);

    // Seeds every class with one block.
    MemoryPool() {
        try {
            for (std::size_t i = 0; i < kClassCount; ++i) {
                freeLists[i].reserve(1);
                freeLists[i].push_back(new T[classSize(i)]);
            }
        } catch (...) {
            Clear();
            throw;
        }
    }
    ~MemoryPool() { Clear(); }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block of at least size elements; the most recently released block of its class first.
    T* Get(std::size_t size) {
        if (size > kLargestClass) return new T[size];
        const std::size_t index = classIndex(size);
        {
            std::lock_guard lock(mutex);
            std::vector<T*>& list = freeLists[index];
            if (!list.empty()) {
                T* block = list.back();
                list.pop_back();
                return block;
            }
        }
        return new T[classSize(index)];
    }

    // Takes back a block from Get with the same size. Never throws: it runs where the builders
    // give their buffers back, destructors among them.
    void Release(T* block, std::size_t size) noexcept {
        if (size > kLargestClass) {
            delete[] block;
            return;
        }
        if (block == nullptr) return;
        const std::size_t index = classIndex(size);
        std::fill_n(block, classSize(index), T{});
        std::lock_guard lock(mutex);
        try {
            freeLists[index].push_back(block);
        } catch (const std::bad_alloc&) {
            delete[] block;
        }
    }

    void Clear() {
        std::lock_guard lock(mutex);
        for (std::vector<T*>& list : freeLists) {
            for (T* block : list) delete[] block;
            list.clear();
        }
    }

private:
    static constexpr std::size_t classSize(std::size_t index) { return kSmallestClass << index; }
    static std::size_t classIndex(std::size_t size) {
        std::size_t index = 0;
        while (classSize(index) < size) ++index;
        return index;
    }

    std::array<std::vector<T*>, kClassCount> freeLists;
    std::mutex mutex;
};
