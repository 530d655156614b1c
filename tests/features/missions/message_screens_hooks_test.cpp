// What the message handlers reach through MessageScreens once the main scene runs: the main
// scene's rewards and counters, the HUD's top bar and reward popup, and the mission tab.
#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_scene_hooks_fixture.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

// Both counters are zeroed before and after a case because UserInfo is one instance that outlives
// it. Without this, the 75 gems expected after two rewards would depend on what ran earlier.
class MessageScreensHooksTest : public support::MainSceneHooksTest {
protected:
    // The cases count gold and gems from none, whatever a case before left.
    void SetUp() override {
        MainSceneHooksTest::SetUp();
        UserInfo::getInstance().setGoods(1, 0);
        UserInfo::getInstance().setGoods(2, 0);
    }
    void TearDown() override {
        UserInfo::getInstance().setGoods(1, 0);
        UserInfo::getInstance().setGoods(2, 0);
        MainSceneHooksTest::TearDown();
    }

    // Type 1 with an index names the goods slot that is credited: goods(2, 50) shows up as 50 in
    // getGoods(2).
    static StructReward goods(int index, int count) {
        StructReward reward;
        reward.type = 1;
        reward.index = index;
        reward.count = count;
        return reward;
    }
};

TEST_F(MessageScreensHooksTest, WithoutTheMainSceneTheGateIsShutAndRewardsGoNowhere) {
    ASSERT_EQ(GameScene::getInstance(), nullptr);
    const std::function<bool()>& gate = PacketManager::getInstance()->getSceneGate();
    // The gate is tested for a target before it is called, because calling an empty std::function
    // throws std::bad_function_call.
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate());
    const MessageScreens& screens = PacketManager::screens();
    EXPECT_FALSE(screens.mainSceneExists());
    // The hook can be called without a scene. The reward is dropped rather than kept for later, so
    // slot 2 stays at the 0 that SetUp wrote.
    screens.addReward(goods(2, 50), false);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_FALSE(screens.missionTabVisible());
}

TEST_F(MessageScreensHooksTest, TheMainSceneAppliesRewardsCountsQuestsAndRedrawsTheTopBar) {
    // Each with one level whose target is far: only a record below its target counts.
    auto* daily = new InfoQuestDaily();
    daily->setIdx(1002);
    QuestDailyLevel dailyLevel;
    dailyLevel.questCount = 100;
    daily->addLevel(dailyLevel);
    GameManager::getInstance().quests().questDailyList.adopt(daily);
    auto* achievement = new InfoAchievement();
    achievement->setIdx(9);
    AchievementLevel achievementLevel;
    achievementLevel.questCount = 100;
    achievement->addLevel(achievementLevel);
    GameManager::getInstance().quests().achievementList.adopt(achievement);
    // The two records are already in their tables when the scene starts. The raw pointers are read
    // again at the end of the case, so the lists must still own them then.
    runMainScene();
    ASSERT_NE(GameScene::getInstance(), nullptr);
    EXPECT_TRUE(PacketManager::getInstance()->getSceneGate()());

    const MessageScreens& screens = PacketManager::screens();
    UserInfo& user = UserInfo::getInstance();
    // addReward adds to what is held: 50 and then 25 give 75. setReward below replaces it: 700 is
    // the new total, not 775.
    screens.addReward(goods(2, 50), false);
    screens.addReward(goods(2, 25), false);
    EXPECT_EQ(user.getGoods(2), 75u);
    // Taken after the two added rewards, so the one extra draw expected below belongs to setReward
    // alone.
    const int draws = GameSceneUI::getInstance()->getTopInfoDraws();
    screens.setReward(1, 2, 700);
    EXPECT_EQ(user.getGoods(2), 700u);
    EXPECT_EQ(GameSceneUI::getInstance()->getTopInfoDraws(), draws + 1);
    // The records are found by the indices 1002 and 9 set above. Both counts start at 0 and stay
    // far below 100, so the amounts 1 and 3 arrive whole.
    screens.addUserDailyQuestCount(1002, 1);
    screens.addUserAchievementCount(9, 3);
    EXPECT_EQ(daily->getCount(), 1);
    EXPECT_EQ(achievement->getCount(), 3);
}

TEST_F(MessageScreensHooksTest, TheHudKeepsOneRewardPopupAndTheMissionTabRedrawsWhileShown) {
    runMainScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    const MessageScreens& screens = PacketManager::screens();
    // Rewards of the same type and index are merged into one entry, so 5 and 7 give a list of size
    // 1 with count 12.
    screens.addPopupReward(goods(2, 5));
    screens.addPopupReward(goods(2, 7));
    auto* popup = hud->getChildByName<RewardPopup>("RewardPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getRewardList().size(), 1u);
    EXPECT_EQ(popup->getRewardList()[0].count, 12);
    screens.showRewardPopup("Received", "Collected");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getText(), "Collected");
    EXPECT_EQ(popup->getTextColor(), platform::Color3B(94, 72, 50));
    // Hiding empties the list, so the next batch of rewards doesn't add to the 12 already shown.
    popup->hidePopup();
    EXPECT_TRUE(popup->getRewardList().empty());

    // The HUD builds the mission tab with its other tabs.
    LayerMission* tab = LayerMission::fromHud();
    ASSERT_NE(tab, nullptr);
    tab->setVisible(false);
    // Both counters are read once the tab is built and hidden, so draws made while the HUD was
    // being built are not counted against the two hooks.
    const int draws = tab->getAchieveListDraws();
    const int refreshes = tab->getAlarmRefreshes();
    EXPECT_FALSE(screens.missionTabVisible());
    tab->setVisible(true);
    EXPECT_TRUE(screens.missionTabVisible());
    screens.drawAchieveList();
    screens.setLayerMissionAlarms();
    EXPECT_EQ(tab->getAchieveListDraws(), draws + 1);
    EXPECT_EQ(tab->getAlarmRefreshes(), refreshes + 1);
}

}  // namespace
