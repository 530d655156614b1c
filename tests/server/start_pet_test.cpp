#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "creature_routes.h"
#include "creature_store.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "net/messages/packet_manager_team_list.h"
#include "player_store.h"
#include "server/equipment_messages_fixture.h"
#include "team_list_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

class StartPetTest : public EquipmentMessagesFixture {
protected:
    // One pet list read through the client: each listed pet as (index, evolution, skill 2).
    std::vector<std::vector<std::int32_t>> readList() {
        std::vector<std::vector<std::int32_t>> listed;
        bool called = false;
        PacketManager::Pet::readPetList([&](const char* body) {
            called = true;
            if (body == nullptr) return;
            const auto* reply = flatbuffers::GetRoot<proto::proto_userPetList>(body);
            if (reply->pets() == nullptr) return;
            for (const proto::proto_userPetInfo* entry : *reply->pets())
                listed.push_back({entry->pet_index(), entry->evolution(), entry->skill_2()});
        });
        EXPECT_TRUE(until([&called] { return called; }));
        return listed;
    }
    // The saved teams of one team list read through the client, as (deck index, pet).
    std::vector<std::vector<std::int32_t>> readTeams() {
        std::vector<std::vector<std::int32_t>> teams;
        bool called = false;
        PacketManager::TeamList::readUserHeroSlotAllList([&](const char* body) {
            called = true;
            if (body == nullptr) return;
            const auto* reply = flatbuffers::GetRoot<proto::proto_userHeroSlotAll>(body);
            if (reply->teams() == nullptr) return;
            for (const proto::proto_userHeroSlotInfo* team : *reply->teams())
                teams.push_back({team->deck_index(), team->pet()});
        });
        EXPECT_TRUE(until([&called] { return called; }));
        return teams;
    }
    std::int64_t teamPet(std::int64_t deck) { return players->teamMember(kUser, {"deck", deck, "pet", 1}); }
};

// The first read gives the new player the start pets the pet table knows, with their evolution and
// skill levels; a damaged row or an unknown pet gives nothing, and later reads add nothing.
TEST_F(StartPetTest, ANewPlayerHoldsTheStartPetOnce) {
    sample.addFile("pet.json", R"([{"id": 5001}, {"id": 5002}])");
    sample.addFile("start_pet.json", R"([{"pet": 5001, "evolution": 1, "skill2": 1},
                                         {"pet": 5009, "evolution": 1},
                                         {"pet": 5002, "evolution": -1}])");
    startWithPlayer();
    const std::vector<std::vector<std::int32_t>> once{{5001, 1, 1}};
    EXPECT_EQ(readList(), once);
    CreatureStore::Pet levelled = *CreatureStore(*players).pet(kUser, 5001);
    levelled.skills[0] = 4;
    ASSERT_TRUE(CreatureStore(*players).setPet(kUser, levelled));
    server->stop();
    start();
    EXPECT_EQ(readList(), (std::vector<std::vector<std::int32_t>>{{5001, 1, 4}}));
}

// The loading reads the teams before the pets: that first read already finds the start pet held
// and standing in the teams its row lists, so no content entry asks for a pet; a team that has a
// pet keeps it, and a row whose teams are damaged gives nothing.
TEST_F(StartPetTest, TheStartPetStandsInItsTeamsFromTheFirstTeamRead) {
    sample.addFile("pet.json", R"([{"id": 5001}, {"id": 5002}, {"id": 5003}])");
    sample.addFile("start_pet.json", R"([{"pet": 5001, "evolution": 1, "decks": [0, 101], "food": 10},
                                         {"pet": 5002, "evolution": 1, "decks": [3], "food": 5},
                                         {"pet": 5003, "evolution": 1, "decks": "0", "food": 7}])");
    startWithPlayer();
    ASSERT_TRUE(equip->setItemCount(kUser, CreatureRoutes::kPetFood, 2));
    ASSERT_TRUE(players->setTeamMember(kUser, {"deck", 3, "pet", 1}, 5001));
    EXPECT_EQ(readTeams(), (std::vector<std::vector<std::int32_t>>{{0, 5001}, {3, 5001}}));
    EXPECT_EQ(teamPet(101), 5001);
    EXPECT_EQ(readList(), (std::vector<std::vector<std::int32_t>>{{5001, 1, 0}, {5002, 1, 0}}));
    // The food of the rows given comes on top of what the player held.
    EXPECT_EQ(equip->itemCount(kUser, CreatureRoutes::kPetFood), 17);
    // Given once: a team changed afterwards stays as the player left it.
    ASSERT_TRUE(players->setTeamMember(kUser, {"deck", 0, "pet", 1}, 0));
    readTeams();
    EXPECT_EQ(teamPet(0), 0);
}

}  // namespace
