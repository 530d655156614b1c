#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_request.h"

namespace platform {

class HttpResponse {
public:
    static constexpr long kNoAnswer = -1;

    HttpResponse(std::shared_ptr<HttpRequest> request, long responseCode, std::vector<char> body,
                 std::string errorText)
        : request_(std::move(request)),
          responseCode_(responseCode),
          body_(std::move(body)),
          errorText_(std::move(errorText)) {}

    const std::shared_ptr<HttpRequest>& request() const { return request_; }
    // The HTTP status, or kNoAnswer when no complete HTTP answer arrived (refused, timed out,
    // connection dropped mid-answer).
    long responseCode() const { return responseCode_; }
    const std::vector<char>& body() const { return body_; }
    // Why there was no answer; empty when there was one.
    const std::string& errorText() const { return errorText_; }

private:
    std::shared_ptr<HttpRequest> request_;
    long responseCode_;
    std::vector<char> body_;
    std::string errorText_;
};

}  // namespace platform
