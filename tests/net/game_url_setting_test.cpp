/*
 * Drives GameUrlSetting end to end: a loopback server hands out a made-up version file, a stubbed
 * Java bridge reports the application's version, and the tests read back which addresses came into
 * force. versionFile builds the text, serve puts it on the server, and load requests it and pumps
 * the main thread until the reply is handled, so serve has to come before load. The results land
 * in two singletons, GameUrlSetting and Global, which outlive a single test. The fixture therefore
 * clears the one and closes the other both before and after each test.
 */
#include "net/game_url_setting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "net/global.h"
#include "platform/android/java_bridge.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace {

// The bridge stub returns this text from GetGameVersion, so a section matches when its version is
// exactly "2.4.0".
constexpr const char* kAppVersion = "2.4.0";

// A version file whose texts name their section and platform, with the review and live versions
// given; the live aos server has no final "/".
std::string versionFile(const std::string& review, const std::string& live) {
    std::string file = "{";
    const char* sections[] = {"Dev", "Review", "Live"};
    for (int s = 0; s < 3; ++s) {
        const std::string section = sections[s];
        // The Dev version is fixed at 0.0.1 and so never equals kAppVersion; a test steers the
        // choice with the review and live versions alone.
        const std::string version = s == 0 ? "0.0.1" : s == 1 ? review : live;
        if (s > 0) file += ",";
        file += "\"" + section + "\": {";
        for (const char* platform : {"aos", "ios"}) {
            const std::string name = section + "-" + platform;
            const std::string slash = name == "Live-aos" ? "" : "/";
            if (std::string(platform) == "ios") file += ",";
            file += "\"" + std::string(platform) + "\": {\"version\": \"" + version + "\", \"server\": \"https://" +
                    name + ".invalid" + slash + "\", \"chat_server\": \"https://chat-" + name + ".invalid/\"}";
        }
        file += "}";
    }
    return file + "}";
}

class GameUrlSettingTest : public testing::Test {
protected:
    void SetUp() override {
        Global::Close();
        urls().Clear();
        platform::JavaBridge::getInstance().reset();
        // Has to follow the reset, which would otherwise be free to drop the stub again, and has
        // to be in place before the first load compares versions.
        platform::JavaBridge::getInstance().defineStaticMethod(
            platform::JavaBridge::kActivityClass, "GetGameVersion", "()Ljava/lang/String;", std::string(kAppVersion));
        urls().SetVersionFileHost("http://127.0.0.1:" + std::to_string(server.port()));
    }
    void TearDown() override {
        urls().Clear();
        platform::JavaBridge::getInstance().reset();
        Global::Close();
    }

    static GameUrlSetting& urls() { return GameUrlSetting::getInstance(); }
    static std::string baseUrl() { return Global::Instance()->Web()->GetBaseUrl(); }
    static ServerConnectionType mode() { return Global::Instance()->GetConnectionMode(); }

    // Serving again replaces the reply for the next request, which lets one test go through
    // several files on the same path.
    void serve(const std::string& body, int status = 200) {
        server.route("GET", GameUrlSetting::kVersionFilePath, support::ScriptedReply{status, body, "application/json"});
    }
    // Loads and waits for the version file's reply to be handled.
    void load(bool force) {
        urls().LoadVersionInfo(force);
        // A failed ASSERT in a helper returns from the helper only: the calling test goes on to
        // its own checks after a timeout here.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [] { return platform::HttpClient::getInstance().getRequestsInFlight() == 0; }));
        // The last reply may have been posted after the drain that saw the count reach 0.
        support::pumpMainThreadUntil([] { return true; });
    }

    // As a member it is listening before SetUp asks for its port, and it outlives TearDown. Each
    // test gets a new one, so request counts start from 0.
    support::LoopbackServer server;
};

