// A table file from the network or the device: the downloaded body is cut and stored as the
// pipeline stores it, then deciphered, parsed and dispatched to the table's loader; the same bytes
// are also taken as a stored file's cipher text. The first byte picks the table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_manager.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "platform/core/log.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/zub_aes256.h"

namespace {

// Tables with a loader come up more often than the rest.
const std::string& pickTable(std::uint8_t byte) {
    static const std::string withLoader[] = {"setting", "equipment_grade", "event_ads_draw_reward"};
    if (byte % 2 == 0) return withLoader[(byte / 2) % 3];
    const auto& all = fullTableList();
    return all[byte % all.size()];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& name = pickTable(data[0]);
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);

    GameManager& manager = GameManager::getInstance();
    manager.LoadTableText(name, ZubAes256::Encrypt(TableFile::cutToRows(body)));
    manager.LoadTableText(name, std::string(body));

    // Keeps memory flat across runs.
    GameManager::InitAllData();
    platform::MainThreadQueue::getInstance().drain();
    return 0;
}
