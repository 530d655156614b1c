/*
 * Drives the quest requests against scripted server replies and checks what a reply changes: the
 * quests kept in the game tables, the reset timer, and the calls and reports meant for the
 * screens. A test puts quests into the tables and scripts a reply for an exact path, then sends
 * the request through handled, whose result is compared with the expected number of callbacks. The
 * tables and the player are shared singletons, so quests must be in place before the reply
 * arrives, and the test that switches the pass type or the events puts them back itself.
 */
#include "net/messages/packet_manager_quests.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/message_reply_fixture.h"
#include "reward_generated.h"
#include "state/contents_timer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Quests = PacketManager::Quests;

// One quest of a finish reply, written by the tests as {index, step, count}: {7, 3, 9} is quest 7,
// now at step 3 with a count of 9.
struct FinishedQuest {
    unsigned int index;
    unsigned int step;
    unsigned long long count;
};

// One reward of a finish reply as {type, index, count}. The recorded calls print the same three
// numbers in the same order, so {1, 3, 10} comes back as "addReward 1 3 10".
struct GoodsReward {
    int type;
    int index;
    int count;
};

// Adds quest tables and finish replies to the shared reply fixture. The helpers script the server
// side and must run before the request they answer.
class QuestMessagesTest : public MessageReplyFixture {
protected:
    // Puts a quest with a single level into the shared table and returns a reference to it, so a
    // test can watch the same object the reply handler changes. The daily type is part of a
    // quest's identity: index 7 may exist once as daily and once as weekly. A questType other than
    // 0 makes the quest one that does not advance the counter quest.
    static InfoQuestDaily& addQuest(int index, int dailyType, int questType = 0) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(index);
        quest->setDailyType(dailyType);
        QuestDailyLevel level;
        level.setQuestType(questType);
        quest->addLevel(level);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return *quest;
    }

    // Wraps each reward as a goods resource inside a resource union and keeps the given order,
    // which the tests rely on when they compare the order of the addReward calls.
    static flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> rewardsOf(
        flatbuffers::FlatBufferBuilder& fbb, const std::vector<GoodsReward>& rewards) {
        // FlatBuffers does not allow one object to be built inside another, so every reward table
        // is finished first and only its offset is collected; the vector is made from the offsets
        // at the end.
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> offsets;
        for (const GoodsReward& r : rewards) {
            const auto goods = proto::Createproto_goodsResource(fbb, r.type, r.index, r.count);
            offsets.push_back(proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
        }
        return fbb.CreateVector(offsets);
    }

    // Scripts the reply to a finish request. A result of 0 is the one the handlers apply; the
    // failure test passes other codes. Both lists are written even when empty, so the handler
    // meets an empty vector here, not an absent one.
    void answerFinish(const std::string& path, std::uint8_t result, const std::vector<FinishedQuest>& quests,
                      const std::vector<GoodsReward>& rewards = {}) {
        answer("POST", path, [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_finishedQuestProgress> structs;
            // The generated struct takes step, count, index, while FinishedQuest holds index,
            // step, count. All three are numbers, so a swapped order would still compile and only
            // show as wrong quests.
            for (const FinishedQuest& q : quests) structs.emplace_back(q.step, q.count, q.index);
            const auto list = fbb.CreateVectorOfStructs(structs);
            const auto paid = rewardsOf(fbb, rewards);
            return proto::Createproto_finishUserQuestStepsReply(fbb, result, list, paid);
        });
    }

    // Scripts the reply to a progress read. An entry such as {7, 2, 3} sets quest 7 to level 2
    // with a count of 3, and resetTime is the value the daily and weekly reads store as the
    // timer's cool time.
    void answerRead(const std::string& path, const std::vector<proto::proto_questProgress>& quests, int resetTime) {
        answer("GET", path, [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readQuestProgressReplyDirect(fbb, &quests, resetTime);
        });
    }

    // Decodes the body of the recorded request at the given position. The returned reference
    // points into sent, so the next call overwrites what it refers to; finish with one request
    // before asking for another.
    const proto::proto_finishUserQuestSteps& sentFinish(std::size_t at) {
        sent = server.requests().at(at).body;
        return *flatbuffers::GetRoot<proto::proto_finishUserQuestSteps>(sent.data());
    }

    // Keeps the last decoded body alive, since the FlatBuffers root is only a view into these
    // bytes.
    std::string sent;
};

