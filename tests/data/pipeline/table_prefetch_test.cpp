#include "data/pipeline/table_prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_preparation.h"
#include "platform/io/file_utils.h"
#include "support/temp_dir.h"
#include "toolkit/zub_aes256.h"

namespace {

using testing_support::WritableDir;

// Table files stored as a download leaves them, in a writable folder of the test's own.
class StoredTables : public ::testing::Test {
protected:
    StoredTables() { std::filesystem::create_directories(TableFile::dataFolder()); }

    static void store(const std::string& name, const std::string& rows) {
        platform::FileUtils::getInstance().writeStringToFile(ZubAes256::Encrypt(rows), TableFile::storedPath(name));
    }

    // Tables without a loader: their rows are read and counted, nothing else.
    static std::vector<std::string> storeCountedTables(int count) {
        std::vector<std::string> names;
        for (int n = 0; n < count; ++n) {
            names.push_back("counted_" + std::to_string(n));
            std::string rows = "[";
            for (int row = 0; row <= n; ++row) rows += (row > 0 ? "," : "") + std::string(R"({"idx": 1})");
            store(names.back(), rows + "]");
        }
        return names;
    }

    static std::vector<std::pair<std::string, int>> counts() {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& count : GameManager::getInstance().GetLoadCounts()) out.emplace_back(count.name, count.rows);
        return out;
    }

    WritableDir writable;
};

// The pool only prepares the files: what the pass counts, and in which order, is the same with any
// number of workers, also when there are more tables than the workers run ahead.
TEST_F(StoredTables, APassCountsTheSameTablesInTheSameOrderWithAndWithoutWorkers) {
    const std::vector<std::string> names = storeCountedTables(20);
    GameManager& manager = GameManager::getInstance();
    ASSERT_TRUE(manager.LoadStoredTables(names, 1));
    const auto alone = counts();
    ASSERT_EQ(alone.size(), names.size());
    for (std::size_t n = 0; n < names.size(); ++n) {
        EXPECT_EQ(alone[n].first, names[n]);
        EXPECT_EQ(alone[n].second, static_cast<int>(n) + 1);
    }
    for (const int workers : {2, 4, 7}) {
        ASSERT_TRUE(manager.LoadStoredTables(names, workers)) << workers;
        EXPECT_EQ(counts(), alone) << workers;
    }
}

// A table that fails ends the pass there, whichever worker prepared it, with the same texts as on
// one thread; the tables after it are not counted, and the workers are stopped and waited for.
TEST_F(StoredTables, TheFirstFailingTableEndsThePassWithItsTexts) {
    const struct {
        const char* body;  // null: no file at all
        const char* title;
        const char* message;
    } failures[] = {
        {nullptr, "[broken] Error", "[broken] File Not Found"},
        {"[{\"idx\": 1},", "[broken] Data Error", "[broken] is Parse Error"},
        {"{\"idx\": 1}", "[broken] Data Error", "[broken] is Parse Error"},
    };
    for (const auto& failure : failures) {
        std::vector<std::string> names = storeCountedTables(6);
        std::filesystem::remove(TableFile::storedPath("broken"));
        if (failure.body != nullptr) store("broken", failure.body);
        names.insert(names.begin() + 3, "broken");
        for (const int workers : {1, 3}) {
            GameManager& manager = GameManager::getInstance();
            EXPECT_FALSE(manager.LoadStoredTables(names, workers));
            EXPECT_EQ(manager.getLoadErrorTitle(), failure.title) << workers;
            EXPECT_EQ(manager.getLoadErrorMessage(), failure.message) << workers;
            const auto counted = counts();
            ASSERT_EQ(counted.size(), 3u) << workers;
            EXPECT_EQ(counted.back().first, "counted_2");
        }
    }
}

// The workers stay a bounded window ahead of what was taken, and a prefetch dropped before its
// last table stops its workers.
TEST_F(StoredTables, APrefetchHandsEveryTableOverInOrderAndStopsWhenDroppedEarly) {
    const std::vector<std::string> names = storeCountedTables(12);
    {
        TablePrefetch prefetch(names, 3, "counted_4");
        for (std::size_t n = 0; n < names.size(); ++n) {
            const auto table = prefetch.take(n);
            ASSERT_NE(table, nullptr);
            // The skipped table is handed over untouched, for the pass to read its own way.
            if (names[n] == "counted_4") {
                EXPECT_EQ(table->state, PreparedTable::State::Missing);
                continue;
            }
            ASSERT_EQ(table->state, PreparedTable::State::Parsed) << names[n];
            EXPECT_EQ(table->document.Size(), n + 1);
        }
    }
    TablePrefetch early(names, 4, "");
    EXPECT_EQ(early.take(0)->document.Size(), 1u);
}

