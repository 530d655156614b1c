// The arena fight: the camera and the 60-second clock of each frame, the end on the clock, and the
// shields every hero starts with.
#include <gtest/gtest.h>

#include "battle/effect_skill.h"
#include "scene/arena/arena_scene_fixture.h"

namespace arena_scene_test {
namespace {

class ArenaBattleTest : public ArenaSceneTest {
protected:
    // My heroes 1 and 2 on cells 7 and 5, the opponent's hero 5 on cell 5, the fight started.
    ArenaScene* fight(int kind = 0) {
        user().getDeckInfoByIdx(kArenaDeck)->setUnit(2, 0);
        user().setArenaLocation(kind, 7, 1);
        user().setArenaLocation(kind, 5, 2);
        user().setArenaEnemyLocation(kind, 5, 1);
        ArenaScene* arena = openArena(kind);
        if (arena == nullptr) return nullptr;
        arena->setMyData();
        setEnemy(*arena, opponentTeam({{5, 1}}));
        arena->startRankArena();
        arena->startBattle();
        return arena;
    }

};

TEST_F(ArenaBattleTest, TheCameraTakesAStepTowardsBothSidesAndClampsItsZoom) {
    ArenaScene* arena = fight();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    const platform::Vec2 placed = arena->getField()->getPosition();
    EXPECT_FLOAT_EQ(arena->getField()->getScale(), arena->minFieldScale);
    // The fight's first frame is handed no time, however long the host's frame was.
    step(5.0f);
    EXPECT_NEAR(arena->getField()->getAnchorPoint().x, 0.498864f, 1e-6f);
    EXPECT_NEAR(arena->getField()->getScale(), 0.658182f, 1e-6f);
    EXPECT_FLOAT_EQ(arena->getField()->getAnchorPoint().y, 0.5f);
    EXPECT_EQ(arena->getField()->getPosition(), placed);
    EXPECT_EQ(arena->clockLabel->getString(), "01:00");
}

TEST_F(ArenaBattleTest, ALongFrameTakesOneSecondOffTheClock) {
    ArenaScene* arena = fight();
    ASSERT_NE(arena, nullptr);
    step(1.0f / 60.0f);
    step(3.0f);
    EXPECT_EQ(arena->clockLabel->getString(), "00:59");
    EXPECT_FLOAT_EQ(arena->timeLeft, 59.0f);
}

TEST_F(ArenaBattleTest, TheClockEndsTheFightByTheLivingCount) {
    const struct {
        const char* name;
        int mine;
        int result;
    } cases[] = {{"three against two", 3, 1}, {"two against two", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().getDeckInfoByIdx(kArenaDeck)->setUnit(2, c.mine == 3 ? 4 : 0);
        ArenaScene* arena = openArena(0);
        ASSERT_NE(arena, nullptr);
        arena->setMyData();
        setEnemy(*arena, opponentTeam({{5, 1}, {6, 2}}));
        arena->startRankArena();
        arena->startBattle();
        pauseAll(*arena);
        step(1.0f);
        for (int frame = 0; frame < 59; ++frame) step(1.0f);
        EXPECT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
        EXPECT_FALSE(arena->finish.reached);
        step(1.0f);
        EXPECT_EQ(arena->phase, ArenaScene::PHASE_FINISHED);
        ASSERT_TRUE(arena->finish.reached);
        EXPECT_EQ(arena->finish.result, c.result);
        EXPECT_EQ(arena->clockLabel->getString(), "00:00");
        step(1.0f);
        EXPECT_FLOAT_EQ(arena->timeLeft, 0.0f);
        EXPECT_EQ(arena->clockLabel->getString(), "00:00");
        leaveArena();
    }
}

TEST_F(ArenaBattleTest, AFinishedFightStopsEveryFighterAndItsPets) {
    ArenaScene* arena = fight();
    ASSERT_NE(arena, nullptr);
    arena->finishBattle(-1);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FINISHED);
    EXPECT_EQ(arena->finish.result, -1);
    EXPECT_EQ(arena->finish.finishType, 1);
    for (const ArenaScene::Team* side : {&arena->myTeam, &arena->enemyTeam, &arena->myPets}) {
        for (const Character* fighter : *side) {
            EXPECT_TRUE(fighter->paused);
            EXPECT_EQ(fighter->getState(), CharacterNode::STATE_IDLE);
        }
    }
}

TEST_F(ArenaBattleTest, EveryHeroStartsWithTheShieldOfItsClassAndArena) {
    const struct {
        const char* name;
        int kind;
        int classType;
        E_SETTING setting;
        float value;
    } cases[] = {{"ranked tanker", 0, 1, E_SETTING::TANKER_ARENA_SHIELD, 3600.0f},
                 {"new-arena tanker", 3, 1, E_SETTING::TANKER_ARENA_SHIELD_NEW, 3600.0f},
                 {"no class of the table", 0, 6, E_SETTING::TANKER_ARENA_SHIELD, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetSettingValue(E_SETTING::TANKER_ARENA_SHIELD, 0.0f);
        GameManager::SetSettingValue(E_SETTING::TANKER_ARENA_SHIELD_NEW, 0.0f);
        GameManager::SetSettingValue(c.setting, 0.3f);
        InfoUnit* record = user().getCharacter(1);
        const int classBefore = record->getClassType();
        record->setClassType(c.classType);
        user().getDeckInfoByIdx(kArenaDeck)->setUnit(1, 0);
        user().getDeckInfoByIdx(kArenaDeck)->setUnit(2, 0);
        ArenaScene* arena = openArena(c.kind);
        ASSERT_NE(arena, nullptr);
        arena->setMyData();
        ASSERT_EQ(arena->myTeam.size(), 1u);
        Character* tanker = arena->myTeam[0];
        tanker->setMaxHp(12000);
        arena->startBattle();
        const EffectSkill* shield = effectOf(*tanker, 108);
        ASSERT_NE(shield, nullptr);
        EXPECT_FLOAT_EQ(shield->getTime(), 9999.0f);
        EXPECT_FLOAT_EQ(shield->value, c.value);
        record->setClassType(classBefore);
        leaveArena();
    }
}

}  // namespace
}  // namespace arena_scene_test
