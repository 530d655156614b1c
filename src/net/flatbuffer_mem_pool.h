#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstddef>
#include <cstdint>

#include "net/memory_pool.h"

// The allocator of every request builder. Builders do not own it.
class FlatbufferMemPool : public flatbuffers::Allocator {
public:
    std::uint8_t* allocate(std::size_t size) override;
    void deallocate(std::uint8_t* block, std::size_t size) override;

private:
    MemoryPool<unsigned char> pool;
};
