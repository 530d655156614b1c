/*
 * Checks the JSON texts that carry the team's worn equipment and supporter skills, in both
 * directions. Each test starts from the same three heroes and three owned pieces, builds a text
 * from them or applies one, and compares the exact string, the slots or the skills that result.
 * Heroes and pieces live in the player state, so what one step puts on is still worn in the next
 * until a text takes it off.
 */
#include "net/messages/packet_manager_team_equipment.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "state/player_fixture.h"

namespace {

using TeamEquipment = PacketManager::TeamEquipment;

// The team texts over the player's own heroes 101, 105 and 106 and pieces 11 (weapon), 12
// (armour) and 13 (accessory).
class TeamEquipmentTextTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        giveHeroes({{101}, {105}, {106}});
        for (const auto& [index, mainType] : {std::pair{1001, 1}, std::pair{2001, 2}, std::pair{3001, 3}}) {
            // The list adopts the record, so nothing here deletes it.
            auto* record = new InfoEquip();
            record->setIndex(index);
            record->setMainType(mainType);
            GameManager::getInstance().equipment().equipList.adopt(record);
        }
        // A piece names its table record by equipIdx but is worn by uniqueId: piece 11 is one copy
        // of record 1001.
        for (const auto& [index, uniqueId] : {std::pair{1001, 11u}, std::pair{2001, 12u}, std::pair{3001, 13u}}) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = index;
            piece.uniqueId = uniqueId;
            user().addEquip(piece);
        }
    }

    static InfoUnit& hero(int id) { return *user().getCharacter(id); }
    static void wear(int heroId, int slot, std::uint32_t uniqueId) {
        hero(heroId).setEquipment(slot, user().getEquip(uniqueId));
    }
    static std::vector<std::uint32_t> wornBy(int heroId) {
        std::vector<std::uint32_t> worn;
        // Slots count from 1, so entry 0 of the result is slot 1.
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot)
            worn.push_back(hero(heroId).getEquipmentUniqueIndex(slot));
        return worn;
    }
};

TEST_F(TeamEquipmentTextTest, TheEquipmentTextListsEveryHeroAndIsEmptyWhenNobodyWearsAnything) {
    EXPECT_EQ(TeamEquipment::createUnitEquipJson(false), "[]");
    // Health is cut, not rounded: 12.9 is written as 12 and 40.2 as 40. Nobody is dressed yet, but
    // the text with health still lists the three heroes, where the one without was "[]".
    hero(101).setTempValue(12.9f);
    hero(101).setTempValue2(40.2f);
    EXPECT_EQ(TeamEquipment::createUnitEquipJson(true),
              R"([{"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":101,"hp":12,"maxHp":40},)"
              R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":105,"hp":0,"maxHp":0},)"
              R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":106,"hp":0,"maxHp":0}])");
    // One dressed hero is enough for the text without health to list the bare ones too, with
    // zeros.
    wear(105, 1, 11);
    wear(105, 3, 13);
    EXPECT_EQ(TeamEquipment::createUnitEquipJson(false),
              R"([{"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":101},)"
              R"({"e1":11,"e2":0,"e3":13,"e4":0,"e5":0,"e6":0,"idx":105},)"
              R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":106}])");
    giveHeroes({});
    EXPECT_EQ(TeamEquipment::createUnitEquipJson(true), "[]");
}

TEST_F(TeamEquipmentTextTest, AHealthPastTheIntRangeIsWrittenAtItsEnd) {
    // Converting a float outside the int range is undefined in C++, so the value has to be limited
    // before the cast. 1e30 ends at 2147483647, and NaN, which no comparison can limit, becomes 0.
    hero(101).setTempValue(1e30f);
    hero(101).setTempValue2(-1e30f);
    hero(105).setTempValue(std::numeric_limits<float>::quiet_NaN());
    hero(105).setTempValue2(std::numeric_limits<float>::infinity());
    EXPECT_EQ(TeamEquipment::createUnitEquipJson(true),
              R"([{"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":101,"hp":2147483647,"maxHp":-2147483648},)"
              R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":105,"hp":0,"maxHp":2147483647},)"
              R"({"e1":0,"e2":0,"e3":0,"e4":0,"e5":0,"e6":0,"idx":106,"hp":0,"maxHp":0}])");
}

TEST_F(TeamEquipmentTextTest, ApplyingATextDressesTheListedHeroesOnly) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::uint32_t> on101;
        std::vector<std::uint32_t> on105;
    } cases[] = {
        {"an empty list takes everything off", "[]", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"listed pieces go on, missing keys stay empty", R"([{"idx":105,"e1":11,"e3":13}])",
         {0, 0, 0, 0, 0, 0}, {11, 0, 13, 0, 0, 0}},
        {"unknown heroes and pieces are skipped", R"([{"idx":999,"e1":11},{"idx":101,"e1":77,"e2":12}])",
         {0, 12, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"members that are no objects apply nothing", R"([3,"x",{"idx":101,"e1":11}])", {11, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0}},
        {"a root that is no list takes everything off", R"({"idx":101,"e1":11})", {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both heroes start dressed, so a zero in the expected slots proves that the text took a
        // piece off. In the second case piece 11 moves from hero 101 to hero 105, and piece 12
        // comes off because the text has no e2.
        wear(101, 1, 11);
        wear(105, 2, 12);
        TeamEquipment::applyUnitEquipJson(c.text);
        EXPECT_EQ(wornBy(101), c.on101);
        EXPECT_EQ(wornBy(105), c.on105);
        TeamEquipment::applyUnitEquipJson("[]");
    }
    // A text that does not parse leaves everything worn.
    wear(101, 1, 11);
    // This differs from the last case above, where a text that parses but has the wrong root does
    // undress the heroes.
    TeamEquipment::applyUnitEquipJson("[{");
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{11, 0, 0, 0, 0, 0}));
}

TEST_F(TeamEquipmentTextTest, SupporterSkillsRoundTripAndDefaultToOne) {
    hero(105).setSupportSkill(3);
    EXPECT_EQ(TeamEquipment::createSupporterSkillJson(),
              R"([{"idx":101,"skill":1},{"idx":105,"skill":3},{"idx":106,"skill":1}])");
    // Hero 106 is missing from the text and hero 101 is listed without a skill; both must end at
    // 1.
    hero(106).setSupportSkill(2);
    TeamEquipment::applySupporterSkillJson(R"([{"idx":105,"skill":4},{"idx":101}])");
    EXPECT_EQ(hero(105).getSupportSkill(), 4);
    EXPECT_EQ(hero(101).getSupportSkill(), 1);
    EXPECT_EQ(hero(106).getSupportSkill(), 1);
    // Unlike the equipment text, an unreadable skill text does reset: hero 105 falls from 4 to 1.
    TeamEquipment::applySupporterSkillJson("not json");
    EXPECT_EQ(hero(105).getSupportSkill(), 1);
}

}  // namespace
