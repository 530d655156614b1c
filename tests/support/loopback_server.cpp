/*
 * Runs a real HTTP server on its own thread, so a test can script replies and read back what
 * arrived. Requests of the five registered methods pass through one handler, which records the
 * request, picks a reply by method and path, and may park its thread while that reply is held.
 * Routes, record and counts share one mutex. A request sits in either the unanswered or the held
 * count until its reply is chosen, which lets a settling test tell work still to come from work
 * kept back on purpose.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <cctype>
#include <stdexcept>

#include "support/main_thread_pump.h"

namespace support {
namespace {

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char
        // above 0x7F can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameText(key, name)) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    const std::string any = ".*";
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Delete(any, handler);
    server_->Patch(any, handler);
    // Bound before the thread starts, so the port is known once the constructor returns, and a
    // failed bind throws while there is no thread to join.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    listener_ = std::thread([this] {
        server_->listen_after_bind();
        // Set when listening ends for whatever reason, so the constructor's wait cannot spin
        // forever on a server that never reports itself running.
        listenerDone_ = true;
    });
    // stop() only takes effect once the accept loop runs. The socket already listens, so this
    // wait is short and no connection is lost meanwhile.
    while (!server_->is_running() && !listenerDone_) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a handler cannot test its wait condition just before the change
        // and then miss the notification. Held handlers have to wake before the join below,
        // because the listener finishes only after its handlers do.
        stopped_ = true;
        wakeHeld();
    }
    stopping_.notify_all();
    server_->stop();
    listener_.join();
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void LoopbackServer::route(std::string method, std::string path, std::vector<ScriptedReply> replies) {
    // replyFor() indexes the list without checking it, so an empty one is refused here.
    if (replies.empty()) throw std::invalid_argument("loopback server: a route needs a reply");
    std::lock_guard lock(mutex_);
    // Replaces an earlier route for the same method and path, and starts again at the first reply.
    routes_[{std::move(method), std::move(path)}] = Route{std::move(replies), 0};
}

void LoopbackServer::fallback(ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(reply);
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::forgetRequests() {
    std::lock_guard lock(mutex_);
    // Only the record goes: routes keep their place in their reply lists, and both counts stand.
    requests_.clear();
}

std::vector<RecordedRequest> LoopbackServer::requestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : requests_)
        if (request.path == path) found.push_back(request);
    return found;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        wakeHeld();
    }
    stopping_.notify_all();
}

void LoopbackServer::wakeHeld() {
    // Counted as unanswered from the moment they are let go, not when their threads next run: a
    // settle that read them as still held would end before their replies arrive.
    unanswered_ += held_;
    held_ = 0;
}

std::size_t LoopbackServer::requestsUnanswered() const {
    std::lock_guard lock(mutex_);
    return unanswered_;
}

std::size_t LoopbackServer::requestsHeld() const {
    std::lock_guard lock(mutex_);
    return held_;
}

// Called with mutex_ held, since it advances the route. A route for the exact method wins over
// "*", and the reply is returned as a copy, so replacing the route later cannot disturb it.
ScriptedReply LoopbackServer::replyFor(const std::string& method, const std::string& path) {
    auto it = routes_.find({method, path});
    if (it == routes_.end()) it = routes_.find({"*", path});
    if (it == routes_.end()) return fallback_;
    Route& route = it->second;
    const ScriptedReply& reply = route.replies[route.next];
    // With three replies, next goes 0, 1, 2 and stays at 2, so a fourth request gets the third
    // reply again.
    if (route.next + 1 < route.replies.size()) ++route.next;
    return reply;
}

void LoopbackServer::handle(const httplib::Request& request, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        ++unanswered_;
    }
    RecordedRequest recorded;
    recorded.method = request.method;
    const std::size_t mark = request.target.find('?');
    // "/a?x=1?y" splits at the first "?" into "/a" and "x=1?y". Without one, mark is npos and
    // substr takes the whole target.
    recorded.path = request.target.substr(0, mark);
    if (mark != std::string::npos) recorded.query = request.target.substr(mark + 1);
    for (const auto& [name, value] : request.headers) {
        // The server library adds these itself; they did not come over the wire.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
            continue;
        }
        recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;

    ScriptedReply reply;
    {
        std::unique_lock lock(mutex_);
        // Choosing and recording under one lock keeps replies in the order of the record, and a
        // held request can already be seen in requests() while it waits.
        reply = replyFor(recorded.method, recorded.path);
        requests_.push_back(std::move(recorded));
        if (reply.held && !stopped_ && !released_) {
            // The wait gives up the mutex, and wakeHeld() moves the request back before it wakes.
            // A lone held request thus goes from 1 unanswered and 0 held to 0 and 1, back to 1 and
            // 0, and ends at 0 and 0.
            --unanswered_;
            ++held_;
            stopping_.wait(lock, [this] { return stopped_ || released_; });
        }
        // Counted as answered here: the client counts it on until its reply reaches the main thread.
        --unanswered_;
    }
    response.status = reply.status;
    // The extra byte in the declared length keeps it above zero for an empty body, so the client
    // still has something to miss.
    if (reply.dropConnection) {
        // A declared length with a provider that gives up: the client gets the head, then a
        // closed connection.
        response.set_content_provider(reply.body.size() + 1, reply.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(reply.body, reply.contentType);
}

bool settleMainThread(const LoopbackServer& server) {
    return settleMainThread([&server] { return server.requestsUnanswered(); },
                            [&server] { return server.requestsHeld(); });
}

}  // namespace support
