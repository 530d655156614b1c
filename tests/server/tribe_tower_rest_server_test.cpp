// The tribe tower's angel rests and its ranking against the local server's player store.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <tuple>
#include <vector>

#include "collection_store.h"
#include "data/characters/info_unit.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "server/message_server_fixture.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Contents = PacketManager::ZuvuvorTribe;
using Rest = Contents::RestType;

// Player 123 ("Tester") holds heroes 102 and 103 of tribe 2 in slots 1 and 2; player 124
// ("Rival") has cleared tribe 2's floor 8. One hero heals 30, all heal 20, the fallen revive at 50.
class TribeTowerRestServerTest : public MessageServerFixture {
protected:
    // The store is filled inside its own block, so this handle is closed again before start(), and
    // the tables are in place by then too. The amounts 30, 20 and 50 differ from each other, so a
    // healed value tells which setting was applied.
    void SetUp() override {
        MessageServerFixture::SetUp();
        // In the report the test expects, the %d of the second text is filled with 1004 and not
        // with a health.
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"tribe_err_msg_hp_fake", "Health %d refused"}});
        sample.addFile("setting.json", R"([{"idx": "goldenegg_heal", "value": 30}, {"idx": "goldenegg_range_heal", "value": 20},
                                            {"idx": "goldenegg_revive_hp", "value": 50}])");
        sample.addFile("seedtribe_info.json", R"([{"tribe": 1}, {"tribe": 2}])");
        sample.addFile("character.json", R"([{"id": 102, "tribe": 2}, {"id": 103, "tribe": 2}])");
        {
            std::unique_ptr<PlayerStore> store = openStore();
            ASSERT_TRUE(store);
            CollectionStore owned(*store);
            for (std::uint32_t id : {102u, 103u}) ASSERT_TRUE(owned.saveHero(kUser, CollectionStore::Hero{id, 1, 1}));
            ASSERT_TRUE(store->run([](sqlite3* db) {
                return sqlite3_exec(db,
                                    "INSERT INTO players VALUES (123, 'tester', 1, 'Tester');"
                                    "INSERT INTO players VALUES (124, 'rival', 1, 'Rival');"
                                    "INSERT INTO player_counters VALUES (124, 'tribe_tower', 20, 8);",
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
            }));
        }
        std::vector<InfoUnit*> heroes;
        for (int id : {102, 103}) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            hero->setTribe(2);
            hero->setLevel(1);
            heroes.push_back(hero);
        }
        UserInfo::getInstance().setCharacters(heroes);
        start();
    }
    // UserInfo is one shared instance that outlives the test, so floors, healths and slots left in
    // it would still be there for the next test.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearTribeTowerEnterCount();
        user.clearTribeTowerMaxFloor();
        user.clearTribeTowerDiedList();
        user.clearTribeTowerSlot();
        user.setCharacters({});
        MessageServerFixture::TearDown();
    }

    // Clears the floor with the team at those healths; the tower read back gives the stored ones.
    std::pair<int, int> rest(Rest type, int value, int floor, int first, int second) {
        // clearTribeTower takes no healths as arguments, so they are put into UserInfo first and
        // reach the server from there. The read afterwards replaces them with the stored values.
        // That makes a refused clear visible: the pair returned is then the old one, not the one
        // passed in.
        UserInfo& user = UserInfo::getInstance();
        user.setTribeTowerSlot(102, 1);
        user.setTribeTowerSlot(103, 2);
        user.setTribeTowerDiedList(102, first);
        user.setTribeTowerDiedList(103, second);
        EXPECT_TRUE(answered([&](auto done) { Contents::clearTribeTower(2, type, value, floor, true, 0, done); }));
        EXPECT_TRUE(answered([](auto done) { Contents::readTribeTower(done); }));
        return {user.getTribeTowerDiedList(102), user.getTribeTowerDiedList(103)};
    }
};

