#pragma once
#include <functional>
#include <string>

namespace platform {

// The HTTP exchanges of a long-polling socket connection: a GET that the server holds until it has
// packets, and a POST that carries the client's packets. Each answer reaches its callback on the
// main thread; a transfer that got no HTTP answer reports status -1.
class PollingTransport {
public:
    using Done = std::function<void(long status, std::string body)>;
    virtual ~PollingTransport() = default;
    virtual void get(const std::string& url, Done done) = 0;
    virtual void post(const std::string& url, std::string body, Done done) = 0;
};

}  // namespace platform
