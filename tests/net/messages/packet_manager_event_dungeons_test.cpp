/*
 * These tests drive the event requests of PacketManager::EventDungeons against a scripted server
 * and check three sides of each exchange: the body that was sent, the state the reply leaves in
 * the user and table singletons, and what the player is shown. A case scripts a FlatBuffers reply
 * with answer(), fires one request through handled(), which yields how often the callback ran, and
 * then reads back the singletons and the recorded messages. Result code 127 is the success value
 * in the replies that carry a checked code. Because the singletons outlive a case, the fixture
 * resets them before and after, and loops inside a case clear the recorded messages themselves.
 */
#include "net/messages/packet_manager_event_dungeons.h"

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "hero_generated.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/message_reply_fixture.h"
#include "state/deck_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventDungeons = PacketManager::EventDungeons;
using event_contents::Tile;

// Adds the event text table, a small mirror board and a legend and mirror lock to the message
// fixture. The static helpers build reply parts or read flags back, and the member helpers decode
// what the server recorded.
class EventDungeonMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // Messages are asserted as finished strings, so these texts are the key to the
        // expectations: code 8 through "Error %d" must come out as "Error 8", and rank 12 through
        // "Ranked %d" as "Ranked 12".
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_994", "Alert"},
                                   {"common_3081", "Ranked %d"},
                                   {"common_755", "Sent by mail"},
                                   {"common_1154", "Failed"},
                                   {"common_1557", "Not yet"},
                                   {"common_691", "Not done"},
                                   {"common_1135", "Taken before"},
                                   {"common_1222", "No key"}});
        // The hook writes into the same list as the other recorded screen calls, so a case can
        // check both that the mail alarm was raised and its order against a reward toast.
        PacketManager::screens().setMailAlarm = [this](bool on) { calls.push_back(on ? "mailAlarm" : "mailOff"); };
        // A fresh player's values (account level 0 included), whatever a case before left.
        event_contents::resetPlayerValues();
        // The board is centred on (10,10), with (11,10), (9,10), (10,9) and (10,11) around it.
        // Tiles such as (40,40) or (50,50) have no row here and stand for coordinates the client
        // does not know.
        event_contents::addMirrorCross(false);
        // The lock opens at account level 10 while a reset player is at level 0, so a case that
        // wants the legend or mirror read to be sent must raise the level first.
        event_contents::addLegendMirrorLock(10);
    }
    // The deck slot setting and the deck list are changed by the team case and live in singletons,
    // so they are put back here for every case. The base teardown runs last, after the derived
    // state has been undone.
    void TearDown() override {
        event_contents::resetPlayerValues();
        UserInfo& user = UserInfo::getInstance();
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        MessageReplyFixture::TearDown();
    }

    // Gives a writable table row, so a case can preset flags and later see whether a reply changed
    // them.
    static InfoMirrorMap& tile(int x, int y) { return event_contents::mirrorTile(x, y); }

    // The tiles whose flag of the level is set, in table order.
    template <class Flag>
    static std::vector<Tile> flagged(Flag flag, int level) {
        // Takes a pointer to a getter such as getCleared or getOpened, so one scan serves the
        // three kinds of flag. Results follow the order of the table rows and not that of the
        // reply, which is why expectations list (11,10) before (9,10) and (10,9).
        std::vector<Tile> tiles;
        for (InfoMirrorMap* record : GameManager::getInstance().eventBattles().GetInfoMirrorMap())
            if ((record->*flag)(static_cast<MIRROR_LEVEL>(level))) tiles.emplace_back(record->getX(), record->getY());
        return tiles;
    }

    // Tiles are FlatBuffers structs and are stored inline in the vector, so plain values are
    // gathered first and copied in one go. The offset belongs to the given builder and must be
    // made before the reply table is started.
    static flatbuffers::Offset<flatbuffers::Vector<const proto::proto_mirrorTile*>> tileList(
        flatbuffers::FlatBufferBuilder& fbb, const std::vector<Tile>& tiles) {
        std::vector<proto::proto_mirrorTile> structs;
        for (const auto& [x, y] : tiles) structs.emplace_back(x, y);
        return fbb.CreateVectorOfStructs(structs);
    }

    // Each triple becomes a goods table wrapped in a resource union, so the type tag and the union
    // offset have to be passed together. The inner tables are finished before the vector of
    // offsets is created, since FlatBuffers does not allow one object to be built inside another.
    static flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> rewardList(
        flatbuffers::FlatBufferBuilder& fbb, const std::vector<std::array<int, 3>>& rewards) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> offsets;
        for (const auto& r : rewards) {
            const auto goods = proto::Createproto_goodsResource(fbb, r[0], r[1], r[2]);
            offsets.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                   goods.Union()));
        }
        return fbb.CreateVector(offsets);
    }

    // Hands a new quest row to the table's list and keeps a reference for later checks. The count
    // of 99 differs from the 10 that the replies carry, so a stored reply and an untouched row can
    // be told apart.
    static InfoEventQuest& legendQuest(int idx) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(58);
        quest->setIdx(idx);
        quest->setQuestCount(99);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        return *quest;
    }

    std::vector<support::RecordedRequest> sentSince(std::size_t from) const {
        return event_contents::sentSince(server, from);
    }
    // Decodes the body of the request at the given position, counted from the first one of the
    // case. The bytes are copied into lastBody because sentSince returns a temporary, and the
    // returned table points into that copy. The next call overwrites it, so finish reading one
    // body before asking for another.
    template <class Table>
    const Table& sentBody(std::size_t at = 0) {
        lastBody = sentSince(0).at(at).body;
        return *flatbuffers::GetRoot<Table>(lastBody.data());
    }
    // Scripts a minimal reply for cases that are about the request or the callback, where the
    // content of the answer does not matter.
    void answerUnread(const std::string& method, const std::string& path) {
        answer(method, path, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    }

    // Backing storage for the table returned by sentBody, and therefore it has to live as long as
    // the case reads from it.
    std::string lastBody;
};

