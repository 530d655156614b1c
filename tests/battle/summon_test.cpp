/*
 * Exercises summons, the helpers a hero brings into battle, against the hero that owns them:
 * damage, healing, skin, attack interval, following, removal and the arena reset. The fixture
 * places one hero at (300, 300), and a helper builds each summon from its own record and ties it
 * to whichever hero the owner field names at that moment. A summon reads its owner's values when
 * it acts, so the tests change the owner first and then look at what the summon does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actor_kinds_field.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/summon.h"
#include "platform/core/autorelease_pool.h"
#include "scene/game_scene.h"

namespace {

class SummonTest : public ActorKindsTest {
protected:
    void SetUp() override {
        ActorKindsTest::SetUp();
        owner = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        place(owner, true, {300, 300});
        owner->setMaxHp(1000);
    }

    // A summon of the owner, made as its hero makes it: the record is its own, it shares the
    // owner's lists and stands on its field, and the owner holds it.
    Summon* summon(int idx, float ratio) {
        InfoMonster* record = ownedRecord(E_CHARACTER_TYPE::SUMMON, idx);
        // The index and ratio go into the record before the summon is created from it, so the new
        // actor starts out with its final record.
        record->setRid(idx);
        record->setSummonRate(ratio);
        // The factory returns the general type, so the cast also proves that a SUMMON record
        // yields a Summon.
        auto* made = dynamic_cast<Summon*>(Character::create(record, true, CharacterNode::PLACE_FIELD, false));
        EXPECT_NE(made, nullptr);
        made->myTeam = owner->myTeam;
        made->myPetTeam = owner->myPetTeam;
        made->myZuvuvorTeam = owner->myZuvuvorTeam;
        made->enemyTeam = owner->enemyTeam;
        owner->getField()->addChild(made);
        made->summonOwner = owner;
        made->setFollowTarget(owner);
        owner->summons.pushBack(made);
        made->setPosition(350, 350);
        // Started last, once its lists, field, owner, follow target and position are all in place.
        made->startCharacter();
        return made;
    }

    // The helper reads this field on each call, so pointing it at another hero for a moment binds
    // a summon to that one.
    FixedFighter* owner = nullptr;
};

// The owner's damage loses its fraction before it is scaled: 1000.7 becomes 1000, times 1.5 is
// 1500, and a magic-up of 0.2 makes it 1800. Scaling first would give 1501.05, which the tolerance
// of 0.001 rejects.
TEST_F(SummonTest, TheFighterDealsItsOwnersDamageTimesItsRatioAndItsMagicBonus) {
    struct Case {
        const char* name;
        double ownerDamage;
        float ratio;
        float magicUp;
        double dealt;
    };
    const Case cases[] = {
        {"whole units of the owner's damage, scaled", 1000.7, 1.5f, 0.0f, 1500},
        {"with a magic-up of 0.2", 1000.7, 1.5f, 0.2f, 1800},
        {"a ratio of one", 250.9, 1.0f, 0.0f, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->abilities[0] = c.ownerDamage;
        Summon* fighter = summon(Summon::kFighterIndex, c.ratio);
        RecordingFighter* aim = recorder(false, {400, 300}, 5000);
        if (c.magicUp > 0.0f) { ASSERT_NE(fighter->addEffectSkill(owner, EFFECT_MAGIC_UP, 10.0f, c.magicUp, true), nullptr); }
        fighter->actionTarget = aim;
        fighter->attack_Hit();
        ASSERT_EQ(aim->hits.size(), 1u);
        EXPECT_EQ(aim->hits[0].from, fighter);
        EXPECT_NEAR(aim->hits[0].amount, c.dealt, 0.001);
        aim->setState(CharacterNode::STATE_DIE);
    }
}

// Only the owner is reset here, so the summon's skin can change only through the owner's reset.
TEST_F(SummonTest, AResetOwnerDressesItsSummonInItsOwnSkin) {
    Summon* fighter = summon(Summon::kFighterIndex, 1.0f);
    owner->resetCharacter();
    // The owner is a hero in its basic skin; the summon's own record would wear "default".
    EXPECT_EQ(owner->getSaveSkinName(), "basic");
    EXPECT_EQ(fighter->getSaveSkinName(), "basic");
}

TEST_F(SummonTest, EveryOtherSummonHealsTheMostHurtFighterFromAnyDistance) {
    owner->abilities[0] = 200;
    for (int idx : {1002, 1500}) {
        SCOPED_TRACE(idx);
        Summon* healer = summon(idx, 1.0f);
        // The badly hurt fighter, at 10% of its HP, stands about 850 points from the healer, while
        // the one at 90% is close by. A choice by distance would pick the wrong one.
        RecordingFighter* hurt = recorder(true, {950, 950}, 1000);
        RecordingFighter* scratched = recorder(true, {310, 300}, 1000);
        hurt->currentHP = 100;
        scratched->currentHP = 900;
        EXPECT_TRUE(healer->isTarget());
        EXPECT_EQ(healer->getTarget(), hurt);
        EXPECT_TRUE(healer->isAttackEnable());
        healer->actionTarget = hurt;
        healer->attack_Hit();
        ASSERT_EQ(hurt->heals.size(), 1u);
        EXPECT_DOUBLE_EQ(hurt->heals[0].amount, 200);
        EXPECT_TRUE(hurt->hits.empty());

        // With everyone whole there is no one to heal.
        hurt->currentHP = 1000;
        scratched->currentHP = 1000;
        owner->currentHP = 1000;
        healer->currentHP = healer->getMaxHP();
        EXPECT_FALSE(healer->isTarget());
        EXPECT_EQ(healer->getTarget(), nullptr);
        // The wounded pair must not stay alive for the next index, whose healer has to choose
        // between its own two fighters.
        for (Character* actor : battle->myTeamList())
            if (actor != owner) actor->setState(CharacterNode::STATE_DIE);
        owner->removeAllSummons();
    }
}

TEST_F(SummonTest, ASummonAttacksAtItsOwnersIntervalAndFollowsItsOwner) {
    Summon* made = summon(Summon::kFighterIndex, 1.0f);
    owner->attackSpeed = 2.0f;
    EXPECT_FLOAT_EQ(made->getAttkSpeed(), owner->getAttkSpeed());
    // The second comparison comes after the owner is sped up, so an interval copied when the
    // summon was made would fail it.
    owner->addEffectSkill(owner, EFFECT_ATTACK_SPEED_UP, 10.0f, 0.5, true);
    EXPECT_FLOAT_EQ(made->getAttkSpeed(), owner->getAttkSpeed());

    made->moveSpeed = 100.0f;
    // One step of 0.1 s at speed 100 covers 10 points but only 5 are left, so the summon has to
    // stop at (350, 350) and not run on to 355.
    made->setPosition(345, 350);
    made->wait(0.1f);
    EXPECT_EQ(made->getPosition(), platform::Vec2(350, 350));
    made->setFollowTarget(nullptr);
    made->setPosition(200, 200);
    made->wait(0.1f);
    EXPECT_EQ(made->getPosition(), platform::Vec2(200, 200));
}

TEST_F(SummonTest, RemovingAllSummonsTellsTheBattleOnlyForASupporterAndReleasesEachRecord) {
    for (bool asSupporter : {false, true}) {
        SCOPED_TRACE(asSupporter);
        Summon* first = summon(Summon::kFighterIndex, 1.0f);
        Summon* second = summon(1002, 1.0f);
        InfoCharacter* firstRecord = first->getInfo();
        const unsigned before = firstRecord->getReferenceCount();
        std::vector<Character*> told;
        owner->supporter = asSupporter;
        owner->setRemoveSupporterSummonCallback([&told](Character* gone) { told.push_back(gone); });
        // Holds the first summon past its removal so that its parent and record can still be read.
        // The second has no such hold, so only its address is compared.
        const platform::RefPtr<Character> keepFirst(first);
        owner->removeAllSummons();
        EXPECT_TRUE(owner->summons.empty());
        EXPECT_EQ(first->getParent(), nullptr);
        EXPECT_EQ(first->getInfo(), nullptr);
        EXPECT_EQ(firstRecord->getReferenceCount(), before - 1);
        if (asSupporter) EXPECT_EQ(told, (std::vector<Character*>{first, second}));
        else EXPECT_TRUE(told.empty());
        owner->supporter = false;
    }
}

TEST_F(SummonTest, ASummonWhoseOwnerLeavesGoesWithItAndStaysHarmless) {
    FixedFighter* other = FixedFighter::make(hero(102), true, CharacterNode::PLACE_FIELD);
    other->retain();
    GameScene::getInstance()->getField()->addChild(other);
    FixedFighter* keptOwner = owner;
    // The helper ties a summon to the current owner, so the field is swapped for the length of one
    // call.
    owner = other;
    Summon* orphan = summon(Summon::kFighterIndex, 1.0f);
    owner = keptOwner;
    const platform::RefPtr<Character> keep(orphan);
    RecordingFighter* aim = recorder(false, {400, 300}, 1000);
    orphan->actionTarget = aim;

    other->removeCharacter();
    EXPECT_TRUE(other->summons.empty());
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_EQ(orphan->getInfo(), nullptr);
    other->removeFromParent();
    other->release();
    // Dropping the last holds and emptying the pool lets the old owner really go, and only then
    // are the summon's links to it expected to be null.
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(orphan->summonOwner, nullptr);
    EXPECT_EQ(orphan->getFollowTarget(), nullptr);
    orphan->attack_Hit();
    EXPECT_TRUE(aim->hits.empty());
    EXPECT_GT(orphan->getAttkSpeed(), -1.0f);
    orphan->wait(0.1f);
}

TEST_F(SummonTest, TheArenaResetKeepsADeadSummonDeadAndResetsALivingOne) {
    owner->skillCoolTime = {1.0f, 1.0f, 1.0f};
    Summon* living = summon(Summon::kFighterIndex, 1.0f);
    Summon* dead = summon(1002, 1.0f);
    living->setMaxHp(500);
    living->currentHP = 100;
    dead->setMaxHp(500);
    dead->currentHP = 0;
    dead->setState(CharacterNode::STATE_DIE);
    // The bars are shown first, so finding them hidden afterwards is the work of the reset.
    for (Summon* one : {living, dead}) {
        if (one->hpBar) one->hpBar->setVisible(true);
    }
    EffectSkill* forced = owner->addEffectSkill(owner, EFFECT_ATTACK_UP, 10.0f, 0.1, true);
    ASSERT_NE(forced, nullptr);

    owner->resetCharacterInArena(0.5f);
    EXPECT_FALSE(owner->isEffectSkill(EFFECT_ATTACK_UP));
    // The argument 0.5 is the share of the full cooldown that is left to wait after the reset.
    EXPECT_FLOAT_EQ(owner->getSkillCooltimeCurrent(1), owner->getFullCoolTime(1) * 0.5f);
    EXPECT_EQ(living->currentHP, living->getMaxHP());
    EXPECT_EQ(dead->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(dead->currentHP, 0);
    for (Summon* one : {living, dead}) {
        if (one->hpBar) { EXPECT_FALSE(one->hpBar->isVisible()); }
    }
}

}  // namespace
