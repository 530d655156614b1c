#include "game_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <utility>

#include "game_routes.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
// Request tables are small; nothing legitimate sends a body near this size.
constexpr std::size_t kLargestBody = 1 << 20;
// An idle kept-alive connection holds a worker this long, and so delays stop() as long.
constexpr time_t kKeepAliveSeconds = 2;

// The library's default adds SO_REUSEPORT, which would let a second server share the port and
// take part of the requests. Address reuse alone still allows a quick restart.
void reuseAddressOnly(int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

GameServer::GameServer(DataFolder data, std::ostream& log, ServerClock clock)
    : data_(std::move(data)),
      log_(log),
      clock_(std::move(clock)),
      routes_(data_.schema()),
      server_(std::make_unique<httplib::Server>()) {}

GameServer::~GameServer() { stop(); }

bool GameServer::start(int port, std::function<void()> onEnd) {
    players_ = PlayerStore::open(data_.playerFile(), error_);
    if (!players_) return false;
    server_->set_socket_options(reuseAddressOnly);
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    // A reply goes out as headers then body: held back until the first part's acknowledgement, the
    // body waits out the client's delayed acknowledgement on every request.
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kLargestBody);
    // In hand from its routing until its reply is final.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard lock(inHandMutex_);
        inHand_.insert(&request);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Logged once the reply is final but before it is sent: a logger that runs after the send lets
    // the client's next request, on another worker, log first, and the log would swap the two.
    server_->set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        log_.write(request, response);
        std::lock_guard lock(inHandMutex_);
        inHand_.erase(&request);
    });

    if (port == 0) {
        port_ = server_->bind_to_any_port(kHost);
    } else {
        port_ = server_->bind_to_port(kHost, port) ? port : -1;
    }
    if (port_ < 0) {
        error_ = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    if (!GameRoutes::build(routes_, data_, *players_, baseUrl(), clock_, log_, error_)) return false;
    GameRoutes::install(*server_, data_, routes_);

    listener_ = std::thread([this, onEnd = std::move(onEnd)] {
        server_->listen_after_bind();
        if (!stopping_) failed_ = true;
        listenerDone_ = true;
        if (onEnd) onEnd();
    });
    // stop() takes effect only once the accept loop runs. The socket already listens, so the
    // wait is short and no connection is lost meanwhile.
    while (!server_->is_running() && !listenerDone_) std::this_thread::yield();
    return !failed_;
}

void GameServer::stop() {
    stopping_ = true;
    server_->stop();
    if (listener_.joinable()) listener_.join();
}

std::size_t GameServer::requestsInFlight() const {
    std::lock_guard lock(inHandMutex_);
    return inHand_.size();
}

std::string GameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
