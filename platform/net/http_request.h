#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HttpClient;
class HttpResponse;

// The numbers are what callers store and pass around, so they are fixed.
enum class HttpMethod : int { Get = 0, Post = 1, Put = 2, Delete = 3 };

// One request, shared between its sender and the client. The client copies what it needs when the
// request is sent, so a request can be changed and sent again while an earlier send is in flight.
class HttpRequest {
public:
    // Runs on the main thread with the client that delivered the response (so the handler can send
    // the same request again through it).
    using ResponseHandler =
        std::function<void(HttpClient& client, const std::shared_ptr<HttpResponse>& response)>;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }

    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod method() const { return method_; }

    // Whole header lines such as "Content-Type:application/octet-stream", sent as given.
    void setHeaders(std::vector<std::string> lines) { headers_ = std::move(lines); }
    const std::vector<std::string>& headers() const { return headers_; }

    // The bytes are copied; GET requests never carry a body.
    void setBody(std::string_view bytes) { body_.assign(bytes.begin(), bytes.end()); }
    void setBody(const char* data, std::size_t size) { body_.assign(data, data + size); }
    const std::vector<char>& body() const { return body_; }

    void setResponseHandler(ResponseHandler handler) { handler_ = std::move(handler); }
    const ResponseHandler& responseHandler() const { return handler_; }

    // Caller's own marks; the client never reads them.
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }

private:
    std::string url_;
    HttpMethod method_ = HttpMethod::Get;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    ResponseHandler handler_;
    std::string tag_;
    void* userData_ = nullptr;
};

}  // namespace platform
