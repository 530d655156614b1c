// The bingo and tile-digging boards against the local game server: the bingo's rolls, their free
// and paid prices, the confirm and the line claims, and the digging rules the server keeps (keys,
// box rewards, the goblin's buffs and the next stage only after the boss).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "event_reward_generated.h"
#include "zuvuvor_tribe_generated.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "gem_purse.h"
#include "quest_progress.h"
#include "server_clock.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

using Rewards = PacketManager::EventRewards;
using Contents = PacketManager::ZuvuvorTribe;

class BingoIndianaServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_611", "No gems"}, {"common_1161", "Over"},
                                   {"common_1488", "No keys"}, {"common_1017", "Notice"}});
        sample.addFile("setting.json", R"([{"idx": "bingo_respawn_count", "value": 1}, {"idx": "bingo_respawn_gem", "value": 100},
            {"idx": "bingo_respawn_increment", "value": 50}, {"idx": "indiana_object_count", "value": 2}])");
        sample.addFile("event_quest.json", R"([
            {"eventidx": 51, "idx": 5101, "category_idx": 1, "quest_title": "t", "quest_count": 1},
            {"eventidx": 51, "idx": 5111, "category_idx": 2, "quest_title": "t", "quest_count": 5},
            {"eventidx": 51, "idx": 5112, "category_idx": 2, "quest_title": "t", "quest_count": 3}])");
        sample.addFile("event_indiana_main.json", R"([{"stage_idx": 1, "key_num": 3}, {"stage_idx": 2, "key_num": 4}])");
        sample.addFile("event_indiana_random.json", R"([
            {"stage_idx": 1, "idx": 1, "num": 14, "f_type": 4, "f_idx": 0, "reward1_type": 2, "reward1_idx": 0, "reward1_count": 70},
            {"stage_idx": 1, "idx": 1, "num": 8, "f_type": 3, "f_idx": 0},
            {"stage_idx": 1, "idx": 1, "num": 18, "f_type": 7, "f_idx": 0},
            {"stage_idx": 1, "idx": 1, "num": 0, "f_type": 2, "f_idx": 0}])");
        sample.addFile("event_indiana_buff.json", R"([{"buff_idx": 9, "buff_val": 0.2, "buff_prob": 1}])");
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(51);
        quest->setIdx(5111);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        for (int stage : {1, 2}) {
            auto* row = new InfoIndianaMain();
            row->setStageIdx(stage);
            row->setKeyNum(stage + 2);
            GameManager::getInstance().eventBattles().indianaMainList.adopt(row);
        }
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setBingoBoadType(0);
        user.setBingoSelectIdx(0);
        user.setBingoRewardAble(false);
        user.setBingoLeftTime(0.0);
        user.clearIndianaBuffList();
        user.clearIndianaDiedList();
        user.setIndianaStageIdx(0);
        user.setIndianaKeyCount(0);
        user.setIndianaGoblinCount(0);
        for (int tile = 0; tile < UserInfo::kIndianaTiles; ++tile) {
            user.setIndianaTileClosed(tile, false);
            user.setIndianaTileOpened(tile, false);
            user.setIndianaTileUnlocked(tile, false);
            user.setIndianaTileCleared(tile, false);
        }
        MessageServerFixture::TearDown();
    }
    std::uint32_t storedGems() {
        std::unique_ptr<PlayerStore> store = openStore();
        return store ? GemPurse::held(*store, kUser).value_or(0) : 0;
    }
    int finish(int tile, int kind) {
        int result = -1;
        answered([tile, kind, &result](auto done) {
            Contents::finishIndianaTile(tile, kind, {}, [done, &result](const char* reply) {
                result = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_indianaEventReply>(reply)->value();
                done(reply);
            });
        });
        return result;
    }
};

TEST_F(BingoIndianaServerTest, RollsPastTheFreeOnesCostGemsAndTheConfirmedCellStartsItsMission) {
    seedPlayer(0, 170);
    start();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_TRUE(answered([](auto done) { Rewards::readEventBingo(done); }));
    EXPECT_EQ(user.getBingoBoadType(), 1);
    // The first roll and one reroll are free; the one made at roll count 2 costs 150, the next 200,
    // more than is left.
    for (int roll = 0; roll < 4; ++roll) ASSERT_TRUE(answered([](auto done) { Rewards::rollBingo(done); }));
    EXPECT_EQ(user.getBingoBoadType(), 2);
    EXPECT_EQ(storedGems(), 20u);
    EXPECT_EQ(user.getGoods(2), 20u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("No gems"), std::string::npos) << reports[0];
    EXPECT_NE(user.getBingoSelectIdx(), 0);

    // A cell of 0 names none and is refused; the rolled one starts the mission.
    ASSERT_TRUE(answered([](auto done) { Rewards::selectBingo(0, done); }));
    EXPECT_EQ(user.getBingoBoadType(), 2);
    int cell = 0;
    ASSERT_TRUE(answered([&cell](auto done) {
        Rewards::readEventBingo([&cell, done](const char* reply) {
            cell = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_readBingoGameEventReply>(reply)
                       ->bingo_info()
                       ->select_idx();
            done(reply);
        });
    }));
    ASSERT_GE(cell, 1);
    ASSERT_TRUE(answered([cell](auto done) { Rewards::selectBingo(cell, done); }));
    EXPECT_EQ(user.getBingoBoadType(), 3);
    // No line is complete: the claim is refused.
    ASSERT_TRUE(answered([](auto done) { Rewards::rewardBingo(5101, done); }));
    EXPECT_EQ(reports.back(), "|Over");
    EXPECT_FALSE(user.getBingoRewardAble());
}

