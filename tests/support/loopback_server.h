#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace support {

// One request as the server received it. Path and query are the raw texts of the request target
// (before and after its "?"), so percent-escapes and repeated "&" survive.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;  // names as the server library folds them
    std::string body;

    // The first value of a header, matched without regard to case; empty when absent.
    std::string header(std::string_view name) const;
};

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    // Held back until release() or until the server stops; time plays no part.
    bool held = false;
    // Sends the status line and headers, then closes the connection instead of the body.
    bool dropConnection = false;
};

// A 200 reply of that body, held back until release().
inline ScriptedReply heldReply(std::string body) {
    ScriptedReply reply{200, std::move(body)};
    reply.held = true;
    return reply;
}

// An HTTP server on 127.0.0.1 at a free port, answering from scripted routes and recording every
// request. Unscripted paths get 404. Stops in its destructor.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;

    // Method "GET", "POST", "PUT", "DELETE" or "*" for any; the path is matched exactly against the
    // raw target path (with its leading "/"). Replies are used in turn; the last one repeats.
    void route(std::string method, std::string path, std::vector<ScriptedReply> replies);
    void route(std::string method, std::string path, ScriptedReply reply) {
        route(std::move(method), std::move(path), std::vector<ScriptedReply>{std::move(reply)});
    }
    // The reply for requests that match no route.
    void fallback(ScriptedReply reply);

    std::vector<RecordedRequest> requests() const;
    // The requests to that path ("/v0/..."), in arrival order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    std::size_t requestCount() const;
    // Forgets what arrived so far, so a case counts only the requests it makes itself.
    void forgetRequests();

    // Lets every held reply go, those waiting now and any that come later.
    void release();

    // Requests received and not yet answered, held ones left out; and the held ones waiting now.
    std::size_t requestsUnanswered() const;
    std::size_t requestsHeld() const;

private:
    struct Route {
        std::vector<ScriptedReply> replies;
        std::size_t next = 0;
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    ScriptedReply replyFor(const std::string& method, const std::string& path);
    // Under the lock: every held reply waiting now counts as unanswered.
    void wakeHeld();

    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread listener_;
    std::atomic<bool> listenerDone_{false};
    mutable std::mutex mutex_;
    // Wakes held replies.
    std::condition_variable stopping_;
    bool stopped_ = false;
    bool released_ = false;
    std::map<std::pair<std::string, std::string>, Route> routes_;
    ScriptedReply fallback_{404, "", "text/plain", false, false};
    std::vector<RecordedRequest> requests_;
    std::size_t unanswered_ = 0;
    std::size_t held_ = 0;
};

// Waits until nothing more can arrive from this server (support::settleMainThread); its held
// replies stay out.
bool settleMainThread(const LoopbackServer& server);

}  // namespace support
