/*
 * Sends the event reward messages to a test server with prepared replies and compares what they
 * leave in the player values and in the quest and decoration records of GameManager. Alerts are
 * gathered in reports as title, bar, text, and screen effects in calls; handled sends a message
 * and yields how often its callback ran. Many messages apply their reply only with result 127, but
 * some store what they get without regard to a result. UserInfo and GameManager outlive a single
 * test, so several tests first set a value that the reply must change, or put it back at the end.
 */
#include "net/messages/packet_manager_event_rewards.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "net/messages/message_reply_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventRewards = PacketManager::EventRewards;

// Adds the texts of the reward messages, a mail alarm hook, and helpers that create quest records
// and build the nested bingo reply.
class EventRewardMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // The texts all differ, so a result mapped to the wrong key is seen in the report. The two
        // texts with %d also show which number was filled in.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_989", "Coupon used"},
                                   {"common_2460", "No such coupon"},
                                   {"common_2461", "Expired"},
                                   {"common_2462", "Used before"},
                                   {"common_2463", "Too long"},
                                   {"common_691", "Not done"},
                                   {"common_1688", "Too late"},
                                   {"common_1989", "Rewards"},
                                   {"common_994", "Alert"},
                                   {"common_2835", "Rank %d reward sent"}});
        // Writes the switch into calls beside the rewards and toasts, so one comparison covers
        // both whether the alarm was lit and when.
        PacketManager::screens().setMailAlarm = [this](bool on) { calls.push_back(on ? "mail on" : "mail off"); };
    }
    // Two tests write these counts into the shared player, and the progress test expects 0 after a
    // refused reply. Left at 8 and 3, they would make that test depend on the order of the run.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setRuinsExpeditionEventCount(0);
        user.setRuinsExpeditionEventCompleteCount(0);
        MessageReplyFixture::TearDown();
    }

    // Creates a quest record under the given event, hands it to the quest list and returns the
    // same pointer, so the test can watch what a reply writes into it. The pointer is good only as
    // long as the list keeps the record. The counts are not set and read 0 until a reply writes
    // them.
    static InfoEventQuest* addEventQuest(int event, int idx) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(event);
        quest->setIdx(idx);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        return quest;
    }

    // The two values of a history entry that matter for the open reward. answerBingo fills the two
    // counts of each entry with 1.
    struct BingoEntry {
        std::uint32_t quest;
        bool taken;
    };
    // Builds a bingo reply with a fixed board type of 2 and 3600 left, and leaves to the test the
    // window, the history and the selected quest. Without a selected quest a null is passed and
    // the field stays out of the reply.
    void answerBingo(std::uint16_t window, const std::vector<BingoEntry>& history,
                     std::optional<proto::proto_eventQuestInfo> selected) {
        answer("GET", "/v0/user/event/readBingoGameEvent/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_eventQuestInfo> entries;
            for (const BingoEntry& e : history) entries.emplace_back(e.quest, 1, 1, e.taken);
            // FlatBuffers does not allow a vector to be started while a table is open, so the list
            // is finished first, then the board that refers to it, and the reply around them last.
            const auto list = fbb.CreateVectorOfStructs(entries);
            const auto bingo =
                proto::Createproto_bingoGameInfo(fbb, 2, 0, 0, window, false, 0, selected ? &*selected : nullptr, list, 3600);
            return proto::Createproto_readBingoGameEventReply(fbb, bingo);
        });
    }

    // Gives index and event of each intern quest in list order, so one comparison checks the
    // length, the order and the event the records were filed under.
    std::vector<std::pair<int, int>> internQuests() const {
        std::vector<std::pair<int, int>> quests;
        for (const InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records())
            quests.emplace_back(quest->getIdx(), quest->getEventIdx());
        return quests;
    }
};

