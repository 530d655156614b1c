/*
 * Checks the pub side of the player: exchange counts per hero class, guests and their quests found
 * by two keys, and the test for the dungeon's last tile. Records are reference counted: a helper
 * or test creates one, the user's list takes its own reference, and the creator then releases its
 * own. The dungeon check combines three things, namely the list of entered floors, the current
 * floor number and a source that tells which tile is shown.
 */
#include <gtest/gtest.h>

#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "state/player_fixture.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"

namespace {

class UserInfoPubTest : public PlayerFixture {
protected:
    void TearDown() override {
        UserInfo& info = user();
        info.getPubGuest().clear();
        info.getPubGuestQuest().clear();
        info.getPubDungeonFloor().clear();
        // The last test installs a source that refers to one of its local variables, so it must
        // not stay installed once that test has ended.
        info.setPubDungeonTileShown({});
        info.setPubDungeonFloorNum(0);
        // Runs one step past the class numbers 1 to 5 at both ends, because a test also writes to
        // 0 and 6.
        for (int n = 0; n <= 6; ++n) {
            info.setPubADSHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(n), 0);
            info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(n), 0);
        }
        PlayerFixture::TearDown();
    }

    // A floor of that number whose tiles carry these numbers, in order; the list holds it.
    static InfoPubDungeonFloor* addFloor(int floorNum, std::initializer_list<int> tileNums) {
        auto* floor = new InfoPubDungeonFloor();
        floor->setFloorNum(floorNum);
        for (int num : tileNums) {
            auto* tile = new InfoPubDungeonTile();
            tile->setNum(num);
            // The entry holds its own reference to the tile, so the creator's can be released on
            // the next line.
            auto* entry = new InfoPubDungeonFloorTile(tile, nullptr);
            tile->release();
            floor->addTile(entry);
            entry->release();
        }
        user().getPubDungeonFloor().pushBack(floor);
        // From here the list alone keeps the floor alive. The returned pointer is borrowed and
        // good only until the floor list is cleared, so callers must not release it.
        floor->release();
        return floor;
    }

    // The caller owns the reference of the returned record and has to release it once a list has
    // taken the record.
    static InfoPubMyGuest* guest(int type, int idx, int level) {
        auto* record = new InfoPubMyGuest();
        record->setNpcType(type);
        record->setNpcIdx(idx);
        record->setLevel(level);
        return record;
    }
};

TEST_F(UserInfoPubTest, ExchangeCountsAreKeptPerClassAndKind) {
    UserInfo& info = user();
    info.setPubADSHeroExchangeCount(E_CHARACTER_CLASS::RANGER, 4);
    // RANGER is class 3, so only that class reads 4. The plain exchange count stays 0 throughout,
    // which shows that the two kinds are stored apart.
    for (int n = 1; n <= 5; ++n) {
        const auto heroClass = static_cast<E_CHARACTER_CLASS>(n);
        EXPECT_EQ(info.getPubADSHeroExchangeCount(heroClass), n == 3 ? 4 : 0) << n;
        EXPECT_EQ(info.getPubHeroExchangeCount(heroClass), 0) << n;
    }
    // Every class number has a place of its own, the healer's too.
    info.setPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER, 2);
    info.setPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER, 1);
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER), 2);
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER), 1);
    // Numbers that are no class are neither kept nor read.
    info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(6), 9);
    info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(0), 9);
    EXPECT_EQ(info.getPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(6)), 0);
    EXPECT_EQ(info.getPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(0)), 0);
    // Reading the healer again shows that the refused writes did not spill into a valid class.
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER), 2);
}

TEST_F(UserInfoPubTest, GuestsAndGuestQuestsAreFoundByBothKeysFirstInListOrder) {
    UserInfo& info = user();
    InfoPubMyGuest* first = guest(2, 7, 1);
    InfoPubMyGuest* second = guest(2, 7, 2);
    // The first two records match only one key each, (2, 6) by type and (1, 7) by index, and must
    // be passed over. The last two match both keys and differ only in level, so the lookup has to
    // return the earlier one.
    for (InfoPubMyGuest* record : {guest(2, 6, 0), guest(1, 7, 0), first, second}) {
        info.getPubGuest().pushBack(record);
        record->release();
    }
    EXPECT_EQ(info.getPubGuest(2, 7), first);
    EXPECT_EQ(info.getPubGuest(3, 7), nullptr);

    auto* quest = new InfoPubMyGuestQuest();
    quest->setType(4);
    quest->setTypeIdx(9);
    info.getPubGuestQuest().pushBack(quest);
    quest->release();
    EXPECT_EQ(info.getPubGuestQuest(4, 9), quest);
    // Swapped keys find nothing, so type and index are not interchangeable.
    EXPECT_EQ(info.getPubGuestQuest(9, 4), nullptr);

    // The list holds the records: emptying it lets them go.
    first->retain();
    info.getPubGuest().clear();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    EXPECT_EQ(info.getPubGuest(2, 7), nullptr);
}

TEST_F(UserInfoPubTest, OnlyTheLastTileOfTheFloorThePlayerIsOnEndsTheDungeon) {
    UserInfo& info = user();
    InfoPubDungeonFloorTile* shown = nullptr;
    // The variable is captured by reference, so each later assignment to shown changes what the
    // user sees without a new source being set.
    info.setPubDungeonTileShown([&shown] { return shown; });
    EXPECT_FALSE(info.isLastTileOfPubDungeon()) << "no floors";

    InfoPubDungeonFloor* first = addFloor(1, {1, 2});
    InfoPubDungeonFloor* second = addFloor(2, {1, 2, 3});
    info.setPubDungeonFloorNum(2);
    EXPECT_FALSE(info.isLastTileOfPubDungeon()) << "no tile shown";
    // Tiles are picked by position: [1] is tile 2 of the three on floor 2, and [2] is tile 3, its
    // last.
    shown = second->getTiles()[1];
    EXPECT_FALSE(info.isLastTileOfPubDungeon()) << "not the last tile";
    shown = second->getTiles()[2];
    EXPECT_TRUE(info.isLastTileOfPubDungeon());
    // Tile 2 does end floor 1, but floor 2 comes after it in the list, so the dungeon goes on.
    info.setPubDungeonFloorNum(1);
    shown = first->getTiles()[1];
    EXPECT_FALSE(info.isLastTileOfPubDungeon()) << "the floor the player is on is not the last one entered";

    EXPECT_EQ(info.getPubDungeonFloor(2), second);
    EXPECT_EQ(info.getPubDungeonFloor(3), nullptr);
    info.setPubDungeonTileShown({});
    EXPECT_FALSE(info.isLastTileOfPubDungeon()) << "no main scene";
}

}  // namespace
