#include "net/zub_http.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/runtime/application.h"

ZubHttp::ZubHttp(platform::HttpMethod method, const std::string& url)
    : request_(std::make_shared<platform::HttpRequest>()) {
    request_->setUrl(url);
    request_->setMethod(method);
    request_->setResponseHandler(&ZubHttp::OnResponse);
    request_->setHeaders({"Content-Type: application/json"});
    setData("_platform", std::string("AOS"));
}

ZubHttp::ZubHttp(const std::string& url) : ZubHttp(platform::HttpMethod::Post, url) {}

void ZubHttp::setData(const std::string& key, const std::string& value) {
    parameters_.push_back(std::make_unique<ZubHttpModel>());
    parameters_.back()->setData(key, value);
}

void ZubHttp::setData(const std::string& key, int value) {
    parameters_.push_back(std::make_unique<ZubHttpModel>());
    parameters_.back()->setData(key, value);
}

void ZubHttp::send(ResponseFunction function) {
    responseDirect_ = std::move(function);
    encode();
    dispatch();
}

void ZubHttp::resend() { dispatch(); }

bool ZubHttp::isRepeatable() const { return sendsLeft_ > 0; }

ZubHttp::ResponseFunction ZubHttp::getResponseDirect() const { return responseDirect_; }

std::vector<ZubHttp*>& ZubHttp::inFlight() {
    static std::vector<ZubHttp*> list;
    return list;
}

void ZubHttp::encode() {
    if (parameters_.empty()) return;
    if (request_->method() == platform::HttpMethod::Get) {
        std::string url = request_->url();
        // A second "?" would fold the new parameters into the last value of the earlier query.
        char separator = url.find('?') == std::string::npos ? '?' : '&';
        for (const auto& parameter : parameters_) {
            url += separator;
            parameter->converGet(url);
            separator = '&';
        }
        request_->setUrl(std::move(url));
    } else {
        rapidjson::StringBuffer buffer;
        ZubJsonWriter writer(buffer);
        writer.SetIndent(' ', 4);
        writer.StartObject();
        for (const auto& parameter : parameters_) parameter->converJsonPost(writer);
        writer.EndObject();
        request_->setBody(std::string_view(buffer.GetString(), buffer.GetSize()));
    }
    parameters_.clear();
}

void ZubHttp::dispatch() {
    --sendsLeft_;
    // The request holds itself while in flight, until its response; the transport, not a screen.
    retain();
    inFlight().push_back(this);
    platform::HttpClient::getInstance().send(request_);
}

void ZubHttp::OnResponse(platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>& response) {
    std::vector<ZubHttp*>& list = inFlight();
    const auto it = std::find_if(list.begin(), list.end(), [&](const ZubHttp* http) {
        return response && http->request_ == response->request();
    });
    if (it == list.end()) {
        platform::Log::error("error: can't find http");
        platform::Application::getInstance()->messageBox("can't find http", "error");
        return;
    }
    ZubHttp* http = *it;
    list.erase(it);
    const std::vector<char>& bytes = response->body();
    const std::string body(bytes.begin(), bytes.end());
    // A copy, so the function may send again with a new one while it runs.
    const ResponseFunction callback = http->responseDirect_;
    if (callback) callback(http, response, body.c_str());
    http->release();
}
