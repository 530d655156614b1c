// Every table descriptor's loader, fed rows made from its own columns through the whole load path
// (the enciphered text deciphered, parsed and dispatched), as a full load and as a refresh. The
// sanitizers catch what a loader does wrong with the values; a rejected row must carry the row
// reader's text naming the column that was changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/loading/table_registry.h"
#include "data/row_variants.h"
#include "platform/core/log.h"
#include "toolkit/zub_aes256.h"

namespace {

constexpr std::size_t kRowSweepParts = 4;

class TableRowSweep : public testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        platform::Log::setSink([](const platform::LogLine&) {});
        manager.setTableVersion(loader_kit::kVersion);
        loader_kit::reset();
    }
    void TearDown() override {
        manager.SetFullLoad(true);
        loader_kit::reset();
        platform::Log::setSink({});
    }

    // One row of the table as the whole file, through the load path.
    bool load(const std::string& table, bool full, const std::string& row) {
        manager.SetFullLoad(full);
        const bool accepted = manager.LoadTableText(table, ZubAes256::Encrypt("[" + row + "]"));
        manager.SetChangeData(table, false);
        loader_kit::drain();
        return accepted;
    }

    // The row reader's text for a rejected row: the column missing, or its row's value refused.
    static bool readersText(const std::string& message, const std::string& column) {
        const std::string version = ", version " + std::to_string(loader_kit::kVersion);
        if (!message.ends_with(version) || message.find("] is ") == std::string::npos) return false;
        if (column.empty()) return message.front() == '[';
        return message.starts_with("[" + column + "] is Not Found") || message.starts_with("[1][" + column + "] is ");
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_P(TableRowSweep, RowsFromTheColumnsLoadOrFailWithTheRowReadersText) {
    const std::vector<std::string_view> names = manager.tableRegistry().names();
    ASSERT_GT(names.size(), 100u);
    std::size_t tables = 0;
    std::size_t rows = 0;
    std::size_t rejected = 0;
    std::vector<std::string> unswept;
    for (std::size_t i = GetParam(); i < names.size(); i += kRowSweepParts) {
        const std::string table(names[i]);
        SCOPED_TRACE(table);
        const TableLoader* loader = manager.tableRegistry().find(table);
        ASSERT_NE(loader, nullptr);
        const std::vector<ColumnInfo> columns = loader->columns();
        if (columns.empty()) {
            unswept.push_back(table);
            continue;
        }
        ++tables;
        const std::vector<row_variants::RowCase> cases = row_variants::rowCases(columns);
        // Extra checks of a loader (keys, lookups) may refuse even the full row; then only the
        // form of the text is checked.
        const bool fullRowTaken = load(table, true, cases.front().json);
        for (const row_variants::RowCase& c : cases) {
            for (bool full : {true, false}) {
                ++rows;
                if (load(table, full, c.json)) continue;
                ++rejected;
                const std::string& message = manager.getLoadErrorMessage();
                EXPECT_TRUE(readersText(message, fullRowTaken ? c.column : std::string()))
                    << c.what << (full ? "" : " (refresh)") << ": " << message;
            }
        }
        loader_kit::reset();
    }
    EXPECT_TRUE(unswept.empty()) << "no columns to sweep: " << testing::PrintToString(unswept);
    std::printf("row sweep part %zu: %zu tables, %zu rows, %zu rejected\n", GetParam(), tables, rows, rejected);
}

INSTANTIATE_TEST_SUITE_P(Parts, TableRowSweep, testing::Range<std::size_t>(0, kRowSweepParts));

}  // namespace
