/*
 * Builds monsters from prepared records and calls their attack, skill, wait, update and death
 * methods directly, so that a case does not depend on the battle choosing a target or a moment.
 * Each case shapes a record, makes the actor from it, sets recording fighters around it, and then
 * reads what those fighters received, or where the monster stands and in which state. Behaviour is
 * picked by record number, class type, resource id and place, so many cases pair a value that
 * triggers it with a neighbour that does not. Some cases also change the shared scene field or the
 * user singleton.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actor_kinds_field.h"
#include "battle/monster.h"
#include "battle/throw_object.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"

namespace {

// The battle, the recorders and the record makers come from the base fixture; this adds the making
// of a monster and the finding of its shot.
class MonsterTest : public ActorKindsTest {
protected:
    // Character::create returns the general type, and the cast is what proves that the record gave
    // a Monster. If it did not, the failure is recorded, the actor is not placed and null is
    // returned.
    Monster* made(InfoCharacter* record, bool mine, const platform::Vec2& at, CharacterNode::PLACE where) {
        auto* actor = dynamic_cast<Monster*>(Character::create(record, mine, where, false));
        EXPECT_NE(actor, nullptr);
        if (actor != nullptr) place(actor, mine, at);
        return actor;
    }

    // The record number matters as much as the two values set here: with class 1 and resource 1
    // alike, 105 explodes and 104 strikes. Tests finish the record before they hand it to made.
    InfoMonster* classed(int idx, int classType, int rid) {
        InfoMonster* record = monster(idx);
        record->setClassType(classType);
        record->setRid(rid);
        return record;
    }

    // Gives the first projectile among the field's children, so a test should have one shot in
    // flight at a time. Null doubles as the proof that nothing is flying.
    static ThrowObject* projectileOn(platform::Node* field) {
        for (platform::Node* child : field->getChildren()) {
            if (auto* shot = dynamic_cast<ThrowObject*>(child)) return shot;
        }
        return nullptr;
    }
};

TEST_F(MonsterTest, ShootersTakeTheirProjectileAndOffsetByResource) {
    struct Case {
        int classType;
        int rid;
        int throwType;
        platform::Vec2 offset;
    };
    // Neither value decides alone: resource 107 throws type 11 in class 3 but type 0 in class 5,
    // and 178 gives 0 in class 3 but 24 in class 5. Resource 999 shows the fallback, type 0 at
    // {13, 13}.
    const Case cases[] = {
        {3, 107, 11, {0, 48}},  {4, 111, 22, {4, 10}},  {3, 130, 14, {10, 14}}, {3, 124, 18, {4, 12}},
        {3, 125, 4, {10, 14}},  {4, 134, 21, {4, 10}},  {3, 159, 24, {4, 12}},  {3, 167, 22, {0, 15}},
        {3, 182, 6, {0, 20}},   {3, 178, 0, {13, 13}},  {5, 178, 24, {0, 25}},  {5, 107, 0, {13, 13}},
        {3, 999, 0, {13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.classType) + " resource " + std::to_string(c.rid));
        Monster* actor = made(classed(60, c.classType, c.rid), false, {500, 500}, CharacterNode::PLACE_FIELD);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getThrowType(), c.throwType);
        // The table holds unscaled offsets; the monster keeps them multiplied by its own spine
        // scale.
        EXPECT_EQ(actor->attackEffectPosition, c.offset * actor->getSpineScale());
    }
}

TEST_F(MonsterTest, AShooterFiresAtItsTargetAndTheArrivalDealsTheBasicAttack) {
    Monster* archer = made(classed(61, 3, 107), false, {300, 300}, CharacterNode::PLACE_FIELD);
    RecordingFighter* aim = recorder(true, {600, 300}, 1000);
    archer->actionTarget = aim;
    archer->attack_Hit();
    ThrowObject* shot = projectileOn(archer->getField());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getType(), 11);
    EXPECT_EQ(shot->getCaster(), archer);
    EXPECT_EQ(shot->getTarget(), aim);
    EXPECT_EQ(shot->getTag(), archer->getTagObject());
    EXPECT_EQ(shot->getLocalZOrder(), 2001);
    // Firing alone deals nothing. The hit is recorded only once the shot has been stepped across
    // the 300 units to its target.
    EXPECT_TRUE(aim->hits.empty());
    support::stepFor(3.0f);
    ASSERT_EQ(aim->hits.size(), 1u);
    EXPECT_EQ(aim->hits[0].from, archer);
    EXPECT_EQ(aim->hits[0].skill, 0);

    // Without a target nothing is thrown.
    archer->actionTarget = nullptr;
    archer->attack_Hit();
    // This also relies on the first shot having left the field on arrival, since projectileOn
    // would otherwise still find it.
    EXPECT_EQ(projectileOn(archer->getField()), nullptr);
}

TEST_F(MonsterTest, TheExploderEmptiesItselfAndHitsEveryEnemyWithinReach) {
    Monster* exploder = made(classed(105, 1, 1), false, {300, 300}, CharacterNode::PLACE_FIELD);
    exploder->setMaxHp(100);
    // The three distances from the exploder are 50, 100 and 101, which puts the reach at 100 with
    // the border included.
    RecordingFighter* close = recorder(true, {350, 300}, 1000);
    RecordingFighter* edge = recorder(true, {300, 400}, 1000);
    RecordingFighter* far = recorder(true, {401, 300}, 1000);
    // Turning this flag off does not spare a fighter from the blast: it is still expected to take
    // one hit.
    close->setCompulsionVisible(false);
    // The action target stands out of reach on purpose: the blast goes by distance, and being the
    // target earns no hit.
    exploder->actionTarget = far;
    exploder->attack_Hit();
    EXPECT_EQ(exploder->currentHP, 0);
    EXPECT_EQ(close->hits.size(), 1u);
    EXPECT_EQ(edge->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());

    // Any other close fighter strikes its target only.
    Monster* striker = made(classed(104, 1, 1), false, {300, 300}, CharacterNode::PLACE_FIELD);
    striker->setMaxHp(100);
    striker->actionTarget = far;
    striker->attack_Hit();
    // The first hit on this fighter, dealt from 101 away, so the strike itself does not measure
    // distance. The near fighter keeps the single hit it had from the blast.
    EXPECT_EQ(far->hits.size(), 1u);
    EXPECT_EQ(close->hits.size(), 1u);
    EXPECT_GT(striker->currentHP, 0);
}

TEST_F(MonsterTest, SomeRecordsEndThemselvesWhenTheirAttackEnds) {
    struct Case {
        int idx;
        bool ends;
    };
    for (const Case& c : {Case{400, true}, Case{430, true}, Case{460, true}, Case{401, false}, Case{470, false}}) {
        SCOPED_TRACE(c.idx);
        Monster* actor = made(classed(c.idx, 2, 1), false, {500, 500}, CharacterNode::PLACE_FIELD);
        actor->attack_End();
        EXPECT_EQ(actor->getState() == CharacterNode::STATE_DIE, c.ends);
        if (c.ends) { EXPECT_EQ(actor->getLocalZOrder(), 0); }
    }
    // One death for each of 400, 430 and 460: a monster that ends itself is reported to the battle
    // like any other.
    EXPECT_EQ(battle->enemyDeaths.size(), 3u);
}

TEST_F(MonsterTest, TheLabFlagBringsAMonsterBackATenthOfASecondAfterDeathAtItsDefaultPosition) {
    Monster* flagged = made(classed(70, 1, 1), false, {500, 500}, CharacterNode::PLACE_FIELD);
    Monster* plain = made(classed(71, 1, 1), false, {500, 500}, CharacterNode::PLACE_FIELD);
    for (Monster* actor : {flagged, plain}) {
        actor->setDefaultPosition({200, 200});
        actor->setPosition(600, 600);
    }
    flagged->setIsRespawnNow(true);
    flagged->die(nullptr);
    plain->die(nullptr);
    EXPECT_EQ(flagged->getState(), CharacterNode::STATE_RESPAWN);
    EXPECT_FLOAT_EQ(flagged->getRespawnTime(), 0.1f);
    EXPECT_EQ(plain->getState(), CharacterNode::STATE_DIE);
    // Both deaths count, so the battle hears of the flagged monster's death even though it goes to
    // the respawn state instead of the dead one.
    EXPECT_EQ(battle->enemyDeaths.size(), 2u);

    // The two updates lie on either side of the 0.1 delay: 0.05 is too little, and 0.05 + 0.06 =
    // 0.11 is past it.
    flagged->update(0.05f);
    EXPECT_EQ(flagged->getState(), CharacterNode::STATE_RESPAWN);
    flagged->update(0.06f);
    EXPECT_EQ(flagged->getState(), CharacterNode::STATE_IDLE);
    EXPECT_EQ(flagged->getPosition(), platform::Vec2(200, 200));
    EXPECT_EQ(plain->getPosition(), platform::Vec2(600, 600));
}

TEST_F(MonsterTest, SkillHitsFollowTheClassAndTheRange) {
    struct Case {
        const char* name;
        int classType;
        float range;
        bool targetSkill;
        // Who receives: the near ally, the hurt ally, the action target, the near enemy.
        int nearAllyHeals;
        int hurtAllyHeals;
        int targetHits;
        int nearEnemyHits;
        platform::Vec2 marker;
    };
    const platform::Vec2 self(300, 300);
    const platform::Vec2 aimAt(500, 300);
    // With a range of 150, the near ally and near enemy are 50 from the caster and the target is
    // 200 away. A marker on the caster therefore takes in the near enemy but not the target.
    // Centred on the target it does the reverse, the near enemy being about 206 from there. The
    // hurt ally, some 850 away, can only be healed by a choice that ignores distance.
    const Case cases[] = {
        {"a healer with range heals every ally in it", 5, 150, false, 1, 0, 0, 0, self},
        {"a healer without range heals the most hurt ally", 5, 0, false, 0, 1, 0, 0, {}},
        {"a fighter without range hits its target", 1, 0, false, 0, 0, 1, 0, {}},
        // The enemies are those within the marker.
        {"a target skill centres its marker on the target", 1, 150, true, 0, 0, 1, 0, aimAt},
        {"any other skill centres it on the monster", 1, 150, false, 0, 0, 0, 1, self},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Monster* caster = made(skilledMonster(80, c.classType, c.range, c.targetSkill), false, self,
                               CharacterNode::PLACE_FIELD);
        caster->setMaxHp(1000);
        RecordingFighter* nearAlly = recorder(false, {350, 300}, 1000);
        RecordingFighter* hurtAlly = recorder(false, {900, 900}, 1000);
        hurtAlly->currentHP = 10;
        RecordingFighter* aim = recorder(true, aimAt, 1000);
        RecordingFighter* nearEnemy = recorder(true, {300, 350}, 1000);
        caster->actionTarget = aim;
        caster->skill1_Hit(1);
        EXPECT_EQ(nearAlly->heals.size(), static_cast<std::size_t>(c.nearAllyHeals));
        EXPECT_EQ(hurtAlly->heals.size(), static_cast<std::size_t>(c.hurtAllyHeals));
        EXPECT_EQ(aim->hits.size(), static_cast<std::size_t>(c.targetHits));
        EXPECT_EQ(nearEnemy->hits.size(), static_cast<std::size_t>(c.nearEnemyHits));
        if (c.range > 0.0f) {
            ASSERT_NE(caster->skillRangeMarker[0], nullptr);
            EXPECT_EQ(caster->skillRangeMarker[0]->getPosition(), c.marker);
        }
        // A slot without a skill does nothing.
        caster->skill2_Hit(1);
        EXPECT_EQ(nearEnemy->hits.size(), static_cast<std::size_t>(c.nearEnemyHits));
        EXPECT_EQ(hurtAlly->heals.size(), static_cast<std::size_t>(c.hurtAllyHeals));
        // Every case puts its fighters at the same points, so one left over, above all an ally at
        // 10 health, could draw the next case's heal.
        clearSides();
    }
}

TEST_F(MonsterTest, AWildMonsterWandersToAPointAndRestsTwoSecondsThere) {
    Monster* wild = made(classed(90, 1, 1), false, {500, 500}, CharacterNode::PLACE_FIELD);
    wild->moveSpeed = 100.0f;
    // Below zero the monster is walking to confusePoint; above zero the value is the rest still to
    // run.
    wild->confuseTime = -1.0f;
    wild->confusePoint = {505, 500};
    // At a fifth of speed 100, a tenth of a second covers only 2 units, yet the gap of 5 is closed
    // in one call: a point this near is taken at once. The rest starts with the call after that.
    wild->wait(0.1f);
    EXPECT_EQ(wild->getPosition(), platform::Vec2(505, 500));
    wild->wait(0.1f);
    EXPECT_FLOAT_EQ(wild->confuseTime, 2.0f);
    EXPECT_EQ(wild->getState(), CharacterNode::STATE_IDLE);

    // Resting: no step, then a new point on the field once the rest is over.
    for (int frame = 0; frame < 20; ++frame) wild->wait(0.1f);
    EXPECT_EQ(wild->getPosition(), platform::Vec2(505, 500));
    wild->wait(0.1f);
    EXPECT_LT(wild->confuseTime, 0.0f);
    EXPECT_NE(wild->confusePoint, platform::Vec2(505, 500));
    EXPECT_GE(wild->confusePoint.x, 0.0f);
    EXPECT_LE(wild->confusePoint.x, 1000.0f);

    // A far point is walked to at a fifth of the speed.
    wild->setPosition(505, 500);
    wild->confuseTime = -1.0f;
    wild->confusePoint = {505, 900};
    wild->wait(1.0f);
    EXPECT_NEAR(wild->getPositionY(), 520.0f, 0.01f);
}

TEST_F(MonsterTest, ATamedMonsterInTheParkWalksItsLaneToItsWholeEnd) {
    GameScene::getInstance()->getField()->setContentSize(platform::Size(2000.0f, 1000.0f));
    struct Case {
        bool mine;
        float x;
        bool walks;
    };
    // The lanes end near 1350 for the player's side and near 100 for the other. At 100.5 the
    // monster already stands still, because only the whole part of its position counts.
    for (const Case& c : {Case{true, 1350.9f, false}, Case{true, 1349.9f, true}, Case{false, 100.5f, false},
                          Case{false, 300.0f, true}}) {
        SCOPED_TRACE(c.x);
        InfoMonster* record = classed(91, 1, 1);
        record->setIsZuvuvor(true);
        // Tamed monsters walk the park at its own speed.
        record->setParkMoveSpeed(100);
        Monster* tamed = made(record, c.mine, {c.x, 500}, CharacterNode::PLACE_MONPARK);
        tamed->wait(0.1f);
        EXPECT_EQ(tamed->getPositionX() != c.x, c.walks);
        EXPECT_FLOAT_EQ(tamed->getPositionY(), 500.0f);
        // A fifth of the park speed 100 over 0.1 seconds is 2 units. The step is a full one even
        // from 1349.9, not cut short at the end of the lane.
        if (c.walks) { EXPECT_NEAR(std::abs(tamed->getPositionX() - c.x), 2.0f, 0.01f); }
    }
}

TEST_F(MonsterTest, ATamedMonsterInTheZuvuvorDungeonWaitsHalfASecondBeforeFollowingTheLeader) {
    UserInfo::getInstance().setLocalLeaderEquip(1);
    RecordingFighter* leading = recorder(true, {300, 300}, 1000);
    leading->setLeader(true);
    InfoMonster* record = classed(92, 1, 1);
    record->setIsZuvuvor(true);
    Monster* tamed = made(record, true, {225, 300}, CharacterNode::PLACE_ZUVUVOR);
    tamed->setEquip(2);
    tamed->moveSpeed = 100.0f;
    EXPECT_EQ(tamed->getFollowTarget(), leading);
    // Slot 2 stands 75 left of the leader: it is there.
    tamed->wait(0.1f);
    EXPECT_FLOAT_EQ(tamed->getFollowDelay(), 0.5f);
    leading->setPosition(600, 300);
    // Four frames and the 0.15 after them make 0.55, just past the delay, and still there is no
    // step: the call that uses up the delay does not walk, the next one does.
    for (int frame = 0; frame < 4; ++frame) tamed->wait(0.1f);
    tamed->wait(0.15f);
    EXPECT_EQ(tamed->getPosition(), platform::Vec2(225, 300));
    tamed->wait(0.1f);
    EXPECT_GT(tamed->getPositionX(), 225.0f);
    // The user singleton outlives the case, so the leader slot is put back. The checks above are
    // all EXPECT, which lets a failing case still get here.
    UserInfo::getInstance().setLocalLeaderEquip(0);
}

TEST_F(MonsterTest, ATamedMonsterElsewhereFollowsTheLeaderAndInTheArenaTheFirstFighterBySlot) {
    RecordingFighter* leading = recorder(true, {300, 300}, 1000);
    leading->setLeader(true);
    InfoMonster* record = classed(93, 1, 1);
    record->setIsZuvuvor(true);
    Monster* tamed = made(record, true, {420, 180}, CharacterNode::PLACE_FIELD);
    tamed->setEquip(8);
    tamed->wait(0.1f);
    EXPECT_EQ(tamed->getFollowTarget(), leading);
    EXPECT_EQ(tamed->getState(), CharacterNode::STATE_IDLE);

    Monster* arena = made(record, true, {500, 500}, CharacterNode::PLACE_ARENA);
    arena->setEquip(9);
    RecordingFighter* second = recorder(true, {700, 700}, 1000);
    leading->setEquip(3);
    second->setEquip(1);
    // Cleared so that the next wait has to choose. Slot 1 then wins over slot 3, although the
    // fighter in slot 3 is the one marked as leader.
    arena->setFollowTarget(nullptr);
    arena->wait(0.1f);
    EXPECT_EQ(arena->getFollowTarget(), second);
    second->setState(CharacterNode::STATE_DIE);
    arena->wait(0.1f);
    EXPECT_NE(arena->getFollowTarget(), second);
    // Which fighter takes over is left open; it only has to be one that can still act.
    EXPECT_TRUE(CharacterNode::isActingState(arena->getFollowTarget()->getState()));
}

}  // namespace
