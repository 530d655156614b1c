/*
 * Tests a pool that rounds requests up to size classes, doubling from 32 to 2048, and sends
 * anything larger to the heap. Get and Release work as a pair: the size passed to Release decides
 * which class takes the block back, so it must belong to the class that was asked for. Counting
 * elements shows when the pool allocates or frees, comparing pointers shows when it reuses a
 * block. The last two tests put the pool under several threads and under a growing FlatBuffers
 * builder.
 */
#include "net/memory_pool.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "net/flatbuffer_mem_pool.h"

namespace {

using Pool = MemoryPool<unsigned char>;

// An element that counts the live ones, so a test sees every block the pool allocates or frees.
struct Counted {
    // Shared by all pools and tests, so each counting test sets it to 0 first. It is a plain int
    // and suits single-threaded tests only.
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};

// A fresh pool holds one block of each class: the first Get of a class allocates nothing, the
// second does.
TEST(MemoryPool, AFreshPoolHoldsOneBlockOfEachClass) {
    Counted::live = 0;
    for (std::size_t size = 32; size <= 2048; size *= 2) {
        SCOPED_TRACE(size);
        MemoryPool<Counted> pool;
        // The classes add up to 4064 elements. From the second round on, this also proves that the
        // previous round's pool freed everything in its destructor.
        EXPECT_EQ(Counted::live, 32 + 64 + 128 + 256 + 512 + 1024 + 2048);
        const int seeded = Counted::live;
        Counted* first = pool.Get(size);
        EXPECT_EQ(Counted::live, seeded) << "the class's seeded block";
        Counted* second = pool.Get(size);
        // For size 32 the count goes from 4064 to 4096: the seeded block is still out, so a whole
        // new one had to be allocated.
        EXPECT_EQ(Counted::live, seeded + static_cast<int>(size)) << "one block, so the second is new";
        pool.Release(first, size);
        pool.Release(second, size);
    }
    EXPECT_EQ(Counted::live, 0);
}

// A block handed back with one size must come out again for any size of its class; writing the
// whole class size lets the address checker catch a block that is smaller.
TEST(MemoryPool, SizesShareTheBlocksOfTheirClass) {
    const struct {
        std::size_t asked;
        std::size_t sameClass;
    } cases[] = {{0, 32}, {1, 32}, {32, 1}, {33, 64}, {100, 128}, {1025, 2048}, {2048, 1500}};
    Pool pool;
    for (const auto& c : cases) {
        unsigned char* block = pool.Get(c.asked);
        std::memset(block, 0x5A, std::max(c.asked, c.sameClass));
        pool.Release(block, c.asked);
        // The block just released is the next to be handed out, so getting the same pointer proves
        // that both sizes lead to the same class.
        EXPECT_EQ(pool.Get(c.sameClass), block) << c.asked;
        pool.Release(block, c.sameClass);
    }
}

TEST(MemoryPool, NeighbouringClassesDoNotShareBlocks) {
    Pool pool;
    unsigned char* small = pool.Get(32);
    // Released first, so that this block would be on offer if 33 were wrongly served from the
    // class of 32.
    pool.Release(small, 32);
    unsigned char* larger = pool.Get(33);
    EXPECT_NE(larger, small);
    pool.Release(larger, 33);
}

TEST(MemoryPool, LargeBlocksAreNotPooled) {
    Counted::live = 0;
    {
        MemoryPool<Counted> pool;
        const int seeded = Counted::live;
        // 2049 is the first size beyond the largest class, so it is neither rounded up nor kept on
        // release.
        Counted* block = pool.Get(2049);
        EXPECT_EQ(Counted::live, seeded + 2049) << "a fresh block of exactly the size asked";
        pool.Release(block, 2049);
        EXPECT_EQ(Counted::live, seeded) << "a large block goes back to the heap";
        Counted* again = pool.Get(2049);
        EXPECT_EQ(Counted::live, seeded + 2049) << "and the next one is fresh again";
        pool.Release(again, 2049);
        // Releasing null is allowed and leaves the count as it was.
        pool.Release(nullptr, 4096);
        EXPECT_EQ(Counted::live, seeded);
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(MemoryPool, ReleasedBlockComesBackZeroedInItsClassSize) {
    Pool pool;
    unsigned char* block = pool.Get(100);
    // Fills all 128 elements of the class, not just the 100 asked for, so leftovers behind the
    // requested size would be found as well.
    std::memset(block, 0xAB, 128);
    pool.Release(block, 100);
    unsigned char* again = pool.Get(100);
    // Has to be the same block: a new one could be zeroed without saying anything about reuse.
    ASSERT_EQ(again, block);
    EXPECT_TRUE(std::all_of(again, again + 128, [](unsigned char b) { return b == 0; }));
    pool.Release(again, 100);
}

TEST(MemoryPool, MostRecentlyReleasedBlockIsReusedFirst) {
    Pool pool;
    unsigned char* first = pool.Get(64);
    unsigned char* second = pool.Get(64);
    ASSERT_NE(first, second);
    pool.Release(first, 64);
    pool.Release(second, 64);
    EXPECT_EQ(pool.Get(64), second);
    // The free blocks of a class behave like a stack: released first, then second, they come back
    // second, then first.
    EXPECT_EQ(pool.Get(64), first);
    pool.Release(first, 64);
    pool.Release(second, 64);
}

TEST(MemoryPool, ClearEmptiesEveryClass) {
    Counted::live = 0;
    {
        MemoryPool<Counted> pool;
        Counted* extra = pool.Get(256);
        // The first Get took the seeded block, so this one is new and the class holds two free
        // blocks when Clear runs. Clear must free them all, not just the top one.
        Counted* second = pool.Get(256);
        pool.Release(extra, 256);
        pool.Release(second, 256);
        pool.Clear();
        EXPECT_EQ(Counted::live, 0) << "every block of every class is freed";
        for (std::size_t size = 32; size <= 2048; size *= 2) {
            SCOPED_TRACE(size);
            Counted* fresh = pool.Get(size);
            EXPECT_EQ(Counted::live, static_cast<int>(size)) << "an emptied class allocates anew";
            pool.Release(fresh, size);
            // Empties the pool again, so that the next size also starts from a count of 0.
            pool.Clear();
        }
    }
    EXPECT_EQ(Counted::live, 0);
}

// Each thread stamps its blocks with its own mark and checks the mark is still whole before it
// gives the block back: a block handed to two threads at once shows up as a torn mark.
TEST(MemoryPool, ConcurrentUseNeverSharesABlock) {
    Pool pool;
    std::atomic<int> torn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&pool, &torn, t] {
            // One size for each of the six classes that 16 to 2048 reach here, and 3000 for the
            // heap path.
            const std::size_t sizes[] = {16, 60, 128, 300, 1000, 2048, 3000};
            // Marks run from 1 to 8 and are never 0, so a block zeroed under its holder also
            // counts as torn.
            const auto mark = static_cast<unsigned char>(t + 1);
            for (int i = 0; i < 2000; ++i) {
                const std::size_t size = sizes[(i + t) % 7];
                unsigned char* block = pool.Get(size);
                std::memset(block, mark, size);
                // Gives other threads a chance to run between writing and checking, which is when
                // a shared block would be overwritten.
                std::this_thread::yield();
                if (!std::all_of(block, block + size, [mark](unsigned char b) { return b == mark; })) ++torn;
                pool.Release(block, size);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(FlatbufferMemPool, BuilderGrowingThroughEveryClassKeepsItsContent) {
    FlatbufferMemPool allocator;
    for (int round = 0; round < 2; ++round) {
        // Starts at 128 bytes and has to grow well past 2048, as the vector alone takes 1200 * 4 =
        // 4800 bytes. The allocator must outlive the builder; the second round works with the
        // blocks the first one gave back.
        flatbuffers::FlatBufferBuilder fbb(128, &allocator);
        std::vector<std::uint32_t> values(1200);
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint32_t>(i * 7);
        const auto vector = fbb.CreateVector(values);
        const auto text = fbb.CreateString(std::string(300, 'x'));
        // FlatBuffers does not allow nesting, so the vector and the string have to be finished
        // before the table is started.
        const auto start = fbb.StartTable();
        // 4 and 6 are the vtable offsets of a table's first two fields, and the same numbers are
        // used to read them back.
        fbb.AddOffset(4, vector);
        fbb.AddOffset(6, text);
        fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start)));

        const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(fbb.GetBufferPointer());
        const auto* stored = table->GetPointer<const flatbuffers::Vector<std::uint32_t>*>(4);
        ASSERT_EQ(stored->size(), values.size());
        EXPECT_TRUE(std::equal(values.begin(), values.end(), stored->begin()));
        EXPECT_EQ(table->GetPointer<const flatbuffers::String*>(6)->str(), std::string(300, 'x'));
    }
}

}  // namespace