TEST_F(EventDungeonMessagesTest, TheAncientBossDamageTravelsInWholeThousands) {
    answerUnread("POST", "/v0/user/event/finishAncientBossEvent");
    // Damage is divided by 1000 and the rest is dropped: 1234567 is sent as 1234, and 999 as 0.
    // The largest 64-bit value checks that neither the argument nor the field is narrowed or
    // treated as signed on the way.
    const struct {
        unsigned long long damage;
        std::uint64_t sent;
    } cases[] = {{1234567, 1234}, {999, 0}, {1000, 1}, {0xFFFFFFFFFFFFFFFFull, 18446744073709551ull}};
    // The server keeps the requests of earlier rounds, so the position moves on with each case; a
    // fixed 0 would read the first body again.
    std::size_t at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(handled([&c](auto done) { EventDungeons::finishAncientBossEvent(7, c.damage, done); }), 1);
        const auto& body = sentBody<proto::proto_finishAncientBossEvent>(at++);
        EXPECT_EQ(body.level(), 7u);
        EXPECT_EQ(body.damage(), c.sent);
    }
}

TEST_F(EventDungeonMessagesTest, TheAncientBossTeamTravelsWithoutItsName) {
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 4.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    // Content 25 is pointed at deck index 3 before its deck is fetched, since the deck filled
    // below is found through that link and the same index must appear in the request.
    user.setContentDeckIdx(25, 3);
    DeckInfo& deck = *user.getDeckInfo(25);
    deck.setDeckName("Boss team");
    // Units get 11 to 15 and supporters 41 to 45, apart from pet 21 and zuvuvor 31. With no value
    // used twice, a swapped slot or a field filled from the wrong group shows up in the
    // comparison.
    for (int slot = 0; slot < 5; ++slot) {
        deck.setUnit(slot, 11 + slot);
        deck.setSupporter(slot, 41 + slot);
    }
    deck.setPet(21);
    deck.setZuvuvor(31);
    answerUnread("POST", "/v0/user/event/changeHeroAncientBossEvent");
    EXPECT_EQ(handled([](auto done) { EventDungeons::changeHeroAncientBossEvent(done); }), 1);

    const auto& body = sentBody<proto::proto_changeHeroAncientBossEvent>();
    ASSERT_NE(body.team(), nullptr);
    const proto::proto_userHeroSlotInfo& team = *body.team();
    EXPECT_EQ(team.deck_index(), 3);
    // The check asks the table whether the field is present at all, which reading the name could
    // not separate so plainly from an unset one. The cast is needed because generated tables
    // inherit from flatbuffers::Table privately.
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table&>(team).CheckField(proto::proto_userHeroSlotInfo::VT_NAME));
    EXPECT_EQ((std::vector<int>{team.unit1(), team.unit2(), team.unit3(), team.unit4(), team.unit5()}),
              (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(team.pet(), 21);
    EXPECT_EQ(team.zuvuvor(), 31);
    EXPECT_EQ((std::vector<int>{team.support1(), team.support2(), team.support3(), team.support4(), team.support5()}),
              (std::vector<int>{41, 42, 43, 44, 45}));
}

TEST_F(EventDungeonMessagesTest, TheAncientBossReadReplacesTheStateAndTheTakenLevels) {
    UserInfo& user = UserInfo::getInstance();
    // The old list shares the value 2 with the reply but differs in length and order, so the
    // expected {5, 2} proves that the list is replaced as sent, neither merged nor sorted.
    user.getAncientBossRewards() = {1, 2, 3};
    const std::vector<std::uint32_t> levels = {5, 2};
    // The best HP of 5000000000 does not fit in 32 bits, so a narrowed field on the path from
    // reply to user state would fail the comparison below.
    answer("GET", "/v0/user/event/readAncientBossEvent/123", [&levels](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readAncientBossEventReplyDirect(fbb, 4, 2, 9, 5000000000ull, &levels, 3600);
    });
    EXPECT_EQ(handled([](auto done) { EventDungeons::readAncientBossEvent(done); }), 1);
    EXPECT_EQ(user.getAncientBossTodayBestLevel(), 4u);
    EXPECT_EQ(user.getAncientBossFreeCount(), 2u);
    EXPECT_EQ(user.getAncientBossBestLevel(), 9u);
    EXPECT_EQ(user.getAncientBossBestHP(), 5000000000ull);
    EXPECT_DOUBLE_EQ(user.getAncientBossEventLeftTime(), 3600.0);
    EXPECT_EQ(user.getAncientBossRewards(), (std::vector<int>{5, 2}));

    // This second script for the same path leaves the level vector out, which FlatBuffers reads as
    // a null pointer. The handler has to take that as an empty list and drop the stored {5, 2}.
    answer("GET", "/v0/user/event/readAncientBossEvent/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readAncientBossEventReply(fbb); });
    handled([](auto done) { EventDungeons::readAncientBossEvent(done); });
    EXPECT_TRUE(user.getAncientBossRewards().empty());
}

TEST_F(EventDungeonMessagesTest, TheRankingRewardAlertsOnlyOnSuccessAndNeedsTheScene) {
    // The same rank 12 is sent in each row, so the outcome depends on the result code and the
    // scene alone. Code 3 still calls back but shows nothing, while success without a scene does
    // not even call back.
    const struct {
        std::int32_t result;
        bool scene;
        int callbacks;
        std::vector<std::string> shown;
        std::vector<std::string> done;
    } cases[] = {{127, true, 1, {"Alert|Ranked 12"}, {"mailAlarm"}}, {3, true, 1, {}, {}}, {127, false, 0, {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + (c.scene ? "" : " without scene"));
        // These members are shared by the rounds, so the scene is set and the recorded messages
        // are dropped before each request; otherwise the alert of the first row would leak into
        // the next.
        sceneUp = c.scene;
        reports.clear();
        calls.clear();
        answer("GET", "/v0/user/event/ancientBossEventRankingReward/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_ancientBossRankingRewardReply(fbb, c.result, 12);
        });
        EXPECT_EQ(handled([](auto done) { EventDungeons::recvAncientBossEventRankingReward(done); }), c.callbacks);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.done);
    }
}

TEST_F(EventDungeonMessagesTest, TheAdDrawReadStoresTheSlotsOnlyOnSuccess) {
    UserInfo& user = UserInfo::getInstance();
    // The reply carries count 6, progress 1, 2, 3 and the flags true, false, true in each round.
    // The second and third rows therefore expect the values set before the request, which shows
    // that a failure or a lacking scene stores none of them.
    const struct {
        std::int32_t result;
        bool scene;
        int callbacks;
        std::uint32_t count;
        std::vector<int> progress;
        std::vector<bool> rewarded;
    } cases[] = {{127, true, 1, 6, {1, 2, 3}, {true, false, true}},
                 {9, true, 1, 0, {0, 0, 0}, {false, false, false}},
                 {127, false, 0, 0, {0, 0, 0}, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + (c.scene ? "" : " without scene"));
        sceneUp = c.scene;
        // Zeroed again in each round, because the first one succeeds and its stored values would
        // hide whether a later reply was ignored.
        user.setADSDrawCount(0);
        user.getADSDrawProgress().assign(3, 0);
        user.getADSDrawRewarded().assign(3, false);
        answer("GET", "/v1/user/event/readAdsDrawEvent/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readAdsDrawEventReply(fbb, c.result, 6, 1, 2, 3, true, false, true);
        });
        EXPECT_EQ(handled([](auto done) { EventDungeons::readAdsDrawEvent(done); }), c.callbacks);
        EXPECT_EQ(user.getADSDrawCount(), c.count);
        EXPECT_EQ(user.getADSDrawProgress(), c.progress);
        EXPECT_EQ(user.getADSDrawRewarded(), c.rewarded);
    }
}

