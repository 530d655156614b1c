/*
 * Wears down and breaks eggs, carrots, buildings and the stone statue with hits of an exact size,
 * then checks the stage, the animation and the replacement that follow; it also covers NPC
 * fighters and how actors release their records. The usual path is object(), which makes an actor
 * of known HP with no effects on it, then strike(), then reads of its state and skeletons. Where
 * an animation has to run, support::stepFor() moves time on between the two. Stages follow the
 * share of HP left, so with 1000 HP a strike of 100 is 10 %.
 */
#include <gtest/gtest.h>

#include <string>

#include "actor_kinds_field.h"
#include "battle/effect_skill.h"
#include "battle/field_objects.h"
#include "battle/hp_bar.h"
#include "battle/npc_fighters.h"
#include "battle/throw_object.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "support/frame_stepper.h"

namespace {

class FieldObjectsTest : public ActorKindsTest {
protected:
    // The base set-up runs before any actor is made or placed. The fighter's x of 600 is the
    // reference for the shake test: objects at 300 stand to its left, the one at 800 to its right.
    void SetUp() override {
        ActorKindsTest::SetUp();
        attacker = FixedFighter::make(hero(101), true, CharacterNode::PLACE_EGG);
        place(attacker, true, {600, 300});
        attacker->pauseCharacter();
    }

    // GameScene is a singleton, so a test-field switch left on would carry over into the next test
    // and change how its eggs and carrots start.
    void TearDown() override {
        GameScene* scene = GameScene::getInstance();
        scene->setDamageTestField(false);
        scene->setDamageTestFieldFrozen(false);
        scene->setDamageTestFieldBleeding(false);
        ActorKindsTest::TearDown();
    }

    // An object of the kind on the enemy side, with `hp` HP and none of the holds it starts with.
    template <typename Kind>
    Kind* object(E_CHARACTER_TYPE type, CharacterNode::PLACE where, std::int64_t hp, const platform::Vec2& at = {300, 300}) {
        InfoMonster* record = ownedRecord(type, 40);
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 2000);
        // The factory picks the class from the record, so the cast also checks that `type` and
        // `Kind` belong together.
        auto* made = dynamic_cast<Kind*>(Character::create(record, false, where, false));
        EXPECT_NE(made, nullptr);
        place(made, false, at);
        // A frozen object does not shake, so a hold left on here would change what the strike
        // tests see.
        made->clearEffectSkill();
        // Callers count the current HP down from this value as well: 1000 less a strike of 100
        // must read 900.
        made->setMaxHp(hp);
        return made;
    }

    // A hit of exactly that much (a returned hit skips defence and critical rolls).
    void strike(Character* target, double damage) { target->hit(attacker, -255, damage, false, false, false); }

    // Gives the name on the main animation track, or an empty string when there is no skeleton or
    // nothing plays, so a missing animation shows up as a failed comparison instead of a null
    // access.
    static std::string playing(platform::SkeletonAnimation* skeleton) {
        platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(CharacterNode::kAnimationTrack) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }

    FixedFighter* attacker = nullptr;
};

// The stage comes from the HP left, not from the number of hits. Of 1000 HP, 900 left is stage 0,
// 500 is stage 3, 450 is still stage 3 and 200 is stage 5, so stages 1, 2 and 4 are passed over
// here.
TEST_F(FieldObjectsTest, AnEggCracksByItsHpAndSkipsStagesItJumpsOver) {
    Egg* egg = object<Egg>(E_CHARACTER_TYPE::EGG, CharacterNode::PLACE_EGG, 1000);
    ASSERT_NE(egg->crackSprite, nullptr);
    EXPECT_FALSE(egg->crackSprite->isVisible());
    strike(egg, 100);
    EXPECT_EQ(egg->getCrackStage(), 0);
    EXPECT_FALSE(egg->crackSprite->isVisible());

    strike(egg, 400);
    EXPECT_EQ(egg->getCrackStage(), 3);
    EXPECT_TRUE(egg->crackSprite->isVisible());
    // The width tells which crack picture is up: 33 at stage 3 and 35 at stage 5.
    EXPECT_EQ(egg->crackSprite->getContentSize().width, 33.0f);
    EXPECT_EQ(playing(egg->damageSpine), "damege");
    EXPECT_TRUE(egg->damageSpine->isVisible());
    // The damage skeleton has to be hidden again before the next strike; otherwise its staying
    // hidden at an unchanged stage would prove nothing.
    support::stepFor(0.6f);
    EXPECT_FALSE(egg->damageSpine->isVisible());

    // 45 % is still stage 3: nothing plays.
    strike(egg, 50);
    EXPECT_EQ(egg->getCrackStage(), 3);
    EXPECT_FALSE(egg->damageSpine->isVisible());
    strike(egg, 250);
    EXPECT_EQ(egg->getCrackStage(), 5);
    EXPECT_EQ(egg->crackSprite->getContentSize().width, 35.0f);
}

