/*
 * Sends the event game messages for the vote, hand game, draw board, rankings, raid and town tree
 * to the local server. Starting amounts are written straight into the player store before start(),
 * and into UserInfo where the client must agree. The tests then compare the client's state, the
 * values given to callbacks and the recorded reports. Where it matters that a request reached the
 * server, the server log is counted last, after all messages are sent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "event_store.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager_event_games.h"
#include "server/message_server_fixture.h"

namespace {

using EventGames = PacketManager::EventGames;

// Adds what the event games need to the base fixture: texts, an alert recorder and the two items
// that the games spend.
class EventGameServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The name under item_name_413 fills the %s of "Need %s", which is how a vote without the
        // item comes to read "Need Ballot".
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1609", "Voted"},
                                   {"common_178", "Need %s"},
                                   {"common_994", "Alert"},
                                   {"common_860", "Unlucky rank %d"},
                                   {"common_2452", "Raid rank %d"},
                                   {"common_988", "No coin"},
                                   {"common_1822", "No coin to play"},
                                   {"common_1136", "Opened before"},
                                   {"item_name_413", "Ballot"}});
        // Alerts go into the same list as the plain reports, so one comparison covers both. An
        // alert has its title before the bar, as in "Alert|Raid rank 1".
        PacketManager::screens().alert = [this](const std::string& title, const std::string& text) {
            reports.push_back(title + "|" + text);
        };
        // The items are registered in the client's table with name keys built from their index, so
        // that messages can name them.
        for (int index : {EventGames::kVoteItem, EventGames::kGameCoinItem}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            item->setNameKey("item_name_" + std::to_string(index));
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
    }
    void TearDown() override {
        event_contents::resetPlayerValues();
        // One test raises this global limit to 20, so it is put back to 0 for the tests that
        // follow.
        GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, 0.0f);
        MessageServerFixture::TearDown();
    }
    // Gives the player an item on both sides, the server's store and the client's UserInfo, so
    // that they agree before the first message. A failed ASSERT here leaves just this helper, and
    // the calling test runs on.
    void holdItem(std::int32_t item, std::int64_t count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(CollectionStore(*store).setItem(kUser, {3, item, static_cast<std::int32_t>(count)}));
        UserInfo::getInstance().setItem(item, static_cast<std::uint32_t>(count));
    }
    // Reads the client's count, which changes when a reply is applied, and not the count in the
    // store.
    static std::uint32_t held(int item) { return UserInfo::getInstance().getItemCount(item); }
};

TEST_F(EventGameServerTest, AVoteSpendsTheVoteItemUntilNoneIsLeft) {
    holdItem(EventGames::kVoteItem, 1);
    start();
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventVote(done); }));
    EXPECT_EQ(UserInfo::getInstance().getEventVoteIndex(), 1);
    ASSERT_TRUE(answered([](auto done) { EventGames::updateEventVote(2, 0, done); }));
    EXPECT_EQ(held(EventGames::kVoteItem), 0u);
    // The same vote again with no ballot left. It is still sent, as the two POST lines in the log
    // show.
    ASSERT_TRUE(answered([](auto done) { EventGames::updateEventVote(2, 0, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Voted", "|Need Ballot"}));
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventVote(done); }));
    // One vote counted after two requests: the refused one left no trace.
    EXPECT_EQ(UserInfo::getInstance().getEventVoteValueA(1), 1);

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/event/updateVoteEvent"), 2u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/event/readVoteEventInfo/123"), 2u);
}

TEST_F(EventGameServerTest, TheHandGameAndTheDrawBoardSpendTheGameCoin) {
    holdItem(EventGames::kGameCoinItem, 2);
    start();
    // Empty until the callback runs, so a callback that never came cannot pass for a false result.
    std::optional<std::pair<bool, double>> coin;
    ASSERT_TRUE(answered([&coin](auto done) {
        EventGames::updateEventHand([&coin, done](bool ok, double value) {
            coin = {ok, value};
            // This callback gets values already taken from the reply, so there are no bytes to
            // pass on. Calling done with null still tells answered() that the message has ended.
            done(nullptr);
        });
    }));
    // Of the two coins one is put into the hand game, and the message reports the one that
    // remains.
    EXPECT_EQ(coin, (std::pair<bool, double>{true, 1.0}));
    EXPECT_EQ(held(EventGames::kGameCoinItem), 1u);
    ASSERT_TRUE(answered([](auto done) { EventGames::resultEventHand(EventGames::HandGameType::ROCK, done); }));
    EXPECT_TRUE(reports.empty());

    std::vector<std::vector<int>> draws;
    // Slot 17 takes the last coin. Its repeat is refused as opened, although no coin is left
    // either, so that check comes ahead of the coin check. Slot 18 is new and is refused for the
    // missing coin.
    for (const int slot : {17, 17, 18}) {
        ASSERT_TRUE(answered([&draws, slot](auto done) {
            EventGames::resultEventDraw(slot, [&draws, done](bool ok, int grand, int value, int type, int idx, int count) {
                draws.push_back({ok ? 1 : 0, grand, value, type, idx, count});
                done(nullptr);
            });
        }));
    }
    // The columns are ok, grand, value, type, idx and count. A refused draw arrives with zeros and
    // with -1 for idx and count.
    EXPECT_EQ(draws, (std::vector<std::vector<int>>{{1, 0, 17, 0, -1, -1}, {0, 0, 0, 0, -1, -1}, {0, 0, 0, 0, -1, -1}}));
    EXPECT_EQ(held(EventGames::kGameCoinItem), 0u);
    EXPECT_EQ(reports, (std::vector<std::string>{"|Opened before", "|No coin"}));

    std::vector<std::uint32_t> opened;
    ASSERT_TRUE(answered([&opened](auto done) {
        EventGames::readEventDraw([&opened, done](bool, double, std::vector<std::uint32_t> slots) {
            opened = slots;
            done(nullptr);
        });
    }));
    // Slot 18 is missing here, so the refused draw did not open it on the server.
    EXPECT_EQ(opened, (std::vector<std::uint32_t>{17}));
    const std::vector<std::string> lines = stoppedLog();
    // Both requests for slot 17 reached the server.
    EXPECT_EQ(countOf(lines, "GET /v0/user/event/updateUserDrawGame/123/17"), 2u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/event/updateUserHandGameCoin/123"), 1u);
}

TEST_F(EventGameServerTest, RankingRewardsAreGivenOnceAndTheTreeCountComesFromTheStore) {
    {
        // The inner block closes the store before the server starts.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Stored above the limit of 20 set below, so the count that reaches the client shows
        // whether it is capped.
        ASSERT_TRUE(EventStore(*store).setValue(kUser, "tree_count", 25));
    }
    GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, 20.0f);
    start();
    // Both rewards are asked for in two rounds. One alert and one mail alarm each means that the
    // second round gave nothing.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(answered([](auto done) { EventGames::rewardEventUnLucky(done); }));
        ASSERT_TRUE(answered([](auto done) { EventGames::getRankRewardEventRaid(done); }));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"Alert|Unlucky rank 1", "Alert|Raid rank 1"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"mailAlarm", "mailAlarm"}));
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventTouch(done); }));
    // The stored 25 is cut to the limit of 20.
    EXPECT_EQ(UserInfo::getInstance().getTreeCount(), 20);
}

// Eleven messages are sent just to see that each is answered. Six of them are then looked up in
// the log by their exact method and path.
TEST_F(EventGameServerTest, TheBoardAndRaidMessagesAreAnswered) {
    start();
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventMarble(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::updateEventMarble(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::vacationEventMarble(4, done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventHand(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::historyEventVote(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::rewardEventVote(done); }));
    ASSERT_TRUE(answered([](auto done) {
        // This message's callback has two extra numbers, so a small lambda drops them and passes
        // the reply on.
        EventGames::rewardEventHand(1, 2, [done](const char* reply, int, int) { done(reply); });
    }));
    ASSERT_TRUE(answered([](auto done) { EventGames::readEventRaid(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::updateEventRaid(3, done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::getRewardEventRaid(done); }));
    ASSERT_TRUE(answered([](auto done) { EventGames::readRankEventRaid(done); }));
    const std::vector<std::string> lines = stoppedLog();
    // Arguments show up in the paths: the 4 given to vacationEventMarble ends the freeZubBoardGame
    // line. The path is added to the check so that a failure names the route.
    for (const char* path : {"GET /v0/user/event/executeZubBoardGame/123/0/0", "GET /v0/user/event/freeZubBoardGame/123/4",
                             "GET /v1/user/event/readUserHandGameInfo/123", "POST /v0/user/event/rewarUserHandGame",
                             "POST /v2/user/event/updateEventBossRaid", "GET /v0/user/event/voteEventReward/123"})
        EXPECT_EQ(countOf(lines, path), 1u) << path;
}

TEST_F(EventGameServerTest, TheTownTreeGivesGoldForEachTouchUntilItsLimitThenRefuses) {
    sample.addFile("setting.json", R"([{"idx": "event_tree_reward_limit", "value": 20}])");
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Starting at 18 with a limit of 20 leaves room for exactly two paid touches.
        ASSERT_TRUE(EventStore(*store).setValue(kUser, "tree_count", 18));
    }
    start();
    std::vector<std::string> touches;
    for (int touch = 0; touch < 3; ++touch) {
        ASSERT_TRUE(answered([&touches](auto done) {
            // The first callback takes a result and its rewards, the second runs without them.
            // Both must call done, or answered() would not learn that the message ended. The
            // second adds no entry, so the comparison of touches would fail.
            EventGames::touchChristmasTree(
                [&touches, done](int result, const std::vector<StructReward>& rewards) {
                    std::string seen = std::to_string(result);
                    for (const StructReward& reward : rewards)
                        seen += " " + std::to_string(reward.type) + "/" + std::to_string(reward.index) + "/" +
                                std::to_string(reward.count);
                    touches.push_back(seen);
                    done(nullptr);
                },
                [done] { done(nullptr); });
        }));
    }
    // Each entry is the result code, then type/index/count for each reward. Touches 19 and 20 pay
    // 1/1/100, and the next one gets 129 with no reward.
    EXPECT_EQ(touches, (std::vector<std::string>{"127 1/1/100", "127 1/1/100", "129"}));
    // The temporary store lives until the end of this whole expression, long enough for EventStore
    // to read through it. The refused touch did not raise the count past 20.
    EXPECT_EQ(EventStore(*openStore()).value(kUser, "tree_count"), 20);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/event/getChristmasTreeEventItemList/123"), 3u);
}

}  // namespace
