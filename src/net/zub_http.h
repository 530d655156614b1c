#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/zub_http_model.h"
#include "platform/core/ref.h"
#include "platform/net/http_client.h"

// A general-purpose request: named parameters sent as a GET query or as a JSON object body,
// with "_platform" = "AOS" always first. While a request is in flight the object keeps itself
// alive, so a caller may release its own reference right after `send`.
class ZubHttp : public platform::Ref {
public:
    // Runs on the main thread with the object, the engine's response and its body up to the
    // first zero byte (empty text when there was none). The status is the callee's to check.
    using ResponseFunction = std::function<void(
        ZubHttp* http, const std::shared_ptr<platform::HttpResponse>& response, const char* body)>;

    ZubHttp(platform::HttpMethod method, const std::string& url);
    explicit ZubHttp(const std::string& url);  // POST

    void setData(const std::string& key, const std::string& value);
    void setData(const std::string& key, int value);

    // Encodes only the parameters added since the last send, then sends; the function also
    // answers every later resend.
    void send(ResponseFunction function);
    // Sends the same request again, as it was last encoded.
    void resend();
    // At most three sends in all, counting the first.
    bool isRepeatable() const;
    ResponseFunction getResponseDirect() const;

    static void OnResponse(platform::HttpClient& client,
                           const std::shared_ptr<platform::HttpResponse>& response);

private:
    static std::vector<ZubHttp*>& inFlight();
    void encode();
    void dispatch();

    std::shared_ptr<platform::HttpRequest> request_;
    ResponseFunction responseDirect_;
    int sendsLeft_ = 3;
    std::vector<std::unique_ptr<ZubHttpModel>> parameters_;
};
