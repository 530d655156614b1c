/*
 * Runs the dungeon calls of PacketManager::Dungeons against scripted FlatBuffers replies and
 * checks the state they leave behind. The fixture registers one three-floor dungeon under index 12
 * and makes it the current one, so reads and paid entries change an object the tests can inspect.
 * Other results land in the UserInfo singleton, in the recorded hook calls or in the recorded
 * reports. Because that singleton outlives a test, the player fields are reset before and after
 * each one. Many tests walk a table of cases, and the count from handled shows whether the done
 * callback ran, which differs between calls on refusal.
 */
#include "net/messages/packet_manager_dungeons.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "dungeon_defence_generated.h"
#include "dungeon_entries_generated.h"
#include "net/messages/message_reply_fixture.h"
#include "reward_generated.h"
#include "state/dungeon_entry_counts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

class DungeonMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // The player state lives for the whole process: an earlier test may have left entries.
        resetPlayer();
        // Handed to the world's dungeon map below and never deleted here; the raw pointer is kept
        // only so tests can look at the floors.
        dungeon = new InfoDungeon();
        dungeon->setIdx(12);
        for (int floor = 0; floor < 3; ++floor) {
            auto* map = new InfoWorldMap();
            // With a maximum of 10, a kill count of 10 in a reply means a finished floor and 4 an
            // unfinished one.
            map->setKillMax(10);
            dungeon->addFloor(map);
        }
        GameManager::getInstance().world().dungeonMap.adopt(12, dungeon);
        // Returns the member when called, not a copy taken now, so the hook follows the pointer if
        // a test changes it.
        PacketManager::screens().currentDungeon = [this] { return dungeon; };
    }
    void TearDown() override {
        // Runs before the base tear-down, so the player is reset while the fixture is still whole.
        resetPlayer();
        MessageReplyFixture::TearDown();
    }
    // Covers the fields that tests here compare with zero or add to, and the event entry limit. A
    // test that changes other player state has to put it back itself, as the event clear test does
    // with its level.
    static void resetPlayer() {
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 0);
        user.setDungeonPaidCount(0);
        user.eggDungeon = {};
        user.carrotDungeon = {};
        user.relicDefence = {};
        user.monParkDungeon = {};
        user.eggDungeonRanks = {};
        user.carrotDungeonRanks = {};
        user.setZuvuvorRankingRank(0);
        user.setZuvuvorRankingScore(0);
        user.setZuvuvorRankingPrevRank(0);
        user.setZuvuvorRankingPrevScore(0);
        user.eventDungeonFree.clear();
        user.eventDungeonPaid.clear();
        GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT, 0.0f);
    }

    // Scripts a reply with two entries, 99 before 12. The fixture registers only 12, so a reader
    // has to get past an entry it may not know and match by index, not by position. The trailing 2
    // and 1 are the free and paid counts.
    void answerEntries(const std::string& path, int state, const std::vector<std::uint8_t>& kills) {
        answer("GET", path, [&](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<flatbuffers::Offset<proto::proto_dungeonEntry>> entries = {
                proto::Createproto_dungeonEntryDirect(fbb, 99, 1, false, &kills),
                proto::Createproto_dungeonEntryDirect(fbb, 12, state, false, &kills)};
            return proto::Createproto_readDungeonReplyDirect(fbb, &entries, 2, 1);
        });
    }

    // Returns the three states as one array, so a failed comparison prints all floors together. It
    // relies on the three floors added in set-up.
    std::array<int, 3> floorStates() const {
        return {dungeon->getFloors()[0]->getState(), dungeon->getFloors()[1]->getState(),
                dungeon->getFloors()[2]->getState()};
    }

    InfoDungeon* dungeon = nullptr;
};

