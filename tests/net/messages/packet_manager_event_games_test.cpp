/*
 * Sends each event game message to a test server with prepared replies and checks what the reply
 * brings about. A test registers a reply with answer, sends the message through handled, which
 * yields how often the callback ran, and then looks at the player values in UserInfo, the texts in
 * reports, the screen effects in calls and the recorded requests. Where a reply carries a result,
 * 127 takes the success path and other codes pick a text or change nothing. The table tests run
 * their rows on one fixture object, so a row first clears or re-marks what an earlier row left
 * behind.
 */
#include "net/messages/packet_manager_event_games.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "event_games_generated.h"
#include "event_generated.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/message_reply_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventGames = PacketManager::EventGames;

// The item indices the server's vote and coin games count on, written out so that a changed
// constant in the code shows here.
constexpr int kBallot = 413;
constexpr int kGameCoin = 416;

// Adds what the game messages need on top of the shared reply fixture: texts, item records, a mail
// alarm hook and builders for the replies that several tests use.
class EventGameMessagesTest : public MessageReplyFixture {
protected:
    // Number of requests recorded before the row under test. A row sets it before sending, so that
    // sentSince and pathsSince leave out the requests of earlier rows.
    std::size_t mark = 0;

    void SetUp() override {
        MessageReplyFixture::SetUp();
        // Each key has a text of its own, so a message that picks the wrong key shows up as a
        // wrong report. Reports read as title, bar, text: a toast has an empty title, as in
        // "|Voted", and an alert has one, as in "Alert|Raid rank 3".
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1609", "Voted"},
                                   {"common_1608", "Vote over"},
                                   {"common_1398", "Vote failed"},
                                   {"common_178", "Need %s"},
                                   {"common_994", "Alert"},
                                   {"common_860", "Unlucky rank %d"},
                                   {"common_2452", "Raid rank %d"},
                                   {"common_1154", "Failed"},
                                   {"common_988", "No coin"},
                                   {"common_1822", "No coin to play"},
                                   {"common_1136", "Opened before"},
                                   {"item_name_413", "Ballot"}});
        // The refusal with code 6 puts the ballot's name into "Need %s", which takes an item
        // record whose name key leads to "Ballot". The coin's name appears in no expected text, so
        // its key has no entry in the table. The records are handed to the item list and are not
        // deleted here.
        for (int index : {kBallot, kGameCoin}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            item->setNameKey("item_name_" + std::to_string(index));
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
        // Records the mail alarm in the same list as the other screen effects, so a test can check
        // its place among them. The hook holds this and must not be called once the test object is
        // gone.
        PacketManager::screens().setMailAlarm = [this](bool on) { calls.push_back(on ? "mailAlarm" : "mailOff"); };
    }
    // UserInfo and GameManager are single instances that outlive a test, so votes and the tree
    // limit set here would otherwise leak into the next one. The limit goes back to 0 and the
    // shared teardown runs last.
    void TearDown() override {
        event_contents::resetPlayerValues();
        GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, 0.0f);
        MessageReplyFixture::TearDown();
    }

    // Registers a reply that holds nothing but a result. It serves the messages for which a test
    // needs only the code, or only the fact that a reply came.
    void answerResult(const std::string& method, const std::string& path, std::int32_t result) {
        answer(method, path, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_eventGameResultReply(fbb, result);
        });
    }
    // The unlucky and the raid ranking reward read the same reply table, a result and a rank, so
    // one builder serves both paths.
    void answerRanking(const std::string& path, std::int32_t result, std::int32_t rank) {
        answer("GET", path, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_eventRankingRewardReply(fbb, result, rank);
        });
    }
    // After the index come three groups of two values and a flag. The values 1 to 6 all differ, so
    // a swap of A and B or of two groups is noticed: group 1 must give A 3, B 4 and false.
    void answerVote(std::int32_t voteIndex) {
        answer("GET", "/v0/user/event/readVoteEventInfo/123", [voteIndex](flatbuffers::FlatBufferBuilder& fbb) {
            const auto info =
                proto::Createproto_voteEventInfo(fbb, voteIndex, 1, 2, true, 3, 4, false, 5, 6, true);
            return proto::Createproto_readVoteEventInfoReply(fbb, info);
        });
    }
    // Reads the count afresh from the player on each call, so it shows what the last handled reply
    // left.
    static std::uint32_t held(int item) { return UserInfo::getInstance().getItemCount(item); }
    // The requests of the messages under test since the mark, without the fixture's settling ones.
    std::vector<support::RecordedRequest> sentSince(std::size_t from) const {
        return event_contents::sentSince(server, from);
    }
    // Joins method and path with a blank and keeps the sending order, so that a row can list its
    // expected requests as plain strings such as "POST /v0/user/event/updateVoteEvent".
    std::vector<std::string> pathsSince(std::size_t from) const {
        std::vector<std::string> sent;
        for (const support::RecordedRequest& request : sentSince(from)) sent.push_back(request.method + " " + request.path);
        return sent;
    }
};

