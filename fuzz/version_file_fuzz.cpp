// Version files as the storage host might serve them: any bytes, read as the reply handler reads
// them. A file that is taken applies its addresses to the web client.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/game_url_setting.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const platform::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameUrlSetting& urls = GameUrlSetting::getInstance();
    urls.Clear();
    urls.ApplyVersionFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
