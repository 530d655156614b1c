/*
 * Checks the branch object a fighter holds: it changes kind when the fighter becomes a supporter
 * and again when it stops being one, and it shapes resets, updates and removal. The tests call
 * isSupporter, resetCharacter, update and removeCharacter on real characters and read the fields
 * those calls leave behind. Settings must be written before the switch to supporter, which turns
 * them into rates, and are zeroed afterwards because they are not part of the fixture.
 */
#include <gtest/gtest.h>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle_field.h"
#include "data/e_setting.h"
#include "data/game_manager.h"

namespace {

class CharacterBranchTest : public BattleFieldTest {};

TEST_F(CharacterBranchTest, TheSupporterRoleSwapsTheBranchAndTheUpdate) {
    // Setting 360 comes back below as the damage rate and 361 as the cool-time rate. Both values
    // differ from 1, the rate after the switch back, so a rate that was not taken over would show.
    GameManager::SetSettingValue(static_cast<E_SETTING>(360), 0.5f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(361), 2.0f);
    Character* actor = place(Character::create(hero(105), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    actor->resetCharacter();
    // The ordinary branch is freed by the switch; its address may be reused, so only its kind is
    // compared.
    ASSERT_NE(actor->branch, nullptr);
    EXPECT_EQ(dynamic_cast<CharacterBranchForSupporter*>(actor->branch), nullptr);

    bool told = false;
    actor->isSupporter(true, [&told](Character*, bool) { told = true; });
    EXPECT_TRUE(actor->isSupporter());
    ASSERT_NE(dynamic_cast<CharacterBranchForSupporter*>(actor->branch), nullptr);
    EXPECT_FLOAT_EQ(actor->supporterDamageRate, 0.5f);
    EXPECT_FLOAT_EQ(actor->supporterCoolTimeRate, 2.0f);
    EXPECT_EQ(actor->supporterAniName, "summons_blue");
    actor->resetCharacter();
    EXPECT_EQ(actor->skillCoolTime, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));

    // The supporter's frame only counts its one skill's cool time.
    actor->supporterSkillSlot = 2;
    actor->coolTimeRate = 1.0f;
    actor->update(0.5f);
    EXPECT_FLOAT_EQ(actor->attackDelayTime, 0.0f);
    EXPECT_FLOAT_EQ(actor->skillCoolTime[1], 0.2f);
    EXPECT_FLOAT_EQ(actor->skillCoolTime[0], 0.0f);

    // It cannot cast (no skill), so it leaves and says so.
    actor->skill2();
    EXPECT_TRUE(told);
    EXPECT_TRUE(actor->supporterEnding);

    // Going back restores both rates to 1 and the ordinary update: attackDelayTime, still 0 after
    // the supporter's step, now follows the 0.1 step.
    actor->isSupporter(false, nullptr);
    EXPECT_EQ(dynamic_cast<CharacterBranchForSupporter*>(actor->branch), nullptr);
    EXPECT_FLOAT_EQ(actor->supporterCoolTimeRate, 1.0f);
    EXPECT_FLOAT_EQ(actor->supporterDamageRate, 1.0f);
    actor->update(0.1f);
    EXPECT_FLOAT_EQ(actor->attackDelayTime, 0.1f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(360), 0.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(361), 0.0f);
}

// An ordinary fighter's reset charges its skills by half in the arena and the tower, fully
// elsewhere (9 s each without skill records).
TEST_F(CharacterBranchTest, AnOrdinaryResetChargesHalfInTheArenaAndTheTowerAndFullyElsewhere) {
    struct Case {
        CharacterNode::PLACE where;
        float elapsed;
    };
    const Case cases[] = {{CharacterNode::PLACE_FIELD, 9.0f},
                          {CharacterNode::PLACE_DUNGEON, 9.0f},
                          {CharacterNode::PLACE_ARENA, 4.5f},
                          {CharacterNode::PLACE_TOWER, 4.5f}};
    Character* actor = place(Character::create(hero(105), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        actor->setPlace(c.where);
        actor->resetCharacter();
        // The rates the set-up took, made plain so that only the place counts.
        actor->coolTimeRate = 1.0f;
        // Called on the branch itself so that the charge is worked out again from the rate just
        // set: 9 s × 0.5 = 4.5 s in the arena and the tower.
        actor->branch->resetCharacter();
        EXPECT_EQ(actor->skillCoolTime, (std::array<float, 3>{c.elapsed, c.elapsed, c.elapsed}));
    }
}

TEST_F(CharacterBranchTest, SupportersBringNoPassives) {
    InfoUnit* record = hero(105);
    Character* actor = Character::create(record, true, CharacterNode::PLACE_FIELD, false);
    EXPECT_FLOAT_EQ(actor->getSkillValue(E_CHARACTER_SKILL::SKILL4), record->getSkillValue(E_CHARACTER_SKILL::SKILL4));
    // Before the switch the value is the record's own; after it both passives read 0, whatever the
    // record holds.
    actor->isSupporter(true, nullptr);
    EXPECT_FLOAT_EQ(actor->getSkillValue(E_CHARACTER_SKILL::SKILL4), 0.0f);
    EXPECT_FLOAT_EQ(actor->getSkillValue(E_CHARACTER_SKILL::SKILL5), 0.0f);
    actor->removeCharacter();
}

TEST_F(CharacterBranchTest, RemovalTellsTheSupporterSummonsAndDropsThem) {
    Character* actor = Character::create(hero(105), true, CharacterNode::PLACE_FIELD, false);
    Character* summon = Character::create(hero(1001), true, CharacterNode::PLACE_FIELD, false);
    actor->summons.pushBack(summon);
    std::vector<Character*> told;
    actor->setRemoveSupporterSummonCallback([&told](Character* one) { told.push_back(one); });
    actor->isSupporter(true, nullptr);
    actor->removeCharacter();
    // Compared as a whole list, so a second call for the same summon would fail too.
    EXPECT_EQ(told, std::vector<Character*>{summon});
    EXPECT_TRUE(actor->summons.empty());
    EXPECT_EQ(summon->getState(), CharacterNode::STATE_NONE);
}

TEST_F(CharacterBranchTest, ADetachedBranchDoesNothing) {
    Character* actor = Character::create(hero(105), true, CharacterNode::PLACE_FIELD, false);
    // A second branch built beside the actor's own. A supporter's skill that cannot be cast sets
    // supporterEnding, as the first test shows, so the flag staying false proves that the detached
    // branch left the actor alone.
    CharacterBranchForSupporter detached(actor);
    detached.detach();
    detached.skill(1);
    EXPECT_FALSE(actor->supporterEnding);
    actor->removeCharacter();
}

}  // namespace
