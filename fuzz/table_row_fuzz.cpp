// Rows of every table as a hostile table file would carry them: the fuzzer's bytes pick the table
// and one of the rows made from its columns, and the rest, when there is any, becomes the JSON text
// of one column's value. The row goes through the whole load path, as a full load or a refresh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/table_registry.h"
#include "data/row_variants.h"
#include "platform/core/log.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/zub_aes256.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    GameManager& manager = GameManager::getInstance();
    const std::vector<std::string_view> names = manager.tableRegistry().names();
    const std::string table(names[((data[0] << 8) | data[1]) % names.size()]);
    const std::vector<ColumnInfo> columns = manager.tableRegistry().find(table)->columns();
    if (columns.empty()) return 0;
    const std::vector<row_variants::RowCase> cases = row_variants::rowCases(columns);
    const row_variants::RowCase& picked = cases[((data[2] << 8) | data[3]) % cases.size()];
    std::string row = picked.json;
    if (size > 5) {
        loader_test::Columns full;
        for (const ColumnInfo& column : columns) full.emplace_back(column.name, row_variants::sample(column.wrongType));
        const std::string& column = columns[data[2] % columns.size()].name;
        row = loader_test::rowJson(full, {{column, std::string(reinterpret_cast<const char*>(data + 5), size - 5)}});
    }
    manager.SetFullLoad((data[4] & 1) == 0);
    manager.LoadTableText(table, ZubAes256::Encrypt("[" + row + "]"));
    manager.SetChangeData(table, false);

    // Keeps memory flat across runs.
    manager.SetFullLoad(true);
    GameManager::InitAllData();
    platform::MainThreadQueue::getInstance().drain();
    return 0;
}