TEST_F(EventDungeonMessagesTest, HalloweenReadsAndWaveClearsReplaceTheStageScores) {
    UserInfo& user = UserInfo::getInstance();
    // Stage 9 is missing from the reply, so it works as a marker: once the read replaces the
    // scores, it must come back as (0, 0), the value for a stage without an entry.
    user.setHalloweenDungeonWaveAndScore(9, 9, 9);
    answer("GET", "/v0/user/event/readHalloweenDungeonEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // A score entry is stage, wave and points in that order, so {1, 3, 300} must be read back
        // for stage 1 as the pair (3, 300).
        const std::vector<proto::proto_halloweenStageScore> scores = {{1, 3, 300}, {2, 1, 50}};
        const std::vector<std::int32_t> rewards = {4, 7};
        return proto::Createproto_readHalloweenDungeonEventReplyDirect(fbb, 0, &scores, 350, 7200, &rewards);
    });
    EXPECT_EQ(handled([](auto done) { EventDungeons::readHalloweenDungeon(done); }), 1);
    EXPECT_EQ(user.getHalloweenDungeonTotalPoint(), 350);
    EXPECT_EQ(user.getHalloweenDungeonRemainTime(), 7200u);
    EXPECT_EQ(user.getHalloweenDungeonRewards(), (std::vector<int>{4, 7}));
    EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(1), (std::pair<int, int>{3, 300}));
    EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(9), (std::pair<int, int>{0, 0}));

    // The failing code has to run first, while the scores of the read are still there to be kept.
    // The success then replaces the whole set: stage 2 goes from (1, 50) to (4, 80), and stage 1,
    // which this reply does not name, falls back to (0, 0).
    for (const std::int32_t result : {5, 127}) {
        SCOPED_TRACE(result);
        answer("POST", "/v0/user/event/clearWaveHalloweenDungeonEvent", [result](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<proto::proto_halloweenStageScore> scores = {{2, 4, 80}};
            return proto::Createproto_clearWaveHalloweenDungeonEventReplyDirect(fbb, result, &scores);
        });
        EXPECT_EQ(handled([](auto done) { EventDungeons::clearWaveHalloweenDungeon(2, 4, done); }), 1);
        const bool stored = result == 127;
        EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(1), (stored ? std::pair{0, 0} : std::pair{3, 300}));
        EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(2), (stored ? std::pair{4, 80} : std::pair{1, 50}));
    }
    // Position 0 is the read above, so the first wave clear is at 1.
    const auto& body = sentBody<proto::proto_clearWaveHalloweenDungeonEvent>(1);
    EXPECT_EQ(body.stage(), 2u);
    EXPECT_EQ(body.wave(), 4u);
}

