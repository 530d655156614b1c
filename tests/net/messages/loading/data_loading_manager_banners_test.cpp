#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/global.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/web_client.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"

namespace {

class BannerCacheTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        png = platform::FileUtils::getInstance().getContents(pictures.writePng("banner.png", 4, 2)).value_or("");
        gameServerBase = Global::Instance()->Web()->GetBaseUrl();
    }
    void TearDown() override {
        platform::HttpClient::getInstance().clearRoutes();
        Global::Instance()->Web()->SetBaseUrl(gameServerBase);
        PlatformTest::TearDown();
    }

    // The banner of that key and address; what the callback heard, once it is done or has not
    // come after the replies were handled.
    std::vector<std::string> load(const std::string& key, const std::string& url, std::size_t requestsAfter) {
        std::vector<std::string> heard;
        DataLoadingManager::getInstance()->resourceLoading(key, url, [&heard](const std::string& path) {
            heard.push_back(path);
        });
        support::pumpMainThreadUntil([&] { return !heard.empty() && server.requestCount() >= requestsAfter; });
        return heard;
    }
    std::string url(const std::string& name) const { return server.baseUrl() + name; }

    void serve(const std::string& name, int status, std::string body) {
        server.route("GET", "/" + name, support::ScriptedReply{status, std::move(body), "image/png"});
    }

    testing_support::WritableDir writable;
    testing_support::ResourceDir pictures;
    support::LoopbackServer server;
    std::string png;
    std::string gameServerBase;
};

TEST_F(BannerCacheTest, ACurrentCopyAnswersAtOnceAndANewAddressDownloadsOnce) {
    serve("event_a.png", 200, png);
    serve("event_b.png", 200, png + "b");
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "pass.png";
    EXPECT_EQ(load("pass", url("event_a.png"), 1), std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(platform::FileUtils::getInstance().getContents(path).value_or(""), png);
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("pass"), url("event_a.png"));

    // The same address with the file present: called back before the call returns, no request.
    std::vector<std::string> heard;
    DataLoadingManager::getInstance()->resourceLoading("pass", url("event_a.png"),
                                                       [&heard](const std::string& shown) { heard.push_back(shown); });
    EXPECT_EQ(heard, std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 1u);

    EXPECT_EQ(load("pass", url("event_b.png"), 2), std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(platform::FileUtils::getInstance().getContents(path).value_or(""), png + "b");

    // A file the system removed is fetched again.
    platform::FileUtils::getInstance().removeFile(path);
    EXPECT_EQ(load("pass", url("event_b.png"), 3), std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(BannerCacheTest, AnAddressIsFetchedAndStoredAsGivenNeverReadAgainstTheGameServer) {
    serve("event/event_45_1.png", 200, png);
    Global::Instance()->Web()->SetBaseUrl(server.baseUrl());
    // A path names no host, so the game server's base is not put in front of it.
    for (const char* address : {"event/event_45_1.png", "/event/event_45_1.png"}) {
        EXPECT_EQ(load("event_45", address, 0), std::vector<std::string>{""}) << address;
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("event_45", "<none>"), "<none>");

    // A host the device resolves to that server: fetched there under its own name and remembered
    // exactly as the table gave it.
    const std::string address = "http://banners.example.test/event/event_45_1.png";
    ASSERT_TRUE(platform::HttpClient::getInstance().routeHost("banners.example.test", 80, server.baseUrl()));
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "event_45.png";
    EXPECT_EQ(load("event_45", address, 1), std::vector<std::string>{path});
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/event/event_45_1.png");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("Host"), "banners.example.test");
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("event_45"), address);
    EXPECT_EQ(load("event_45", address, 1), std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(BannerCacheTest, OnlyPlainKeysAndWebAddressesAreFetched) {
    serve("title.png", 200, png);
    for (const char* key : {"name with space", ".hidden", "semi;colon"}) {
        EXPECT_EQ(load(key, url("title.png"), 0), std::vector<std::string>{""}) << key;
    }
    for (const std::string& address : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/title.png"),
                                       std::string("title.png")}) {
        EXPECT_EQ(load("ui_back_5", address, 0), std::vector<std::string>{""}) << address;
    }
    EXPECT_EQ(server.requestCount(), 0u);
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "ui_back_5.png";
    EXPECT_EQ(load("ui_back_5", url("title.png"), 1), std::vector<std::string>{path});
    EXPECT_FALSE(platform::FileUtils::getInstance().isFileExist(path + ".part"));
    const std::string dashed = platform::FileUtils::getInstance().getWritablePath() + "ui-back.png";
    EXPECT_EQ(load("ui-back", url("title.png"), 2), std::vector<std::string>{dashed});
}

TEST_F(BannerCacheTest, WithoutAKeyTheAddressesFileNameIsTheKey) {
    serve("title.png", 200, png);
    // The file name keeps its extension and gets ".png" once more.
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "title.png.png";
    EXPECT_EQ(load("", url("title.png"), 1), std::vector<std::string>{path});
    EXPECT_EQ(platform::FileUtils::getInstance().getContents(path).value_or(""), png);
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("title.png"), url("title.png"));
    // Stored under that key: current, so no second request.
    EXPECT_EQ(load("", url("title.png"), 1), std::vector<std::string>{path});
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(BannerCacheTest, FailuresAreNeverRememberedAsCurrent) {
    serve("missing.png", 404, "");
    serve("text.png", 200, "<html>not an image</html>");
    const std::string path = platform::FileUtils::getInstance().getWritablePath() + "raid.png";
    EXPECT_EQ(load("raid", url("missing.png"), 1), std::vector<std::string>{""});
    EXPECT_EQ(load("raid", url("missing.png"), 2), std::vector<std::string>{""});
    EXPECT_EQ(server.requestCount(), 2u);
    // A body that is no image: an empty path, no file and no address kept.
    EXPECT_EQ(load("raid", url("text.png"), 3), std::vector<std::string>{""});
    EXPECT_FALSE(platform::FileUtils::getInstance().isFileExist(path));
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("raid"), "");

    // A new address that fails over a kept copy leaves that copy the old address's: asked for the
    // new one again, the old picture is not handed out as the new one.
    serve("old.png", 200, png);
    EXPECT_EQ(load("raid", url("old.png"), 4), std::vector<std::string>{path});
    for (const char* failing : {"missing.png", "text.png"}) {
        SCOPED_TRACE(failing);
        const std::size_t before = server.requestCount();
        EXPECT_EQ(load("raid", url(failing), before + 1), std::vector<std::string>{""});
        EXPECT_EQ(load("raid", url(failing), before + 2), std::vector<std::string>{""});
        EXPECT_EQ(server.requestCount(), before + 2);
        EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("raid"), url("old.png"));
    }
}

TEST_F(BannerCacheTest, KeysThatLeaveTheWritableFolderAreRefused) {
    serve("a.png", 200, png);
    for (const char* key : {"../outside", "sub/name", "back\\slash", ".."}) {
        EXPECT_EQ(load(key, url("a.png"), 0), std::vector<std::string>{""}) << key;
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
