#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "platform/net/http_request.h"

namespace platform {

// Time-outs in whole seconds; 0 leaves that phase unbounded.
struct HttpTimeouts {
    int connectSeconds = 30;
    int readSeconds = 60;
};

// What a transport sends: a copy of the request taken when it was handed to the client.
struct HttpTransfer {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::string> headers;
    std::vector<char> body;
    HttpTimeouts timeouts;
    // Where connections for a host go instead of where its name resolves:
    // "HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT" lines, as a device's own resolver would answer.
    std::vector<std::string> connectTo;
};

struct HttpTransferResult {
    long responseCode = -1;  // -1: no complete HTTP answer
    std::vector<char> body;
    std::string errorText;
};

// Moves one transfer over the wire. Called from the client's network threads, possibly from
// several at once, so implementations must be safe to call concurrently.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Must give up soon after `cancelled` turns true (the client is shutting down).
    virtual HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) = 0;
};

}  // namespace platform
