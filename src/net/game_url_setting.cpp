/*
 * Fetches the version file, checks it whole, and only then replaces the versions and addresses the
 * single instance holds. LoadVersionInfo starts the request; the reply handler gives the body to
 * ApplyVersionFile, which compares the application's version with the file's, raises the flags and
 * ends in SetUrl. SetUrl passes the chosen address to the web client owned by Global. It needs an
 * applied file: before one the tables are empty, and so would be the base URL.
 */
#include "net/game_url_setting.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <memory>
#include <optional>
#include <utility>

#include "build_settings.h"
#include "net/global.h"
#include "net/zub_native.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "toolkit/zub_utils.h"

namespace {

// In the order of Section, since one loop index both picks the name here and the grid row: 2 is
// "Live" and Live.
constexpr const char* kSectionNames[] = {"Dev", "Review", "Live"};
// In the order of Platform, whose values are the grid columns.
constexpr const char* kPlatformNames[] = {"aos", "ios"};

using UrlGrid = std::array<std::array<std::string, 2>, 3>;

// Filled apart from the live tables, so a file that fails at its last section leaves the earlier
// addresses untouched.
struct VersionFile {
    UrlGrid versions;
    UrlGrid servers;
    UrlGrid chats;
};

// An address that already ends in "/" stays as it is; an empty one, which only the development
// section can hold, becomes "/".
std::string withFinalSlash(std::string url) {
    if (url.empty() || url.back() != '/') url.push_back('/');
    return url;
}

// Addresses become the transport's base: only HTTPS ones, and plain HTTP in development builds,
// where the local server answers.
bool acceptedAddress(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    return BuildSettings::kDevelopmentBuild && url.rfind("http://", 0) == 0;
}

// Keeps absent apart from empty: a missing member or a value of another type gives nullopt, while
// "" is a text like any other.
std::optional<std::string> textAt(const rapidjson::Value& section, const char* platform, const char* member) {
    const auto column = section.FindMember(platform);
    if (column == section.MemberEnd() || !column->value.IsObject()) return std::nullopt;
    const auto value = column->value.FindMember(member);
    if (value == column->value.MemberEnd() || !value->value.IsString()) return std::nullopt;
    // A copy, because the characters belong to the document, which is gone when readVersionFile
    // returns.
    return std::string(value->value.GetString(), value->value.GetStringLength());
}

std::optional<VersionFile> readVersionFile(std::string_view text) {
    rapidjson::Document document;
    // The file ends after its first complete value; bytes after it are ignored.
    document.Parse<rapidjson::kParseStopWhenDoneFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        platform::Log::error(ZubUtils::format("version file: not JSON (%s at %d)",
                                              rapidjson::GetParseError_En(document.GetParseError()),
                                              static_cast<int>(document.GetErrorOffset())));
        return std::nullopt;
    }
    // FindMember may be called on objects only; valid JSON such as [1] parses well and has to stop
    // here.
    if (!document.IsObject()) {
        platform::Log::error("version file: not a JSON object");
        return std::nullopt;
    }
    VersionFile file;
    for (int s = 0; s < 3; ++s) {
        const auto section = document.FindMember(kSectionNames[s]);
        if (section == document.MemberEnd() || !section->value.IsObject()) {
            platform::Log::error(ZubUtils::format("version file: no section \"%s\"", kSectionNames[s]));
            return std::nullopt;
        }
        for (int p = 0; p < 2; ++p) {
            const auto version = textAt(section->value, kPlatformNames[p], "version");
            const auto server = textAt(section->value, kPlatformNames[p], "server");
            const auto chat = textAt(section->value, kPlatformNames[p], "chat_server");
            if (!version || !server || !chat) {
                platform::Log::error(ZubUtils::format("version file: %s.%s lacks one of its three texts",
                                                      kSectionNames[s], kPlatformNames[p]));
                return std::nullopt;
            }
            // The development section is only kept: no address of it is ever connected to.
            if (s != GameUrlSetting::Dev && (!acceptedAddress(*server) || !acceptedAddress(*chat))) {
                platform::Log::error(ZubUtils::format("version file: %s.%s names an address that is not HTTPS",
                                                      kSectionNames[s], kPlatformNames[p]));
                return std::nullopt;
            }
            file.versions[s][p] = *version;
            file.servers[s][p] = withFinalSlash(*server);
            file.chats[s][p] = withFinalSlash(*chat);
        }
    }
    return file;
}

}  // namespace

// The reply handler captures nothing and comes back to the setting through this call.
GameUrlSetting& GameUrlSetting::getInstance() {
    static GameUrlSetting instance;
    return instance;
}

GameUrlSetting::GameUrlSetting() : versionFileHost(BuildSettings::kVersionFileHost) {}