// Whatever the server says about a coupon, the callback runs once and exactly one alert appears.
// Only the accepted coupon also lights the mail alarm.
TEST_F(EventRewardMessagesTest, ACouponIsSentAsTypedAndEveryResultEndsInAnAlert) {
    const struct {
        // An empty value leaves the result out of the reply altogether. The field then reads as 0,
        // so this row must end in "Error 0" just like the one that sends 0.
        std::optional<std::int32_t> result;
        const char* text;
        bool mailDot;
    } cases[] = {
        {127, "Coupon used", true}, {51, "No such coupon", false}, {20, "Too long", false},
        {103, "Used before", false}, {106, "Expired", false},     {0, "Error 0", false},
        {std::nullopt, "Error 0", false}, {77, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        reports.clear();
        calls.clear();
        answer("POST", "/v0/user/event/executeGameCouponReward", [&](flatbuffers::FlatBufferBuilder& fbb) {
            // The builder is used instead of the one-call Create function because it lets the
            // result be added or left out from row to row.
            proto::proto_executeGameCouponRewardReplyBuilder reply(fbb);
            if (c.result) reply.add_result(*c.result);
            return reply.Finish();
        });
        EXPECT_EQ(handled([](auto done) { EventRewards::sendEventCupon("ABC-12", done); }), 1);
        // Code 77 has no text of its own and does not fall back to "Error 77". The alert still
        // appears, with its title and an empty body, as "Notice|".
        EXPECT_EQ(reports, (std::vector<std::string>{std::string("Notice|") + c.text}));
        EXPECT_EQ(calls, c.mailDot ? std::vector<std::string>{"mail on"} : std::vector<std::string>{});
    }
    // All rows send the same code, so the first recorded request stands for them. The body is
    // copied into a local string that has to outlive coupon, which reads it in place.
    const std::string body = server.requests().at(0).body;
    const auto& coupon = *flatbuffers::GetRoot<proto::proto_executeGameCouponReward>(body.data());
    ASSERT_NE(coupon.code(), nullptr);
    EXPECT_EQ(coupon.code()->str(), "ABC-12");
}

// The rewards are added one by one in the order of the reply, and a single toast then lists them
// in that order.
TEST_F(EventRewardMessagesTest, TheMileageRewardIsToastedInReplyOrderWithoutMergingEvenWhenEmpty) {
    answer("GET", "/v0/user/event/rewardDaliyPickEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
        // Reward 3 401 comes twice, with counts 1 and 2 and another reward between them. Merging
        // would show (3,401,3) and sorting would move the entry in the middle, so this list tells
        // both from the expected order.
        for (const auto& [type, index, count] : std::vector<std::tuple<int, int, int>>{{3, 401, 1}, {1, 2, 5}, {3, 401, 2}}) {
            const auto goods = proto::Createproto_goodsResource(fbb, type, index, count);
            // The reward is a union: the table holds a tag for the kind and an untyped offset,
            // which Union() supplies. The goods table has to be finished before the one that wraps
            // it is started.
            rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                   goods.Union()));
        }
        return proto::Createproto_rewardDaliyPickEventReplyDirect(fbb, 127, &rewards);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::getAnniMilegeReward(done); }), 1);
    // The toast comes after the last addReward, so the goods are already with the player when it
    // is shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"addReward 3 401 1", "addReward 1 2 5", "addReward 3 401 2",
                                               "rewardToast Rewards (3,401,1) (1,2,5) (3,401,2)"}));
    EXPECT_EQ(server.requests().at(0).path, "/v0/user/event/rewardDaliyPickEvent/123");

    // A claim that brings nothing still shows its toast, empty.
    calls.clear();
    answer("GET", "/v0/user/event/rewardDaliyPickEvent/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_rewardDaliyPickEventReply(fbb, 127); });
    EXPECT_EQ(handled([](auto done) { EventRewards::getAnniMilegeReward(done); }), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"rewardToast Rewards"});
}

// A refusal still runs the callback, with or without an alert. Without the scene neither the
// callback nor any effect runs, even for a success.
TEST_F(EventRewardMessagesTest, MileageRefusalsAlertOrStaySilentAndWithoutTheSceneNothingRuns) {
    // Code 20 means "Too late" here but "Too long" for a coupon, so each message maps its codes by
    // itself. The last row uses 127 on purpose: with the scene up even an empty claim shows its
    // toast, so empty calls there prove that the scene check held it back.
    const struct {
        std::int32_t result;
        bool scene;
        int called;
        std::vector<std::string> shown;
    } cases[] = {
        {10, true, 1, {"Notice|Not done"}},
        {20, true, 1, {"Notice|Too late"}},
        {33, true, 1, {}},
        {127, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        calls.clear();
        // Set before the message is sent, since the scene has to be up or gone by the time the
        // reply is handled.
        sceneUp = c.scene;
        answer("GET", "/v0/user/event/rewardDaliyPickEvent/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_rewardDaliyPickEventReply(fbb, c.result);
        });
        EXPECT_EQ(handled([](auto done) { EventRewards::getAnniMilegeReward(done); }), c.called);
        EXPECT_EQ(reports, c.shown);
        EXPECT_TRUE(calls.empty());
    }
}

