/*
 * Runs each long-poll GET or POST as an HttpRequest on a private HttpClient, which gives every
 * exchange its own thread and brings the answer back through the main-thread queue. The response
 * handler built here reduces that answer to a status and a body string for the caller's callback.
 */
#include "platform/net/http_polling_transport.h"

#include <utility>

#include "platform/net/http_client.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace platform {
namespace {

// A server holds a poll for its ping interval (25 s by default) before it answers; the read limit
// leaves room for that and its ping time-out.
constexpr int kConnectSeconds = 10;
constexpr int kReadSeconds = 60;

std::shared_ptr<HttpRequest> request(const std::string& url, HttpMethod method, PollingTransport::Done done) {
    auto request = std::make_shared<HttpRequest>();
    request->setUrl(url);
    request->setMethod(method);
    request->setResponseHandler(
        [done = std::move(done)](HttpClient&, const std::shared_ptr<HttpResponse>& response) {
            const std::vector<char>& body = response->body();
            // Built from the byte range, so zero bytes in the body survive; the response's error
            // text is not passed on.
            if (done) done(response->responseCode(), std::string(body.begin(), body.end()));
        });
    return request;
}

}  // namespace

HttpPollingTransport::HttpPollingTransport() : client_(std::make_unique<HttpClient>()) {
    client_->setTimeoutForConnect(kConnectSeconds);
    client_->setTimeoutForRead(kReadSeconds);
}

// Defined here, where HttpClient is complete, because the header only forward-declares it for the
// unique_ptr.
HttpPollingTransport::~HttpPollingTransport() = default;

void HttpPollingTransport::get(const std::string& url, Done done) {
    client_->sendImmediate(request(url, HttpMethod::Get, std::move(done)));
}

void HttpPollingTransport::post(const std::string& url, std::string body, Done done) {
    auto sent = request(url, HttpMethod::Post, std::move(done));
    sent->setHeaders({"Content-Type: text/plain;charset=UTF-8"});
    sent->setBody(body);
    client_->sendImmediate(std::move(sent));
}

}  // namespace platform
