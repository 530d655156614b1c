/*
 * Keeps the one Global and points its web client at the address that belongs to a connection mode.
 * GameUrlSetting::SetUrl calls SetConnectionMode and then replaces that address with the version
 * file's.
 */
#include "net/global.h"

#include <string>

#include "build_settings.h"
#include "net/game_url_setting.h"
#include "platform/android/android_log.h"
#include "toolkit/zub_utils.h"

namespace {

std::unique_ptr<Global>& slot() {
    static std::unique_ptr<Global> instance;
    return instance;
}

}  // namespace

Global* Global::Instance() {
    std::unique_ptr<Global>& instance = slot();
    // The constructor is private, which rules out make_unique.
    if (!instance) instance.reset(new Global());
    return instance.get();
}

// Pointers taken earlier from Instance, Web or MemPool dangle after this.
void Global::Close() { slot().reset(); }

Global::Global()
    : webClient(std::make_unique<WebClient>(std::string(BuildSettings::kServerDev))),
      memoryPool(std::make_unique<FlatbufferMemPool>()) {}

Global::~Global() = default;

void Global::SetConnectionMode(ServerConnectionType type) {
    connectionMode = type;
    platform::AndroidLog::debug("ThreadPool", ZubUtils::format("conntype:%d", static_cast<int>(type)));
    switch (type) {
        case ServerConnectionType::Test_1:
        case ServerConnectionType::Test_2:
        case ServerConnectionType::Test_3:
        case ServerConnectionType::Test_4:
            webClient->SetBaseUrl(std::string(BuildSettings::kServerLocalDev));
            // Also fills the review row, so a later SetUrl of a review-only build stays on the
            // local server until another file is applied. Company_Dev leaves the table alone.
            GameUrlSetting::getInstance().SetServerUrl(std::string(BuildSettings::kServerLocalDev));
            return;
        case ServerConnectionType::Company_Dev:
            webClient->SetBaseUrl(std::string(BuildSettings::kServerLocalDev));
            return;
        case ServerConnectionType::AWS_DEV:
            webClient->SetBaseUrl(std::string(BuildSettings::kServerDev));
            return;
        case ServerConnectionType::AWS_LIVE:
            webClient->SetBaseUrl(std::string(BuildSettings::kServerLive));
            return;
    }
}
