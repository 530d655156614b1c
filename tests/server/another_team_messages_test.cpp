/*
 * Reads another player's team through the client call and checks the records built from the reply.
 * The first fixture fills the client tables with a few heroes, a pet, a creature and pieces, and
 * its test stores a team for the server to answer with. The second fixture inherits those tables
 * but supplies a fixed reply with a legend form and equipment. Both tests go through read(), which
 * copies the callback's lists into one struct and waits for the answer. Table records decide what
 * can be built: an id without one is dropped from the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_server_fixture.h"
#include "data/characters/character_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_another_team.h"

namespace {

using platform::RefVector;

constexpr std::uint32_t kOther = 77;

// What one answer built, kept past the callback as the deck view keeps it.
struct AnotherTeamSeen {
    // Set by the callback and polled by the pump in read(), so empty lists can be told apart from
    // an answer that never came.
    bool called = false;
    RefVector<InfoUnit> heroes;
    RefVector<InfoPet> pets;
    RefVector<InfoEquip> heroPieces;
    RefVector<InfoUnit> supporters;
    RefVector<InfoEquip> supporterPieces;
    RefVector<InfoMonster> zuvuvors;
};

class AnotherTeamMessagesTest : public CreatureServerFixture {
protected:
    void SetUp() override {
        CreatureServerFixture::SetUp();
        addPlayer(kOther, "other-player");
        CharacterTables& characters = GameManager::getInstance().characters();
        for (int id : {101, 105, 106}) characters.characterList.adopt(tableHero(id, false));
        // Hero 105 is in both lists under the same id. Only the rid differs, 105 against 1105,
        // which lets a test tell which list a built hero came from.
        characters.legendCharacterList.adopt(tableHero(105, true));
        characters.petList.adopt(tableRecord<InfoPet>(E_CHARACTER_TYPE::PET, 3, 3));
        characters.zuvuvorList.adopt(tableRecord<InfoMonster>(E_CHARACTER_TYPE::MONSTER, 7001, 7001));
        EquipmentTables& equipment = GameManager::getInstance().equipment();
        // Pairs of table index and main type. Index 999 from the fixture reply has no record here,
        // so the piece that names it cannot be built.
        for (const auto& [index, mainType] : {std::pair{11, 1}, std::pair{12, 2}, std::pair{51, 5}}) {
            auto* piece = new InfoEquip();
            piece->setIndex(index);
            piece->setMainType(mainType);
            equipment.equipList.adopt(piece);
        }
    }

    template <class Record>
    static Record* tableRecord(E_CHARACTER_TYPE kind, int id, int rid) {
        auto* record = new Record();
        CharacterTableValues values;
        values.type = kind;
        values.idx = id;
        values.rid = rid;
        record->setTableData(values);
        return record;
    }
    // A legend form has a resource of its own.
    static InfoUnit* tableHero(int id, bool legend) {
        return tableRecord<InfoUnit>(E_CHARACTER_TYPE::HERO, id, legend ? id + 1000 : id);
    }

    AnotherTeamSeen read(int userIdx, int slotType) {
        AnotherTeamSeen seen;
        // The lambda refers to the local seen, so the pump below has to finish before seen is
        // returned.
        PacketManager::AnotherTeam::readAnotherUserInfo(
            userIdx, slotType,
            [&seen](const char* reply, RefVector<InfoUnit> heroes, RefVector<InfoPet> pets,
                    RefVector<InfoEquip> heroPieces, RefVector<InfoUnit> supporters,
                    RefVector<InfoEquip> supporterPieces, RefVector<InfoMonster> zuvuvors) {
                EXPECT_NE(reply, nullptr);
                seen.called = true;
                seen.heroes = heroes;
                seen.pets = pets;
                seen.heroPieces = heroPieces;
                seen.supporters = supporters;
                seen.supporterPieces = supporterPieces;
                seen.zuvuvors = zuvuvors;
            });
        EXPECT_TRUE(support::pumpMainThreadUntil([&seen] { return seen.called; }));
        return seen;
    }

    template <class Record>
    static std::vector<int> idsAndSlots(const RefVector<Record>& records) {
        // Flattens the records to id, slot, id, slot, so one comparison covers members, order and
        // slots together: hero 106 in slot 3 followed by 105 in slot 2 gives {106, 3, 105, 2}.
        std::vector<int> values;
        for (const Record* record : records) {
            values.push_back(record->getIdx());
            values.push_back(record->getSlot());
        }
        return values;
    }
};

TEST_F(AnotherTeamMessagesTest, MembersComeBackLastPositionFirstWithTheirSlots) {
    // Stored in ascending position, while the expected list below runs from position 3 down to 1.
    for (const auto& [position, hero] : {std::pair{1, 101}, std::pair{2, 105}, std::pair{3, 106}})
        ASSERT_TRUE(store->setTeamMember(kOther, {"slot", 1, "hero", position}, hero));
    ASSERT_TRUE(store->setTeamMember(kOther, {"slot", 1, "supporter", 1}, 105));
    ASSERT_TRUE(store->setTeamMember(kOther, {"slot", 1, "pet", 1}, 3));
    ASSERT_TRUE(store->setTeamMember(kOther, {"slot", 1, "zuvuvor", 1}, 7001));
    // Evolution 4 and the skill levels come back through the pet's getters below. The team entry
    // alone names only pet 3.
    ASSERT_TRUE(creatures->setPet(kOther, {3, 4, 0, {1, 2, 3}}));
    ASSERT_TRUE(creatures->setCreature(kOther, {7001, 12, 3, 0, 0, {0, 0}}));
    // A hero the tables lack is left out.
    ASSERT_TRUE(store->setTeamMember(kOther, {"slot", 1, "hero", 4}, 999));

    const AnotherTeamSeen seen = read(static_cast<int>(kOther), 1);
    // Hero 999 in position 4 leaves no gap or placeholder, and the others keep the slots they were
    // stored with.
    EXPECT_EQ(idsAndSlots(seen.heroes), (std::vector<int>{106, 3, 105, 2, 101, 1}));
    EXPECT_EQ(idsAndSlots(seen.supporters), (std::vector<int>{105, 1}));
    ASSERT_EQ(seen.pets.size(), 1u);
    EXPECT_EQ(seen.pets.at(0)->getEvolution(), 4);
    EXPECT_EQ(seen.pets.at(0)->getPetSkillLevel(3), 2);
    ASSERT_EQ(seen.zuvuvors.size(), 1u);
    EXPECT_EQ(seen.zuvuvors.at(0)->getLevel(), 12);
    EXPECT_EQ(seen.zuvuvors.at(0)->getEvolution(), 3);
    // Built apart from the player's own state.
    EXPECT_EQ(user().getCharacter(106), nullptr);

    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so this is a prefix test. The
    // path ends in the user index 77 and the slot type 1 passed to read().
    EXPECT_EQ(lines[0].rfind("GET /v4/user/hero/list/77/1 ", 0), 0u) << lines[0];
}

// A team with legend form, pieces and sockets, which the local server's own route never answers.
class AnotherTeamPiecesTest : public AnotherTeamMessagesTest {
protected:
    // Here the reply is fixed, so the test stores no team of its own. The socket field is JSON
    // held inside a JSON string, which is why its quotes stay escaped even in a raw literal.
    std::string fixtureRoutes() const override {
        return R"({"routes": [{"method": "GET", "path": "v4/user/hero/list", "parameters": 2,
            "reply": "proto_anotherUserTeam", "body": {
              "heroes": [
                {"hero": {"hero_id": 101, "level": 30, "equipment": [21, 0, 22, 0, 0, 0], "evolution": 4,
                          "piece": 0, "reinforce": 2, "costume": 9, "support_skill": 0, "reserved": 0,
                          "artifact_level": 3, "legend": 0, "legend_acquired": 0},
                 "equipments": [
                   {"index": 11, "unique_id": 21, "grade": 5, "rare_level": 3, "reinforce_level": 7,
                    "options": [{"kind": 4, "value": 1.5}, {"kind": 6, "value": 2.5}],
                    "socket": "{\"socket1\": 8, \"socket2\": 0}"},
                   {"index": 51, "unique_id": 22, "grade": 2, "rare_level": 4},
                   {"index": 999, "unique_id": 23}]},
                {"hero": {"hero_id": 105, "level": 10, "equipment": [0, 0, 0, 0, 0, 0], "evolution": 0,
                          "piece": 0, "reinforce": 0, "costume": 0, "support_skill": 0, "reserved": 0,
                          "artifact_level": 0, "legend": 1, "legend_acquired": 1}}],
              "supporters": [
                {"hero": {"hero_id": 106, "level": 1, "equipment": [31, 32, 0, 0, 0, 99], "evolution": 0,
                          "piece": 0, "reinforce": 0, "costume": 0, "support_skill": 0, "reserved": 0,
                          "artifact_level": 0, "legend": 0, "legend_acquired": 0},
                 "equipments": [{"index": 12, "unique_id": 31}, {"index": 11, "unique_id": 32}]}]
            }}]})";
    }
};

TEST_F(AnotherTeamPiecesTest, PiecesGoOnTheirWearersFromTheirOwnList) {
    const AnotherTeamSeen seen = read(static_cast<int>(kOther), 27);
    ASSERT_EQ(seen.heroes.size(), 2u);
    // The second hero of the reply comes first, the same reversal as in the test above.
    const InfoUnit* legend = seen.heroes.at(0);
    EXPECT_EQ(legend->getIdx(), 105);
    // 1105 is the rid of the legend table record (105 + 1000), so the reply's legend flag picked
    // that record over the plain one.
    EXPECT_EQ(legend->getRid(), 1105);
    EXPECT_TRUE(legend->getLegend());
    EXPECT_TRUE(legend->getLegendUnlocked());
    // The reply gives no position, so slot 2 comes from the hero's place in the list.
    EXPECT_EQ(legend->getSlot(), 2);

    const InfoUnit* hero = seen.heroes.at(1);
    EXPECT_EQ(hero->getLevel(), 30);
    EXPECT_EQ(hero->getEvolution(), 4);
    EXPECT_EQ(hero->getReinforce(), 2);
    EXPECT_EQ(hero->getCostumeIdx(), 9);
    EXPECT_EQ(hero->getArtifactLevel(), 3);
    EXPECT_FALSE(hero->getLegend());
    // Equipment slots count from 1 here: the reply's [21, 0, 22, ...] puts 21 in slot 1, nothing
    // in slot 2 and 22 in slot 3.
    EXPECT_EQ(hero->getEquipmentUniqueIndex(1), 21u);
    EXPECT_EQ(hero->getEquipmentUniqueIndex(2), 0u);
    EXPECT_EQ(hero->getEquipmentUniqueIndex(3), 22u);
    // The piece without a table record is skipped.
    ASSERT_EQ(seen.heroPieces.size(), 2u);
    // Pieces stay in reply order, unlike the heroes, so the first one is unique id 21.
    const InfoEquip* piece = seen.heroPieces.at(0);
    EXPECT_EQ(piece->getGrade(), 5);
    EXPECT_EQ(piece->getRareLevel(), 3);
    EXPECT_EQ(piece->getReinforceLevel(), 7);
    // Options fill the slots in reply order; the getters count slots from 0.
    EXPECT_EQ(piece->getOptionKind(0), 4);
    // The reply's options hold only kind and value; the mark is worked out on the client.
    EXPECT_EQ(piece->getOptionMark(1), 2);
    EXPECT_FLOAT_EQ(piece->getOptionSlotValue(1), 2.5f);
    EXPECT_EQ(piece->getSocket1(), 8);
    // A relic arrives with rare level 4 and is built with 1.
    EXPECT_EQ(seen.heroPieces.at(1)->getRareLevel(), 1);

    ASSERT_EQ(seen.supporters.size(), 1u);
    const InfoUnit* supporter = seen.supporters.at(0);
    // Slots follow the wearer's equipment array and not the main type: piece 31 has main type 2
    // but sits in slot 1, and piece 32 has main type 1 but sits in slot 2.
    EXPECT_EQ(supporter->getEquipmentUniqueIndex(1), 31u);
    EXPECT_EQ(supporter->getEquipmentUniqueIndex(2), 32u);
    // The reply names unique id 99 for slot 6 but lists no such piece, so the slot reads as empty.
    EXPECT_EQ(supporter->getEquipmentUniqueIndex(6), 0u);
    ASSERT_EQ(seen.supporterPieces.size(), 2u);
    // Piece 31 belongs to the supporter, so it must turn up only in the supporters' list.
    for (const InfoEquip* heroPiece : seen.heroPieces) EXPECT_NE(heroPiece->getUniqueId(), 31u);
    // No pet or creature in the reply: their lists stay empty.
    EXPECT_TRUE(seen.pets.empty());
    EXPECT_TRUE(seen.zuvuvors.empty());
}

}  // namespace
