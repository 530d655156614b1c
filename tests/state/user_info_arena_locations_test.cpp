#include <gtest/gtest.h>

#include <utility>

#include "state/player_fixture.h"

namespace {

// The formations live as long as the player state; each test uses arena kinds and decks of its own
// where it needs an empty formation.
using ArenaLocationsTest = PlayerFixture;

std::pair<int, int> cellOf(const StructArenaLocation& entry) { return {entry.location, entry.slot}; }

using Cell = std::pair<int, int>;
Cell at(int location, int slot) { return {location, slot}; }

TEST_F(ArenaLocationsTest, EmptyOwnFormationIsLaidOutBeforeTheFirstPlacement) {
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(0, 1)), at(-1, 0));
    EXPECT_EQ(cellOf(user().getArenaEmptyLocationInSlot(0, 1)), at(1, 1));
    EXPECT_EQ(cellOf(user().getArenaEmptyLocationInSlot(0, 2)), at(2, 2));
    EXPECT_EQ(cellOf(user().getArenaLocationInIndex(0, 49)), at(49, 0));
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(0, 2)), at(2, 2));
    // Every cell taken: nothing is left for another slot.
    for (int slot = 3; slot <= 49; ++slot)
        EXPECT_EQ(cellOf(user().getArenaEmptyLocationInSlot(0, slot)), at(slot, slot));
    EXPECT_EQ(cellOf(user().getArenaEmptyLocationInSlot(0, 50)), at(-1, 0));
}

TEST_F(ArenaLocationsTest, ArenaKindsShareFormationsByTheirLow16Bits) {
    user().setArenaLocation(1, 12, 3);
    EXPECT_EQ(cellOf(user().getArenaLocationInIndex(2, 12)), at(12, 3));
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(7, 3)), at(12, 3));
    // Kind 3 has a formation of its own, and so has 0x10003.
    EXPECT_EQ(cellOf(user().getArenaLocationInIndex(3, 12)), at(1, 0));
    user().setArenaLocation(0x10003, 20, 4);
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(3, 4)), at(20, 4));
    // Placing on a cell already listed rewrites it.
    user().setArenaLocation(1, 12, 5);
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(2, 3)), at(-1, 0));
    EXPECT_EQ(cellOf(user().getArenaLocationInSlot(2, 5)), at(12, 5));
}

TEST_F(ArenaLocationsTest, OpponentFormationIsNeverLaidOut) {
    EXPECT_EQ(cellOf(user().getArenaEnemyEmptyLocationInSlot(5, 1)), at(1, 0));
    EXPECT_EQ(cellOf(user().getArenaEnemyLocationInIndex(5, 1)), at(1, 0));
    user().setArenaEnemyLocation(5, 30, 0);
    EXPECT_EQ(cellOf(user().getArenaEnemyEmptyLocationInSlot(5, 2)), at(30, 2));
    EXPECT_EQ(cellOf(user().getArenaEnemyLocationInSlot(5, 2)), at(30, 2));
    // The player's formation of that kind is another list.
    EXPECT_EQ(cellOf(user().getArenaLocationInIndex(5, 30)), at(1, 0));
}

TEST_F(ArenaLocationsTest, GuildArenaDecksKeepAFormationPerSide) {
    EXPECT_EQ(cellOf(user().getCompanyArenaLocationInSlot(true, 4, 1)), at(-1, 0));
    EXPECT_EQ(cellOf(user().getCompanyArenaEmptyLocationInSlot(true, 4, 1)), at(1, 0));
    user().setDefaultCompanyArenaLocations();
    for (const bool own : {true, false}) {
        EXPECT_EQ(cellOf(user().getCompanyArenaLocationInSlot(own, 2, 7)), at(7, 7));
        EXPECT_EQ(cellOf(user().getCompanyArenaLocationInIndex(own, 3, 10)), at(10, 10));
        EXPECT_EQ(cellOf(user().getCompanyArenaLocationInSlot(own, 4, 1)), at(-1, 0));
    }
    user().setCompanyArenaLocation(false, 1, 2, 0);
    EXPECT_EQ(cellOf(user().getCompanyArenaEmptyLocationInSlot(false, 1, 9)), at(2, 9));
    EXPECT_EQ(cellOf(user().getCompanyArenaLocationInIndex(true, 1, 2)), at(2, 2));
    // The login layout puts the slots back.
    user().setDefaultCompanyArenaLocations();
    EXPECT_EQ(cellOf(user().getCompanyArenaLocationInIndex(false, 1, 2)), at(2, 2));
}

}  // namespace
