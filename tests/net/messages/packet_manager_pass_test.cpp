/*
 * Checks the requests for season, creature, event and chapter passes and for week missions: the
 * fields they send, and what their replies change in UserInfo and in the pass records of the
 * tables. SetUp adds two mission records that share order 1 but belong to passes 7 and 8, so a
 * test can see whether progress went to the right pass. The helpers store a reply, handled runs
 * the request and counts the callbacks, and the screen hooks write to calls. Headers, events and
 * records are shared by the whole process, so tests reset or preset the values they depend on.
 */
#include "net/messages/packet_manager_pass.h"

#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/messages/message_reply_fixture.h"
#include "pass_generated.h"
#include "state/info_event.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Pass = PacketManager::Pass;

// One mission's progress as a reply carries it. The order finds the record inside a pass, and the
// two flags tell the plain reward from the pass reward.
struct SentMission {
    int order;
    int count;
    bool rewarded;
    bool passRewarded;
};

// The offsets are only valid in the builder that made them, and they have to be made before the
// reply table that will hold them is started.
std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> missionsOf(flatbuffers::FlatBufferBuilder& fbb,
                                                                         const std::vector<SentMission>& missions) {
    std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> offsets;
    for (const SentMission& m : missions)
        offsets.push_back(proto::Createproto_passMissionInfo(fbb, m.order, m.count, m.rewarded, m.passRewarded));
    return offsets;
}

class PassMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_611", "No gems"},
                                   {"pass_mission_skip_erro2", "Already done"},
                                   {"pass_mission_skip_error", "Cannot skip"}});
        // The table takes the records, and the tests keep plain pointers to them. These stay
        // usable only as long as passList holds the records.
        mission = addMission(7, 1);
        otherPassMission = addMission(8, 1);
        MessageScreens& screens = PacketManager::screens();
        screens.checkEventButton = [this] { calls.push_back("checkEventButton"); };
        screens.openPassPopup = [this](int kind) { calls.push_back("openPassPopup " + std::to_string(kind)); };
    }
    // The gems, the events and the chapter pass orders belong to the UserInfo singleton and would
    // otherwise be seen by the next test.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 0);
        user.clearEvents();
        user.chapterPassOrders.clear();
        MessageReplyFixture::TearDown();
    }

    static InfoPass* addMission(int idx, int order) {
        auto* record = new InfoPass();
        record->setIdx(idx);
        record->setOrder(order);
        GameManager::getInstance().passes().passList.adopt(record);
        return record;
    }

    void answerSeasonPass(const std::string& path, std::uint8_t kind, bool withMissions) {
        answer("GET", path, [=](flatbuffers::FlatBufferBuilder& fbb) {
            // Order 1 matches the record of pass 7. No record has order 99, so that entry checks
            // that unknown missions are passed over.
            const auto missions = missionsOf(fbb, {{1, 5, true, false}, {99, 3, true, true}});
            // A zero offset leaves the field out of the table, so the reader finds no list at all,
            // which is not the same as an empty one.
            const auto list = withMissions ? fbb.CreateVector(missions) : 0;
            return proto::Createproto_readSeasonPassReply(fbb, kind, 7, 2, false, 86400, list);
        });
    }

    struct SentEventPass {
        std::uint8_t type;
        int idx;
        bool bought;
        bool deluxe;
        std::uint32_t timeLeft;
    };
    void answerEventPasses(const std::vector<SentEventPass>& passes) {
        answer("GET", "/v1/user/event/readEventPass/123", [&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_eventPassInfo>> list;
            for (const SentEventPass& p : passes) {
                // The mission's count is the index of its own pass, which shows where a value came
                // from: a count of 8 can only have been sent by pass 8.
                const auto missions = missionsOf(fbb, {{1, p.idx, false, true}});
                list.push_back(proto::Createproto_eventPassInfoDirect(fbb, p.type, p.idx, 1, p.bought, p.deluxe,
                                                                      p.timeLeft, &missions));
            }
            return proto::Createproto_readEventPassReplyDirect(fbb, &list);
        });
    }

    InfoPass* mission = nullptr;
    InfoPass* otherPassMission = nullptr;
    std::string sent;
};

