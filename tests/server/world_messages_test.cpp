/*
 * World map requests run against a local server: lap times, rewards for laps, the saved position,
 * offline hunting and content locks. A test usually sends a lap or fills the store first, then
 * claims or reads, and checks the client's map fields, the noted screen calls and reports, the
 * server's request log or the store itself. Laps are in milliseconds and the reward limits in
 * seconds, so 30 stands against 30000. The limits exist twice, in the server's setting file and in
 * GameManager, and SetUp must fill both before the server starts. Their third values differ, 400
 * on the server and 90 in the client.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_world.h"
#include "server/message_server_fixture.h"
#include "sql_statement.h"
#include "world_generated.h"

namespace {

using World = PacketManager::World;

// The map fields live in the shared GameManager, so the tests work on different coordinates and
// reach their fields through the references addField returns.
class WorldMessagesTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The server's own limits; its third reaches past the longest lap a request carries.
        sample.addFile("setting.json", R"([{"idx": "laptime_reward_limit_1", "value": 30},
            {"idx": "laptime_reward_limit_2", "value": 60}, {"idx": "laptime_reward_limit_3", "value": 400}])");
        // The client's limits are set apart from the server's file. A lap of 70 seconds is under
        // both third limits, while one of 300 seconds is under the server's 400 alone.
        GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1, 30.0f);
        GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2, 60.0f);
        GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3, 90.0f);
    }
    // These settings are static and outlive the test, so they go back to 0 for whatever runs next.
    void TearDown() override {
        for (E_SETTING limit : {E_SETTING::LAPTIME_REWARD_LIMIT_1, E_SETTING::LAPTIME_REWARD_LIMIT_2,
                                E_SETTING::LAPTIME_REWARD_LIMIT_3})
            GameManager::SetSettingValue(limit, 0.0f);
        MessageServerFixture::TearDown();
    }

    // A world-map field of the table at (x, y).
    static InfoWorldMap& addField(int x, int y) {
        // The table is keyed by position, and the reference returned is the very object handed to
        // it. Changes made by a reply therefore show through the reference, for as long as the
        // table keeps the field.
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return *field;
    }

    // Tiers count from 1 in the field and from 0 in the array, so tier 3 is the last element.
    static std::array<bool, 3> tiersOf(const InfoWorldMap& field) {
        return {field.getLapRewardReceived(1), field.getLapRewardReceived(2), field.getLapRewardReceived(3)};
    }
};

TEST(WorldLapTimeTest, RequestsCarryAtMostFiveMinutesAndNothingBelowZero) {
    const struct {
        double lapMs;
        unsigned int sent;
    } cases[] = {{400000.0, 300000}, {300000.0, 300000}, {299999.9, 299999}, {1234.0, 1234},
                 {0.0, 0},           {-5.0, 0},          {-1e12, 0}};
    for (const auto& c : cases) EXPECT_EQ(World::lapTimeOfRequest(c.lapMs), c.sent) << c.lapMs;
}

TEST_F(WorldMessagesTest, LapTimeSentIsTheTileStateReadBackWithItsBookmark) {
    start();
    InfoWorldMap& bookmarked = addField(3, 4);
    InfoWorldMap& plain = addField(5, 6);
    // The bookmark is a value saved on the client under player, x and y. It appears on the field
    // once the tile read has matched it to the tile at (3, 4).
    UserInfo::setSaveBoolValue("123_3_4", true);
    UserInfo& info = UserInfo::getInstance();
    // updateCurrentPosition takes the place from UserInfo and not as an argument. With dungeon 0
    // and (5, 6) set here, the save also gives that tile the state 2 found after the read.
    info.fieldDungeonIdx = 0;
    info.fieldX = 5;
    info.fieldY = 6;

    // Requests are capped, so this lap and the one of 350000 after it both go out as 300000, and
    // that is the best lap read back.
    ASSERT_TRUE(answered([](auto done) { World::updateLapTime(400000.0, 3, 4, done); }));
    // A slower lap keeps the best one.
    ASSERT_TRUE(answered([](auto done) { World::updateLapTime(350000.0, 3, 4, done); }));
    ASSERT_TRUE(answered([](auto done) { World::updateCurrentPosition(2, done); }));
    // Five minutes earns only the third level.
    ASSERT_TRUE(answered([](auto done) { World::rewardLapTime(3, 4, 2, done); }));
    // 300 seconds is not under the second limit of 60, so the claim before this one earns nothing,
    // but it is under the server's third limit of 400.
    ASSERT_TRUE(answered([](auto done) { World::rewardLapTime(3, 4, 3, done); }));
    // A tile the world map does not have is skipped.
    ASSERT_TRUE(answered([](auto done) { World::updateLapTime(5000.0, 99, 99, done); }));
    // The read comes last because it carries the server's state into the two fields; the
    // expectations below rest on it.
    ASSERT_TRUE(answered([](auto done) { World::readTileInfo(done); }));

    EXPECT_EQ(bookmarked.getLapTime(), 300000);
    // Sending a lap does not enter a tile: the state stays 0 here, while the tile of the saved
    // position has 2.
    EXPECT_EQ(bookmarked.getState(), 0);
    EXPECT_EQ(tiersOf(bookmarked), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(bookmarked.getBookmarked());
    EXPECT_EQ(plain.getState(), 2);
    EXPECT_EQ(plain.getLapTime(), 0);
    EXPECT_FALSE(plain.getBookmarked());

    const std::vector<std::string> lines = stoppedLog();
    // Three laps, one position, two claims and one read make seven lines, so nothing else was
    // requested. The lap for the unknown tile is among them: it is sent all the same.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/tile/updateUserTileLapTime"), 3u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/resource/saveCurrentPosition"), 1u);
    EXPECT_EQ(countOf(lines, "POST /v0/user/tile/getUserTileLapTimeReward"), 2u);
    EXPECT_EQ(countOf(lines, "GET /v1/user/tile/123"), 1u);
    for (const std::string& line : lines) EXPECT_NE(line.find("useridx=123"), std::string::npos) << line;
}

// A tier is earned when the lap is strictly under its limit, so 30 seconds misses the first one
// and takes the other two. In these cases the quests count a claim only if no tier was taken
// before and the lap is under the second limit; 70 seconds earns the third tier without counting.
TEST_F(WorldMessagesTest, AClaimMarksTheTiersItsBestLapEarnsAndOnlyAFirstClaimCountsForTheQuests) {
    start();
    const struct {
        const char* what;
        int lapMs;
        std::array<bool, 3> before;
        std::array<bool, 3> after;
        bool counted;
    } cases[] = {
        {"first claim under every limit", 20000, {false, false, false}, {true, true, true}, true},
        {"third tier taken before", 20000, {false, false, true}, {true, true, true}, false},
        {"first tier taken before", 20000, {true, false, false}, {true, true, true}, false},
        {"only under the third limit", 70000, {false, false, false}, {false, false, true}, false},
        {"under the second limit", 45000, {false, false, false}, {false, true, true}, true},
        {"limits are strict", 30000, {false, false, false}, {false, true, true}, true},
    };
    // Raised before use, so the six cases run on tiles 11 to 16 and no case finds a lap stored by
    // another.
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++x;
        InfoWorldMap& field = addField(x, 1);
        ASSERT_TRUE(answered([&](auto done) { World::updateLapTime(c.lapMs, x, 1, done); }));
        // The lap is put on the client's field by hand as well. The tiers taken before are set on
        // that field only; the server has no record of them.
        field.setLapTime(c.lapMs);
        for (int tier = 1; tier <= 3; ++tier) field.setLapRewardReceived(tier, c.before[tier - 1]);
        // The lists are emptied after the preparation, so that they hold what the claim alone
        // caused.
        calls.clear();
        reports.clear();
        ASSERT_TRUE(
            answered([&](auto done) { World::rewardTileLapTime(platform::Vec2(x + 0.7f, 1.2f), done); }));
        EXPECT_EQ(tiersOf(field), c.after);
        // The claim waits behind the loading cover.
        std::vector<std::string> expected = {"showLoading", "hideLoading"};
        if (c.counted) {
            expected.push_back("eventQuest 7 0 0 1");
            expected.push_back("internQuest 7 0 0 1");
        }
        // The whole sequence is compared, so these updates must follow the quest calls, and those
        // must follow the end of the loading cover.
        for (const char* call : {"mailAlarm", "worldMap", "miniMap", "lapTimeUI"}) expected.push_back(call);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(reports, (std::vector<std::string>{"|Claimed"}));
    }
}

// The lap of 10 seconds exists on the client alone and would earn every tier, but the server was
// never sent one and its answer decides. After the refusal no quest or screen update follows.
TEST_F(WorldMessagesTest, AClaimWithoutALapIsReportedAndChangesNoTier) {
    start();
    InfoWorldMap& field = addField(8, 8);
    field.setLapTime(10000);
    ASSERT_TRUE(answered([](auto done) { World::rewardTileLapTime(platform::Vec2(8, 8), done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|No lap"}));
    EXPECT_EQ(tiersOf(field), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading"}));
}

// The lap of 45 seconds misses the first limit of 30 and meets the second of 60, so level 1 is
// answered with 8 and level 2 with 127, then with 45 when asked for again.
TEST_F(WorldMessagesTest, ALevelIsClaimedOnlyWhenTheStoredLapEarnsItAndOnlyOnce) {
    start();
    addField(6, 6);
    ASSERT_TRUE(answered([](auto done) { World::updateLapTime(45000.0, 6, 6, done); }));
    const auto claimLevel = [this](int level) {
        int result = -1;
        bool called = false;
        World::rewardLapTime(6, 6, level, [&](const char* body) {
            called = true;
            result = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_getUserTileLapTimeRewardReply>(body)
                         ->result();
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    };
    EXPECT_EQ(claimLevel(1), 8);
    EXPECT_EQ(claimLevel(2), 127);
    EXPECT_EQ(claimLevel(2), 45);
    // The board's claim takes what is left, then has nothing more.
    ASSERT_TRUE(answered([](auto done) { World::rewardTileLapTime(platform::Vec2(6, 6), done); }));
    // Level 3 was still open, since 45 is under 400. This is the only report so far, so the
    // refused single-level claims above reported nothing.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Claimed"}));
    ASSERT_TRUE(answered([](auto done) { World::rewardTileLapTime(platform::Vec2(6, 6), done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Claimed", "|Claimed before"}));
    ASSERT_TRUE(answered([](auto done) { World::readTileInfo(done); }));
}

TEST_F(WorldMessagesTest, AContentLockThatOpensNoTileHidesTheLoadingAndNeverCallsBack) {
    start();
    bool called = false;
    World::sendContentLockTileOpen(12, [&called](const char*) { called = true; });
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading"}));
    // There is no callback to wait for, so the end of the loading cover serves as the signal. The
    // cover itself is shown at once, before the main thread is pumped.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return calls.size() == 2; }));
    EXPECT_EQ(calls.back(), "hideLoading");
    EXPECT_FALSE(called);
}

// Only the requests are checked here, one of each; which field the server accepts is left to the
// next test.
TEST_F(WorldMessagesTest, OfflineHuntReadsAndMovesGoOutForThePlayer) {
    start();
    ASSERT_TRUE(answered([](auto done) { World::updateUserOfflineHunt(platform::Vec2(12.9f, 7.1f), done); }));
    ASSERT_TRUE(answered([](auto done) { World::readUserOfflineHunt(done); }));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v1/user/tile/updateUserOfflineHunt"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/tile/readUserOfflineHunt/123"), 1u);
}

TEST_F(WorldMessagesTest, TheOfflineHuntFieldMustBeAnOpenBattleFieldThatReachesALevel) {
    sample.addFile("worldmap.json", R"([{"x": 12, "y": 7, "f_type": 1}, {"x": 13, "y": 7, "f_type": 2},
        {"x": 14, "y": 7, "f_type": 1}])");
    {
        // The tiles go straight into the store. A request could not carry the lap of 500000, as it
        // would be cut to 300000, and that is still under the third limit of 400 seconds.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ProgressStore progress(*store);
        ASSERT_TRUE(progress.enterTile(kUser, 12, 7, 2));
        ASSERT_TRUE(progress.recordLap(kUser, 12, 7, 45000));
        ASSERT_TRUE(progress.enterTile(kUser, 13, 7, 2));
        ASSERT_TRUE(progress.recordLap(kUser, 13, 7, 45000));
        // Open, but its best lap reaches no level.
        ASSERT_TRUE(progress.enterTile(kUser, 14, 7, 2));
        ASSERT_TRUE(progress.recordLap(kUser, 14, 7, 500000));
    }
    start();
    namespace proto = GameWeb::Document::Protocol::Definition;
    // Returns the reply's result together with its x, so that an accepted choice can be checked
    // for the tile it names.
    const auto choose = [](float x, float y) {
        unsigned result = 0;
        unsigned chosenX = 0;
        bool called = false;
        World::updateUserOfflineHunt(platform::Vec2(x, y), [&](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_updateUserOfflineHuntReply>(body);
            result = reply->result();
            chosenX = reply->x();
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return std::pair{result, chosenX};
    };
    // Starts at 99 so that a 0 can only come from the reply, where it means that no field is
    // chosen.
    const auto read = [] {
        unsigned x = 99;
        bool called = false;
        World::readUserOfflineHunt([&](const char* body) {
            x = flatbuffers::GetRoot<proto::proto_readUserOfflineHuntReply>(body)->x();
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return x;
    };
    EXPECT_EQ(read(), 0u);
    // This tile is open and has a good lap, so its type alone refuses it. The unknown tile gets
    // the same 50, while an open battle field with too slow a lap gets 8.
    EXPECT_EQ(choose(13, 7).first, 50u);
    EXPECT_EQ(choose(20, 20).first, 50u);
    EXPECT_EQ(choose(14, 7).first, 8u);
    // None of the three refusals has stored a choice.
    EXPECT_EQ(read(), 0u);
    // Fractions are cut off: (12.9, 7.1) is the tile (12, 7).
    EXPECT_EQ(choose(12.9f, 7.1f), (std::pair{127u, 12u}));
    EXPECT_EQ(read(), 12u);
}

TEST_F(WorldMessagesTest, ASaveIntoADungeonClosedToThePlayerIsRefusedAndKeepsTheLastPosition) {
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(ProgressStore(*store).closeDungeon(kUser, 720));
        // Another player's mark closes nothing for this one.
        ASSERT_TRUE(ProgressStore(*store).closeDungeon(kUser + 1, 730));
    }
    start();
    // The cases build on each other: a refused save must leave what the case before it stored.
    // Dungeon 720 is tried twice, once with 730 kept and once with 0 kept.
    const struct {
        int dungeon;
        int result;
        int savedDungeon;
    } cases[] = {{730, 127, 730}, {720, 107, 730}, {0, 127, 0}, {720, 107, 0}};
    UserInfo& info = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        info.fieldDungeonIdx = c.dungeon;
        info.fieldX = 4;
        info.fieldY = 2;
        int result = 0;
        bool called = false;
        World::updateCurrentPosition(0, [&](const char* body) {
            called = true;
            if (body != nullptr)
                result = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_saveCurrentPositionReply>(
                             body)
                             ->result();
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        EXPECT_EQ(result, c.result);
        int saved = -1;
        // The row is read from the store itself, so the test does not rely on the reply. Without a
        // row the value stays -1, which no case expects.
        openStore()->run([&saved](sqlite3* db) {
            Statement query(db, "SELECT dungeon FROM positions WHERE user_index = 123");
            if (query.ready() && query.step() == SQLITE_ROW) saved = static_cast<int>(query.integer(0));
            return true;
        });
        EXPECT_EQ(saved, c.savedDungeon);
    }
    // The position sits in the shared UserInfo and this fixture's TearDown does not reset it, so
    // the test does.
    info.fieldDungeonIdx = 0;
    info.fieldX = 0;
    info.fieldY = 0;
}

}  // namespace