// Tables handed back are reused or freed by the workers as they run ahead; the window keeps moving,
// with one worker as with several, also once more tables are handed back than are left to prepare.
TEST_F(StoredTables, TablesHandedBackAreFreedWhileTheWorkersRunAhead) {
    const std::vector<std::string> names = storeCountedTables(12);
    for (const int workers : {1, 2, 4, 7}) {
        TablePrefetch prefetch(names, workers, "");
        for (std::size_t n = 0; n < names.size(); ++n) {
            std::unique_ptr<PreparedTable> table = prefetch.take(n);
            ASSERT_NE(table, nullptr) << workers;
            EXPECT_EQ(table->document.Size(), n + 1) << workers;
            prefetch.drop(std::move(table));
        }
    }
}

// A table no worker has started is prepared by the one taking it, so a pass never waits for a
// worker that has not run yet; with no worker at all, it prepares every table.
TEST_F(StoredTables, ATableNoWorkerHasStartedIsPreparedByItsTaker) {
    const std::vector<std::string> names = storeCountedTables(5);
    TablePrefetch prefetch(names, 0, "counted_2");
    EXPECT_EQ(prefetch.workers(), 0u);
    for (std::size_t n = 0; n < names.size(); ++n) {
        std::unique_ptr<PreparedTable> table = prefetch.take(n);
        ASSERT_NE(table, nullptr);
        if (names[n] == "counted_2") {
            EXPECT_EQ(table->state, PreparedTable::State::Missing);
        } else {
            ASSERT_EQ(table->state, PreparedTable::State::Parsed) << names[n];
            EXPECT_EQ(table->document.Size(), n + 1);
        }
        prefetch.drop(std::move(table));
    }
}

// Each prepared row says whether it holds the names of the row before, in the same order: a row
// with a name more or fewer, or one of another length, is not the same; names inside a row's
// values are not the row's, and two empty rows hold the same (no) names.
TEST(PreparedTableTest, TellsEachRowWhetherItHoldsTheNamesOfTheRowBefore) {
    const auto table = PreparedTable::fromEnciphered(ZubAes256::Encrypt(
        R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}, {"b": 5, "a": 6}, {"b": 7}, {"b": 8}, [1], [2], {"b": 9},
            {"b": 1, "b": 2}, {"b": 3, "b": 4}, {"bb": 5}, {"b": 6}, {"b": 6, "c": 1}, {"b": 2}, {}, {},
            {"b": {"x": 1}}, {"b": {"y": 2, "z": 3}}, {"a_longer_name_1": 1, "a_longer_name_2": 2},
            {"a_longer_name_1": 3, "a_longer_name_2": 4}, {"a_longer_name_1": 5, "a_longer_name_3": 6}])"));
    ASSERT_EQ(table->state, PreparedTable::State::Parsed);
    EXPECT_EQ(table->sameNamesAsRowBefore,
              (std::vector<bool>{false, true,  false, false, true, false, false, false, false, true, false,
                                 false, false, false, false, true, false, true,  false, true,  false}));
    EXPECT_TRUE(PreparedTable::fromEnciphered(ZubAes256::Encrypt("[1,"))->sameNamesAsRowBefore.empty());
}

// A table prepared in the buffers of one already dispatched is the table a fresh one gives: after
// a larger table, a smaller one, one whose values outgrow the first block of its pool, a parse
// error and a missing file.
TEST_F(StoredTables, ATablePreparedInTheBuffersOfAnotherIsTheSameTable) {
    std::string large = "[";
    for (int n = 0; n < 400; ++n) large += (n > 0 ? "," : "") + std::string(R"({"idx": 1, "name": "a longer text"})");
    std::string crowded = "[";
    for (int n = 0; n < 300; ++n) {
        crowded += n > 0 ? ",{" : "{";
        for (int m = 0; m < 40; ++m) crowded += (m > 0 ? "," : "") + std::string("\"") + char('a' + m % 26) + "\":1";
        crowded += "}";
    }
    store("large", large + "]");
    store("small", R"([{"idx": 2}, {"idx": 3}, {"b": 4}])");
    store("crowded", crowded + "]");
    store("broken", R"([{"idx": 2},)");
    std::unique_ptr<PreparedTable> reused;
    for (const char* name : {"large", "small", "crowded", "broken", "small", "missing", "large"}) {
        const std::unique_ptr<PreparedTable> fresh = PreparedTable::prepare(name);
        reused = PreparedTable::prepare(name, std::move(reused));
        ASSERT_NE(reused, nullptr);
        EXPECT_EQ(reused->state, fresh->state) << name;
        EXPECT_EQ(reused->sameNamesAsRowBefore, fresh->sameNamesAsRowBefore) << name;
        if (fresh->state == PreparedTable::State::Parsed) { EXPECT_TRUE(reused->document == fresh->document) << name; }
    }
}

// Workers beyond the tables would only wait for the pass to end.
TEST_F(StoredTables, APrefetchStartsAtMostOneWorkerATable) {
    const std::vector<std::string> names = storeCountedTables(2);
    TablePrefetch prefetch(names, 8, "");
    EXPECT_EQ(prefetch.workers(), 2u);
    for (std::size_t n = 0; n < names.size(); ++n) EXPECT_EQ(prefetch.take(n)->document.Size(), n + 1);
    EXPECT_EQ(TablePrefetch(std::vector<std::string>{}, 4, "").workers(), 0u);
}

}  // namespace
