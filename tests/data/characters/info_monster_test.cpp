/*
 * The tests cover what a monster record adds to a character: seals that grant passives, rolled
 * passives that take over skill slots, and copying. Seal and passive numbers are only stored by
 * their setters; loadSkillInfo then looks them up in the tables and builds the skills and the
 * passive list, so it must run again after each change. Rows have to be loaded before that call.
 */
#include "data/characters/info_monster.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_rows.h"

namespace {

class InfoMonsterTest : public loader_kit::TableTest {
protected:
    InfoMonsterTest() : TableTest("zuvuvor_groth") {}

    void row(const char* table, const std::string& json) {
        ASSERT_TRUE(loader_kit::loadRow(table, false, json)) << table << json;
        loader_kit::drain();
    }
    // The mon_ columns differ from prob, min and max on purpose: the tests expect 3.5 and 0.5,
    // which shows that monsters read their own columns.
    void passive(int idx) {
        row("character_passive_skill",
            "{\"idx\": " + std::to_string(idx) +
                ", \"rare\": \"a\", \"desc\": \"passive_desc\", \"info\": \"i\", \"prob\": 1,"
                " \"min\": 1, \"max\": 2, \"mon_prob\": 1, \"mon_min\": 3.5, \"mon_add\": 0.5}");
    }
    // A seal row leads to its passive through buff_idx, so a seal is useful only if a passive row
    // with that idx exists.
    void seal(int idx, int buff) {
        row("zuvuvor_groth", "{\"idx\": " + std::to_string(idx) + ", \"buff_idx\": " + std::to_string(buff) +
                                 ", \"default_value\": 1, \"stat_add_value\": 1, \"r_default_value\": 1,"
                                 " \"r_decrease_value\": 1}");
    }
    // Fills all five slots in the creature skill table, so a slot taken over by a passive can be
    // told from one that kept its table skill.
    void creatureSkills(int owner) {
        for (int slot = 1; slot <= 5; ++slot) {
            row("zuvuvor_skill", loader_test::rowJson(skill_rows::common(owner, slot), {}));
        }
    }

    InfoMonster creature;
};

TEST_F(InfoMonsterTest, SealPassivesFollowTheFilledSealsOnce) {
    passive(12);
    seal(7, 12);
    seal(9, 99);  // its passive is missing
    // Seals are counted as soon as they are set, but passives exist only after loadSkillInfo;
    // until then the name is "NONE", as it is for an index out of range.
    creature.setSealIdx(2, 7);
    EXPECT_EQ(creature.getSealCount(), 1);
    EXPECT_EQ(creature.getZazidudiPassiveName(0), "NONE");
    creature.loadSkillInfo();
    // The second call must rebuild the list: appending would give two passives for one seal.
    creature.loadSkillInfo();
    ASSERT_EQ(creature.getZazidudiPassiveCount(), 1);
    // Without a text of its own the passive's name takes the value later.
    EXPECT_NE(creature.getZazidudiPassiveName(0).find(" : %.2f%%"), std::string::npos);
    EXPECT_EQ(creature.getZazidudiPassiveName(1), "NONE");
    EXPECT_EQ(creature.getZazidudiPassiveName(-1), "NONE");

    creature.setSealIdx(3, 9);
    creature.loadSkillInfo();
    EXPECT_EQ(creature.getSealCount(), 2);
    EXPECT_EQ(creature.getZazidudiPassiveCount(), 1) << "a seal without its passive is skipped";
}

TEST_F(InfoMonsterTest, RolledPassivesTakeTheLastTwoSkillSlots) {
    creatureSkills(3001);
    passive(12);
    creature.setIdx(3001);
    // Rolled passive 0 belongs to skill slot 4 and passive 1 to slot 5, so only the fifth skill is
    // replaced here.
    creature.setPassiveType(1, 12);
    creature.loadSkillInfo();
    const InfoSkill* fourth = creature.getInfoSkill(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getIdx(), 3001) << "slot 0 is empty, so slot 4 keeps the table skill";
    const InfoSkill* fifth = creature.getInfoSkill(5);
    ASSERT_NE(fifth, nullptr);
    // The replacing skill is built from the passive row, so its idx is the passive's, 12, and no
    // longer the owner's, 3001.
    EXPECT_EQ(fifth->getIdx(), 12);
    EXPECT_EQ(fifth->getNum(), 1);
    EXPECT_EQ(fifth->getNameKey(), "str_passiveskill12");
    EXPECT_EQ(fifth->getDescKey(), "passive_desc");
    EXPECT_FLOAT_EQ(fifth->getValue(), 3.5f);
    EXPECT_FLOAT_EQ(fifth->getValueAdd(), 0.5f);
    EXPECT_EQ(fifth->getPassiveIndex(), 12);

    // A kind the passive table lacks keeps the table skill.
    creature.setPassiveType(0, 77);
    creature.loadSkillInfo();
    EXPECT_EQ(creature.getInfoSkill(4)->getIdx(), 3001);
}

TEST_F(InfoMonsterTest, ACopyKeepsPassivesSealsAndSharedSkills) {
    passive(12);
    creature.setIdx(3001);
    creature.setIsZuvuvor(true);
    creature.setRarity(4);
    creature.setPassiveType(0, 12);
    creature.setPassiveVal(0, 3.5f);
    creature.setSealIdx(1, 7);
    creature.setParkCost(30);
    creature.loadSkillInfo();
    {
        // The inner block destroys the copy before the last check. The copy shares the skill
        // pointers with its source, so its destruction must not free a skill the source still
        // uses.
        const InfoMonster copy(creature);
        EXPECT_EQ(copy.getPassiveType(0), 12);
        EXPECT_FLOAT_EQ(copy.getPassiveVal(0), 3.5f);
        EXPECT_EQ(copy.getPassiveType(1), 0);
        EXPECT_FLOAT_EQ(copy.getPassiveVal(1), 0.0f);
        EXPECT_EQ(copy.getSealIdx(1), 7);
        EXPECT_TRUE(copy.getIsZuvuvor());
        EXPECT_EQ(copy.getRarity(), 4);
        EXPECT_EQ(copy.getParkCost(), 30);
        EXPECT_EQ(copy.getRelease(), 1);
        EXPECT_EQ(copy.getUsesCreatureTables(), 1);
        EXPECT_EQ(copy.getInfoSkill(4), creature.getInfoSkill(4));
        EXPECT_EQ(copy.getZazidudiPassiveCount(), 0);
    }
    // The source's passive skill outlives the copy.
    EXPECT_EQ(creature.getInfoSkill(4)->getIdx(), 12);
}

}  // namespace
