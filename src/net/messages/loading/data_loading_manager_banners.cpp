#include <memory>
#include <string>

#include "net/messages/loading/data_loading_manager.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/render/image.h"

namespace {

// The key names a file in the writable folder: a plain file name of letters, digits, "_", "-" and
// ".", not starting with "." so that nothing can leave the folder, hide or clash with the cache's own
// partial files.
bool usableBannerKey(const std::string& key) {
    if (key.empty() || key.front() == '.') return false;
    for (const char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

// Without a key the picture is kept under the address's file name, extension and all.
std::string bannerKeyOf(std::string key, const std::string& url) {
    if (!key.empty()) return key;
    const std::size_t slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(slash + 1);
}

// Only web addresses are fetched: no local files, no other schemes.
bool usableBannerUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

void bannerCall(const DataLoadingManager::BannerCallback& callback, const std::string& path) {
    if (callback) callback(path);
}

}  // namespace

void DataLoadingManager::resourceLoading(std::string key, const std::string& address, const std::string& fallbackKey,
                                         BannerCallback callback) {
    if (key.empty()) {
        key = bannerKeyOf("", address);
        if (!usableBannerKey(key)) key = fallbackKey;
    }
    resourceLoading(std::move(key), address, std::move(callback));
}

void DataLoadingManager::resourceLoading(std::string key, const std::string& url, BannerCallback callback) {
    // Fetched, stored and compared as given: a path without a scheme is refused below, not read
    // against the game server.
    key = bannerKeyOf(std::move(key), url);
    if (!usableBannerKey(key)) {
        platform::Log::warning("banner: a key that is empty or not a plain name is refused");
        bannerCall(callback, "");
        return;
    }
    if (!usableBannerUrl(url)) {
        platform::Log::warning("banner \"" + key + "\": only http and https addresses are fetched");
        bannerCall(callback, "");
        return;
    }
    platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + key + ".png";
    platform::UserDefault& store = platform::UserDefault::getInstance();
    if (!files.isFileExist(path)) store.setStringForKey(key, "");
    if (store.getStringForKey(key, "") == url) {
        bannerCall(callback, path);
        return;
    }
    auto request = std::make_shared<platform::HttpRequest>();
    request->setUrl(url);
    request->setMethod(platform::HttpMethod::Get);
    request->setResponseHandler([key, url, path, callback = std::move(callback)](
                                    platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>& response) {
        const long code = response->responseCode();
        if (code < 200 || code >= 300) {
            platform::Log::warning("banner \"" + key + "\": the download failed");
            bannerCall(callback, "");
            return;
        }
        const std::vector<char>& body = response->body();
        platform::Image image;
        if (!image.initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()) ||
            !image.saveToFile(path)) {
            platform::Log::warning("banner \"" + key + "\": the download is no image or could not be saved");
            bannerCall(callback, "");
            return;
        }
        // Only a copy saved whole is remembered as current.
        platform::UserDefault& saved = platform::UserDefault::getInstance();
        saved.setStringForKey(key, url);
        if (!saved.flush()) platform::Log::warning("banner \"" + key + "\": its address could not be stored");
        bannerCall(callback, path);
    });
    platform::HttpClient::getInstance().send(std::move(request));
}
