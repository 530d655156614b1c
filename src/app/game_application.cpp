#include "app/game_application.h"

#include "platform/core/log.h"
#include "toolkit/zub_utils.h"

void GameApplication::SetException(const GameWeb::data_onException& exception) {
    platform::Log::warning(ZubUtils::format(
        "server exception: status %lld code %d sub-code %d", static_cast<long long>(exception.responseCode),
        static_cast<int>(exception.code), static_cast<int>(exception.subCode)));
}

void GameApplication::ExceptionProcessMoveIntroPopup(const std::string& message) {
    platform::Log::error(ZubUtils::format("return to intro: %s", message));
}
