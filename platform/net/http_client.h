#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/http_transport.h"

namespace platform {

// Runs queued requests one after another on a single network thread; `sendImmediate` runs a
// request on a thread of its own beside the queue. Every response reaches its request's handler
// on the main thread, through the main-thread queue, at a drain after the transfer ended.
class HttpClient {
public:
    static HttpClient& getInstance();

    // An empty transport means libcurl.
    explicit HttpClient(std::shared_ptr<HttpTransport> transport = nullptr);
    // Cancels the transfers in flight, drops what is still queued and joins every thread; responses
    // already posted but not yet drained are dropped too.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // An empty transport restores libcurl. Transfers already running finish on the old one.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    // In whole seconds, 0 for no limit. Read when a request is sent, so they apply to the requests
    // sent after the call.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);

    // Connections for that host name and port go to the host and port of `address` (as
    // "http://127.0.0.1:8080/"), while the request keeps its own address and Host line: a name a
    // device resolves, here answered by a local server. A later route of the same name and port
    // replaces it. False, routing nothing, when either side names no host. Read when a request is
    // sent, like the time-outs.
    bool routeHost(const std::string& host, int port, const std::string& address);
    // Every name resolves as it would again.
    void clearRoutes();

    void send(std::shared_ptr<HttpRequest> request);
    void sendImmediate(std::shared_ptr<HttpRequest> request);

    // Requests sent whose response is not yet on the main-thread queue. Once it reads 0, every
    // answer so far is queued or already handled, so a host stepping the clock knows when there
    // is nothing left to wait for.
    std::size_t getRequestsInFlight() const { return inFlight_.load(); }
    // Blocks until that reads 0 or the time-out passes; true when it does. Every request that ends
    // wakes it, so the wait ends as soon as the last answer is queued.
    bool waitForNoneInFlight(std::chrono::milliseconds timeout) const;

private:
    struct Job {
        std::shared_ptr<HttpRequest> request;
        HttpTransfer transfer;
    };
    struct ImmediateThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    Job makeJob(std::shared_ptr<HttpRequest> request) const;
    void runQueue();
    void run(Job job);
    void deliver(std::shared_ptr<HttpRequest> request, HttpTransferResult result);
    std::shared_ptr<HttpTransport> transport() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Told each time a request stops counting.
    mutable std::condition_variable ended_;
    std::deque<Job> queue_;
    std::list<ImmediateThread> immediate_;
    std::shared_ptr<HttpTransport> transport_;
    HttpTimeouts timeouts_;
    std::vector<std::string> connectTo_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> inFlight_{0};
    // Posted deliveries hold a weak reference, so a response drained after the client is gone is
    // dropped rather than handed a dead client.
    std::shared_ptr<HttpClient*> self_;
    std::thread network_;
};

}  // namespace platform