// State 2 marks a floor whose kills reached the maximum, state 1 one still open. With 10 kills on
// all three floors the single read gives 2, 2, 1 and the list read 2, 2, 2.
TEST_F(DungeonMessagesTest, TheSingleReadKeepsTheLastFloorOpenAndTheListReadDoesNot) {
    answerEntries("/v0/user/dungeonInfo/123/12", 1, {10, 10, 10});
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeon(12, done); }), 1);
    EXPECT_EQ(floorStates(), (std::array<int, 3>{2, 2, 1}));
    EXPECT_TRUE(dungeon->getPlaying());
    EXPECT_EQ(UserInfo::getInstance().getDungeonFreeCount(), 2);
    EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 1);

    answerEntries("/v0/user/dungeon/123", 1, {10, 10, 10});
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonList(done); }), 1);
    EXPECT_EQ(floorStates(), (std::array<int, 3>{2, 2, 2}));

    // The kill list is shorter than the floor list. Floor 0 takes the 4 and falls back from state
    // 2 to 1, while the floors without a number keep their 10 kills and state 2.
    answerEntries("/v0/user/dungeon/123", 2, {4});
    handled([](auto done) { Dungeons::readDungeonList(done); });
    EXPECT_EQ(dungeon->getFloors()[0]->getKillCur(), 4);
    EXPECT_EQ(floorStates(), (std::array<int, 3>{1, 2, 2}));
    EXPECT_EQ(dungeon->getFloors()[1]->getKillCur(), 10);
}

// Entering adds one to the paid count (2 becomes 3), sets all floors back to state 1 and clears
// the kills. The 700 in the reply is the new balance, not a cost, so it reaches setReward
// unchanged.
TEST_F(DungeonMessagesTest, APaidEntryResetsTheShownDungeonAndSetsTheGemsWhenSent) {
    // Only 2 and 21 refuse: every other code, an unlisted one too, enters.
    for (const std::uint8_t result : {0, 1, 9}) {
        SCOPED_TRACE(static_cast<int>(result));
        calls.clear();
        reports.clear();
        UserInfo::getInstance().setDungeonPaidCount(2);
        // Leaves progress on two floors, so the reset has something to undo in each pass of the
        // loop.
        dungeon->getFloors()[0]->setKillCur(7);
        dungeon->getFloors()[1]->setState(2);
        answer("POST", "/v1/user/dungeon/resetUserDungeon", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_resetUserDungeonReply(fbb, result, 700);
        });
        EXPECT_EQ(handled([](auto done) { Dungeons::joinDungeonPaid(12, false, done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 3);
        EXPECT_EQ(floorStates(), (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(dungeon->getFloors()[0]->getKillCur(), 0);
        EXPECT_EQ(calls, (std::vector<std::string>{"setReward 1 2 700"}));
        EXPECT_TRUE(reports.empty());
    }
}

// A refusal shows its own text and stops there. The reply still carries 700 gems, so the empty
// call list proves that the balance is ignored along with the paid count. A caller that waits for
// done gets no signal in these two cases.
TEST_F(DungeonMessagesTest, PaidEntryRefusalsChangeNothingAndNeverCallBack) {
    const struct {
        std::uint8_t result;
        const char* shown;
    } cases[] = {{2, "|No gems"}, {21, "|Closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        reports.clear();
        answer("POST", "/v1/user/dungeon/resetUserDungeon", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_resetUserDungeonReply(fbb, c.result, 700);
        });
        EXPECT_EQ(handled([](auto done) { Dungeons::joinDungeonPaid(12, true, done); }), 0);
        EXPECT_EQ(reports, (std::vector<std::string>{c.shown}));
        EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 0);
        EXPECT_TRUE(calls.empty());
    }
}

// The server leaves a balance of 0 out of the reply: the player paid with their last gems.
TEST_F(DungeonMessagesTest, APaidEntryWithoutItsGemsLeavesThePlayerNone) {
    answer("POST", "/v1/user/dungeon/resetUserDungeon", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Finishes the table without adding any field. FlatBuffers then hands the reader the
        // default for each, so the result reads as 0, which enters, and the gems as 0, which must
        // still be set: the paid count goes from 0 to 1 and setReward gets 0.
        proto::proto_resetUserDungeonReplyBuilder reply(fbb);
        return reply.Finish();
    });
    EXPECT_EQ(handled([](auto done) { Dungeons::joinDungeonPaid(12, false, done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getDungeonPaidCount(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"setReward 1 2 0"}));
}

// Code 127 applies the rewards and the balance whether or not they are shown; the flag only adds
// the popup lines. On any of the refusals tried here the 480 gems and the reward in the reply are
// ignored, one message is reported, and done still runs, unlike a refused paid entry.
TEST_F(DungeonMessagesTest, AnEventDungeonClearAppliesItsRewardsAndGemsAndShowsThemOnlyWhenAsked) {
    // Gives the looked-up keys known texts, so the expected reports and the popup title can be
    // written out below.
    Language::SetTextTable(0, {{"common_611", "No gems"},
                               {"common_1154", "Failed"},
                               {"common_890", "Cleared"},
                               {"common_894", "Rewards"}});
    // The level does not go in as an argument: the call takes it from the player, and the request
    // body is checked for this 4.
    UserInfo::getInstance().setDungeonEventLevel(4);
    const struct {
        std::int32_t result;
        bool shown;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
        // The balance after the call. It is the reply's 480 itself, not 480 plus the 30 of the
        // reward, so the final amount comes from the server.
        unsigned int gems;
    } cases[] = {
        {127, true, {"addReward 1 2 30", "popupReward 1 2 30", "rewardPopup Cleared|Rewards", "topInfo"}, {}, 480},
        {127, false, {"addReward 1 2 30", "topInfo"}, {}, 480},
        {2, true, {}, {"|No gems"}, 0},
        {9, true, {}, {"|Failed"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << (c.shown ? " shown" : " not shown"));
        calls.clear();
        reports.clear();
        UserInfo::getInstance().setGoods(2, 0);
        answer("POST", "/v0/user/dungeonEvent/clear", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            // Built before the table that refers to it: FlatBuffers cannot start one object inside
            // another, so children come first and parents hold their offsets.
            const auto goods = proto::Createproto_goodsResource(fbb, 1, 2, 30);
            // A reward without content is skipped.
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
                proto::Createproto_totalResourceInfo(fbb),
                proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                     goods.Union())};
            return proto::Createproto_clearDungeonEventReplyDirect(fbb, c.result, 480, &rewards);
        });
        // The number of requests so far is also the index of the next one, which is how the body
        // of this call is found below.
        const std::size_t sent = server.requests().size();
        EXPECT_EQ(handled([&c](auto done) { Dungeons::clearDungeonEvent(c.shown, done); }), 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), c.gems);
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_clearDungeonEvent>(server.requests().at(sent).body.data())->level(),
                  4u);
    }
    // resetPlayer does not touch the level, so it is put back here.
    UserInfo::getInstance().setDungeonEventLevel(0);
}

