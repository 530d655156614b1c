/*
 * Checks how each content, named by a slot type, finds its team and what the slot calls answer
 * when there is none. Most slot types go through a deck index to one of the player's decks or to
 * the shared ten-hero arena team, while the park, the creature dungeon and the tribe tower keep
 * slots of their own. The member lists are built from those slots and write each member's position
 * onto its record. Decks are made from a setting, so a test calls makeDecks before it fills slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player_fixture.h"

namespace {

// UserInfo takes slot types as plain integers.
constexpr int kWorld = 0;
constexpr int kDungeon = 2;
constexpr int kArenaFirstHalf = 9;
constexpr int kArenaSecondHalf = 10;
constexpr int kMonsterPark = 14;
constexpr int kZuvuvorDungeon = 28;
constexpr int kTribeTower = 30;

class UserInfoDecksTest : public PlayerFixture {
protected:
    // clearDeckInfos builds as many decks as the setting says, so the setting has to be written
    // first.
    void makeDecks(int count) {
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, static_cast<float>(count));
        user().clearDeckInfos();
    }
};

TEST_F(UserInfoDecksTest, ContentsUseTheDeckOfTheirIndexAndTheArenaHalvesShareTheTenHeroTeam) {
    makeDecks(3);
    const std::vector<DeckInfo*> decks = user().getDeckInfos();
    ASSERT_EQ(decks.size(), 3u);
    for (int idx = 0; idx < 3; ++idx) {
        EXPECT_EQ(decks[static_cast<std::size_t>(idx)]->getDeckIdx(), idx);
        // The copy carries a reference of its own.
        EXPECT_EQ(decks[static_cast<std::size_t>(idx)]->getReferenceCount(), 2u);
        // Gives back the reference that came with the returned vector. The pointers stay valid for
        // the comparisons below because the player still holds its own reference.
        decks[static_cast<std::size_t>(idx)]->release();
    }

    user().setContentDeckIdx(kDungeon, 2);
    EXPECT_EQ(user().getDeckInfo(kDungeon), decks[2]);
    // A content whose deck index was not set uses deck 0.
    EXPECT_EQ(user().getDeckInfo(kWorld), decks[0]);
    DeckInfo* arena = user().getDeckInfo10Arena();
    EXPECT_EQ(user().getDeckInfo(kArenaFirstHalf), arena);
    EXPECT_EQ(user().getDeckInfo(kArenaSecondHalf), arena);
    // Indices 101 and 102 both lead to the ten-hero team instead of a place in the deck list.
    user().setContentDeckIdx(kDungeon, 102);
    EXPECT_EQ(user().getDeckInfo(kDungeon), arena);
    EXPECT_EQ(user().getDeckInfoByIdx(101), arena);
    // An index equal to the number of decks is past the list.
    user().setContentDeckIdx(kDungeon, 3);
    EXPECT_EQ(user().getDeckInfo(kDungeon), nullptr);
    // With no deck behind the content the write is dropped, and the queries below answer 0, empty
    // or -1 instead of failing.
    user().setUnitSlot(kDungeon, 1, 205);
    EXPECT_EQ(user().getUnitSlot(kDungeon, 1), 0);
    EXPECT_TRUE(user().isUnitSlotEmpty(kDungeon));
    EXPECT_EQ(user().findUnitSlot(kDungeon, 101), -1);
    EXPECT_EQ(user().findSupportUnitSlot(kDungeon, 101), -1);
    EXPECT_TRUE(user().getEquipUnitList(kDungeon).empty());
    // Slot types outside the contents are refused.
    user().setContentDeckIdx(31, 1);
    EXPECT_EQ(user().getContentDeckIdx(31), 0);

    // Puts the contents back to deck 0; the dungeon stood at 3 before.
    user().initDeckInfosIdx();
    EXPECT_EQ(user().getContentDeckIdx(kDungeon), 0);
}

TEST_F(UserInfoDecksTest, MemberListsFollowTheSlotsWithTheirPositions) {
    giveHeroes({{101}, {201}, {202}, {203}, {204}, {205}, {206}});
    makeDecks(1);
    // A new deck already holds hero 101, which is why 101 leads the list below without being set
    // here.
    user().setUnitSlot(kWorld, 2, 203);
    // A hero the player's lists lack is skipped.
    user().setUnitSlot(kWorld, 3, 999);
    user().setSupportUnitSlot(kWorld, 4, 204);
    EXPECT_EQ(idsOf(user().getEquipUnitList(kWorld)), (std::vector<int>{101, 203}));
    // Building the member list is what writes the position onto the hero, so getSlot reflects the
    // list asked for last.
    EXPECT_EQ(user().getCharacter(203)->getSlot(), 2);
    EXPECT_EQ(idsOf(user().getEquipSupportUnitList(kWorld)), (std::vector<int>{204}));
    EXPECT_EQ(user().getCharacter(204)->getSlot(), 4);
    EXPECT_EQ(user().getEquipSupportUnit(kWorld, 4), user().getCharacter(204));
    // Slot 3 holds 999, but no such record exists, so there is no unit to return.
    EXPECT_EQ(user().getEquipUnit(kWorld, 3), nullptr);
    EXPECT_EQ(idsOf(user().getEquipUnitListByDeckIdx(0)), (std::vector<int>{101, 203}));
    // Only heroes in the main slots are left out, here 101 and 203. Hero 204 is already in a
    // support slot and still counts as possible.
    EXPECT_EQ(idsOf(user().getSupportingPossibleCharactersWithoutDeck(kWorld)),
              (std::vector<int>{201, 202, 204, 205, 206}));

    DeckInfo* arena = user().getDeckInfo10Arena();
    arena->setUnit(0, 201);
    arena->setUnit(4, 202);
    arena->setUnit(7, 205);
    // Positions 1 to 10 for the first half, 1 to 5 for the second.
    EXPECT_EQ(idsOf(user().getEquipUnitList(kArenaFirstHalf)), (std::vector<int>{201, 202, 205}));
    EXPECT_EQ(user().getCharacter(205)->getSlot(), 7);
    // Hero 205 stands at position 7, past the five positions read for this half, so it drops out
    // although the team is the same.
    EXPECT_EQ(idsOf(user().getEquipUnitList(kArenaSecondHalf)), (std::vector<int>{201, 202}));
    EXPECT_EQ(idsOf(user().getEquipSupportUnitList(kArenaFirstHalf)), (std::vector<int>{201, 202}));
    EXPECT_EQ(idsOf(user().getEquipUnitListByDeckIdx(101)), (std::vector<int>{201, 202}));
    EXPECT_FALSE(user().isUnitSlotEmpty(kArenaSecondHalf));
    EXPECT_EQ(user().findUnitSlot(kArenaFirstHalf, 205), 7);

    // Every returned list gave its references back.
    for (const InfoUnit* hero : user().getCharacter())
        EXPECT_EQ(hero->getReferenceCount(), 1u) << hero->getIdx();
}

TEST_F(UserInfoDecksTest, TheParkTheCreatureDungeonAndTheTribeTowerKeepTheirOwnSlots) {
    giveHeroes({{301, 1, 0, 2}, {302, 1, 0, 1}, {303, 1, 0, 2}, {304, 1, 0, 2}});
    giveZuvuvors({71, 72, 73});
    makeDecks(1);

    EXPECT_TRUE(user().isMonsterParkEmpty());
    EXPECT_TRUE(user().isUnitSlotEmpty(kMonsterPark));
    user().setMonParkSlot(3, 72);
    // A creature the player's list lacks holds a place but fills nothing.
    user().setMonParkSlot(4, 99);
    // A position outside 1..5 is position 1.
    user().setMonParkSlot(8, 71);
    EXPECT_EQ(user().getMonParkSlot(1), 71);
    EXPECT_EQ(user().getMonParkSlot(0), 71);
    EXPECT_FALSE(user().isMonsterParkEmpty());
    EXPECT_FALSE(user().isUnitSlotEmpty(kMonsterPark));
    EXPECT_EQ(user().findUnitSlot(kMonsterPark, 72), 3);
    // The two lookups differ for a creature the player lacks: findUnitSlot needs a record and
    // gives -1, while findZuvuvorSlot compares the stored number and finds 99 at place 4.
    EXPECT_EQ(user().findUnitSlot(kMonsterPark, 99), -1);
    EXPECT_EQ(user().findZuvuvorSlot(kMonsterPark, 99), 4);
    EXPECT_EQ(user().findZuvuvorSlot(kMonsterPark, 73), -1);
    EXPECT_EQ(user().getEquipMonPark(3), user().getZuvuvor(72));
    EXPECT_TRUE(user().getEquipUnitList(kMonsterPark).empty());
    EXPECT_TRUE(user().getEquipSupportUnitList(kMonsterPark).empty());
    EXPECT_EQ(user().findPetSlot(kMonsterPark, 0), -1);

    user().setZuvuvorDungeonSlot(1, 73);
    user().setZuvuvorDungeonSlot(3, 71);
    // Position 5 does not exist in this dungeon, so the write is dropped and 72 is missing from
    // the list below.
    user().setZuvuvorDungeonSlot(5, 72);
    EXPECT_EQ(user().getZuvuvorDungeonSlot(5), 0);
    // The members are creatures, not heroes, and the empty position 2 is passed over while 71
    // keeps its position 3.
    EXPECT_EQ(idsOf(user().getEquipUnitList(kZuvuvorDungeon)), (std::vector<int>{73, 71}));
    EXPECT_EQ(user().getZuvuvor(71)->getSlot(), 3);

    EXPECT_TRUE(user().isUnitSlotEmpty(kTribeTower));
    user().setSelectedTribeTower(2);
    // Choosing a tribe fills nothing by itself; heroes must be given places first.
    EXPECT_TRUE(user().isUnitSlotEmpty(kTribeTower));
    user().setTribeTowerSlot(303, 2);
    user().setTribeTowerSlot(302, 1);
    EXPECT_FALSE(user().isUnitSlotEmpty(kTribeTower));
    // Hero 302 has a place too, but its record carries 1 where the selected tribe is 2, so only
    // 303 is listed.
    EXPECT_EQ(idsOf(user().getEquipUnitList(kTribeTower)), (std::vector<int>{303}));
    // The list numbers 303 as 1, while findUnitSlot still reports its stored place, 2.
    EXPECT_EQ(user().getCharacter(303)->getSlot(), 1);
    EXPECT_EQ(user().findUnitSlot(kTribeTower, 303), 2);
    // A tower hero without a place gives 0, not the -1 used for the other contents.
    EXPECT_EQ(user().findUnitSlot(kTribeTower, 304), 0);
    EXPECT_EQ(user().findSupportUnitSlot(kTribeTower, 303), -1);
    for (int hero : {302, 303}) user().setTribeTowerSlot(hero, 0);
}

TEST_F(UserInfoDecksTest, PetAndCreatureOfADeckAreNoneWhereContentsKeepNone) {
    givePets({51});
    giveZuvuvors({71});
    makeDecks(2);
    // All three contents get the same writes, but only the world deck keeps them; the other two
    // ignore them and read as empty.
    for (int slotType : {kWorld, kMonsterPark, kTribeTower}) {
        user().setPetSlot(slotType, 51);
        user().setZuvuvorSlot(slotType, 71);
    }
    EXPECT_EQ(user().getPetSlot(kWorld), 51);
    EXPECT_EQ(user().getEquipPet(kWorld), user().getPet(51));
    EXPECT_EQ(user().getEquipZuvuvor(kWorld), user().getZuvuvor(71));
    // A deck has a single pet and a single creature, so a match gives 0 and anything else -1.
    EXPECT_EQ(user().findPetSlot(kWorld, 51), 0);
    EXPECT_EQ(user().findZuvuvorSlot(kWorld, 71), 0);
    EXPECT_EQ(user().findZuvuvorSlot(kWorld, 72), -1);
    for (int slotType : {kMonsterPark, kTribeTower}) {
        EXPECT_EQ(user().getPetSlot(slotType), 0) << slotType;
        EXPECT_EQ(user().getZuvuvorSlot(slotType), 0) << slotType;
        EXPECT_TRUE(user().isPetSlotEmpty(slotType)) << slotType;
        EXPECT_EQ(user().getEquipPet(slotType), nullptr) << slotType;
        EXPECT_EQ(user().getEquipZuvuvor(slotType), nullptr) << slotType;
    }
    EXPECT_EQ(user().getEquipPetByDeckIdx(0), user().getPet(51));
    // Deck 1 exists but has no pet, while index 5 on the next line is past the two decks; both
    // give null.
    EXPECT_EQ(user().getEquipPetByDeckIdx(1), nullptr);
    EXPECT_EQ(user().getEquipZuvuvorByDeckIdx(5), nullptr);
}

TEST_F(UserInfoDecksTest, SlotNumbersOutsideOneToTenBecomeOne) {
    const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {5, 5}, {0, 1}, {11, 1}, {-1, 1}};
    for (const auto& [given, expected] : cases) {
        // convertSlotNumber changes its argument in place, so it needs a variable that is not
        // const.
        int slot = given;
        UserInfo::convertSlotNumber(slot);
        EXPECT_EQ(slot, expected) << given;
    }
}

}  // namespace