// The one place that lowers the two version flags again. The web client keeps the base URL it was
// last given.
void GameUrlSetting::Clear() {
    isLoaded = false;
    versions = {};
    serverUrls = {};
    chatUrls = {};
    isReviewVersion = false;
    isLiveVersion = false;
    versionFileHost = std::string(BuildSettings::kVersionFileHost);
    chatUrlOverride.reset();
}

// Anything but "aos" counts as Ios.
GameUrlSetting::Platform GameUrlSetting::devicePlatform() {
    return ZubNative::GetDeivcePlatform() == "aos" ? Aos : Ios;
}

// Forcing drops isLoaded but not the tables. If that fetch fails, the old addresses stay readable,
// and the next unforced call fetches again instead of applying them.
void GameUrlSetting::LoadVersionInfo(bool force) {
    if (force) {
        isLoaded = false;
    } else if (isLoaded) {
        SetUrl();
        return;
    }
    fetch();
}

void GameUrlSetting::fetch() {
    auto request = std::make_shared<platform::HttpRequest>();
    // The path brings the leading slash, which is why the host is kept without a final one.
    request->setUrl(versionFileHost + kVersionFilePath);
    request->setMethod(platform::HttpMethod::Get);
    request->setResponseHandler(
        [](platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>& response) {
            const long status = response->responseCode();
            // A redirect status such as 302 counts as a failure here too.
            if (status < 200 || status > 299) {
                platform::Log::warning(ZubUtils::format("version file: no usable reply (status %ld)", status));
                return;
            }
            const std::vector<char>& body = response->body();
            // The view borrows the response's body for the length of this call; what is kept of it
            // has been copied by then.
            getInstance().ApplyVersionFile(std::string_view(body.data(), body.size()));
        });
    platform::HttpClient::getInstance().send(request);
}

bool GameUrlSetting::ApplyVersionFile(std::string_view text) {
    std::optional<VersionFile> file = readVersionFile(text);
    if (!file) return false;
    isLoaded = true;
    versions = std::move(file->versions);
    serverUrls = std::move(file->servers);
    chatUrls = std::move(file->chats);
    // Either flag, once set, stays set for the process.
    const std::string application = ZubNative::GetGameVersion();
    const Platform platform = devicePlatform();
    // With application 1.2.0, review 1.2.0 and live 1.1.0, only the review flag rises and the
    // review servers are used. Once a later file lists 1.2.0 as live too, both flags are up and
    // SetUrl goes over to the live servers.
    if (application == versions[Review][platform]) isReviewVersion = true;
    if (application == versions[Live][platform]) isLiveVersion = true;
    // Last, because it reads the tables and flags set above.
    SetUrl();
    return true;
}

void GameUrlSetting::SetUrl() {
    Global& global = *Global::Instance();
    const Platform platform = devicePlatform();
    // SetConnectionMode puts the build's own address into the web client, so SetBaseUrl has to
    // follow it for the file's address to win. The review branch below repeats the pair in the
    // same order.
    global.SetConnectionMode(ServerConnectionType::AWS_LIVE);
    global.Web()->SetBaseUrl(serverUrls[Live][platform]);
    if (isReviewVersion && !isLiveVersion) {
        global.SetConnectionMode(ServerConnectionType::AWS_DEV);
        global.Web()->SetBaseUrl(serverUrls[Review][platform]);
    }
}

std::string GameUrlSetting::GetChatUrl() const {
    // An optional rather than an empty text, so that an override of "" can mean no chat server.
    if (chatUrlOverride) return *chatUrlOverride;
    const std::string& named = isReviewVersion && !isLiveVersion ? chatUrls[Review][Aos] : chatUrls[Live][Aos];
    // Empty only while no file is applied: an applied one has passed the address check and ends in
    // "/".
    if (!named.empty()) return named;
    return std::string(BuildSettings::kChatServerLocalDev);
}

// Leaves the live row and the chat addresses alone and stores the text as given, with no slash
// added. The web client sees it at the next SetUrl of a review-only build; the next applied file
// overwrites it.
void GameUrlSetting::SetServerUrl(const std::string& url) {
    serverUrls[Review][Ios] = url;
    serverUrls[Review][Aos] = url;
    serverUrls[Dev][Ios] = url;
    serverUrls[Dev][Aos] = url;
}

// Refers into the table itself, so a later file, SetServerUrl or Clear changes the text behind the
// reference.
const std::string& GameUrlSetting::GetServerUrl(Section section, Platform platform) const {
    return serverUrls[section][platform];
}

const std::string& GameUrlSetting::GetVersion(Section section, Platform platform) const {
    return versions[section][platform];
}
