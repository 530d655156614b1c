/*
 * Drives actors through death, respawn, pause, reset and removal, and checks both their own state
 * and what the battle is told. Most tests put actors on the fixture's battle, change them by
 * direct calls, and let time pass either through update on one actor or through the frame stepper
 * for the whole scene. The fixture's battle collects deaths in one list per side, while the test
 * of the separate contents uses a battle that records the name of the operation reached. Settings
 * and the list of fallen heroes live outside the fixture's actors, so the tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle_field.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/track_entry.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"

namespace {

class CharacterLifeCycleTest : public BattleFieldTest {};

// Names each of the battle's kill operations a death reaches.
class ReportingBattle : public Battle {
public:
    // The caller owns the returned battle and has to release it, as the test using it does in its
    // last line.
    static ReportingBattle* make() {
        auto* made = new ReportingBattle;
        made->init();
        return made;
    }
    // These overrides only note a name and do not call the base class, so none of Battle's own
    // handling of a kill runs. The names have to match the strings in the ReportCase table.
    void killMy(Character*) override { calls.emplace_back("my"); }
    void killEnemy(Character*) override { calls.emplace_back("enemy"); }
    void killEnemyTower(Character*) override { calls.emplace_back("tower"); }
    void killEnemyEgg(Character*) override { calls.emplace_back("egg"); }
    void killEnemyCarrot(Character*) override { calls.emplace_back("carrot"); }
    void killEnemyDefense(Character*) override { calls.emplace_back("defense"); }
    void killEnemyGuildRaid(Character*) override { calls.emplace_back("guild raid"); }
    void killEnemyContaminatedLab(Character*) override { calls.emplace_back("lab"); }
    void killEnemyMonPark(Character*) override { calls.emplace_back("monster park"); }
    void killEnemyGMRaid(Character*) override { calls.emplace_back("gm raid"); }
    void killEnemyMinimap(Character*) override { calls.emplace_back("minimap"); }
    void killEnemyRuinsExpedition(Character*) override { calls.emplace_back("ruins"); }
    void killEnemyBuffSelect(Character*) override { calls.emplace_back("buff select"); }
    void killEnemyPub(Character*) override { calls.emplace_back("pub"); }
    void killEnemyAncientBoss(Character*) override { calls.emplace_back("ancient boss"); }
    void killEnemyHalloween(Character*) override { calls.emplace_back("halloween"); }
    void killEnemyMirrorMap(Character*) override { calls.emplace_back("mirror map"); }
    void killEnemyZuvuvorDungeon(Character*) override { calls.emplace_back("zuvuvor"); }
    void killEnemyIndiana(Character*) override { calls.emplace_back("indiana"); }
    void killEnemyTribeTower(Character*) override { calls.emplace_back("tribe tower"); }

    // Kept in order of arrival and compared as a whole, so a second report or one through the
    // wrong operation fails the test as surely as a missing one.
    std::vector<std::string> calls;
};

TEST_F(CharacterLifeCycleTest, AnEnemyDeathIsReportedOnceExceptOnTheDamageTestField) {
    Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    Character* other = place(Character::create(monster(8), false, CharacterNode::PLACE_FIELD, false), false, {400, 300});
    enemy->die(nullptr);
    // The second call must find the actor already dead and report nothing, so the list below still
    // holds one entry.
    enemy->die(nullptr);
    ASSERT_EQ(battle->enemyDeaths.size(), 1u);
    EXPECT_EQ(battle->enemyDeaths.front(), enemy);
    EXPECT_EQ(enemy->getState(), CharacterNode::STATE_DIE);
    EXPECT_TRUE(showsEffect(enemy, EFFECT_MARK_DEATH));

    // On the test field nothing is counted; the last death brings every enemy back.
    GameScene::getInstance()->setDamageTestField(true);
    // At this point enemy is already in STATE_DIE, so this death leaves no enemy standing and both
    // go to STATE_RESPAWN. The count stays at the 1 from before the flag was set.
    other->die(nullptr);
    EXPECT_EQ(battle->enemyDeaths.size(), 1u);
    EXPECT_EQ(enemy->getState(), CharacterNode::STATE_RESPAWN);
    EXPECT_EQ(other->getState(), CharacterNode::STATE_RESPAWN);
}

TEST_F(CharacterLifeCycleTest, DeathsReportByKindAndSide) {
    // One way of dying and what it should leave behind: the number of reports on each side and the
    // state right after die returns.
    struct DeathCase {
        E_CHARACTER_TYPE type;
        bool mine;
        bool dieAfterFewSec;
        size_t myDeaths;
        size_t enemyDeaths;
        CharacterNode::STATE after;
    };
    // Only two rows report anything: a hero of the player counts in myDeaths and respawns, and a
    // hero of the other side counts in enemyDeaths and stays dead. With dieAfterFewSec set, the
    // same player's hero is neither counted nor respawned. Pets, summons and NPCs die without a
    // report.
    const DeathCase cases[] = {
        {E_CHARACTER_TYPE::HERO, true, false, 1, 0, CharacterNode::STATE_RESPAWN},
        {E_CHARACTER_TYPE::HERO, true, true, 0, 0, CharacterNode::STATE_DIE},
        {E_CHARACTER_TYPE::PET, false, false, 0, 0, CharacterNode::STATE_DIE},
        {E_CHARACTER_TYPE::SUMMON, false, false, 0, 0, CharacterNode::STATE_DIE},
        {E_CHARACTER_TYPE::NPC, true, false, 0, 0, CharacterNode::STATE_DIE},
        {E_CHARACTER_TYPE::HERO, false, false, 0, 1, CharacterNode::STATE_DIE},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The battle is shared by all rows, so reports from the row before would otherwise add to
        // this one.
        battle->myDeaths.clear();
        battle->enemyDeaths.clear();
        InfoUnit* record = hero(101);
        // The type has to be set before create, which chooses the class from it.
        record->setType(c.type);
        Character* actor = place(Character::create(record, c.mine, CharacterNode::PLACE_FIELD, false), c.mine, {200, 200});
        actor->dieAfterFewSec = c.dieAfterFewSec;
        int callbacks = 0;
        actor->dieCallback = [&callbacks] { ++callbacks; };
        actor->die(nullptr);
        EXPECT_EQ(battle->myDeaths.size(), c.myDeaths);
        EXPECT_EQ(battle->enemyDeaths.size(), c.enemyDeaths);
        EXPECT_EQ(actor->getState(), c.after);
        // The callback runs exactly once in each row, even where the battle hears nothing, and it
        // has run by the time die returns. The flag is used up by the death, as the next check
        // shows.
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(actor->dieAfterFewSec);
    }
}

TEST_F(CharacterLifeCycleTest, AKillerCountsTheKillAndTheVictimTheDeath) {
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {200, 100});
    // The argument of die is the killer. It earns the sendKill here, while the victim counts its
    // own recvKill; the other tests mostly pass null for a death with no killer.
    enemy->die(mine);
    EXPECT_DOUBLE_EQ(mine->sendKill, 1.0);
    EXPECT_DOUBLE_EQ(enemy->recvKill, 1.0);
}

TEST_F(CharacterLifeCycleTest, AMonsterFadesOutAndHidesWhileAHeroPlaysItsDeath) {
    Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_DUNGEON, false), true, {100, 100});
    support::stepFor(0.3f);
    enemy->die(nullptr);
    // Keeps the hero on the path that ends in STATE_DIE, so no respawn gets in the way of the
    // death animation.
    mine->dieAfterFewSec = true;
    mine->die(nullptr);
    ASSERT_NE(mine->trackEntry, nullptr);
    EXPECT_EQ(mine->trackEntry->getAnimationName(), "death");
    // Long enough for the enemy's fade to end and hide it. The hero must still be visible after
    // the same time.
    support::stepFor(1.1f);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_TRUE(mine->isVisible());
}

TEST_F(CharacterLifeCycleTest, HidingIsRefusedWhileInPlay) {
    Character* actor = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    ASSERT_EQ(actor->getState(), CharacterNode::STATE_IDLE);
    // In STATE_IDLE the request is ignored without an error, so code that wants to hide an actor
    // has to move it out of play first, as the setState below does.
    actor->setVisible(false);
    EXPECT_TRUE(actor->isVisible());
    actor->setState(CharacterNode::STATE_DIE);
    actor->setVisible(false);
    EXPECT_FALSE(actor->isVisible());
}

TEST_F(CharacterLifeCycleTest, RespawnWaitsItsSettingAndComesBackInTheSameFrame) {
    // Setting 33 holds the wait for the player's side and 34 the one for the enemy's, hence 5 and
    // 2 seconds below.
    GameManager::SetSettingValue(static_cast<E_SETTING>(33), 5.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(34), 2.0f);
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {900, 900});
    mine->startRespawn();
    enemy->startRespawn();
    EXPECT_FLOAT_EQ(mine->getRespawnTime(), 5.0f);
    EXPECT_FLOAT_EQ(enemy->getRespawnTime(), 2.0f);
    // A second start changes nothing.
    mine->setRespawnTime(0.1f);
    // The wait was cut to 0.1 by hand. If a second start loaded the setting again, it would jump
    // back to 5.0 and the update below would not revive the actor.
    mine->startRespawn();
    EXPECT_FLOAT_EQ(mine->getRespawnTime(), 0.1f);

    const float delayBefore = mine->attackDelayTime;
    // The step equals the remaining wait, so the actor revives inside this call. The attack delay
    // must also grow by 0.1 in the same call, which shows that update goes on after the revival
    // instead of returning.
    mine->update(0.1f);
    EXPECT_EQ(mine->getState(), CharacterNode::STATE_IDLE);
    // The rest of the frame ran on the revived actor.
    EXPECT_FLOAT_EQ(mine->attackDelayTime, delayBefore + 0.1f);
    // Setting values are reached through static calls and outlast this test, so both go back to
    // zero for the tests that follow.
    GameManager::SetSettingValue(static_cast<E_SETTING>(33), 0.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(34), 0.0f);
}

TEST_F(CharacterLifeCycleTest, StartingADeadActorLeavesItDeadButMovesItsSummons) {
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    Character* summon = Character::create(hero(1001), true, CharacterNode::PLACE_FIELD, false);
    // The summon is not placed on the field itself; it gets its position from its owner when the
    // owner starts.
    mine->summons.pushBack(summon);
    mine->setState(CharacterNode::STATE_DIE);
    mine->startCharacter();
    EXPECT_EQ(mine->getOpacity(), 0);
    EXPECT_EQ(mine->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(summon->getState(), CharacterNode::STATE_IDLE);
    // The owner stands at 100, 100 and the summon is put 50 further along both axes, although the
    // owner itself stays dead and fully transparent.
    EXPECT_EQ(summon->getPosition(), platform::Vec2(150.0f, 150.0f));
}

TEST_F(CharacterLifeCycleTest, PauseStopsTheUpdateAndCallbacksButNotActions) {
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    int fired = 0;
    // Both the callback and the fade are due after 0.5 seconds, within the one second stepped
    // during the pause, so the two can be told apart: the fade reaches 100 and the callback does
    // not fire.
    mine->scheduleOnce([&fired](float) { ++fired; }, 0.5f, "later");
    mine->runAction(platform::FadeTo::create(0.5f, 100));
    mine->pauseCharacter();
    const float delay = mine->attackDelayTime;
    support::stepFor(1.0f);
    EXPECT_FLOAT_EQ(mine->attackDelayTime, delay);
    EXPECT_EQ(mine->getOpacity(), 100);
    mine->resumeCharacter();
    support::stepFor(1.0f);
    // Another full second has passed since the resume and the callback still has not fired, so a
    // pause drops a pending callback rather than delaying it. The attack delay does grow again.
    EXPECT_EQ(fired, 0);
    EXPECT_GT(mine->attackDelayTime, delay);
}

TEST_F(CharacterLifeCycleTest, ResetPresetsTheCoolTimesByContent) {
    // The fraction is the part of the full cool time that is still left to wait after a reset: all
    // of it on the field, half in the arena and the tower.
    struct ResetCase {
        CharacterNode::PLACE place;
        float fraction;
    };
    for (const ResetCase& c : {ResetCase{CharacterNode::PLACE_FIELD, 1.0f}, ResetCase{CharacterNode::PLACE_ARENA, 0.5f},
                               ResetCase{CharacterNode::PLACE_TOWER, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.place));
        Character* actor = Character::create(hero(101), true, c.place, false);
        actor->resetCharacter();
        // With a full time of zero each fraction would give zero and the loop would pass without
        // proving anything.
        ASSERT_GT(actor->getFullCoolTime(1), 0.0f);
        // Skills are numbered from 1 in getFullCoolTime but stored from 0, so skill 3 is
        // skillCoolTime[2].
        for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(actor->skillCoolTime[n - 1], actor->getFullCoolTime(n) * c.fraction);
        actor->removeCharacter();
    }
}

TEST_F(CharacterLifeCycleTest, ARespawnHidesTheSkillVisualsAndRangesLeftShowing) {
    Character* mine = place(Character::create(hero(101), true, CharacterNode::PLACE_FIELD, false), true, {100, 100});
    ASSERT_EQ(mine->activeSkills[2].size(), 5u);
    mine->die(nullptr);
    ASSERT_EQ(mine->getState(), CharacterNode::STATE_RESPAWN);
    // Still showing when the wait ends: one visual of each skill, and both markers of skill 2.
    for (platform::RefVector<ActiveSkill>& pool : mine->activeSkills) pool.at(0)->setVisible(true);
    // Index 1 is skill 2. The nodes are shown after the death, so what hides them again can only
    // be the respawn and not the death itself.
    mine->skillRangeMarker[1]->setVisible(true);
    mine->skillRangeArea[1]->setVisible(true);
    mine->setRespawnTime(0.1f);
    mine->update(0.1f);
    ASSERT_EQ(mine->getState(), CharacterNode::STATE_IDLE);
    for (const platform::RefVector<ActiveSkill>& pool : mine->activeSkills) {
        // Walks the whole pool and not just the node shown above, so a respawn that reveals
        // another visual fails too.
        for (const ActiveSkill* node : pool) EXPECT_FALSE(node->isVisible());
    }
    EXPECT_FALSE(mine->skillRangeMarker[1]->isVisible());
    EXPECT_FALSE(mine->skillRangeArea[1]->isVisible());
}

TEST_F(CharacterLifeCycleTest, ARemovedActorLetsGoOfItsEffectsAndOfTheEnemiesItHeldEvenInTheRelicDefense) {
    Character* relic = place(Character::create(hero(101), true, CharacterNode::PLACE_DEFENSE, false), true, {100, 100});
    Character* raider = place(Character::create(monster(7), false, CharacterNode::PLACE_DEFENSE, false), false, {150, 100});
    // The battle's seeded entry, a debuff the relic cast and the target all hold the relic.
    raider->createAggroDataInfo(relic, 500);
    EffectSkill* debuff = raider->addEffectSkill(relic, EFFECT_ATTACK_DOWN, 5.0f, 0.1, true);
    ASSERT_NE(debuff, nullptr);
    // Now raider refers to relic through its aggro list, its debuff and its target. Removal has to
    // undo all three, or the links would outlive the fight.
    raider->setTarget(relic);

    raider->removeCharacter();
    // Drained, so that only what still holds the node counts.
    support::stepFrames(1, 0.0f);
    EXPECT_EQ(raider->getState(), CharacterNode::STATE_NONE);
    EXPECT_TRUE(raider->aggroList.empty());
    EXPECT_EQ(raider->getTarget(), nullptr);
    EXPECT_TRUE(raider->effects.empty());
    EXPECT_EQ(debuff->caster, nullptr);
    // The effect has left the actor's list but the node is still alive with one reference. A count
    // of 2 would mean some other list or pool kept it.
    EXPECT_EQ(debuff->getReferenceCount(), 1u) << "held by anything but its actor";
    EXPECT_EQ(raider->hpBar, nullptr);
    EXPECT_EQ(raider->shadow, nullptr);
}

TEST_F(CharacterLifeCycleTest, EachContentHearsOfItsDeathsThroughItsOwnKill) {
    using P = CharacterNode::PLACE;
    // What each side's death should reach in one content, and the state the player's hero ends in.
    // A null name means an empty call list.
    struct ReportCase {
        P place;
        const char* mine;   // null: nothing
        const char* enemy;
        CharacterNode::STATE mineAfter;
    };
    // The tower is the one row where the player's hero respawns. The last row uses a place number
    // with no operation of its own, so neither death is reported.
    const ReportCase cases[] = {
        {CharacterNode::PLACE_TOWER, "my", "tower", CharacterNode::STATE_RESPAWN},
        {CharacterNode::PLACE_EGG, nullptr, "egg", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_CARROT, nullptr, "carrot", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_DEFENSE, "my", "defense", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_GUILD_RAID, "my", "guild raid", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_LAB, "my", "lab", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_MONPARK, "my", "monster park", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_GM_RAID, "my", "gm raid", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_MINIMAP, "my", "minimap", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_RUINS, "my", "ruins", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_BUFF_SELECT, "my", "buff select", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_PUB, "my", "pub", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_ANCIENT_BOSS, nullptr, "ancient boss", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_HALLOWEEN, "my", "halloween", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_MIRROR_MAP, "my", "mirror map", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_ZUVUVOR, "my", "zuvuvor", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_INDIANA, "my", "indiana", CharacterNode::STATE_DIE},
        {CharacterNode::PLACE_TRIBE_TOWER, "my", "tribe tower", CharacterNode::STATE_DIE},
        {static_cast<P>(6), nullptr, nullptr, CharacterNode::STATE_DIE},
    };
    // Deaths in the loop have to reach this battle and not the one the fixture made, since the
    // checks read its call list.
    ReportingBattle* told = ReportingBattle::make();
    UserInfo& user = UserInfo::getInstance();
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        // Emptied for each row, so an id left by the ancient boss row cannot show up in the rows
        // after it.
        user.clearAncientBossDiedList();
        Character* mine = place(Character::create(hero(101), true, c.place, false), true, {100, 100});
        // Built from a hero record as well, so the side and the place decide which operation is
        // called, not the kind of unit.
        Character* enemy = place(Character::create(hero(102), false, c.place, false), false, {300, 100});
        told->calls.clear();
        mine->die(nullptr);
        EXPECT_EQ(told->calls, c.mine ? std::vector<std::string>{c.mine} : std::vector<std::string>{});
        EXPECT_EQ(mine->getState(), c.mineAfter);
        // Cleared between the two deaths so that each comparison sees the reports of one actor
        // only.
        told->calls.clear();
        enemy->die(mine);
        EXPECT_EQ(told->calls, c.enemy ? std::vector<std::string>{c.enemy} : std::vector<std::string>{});
        // The ancient boss keeps the player's fallen heroes instead of counting them.
        EXPECT_EQ(user.getAncientBossDiedList(),
                  c.place == CharacterNode::PLACE_ANCIENT_BOSS ? std::vector<int>{101} : std::vector<int>{});
    }
    // The user info is a shared instance, so the list is left empty for whatever runs next.
    user.clearAncientBossDiedList();
    told->release();
}

}  // namespace