TEST_F(DungeonMessagesTest, AKillReplyOutsideItsBodyIsRefusedUnread) {
    // The bytes are a little-endian 64, far outside a four-byte body, so following it would read
    // foreign memory. The reply has to be checked before it is opened, and done does not run. The
    // explicit length matters: without it the string would end at the first zero byte and hold
    // only one.
    support::ScriptedReply broken;
    // The root offset points past the four bytes sent.
    broken.body = std::string("\x40\x00\x00\x00", 4);
    server.route("POST", "/v1/user/dungeon/clearDungeonTile", broken);
    EXPECT_EQ(handled([](auto done) { Dungeons::killDungeonMonster(3, 5, done); }), 0);
}

// Tile 0 is turned away with an alert before any kill is reported, and done does not run.
TEST_F(DungeonMessagesTest, AKillOnTileZeroSendsNothing) {
    EXPECT_EQ(handled([](auto done) { Dungeons::killDungeonMonster(0, 5, done); }), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"Alert|No floor"}));
    // Compares the server's whole record, not a difference from before the call, so this number
    // has to change if the fixture's set-up makes more or fewer requests.
    EXPECT_EQ(server.requests().size(), 1u);
}

// Here the reply gives the gems spent, not the balance, so the client subtracts: 1000 - 150 leaves
// 850. With 100 held the result must stop at 0; the amounts are unsigned, and a plain subtraction
// would wrap round to over four billion.
TEST_F(DungeonMessagesTest, AnEggClearChargesTheGemsNeverBelowZeroAndCountsTheQuests) {
    const struct {
        unsigned int held;
        unsigned int left;
    } cases[] = {{1000, 850}, {100, 0}};
    // Replaces the hook with one that stores the amount in the player, so the balance can be read
    // back. It records nothing, which is why no setReward line appears in the expected calls.
    PacketManager::screens().setReward = [](int, int index, unsigned int amount) {
        UserInfo::getInstance().setGoods(index, amount);
    };
    // After the code come 150 gems spent, 1 free entry used, 0 paid ones, and 2 of reward 601.
    answer("POST", "/v1/user/pet/clearEggDungeon", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearPetDungeonReply(fbb, 127, 150, 1, 0, 601, 2);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        calls.clear();
        UserInfo::getInstance().setGoods(2, c.held);
        EXPECT_EQ(handled([](auto done) { Dungeons::clearDungeonEgg(4, 3, false, done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), c.left);
        EXPECT_EQ(UserInfo::getInstance().eggDungeon.freeUsed, 1);
        EXPECT_EQ(UserInfo::getInstance().eggDungeon.paidMade, 0);
        EXPECT_EQ(calls, (std::vector<std::string>{"addReward 6 601 2", "guildQuest 6 1", "passQuest 1002 1",
                                                   "dailyQuest 1002 1"}));
    }
}

// The reply has one total per dungeon, which is split at the limit of 3: a total of 5 becomes 3
// free and 2 paid, and a total of exactly 3 stays wholly free.
TEST_F(DungeonMessagesTest, EventDungeonEntriesAboveTheDailyLimitArePaid) {
    GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT, 3.0f);
    answer("GET", "/v0/user/dungeonEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_eventDungeonCount> counts = {{1, 5}, {2, 3}};
        return proto::Createproto_readDungeonEventReplyDirect(fbb, &counts);
    });
    handled([](auto done) { Dungeons::readDungeonEvent(done); });
    // Being const, the player's maps can only be read with at(), which throws for a missing key
    // instead of quietly adding a zero.
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.eventDungeonFree.at(1), 3);
    EXPECT_EQ(user.eventDungeonPaid.at(1), 2);
    EXPECT_EQ(user.eventDungeonFree.at(2), 3);
    EXPECT_EQ(user.eventDungeonPaid.at(2), 0);
}

