/*
 * Sends the pet and creature messages of PacketManager::Pet to a test server and compares the two
 * sides: the player state behind user() and the records in the server stores creatures and owned.
 * A test seeds each side on its own, often with different values, so that a check can tell whether
 * a number came from the reply or was there before. Most messages go through answered, which
 * supplies the done callback; the state, the stores and the recorded calls are compared
 * afterwards. Seal fail counts have a third home, the local data on the device, and are checked
 * there too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "creature_server_fixture.h"
#include "data/characters/character_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "platform/io/user_default.h"

namespace {

using Creature = CreatureStore::Creature;

constexpr int kCreature = 7001;
// SetUp gives this id no table record. It serves as a second creature, for pieces to spend or for
// records that must not show up.
constexpr int kOtherCreature = 7002;
constexpr int kLevelUpStone = 10001;
constexpr int kProtection = 604;
// Materials name the seal they raise; the creature's table record holds them in slots 0..2.
constexpr int kCreatureSeals[3] = {901, 902, 903};

// Adds one creature with three seals, a set of items and the level-up setting to the base fixture.
// The tests rely on these being there before they set any counts.
class CreatureMessagesTest : public CreatureServerFixture {
protected:
    void SetUp() override {
        CreatureServerFixture::SetUp();
        auto* record = new InfoMonster();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::MONSTER;
        values.idx = kCreature;
        record->setTableData(values);
        // setSealIdx numbers the seals from 1, while the seal calls on the player state count from
        // 0: 902 is stored here as number 2 and read back as seal 1.
        for (int slot = 0; slot < 3; ++slot) record->setSealIdx(slot + 1, kCreatureSeals[slot]);
        GameManager::getInstance().characters().zuvuvorList.adopt(record);
        // Every item starts at count 0, so a nonzero client count in a test comes either from its
        // own setItem or from a reply.
        for (int item : {kLevelUpStone, kProtection, 1004, kCreatureSeals[0], kCreatureSeals[1]})
            giveItem(item, 0);
        // Settings are floats. 10001 is far below 2^24, so the item index survives the conversion
        // exactly.
        GameManager::SetSettingValue(E_SETTING::LEVELUP_POTION, static_cast<float>(kLevelUpStone));
    }
    // Seal counts and settings are reached through static calls, not through members of the
    // fixture, so they are put back to zero before the next test. The loop covers kCreature alone:
    // a test that saves counts for another creature has to clear them itself.
    void TearDown() override {
        user().clearZuvuvorSealLevel();
        for (int seal = 0; seal < 3; ++seal) UserInfo::saveZuvuvorSealLocalData(kCreature, seal, 0);
        GameManager::SetSettingValue(E_SETTING::LEVELUP_POTION, 0.0f);
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 0.0f);
        CreatureServerFixture::TearDown();
    }

    static void giveItem(int idx, std::uint32_t count) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        item->setCount(count);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
    // The player owns the creature on both sides: in the state at `level`, on the server as stored.
    void ownCreature(int level, const Creature& stored) {
        // Both creatures go to the client, but the server gets a record for kCreature alone; a
        // test that needs the other one there stores it itself.
        giveZuvuvors({kCreature, kOtherCreature});
        user().getZuvuvor(kCreature)->setLevel(level);
        // A fatal assertion ends just this helper, so the calling test carries on after a failure
        // here.
        ASSERT_TRUE(creatures->setCreature(kUser, stored));
    }
    // Reads the count saved on the device, apart from the one in the player state, so that a test
    // can see the two differ.
    static std::string storedFail(int seal) {
        return std::to_string(UserInfo::getZuvuvorSealLocalData(kCreature, seal));
    }
};

TEST_F(CreatureMessagesTest, ListReadsFillOnlyTheRecordsThePlayerHolds) {
    givePets({3});
    giveZuvuvors({kCreature});
    ASSERT_TRUE(creatures->setPet(kUser, {3, 6, 12, {2, 3, 4}}));
    // Pet 4 and kOtherCreature exist on the server alone. The replies list them, and the client
    // must not create records for them.
    ASSERT_TRUE(creatures->setPet(kUser, {4, 1, 1, {0, 0, 0}}));
    ASSERT_TRUE(creatures->setCreature(kUser, {kCreature, 9, 2, 1, 30, {5, 6}}));
    ASSERT_TRUE(creatures->setCreature(kUser, {kOtherCreature, 4, 4, 4, 4, {4, 4}}));

    answered([](const auto& done) { PacketManager::Pet::readPetList(done); });
    answered([](const auto& done) { PacketManager::Pet::readZuvuvorList(done); });

    const InfoPet* pet = user().getPet(3);
    EXPECT_EQ(pet->getEvolution(), 6);
    EXPECT_EQ(pet->getPiece(), 12);
    // Skill 1 follows the evolution, 6. The three stored levels 2, 3 and 4 belong to skills 2 to
    // 4.
    EXPECT_EQ(pet->getPetSkillLevel(1), 6);
    EXPECT_EQ(pet->getPetSkillLevel(2), 2);
    EXPECT_EQ(pet->getPetSkillLevel(4), 4);
    EXPECT_EQ(user().getPet(4), nullptr);
    const InfoMonster* creature = user().getZuvuvor(kCreature);
    EXPECT_EQ(creature->getLevel(), 9);
    EXPECT_EQ(creature->getEvolution(), 2);
    EXPECT_EQ(creature->getReinforce(), 1);
    EXPECT_EQ(creature->getPiece(), 30);
    EXPECT_EQ(creature->getPassiveType(0), 5);
    EXPECT_EQ(creature->getPassiveType(1), 6);
    EXPECT_EQ(user().getZuvuvor(kOtherCreature), nullptr);

    const std::vector<std::string> lines = logLines();
    // Fatal because the next lines index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match at the start alone, which makes this a prefix test. The
    // closing space keeps a longer user number such as 1234 from matching.
    EXPECT_EQ(lines[0].rfind("GET /v0/user/pet/readUserPetList/123 ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("GET /v0/user/pet/readUserMonsterList/123 ", 0), 0u) << lines[1];
}

// The server starts with 20 and 5 pieces and the message spends 10 and 2, which leaves 10 and 3.
// The second request asks for 50 of the remaining 10.
TEST_F(CreatureMessagesTest, SummonStartsAtLevelOneAndSpendsThePiecesSent) {
    ownCreature(0, {kCreature, 0, 0, 0, 20, {0, 0}});
    ASSERT_TRUE(creatures->setCreature(kUser, {kOtherCreature, 1, 0, 0, 5, {0, 0}}));
    answered([](const auto& done) {
        PacketManager::Pet::updateZuvuvorGrade(kCreature, {{kCreature, 10}, {kOtherCreature, 2}}, done);
    });
    const InfoMonster* creature = user().getZuvuvor(kCreature);
    EXPECT_EQ(creature->getLevel(), 1);
    EXPECT_EQ(creature->getEvolution(), 1);
    EXPECT_EQ(creature->getPiece(), 10);
    EXPECT_EQ(user().getZuvuvor(kOtherCreature)->getPiece(), 3);
    EXPECT_EQ(calls, std::vector<std::string>{"topInfo"});
    EXPECT_EQ(creatures->creature(kUser, kCreature)->evolution, 1);

    // Too few pieces: refused, and nothing changes on either side.
    calls.clear();
    answered([](const auto& done) {
        PacketManager::Pet::updateZuvuvorGrade(kCreature, {{kCreature, 50}}, done);
    });
    EXPECT_EQ(user().getZuvuvor(kCreature)->getEvolution(), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(creatures->creature(kUser, kCreature)->pieces, 10);
}

TEST_F(CreatureMessagesTest, LevelUpAppliesItemsAndGoldOnlyOnSuccess) {
    auto* mission = new InfoPass();
    mission->setIdx(1);
    mission->setOrder(1);
    mission->setQuestType(23);
    mission->setQuestCount(5);
    GameManager::getInstance().passes().passList.adopt(mission);
    user().setZuvuvorPassIdx(1);
    ownCreature(1, {kCreature, 1, 0, 0, 0, {0, 0}});
    // The client count differs from the server's on purpose. Four of the server's 6 stones are
    // spent, the client takes over the remaining 2, and the quest counts 9 - 2 = 7, not the 4
    // levels asked for.
    user().setItem(kLevelUpStone, 9);
    ASSERT_TRUE(owned->setItemCount(kUser, kLevelUpStone, 6));

    answered([](const auto& done) { PacketManager::Pet::levelupZuvuvor(kCreature, 4, done); });
    EXPECT_EQ(user().getZuvuvor(kCreature)->getLevel(), 5);
    EXPECT_EQ(user().getItemCount(kLevelUpStone), 2u);
    // The quest counts what the state held before less what is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"daily 16 7", "topInfo", "pass 23 5", "battleTeam"}));

    // The server has two stones left: ten levels are refused.
    calls.clear();
    // A marker set on the client alone: if the refused reply wrote goods, 777 would be gone.
    user().setGoods(1, 777);
    answered([](const auto& done) { PacketManager::Pet::levelupZuvuvor(kCreature, 10, done); });
    EXPECT_EQ(user().getZuvuvor(kCreature)->getLevel(), 5);
    EXPECT_EQ(user().getItemCount(kLevelUpStone), 2u);
    EXPECT_EQ(user().getGoods(1), 777u);
    EXPECT_TRUE(calls.empty());
    // TearDown does not reset this index, so the test does.
    user().setZuvuvorPassIdx(0);
}

TEST_F(CreatureMessagesTest, GrowthRepliesNeedTheMainScene) {
    ownCreature(1, {kCreature, 1, 0, 0, 20, {0, 0}});
    // With enough stones and pieces on the server, it is the closed gate and not a shortage that
    // keeps the client unchanged.
    ASSERT_TRUE(owned->setItemCount(kUser, kLevelUpStone, 6));
    PacketManager::getInstance()->setSceneGate([] { return false; });
    bool called = false;
    PacketManager::Pet::levelupZuvuvor(kCreature, 1, [&](const char*) { called = true; });
    PacketManager::Pet::updateZuvuvorGrade(kCreature, {{kCreature, 1}}, [&](const char*) { called = true; });
    // The callbacks are expected not to run, so there is no answer to wait for. They hold called
    // by reference, so the traffic has to settle before the test returns.
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(user().getZuvuvor(kCreature)->getLevel(), 1);
    // The server record already has evolution 1; the client's 0 shows that no reply was applied.
    EXPECT_EQ(user().getZuvuvor(kCreature)->getEvolution(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CreatureMessagesTest, PassiveReRollTakesTheNewKindAndItsPrice) {
    ownCreature(1, {kCreature, 1, 0, 0, 0, {3, 8}});
    user().getZuvuvor(kCreature)->setPassiveType(1, 8);
    user().setItem(1004, 10);
    // The fraction is dropped, not rounded: 2.9 costs 2, so 10 becomes 8. Rounding would leave 7.
    GameManager::SetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE, 2.9f);
    answered([](const auto& done) { PacketManager::Pet::updateZuvuvorPassiveSkill(kCreature, 1, 8, done); });
    EXPECT_EQ(user().getZuvuvor(kCreature)->getPassiveType(1), 9);
    // The server holds 3 in slot 0, yet the client keeps 0, because the reply changes the
    // requested slot alone.
    EXPECT_EQ(user().getZuvuvor(kCreature)->getPassiveType(0), 0);
    EXPECT_EQ(user().getItemCount(1004), 8u);
    EXPECT_EQ(creatures->creature(kUser, kCreature)->passives[1], 9);

    // A slot the server does not know: refused, nothing taken.
    answered([](const auto& done) { PacketManager::Pet::updateZuvuvorPassiveSkill(kCreature, 5, 8, done); });
    EXPECT_EQ(user().getItemCount(1004), 8u);
}

TEST_F(CreatureMessagesTest, PetGradeHandsTheReplyOn) {
    ASSERT_TRUE(creatures->setPet(kUser, {3, 2, 0, {0, 0, 0}}));
    const char* reply = nullptr;
    bool called = false;
    // The reply's result, pet, pieces and grade; the body lives only during the callback.
    std::tuple<int, unsigned, unsigned, int> graded{};
    PacketManager::Pet::updatePetGrade(3, [&](const char* body) {
        reply = body;
        called = true;
        // GetRoot would read through a null body, so this return has to come first.
        if (body == nullptr) return;
        const auto* result =
            flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_updateUserPetGradeResult>(body);
        graded = {result->result(), result->pet_index(), result->pieces(), result->evolution()};
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return called; }));
    // The pointer is compared with null and must not be read here, since the body is gone by now.
    EXPECT_NE(reply, nullptr);
    EXPECT_EQ(creatures->pet(kUser, 3)->evolution, 3);
    EXPECT_EQ(graded, std::make_tuple(127, 3u, 0u, 3));
}

TEST_F(CreatureMessagesTest, SealReadRebuildsLevelsAndTakesFailCountsFromTheDevice) {
    giveZuvuvors({kCreature});
    // A stale level the server knows nothing of; the read has to wipe it instead of merging into
    // it.
    user().setZuvuvorSealLevel(kOtherCreature, 0, 4);
    UserInfo::saveZuvuvorSealLocalData(kCreature, 1, 3);
    ASSERT_TRUE(creatures->setCreature(kUser, {kCreature, 1, 0, 0, 0, {0, 0}}));
    // 902 is the second seal of the table record, so level 6 lands on index 1.
    ASSERT_TRUE(creatures->setSeal(kUser, {kCreature, kCreatureSeals[1], 6}));
    // A seal value the creature does not hold is skipped.
    ASSERT_TRUE(creatures->setSeal(kUser, {kCreature, 999, 2}));

    answered([](const auto& done) { PacketManager::Pet::readZazidudiInfo(done); });
    EXPECT_EQ(user().getZuvuvorSealLevel(kCreature, 1), 6);
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 1), 3);
    EXPECT_EQ(user().getZuvuvorSealLevel(kCreature, 0), 0);
    EXPECT_EQ(user().getZuvuvorSealLevel(kOtherCreature, 0), 0);
    EXPECT_EQ(portraits, (std::vector<std::string>{"1052 0 0", "1053 0 0"}));
}

TEST_F(CreatureMessagesTest, AnEmptySealListClearsTheSealsButKeepsTheDeviceCounts) {
    giveZuvuvors({kCreature});
    user().setZuvuvorSealLevel(kCreature, 0, 4);
    user().setZuvuvorSealFail(kCreature, 0, 2);
    UserInfo::saveZuvuvorSealLocalData(kCreature, 0, 2);

    answered([](const auto& done) { PacketManager::Pet::readZazidudiInfo(done); });
    EXPECT_EQ(user().getZuvuvorSealLevel(kCreature, 0), 0);
    // The count in the state is cleared with the levels, while the device keeps its 2.
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 0), 0);
    EXPECT_EQ(storedFail(0), "2");
}

TEST_F(CreatureMessagesTest, AFailCountAtItsLimitStaysThere) {
    giveZuvuvors({kCreature});
    ASSERT_TRUE(creatures->setCreature(kUser, {kCreature, 1, 0, 0, 0, {0, 0}}));
    // Material is in stock, so the attempt is made and fails instead of being refused.
    ASSERT_TRUE(owned->setItemCount(kUser, kCreatureSeals[0], 5));
    user().setZuvuvorSealLevel(kCreature, 0, 0);
    // One more failure would overflow a signed int, which is undefined behaviour, so the count has
    // to stop here.
    user().setZuvuvorSealFail(kCreature, 0, std::numeric_limits<int>::max());

    answered([](const auto& done) { PacketManager::Pet::updateZazidudiLevel(kCreature, kCreatureSeals[0], 0, done); });
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(storedFail(0), std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(CreatureMessagesTest, FailedSealRaisesCountUpUntilOneHolds) {
    giveZuvuvors({kCreature});
    ASSERT_TRUE(creatures->setCreature(kUser, {kCreature, 1, 0, 0, 0, {0, 0}}));
    ASSERT_TRUE(owned->setItemCount(kUser, kCreatureSeals[0], 5));
    ASSERT_TRUE(owned->setItemCount(kUser, kProtection, 1));
    user().setItem(kProtection, 1);

    // Without protection items the server lets the attempt fail (102).
    for (int attempt = 0; attempt < 2; ++attempt) {
        answered([](const auto& done) {
            PacketManager::Pet::updateZazidudiLevel(kCreature, kCreatureSeals[0], 0, done);
        });
    }
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 0), 2);
    EXPECT_EQ(storedFail(0), "2");
    EXPECT_EQ(user().getZuvuvorSealLevel(kCreature, 0), 0);
    // The client count was never set in this test: 3 is the server's 5 less one for each failed
    // attempt.
    EXPECT_EQ(user().getItemCount(kCreatureSeals[0]), 3u);
    EXPECT_EQ(user().getItemCount(kProtection), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"pass 27 1", "sealTab", "pass 27 1", "sealTab"}));
    EXPECT_FALSE(portraitTested("1053 0 0"));

    calls.clear();
    answered([](const auto& done) {
        PacketManager::Pet::updateZazidudiLevel(kCreature, kCreatureSeals[0], 1, done);
    });
    EXPECT_EQ(user().getZuvuvorSealLevel(kCreature, 0), 1);
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 0), 0);
    EXPECT_EQ(storedFail(0), "0");
    EXPECT_EQ(user().getItemCount(kProtection), 0u);
    // A success adds "pass 28 1" to the entries that a failed attempt leaves as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"pass 27 1", "pass 28 1", "sealTab"}));
    EXPECT_TRUE(portraitTested("1053 0 0"));

    // Out of material: refused, the counts stay, the attempt still counts for the pass.
    calls.clear();
    // Empties the server's stock alone. The client still shows 5 - 3 = 2 and must keep that after
    // the refusal.
    ASSERT_TRUE(owned->setItemCount(kUser, kCreatureSeals[0], 0));
    answered([](const auto& done) {
        PacketManager::Pet::updateZazidudiLevel(kCreature, kCreatureSeals[0], 0, done);
    });
    EXPECT_EQ(user().getItemCount(kCreatureSeals[0]), 2u);
    EXPECT_EQ(user().getZuvuvorSealFail(kCreature, 0), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pass 27 1", "sealTab"}));
}

}  // namespace
