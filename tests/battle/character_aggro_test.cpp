/*
 * Checks how a fighter's aggro table picks its target: what a hit adds, when a bigger threat turns
 * the fighter, which victims take none, and whose entry receives the threat of supporters and
 * tamed creatures. The fixture builds fighters whose threat is not scaled down, and the tests feed
 * the table through hit or addAggro and read it with getAggroDataInfo. An entry that has received
 * nothing stands at -1, and the first amount is added to that, so 100 reads back as 99. Most
 * expected numbers here are one below the sum put in for that reason.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "data/game_manager.h"
#include "fixed_fighter.h"
#include "scene/game_scene.h"

namespace {

class CharacterAggroTest : public BattleFieldTest {
protected:
    // The tanker rate is a global game setting, so it goes back to 0 before another test can see
    // it.
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::TANKER_AGGRO_INCREMENT, 0.0f);
        BattleFieldTest::TearDown();
    }

    // A fighter whose threat counts in full (ability 16 of 1).
    FixedFighter* fighter(bool mine, const platform::Vec2& at, CharacterNode::PLACE where = CharacterNode::PLACE_FIELD,
                          int index = 0) {
        // An index of 0 picks the default record, 101 for a hero and 7 for a monster. The cast
        // gives both branches one type.
        InfoCharacter* record = mine ? static_cast<InfoCharacter*>(hero(index != 0 ? index : 101))
                                     : monster(index != 0 ? index : 7);
        auto* made = FixedFighter::make(record, mine, where);
        place(made, mine, at);
        made->setMaxHp(1000);
        made->abilities[16] = 1.0;
        made->realAggro = true;
        return made;
    }
};

TEST_F(CharacterAggroTest, AFirstHitStartsFromAnEmptyEntryAndTankersWeighMore) {
    struct Case {
        const char* name;
        int attackerClass;
        float tankerRate;
        double aggro;
    };
    // The hit deals 100, so a plain striker reaches -1 + 100 = 99 and a tanker at rate 2 reaches
    // -1 + 200 = 199. A rate of 0 leaves the threat as it is and does not wipe it out. Class 1 is
    // the tanker.
    const std::vector<Case> cases = {
        {"plain", 2, 0.0f, 99},
        {"tanker without a rate", 1, 0.0f, 99},
        {"tanker with a rate", 1, 2.0f, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedFighter* striker = fighter(true, {100, 100});
        striker->getInfo()->setClassType(c.attackerClass);
        FixedFighter* victim = fighter(false, {150, 100});
        GameManager::SetSettingValue(E_SETTING::TANKER_AGGRO_INCREMENT, c.tankerRate);
        victim->hit(striker, 0, 100, false, false, false);
        EXPECT_DOUBLE_EQ(victim->getAggroDataInfo(striker), c.aggro);
        // The victim had no target, so the first hit also makes it turn to the striker.
        EXPECT_EQ(victim->getTarget(), striker);
    }
}

TEST_F(CharacterAggroTest, ANewTargetNeedsStrictlyMoreAggroAndHeroesKeepTheirsOutsideTheArena) {
    struct Case {
        const char* name;
        bool mine;
        CharacterNode::PLACE where;
        double secondAggro;  // what the second enemy reaches
        bool switched;
    };
    const std::vector<Case> cases = {
        {"tie keeps the target", false, CharacterNode::PLACE_FIELD, 50, false},
        {"more switches", false, CharacterNode::PLACE_FIELD, 51, true},
        {"a hero outside the arena keeps it", true, CharacterNode::PLACE_FIELD, 51, false},
        {"a hero in the arena switches", true, CharacterNode::PLACE_ARENA, 51, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedFighter* me = fighter(c.mine, {500, 500}, c.where);
        FixedFighter* first = fighter(!c.mine, {600, 500}, c.where);
        FixedFighter* second = fighter(!c.mine, {700, 500}, c.where);
        me->addAggro(first, 51, false);
        me->setTarget(first);
        // One more than the wanted figure is added to make up for the start at -1: 51 + 1 gives
        // 51, which beats the first enemy's 50, while 50 + 1 gives only a tie.
        me->addAggro(second, c.secondAggro + 1, false);
        EXPECT_DOUBLE_EQ(me->getAggroDataInfo(first), 50);
        EXPECT_DOUBLE_EQ(me->getAggroDataInfo(second), c.secondAggro);
        EXPECT_EQ(me->getTarget(), c.switched ? second : first);

        // Turning by force skips the aggro but keeps the side rule; null clears the target.
        const bool turns = !c.mine || c.where == CharacterNode::PLACE_ARENA;
        Character* before = me->getTarget();
        me->changeAggro(nullptr);
        EXPECT_EQ(me->getTarget(), turns ? nullptr : before);
        me->changeAggro(first);
        EXPECT_EQ(me->getTarget(), turns ? first : before);
        // A forced turn has to bring the stored target position along with the target.
        if (turns) EXPECT_EQ(me->getTargetPos(), first->getPosition());
    }
}

TEST_F(CharacterAggroTest, TheHighestPositiveAggroWinsTiesGoNearerAndTheFallenAreSkipped) {
    FixedFighter* me = fighter(false, {500, 500});
    FixedFighter* far = fighter(true, {900, 500});
    FixedFighter* near = fighter(true, {600, 500});
    FixedFighter* sameDistance = fighter(true, {400, 500});
    FixedFighter* fallen = fighter(true, {510, 500});
    // The entries exist already but none is positive, so nobody is chosen.
    EXPECT_EQ(me->getHighAggro(), nullptr);
    me->findAggroDataInfo(far)->setAggro(30);
    me->findAggroDataInfo(near)->setAggro(30);
    me->findAggroDataInfo(sameDistance)->setAggro(30);
    me->findAggroDataInfo(fallen)->setAggro(80);
    fallen->setState(CharacterNode::STATE_DIE);
    // Three enemies tie at 30. The far one is 400 away and loses to the two at 100, and between
    // those the one placed first wins. The fallen one has 80 and is nearest, but is passed over
    // and reads -1 afterwards.
    EXPECT_EQ(me->getHighAggro(), near);
    EXPECT_DOUBLE_EQ(me->getAggroDataInfo(fallen), -1);
    // An actor that is no enemy has no entry and reads 0.
    EXPECT_EQ(me->findAggroDataInfo(me), nullptr);
    EXPECT_DOUBLE_EQ(me->getAggroDataInfo(me), 0);

    // A reset keeps the four entries and takes away their threat, while clearing removes the
    // entries themselves.
    me->resetAggro();
    EXPECT_EQ(me->getHighAggro(), nullptr);
    EXPECT_EQ(me->aggroList.size(), 4u);
    me->clearAggro();
    EXPECT_TRUE(me->aggroList.empty());
}

TEST_F(CharacterAggroTest, SomeVictimsAndPlacesNeverTakeAggro) {
    struct Case {
        const char* name;
        CharacterNode::PLACE where;
        int victimIndex;
    };
    const std::vector<Case> cases = {
        {"monster 520", CharacterNode::PLACE_FIELD, 520},
        {"monster 11480", CharacterNode::PLACE_FIELD, 11480},
        {"the monster park", CharacterNode::PLACE_MONPARK, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedFighter* striker = fighter(true, {100, 100}, c.where);
        FixedFighter* victim = fighter(false, {150, 100}, c.where, c.victimIndex);
        victim->addAggro(striker, 100, false);
        // The table stays without an entry, not merely at zero, and the attack does not give the
        // victim a target.
        EXPECT_TRUE(victim->aggroList.empty());
        EXPECT_EQ(victim->getTarget(), nullptr);
    }
}

TEST_F(CharacterAggroTest, SupportersAndTamedCreaturesPassTheirThreatOn) {
    FixedFighter* leader = fighter(true, {100, 100});
    leader->setLeader(true);
    FixedFighter* supporterHero = fighter(true, {120, 100});
    supporterHero->supporter = true;
    FixedFighter* victim = fighter(false, {150, 100});
    // The supporter's 11 goes to the leader's entry: -1 + 11 = 10. The creature's 6 is added to
    // the same entry later and makes 16.
    victim->addAggro(supporterHero, 11, false);
    EXPECT_DOUBLE_EQ(victim->getAggroDataInfo(leader), 10);

    InfoMonster* tamedRecord = monster(8);
    tamedRecord->setIsZuvuvor(true);
    FixedFighter* creature = FixedFighter::make(tamedRecord, true, CharacterNode::PLACE_FIELD);
    place(creature, true, {130, 100});
    creature->setMaxHp(1000);
    creature->abilities[16] = 1.0;
    creature->realAggro = true;
    victim->addAggro(creature, 6, false);
    // The side member already feared most, the leader, takes it.
    EXPECT_DOUBLE_EQ(victim->getAggroDataInfo(leader), 16);
    EXPECT_DOUBLE_EQ(victim->getAggroDataInfo(creature), -1);

    // The forced flag counts for the actor whose table takes the threat, not for the hitter.
    FixedFighter* forcedHitter = fighter(true, {140, 100});
    forcedHitter->isForcedTamedMonster = true;
    FixedFighter* plain = fighter(false, {160, 100});
    plain->addAggro(forcedHitter, 5, false);
    // The flag on the hitter changes nothing, so its 5 lands in its own entry as 4.
    EXPECT_DOUBLE_EQ(plain->getAggroDataInfo(forcedHitter), 4);
    FixedFighter* forcedVictim = fighter(false, {170, 100});
    forcedVictim->isForcedTamedMonster = true;
    FixedFighter* hitter = fighter(true, {180, 100});
    forcedVictim->addAggro(hitter, 7, false);
    // With no threat in the table yet, the 7 goes to the leader, who was placed first on that
    // side, and reads -1 + 7 = 6.
    EXPECT_DOUBLE_EQ(forcedVictim->getAggroDataInfo(leader), 6) << "all fresh: the first of the hitter's side";
    EXPECT_DOUBLE_EQ(forcedVictim->getAggroDataInfo(hitter), -1);
}

TEST_F(CharacterAggroTest, TheRelicDefenseKeepsItsSeededEntriesAndTheCountIsOfVisibleEnemies) {
    FixedFighter* relic = fighter(true, {100, 100}, CharacterNode::PLACE_DEFENSE);
    FixedFighter* raider = fighter(false, {150, 100}, CharacterNode::PLACE_DEFENSE);
    // The entry is seeded before the reset and must survive it, so that a raider in the defense
    // place still knows the relic.
    raider->createAggroDataInfo(relic, 500);
    raider->resetCharacter();
    EXPECT_EQ(raider->aggroList.size(), 1u);

    FixedFighter* me = fighter(true, {500, 500});
    FixedFighter* seen = fighter(false, {600, 500});
    FixedFighter* hidden = fighter(false, {650, 500});
    seen->setTarget(me);
    hidden->setTarget(me);
    hidden->setCompulsionVisible(false);
    // Both enemies aim at this fighter, but the hidden one is left out of the count.
    EXPECT_EQ(me->getAggroCount(), 1);
}

}  // namespace
