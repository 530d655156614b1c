#include "platform/net/http_client.h"

#include <string>
#include <utility>

#include "platform/net/curl_transport.h"
#include "platform/runtime/main_thread_queue.h"

namespace platform {
namespace {

bool knownMethod(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
        case HttpMethod::Post:
        case HttpMethod::Put:
        case HttpMethod::Delete:
            return true;
    }
    return false;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport)
    : transport_(transport ? std::move(transport) : std::make_shared<CurlTransport>()),
      self_(std::make_shared<HttpClient*>(this)) {
    // The queue must outlive the process-wide client, which posts to it until it is joined; statics
    // are destroyed in reverse order of construction.
    MainThreadQueue::getInstance();
    network_ = std::thread([this] { runQueue(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    network_.join();
    std::list<ImmediateThread> immediate;
    {
        std::lock_guard lock(mutex_);
        immediate.swap(immediate_);
    }
    for (ImmediateThread& t : immediate) t.thread.join();
    self_.reset();
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard lock(mutex_);
    transport_ = transport ? std::move(transport) : std::make_shared<CurlTransport>();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard lock(mutex_);
    timeouts_.connectSeconds = seconds < 0 ? 0 : seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard lock(mutex_);
    timeouts_.readSeconds = seconds < 0 ? 0 : seconds;
}

bool HttpClient::routeHost(const std::string& host, int port, const std::string& address) {
    const std::string line = connectToLine(host, port, address);
    if (line.empty()) return false;
    const std::string prefix = host + ":" + std::to_string(port) + ":";
    std::lock_guard lock(mutex_);
    // libcurl takes the first line that matches, so an earlier route of the name goes.
    std::erase_if(connectTo_, [&prefix](const std::string& known) { return known.starts_with(prefix); });
    connectTo_.push_back(line);
    return true;
}

void HttpClient::clearRoutes() {
    std::lock_guard lock(mutex_);
    connectTo_.clear();
}

HttpClient::Job HttpClient::makeJob(std::shared_ptr<HttpRequest> request) const {
    Job job;
    job.transfer.url = request->url();
    job.transfer.method = request->method();
    job.transfer.headers = request->headers();
    if (request->method() != HttpMethod::Get) job.transfer.body = request->body();
    {
        std::lock_guard lock(mutex_);
        job.transfer.timeouts = timeouts_;
        job.transfer.connectTo = connectTo_;
    }
    job.request = std::move(request);
    return job;
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    if (!request) return;
    Job job = makeJob(std::move(request));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
        ++inFlight_;
    }
    wake_.notify_one();
}

void HttpClient::sendImmediate(std::shared_ptr<HttpRequest> request) {
    if (!request) return;
    Job job = makeJob(std::move(request));
    std::list<ImmediateThread> finished;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        for (auto it = immediate_.begin(); it != immediate_.end();) {
            auto next = std::next(it);
            if (it->finished->load()) finished.splice(finished.end(), immediate_, it);
            it = next;
        }
        ++inFlight_;
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([this, done, job = std::move(job)]() mutable {
            run(std::move(job));
            *done = true;
        });
        immediate_.push_back(ImmediateThread{std::move(thread), std::move(done)});
    }
    // A thread that flagged itself finished has only its return left, so this join is quick.
    for (ImmediateThread& t : finished) t.thread.join();
}

void HttpClient::runQueue() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        run(std::move(job));
    }
}

void HttpClient::run(Job job) {
    HttpTransferResult result;
    if (!knownMethod(job.transfer.method)) {
        result.errorText = "unsupported HTTP method " + std::to_string(static_cast<int>(job.transfer.method));
    } else {
        result = transport()->perform(job.transfer, stopping_);
    }
    // Posted before it stops counting, so a count of 0 never hides an answer on its way.
    if (!stopping_) deliver(std::move(job.request), std::move(result));
    {
        std::lock_guard lock(mutex_);
        --inFlight_;
    }
    ended_.notify_all();
}

bool HttpClient::waitForNoneInFlight(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return inFlight_.load() == 0; });
}

void HttpClient::deliver(std::shared_ptr<HttpRequest> request, HttpTransferResult result) {
    auto response = std::make_shared<HttpResponse>(std::move(request), result.responseCode,
                                                   std::move(result.body), std::move(result.errorText));
    std::weak_ptr<HttpClient*> self = self_;
    // Moved in, so the posted work holds the only reference: the request, its handler and all the
    // handler holds are freed on the main thread, never here once the main thread has run it.
    MainThreadQueue::getInstance().post([self, response = std::move(response)] {
        std::shared_ptr<HttpClient*> client = self.lock();
        if (!client) return;
        // A copy, so the handler may replace itself on the request it is running for.
        HttpRequest::ResponseHandler handler = response->request()->responseHandler();
        if (handler) handler(**client, response);
    });
}

std::shared_ptr<HttpTransport> HttpClient::transport() const {
    std::lock_guard lock(mutex_);
    return transport_;
}

}  // namespace platform
