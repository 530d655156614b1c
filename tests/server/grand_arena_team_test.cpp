#include <gtest/gtest.h>

#include "net/messages/packet_manager_team.h"
#include "net/messages/packet_manager_team_list.h"
#include "player_server_fixture.h"
#include "state/deck_info_10_arena.h"

namespace {

constexpr int kGrandArenaDeck = 101;

// The ten-hero team keeps its heroes by slot type and its supporters and Zuvuvor by its deck key:
// both come back with the team's read.
class GrandArenaTeamTest : public PlayerServerFixture {
protected:
    void TearDown() override {
        DeckInfo10Arena* deck = user().getDeckInfo10Arena();
        deck->setDeckIdx(-1);
        deck->setZuvuvor(0);
        for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) deck->setSupporter(slot, 0);
        PlayerServerFixture::TearDown();
    }
};

TEST_F(GrandArenaTeamTest, SupportersAndTheZuvuvorWrittenByDeckKeyAreReadBack) {
    giveHeroes({{101}, {105}, {106}});
    ownHeroes({101, 105, 106});
    user().getDeckInfo10Arena()->setDeckIdx(kGrandArenaDeck);
    answered([](const auto& done) { PacketManager::Team::updateUnitSlot(10, 2, 106, done); });
    answered([](const auto& done) { PacketManager::Team::updateUserHeroSupporterSlot(kGrandArenaDeck, 1, 105, done); });
    answered([](const auto& done) { PacketManager::Team::updateUserHeroSlot(2, kGrandArenaDeck, 1, 30, done); });

    // Forgotten on the client, then read again.
    DeckInfo10Arena* deck = user().getDeckInfo10Arena();
    deck->setSupporter(0, 0);
    deck->setZuvuvor(0);
    deck->setUnit(6, 0);
    answered([](const auto& done) { PacketManager::TeamList::readUserSlotAll(9, done); });
    EXPECT_EQ(deck->getDeckIdx(), kGrandArenaDeck);
    EXPECT_EQ(deck->getSupporter(0), 105);
    EXPECT_EQ(deck->getZuvuvor(), 30);
    EXPECT_EQ(deck->getUnit(6), 106);
}

}  // namespace
