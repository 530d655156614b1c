/*
 * Puts the counting battle into the running scene and lets a test choose where the player stands,
 * which rows the game's tables hold and which settings apply. The player, the tables, the settings
 * and the scheduler are shared by the whole process, so SetUp saves the player's values and
 * TearDown restores them, empties the tables and resets the rest. Helpers that write settings or
 * stored speeds also note the key, and that note is what TearDown works from.
 */
#include "battle_join_field.h"

#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/pub_tables.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "platform/io/user_default.h"
#include "platform/runtime/director.h"
#include "state/user_info.h"

// The base runs first because scene() and battle are valid only after it.
void BattleJoinTest::SetUp() {
    BattleFieldTest::SetUp();
    UserInfo& user = UserInfo::getInstance();
    savedX = user.fieldX;
    savedY = user.fieldY;
    savedDungeon = user.fieldDungeonIdx;
    savedPrevX = user.prevFieldX;
    savedPrevY = user.prevFieldY;
    savedPrevDungeon = user.prevFieldDungeonIdx;
    savedQuest = user.mainQuestIdx;
    savedDirection = user.getLocalMoveDirection();
    savedPosition = user.getLocalFieldPosition();
    // Rewards and banners raise the account; a later case's content locks read its level.
    savedLevel = user.getAccountLevel();
    savedExp = user.getAccountExp();
    user.mainQuestIdx = 0;
    // Joins and exits of contents set where the team comes in; every test starts from the edge.
    user.setLocalMoveDirection(0);
    user.setLocalFieldPosition(platform::Vec2::ZERO);
    // The scene holds its own reference beside the fixture's, so the release in the base TearDown
    // is still due.
    scene()->addChild(battle);
}

void BattleJoinTest::TearDown() {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = savedX;
    user.fieldY = savedY;
    user.fieldDungeonIdx = savedDungeon;
    user.prevFieldX = savedPrevX;
    user.prevFieldY = savedPrevY;
    user.prevFieldDungeonIdx = savedPrevDungeon;
    user.mainQuestIdx = savedQuest;
    user.mainQuestCount = 0;
    user.setLocalMoveDirection(savedDirection);
    user.setLocalFieldPosition(savedPosition);
    user.setAccountLevel(savedLevel);
    user.setAccountExp(savedExp);
    // Settings go back to 0, not to an earlier value. A key noted twice is simply reset twice.
    for (E_SETTING key : touched) GameManager::SetSettingValue(key, 0.0f);
    for (const std::string& key : speedKeys) platform::UserDefault::getInstance().deleteValueForKey(key);
    GameManager& data = GameManager::getInstance();
    // Whole tables are emptied, not just the rows a test added, so no test can count on rows left
    // from before. Pointers from addTile and tableMonster end their use here.
    data.world().worldMap.clear();
    data.world().worldMapPatternList.clear();
    data.world().dungeonMap.clear();
    data.story().mainQuestList.clear();
    data.characters().monsterList.clear();
    data.characters().bossList.clear();
    data.dungeons().defenseList.clear();
    data.dungeons().defensePatternList.clear();
    data.dungeons().petList.clear();
    data.guild().guildRaidLevelList.clear();
    data.guild().guildRaidBossList.clear();
    data.events().tileMapList.clear();
    data.events().tileMapDataList.clear();
    data.pub().pubDungeonMonsterList.clear();
    // The base clears only the two main teams. This third list has to be handled while the battle
    // still exists.
    for (Character* actor : battle->anotherTeamList()) actor->removeCharacter();
    // The scheduler outlives the test, and a leftover scale of 2 would make the next test's 0.1 s
    // frames count as 0.2 s.
    platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    BattleFieldTest::TearDown();
}

// Adds no tile itself. Position, dungeon and field type are written first because
// setCurrentWorldMapData takes no arguments and can work only from what is already set.
void BattleJoinTest::standAt(int x, int y, int fieldType, int dungeon) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = x;
    user.fieldY = y;
    user.fieldDungeonIdx = dungeon;
    scene()->setCurrentFieldType(fieldType);
    scene()->setCurrentWorldMapData();
}

InfoWorldMap* BattleJoinTest::addTile(int x, int y, int fieldType) {
    auto* tile = new InfoWorldMap();
    tile->setX(x);
    tile->setY(y);
    tile->setFieldType(fieldType);
    // The table takes ownership under a key made from both coordinates; the caller gets a pointer
    // to use, not to release.
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), tile);
    return tile;
}

// Positions {3, 7} with columns {101, 102} give row 1 at position 3 with monster 101 and row 2 at
// position 7 with monster 102. Columns must be at least as long as positions; empty positions add
// nothing.
void BattleJoinTest::addPattern(int idx, const std::vector<int>& positions, const std::vector<int>& columns) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto* row = new InfoWorldMapPattern();
        row->setIdx(idx);
        row->setNum(static_cast<int>(i) + 1);
        row->setPosition(positions[i]);
        row->setMonsterId(columns[i]);
        GameManager::getInstance().world().worldMapPatternList.adopt(row);
    }
}

void BattleJoinTest::addWaveRow(int wave, int time, int pos, int mon) {
    auto* row = new InfoPubDungeonMonster();
    row->setWaveIdx(wave);
    row->setTime(time);
    row->setPos(pos);
    row->setMon(mon);
    GameManager::getInstance().pub().pubDungeonMonsterList.adopt(row);
}

// Unlike a record from monster(), this one belongs to the character table and is not in the
// fixture's list, so it is not released a second time.
InfoMonster* BattleJoinTest::tableMonster(int id, bool boss) {
    auto* record = new InfoMonster();
    CharacterTableValues values;
    values.type = boss ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::MONSTER;
    values.idx = id;
    values.rid = 1;
    record->setTableData(values);
    // Set after setTableData, so that the table values cannot overwrite them.
    record->setAttackRange(200.0f);
    record->setAttackSpeed(1.0f);
    CharacterTables& characters = GameManager::getInstance().characters();
    (boss ? characters.bossList : characters.monsterList).adopt(record);
    return record;
}

void BattleJoinTest::setting(E_SETTING key, float value) {
    GameManager::SetSettingValue(key, value);
    touched.push_back(key);
}

void BattleJoinTest::storeSpeed(const std::string& key, int step) {
    speedKeys.push_back(key);
    platform::UserDefault::getInstance().setIntegerForKey(key, step);
}

float BattleJoinTest::timeScale() { return platform::Director::getInstance()->getScheduler()->getTimeScale(); }

void BattleJoinTest::step(float seconds) {
    // The 0.001 margin absorbs float error in the running sum, which could otherwise add a frame.
    // Part frames round up: 0.5 runs five frames, 0.25 runs three, 0 runs none.
    for (float done = 0.0f; done < seconds - 0.001f; done += 0.1f) platform::Director::getInstance()->step(0.1f);
}
