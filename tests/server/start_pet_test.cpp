#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "creature_store.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "server/equipment_messages_fixture.h"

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

}  // namespace
