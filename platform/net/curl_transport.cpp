/*
 * Runs one HTTP transfer at a time through libcurl, blocking the calling thread until it ends.
 * Each perform makes its own handle, sets the options, attaches the header and route lists, runs
 * the transfer and frees everything through the deleters. Callbacks fill the result's body and
 * watch the cancel flag. Failures are told by errorText, not by exceptions of its own.
 * connectToLine builds one route line of the kind that perform takes in connectTo.
 */
#include "platform/net/curl_transport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// Letters, digits, "-" and "." only: nothing that could end the line's field early.
bool plainHostName(const std::string& host) {
    // An empty host in a libcurl route matches every host, so it is refused.
    if (host.empty()) return false;
    for (const char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.';
        if (!plain) return false;
    }
    return true;
}

// One part of a parsed address; empty when it has none.
std::string urlPart(CURLU* url, CURLUPart part, unsigned int flags) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, flags) != CURLUE_OK) return {};
    // libcurl allocates the text and expects it back through curl_free.
    std::unique_ptr<char, TextDeleter> text(raw);
    return text ? std::string(text.get()) : std::string();
}

// Builds the list libcurl takes; false when it could not take a line.
bool appendLines(std::unique_ptr<curl_slist, ListDeleter>& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        curl_slist* grown = curl_slist_append(list.get(), line.c_str());
        // On failure libcurl leaves the old list as it was, and it is still owned by the caller's
        // pointer.
        if (!grown) return false;
        // Appending to a filled list returns the same head. Without the release, reset would free
        // the very list it is about to keep.
        list.release();
        list.reset(grown);
    }
    return true;
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* out) {
    auto* body = static_cast<std::vector<char>*>(out);
    body->insert(body->end(), data, data + size * count);
    // Returning fewer bytes than were offered would make libcurl abort the transfer.
    return size * count;
}

// A value other than 0 makes libcurl stop, so a cancelled transfer ends in perform's error branch.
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

// Host a, port 443 and an http target at host b, port 8080, give "a:443:b:8080": connections meant
// for the first pair go to the second. An empty string means that an argument was refused.
std::string connectToLine(const std::string& host, int port, const std::string& address) {
    if (!plainHostName(host) || port < 1 || port > 65535) return {};
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    const std::string toHost = urlPart(url.get(), CURLUPART_HOST, 0);
    // The flag fills in the scheme's port when the address names none, such as 80 for http.
    const std::string toPort = urlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (toHost.empty() || toPort.empty()) return {};
    return host + ":" + std::to_string(port) + ":" + toHost + ":" + toPort;
}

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
    // Zero sets no limit on a stall.
    if (transfer.timeouts.readSeconds > 0) {
        // A read time-out bounds a stall, not the whole transfer: a large download that keeps
        // moving is not cut off.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer.timeouts.readSeconds));
    }
    // libcurl calls the progress function only when progress is switched on, so without this line
    // the cancel flag would go unread.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);

    if (transfer.method != HttpMethod::Get) {
        // Replaces only the method word. The body option below would by itself make the request a
        // POST, so PUT and DELETE depend on this.
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method);
        // An empty POST still sends "Content-Length: 0"; PUT and DELETE send a body only when
        // they have one.
        if (transfer.method == HttpMethod::Post || !transfer.body.empty()) {
            static const char kEmpty[] = "";
            // An empty body may have a null data pointer, and with null libcurl would ask its read
            // callback for the body. libcurl does not copy these bytes, so transfer must stay
            // unchanged until perform returns.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, transfer.body.empty() ? kEmpty : transfer.body.data());
            // The stated size lets a body hold zero bytes without being cut at the first.
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        }
    }

    // libcurl keeps only the pointer to a list, so both lists must live until curl_easy_perform is
    // done.
    std::unique_ptr<curl_slist, ListDeleter> headers;
    if (!appendLines(headers, transfer.headers)) {
        result.errorText = "libcurl could not take the header lines";
        return result;
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    std::unique_ptr<curl_slist, ListDeleter> routes;
    if (!appendLines(routes, transfer.connectTo)) {
        result.errorText = "libcurl could not take the host routes";
        return result;
    }
    if (routes) curl_easy_setopt(h, CURLOPT_CONNECT_TO, routes.get());

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        // Bytes that came before the failure are dropped, so a failed transfer never passes for a
        // short answer.
        result.body.clear();
        // The buffer holds the more exact message but may stay empty, hence the general text for
        // the code.
        result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    // Has to be a long, as libcurl writes through the pointer unchecked. A 404 arrives here too:
    // an HTTP error status is a finished transfer, with its body kept and errorText not set.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    result.responseCode = status;
    return result;
}

}  // namespace platform
