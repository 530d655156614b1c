/*
 * Checks how a battle fills its sides (heroes, supporters, enemies and hired or guarded allies)
 * and how it decides that a side is beaten. The tests write records into the GameManager tables
 * and the UserInfo singleton, use standAt to pick the content, and then call a create method that
 * turns those records into characters. That order matters, because the teams are built from
 * whatever the tables, settings and position hold at the moment of the call. The results are read
 * from the battle's team lists, mostly as record ids and slot numbers. Tables and user state are
 * shared between tests, so the fixture and some tests put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "battle_join_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_data.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_status_item.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

// Keeps the order of the team, so comparing the result with a list checks the order of fielding as
// well as the members. Each character must have a record, since it is read without a null check.
std::vector<int> idsOf(const std::vector<Character*>& team) {
    std::vector<int> ids;
    for (const Character* actor : team) ids.push_back(actor->getInfo()->getIdx());
    return ids;
}

std::vector<int> equipsOf(const std::vector<Character*>& team) {
    std::vector<int> equips;
    for (const Character* actor : team) equips.push_back(actor->getEquip());
    return equips;
}

// Adds builders for owned heroes, a quest tile and a main quest to the join fixture. Tests fill
// singletons through them, so TearDown undoes the user's side before the base fixture runs its
// own.
class BattleTeamsTest : public BattleJoinTest {
protected:
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters({});
        user.setCurrentEventTileMap(nullptr);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        for (Character* actor : battle->mySupportTeamList()) actor->removeCharacter();
        // A showing tutorial changes how enemies are built, as the main quest test demonstrates,
        // so it is reset and hidden before another test runs.
        if (TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer()) {
            tutorial->TutorialIndex = 0;
            tutorial->setVisible(false);
        }
        BattleJoinTest::TearDown();
    }

    // Owned heroes of the body skeleton, and one deck for every content.
    static void ownHeroes(const std::vector<int>& ids) {
        std::vector<InfoUnit*> records;
        for (int id : ids) {
            auto* record = new InfoUnit();
            CharacterTableValues values;
            values.idx = id;
            values.rid = 1;
            record->setTableData(values);
            record->setLevel(1);
            records.push_back(record);
        }
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters(std::move(records));
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
        user.clearDeckInfos();
    }

    // A world tile at (3, 3) whose pattern 70 spawns monster 701 (stat 1 = 800) once.
    InfoWorldMap* questTile() {
        InfoWorldMap* tile = addTile(3, 3, 1);
        tile->setFieldIdx(70);
        tile->setMonster(1, 701);
        tile->setLevel(1);
        InfoMonster* record = tableMonster(701);
        // The table values are copied out, edited and set back as a whole, which keeps the fields
        // other than the stats as they were.
        CharacterTableValues values = record->getTableData();
        values.stats = {800, 10, 10, 10};
        record->setTableData(values);
        // The first list gives the spawn positions and the second the tile's monster columns:
        // position 5 spawns column 1, which is monster 701.
        addPattern(70, {5}, {1});
        return tile;
    }

    // The quest needs a count of 5. While the user's mainQuestCount stays below that the boosts
    // apply, and at 5 they stop. The story table takes over the record, and the returned pointer
    // lets a test retune it between battles.
    InfoMainQuest* mainQuest(int x, int y, float hp, float atk) {
        auto* quest = new InfoMainQuest();
        quest->setIdx(0);
        quest->setQuestX(x);
        quest->setQuestY(y);
        quest->setQuestCount(5);
        quest->setMobHp(hp);
        quest->setMobAtk(atk);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        return quest;
    }

    // A wrong count is recorded as a failure without stopping the test. The result is nullptr just
    // for an empty list; with several enemies it is the first.
    Character* onlyEnemy() {
        EXPECT_EQ(battle->enemyTeamList().size(), 1u);
        return battle->enemyTeamList().empty() ? nullptr : battle->enemyTeamList().front();
    }
};

TEST_F(BattleTeamsTest, TheDeckFieldsEachHeroOnceInItsSlotAndSupportersKeepTheirSlots) {
    ownHeroes({101, 102, 103, 104, 105, 106});
    UserInfo& user = UserInfo::getInstance();
    battle->createMyTeam();
    EXPECT_EQ(idsOf(battle->getMyTeam()), (std::vector<int>{101})) << "an empty deck fields hero 101";

    DeckInfo* deck = user.getDeckInfo(0);
    ASSERT_NE(deck, nullptr);
    // Deck slots count from 0 while a fielded hero's equip counts from 1, so hero 104 in deck slot
    // 3 is the one found under equip 4.
    for (int slot = 0; slot < 5; ++slot) deck->setUnit(slot, 101 + slot);
    // The formation is drawn around the stored leader's slot.
    const int savedLeader = user.getLocalLeaderEquip();
    user.setLocalLeaderEquip(3);
    // A supporter's slot is not shifted the way a hero's is: supporter slot 2 is expected as equip
    // 2 below, a number that hero 102 also carries in the main team.
    deck->setSupporter(2, 106);
    setting(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 1.0f);
    // The deck was edited after the first team was built, so the team has to be rebuilt before the
    // new heroes show up.
    battle->changeMyTeam();
    battle->createMySupportTeam();
    EXPECT_EQ(idsOf(battle->getMyTeam()), (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_EQ(equipsOf(battle->getMyTeam()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(battle->getMyTeam_Equip(4), battle->getMyTeam(104));
    // Each of the five stands on its own slot's spawn point around the leader.
    std::vector<platform::Vec2> spots;
    for (const Character* member : battle->getMyTeam()) {
        EXPECT_EQ(member->getPosition(), scene()->getUnitSpawnPosition(member->getEquip())) << member->getEquip();
        // The spot is looked up among the earlier ones before it is added, so a count of 0 proves
        // that no two heroes share a place.
        EXPECT_EQ(std::count(spots.begin(), spots.end(), member->getPosition()), 0) << member->getEquip();
        spots.push_back(member->getPosition());
    }
    ASSERT_EQ(battle->mySupportTeamList().size(), 1u);
    Character* supporter = battle->mySupportTeamList().front();
    EXPECT_EQ(supporter->getEquip(), 2);
    EXPECT_TRUE(supporter->isSupporter());
    EXPECT_EQ(supporter->getPosition(), platform::Vec2(300.0f, 200.0f));
    EXPECT_EQ(battle->getMySupporter(106), supporter);
    EXPECT_EQ(battle->getMySupporter(101), nullptr);

    // A hero listed twice fights once.
    deck->setUnit(4, 102);
    battle->changeMyTeam();
    EXPECT_EQ(idsOf(battle->getMyTeam()), (std::vector<int>{101, 102, 103, 104}));

    // Supporters are built only where the deck allows them.
    setting(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD, 0.0f);
    // Building again with the setting off must also remove the supporter left from the earlier
    // call, not just add nobody.
    battle->createMySupportTeam();
    EXPECT_TRUE(battle->mySupportTeamList().empty());
    user.setLocalLeaderEquip(savedLeader);
}

TEST_F(BattleTeamsTest, TheContentDecidesThePlaceAndTheDeckSlotType) {
    UserInfo& user = UserInfo::getInstance();
    // The contaminated lab needs more than the code: bosses 30001, 30003 and 30005 share one place
    // but use slot types 11, 19 and 21. A boss of 0 in a row means that the stored boss is left as
    // it is.
    const struct {
        int code;
        int boss;
        CharacterNode::PLACE place;
        int slotType;
    } cases[] = {
        {1000, 0, CharacterNode::PLACE_TOWER, 3},   {1001, 0, CharacterNode::PLACE_EGG, 4},
        {1003, 0, CharacterNode::PLACE_DEFENSE, 6}, {1109, 30001, CharacterNode::PLACE_LAB, 11},
        {1109, 30003, CharacterNode::PLACE_LAB, 19}, {1109, 30005, CharacterNode::PLACE_LAB, 21},
        {1122, 0, CharacterNode::PLACE_TRIBE_TOWER, 30}, {1, 0, CharacterNode::PLACE_FIELD, 0},
    };
    for (const auto& c : cases) {
        if (c.boss != 0) user.setContaminatedLabBoss(c.boss);
        standAt(c.code, c.code, 1);
        EXPECT_EQ(battle->getPlace(), c.place) << c.code;
        EXPECT_EQ(battle->getSlotType(), c.slotType) << c.code << " boss " << c.boss;
    }
    user.setContaminatedLabBoss(30001);
}

TEST_F(BattleTeamsTest, ALeaderInsideABuildingMovesTheTeamToTheFieldPoint) {
    // The size fixes the fallback point at half the width and two fifths of the height, here (621,
    // 496.8).
    scene()->getField()->setContentSize(platform::Size(1242.0f, 1242.0f));
    UserInfo::getInstance().setLocalLeaderEquip(1);
    standAt(1, 1, 1);
    std::vector<Character*> heroes;
    for (int slot = 1; slot <= 3; ++slot) {
        // The heroes start at (0, 0), away from both expected results, so a reset that moved
        // nobody would be noticed.
        heroes.push_back(place(Character::create(hero(100 + slot), true, CharacterNode::PLACE_FIELD, false), true, {0, 0}));
        heroes.back()->setEquip(slot);
    }
    heroes.front()->setLeader(true);
    const platform::Vec2 spot = scene()->getUnitSpawnPosition(1);
    // A 20 by 20 block centred on the leader's spawn point is enough. The followers' own spots are
    // not what is tested, and still the whole team moves to the one fallback point.
    scene()->getBlockedAreas().push_back(platform::Rect(spot.x - 10.0f, spot.y - 10.0f, 20.0f, 20.0f));
    battle->resetBattlePosition();
    for (const Character* member : heroes) EXPECT_EQ(member->getPosition(), platform::Vec2(1242.0f * 0.5f, 1242.0f * 0.4f));

    scene()->getBlockedAreas().clear();
    // With the block gone the same call puts the leader on its spawn point again, so the fallback
    // is decided afresh at each reset.
    battle->resetBattlePosition();
    EXPECT_EQ(heroes[0]->getPosition(), spot);
    EXPECT_NE(heroes[1]->getPosition(), spot) << "the others keep their formation";
}

TEST_F(BattleTeamsTest, ContentBranchesBuildTheirEnemies) {
    // The guild raid's boss form follows the raid boss's health against half the level's.
    standAt(1101, 1101, 102);
    battle->setGuildRaidIndex(3);
    auto* level = new InfoGuildRaidLevel();
    // The boss level is 50 and its full health 100, so the form changes below 50: health 40 on
    // tile 1 gives boss 20002, exactly 50 still gives 20001, and 40 on tile 2 gives 20012.
    level->setGuildRaidLevelData(3, 0, 50, 1, 2, 100);
    GameManager::getInstance().guild().guildRaidLevelList.adopt(level);
    for (int id : {20001, 20002, 20011, 20012}) tableMonster(id, true);
    std::vector<InfoGuildRaidBoss*> bosses;
    for (int tile : {1, 2}) {
        auto* boss = new InfoGuildRaidBoss();
        boss->setIdx(3);
        boss->setTile(tile);
        GameManager::getInstance().guild().guildRaidBossList.adopt(boss);
        bosses.push_back(boss);
    }
    const struct {
        int tile;
        std::int64_t hp;
        int boss;
    } raids[] = {{1, 40, 20002}, {1, 50, 20001}, {2, 40, 20012}};
    for (const auto& c : raids) {
        battle->setGuildRaidTile(c.tile);
        // The health is written before the team is built because the form is chosen while
        // building. Each build replaces the previous boss, which is why a single enemy is expected
        // every round.
        bosses[static_cast<std::size_t>(c.tile - 1)]->setHp(c.hp);
        battle->createEnemyTeam();
        const Character* boss = onlyEnemy();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->getInfo()->getIdx(), c.boss) << "tile " << c.tile << " at " << c.hp;
        EXPECT_EQ(boss->getInfo()->getLevel(), 50);
    }

    // The egg is named by the dungeon index; outside 101..108 it is the first egg.
    standAt(1001, 1001, 11);
    // Index 104 gives the fourth egg, 104 minus 100. Index 109 is just past the range and falls
    // back to the first.
    for (const auto& [index, name] : std::vector<std::pair<int, const char*>>{{104, "str_name_egg4"}, {109, "str_name_egg1"}}) {
        battle->setPetDungeonIndex(index);
        battle->createEnemyTeam();
        const Character* egg = onlyEnemy();
        ASSERT_NE(egg, nullptr);
        EXPECT_EQ(egg->getInfo()->getNameKey(), name) << index;
        EXPECT_EQ(egg->getInfo()->getType(), E_CHARACTER_TYPE::EGG);
    }

    standAt(1002, 1002, 12);
    battle->createEnemyTeam();
    EXPECT_EQ(equipsOf(battle->enemyTeamList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Every minimap pattern row spawns all three listed monsters.
    standAt(1112, 1112, 105);
    auto* tile = new InfoEventTileMap();
    // The tile's field index has to match pattern 60 added below, and the data record's index 2
    // has to match the user's current stage.
    tile->setFIdx(60);
    tile->setMIdx1(601);
    tile->setMIdx2(602);
    tile->setMIdx3(603);
    GameManager::getInstance().events().tileMapList.adopt(tile);
    auto* data = new InfoEventTileMapData();
    data->setIdx(2);
    data->setMLevel(7);
    GameManager::getInstance().events().tileMapDataList.adopt(data);
    UserInfo::getInstance().setCurrentEventTileMap(tile);
    UserInfo::getInstance().setCurrentEventTileMapStage(2);
    for (int id : {601, 602, 603}) tableMonster(id);
    addPattern(60, {1, 2, 3, 4}, {1, 1, 1, 1});
    battle->createEnemyTeam();
    // Four rows times three monsters make 12 enemies. The pattern's column list names column 1
    // throughout, yet 602 and 603 spawn too, so these columns do not select a monster here. The
    // last enemy still carries the slot of the fourth row.
    EXPECT_EQ(battle->enemyTeamList().size(), 12u);
    EXPECT_EQ(idsOf(battle->enemyTeamList()).front(), 601);
    EXPECT_EQ(battle->enemyTeamList().back()->getEquip(), 4);
}

TEST_F(BattleTeamsTest, TheTowerFieldsItsFloorsFiveHeroesOrItsBossTinted) {
    GameManager& data = GameManager::getInstance();
    UserInfo& user = UserInfo::getInstance();
    const auto tableHero = [&data](int id) {
        auto* record = new InfoUnit();
        CharacterTableValues values;
        values.idx = id;
        values.rid = 1;
        record->setTableData(values);
        data.characters().characterList.adopt(record);
        return record;
    };
    // The level is fixed at 2, the tower level the user is given below. Type 1 takes its stage
    // index to the five-hero table and type 2 to the boss table: floor 4 leads to record 204,
    // floor 5 to 205.
    const auto addStage = [&data](int floor, int type, int stageIdx) {
        auto* stage = new InfoDungeonTowerStage();
        stage->setLevel(2);
        stage->setFloor(floor);
        stage->setType(type);
        stage->setStageIdx(stageIdx);
        data.dungeons().towerStageList.adopt(stage);
    };
    // The tables and the tower level go back even when a check stops the case.
    struct TowerTables {
        // The destructor also runs when an ASSERT leaves the test early, which plain clean-up
        // lines at the end would not. It goes through the singletons, so it does not depend on
        // other locals still being alive.
        ~TowerTables() {
            GameManager& tables = GameManager::getInstance();
            UserInfo::getInstance().setDungeonTowerLevel(0);
            UserInfo::getInstance().setDungeonTowerFloor(0);
            tables.dungeons().towerStageList.clear();
            tables.dungeons().towerList.clear();
            tables.dungeons().towerBossList.clear();
            tables.characters().characterList.clear();
        }
    } restore;
    for (int id = 901; id <= 906; ++id) tableHero(id);
    addStage(4, 1, 204);
    addStage(5, 2, 205);
    auto* tower = new InfoDungeonTower();
    tower->setIdx(204);
    // The heroes get ids 901 to 905 with levels 10 to 14, so a mix-up of slots would show in both
    // id and level.
    for (int i = 0; i < 5; ++i) tower->setUnitInfo(i, 901 + i, 10 + i, 1, 2);
    data.dungeons().towerList.adopt(tower);
    auto* boss = new InfoDungeonTowerBoss();
    boss->setIdx(205);
    boss->setCIdx(906);
    boss->setCLv(30);
    boss->setCSize(1.5f);
    data.dungeons().towerBossList.adopt(boss);
    standAt(1000, 1000, 8);
    user.setDungeonTowerLevel(2);
    const platform::Color3B tint(255, 160, 136);

    user.setDungeonTowerFloor(4);
    battle->createEnemyTeam();
    // A reference to the battle's own list, not a copy. The next build changes its contents, so
    // the checks of the five heroes have to be finished before then.
    const std::vector<Character*>& floorTeam = battle->enemyTeamList();
    EXPECT_EQ(idsOf(floorTeam), (std::vector<int>{901, 902, 903, 904, 905}));
    EXPECT_EQ(equipsOf(floorTeam), (std::vector<int>{1, 2, 3, 4, 5}));
    for (std::size_t i = 0; i < floorTeam.size(); ++i) {
        EXPECT_EQ(floorTeam[i]->getGroup(), 1) << i;
        EXPECT_EQ(floorTeam[i]->getInfo()->getLevel(), 10 + static_cast<int>(i)) << i;
        EXPECT_TRUE(floorTeam[i]->getInfo()->getIsTowerEnemy()) << i;
        EXPECT_EQ(floorTeam[i]->spineColor, tint) << i;
    }

    user.setDungeonTowerFloor(5);
    battle->createEnemyTeam();
    const Character* towerBoss = onlyEnemy();
    ASSERT_NE(towerBoss, nullptr);
    EXPECT_EQ(towerBoss->getInfo()->getIdx(), 906);
    EXPECT_EQ(towerBoss->getEquip(), 1);
    EXPECT_EQ(towerBoss->getInfo()->getLevel(), 30);
    EXPECT_FLOAT_EQ(towerBoss->getScaleX(), 1.5f);
    EXPECT_EQ(towerBoss->spineColor, tint);

    // The enemies go before the guard's destructor clears the tables their records came from.
    battle->removeEnemyTeam();
}

// The hire depends on the tile's field type: type 6 in dungeon 720 brings the six fighters, while
// standing on the same coordinates with type 5 brings none.
TEST_F(BattleTeamsTest, TheBossTileOfDungeon720HiresSixFightersBesideThePlayer) {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(720);
    auto* floor = new InfoWorldMap();
    floor->setX(4);
    floor->setY(4);
    floor->setFieldType(6);
    dungeon->addFloor(floor);
    GameManager::getInstance().world().dungeonMap.adopt(720, dungeon);
    standAt(4, 4, 6, 720);
    battle->createAnotherTeam();

    const struct {
        int idx;
        int classType;
        float attackRange;
        platform::Vec2 offset;
    } fighters[] = {
        {45, 3, 250.0f, {0.0f, 250.0f}},   {45, 3, 250.0f, {0.0f, -250.0f}}, {45, 3, 250.0f, {250.0f, 0.0f}},
        {57, 3, 300.0f, {150.0f, 150.0f}}, {55, 2, 80.0f, {30.0f, 50.0f}},   {56, 2, 80.0f, {50.0f, 30.0f}},
    };
    const std::vector<Character*>& team = battle->anotherTeamList();
    ASSERT_EQ(team.size(), 6u);
    // All stand around one spawn point, so each stands at its offset from the first one's.
    const platform::Vec2 origin = team.front()->getPosition() - fighters[0].offset;
    for (std::size_t k = 0; k < team.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const InfoCharacter* record = team[k]->getInfo();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getType(), E_CHARACTER_TYPE::NPC);
        EXPECT_EQ(record->getIdx(), fighters[k].idx);
        EXPECT_EQ(record->getClassType(), fighters[k].classType);
        EXPECT_FLOAT_EQ(record->getAttackRange(), fighters[k].attackRange);
        EXPECT_FLOAT_EQ(record->getMoveSpeed(), 150.0f);
        EXPECT_FLOAT_EQ(record->getManualVision(), 10000.0f);
        EXPECT_EQ(record->getTableData().stats, (std::array<int, 4>{0, 0, 0, 99999999}));
        EXPECT_EQ(team[k]->getGroup(), 10);
        EXPECT_EQ(team[k]->getEquip(), 0);
        // Compares addresses: the fighters must point at the battle's live enemy list, so enemies
        // added to it later are targets as well.
        EXPECT_EQ(team[k]->enemyTeam, &battle->enemyTeamList()) << "they fight the enemies";
        const platform::Vec2 at = team[k]->getPosition() - origin;
        EXPECT_NEAR(at.x, fighters[k].offset.x, 0.01f);
        EXPECT_NEAR(at.y, fighters[k].offset.y, 0.01f);
    }

    // Any other tile of the dungeon hires nobody.
    standAt(4, 4, 5, 720);
    battle->createAnotherTeam();
    EXPECT_TRUE(battle->anotherTeamList().empty());
}

TEST_F(BattleTeamsTest, TheWipedOutRuleAndTheRemainingCountFollowTheContent) {
    standAt(1, 1, 1);
    EXPECT_TRUE(battle->isEnemyTeamAllDie()) << "no enemy at all";
    EXPECT_EQ(battle->getEnemyTeamAvailableCount(), 0);

    // One fallen enemy, a boss's summon still up (no reward for its death) and one waiting to respawn.
    Character* fallen = place(Character::create(monster(501), false, CharacterNode::PLACE_FIELD, false), false, {100, 100});
    Character* summon = place(Character::create(monster(502), false, CharacterNode::PLACE_FIELD, false), false, {200, 100});
    Character* waiting = place(Character::create(monster(503), false, CharacterNode::PLACE_FIELD, false), false, {300, 100});
    fallen->setState(CharacterNode::STATE_DIE);
    summon->setState(CharacterNode::STATE_IDLE);
    summon->setDieReward(false);
    waiting->setState(CharacterNode::STATE_RESPAWN);
    const struct {
        const char* what;
        int code;
        int fieldType;
        bool allDie;
        int available;
    } contents[] = {
        {"world field", 1, 1, true, 1},         {"contaminated lab", 1109, 16, false, 1},
        {"Zuvuvor park", 1111, 20, false, 1},   {"mirror map", 1119, 114, false, 2},
        {"Zuvuvor dungeon", 1120, 22, false, 2}, {"Indiana dungeon", 1121, 115, false, 2},
        {"tribe tower", 1122, 117, false, 2},
    };
    for (const auto& c : contents) {
        standAt(c.code, c.code, c.fieldType);
        EXPECT_EQ(battle->isEnemyTeamAllDie(), c.allDie) << c.what;
        EXPECT_EQ(battle->getEnemyTeamAvailableCount(), c.available) << c.what;
    }

    // The park is cleared only after its last wave, with every lane slot emptied and everyone down.
    standAt(1111, 1111, 20);
    summon->setState(CharacterNode::STATE_DIE);
    waiting->setState(CharacterNode::STATE_DIE);
    // Each condition is broken on its own. With every placed enemy down, wave 3 of 4 still blocks
    // the clear, and at wave 4 of 4 a single filled lane slot does.
    battle->monParkWaveLimit = 4;
    battle->monParkWaveCount = 3;
    EXPECT_FALSE(battle->isEnemyTeamAllDie()) << "a wave still to come";
    battle->monParkWaveCount = 4;
    // The record goes straight into a slot and is not placed as a character, so the enemy list
    // alone would already look beaten.
    battle->monParkSlots[1][2] = monster(504);
    EXPECT_FALSE(battle->isEnemyTeamAllDie()) << "a creature still waits in a slot";
    battle->monParkSlots[1][2] = nullptr;
    EXPECT_TRUE(battle->isEnemyTeamAllDie());
    battle->monParkWaveCount = 0;
    battle->monParkWaveLimit = 0;
}

TEST_F(BattleTeamsTest, TheDefenseDungeonBuildsEveryWaveHiddenAndGuardsThreeBuildings) {
    scene()->getField()->setContentSize(platform::Size(1242.0f, 1242.0f));
    setting(E_SETTING::DEF_DUNGEON_TOWER_DISTANCE, 200.0f);
    standAt(1003, 1003, 14);
    auto* defense = new InfoDungeonDefense();
    defense->setIdx(4);
    defense->setLevel(9);
    defense->setTowerAg(77);
    // Entry 0 belongs to week 1, which is set below: pattern 12 with two monsters, where mon 1 in
    // a row means 801 and mon 2 means 802.
    defense->setMonPattern(0, 12);
    defense->setMonIndex(0, {801, 802});
    GameManager::getInstance().dungeons().defenseList.adopt(defense);
    const struct {
        int wave;
        int pos;
        int mon;
        float time;
    } rows[] = {{1, 1, 1, 0.0f}, {1, 2, 2, 1.0f}, {2, 3, 1, 5.0f}, {3, 4, 2, 9.0f}, {2, 5, 3, 6.0f}};
    int num = 0;
    for (const auto& row : rows) {
        auto* pattern = new InfoDungeonDefensePattern();
        pattern->setData(12, row.wave, ++num, row.pos, row.mon, row.time);
        GameManager::getInstance().dungeons().defensePatternList.adopt(pattern);
    }
    tableMonster(801);
    tableMonster(802);
    battle->setDefenseIndex(4);
    battle->setDefenseWeek(1);
    battle->createAnotherTeam();
    battle->createEnemyTeam();

    // Wave by wave; the row whose mon lies beyond the day's two monsters spawns nothing.
    const std::vector<Character*>& enemies = battle->enemyTeamList();
    ASSERT_EQ(enemies.size(), 4u);
    // Enemies are listed wave by wave and keep their row's start time. They are created hidden
    // with the respawn already armed, so a wave can be brought in later by time.
    const std::vector<int> waves{1, 1, 2, 3};
    const std::vector<float> times{0.0f, 1.0f, 5.0f, 9.0f};
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->getWaveGroup(), waves[i]) << i;
        EXPECT_FLOAT_EQ(enemies[i]->getRespawnStartTime(), times[i]) << i;
        EXPECT_TRUE(enemies[i]->getRespawnStart());
        EXPECT_EQ(enemies[i]->getWaveAggro(), 77);
        EXPECT_FALSE(enemies[i]->isVisible());
    }

    const std::vector<Character*>& buildings = battle->anotherTeamList();
    ASSERT_EQ(buildings.size(), 3u);
    // The buildings stand 200 from the field's centre (621, 621), a third of a circle apart: one
    // straight up at 621 + 200 = 821, the others 200 × 0.866 = 173.2 to either side and 200 × 0.5
    // = 100 below.
    const platform::Vec2 expected[] = {{621.0f, 821.0f}, {794.2f, 521.0f}, {447.8f, 521.0f}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(buildings[k]->getPositionX(), expected[k].x, 0.1f) << k;
        EXPECT_NEAR(buildings[k]->getPositionY(), expected[k].y, 0.1f) << k;
        EXPECT_EQ(buildings[k]->getInfo()->getType(), E_CHARACTER_TYPE::BUILDING);
    }

    battle->startBattle();
    EXPECT_EQ(enemies[2]->getState(), CharacterNode::STATE_DIE) << "later waves wait";
    // Wave 1 is wiped out while a wave 2 enemy is alive, a mix that tells apart counting the
    // current wave from counting the whole list. Moving on to wave 2 makes the same enemy count.
    for (std::size_t i = 0; i < 2; ++i) enemies[i]->setState(CharacterNode::STATE_DIE);
    enemies[2]->setState(CharacterNode::STATE_IDLE);
    EXPECT_TRUE(battle->isEnemyTeamAllDie()) << "a living wave-2 enemy does not count in wave 1";
    EXPECT_EQ(battle->getEnemyTeamAvailableCount(), 0);
    battle->setDefenseWave(2);
    EXPECT_FALSE(battle->isEnemyTeamAllDie());
    EXPECT_EQ(battle->getEnemyTeamAvailableCount(), 1);

    // A fallen building loses the defense even with every hero up.
    Character* guard = place(Character::create(hero(101), true, CharacterNode::PLACE_DEFENSE, false), true, {10, 10});
    guard->setState(CharacterNode::STATE_IDLE);
    for (Character* building : buildings) building->setState(CharacterNode::STATE_IDLE);
    EXPECT_FALSE(battle->isMyTeamAllDie());
    buildings[1]->setState(CharacterNode::STATE_DIE);
    EXPECT_TRUE(battle->isMyTeamAllDie());
    // The two rules differ: one fallen building of three is enough to lose, but the building team
    // counts as dead only when none is left.
    EXPECT_FALSE(battle->isAnotherTeamAllDie());
}

TEST_F(BattleTeamsTest, AnEditedTeamIsBuiltBeforeTheHudBindsItAndTheMetersStartAgain) {
    ownHeroes({101, 102, 103});
    UserInfo& user = UserInfo::getInstance();
    DeckInfo* deck = user.getDeckInfo(0);
    ASSERT_NE(deck, nullptr);
    deck->setUnit(0, 101);
    battle->createMyTeam();
    // The meters are filled with 50 so that the zeros below can come only from a reset.
    for (int meter = 0; meter < UserInfo::kMeterPositions; ++meter) user.setMeterSendDamage(meter, 50.0);

    deck->setUnit(1, 102);
    deck->setUnit(2, 103);
    // Ending the battle first makes the later kStateRunning a sign that setMyTeam started it
    // again.
    battle->setBattleState(Battle::kStateEnded);
    scene()->setMyTeam();
    EXPECT_EQ(idsOf(battle->getMyTeam()), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    for (int meter = 0; meter < UserInfo::kMeterPositions; ++meter) EXPECT_EQ(user.getMeterData(meter).sendDamage, 0.0) << meter;
    // The HUD's team display was drawn from the new team, so it ran after the team was built.
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (int slot = 1; slot <= 3; ++slot) {
        ASSERT_NE(hud->statusItems[static_cast<std::size_t>(slot - 1)], nullptr);
        // The status items count from 0 and equips from 1. Comparing the character pointers shows
        // that the display holds the new heroes and not those of the replaced team.
        EXPECT_EQ(hud->statusItems[static_cast<std::size_t>(slot - 1)]->getCharacter(), battle->getMyTeam_Equip(slot)) << slot;
    }
}

TEST_F(BattleTeamsTest, AFieldedHeroHoldsItsRecordWhenThePlayersRecordsAreReplaced) {
    ownHeroes({101});
    battle->createMyTeam();
    ASSERT_EQ(battle->getMyTeam().size(), 1u);
    Character* fielded = battle->getMyTeam().front();
    InfoCharacter* record = fielded->getInfo();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(fielded->hpBar, nullptr);
    fielded->setPosition(240.0f, 160.0f);

    // As the login read rebuilds them: the player's list held the only reference outside the field.
    ownHeroes({101});
    EXPECT_EQ(fielded->getInfo(), record);
    // One reference is left, the fielded hero's. A higher count would mean that something else
    // still holds the record.
    EXPECT_EQ(record->getReferenceCount(), 1u);
    EXPECT_EQ(record->getIdx(), 101);
    // Placing the bar uses the character after the swap: x stays 240, and y is 160 plus the scaled
    // height plus a gap of 20.
    fielded->hpBar->reposition();
    EXPECT_FLOAT_EQ(fielded->hpBar->getPositionX(), 240.0f);
    EXPECT_FLOAT_EQ(fielded->hpBar->getPositionY(),
                    160.0f + fielded->getContentSize().height * fielded->getScaleY() + 20.0f);
}

TEST_F(BattleTeamsTest, AFieldTilesEnemiesSkipThePatternRowsThatNameNoRecord) {
    InfoWorldMap* tile = addTile(3, 3, 1);
    tile->setFieldIdx(71);
    tile->setMonster(1, 701);
    tile->setMonster(3, 799);  // no such record
    tile->setMonster(4, 702);
    tile->setLevel(7);
    const InfoMonster* twice = tableMonster(701);
    const InfoMonster* once = tableMonster(702);
    // The counts are taken before the list is built, so the checks below measure what the list
    // itself adds.
    const unsigned twiceBefore = twice->getReferenceCount();
    const unsigned onceBefore = once->getReferenceCount();
    // Column 2 names no monster, column 3 a missing one, column 9 is no column of a tile.
    addPattern(71, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 9, 4, 1});
    standAt(3, 3, 1);

    const platform::RefVector<InfoMonster> listed = scene()->getCurrentMonster(0, 0, 0);
    std::vector<int> ids;
    for (const InfoMonster* record : listed) {
        ids.push_back(record->getIdx());
        EXPECT_EQ(record->getLevel(), 7);
    }
    EXPECT_EQ(ids, (std::vector<int>{701, 702, 701}));
    // The list holds its records: one reference each time a record is listed.
    EXPECT_EQ(twice->getReferenceCount(), twiceBefore + 2);
    EXPECT_EQ(once->getReferenceCount(), onceBefore + 1);

    // The i-th listed record spawns on the i-th pattern row's position.
    battle->createEnemyTeam();
    EXPECT_EQ(idsOf(battle->enemyTeamList()), (std::vector<int>{701, 702, 701}));
    std::vector<int> slots;
    for (const Character* enemy : battle->enemyTeamList()) slots.push_back(enemy->getEquip());
    // The enemies take slots 1, 2, 3 from their place in the shortened list. Their source rows
    // were 1, 5 and 6, so skipped rows shift the later monsters forward.
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3}));
}

TEST_F(BattleTeamsTest, TheMainQuestBoostsItsTileAndTheTutorialWeakensTheFirstBattle) {
    InfoWorldMap* tile = questTile();
    standAt(3, 3, 1);
    battle->createEnemyTeam();
    // Health and damage are measured before a quest exists and serve as the base for the rest of
    // the test, so the quest has to be added after these lines.
    const std::int64_t base = onlyEnemy()->getMaxHP();
    ASSERT_GT(base, 0);
    const double plainDamage = onlyEnemy()->getAttackDamage(nullptr);
    ASSERT_GT(plainDamage, 0.0);

    InfoMainQuest* quest = mainQuest(3, 3, 1.5f, 0.2f);
    battle->createEnemyTeam();
    Character* boosted = onlyEnemy();
    // The expected value repeats the float product and its cut to a whole number. A base of 801,
    // for example, gives 1201.5 and so 1201.
    EXPECT_EQ(boosted->getMaxHP(), static_cast<std::int64_t>(1.5f * static_cast<float>(base)));
    EXPECT_EQ(boosted->currentHP, boosted->getMaxHP());
    std::vector<CombatActor::Effect> attack = boosted->findEffectSkill(112);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_FLOAT_EQ(attack.front().value, 0.2f);

    // The sign picks the effect: 0.2 is carried by effect 112, while -0.2 becomes effect 217 with
    // the positive value 0.2. The damage is then 1 - 0.2 = 0.8 of the plain one.
    quest->setMobAtk(-0.2f);
    battle->createEnemyTeam();
    EXPECT_TRUE(onlyEnemy()->isEffectSkill(217));
    EXPECT_FALSE(onlyEnemy()->isEffectSkill(112));
    // A negative boost weakens the blows by its share; it never strengthens them.
    std::vector<CombatActor::Effect> attackDown = onlyEnemy()->findEffectSkill(217);
    ASSERT_EQ(attackDown.size(), 1u);
    EXPECT_FLOAT_EQ(attackDown.front().value, 0.2f);
    EXPECT_NEAR(onlyEnemy()->getAttackDamage(nullptr), 0.8 * plainDamage, 1e-6 * plainDamage);

    // Reached count: no boost on the tile.
    UserInfo::getInstance().mainQuestCount = 5;
    battle->createEnemyTeam();
    EXPECT_EQ(onlyEnemy()->getMaxHP(), base);
    UserInfo::getInstance().mainQuestCount = 0;

    // A dungeon quest multiplies once for each floor listing its target.
    quest->setQuestX(0);
    quest->setQuestType(6);
    quest->setQuestIdx(701);
    quest->setMobAtk(0.0f);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(9);
    for (int n = 0; n < 2; ++n) {
        auto* floor = new InfoWorldMap();
        floor->setX(n);
        floor->setY(0);
        floor->setFieldType(4);
        floor->setFieldIdx(70);
        // Monster 701 is listed in two columns of each floor, four listings in total, yet the
        // health is multiplied twice: once per floor and not once per column.
        floor->setMonster(2, 701);
        floor->setMonster(1, 701);
        floor->setLevel(1);
        dungeon->addFloor(floor);
    }
    GameManager::getInstance().world().dungeonMap.adopt(9, dungeon);
    standAt(0, 0, 4, 9);
    battle->createEnemyTeam();
    const std::int64_t once = static_cast<std::int64_t>(1.5f * static_cast<float>(base));
    // The product is cut to a whole number after each step. A base of 801 gives 1201 and then
    // 1801, while 2.25 times 801 in one go would give 1802.
    EXPECT_EQ(onlyEnemy()->getMaxHP(), static_cast<std::int64_t>(1.5f * static_cast<float>(once)));

    // The first battle tutorial: spawn point of group 3, setting 390 of the health, no boost.
    standAt(3, 3, 1);
    // The quest is aimed at this tile again, so it would normally raise the health by half.
    // Reaching exactly half the base shows that the tutorial leaves the boost out and does not
    // combine the two.
    quest->setQuestX(3);
    quest->setQuestType(1);
    setting(E_SETTING::CHAPTER0_MOB_HP, 0.5f);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The weakening needs the tutorial both at index 1000 and showing. At index 1, while still
    // showing, the health is the plain base: neither halved nor boosted.
    tutorial->TutorialIndex = 1000;
    tutorial->setVisible(true);
    battle->createEnemyTeam();
    Character* weakened = onlyEnemy();
    EXPECT_EQ(weakened->getMaxHP(), static_cast<std::int64_t>(0.5f * static_cast<float>(base)));
    EXPECT_EQ(weakened->currentHP, weakened->getMaxHP()) << "it starts at its weakened health";
    EXPECT_EQ(weakened->getGroup(), 3);
    // Spawn point 3: a spot drawn in the third cell of the top row of the field's five by five.
    const platform::Size ground = scene()->getField()->getContentSize();
    // The spot inside the cell is random, so its bounds are checked and not a point. On a field
    // 1000 wide and high, x would lie from 400 up to 600 and y from 800 up to 1000.
    EXPECT_GE(weakened->getPositionX(), ground.width * 2.0f / 5.0f);
    EXPECT_LT(weakened->getPositionX(), ground.width * 3.0f / 5.0f);
    EXPECT_GE(weakened->getPositionY(), ground.height * 4.0f / 5.0f) << ground.width << "x" << ground.height;
    EXPECT_LT(weakened->getPositionY(), ground.height);
    // The default position has to follow the drawn spot, so a second draw for it would fail here.
    EXPECT_EQ(weakened->getDefaultPosition(), weakened->getPosition());

    tutorial->TutorialIndex = 1;
    battle->createEnemyTeam();
    EXPECT_EQ(onlyEnemy()->getMaxHP(), base) << "another tutorial showing only stops the boost";
    (void)tile;
}

}  // namespace