TEST_F(PassMessagesTest, ASeasonPassReadSetsTheHeaderAndTheProgressOfTheMissionsTheTablesHold) {
    answerSeasonPass("/v0/user/seasonPass/info/123", 1, true);
    EXPECT_EQ(handled([](auto done) { Pass::readPassInfo(done); }), 1);
    EXPECT_EQ(server.requests().at(0).method, "GET");
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPassType(), 1);
    EXPECT_EQ(user.getPassIdx(), 7);
    EXPECT_EQ(user.getPassSeason(), 2);
    EXPECT_DOUBLE_EQ(user.getPassSeasonLeftTime(), 86400.0);
    EXPECT_FALSE(user.getIsBuyPass());
    EXPECT_EQ(mission->getQuestCurrent(), 5);
    EXPECT_TRUE(mission->getIsRewarded());
    EXPECT_FALSE(mission->getIsPassRewarded());
    // This record also has order 1 but belongs to pass 8, so a match on the order alone would have
    // given it a 5.
    EXPECT_EQ(otherPassMission->getQuestCurrent(), 0);

    // The creature pass reads the same reply into its own header; a reply without missions
    // leaves the records as they are.
    answerSeasonPass("/v0/user/zuvuvorPass/info/123", 5, false);
    // The 9 is neither the 5 from the first reply nor a default, so it shows whether the second
    // reply touched the record.
    mission->setQuestCurrent(9);
    EXPECT_EQ(handled([](auto done) { Pass::readZuvuvorPassInfo(done); }), 1);
    EXPECT_EQ(user.getZuvuvorPassType(), 5);
    EXPECT_EQ(user.getZuvuvorPassIdx(), 7);
    EXPECT_DOUBLE_EQ(user.getZuvuvorPassSeasonLeftTime(), 86400.0);
    EXPECT_EQ(mission->getQuestCurrent(), 9);
    EXPECT_EQ(user.getPassType(), 1);
}

// The function takes no done callback, so only the recorded calls are compared. The closed kind
// decides whether the popup opens again, but the kind it opens with comes from the reply.
TEST_F(PassMessagesTest, ClosingAPassPopupOpensItAgainForKindsOneAndAboveThreeWithTheStoredKind) {
    const struct {
        int closedKind;
        std::vector<std::string> made;
    } cases[] = {
        {0, {"checkEventButton"}},
        {2, {"checkEventButton"}},
        {3, {"checkEventButton"}},
        {1, {"checkEventButton", "openPassPopup 4"}},
        {6, {"checkEventButton", "openPassPopup 4"}},
        // Only the low 8 bits of the kind count.
        {0x102, {"checkEventButton"}},
    };
    // The stored kind 4 differs from the closed kinds below. Closing kind 6 therefore has to open
    // 4, and an opened 6 would mean that the argument was passed through.
    answerSeasonPass("/v0/user/seasonPass/info/123", 4, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closedKind);
        calls.clear();
        handled([&](auto) { Pass::readPassInfoFromPassPopup(c.closedKind); });
        EXPECT_EQ(calls, c.made);
    }
}