TEST_F(FieldObjectsTest, AnAttackedObjectShakesAwayFromItsAttackerUnlessFrozen) {
    struct Case {
        const char* name;
        float x;
        bool frozen;
        // Offset of the body from its rest position 0.1 s after the strike. It points away from
        // the striking fighter at x 600: -10 for an egg at 300, +10 for one at 800, and 0 when
        // frozen.
        float firstX;
    };
    for (const Case& c : {Case{"left of the attacker", 300, false, -10}, Case{"right of it", 800, false, 10},
                          Case{"frozen", 300, true, 0}}) {
        SCOPED_TRACE(c.name);
        Egg* egg = object<Egg>(E_CHARACTER_TYPE::EGG, CharacterNode::PLACE_EGG, 1000, {c.x, 300});
        // The freeze has to be on before the strike, because it is the strike that would start the
        // shake.
        if (c.frozen) egg->addEffectSkill(egg, EFFECT_FROZEN, 10.0f, 0.0, true);
        // Half the HP is gone in each case, so stage 3 is expected for the frozen egg too:
        // freezing holds back the movement, not the cracking.
        strike(egg, 500);
        EXPECT_EQ(egg->getCrackStage(), 3);
        support::stepFor(0.1f);
        EXPECT_NEAR(egg->body->getPositionX(), egg->restPosition.x + c.firstX, 0.01f);
        // By 0.4 s after the strike the body must be back at rest, or repeated hits would make the
        // object drift.
        support::stepFor(0.3f);
        EXPECT_NEAR(egg->body->getPositionX(), egg->restPosition.x, 0.01f);
        egg->setState(CharacterNode::STATE_DIE);
    }

    // A building shakes by the same rule. It stands at the default x of 300, left of the fighter,
    // hence -10.
    Building* building = object<Building>(E_CHARACTER_TYPE::BUILDING, CharacterNode::PLACE_DEFENSE, 1000);
    strike(building, 100);
    EXPECT_EQ(building->currentHP, 900);
    support::stepFor(0.1f);
    EXPECT_NEAR(building->body->getPositionX(), building->restPosition.x - 10.0f, 0.01f);
}

// After 700 of 1000 damage, 300 HP is left, so a blow of 800 breaks the egg with 500 to spare. The
// same object carries on as an egg ten levels higher and starts with those 500 already taken off.
TEST_F(FieldObjectsTest, ABrokenEggComesBackTenLevelsUpAndTakesWhatIsLeftOfTheBlow) {
    Egg* egg = object<Egg>(E_CHARACTER_TYPE::EGG, CharacterNode::PLACE_EGG, 1000);
    strike(egg, 700);
    ASSERT_EQ(egg->getCrackStage(), 4);
    // Read before the breaking blow, since the level seen through getInfo() goes up with it.
    const int level = egg->getInfo()->getLevel();
    strike(egg, 800);
    EXPECT_EQ(egg->getInfo()->getLevel(), level + 10);
    EXPECT_TRUE(CharacterNode::isActingState(egg->getState()));
    // The new egg must have more than the 500 carried over, or the subtraction below would
    // describe an egg that is broken again.
    ASSERT_GT(egg->getMaxHP(), 500);
    EXPECT_EQ(egg->currentHP, egg->getMaxHP() - 500);
    EXPECT_TRUE(egg->explodeSpine->isVisible());
    EXPECT_EQ(playing(egg->explodeSpine), "explode");
    EXPECT_EQ(egg->getCrackStage(), 0);
    EXPECT_FALSE(egg->crackSprite->isVisible());
}

