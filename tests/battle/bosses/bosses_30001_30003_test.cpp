/*
 * Checks three bosses, created under rids 30001 to 30003, whose maximum HP comes from a stage
 * record chosen by a number in UserInfo. The fixture registers that record and two minion records
 * in the global tables and takes them out again afterwards. Tests call the skill hooks directly,
 * step the time and read the results from recorded hits, from the enemy team list and from the
 * children of the field. Several tests run their cases on one field, so each round ends by killing
 * the boss and removing its heroes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_30001.h"
#include "battle/bosses/boss_30002.h"
#include "battle/bosses/boss_30003.h"
#include "battle/effect_skill.h"
#include "battle/throw_object.h"
#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "../damage_taker.h"
#include "../skill_body.h"
#include "../skill_field.h"

namespace {

constexpr const char* kLabBossVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_1_effect2", "duration": 1.0},
    {"name": "skill_2_effect", "duration": 0.5}, {"name": "skill_3_effect", "duration": 1.0},
    {"name": "skill_3_effect_A", "duration": 0.5}, {"name": "skill_3_effect_B", "duration": 0.5}
  ]
})";

constexpr int kLabStage = 3;
// All three values exceed what 32 bits can hold, so a narrowed HP would show up. They also differ
// from one another, so a boss that reads the wrong slot of the record fails.
constexpr std::int64_t kLabBoss1Hp = 5000000000;
constexpr std::int64_t kLabBoss2Hp = 6000000000;
constexpr std::int64_t kLabBoss3Hp = 7000000000;

// Keeps the stage number and the two global tables in a known state around each test. Unlike the
// minions, the heroes need no table entry, because they are built straight from their own records.
class LabBossTest : public SkillFieldTest {
protected:
    void SetUp() override {
        SkillFieldTest::SetUp();
        for (int rid : {30001, 30002, 30003}) {
            resources.write("res/character/boss/b" + std::to_string(rid) + ".json", kSkillBodySkeleton);
            resources.write("res/character/boss/b" + std::to_string(rid) + "_effect.json", kLabBossVisuals);
        }
        // Both minions wear skeleton 12.
        resources.write("res/character/monster/m12.json", kSkillBodySkeleton);
        // The record index and the rid are different numbers: rid 193 has index 11474 and rid 199
        // has 11480. Bosses' minions are later found through sideOf by index, not by rid.
        for (int rid : {193, 199}) {
            auto* minion = new InfoMonster;
            minion->setType(E_CHARACTER_TYPE::MONSTER);
            minion->setIdx(rid == 193 ? 11474 : 11480);
            minion->setRid(rid);
            minion->setAttackRange(60.0f);
            GameManager::getInstance().characters().monsterList.adopt(minion);
        }
        auto* stage = new InfoContaminatedLab;
        // Only stage 3 gets a record, which lets tests use stage 4 as the case without one. The
        // 0.02 is the share behind the smog test's damage: 10000 HP times 0.02 gives 200.
        stage->setData(kLabStage, 30, 1, 0, 0.02f, kLabBoss1Hp, kLabBoss2Hp, kLabBoss3Hp, 0, 0, 0.0f);
        GameManager::getInstance().dungeons().labStageList.adopt(stage);
        UserInfo::getInstance().setContaminatedLabStage(kLabStage);
    }

    // The tables and the stage number live in singletons, so they would leak into later tests if
    // left filled. They are emptied after the base has torn the field down.
    void TearDown() override {
        SkillFieldTest::TearDown();
        GameManager::getInstance().characters().monsterList.clear();
        GameManager::getInstance().dungeons().labStageList.clear();
        UserInfo::getInstance().setContaminatedLabStage(0);
    }

    // The boss is neither started nor paused here; a test that needs this does it itself. The
    // skill time goes into the record and stays 0 unless a test gives one.
    template <typename BossClass>
    BossClass* boss(int rid, const platform::Vec2& at, float skillTime = 0.0f) {
        auto* made = dynamic_cast<BossClass*>(onField(skilled(E_CHARACTER_TYPE::BOSS, rid, rid, skillTime), false, at));
        EXPECT_NE(made, nullptr);
        return made;
    }

    // A started enemy of the boss (a hero of the player's side) of the class, recording its hits.
    DamageTaker* heroOfClass(int kind, const platform::Vec2& at) {
        // Heroes of one class share the record index 500 plus the class, so tests tell them apart
        // by pointer. The class is written to the record before the actor is made from it.
        InfoMonster* record = monster(500 + kind);
        record->setClassType(kind);
        DamageTaker* actor = DamageTaker::make(record, true, CharacterNode::PLACE_FIELD);
        place(actor, true, at);
        actor->pauseCharacter();
        return actor;
    }

    // An effect node counts only while it is visible, so a hidden one left in the list is no mark.
    static bool marked(const Character* actor) {
        for (const EffectSkill* node : actor->effects) {
            if (node->isVisible() && node->effect == static_cast<E_CHARACTER_EFFECT>(7)) return true;
        }
        return false;
    }

    // The boss's side's actors of the record index still on the field.
    std::vector<Character*> sideOf(int idx) {
        std::vector<Character*> found;
        for (Character* actor : battle->enemyTeamList()) {
            if (actor->getParent() != nullptr && actor->getInfo() != nullptr && actor->getInfo()->getIdx() == idx)
                found.push_back(actor);
        }
        return found;
    }
};

TEST_F(LabBossTest, LabBossesTakeTheHpOfTheirStageRecord) {
    const struct {
        int stage;
        int rid;
        std::int64_t hp;  // 0: not the stage's
    } cases[] = {
        {kLabStage, 30001, kLabBoss1Hp}, {kLabStage, 30002, kLabBoss2Hp}, {kLabStage, 30003, kLabBoss3Hp},
        {4, 30001, 0},                   {4, 30002, 0},                   {4, 30003, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rid) + " stage " + std::to_string(c.stage));
        // The stage must be set before the boss is created, as no later call hands it the HP.
        UserInfo::getInstance().setContaminatedLabStage(c.stage);
        auto* made = dynamic_cast<Boss*>(onField(skilled(E_CHARACTER_TYPE::BOSS, c.rid, c.rid), false, {500, 500}));
        ASSERT_NE(made, nullptr);
        if (c.hp != 0) {
            EXPECT_EQ(made->getMaxHP(), c.hp);
        } else {
            // With no record for stage 4, the exact HP is left open. It is only required to differ
            // from all three stage values, so a leftover of stage 3 would be noticed.
            for (std::int64_t stageHp : {kLabBoss1Hp, kLabBoss2Hp, kLabBoss3Hp}) EXPECT_NE(made->getMaxHP(), stageHp);
        }
        EXPECT_EQ(made->currentHP, made->getMaxHP());
        if (c.rid == 30003) {
            EXPECT_EQ(made->skillFlowMode, Boss::SKILL_FLOW_HEALTH);
        }
    }
}

TEST_F(LabBossTest, TheSummonerHuntsTheLastDealerOrRangerAndMarksOneAtATime) {
    // The hunted number is a position in the classes list. In both full rows it is 2, first a hero
    // of class 3 and then one of class 2, so the later of the two wins whatever its class. With
    // classes 1 and 5 alone, either hero may be chosen, hence -1.
    const struct {
        std::vector<int> classes;
        int hunted;  // -1: either of them
    } cases[] = {{{1, 2, 3, 5}, 2}, {{1, 3, 2, 5}, 2}, {{1, 5}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.classes.size()) + " heroes, hunted " + std::to_string(c.hunted));
        auto* summoner = boss<Boss_30001>(30001, {500, 500});
        std::vector<DamageTaker*> heroes;
        for (std::size_t i = 0; i < c.classes.size(); ++i)
            heroes.push_back(heroOfClass(c.classes[i], {300.0f + 50.0f * static_cast<float>(i), 300.0f}));
        // Two hits bring two minions but must not lead to two marks, as both go after the same
        // hero.
        summoner->skill2_Hit(2);
        summoner->skill2_Hit(2);
        stepSeconds(0.5f);
        summoner->skill2_End(2);
        Character* hunted = summoner->getSummonTarget();
        ASSERT_NE(hunted, nullptr);
        if (c.hunted >= 0) {
            EXPECT_EQ(hunted, heroes[static_cast<std::size_t>(c.hunted)]);
        }
        int marks = 0;
        for (DamageTaker* hero : heroes) {
            marks += marked(hero) ? 1 : 0;
            EXPECT_EQ(marked(hero), hero == hunted);
        }
        EXPECT_EQ(marks, 1);
        const std::vector<Character*> minions = sideOf(11474);
        // This also holds in later rounds only if the minions of the earlier summoners have left
        // the field.
        EXPECT_EQ(minions.size(), 2u);
        for (Character* minion : minions) EXPECT_EQ(minion->getTarget(), hunted);

        // The hunted one falls: another is chosen and marked in the same frame.
        hunted->die(nullptr);
        // A frame of zero length: the new choice must not depend on time passing.
        summoner->update(0.0f);
        Character* next = summoner->getSummonTarget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, hunted);
        EXPECT_TRUE(marked(next));
        for (Character* minion : minions) EXPECT_EQ(minion->getTarget(), next);
        // Clears the stage for the next row. A hero left standing could be picked as the hunted
        // one there.
        summoner->die(nullptr);
        for (DamageTaker* hero : heroes) hero->removeCharacter();
    }
}

TEST_F(LabBossTest, TheSummonersMinionGlidesInAndTheBossTakesItsSideWithIt) {
    auto* summoner = boss<Boss_30001>(30001, {500, 500});
    // Direction and maximum HP are set before the first hit, because the minion's place and its HP
    // derive from them.
    summoner->changeDirection(CharacterNode::DIRECTION_LEFT);
    summoner->setMaxHp(1048576);
    const platform::Rect box = summoner->getBoundingBox();
    const platform::Vec2 centre(box.getMidX(), box.getMidY());
    summoner->skill2_Hit(2);
    summoner->skill2_Hit(2);
    const std::vector<Character*> minions = sideOf(11474);
    ASSERT_EQ(minions.size(), 2u);
    Character* minion = minions.back();
    // Facing left, the minion appears at -135, -120 from the middle of the boss and glides 70
    // further left and 100 down, to -205, -220. It stays in the skill state on the way and is idle
    // by 0.45 s.
    EXPECT_EQ(minion->getPosition(), centre + platform::Vec2(-135.0f, -120.0f));
    EXPECT_EQ(minion->getOpacity(), 0);
    EXPECT_EQ(minion->getState(), CharacterNode::STATE_SKILL2);
    // 35 percent of 1048576 is 367001.6, and the fraction is dropped.
    EXPECT_EQ(minion->getMaxHP(), 367001);
    EXPECT_EQ(minion->currentHP, 367001);
    stepSeconds(0.45f);
    EXPECT_NEAR(minion->getPosition().x, centre.x - 205.0f, 1e-3f);
    EXPECT_NEAR(minion->getPosition().y, centre.y - 220.0f, 1e-3f);
    EXPECT_TRUE(minion->isVisible());
    EXPECT_EQ(minion->getState(), CharacterNode::STATE_IDLE);

    // A bystander on the boss's side that the boss did not summon. It is started and idle first,
    // so its death together with the boss is a real change. All the fallen keep a received kill
    // value of 0.
    Character* other = onField(monster(1), false, {700, 700});
    other->startCharacter();
    ASSERT_EQ(other->getState(), CharacterNode::STATE_IDLE);
    summoner->die(nullptr);
    for (Character* fallen : {minions[0], minions[1], other}) {
        EXPECT_EQ(fallen->getState(), CharacterNode::STATE_DIE);
        EXPECT_EQ(fallen->getRecvKill(), 0.0);
    }
    EXPECT_EQ(summoner->getState(), CharacterNode::STATE_DIE);
}

TEST_F(LabBossTest, TheDealerHuntersZoneStrikesEachSecondWhereItWasLaid) {
    // Samples fall halfway between strikes. With 5 s the zone strikes at 1, 2, 3, 4 and 5 s, so
    // the count ends at 5. A second cast at 2.25 s replaces the first zone, which stops at 2, and
    // its own strikes come at 3.25 to 7.25 s, first seen at 3.5. A skill time of 0.5 s still gives
    // one strike.
    const struct {
        float skillTime;
        float againAt;  // below 0: one cast
        std::vector<int> firstHits;   // after 0.5, 1.5, 2.5, ... s
        std::vector<int> secondHits;  // of the enemy by the second zone
    } cases[] = {
        {5.0f, -1.0f, {0, 1, 2, 3, 4, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {5.0f, 2.25f, {0, 1, 2, 2, 2, 2, 2, 2, 2}, {0, 0, 0, 1, 2, 3, 4, 5, 5}},
        {0.5f, -1.0f, {0, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skillTime) + " again " + std::to_string(c.againAt));
        auto* hunter = boss<Boss_30002>(30002, {500, 500}, c.skillTime);
        DamageTaker* near = heroOfClass(1, {550, 500});
        DamageTaker* far = heroOfClass(1, {900, 900});
        DamageTaker* second = heroOfClass(1, {150, 100});
        hunter->skill3_Hit(3);
        hunter->skill3_End(3);
        EXPECT_TRUE(hunter->zoneNode->isVisible());
        // The strikes stay where the zone was laid.
        hunter->setPosition(100.0f, 100.0f);
        float now = 0.0f;
        for (std::size_t k = 0; k < c.firstHits.size(); ++k) {
            const float until = static_cast<float>(k) + 0.5f;
            // Splits the interval that contains the second cast. From 1.5 to 2.5 s it steps 0.75
            // s, casts at 2.25 and then steps the remaining 0.25 s, so the samples stay on their
            // halves.
            if (c.againAt >= 0.0f && now < c.againAt && until >= c.againAt) {
                stepSeconds(c.againAt - now);
                hunter->skill3_Hit(3);
                hunter->skill3_End(3);
                now = c.againAt;
            }
            stepSeconds(until - now);
            now = until;
            EXPECT_EQ(near->hitsOfSkill(3), c.firstHits[k]) << "at " << until << " s";
            EXPECT_EQ(second->hitsOfSkill(3), c.secondHits[k]) << "at " << until << " s";
        }
        EXPECT_EQ(far->hitsOfSkill(3), 0);
        hunter->die(nullptr);
        for (DamageTaker* hero : {near, far, second}) hero->removeCharacter();
    }
}

TEST_F(LabBossTest, TheDealerHuntersBoltFliesAtTheLastDealer) {
    auto* hunter = boss<Boss_30002>(30002, {500, 500});
    hunter->startCharacter();
    hunter->pauseCharacter();
    DamageTaker* first = heroOfClass(2, {300, 500});
    heroOfClass(1, {350, 500});
    DamageTaker* last = heroOfClass(2, {700, 500});
    // The boss is aimed at the first hero of class 2 and turned left, both against what the skill
    // should pick. The start must turn it right, toward the last one at 700.
    hunter->setTarget(first);
    hunter->changeDirection(CharacterNode::DIRECTION_LEFT);
    hunter->skill2_Start(2);
    EXPECT_EQ(hunter->getDirection(), CharacterNode::DIRECTION_RIGHT);
    hunter->skill2_Hit(2);
    std::vector<Character*> aimed;
    for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
        if (auto* shot = dynamic_cast<ThrowObject*>(child)) aimed.push_back(shot->getTarget());
    }
    ASSERT_EQ(aimed.size(), 1u);
    EXPECT_EQ(aimed[0], last);
    // Two seconds leave the bolt time to arrive.
    stepSeconds(2.0f);
    EXPECT_EQ(last->hitsOfSkill(2), 1);
    EXPECT_EQ(first->hitsOfSkill(2), 0);
}

TEST_F(LabBossTest, EverySmogEatsAShareOfEachEnemysHpEachSecondUntilTheBossFalls) {
    // With the stage record each tick takes 2 percent of 10000, which is 200. Without one the
    // smogs still appear but strike nobody.
    const struct {
        int stage;
        double damage;  // per tick and enemy; 0: none
    } cases[] = {{kLabStage, 200.0}, {4, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        UserInfo::getInstance().setContaminatedLabStage(c.stage);
        auto* virus = boss<Boss_30003>(30003, {500, 500});
        // The heroes stand in opposite corners, so equal hits show that distance plays no part.
        std::vector<DamageTaker*> heroes{heroOfClass(1, {100, 100}), heroOfClass(5, {900, 900})};
        for (DamageTaker* hero : heroes) hero->setMaxHp(10000);
        // Each cast adds a smog of its own, numbered from 0. The same name is used for the timer
        // on the boss and for the node in the field, and both must go when the boss dies.
        for (int cast = 0; cast < 3; ++cast) virus->skill1_Hit(1);
        platform::Node* field = GameScene::getInstance()->getField();
        for (const char* name : {"smog_0", "smog_1", "smog_2"}) {
            EXPECT_TRUE(virus->isScheduled(name)) << name;
            EXPECT_NE(field->getChildByName(name), nullptr) << name;
        }
        // The extra 0.05 s puts the check just past the second tick. Three smogs with two ticks
        // each make the six hits per hero.
        stepSeconds(2.05f);
        for (DamageTaker* hero : heroes) {
            ASSERT_EQ(hero->hitsOfSkill(1), c.damage > 0.0 ? 6 : 0);
            for (const DamageTaker::Taken& one : hero->taken) EXPECT_NEAR(one.damage, c.damage, 1e-3);
        }
        virus->die(nullptr);
        for (const char* name : {"smog_0", "smog_1", "smog_2"}) {
            EXPECT_FALSE(virus->isScheduled(name)) << name;
            EXPECT_EQ(field->getChildByName(name), nullptr) << name;
        }
        for (DamageTaker* hero : heroes) hero->removeCharacter();
    }
}

TEST_F(LabBossTest, TheVirusVanishesWhileItsMinionsMarchAndReturnsOrFallsWithThem) {
    const struct {
        bool killAll;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killAll);
        auto* virus = boss<Boss_30003>(30003, {200, 200});
        AskedBranch* asked = askingBranch(virus);
        virus->setMaxHp(1048576);
        virus->skill2_End(2);
        const std::vector<Character*> minions = sideOf(11480);
        ASSERT_EQ(minions.size(), 4u);
        // The first round's boss took its minions off the field: the second round's are new ones.
        std::set<std::pair<float, float>> starts;
        for (Character* minion : minions) {
            starts.insert({minion->getPosition().x, minion->getPosition().y});
            // A fifth of 1048576 is 209715.2, again cut to a whole number.
            EXPECT_EQ(minion->getMaxHP(), 209715);
        }
        // Compared as a set, so the order in which the minions are created doesn't matter. All
        // four points lie 460 from 500, 500, the place where the boss returns.
        EXPECT_EQ(starts, (std::set<std::pair<float, float>>{{40, 500}, {500, 960}, {960, 500}, {500, 40}}));
        EXPECT_TRUE(virus->vanished);
        EXPECT_EQ(virus->getState(), CharacterNode::STATE_DIE);
        EXPECT_FALSE(virus->isVisible());
        // The state reads STATE_DIE both when the boss has vanished and when it has fallen, so it
        // can't tell the two apart. An entry in enemyDeaths can: a vanished boss has none.
        const auto deathsOfBoss = [&] {
            int count = 0;
            for (Character* fallen : battle->enemyDeaths) count += fallen == virus ? 1 : 0;
            return count;
        };
        if (c.killAll) {
            stepSeconds(1.0f);
            for (Character* minion : minions) minion->die(nullptr);
            // The death of the last minion doesn't fell the boss by itself; its next update
            // notices that all four are gone. After that it is counted once, and waiting past the
            // 5 s march must neither bring it back nor count it again.
            EXPECT_EQ(deathsOfBoss(), 0);
            virus->update(0.0f);
            EXPECT_FALSE(virus->vanished);
            EXPECT_EQ(virus->getState(), CharacterNode::STATE_DIE);
            EXPECT_EQ(deathsOfBoss(), 1);
            stepSeconds(5.0f);
            EXPECT_EQ(deathsOfBoss(), 1);
            EXPECT_FALSE(virus->isVisible());
            EXPECT_TRUE(asked->asked.empty());
        } else {
            // Just past the 5 s march the surviving minions die and the boss reappears at 500,
            // 500, away from its starting point, and asks for skill 3. The end of that skill
            // leaves it with a fifth of its HP, 209715.
            stepSeconds(5.1f);
            for (Character* minion : minions) EXPECT_EQ(minion->getState(), CharacterNode::STATE_DIE);
            EXPECT_FALSE(virus->vanished);
            EXPECT_TRUE(virus->isVisible());
            EXPECT_EQ(virus->getPosition(), platform::Vec2(500, 500));
            EXPECT_EQ(asked->asked, std::vector<int>{3});
            virus->skill3_End(3);
            EXPECT_EQ(virus->currentHP, 209715);
            EXPECT_TRUE(virus->isEffectSkill(212));
            EXPECT_EQ(deathsOfBoss(), 0);
        }
        virus->die(nullptr);
    }
}

TEST_F(LabBossTest, TheVirusTakesItsMinionsOffTheFieldAtItsDeathAndALaterMarchSendsFreshOnes) {
    platform::Node* field = GameScene::getInstance()->getField();
    auto* virus = boss<Boss_30003>(30003, {200, 200});
    virus->setMaxHp(1048576);
    virus->skill2_End(2);
    const std::vector<Character*> first = sideOf(11480);
    ASSERT_EQ(first.size(), 4u);
    for (Character* minion : first) minion->die(nullptr);
    virus->update(0.0f);
    ASSERT_EQ(virus->getState(), CharacterNode::STATE_DIE);
    // The test goes on reading these minions after they have lost their parent, so leaving the
    // field must not destroy them.
    for (Character* minion : first) EXPECT_EQ(minion->getParent(), nullptr);
    // Nothing with the boss's object tag may stay behind in the field.
    for (platform::Node* child : field->getChildren()) EXPECT_NE(child->getTag(), virus->getTagObject());

    // Another march on the same side: the stripped minions stay down, fresh ones walk and arrive.
    auto* next = boss<Boss_30003>(30003, {200, 200});
    askingBranch(next);
    next->setMaxHp(1048576);
    next->skill2_End(2);
    // The first four have no parent any more, so sideOf returns only the new ones. The pointer
    // comparison below makes sure that none of the old ones was used again.
    const std::vector<Character*> fresh = sideOf(11480);
    ASSERT_EQ(fresh.size(), 4u);
    for (Character* minion : fresh) {
        EXPECT_EQ(std::find(first.begin(), first.end(), minion), first.end());
        EXPECT_EQ(minion->getParent(), field);
        EXPECT_TRUE(CharacterNode::isActingState(minion->getState()));
    }
    // The second march must not revive the minions of the first.
    for (Character* minion : first) EXPECT_EQ(minion->getState(), CharacterNode::STATE_DIE);
    stepSeconds(5.1f);
    for (Character* minion : fresh) EXPECT_EQ(minion->getState(), CharacterNode::STATE_DIE);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->getPosition(), platform::Vec2(500, 500));
    // This time the boss has returned before it dies, and its minions must leave the field all the
    // same.
    next->die(nullptr);
    for (Character* minion : fresh) EXPECT_EQ(minion->getParent(), nullptr);
}

}  // namespace
