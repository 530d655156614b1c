/*
 * Checks moving a reinforce level from one piece to another, paid in gems. Each case puts pieces
 * of a chosen index, grade and level in the store, sends the transfer, then compares the reply's
 * code and gems with the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "item_generated.h"
#include "net/messages/packet_manager_equipment_transfer.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Transfer = PacketManager::EquipmentTransfer;

// Pieces 2101 and 2102 are of main type 2, 3101 of main type 3. Moving level 4 of a grade-7
// piece costs 50 gems, level 2 of it 30.
class TransferMessagesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("equipment.json", R"([
            {"idx": 2101, "type_main": 2, "type_sub": 6, "grade": 7},
            {"idx": 2102, "type_main": 2, "type_sub": 7, "grade": 7},
            {"idx": 3101, "type_main": 3, "type_sub": 11, "grade": 7}])");
        // The row is chosen by the source's level and the column by the grade. Having two rows
        // shows a wrong choice: the level 2 price would leave 30 gems instead of 10.
        sample.addFile("equipment_reinforce.json", R"([
            {"r_level": 2, "grade7_r_cost": 30}, {"r_level": 4, "grade7_r_cost": 50}])");
        startWithPlayer(0, 60);
    }

    struct Answer {
        // The -1 is a starting value that matches none of the codes these cases expect.
        int result = -1;
        std::uint32_t gems = 0;
    };
    // Result and gems are copied inside the callback, while the reply is there to read. A null
    // reply and a wait that runs out both give an empty optional.
    std::optional<Answer> transfer(std::uint32_t sourceId, std::uint32_t targetId) {
        std::optional<Answer> answer;
        bool answered = false;
        Transfer::sendTransfer(sourceId, targetId, [&](const char* reply) {
            answered = true;
            if (!reply) return;
            const auto* body = flatbuffers::GetRoot<proto::proto_transferReinforceLevelReply>(reply);
            answer = Answer{body->result(), body->gems()};
        });
        if (!until([&] { return answered; })) return std::nullopt;
        return answer;
    }
    // ownPiece takes no level here, so the new piece is read back, changed and saved.
    std::uint32_t ownAt(int index, int grade, int level) {
        const std::uint32_t id = ownPiece(index, grade);
        std::optional<CollectionStore::Piece> piece = equip->piece(kUser, id);
        piece->reinforceLevel = level;
        EXPECT_TRUE(equip->updatePiece(kUser, *piece));
        return id;
    }
    int levelOf(std::uint32_t id) { return equip->piece(kUser, id)->reinforceLevel; }
};

// The level is moved, not copied: the source falls to 0 and the target goes from 1 to 4. 60 - 50 =
// 10 gems stay, and 127 is the code for success.
TEST_F(TransferMessagesTest, TheTargetTakesTheSourcesLevelForTheGemsOfItsRow) {
    const std::uint32_t source = ownAt(2101, 7, 4);
    const std::uint32_t target = ownAt(2102, 7, 1);
    const std::optional<Answer> body = transfer(source, target);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->result, 127);
    EXPECT_EQ(body->gems, 10u);
    EXPECT_EQ(equip->holdings(kUser)->gems, 10u);
    EXPECT_EQ(levelOf(source), 0);
    EXPECT_EQ(levelOf(target), 4);
}

// One condition fails per row; 49 gems, for instance, is one below the price of 50. Grade, main
// type and level share code 21, while 20 covers a source that is also the target and an unknown
// id.
TEST_F(TransferMessagesTest, EveryFailedCheckAnswersItsCodeAndChangesNothing) {
    const struct {
        const char* what;
        int targetIndex;
        int targetGrade;
        int targetLevel;
        int sourceLevel;
        std::uint32_t gems;
        bool sameId;
        int result;
    } cases[] = {
        {"too few gems", 2102, 7, 1, 4, 49, false, 5},
        {"another grade", 2102, 8, 1, 4, 60, false, 21},
        {"another main type", 3101, 7, 1, 4, 60, false, 21},
        {"a target not below the source", 2102, 7, 4, 4, 60, false, 21},
        {"the source as its own target", 2102, 7, 1, 4, 60, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gems = c.gems;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        const std::uint32_t source = ownAt(2101, 7, c.sourceLevel);
        // With sameId set, the row's target columns are not used, and the target's level is not
        // compared later.
        const std::uint32_t target = c.sameId ? source : ownAt(c.targetIndex, c.targetGrade, c.targetLevel);
        const std::optional<Answer> body = transfer(source, target);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->result, c.result);
        // A refusal also carries the gems, unchanged, so the reply can be checked in each case.
        EXPECT_EQ(body->gems, c.gems);
        EXPECT_EQ(equip->holdings(kUser)->gems, c.gems);
        EXPECT_EQ(levelOf(source), c.sourceLevel);
        if (!c.sameId) { EXPECT_EQ(levelOf(target), c.targetLevel); }
    }
    // 9999 stands for an id that no piece has, so it must stay above the ids this case creates.
    const std::optional<Answer> unknown = transfer(9999, ownAt(2102, 7, 0));
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->result, 20);
}

}  // namespace