// The round whose mission reaches its goal waits until the next UTC day by the server's clock; the
// board reports the seconds left, and the first read after them opens the next round.
TEST_F(BingoIndianaServerTest, ACompletedRoundWaitsUntilTheNextDayThenOpensTheNext) {
    std::int64_t now = 20000 * server_clock::kDaySeconds + 23 * 3600;
    clock = [&now] { return now; };
    seedPlayer(0, 0);
    start();
    UserInfo& user = UserInfo::getInstance();
    const auto read = [this] { ASSERT_TRUE(answered([](auto done) { Rewards::readEventBingo(done); })); };
    int cell = 0;
    ASSERT_TRUE(answered([&cell](auto done) {
        Rewards::rollBingo([&cell, done](const char* reply) {
            cell = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_randomRollingBingoGameEventReply>(reply)
                       ->bingo_info()
                       ->select_idx();
            done(reply);
        });
    }));
    ASSERT_GE(cell, 1);
    ASSERT_TRUE(answered([cell](auto done) { Rewards::selectBingo(cell, done); }));
    read();
    EXPECT_EQ(user.getBingoBoadType(), 3);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(quest_progress::addCount(*store, kUser, quest_progress::kAchievementFamily,
                                             quest_progress::kKillAchievement, 5));
    }
    read();
    EXPECT_EQ(user.getBingoBoadType(), 4);
    EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 3600.0);
    now += 3599;
    read();
    EXPECT_EQ(user.getBingoBoadType(), 4);
    EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 1.0);
    // Rolling while the round waits is refused.
    ASSERT_TRUE(answered([](auto done) { Rewards::rollBingo(done); }));
    EXPECT_EQ(user.getBingoBoadType(), 4);
    now += 1;
    read();
    EXPECT_EQ(user.getBingoBoadType(), 1);
    EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 0.0);
}

TEST_F(BingoIndianaServerTest, TheBoardKeepsItsDiggingRulesPerPlayer) {
    seedPlayer(0, 0);
    start();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_TRUE(answered([](auto done) { Contents::readIndianaInfo(done); }));
    EXPECT_EQ(user.getIndianaKeyCount(), 3);
    EXPECT_TRUE(user.getIndianaTileCleared(12));
    EXPECT_EQ(user.getIndianaGoblinCount(), 2);
    EXPECT_TRUE(user.getIndianaTileUnlocked(17));

    // The box is dug with a key, then pays its row once.
    EXPECT_EQ(finish(14, 0), 127);
    EXPECT_EQ(user.getIndianaKeyCount(), 2);
    EXPECT_EQ(finish(14, 1), 127);
    EXPECT_TRUE(user.getIndianaTileCleared(13));
    EXPECT_EQ(finish(14, 1), 2);
    // The goblin beside a done tile hands out a buff and counts down.
    EXPECT_EQ(finish(18, 1), 127);
    EXPECT_EQ(user.getIndianaBuffList().size(), 1u);
    EXPECT_EQ(user.getIndianaGoblinCount(), 1);
    // The next stage waits for the boss.
    EXPECT_EQ(finish(8, 2), 2);
    EXPECT_EQ(finish(8, 0), 127);
    EXPECT_EQ(finish(8, 1), 127);
    EXPECT_EQ(finish(9, 0), 127);
    EXPECT_EQ(user.getIndianaKeyCount(), 0);
    EXPECT_EQ(finish(3, 0), 20);
    EXPECT_EQ(finish(8, 2), 127);
    EXPECT_EQ(user.getIndianaStageIdx(), 2);
    EXPECT_EQ(user.getIndianaKeyCount(), 4);
    // The new stage starts without buffs; a shorter list in a finish keeps the held one, a read
    // takes the server's.
    ASSERT_TRUE(answered([](auto done) { Contents::readIndianaInfo(done); }));
    EXPECT_TRUE(user.getIndianaBuffList().empty());
    EXPECT_TRUE(user.getIndianaTileCleared(12));
    EXPECT_FALSE(user.getIndianaTileUnlocked(13));
}

}  // namespace