// In the dungeon, startCharacter() puts exactly one of four holds on an egg. On the test field the
// holds come from the scene's switches instead, and HP and level are replaced.
TEST_F(FieldObjectsTest, EggsAndCarrotsStartHeldInTheDungeonAndAsDummiesOnTheTestField) {
    const E_CHARACTER_EFFECT holds[] = {EFFECT_FROZEN, EFFECT_STUN, EFFECT_FETTER, EFFECT_BLEEDING};
    for (int round = 0; round < 4; ++round) {
        Egg* egg = object<Egg>(E_CHARACTER_TYPE::EGG, CharacterNode::PLACE_EGG, 1000);
        egg->startCharacter();
        int held = 0;
        // Which hold it gets is left open, so the test counts them; object() has cleared earlier
        // effects, so the one found was put on by startCharacter().
        for (E_CHARACTER_EFFECT hold : holds) held += egg->isEffectSkill(hold) ? 1 : 0;
        EXPECT_EQ(held, 1);
        egg->setState(CharacterNode::STATE_DIE);
    }

    GameScene* scene = GameScene::getInstance();
    // The switches and the level are set before the carrot is made and started, because starting
    // it is what applies them.
    scene->setDamageTestField(true);
    scene->setDamageTestFieldLevel(37);
    scene->setDamageTestFieldFrozen(true);
    scene->setDamageTestFieldBleeding(true);
    Carrot* dummy = object<Carrot>(E_CHARACTER_TYPE::CARROT, CharacterNode::PLACE_FIELD, 1000);
    dummy->startCharacter();
    // The dummy's HP replaces the 1000 given by object(); 2,000,000,000 still fits a signed 32-bit
    // integer, whose limit is 2,147,483,647.
    EXPECT_EQ(dummy->currentHP, 2000000000);
    EXPECT_EQ(dummy->getMaxHP(), 2000000000);
    EXPECT_EQ(dummy->getInfo()->getLevel(), 37);
    EXPECT_TRUE(dummy->isEffectSkill(EFFECT_FROZEN));
    EXPECT_TRUE(dummy->isEffectSkill(EFFECT_BLEEDING));
    // Just the two switched-on effects may be present: the single hold of the dungeon start is not
    // added on top.
    EXPECT_FALSE(dummy->isEffectSkill(EFFECT_STUN));
    EXPECT_FALSE(dummy->isEffectSkill(EFFECT_FETTER));
}