// Both quests start at a count of 5 and both replies say 3. Quest 101 stays at 5, while quest 7
// drops to 3 and moves to level 2, so the protection depends on the quest's index. Quest 999 is
// not in the tables and must be passed over without stopping the read.
TEST_F(QuestMessagesTest, ReadsNeverLowerTheKeptQuestsAndSetTheResetTimerOnly) {
    InfoQuestDaily& kept = addQuest(101, 0);
    InfoQuestDaily& plain = addQuest(7, 0);
    kept.setCount(5);
    plain.setCount(5);
    ContentsTimer& timer = *UserInfo::getInstance().getTimer(1);
    // Total time and use count get values of their own before the read, so a handler that rewrote
    // the whole timer instead of its cool time would be noticed.
    timer.setTotalTime(50);
    timer.setUseCount(2);
    answerRead("/v0/user/dailyQuest/123", {{101, 1, 3}, {7, 2, 3}, {999, 1, 1}}, 3600);
    // The empty list shows that the weekly reset time is stored even when no quest comes with it.
    answerRead("/v0/user/weeklyQuest/123", {}, 86400);

    EXPECT_EQ(handled([](auto done) { Quests::readDailyQuest(done); }), 1);
    EXPECT_EQ(kept.getCount(), 5);
    EXPECT_EQ(plain.getLevel(), 2);
    EXPECT_EQ(plain.getCount(), 3);
    EXPECT_EQ(timer.getCoolTime(), 3600);
    EXPECT_EQ(timer.getTotalTime(), 50);
    EXPECT_EQ(timer.getUseCount(), 2);

    EXPECT_EQ(handled([](auto done) { Quests::readWeeklyQuest(done); }), 1);
    EXPECT_EQ(timer.getCoolTime(), 86400);

    const support::RecordedRequest read = server.requests().at(0);
    EXPECT_EQ(read.method, "GET");
    EXPECT_EQ(read.path, "/v0/user/dailyQuest/123");
    EXPECT_NE(read.query.find("useridx=123"), std::string::npos);
    EXPECT_TRUE(read.body.empty());
}

// Only achievement 1 is never lowered; the achievement read has no reset time to store, and no
// read waits for the main scene.
TEST_F(QuestMessagesTest, TheAchievementReadKeepsOnlyAchievementOneAndLeavesTheResetTimer) {
    QuestTables& tables = GameManager::getInstance().quests();
    std::vector<InfoAchievement*> achievements;
    // Both achievements start alike and get the same reply values, so the different outcome can
    // only come from the index. Index 101, which the daily read protects, is lowered here.
    for (const int index : {1, 101}) {
        auto* achievement = new InfoAchievement();
        achievement->setIdx(index);
        achievement->setCount(5);
        tables.achievementList.adopt(achievement);
        achievements.push_back(achievement);
    }
    ContentsTimer& timer = *UserInfo::getInstance().getTimer(1);
    // The reply below still carries 3600 as a reset time; the timer staying at 600 proves the
    // achievement read does not use it.
    timer.setCoolTime(600);
    sceneUp = false;
    answerRead("/v0/user/achievement/123", {{1, 2, 3}, {101, 2, 3}}, 3600);

    EXPECT_EQ(handled([](auto done) { Quests::readAchievementQuest(done); }), 1);
    EXPECT_EQ(achievements[0]->getCount(), 5);
    EXPECT_EQ(achievements[1]->getCount(), 3);
    EXPECT_EQ(achievements[1]->getLevel(), 2);
    EXPECT_EQ(timer.getCoolTime(), 600);
}

// The weekly finish takes a flag and must send it as single_claim; the daily finish has no such
// parameter and must leave the field out of its message altogether.
TEST_F(QuestMessagesTest, FinishesCarryTheIdsAndTheFlagExceptTheDailyOne) {
    answerFinish("/v1/user/weeklyQuest/finsihUserWeeklyQuest", 0, {});
    answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", 0, {});
    handled([](auto done) { Quests::finishWeeklyQuest({7, 9}, true, done); });
    handled([](auto done) { Quests::finishDailyQuest({7}, done); });

    const proto::proto_finishUserQuestSteps& weekly = sentFinish(0);
    EXPECT_EQ(server.requests().at(0).path, "/v1/user/weeklyQuest/finsihUserWeeklyQuest");
    ASSERT_NE(weekly.header(), nullptr);
    EXPECT_EQ(weekly.header()->user_index(), 123u);
    ASSERT_NE(weekly.quest_indexes(), nullptr);
    EXPECT_EQ(std::vector<unsigned int>(weekly.quest_indexes()->begin(), weekly.quest_indexes()->end()),
              (std::vector<unsigned int>{7, 9}));
    EXPECT_TRUE(weekly.single_claim());

    // Position 2 is the daily finish, as one more request lies between the two. The call is made
    // for its effect on sent, which also ends the use of weekly above.
    sentFinish(2);
    // Looks for the field itself, because the accessor returns false both for an absent flag and
    // for one sent as false.
    EXPECT_FALSE(flatbuffers::GetRoot<flatbuffers::Table>(sent.data())
                     ->CheckField(proto::proto_finishUserQuestSteps::VT_SINGLE_CLAIM));
}

