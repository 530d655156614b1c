// The event dungeon's panel on the event detail screen: its levels with the player's highlighted,
// the current level, the clear rewards and the entry, free while free entries are left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/events/event_tables.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"

namespace {

// Fixture with three dungeon levels in the event table and the entry settings in place. The tests
// set the player's state and then draw the panel through openWithPanel.
class EventDungeonPanelTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"str_event_dungeon1"});
        setText("common_676", "Free %d/%d");
        // Levels 1 to 3 differ in their numbers, so a panel drawn from the wrong row shows. The
        // last argument is the level itself except for level 2, where 0 leaves the second reward
        // slot hidden.
        for (int level : {1, 2, 3}) {
            auto* stage = new InfoDungeonEvent();
            // Level 2 pays one reward only.
            stage->setDungeonEventData(level, level * 10, level, 900 + level, 1, 1, 100 * level, 2, 5,
                                       level == 2 ? 0 : level);
            GameManager::getInstance().events().dungeonEventList.adopt(stage);
        }
        // Three free entries, then a price that starts at 50 and grows by 20 with each paid entry:
        // after 2 paid ones the entry costs 50 + 2 * 20 = 90.
        GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT, 3.0f);
        GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_GEM, 50.0f);
        GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_INCREMENT, 20.0f);
    }
    // The player state and the tables are singletons, so what a test leaves in them would reach
    // the next one.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.eventDungeonFree.clear();
        user.eventDungeonPaid.clear();
        user.setDungeonEventLevel(0);
        GameManager::getInstance().events().dungeonEventList.clear();
        MakingTest::TearDown();
    }
    // A frame-only screen, as the event list opens one, with the panel drawn on it.
    EventDetailPopup* openWithPanel() {
        // The scene must stand first, because the popup is added to its HUD before it is shown.
        openScene();
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(16));
        detail->drawEventDungeon();
        return detail;
    }
    // Hidden labels are skipped, so the result holds only the levels the player sees, in label
    // order.
    static std::vector<std::string> levelTexts(const EventDetailPopup* detail) {
        std::vector<std::string> texts;
        for (const ZubNode::ZubLabel* label : detail->getEventDungeonLevelLabels())
            if (label->isVisible()) texts.push_back(label->getString());
        return texts;
    }
};

TEST_F(EventDungeonPanelTest, ThePanelListsTheLevelsAndShowsThePlayersWithItsRewardsAndFreeEntries) {
    UserInfo& user = UserInfo::getInstance();
    user.setDungeonEventLevel(2);
    // The map counts entries already used, by level: 1 used of 3 leaves the "Free 2/3" checked
    // below.
    user.eventDungeonFree[2] = 1;
    EventDetailPopup* detail = openWithPanel();
    ASSERT_NE(detail->getEventDungeonPanel(), nullptr);
    EXPECT_TRUE(detail->getEventDungeonPanel()->isVisible());
    EXPECT_EQ(detail->getEventDungeonTitle()->getString(), "str_event_dungeon1");
    EXPECT_EQ(detail->getEventDungeonLevelLabel()->getString(), "LV 2");
    EXPECT_EQ(levelTexts(detail), (std::vector<std::string>{"LV 1", "LV 2", "LV 3"}));
    const auto& labels = detail->getEventDungeonLevelLabels();
    // Labels count from 0, so level 2 is labels[1]; the reward slots below count from 1.
    EXPECT_EQ(labels[1]->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(labels[0]->getColor(), platform::Color3B::WHITE);
    EXPECT_TRUE(detail->getEventDungeonReward(1)->isVisible());
    EXPECT_FALSE(detail->getEventDungeonReward(2)->isVisible()) << "level 2 pays one reward";
    ASSERT_NE(detail->getEventDungeonEntry()->label, nullptr);
    EXPECT_EQ(detail->getEventDungeonEntry()->label->getString(), "Free 2/3");
}

TEST_F(EventDungeonPanelTest, WithoutFreeEntriesTheEntryIsPricedByThePaidOnesAndARedrawFollowsTheLevel) {
    UserInfo& user = UserInfo::getInstance();
    user.setDungeonEventLevel(3);
    // All 3 free entries of level 3 are used, so the entry shows a price, in label2 instead of
    // label.
    user.eventDungeonFree[3] = 3;
    user.eventDungeonPaid[3] = 2;
    EventDetailPopup* detail = openWithPanel();
    ASSERT_NE(detail->getEventDungeonEntry()->label2, nullptr);
    EXPECT_EQ(detail->getEventDungeonEntry()->label2->getString(), "90");
    EXPECT_TRUE(detail->getEventDungeonReward(2)->isVisible());

    // A player never in the event dungeon starts on the table's first level.
    user.setDungeonEventLevel(0);
    // The stored level stays 0, yet the panel falls back to level 1. Neither map has an entry for
    // that level, which counts as nothing used: 3 of 3 free.
    detail->drawEventDungeon();
    EXPECT_EQ(detail->getEventDungeonLevelLabel()->getString(), "LV 1");
    EXPECT_EQ(detail->getEventDungeonLevelLabels()[0]->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_EQ(detail->getEventDungeonEntry()->label->getString(), "Free 3/3");
}

}  // namespace