TEST_F(TribeTowerRestServerTest, EachRestHealsAsItsSettingSaysAndFullHealthCaps) {
    // Rest(0) heals nobody, so the store now holds exactly the healths sent, a known start for the
    // calls below.
    EXPECT_EQ(rest(Rest(0), 0, 4, 0, 40), std::make_pair(0, 40));
    // The whole team: the fallen stay down.
    EXPECT_EQ(rest(Rest(3), 100, 5, 0, 40), std::make_pair(0, 60));
    // Rest(2) acts on the fallen alone: 0 becomes 50 while 60 stays as it is.
    EXPECT_EQ(rest(Rest(2), 100, 5, 0, 60), std::make_pair(50, 60));
    // For Rest(1) the value is the index of the hero to heal. Hero 103 goes from 60 to 90; the
    // same rest on the next line would give 120 and stops at 100.
    EXPECT_EQ(rest(Rest(1), 103, 5, 50, 60), std::make_pair(50, 90));
    EXPECT_EQ(rest(Rest(1), 103, 5, 50, 90), std::make_pair(50, 100));
    // Floor 4 was cleared once and floor 5 four times; the repeats leave the highest floor at 5.
    EXPECT_EQ(UserInfo::getInstance().getTribeTowerMaxFloor(2), 5);
    EXPECT_TRUE(reports.empty());

    // More health than the store holds is refused and changes nothing.
    EXPECT_EQ(rest(Rest(1), 102, 6, 80, 100), std::make_pair(50, 100));
    // Hero 102 was sent with 80 while the store held 50. The list was empty before this call, so
    // the one report belongs to it, and floor 6 does not count although it was sent as cleared.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Health 1004 refused"}));
    EXPECT_EQ(UserInfo::getInstance().getTribeTowerMaxFloor(2), 5);
}

// A player without a cleared floor has no place, so floor 5 is cleared first; the rival's floor 8
// is in the store since SetUp.
TEST_F(TribeTowerRestServerTest, TheRankingListsEveryClimberHighestFirstWithThePlayersOwnPlace) {
    EXPECT_EQ(rest(Rest(0), 0, 5, 100, 100), std::make_pair(100, 100));
    // The flag is raised before the body is looked at, so a null body also ends the wait and then
    // fails on the -1 values instead of running into a timeout.
    bool called = false;
    std::tuple<int, int> own{-1, -1};
    std::vector<std::tuple<int, std::string, int, int>> ranked;
    Contents::readTribeTowerRank(2, [&](const char* body) {
        called = true;
        if (body == nullptr) return;
        const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonTribeTowerRankReply>(body);
        own = {reply->rank(), reply->floor()};
        if (reply->entries() == nullptr) return;
        // FlatBuffers returns a null pointer for an absent string or vector: a missing nickname
        // becomes an empty string here, and missing entries leave the list empty.
        for (const proto::proto_tribeTowerRankEntry* entry : *reply->entries())
            ranked.emplace_back(entry->user_index(), entry->nickname() != nullptr ? entry->nickname()->str() : "",
                                entry->rank(), entry->floor());
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    EXPECT_EQ(own, std::make_tuple(2, 5));
    EXPECT_EQ(ranked, (std::vector<std::tuple<int, std::string, int, int>>{{124, "Rival", 1, 8}, {123, "Tester", 2, 5}}));

    // Tribe 1's tower has no climber.
    called = false;
    // If the flag had not been lowered again, the second wait would end at once on the first
    // answer. The pair still holds (2, 5) at this point, so the (0, 0) below can only come from
    // the new reply.
    ranked.clear();
    Contents::readTribeTowerRank(1, [&](const char* body) {
        called = true;
        const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonTribeTowerRankReply>(body);
        own = {reply->rank(), reply->floor()};
        // An empty ranking may arrive as an absent vector or as one of size 0; both are accepted.
        EXPECT_TRUE(reply->entries() == nullptr || reply->entries()->size() == 0);
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    EXPECT_EQ(own, std::make_tuple(0, 0));
}

}  // namespace