// The reply gives wave 4 and 5 is stored, one further. The best time arrives in thousandths, so
// 83250 becomes 83.25, while the left time of 600 is stored unchanged.
TEST_F(EventRewardMessagesTest, TheBuffSelectionStoresTheNextWaveAndTimesInSeconds) {
    answer("GET", "/v0/user/event/readSelectBuffEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readSelectBuffEventReply(fbb, 4, 2, 9, 83250, 600);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventBuffSelect(done); }), 1);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getBuffSelectWave(), 5);
    EXPECT_EQ(user.getBuffSelectDay(), 2);
    EXPECT_EQ(user.getBuffSelectBestWave(), 9);
    EXPECT_DOUBLE_EQ(user.getBuffSelectBestTime(), 83.25);
    EXPECT_DOUBLE_EQ(user.getBuffSelectLeftTime(), 600.0);
}

// Adding one to the largest int would overflow, which is undefined for signed numbers, so the
// stored wave has to stop there. The day is checked as well, to show that the rest of the reply is
// still stored.
TEST_F(EventRewardMessagesTest, TheBuffSelectionWaveAtTheIntMaximumStaysThere) {
    answer("GET", "/v0/user/event/readSelectBuffEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readSelectBuffEventReply(fbb, std::numeric_limits<int>::max(), 2, 9, 83250,
                                                           600);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventBuffSelect(done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getBuffSelectWave(), std::numeric_limits<int>::max());
    EXPECT_EQ(UserInfo::getInstance().getBuffSelectDay(), 2);
}

// The window counts entries back from the end of the history. The reward is open if at least one
// entry within it has not been taken.
TEST_F(EventRewardMessagesTest, TheBingoRewardIsOpenOnlyWhenAnUntakenEntryLiesInTheWindowFromTheLast) {
    // Only the third of the five entries is untaken. A window of 2 covers the fourth and fifth and
    // stays closed, and 3 reaches the third and opens. A window of 0 covers nothing, and 40 is
    // longer than the history, so it must stop at the first entry and still opens.
    const std::vector<BingoEntry> history = {{1, true}, {2, true}, {3, false}, {4, true}, {5, true}};
    const struct {
        std::uint16_t window;
        bool open;
    } cases[] = {{2, false}, {3, true}, {0, false}, {40, true}};
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Starts from the opposite of the expected value, so the check fails if the message does
        // not write the flag at all.
        user.setBingoRewardAble(!c.open);
        answerBingo(c.window, history, std::nullopt);
        EXPECT_EQ(handled([](auto done) { EventRewards::readEventBingo(done); }), 1);
        EXPECT_EQ(user.getBingoRewardAble(), c.open);
        EXPECT_EQ(user.getBingoBoadType(), 2);
        EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 3600.0);
    }
}

// The selected quest's index is stored for the player in any case, but its progress is written
// only to a record of the bingo's own event, which is 51 here.
TEST_F(EventRewardMessagesTest, TheSelectedBingoQuestWritesItsRecordAndItsIndexEvenWhenUnknown) {
    InfoEventQuest* quest = addEventQuest(51, 5101);
    InfoEventQuest* otherEvent = addEventQuest(45, 5102);
    UserInfo& user = UserInfo::getInstance();
    // The four values are index, needed count, current count and whether the reward was taken, as
    // the checks below show. The empty history keeps the reward question out of this test.
    answerBingo(1, {}, proto::proto_eventQuestInfo(5101, 10, 4, false));
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventBingo(done); }), 1);
    EXPECT_EQ(quest->getQuestCount(), 10);
    EXPECT_EQ(quest->getCurrentCount(), 4);
    EXPECT_FALSE(quest->getIsReward());
    EXPECT_EQ(user.getBingoSelectIdx(), 5101);

    // The index 5102 exists only under event 45. It becomes the selected index, yet the record of
    // that other event keeps its 0 and the record 5101 keeps the 10 from the first reply.
    answerBingo(1, {}, proto::proto_eventQuestInfo(5102, 20, 20, true));
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventBingo(done); }), 1);
    EXPECT_EQ(user.getBingoSelectIdx(), 5102);
    EXPECT_EQ(otherEvent->getQuestCount(), 0);
    EXPECT_EQ(quest->getQuestCount(), 10);
}