// A live match wins over a review match, and a version found in neither section falls back to
// live. Only the review match alone selects the review servers, and it does so under the AWS_DEV
// mode.
TEST_F(GameUrlSettingTest, TheApplicationVersionPicksTheReviewOrTheLiveServers) {
    struct Case {
        const char* what;
        std::string review, live;
        ServerConnectionType mode;
        std::string server, chat;
    };
    const Case cases[] = {
        {"review only", kAppVersion, "2.3.9", ServerConnectionType::AWS_DEV, "https://Review-aos.invalid/",
         "https://chat-Review-aos.invalid/"},
        {"both", kAppVersion, kAppVersion, ServerConnectionType::AWS_LIVE, "https://Live-aos.invalid/",
         "https://chat-Live-aos.invalid/"},
        {"live only", "2.5.0", kAppVersion, ServerConnectionType::AWS_LIVE, "https://Live-aos.invalid/",
         "https://chat-Live-aos.invalid/"},
        {"neither", "2.5.0", "2.3.9", ServerConnectionType::AWS_LIVE, "https://Live-aos.invalid/",
         "https://chat-Live-aos.invalid/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the file applied by the previous case would simply be applied again, with
        // no request for the new one, and a review flag once set would stay set.
        urls().Clear();
        urls().SetVersionFileHost("http://127.0.0.1:" + std::to_string(server.port()));
        serve(versionFile(c.review, c.live));
        load(false);
        EXPECT_TRUE(urls().IsLoaded());
        EXPECT_EQ(mode(), c.mode);
        EXPECT_EQ(baseUrl(), c.server);
        EXPECT_EQ(urls().GetChatUrl(), c.chat);
    }
    // The last request stands for them all: the path is spelled out here so that a change of
    // kVersionFilePath, which serve also uses, cannot go unnoticed.
    const support::RecordedRequest asked = server.requests().back();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.path, "/info/info.json");
    EXPECT_EQ(asked.query, "");
}

// "1.0" matches no section, so live is applied, yet the texts of the other sections and of the
// other platform stay readable. Live-aos is served without its final slash and comes back with
// one.
TEST_F(GameUrlSettingTest, EveryTextIsKeptAndAddressesEndInASlash) {
    serve(versionFile("1.0", "1.0"));
    load(false);
    EXPECT_EQ(urls().GetServerUrl(GameUrlSetting::Live, GameUrlSetting::Aos), "https://Live-aos.invalid/");
    EXPECT_EQ(urls().GetServerUrl(GameUrlSetting::Dev, GameUrlSetting::Ios), "https://Dev-ios.invalid/");
    EXPECT_EQ(urls().GetVersion(GameUrlSetting::Dev, GameUrlSetting::Aos), "0.0.1");
    EXPECT_EQ(urls().GetVersion(GameUrlSetting::Review, GameUrlSetting::Ios), "1.0");
}

TEST_F(GameUrlSettingTest, ABadReplyChangesNothing) {
    const std::string good = versionFile(kAppVersion, "2.3.9");
    std::string noChat = good;
    // find stops at the first hit, the chat address of Dev-aos. One text missing from a section
    // that would not even be applied is enough to refuse the file.
    noChat.replace(noChat.find("\"chat_server\""), 13, "\"chat\"");
    std::string plainHttp = good;
    plainHttp.replace(plainHttp.find("https://Live-ios"), 8, "ftp://");
    struct Case {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), 200},
        {"not JSON", "<html>maintenance</html>", 200},
        {"an array", "[1, 2]", 200},
        {"a text missing", noChat, 200},
        {"no web address", plainHttp, 200},
        {"failed", good, 503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::Close();
        // A recognisable address set before the load: if any part of a bad file were applied, it
        // would be overwritten. The settings need no Clear between cases, because a load that
        // applied nothing asks the server again.
        Global::Instance()->Web()->SetBaseUrl("https://launch.invalid/");
        serve(c.body, c.status);
        load(false);
        EXPECT_FALSE(urls().IsLoaded());
        EXPECT_FALSE(urls().IsReviewVersion());
        EXPECT_EQ(baseUrl(), "https://launch.invalid/");
        // Without a file the chat is the build's local address (empty by default: none).
        EXPECT_EQ(urls().GetChatUrl(), std::string(BuildSettings::kChatServerLocalDev));
    }
}

// The local server answers plain HTTP, which only a development build takes from the file; a
// production build (the default Release) refuses the whole file and says why.
TEST_F(GameUrlSettingTest, PlainHttpServersAreTakenOnlyByADevelopmentBuild) {
    std::string file = versionFile(kAppVersion, "2.3.9");
    for (std::size_t at = file.find("https://"); at != std::string::npos; at = file.find("https://", at)) {
        file.replace(at, 8, "http://");
    }
    std::vector<std::string> errors;
    // The sink writes to a local vector, so it must be taken out before the test returns. No
    // ASSERT stands between here and that line, and one failing inside load does not leave the
    // test.
    platform::Log::setSink([&errors](const platform::LogLine& line) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    });
    Global::Instance()->Web()->SetBaseUrl("https://launch.invalid/");
    serve(file);
    load(false);
    platform::Log::setSink({});
    if (BuildSettings::kDevelopmentBuild) {
        EXPECT_TRUE(urls().IsLoaded());
        EXPECT_EQ(baseUrl(), "http://Review-aos.invalid/");
        EXPECT_TRUE(errors.empty());
    } else {
        EXPECT_FALSE(urls().IsLoaded());
        EXPECT_EQ(baseUrl(), "https://launch.invalid/");
        // One error for a file full of plain addresses: the check stops at the first one it
        // objects to. That is Review.aos and not Dev.aos, as the development section is not
        // checked.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "version file: Review.aos names an address that is not HTTPS");
    }
}

