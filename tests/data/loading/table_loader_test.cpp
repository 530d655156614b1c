/*
 * Loads JSON rows into a list and a keyed map of reference-counted records, and checks what a full
 * load and a refresh each do to records already there. The fixture's helpers parse a row and pass
 * the loader a callback: for the list it finds the existing record, for the map it gives the key.
 * Replaced map records are released through the main thread queue, so the tests drain it before
 * they count live records.
 */
#include "data/loading/table_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/tables/counted_record.h"
#include "platform/runtime/main_thread_queue.h"

namespace {

// Rows are read into this plain struct first and reach a record only through the store function.
// No column fills number; it stays 0 unless a counter sets it.
struct TestRow {
    int key = 0;
    std::string name;
    int number = 0;
};

void storeRow(CountedRecord& record, const TestRow& row) {
    record.key = row.key;
    record.name = row.name;
    record.number = row.number;
}

const TableLoader<TestRow, CountedRecord> kPlainLoader{
    .columns = {requiredColumn<&TestRow::key>("key"), requiredColumn<&TestRow::name>("name")},
    .store = storeRow,
};

// Rows are counted separately for each value of key, starting at 1, and the count is written to
// number before the lookup callback and the store function use it.
const TableLoader<TestRow, CountedRecord> kCounterLoader{
    .columns = {requiredColumn<&TestRow::key>("key"), requiredColumn<&TestRow::name>("name")},
    .store = storeRow,
    .countedBy = &TestRow::key,
    .rowNumber = &TestRow::number,
};

class TableLoaderTest : public ::testing::Test {
protected:
    // The queue and the manager are shared by the whole process, so state from an earlier test has
    // to be reset here.
    void SetUp() override {
        platform::MainThreadQueue::getInstance().clear();
        GameManager::getInstance().setTableVersion(12);
        GameManager::getInstance().setLoadRowNumber(1);
    }
    // The order matters: the containers let go of their records first, then the drain runs
    // releases still queued, and only then can the live count be zero.
    void TearDown() override {
        list.clear();
        map.clear();
        platform::MainThreadQueue::getInstance().drain();
        EXPECT_EQ(CountedRecord::liveCount.load(), 0);
    }

    // The returned document is a temporary in the callers, which lives until the load call it is
    // passed to has finished.
    static JsonDocument row(const std::string& json) {
        JsonDocument document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return document;
    }

    // The table's keyed lookup, as a loader passes it.
    CountedRecord* byKey(const TestRow& values) const {
        return list.find([&](const CountedRecord& record) { return record.key == values.key; });
    }

    bool loadPlain(bool update, const std::string& json) {
        return kPlainLoader.load(list, update, row(json),
                                 [this](const TestRow& values) { return byKey(values); });
    }

    // Rows may share a key here, so the lookup needs the number as well. The caller owns the
    // counter and must pass the same one for all rows of a pass.
    bool loadCounted(RunningCounter& counter, bool update, const std::string& json) {
        return kCounterLoader.load(list, counter, update, row(json), [this](const TestRow& values) {
            return list.find([&](const CountedRecord& record) {
                return record.key == values.key && record.number == values.number;
            });
        });
    }

    bool loadKeyed(bool update, const std::string& json) {
        return kPlainLoader.load(map, update, row(json), [](const TestRow& values) { return values.key; });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const CountedRecord* record : list.records()) all.push_back(record->name);
        return all;
    }

    RecordList<CountedRecord> list;
    RecordMap<CountedRecord> map;
};

TEST_F(TableLoaderTest, FullLoadFilesEveryRowInRowOrder) {
    ASSERT_TRUE(loadPlain(false, R"({"key": 5, "name": "a"})"));
    ASSERT_TRUE(loadPlain(false, R"({"key": 6, "name": "b"})"));
    ASSERT_TRUE(loadPlain(false, R"({"key": 5, "name": "c"})"));

    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    // Two records have key 5; the lookup returns the one filed first.
    EXPECT_EQ(byKey({.key = 5, .name = {}})->name, "a");
    // A count of 1 means the list is the sole owner, with no reference left over from creation.
    for (const CountedRecord* record : list.records()) EXPECT_EQ(record->getReferenceCount(), 1u);
}