// The read has to come first. updateEventVote is given only the choices 2 and 3, so the index 4 in
// its body can come only from the value that readEventVote stored.
TEST_F(EventGameMessagesTest, TheVoteReadIsKeptAndItsIndexTravelsWithTheVote) {
    answerVote(4);
    EXPECT_EQ(handled([](auto done) { EventGames::readEventVote(done); }), 1);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getEventVoteIndex(), 4);
    // The values are listed group by group as A, B, which is the order in which answerVote wrote
    // them, so the expected list is simply 1 to 6.
    EXPECT_EQ((std::vector<int>{user.getEventVoteValueA(0), user.getEventVoteValueB(0), user.getEventVoteValueA(1),
                                user.getEventVoteValueB(1), user.getEventVoteValueA(2), user.getEventVoteValueB(2)}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ((std::vector<bool>{user.getEventVoteFlag(0), user.getEventVoteFlag(1), user.getEventVoteFlag(2)}),
              (std::vector<bool>{true, false, true}));

    answerResult("POST", "/v0/user/event/updateVoteEvent", 127);
    handled([](auto done) { EventGames::updateEventVote(2, 3, done); });
    // With the settling requests left out, entry 0 is the read and entry 1 is the vote. GetRoot
    // reads the buffer in place and copies nothing, so body has to live as long as sent is used.
    const std::string body = sentSince(0).at(1).body;
    const auto* sent = flatbuffers::GetRoot<proto::proto_updateUserVoteEvent>(body.data());
    EXPECT_EQ(sent->vote_index(), 4u);
    EXPECT_EQ(sent->first(), 2u);
    EXPECT_EQ(sent->second(), 3u);
    // An assertion rather than an expectation, because the next line goes through the pointer and
    // would crash the whole run on a body without a header.
    ASSERT_NE(sent->header(), nullptr);
    EXPECT_EQ(sent->header()->user_index(), kUser);

    // A read without its table forgets the vote.
    answer("GET", "/v0/user/event/readVoteEventInfo/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readVoteEventInfoReply(fbb); });
    handled([](auto done) { EventGames::readEventVote(done); });
    // The first read left 4, true and 6 in these three places, so the zeros and the false show
    // that the read cleared them and not that they were never set.
    EXPECT_EQ(user.getEventVoteIndex(), 0);
    EXPECT_FALSE(user.getEventVoteFlag(0));
    EXPECT_EQ(user.getEventVoteValueB(2), 0);
}

// The vote's result decides the toast, whether a ballot is spent, and whether a second message,
// the claim of the vote reward, follows on its own.
TEST_F(EventGameMessagesTest, VoteRepliesToastSpendTheItemAndClaimOnceTheVoteIsOver) {
    // Code 127 spends one ballot, 2 becoming 1, but a count of 0 stays 0; a plain subtraction on
    // the unsigned count would wrap to 4294967295. The other codes leave both ballots, and only 52
    // adds the GET of the claim after the POST of the vote.
    const struct {
        std::int32_t result;
        std::uint32_t heldBefore;
        std::uint32_t heldAfter;
        std::vector<std::string> shown;
        std::vector<std::string> sent;
    } cases[] = {
        {127, 2, 1, {"|Voted"}, {"POST /v0/user/event/updateVoteEvent"}},
        {127, 0, 0, {"|Voted"}, {"POST /v0/user/event/updateVoteEvent"}},
        {6, 2, 2, {"|Need Ballot"}, {"POST /v0/user/event/updateVoteEvent"}},
        {52, 2, 2, {"|Vote over"},
         {"POST /v0/user/event/updateVoteEvent", "GET /v0/user/event/voteEventReward/123"}},
        {9, 2, 2, {"|Vote failed"}, {"POST /v0/user/event/updateVoteEvent"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Taken after the earlier rows have finished and before this row sends, so the path
        // comparison below sees the requests of this row alone.
        mark = server.requestCount();
        reports.clear();
        calls.clear();
        UserInfo::getInstance().setItem(kBallot, c.heldBefore);
        answerResult("POST", "/v0/user/event/updateVoteEvent", c.result);
        // Registered for each row although only code 52 should ask for it. A claim sent by another
        // row would be answered with 127 and show up both as an extra path and as a mail alarm.
        answerResult("GET", "/v0/user/event/voteEventReward/123", 127);
        std::vector<std::string> replies;
        // The inner callback notes whether it got a reply and then passes it to done, which is
        // what handled counts. The vector therefore shows the kind of reply, and the returned 1
        // shows a single call.
        EXPECT_EQ(handled([&replies](auto done) {
                      EventGames::updateEventVote(1, 1, [&replies, done](const char* reply) {
                          replies.push_back(reply == nullptr ? "null" : "reply");
                          done(reply);
                      });
                  }),
                  1);
        // The claim the code 52 sends is answered before the settle request.
        handled([](auto done) { done(nullptr); });
        // Refusals hand over their reply too, so no row sees a null. It is compared after the
        // claim has been answered, which shows that the claim does not run the vote's callback a
        // second time.
        EXPECT_EQ(replies, std::vector<std::string>{"reply"});
        EXPECT_EQ(held(kBallot), c.heldAfter);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(pathsSince(mark), c.sent);
        // The vote itself does not light the mail alarm. It comes from the claim, which is
        // answered with 127, so only the row with code 52 expects it.
        EXPECT_EQ(calls, c.result == 52 ? std::vector<std::string>{"mailAlarm"} : std::vector<std::string>{});
    }
}

// Both messages fill the rank into an alert and then light the mail alarm. The unlucky one also
// runs a portrait check, and the order in calls fixes that it comes before the alarm.
TEST_F(EventGameMessagesTest, RankingRewardsAlertWithTheRankAndOnlyTheUnluckyOneChecksThePortrait) {
    // The message functions fit the plain function pointer, so the rows name them directly. With
    // code 9 nothing is shown and nothing is done, yet the callback still runs once, since the
    // expected count of 1 holds for all four rows.
    const struct {
        const char* path;
        void (*send)(PacketManager::ReplyCallback);
        std::int32_t result;
        std::vector<std::string> shown;
        std::vector<std::string> done;
    } cases[] = {
        {"/v0/user/event/unluckyRankingReward/123", EventGames::rewardEventUnLucky, 127, {"Alert|Unlucky rank 3"},
         {"portrait 101 3 0", "mailAlarm"}},
        {"/v0/user/event/eventBossRaidRankingReward/123", EventGames::getRankRewardEventRaid, 127,
         {"Alert|Raid rank 3"}, {"mailAlarm"}},
        {"/v0/user/event/unluckyRankingReward/123", EventGames::rewardEventUnLucky, 9, {}, {}},
        {"/v0/user/event/eventBossRaidRankingReward/123", EventGames::getRankRewardEventRaid, 9, {}, {}},
    };
    for (const auto& c : cases) {
        // Path and code together name the row, because each path appears once with 127 and once
        // with 9.
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.result));
        reports.clear();
        calls.clear();
        answerRanking(c.path, c.result, 3);
        EXPECT_EQ(handled([&c](auto done) { c.send(done); }), 1);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.done);
    }
}

// On success the coin count is replaced by the one in the reply, and the other number goes to the
// callback. A refusal toasts its reason and leaves the player's coins alone.
TEST_F(EventGameMessagesTest, TheHandCoinSetsTheCoinsOrToastsWhyNot) {
    // The reply carries 40 coins and the value 30 in each row, whatever the code. Only 127 may use
    // them: the coins go from 5 to 40 and the callback gets 30, while the refusals keep 5 and hand
    // back 0.
    const struct {
        std::int32_t result;
        bool succeeded;
        double value;
        std::uint32_t coins;
        std::vector<std::string> shown;
    } cases[] = {
        {127, true, 30.0, 40, {}},
        {0, false, 0.0, 5, {"|Failed"}},
        {6, false, 0.0, 5, {"|No coin"}},
        {8, false, 0.0, 5, {"|Error 8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        UserInfo::getInstance().setItem(kGameCoin, 5);
        answer("GET", "/v0/user/event/updateUserHandGameCoin/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserHandGameCoinReply(fbb, c.result, 40, 30);
        });
        // Starts empty, so a callback that never ran differs from one that reported false and 0.
        // The assertion below stops the test before an empty optional is read.
        std::optional<std::pair<bool, double>> got;
        handled([&got](auto done) {
            EventGames::updateEventHand([&got, done](bool ok, double value) {
                got = {ok, value};
                // This callback takes a flag and a number and has no reply to pass on, so done
                // gets a null and serves only to tell handled that the call has happened.
                done(nullptr);
            });
        });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->first, c.succeeded);
        EXPECT_DOUBLE_EQ(got->second, c.value);
        EXPECT_EQ(held(kGameCoin), c.coins);
        EXPECT_EQ(reports, c.shown);
    }
}

TEST_F(EventGameMessagesTest, TheHandResultSetsTheCoinsAndTheRewardCellHandsBackTrackAndCell) {
    // The last reply field, 9, replaces the 5 coins and is not added to them. Code 6 toasts "No
    // coin to play" here, while the same code in updateEventHand toasts "No coin", so the texts
    // belong to the message and not to the code.
    const struct {
        std::int32_t result;
        std::uint32_t coins;
        std::vector<std::string> shown;
    } cases[] = {{127, 9, {}}, {6, 5, {"|No coin to play"}}, {0, 5, {"|Failed"}}, {3, 5, {"|Error 3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        mark = server.requestCount();
        UserInfo::getInstance().setItem(kGameCoin, 5);
        answer("POST", "/v1/user/event/getUserHandGameResult", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_getUserHandGameResultReply(fbb, c.result, 1, 2, 3, 4, 5, 9);
        });
        EXPECT_EQ(handled([](auto done) { EventGames::resultEventHand(proto::E_Hand_Game_Type::SCISSORS, done); }), 1);
        EXPECT_EQ(held(kGameCoin), c.coins);
        EXPECT_EQ(reports, c.shown);
        const std::string body = sentSince(mark).at(0).body;
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_getUserHandGameResult>(body.data())->hand(),
                  proto::E_Hand_Game_Type::SCISSORS);
    }

    mark = server.requestCount();
    answerResult("POST", "/v0/user/event/rewarUserHandGame", 13);
    std::vector<int> got;
    handled([&got](auto done) {
        EventGames::rewardEventHand(2, 5, [&got, done](const char* reply, int track, int cell) {
            // The reply holds only the result 13, so the track 2 and the cell 5 can come only from
            // the arguments of the call. The callback gets them and the reply even though the code
            // is not 127.
            got = {reply != nullptr ? 1 : 0, track, cell};
            done(reply);
        });
    });
    EXPECT_EQ(got, (std::vector<int>{1, 2, 5}));
    const std::string body = sentSince(mark).at(0).body;
    const auto* sent = flatbuffers::GetRoot<proto::proto_rewarUserHandGame>(body.data());
    EXPECT_EQ(sent->track(), 2u);
    EXPECT_EQ(sent->cell(), 5u);
}

// A successful draw replaces the coin count, adds the reward if the reply has one, and reports the
// outcome through the callback. A refused draw toasts and reports zeros.
TEST_F(EventGameMessagesTest, ADrawSetsTheCoinsAddsTheRewardAndCallsBackWhatItWon) {
    struct Drawn {
        std::vector<int> values;
        bool succeeded = false;
    };
    // Without a reward a successful draw still sets 12 coins and hands back 7 and 1, but gives
    // type 0 with -1 for index and count, and adds nothing. The refused rows do carry a reward in
    // their reply, so they show that it is neither added nor reported.
    const struct {
        std::int32_t result;
        bool withReward;
        std::vector<int> back;  // success, field 3, field 1, type, index, count
        std::uint32_t coins;
        std::vector<std::string> shown;
        std::vector<std::string> done;
    } cases[] = {
        {127, true, {1, 1, 7, 3, 401, 2}, 12, {}, {"addReward 3 401 2"}},
        {127, false, {1, 1, 7, 0, -1, -1}, 12, {}, {}},
        {45, true, {0, 0, 0, 0, -1, -1}, 5, {"|Opened before"}, {}},
        {6, true, {0, 0, 0, 0, -1, -1}, 5, {"|No coin"}, {}},
        {0, true, {0, 0, 0, 0, -1, -1}, 5, {"|Failed"}, {}},
        {2, true, {0, 0, 0, 0, -1, -1}, 5, {"|Error 2"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + (c.withReward ? " with reward" : ""));
        reports.clear();
        calls.clear();
        mark = server.requestCount();
        UserInfo::getInstance().setItem(kGameCoin, 5);
        answer("GET", "/v0/user/event/updateUserDrawGame/123/17", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            const proto::proto_drawGameReward reward(3, 401, 2);
            // The 7 comes back as the callback's third argument, 12 becomes the coin count, and 1
            // comes back as the second argument. The reward is a struct passed by pointer: its
            // bytes are copied into the buffer, and a null leaves the field out.
            return proto::Createproto_updateUserDrawGameReply(fbb, c.result, 7, 12, 1, c.withReward ? &reward : nullptr);
        });
        std::vector<int> back;
        handled([&back](auto done) {
            EventGames::resultEventDraw(17, [&back, done](bool ok, int grand, int value, int type, int idx, int count) {
                back = {ok ? 1 : 0, grand, value, type, idx, count};
                done(nullptr);
            });
        });
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(held(kGameCoin), c.coins);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.done);
        EXPECT_EQ(sentSince(mark).at(0).path, "/v0/user/event/updateUserDrawGame/123/17");
    }
}

