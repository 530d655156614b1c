/*
 * Sells pieces through the client's message and checks that the client's list, the server's pieces
 * and the gold agree afterwards. One accepted sale comes first, and the refused requests then run
 * against what it left: a worn piece, a spare one and 110 gold. The fixture's record of calls
 * shows whether the client paid out and refreshed its display.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment_generated.h"
#include "net/messages/packet_manager_item.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Item = PacketManager::Item;

constexpr int kSaleSword = 1001;

class EquipmentSaleMessagesTest : public EquipmentMessagesFixture {
protected:
    // Sells the pieces and waits for the reply; its result, -1 when none came.
    int sell(const std::vector<std::uint32_t>& ids) {
        int result = -1;
        bool answered = false;
        Item::sellUserEquipment(ids, [&](const char* body) {
            // A null body also ends the wait but leaves result at -1, unlike any result the cases
            // expect.
            if (body != nullptr) result = flatbuffers::GetRoot<proto::proto_sellUserEquipmentReply>(body)->result();
            answered = true;
        });
        EXPECT_TRUE(until([&answered] { return answered; }));
        return result;
    }
};

TEST_F(EquipmentSaleMessagesTest, SoldPiecesLeaveBothSidesForTheirGoldAndRefusedOnesStay) {
    startWithPlayer(10);
    addRecord(kSaleSword, 1, 3);
    const std::uint32_t first = ownPiece(kSaleSword, 3);
    const std::uint32_t second = ownPiece(kSaleSword, 3);
    const std::uint32_t worn = ownPiece(kSaleSword, 3, 2, 7);
    const std::uint32_t spare = ownPiece(kSaleSword, 3);

    EXPECT_EQ(sell({first, second}), 0);
    EXPECT_EQ(UserInfo::getInstance().getEquip(first), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getEquip(second), nullptr);
    EXPECT_EQ(equip->pieces(kUser).size(), 2u);
    // The two pieces bring 100 together, on top of the 10 the player started with; the client
    // books them as one reward of 100, not one per piece.
    EXPECT_EQ(equip->holdings(kUser)->gold, 110u);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "reward 1 1 100"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "topInfo"), calls.end());

    // Each request must fail as a whole. In the case listed twice, spare is held and not worn, so
    // only the repeated id can cause the 9, and not even one copy may be sold.
    const struct {
        const char* name;
        std::vector<std::uint32_t> ids;
        int result;
    } refused[] = {
        {"worn by a team", {worn}, 108},
        {"sold before", {first}, 9},
        {"listed twice", {spare, spare}, 9},
        {"nothing listed", {}, 9},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Drops the topInfo left by the accepted sale or an earlier case, so the last check sees
        // this request alone.
        calls.clear();
        EXPECT_EQ(sell(c.ids), c.result);
        EXPECT_NE(UserInfo::getInstance().getEquip(worn), nullptr);
        EXPECT_NE(UserInfo::getInstance().getEquip(spare), nullptr);
        EXPECT_EQ(equip->pieces(kUser).size(), 2u);
        EXPECT_EQ(equip->holdings(kUser)->gold, 110u);
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "topInfo"), calls.end());
    }
}

}  // namespace
