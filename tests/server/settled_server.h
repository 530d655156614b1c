#pragma once
#include "game_server.h"
#include "support/main_thread_pump.h"

namespace server_testing {

// Until nothing more can arrive from the local server in this process: every request it received
// is answered and every reply handled (support::settleMainThread); false when that did not come.
inline bool settled(const GameServer* server) {
    return support::settleMainThread([server] { return server != nullptr ? server->requestsInFlight() : 0; });
}
// Whether that holds now, without waiting.
inline bool nothingInFlight(const GameServer* server) {
    return support::nothingInFlight([server] { return server != nullptr ? server->requestsInFlight() : 0; });
}

}  // namespace server_testing