// The idle animation follows the HP left of 1000: 900 keeps idle1, 600 and 550 give stage 3 with
// idle3, and 100 gives stage 6 with idle6. Breaking it raises the level by ten and returns it to
// stage 0 and idle1.
TEST_F(FieldObjectsTest, ACarrotWiltsThroughItsIdlesAndComesBackFresh) {
    Carrot* carrot = object<Carrot>(E_CHARACTER_TYPE::CARROT, CharacterNode::PLACE_CARROT, 1000);
    struct Step {
        double damage;
        int stage;
        const char* idle;
    };
    for (const Step& step : {Step{100, 0, "idle1"}, Step{300, 3, "idle3"}, Step{50, 3, "idle3"}, Step{450, 6, "idle6"}}) {
        SCOPED_TRACE(step.idle);
        strike(carrot, step.damage);
        EXPECT_EQ(carrot->getDamageStage(), step.stage);
        EXPECT_EQ(carrot->aniIdle, step.idle);
        // At stage 0 just the stored idle name is compared; from stage 3 on the skeleton must
        // really be playing it.
        if (step.stage > 0) { EXPECT_EQ(playing(carrot->spine), step.idle); }
    }
    EXPECT_EQ(playing(carrot->hitSpine), "hit");
    const int level = carrot->getInfo()->getLevel();
    strike(carrot, 1000);
    EXPECT_EQ(carrot->getInfo()->getLevel(), level + 10);
    EXPECT_EQ(carrot->aniIdle, "idle1");
    EXPECT_EQ(carrot->getDamageStage(), 0);
    EXPECT_EQ(playing(carrot->explodeSpine), "explode");
    EXPECT_TRUE(CharacterNode::isActingState(carrot->getState()));

    // The new carrot wilts from its fresh idle, even straight to the stage the old one died at.
    strike(carrot, static_cast<double>(carrot->currentHP) - static_cast<double>(carrot->getMaxHP()) * 0.1);
    // The strike takes the current HP less a tenth of the maximum, so about 10 % is left however
    // much damage was carried over. The old carrot was at stage 6 with the same share, so a stage
    // remembered from it would keep idle6 from starting.
    EXPECT_EQ(carrot->getDamageStage(), 6);
    EXPECT_EQ(carrot->aniIdle, "idle6");
    EXPECT_EQ(playing(carrot->spine), "idle6");
}

// The HP left picks the animation: 900 of 1000 keeps the idle, 750 plays damage 1, 450 damage 2
// and 200 damage 3.
TEST_F(FieldObjectsTest, TheStoneShowsItsDamageStagesAndIsRebuiltWhenBroken) {
    StoneBormic* stone = object<StoneBormic>(E_CHARACTER_TYPE::STONE_STATUE, CharacterNode::PLACE_DEFENSE, 1000);
    ASSERT_NE(stone->stoneSpine, nullptr);
    // The body is hidden because the statue is drawn by its own skeleton.
    EXPECT_FALSE(stone->body->isVisible());
    EXPECT_EQ(playing(stone->stoneSpine), "idle_stonebormic");
    struct Step {
        double damage;
        const char* animation;
    };
    for (const Step& step : {Step{100, "idle_stonebormic"}, Step{150, "damage_stonebormic_1"},
                             Step{300, "damage_stonebormic_2"}, Step{250, "damage_stonebormic_3"}}) {
        strike(stone, step.damage);
        EXPECT_EQ(playing(stone->stoneSpine), step.animation);
    }
    const int level = stone->getInfo()->getLevel();
    // The blow exceeds the 200 HP left by 800, yet the statue returns at the same level with full
    // HP: unlike an egg, it neither gains levels nor carries the rest over.
    strike(stone, 1000);
    EXPECT_EQ(stone->getInfo()->getLevel(), level);
    EXPECT_TRUE(CharacterNode::isActingState(stone->getState()));
    EXPECT_EQ(playing(stone->stoneSpine), "death_stonebormic");
    EXPECT_EQ(stone->currentHP, stone->getMaxHP());
}

// Class type 4 makes an NpcArcher and 1 an NpcDealer. Both are hit for 5000 against 300 HP, once
// as a plain hit and once as a returned one, and neither may leave damage, aggro or a change of
// state behind.
TEST_F(FieldObjectsTest, NpcFightersIgnoreEveryHit) {
    for (int classType : {4, 1}) {
        SCOPED_TRACE(classType);
        InfoMonster* record = ownedRecord(E_CHARACTER_TYPE::NPC, 45);
        record->setClassType(classType);
        Character* npc = Character::create(record, true, CharacterNode::PLACE_DUNGEON, false);
        ASSERT_NE(npc, nullptr);
        EXPECT_STREQ(npc->getTypeName(), classType == 4 ? "NpcArcher" : "NpcDealer");
        place(npc, true, {200, 200});
        npc->setMaxHp(300);
        npc->hit(attacker, 0, 5000, false, false, true);
        npc->hit(attacker, -255, 5000, false, false, true);
        EXPECT_EQ(npc->currentHP, 300);
        EXPECT_DOUBLE_EQ(npc->recvDamage, 0);
        EXPECT_TRUE(npc->aggroList.empty());
        EXPECT_TRUE(CharacterNode::isActingState(npc->getState()));
    }
}

