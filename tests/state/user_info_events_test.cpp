/*
 * Checks how the player state keeps timed events and when it reports that one of them has a reward
 * waiting. Tests put rows into the global tables behind GameManager, add events to the shared
 * UserInfo, and then ask it questions. isEventReward() without an argument answers for the events
 * currently held, while the form with a number answers for one kind and may ignore the time left.
 * Because tables, settings and player outlive a single test, the fixture puts the event state back
 * after each one.
 */
#include <gtest/gtest.h>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "state/info_event.h"
#include "state/player_fixture.h"

namespace {

// Filled by position, so field order matters: {2, 0, 0, 5, 1, false} is category 2 with 1 of 5
// done and not yet received. The defaults describe a quest with nothing done.
struct Quest {
    int category;
    int type = 0;
    int idx1 = 0;
    int goal = 1;
    int progress = 0;
    bool received = false;
};

class UserInfoEventsTest : public PlayerFixture {
protected:
    // The player object is shared between tests, so whatever a test may have set goes back to
    // neutral here. The two advert vectors return to three entries rather than to empty, and the
    // base teardown runs last.
    void TearDown() override {
        UserInfo& info = user();
        info.clearEvents();
        info.clearNextEvents();
        info.setContentLockCheck({});
        info.adsDrawRewardCounts.assign(3, 0);
        info.adsDrawRewardReceived.assign(3, false);
        info.setADSDrawCount(0);
        info.setHalloweenDungeonTotalPoint(0);
        info.halloweenDungeonRewards.clear();
        info.setBingoBoadType(0);
        info.setBingoRewardAble(false);
        GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 0.0f);
        GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM, 0.0f);
        PlayerFixture::TearDown();
    }

    // Position (3, 4) is the same for each row, and the first test relies on it when it compares
    // the copied position.
    static void addEventRow(int idx, int buttonPosition, const char* url) {
        auto* row = new InfoEventData();
        row->setIdx(idx);
        row->setButtonPosition(buttonPosition);
        row->setUrl1(url);
        row->setPositionX(3);
        row->setPositionY(4);
        GameManager::getInstance().events().eventList.adopt(row);
    }

    static InfoEventQuest* quest(const Quest& values, int eventIdx) {
        auto* record = new InfoEventQuest();
        record->setEventIdx(eventIdx);
        record->setCategory(values.category);
        record->setQuestType(values.type);
        record->setQuestIdx1(values.idx1);
        record->setQuestCount(values.goal);
        record->setCurrentCount(values.progress);
        record->setIsReward(values.received);
        return record;
    }
    static void addEventQuests(int event, std::initializer_list<Quest> quests) {
        for (const Quest& values : quests)
            GameManager::getInstance().eventRewards().eventQuestList.adopt(quest(values, event));
    }
    static void addNewcomerQuests(std::initializer_list<Quest> quests) {
        // The index 46 matches the event kind that the newcomer test runs.
        for (const Quest& values : quests)
            GameManager::getInstance().eventRewards().internQuestList.adopt(quest(values, 46));
    }

    // Only this event runs.
    static void runOnly(int type, int seconds = 100) {
        // Clearing first matters: isEventReward() without an argument would otherwise also answer
        // for events added earlier in the test. Passing 0 seconds gives an event that is held but
        // has run out.
        user().clearEvents();
        user().addEvent(0, type, false, seconds);
    }
};

