#include <gtest/gtest.h>

#include <utility>

#include "state/player_fixture.h"

namespace {

// The formations live as long as the player state; each test uses arena kinds and decks of its own
// where it needs an empty formation.
using ArenaLocationsTest = PlayerFixture;

std::pair<int, int> arenaCellOf(const StructArenaLocation& entry) { return {entry.location, entry.slot}; }

using ArenaCell = std::pair<int, int>;
ArenaCell arenaCell(int location, int slot) { return {location, slot}; }

TEST_F(ArenaLocationsTest, EmptyOwnFormationIsLaidOutBeforeTheFirstPlacement) {
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(0, 1)), arenaCell(-1, 0));
    EXPECT_EQ(arenaCellOf(user().getArenaEmptyLocationInSlot(0, 1)), arenaCell(1, 1));
    EXPECT_EQ(arenaCellOf(user().getArenaEmptyLocationInSlot(0, 2)), arenaCell(2, 2));
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInIndex(0, 49)), arenaCell(49, 0));
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(0, 2)), arenaCell(2, 2));
    // Every cell taken: nothing is left for another slot.
    for (int slot = 3; slot <= 49; ++slot)
        EXPECT_EQ(arenaCellOf(user().getArenaEmptyLocationInSlot(0, slot)), arenaCell(slot, slot));
    EXPECT_EQ(arenaCellOf(user().getArenaEmptyLocationInSlot(0, 50)), arenaCell(-1, 0));
}

TEST_F(ArenaLocationsTest, ArenaKindsShareFormationsByTheirLow16Bits) {
    user().setArenaLocation(1, 12, 3);
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInIndex(2, 12)), arenaCell(12, 3));
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(7, 3)), arenaCell(12, 3));
    // Kind 3 has a formation of its own, and so has 0x10003.
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInIndex(3, 12)), arenaCell(1, 0));
    user().setArenaLocation(0x10003, 20, 4);
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(3, 4)), arenaCell(20, 4));
    // Placing on a cell already listed rewrites it.
    user().setArenaLocation(1, 12, 5);
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(2, 3)), arenaCell(-1, 0));
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInSlot(2, 5)), arenaCell(12, 5));
}

TEST_F(ArenaLocationsTest, OpponentFormationIsNeverLaidOut) {
    EXPECT_EQ(arenaCellOf(user().getArenaEnemyEmptyLocationInSlot(5, 1)), arenaCell(1, 0));
    EXPECT_EQ(arenaCellOf(user().getArenaEnemyLocationInIndex(5, 1)), arenaCell(1, 0));
    user().setArenaEnemyLocation(5, 30, 0);
    EXPECT_EQ(arenaCellOf(user().getArenaEnemyEmptyLocationInSlot(5, 2)), arenaCell(30, 2));
    EXPECT_EQ(arenaCellOf(user().getArenaEnemyLocationInSlot(5, 2)), arenaCell(30, 2));
    // The player's formation of that kind is another list.
    EXPECT_EQ(arenaCellOf(user().getArenaLocationInIndex(5, 30)), arenaCell(1, 0));
}

TEST_F(ArenaLocationsTest, GuildArenaDecksKeepAFormationPerSide) {
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInSlot(true, 4, 1)), arenaCell(-1, 0));
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaEmptyLocationInSlot(true, 4, 1)), arenaCell(1, 0));
    user().setDefaultCompanyArenaLocations();
    for (const bool own : {true, false}) {
        EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInSlot(own, 2, 7)), arenaCell(7, 7));
        EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInIndex(own, 3, 10)), arenaCell(10, 10));
        EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInSlot(own, 4, 1)), arenaCell(-1, 0));
    }
    user().setCompanyArenaLocation(false, 1, 2, 0);
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaEmptyLocationInSlot(false, 1, 9)), arenaCell(2, 9));
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInIndex(true, 1, 2)), arenaCell(2, 2));
    // The login layout puts the slots back and drops every cell an earlier account used.
    user().setCompanyArenaLocation(true, 1, 25, 3);
    user().setCompanyArenaLocation(true, 4, 2, 6);
    user().setDefaultCompanyArenaLocations();
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInIndex(false, 1, 2)), arenaCell(2, 2));
    EXPECT_EQ(arenaCellOf(user().getCompanyArenaLocationInSlot(true, 1, 3)), arenaCell(3, 3));
    EXPECT_EQ(user().getCompanyArenaLocationList(true, 1).size(), 10u);
    EXPECT_TRUE(user().getCompanyArenaLocationList(true, 4).empty());
}

}  // namespace
