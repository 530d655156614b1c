/*
 * Checks how a battle starts, keeps time, pauses and goes on across many kinds of field. A test
 * puts the player on a tile with standAt, prepares the settings, floor or fighters of its case and
 * calls the battle controller, either joinBattle for a whole start or one part of it such as
 * resetBattleData, setBattleSpeed or update. Starts that wait are carried on with step, and the
 * test then reads back state, clocks, teams and time scale. User and game tables are singletons
 * that outlive a test, so several tests put them back at their end.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/game_effect.h"
#include "battle_join_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/pub_map_rows.h"

namespace {

// dungeonFloor registers its dungeon under this index and passes the same one to standAt, so the
// player's position and the adopted dungeon agree.
constexpr int kDungeonIdx = 7;

// A fighter whose stats stay as a test sets them: saving only counts.
class SavedFighter : public Character {
public:
    // The cast down relies on setUpCreated handing back the very object it was given, which is a
    // SavedFighter.
    static SavedFighter* make(InfoCharacter* info, PLACE place) {
        return static_cast<SavedFighter*>(setUpCreated(new SavedFighter, info, true, place, false));
    }
    void setSaveData() override { ++saves; }
    // Compared with a reading taken just before startBattle, so saves made while the fighter is
    // set up do not count.
    int saves = 0;
};

class BattleControllerTest : public BattleJoinTest {
protected:
    // A dungeon floor of that type at (2, 2) of dungeon 7 with five monsters of 100 HP in
    // pattern 40; the player stands on it.
    InfoWorldMap* dungeonFloor(int fieldType) {
        // The tests go on using the returned floor after the dungeon was adopted: they change its
        // kills, type, state or monsters between two joins.
        auto* dungeon = new InfoDungeon();
        dungeon->setIdx(kDungeonIdx);
        auto* floor = new InfoWorldMap();
        floor->setX(2);
        floor->setY(2);
        floor->setFieldType(fieldType);
        floor->setFieldIdx(40);
        // Slot n gets monster 500 + n, so slot 3 names monster 503, and the table row for that
        // number is made in the same pass.
        for (int slot = 1; slot <= 5; ++slot) {
            floor->setMonster(slot, 500 + slot);
            tableMonster(500 + slot, fieldType == 5 || fieldType == 6);
        }
        dungeon->addFloor(floor);
        GameManager::getInstance().world().dungeonMap.adopt(kDungeonIdx, dungeon);
        addPattern(40, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
        standAt(2, 2, fieldType, kDungeonIdx);
        return floor;
    }

    // The equip number is the team slot. The state is set last, so it replaces whatever creating
    // and placing the character left there.
    Character* hero(int idx, int equip, CharacterNode::STATE state,
                    CharacterNode::PLACE where = CharacterNode::PLACE_FIELD) {
        Character* actor = place(Character::create(BattleFieldTest::hero(idx), true, where, false), true, {100, 100});
        actor->setEquip(equip);
        actor->setState(state);
        return actor;
    }
};

TEST_F(BattleControllerTest, TheTimeScaleFollowsTheStateTheContentAndThePlayersStep) {
    // The tower's own speed: 1.0 while preparing or ended, the player's step once running.
    standAt(1000, 1000, 8);
    // The player's stored step is an index from 1 to 4, not a factor: step 1 halves the speed and
    // step 4 triples it.
    const struct {
        int step;
        float scale;
    } steps[] = {{1, 0.5f}, {2, 1.0f}, {3, 2.0f}, {4, 3.0f}};
    for (const auto& c : steps) {
        // The key ends in the field type the player stands on, here 8. The value must be stored
        // before joinBattle, which applies it.
        storeSpeed("SPEED_FIELDTYPE_8", c.step);
        battle->joinBattle();
        EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
        EXPECT_FLOAT_EQ(timeScale(), c.scale) << "step " << c.step;
    }
    storeSpeed("SPEED_FIELDTYPE_8", 3);
    // Step 3 would give 2.0 in a running battle, so reading 1.0 shows that the state wins over the
    // stored step.
    for (int state : {Battle::kStatePreparing, Battle::kStateEnded}) {
        battle->setBattleState(state);
        battle->setBattleSpeed();
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "state " << state;
    }

    // The guild raid always plays at 1.0, also through its deferred start; its clock has time left.
    setting(static_cast<E_SETTING>(180), 100.0f);
    // Step 4 is stored for this field type and would mean 3.0 if it were used, so it cannot be
    // mistaken for the fixed 1.0.
    standAt(1101, 1101, 102);
    storeSpeed("SPEED_FIELDTYPE_102", 4);
    battle->joinBattle();
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The frame after the join runs with no time.
    step(1.5f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // This step does count, and its 0.3 s are enough to bring the deferred start to the running
    // state.
    step(0.3f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // The damage test field plays at the player's step already while preparing.
    scene()->setDamageTestField(true);
    // The test field has a key of its own instead of one made from the field type. Step 1 gives
    // 0.5, which differs from the 1.0 of ordinary preparing.
    storeSpeed("SPEED_FIELDTYPE_TESTFIELD", 1);
    battle->setBattleState(Battle::kStatePreparing);
    battle->setBattleSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    scene()->setDamageTestField(false);

    // A world field runs at 1.0.
    standAt(1, 1, 1);
    battle->joinBattle();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(BattleControllerTest, SupportersFightWhereTheSwitchOfTheirFieldTypeIsOn) {
    // Field types with a switch follow it; the rest fight with supporters or without by their row.
    const struct {
        // Field types in one row share one switch, so a single setting turns supporters on or off
        // for them together.
        std::vector<int> fieldTypes;
        int switchSetting;
    } switched[] = {
        {{1}, 332}, {{2, 3, 7, 10, 13, 15, 103}, 331}, {{4, 5, 6}, 333}, {{8}, 337}, {{11}, 338},
        {{12}, 339}, {{14}, 336}, {{16}, 335}, {{20}, 334}, {{102}, 340}, {{104, 105, 106, 107}, 341},
    };
    for (const auto& row : switched) {
        for (int fieldType : row.fieldTypes) {
            scene()->setCurrentFieldType(fieldType);
            // Both positions are tried, so an answer that is fixed for the field type fails in one
            // of them. For example, type 7 with setting 331 at 0.0 must give false.
            for (float on : {1.0f, 0.0f}) {
                setting(static_cast<E_SETTING>(row.switchSetting), on);
                EXPECT_EQ(battle->isSupportingAvailable(), on != 0.0f) << "field type " << fieldType << " switch " << on;
            }
        }
    }
    // The loop above ends with each of its switches at 0.0, so supporters being available here
    // shows that these types do not depend on them.
    for (int fieldType : {0, 9, 22, 108, 109, 112, 113, 114, 115, 117}) {
        scene()->setCurrentFieldType(fieldType);
        EXPECT_TRUE(battle->isSupportingAvailable()) << "field type " << fieldType;
    }
    for (int fieldType : {17, 21, 101, 110, 111, 116, 118}) {
        scene()->setCurrentFieldType(fieldType);
        EXPECT_FALSE(battle->isSupportingAvailable()) << "field type " << fieldType;
    }
}

TEST_F(BattleControllerTest, EachRunStartsFromItsContentsClockAndClearedCounters) {
    // The values all differ, so a clock that took another one's setting would show. Setting 144,
    // for instance, is the 60.0 expected in petDungeonTime and 273 the 45.0 in monParkTime.
    const struct {
        int setting;
        float value;
    } clocks[] = {{144, 60.0f}, {180, 90.0f}, {273, 45.0f}, {295, 70.0f}, {297, 80.0f}, {404, 100.0f},
                  {458, 3.0f},  {459, 120.0f}};
    for (const auto& c : clocks) setting(static_cast<E_SETTING>(c.setting), c.value);
    auto* stage = new InfoDungeonTowerStage();
    // Level 2 and floor 4 are given to the user as well further down, which makes this stage, with
    // its limit of 150, the player's current one.
    stage->setLevel(2);
    stage->setFloor(4);
    stage->setStageIdx(204);
    stage->setLimitTime(150);
    GameManager::getInstance().dungeons().towerStageList.adopt(stage);
    struct TowerStage {
        // Runs however the test body is left, so neither the stage nor the tower position in the
        // singletons reaches a later test.
        ~TowerStage() {
            GameManager::getInstance().dungeons().towerStageList.clear();
            UserInfo::getInstance().setDungeonTowerLevel(0);
            UserInfo::getInstance().setDungeonTowerFloor(0);
        }
    } restore;
    UserInfo::getInstance().setDungeonTowerLevel(2);
    UserInfo::getInstance().setDungeonTowerFloor(4);

    // The shared content clock by content; an Indiana stage or tribe tower floor without its record
    // still gets a clock of its own.
    const struct {
        const char* what;
        int code;
        double dungeonTime;
    } contents[] = {{"Halloween", 1118, 180.0}, {"mirror map", 1119, 120.0}, {"Indiana", 1121, 30.0},
                    {"tribe tower", 1122, 1.0}, {"world field", 1, 0.0}};
    for (const auto& c : contents) {
        SCOPED_TRACE(c.what);
        // The code serves as both coordinates while the field type stays 1, so the content clock
        // is chosen by where the player stands and not by the type.
        standAt(c.code, c.code, 1);
        // From here to the reset, each value is set to something a fresh run would not have, so a
        // clock or counter that is skipped keeps it. The -5.0 marks an untouched clock.
        battle->dungeonTime = -5.0;
        battle->towerTime = -5.0;
        battle->petDungeonKill = 3;
        battle->petDungeonItem = 2;
        battle->monParkItem = 4;
        battle->petDropFlights[3] = 2;
        battle->buffSelectPrevWaveTime = 9.0;
        battle->setDefenseWave(3);
        battle->setBuffSelectWave(5);
        battle->resetBattleData();
        EXPECT_DOUBLE_EQ(battle->dungeonTime, c.dungeonTime);
        // The tower's limit is taken only where no content clock is.
        EXPECT_DOUBLE_EQ(battle->towerTime, c.code == 1 ? 150.0 : -5.0);
        EXPECT_DOUBLE_EQ(battle->petDungeonTime, 60.0);
        EXPECT_DOUBLE_EQ(battle->guildRaidTime, 90.0);
        EXPECT_DOUBLE_EQ(battle->monParkTime, 45.0);
        EXPECT_DOUBLE_EQ(battle->gmRaidTime, 70.0);
        EXPECT_DOUBLE_EQ(battle->minimapTime, 80.0);
        EXPECT_DOUBLE_EQ(battle->ruinsExpeditionTime, 100.0);
        EXPECT_DOUBLE_EQ(battle->buffSelectPrevWaveTime, 0.0);
        EXPECT_EQ(battle->petDungeonKill, 0.0);
        EXPECT_EQ(battle->petDungeonItem, 0.0);
        EXPECT_EQ(battle->monParkItem, 0);
        EXPECT_EQ(battle->petDropFlights[3], 0);
        // Waves count from 1, so a cleared wave counter reads 1 and not 0.
        EXPECT_EQ(battle->defenseWave, 1.0);
        EXPECT_EQ(battle->buffSelectWave, 1);
    }

    // The damage test field sets only the pet clock: its own time, or nearly for ever without one.
    standAt(1, 1, 10);
    scene()->setDamageTestField(true);
    // A field time of 40 is used as it is, while 0 means no time was given and turns into
    // 999999.0.
    for (const auto& [fieldTime, petTime] : std::vector<std::pair<int, double>>{{40, 40.0}, {0, 999999.0}}) {
        scene()->setDamageTestFieldTime(fieldTime);
        // The 7.0 must survive the reset although setting 180 still holds 90.0, whereas the wave
        // goes back to 1 on the test field too.
        battle->guildRaidTime = 7.0;
        battle->setDefenseWave(3);
        battle->resetBattleData();
        EXPECT_DOUBLE_EQ(battle->petDungeonTime, petTime) << fieldTime;
        EXPECT_DOUBLE_EQ(battle->guildRaidTime, 7.0) << fieldTime;
        EXPECT_EQ(battle->defenseWave, 1.0) << fieldTime;
    }
    scene()->setDamageTestFieldTime(0);
    scene()->setDamageTestField(false);
}

TEST_F(BattleControllerTest, PausingEverythingStopsBothSidesAndHidesTheSupportersButLeavesTheAnotherTeam) {
    standAt(1003, 1003, 14);
    battle->createAnotherTeam();
    ASSERT_EQ(battle->anotherTeamList().size(), 3u);
    // The buildings are resumed first, so finding them not paused at the end says something about
    // pauseAllCharacters and not about how they were created.
    for (Character* building : battle->anotherTeamList()) building->resumeCharacter();
    Character* fighter = hero(101, 1, CharacterNode::STATE_IDLE, CharacterNode::PLACE_DEFENSE);
    Character* enemy = place(Character::create(monster(601), false, CharacterNode::PLACE_DEFENSE, false), false, {300, 300});
    enemy->setState(CharacterNode::STATE_IDLE);
    EXPECT_FALSE(battle->isBattlePlay()) << "nobody has a target yet";
    // One fighter with a target is enough for isBattlePlay; the enemy still has none.
    fighter->setTarget(enemy);
    EXPECT_TRUE(battle->isBattlePlay());

    Character* supporter = Character::create(BattleFieldTest::hero(102), true, CharacterNode::PLACE_DEFENSE, false);
    ASSERT_NE(supporter, nullptr);
    // The list holds one reference to each member, as the supporter builder's does.
    supporter->retain();
    battle->mySupportTeamList().push_back(supporter);
    scene()->getField()->addChild(supporter);
    // The supporter is forced visible beforehand, so its being hidden later can only come from the
    // pause.
    supporter->setCompulsionVisible(true);

    battle->pauseAllCharacters();
    EXPECT_TRUE(fighter->paused);
    EXPECT_TRUE(enemy->paused);
    EXPECT_TRUE(supporter->paused);
    EXPECT_FALSE(supporter->isVisible()) << "a supporter is hidden in force";
    for (const Character* building : battle->anotherTeamList()) EXPECT_FALSE(building->paused);
    // The test put this supporter into the list and the field by hand, so it also takes it down
    // itself.
    supporter->removeCharacter();
}

TEST_F(BattleControllerTest, TheTickCountsLapTimeAlwaysAndPlaysOnlyWhileRunning) {
    int plays = 0;
    // The counter takes the place of the real play step, so the test sees only whether the tick
    // calls it.
    battle->playUpdate = [&plays](float) { ++plays; };
    battle->setIsLapTimeNow(true);
    battle->setBattleState(Battle::kStateEnded);
    // The battle has ended, yet the lap clock takes the whole 1.5 s, because it depends on its own
    // flag and not on the state.
    step(1.5f);
    EXPECT_NEAR(battle->lapTime, 1.5, 1e-4);
    EXPECT_EQ(plays, 0);

    battle->setIsLapTimeNow(false);
    // An empty move step leaves playUpdate as the only part of the tick this test watches.
    battle->moveUpdate = [](float) {};
    battle->setBattleState(Battle::kStateRunning);
    scene()->setMoveProcessing(true);
    battle->update(0.1f);
    EXPECT_EQ(plays, 0) << "a field move holds the battle";
    scene()->setMoveProcessing(false);
    battle->update(0.1f);
    EXPECT_EQ(plays, 1);
    // Two more ticks of 0.1 s have passed with the flag off. The lap time stays at 1.5 instead of
    // reaching 1.7.
    EXPECT_NEAR(battle->lapTime, 1.5, 1e-4);
}

TEST_F(BattleControllerTest, ADeadLeaderIsReplacedByTheFirstLivingSlotAndAFollowingOneIsKept) {
    standAt(1, 1, 1);
    // The heroes are created in the order of slots 3, 2, 1, so a team that reads first, second,
    // third must have been ordered by slot.
    Character* third = hero(103, 3, CharacterNode::STATE_IDLE);
    Character* second = hero(102, 2, CharacterNode::STATE_DIE);
    Character* first = hero(101, 1, CharacterNode::STATE_MOVE);
    second->setLeader(true);
    battle->moveUpdate = [](float) {};
    battle->setBattleState(Battle::kStateRunning);
    const int teamDraws = GameSceneUI::getInstance()->teamUIDraws;
    // A tick of zero length is enough, since replacing the leader takes no time.
    battle->update(0.0f);
    EXPECT_EQ(battle->getMyTeam(), (std::vector<Character*>{first, second, third}));
    EXPECT_TRUE(first->getLeader());
    EXPECT_FALSE(second->getLeader());
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 1);
    EXPECT_EQ(GameSceneUI::getInstance()->teamUIDraws, teamDraws + 1);

    // Slot 1 is alive and would be chosen if a new leader were looked for, so the third hero
    // keeping the lead shows that following counts as living.
    first->setLeader(false);
    third->setLeader(true);
    third->setState(CharacterNode::STATE_FOLLOW);
    battle->update(0.0f);
    EXPECT_TRUE(third->getLeader()) << "a manually moved leader is alive";
}

TEST_F(BattleControllerTest, ADungeonTileShowsItsKilledEnemiesDeadAndBossTilesWaitForTheirPage) {
    InfoWorldMap* floor = dungeonFloor(5);
    floor->setKillCur(3);
    battle->joinBattle();
    // This refers to the controller's own list, which the next join fills anew, so its entries are
    // read only before that.
    const std::vector<Character*>& enemies = battle->enemyTeamList();
    ASSERT_EQ(enemies.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(enemies[i]->getOpacity(), 0) << i;
        EXPECT_EQ(enemies[i]->getState(), CharacterNode::STATE_DIE) << i;
    }
    for (std::size_t i = 3; i < 5; ++i) EXPECT_TRUE(Battle::isLiving(enemies[i])) << i;
    // Five enemies less the three already killed leave two to fight.
    EXPECT_EQ(battle->getEnemyTeamAvailableCount(), 2);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_TRUE(scene()->getCurrentDungeon()->getPlaying());

    // An uncleared boss tile starts once its appearance page ends.
    floor->setFieldType(6);
    // The type is changed both on the floor and in the scene, because each keeps its own copy.
    scene()->setCurrentFieldType(6);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    ASSERT_NE(overlay, nullptr);
    battle->joinBattle();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getEffectType(), 1);
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
    // The page holds the start back. After 1.2 s it has ended, which both hides the overlay and
    // sets the battle running.
    step(1.2f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FALSE(overlay->isVisible());

    // A cleared boss tile has no enemies and starts at once.
    floor->setState(2);
    // State 2 marks the tile as cleared. No step follows this join, so the running state must come
    // from joinBattle itself.
    battle->joinBattle();
    EXPECT_TRUE(battle->enemyTeamList().empty());
    EXPECT_TRUE(overlay->getQueue().empty());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_FALSE(scene()->getCurrentDungeon()->getPlaying());
}

TEST_F(BattleControllerTest, AnUnclearedBossTileWithoutEnemiesStartsWithoutWaitingForItsPage) {
    // The floor's monster columns name no monster: the pattern spawns nobody.
    InfoWorldMap* floor = dungeonFloor(6);
    // Takes back monsters 501 to 505, which dungeonFloor had put in the slots.
    for (int slot = 1; slot <= 5; ++slot) floor->setMonster(slot, 0);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    ASSERT_NE(overlay, nullptr);
    battle->joinBattle();
    EXPECT_TRUE(battle->enemyTeamList().empty());
    // Only 0.1 s pass here, against the 1.2 s given to a page that has a boss to show.
    step(0.1f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning) << "the banner of no boss ends within a frame";
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(overlay->getQueue().empty());
}

TEST_F(BattleControllerTest, ThePubFieldStandsTheLeaderWhereItsMapPutsItAndNobodyFights) {
    const struct {
        const char* map;
        // The position {0, 0} stands for a map without a place of its own and is never expected as
        // a real position.
        platform::Vec2 at;
    } maps[] = {{"other", {0, 0}}, {"01_map", {120, 50}}, {"02_map", {190, 50}}, {"03_map", {440, 50}}};
    InfoWorldMapObject* row = support::addPubMapRow(2, 900);
    addTile(4, 4, 108);
    standAt(4, 4, 108);
    Character* leader = hero(101, 1, CharacterNode::STATE_IDLE);
    Character* other = hero(102, 2, CharacterNode::STATE_IDLE);
    for (const auto& c : maps) {
        SCOPED_TRACE(c.map);
        // The row is changed in place and the battle joined again, so each map name is read afresh
        // from the same row.
        row->setObj(c.map);
        battle->joinBattle();
        ASSERT_EQ(scene()->getLeaderCharacter(), leader);
        const platform::Vec2 placed = scene()->getLeaderCharacter()->getPosition();
        // A map of its own moves the leader; another leaves it where the join put it.
        if (c.at != platform::Vec2(0, 0)) {
            EXPECT_EQ(placed, c.at);
        } else {
            for (const platform::Vec2& stand : {platform::Vec2(120, 50), platform::Vec2(190, 50), platform::Vec2(440, 50)})
                EXPECT_NE(placed, stand);
        }
        EXPECT_FLOAT_EQ(leader->getScale(), 1.2f);
        EXPECT_TRUE(leader->isVisible());
        EXPECT_FALSE(other->isVisible());
        EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);
    }
    GameManager::getInstance().pub().pubList.clear();
    GameManager::getInstance().world().worldMapObjectList.clear();
    UserInfo::getInstance().setPubLV(0);
}

TEST_F(BattleControllerTest, SavedHealthAndBuffsOfLongRunsApplyAtTheStart) {
    UserInfo& user = UserInfo::getInstance();
    standAt(1121, 1121, 115);
    // place returns a Character, so the result is cast back to reach the save counter.
    auto* kept = static_cast<SavedFighter*>(
        place(SavedFighter::make(BattleFieldTest::hero(101), CharacterNode::PLACE_INDIANA), true, {100, 100}));
    kept->setEquip(1);
    kept->setMaxHp(10000);
    Character* fallen = hero(102, 2, CharacterNode::STATE_IDLE, CharacterNode::PLACE_INDIANA);
    const std::int64_t maxHp = 10000;
    const int savesBefore = kept->saves;
    // The saved number is a percentage of full health: 35 of 10000 gives 3500, and 0 means the
    // hero starts as fallen.
    user.setIndianaDiedList(101, 35);
    user.setIndianaDiedList(102, 0);
    user.addIndianaBuff(111, 0.1f);
    battle->startBattle();
    EXPECT_EQ(kept->currentHP, 3500);
    EXPECT_GT(kept->saves, savesBefore);
    EXPECT_FALSE(Battle::isLiving(fallen));
    EXPECT_EQ(battle->myDeaths, std::vector<Character*>{fallen});
    const std::vector<CombatActor::Effect> shields = kept->findEffectSkill(111);
    ASSERT_EQ(shields.size(), 1u);
    // The buff holds a share and the shield an amount: 0.1 of 10000 health makes a shield of 1000.
    EXPECT_FLOAT_EQ(shields.front().value, 0.1f * static_cast<float>(maxHp));
    user.clearIndianaDiedList();
    user.clearIndianaBuffList();

    // The tribe tower keeps its fallen only from the floor of setting 481 on.
    standAt(1122, 1122, 117);
    // With the limit at 10, floor 9 ignores the saved 0 and the hero lives, while on floor 10 the
    // same entry makes the hero fall.
    setting(E_SETTING::MAINTAIN_FLOOR, 10.0f);
    Character* climber = hero(103, 3, CharacterNode::STATE_IDLE, CharacterNode::PLACE_TRIBE_TOWER);
    user.setTribeTowerDiedList(103, 0);
    user.setTribeTowerFloor(9);
    battle->startBattle();
    EXPECT_TRUE(Battle::isLiving(climber));
    user.setTribeTowerFloor(10);
    battle->startBattle();
    EXPECT_FALSE(Battle::isLiving(climber));
    user.clearTribeTowerDiedList();
    user.setTribeTowerFloor(0);
}

}  // namespace