// The event list reads the bingo board with no callback of its own: a reply without the board is
// an empty one, shown as nothing.
TEST_F(EventRewardMessagesTest, ABingoReadWithoutItsBoardEmptiesTheBoardAndShowsNothing) {
    UserInfo& user = UserInfo::getInstance();
    // Fills the values first, so that the zeros and the false below can only come from handling
    // the reply.
    user.setBingoBoadType(2);
    user.setBingoLeftTime(3600.0);
    user.setBingoRewardAble(true);
    user.setBingoSelectIdx(5101);
    answer("GET", "/v0/user/event/readBingoGameEvent/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readBingoGameEventReply(fbb); });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventBingo(done); }), 1);
    EXPECT_EQ(user.getBingoBoadType(), 0);
    EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 0.0);
    EXPECT_FALSE(user.getBingoRewardAble());
    // The selected index is not part of what is emptied and keeps its old value, unlike the board
    // type, the time and the reward flag.
    EXPECT_EQ(user.getBingoSelectIdx(), 5101);
    EXPECT_TRUE(reports.empty());
    // Put back by hand, because the teardown of this class resets only the two ruins counts and
    // the player is shared with later tests.
    user.setBingoSelectIdx(0);
}

// Three replies follow one another: a success fills the list, a refusal leaves it as it is, and a
// success without quests empties it. Their order matters, because the second needs a filled list
// to show that it was kept.
TEST_F(EventRewardMessagesTest, TheInternQuestListIsRebuiltOnSuccessOnlyWithEveryMember) {
    answer("GET", "/v0/user/event/readEventInternEquipQuest/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The first quest sets each member and the second only its index, so an entry with nothing
        // but an index is also taken into the list.
        const std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> quests = {
            proto::Createproto_internQuestInfoDirect(fbb, 601, 2, "intern_title", "intern_desc", 3, 11, 12, 5, 4, 1201,
                                                     2, 5, true),
            proto::Createproto_internQuestInfoDirect(fbb, 602)};
        return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, 127, &quests);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventInternEquipQuest(done); }), 1);
    // The reply names no event; the 46 in both pairs is set by the message itself when it creates
    // the records.
    EXPECT_EQ(internQuests(), (std::vector<std::pair<int, int>>{{601, 46}, {602, 46}}));
    // Refers to a record inside the list, which the last reply of this test empties, so the
    // members are checked here and the reference is not used afterwards.
    const InfoEventQuest& first = *GameManager::getInstance().eventRewards().GetInfoInternQuest().records().at(0);
    EXPECT_EQ((std::vector<int>{first.getCategory(), first.getQuestType(), first.getQuestIdx1(), first.getQuestIdx2(),
                                first.getQuestCount(), first.getRewardType(), first.getRewardIdx(),
                                first.getRewardCount(), first.getCurrentCount()}),
              (std::vector<int>{2, 3, 11, 12, 5, 4, 1201, 2, 5}));
    EXPECT_EQ(first.getTitle(), "intern_title");
    EXPECT_EQ(first.getDesc(), "intern_desc");
    EXPECT_TRUE(first.getIsReward());

    answer("GET", "/v0/user/event/readEventInternEquipQuest/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readEventInternEquipQuestReply(fbb, 13);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventInternEquipQuest(done); }), 1);
    EXPECT_EQ(internQuests(), (std::vector<std::pair<int, int>>{{601, 46}, {602, 46}}));

    // This reply has the success code but no quest list at all. It must count as an empty list and
    // not as a reason to keep the two old quests.
    answer("GET", "/v0/user/event/readEventInternEquipQuest/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readEventInternEquipQuestReply(fbb, 127);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readEventInternEquipQuest(done); }), 1);
    EXPECT_TRUE(internQuests().empty());
}

// Three reads share one pattern: with 127 they write into records that already exist, and with
// another code they write nothing. Entries without a matching record are passed over.
TEST_F(EventRewardMessagesTest, QuestAndDecorationProgressIsWrittenOnSuccessToTheRecordsFound) {
    InfoEventQuest* growth = addEventQuest(45, 4501);
    InfoEventQuest* sameIndexOtherEvent = addEventQuest(51, 4502);
    auto* decoration = new InfoTreeDecoration();
    decoration->setIdx(2);
    GameManager::getInstance().events().treeDecorationList.adopt(decoration);
    // The refused code has to come first. The records are not reset between the rounds, so after a
    // success the zeros expected for 13 could no longer be found.
    for (const std::int32_t result : {13, 127}) {
        SCOPED_TRACE(result);
        answer("GET", "/v0/user/event/readEventUserHeroEvolution/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            // Of the three entries only 4501 has a record under event 45. The 4502 exists under
            // event 51 alone and must keep its 0, and 77 exists nowhere and must do no harm.
            const std::vector<proto::proto_heroEvolutionQuestInfo> quests = {{4501, 6, true}, {4502, 9, true}, {77, 1, true}};
            return proto::Createproto_readEventUserHeroEvolutionReplyDirect(fbb, result, &quests);
        });
        answer("GET", "/v0/user/event/readTreeDecorationEvent/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<proto::proto_treeDecorationInfo> steps = {{2, 0, true}, {9, 0, true}};
            return proto::Createproto_readTreeDecorationEventReplyDirect(fbb, result, &steps);
        });
        answer("GET", "/v0/user/event/readEventRuinsExpedition/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            // Three completed entries have to come out as a completed count of 3, next to the 8
            // that the reply gives as the event count.
            const std::vector<std::int32_t> completed = {1, 2, 3};
            return proto::Createproto_readEventRuinsExpeditionReplyDirect(fbb, result, &completed, nullptr, 8);
        });
        EXPECT_EQ(handled([](auto done) { EventRewards::readEventUserHeroEvolution(done); }), 1);
        EXPECT_EQ(handled([](auto done) { EventRewards::rewardEventTreeDecoration(done); }), 1);
        EXPECT_EQ(handled([](auto done) { EventRewards::readRuinsExpeditionEvent(done); }), 1);
        const bool applied = result == 127;
        EXPECT_EQ(growth->getCurrentCount(), applied ? 6 : 0);
        EXPECT_EQ(growth->getIsReward(), applied);
        EXPECT_EQ(sameIndexOtherEvent->getCurrentCount(), 0);
        EXPECT_EQ(decoration->getRewardState(), applied);
        EXPECT_EQ(UserInfo::getInstance().getRuinsExpeditionEventCount(), applied ? 8 : 0);
        EXPECT_EQ(UserInfo::getInstance().getRuinsExpeditionEventCompleteCount(), applied ? 3 : 0);
    }
}