// The reply names a new step, a new count and a reward, so a handler that applied any part of it
// despite the code would change the quest or record a call. Code 30 stays silent, while 20 and 10
// each show their own notice, and all three run the callback once.
TEST_F(QuestMessagesTest, FinishFailuresChangeNothingAndStillCallBack) {
    InfoQuestDaily& quest = addQuest(7, 0);
    quest.setCount(2);
    const struct {
        std::uint8_t code;
        std::vector<std::string> shown;
    } cases[] = {{30, {}}, {20, {"Notice|Too late"}}, {10, {"Notice|Not done"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Only the reports are cleared between cases. The calls are left to add up, since none may
        // appear in any of them.
        reports.clear();
        answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", c.code, {{7, 3, 9}}, {{1, 2, 50}});
        EXPECT_EQ(handled([](auto done) { Quests::finishDailyQuest({7}, done); }), 1);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(quest.getCount(), 2);
        EXPECT_TRUE(calls.empty());
    }
}

// Without the main scene even a successful reply is ignored: the count stays 0 although the reply
// says 9, no reward is applied and the callback does not run. The achievement read, by contrast,
// works without the scene.
TEST_F(QuestMessagesTest, AFinishWithoutTheMainSceneIsDropped) {
    InfoQuestDaily& quest = addQuest(7, 0);
    sceneUp = false;
    answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", 0, {{7, 3, 9}}, {{1, 2, 50}});
    EXPECT_EQ(handled([](auto done) { Quests::finishDailyQuest({7}, done); }), 0);
    EXPECT_EQ(quest.getCount(), 0);
    EXPECT_TRUE(calls.empty());
}

// The daily reply first gives counter quest 1028 a count of 4. Quest 7 moves from its first step
// to 2 and adds 1, and quest 8 adds nothing because of its quest type, which makes 5.
TEST_F(QuestMessagesTest, ClaimedOrdinaryQuestsAdvanceTheirCounterQuest) {
    InfoQuestDaily& counter = addQuest(1028, 0);
    addQuest(7, 0);
    addQuest(8, 0, 1);
    answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", 0, {{1028, 1, 4}, {7, 2, 0}, {8, 2, 0}});
    handled([](auto done) { Quests::finishDailyQuest({1028, 7, 8}, done); });
    EXPECT_EQ(counter.getCount(), 5);

    InfoQuestDaily& weeklyCounter = addQuest(1040, 1);
    InfoQuestDaily& weekly = addQuest(7, 1);
    // Starting at step 2 and ending at 4, the weekly quest adds the 2 steps it gained, not 1 for
    // the claim, so its counter goes from 0 to 2.
    weekly.setLevel(2);
    answerFinish("/v1/user/weeklyQuest/finsihUserWeeklyQuest", 0, {{7, 4, 0}});
    handled([](auto done) { Quests::finishWeeklyQuest({7}, true, done); });
    EXPECT_EQ(weeklyCounter.getCount(), 2);
}

// Every counter starts at 10. The monthly quests gain 3 steps between them but add 2, one for each
// quest, giving 12. The weekly quest going from step 4 to 3 gives 9, and one held at 0 counts as
// being at 1, so reaching 2 gives 11. In the daily case only quest 7 counts, for 11.
TEST_F(QuestMessagesTest, EachTypeAdvancesItsCounterQuestByItsOwnRule) {
    using Finish = void (*)(std::vector<unsigned int>, PacketManager::ReplyCallback);
    const struct {
        const char* what;
        int dailyType;
        int counterQuest;
        const char* path;
        // The finishes differ in their parameters, the daily one having no flag, so each case
        // wraps its own behind one signature. The wrappers capture nothing, which lets them
        // convert to a plain function pointer.
        Finish finish;
        // The claimed quests, each with the step it held.
        std::vector<std::pair<unsigned int, int>> held;
        std::vector<FinishedQuest> reply;
        std::int64_t counterAfter;
    } cases[] = {
        {"monthly: one per claimed quest", 2, 1050, "/v0/user/monthlyQuest/finsihUserMonthlyQuest",
         [](std::vector<unsigned int> ids, PacketManager::ReplyCallback done) {
             Quests::finishMonthlyQuest(std::move(ids), true, std::move(done));
         },
         {{7, 1}, {8, 1}}, {{7, 3, 0}, {8, 2, 0}}, 12},
        {"weekly: a step moved back subtracts", 1, 1040, "/v1/user/weeklyQuest/finsihUserWeeklyQuest",
         [](std::vector<unsigned int> ids, PacketManager::ReplyCallback done) {
             Quests::finishWeeklyQuest(std::move(ids), true, std::move(done));
         },
         {{7, 4}}, {{7, 3, 0}}, 9},
        {"weekly: a step below 1 reads as the first", 1, 1040, "/v1/user/weeklyQuest/finsihUserWeeklyQuest",
         [](std::vector<unsigned int> ids, PacketManager::ReplyCallback done) {
             Quests::finishWeeklyQuest(std::move(ids), true, std::move(done));
         },
         {{8, 0}}, {{8, 2, 0}}, 11},
        {"daily: a quest the tables lack adds nothing", 0, 1028, "/v1/user/dailyQuest/finishUserDailyQuest",
         [](std::vector<unsigned int> ids, PacketManager::ReplyCallback done) {
             Quests::finishDailyQuest(std::move(ids), std::move(done));
         },
         {{7, 1}}, {{99, 2, 0}, {7, 2, 0}}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the tables and two of them use counter 1040, so an existing counter is
        // looked up and reused rather than added a second time.
        InfoQuestDaily* held = GameManager::getInstance().quests().GetQuestDaily(
            c.counterQuest, static_cast<TODO_QUEST_DAILY_TYPE>(c.dailyType));
        InfoQuestDaily& counter = held != nullptr ? *held : addQuest(c.counterQuest, c.dailyType);
        counter.setCount(10);
        std::vector<unsigned int> ids;
        for (const auto& [index, step] : c.held) {
            // Claimed quests are added without a lookup, so no two cases may hold the same index
            // for the same daily type. That is why the second weekly case claims quest 8 and not
            // 7.
            addQuest(static_cast<int>(index), c.dailyType).setLevel(step);
            ids.push_back(index);
        }
        answerFinish(c.path, 0, c.reply);
        handled([&c, &ids](auto done) { c.finish(ids, done); });
        EXPECT_EQ(counter.getCount(), c.counterAfter);
    }
}

// The number of claimed ids picks the display, not the number of rewards: the same three rewards
// go to the toast for one id and to the popup for three. Rewards are applied in reply order, while
// the toast lists them here from the highest index to the lowest, 3, 2, 1.
TEST_F(QuestMessagesTest, RewardsGoToTheToastForOneIdAndToTheHudPopupForMore) {
    const std::vector<GoodsReward> rewards = {{1, 3, 10}, {1, 1, 20}, {1, 2, 30}};
    answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", 0, {}, rewards);
    handled([](auto done) { Quests::finishDailyQuest({7}, done); });
    EXPECT_EQ(calls, (std::vector<std::string>{"addReward 1 3 10", "addReward 1 1 20", "addReward 1 2 30",
                                               "rewardToast Rewards (1,3,10) (1,2,30) (1,1,20)"}));

    calls.clear();
    // With several ids each reward is applied and then passed to the popup before the next one is
    // touched; the popup itself opens once, after the last.
    handled([](auto done) { Quests::finishDailyQuest({7, 8, 9}, done); });
    EXPECT_EQ(calls, (std::vector<std::string>{"addReward 1 3 10", "popupReward 1 3 10", "addReward 1 1 20",
                                               "popupReward 1 1 20", "addReward 1 2 30", "popupReward 1 2 30",
                                               "rewardPopup Received|Collected"}));

    // The monthly finish always shows the toast.
    calls.clear();
    answerFinish("/v0/user/monthlyQuest/finsihUserMonthlyQuest", 0, {}, {{1, 2, 5}});
    handled([](auto done) { Quests::finishMonthlyQuest({7, 8, 9}, false, done); });
    EXPECT_EQ(calls, (std::vector<std::string>{"addReward 1 2 5", "rewardToast Rewards (1,2,5)"}));
}

// In the first case 5 and 7 of index 2 become one entry of 12 under kind 1, the kind that came
// first. No pass runs there, so both rewards of kind 18 fall together into a single (0,0,0) entry.
// In the second case the season pass is on, and 4 points plus 2 of the same index show as
// (18,1,6).
TEST_F(QuestMessagesTest, TheToastFoldsRewardsOfOneIndexUnderTheFirstKindAndPassPointsOfPassesThatAreOff) {
    const struct {
        int passType;
        std::vector<int> runningEvents;
        std::vector<GoodsReward> rewards;
        std::string toast;
    } cases[] = {
        // Index 2 twice, of two kinds: one icon of the first kind with both counts.
        {0, {}, {{1, 2, 5}, {3, 2, 7}, {18, 1, 4}, {18, 2, 6}}, "rewardToast Rewards (1,2,12) (0,0,0)"},
        // The season pass on: its points keep index 1, and a later reward of index 1 adds to them.
        {1, {}, {{18, 1, 4}, {3, 1, 2}, {3, 3, 1}}, "rewardToast Rewards (3,3,1) (18,1,6)"},
        // Each event pass shows only its own points: event 56 those of index 2, event 60 those of 3.
        {0, {56}, {{18, 2, 6}, {18, 3, 7}}, "rewardToast Rewards (18,2,6) (0,0,0)"},
        {0, {60}, {{18, 2, 6}, {18, 3, 7}}, "rewardToast Rewards (18,3,7) (0,0,0)"},
    };
    UserInfo& user = UserInfo::getInstance();
    // The pass type lives in the shared player, so it is remembered here and put back after the
    // loop for the tests that follow.
    const auto passType = user.getPassType();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        calls.clear();
        // Drops the events of the previous case, which would otherwise leave its pass running and
        // let its points through.
        user.clearEvents();
        for (const int type : c.runningEvents) user.addEvent(type, type, false, 50);
        user.setPassType(static_cast<std::uint8_t>(c.passType));
        answerFinish("/v1/user/dailyQuest/finishUserDailyQuest", 0, {}, c.rewards);
        handled([](auto done) { Quests::finishDailyQuest({7}, done); });
        // The expected calls come from the case's own rewards, including the pass points the toast
        // leaves out: folding changes only what is shown, not what is given.
        std::vector<std::string> expected;
        // Every reward is still applied with its own kind.
        for (const GoodsReward& r : c.rewards)
            expected.push_back("addReward " + std::to_string(r.type) + " " + std::to_string(r.index) + " " +
                               std::to_string(r.count));
        expected.push_back(c.toast);
        EXPECT_EQ(calls, expected);
    }
    user.clearEvents();
    user.setPassType(passType);
}

// For this reply 0 means no result and is reported with its code, whereas the finish replies use 0
// for success. The callback still runs once.
TEST_F(QuestMessagesTest, AnUpdateWithoutAResultShowsTheCodeToastAndCallsBack) {
    answer("POST", "/v0/user/dailyQuest/updateUserDailyQuest", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserDailyQuestReply(fbb, 0);
    });
    EXPECT_EQ(handled([](auto done) { Quests::updateDailyQuest(1036, done); }), 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"|Error 0"}));
    const std::string body = server.requests().at(0).body;
    const auto* sentUpdate = flatbuffers::GetRoot<proto::proto_updateUserDailyQuest>(body.data());
    EXPECT_EQ(sentUpdate->quest_type(), 1036);
}