// Nothing connects to the development section's addresses, so they are kept as written and never
// cost the file its live and review addresses.
TEST_F(GameUrlSettingTest, TheDevelopmentSectionIsKeptAsWrittenWhateverItsAddresses) {
    std::string file = versionFile(kAppVersion, "2.3.9");
    for (const char* address : {"https://Dev-aos.invalid/", "https://chat-Dev-aos.invalid/"}) {
        // Each address occurs once in the file, so the replacement hits the Dev-aos server and
        // then its chat server, and leaves the review and live entries intact.
        file.replace(file.find(address), 8, "ftp://");
    }
    Global::Instance()->Web()->SetBaseUrl("https://launch.invalid/");
    serve(file);
    load(false);
    ASSERT_TRUE(urls().IsLoaded());
    EXPECT_EQ(urls().GetServerUrl(GameUrlSetting::Dev, GameUrlSetting::Aos), "ftp://Dev-aos.invalid/");
    EXPECT_EQ(baseUrl(), "https://Review-aos.invalid/");
    EXPECT_EQ(urls().GetChatUrl(), "https://chat-Review-aos.invalid/");
}

// The host's address is set before the load, so the file arriving later must not overwrite it.
// Clear drops both the host's address and the file, which leaves the build's local address.
TEST_F(GameUrlSettingTest, AChatAddressGivenByTheHostWinsOverTheFileUntilCleared) {
    serve(versionFile("1.0", kAppVersion));
    urls().SetChatUrl("http://127.0.0.1:7001/");
    load(false);
    ASSERT_TRUE(urls().IsLoaded());
    EXPECT_EQ(urls().GetChatUrl(), "http://127.0.0.1:7001/");
    urls().SetChatUrl("");
    EXPECT_EQ(urls().GetChatUrl(), "");
    urls().Clear();
    EXPECT_EQ(urls().GetChatUrl(), std::string(BuildSettings::kChatServerLocalDev));
}

// Reading ends with the brace that closes the root object; a stray brace and text behind it do not
// turn a good file into a bad one.
TEST_F(GameUrlSettingTest, BytesAfterTheFileAreIgnored) {
    serve(versionFile(kAppVersion, "2.3.9") + "\n}garbage");
    load(false);
    EXPECT_TRUE(urls().IsLoaded());
    EXPECT_EQ(baseUrl(), "https://Review-aos.invalid/");
}

TEST_F(GameUrlSettingTest, AnAppliedFileIsOnlyAppliedAgainUnlessForcedAndTheFlagsStaySet) {
    serve(versionFile(kAppVersion, "2.3.9"));
    load(false);
    ASSERT_TRUE(urls().IsReviewVersion());
    EXPECT_EQ(server.requestCount(), 1u);

    // A development server stands in for the review one at the next application.
    urls().SetServerUrl("http://127.0.0.1:5999/");
    // Moves the base address away so that the expectation below can only hold if the unforced load
    // really applied the stored file again, this time without a request.
    Global::Instance()->Web()->SetBaseUrl("https://elsewhere.invalid/");
    urls().LoadVersionInfo(false);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(baseUrl(), "http://127.0.0.1:5999/");
    EXPECT_EQ(mode(), ServerConnectionType::AWS_DEV);

    // A later file listing the version as live too cannot clear the review flag.
    serve(versionFile("9.9", kAppVersion));
    load(true);
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_TRUE(urls().IsReviewVersion());
    EXPECT_TRUE(urls().IsLiveVersion());
    EXPECT_EQ(baseUrl(), "https://Live-aos.invalid/");

    // A forced load whose reply fails leaves the addresses as they were, but unapplied.
    serve("", 500);
    load(true);
    EXPECT_FALSE(urls().IsLoaded());
    EXPECT_EQ(baseUrl(), "https://Live-aos.invalid/");
}

}  // namespace
