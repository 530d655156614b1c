#pragma once
#include <memory>

#include "platform/net/polling_transport.h"

namespace platform {

class HttpClient;

// Long polls over an HTTP client of their own, so that a held poll never waits in the game's
// request queue nor counts among its requests in flight. Each transfer runs on a thread of its own;
// destroying the transport cancels what is still running and drops answers not yet handled.
class HttpPollingTransport : public PollingTransport {
public:
    HttpPollingTransport();
    ~HttpPollingTransport() override;

    void get(const std::string& url, Done done) override;
    void post(const std::string& url, std::string body, Done done) override;

private:
    std::unique_ptr<HttpClient> client_;
};

}  // namespace platform