TEST_F(UserInfoEventsTest, OneRecordPerKindTakesTheLatestIndexAndItsRow) {
    addEventRow(10, 1, "first");
    addEventRow(11, 2, "second");
    UserInfo& info = user();
    // Both calls use kind 7, so the second overwrites the first: one record remains, with index
    // 11, the url and button of row 11, and a lowered server flag.
    info.addEvent(10, 7, true, 50);
    info.addEvent(11, 7, false, 60);
    ASSERT_EQ(info.getEvent().size(), 1u);
    const InfoEvent* event = info.getEvent(7);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->idx, 11);
    EXPECT_EQ(event->url1, "second");
    EXPECT_EQ(event->buttonPosition, 2);
    EXPECT_EQ(event->position, platform::Vec2(3, 4));
    EXPECT_FALSE(event->serverFlag);
    // A missing row leaves the copied values as they were.
    info.addEvent(99, 7, false, 5);
    // Index 99 has no row, so the url from row 11 stays, yet the time still moves from 60 to 5.
    EXPECT_EQ(info.getEvent(7)->url1, "second");
    EXPECT_EQ(info.getEventTime(7), 5);
    EXPECT_EQ(info.getEventTime(8), 0);
    EXPECT_EQ(info.getNextEvent(7), nullptr);
    // Upcoming events are kept apart from current ones: kind 7 now reads 900 seconds as next event
    // and still 5 as the current one.
    info.addNextEvent(10, 7, false, 900);
    EXPECT_EQ(info.getNextEventTime(7), 900);
    EXPECT_EQ(info.getEventTime(7), 5);
}

TEST_F(UserInfoEventsTest, OutsideButtonsOnlyOfRunningEventsPlacedOutside) {
    addEventRow(1, 2, "");
    addEventRow(2, 1, "");
    UserInfo& info = user();
    // Kind 20 has time left but button position 2, kind 21 has position 1 but no time, and kind 22
    // has both, so it alone gets an outside button. Kind 23 was not added and also yields null.
    info.addEvent(1, 20, false, 30);
    info.addEvent(2, 21, false, 0);
    info.addEvent(2, 22, false, 30);
    EXPECT_EQ(info.getOutsideEvent(20), nullptr);
    EXPECT_EQ(info.getOutsideEvent(21), nullptr);
    EXPECT_FALSE(info.isEvent(21));
    EXPECT_NE(info.getOutsideEvent(22), nullptr);
    EXPECT_EQ(info.getOutsideEvent(23), nullptr);
}

TEST_F(UserInfoEventsTest, AdvertDrawRewardWaitsForAFullStepOrEnoughDraws) {
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_MAXIMUM, 5.0f);
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 3.0f);
    UserInfo& info = user();
    // Tested whether or not the event still runs.
    runOnly(55, 0);
    // The first step holds 5 of the 5 needed and is not received, which is enough by itself.
    info.adsDrawRewardCounts = {5, 0, 0};
    EXPECT_TRUE(info.isEventReward());
    // With the full step received, only the draw count can raise the alarm: 2 draws miss the 3
    // required, and 3 draws meet them.
    info.adsDrawRewardReceived = {true, false, false};
    info.setADSDrawCount(2);
    EXPECT_FALSE(info.isEventReward());
    info.setADSDrawCount(3);
    EXPECT_TRUE(info.isEventReward());
    // A required count of 0 switches this path off; otherwise the 3 draws made would pass it.
    GameManager::SetSettingValue(E_SETTING::EVENT_ADS_DRAW_REWARD_COUNT, 0.0f);
    EXPECT_FALSE(info.isEventReward());
    EXPECT_FALSE(info.isEventReward(55));
}

TEST_F(UserInfoEventsTest, HalloweenRewardWaitsForAnUntakenRewardWithinThePoints) {
    for (const auto& [idx, point] : {std::pair{1, 50}, std::pair{2, 150}}) {
        auto* reward = new InfoHalloweenDungeonReward();
        reward->setIdx(idx);
        reward->setPoint(point);
        GameManager::getInstance().eventBattles().halloweenDungeonRewardList.adopt(reward);
    }
    UserInfo& info = user();
    runOnly(57);
    // 100 points cover the reward at 50 but not the one at 150. Once reward 1 is taken nothing is
    // left to collect until the total reaches 150, and the limit itself counts.
    info.setHalloweenDungeonTotalPoint(100);
    EXPECT_TRUE(info.isEventReward());
    info.halloweenDungeonRewards = {1};
    EXPECT_FALSE(info.isEventReward());
    info.setHalloweenDungeonTotalPoint(150);
    EXPECT_TRUE(info.isEventReward());
    info.halloweenDungeonRewards.clear();
    info.setHalloweenDungeonTotalPoint(0);
    EXPECT_FALSE(info.isEventReward());
}

