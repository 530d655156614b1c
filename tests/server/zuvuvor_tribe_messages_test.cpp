/*
 * Sends the dungeon, tile board and tower messages of PacketManager::ZuvuvorTribe to a test server
 * and checks what UserInfo holds after the answers. SetUp writes the server's table rows and the
 * matching client records, then starts the server. The tests save something, wipe local fields and
 * send the read message, so the wiped values have to come back in the reply. UserInfo is one
 * object for the whole process, so TearDown puts its fields back before the base fixture ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "collection_store.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "server/message_server_fixture.h"

namespace {

using Contents = PacketManager::ZuvuvorTribe;

class ContentServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Each text is short enough for a test to compare a whole report, and the %d shows which
        // number was filled in.
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_1488", "No keys"},
                                   {"tribe_err_msg_hp_fake", "Health %d refused"}});
        // These rows are in place before start() and agree with the client records below: dungeon
        // 1 with stage number 1, and board stage 1 with 2 keys.
        sample.addFile("zuvuvor_dungeon.json", R"([{"idx": 1, "num": 1}])");
        sample.addFile("event_indiana_main.json", R"([{"stage_idx": 1, "key_num": 2}])");
        sample.addFile("seedtribe_info.json", R"([{"tribe": 1}, {"tribe": 2}])");
        sample.addFile("character.json", R"([{"id": 101, "tribe": 1}, {"id": 104, "tribe": 1},
                                             {"id": 105, "tribe": 1}, {"id": 102, "tribe": 2}])");
        auto* stage = new InfoDungeonZuvuvor();
        stage->setIdx(1);
        stage->setStageNum(1);
        GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
        auto* board = new InfoIndianaMain();
        board->setStageIdx(1);
        board->setKeyNum(2);
        GameManager::getInstance().eventBattles().indianaMainList.adopt(board);
        start();
    }
    void TearDown() override {
        // The fields the tests write are reset by hand, because they would otherwise carry over
        // into the next test in the same process.
        UserInfo& user = UserInfo::getInstance();
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) user.setZuvuvorDungeonSlot(slot, 0);
        user.clearZuvuvorDungeonStageCleared();
        user.setZuvuvorClearStage(0);
        user.setZuvuvorDungeonFreeUsed(0);
        user.setZuvuvorDungeonPaidUsed(0);
        user.setIndianaStageIdx(0);
        user.setIndianaKeyCount(0);
        user.clearIndianaDiedList();
        for (int tile = 0; tile < UserInfo::kIndianaTiles; ++tile) {
            user.setIndianaTileOpened(tile, false);
            user.setIndianaTileUnlocked(tile, false);
            user.setIndianaTileCleared(tile, false);
        }
        user.clearTribeTowerEnterCount();
        user.clearTribeTowerMaxFloor();
        user.clearTribeTowerDiedList();
        user.clearTribeTowerSlot();
        user.setCharacters({});
        MessageServerFixture::TearDown();
    }

    // Returns the indexes of the opened tiles as a set, so one comparison proves both that the
    // expected tiles are open and that no other tile is.
    static std::set<int> opened() {
        std::set<int> tiles;
        for (int tile = 0; tile < UserInfo::kIndianaTiles; ++tile)
            if (UserInfo::getInstance().getIndianaTileOpened(tile)) tiles.insert(tile);
        return tiles;
    }
};

TEST_F(ContentServerTest, CreatureDungeonSlotsAndClearsAreKept) {
    ASSERT_TRUE(answered([](auto done) { Contents::updateZuvuvorDungeonSlot(0, 41, done); }));
    ASSERT_TRUE(answered([](auto done) { Contents::updateZuvuvorDungeonSlot(4, 45, done); }));
    ASSERT_TRUE(answered([](auto done) { Contents::clearZuvuvorDungeon(1, 1, done); }));
    UserInfo& user = UserInfo::getInstance();
    // Wiping the slots and the cleared marks makes the read below restore them. The clear stage
    // and the use counts are left as the clear answer set them.
    for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) user.setZuvuvorDungeonSlot(slot, 0);
    user.clearZuvuvorDungeonStageCleared();

    ASSERT_TRUE(answered([](auto done) { Contents::readZuvuvorDungeonInfo(done); }));
    EXPECT_EQ(user.getZuvuvorDungeonSlot(0), 41);
    EXPECT_EQ(user.getZuvuvorDungeonSlot(4), 45);
    EXPECT_EQ(user.getZuvuvorClearStage(), 1);
    // One clear costs one entry. Adding both counters accepts it whether it was booked as free or
    // as paid.
    EXPECT_EQ(user.getZuvuvorDungeonFreeUsed() + user.getZuvuvorDungeonPaidUsed(), 1);
    EXPECT_TRUE(user.isZuvuvorDungeonStageCleared(1, 1));
}

TEST_F(ContentServerTest, TheBoardSpendsKeysUntilNoneAreLeftAndReadsBack) {
    ASSERT_TRUE(answered([](auto done) { Contents::readIndianaInfo(done); }));
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getIndianaStageIdx(), 1);
    EXPECT_EQ(user.getIndianaKeyCount(), 2);
    // The board has 2 keys, so tiles 3 and 4 take one each and tile 5 finds none. The refused call
    // still counts as answered, and the refusal shows up in reports.
    for (int tileNum : {3, 4, 5}) {
        ASSERT_TRUE(answered([tileNum](auto done) { Contents::finishIndianaTile(tileNum, 0, {{101, 60}}, done); }));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"|No keys"}));
    EXPECT_EQ(user.getIndianaKeyCount(), 0);
    // Tile numbers in the message start at 1 while the indexes in UserInfo start at 0, so tile 3
    // is checked as index 2 below. This call names no hero, and the health of 60 sent earlier for
    // hero 101 must survive it.
    ASSERT_TRUE(answered([](auto done) { Contents::finishIndianaTile(3, 1, {}, done); }));
    user.clearIndianaDiedList();

    ASSERT_TRUE(answered([](auto done) { Contents::readIndianaInfo(done); }));
    // A new board starts from its centre tile; plain tiles are done as they are dug.
    EXPECT_EQ(opened(), (std::set<int>{2, 3, 12}));
    EXPECT_TRUE(user.getIndianaTileCleared(2));
    EXPECT_EQ(user.getIndianaDiedList(), (std::map<int, int>{{101, 60}}));
}

TEST_F(ContentServerTest, TheTowerClearRefusesFakedHealthAndKeepsTheFloorAndDeck) {
    auto* hero = new InfoUnit();
    hero->setIdx(201);
    hero->setTribe(2);
    hero->setLevel(1);
    UserInfo& user = UserInfo::getInstance();
    user.setCharacters({hero});
    user.setTribeTowerSlot(201, 3);
    // The two clear calls below pass the same arguments. What differs is the health kept in
    // UserInfo, so that is where clearTribeTower gets it: 140 is refused and 70 is accepted.
    user.setTribeTowerDiedList(201, 140);
    ASSERT_TRUE(answered([](auto done) { Contents::clearTribeTower(2, {}, 0, 12, true, 0, done); }));
    // The number put into the text is 1004, not the refused health of 140.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Health 1004 refused"}));

    user.setTribeTowerDiedList(201, 70);
    ASSERT_TRUE(answered([](auto done) { Contents::clearTribeTower(2, {}, 0, 12, true, 0, done); }));
    ASSERT_TRUE(answered([](auto done) { Contents::readTribeTowerRank(2, done); }));
    // Slot and health are wiped so that the 3 and the 70 expected below must come from the tower
    // read.
    user.clearTribeTowerSlot();
    user.clearTribeTowerDiedList();

    ASSERT_TRUE(answered([](auto done) { Contents::readTribeTower(done); }));
    EXPECT_EQ(user.getTribeTowerMaxFloor(2), 12);
    // The clear used up the free entry of tribe 2, while tribe 1 still has its own.
    EXPECT_EQ(user.getTribeTowerFreeCount(2), 0);
    EXPECT_EQ(user.getTribeTowerFreeCount(1), 1);
    EXPECT_EQ(user.getTribeTowerSlot(201), 3);
    EXPECT_EQ(user.getTribeTowerDiedList(201), 70);
    // Saving an empty deck must not take the hero out: after another read, 201 is still in slot 3.
    ASSERT_TRUE(answered([](auto done) { Contents::updateTribeTowerDeck(2, {}, done); }));
    ASSERT_TRUE(answered([](auto done) { Contents::readTribeTower(done); }));
    EXPECT_EQ(user.getTribeTowerSlot(201), 3);

    // The rank read changes none of the values checked above, so its proof is the logged request,
    // sent exactly once and ending in tribe 2.
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/DungeonTribeTower/rankingList/123/2"), 1u);
}

// Before, the tower read listed only the placed heroes, and a hero the list leaves out counts as
// fallen: a player's heroes could never enter their first tower run.
TEST_F(ContentServerTest, TheTowerReadListsEveryHeldHeroOfTheTribeSoNoneStartsFallen) {
    {
        // The store is opened in a block of its own, so it is closed again before the first
        // message is sent. CollectionStore works on the opened store and is destroyed before it.
        std::unique_ptr<PlayerStore> players = openStore();
        ASSERT_TRUE(players);
        CollectionStore owned(*players);
        for (std::uint32_t id : {101u, 104u, 102u}) ASSERT_TRUE(owned.saveHero(kUser, CollectionStore::Hero{id, 1, 1}));
    }
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> heroes;
    // The client knows four heroes, but the store holds three: 105 was not saved there and has
    // level 0 here.
    for (int id : {101, 104, 105, 102}) {
        auto* hero = new InfoUnit();
        hero->setIdx(id);
        hero->setTribe(id == 102 ? 2 : 1);
        hero->setLevel(id == 105 ? 0 : 1);
        heroes.push_back(hero);
    }
    user.setCharacters(heroes);
    ASSERT_TRUE(answered([](auto done) { Contents::readTribeTower(done); }));
    EXPECT_FALSE(user.isDieInTribeTower(101));
    // 104 placed, then a run leaves it at 40; the deck the view saves carries every hero's health.
    user.setTribeTowerSlot(104, 2);
    user.setTribeTowerDiedList(104, 40);
    ASSERT_TRUE(answered([&user](auto done) { Contents::updateTribeTowerDeck(1, user.getTribeTowerSlotList(1), done); }));
    user.clearTribeTowerSlot();
    user.clearTribeTowerDiedList();
    ASSERT_TRUE(answered([](auto done) { Contents::readTribeTower(done); }));

    // Expected state after the wipe and the second read. Slot 0 means not placed. A listed hero
    // that never fought reads 100, while 105, which the reply leaves out, reads 0 and counts as
    // fallen.
    struct Case {
        int hero;
        int slot;
        bool fallen;
        int health;
    };
    // 105 is not held and 102 is of the other tribe's tower, which lists it there.
    for (const Case& c : {Case{101, 0, false, 100}, Case{104, 2, false, 40}, Case{105, 0, true, 0},
                          Case{102, 0, false, 100}}) {
        SCOPED_TRACE(c.hero);
        EXPECT_EQ(user.getTribeTowerSlot(c.hero), c.slot);
        EXPECT_EQ(user.isDieInTribeTower(c.hero), c.fallen);
        EXPECT_EQ(user.getTribeTowerDiedList(c.hero), c.health);
    }
}

}  // namespace