// The largest unsigned total less 3 is 4294967292, which an int cannot hold, so the paid count
// stops at 2147483647. The second entry lies below the limit: 2 stays 2 free, and the paid part is
// 0 rather than a wrapped or negative number.
TEST_F(DungeonMessagesTest, EventDungeonEntriesBeyondTheIntRangeClampTheirPaidCount) {
    GameManager::SetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT, 3.0f);
    answer("GET", "/v0/user/dungeonEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_eventDungeonCount> counts = {
            {1, std::numeric_limits<std::uint32_t>::max()}, {2, 2}};
        return proto::Createproto_readDungeonEventReplyDirect(fbb, &counts);
    });
    handled([](auto done) { Dungeons::readDungeonEvent(done); });
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.eventDungeonFree.at(1), 3);
    EXPECT_EQ(user.eventDungeonPaid.at(1), std::numeric_limits<int>::max());
    EXPECT_EQ(user.eventDungeonFree.at(2), 2);
    EXPECT_EQ(user.eventDungeonPaid.at(2), 0);
}

// The server sends one stage and the player gets the next, so 4 is stored as 5. Adding one to the
// largest int would be signed overflow, which C++ leaves undefined, so that value has to be kept
// as it is.
TEST_F(DungeonMessagesTest, TheGmRaidReadStoresTheStageAfterTheOneSent) {
    answer("GET", "/v0/user/event/readGMRaid/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGMRaidReply(fbb, std::numeric_limits<int>::max(), 2, 3600);
    });
    handled([](auto done) { Dungeons::readGmRaidInfo(done); });
    // The last stage has no next one: the stage stays at the largest.
    EXPECT_EQ(UserInfo::getInstance().getGMRaidStage(), std::numeric_limits<int>::max());
    answer("GET", "/v0/user/event/readGMRaid/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGMRaidReply(fbb, 4, 2, 3600);
    });
    handled([](auto done) { Dungeons::readGmRaidInfo(done); });
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getGMRaidStage(), 5);
    EXPECT_EQ(user.getGMRaidDay(), 2);
    EXPECT_DOUBLE_EQ(user.getGMRaidLeftTime(), 3600.0);
}