// With 127 the rank 3 goes into the alert text and the mail alarm is lit. Code 20 shows nothing
// but still calls back, and without the scene even 127 does nothing and calls nobody.
TEST_F(EventRewardMessagesTest, TheBuffSelectionRankRewardAlertsWithTheRankAndLightsTheMailDot) {
    const struct {
        std::int32_t result;
        bool scene;
        int called;
        std::vector<std::string> shown;
        std::vector<std::string> made;
    } cases[] = {
        {127, true, 1, {"Alert|Rank 3 reward sent"}, {"mail on"}},
        {20, true, 1, {}, {}},
        {127, false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        // Two rows share the code 127, so the trace also says whether the scene was up.
        SCOPED_TRACE(testing::Message() << c.result << (c.scene ? " with" : " without") << " the scene");
        reports.clear();
        calls.clear();
        sceneUp = c.scene;
        answer("GET", "/v0/user/event/selectBuffEventRankingReward/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_selectBuffEventRankingRewardReply(fbb, c.result, 3);
        });
        EXPECT_EQ(handled([](auto done) { EventRewards::getRankRewardEventBuffSelect(done); }), c.called);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.made);
    }
}

// The count starts at 4 so that a read which merely skips the absent list would be noticed. It has
// to become 0, while the 8 from the same reply is stored as usual.
TEST_F(EventRewardMessagesTest, ARuinsReadWithoutItsCompletedListCountsNoneCompleted) {
    UserInfo& user = UserInfo::getInstance();
    user.setRuinsExpeditionEventCompleteCount(4);
    answer("GET", "/v0/user/event/readEventRuinsExpedition/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // An offset of 0 means to FlatBuffers that the field is left out, so this reply has a
        // result and a count but neither of its two lists.
        return proto::Createproto_readEventRuinsExpeditionReply(fbb, 127, 0, 0, 8);
    });
    EXPECT_EQ(handled([](auto done) { EventRewards::readRuinsExpeditionEvent(done); }), 1);
    EXPECT_EQ(user.getRuinsExpeditionEventCount(), 8);
    EXPECT_EQ(user.getRuinsExpeditionEventCompleteCount(), 0);
}