TEST_F(EventDungeonMessagesTest, TheLegendAndMirrorReadsWaitForTheirContentLock) {
    InfoEventQuest& quest = legendQuest(3);
    answer("GET", "/v0/user/event/readLegendHeroEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Quest 77 has no row in the table and must be passed over without disturbing quest 3,
        // whose entry gives the needed count 10, the current count 4 and the taken flag.
        const std::vector<proto::proto_legendHeroQuest> quests = {{3, 10, 4, true}, {77, 1, 1, false}};
        return proto::Createproto_readLegendHeroEventReplyDirect(fbb, &quests);
    });
    answer("GET", "/v3/user/event/readMirrorEvent/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readMirrorEventReply(fbb, 5); });
    // At level 0 the lock is checked before anything is sent. The server therefore records no
    // request and the callback does not run, so a caller cannot count on being called back while
    // the content is closed.
    EXPECT_EQ(handled([](auto done) { EventDungeons::readLegendHeroEvent(done); }), 0);
    EXPECT_EQ(handled([](auto done) { EventDungeons::readMirrorEvent(done); }), 0);
    EXPECT_TRUE(sentSince(0).empty());

    // Exactly the level of the lock, which shows that the limit itself already opens the content.
    UserInfo::getInstance().setAccountLevel(10);
    EXPECT_EQ(handled([](auto done) { EventDungeons::readLegendHeroEvent(done); }), 1);
    EXPECT_EQ(handled([](auto done) { EventDungeons::readMirrorEvent(done); }), 1);
    const std::vector<support::RecordedRequest> sent = sentSince(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method + " " + sent[0].path, "GET /v0/user/event/readLegendHeroEvent/123");
    EXPECT_EQ(sent[1].method + " " + sent[1].path, "GET /v3/user/event/readMirrorEvent/123");
    EXPECT_EQ(quest.getQuestCount(), 10);
    EXPECT_EQ(quest.getCurrentCount(), 4);
    EXPECT_TRUE(quest.getIsReward());
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapKeyCount(), 5);
}

TEST_F(EventDungeonMessagesTest, ALockWithoutItsRowCountsAsClosed) {
    // Removes the lock row that the set-up added. Level 99 would pass a level check, so the
    // missing row is what keeps the request from being sent.
    GameManager::getInstance().guide().contentLockList.clear();
    UserInfo::getInstance().setAccountLevel(99);
    EXPECT_EQ(handled([](auto done) { EventDungeons::readMirrorEvent(done); }), 0);
    EXPECT_TRUE(sentSince(0).empty());
}