TEST_F(TableLoaderTest, RefreshRewritesTheRecordOfTheKeyInPlace) {
    ASSERT_TRUE(loadPlain(false, R"({"key": 5, "name": "old"})"));
    // Held across the refresh: seeing the new name through this old pointer proves the record was
    // rewritten, not replaced.
    const CountedRecord* borrowed = byKey({.key = 5, .name = {}});

    ASSERT_TRUE(loadPlain(true, R"({"key": 5, "name": "new"})"));
    EXPECT_EQ(borrowed->name, "new");
    EXPECT_EQ(list.size(), 1u);

    // A key the table lacks is new even in a refresh.
    ASSERT_TRUE(loadPlain(true, R"({"key": 8, "name": "added"})"));
    EXPECT_EQ(names(), (std::vector<std::string>{"new", "added"}));
}

TEST_F(TableLoaderTest, RejectedRowChangesNoRecord) {
    ASSERT_TRUE(loadPlain(false, R"({"key": 5, "name": "kept"})"));

    // Key 5 is read well before name fails, and it matches an existing record, so nothing may be
    // stored until the whole row has passed.
    EXPECT_FALSE(loadPlain(true, R"({"key": 5})"));
    EXPECT_EQ(GameManager::getInstance().getLoadErrorMessage(), "[name] is Not Found, version 12");
    EXPECT_FALSE(loadPlain(false, R"({"key": null, "name": "x"})"));
    EXPECT_EQ(GameManager::getInstance().getLoadErrorMessage(), "[1][key] is Null, version 12");

    EXPECT_EQ(names(), (std::vector<std::string>{"kept"}));
}

TEST_F(TableLoaderTest, CounterNumbersTheRowsOfEachKey) {
    RunningCounter counter;
    for (const char* json : {R"({"key": 7, "name": "a"})", R"({"key": 3, "name": "b"})",
                             R"({"key": 7, "name": "c"})", R"({"key": 7, "name": "d"})"}) {
        ASSERT_TRUE(loadCounted(counter, false, json));
    }
    // A rejected row is not counted.
    EXPECT_FALSE(loadCounted(counter, false, R"({"key": 7})"));

    std::vector<int> numbers;
    for (const CountedRecord* record : list.records()) numbers.push_back(record->number);
    // Keys 7, 3, 7, 7 give 1, 1, 2, 3: key 3 in between does not disturb the count for 7.
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 3}));

    // A refresh, with a fresh counter, finds each row by its key and number.
    RunningCounter refresh;
    ASSERT_TRUE(loadCounted(refresh, true, R"({"key": 7, "name": "A"})"));
    ASSERT_TRUE(loadCounted(refresh, true, R"({"key": 7, "name": "C"})"));
    // The two rows count as 7/1 and 7/2 and so hit "a" and "c". With the first counter, already at
    // 3 for key 7, they would match nothing and be added as new records.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "b", "C", "d"}));
}

TEST_F(TableLoaderTest, KeyedTableReplacesAndReleasesOnTheMainThread) {
    ASSERT_TRUE(loadKeyed(false, R"({"key": 2, "name": "first"})"));
    CountedRecord* first = map.find(2);

    ASSERT_TRUE(loadKeyed(true, R"({"key": 2, "name": "rewritten"})"));
    EXPECT_EQ(map.find(2), first);
    EXPECT_EQ(first->name, "rewritten");

    // A full load files a new record under the key; the one it replaces may still be on screen.
    ASSERT_TRUE(loadKeyed(false, R"({"key": 2, "name": "second"})"));
    EXPECT_EQ(map.find(2)->name, "second");
    EXPECT_EQ(first->name, "rewritten");
    // Both records are alive: the one now filed, and the replaced one waiting for the queue. After
    // the drain below, first dangles and must not be read.
    EXPECT_EQ(CountedRecord::liveCount.load(), 2);

    platform::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(CountedRecord::liveCount.load(), 1);
    EXPECT_EQ(map.size(), 1u);
}

TEST_F(TableLoaderTest, KeyedTableWalksInKeyOrder) {
    // Filed as 30, -4, 7 but walked as -4, 7, 30. The negative key shows that the order is signed;
    // an unsigned comparison would put it last.
    for (const char* json :
         {R"({"key": 30, "name": "c"})", R"({"key": -4, "name": "a"})", R"({"key": 7, "name": "b"})"}) {
        ASSERT_TRUE(loadKeyed(false, json));
    }
    std::vector<std::string> walked;
    for (const CountedRecord* record : map.records()) walked.push_back(record->name);
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.find(5), nullptr);
}

}  // namespace
