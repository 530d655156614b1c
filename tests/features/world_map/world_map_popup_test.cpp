/*
 * Drives the world map popup and the offline hunt popup through the handlers in
 * PacketManager::screens(), invoked with MessageScreens::call, and checks which popup methods run.
 * Two subclasses override the methods the handlers lead to and record into a vector or counter
 * that belongs to the test. The popups hang on the HUD, so the fixture runs the game scene before
 * it fetches the HUD. Show, hide and select calls log redraws too, so the log is trimmed before a
 * handler's effect is compared.
 */
#include "features/world_map/world_map_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/loader_kit.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/offline_hunt_reward_info_popup.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/popup_fixture.h"

namespace {

// Records the order of the redraw calls.
class RecordingWorldMap : public WorldMapPopup {
public:
    // Follows the toolkit's two-step creation: construct, then init(), with the half-made object
    // deleted if init() fails. The result is autoreleased, so the caller must add it to a parent
    // to keep it.
    static RecordingWorldMap* create(std::vector<std::string>& calls) {
        auto* popup = new RecordingWorldMap(calls);
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void drawInfo() override { calls_.push_back("draw"); }
    // The base method runs first because it works out the flag that getLapTimeRedDot() then
    // reports.
    void checkLapTimeRedDot() override {
        WorldMapPopup::checkLapTimeRedDot();
        calls_.push_back(getLapTimeRedDot() ? "dot on" : "dot off");
    }

private:
    explicit RecordingWorldMap(std::vector<std::string>& calls) : calls_(calls) {}
    std::vector<std::string>& calls_;
};

class RecordingOfflineHunt : public OfflineHuntRewardInfoPopup {
public:
    static RecordingOfflineHunt* create(int& requests) {
        auto* popup = new RecordingOfflineHunt(requests);
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    // Counts the call in place of the base method's work. The counter is a reference, so several
    // popups can add to the same total.
    void sendOfflineHuntReward() override { ++requests_; }

private:
    explicit RecordingOfflineHunt(int& requests) : requests_(requests) {}
    int& requests_;
};

class WorldMapPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        loader_kit::reset();
        runGameScene();
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        // The setting is held by GameManager and not by the fixture, so the 30 s limit one test
        // writes is put back to 0 here.
        GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1, 0.0f);
        loader_kit::reset();
        PopupTest::TearDown();
    }

    GameSceneUI* hud = nullptr;
};

TEST_F(WorldMapPopupTest, LapTimeRepliesRedrawOnlyAShownWorldMap) {
    std::vector<std::string> calls;
    RecordingWorldMap* popup = RecordingWorldMap::create(calls);
    hud->addChild(popup);
    // The popup is on the HUD but has not been shown yet, so the refresh must leave the log empty.
    MessageScreens::call(PacketManager::screens().refreshWorldMapLapTime);
    EXPECT_TRUE(calls.empty());

    // The selected field has a best lap under the first limit and no tier taken.
    auto* field = new InfoWorldMap();
    field->setX(5);
    field->setY(6);
    // 20000 ms is 20 s, under the 30 s limit set below, so the first tier can be claimed and the
    // dot goes on.
    field->setLapTime(20000);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(5, 6), field);
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1, 30.0f);
    popup->showPopup();
    popup->selectTile(field, false);
    // Showing the popup and selecting a tile may log redraws of their own; they are dropped so
    // that the comparison covers the refresh alone.
    calls.clear();
    MessageScreens::call(PacketManager::screens().refreshWorldMapLapTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"dot on", "draw"}));
    // The lap still beats the limit, so the received flag is what turns the dot off in the second
    // refresh.
    field->setLapRewardReceived(1, true);
    popup->hidePopup();
    popup->showPopup();
    popup->selectTile(field, false);
    // Keeps the first refresh's two entries and drops what hiding, showing and selecting added
    // since.
    calls.erase(calls.begin() + 2, calls.end());
    MessageScreens::call(PacketManager::screens().refreshWorldMapLapTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"dot on", "draw", "dot off", "draw"}));
}

TEST_F(WorldMapPopupTest, TheResyncAsksTheHudsOfflineHuntPopupShownOrNot) {
    // With no recording popup on the HUD yet, the handler has to cope without one; returning
    // normally is the whole check.
    MessageScreens::call(PacketManager::screens().sendOfflineHuntReward);
    int requests = 0;
    // Both popups add to the same counter, and this one stays hidden. A total of 1 shows that one
    // popup is asked, not both.
    hud->addChild(RecordingOfflineHunt::create(requests));
    RecordingOfflineHunt* hunt = RecordingOfflineHunt::create(requests);
    hud->addChild(hunt);
    hunt->showPopup();
    MessageScreens::call(PacketManager::screens().sendOfflineHuntReward);
    EXPECT_EQ(requests, 1);
}

}  // namespace
