#pragma once
#include <functional>

#include "net/global.h"
#include "net/web_client.h"
#include "support/main_thread_pump.h"

namespace support {

// The main scene's start reads the new player's data behind the office tutorial, once in a
// process: lets those reads end (answered or given up), then runs `forget` on what the test's
// transport or server recorded of them, so that a case run first counts only its own requests.
inline void settleSceneStartReads(const std::function<void()>& forget = {}) {
    pumpMainThreadUntil([] { return Global::Instance()->Web()->unansweredCount() == 0; });
    if (forget) forget();
}

}  // namespace support
