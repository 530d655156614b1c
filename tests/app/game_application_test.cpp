/*
 * Launches GameApplication objects on screens of chosen sizes and checks what the launch leaves in
 * the director, the window and the web client. launchOn prepares the director, attaches the game
 * only for the launch itself and returns with no scene running; one director step then starts the
 * intro. The popup manager and the web client are shared between launches, so TearDown closes
 * them, and the window test also does so between its two launches.
 */
#include "app/game_application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/intro_scene.h"
#include "build_settings.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "net/zub_native.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/io/user_default.h"
#include "platform/runtime/gl_view.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

class GameApplicationTest : public support::PlatformTest {
protected:
    void TearDown() override {
        GameUrlSetting::getInstance().Clear();
        PopupManager::getInstance()->deletePopupManager();
        Global::Close();
        PlatformTest::TearDown();
    }

    // The device's launch on a screen of that many pixels, with no scene running yet.
    static bool launchOn(GameApplication& game, float width, float height) {
        auto* director = platform::Director::getInstance();
        // The reset comes before the settings, so that they are made on a fresh director. The
        // display stats are switched on so that a test can see the launch switch them off.
        director->reset();
        director->setDisplayStats(true);
        director->setFrameSize({width, height});
        platform::Application* app = platform::Application::getInstance();
        app->setDelegate(&game);
        const bool launched = app->launch();
        // The game belongs to the caller and may be gone soon after, so the application must not
        // keep pointing to it.
        app->setDelegate(nullptr);
        return launched;
    }

    testing_support::WritableDir dir;
    testing_support::ResourceDir resources;
};

// The design width stays 750 and the height follows the screen's shape, but never drops below
// 1334. For 1080x2340 it is 750 * 2340 / 1080 = 1625; 1536x2048 would give 1000 and so stays at
// 1334.
TEST_F(GameApplicationTest, NarrowScreensGetATallerDesignAreaOthersKeepTheirHeight) {
    struct Case {
        float width, height, designHeight;
    };
    for (const Case& c :
         {Case{1080, 1920, 1334}, Case{1080, 2340, 1625}, Case{750, 1334, 1334}, Case{1536, 2048, 1334}}) {
        GameApplication game;
        ASSERT_TRUE(launchOn(game, c.width, c.height));
        const auto* director = platform::Director::getInstance();
        EXPECT_EQ(director->getDesignResolutionSize().width, 750.0f);
        EXPECT_FLOAT_EQ(director->getDesignResolutionSize().height, c.designHeight)
            << c.width << "x" << c.height;
        EXPECT_EQ(director->getResolutionPolicy(), platform::ResolutionPolicy::FIXED_HEIGHT);
    }
}

TEST_F(GameApplicationTest, LaunchSetsTheFrameTheHeaderAndRunsTheIntro) {
    // The server chosen last time, and a version file whose live server differs from the build's.
    platform::UserDefault::getInstance().setIntegerForKey("SERVER", 4);
    support::LoopbackServer storage;
    std::string file = "{";
    for (const char* section : {"Dev", "Review", "Live"}) {
        if (file.size() > 1) file += ",";
        // Each server address carries its section's name, so the address finally taken shows which
        // section was read. The aos address has no closing slash, while the last check expects
        // one: it is added when the address is taken.
        file += ZubUtils::format(R"("%s": {"aos": {"version": "0.0.1", "server": "https://%s-aos.invalid", )"
                                 R"("chat_server": "https://chat.invalid/"}, "ios": {"version": "0.0.1", )"
                                 R"("server": "https://%s-ios.invalid/", "chat_server": "https://chat.invalid/"}})",
                                 section, section, section);
    }
    storage.route("GET", GameUrlSetting::kVersionFilePath, support::ScriptedReply{200, file + "}", "application/json"});
    // Clear comes before the new host is set, and both before the launch, which is what asks for
    // the version file.
    GameUrlSetting::getInstance().Clear();
    std::string host = storage.baseUrl();
    host.pop_back();
    GameUrlSetting::getInstance().SetVersionFileHost(host);

    GameApplication game;
    EXPECT_EQ(GameApplication::GetGameApplication(), &game);
    ASSERT_TRUE(launchOn(game, 1080, 1920));
    auto* director = platform::Director::getInstance();

    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    const std::string query = Global::Instance()->Web()->makeHeaderQueryString();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // query begins with the given text. Nobody has logged in yet, so the user index and login
    // token are 0.
    EXPECT_EQ(query.rfind("?version=" + ZubNative::GetGameVersion() + "&&flatform=" +
                              ZubNative::GetDeivcePlatform() + "&&table_version=0&&useridx=0&&loginToken=0&&",
                          0),
              0u)
        << query;
    // The number stored under SERVER above ends up in the request header.
    EXPECT_NE(query.find("&&server=4&&"), std::string::npos) << query;
    EXPECT_EQ(Global::Instance()->GetConnectionMode(), ServerConnectionType::AWS_LIVE);
    // Right after the launch the build's own live server is in use; the version file's answer
    // replaces it further down.
    EXPECT_EQ(Global::Instance()->Web()->GetBaseUrl(), std::string(BuildSettings::kServerLive));

    director->step(0.0f);
    ASSERT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_EQ(IntroScene::getInstance()->getParent(), director->getRunningScene());

    // The version file was asked for without waiting, and its live server is taken once it answers.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [] { return Global::Instance()->Web()->GetBaseUrl() == "https://Live-aos.invalid/"; }));
    EXPECT_EQ(storage.requestsTo(GameUrlSetting::kVersionFilePath).size(), 1u);
}

TEST_F(GameApplicationTest, TheLaunchAsksForItsSurfaceBitsAndMakesItsWindowWhenTheDeviceGaveNone) {
    {
        GameApplication game;
        ASSERT_TRUE(launchOn(game, 1080, 1920));
        const platform::Application& app = *platform::Application::getInstance();
        const platform::GLContextAttrs& bits = app.getGLContextAttrs();
        EXPECT_EQ((std::vector<int>{bits.redBits, bits.greenBits, bits.blueBits, bits.alphaBits, bits.depthBits,
                                    bits.stencilBits, bits.multisamplingCount}),
                  (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
        ASSERT_NE(app.getGLView(), nullptr);
        // With no window given, the launch makes one under this name and with the director's frame
        // size.
        EXPECT_EQ(app.getGLView()->getViewName(), "Orbanex");
        EXPECT_EQ(app.getGLView()->getFrameSize(), platform::Size(1080, 1920));
        PopupManager::getInstance()->deletePopupManager();
        Global::Close();
    }
    // A window the device made already is the one the game draws in.
    platform::Application::getInstance()->setGLView(std::make_unique<platform::GLView>("device"));
    GameApplication game;
    ASSERT_TRUE(launchOn(game, 750, 1334));
    // The name would be Orbanex if the launch had put its own window in place of the device's.
    EXPECT_EQ(platform::Application::getInstance()->getGLView()->getViewName(), "device");
}

TEST_F(GameApplicationTest, TheWebClientGoesWithTheApplication) {
    {
        GameApplication game;
        ASSERT_TRUE(launchOn(game, 750, 1334));
        // A recognizable address: if it is still there after the block, the old client has
        // outlived its game.
        Global::Instance()->Web()->SetBaseUrl("http://127.0.0.1:1/");
    }
    EXPECT_EQ(GameApplication::GetGameApplication(), nullptr);
    EXPECT_NE(Global::Instance()->Web()->GetBaseUrl(), "http://127.0.0.1:1/");
}

}  // namespace
