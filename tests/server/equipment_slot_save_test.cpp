/*
 * Saves a hero's equipment slots through the client's message and checks the server's answer when
 * the client wears a piece the server does not know. Piece 11 is put on both sides and piece 12 on
 * the client only. A first save with piece 11 alone succeeds, so the later refusals come from
 * adding piece 12.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "collection_store.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "server/collection_server_fixture.h"
#include "state/user_info.h"
#include "team_list_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using TeamEquipment = PacketManager::TeamEquipment;

class EquipmentSlotSaveTest : public CollectionServerFixture {
protected:
    int save(int slotType) {
        int result = -1;
        const bool came = answered([&](auto done) {
            // done is copied because it is a parameter of the outer lambda, which may return
            // before the reply comes; result lives in save() and can be captured by reference. It
            // is set before done ends the wait.
            TeamEquipment::saveEquipmentDeck(static_cast<PacketManager::SlotType>(slotType), [&, done](const char* reply) {
                if (reply != nullptr) result = flatbuffers::GetRoot<proto::proto_heroLayerSaveResult>(reply)->result();
                done(reply);
            });
        });
        EXPECT_TRUE(came);
        return result;
    }
};

TEST_F(EquipmentSlotSaveTest, APieceThePlayerDoesNotHoldOnTheServerIsRefusedOnBothRoutes) {
    start();
    UserInfo& user = UserInfo::getInstance();
    holdPiece(1001, 11);
    holdPiece(2001, 12);
    CollectionStore collection(*store);
    CollectionStore::Piece held;
    held.uniqueId = 11;
    held.index = 1001;
    // Only 11 enters the server's store; 12 stays out, which is what the later saves depend on.
    ASSERT_TRUE(collection.addPiece(kUser, held));
    InfoUnit& hero = *user.getCharacter(105);
    hero.setEquipment(1, user.getEquip(11));
    EXPECT_EQ(save(1), 127);

    hero.setEquipment(2, user.getEquip(12));
    for (int slotType : {1, 12}) {
        SCOPED_TRACE(slotType);
        EXPECT_EQ(save(slotType), 3) << "piece 12 is the client's alone";
    }
    // The refusal does not take piece 12 off the hero on the client.
    EXPECT_EQ(hero.getEquipmentUniqueIndex(2), 12u) << "the message leaves the slots to the screen";
}

}  // namespace