TEST_F(EventDungeonMessagesTest, LegendRewardsAreListedNewestFirstUnlessOneEndsTheList) {
    InfoEventQuest& quest = legendQuest(3);
    const struct {
        const char* name;
        std::int32_t result;
        std::vector<std::array<int, 3>> rewards;
        std::vector<std::string> shown;
        std::vector<std::string> done;
        int progress;
    } cases[] = {
        {"all three", 127, {{3, 401, 1}, {1, 2, 5}, {3, 402, 1}}, {},
         {"mailAlarm", "rewardToast Sent by mail (3,402,1) (1,2,5) (3,401,1)"}, 6},
        {"kind 19 second", 127, {{3, 401, 1}, {19, 1, 1}, {3, 402, 1}}, {}, {}, 6},
        {"code 50", 50, {{3, 401, 1}}, {"|Not yet"}, {}, 0},
        {"code 0", 0, {{3, 401, 1}}, {"|Error 0"}, {}, 0},
        {"code 102", 102, {}, {"|Not done"}, {}, 0},
        {"code 77", 77, {}, {"|Error 77"}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        calls.clear();
        // Puts the progress back to 0, so that 6 after the request can come from this round's
        // reply and 0 means the reply was not stored.
        quest.setCurrentCount(0);
        answer("POST", "/v0/user/event/rewardLegendHeroEvent", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<proto::proto_legendHeroQuest> quests = {{3, 10, 6, true}};
            const auto rewards = rewardList(fbb, c.rewards);
            return proto::Createproto_rewardLegendHeroEventReply(fbb, c.result, fbb.CreateVectorOfStructs(quests),
                                                                 rewards);
        });
        EXPECT_EQ(handled([](auto done) { EventDungeons::rewardLegendHeroEvent(3, done); }), 1);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(calls, c.done);
        EXPECT_EQ(quest.getCurrentCount(), c.progress);
    }
    EXPECT_EQ(sentBody<proto::proto_rewardLegendHeroEvent>().quest_index(), 3u);
}

TEST_F(EventDungeonMessagesTest, AFinishedMirrorTileClearsItsLevelAndOpensItsBattleNeighbours) {
    tile(10, 10).setCleared(MIRROR_LEVEL_1, false);
    // Its cleared flag must be dropped before the neighbours are worked out. If the order were
    // reversed, (11,10) would still count as cleared and would be missing from the selectable
    // tiles expected below.
    tile(11, 10).setCleared(MIRROR_LEVEL_1, true);  // not in the reply: reset
    // These two presets belong to other levels. They must survive the reply for level 1, and they
    // must not stop the same tiles from becoming selectable on level 1.
    tile(9, 10).setCleared(MIRROR_LEVEL_0, true);
    tile(10, 9).setCleared(MIRROR_LEVEL_2, true);
    answer("POST", "/v1/user/event/finishMirrorEventTile", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The tile (40,40) has no row on the board and has to be skipped without harm to the known
        // one.
        return proto::Createproto_finishMirrorEventTileReply(fbb, 127, 1, tileList(fbb, {{10, 10}, {40, 40}}));
    });
    EXPECT_EQ(handled([](auto done) { EventDungeons::finishMirrorEventTile(1, 10, 10, done); }), 1);
    const auto& body = sentBody<proto::proto_finishMirrorEventTile_v1>();
    EXPECT_EQ((std::vector<std::uint32_t>{body.level(), body.x(), body.y()}), (std::vector<std::uint32_t>{1, 10, 10}));

    EXPECT_EQ(flagged(&InfoMirrorMap::getCleared, 1), (std::vector<Tile>{{10, 10}}));
    // The fourth tile around the centre, (10,11), is on the board but is not expected here, in
    // line with the rule that just battle tiles are opened.
    EXPECT_EQ(flagged(&InfoMirrorMap::getBesideCleared, 1), (std::vector<Tile>{{11, 10}, {9, 10}, {10, 9}}));
    EXPECT_EQ(flagged(&InfoMirrorMap::getCleared, 0), (std::vector<Tile>{{9, 10}}));
    EXPECT_EQ(flagged(&InfoMirrorMap::getCleared, 2), (std::vector<Tile>{{10, 9}}));
    for (const int level : {0, 2, 3}) EXPECT_TRUE(flagged(&InfoMirrorMap::getBesideCleared, level).empty()) << level;
}

