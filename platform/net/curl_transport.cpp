#include "platform/net/curl_transport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace platform {
namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* out) {
    auto* body = static_cast<std::vector<char>*>(out);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

int checkCancelled(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return nullptr;
}

}  // namespace

CurlTransport::CurlTransport() {
    // Global set-up is not thread-safe in every libcurl build, so it happens once, up front.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransferResult CurlTransport::perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) {
    HttpTransferResult result;
    const char* method = methodName(transfer.method);
    if (!method) {
        result.errorText = "unsupported HTTP method " + std::to_string(static_cast<int>(transfer.method));
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        result.errorText = "libcurl could not create a handle";
        return result;
    }
    CURL* h = easy.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Signals cannot be used for time-outs from worker threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.timeouts.connectSeconds));
    if (transfer.timeouts.readSeconds > 0) {
        // A read time-out bounds a stall, not the whole transfer: a large download that keeps
        // moving is not cut off.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer.timeouts.readSeconds));
    }
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);

    if (transfer.method != HttpMethod::Get) {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method);
        // An empty POST still sends "Content-Length: 0"; PUT and DELETE send a body only when
        // they have one.
        if (transfer.method == HttpMethod::Post || !transfer.body.empty()) {
            static const char kEmpty[] = "";
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, transfer.body.empty() ? kEmpty : transfer.body.data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        }
    }

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& line : transfer.headers) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) {
            result.errorText = "libcurl could not take the header lines";
            return result;
        }
        headers.release();
        headers.reset(grown);
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        result.body.clear();
        result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    result.responseCode = status;
    return result;
}

}  // namespace platform