TEST_F(UserInfoEventsTest, NewcomerQuestsCountOnlyInOpenTabs) {
    // The quest of category 4 is finished, 2 of 2, and not received, yet it raises no alarm. The
    // same quest in category 3 does, so the category decides here and not the progress.
    addNewcomerQuests({{1, 6, 1, 1, 1, true}, {2, 6, 2, 1, 1, true}, {4, 0, 0, 2, 2, false}});
    runOnly(46);
    EXPECT_FALSE(user().isEventReward());
    addNewcomerQuests({{3, 0, 0, 2, 2, false}});
    EXPECT_TRUE(user().isEventReward());
}

TEST_F(UserInfoEventsTest, LegendQuestsCountInTheGroupOfTheFirstOpenQuestWhileTheirLockIsOpen) {
    // Category 1 is received, so the first open quest is the one in category 2, at 1 of 5. The
    // finished quest in category 3 lies outside that group and does not count.
    addEventQuests(58, {{1, 0, 0, 1, 1, true}, {2, 0, 0, 5, 1, false}, {3, 0, 0, 1, 1, false}});
    runOnly(58);
    std::vector<int> asked;
    // The check writes to a local vector by reference, so it must not be called after the test
    // body ends; the later setContentLockCheck replaces it in time.
    user().setContentLockCheck([&asked](int lock) {
        asked.push_back(lock);
        return true;
    });
    EXPECT_FALSE(user().isEventReward());
    EXPECT_FALSE(user().isEventReward(58));
    // A finished quest in category 2 belongs to the group being looked at, so the alarm goes on.
    addEventQuests(58, {{2, 0, 0, 1, 1, false}});
    EXPECT_TRUE(user().isEventReward());
    EXPECT_TRUE(user().isEventReward(58));
    // Only the first lock asked for is pinned, not how often the check is called.
    EXPECT_EQ(asked.front(), 27);
    user().setContentLockCheck([](int) { return false; });
    EXPECT_FALSE(user().isEventReward(58));
}

TEST_F(UserInfoEventsTest, MissionsAlarmOnlyWhileTheirEventRunsAndStepZeroReadsAsOne) {
    // One step asks for 3 and the count is 3, so the mission is complete. Its level still reads 0
    // until the reward question is asked, which moves it to 1.
    auto* mission = new InfoQuestDaily();
    mission->setDailyType(1);
    QuestDailyLevel step;
    step.questCount = 3;
    step.questType = 2;
    mission->addLevel(step);
    mission->setCount(3);
    GameManager::getInstance().quests().questDailyList.adopt(mission);
    EXPECT_EQ(mission->getLevel(), 0);

    // With 0 seconds left the general question says no, while the question for kind 2 looks at the
    // missions alone and says yes.
    runOnly(2, 0);
    EXPECT_FALSE(user().isEventReward());
    EXPECT_TRUE(user().isEventReward(2));
    EXPECT_EQ(mission->getLevel(), 1);
    runOnly(2, 10);
    EXPECT_TRUE(user().isEventReward());
    mission->setLevel(2);  // past its last step
    EXPECT_FALSE(user().isEventReward(2));
}

TEST_F(UserInfoEventsTest, BingoAndUnknownKinds) {
    // Bingo is judged without regard to the time left: board type 0 gives nothing, type 1 is
    // enough alone, and type 2 is tried together with the reward flag.
    runOnly(51, 0);
    EXPECT_FALSE(user().isEventReward());
    user().setBingoBoadType(1);
    EXPECT_TRUE(user().isEventReward());
    user().setBingoBoadType(2);
    user().setBingoRewardAble(true);
    EXPECT_TRUE(user().isEventReward());
    // The bingo state is still set here, so the false answer shows that it counts only while kind
    // 51 is held.
    runOnly(3);
    EXPECT_FALSE(user().isEventReward());
}

}  // namespace