TEST_F(EventDungeonMessagesTest, ANeighbourAlreadyOpenedOrClearedStaysUnselectable) {
    // Covers one way for each neighbour to be ruled out: (11,10) is already opened on the level,
    // and (10,9) arrives as cleared in the reply itself. That leaves (9,10) as the one tile to
    // select.
    tile(11, 10).setOpened(MIRROR_LEVEL_1, true);
    answer("POST", "/v1/user/event/finishMirrorEventTile", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishMirrorEventTileReply(fbb, 127, 1, tileList(fbb, {{10, 10}, {10, 9}}));
    });
    handled([](auto done) { EventDungeons::finishMirrorEventTile(1, 10, 10, done); });
    EXPECT_EQ(flagged(&InfoMirrorMap::getBesideCleared, 1), (std::vector<Tile>{{9, 10}}));
}

TEST_F(EventDungeonMessagesTest, MirrorRepliesOutsideTheFourLevelsOrFailedChangeNothing) {
    tile(10, 10).setCleared(MIRROR_LEVEL_3, true);
    tile(10, 10).setOpened(MIRROR_LEVEL_3, true);
    UserInfo::getInstance().setMirrorMapKeyCount(2);
    // The first two rows succeed but name a level outside 0 to 3, which must be dropped before it
    // is used to pick a flag. The other rows name the valid level 3 but carry a failing code.
    const struct {
        const char* name;
        std::int32_t result;
        std::int32_t level;
        std::vector<std::string> openShown;
    } cases[] = {
        {"level 4", 127, 4, {}}, {"level -1", 127, -1, {}}, {"code 4", 4, 3, {"|No key"}},
        {"code 106", 106, 3, {"|Taken before"}}, {"code 8", 8, 3, {"|Error 8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // The replies name (11,10) while the presets are on (10,10), so storing either reply would
        // both lose the old flag and add a new one.
        answer("POST", "/v1/user/event/finishMirrorEventTile", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishMirrorEventTileReply(fbb, c.result, c.level, tileList(fbb, {{11, 10}}));
        });
        answer("POST", "/v1/user/event/updateMirrorEventTileInfo", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateMirrorEventTileInfoReply(fbb, c.result, 9, c.level, tileList(fbb, {{11, 10}}));
        });
        EXPECT_EQ(handled([](auto done) { EventDungeons::finishMirrorEventTile(3, 10, 10, done); }), 1);
        EXPECT_EQ(handled([](auto done) { EventDungeons::openMirrorTile(3, 10, 10, done); }), 1);
        // Checked after both requests, so it also shows that a failed finish is silent and that
        // the message comes from the opening request.
        EXPECT_EQ(reports, c.openShown);
        // The opening reply offers 9 keys. The count stays at 2 even for a success with a level
        // out of range, so the level is judged before the keys are stored.
        EXPECT_EQ(UserInfo::getInstance().getMirrorMapKeyCount(), 2);
        for (const int level : {0, 1, 2, 3}) {
            EXPECT_TRUE(flagged(&InfoMirrorMap::getBesideCleared, level).empty());
            const std::vector<Tile> expected = level == 3 ? std::vector<Tile>{{10, 10}} : std::vector<Tile>{};
            EXPECT_EQ(flagged(&InfoMirrorMap::getCleared, level), expected);
            EXPECT_EQ(flagged(&InfoMirrorMap::getOpened, level), expected);
        }
    }
}