// The callback gets a success flag, the marked slot and the opened slots. On a refusal the reply
// still carries 5 and the slots 3 and 8, but the callback must get 0 and an empty list.
TEST_F(EventGameMessagesTest, TheDrawListCallsBackTheMarkedAndOpenedSlots) {
    const struct {
        std::int32_t result;
        bool withSlots;
        bool succeeded;
        double marked;
        std::vector<std::uint32_t> opened;
        std::vector<std::string> shown;
    } cases[] = {
        {127, true, true, 5.0, {3, 8}, {}},
        {127, false, true, 5.0, {}, {}},
        {0, true, false, 0.0, {}, {"|Failed"}},
        {7, true, false, 0.0, {}, {"|Error 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        answer("GET", "/v0/user/event/readUserDrawGameList/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<std::uint32_t> slots = {3, 8};
            // A null pointer leaves the list out of the reply. The second row shows that this
            // still counts as a success and gives an empty list, not a failure.
            return proto::Createproto_readUserDrawGameListReplyDirect(fbb, c.result, 5, c.withSlots ? &slots : nullptr);
        });
        std::optional<std::tuple<bool, double, std::vector<std::uint32_t>>> got;
        handled([&got](auto done) {
            EventGames::readEventDraw([&got, done](bool ok, double marked, std::vector<std::uint32_t> opened) {
                got = {ok, marked, opened};
                done(nullptr);
            });
        });
        ASSERT_TRUE(got);
        EXPECT_EQ(std::get<0>(*got), c.succeeded);
        EXPECT_DOUBLE_EQ(std::get<1>(*got), c.marked);
        EXPECT_EQ(std::get<2>(*got), c.opened);
        EXPECT_EQ(reports, c.shown);
    }
}