// The first finish applies the new level and shows a toast, with no entries as no rewards came.
// With the tab shown, the same reply also redraws the list and then the alarms, both before the
// toast.
TEST_F(QuestMessagesTest, AnAchievementFinishRedrawsTheMissionTabOnlyWhileItShows) {
    auto* achievement = new InfoAchievement();
    achievement->setIdx(4);
    GameManager::getInstance().quests().achievementList.adopt(achievement);
    answerFinish("/v3/user/achievement/finishUserAchievement", 0, {{4, 2, 8}});
    handled([](auto done) { Quests::finishAchievementQuest({4}, true, done); });
    EXPECT_EQ(achievement->getLevel(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewardToast Rewards"}));

    calls.clear();
    missionTabShown = true;
    handled([](auto done) { Quests::finishAchievementQuest({4}, true, done); });
    EXPECT_EQ(calls, (std::vector<std::string>{"drawAchieveList", "missionAlarms", "rewardToast Rewards"}));

    // An achievement the tables lack is skipped, and so is its redraw.
    calls.clear();
    // The tab still counts as shown, so quest 4 must bring one redraw and 99 none.
    answerFinish("/v3/user/achievement/finishUserAchievement", 0, {{4, 3, 9}, {99, 1, 1}});
    handled([](auto done) { Quests::finishAchievementQuest({4, 99}, true, done); });
    EXPECT_EQ(achievement->getLevel(), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "drawAchieveList"), 1);
}

}  // namespace
