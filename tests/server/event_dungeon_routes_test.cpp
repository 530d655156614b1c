/*
 * Sends the event dungeon messages to the local server and checks what the player ends up with for
 * the mirror board, the ancient boss, the legend quests and the Halloween stages. Each test puts
 * its tables into sample before start(), then sends one message at a time through answered().
 * Results are read from the UserInfo singleton, from the result code inside a reply, or from two
 * recorded lists: calls for screen effects and reports for error texts. Several tests send a read
 * message near the end, so the values compared are those the server kept.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "event_dungeons_generated.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "server/message_server_fixture.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

using EventDungeons = PacketManager::EventDungeons;

// The player and the game tables are singletons shared by the whole test program, so this fixture
// sets the values its tests start from and puts them back afterwards.
class EventDungeonServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Reports are compared as text, so the messages the tests expect get short readable
        // entries. A refused tile then appears as "|Not found", with an empty title before the
        // bar.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_755", "Sent by mail"},
                                   {"common_691", "Not done"},
                                   {"common_1135", "Taken before"},
                                   {"common_1222", "No key"},
                                   {"common_1154", "Not found"}});
        // The toast is recorded by its title and the number of reward kinds, so one mailed reward
        // reads "rewardToast Sent by mail 1". The other two lists are left out of the comparison.
        PacketManager::screens().rewardToast = [this](const std::string& title, const std::vector<int>& kinds,
                                                      const std::vector<int>&, const std::vector<int>&) {
            calls.push_back("rewardToast " + title + " " + std::to_string(kinds.size()));
        };
        event_contents::addMirrorCross(true);
        event_contents::addLegendMirrorLock(1);
        UserInfo::getInstance().setAccountLevel(1);
    }
    // The event values go back before the base fixture is torn down, because UserInfo outlives the
    // test and would carry them into the next one.
    void TearDown() override {
        event_contents::resetPlayerValues();
        MessageServerFixture::TearDown();
    }
    static InfoMirrorMap& tile(int x, int y) { return event_contents::mirrorTile(x, y); }
};

// Walks one board through a refused opening, a cleared tile, a paid opening and a repeated one,
// then proves that the server holds the same state as the client.
TEST_F(EventDungeonServerTest, TheMirrorBoardKeepsItsKeysTilesAndRewards) {
    // Tiles (11,10) and (10,11) both touch (10,10), while (12,12) touches none of the others. That
    // makes it the tile that cannot be opened.
    sample.addFile("event_mirror_map.json", R"([{"x": 10, "y": 10, "f_type": 1}, {"x": 11, "y": 10, "f_type": 1},
                                                {"x": 10, "y": 11, "f_type": 1}, {"x": 12, "y": 12, "f_type": 1}])");
    // The one reward row has 2 both as its idx and as its point, and belongs to level 1.
    sample.addFile("event_mirror_map_reward.json", R"([{"idx": 2, "level": 1, "point": 2, "reward_type1": 2,
                                                       "reward_idx1": 0, "reward_count1": 50}])");
    start();
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readMirrorEvent(done); }));
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapKeyCount(), 5);
    // Only a tile beside a cleared one opens.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::openMirrorTile(0, 12, 12, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Not found"}));
    // Cleared so that the later comparison sees just the report of the repeated opening.
    reports.clear();
    // Clearing (10,10) on level 0 is what makes its neighbour (11,10) open in the next step.
    // Without it that opening would be refused like the first.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::finishMirrorEventTile(0, 10, 10, done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::openMirrorTile(0, 11, 10, done); }));
    // Five keys less one: the refused opening of (12,12) cost nothing, the successful one cost a
    // key.
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapKeyCount(), 4);
    EXPECT_TRUE(tile(11, 10).getOpened(MIRROR_LEVEL_0));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::openMirrorTile(0, 11, 10, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Taken before"}));

    // The first argument is the level. The same tile is cleared again on level 1, and the
    // neighbour's mark is checked for that level.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::finishMirrorEventTile(1, 10, 10, done); }));
    EXPECT_TRUE(tile(10, 10).getCleared(MIRROR_LEVEL_1));
    EXPECT_TRUE(tile(10, 11).getBesideCleared(MIRROR_LEVEL_1));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::rewardMirrorEvent(1, 2, done); }));

    // Both flags are wiped on the client, so they can be true again only if the read message
    // brings them back from the server.
    tile(10, 10).setCleared(MIRROR_LEVEL_1, false);
    tile(11, 10).setOpened(MIRROR_LEVEL_0, false);
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readMirrorEvent(done); }));
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_TRUE(tile(10, 10).getCleared(MIRROR_LEVEL_1));
    EXPECT_TRUE(tile(11, 10).getOpened(MIRROR_LEVEL_0));
    EXPECT_EQ(user.getMirrorMapTotalPoint(1), 1);
    EXPECT_EQ(user.getMirrorMapRewards(1), std::vector<int>{2});
    // Still 4 after the read, so opening (11,10) a second time took no key on the server either.
    EXPECT_EQ(user.getMirrorMapKeyCount(), 4);
}

// Levels 1, 3, 7 and 8 pay something, level 2 has a row with type and count 0, and levels 4 to 6
// have no row. The claim test needs both kinds of unrewarded level.
constexpr const char* kAncientLevels = R"([{"d_level": 1, "reward_type": 2, "reward_idx": 0, "reward_count": 500},
    {"d_level": 2, "reward_type": 0, "reward_idx": 0, "reward_count": 0},
    {"d_level": 3, "reward_type": 2, "reward_idx": 0, "reward_count": 1500},
    {"d_level": 7, "reward_type": 2, "reward_idx": 0, "reward_count": 3500},
    {"d_level": 8, "reward_type": 2, "reward_idx": 0, "reward_count": 4000}])";

TEST_F(EventDungeonServerTest, TheAncientBossKeepsItsBestsAndTakenLevels) {
    sample.addFile("event_ancient_boss.json", kAncientLevels);
    start();
    // A level 7 run is followed by a level 5 run, which must not replace it as the best.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::finishAncientBossEvent(7, 1234567, done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::finishAncientBossEvent(5, 999, done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::recvRewardAncientBossEvent(3, done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::enterAncientBossDungeon(done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readAncientBossEventRankingList(done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readAncientBossEvent(done); }));
    const UserInfo& user = UserInfo::getInstance();
    // The best stays at level 7, and its HP is kept in thousands with the rest dropped: 1234567
    // becomes 1234.
    EXPECT_EQ(user.getAncientBossBestLevel(), 7u);
    EXPECT_EQ(user.getAncientBossBestHP(), 1234u);
    EXPECT_EQ(user.getAncientBossFreeCount(), 1u);
    EXPECT_EQ(user.getAncientBossRewards(), std::vector<int>{3});
    // Asked for twice on purpose. The calls recorded after the entry hold a single mail alarm, so
    // the second request brings no new mail.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::recvAncientBossEventRankingReward(done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::recvAncientBossEventRankingReward(done); }));
    // The entry waits behind the loading cover, raised and lowered by its own message.
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading", "mailAlarm"}));
}

// With both settings at 1, a run allows one entry and one team change, and each further request
// must come back refused with its own code.
TEST_F(EventDungeonServerTest, AnAncientBossRunTakesItsEntriesAndTeamChangesWithinTheSettings) {
    sample.addFile("setting.json", R"([{"idx": "boss_hunt_respawn_count", "value": 1},
                                        {"idx": "boss_hunt_replacement", "value": 1}])");
    start();
    namespace proto = GameWeb::Document::Protocol::Definition;
    // The two lists gather the outcomes in the order sent, with -1 standing for a message that got
    // no reply.
    std::vector<int> entries;
    std::vector<std::pair<int, int>> changes;
    const auto enter = [&] {
        ASSERT_TRUE(answered([&](auto done) {
            // The done callback is copied because it is a parameter of the outer lambda, which may
            // have returned when the reply comes. The lists belong to the test body and can be
            // held by reference.
            EventDungeons::enterAncientBossDungeon([&, done](const char* reply) {
                // GetRoot gives a view into the reply's bytes, so the number is taken out here,
                // before the reply is handed on.
                entries.push_back(reply != nullptr ? flatbuffers::GetRoot<proto::proto_enterAncientBossEventReply>(reply)->result()
                                                   : -1);
                done(reply);
            });
        }));
    };
    const auto change = [&] {
        ASSERT_TRUE(answered([&](auto done) {
            // Works like enter, but keeps the change count next to the result so that a refusal
            // can be shown to leave the count alone.
            EventDungeons::changeHeroAncientBossEvent([&, done](const char* reply) {
                const auto* answer =
                    reply != nullptr ? flatbuffers::GetRoot<proto::proto_changeHeroAncientBossEventReply>(reply) : nullptr;
                changes.emplace_back(answer != nullptr ? answer->result() : -1,
                                     answer != nullptr ? static_cast<int>(answer->change_count()) : -1);
                done(reply);
            });
        }));
    };
    // The change sends the team of the event's slot type.
    UserInfo& user = UserInfo::getInstance();
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
    user.clearDeckInfos();
    // Unit 101 in the first place of deck 0 gives the change a team to send.
    user.getDeckInfoByIdx(0)->setUnit(0, 101);
    // Both changes fall between the entries, so they belong to the first run. The expected codes
    // are 127 for the entry, 127 and 10 for the changes, then 10 for the second entry.
    enter();
    change();
    change();
    enter();
    EXPECT_EQ(entries, (std::vector<int>{127, 10}));
    // One change a run: the second is refused and the count stays.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{127, 1}, {10, 1}}));
    // The setting and the decks are global, so they are put back here by the test that changed
    // them.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
}

TEST_F(EventDungeonServerTest, LegendRewardsFollowTheQuestTableAndAreTakenOnce) {
    // The adjacent literals join into one JSON array. The row of event 12 repeats idx 1, so a
    // server that matched by idx alone would mix two events.
    sample.addFile("event_quest.json",
                   R"([{"eventidx": 58, "idx": 1, "quest_count": 0, "reward_type": 3, "reward_idx": 413, "reward_count": 1},)"
                   R"( {"eventidx": 58, "idx": 2, "quest_count": 5, "reward_type": 3, "reward_idx": 413, "reward_count": 1},)"
                   R"( {"eventidx": 12, "idx": 1, "quest_count": 0}])");
    std::vector<InfoEventQuest*> quests;
    // The client's quests start with a count of 9, which no table row has. Finding 0 and 5 after
    // the read shows that the message replaced it.
    for (const int idx : {1, 2}) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(58);
        quest->setIdx(idx);
        quest->setQuestCount(9);
        // The list adopts the pointer and the test never deletes it. The copy in quests serves
        // only to look at the quest later.
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        quests.push_back(quest);
    }
    start();
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readLegendHeroEvent(done); }));
    EXPECT_EQ(quests[0]->getQuestCount(), 0);
    EXPECT_EQ(quests[1]->getQuestCount(), 5);
    // Quest 1 needs nothing and is paid, its repeat is refused as taken, and quest 2 needs 5 and
    // is refused as not done. Only the first of the three raises the alarm and the toast.
    for (const int idx : {1, 1, 2}) ASSERT_TRUE(answered([idx](auto done) { EventDungeons::rewardLegendHeroEvent(idx, done); }));
    EXPECT_TRUE(quests[0]->getIsReward());
    EXPECT_FALSE(quests[1]->getIsReward());
    EXPECT_EQ(calls, (std::vector<std::string>{"mailAlarm", "rewardToast Sent by mail 1"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Taken before", "|Not done"}));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::updateLegendHero(1005, true, done); }));
}

TEST_F(EventDungeonServerTest, HalloweenProgressIsKept) {
    // Row 4 sits exactly on the 300 points the test scores, which shows that reaching the mark is
    // enough.
    sample.addFile("event_halloween_dungeon_reward.json", R"([{"idx": 4, "point": 300, "reward1_type": 2, "reward1_idx": 0,
                                                              "reward1_count": 50}, {"idx": 5, "point": 301}])");
    start();
    // Stage 2 cleared up to wave 3 gives 300 points.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::clearWaveHalloweenDungeon(2, 3, done); }));
    EXPECT_EQ(UserInfo::getInstance().getHalloweenDungeonWaveAndScore(2), (std::pair<int, int>{3, 300}));
    // A shorter run of the same stage comes after the better one. The read at the end must still
    // show wave 3 and 300 points.
    ASSERT_TRUE(answered([](auto done) { EventDungeons::clearWaveHalloweenDungeon(2, 1, done); }));
    // Row 5 asks one point more than the stages scored: the server refuses it.
    for (const int row : {4, 5, 4}) ASSERT_TRUE(answered([row](auto done) { EventDungeons::rewardHalloweenDungeon(row, done); }));
    ASSERT_TRUE(answered([](auto done) { EventDungeons::readHalloweenDungeon(done); }));
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getHalloweenDungeonWaveAndScore(2), (std::pair<int, int>{3, 300}));
    EXPECT_EQ(user.getHalloweenDungeonTotalPoint(), 300);
    // Row 4 is asked for twice but listed once.
    EXPECT_EQ(user.getHalloweenDungeonRewards(), std::vector<int>{4});
}

// A level is claimed once, only after it was reached today and only when the table rewards it;
// the ranking lists the players by level and HP left, the caller's standing first.
TEST_F(EventDungeonServerTest, AncientBossClaimsAreCheckedAndTheRankingListsTheBestRuns) {
    sample.addFile("event_ancient_boss.json", kAncientLevels);
    start();
    namespace proto = GameWeb::Document::Protocol::Definition;
    std::vector<int> results;
    // Sends one claim and notes its code. The level is copied into the callbacks, while results is
    // shared by all claims and keeps their order.
    const auto claim = [&](int level) {
        ASSERT_TRUE(answered([&, level](auto done) {
            EventDungeons::recvRewardAncientBossEvent(level, [&, done](const char* reply) {
                results.push_back(reply != nullptr ? flatbuffers::GetRoot<proto::proto_rewardAncientBossEventReply>(reply)->result()
                                                   : -1);
                done(reply);
            });
        }));
    };
    // Claimed before any run, so level 1 is still unreached and gives the first 50.
    claim(1);
    ASSERT_TRUE(answered([](auto done) { EventDungeons::finishAncientBossEvent(7, 4000, done); }));
    // After a level 7 run the codes are 127 for level 1, 51 for its repeat, 13 for level 2 with
    // its empty reward, 13 for level 5 with no row, 50 for level 8 which is beyond the run, and
    // 127 for level 7 itself.
    for (int level : {1, 1, 2, 5, 8, 7}) claim(level);
    EXPECT_EQ(results, (std::vector<int>{50, 127, 51, 13, 13, 50, 127}));

    int rank = -1;
    std::vector<std::pair<int, std::uint64_t>> rows;
    ASSERT_TRUE(answered([&](auto done) {
        EventDungeons::readAncientBossEventRankingList([&, done](const char* reply) {
            // Without a reply the rank stays -1 and the rows stay empty, so the checks below fail
            // instead of reading a null root.
            if (reply != nullptr) {
                const auto* root = flatbuffers::GetRoot<proto::proto_ancientBossRankingListReply>(reply);
                rank = root->my_rank();
                // A list left out of a flatbuffers table reads as null and has to be tested before
                // the loop.
                if (root->entries() != nullptr)
                    for (const auto* entry : *root->entries()) rows.emplace_back(entry->level(), entry->score());
            }
            done(reply);
        });
    }));
    EXPECT_EQ(rank, 1);
    // The one run is listed with its HP in thousands: 4000 gives a score of 4.
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::uint64_t>>{{7, 4}}));
}

}  // namespace
