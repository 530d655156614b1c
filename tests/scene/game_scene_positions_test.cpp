/*
 * Checks how GameScene turns the player's stored position and field type into answers: which
 * content or dungeon the team is in, which map records count as current, and where both sides
 * spawn. Most tests write a position into the UserInfo singleton and put tiles, dungeons or towns
 * into the GameManager tables. Then they ask the scene. The predicates read the position directly,
 * but the current map, field and dungeon change only after setCurrentWorldMapData. The singletons
 * outlive a test, so the two fixtures and some of the test bodies put back what they changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "battle/summon.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/random.h"
#include "scene/main_scene_fixture.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

using scene_test::MainSceneTest;

// Runs a game scene and keeps the player's dungeon, x and y from before it started. The base for
// the spawn tests too.
class FieldPositionTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // Read before the scene runs, so teardown also undoes any move made by the scene's own
        // start. The order here is the order TearDown indexes: dungeon, x, y.
        saved = {user.fieldDungeonIdx, user.fieldX, user.fieldY};
        scene = runGameScene();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use scene
        // without checking it. TearDown still runs, which is why saved is filled first.
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = saved[0];
        user.fieldX = saved[1];
        user.fieldY = saved[2];
        user.setPubDungeonFloorNum(0);
        // Drops every tile a test put in with addField. The dungeon and town tables are not
        // touched here; tests that fill them have to clear them.
        GameManager::getInstance().world().worldMap.clear();
        MainSceneTest::TearDown();
    }

    // Moves the player without telling the scene. Dungeon 0 means outside any dungeon, and the
    // scene's current map stays as it was until setCurrentWorldMapData is called.
    static void standAt(int x, int y, int dungeon = 0) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = dungeon;
        user.fieldX = x;
        user.fieldY = y;
    }

    // Puts a tile into the world table under the key made from its coordinates, which is how the
    // scene finds it. The table takes the pointer over; the returned one is for comparing and for
    // later changes, and must not be used once the table is cleared.
    static InfoWorldMap* addField(int x, int y, int type, int level = 1) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(type);
        field->setLevel(level);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return field;
    }

    GameScene* scene = nullptr;
    std::vector<int> saved;
};

// Runs every predicate on every content's tile, 18 by 18. On tile 1000, for example, only the
// tower's predicate may be true and the other 17 must be false, so a new content belongs in this
// table as well.
TEST_F(FieldPositionTest, EachContentCodeAnswersItsOwnPredicateOnly) {
    using Test = bool (GameScene::*)() const;
    const struct {
        const char* name;
        Test test;
        int code;
    } contents[] = {
        {"tower", &GameScene::isDungeonTower, 1000},
        {"egg", &GameScene::isDungeonEgg, 1001},
        {"carrot", &GameScene::isDungeonCarrot, 1002},
        {"defense", &GameScene::isDungeonDefense, 1003},
        {"guild raid", &GameScene::isDungeonGuildRaid, 1103},
        {"lab", &GameScene::isDungeonContaminatedLab, 1109},
        {"creature park", &GameScene::isDungeonMonPark, 1111},
        {"minimap", &GameScene::isDungeonMinimap, 1112},
        {"ruins", &GameScene::isDungeonRuinsExpedition, 1113},
        {"buff select", &GameScene::isDungeonBuffSelect, 1114},
        {"pub", &GameScene::isPub, 1115},
        {"ancient boss", &GameScene::isDungeonAncientBoss, 1117},
        {"halloween", &GameScene::isDungeonHalloween, 1118},
        {"mirror map", &GameScene::isDungeonMirrorMap, 1119},
        {"creature dungeon", &GameScene::isDungeonZuvuvor, 1120},
        {"indiana", &GameScene::isDungeonIndiana, 1121},
        {"tribe tower", &GameScene::isDungeonTribeTower, 1122},
        {"gm raid", &GameScene::isDungeonGMRaid, 2222},
    };
    for (const auto& place : contents) {
        SCOPED_TRACE(place.name);
        // A content's tile carries its code as both x and y.
        standAt(place.code, place.code);
        for (const auto& other : contents) EXPECT_EQ((scene->*other.test)(), other.code == place.code) << other.name;
        // The pub's tile alone is no dungeon while the pub floor number is 0; the floor makes the
        // difference, as the check further down shows.
        EXPECT_EQ(scene->isAllTypsDungeon(), place.code != 1115);
        // isDungeon goes by the dungeon index, which standAt leaves at 0 here, and not by the
        // content code.
        EXPECT_FALSE(scene->isDungeon());
    }
    // Guild-raid tile 3 only as (1103, 1103); a mixed pair is no content at all.
    standAt(1103, 1104);
    for (const auto& other : contents) EXPECT_FALSE((scene->*other.test)()) << other.name;
    EXPECT_FALSE(scene->isAllTypsDungeon());

    standAt(1115, 1115);
    // The same tile turns into a dungeon once a floor is set, so code 1115 alone can't tell the
    // pub from its dungeon.
    UserInfo::getInstance().setPubDungeonFloorNum(2);
    EXPECT_TRUE(scene->isDungeonPub());
    EXPECT_TRUE(scene->isAllTypsDungeon());
    UserInfo::getInstance().setPubDungeonFloorNum(0);
    // Tile (3, 4) is no content code, so both answers below come from dungeon index 7 alone.
    standAt(3, 4, 7);
    EXPECT_TRUE(scene->isDungeon());
    EXPECT_TRUE(scene->isAllTypsDungeon());
}

TEST_F(FieldPositionTest, TypeZeroStandsForTheFieldShownNowExceptForDungeonFields) {
    // Type 7 is an entry field and type 1 a battle field. Switching between them flips the answers
    // for argument 0, which proves that 0 is looked up anew on each call.
    scene->setCurrentFieldType(7);
    EXPECT_TRUE(scene->isEntryField(0));
    EXPECT_FALSE(scene->isBattleField(0));
    EXPECT_FALSE(scene->isDungeonField(0));
    scene->setCurrentFieldType(1);
    EXPECT_FALSE(scene->isEntryField(0));
    EXPECT_TRUE(scene->isBattleField(0));
    EXPECT_TRUE(scene->isBattleField());
    // The groups overlap: 4, 109 and 117 are battle and dungeon fields at once, 9 is a battle
    // field only, and 2 and 108 belong to none of the three.
    const struct {
        int type;
        bool entry, battle, dungeon;
    } types[] = {{2, false, false, false},  {3, true, false, false},  {4, false, true, true},
                 {108, false, false, false}, {116, true, false, false}, {117, false, true, true},
                 {109, false, true, true},   {9, false, true, false}};
    // The field shown is still type 1 throughout this loop. If an argument other than 0 were
    // ignored, types 2, 3, 108 and 116 would wrongly come out as battle fields.
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(scene->isEntryField(c.type), c.entry);
        EXPECT_EQ(scene->isBattleField(c.type), c.battle);
        EXPECT_EQ(scene->isDungeonField(c.type), c.dungeon);
    }
}

// The scene keeps two records. The world map follows the tile the team stands on, while the field
// map stays on the last ordinary field, so that a content such as the type 8 tower doesn't
// overwrite where the team came from.
TEST_F(FieldPositionTest, AContentKeepsTheFieldTheTeamCameFrom) {
    InfoWorldMap* field = addField(12, 7, 1);
    InfoWorldMap* tower = addField(1000, 1000, 8);
    standAt(12, 7);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentWorldMap(), field);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);
    standAt(1000, 1000);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentWorldMap(), tower);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);

    // A hole in the map shows nothing and keeps the field.
    addField(13, 7, -1);
    standAt(13, 7);
    scene->setCurrentWorldMapData();
    // The tile is in the table, so the null comes from its type -1 and not from a failed lookup.
    EXPECT_EQ(scene->getCurrentWorldMap(), nullptr);
    EXPECT_EQ(scene->getCurrentFieldMap(), field);
}

// Entrance and dungeon point at each other: the field's index 31 names the dungeon, and the
// dungeon's (20, 9) names the field. The test follows the link both ways.
TEST_F(FieldPositionTest, ADungeonShowsItsTileAndItsEntranceField) {
    InfoWorldMap* entrance = addField(20, 9, 3);
    entrance->setFieldIdx(31);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(31);
    dungeon->setX(20);
    dungeon->setY(9);
    WorldTables& world = GameManager::getInstance().world();
    world.dungeonMap.adopt(31, dungeon);
    standAt(20, 9);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), dungeon) << "an entrance field names its dungeon";

    // Inside the dungeon the position (2, 3) has no world tile. The dungeon is found by its index
    // and the field map by the dungeon's own coordinates, so the entrance is expected and not a
    // tile at (2, 3).
    standAt(2, 3, 31);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), dungeon);
    EXPECT_EQ(scene->getCurrentFieldMap(), entrance);

    // A field dungeon whose entrance field is missing shows nothing at all.
    auto* lost = new InfoDungeon();
    lost->setIdx(10001);
    lost->setX(60);
    lost->setY(60);
    world.dungeonMap.adopt(10001, lost);
    // No tile was added at (60, 60). The dungeon record alone is not enough, and the records left
    // from dungeon 31 must be dropped as well.
    standAt(1, 1, 10001);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getCurrentDungeon(), nullptr);
    EXPECT_EQ(scene->getCurrentFieldMap(), nullptr);
    EXPECT_EQ(scene->getCurrentWorldMap(), nullptr);
    // The fixture clears only the world map, so the dungeons have to go here or they would stay
    // for later tests.
    world.dungeonMap.clear();
}

// The three heroes average (100 + 120 + 131) / 3 = 117, so the limit is 167: the tile at x 40 has
// exactly that level and is a danger, the one at x 41 has 166 and is not.
TEST_F(FieldPositionTest, ADangerZoneIsFiftyLevelsAboveTheTeamsAverage) {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> heroes;
    const int levels[] = {100, 120, 131};
    for (int i = 0; i < 3; ++i) {
        auto* hero = new InfoUnit();
        hero->setIdx(701 + i);
        hero->setLevel(levels[i]);
        heroes.push_back(hero);
    }
    user.setCharacters(heroes);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
    user.clearDeckInfos();
    DeckInfo* team = user.getDeckInfo(0);
    ASSERT_NE(team, nullptr);
    // Slots past the third hold 0, meaning empty. They must not count in the average: they would
    // pull it down, and level 166 would become a danger as well.
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) team->setUnit(slot, slot < 3 ? 701 + slot : 0);
    addField(40, 10, 1, 167);
    addField(41, 10, 1, 166);
    const int account = user.getAccountLevel();
    // Besides the level gap, the account level decides: at 49 the tile at x 40 is a danger, at 50
    // it no longer is. There is no tile at x 42, and a missing tile is never a danger, even for
    // account level 1.
    const struct {
        int x, accountLevel;
        bool danger;
    } cases[] = {{40, 49, true}, {40, 50, false}, {41, 49, false}, {42, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x * 100 + c.accountLevel);
        user.setAccountLevel(c.accountLevel);
        EXPECT_EQ(scene->isDangerZone(c.x, 10), c.danger);
    }
    // The account level, the setting, the decks and the heroes are shared state that the fixture
    // doesn't restore.
    user.setAccountLevel(account);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
    user.setCharacters({});
}


// Where the team and the enemies come in, on the default 1242 x 1242 ground.
class SpawnPointTest : public FieldPositionTest {
protected:
    // Adds the values a spawn point depends on to those the base keeps. Leader slot 3 is the
    // default for these tests, so unit(3) is the arrival point itself and the other slots stand
    // around it.
    void SetUp() override {
        FieldPositionTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        savedLeader = user.getLocalLeaderEquip();
        savedDirection = user.getLocalMoveDirection();
        savedFieldPosition = user.getLocalFieldPosition();
        savedType = scene->getCurrentFieldType();
        user.setLocalLeaderEquip(3);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setLocalLeaderEquip(savedLeader);
        user.setLocalMoveDirection(savedDirection);
        user.setLocalFieldPosition(savedFieldPosition);
        scene->setCurrentFieldType(savedType);
        scene->setBeforeFieldType(0);
        // The town is left before its records are cleared, so it isn't still joined to a record
        // that has gone. The base teardown comes last, in reverse order of SetUp.
        if (scene->getTown() != nullptr) scene->getTown()->outTown();
        GameManager::getInstance().world().townMap.clear();
        FieldPositionTest::TearDown();
    }
    static platform::Vec2 unit(int slot) { return GameScene::getInstance()->getUnitSpawnPosition(slot); }
    static platform::Vec2 enemy(int slot) { return GameScene::getInstance()->getMonsterSpawnPosition(slot); }
    // Many points are fractions of the ground, such as 0.8 * 1242 = 993.6, so they are compared
    // with a small tolerance and not for equality.
    static void expectNear(const platform::Vec2& got, const platform::Vec2& want) {
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
    }

    int savedLeader = 0;
    int savedDirection = 0;
    platform::Vec2 savedFieldPosition;
    int savedType = 0;
};

TEST_F(SpawnPointTest, TheTeamComesInOnTheSideItArrivedFromInItsFormation) {
    addField(12, 7, 1);
    standAt(12, 7);
    scene->setCurrentWorldMapData();
    scene->setCurrentFieldType(1);
    scene->setBeforeFieldType(1);
    UserInfo& user = UserInfo::getInstance();
    user.setLocalFieldPosition(platform::Vec2(300, 400));
    // Directions 0 to 3 are the left, right, upper and lower side, 100 in from the edge: 1242 -
    // 100 = 1142. Directions 4, 5, 7 and 8 have no building or entrance to use on this field and
    // fall back to 100 below the middle, (621, 521). Direction 6 and values outside the range use
    // the stored local position (300, 400).
    const struct {
        int direction;
        platform::Vec2 leader;
    } arrivals[] = {{0, {100, 621}},  {1, {1142, 621}}, {2, {621, 1142}}, {3, {621, 100}},
                    {4, {621, 521}},  {5, {621, 521}},  {6, {300, 400}},  {7, {621, 521}},
                    {8, {621, 521}},  {-1, {300, 400}}, {9, {300, 400}}};
    for (const auto& c : arrivals) {
        SCOPED_TRACE(c.direction);
        user.setLocalMoveDirection(c.direction);
        expectNear(unit(3), c.leader);
        // The other four, in slot order: left, right, below, above the leader.
        expectNear(unit(1), c.leader + platform::Vec2(-75, 0));
        expectNear(unit(2), c.leader + platform::Vec2(75, 0));
        expectNear(unit(4), c.leader + platform::Vec2(0, -75));
        expectNear(unit(5), c.leader + platform::Vec2(0, 75));
    }
    // Without a stored leader slot nobody keeps an offset.
    user.setLocalLeaderEquip(0);
    // With direction 0 and a leader in slot 3, slot 1 would stand at x 100 - 75 = 25. Without one,
    // all five share the arrival point.
    user.setLocalMoveDirection(0);
    for (int slot = 1; slot <= 5; ++slot) expectNear(unit(slot), {100, 621});
}

TEST_F(SpawnPointTest, InTheOfficeTheChosenNpcOrTheFirstLeadsAsSlotOne) {
    Office* office = scene->getOffice();
    ASSERT_NE(office, nullptr);
    office->createOfficeCharacter();
    const platform::RefVector<OfficeNpc>& npcs = office->getNpc();
    // The test makes the third NPC the leader later on, so fewer than three would break it.
    ASSERT_GE(npcs.size(), 3u);
    scene->setCurrentFieldType(9);
    // Takes a fresh copy of the leading flags on each call, so that comparing the whole list also
    // catches a second leader.
    const auto leaders = [&npcs] {
        std::vector<bool> out;
        for (OfficeNpc* npc : npcs) out.push_back(npc->getLeader());
        return out;
    };
    std::vector<bool> expected(npcs.size(), false);
    // A supporter's summon walking behind the combat leader of the field before.
    Battle* battle = scene->getBattle();
    ASSERT_NE(battle, nullptr);
    auto* formerLeader = new Summon();
    auto* summon = new Summon();
    battle->addSupporterSummon(summon);
    // The test gives up its own reference and relies on the battle's to keep the summon alive
    // until removeSupporterSummon. After that call the summon must not be used.
    summon->release();
    summon->setFollowTarget(formerLeader);

    // Null means nobody was chosen, so the first NPC takes the lead. The stored leader slot was 3
    // from SetUp and has to become 1.
    scene->setLeaderCharacter(nullptr);
    EXPECT_EQ(summon->getFollowTarget(), nullptr) << "no combat actor leads the summons in the office";
    battle->removeSupporterSummon(summon);
    formerLeader->release();
    expected[0] = true;
    EXPECT_EQ(leaders(), expected);
    EXPECT_EQ(npcs.at(0)->getEquip(), 1);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 1);

    // Set back to 3 so that the 1 expected below can only come from the second call.
    UserInfo::getInstance().setLocalLeaderEquip(3);
    scene->setLeaderCharacter(npcs.at(2));
    expected[0] = false;
    expected[2] = true;
    EXPECT_EQ(leaders(), expected) << "the one chosen leads, the first leads no more";
    EXPECT_EQ(npcs.at(2)->getEquip(), 1);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 1);
    // The frames that follow keep the choice: a leading NPC is a leader set.
    for (int frame = 0; frame < 3; ++frame) platform::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ(leaders(), expected);
    EXPECT_EQ(scene->getOfficeLeader(), npcs.at(2));
    EXPECT_EQ(scene->getLeaderCharacter(), nullptr) << "no combat actor leads in the office";
    office->removeOfficeCharacter();
}

// These types set their own spawn points. Type 8 mirrors the sides (150 against 1242 - 150 =
// 1092), and type 12 puts enemies on a grid 130 apart around the middle, so slot 1 is at (621 -
// 130, 621 + 130). A slot past the grid, such as 10, falls back to (993.6, 621).
TEST_F(SpawnPointTest, ContentsPlaceBothSidesByTheirOwnRules) {
    const struct {
        int type;
        int slot;
        platform::Vec2 team;
        platform::Vec2 enemy;
    } cases[] = {
        {8, 1, {150, 496}, {1092, 496}},  {8, 2, {150, 746}, {1092, 746}},   {8, 3, {0, 421}, {1242, 421}},
        {8, 4, {0, 621}, {1242, 621}},    {8, 5, {0, 821}, {1242, 821}},     {8, 7, {150, 496}, {993.6f, 621}},
        {12, 1, {546, 621}, {491, 751}},  {12, 5, {621, 696}, {621, 621}},   {12, 9, {621, 621}, {751, 491}},
        {12, 10, {621, 621}, {993.6f, 621}}, {11, 3, {621, 421}, {621, 621}}, {102, 3, {621, 321}, {621, 621}},
        {6, 3, {621, 621}, {993.6f, 621}}, {104, 1, {25, 621}, {993.6f, 496.8f}}, {104, 2, {175, 621}, {993.6f, 745.2f}},
        {22, 999, {621, 621}, {628.6073f, 807.3f}}, {117, 999, {621, 621}, {628.6073f, 807.3f}},
    };
    // Direction 0 would bring the leader in at (100, 621). Type 104 still follows it, with slots 1
    // and 2 at 100 - 75 and 100 + 75, while the other types here ignore it.
    UserInfo::getInstance().setLocalMoveDirection(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " slot " << c.slot);
        scene->setCurrentFieldType(c.type);
        expectNear(unit(c.slot), c.team);
        expectNear(enemy(c.slot), c.enemy);
    }
}

TEST_F(SpawnPointTest, BattleFieldEnemiesLandAnywhereInTheirSlotsCell) {
    // Slots fill the ground row by row from the upper left. Type 1 has five to a row: slot 7 is
    // the second cell of the second row, so x runs from 0.2 and y from 0.6 of the ground. Type 14
    // has ten to a row, which puts slot 7 in the first row and slot 11 at the start of the second.
    const struct {
        int type;
        int slot;
        float column;  // cell bounds as fractions of the ground
        float band;
        float cell;
    } cases[] = {{1, 7, 0.2f, 0.6f, 0.2f}, {1, 1, 0.0f, 0.8f, 0.2f}, {1, 25, 0.8f, 0.0f, 0.2f},
                 {14, 7, 0.6f, 0.9f, 0.1f}, {14, 11, 0.0f, 0.8f, 0.1f},
                 // A creature stage without its record spreads over five bands.
                 {22, 7, 0.2f, 0.6f, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " slot " << c.slot);
        scene->setCurrentFieldType(c.type);
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            // Seeded before each call because a draw moves the engine on. Several seeds try
            // several points of the same cell, and a failure can be repeated.
            platform::Random::seedEngine(seed);
            const platform::Vec2 at = enemy(c.slot);
            EXPECT_GE(at.x, 1242 * c.column);
            EXPECT_LT(at.x, 1242 * (c.column + c.cell));
            // The lower bound belongs to the cell and the upper one doesn't, so neighbouring cells
            // never share a point.
            EXPECT_GE(at.y, 1242 * c.band);
            EXPECT_LT(at.y, 1242 * (c.band + c.cell));
        }
    }
    // The same seed gives the same point.
    scene->setCurrentFieldType(1);
    platform::Random::seedEngine(9);
    const platform::Vec2 first = enemy(3);
    platform::Random::seedEngine(9);
    EXPECT_EQ(enemy(3), first);
}

TEST_F(SpawnPointTest, LabEnemiesStandNearTheirGridPointByWholeSteps) {
    scene->setCurrentFieldType(16);
    // Three by three points, 50 in from the edges: slot 1 is upper left at (50, 1242 - 50), slot 5
    // the middle, slot 9 lower right. Slot 10 is past the grid and uses the common fallback point,
    // but is scattered in the same way.
    const struct {
        int slot;
        platform::Vec2 point;
    } cases[] = {{1, {50, 1192}}, {5, {621, 621}}, {9, {1192, 50}}, {10, {993.6f, 621}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        for (std::uint32_t seed : {5u, 6u, 7u}) {
            platform::Random::seedEngine(seed);
            const platform::Vec2 offset = enemy(c.slot) - c.point;
            EXPECT_LE(std::abs(offset.x), 25.0f);
            EXPECT_LE(std::abs(offset.y), 25.0f);
            // The offset is whole, not the position: slot 10 starts from x 993.6, so the grid
            // point has to be subtracted before rounding.
            EXPECT_NEAR(offset.x, std::round(offset.x), 0.01f);
            EXPECT_NEAR(offset.y, std::round(offset.y), 0.01f);
        }
    }
}

TEST_F(SpawnPointTest, InTownTheTeamComesOutOfTheBuildingItEntered) {
    addField(12, 7, 2);
    standAt(12, 7);
    scene->setCurrentWorldMapData();
    scene->setCurrentFieldType(2);
    auto* town = new InfoTown();
    town->setTownIdx(101);
    town->setWorldPosition(12, 7);
    auto* door = new InfoNpc();
    // Direction 4 looks for an NPC of type 6, direction 5 for one of type 5.
    door->setNpcType(6);
    door->setNpcNum(1);
    // Table positions count from the town's origin (621, -808): the door stands at (300, 400).
    door->setPos(300 - TownNPC::kOriginX, 400 - TownNPC::kOriginY);
    town->addNpc(door);
    GameManager::getInstance().world().townMap.adopt(101, town);
    ASSERT_NE(scene->getTown(), nullptr);
    // joinTown gets only the index, so the record and its door must be in the table by now.
    scene->getTown()->joinTown(101);
    UserInfo& user = UserInfo::getInstance();
    user.setLocalMoveDirection(4);
    // The leader stands 50 below the door at (300, 400), and slot 1 keeps its usual 75 to the
    // left.
    expectNear(unit(3), {300, 350});
    expectNear(unit(1), {225, 350});
    // No NPC of type 5 here: the middle of the ground.
    user.setLocalMoveDirection(5);
    expectNear(unit(3), {621, 521});
    // The record with the door is still in the table, but it counts only while the town is joined.
    scene->getTown()->outTown();
    user.setLocalMoveDirection(4);
    expectNear(unit(3), {621, 521});
}

// The entrance is used only when the team comes from field type 11 and the top is not hidden. Each
// condition is broken in turn, and both times the point falls back to (621, 521).
TEST_F(SpawnPointTest, BackFromTheEggDungeonTheTeamStandsAtItsEntrance) {
    UserInfo::getInstance().setLocalMoveDirection(7);
    scene->setCurrentFieldType(10);
    scene->getEntranceTouchB()->setPosition(966, 874);
    scene->setBeforeFieldType(11);
    // As with a town door, the leader stands 50 below: 874 - 50 = 824.
    expectNear(unit(3), {966, 824});
    scene->setDamageTestFieldHideTop(true);
    expectNear(unit(3), {621, 521});
    // Undone first, so that the fallback below is due to the earlier field type 12 alone.
    scene->setDamageTestFieldHideTop(false);
    scene->setBeforeFieldType(12);
    expectNear(unit(3), {621, 521});
}

TEST_F(SpawnPointTest, TheNearestEnteredTownIsTheWayBackAndTown101TheFallback) {
    // Adds only the town's record. Its tile comes from addField and carries the state that tells
    // whether the town was entered, so a town needs both to be picked as the nearest.
    const auto town = [](int index, int x, int y) {
        auto* record = new InfoTown();
        record->setTownIdx(index);
        record->setWorldPosition(x, y);
        GameManager::getInstance().world().townMap.adopt(index, record);
    };
    addField(20, 20, 1);
    standAt(20, 20);
    scene->setCurrentWorldMapData();
    EXPECT_EQ(scene->getFindNearTown(), nullptr) << "no town 101 in the tables";
    town(101, 40, 40);
    ASSERT_NE(scene->getFindNearTown(), nullptr) << "town 101 is the way back even before its tile is known";
    EXPECT_EQ(scene->getFindNearTown()->getTownIdx(), 101);
    addField(40, 40, 2);
    town(102, 22, 20);
    InfoWorldMap* near = addField(22, 20, 2);
    town(103, 18, 20);
    InfoWorldMap* tie = addField(18, 20, 2);
    town(104, 0, 20);
    // Town 104 has state 2 and is nearer to (20, 20) than town 101, yet it is not picked from its
    // place at x 0.
    addField(0, 20, 2)->setState(2);
    // Nothing entered yet.
    ASSERT_NE(scene->getFindNearTown(), nullptr);
    EXPECT_EQ(scene->getFindNearTown()->getTownIdx(), 101);
    // States 1 and 2 both count as entered. Towns 102 and 103 are each two tiles away, on opposite
    // sides.
    near->setState(1);
    tie->setState(2);
    // Equally near: the lower town index wins.
    EXPECT_EQ(scene->getFindNearTown()->getTownIdx(), 102);
    // State 3 doesn't count, so town 102 drops out and the equally near 103 takes over.
    near->setState(3);
    EXPECT_EQ(scene->getFindNearTown()->getTownIdx(), 103);
}

}  // namespace