TEST_F(EventDungeonMessagesTest, OpeningATileStoresTheKeysAndReplacesTheLevelsOpenedFlags) {
    // The same tile is opened on two levels. The reply for level 0 must take the flag away there
    // and set it for (11,10), while the flag on level 2 stays.
    tile(9, 10).setOpened(MIRROR_LEVEL_0, true);
    tile(9, 10).setOpened(MIRROR_LEVEL_2, true);
    answer("POST", "/v1/user/event/updateMirrorEventTileInfo", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateMirrorEventTileInfoReply(fbb, 127, 6, 0, tileList(fbb, {{11, 10}}));
    });
    EXPECT_EQ(handled([](auto done) { EventDungeons::openMirrorTile(0, 11, 10, done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapKeyCount(), 6);
    EXPECT_EQ(flagged(&InfoMirrorMap::getOpened, 0), (std::vector<Tile>{{11, 10}}));
    EXPECT_EQ(flagged(&InfoMirrorMap::getOpened, 2), (std::vector<Tile>{{9, 10}}));
    const auto& body = sentBody<proto::proto_updateMirrorEventTileInfo_v1>();
    EXPECT_EQ((std::vector<std::uint32_t>{body.level(), body.x(), body.y()}), (std::vector<std::uint32_t>{0, 11, 10}));
}

TEST_F(EventDungeonMessagesTest, TheMirrorReadRebuildsEveryLevelAndCountsOnlyKnownTiles) {
    UserInfo::getInstance().setAccountLevel(10);
    // The reply has no tiles and no rewards for level 2, so these presets show what an absent list
    // does: the cleared flags and the rewards of the level are emptied instead of being kept.
    tile(10, 9).setCleared(MIRROR_LEVEL_2, true);
    tile(10, 9).setBesideCleared(MIRROR_LEVEL_2, true);
    UserInfo::getInstance().setMirrorMapRewards(2, {1});
    answer("GET", "/v3/user/event/readMirrorEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The lists are created before the reply builder is opened, as FlatBuffers forbids
        // building a vector inside an unfinished table.
        const auto c0 = tileList(fbb, {{10, 10}, {11, 10}, {50, 50}});
        const auto o0 = tileList(fbb, {{9, 10}});
        const auto c3 = tileList(fbb, {{10, 11}});
        const auto r1 = fbb.CreateVector(std::vector<std::int32_t>{2, 4});
        proto::proto_readMirrorEventReplyBuilder reply(fbb);
        reply.add_keys(3);
        reply.add_cleared0(c0);
        reply.add_opened0(o0);
        reply.add_cleared3(c3);
        reply.add_rewards1(r1);
        return reply.Finish();
    });
    EXPECT_EQ(handled([](auto done) { EventDungeons::readMirrorEvent(done); }), 1);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getMirrorMapKeyCount(), 3);
    // A level's points are its cleared tiles that have a row. Level 0 names three, but (50,50) is
    // unknown, which gives 2; the opened tile (9,10) does not count. Level 3 has (10,11) alone and
    // gives 1.
    EXPECT_EQ((std::vector<int>{user.getMirrorMapTotalPoint(0), user.getMirrorMapTotalPoint(1),
                                user.getMirrorMapTotalPoint(2), user.getMirrorMapTotalPoint(3)}),
              (std::vector<int>{2, 0, 0, 1}));
    EXPECT_EQ(flagged(&InfoMirrorMap::getCleared, 0), (std::vector<Tile>{{10, 10}, {11, 10}}));
    EXPECT_EQ(flagged(&InfoMirrorMap::getOpened, 0), (std::vector<Tile>{{9, 10}}));
    EXPECT_TRUE(flagged(&InfoMirrorMap::getCleared, 2).empty());
    EXPECT_EQ(user.getMirrorMapRewards(1), (std::vector<int>{2, 4}));
    EXPECT_TRUE(user.getMirrorMapRewards(2).empty());
    // Selectable flags are the board's own; the read leaves them.
    EXPECT_EQ(flagged(&InfoMirrorMap::getBesideCleared, 2), (std::vector<Tile>{{10, 9}}));
}

TEST_F(EventDungeonMessagesTest, RequestFieldsKeepTheirWireOrder) {
    answerUnread("POST", "/v1/user/event/rewardMirrorEvent");
    answerUnread("POST", "/v0/user/hero/updateLegendHero");
    answerUnread("POST", "/v0/user/event/rewardAncientBossEvent");
    answerUnread("POST", "/v0/user/event/rewardHalloweenDungeonEvent");
    // Arguments and fields come in a different order here: the level is passed first and the
    // reward index second. The values differ, so an exchange of the two would be noticed.
    handled([](auto done) { EventDungeons::rewardMirrorEvent(2, 5, done); });
    handled([](auto done) { EventDungeons::updateLegendHero(1005, true, done); });
    handled([](auto done) { EventDungeons::recvRewardAncientBossEvent(8, done); });
    handled([](auto done) { EventDungeons::rewardHalloweenDungeon(4, done); });
    const auto& mirror = sentBody<proto::proto_rewardMirrorEvent_v1>(0);
    EXPECT_EQ(mirror.reward_index(), 5u);
    EXPECT_EQ(mirror.level(), 2u);
    const auto& legend = sentBody<proto::proto_updateLegendHero>(1);
    EXPECT_EQ(legend.hero_id(), 1005u);
    // The flag is passed as a bool but travels as a number, with true sent as 1.
    EXPECT_EQ(legend.legend(), 1u);
    EXPECT_EQ(sentBody<proto::proto_rewardAncientBossEvent>(2).level(), 8u);
    EXPECT_EQ(sentBody<proto::proto_rewardHalloweenDungeonEvent>(3).reward_index(), 4u);

    // Level 0 is FlatBuffers' default: the field is left out of the table.
    handled([](auto done) { EventDungeons::rewardMirrorEvent(0, 2, done); });
    const auto& easy = sentBody<proto::proto_rewardMirrorEvent_v1>(4);
    // The other field is still written, so the table is not simply empty; a reader gets level 0
    // back from the default.
    EXPECT_EQ(easy.reward_index(), 2u);
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(&easy)->CheckField(proto::proto_rewardMirrorEvent_v1::VT_LEVEL));
}