// Both clears share one reply type but must touch only their own counts, reward kind and quest
// numbers. Only code 127 changes anything; code 2 reports a refusal, other codes an error with
// their number, and done runs once in every case.
TEST_F(DungeonMessagesTest, PetDungeonClearsPayTheirOwnDungeonAndReportRefusalsStillCallingBack) {
    enum class Pet { Egg, Carrot };
    const struct {
        Pet pet;
        // Empty means that the field is left out of the reply, which is a different thing from
        // sending some failure code.
        std::optional<std::int32_t> result;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
        DungeonEntryCounts egg;
        DungeonEntryCounts carrot;
    } cases[] = {
        {Pet::Carrot,
         127,
         {"setReward 1 2 850", "addReward 3 601 2", "portrait 10001 2 0", "guildQuest 5 1", "passQuest 1001 1",
          "dailyQuest 1001 1"},
         {},
         {9, 9},
         {4, 1}},
        {Pet::Carrot, 2, {}, {"|Refused"}, {9, 9}, {9, 9}},
        {Pet::Egg, 2, {}, {"|Refused"}, {9, 9}, {9, 9}},
        {Pet::Egg, 40, {}, {"Alert|Error 40"}, {9, 9}, {9, 9}},
        // A reply without its result is a failure with code 0.
        {Pet::Carrot, std::nullopt, {}, {"Alert|Error 0"}, {9, 9}, {9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pet == Pet::Egg ? "egg " : "carrot ") << c.result.value_or(-1));
        calls.clear();
        reports.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 1000);
        // Both dungeons start at 9 and 9, values the reply never carries, so a write to the wrong
        // one shows up. After the carrot success the carrot counts are 4 and 1 while the egg
        // counts are still 9 and 9.
        user.eggDungeon = {9, 9};
        user.carrotDungeon = {9, 9};
        const char* path = c.pet == Pet::Egg ? "/v1/user/pet/clearEggDungeon" : "/v1/user/pet/clearCarrotDungeon";
        answer("POST", path, [&c](flatbuffers::FlatBufferBuilder& fbb) {
            // The field-by-field builder is used because it can leave the result out; the reader
            // then sees 0, hence the expected "Error 0".
            proto::proto_clearPetDungeonReplyBuilder reply(fbb);
            if (c.result) reply.add_result(*c.result);
            reply.add_gems_spent(150);
            reply.add_free_count(4);
            reply.add_paid_count(1);
            reply.add_reward_index(601);
            reply.add_reward_count(2);
            return reply.Finish();
        });
        EXPECT_EQ(handled([&c](auto done) {
                      if (c.pet == Pet::Egg)
                          Dungeons::clearDungeonEgg(4, 3, false, done);
                      else
                          Dungeons::clearDungeonCarrot({2, 5}, false, done);
                  }),
                  1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ((std::array<int, 4>{user.eggDungeon.freeUsed, user.eggDungeon.paidMade, user.carrotDungeon.freeUsed,
                                      user.carrotDungeon.paidMade}),
                  (std::array<int, 4>{c.egg.freeUsed, c.egg.paidMade, c.carrot.freeUsed, c.carrot.paidMade}));
    }
}

