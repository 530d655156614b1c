/*
 * Passes builder buffers to and from the pool, which picks the free list by size, so both calls
 * need the same one.
 */
#include "net/flatbuffer_mem_pool.h"

std::uint8_t* FlatbufferMemPool::allocate(std::size_t size) { return pool.Get(size); }

void FlatbufferMemPool::deallocate(std::uint8_t* block, std::size_t size) { pool.Release(block, size); }
