/*
 * Drives a boss with a portal, a field-wide strike and a takeover through its skills, and checks
 * what they do to the heroes, the team list, the HUD and the field's children. The fixture
 * supplies the skeletons and field size, two builders make the boss and a team, and small helpers
 * read the outcome back. The skill tests call a skill's Start or Hit directly instead of waiting
 * for the boss to act, and those with a timed end step the clock just past it. Loops that build a
 * team again empty the team list at the end of each round, because the field is shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/active_skill.h"
#include "battle/bosses/boss_30004.h"
#include "battle/effect_skill.h"
#include "battle/field_noti.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_status_item.h"
#include "state/user_info.h"
#include "../../data/loader_kit.h"
#include "../skill_body.h"
#include "../skill_field.h"

namespace {

// The 0.5 s durations decide when a portal ends, so the 0.7 s steps in the portal tests must stay
// longer than one play. The names are also what the helpers and tests match on, so a renamed
// animation would make their counts read zero.
constexpr const char* kPortalBossVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_1_portal_effect", "duration": 0.5},
    {"name": "skill_2_effect", "duration": 0.5}
  ]
})";

class PortalLabBossTest : public SkillFieldTest {
protected:
    // Both skeleton files are written before a boss is built from them. The field size is fixed
    // here because the portal test's far corner depends on it: 1000 * 0.9 = 900 and 800 * 0.9 =
    // 720.
    void SetUp() override {
        SkillFieldTest::SetUp();
        loader_kit::reset();
        GameManager::getInstance().setTableVersion(loader_kit::kVersion);
        resources.write("res/character/boss/b30004.json", kSkillBodySkeleton);
        resources.write("res/character/boss/b30004_effect.json", kPortalBossVisuals);
        GameScene::getInstance()->getField()->setContentSize(platform::Size(1000.0f, 800.0f));
    }

    // Rows a test loaded, such as the lab stage, are dropped after the base has torn down, so they
    // do not reach the next test.
    void TearDown() override {
        SkillFieldTest::TearDown();
        loader_kit::reset();
    }

    // The boss at the field's middle with skills of range 200 and a takeover of 5 s, on a record of
    // the number given.
    Boss_30004* boss(int record = 30004) {
        // The cast proves that the record produced this boss class and not a general character. It
        // is checked with EXPECT because gtest's fatal ASSERT works only in functions returning
        // void.
        auto* made = dynamic_cast<Boss_30004*>(
            onField(skilled(E_CHARACTER_TYPE::BOSS, record, 30004, 5.0f), false, {500, 400}));
        EXPECT_NE(made, nullptr);
        if (made != nullptr) made->startCharacter();
        return made;
    }

    // Heroes standing still in slots 1.. of the team, the first the leader.
    std::vector<HitCounter*> heroes(const std::vector<platform::Vec2>& at) {
        // The list must hold at least one point, since the first hero is taken as leader through
        // front().
        std::vector<HitCounter*> made;
        for (const platform::Vec2& point : at) {
            HitCounter* one = counterAt(point, true);
            // The size is read before the push, so the first hero gets slot 1 and the second slot
            // 2. That first slot is the one the local leader is set to below.
            one->setEquip(static_cast<int>(made.size()) + 1);
            made.push_back(one);
        }
        made.front()->setLeader(true);
        UserInfo::getInstance().setLocalLeaderEquip(1);
        return made;
    }

    // Returns a count and not a yes or no, so a hero put back twice shows up as 2 and fails a
    // check for 1.
    int inTeam(const Character* hero) const {
        const std::vector<Character*>& team = battle->getMyTeam();
        return static_cast<int>(std::count(team.begin(), team.end(), hero));
    }

    // The mark was put on the hero (its node keeps the kind once its visual has ended).
    static bool markPut(Character* hero) {
        return std::any_of(hero->effects.begin(), hero->effects.end(),
                           [](const EffectSkill* one) { return one->effect == 8; });
    }
    // Unlike markPut, this also needs the node to be visible, so it turns false when the mark ends
    // although the node is still in the hero's effects.
    static bool markShown(Character* hero) {
        return std::any_of(hero->effects.begin(), hero->effects.end(),
                           [](const EffectSkill* one) { return one->isVisible() && one->effect == 8; });
    }

    // The hero status items the HUD's team display bound to a member.
    static std::size_t teamShown() {
        std::size_t bound = 0;
        for (const CharacterStatusItem* item : GameSceneUI::getInstance()->statusItems)
            if (item != nullptr && item->getCharacter() != nullptr) ++bound;
        return bound;
    }

    // Exit portals standing on the field.
    static int exitPortals() {
        int count = 0;
        for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
            auto* skeleton = dynamic_cast<platform::SkeletonAnimation*>(child);
            // Characters and skill nodes are ruled out before the animation is looked at, so what
            // remains are skeletons standing on the field by themselves. A portal whose track 0 is
            // empty is not counted either.
            if (skeleton == nullptr || dynamic_cast<ActiveSkill*>(child) != nullptr ||
                dynamic_cast<Character*>(child) != nullptr)
                continue;
            const platform::TrackEntry* entry = skeleton->getCurrent(0);
            if (entry != nullptr && entry->getAnimationName() == "skill_1_portal_effect") ++count;
        }
        return count;
    }

    // A seed of the C generator whose two next draws are below one half, or both at or above it.
    static unsigned cornerSeed(bool low) {
        // Each seed is tried by drawing twice, and the division brings a draw of up to 2147483647
        // into the range from 0 to just below 1. The search leaves the generator two draws on, so
        // the caller must seed it again with the result before the skill draws.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            const bool a = std::rand() / 2147483648.0 < 0.5;
            const bool b = std::rand() / 2147483648.0 < 0.5;
            if (a == low && b == low) return seed;
        }
    }
};

TEST_F(PortalLabBossTest, TakesItsTargetOverForTheSkillsTime) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}, {500, 450}, {500, 350}});
    HitCounter* taken = team.front();
    lab->setTarget(taken);
    // Read before the skill, so that the mark found after the hit can only come from the takeover.
    EXPECT_FALSE(markPut(taken));
    lab->skill3_Start(3);
    EXPECT_TRUE(GameSceneUI::getInstance()->getFieldNoti()->isVisible());
    // Start has shown the notice; it is the hit that takes the hero, so the checks on the team,
    // the mark and the camera come after it.
    lab->skill3_Hit(3);

    EXPECT_EQ(inTeam(taken), 0);
    EXPECT_TRUE(markPut(taken));
    EXPECT_FALSE(taken->getMyCharacter());
    // It attacks at once, at the boss's new target.
    EXPECT_EQ(taken->getActionTarget(), lab->getTarget());
    EXPECT_TRUE(lab->isMindControlNow());
    // The taken hero was both the boss's target and the team's leader, so one hit has to find a
    // new target and pass the leadership on. The checks expect the same hero for both.
    Character* leader = lab->getTarget();
    ASSERT_NE(leader, nullptr);
    EXPECT_NE(leader, taken);
    EXPECT_TRUE(leader->getLeader());
    EXPECT_FALSE(taken->getLeader());
    EXPECT_TRUE(GameScene::getInstance()->getCameraAccelerate());
    // Four heroes less the taken one leave three bound items; the fourth is bound again after the
    // return.
    EXPECT_EQ(teamShown(), 3u);

    // The takeover lasts 5 s, and the extra 0.2 s lets the delayed return run.
    stepSeconds(5.2f);
    EXPECT_EQ(inTeam(taken), 1);
    EXPECT_TRUE(taken->getMyCharacter());
    EXPECT_FALSE(markShown(taken));
    EXPECT_TRUE(CharacterNode::isActingState(taken->getState()));
    EXPECT_FALSE(lab->isMindControlNow());
    EXPECT_EQ(teamShown(), 4u);
}

TEST_F(PortalLabBossTest, TheSecondSkillStrikesEveryLivingHeroWhereverItStands) {
    Boss_30004* lab = boss();
    // Beside the boss, far outside the skill's 200, and fallen.
    std::vector<HitCounter*> team = heroes({{450, 400}, {950, 50}, {500, 450}});
    // The second hero stands 450 across and 350 down from the boss, about 570 away and well beyond
    // 200, yet must be struck. The third is close but dead, so it must not be.
    team[2]->die(nullptr);
    lab->skill2_Start(2);
    lab->skill2_Hit(2);
    EXPECT_EQ(team[0]->hitsOfSkill(2), 1);
    EXPECT_EQ(team[1]->hitsOfSkill(2), 1);
    EXPECT_EQ(team[2]->hitsOfSkill(2), 0);
    std::vector<Character*> followed;
    // Index 1 holds the nodes of skill 2, and their effect plays on track 1, not on track 0 where
    // the exit portal is looked for.
    for (ActiveSkill* node : lab->activeSkills[1]) {
        const platform::TrackEntry* entry = node->getCurrent(1);
        if (node->isVisible() && entry != nullptr && entry->getAnimationName() == "skill_2_effect")
            followed.push_back(node->getFollowTarget());
    }
    // Comparing whole lists checks three things at once: one effect per living hero, none on the
    // fallen one, and the order of the team.
    EXPECT_EQ(followed, (std::vector<Character*>{team[0], team[1]}));
}

TEST_F(PortalLabBossTest, AHeroFallenWhileHeldGoesBackOnTheListButStaysOnTheBossesSide) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}, {500, 450}});
    lab->setTarget(team[1]);
    lab->skill3_Hit(3);
    // Dying does not end the hold here; the timed return still runs at 5 s. It empties heldHeroes
    // and restores the list entry, but leaves the side flag and both team pointers as the takeover
    // set them.
    team[1]->die(nullptr);
    stepSeconds(5.2f);
    EXPECT_TRUE(lab->heldHeroes.empty());
    EXPECT_EQ(inTeam(team[1]), 1);
    EXPECT_EQ(team[1]->getState(), CharacterNode::STATE_DIE);
    EXPECT_FALSE(team[1]->getMyCharacter());
    EXPECT_EQ(team[1]->myTeam, lab->myTeam);
    EXPECT_EQ(team[1]->enemyTeam, lab->enemyTeam);
}

TEST_F(PortalLabBossTest, AHeldHerosSummonsHuntTheBossOrOnRecord1001TheBossesNewTargetAndTurnBackAtTheReturn) {
    // On record 30004 the summon aims at the boss during the hold and at its own master after the
    // return. On record 1001 it aims at the boss's new target first and at the boss afterwards.
    const struct {
        int record;
        bool whileHeldAtBoss;
    } cases[] = {{30004, true}, {1001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Boss_30004* lab = boss(c.record);
        std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}, {500, 450}});
        HitCounter* taken = team[1];
        // A summon of the taken hero, off the team's list.
        HitCounter* summon = HitCounter::make(monster(2), true, CharacterNode::PLACE_FIELD);
        GameScene::getInstance()->getField()->addChild(summon);
        summon->startCharacter();
        summon->pauseCharacter();
        // The summon is tied to its master through this list alone, as it is not in the team, so
        // the takeover has to reach it from here.
        taken->summons.pushBack(summon);
        lab->setTarget(taken);
        lab->skill3_Hit(3);
        ASSERT_NE(lab->getTarget(), nullptr);
        EXPECT_EQ(summon->getTarget(), c.whileHeldAtBoss ? static_cast<Character*>(lab) : lab->getTarget());
        // Fallen while held: the return points the summons and readies nobody after it.
        taken->die(nullptr);
        // The return is called directly, so no time passes in which the summon could choose
        // another target by itself.
        lab->backToMyTeam(taken);
        EXPECT_EQ(inTeam(taken), 1);
        EXPECT_EQ(summon->getTarget(), c.whileHeldAtBoss ? static_cast<Character*>(taken) : lab);
        taken->summons.clear();
        battle->clearMyTeam();
    }
}

TEST_F(PortalLabBossTest, NeverTakesTheLastHeroStanding) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}});
    // With the second hero dead only one is left standing, so the hit must take nobody, even
    // though the boss is aimed at a living hero.
    team[1]->die(nullptr);
    lab->setTarget(team[0]);
    lab->skill3_Hit(3);
    EXPECT_EQ(inTeam(team[0]), 1);
    EXPECT_TRUE(team[0]->getMyCharacter());
    EXPECT_TRUE(lab->heldHeroes.empty());
}

// Two of four heroes are held when the hold is cut short, by a death, by leaving the lab or by a
// direct call. The end comes 1 s into a 5 s hold, so the timed returns are still pending and must
// not add a hero a second time.
TEST_F(PortalLabBossTest, HeldHeroesComeBackOnceWhateverEndsTheHold) {
    const struct {
        const char* name;
        void (*end)(Boss_30004*);
    } cases[] = {
        {"the boss is killed", [](Boss_30004* lab) { lab->die(nullptr); }},
        {"the player leaves the lab", [](Boss_30004*) { GameScene::getInstance()->dungeonContaminatedLabOut(); }},
        {"every held hero is asked back", [](Boss_30004* lab) { lab->backToMyTeamAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boss_30004* lab = boss();
        std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}, {500, 450}, {500, 350}});
        std::vector<int> backAtDeath;
        // Records the team counts at the moment the callback runs, so {1, 1} shows that the heroes
        // were back before it. Rounds in which the callback does not run leave the list empty and
        // skip that check.
        lab->dieCallback = [this, &team, &backAtDeath] {
            backAtDeath = {inTeam(team[0]), inTeam(team[1])};
        };
        lab->setTarget(team[0]);
        lab->skill3_Hit(3);
        lab->setTarget(team[1]);
        lab->skill3_Hit(3);
        EXPECT_EQ(lab->heldHeroes.size(), 2u);
        stepSeconds(1.0f);
        c.end(lab);
        EXPECT_TRUE(lab->heldHeroes.empty());
        if (!backAtDeath.empty()) {
            EXPECT_EQ(backAtDeath, (std::vector<int>{1, 1}));
        }
        // The boss's own delayed returns, when they still come, change nothing.
        stepSeconds(6.0f);
        for (HitCounter* hero : team) EXPECT_EQ(inTeam(hero), 1);
        EXPECT_TRUE(team[0]->getMyCharacter());
        EXPECT_TRUE(team[1]->getMyCharacter());
        battle->clearMyTeam();
    }
}

TEST_F(PortalLabBossTest, ALabBattleLostReturnsHeldHeroesBeforeTheTeamFalls) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{450, 400}, {550, 400}, {500, 450}});
    lab->setTarget(team[0]);
    lab->skill3_Hit(3);
    // The lab battle is running.
    battle->setBattleState(0);
    battle->sendDungeonContaminatedLab(false);
    EXPECT_EQ(battle->getBattleState(), 2);
    EXPECT_EQ(inTeam(team[0]), 1);
    // The hero that was held is checked along with the rest: it has to be back on the list and
    // must have stopped acting like its team.
    for (HitCounter* hero : team) EXPECT_FALSE(CharacterNode::isActingState(hero->getState()));
}

TEST_F(PortalLabBossTest, PortalSendsTheTargetToACornerUntilTheExitPortalEnds) {
    // When both draws are below one half the victim goes to 0.9 of the field's width and height;
    // when both are at or above it, to the origin.
    const struct {
        bool low;
        platform::Vec2 corner;
    } cases[] = {{true, {900.0f, 720.0f}}, {false, {0.0f, 0.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        Boss_30004* lab = boss();
        std::vector<HitCounter*> team = heroes({{520, 400}, {480, 420}});
        HitCounter* victim = team[0];
        lab->setTarget(victim);
        // Seeded right before the skill, since another draw in between would change the corner.
        std::srand(cornerSeed(c.low));
        lab->skill1_Start(1);
        EXPECT_EQ(lab->portalVictim.get(), victim);
        EXPECT_EQ(victim->getPosition(), c.corner);
        EXPECT_TRUE(victim->paused);
        EXPECT_EQ(exitPortals(), 1);
        // Inside the green circle nobody is struck; the victim in its corner is.
        lab->skill1_Hit(1);
        // Both corners lie more than 500 from the boss, so the victim is struck well outside the
        // 200 range, while the hero about 28 away is spared.
        EXPECT_EQ(victim->hitsOfSkill(1), 1);
        EXPECT_EQ(team[1]->hitsOfSkill(1), 0);
        stepSeconds(0.7f);
        EXPECT_FALSE(victim->paused);
        EXPECT_EQ(exitPortals(), 0);
        battle->clearMyTeam();
    }
}

TEST_F(PortalLabBossTest, ASecondPortalStillFreesTheFirstVictim) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{520, 400}, {480, 420}, {500, 450}});
    lab->setTarget(team[0]);
    lab->skill1_Start(1);
    // The second portal opens 0.2 s after the first, so they end at about 0.5 s and 0.7 s. The
    // last step reaches 1.2 s and covers both. The boss's portalVictim names one hero at a time,
    // yet both must be freed.
    stepSeconds(0.2f);
    lab->setTarget(team[1]);
    lab->skill1_Start(1);
    EXPECT_TRUE(team[0]->paused);
    EXPECT_TRUE(team[1]->paused);
    stepSeconds(1.0f);
    EXPECT_FALSE(team[0]->paused);
    EXPECT_FALSE(team[1]->paused);
    EXPECT_EQ(exitPortals(), 0);
}

TEST_F(PortalLabBossTest, AVictimWaitingForItsPortalAtTheBossesDeathIsFreedWhenThePortalEnds) {
    Boss_30004* lab = boss();
    std::vector<HitCounter*> team = heroes({{520, 400}, {480, 420}});
    lab->setTarget(team[0]);
    lab->skill1_Start(1);
    lab->die(nullptr);
    // The boss's death neither frees the victim nor removes the portal; the release comes with the
    // end of the 0.5 s animation.
    EXPECT_TRUE(team[0]->paused);
    EXPECT_EQ(exitPortals(), 1);
    stepSeconds(0.7f);
    EXPECT_FALSE(team[0]->paused);
    EXPECT_EQ(exitPortals(), 0);
}

TEST_F(PortalLabBossTest, TakesItsHealthFromTheLabStage) {
    // Each boss column has a different value, so a health of 123456 can only have come from
    // boss4_hp.
    ASSERT_TRUE(loader_kit::loadRow(
        "dungeon_lab_stage", false,
        R"({"stage": 7, "default_lv": 1, "evolution_lv": 1, "reinforce_lv": 0, "virus_dot_per": 0.01,)"
        R"( "boss1_hp": 1, "boss2_hp": 2, "boss3_hp": 3, "boss4_hp": 123456, "spyware_hp": 5, "spyware_shieldhp": 0.1})"));
    loader_kit::drain();
    // Stage 8 has no row in the table, which covers the boss falling back to some other health.
    const struct {
        int stage;
        bool fromStage;
    } cases[] = {{7, true}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The stage must be set before the boss is built, because its health is read straight
        // after.
        UserInfo::getInstance().setContaminatedLabStage(c.stage);
        Boss_30004* lab = boss();
        if (c.fromStage) {
            EXPECT_EQ(lab->getMaxHP(), 123456);
        } else {
            EXPECT_NE(lab->getMaxHP(), 123456);
        }
        EXPECT_EQ(lab->currentHP, lab->getMaxHP());
    }
}

}  // namespace
