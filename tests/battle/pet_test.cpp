/*
 * Exercises how a pet chooses skill targets and how it moves while waiting. Each case builds a pet
 * from a skill record through the fixture, sets recording fighters on one or both sides, then
 * calls the pet's own methods directly and reads back counts, targets, state and position. Because
 * targets are drawn at random, the skill cases compare how many fighters were reached, and name
 * one only when a single candidate is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "actor_kinds_field.h"
#include "battle/pet.h"
#include "scene/game_scene.h"

namespace {

class PetTest : public ActorKindsTest {
protected:
    // A pet of the player's side, on the field and in no fighters' list.
    Pet* pet(int idx, int evolution, int aim, CharacterNode::PLACE where) {
        SkilledMonster* record = skilledMonster(idx, 1, 0.0f, false);
        // The type has to be on the record before Character::create reads it, since the cast below
        // expects a Pet back.
        record->setType(E_CHARACTER_TYPE::PET);
        record->setEvolution(evolution);
        InfoSkill* skill = record->getInfoSkill(1);
        skill->setTargetAlly(aim);
        // Enemies take a weakening, allies a strengthening.
        skill->setEffectType(1, aim == 2 ? EFFECT_ATTACK_DOWN : EFFECT_ATTACK_UP);
        skill->setEffectValue(1, 0.1f);
        skill->setEffectTime(1, 5.0f);
        auto* made = dynamic_cast<Pet*>(Character::create(record, true, where, false));
        EXPECT_NE(made, nullptr);
        battle->bindTeams(made, true);
        GameScene::getInstance()->getField()->addChild(made);
        made->setPosition(500, 500);
        made->startCharacter();
        return made;
    }

    // Counts fighters, not effects: one holding both the strengthening and the weakening still
    // adds 1.
    static int affected(const std::vector<RecordingFighter*>& fighters) {
        int count = 0;
        for (RecordingFighter* one : fighters)
            count += one->isEffectSkill(EFFECT_ATTACK_UP) || one->isEffectSkill(EFFECT_ATTACK_DOWN) ? 1 : 0;
        return count;
    }
};

TEST_F(PetTest, TheSkillReachesOneTargetBelowEvolutionFiveAndTwoFromThere) {
    struct Case {
        const char* name;
        int evolution;
        int aim;
        int allies;
        int enemies;
    };
    // Three fighters stand on each side, so a count of 2 shows the skill's own limit and not a
    // shortage of targets. Aim 3 gets the strengthening from pet(), as 2 alone gives the
    // weakening.
    const Case cases[] = {
        {"allies, evolution 4", 4, 1, 1, 0},
        {"allies, evolution 5", 5, 1, 2, 0},
        {"enemies, evolution 0", 0, 2, 0, 1},
        {"enemies, evolution 9", 9, 2, 0, 2},
        {"debuffed allies first", 4, 3, 1, 0},
        {"no aim", 9, 0, 0, 0},
        {"an unknown aim", 9, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RecordingFighter*> allies;
        std::vector<RecordingFighter*> enemies;
        for (int n = 0; n < 3; ++n) {
            allies.push_back(recorder(true, {100.0f + 50.0f * n, 100}, 1000));
            enemies.push_back(recorder(false, {600.0f + 50.0f * n, 100}, 1000));
        }
        Pet* made = pet(101, c.evolution, c.aim, CharacterNode::PLACE_FIELD);
        // One of the two counts is 0 in each row, so their sum is the size expected of the single
        // side aimed at.
        EXPECT_EQ(made->getRandomTarget(1).size(), static_cast<std::size_t>(c.allies + c.enemies));
        made->skill1_Hit(1);
        EXPECT_EQ(affected(allies), c.allies);
        EXPECT_EQ(affected(enemies), c.enemies);
        // The next row makes its own fighters and a new pet with the same index 101, so this row's
        // are taken away first.
        made->removeCharacter();
        made->removeFromParent();
        clearSides();
    }
}

TEST_F(PetTest, EnemyAimedSkillsPickInTheGroupTheSideFightsOnceItFightsOne) {
    RecordingFighter* mate = recorder(true, {100, 100}, 1000);
    RecordingFighter* grouped = recorder(false, {600, 100}, 1000);
    RecordingFighter* other = recorder(false, {650, 100}, 1000);
    grouped->setGroup(7);
    other->setGroup(8);
    Pet* made = pet(101, 9, 2, CharacterNode::PLACE_FIELD);
    EXPECT_EQ(made->getRandomTarget(1).size(), 2u);
    // Until here no ally has a target and both groups are open to the pet. Now one ally fights
    // group 7, which leaves one candidate although evolution 9 could reach two.
    mate->setTarget(grouped);
    const Character::Team picked = made->getRandomTarget(1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.front(), grouped);
    (void)other;
}

TEST_F(PetTest, APetStandsBehindTheLeaderAndInTheArenaFollowsTheFirstLivingFighterBySlot) {
    RecordingFighter* leading = recorder(true, {300, 300}, 1000);
    leading->setLeader(true);
    for (int idx : {101, 105}) {
        SCOPED_TRACE(idx);
        Pet* made = pet(idx, 0, 1, CharacterNode::PLACE_FIELD);
        EXPECT_EQ(made->getTypeName(), "Pet_" + std::to_string(idx));
        made->moveSpeed = 100.0f;
        // The place behind the leader at (300, 300) is (250, 250), 5 away from here. Speed 100
        // over 0.1 s covers 10, so the first wait must stop on the spot without overshooting, and
        // the second finds the pet in place and idle.
        made->setPosition(255, 250);
        made->wait(0.1f);
        EXPECT_EQ(made->getPosition(), platform::Vec2(250, 250));
        EXPECT_EQ(made->getFollowTarget(), leading);
        made->wait(0.1f);
        EXPECT_EQ(made->getState(), CharacterNode::STATE_IDLE);
        made->removeCharacter();
    }

    Pet* arena = pet(101, 0, 1, CharacterNode::PLACE_ARENA);
    RecordingFighter* first = recorder(true, {700, 700}, 1000);
    // The leader holds slot 2 and the other fighter slot 1, so following the latter proves that
    // slot order outranks leadership in the arena.
    leading->setEquip(2);
    first->setEquip(1);
    arena->wait(0.1f);
    EXPECT_EQ(arena->getFollowTarget(), first);
    first->setState(CharacterNode::STATE_DIE);
    arena->wait(0.1f);
    EXPECT_EQ(arena->getFollowTarget(), leading);
    arena->removeCharacter();
}

TEST_F(PetTest, AnArenaPetWithNoFighterToFollowStopsWalkingWhereItIs) {
    Pet* arena = pet(101, 0, 1, CharacterNode::PLACE_ARENA);
    // Starting from the moving state makes the idle state below a change that wait() itself
    // brought about.
    arena->setState(CharacterNode::STATE_MOVE);
    arena->wait(0.1f);
    EXPECT_EQ(arena->getFollowTarget(), nullptr);
    EXPECT_EQ(arena->getState(), CharacterNode::STATE_IDLE);
    EXPECT_EQ(arena->getPosition(), platform::Vec2(500, 500));
    arena->removeCharacter();
}

}  // namespace
