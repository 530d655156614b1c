/*
 * Checks that a fighter takes back its saved damage-meter totals only when the saved entry is its
 * own, and that the meter sorts put the highest total first. The fixture writes one entry into the
 * shared UserInfo before each test and clears the slots afterwards, so that nothing leaks into
 * other tests. loadDamageMeter reads that entry using the fighter's index, side, place and equip
 * number, which therefore have to be set before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "fixed_fighter.h"
#include "state/user_info.h"

namespace {

class CharacterDamageMeterTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // Saved slots count from 0 and equip numbers from 1, so this entry belongs to the hero
        // with equip 2. An equip of 0 means no slot.
        user.setMeterIndex(1, 101);
        user.setMeterSendDamage(1, 1200);
        user.setMeterRecvDamage(1, 300);
        user.setMeterSendHeal(1, 40);
        user.setMeterRecvHeal(1, 50);
        user.setMeterTime(1, 12.5f);
    }

    void TearDown() override {
        for (int slot = 0; slot < 5; ++slot) UserInfo::getInstance().initMeterData(slot);
        BattleFieldTest::TearDown();
    }
};

TEST_F(CharacterDamageMeterTest, OnlyThePlayersHeroOnTheFieldInItsOwnSlotIsRestored) {
    struct Case {
        const char* name;
        int heroIndex;
        bool mine;
        CharacterNode::PLACE where;
        int equip;
        bool restored;
    };
    // The first row meets every condition, and each other row breaks exactly one of them, so a
    // failure names the condition that was lost.
    const std::vector<Case> cases = {
        {"same hero, same slot", 101, true, CharacterNode::PLACE_FIELD, 2, true},
        {"another hero in the slot", 102, true, CharacterNode::PLACE_FIELD, 2, false},
        {"moved to another slot", 101, true, CharacterNode::PLACE_FIELD, 3, false},
        {"in a dungeon", 101, true, CharacterNode::PLACE_DUNGEON, 2, false},
        {"an enemy", 101, false, CharacterNode::PLACE_FIELD, 2, false},
        {"no slot", 101, true, CharacterNode::PLACE_FIELD, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* actor = FixedFighter::make(hero(c.heroIndex), c.mine, c.where);
        actor->setEquip(c.equip);
        // Kills are not part of the restored totals: the 3 set here must survive the load in every
        // row, neither overwritten nor cleared.
        actor->sendKill = 3;
        actor->loadDamageMeter();
        EXPECT_DOUBLE_EQ(actor->getSendDamage(), c.restored ? 1200 : 0);
        EXPECT_DOUBLE_EQ(actor->getRecvDamage(), c.restored ? 300 : 0);
        EXPECT_DOUBLE_EQ(actor->getSendHeal(), c.restored ? 40 : 0);
        EXPECT_DOUBLE_EQ(actor->getRecvHeal(), c.restored ? 50 : 0);
        EXPECT_DOUBLE_EQ(actor->getMeterTime(), c.restored ? 12.5 : 0);
        EXPECT_DOUBLE_EQ(actor->getSendKill(), 3);
    }
}

TEST_F(CharacterDamageMeterTest, TheSortsAreStrictAndDescending) {
    auto* a = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
    auto* b = FixedFighter::make(hero(102), true, CharacterNode::PLACE_FIELD);
    using Sort = bool (*)(const Character*, const Character*);
    struct Case {
        const char* name;
        Sort sort;
        // Setter and sort travel together in a row, so each sort is tried on the total it should
        // read.
        void (Character::*set)(double);
    };
    const std::vector<Case> cases = {
        {"sent damage", &Character::sortSendDamage, &Character::setSendDamage},
        {"received damage", &Character::sortRecvDamage, &Character::setRecvDamage},
        {"sent heal", &Character::sortSendHeal, &Character::setSendHeal},
        {"received heal", &Character::sortRecvHeal, &Character::setRecvHeal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (a->*c.set)(10);
        (b->*c.set)(5);
        EXPECT_TRUE(c.sort(a, b));
        EXPECT_FALSE(c.sort(b, a));
        (b->*c.set)(10);
        // Equal totals must give false both ways, because std::sort needs a strict order and may
        // misbehave with a comparison that says true for equals.
        EXPECT_FALSE(c.sort(a, b));
        EXPECT_FALSE(c.sort(b, a));
    }
}

}  // namespace
