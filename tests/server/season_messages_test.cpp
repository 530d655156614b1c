/*
 * Sends the client's arena, pass, coupon and event-quest messages to a local server and checks
 * what the replies leave in the player state, in the reward records and in the player store. A
 * case first adds sheet rows to sample and rows to the store, then calls start(), then sends its
 * requests through answered(), which hands each one the done callback it has to reach. Many
 * replies write into UserInfo and into the records adopted by GameManager, and the checks read
 * them there. Both outlive a case, so the fixtures and some cases put back the fields they
 * changed. The second fixture adds a running premium pass on top of the first.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_timers.h"
#include "arena_generated.h"
#include "dungeon_entries_generated.h"
#include "event_generated.h"
#include "event_reward_generated.h"
#include "pass_generated.h"
#include "reward_generated.h"
#include "gem_purse.h"
#include "season_progress_store.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Arena = PacketManager::Arena;
using Pass = PacketManager::Pass;
using EventRewards = PacketManager::EventRewards;

// Pass 1 has three missions with goals 10, 20 and 30, so a progress of 10 completes order 1 and a
// stored 30 completes order 3. Pass 2 gives the sheet a row that belongs to another pass.
constexpr const char* kSeasonMissions =
    R"([{"idx": 1, "order": 1, "quest_count": 10}, {"idx": 1, "order": 2, "quest_count": 20},)"
    R"( {"idx": 1, "order": 3, "quest_count": 30}, {"idx": 2, "order": 1, "quest_count": 5}])";
// Quest 4502 stands at 6 of 6 and can be taken, while 4501 has a goal of 3 and no progress, so a
// take of it is refused. Quest 5101 is the bingo row, and the row of event 46 carries neither an
// idx nor a goal.
constexpr const char* kGrowthQuests =
    R"([{"eventidx": 45, "idx": 4501, "quest_count": 3}, {"eventidx": 45, "idx": 4502, "quest_count": 6, "progress": 6},)"
    R"( {"eventidx": 51, "idx": 5101, "quest_count": 8}, {"eventidx": 46}])";

// Mission 4 waits on no quest, mission 5 on quest 7, beyond a new player's first quest.
constexpr const char* kChapterMissions =
    R"([{"idx": 1, "order": 4, "quest_idx": 0, "reward_type": 1, "reward_idx": 1, "reward_count": 300},)"
    R"( {"idx": 1, "order": 5, "quest_idx": 7, "reward_type": 1, "reward_idx": 1, "reward_count": 500}])";

// TearDown puts back only the gems, the bingo board type, the arena standing and the chapter pass
// orders. A case that fills other fields of UserInfo and cares about the next case clears them at
// its own end, as the one on last season's results does.
class SeasonServerTest : public MessageServerFixture {
protected:
    // The sheets go into sample here because the cases call start() themselves, after adding their
    // own rows.
    void SetUp() override {
        MessageServerFixture::SetUp();
        // These are the texts the reports are compared with. A report joins two texts with a bar:
        // "Notice|Too long" is common_1017 and common_2463, and "|No gems" has nothing before the
        // bar.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_611", "No gems"},
                                   {"common_989", "Coupon used"},
                                   {"common_2460", "No such coupon"},
                                   {"common_2463", "Too long"}});
        sample.addFile("seasonpass_mission.json", kSeasonMissions);
        sample.addFile("chapter_pass_info.json", R"([{"pass_type": 1, "pass_idx": 1}])");
        sample.addFile("chapter_pass_mission.json", kChapterMissions);
        sample.addFile("event_quest.json", kGrowthQuests);
        // A case run before in the same process may leave gems in the player state.
        UserInfo::getInstance().setGoods(2, 0);
    }
    // UserInfo is one object for the whole process, so values left here would reach the next case.
    // The base fixture is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 0);
        user.setBingoBoadType(0);
        user.arenaStanding = {};
        user.chapterPassOrders.clear();
        MessageServerFixture::TearDown();
    }

    // Opens its own handle on the store and lets it go on return. sqlite3_exec runs every
    // statement in the text, so several rows can be seeded with one call, and it stops at the
    // first that fails. A failed ASSERT_TRUE leaves only this helper; the calling case goes on.
    void seedStore(const std::string& sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) {
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
    // Gives player 123 a resource row whose fourth value is the gems. The INSERT names no columns,
    // so SQLite takes it only while the number of values matches the table: a column added to
    // player_resources needs a value here too.
    void seedGems(unsigned int gems) {
        char sql[256];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO player_resources VALUES (123, 77, 0, %u, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)",
                      gems);
        seedStore(sql);
    }

    // The list adopts the record, so a case must not delete the pointer it gets back. It keeps the
    // pointer to see what a later reply wrote into that same record. No goal is set here; a case
    // that needs one sets it on the result.
    static InfoPass* addMission(int idx, int order) {
        auto* record = new InfoPass();
        record->setIdx(idx);
        record->setOrder(order);
        GameManager::getInstance().passes().passList.adopt(record);
        return record;
    }

    // Returns location and slot pairs in the order the player state holds them, so a comparison
    // with a list checks the order as well.
    static std::vector<std::pair<int, int>> board(int kind) {
        std::vector<std::pair<int, int>> places;
        for (const StructArenaLocation& entry : UserInfo::getInstance().getArenaLocations(kind))
            places.emplace_back(entry.location, entry.slot);
        return places;
    }
};

// Player 123 has progress stored for order 3 of pass 1 and none for order 1, so one adopted record
// must come back filled and the other at 0. The arena values are those of a player without any
// stored arena row.
TEST_F(SeasonServerTest, TheStartUpReadsOfArenasPassesAndWeeklyMissionsAreAnsweredAndApplied) {
    InfoPass* first = addMission(1, 1);
    InfoPass* third = addMission(1, 3);
    // Order 2 is inserted before order 1 and has to come back in that order. The row of player 124
    // must not appear in player 123's list.
    seedStore("INSERT INTO pass_missions VALUES (123, 1, 1, 3, 30, 1, 0);"
              "INSERT INTO chapter_pass_rewards VALUES (123, 1, 2), (123, 1, 1), (124, 1, 3)");
    start();
    ASSERT_TRUE(answered([](auto done) { Arena::readRankContent(done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::readWeekMission(done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::readPassInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::readZuvuvorPassInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::getChapterPass(done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::readArena(done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::readNewArenaInfo(done); }));
    EXPECT_TRUE(reports.empty());

    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.weekMissionIdx, 1);
    // This case sets no clock, so the time left depends on when it runs and can only be bounded:
    // above 0 and at most one week, 604800 seconds.
    EXPECT_GT(user.getCoolTime(13), 0);
    EXPECT_LE(user.getCoolTime(13), 7 * 24 * 60 * 60);
    EXPECT_EQ(user.getPassType(), 1);
    EXPECT_EQ(user.getPassIdx(), 1);
    EXPECT_FALSE(user.getIsBuyPass());
    EXPECT_GT(user.getPassSeasonLeftTime(), 0.0);
    EXPECT_EQ(first->getQuestCurrent(), 0);
    // The stored row gives both values: 30 of 30 as progress and the free reward as taken.
    EXPECT_EQ(third->getQuestCurrent(), 30);
    EXPECT_TRUE(third->getIsRewarded());
    EXPECT_EQ(user.getZuvuvorPassType(), 5);
    EXPECT_EQ(user.getChapterPassType(), 1);
    EXPECT_EQ(user.chapterPassOrders, (std::vector<int>{2, 1}));
    EXPECT_EQ(user.arenaStanding.point[0], 1000);
    EXPECT_EQ(user.arenaStanding.freeMatches[0], 5);
    EXPECT_EQ(user.arenaStanding.grade[3], 1);

    // Each read must show up in the server's log exactly once. A request sent twice, or a reply
    // that did not come from the server, fails here even when the player state looks right.
    const std::vector<std::string> lines = stoppedLog();
    for (const char* read : {"GET /v0/user/resource/readRankContent/123", "GET /v1/user/week/mission/123",
                             "GET /v0/user/seasonPass/info/123", "GET /v0/user/zuvuvorPass/info/123",
                             "GET /v0/user/chapterPass/info/123", "GET /v1/user/arenaRanking/123",
                             "GET /v0/user/arena/new/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

// The countdowns the screens show run to real ends on the server's clock: the season (timer 5,
// the grand arena's 21, the week's missions' 13, the new arena's season) to the next Monday 00:00
// UTC, with no season break (timers 6 and 22 stay 0), so the arena, lab and pet-dungeon screens
// read a running season; the daily reset (timer 4) to the next midnight, in the resync (which sets
// its follower timer 8 to it and starts timer 4 a few seconds later) and in the classic arena read.
TEST_F(SeasonServerTest, TheSeasonAndDayCountdownsRunToTheWeeksAndDaysEnds) {
    // One moment on the server's clock with the seconds then left to the end of the week and to
    // the end of the day.
    struct Case {
        const char* when;
        std::int64_t now;
        int seasonLeft;
        int dayLeft;
    };
    // 2027-01-01 was a Friday.
    constexpr std::int64_t kFridayNoon = 1798804800;
    constexpr int kDay = 86400;
    // From Friday noon it is half a day to midnight, 43200 seconds, and two and a half days to
    // Monday, 216000. At Monday 00:00 itself the count is a full 604800 and not 0, because the new
    // week has already begun. One second before that both counts are 1.
    const Case cases[] = {
        {"Friday noon", kFridayNoon, 2 * kDay + kDay / 2, kDay / 2},
        {"Monday 00:00, a whole week left", kFridayNoon + 2 * kDay + kDay / 2, 7 * kDay, kDay},
        {"Sunday 23:59:59", kFridayNoon + 2 * kDay + kDay / 2 - 1, 1, 1},
    };
    std::int64_t now = 0;
    // The clock reads now through a reference, so the loop moves the server's time by assigning to
    // it and needs no restart. It is set before start() so that the server runs on it from its
    // first request.
    clock = [&now] { return now; };
    start();
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        now = c.now;
        // Clears what readArena left in timer 4 in the round before, so the bounds below can only
        // be met by this round's resync.
        user.setTimer(4, 0, 0, 0);
        ASSERT_TRUE(answered([](auto done) { PacketManager::Timers::readBackground(done, false); }));
        EXPECT_EQ(user.getCoolTime(8), c.dayLeft);
        // The resync starts timer 4 a little after the real end, and 1 to 10 seconds are accepted.
        // At Friday noon that means 43201 to 43210.
        EXPECT_GE(user.getCoolTime(4), c.dayLeft + 1);
        EXPECT_LE(user.getCoolTime(4), c.dayLeft + 10);
        ASSERT_TRUE(answered([](auto done) { Arena::readArena(done); }));
        // The classic arena read overwrites the delayed value with the exact one, so it has to
        // come after the two bounds above.
        EXPECT_EQ(user.getCoolTime(4), c.dayLeft);
        ASSERT_TRUE(answered([](auto done) { Arena::readArenaGrand(done); }));
        ASSERT_TRUE(answered([](auto done) { Pass::readWeekMission(done); }));
        // This countdown is taken from the reply itself, inside the callback and before done
        // passes the body on. It starts at 0, which none of the cases expects.
        int newArenaSeason = 0;
        ASSERT_TRUE(answered([&newArenaSeason](auto done) {
            Arena::readNewArenaInfo([&newArenaSeason, done](const char* body) {
                newArenaSeason = flatbuffers::GetRoot<proto::proto_readNewArenaReply>(body)->season_seconds();
                done(body);
            });
        }));
        EXPECT_EQ(newArenaSeason, c.seasonLeft);
        EXPECT_EQ(user.getCoolTime(5), c.seasonLeft);
        EXPECT_EQ(user.getCoolTime(21), c.seasonLeft);
        EXPECT_EQ(user.getCoolTime(13), c.seasonLeft);
        EXPECT_LT(user.getCoolTime(6), 1);
        EXPECT_LT(user.getCoolTime(22), 1);
        // Starts again at 0 in each round, so a value from the round before cannot stand in for a
        // missing one.
        int petSeason = 0;
        ASSERT_TRUE(answered([&petSeason](auto done) {
            PacketManager::Dungeons::readDungeonPet([&petSeason, done](const char* body) {
                petSeason = flatbuffers::GetRoot<proto::proto_readPetDungeonReply>(body)->timer();
                done(body);
            });
        }));
        EXPECT_EQ(petSeason, c.seasonLeft);
        EXPECT_TRUE(reports.empty());
    }
}

// Counters 2, 3, 6 and 9 come back as the first grade, the second rank, the egg dungeon score and
// the last ranking. The row under player 124 must not affect player 123, whose first read still
// reports the results as not shown.
TEST_F(SeasonServerTest, LastSeasonsResultsAreReportedNotShownOnceAndCarryTheStoredValues) {
    seedStore("INSERT INTO player_counters VALUES (123, 'rank_content', 2, 7), (123, 'rank_content', 3, 2),"
              " (123, 'rank_content', 6, 1234567), (123, 'rank_content', 9, 4), (124, 'rank_content', 0, 1)");
    start();
    UserInfo& user = UserInfo::getInstance();
    // Set to the opposite of what the first reply should bring, so the false checked below must
    // have been written by the reply.
    user.setShowLastSeaonContent(true);
    ASSERT_TRUE(answered([](auto done) { Arena::readRankContent(done); }));
    EXPECT_FALSE(user.getShowLastSeaonContent());
    EXPECT_EQ(user.arenaPrevStanding.grade[0], 7);
    EXPECT_EQ(user.arenaPrevStanding.rank[1], 2);
    EXPECT_EQ(user.eggDungeonRanks.prevScore, 1234567);
    EXPECT_EQ(user.getZuvuvorRankingPrevRank(), 4);
    // The next read of the same season reports them shown, with the same values.
    ASSERT_TRUE(answered([](auto done) { Arena::readRankContent(done); }));
    EXPECT_TRUE(user.getShowLastSeaonContent());
    EXPECT_EQ(user.eggDungeonRanks.prevScore, 1234567);
    // The shared TearDown does not touch these fields, so the case clears them itself.
    user.setShowLastSeaonContent(false);
    user.arenaPrevStanding = {};
    user.eggDungeonRanks = {};
    user.setZuvuvorRankingPrevRank(0);
}

// A board is saved and read under its kind. The case changes the local copy between saving and
// reading to tell the server's answer from what the client already held.
TEST_F(SeasonServerTest, ASavedBoardIsReadBackForItsKindOnly) {
    start();
    UserInfo& user = UserInfo::getInstance();
    user.setArenaLocation(1, 4, 2);
    user.setArenaLocation(1, 7, 1);
    ASSERT_TRUE(answered([](auto done) { Arena::updateArenaLocation(1, done); }));
    // Slot 9 is set locally and never saved. The slot 2 read back afterwards shows that the reply
    // replaced the local board.
    user.setArenaLocation(1, 4, 9);
    ASSERT_TRUE(answered([](auto done) { Arena::readArenaLocation(1, done); }));
    EXPECT_EQ(board(1), (std::vector<std::pair<int, int>>{{4, 2}, {7, 1}}));
    // Nothing was saved under kind 0, so its board must be empty although kind 1 has two places.
    ASSERT_TRUE(answered([](auto done) { Arena::readArenaLocation(0, done); }));
    EXPECT_TRUE(board(0).empty());

    // Saving again replaces the board whole.
    user.setArenaLocation(1, 7, 0);
    ASSERT_TRUE(answered([](auto done) { Arena::updateArenaLocation(1, done); }));
    std::unique_ptr<PlayerStore> store = openStore();
    // Read straight from the store, past the client. Two rows and not four show that the second
    // save replaced the first, and the slot of 0 at location 7 is kept as a value and not dropped
    // as an empty place.
    const auto kept = SeasonProgressStore::board(*store, kUser, 1);
    // An ASSERT, because the next line indexes the second row and must not run on a shorter list.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].slot, 0);
}

// Opponent 3 is accepted and can be fought to the finish, while 9 is refused. The reads in between
// only have to be answered without a report.
TEST_F(SeasonServerTest, ANewArenaMatchStartsAgainstAnOfferedOpponentOnly) {
    start();
    ASSERT_TRUE(answered([](auto done) { Arena::startArenaNew(3, done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::finishArenaNew(1, 3, done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::readNewArenaRecord(done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::refreshNewArenaMatchingUsers(done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::readNewArenaPrevSeaonRanking(done); }));
    ASSERT_TRUE(answered([](auto done) { Arena::readArenaGrand(done); }));
    EXPECT_TRUE(reports.empty());
    // The transport answers in turn: once the read after it is back, the refused start was handled.
    bool started = false;
    // Sent without answered(), which would wait for a callback that the refusal is expected not to
    // make.
    Arena::startArenaNew(9, [&started](const char*) { started = true; });
    ASSERT_TRUE(answered([](auto done) { Arena::readNewArenaRecord(done); }));
    EXPECT_FALSE(started);
    // Its code 5 ends the start silently.
    EXPECT_TRUE(reports.empty());
    // Only the finish's loading cover, raised and lowered again.
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading"}));
}

// One skip costs 100 gems and the player holds 150, so the first valid skip leaves 50 and the next
// one cannot be paid. The case also keeps the free and the paid reward of a mission apart, and
// runs a chapter pass claim and an event pass purchase.
TEST_F(SeasonServerTest, ASkipChargesGemsAndCompletesTheMissionAndRewardsAreKept) {
    sample.addFile("setting.json", R"([{"idx": "pass_mission_skip", "value": 100}])");
    InfoPass* first = addMission(1, 1);
    InfoPass* second = addMission(1, 2);
    seedGems(150);
    start();
    UserInfo& user = UserInfo::getInstance();
    // No gems held from an earlier case: only the server's answer sets them.
    user.setGoods(2, 0);
    // Only the current mission is skipped: order 2 is not current yet.
    ASSERT_TRUE(answered([](auto done) { Pass::skipSeasonPassMission(1, 1, 1, 2, done); }));
    // The refused skip must not have written an amount of gems into the player state, which was
    // set to 0 just before.
    EXPECT_EQ(user.getGoods(2), 0u);
    ASSERT_TRUE(answered([](auto done) { Pass::skipSeasonPassMission(1, 1, 1, 1, done); }));
    // The free reward of the completed mission is kept; a pass the server never sold claims nothing.
    ASSERT_TRUE(answered([](auto done) { Pass::getPassReward(1, 1, 1, 1, false, done); }));
    // The flag true asks for the paid reward. The call is still answered, and the read further
    // down shows that nothing was marked as taken.
    ASSERT_TRUE(answered([](auto done) { Pass::getPassReward(1, 1, 1, 1, true, done); }));
    // Nor does a mission not yet complete.
    ASSERT_TRUE(answered([](auto done) { Pass::getPassReward(1, 1, 1, 2, false, done); }));
    // The claims are checked through a fresh read, so the records show what the server kept and
    // not what the client assumed.
    ASSERT_TRUE(answered([](auto done) { Pass::readPassInfo(done); }));
    // The skip filled order 1 to its goal of 10. Order 2 stays at 0 after a refused skip and a
    // refused claim.
    EXPECT_EQ(first->getQuestCurrent(), 10);
    EXPECT_TRUE(first->getIsRewarded());
    EXPECT_FALSE(first->getIsPassRewarded());
    EXPECT_EQ(second->getQuestCurrent(), 0);
    EXPECT_FALSE(second->getIsRewarded());

    // Too few gems: refused, the gems stay, and the reply still reaches the caller.
    reports.clear();
    // Order 2 is the current mission now that order 1 is complete, so this refusal comes from the
    // price: 100 against the 50 gems left. Earlier the same call was refused for its order.
    ASSERT_TRUE(answered([](auto done) { Pass::skipSeasonPassMission(1, 1, 1, 2, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|No gems"}));

    ASSERT_TRUE(answered([](auto done) { Pass::recvChapterPassReward(1, 1, 4, done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::getChapterPass(done); }));
    EXPECT_EQ(user.chapterPassOrders, (std::vector<int>{4}));
    // This case stores no running event, so neither the purchase nor the read after it may set an
    // event pass.
    ASSERT_TRUE(answered([](auto done) { Pass::buyEventSeasonPass(56, 1, 1, 3, done); }));
    ASSERT_TRUE(answered([](auto done) { Pass::readEventPassInfo(done); }));
    EXPECT_EQ(user.getEventPassIdx(), 0);
}

// Sends the same claim twice and then two that cannot be granted, and checks the result code and
// the reward of each reply.
TEST_F(SeasonServerTest, AChapterPassMissionIsTakenOnceAndOnlyPastItsMainQuest) {
    start();
    struct Claim {
        int order;
        int result;
        int rewarded;  // the listed reward's count, 0 for none
    };
    // The order of the rows matters. Order 4 is paid 300 the first time and answered 8 the second
    // time, order 5 waits on quest 7, and order 9 has no row in the sheet; the last two both get
    // 10.
    const Claim claims[] = {{4, 127, 300}, {4, 8, 0}, {5, 10, 0}, {9, 10, 0}};
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.order);
        // Stays at -1 when the reply has no body, which matches none of the expected codes.
        int result = -1;
        int rewarded = 0;
        ASSERT_TRUE(answered([&](auto done) {
            Pass::recvChapterPassReward(1, 1, c.order, [&, done](const char* body) {
                if (body != nullptr) {
                    const auto* reply = flatbuffers::GetRoot<proto::proto_rewardChapterPassReply>(body);
                    result = reply->result();
                    // A count is read only from a list of exactly one reward, so an empty, missing
                    // or longer list leaves rewarded at 0.
                    if (reply->rewards() && reply->rewards()->size() == 1)
                        rewarded = reply->rewards()->Get(0)->value_as_proto_goodsResource()->count();
                }
                done(body);
            });
        }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(rewarded, c.rewarded);
    }
    ASSERT_TRUE(answered([](auto done) { Pass::getChapterPass(done); }));
    // Order 4 is listed once: the repeated claim added no second entry and the refused ones left
    // none.
    EXPECT_EQ(UserInfo::getInstance().chapterPassOrders, (std::vector<int>{4}));
}

// The length limit lies between 64 and 65 characters: the shorter code is redeemed and the longer
// one refused.
TEST_F(SeasonServerTest, ACouponIsRedeemedOnceAndAnOverlongOneIsRefused) {
    start();
    // The rows build on each other. The second and third send the same code, so the first of them
    // redeems it and the next finds it used. Its quote and semicolon have to reach the store as
    // plain text for that match to work.
    const struct {
        std::string code;
        std::string shown;
        std::vector<std::string> made;
    } cases[] = {
        {std::string(65, 'x'), "Notice|Too long", {}},
        {"ABC-12'; DROP TABLE players; --", "Notice|Coupon used", {"mailAlarm"}},
        {"ABC-12'; DROP TABLE players; --", "Notice|No such coupon", {}},
        {std::string(64, 'y'), "Notice|Coupon used", {"mailAlarm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Both lists are emptied each round, so the comparisons below also catch a report or a
        // screen call too many.
        reports.clear();
        calls.clear();
        ASSERT_TRUE(answered([&](auto done) { EventRewards::sendEventCupon(c.code, done); }));
        EXPECT_EQ(reports, (std::vector<std::string>{c.shown}));
        // The coupon's loading cover is up while it is out, and down before its reply is handled.
        std::vector<std::string> expected{"showLoading", "hideLoading"};
        expected.insert(expected.end(), c.made.begin(), c.made.end());
        // mailAlarm is expected only for a redeemed coupon, and after hideLoading, since the cover
        // goes down before the reply is handled.
        EXPECT_EQ(calls, expected);
    }
    std::unique_ptr<PlayerStore> store = openStore();
    // Asking the store to redeem the code again must fail, which shows that exactly this text was
    // kept for the player. The call would itself store a code it did not find, so it stands at the
    // end.
    EXPECT_FALSE(SeasonProgressStore::redeemCoupon(*store, kUser, "ABC-12'; DROP TABLE players; --"));
}

// The quest records are adopted before the reads, so the replies have something to fill in: 4502
// for the growth diary and 5101 for the bingo board.
TEST_F(SeasonServerTest, TheGrowthDiaryAndBingoQuestsComeFromTheQuestRowsWithTheRewardsTaken) {
    InfoEventQuest* quest = new InfoEventQuest();
    quest->setEventIdx(45);
    quest->setIdx(4502);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    InfoEventQuest* bingo = new InfoEventQuest();
    bingo->setEventIdx(51);
    bingo->setIdx(5101);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(bingo);
    start();
    // The take comes first, so that the read after it has a taken reward to bring back into the
    // record.
    ASSERT_TRUE(answered([](auto done) { EventRewards::rewardEventUserHeroEvolution(4502, done); }));
    ASSERT_TRUE(answered([](auto done) { EventRewards::readEventUserHeroEvolution(done); }));
    EXPECT_TRUE(quest->getIsReward());
    // A new player's bingo board waits for its first roll: no mission is selected yet.
    ASSERT_TRUE(answered([](auto done) { EventRewards::readEventBingo(done); }));
    EXPECT_EQ(UserInfo::getInstance().getBingoBoadType(), 1);
    EXPECT_EQ(UserInfo::getInstance().getBingoSelectIdx(), 0);
    EXPECT_EQ(bingo->getQuestCount(), 0);
    // Event 46 has a row in event_quest.json but none in an intern sheet here, and that row must
    // not turn up in the intern list.
    ASSERT_TRUE(answered([](auto done) { EventRewards::readEventInternEquipQuest(done); }));
    EXPECT_TRUE(GameManager::getInstance().eventRewards().GetInfoInternQuest().empty());

    // These events have no rows in this case, so all that is asked is that each call is answered.
    // The cast picks one overload of rewardEventTreeDecoration; without it the overloaded name has
    // no single type for the list.
    for (const auto read : {EventRewards::readAnnivPullEvent, EventRewards::getAnniMilegeReward,
                            EventRewards::readMiniMapEvent, EventRewards::readRuinsExpeditionEvent,
                            static_cast<void (*)(PacketManager::ReplyCallback)>(EventRewards::rewardEventTreeDecoration),
                            EventRewards::readEventBuffSelect,
                            EventRewards::getRankRewardEventBuffSelect})
        ASSERT_TRUE(answered([read](auto done) { read(done); }));
    // The event attendance calendar's read, which its detail screen waits on.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Event::readEventAttendance(done); }));
    ASSERT_TRUE(answered([](auto done) { EventRewards::sendAnnivPull(0, done); }));
    ASSERT_TRUE(answered([](auto done) { EventRewards::updateMinimapMainReward(2, done); }));
    ASSERT_TRUE(answered([](auto done) { EventRewards::rewardEventInternEquipQuest(601, done); }));
}

// Walks tab 1 from no quest taken to both taken, and checks after each step whether its tab reward
// counts as taken.
TEST_F(SeasonServerTest, TheServerChecksAQuestTakeAndPaysATabsRewardWithItsLastQuest) {
    // Quests 1 and 2 belong to tab 1 and have reached their goals, and quest 3 in tab 2 stands at
    // 0 of 5. Rows 11 and 12, with category 0 and quest type 6, hold the rewards of the tabs named
    // in quest_idx1.
    sample.addFile("intern_quest.json",
                   R"([{"eventidx": 46, "idx": 1, "category_idx": 1, "quest_count": 1, "progress": 1},)"
                   R"( {"eventidx": 46, "idx": 2, "category_idx": 1, "quest_count": 2, "progress": 2},)"
                   R"( {"eventidx": 46, "idx": 3, "category_idx": 2, "quest_count": 5, "progress": 0},)"
                   R"( {"eventidx": 46, "idx": 11, "category_idx": 0, "quest_type": 6, "quest_idx1": 1,)"
                   R"(  "reward_type": 2, "reward_count": 300},)"
                   R"( {"eventidx": 46, "idx": 12, "category_idx": 0, "quest_type": 6, "quest_idx1": 2}])");
    start();
    // The take's result as the reply carried it; -1 without a reply.
    const auto takeResult = [this](SeasonServerTest&, auto send) {
        int result = -1;
        EXPECT_TRUE(answered([&result, send](auto done) {
            send([&result, done](const char* reply) {
                result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_eventQuestRewardReply>(reply)->result() : -1;
                done(reply);
            });
        }));
        return result;
    };
    // Wraps a quest number into a sender that still lacks its callback, which takeResult supplies.
    const auto take = [](int quest) {
        return [quest](PacketManager::ReplyCallback done) { EventRewards::rewardEventInternEquipQuest(quest, done); };
    };
    EXPECT_EQ(takeResult(*this, take(3)), 10) << "below its goal";
    EXPECT_EQ(takeResult(*this, take(9)), 13) << "no such quest";
    EXPECT_EQ(takeResult(*this, take(11)), 13) << "a tab reward row is no quest";
    EXPECT_EQ(takeResult(*this, take(1)), 127);
    EXPECT_EQ(takeResult(*this, take(1)), 50) << "taken before";
    ASSERT_TRUE(answered([](auto done) { EventRewards::readEventInternEquipQuest(done); }));
    // Gives false for a quest missing from the list as well as for one not taken.
    const auto takenOf = [](int idx) {
        for (const InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records())
            if (quest->getIdx() == idx) return quest->getIsReward();
        return false;
    };
    EXPECT_FALSE(takenOf(11)) << "tab 1 still has a quest to take";
    // With quest 1 already taken, this take leaves nothing open in tab 1, so the server also marks
    // row 11.
    EXPECT_EQ(takeResult(*this, take(2)), 127);
    // The list is read again because the checks look at the client's records, which this read
    // refreshes.
    ASSERT_TRUE(answered([](auto done) { EventRewards::readEventInternEquipQuest(done); }));
    EXPECT_TRUE(takenOf(2));
    EXPECT_TRUE(takenOf(11)) << "the last quest of tab 1 paid its tab reward";
    // Quest 3 of tab 2 was refused, so that tab's reward stays open.
    EXPECT_FALSE(takenOf(12));
    // A missing quest gives -1, which differs from a quest that is listed with no progress.
    const auto progress = [] {
        for (const InfoEventQuest* quest : GameManager::getInstance().eventRewards().GetInfoInternQuest().records())
            if (quest->getIdx() == 2) return quest->getCurrentCount();
        return -1;
    };
    EXPECT_EQ(progress(), 2) << "the read carries the progress the server counted";
    // The growth diary's take answers with the same reply type, so the helper serves for it too.
    // Quest 4501 has no progress towards its goal of 3.
    EXPECT_EQ(takeResult(*this, [](PacketManager::ReplyCallback done) { EventRewards::rewardEventUserHeroEvolution(4501, done); }), 10);
}

}  // namespace

namespace {

// The premium pass's levels 0 to 3 and its event running for the player.
class EventPassServerTest : public SeasonServerTest {
protected:
    // The base fixture writes its own sheets first, and the rows for pass 56 follow under the same
    // file name.
    void SetUp() override {
        SeasonServerTest::SetUp();
        sample.addFile("seasonpass_mission.json",
                       R"([{"idx": 56, "order": 0, "quest_count": 0}, {"idx": 56, "order": 1, "quest_count": 10},)"
                       R"( {"idx": 56, "order": 2, "quest_count": 10}, {"idx": 56, "order": 3, "quest_count": 10}])");
        // The price has a fraction on purpose: a level costs 150 whole gems, so 200 held leave 50
        // after one level.
        sample.addFile("setting.json", R"([{"idx": "p_pass_lvup", "value": 150.9}])");
        // The client's records get the same goals as the sheet. Level 0 has a goal of 0 and is
        // complete from the start, which makes level 1 the current one.
        for (int order = 0; order < 4; ++order) addMission(56, order)->setQuestCount(order == 0 ? 0 : 10);
    }
    // The events and the second event pass are not covered by the base TearDown, so they are
    // cleared here before it runs.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.setEventPass2Idx(0);
        user.setEventPass2Season(0);
        SeasonServerTest::TearDown();
    }
    // The purchase's result and its level orders, as the reply came.
    std::pair<int, std::vector<int>> buy(unsigned target) {
        // The target is the level to reach, and the orders returned are the levels paid for on the
        // way: from level 1, a target of 2 buys order 1.
        std::pair<int, std::vector<int>> seen{-1, {}};
        EXPECT_TRUE(answered([&](auto done) {
            Pass::buyEventSeasonPass(56, 56, 1, static_cast<int>(target), [&seen, done](const char* reply) {
                const auto* answer = flatbuffers::GetRoot<proto::proto_buyEventSeasonPassReply>(reply);
                seen.first = answer->result();
                // A reply may carry no list of levels, and the orders then stay empty.
                if (answer->levels() != nullptr)
                    for (const auto* level : *answer->levels()) seen.second.push_back(level->mission_order());
                done(reply);
            });
        }));
        return seen;
    }
};

// Follows the price through each refusal to one purchase, and then checks the gems in the store
// and the new level in the client's records.
TEST_F(EventPassServerTest, TheRunningPremiumPassIsListedAndItsLevelsAreSoldForWholeGems) {
    seedGems(200);
    // The event has to run on both sides: this row tells the server, and addEvent below tells the
    // client's player state.
    seedStore("INSERT INTO player_counters VALUES (123, 'running_event', 56, 3600)");
    start();
    UserInfo& user = UserInfo::getInstance();
    user.addEvent(19, 56, false, 3600);
    ASSERT_TRUE(answered([](auto done) { Pass::readEventPassInfo(done); }));
    EXPECT_EQ(user.getEventPass2Idx(), 56);
    EXPECT_EQ(user.getEventPass2Season(), 1);
    EXPECT_DOUBLE_EQ(user.getEventPass2LeftTime(), 3600.0);
    EXPECT_FALSE(user.getIsBuyEventPass2());

    // Past the last level, or not above the current one: refused.
    EXPECT_EQ(buy(4).first, 10);
    EXPECT_EQ(buy(1).first, 10);
    // Two levels cost 2 x 150 gems, more than the 200 held; one level is bought.
    EXPECT_EQ(buy(3).first, 2);
    EXPECT_EQ(buy(2), (std::pair<int, std::vector<int>>{127, {1}}));
    // Taken from the store and not from the reply. The comparison with an optional also fails when
    // the player has no gem row at all.
    EXPECT_EQ(GemPurse::held(*openStore(), kUser), std::optional<std::uint32_t>(50));
    ASSERT_TRUE(answered([](auto done) { Pass::readEventPassInfo(done); }));
    // The bought level is filled to its goal of 10, which moves the current level on to order 2.
    EXPECT_EQ(GameManager::getInstance().passes().GetInfoPass(56, 1)->getQuestCurrent(), 10);
    EXPECT_EQ(GameManager::getInstance().passes().GetCurrentInfoPass(56)->getOrder(), 2);
}

// The 400 gems would pay for the level at 150, so the refusal can only come from the event that is
// not running.
TEST_F(EventPassServerTest, NoPassIsListedOrSoldWhileItsEventIsOver) {
    seedGems(400);
    start();
    ASSERT_TRUE(answered([](auto done) { Pass::readEventPassInfo(done); }));
    EXPECT_EQ(UserInfo::getInstance().getEventPass2Idx(), 0);
    EXPECT_EQ(buy(2).first, 10);
}

}  // namespace