// All six reads run before the first check, so a read that overwrites another's fields is caught
// too. The values differ within each reply, which makes two swapped fields visible.
TEST_F(DungeonMessagesTest, TheCountReadsPutEachFieldInItsOwnPlace) {
    answer("GET", "/v3/user/pet/readUserPetDungeonCount/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Kind 1 is the egg dungeon; every other kind is the carrot dungeon's.
        const std::vector<proto::proto_petDungeonCount> counts = {{1, 2, 1, 0, 0}, {7, 3, 4, 0, 0}};
        return proto::Createproto_readPetDungeonReplyDirect(fbb, &counts, 600);
    });
    answer("GET", "/v1/user/dungeonTower/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readDungeonTowerReply(fbb, 31, 32, 33, 34, 35, 36, 37, 38);
    });
    answer("GET", "/v0/user/dungeonDefence/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The counts come second and third here, after a leading 0, so 5 and 6 must land in the
        // relic defence counts.
        return proto::Createproto_readDungeonDefenceReply(fbb, 0, 5, 6);
    });
    answer("GET", "/v0/user/dungeon/Dungeon/MonsterCount/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The first number is the cleared stage; only 7 and 8 are entry counts.
        return proto::Createproto_readDungeonCountReply(fbb, 44, 7, 8);
    });
    answer("GET", "/v0/user/pet/readUserEggDungeonRanking/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_petDungeonRankReply(fbb, 11, 1100, 12, 1200);
    });
    answer("GET", "/v0/user/pet/readUserCarrotDungeonRanking/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_petDungeonRankReply(fbb, 21, 2100, 22, 2200);
    });
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonPet(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonTower(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonDefense(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonMonPark(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonEggMyRank(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Dungeons::readDungeonCrtMyRank(done); }), 1);

    const UserInfo& user = UserInfo::getInstance();
    // The 600 sent beside the pet counts ends up under cool time slot 5.
    EXPECT_EQ(user.getCoolTime(5), 600);
    // Turns the struct into an array, which has the comparison that EXPECT_EQ needs and lists both
    // numbers on failure.
    const auto counts = [](const DungeonEntryCounts& c) { return std::array<int, 2>{c.freeUsed, c.paidMade}; };
    EXPECT_EQ(counts(user.eggDungeon), (std::array<int, 2>{2, 1}));
    EXPECT_EQ(counts(user.carrotDungeon), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(counts(user.relicDefence), (std::array<int, 2>{5, 6}));
    EXPECT_EQ(counts(user.monParkDungeon), (std::array<int, 2>{7, 8}));
    EXPECT_EQ(user.getMonParkClearStage(), 44);
    EXPECT_EQ((std::vector<std::int64_t>{user.getDungeonTowerMaxLevel(), user.getDungeonTowerLevel(),
                                         user.getDungeonTowerFloor(), user.getDungeonTowerFreeClear(),
                                         user.getDungeonTowerPaidClear(), user.getDungeonBossDamage(),
                                         user.getDungeonTowerFreeCount(), user.getDungeonTowerPaidCount()}),
              (std::vector<std::int64_t>{31, 32, 33, 34, 35, 36, 37, 38}));
    const auto ranks = [](const DungeonRanks& r) { return std::array<int, 4>{r.rank, r.score, r.prevRank, r.prevScore}; };
    EXPECT_EQ(ranks(user.eggDungeonRanks), (std::array<int, 4>{11, 1100, 12, 1200}));
    EXPECT_EQ(ranks(user.carrotDungeonRanks), (std::array<int, 4>{21, 2100, 22, 2200}));
}

// The season is the last part of the path: "0" fills the current rank and score, "1" the previous
// ones. A code other than 127 stores nothing and, unlike a failed pet clear, reports nothing
// either; the callback still runs.
TEST_F(DungeonMessagesTest, AMonsterParkRankingIsStoredForItsSeasonOnlyOnSuccessAndAlwaysCallsBack) {
    const struct {
        const char* season;
        std::int32_t result;
        std::array<int, 4> stored;  // current rank and score, previous rank and score
    } cases[] = {
        {"0", 127, {5, 500, 0, 0}},
        {"1", 127, {0, 0, 5, 500}},
        {"0", 4, {0, 0, 0, 0}},
        {"1", 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.season << " " << c.result);
        // Needed for every case, because a stored 5 and 500 from the first season would otherwise
        // still be there when the second expects zeros.
        resetPlayer();
        answer("GET", std::string("/v0/user/dungeon/Monster/Ranking/123/") + c.season,
               [&c](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_dungeonRankingReply(fbb, c.result, 5, 500);
               });
        EXPECT_EQ(handled([&c](auto done) {
                      if (c.season[0] == '0')
                          Dungeons::readDungeonMonParkRanking(done);
                      else
                          Dungeons::readDungeonMonParkPrevRanking(done);
                  }),
                  1);
        const UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ((std::array<int, 4>{user.getZuvuvorRankingRank(), user.getZuvuvorRankingScore(),
                                      user.getZuvuvorRankingPrevRank(), user.getZuvuvorRankingPrevScore()}),
                  c.stored);
        EXPECT_TRUE(reports.empty());
    }
}

// 49 and 51 sit on either side of 50 to show that the test is for equality, not a threshold, and a
// reply with no state at all leaves the lab open. Since 49 follows 50, it also shows that a closed
// lab opens again.
TEST_F(DungeonMessagesTest, OnlyLabStateFiftyClosesTheLab) {
    const struct {
        std::optional<std::int32_t> state;
        int open;
    } cases[] = {{std::nullopt, 1}, {50, 0}, {49, 1}, {51, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.value_or(-1));
        answer("GET", "/v0/user/dungeon/lab/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_readDungeonLabReplyBuilder reply(fbb);
            if (c.state) reply.add_state(*c.state);
            reply.add_play_count(3);
            return reply.Finish();
        });
        EXPECT_EQ(handled([](auto done) { Dungeons::readContaminatedLabInfo(done); }), 1);
        EXPECT_EQ(UserInfo::getInstance().getContaminatedLabOpen(), c.open);
        // The play count is stored in every case, the closed lab included.
        EXPECT_EQ(UserInfo::getInstance().getContaminatedLabPlayCount(), 3);
    }
}

}  // namespace