// The minimap choice and the growth diary's take send the screen's value and leave the reply to it.
TEST_F(EventRewardMessagesTest, TheValueMessagesSendTheirValueInFieldOneAndHandTheReplyOn) {
    // Each row pairs the sending function with a reader for its own request table, since the value
    // lies in a differently named field of a different type. The path and the value are then
    // compared by the same code for all rows.
    const struct {
        const char* path;
        void (*send)(PacketManager::ReplyCallback);
        std::uint32_t (*sent)(const char* body);
        std::uint32_t value;
    } cases[] = {
        {"/v0/user/event/selectRewardMiniMapEvent",
         [](PacketManager::ReplyCallback done) { EventRewards::updateMinimapMainReward(3, std::move(done)); },
         [](const char* body) { return flatbuffers::GetRoot<proto::proto_selectRewardMiniMapEvent>(body)->main_reward(); },
         3},
        {"/v0/user/event/rewardEventUserHeroEvolution",
         [](PacketManager::ReplyCallback done) { EventRewards::rewardEventUserHeroEvolution(4501, std::move(done)); },
         [](const char* body) {
             return flatbuffers::GetRoot<proto::proto_rewardEventUserHeroEvolution>(body)->quest_index();
         },
         4501},
        {"/v0/user/event/rewardEventInternEquipQuest",
         [](PacketManager::ReplyCallback done) { EventRewards::rewardEventInternEquipQuest(602, std::move(done)); },
         [](const char* body) {
             return flatbuffers::GetRoot<proto::proto_rewardEventInternEquipQuest>(body)->quest_index();
         },
         602},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Counts all requests so far, the settling ones included, so this is the position at which
        // the next message will be recorded.
        const std::size_t before = server.requests().size();
        answer("POST", c.path, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        EXPECT_EQ(handled(c.send), 1);
        // Kept as a copy, because the reader below gets a bare pointer into its body.
        const support::RecordedRequest sent = server.requests().at(before);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(c.sent(sent.body.data()), c.value);
        // The reply has no fields, so no success code either, and still nothing may be shown.
        // Reports are not cleared between rows, so a text from any row would also fail the later
        // ones.
        EXPECT_TRUE(reports.empty());
    }
}

// The pick time of 5400 is stored although the reply carries the result 0 and not 127. The two
// messages after it are checked only for their callback and for the value in their body.
TEST_F(EventRewardMessagesTest, ThePickTimeIsStoredWhateverTheReplyAndTheQuestRewardsSendTheirIndex) {
    answer("GET", "/v1/user/event/readDaliyPickEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readDaliyPickEventReply(fbb, 0, 5400);
    });
    answer("POST", "/v0/user/event/rewardEventInternEquipQuest",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    answer("POST", "/v0/user/event/summonDaliyPickEvent",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    EXPECT_EQ(handled([](auto done) { EventRewards::readAnnivPullEvent(done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getAnnivPullRemainTime(), 5400u);
    EXPECT_EQ(handled([](auto done) { EventRewards::rewardEventInternEquipQuest(602, done); }), 1);
    EXPECT_EQ(handled([](auto done) { EventRewards::sendAnnivPull(1, done); }), 1);
    // Each handled call leaves two requests, the message and then a settling one. The three
    // messages are therefore found at 0, 2 and 4, and a further call placed between them would
    // shift these positions.
    std::string body = server.requests().at(2).body;
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_rewardEventInternEquipQuest>(body.data())->quest_index(), 602u);
    body = server.requests().at(4).body;
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_summonDaliyPickEvent>(body.data())->summon_type(), 1);
}

}  // namespace