// Only the upper end is limited. With a limit of 20 a count of 25 is stored as 20, while 20 and 12
// pass unchanged, and -1 is stored as it is and not raised to 0.
TEST_F(EventGameMessagesTest, TheTreeCountIsCappedByTheSetting) {
    GameManager::SetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT, 20.0f);
    for (const auto& [counted, stored] : {std::pair{25, 20}, {12, 12}, {-1, -1}, {20, 20}}) {
        SCOPED_TRACE(counted);
        answer("GET", "/v0/user/event/readChristmasTreeCount/123", [counted](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readChristmasTreeCountReply(fbb, counted);
        });
        EXPECT_EQ(handled([](auto done) { EventGames::readEventTouch(done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getTreeCount(), stored);
    }
}

// These messages are checked only for their method, their path and the single call of the
// callback, so a reply holding just a result is enough for all of them.
TEST_F(EventGameMessagesTest, BoardAndRaidMessagesTravelOnTheirPathsAndHandTheReplyOn) {
    // Messages that fit the callback signature are named directly; the others are wrapped in
    // lambdas without captures, which convert to the same function pointer. Called with the
    // callback alone, updateEventMarble ends its path in 0/0.
    const struct {
        void (*send)(PacketManager::ReplyCallback);
        const char* method;
        const char* path;
    } cases[] = {
        {[](PacketManager::ReplyCallback done) { EventGames::updateEventMarble(done); }, "GET",
         "/v0/user/event/executeZubBoardGame/123/0/0"},
        {[](PacketManager::ReplyCallback done) { EventGames::vacationEventMarble(14, done); }, "GET",
         "/v0/user/event/freeZubBoardGame/123/14"},
        {EventGames::readEventMarble, "GET", "/v0/user/event/readZubBoardGameInfo/123"},
        {EventGames::readEventHand, "GET", "/v1/user/event/readUserHandGameInfo/123"},
        {EventGames::historyEventVote, "GET", "/v0/user/event/readPrevVoteEventInfoList/123"},
        {EventGames::readEventRaid, "GET", "/v2/user/event/readEventBossRaid/123"},
        {EventGames::getRewardEventRaid, "GET", "/v1/user/event/eventBossRaidReward/123"},
        {EventGames::readRankEventRaid, "GET", "/v0/user/event/readEventBossRaidRanking/123"},
        {[](PacketManager::ReplyCallback done) { EventGames::updateEventRaid(6, done); }, "POST",
         "/v2/user/event/updateEventBossRaid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        mark = server.requestCount();
        answerResult(c.method, c.path, 127);
        EXPECT_EQ(handled([&c](auto done) { c.send(done); }), 1);
        EXPECT_EQ(sentSince(mark).at(0).method, c.method);
        EXPECT_EQ(sentSince(mark).at(0).path, c.path);
    }
    // After the loop mark still belongs to the last row. The raid update with its count of 6 must
    // therefore stay last in the table, or this would read the body of another message.
    const std::string body = sentSince(mark).at(0).body;
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateEventBossRaid>(body.data())->count(), 6u);
}

// Both replies carry 127, so with the scene up they would reach the callback, and the ranking one
// would also raise an alert and the mail alarm. The zero counts and the empty lists thus come from
// the scene check and not from a refusal.
TEST_F(EventGameMessagesTest, WithoutTheSceneTheCheckedGamesNeverCallBack) {
    sceneUp = false;
    answer("GET", "/v0/user/event/executeZubBoardGame/123/0/0",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_eventGameResultReply(fbb, 127); });
    answerRanking("/v0/user/event/unluckyRankingReward/123", 127, 3);
    EXPECT_EQ(handled([](auto done) { EventGames::updateEventMarble(done); }), 0);
    EXPECT_EQ(handled([](auto done) { EventGames::rewardEventUnLucky(done); }), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(reports.empty());
    // The touch count needs no scene.
    answer("GET", "/v0/user/event/readChristmasTreeCount/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readChristmasTreeCountReply(fbb, 0); });
    EXPECT_EQ(handled([](auto done) { EventGames::readEventTouch(done); }), 1);
}

}  // namespace
