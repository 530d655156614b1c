#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "data_folder.h"
#include "player_store.h"
#include "request_log.h"
#include "route_table.h"
#include "server_clock.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

// The local game server: loopback only, answering from a data folder and its player store on a
// thread of its own, one log line per request. Stops in its destructor.
class GameServer {
public:
    // clock: the server's time (see server_clock.h).
    GameServer(DataFolder data, std::ostream& log, ServerClock clock = server_clock::system());
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the player store, binds 127.0.0.1 at port (0: any free port) and returns once
    // requests are being accepted; false, with the reason in error(), when the store or the port
    // cannot be had. onEnd runs on the server's thread when it stops listening, for whatever
    // reason. Starts once.
    bool start(int port, std::function<void()> onEnd = {});
    // Waits for the requests in progress; safe to call twice.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;
    // True when listening ended without stop().
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    // Requests received and not yet answered, so that a caller stepping its clock knows when the
    // server has nothing left in hand.
    std::size_t requestsInFlight() const;

private:
    DataFolder data_;
    RequestLog log_;
    std::unique_ptr<PlayerStore> players_;
    ServerClock clock_;
    RouteTable routes_;
    std::string error_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread listener_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> listenerDone_{false};
    std::atomic<bool> failed_{false};
    mutable std::mutex inHandMutex_;
    // The requests routed and not yet answered; a reply the library makes itself (a malformed
    // request) is answered without being routed.
    std::set<const httplib::Request*> inHand_;
};
