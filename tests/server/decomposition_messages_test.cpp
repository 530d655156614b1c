#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "equipment_generated.h"
#include "net/messages/packet_manager_equipment_decomposition.h"
#include "reward_generated.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Decomposition = PacketManager::EquipmentDecomposition;

constexpr int kDecompTicket = 1005;
constexpr int kDecompWeapon = 1020901;
constexpr int kDecompRelic = 5130901;
constexpr int kDecompCore = 1110201;

// Grade 9 yields two cores, 3 of the grade-7 and 1 of the grade-8 piece material and 2 equipment
// or 1 relic boxes, for 3 or 5 tickets; both pieces were made from core 1110201.
class DecompositionMessagesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("equipment.json", R"([
            {"idx": 1020901, "type_main": 1, "type_sub": 2, "grade": 9},
            {"idx": 5130901, "type_main": 5, "type_sub": 13, "grade": 9},
            {"idx": 1110201, "type_main": 3, "type_sub": 11, "grade": 2}])");
        sample.addFile("equipment_grade.json", R"([{"grade": 9, "d_core_item_count": 2,
            "d_sub_item_grade1": 7, "d_sub_item_count1": 3, "d_sub_item_grade2": 8, "d_sub_item_count2": 1,
            "d_sub_item_grade3": 0, "d_sub_item_count3": 0, "d_equip_material_box_count": 2,
            "d_relic_material_box_count": 1, "d_equip_ticket": 3, "d_relic_ticket": 5}])");
        sample.addFile("making.json", R"([{"idx": 5, "e_idx": 1020901, "mtype1": 5, "midx1": 1110201},
                                          {"idx": 6, "e_idx": 5130901, "mtype1": 5, "midx1": 1110201}])");
        startWithPlayer();
        addItem(kDecompTicket, 4);
    }

    // What a reply said, read while it is alive.
    struct Answer {
        int result = -1;
        std::uint32_t tickets = 0;
        std::vector<std::string> resources;
        std::vector<std::pair<int, std::uint32_t>> made;
    };
    std::optional<Answer> decompose(std::uint32_t uniqueId) {
        std::optional<Answer> answer;
        bool answered = false;
        Decomposition::sendDecomposition(uniqueId, [&](const char* reply) {
            answered = true;
            if (!reply) return;
            const auto* body = flatbuffers::GetRoot<proto::proto_decompositionUserEquipmentReply>(reply);
            Answer read{body->result(), body->ticket_count(), {}, {}};
            if (body->resources()) {
                for (const proto::proto_totalResourceInfo* entry : *body->resources()) {
                    if (const auto* goods = entry->value_as_proto_goodsResource())
                        read.resources.push_back(std::to_string(goods->type()) + ":" + std::to_string(goods->index()) +
                                                 "x" + std::to_string(goods->count()));
                    if (const auto* piece = entry->value_as_proto_equipmentResource())
                        read.resources.push_back("piece " + std::to_string(piece->unique_id()));
                }
            }
            if (body->equipments()) {
                for (const proto::proto_userEquipmentInfo* made : *body->equipments())
                    read.made.emplace_back(made->index(), made->unique_id());
            }
            answer = read;
        });
        if (!until([&] { return answered; })) return std::nullopt;
        return answer;
    }
    std::int64_t held(int item) { return equip->itemCount(kUser, item); }
};

TEST_F(DecompositionMessagesTest, APieceNoTeamWearsBecomesItsGradesYieldsForItsTickets) {
    const struct {
        const char* what;
        int index;
        std::int64_t tickets;
        std::vector<std::string> resources;
    } cases[] = {
        // Weapon materials of grades 7 and 8, equipment boxes.
        {"a weapon", kDecompWeapon, 1, {"3:227x3", "3:228x1", "3:32002x2"}},
        // The first relic row's materials, the relic box.
        {"a relic", kDecompRelic, 0, {"3:247x3", "3:248x1", "3:32003x1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(equip->setItemCount(kUser, kDecompTicket, c.index == kDecompRelic ? 5 : 4));
        const std::uint32_t piece = ownPiece(c.index, 9);
        const auto before = equip->pieces(kUser).size();
        const std::optional<Answer> body = decompose(piece);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->result, 127);
        EXPECT_EQ(body->tickets, static_cast<std::uint32_t>(c.tickets));
        EXPECT_EQ(held(kDecompTicket), c.tickets);
        EXPECT_EQ(body->resources, c.resources);
        ASSERT_EQ(body->made.size(), 2u);
        for (const auto& [index, uniqueId] : body->made) {
            EXPECT_EQ(index, kDecompCore);
            EXPECT_TRUE(equip->piece(kUser, uniqueId).has_value());
        }
        EXPECT_FALSE(equip->piece(kUser, piece).has_value());
        EXPECT_EQ(equip->pieces(kUser).size(), before + 1);
    }
    EXPECT_EQ(held(32002), 2);
    EXPECT_EQ(held(227), 3);
}

TEST_F(DecompositionMessagesTest, AWornPieceOrTooFewTicketsChangeNothing) {
    const struct {
        const char* what;
        int wornDeck;
        std::int64_t tickets;
        int result;
        bool named;
    } cases[] = {
        {"worn by team 1", 1, 10, 108, true},
        {"one ticket short", -1, 2, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(equip->setItemCount(kUser, kDecompTicket, c.tickets));
        const std::uint32_t piece = ownPiece(kDecompWeapon, 9, c.wornDeck, 101);
        const std::optional<Answer> body = decompose(piece);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->result, c.result);
        EXPECT_EQ(body->resources,
                  c.named ? std::vector<std::string>{"piece " + std::to_string(piece)} : std::vector<std::string>{});
        EXPECT_TRUE(equip->piece(kUser, piece).has_value());
        EXPECT_EQ(held(kDecompTicket), c.tickets);
        EXPECT_EQ(held(32002), 0);
    }
    // A piece the player does not hold is refused.
    const std::optional<Answer> body = decompose(999);
    ASSERT_TRUE(body.has_value());
    EXPECT_NE(body->result, 127);
}

}  // namespace