TEST_F(FieldObjectsTest, NpcFightersStrikeTheirActionTargetTheArcherByAnArrow) {
    for (int classType : {4, 1}) {
        SCOPED_TRACE(classType);
        InfoMonster* record = ownedRecord(E_CHARACTER_TYPE::NPC, 47);
        record->setClassType(classType);
        Character* npc = place(Character::create(record, true, CharacterNode::PLACE_DUNGEON, false), true, {200, 200});
        ASSERT_NE(npc, nullptr);
        // The fighter is paused, so the strike that gets counted is the one from the direct
        // attack_Hit() call below.
        npc->pauseCharacter();
        RecordingFighter* aim = recorder(false, {500, 200}, 1000);
        npc->actionTarget = aim;
        npc->attack_Hit();
        // The archer goes first, so the dealer's round, which expects no ThrowObject on the field,
        // also needs the first round's arrow to be gone by then.
        ThrowObject* shot = nullptr;
        for (platform::Node* child : npc->getField()->getChildren()) {
            if (auto* one = dynamic_cast<ThrowObject*>(child)) shot = one;
        }
        if (classType == 4) {
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->getType(), ThrowObject::TYPE_ARROW);
            EXPECT_EQ(shot->getCaster(), npc);
            EXPECT_EQ(shot->getTarget(), aim);
            // Compared before time moves on, while the arrow is still at its starting point.
            EXPECT_EQ(shot->getPosition(), npc->getAttackEffectPosition());
            EXPECT_EQ(shot->getTag(), npc->getTagObject());
            EXPECT_EQ(shot->getLocalZOrder(), 2001);
            // Firing alone does no harm; the hit has to come from the arrow's arrival within the 3
            // s that follow.
            EXPECT_TRUE(aim->hits.empty());
            support::stepFor(3.0f);
        } else {
            EXPECT_EQ(shot, nullptr);
        }
        // Both ways of striking must end in a single plain hit (skill 0) credited to the NPC, not
        // to the arrow.
        ASSERT_EQ(aim->hits.size(), 1u);
        EXPECT_EQ(aim->hits[0].from, npc);
        EXPECT_EQ(aim->hits[0].skill, 0);
        clearSides();
    }
}

// Each listed kind takes one reference to its record when created and gives it back in
// removeCharacter(). A second removal must not release again, as that would take away a reference
// held by someone else.
TEST_F(FieldObjectsTest, TheOwningKindsLetGoOfTheirRecordOnceWhenRemoved) {
    struct Case {
        E_CHARACTER_TYPE type;
        int classType;
    };
    for (const Case& c : {Case{E_CHARACTER_TYPE::EGG, 1}, Case{E_CHARACTER_TYPE::CARROT, 1},
                          Case{E_CHARACTER_TYPE::BUILDING, 1}, Case{E_CHARACTER_TYPE::STONE_STATUE, 1},
                          Case{E_CHARACTER_TYPE::NPC, 3}, Case{E_CHARACTER_TYPE::NPC, 2},
                          Case{E_CHARACTER_TYPE::SUMMON, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        InfoMonster* record = ownedRecord(c.type, 46);
        record->setClassType(c.classType);
        // The record already has references of its own, so the test compares against this count
        // rather than a fixed number.
        const unsigned held = record->getReferenceCount();
        Character* actor = Character::create(record, false, CharacterNode::PLACE_DUNGEON, false);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(record->getReferenceCount(), held + 1);
        // Keeps the actor alive through its removal, so that it can still be asked for its record
        // and be removed a second time.
        const platform::RefPtr<Character> keep(actor);
        actor->removeCharacter();
        EXPECT_EQ(record->getReferenceCount(), held);
        EXPECT_EQ(actor->getInfo(), nullptr);
        actor->removeCharacter();
        EXPECT_EQ(record->getReferenceCount(), held);
    }
}

}  // namespace
