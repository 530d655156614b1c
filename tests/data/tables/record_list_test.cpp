#include "data/tables/record_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "data/tables/counted_record.h"
#include "data/tables/record_index.h"
#include "platform/runtime/main_thread_queue.h"

namespace {

class RecordListTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MainThreadQueue::getInstance().clear(); }
    void TearDown() override {
        list.clear();
        platform::MainThreadQueue::getInstance().drain();
        EXPECT_EQ(CountedRecord::liveCount.load(), 0);
    }

    // Filed as a loader files: the list adopts the creation reference and holds the only one.
    CountedRecord* file(int key, const char* name = "") {
        auto* record = new CountedRecord();
        record->key = key;
        record->name = name;
        list.adopt(record);
        return record;
    }

    static auto keyIs(int key) {
        return [key](const CountedRecord& record) { return record.key == key; };
    }

    RecordList<CountedRecord> list;
};

TEST_F(RecordListTest, FirstMatchWinsElseTheFallbackRecord) {
    CountedRecord* first = file(1, "first");
    file(2);
    file(1, "second");
    CountedRecord* last = file(3);

    EXPECT_EQ(list.find(keyIs(1)), first);
    EXPECT_EQ(list.find(keyIs(9)), nullptr);
    EXPECT_EQ(list.find(keyIs(9), Fallback::Last), last);
    EXPECT_EQ(list.find(keyIs(9), Fallback::First), first);
    EXPECT_EQ(list.findAll(keyIs(1)), (std::vector<CountedRecord*>{first, list.records()[2]}));
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(RecordListTest, EmptyListHasNoFallback) {
    EXPECT_EQ(list.find(keyIs(1), Fallback::Last), nullptr);
    EXPECT_EQ(list.find(keyIs(1), Fallback::First), nullptr);
    EXPECT_TRUE(list.empty());
}

TEST_F(RecordListTest, ListHoldsTheOnlyReferenceAndClearReleasesIt) {
    CountedRecord* kept = file(1);
    file(2);
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    kept->retain();
    list.clear();
    EXPECT_TRUE(list.empty());
    // The retained one lives on, detached; the other is gone.
    EXPECT_EQ(CountedRecord::liveCount.load(), 1);
    EXPECT_EQ(kept->key, 1);
    kept->release();
}

TEST_F(RecordListTest, ClearOnTheLoadingThreadReleasesOnTheMainThread) {
    CountedRecord* borrowed = file(5, "still drawn");
    list.clearOnLoadingThread();

    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.find(keyIs(5)), nullptr);
    // A frame that borrowed it before the clear may still read it.
    EXPECT_EQ(borrowed->name, "still drawn");
    EXPECT_EQ(CountedRecord::liveCount.load(), 1);

    platform::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(CountedRecord::liveCount.load(), 0);
}

// A refresh appends on the loading thread while screens scan the same table.
TEST_F(RecordListTest, ScansDuringAppendsSeeWholeRecords) {
    constexpr int kRows = 20000;
    std::atomic<bool> done{false};
    std::thread loader([&] {
        for (int key = 1; key <= kRows; ++key) {
            file(key);
        }
        done.store(true);
    });
    int broken = 0;
    while (!done.load()) {
        for (CountedRecord* record : list.records()) {
            if (record->key < 1 || record->key > kRows) ++broken;
        }
        list.find(keyIs(kRows));
    }
    loader.join();
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(list.size(), static_cast<std::size_t>(kRows));
}

int countedKey(const CountedRecord& record) { return record.key; }

using CountedKeyIndex = RecordIndex<CountedRecord, int, &countedKey>;

// An index on the list answers what a scan from the first record answers, and counts what a scan
// of every record finds.
TEST_F(RecordListTest, AnIndexAnswersTheFirstRecordOfAKeyAsAScanDoes) {
    const CountedKeyIndex index;
    EXPECT_EQ(index.find(list, 1), nullptr);
    EXPECT_EQ(index.count(list, 1), 0u);
    CountedRecord* first = file(1);
    file(2);
    file(1);
    EXPECT_EQ(index.find(list, 1), first);
    for (int key = 0; key <= 3; ++key) {
        EXPECT_EQ(index.find(list, key), list.find(keyIs(key))) << "key " << key;
        EXPECT_EQ(index.count(list, key), list.findAll(keyIs(key)).size()) << "key " << key;
    }
}

// Each change after the index was built: the next lookup sees it.
TEST_F(RecordListTest, AnIndexFollowsEveryChangeOfTheList) {
    const CountedKeyIndex index;
    CountedRecord* one = file(1);
    CountedRecord* two = file(2);
    EXPECT_EQ(index.find(list, 2), two);

    file(3);
    EXPECT_NE(index.find(list, 3), nullptr);

    auto* four = new CountedRecord();
    four->key = 4;
    list.adoptAll({{4, four}});
    EXPECT_EQ(index.find(list, 4), four);

    // A later record of key 1 sorted before the first one becomes the key's first.
    CountedRecord* laterOne = file(1);
    EXPECT_EQ(index.find(list, 1), one);
    list.sort([laterOne](const CountedRecord& a, const CountedRecord& b) { return &a == laterOne && &b != laterOne; });
    EXPECT_EQ(index.find(list, 1), laterOne);

    // A rewrite in place moves a record to another key.
    two->key = 0;
    list.noteRewrite();
    EXPECT_EQ(index.find(list, 2), nullptr);
    EXPECT_EQ(index.find(list, 0), two);
    for (int key = 0; key <= 4; ++key) {
        EXPECT_EQ(index.find(list, key), list.find(keyIs(key))) << "key " << key;
        EXPECT_EQ(index.count(list, key), list.findAll(keyIs(key)).size()) << "key " << key;
    }

    list.clearOnLoadingThread();
    EXPECT_EQ(index.find(list, 1), nullptr);
    EXPECT_EQ(index.count(list, 1), 0u);
}

}  // namespace
