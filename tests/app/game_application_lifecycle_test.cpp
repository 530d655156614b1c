/*
 * Drives GameApplication through leaving and returning, and checks what the length of the absence
 * makes it do: open a new intro, send a refresh, shorten the guild raid's clock, or nothing. The
 * fixture launches the game over a scripted transport and feeds both device clocks from its own
 * members, wallAt and steadyAt. awayFor moves those members between the two lifecycle calls and
 * then steps the director, after which a test looks at the running scene, the recorded requests or
 * the shared game state. The launch ends in the intro, where an absence has no such effect, so
 * tests about play call leaveIntro or put up the game scene first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/game_application.h"
#include "app/intro_scene.h"
#include "battle/battle.h"
#include "net/global.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/scripted_transport.h"
#include "support/temp_dir.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// The application launched on a phone-sized screen, then sent away and brought back with the
// device clock (and the monotonic timer with it) moved by the absence.
class GameApplicationLifecycleTest : public support::PlatformTest {
protected:
    // The transport and clocks go in before the launch, so whatever the launch requests or reads
    // comes from them. If the launch fails, the fatal assertion ends the setup and the test body
    // does not run.
    void SetUp() override {
        PlatformTest::SetUp();
        platform::HttpClient::getInstance().setTransport(transport);
        // A fixed moment: what counts is how far the clock moves, never the day it runs on.
        wallAt = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
        // Both lambdas read the members at each call, so awayFor only has to change the members.
        // They hold this fixture's address, which is why TearDown replaces them.
        platform::WallClock::setTimeSource([this] { return wallAt; });
        platform::WallClock::setSteadySource([this] { return steadyAt; });
        auto* director = platform::Director::getInstance();
        director->reset();
        director->setFrameSize({1080, 1920});
        platform::Application::getInstance()->setDelegate(&game);
        ASSERT_TRUE(platform::Application::getInstance()->launch());
        // Nothing answers here; the failures are not what is tested, so none returns to an intro.
        Global::Instance()->Web()->SetException([](const GameWeb::data_onException&) {});
        // The launch leaves no scene running; this first step brings up the intro.
        director->step(0.0f);
    }
    // The delegate and the clock sources point into this fixture, so they are taken out before its
    // members are destroyed.
    void TearDown() override {
        platform::Application::getInstance()->setDelegate(nullptr);
        UserInfo::getInstance().setAccountLinking(false);
        PopupManager::getInstance()->deletePopupManager();
        platform::HttpClient::getInstance().setTransport(nullptr);
        platform::WallClock::setSteadySource({});
        platform::WallClock::setTimeSource({});
        Global::Close();
        PlatformTest::TearDown();
    }

    // Play runs elsewhere than in the intro.
    static void leaveIntro() {
        // The replacement takes effect on the next step, so the check follows it. A failed
        // assertion here only leaves this helper; the calling test goes on, already marked as
        // failed.
        platform::Director::getInstance()->replaceScene(platform::Scene::create());
        platform::Director::getInstance()->step(0.0f);
        ASSERT_EQ(IntroScene::getInstance(), nullptr);
    }

    void awayFor(double milliseconds) { awayFor(milliseconds, milliseconds); }
    // A phone asleep in the background: its monotonic timer stops while its clock runs on.
    void awayFor(double clockMilliseconds, double timerMilliseconds) {
        game.applicationDidEnterBackground();
        // Milliseconds become whole microseconds, so 999.0 moves the clock by 999000 and just
        // misses a full second.
        wallAt += std::chrono::microseconds(static_cast<long long>(clockMilliseconds * 1000.0));
        steadyAt += std::chrono::microseconds(static_cast<long long>(timerMilliseconds * 1000.0));
        game.applicationWillEnterForeground();
        // If the return asked for a new intro, it becomes the running scene on this step.
        platform::Director::getInstance()->step(0.0f);
    }

    bool refreshSent() const {
        // A request may still be on its way when the return is over, so the transfers are read
        // only after the main thread has been pumped. The scan covers everything the current
        // transport has recorded, so a test that wants new requests only swaps in a new transport
        // first.
        support::pumpMainThreadUntil([] { return platform::HttpClient::getInstance().getRequestsInFlight() == 0; });
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (transfer.url.find("v4/user/event") != std::string::npos) return true;
        }
        return false;
    }

    testing_support::WritableDir writable;
    testing_support::ResourceDir resources;
    std::shared_ptr<support::ScriptedTransport> transport = std::make_shared<support::ScriptedTransport>();
    std::chrono::steady_clock::time_point steadyAt{std::chrono::hours(1000)};
    std::chrono::system_clock::time_point wallAt;
    // Declared last, so it is destroyed first, while the directories above still exist.
    GameApplication game;
};

TEST_F(GameApplicationLifecycleTest, GoingAwayKeepsTheCreatureFailCountsOnTheDevice) {
    UserInfo& user = UserInfo::getInstance();
    user.setLocalLeaderEquip(2);
    user.setZuvuvorSealLevel(71, 0, 4);
    user.setZuvuvorSealFail(71, 0, 2);
    user.setZuvuvorSealFail(71, 2, 5);
    user.setDungeonZuvuvorFailCount(7, 3);
    leaveIntro();
    // Under a second, so the return itself neither restarts nor refreshes and only the leaving is
    // tested.
    awayFor(999.0);
    const auto& store = platform::UserDefault::getInstance();
    // The default of -1 tells a missing key from a stored 0. Seal 1 was given no fail count, yet
    // its key must hold 0.
    EXPECT_EQ(store.getIntegerForKey("zuvuvor_71_seal_0_fail", -1), 2);
    EXPECT_EQ(store.getIntegerForKey("zuvuvor_71_seal_1_fail", -1), 0);
    EXPECT_EQ(store.getIntegerForKey("zuvuvor_71_seal_2_fail", -1), 5);
    EXPECT_EQ(store.getIntegerForKey("dungeon_zuvuvor_7_fail", -1), 3);
    // UserInfo is one shared object, so values left in it could reach later tests.
    user.clearZuvuvorSealLevel();
    user.setDungeonZuvuvorFailCount(7, 0);
    user.setLocalLeaderEquip(0);
}

// Both limits are tried from each side: 999 ms does nothing and 1000 ms refreshes, 7199999 ms
// still refreshes and 7200000 ms opens a new intro. A minute away would refresh too, but not while
// an account is being linked.
TEST_F(GameApplicationLifecycleTest, TheAbsencePicksARestartARefreshOrNothing) {
    struct Case {
        double away;
        bool linking;
        bool newIntro;
        bool refresh;
    };
    // The refreshing cases last: a refresh nobody answers may be sent again later.
    for (const Case& c : {Case{999.0, false, false, false}, Case{60000.0, true, false, false},
                          Case{7200000.0, false, true, false}, Case{7199999.0, false, false, true},
                          Case{1000.0, false, false, true}}) {
        leaveIntro();
        // Called for its pumping alone: requests of the previous case finish before the transport
        // is swapped.
        refreshSent();
        Global::Instance()->Web()->ClearPendingRequest();
        transport = std::make_shared<support::ScriptedTransport>();
        platform::HttpClient::getInstance().setTransport(transport);
        UserInfo::getInstance().setAccountLinking(c.linking);
        // Set in every case so that the one opening a new intro can show that the restart turns it
        // off.
        UserInfo::getInstance().setRestart(true);
        awayFor(c.away);
        EXPECT_EQ(IntroScene::getInstance() != nullptr, c.newIntro) << c.away;
        if (c.newIntro) {
            EXPECT_FALSE(UserInfo::getInstance().getRestart());
        }
        EXPECT_EQ(refreshSent(), c.refresh) << c.away;
        EXPECT_TRUE(platform::Director::getInstance()->isAnimating());
    }
}

// The raid time is in seconds and the absence in milliseconds: 90500 ms take 90.5 from 300 and
// leave 209.5. Places 1101 and 1108 count as the raid and 1100 does not; an absence under a second
// or during linking takes nothing off.
TEST_F(GameApplicationLifecycleTest, TheTimeAwayComesOffARunningGuildRaidsClock) {
    struct Case {
        const char* name;
        int place;
        double away;
        bool linking;
        double left;
    };
    auto* director = platform::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    director->step(0.0f);
    ASSERT_NE(GameScene::getInstance(), nullptr);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : {Case{"in the raid", 1101, 90500.0, false, 209.5}, Case{"last raid place", 1108, 1000.0, false, 299.0},
                          Case{"under a second", 1101, 999.0, false, 300.0},
                          Case{"while linking", 1101, 60000.0, true, 300.0},
                          Case{"outside the raid", 1100, 90000.0, false, 300.0}}) {
        SCOPED_TRACE(c.name);
        user.fieldX = c.place;
        user.fieldY = c.place;
        user.setAccountLinking(c.linking);
        // Set anew for each case, because the previous one may have shortened it.
        battle->guildRaidTime = 300.0;
        awayFor(c.away);
        EXPECT_DOUBLE_EQ(battle->guildRaidTime, c.left);
    }
    user.fieldX = 30;
    user.fieldY = 20;
}

TEST_F(GameApplicationLifecycleTest, TheTimeAwayIsReadOnTheDeviceClockSoASleepingPhoneCountsItsSleep) {
    // Two hours on the clock, one second on the timer: play starts again at a new intro.
    leaveIntro();
    // Exactly the restart limit on the clock. By the timer's one second it would have been a
    // refresh, which the second check rules out.
    awayFor(7200000.0, 1000.0);
    EXPECT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_FALSE(refreshSent());
    // Two hours on the timer while the clock was set back to half a second later: nothing more.
    leaveIntro();
    refreshSent();
    transport = std::make_shared<support::ScriptedTransport>();
    platform::HttpClient::getInstance().setTransport(transport);
    // By the timer this would be a restart; by the clock, 500 ms is too short even for a refresh.
    awayFor(500.0, 7200000.0);
    EXPECT_EQ(IntroScene::getInstance(), nullptr);
    EXPECT_FALSE(refreshSent());
}

TEST_F(GameApplicationLifecycleTest, InsideTheIntroALongAbsenceNeitherRestartsNorRefreshes) {
    IntroScene* intro = IntroScene::getInstance();
    ASSERT_NE(intro, nullptr);
    // Well past the two hours that open a new intro during play.
    awayFor(7300000.0);
    EXPECT_EQ(IntroScene::getInstance(), intro);
    EXPECT_FALSE(refreshSent());
}

TEST_F(GameApplicationLifecycleTest, AReturnWithoutALeaveOnlyResumes) {
    leaveIntro();
    // No applicationDidEnterBackground came before, so there is no absence to act on.
    game.applicationWillEnterForeground();
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(IntroScene::getInstance(), nullptr);
    EXPECT_FALSE(refreshSent());
}

TEST_F(GameApplicationLifecycleTest, AScreenSizeChangeFitsTheDesignAreaToTheScreen) {
    auto* director = platform::Director::getInstance();
    const platform::Size before = director->getDesignResolutionSize();
    // The size the game was launched with, so the design area must stay as it was.
    game.applicationScreenSizeChanged(1080, 1920);
    EXPECT_EQ(director->getDesignResolutionSize(), before);
    game.applicationScreenSizeChanged(1080, 2340);
    EXPECT_EQ(director->getFrameSize(), platform::Size(1080, 2340));
    EXPECT_EQ(director->getResolutionPolicy(), platform::ResolutionPolicy::SHOW_ALL);
    const platform::Size visible = director->getVisibleSize();
    const platform::Size design = director->getDesignResolutionSize();
    EXPECT_NEAR(design.width / design.height, visible.width / visible.height, 0.01f);

    // Without a window there is nothing to resize.
    platform::Application::getInstance()->setGLView(nullptr);
    // Both the frame and the design area must keep the values of the previous change.
    game.applicationScreenSizeChanged(1440, 2560);
    EXPECT_EQ(director->getFrameSize(), platform::Size(1080, 2340));
    EXPECT_EQ(director->getDesignResolutionSize(), design);
}

}  // namespace
