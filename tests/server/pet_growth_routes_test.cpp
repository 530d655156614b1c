// The pets' skill level-ups and evolutions against the local server: what their table rows charge
// and what the server refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "creature_store.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kPet = 101;
// The item whose count pays for skill levels.
constexpr int kFood = 405;

// Lays out small price tables, puts one pet with known gold, food and pieces into the stores, then
// sends the client's own requests and compares reply and store.
class PetGrowthRoutesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        // Each row prices the step away from its level: going from 7 to 8 costs the row of level
        // 7. In the next two tables "level" is matched by the pet's evolution, 5 in these tests.
        sample.addFile("pet_data_exp.json", R"([{"level": 7, "count": 1, "gold": 100},
                                                {"level": 8, "count": 2, "gold": 200},
                                                {"level": 9, "count": 3, "gold": 300}])");
        sample.addFile("pet_data_maxlevel.json", R"([{"level": 5, "max_level": 10}])");
        sample.addFile("pet_data_evolution.json", R"([{"level": 5, "piece": 30, "gold": 5000}])");
    }
    // The creature store is built on *players, so it is created after startWithPlayer() and before
    // hold() writes through it.
    void startWithPet(std::uint32_t gold, std::int64_t food, int evolution, int pieces, int skill2) {
        startWithPlayer(gold, 0);
        creatures = std::make_unique<CreatureStore>(*players);
        hold(gold, food, evolution, pieces, skill2);
    }
    // Overwrites the state instead of adding to it, so a test can call it again for each case. The
    // last three numbers are the skill levels, and skill2 sets the first, which skill type 1
    // raises.
    void hold(std::uint32_t gold, std::int64_t food, int evolution, int pieces, int skill2) {
        ASSERT_TRUE(creatures->setPet(kUser, {kPet, evolution, pieces, {skill2, 0, 0}}));
        ASSERT_TRUE(equip->setItemCount(kUser, kFood, food));
        // Existing holdings are read first and written back with just the gold replaced, so the
        // other fields keep their values.
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = gold;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
    }
    // (result, gold, food, level) of a level-up reply.
    std::tuple<int, int, int, int> levelUp(unsigned count, int skillType) {
        // The -1 remains as the result when the reply has no body, so it cannot pass for one of
        // the results expected here.
        std::tuple<int, int, int, int> answer{-1, 0, 0, 0};
        bool done = false;
        PacketManager::Pet::updatePetSkillLevel(kPet, count, skillType, [&](const char* body) {
            // Set before the null check, so that a reply without a body ends the wait too.
            done = true;
            if (body == nullptr) return;
            const auto* reply = flatbuffers::GetRoot<proto::proto_updateUserPetSkillLevelResult>(body);
            answer = {reply->result(), reply->gold(), reply->food(), reply->level()};
        });
        EXPECT_TRUE(until([&done] { return done; }));
        return answer;
    }
    // Waits in the same way as levelUp() and gives -1 when there is no body to read.
    int grade() {
        int result = -1;
        bool done = false;
        PacketManager::Pet::updatePetGrade(kPet, [&](const char* body) {
            done = true;
            if (body != nullptr) result = flatbuffers::GetRoot<proto::proto_updateUserPetGradeResult>(body)->result();
        });
        EXPECT_TRUE(until([&done] { return done; }));
        return result;
    }
    std::unique_ptr<CreatureStore> creatures;
};

// From level 7, three steps use rows 7, 8 and 9: gold 100 + 200 + 300 = 600 leaves 400 of 1000,
// and food 1 + 2 + 3 = 6 leaves 4 of 10. Level 10 is exactly the cap, so reaching it is still
// allowed.
TEST_F(PetGrowthRoutesTest, ThreeLevelsChargeTheSumsOfTheirRows) {
    startWithPet(1000, 10, 5, 0, 7);
    EXPECT_EQ(levelUp(3, 1), std::make_tuple(127, 400, 4, 10));
    EXPECT_EQ(creatures->pet(kUser, kPet)->skills[0], 10);
    EXPECT_EQ(equip->holdings(kUser)->gold, 400u);
    EXPECT_EQ(equip->itemCount(kUser, kFood), 4);
}

TEST_F(PetGrowthRoutesTest, ShortFoodShortGoldAndThePastCapAreRefusedWithNothingCharged) {
    struct Case {
        const char* name;
        std::uint32_t gold;
        std::int64_t food;
        unsigned count;
        int skillType;
        int result;
    };
    // Three steps need 6 food and 600 gold, so 5 food or 500 gold falls short. Four steps would
    // reach 11, above the cap of 10. The last two cases have plenty of both, which keeps the price
    // out of their refusal.
    const Case cases[] = {
        {"too little food", 1000, 5, 3, 1, 6},
        {"too little gold", 500, 10, 3, 1, 20},
        {"past the cap", 5000, 50, 4, 1, 1},
        {"the active skill", 5000, 50, 1, 0, 1},
    };
    startWithPet(0, 0, 5, 0, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets gold, food and skill for each case, so one case cannot affect the next.
        hold(c.gold, c.food, 5, 0, 7);
        EXPECT_EQ(std::get<0>(levelUp(c.count, c.skillType)), c.result);
        EXPECT_EQ(creatures->pet(kUser, kPet)->skills[0], 7);
        EXPECT_EQ(equip->holdings(kUser)->gold, c.gold);
        EXPECT_EQ(equip->itemCount(kUser, kFood), c.food);
    }
}

// The row for evolution 5 takes 30 of the 45 pieces and 5000 of the 6000 gold.
TEST_F(PetGrowthRoutesTest, AnEvolutionSpendsItsRowsPiecesAndGold) {
    startWithPet(6000, 0, 5, 45, 7);
    EXPECT_EQ(grade(), 127);
    EXPECT_EQ(creatures->pet(kUser, kPet)->evolution, 6);
    EXPECT_EQ(creatures->pet(kUser, kPet)->pieces, 15);
    EXPECT_EQ(equip->holdings(kUser)->gold, 1000u);
}

// 29 pieces is one below the 30 needed while the gold suffices, so the refusal comes from the
// pieces alone.
TEST_F(PetGrowthRoutesTest, AnEvolutionWithTooFewPiecesIsRefused) {
    startWithPet(6000, 0, 5, 29, 7);
    EXPECT_EQ(grade(), 12);
    EXPECT_EQ(creatures->pet(kUser, kPet)->evolution, 5);
    EXPECT_EQ(creatures->pet(kUser, kPet)->pieces, 29);
    EXPECT_EQ(equip->holdings(kUser)->gold, 6000u);
}

}  // namespace