// A result of 127 means success. Four codes below lead to one of three fixed texts or none, and
// the unlisted 0 and 40 are shown with their number.
TEST_F(PassMessagesTest, ASkipSendsSeasonBeforeIndexAndSetsTheGemsOnlyOnSuccess) {
    const struct {
        std::int32_t result;
        std::uint32_t gems;
        std::vector<std::string> shown;
    } cases[] = {
        {127, 420, {}},
        {11, 150, {"|Already done"}},
        {2, 150, {"|No gems"}},
        {102, 150, {"|Cannot skip"}},
        {0, 150, {"|Error 0"}},
        {40, 150, {"|Error 40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        reports.clear();
        calls.clear();
        // The gems are put back to 150 for each case, while the reply names 420 even when it
        // refuses. An amount of 420 after a refusal would show that it was taken without looking
        // at the result.
        UserInfo::getInstance().setGoods(2, 150);
        answer("POST", "/v0/user/seasonPass/skip", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_skipSeasonPassReply(fbb, c.result, 420);
        });
        // The arguments are kind 1, season 2, pass 7 and mission 3. They all differ, so two fields
        // in the wrong order cannot go unnoticed.
        EXPECT_EQ(handled([](auto done) { Pass::skipSeasonPassMission(1, 2, 7, 3, done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), c.gems);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.result == 127 ? std::vector<std::string>{"topInfo"} : std::vector<std::string>{});
    }
    // The body is copied into a member because GetRoot does not copy: the table read below is a
    // view into these bytes.
    sent = server.requests().at(0).body;
    const auto& skip = *flatbuffers::GetRoot<proto::proto_skipSeasonPassInfo>(sent.data());
    EXPECT_EQ((std::vector<unsigned>{skip.pass_kind(), skip.season(), skip.pass_index(), skip.mission_order()}),
              (std::vector<unsigned>{1, 2, 7, 3}));
}

TEST_F(PassMessagesTest, TheRewardAndPurchaseRequestsCarryTheirFieldsInOrder) {
    answer("POST", "/v1/user/seasonPass/reward",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    answer("POST", "/v0/user/chapterPass/reward",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    // Kind 0x101 is 257, and only its low 8 bits are sent, which leaves 1. Here the pass index
    // comes before the season, the reverse of the order that a skip takes.
    EXPECT_EQ(handled([](auto done) { Pass::getPassReward(0x101, 7, 2, 3, true, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pass::recvChapterPassReward(2, 14, 3, done); }), 1);

    sent = server.requests().at(0).body;
    const auto& reward = *flatbuffers::GetRoot<proto::proto_rewardSeasonPass_v1>(sent.data());
    EXPECT_EQ(server.requests().at(0).path, "/v1/user/seasonPass/reward");
    EXPECT_EQ((std::vector<unsigned>{reward.pass_kind(), reward.pass_index(), reward.season(), reward.mission_order()}),
              (std::vector<unsigned>{1, 7, 2, 3}));
    EXPECT_TRUE(reward.pass_reward());
    // The chapter request is entry 2 of the log. Reusing sent ends the use of the reward table
    // above, which pointed into the old bytes.
    sent = server.requests().at(2).body;
    const auto& chapter = *flatbuffers::GetRoot<proto::proto_rewardChapterPass>(sent.data());
    EXPECT_EQ((std::vector<unsigned>{chapter.pass_kind(), chapter.mission_index(), chapter.mission_order()}),
              (std::vector<unsigned>{2, 14, 3}));
}

// The claim screens read these replies themselves and wait on them: without the main scene they
// still get them (the chapter pass row holds itself and its loading cover until then).
TEST_F(PassMessagesTest, TheClaimRepliesReachTheirCallersWithoutTheMainScene) {
    answer("POST", "/v1/user/seasonPass/reward",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_rewardSeasonPassReply(fbb); });
    answer("POST", "/v0/user/event/buyEventSeasonPass",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    answer("POST", "/v0/user/chapterPass/reward",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_rewardChapterPassReply(fbb, 8); });
    // The scene is gone before the first request starts. The replies still reach the callers, and
    // the empty reports and calls show that nothing is displayed on the way.
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { Pass::getPassReward(1, 7, 2, 3, false, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pass::buyEventSeasonPass(56, 7, 2, 9, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pass::recvChapterPassReward(2, 14, 3, done); }), 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PassMessagesTest, EventPassesAreTakenByTheirRunningEventsAndTheSeasonEventNeedsTheBoughtPass) {
    // The running events and the bought flag go in, and the remaining fields are the values
    // expected afterwards. An index of 0 means that the pass was not taken.
    struct Case {
        const char* name;
        std::vector<int> running;
        bool eventPassBought;
        int eventPassIdx;
        bool eventPassHeaderBought;
        int premiumIdx;
        int extraEventTime;
    };
    // The reply offers pass 11 for event 36 and pass 12 for event 56. Pass 11 is taken when 36
    // runs, bought or not, but when only 2036 runs it has to be bought. In that second situation
    // an unbought pass also brings the times of events 60 and 1007 down from 50 to 0. With neither
    // 36 nor 2036 running, a bought pass is not taken and the two times stay.
    const Case cases[] = {
        {"bought pass during the season event", {2036, 56, 60, 1007}, true, 11, true, 12, 50},
        {"unbought pass during the season event", {2036, 56, 60, 1007}, false, 0, false, 12, 0},
        {"own event running", {36, 60, 1007}, false, 11, false, 0, 50},
        {"nothing running", {60, 1007}, true, 0, false, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        for (const int type : c.running) user.addEvent(type, type, false, 50);
        // Old values are planted first, so an index of 0 or a lowered deluxe flag proves that the
        // read resets the headers and does not merely leave them alone.
        user.setEventPassIdx(99);
        user.setIsDeluxePassEvent(true);
        mission->setIsPassRewarded(false);
        answerEventPasses({{36, 11, c.eventPassBought, false, 500}, {56, 12, false, true, 900}});
        EXPECT_EQ(handled([](auto done) { Pass::readEventPassInfo(done); }), 1);
        EXPECT_EQ(user.getEventPassIdx(), c.eventPassIdx);
        EXPECT_EQ(user.getIsBuyEventPass(), c.eventPassHeaderBought);
        EXPECT_DOUBLE_EQ(user.getEventPassLeftTime(), c.eventPassIdx != 0 ? 500.0 : 0.0);
        EXPECT_EQ(user.getEventPassSeason(), c.eventPassIdx != 0 ? 1 : 0);
        EXPECT_EQ(user.getEventPass2Idx(), c.premiumIdx);
        EXPECT_DOUBLE_EQ(user.getEventPass2LeftTime(), c.premiumIdx != 0 ? 900.0 : 0.0);
        EXPECT_FALSE(user.getIsBuyEventPass2());
        // The deluxe flag follows pass 12, the only one sent with it, and is down again when that
        // pass is not taken.
        EXPECT_EQ(user.getIsDeluxePassEvent(), c.premiumIdx != 0);
        EXPECT_EQ(user.getEventTime(60), c.extraEventTime);
        EXPECT_EQ(user.getEventTime(1007), c.extraEventTime);
    }
}

TEST_F(PassMessagesTest, ATakenPassOfAnotherTypeSetsNoHeaderButUpdatesItsMissions) {
    UserInfo& user = UserInfo::getInstance();
    // Event 40 is running, so its pass is taken, but neither header belongs to that type.
    user.addEvent(1, 40, false, 50);
    answerEventPasses({{40, 8, true, true, 300}});
    EXPECT_EQ(handled([](auto done) { Pass::readEventPassInfo(done); }), 1);
    EXPECT_EQ(user.getEventPassIdx(), 0);
    EXPECT_EQ(user.getEventPass2Idx(), 0);
    // The count of 8 is the index of the sent pass, written to the record of pass 8 although no
    // header changed.
    EXPECT_EQ(otherPassMission->getQuestCurrent(), 8);
    EXPECT_TRUE(otherPassMission->getIsPassRewarded());
}

TEST_F(PassMessagesTest, TheWeekMissionReadKeepsTypesZeroToFiveAndTheChapterPassReplacesItsOrders) {
    UserInfo& user = UserInfo::getInstance();
    // The reply says nothing about type 1, so this 4 has to survive. Counts are merged by type and
    // the rest are left as they were.
    user.setWeekMissionCount(1, 4);
    answer("GET", "/v1/user/week/mission/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Types 0 and 5 are the two ends of the accepted range. Types 6 and -1 lie just outside it
        // and have to be ignored.
        const std::vector<proto::proto_weekMissionCount> counts = {{0, 5}, {5, 9}, {6, 1}, {-1, 3}};
        return proto::Createproto_readWeekMissionReplyDirect(fbb, 3, 7200, &counts);
    });
    EXPECT_EQ(handled([](auto done) { Pass::readWeekMission(done); }), 1);
    EXPECT_EQ(user.weekMissionIdx, 3);
    EXPECT_EQ(user.getCoolTime(13), 7200);
    EXPECT_EQ((std::vector<int>{user.getWeekMissionCount(0), user.getWeekMissionCount(1), user.getWeekMissionCount(5),
                                user.getWeekMissionCount(6)}),
              (std::vector<int>{5, 4, 9, 0}));

    // Three orders are stored and two are sent. Ending with exactly 3 and 1 shows that the old
    // list is dropped and not overwritten place by place.
    user.chapterPassOrders = {8, 8, 8};
    answer("GET", "/v0/user/chapterPass/info/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<std::int32_t> orders = {3, 1};
        return proto::Createproto_readChapterPassReplyDirect(fbb, 2, 14, true, &orders);
    });
    EXPECT_EQ(handled([](auto done) { Pass::getChapterPass(done); }), 1);
    EXPECT_EQ(server.requests().at(2).path, "/v0/user/chapterPass/info/123");
    EXPECT_EQ(user.getChapterPassType(), 2);
    EXPECT_EQ(user.getChapterPassIdx(), 14);
    EXPECT_TRUE(user.getChapterPassBuy());
    EXPECT_EQ(user.chapterPassOrders, (std::vector<int>{3, 1}));
}

TEST_F(PassMessagesTest, TheChapterPassIsReadOnlyWhereOneStartsOrHasJustEnded) {
    // The pass covers quests 10 to 49. It is read at 10, where it starts, and at 50, the quest
    // right after its end. The last quest, 49, and one in the middle, 30, cause no read.
    auto* pass = new InfoChapterPass();
    pass->setStartQuest(10);
    pass->setEndQuest(49);
    GameManager::getInstance().passes().chapterPassList.adopt(pass);
    answer("GET", "/v0/user/chapterPass/info/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readChapterPassReplyDirect(fbb, 1, 3, false, nullptr);
    });
    UserInfo& user = UserInfo::getInstance();
    const int savedQuest = user.mainQuestIdx;
    struct Case {
        int quest;
        bool read;
    };
    for (const Case& c : {Case{50, true}, Case{10, true}, Case{49, false}, Case{30, false}}) {
        SCOPED_TRACE(c.quest);
        user.mainQuestIdx = c.quest;
        calls.clear();
        // The request log keeps growing through the loop, so only requests with this path are
        // counted, and each case compares the number before and after its own call.
        const auto reads = [this] {
            const auto sent = server.requests();
            return std::count_if(sent.begin(), sent.end(),
                                 [](const auto& request) { return request.path == "/v0/user/chapterPass/info/123"; });
        };
        const auto before = reads();
        handled([](auto) { Pass::loadChapterPass(); });
        EXPECT_EQ(reads() - before, c.read ? 1 : 0);
        // The event button is looked at again only after a read, so a quest without one leaves
        // calls empty.
        EXPECT_EQ(calls, c.read ? std::vector<std::string>{"checkEventButton"} : std::vector<std::string>{});
    }
    // The quest and the chapter pass table are shared, and TearDown resets neither, so both are
    // put back here.
    user.mainQuestIdx = savedQuest;
    GameManager::getInstance().passes().chapterPassList.clear();
}

}  // namespace