TEST_F(EventDungeonMessagesTest, AdDrawClaimsNeedTheMainSceneAndSendTheSlot) {
    // The user number and the slot are part of the path, so a wrong slot would ask for a path that
    // has no script here.
    answerUnread("GET", "/v1/user/event/rewardAdsDrawEvent/123/2");
    answerUnread("GET", "/v1/user/event/completAdsDrawEvent/123/3");
    EXPECT_EQ(handled([](auto done) { EventDungeons::rewardAdsDrawEvent(2, done); }), 1);
    EXPECT_EQ(handled([](auto done) { EventDungeons::completeAdsDrawEvent(3, done); }), 1);
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { EventDungeons::rewardAdsDrawEvent(2, done); }), 0);
    EXPECT_EQ(handled([](auto done) { EventDungeons::completeAdsDrawEvent(3, done); }), 0);
    // Two requests with the scene and two without it: the scene is not checked before sending, it
    // decides whether the callback runs once the reply is in.
    EXPECT_EQ(sentSince(0).size(), 4u);
}

// Replies that land while no main scene stands are sent and answered, yet store nothing, show
// nothing and never call back.
TEST_F(EventDungeonMessagesTest, WithoutTheMainSceneTheEventReadsAndTheLegendClaimKeepEverything) {
    UserInfo& user = UserInfo::getInstance();
    // Opens the lock for the legend and mirror reads. Without it they would stop before sending,
    // and the case would pass without a reply ever being handled.
    user.setAccountLevel(10);
    InfoEventQuest& quest = legendQuest(3);
    answer("GET", "/v0/user/event/readHalloweenDungeonEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_halloweenStageScore> scores = {{1, 3, 300}};
        const std::vector<std::int32_t> rewards = {4};
        return proto::Createproto_readHalloweenDungeonEventReplyDirect(fbb, 0, &scores, 350, 7200, &rewards);
    });
    answer("GET", "/v0/user/event/readLegendHeroEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_legendHeroQuest> quests = {{3, 10, 4, true}};
        return proto::Createproto_readLegendHeroEventReplyDirect(fbb, &quests);
    });
    answer("POST", "/v0/user/event/rewardLegendHeroEvent", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_legendHeroQuest> quests = {{3, 10, 6, true}};
        const auto rewards = rewardList(fbb, {{3, 401, 1}});
        return proto::Createproto_rewardLegendHeroEventReply(fbb, 127, fbb.CreateVectorOfStructs(quests), rewards);
    });
    answer("GET", "/v3/user/event/readMirrorEvent/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const auto cleared = tileList(fbb, {{10, 10}});
        proto::proto_readMirrorEventReplyBuilder reply(fbb);
        reply.add_keys(5);
        reply.add_cleared0(cleared);
        return reply.Finish();
    });
    // A stored mirror read would wipe this flag, since the reply has no opened tiles for level 0.
    // That makes its survival a sign that the reply was dropped before the flags were reset.
    tile(11, 10).setOpened(MIRROR_LEVEL_0, true);
    user.setHalloweenDungeonTotalPoint(0);
    sceneUp = false;

    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing, and it lets
        // requests with different arguments share one loop.
        void (*send)(PacketManager::ReplyCallback);
    } cases[] = {
        {"Halloween read", [](PacketManager::ReplyCallback done) { EventDungeons::readHalloweenDungeon(std::move(done)); }},
        {"legend read", [](PacketManager::ReplyCallback done) { EventDungeons::readLegendHeroEvent(std::move(done)); }},
        {"legend claim",
         [](PacketManager::ReplyCallback done) { EventDungeons::rewardLegendHeroEvent(3, std::move(done)); }},
        {"mirror read", [](PacketManager::ReplyCallback done) { EventDungeons::readMirrorEvent(std::move(done)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = sentSince(0).size();
        EXPECT_EQ(handled([&c](auto done) { c.send(done); }), 0);
        // One more request per round proves that the silence comes from the handling of the reply
        // and not from a request that was held back.
        EXPECT_EQ(sentSince(0).size(), before + 1);
    }
    EXPECT_EQ(user.getHalloweenDungeonTotalPoint(), 0);
    EXPECT_TRUE(user.getHalloweenDungeonRewards().empty());
    EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(1), (std::pair<int, int>{0, 0}));
    // The values that legendQuest gave the row, so neither the read with 10 and 4 nor the claim
    // with 10 and 6 reached it.
    EXPECT_EQ(quest.getQuestCount(), 99);
    EXPECT_EQ(quest.getCurrentCount(), 0);
    EXPECT_FALSE(quest.getIsReward());
    EXPECT_EQ(user.getMirrorMapKeyCount(), 0);
    EXPECT_EQ(user.getMirrorMapTotalPoint(0), 0);
    EXPECT_FALSE(tile(10, 10).getCleared(MIRROR_LEVEL_0));
    EXPECT_TRUE(tile(11, 10).getOpened(MIRROR_LEVEL_0));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
