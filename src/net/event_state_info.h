#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

// One request from its first send until it is answered, dropped or cleared. The same request
// object is sent again on every retry.
struct EventStateInfo {
    // Gets the body of a status-200 reply. Answers false when the body failed its reader's
    // verification: the client then reports the reply as a failure.
    using Callback = std::function<bool(const char* body, std::size_t length)>;

    // Told that the request was given up without a reply; runs after the state is gone.
    using Dropped = std::function<void()>;

    static constexpr int kRetries = 5;

    Callback callback;
    Dropped dropped;
    std::shared_ptr<platform::HttpRequest> request;
    // The reply being handled; empty outside reply handling.
    std::shared_ptr<platform::HttpResponse> response;
    int retriesLeft = kRetries;
    // The message path alone, without the base URL and path parameters.
    std::string path;
    // Base URL, path and path parameters. The query string is kept apart because it carries the
    // login token.
    std::string url;
    // What gets logged of the URL: path parameters other than numbers (the account id of the
    // resource read, for one) show as "*".
    std::string logUrl;
    std::string queryString;
};
