// The side the player fights, and the another team beside the player.
#include <algorithm>
#include <functional>
#include <string>

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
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
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kEnemyCarrots = 9;
// Size of the local `columns` arrays built from a tile's three monster fields. The ruins branch
// also uses it as the upper bound for the 1-based column that a pattern row names.
constexpr int kEnemyMinimapColumns = 3;
constexpr int kEnemyTutorialIndex = 1000;
constexpr int kEnemyTutorialGroup = 3;
constexpr int kEnemyQuestInDungeon = 6;
constexpr int kEnemyDungeonFloorMonsters = 5;
constexpr float kEnemyBoostTime = 1000000.0f;
constexpr float kEnemyAncientGuardTime = 2.0f;
// Start of the boss ids for the guild raid. createEnemyTeam_GuildRaid adds ten times the tile,
// plus 1 once the boss is below half health.
constexpr int kEnemyGuildRaidBossBase = 19991;
constexpr int kEnemyFighterDungeon = 720;
constexpr int kEnemyFighterFieldType = 6;
constexpr int kEnemyAnotherGroup = 10;
constexpr int kEnemyTowerUnits = 5;
constexpr std::int64_t kEnemyWaveAggro = 99999;
// First mirror map column whose id is looked up among the bosses; lower columns are looked up
// among the monsters.
constexpr int kEnemyMirrorFirstBoss = 6;
const platform::Color3B kEnemyTowerColor(255, 160, 136);
// The order matters: eggNameOf takes an egg index of 101 to 108 and subtracts 101 to find its
// entry here.
constexpr const char* kEnemyEggNames[] = {"str_name_egg1", "str_name_egg2", "str_name_egg3", "str_name_egg4",
                                          "str_name_egg5", "str_name_egg6", "str_name_egg7", "str_name_egg8"};

// Maps indices 101 to 108 onto the eight names, so 104 reads entry 3, "str_name_egg4". An index
// outside that range gets the first name instead of reading past the array.
const char* eggNameOf(int index) {
    if (index >= 101 && index <= 108) return kEnemyEggNames[index - 101];
    return kEnemyEggNames[0];
}

// Asks the running scene one of its isDungeon... questions, passed as a member pointer. Without a
// scene the answer is false, so a chain of these tests falls through to its last, default case.
bool enemyIn(bool (GameScene::*content)() const) {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && (scene->*content)();
}

// Tests the state alone, not visibility. An enemy still hidden and waiting for its start time
// therefore counts as up, which keeps a wave open until its late arrivals have been beaten too.
bool enemyDown(const Character* enemy) { return enemy->getState() == CharacterNode::STATE_DIE; }

// The wave index of the pub floor tile fought on; 0 without one.
int pubTileWave() {
    // Follows scene, floor tile and tile data in turn, and a gap at any step gives 0. Callers take
    // a result of 1 or more to mean that the tile is fought in timed waves.
    const GameScene* scene = GameScene::getInstance();
    const InfoPubDungeonFloorTile* floorTile = scene != nullptr ? scene->getCurrentDungeonPubFloorTile() : nullptr;
    const InfoPubDungeonTile* tile = floorTile != nullptr ? floorTile->getTileData() : nullptr;
    return tile != nullptr ? tile->getWaveIdx() : 0;
}

// The wave index of the selected Halloween stage's current wave record; 0 without one.
int halloweenWave() {
    // Uses the battle's buffSelectWave as the wave number, the same value createEnemyTeam hands to
    // enemyBranchHalloween, so both look at the same record while that wave lasts.
    const Battle* battle = Battle::getInstance();
    const InfoHalloweenDungeon* record = GameManager::getInstance().eventBattles().GetInfoHalloweenDungeon(
        UserInfo::getSelectHalloweenDungeonStage(), battle != nullptr ? battle->buffSelectWave : 0);
    return record != nullptr ? record->getWaveIdx() : 0;
}

// The six hired fighters of dungeon 720's boss tile: index, class, attack range and place.
struct EnemyFighterRow {
    int idx;
    int classType;
    float attackRange;
    platform::Vec2 offset;
};
// The offsets are added to the scene's spawn position 0. The fourth row, for instance, puts a
// fighter with index 57 at 150 right and 150 up from there, with an attack range of 300.
constexpr EnemyFighterRow kEnemyFighters[] = {
    {45, 3, 250.0f, {0.0f, 250.0f}},  {45, 3, 250.0f, {0.0f, -250.0f}}, {45, 3, 250.0f, {250.0f, 0.0f}},
    {57, 3, 300.0f, {150.0f, 150.0f}}, {55, 2, 80.0f, {30.0f, 50.0f}},   {56, 2, 80.0f, {50.0f, 30.0f}},
};

using EnemySpawn = std::function<Character*(InfoCharacter*, int, int, int, int)>;

// One branch of createEnemyTeam; `spawn` is its spawning step.
void enemyBranchTower(const EnemySpawn& spawn) {
    // The stage's type picks the line-up: type 1 is a team of five units and type 2 a single boss.
    // A missing stage or line-up record leaves the enemy team empty.
    const UserInfo& user = UserInfo::getInstance();
    const GameManager& data = GameManager::getInstance();
    const InfoDungeonTowerStage* stage =
        data.dungeons().GetDungeonTowerStage(user.getDungeonTowerLevel(), user.getDungeonTowerFloor(), true);
    if (stage == nullptr) return;
    // Shared step of both line-ups. The record is flagged as a tower enemy before the spawn, so
    // the character is created from a record that already carries the flag; the tint needs the
    // finished character and comes after. A null record or a failed spawn gives null, which the
    // callers check.
    const auto towerEnemy = [&spawn](InfoUnit* record, int slot, int level, int evolution, int reinforce) {
        if (record == nullptr) return static_cast<Character*>(nullptr);
        record->setIsTowerEnemy(true);
        Character* enemy = spawn(record, slot, level, evolution, reinforce);
        if (enemy != nullptr) enemy->setSpineColor(kEnemyTowerColor);
        return enemy;
    };
    if (stage->getType() == 1) {
        const InfoDungeonTower* tower = data.dungeons().GetDungeonTowerInfo(stage->getStageIdx(), false);
        if (tower == nullptr) return;
        for (int i = 0; i < kEnemyTowerUnits; ++i) {
            Character* enemy = towerEnemy(data.characters().GetCharacterInfo(tower->getUnitIdx(i)), i + 1,
                                          tower->getUnitLevel(i), tower->getUnitEvolutionLevel(i),
                                          tower->getUnitReinforceLevel(i));
            // Replaces the group that the spawn set to the slot, so the five units share group 1.
            // Their equip value keeps the slot, and finishEnemyTeam places by that: the unit with
            // i = 2 is in group 1 but stands on spawn position 3.
            if (enemy != nullptr) enemy->setGroup(1);
        }
    } else if (stage->getType() == 2) {
        const InfoDungeonTowerBoss* boss = data.dungeons().GetDungeonTowerBoss(stage->getStageIdx(), false);
        if (boss == nullptr) return;
        Character* enemy =
            towerEnemy(data.characters().GetCharacterInfo(boss->getCIdx()), 1, boss->getCLv(), boss->getCElv(), boss->getCRlv());
        if (enemy != nullptr) enemy->setScale(boss->getCSize());
    }
}

// One branch of createEnemyTeam; `spawn` is its spawning step.
void enemyBranchRuins(const EnemySpawn& spawn) {
    const GameManager& data = GameManager::getInstance();
    const InfoRuinsExpedition* ruins =
        data.eventBattles().GetInfoRuinsExpedition(UserInfo::getInstance().getSelectRuinsExpeditionIdx());
    if (ruins == nullptr) return;
    // Field types 5 and 6 are boss fields. On them the ids from the record's columns are looked up
    // in the boss table instead of the monster table.
    const bool boss = ruins->getFieldType() == 5 || ruins->getFieldType() == 6;
    const int columns[kEnemyMinimapColumns] = {ruins->getMIdx1(), ruins->getMIdx2(), ruins->getMIdx3()};
    for (const InfoWorldMapPattern* row : data.world().GetWorldMapPattern(ruins->getFieldIdx())) {
        // Despite its name, the value is used here as a 1-based column of the expedition record,
        // not as a monster's id: a 2 picks columns[1], which is getMIdx2. Anything outside 1 to 3
        // would read past the array, so the row is logged and skipped.
        const int column = row->getMonsterId();
        if (column < 1 || column > kEnemyMinimapColumns) {
            platform::Log::info(ZubUtils::format("createEnemyTeam: ruins pattern names monster column %d", column));
            continue;
        }
        const int id = columns[column - 1];
        spawn(boss ? data.characters().GetBossInfo(id) : data.characters().GetMonsterInfo(id), row->getPosition(),
                   ruins->getLv(), ruins->getELv(), ruins->getRLv());
    }
}

// One branch of createEnemyTeam; `spawn` is its spawning step.
void enemyBranchBuffSelect(const EnemySpawn& spawn) {
    const GameManager& data = GameManager::getInstance();
    // Goes through the pattern rows of every wave, not just the current one. The enemies of later
    // waves are thus created at once and wait hidden, told apart by their wave group.
    for (const InfoBuffSelectPattern* row : data.eventBattles().GetInfoBuffSelectPattern().records()) {
        const InfoBuffSelect* wave = data.eventBattles().GetInfoBuffSelect(row->getWaveIdx());
        if (wave == nullptr) continue;
        // Starts from the first monster, so a row with mon 1, or with a value outside 2 to 5, ends
        // up with getMonM1.
        int id = wave->getMonM1();
        switch (row->getMon()) {
            case 2: id = wave->getMonM2(); break;
            case 3: id = wave->getMonM3(); break;
            case 4: id = wave->getMonM4(); break;
            case 5: id = wave->getMonM5(); break;
            default: break;
        }
        Character* enemy = spawn(data.characters().GetMonsterInfo(id), row->getPos(), wave->getLv(), wave->getELv(),
                                      wave->getRLv());
        if (enemy == nullptr) continue;
        enemy->setRespawnStart(true);
        enemy->setRespawnStartTime(row->getTime());
        // isEnemyTeamAllDie and getEnemyTeamAvailableCount compare this group with buffSelectWave,
        // so it has to be the row's own wave for the wave to end at the right moment.
        enemy->setWaveGroup(row->getWaveIdx());
        enemy->setVisible(false);
    }
}

// A content's HP bonus in percent: from 1 up the enemies' health is multiplied by 1 + bonus / 100.
float enemyHpFactor(int boost) { return boost >= 1 ? 1.0f + static_cast<float>(boost) * 0.01f : 1.0f; }

void enemyBoostHp(Character* enemy, float factor) {
    // Multiplies the present maximum and drops the fraction: 1001 health with a factor of 1.25
    // becomes 1251.
    enemy->setMaxHp(static_cast<std::int64_t>(factor * static_cast<float>(enemy->getMaxHP())));
    // Kept too: the enemy's HP is figured again from its record when it is readied.
    enemy->hpBoostRate = factor;
}

// The rows of one wave of "piru_pub_dungeon_monster": each enemy waits hidden for its row's time,
// in `waveGroup`. `recordOf` gives the record of a row's mon; none skips the row.
void enemyWaveRows(const EnemySpawn& spawn, int wave, const std::function<InfoCharacter*(int)>& recordOf, int level,
                   int evolution, int reinforce, int waveGroup, float hpFactor) {
    // `wave` picks the table rows, while `waveGroup` is the number the enemies are marked with for
    // the end-of-wave check. The two can differ: Halloween and the mirror map pass a record's wave
    // index for the first and the battle's wave counter for the second.
    for (const InfoPubDungeonMonster* row : GameManager::getInstance().pub().GetInfoPubDungeonMonster(wave)) {
        Character* enemy = spawn(recordOf(row->getMon()), row->getPos(), level, evolution, reinforce);
        if (enemy == nullptr) continue;
        // A factor of 0 means that no boost is wanted, and the enemy's health and hpBoostRate are
        // left alone. The mirror map passes 0; Halloween passes at least 1.
        if (hpFactor > 0.0f) enemyBoostHp(enemy, hpFactor);
        enemy->setRespawnStart(true);
        enemy->setRespawnStartTime(static_cast<float>(row->getTime()));
        enemy->setWaveGroup(waveGroup);
        enemy->setWaveAggro(kEnemyWaveAggro);
        enemy->setVisible(false);
    }
}

// One branch of createEnemyTeam; `spawn` is its spawning step. `wave` is the Halloween wave fought.
void enemyBranchHalloween(const EnemySpawn& spawn, int wave) {
    // A Halloween wave comes in two forms. A record with a wave index takes timed rows from the
    // pub monster table, and one without fills a field pattern whose enemies are not hidden or
    // delayed.
    const GameManager& data = GameManager::getInstance();
    const InfoHalloweenDungeon* record =
        data.eventBattles().GetInfoHalloweenDungeon(UserInfo::getSelectHalloweenDungeonStage(), wave);
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("createEnemyTeam: no Halloween wave %d of stage %d", wave,
                                             UserInfo::getSelectHalloweenDungeonStage()));
        return;
    }
    const float factor = enemyHpFactor(record->getHpBoost());
    const CharacterTables& characters = data.characters();
    if (record->getWaveIdx() != 0) {
        // The enemies are marked with `wave` and not with the record's wave index, because
        // isEnemyTeamAllDie compares their group with buffSelectWave.
        enemyWaveRows(spawn, record->getWaveIdx(),
                      [&](int mon) { return characters.GetMonsterInfo(record->getMonster(mon)); }, record->getLevel(),
                      record->getELevel(), record->getRLevel(), wave, factor);
        return;
    }
    const bool boss = record->getFType() == 5 || record->getFType() == 6;
    for (const InfoWorldMapPattern* row : data.world().GetWorldMapPattern(record->getFIdx())) {
        // The pattern row names a column of the Halloween record, and that column holds the id.
        // Whether the id is a boss or a monster depends on the field type found above, not on the
        // column.
        const int id = record->getMonster(row->getMonsterId());
        Character* enemy = spawn(boss ? characters.GetBossInfo(id) : characters.GetMonsterInfo(id), row->getPosition(),
                                 record->getLevel(), record->getELevel(), record->getRLevel());
        if (enemy == nullptr) continue;
        enemyBoostHp(enemy, factor);
        enemy->setWaveAggro(kEnemyWaveAggro);
    }
}

}  // namespace

// Builds a record in code for things such as eggs, carrots and defense buildings, with `idx`
// serving as the rid too. The caller owns the returned reference and must release it once the
// character has been created; when the creation fails, that release is what keeps the record from
// leaking.
InfoMonster* Battle::objectRecord(E_CHARACTER_TYPE type, int idx, const char* name, int classType, int size) {
    auto* record = new InfoMonster();
    CharacterTableValues values;
    values.type = type;
    values.idx = idx;
    values.rid = idx;
    values.name = name;
    values.classType = classType;
    values.size = size;
    record->setTableData(values);
    return record;
}

// Common way into the enemy team for the branches here. It returns null when there is no record or
// the character can't be created, so callers may pass a table lookup straight in but must check
// the result before using it. Position, team links and readying are left to finishEnemyTeam.
Character* Battle::spawnEnemy(InfoCharacter* record, int slot, int level, int evolution, int reinforce) {
    if (record == nullptr) return nullptr;
    // A negative level means that the record already has its values, as with the scene's own
    // monsters in createEnemyTeam_Default. Otherwise the three values are written to the record
    // before the character is created from it.
    if (level >= 0) {
        record->setLevel(level);
        record->setEvolution(evolution);
        record->setReinforce(reinforce);
    }
    Character* enemy = Character::create(record, false, getPlace(), false);
    if (enemy == nullptr) return nullptr;
    enemy->setGroup(slot);
    // Equip keeps the slot for finishEnemyTeam, which turns it into a spawn position. Group starts
    // out the same but can be changed afterwards without moving the enemy.
    enemy->setEquip(slot);
    if (platform::Node* field = getBattleField()) field->addChild(enemy);
    addEnemyTeam(enemy);
    return enemy;
}

// Rebuilds the enemy side in a fixed order: clear the old team, let one branch spawn the new one,
// place and ready it, add the content's own settings, then apply the tutorial or quest adjustment.
// The branches form one else-if chain, so the first content that matches wins, and with no match
// the world map tile supplies the enemies.
void Battle::createEnemyTeam() {
    removeEnemyTeam();
    const EnemySpawn spawn = [this](InfoCharacter* record, int slot, int level, int evolution, int reinforce) {
        return spawnEnemy(record, slot, level, evolution, reinforce);
    };
    if (enemyIn(&GameScene::isDungeonTower)) {
        enemyBranchTower(spawn);
    } else if (enemyIn(&GameScene::isDungeonEgg)) {
        createEnemyTeam_Egg(false);
    } else if (enemyIn(&GameScene::isDungeonCarrot)) {
        createEnemyTeam_Egg(true);
    } else if (enemyIn(&GameScene::isDungeonDefense)) {
        createEnemyTeam_Defense();
    } else if (enemyIn(&GameScene::isDungeonGuildRaid)) {
        createEnemyTeam_GuildRaid();
    } else if (enemyIn(&GameScene::isDungeonContaminatedLab)) {
        UserInfo& user = UserInfo::getInstance();
        // The lab starts over on each call: stage 1, no points and both timers at zero. These
        // values and the time list are set before startRespawnLabMonster, so that the monsters
        // start from a fresh state.
        user.setContaminatedLabStage(1);
        user.setContaminatedLabPoint(0);
        if (GameSceneUI* hud = GameSceneUI::getInstance(); hud != nullptr && hud->getFieldNoti() != nullptr) {
            hud->getFieldNoti()->hide();
            hud->getFieldNoti()->showJoin({});
        }
        initContaminatedLabTimeList();
        labTime = 0;
        labTotalTime = 0;
        startRespawnLabMonster();
    } else if (enemyIn(&GameScene::isDungeonGMRaid)) {
        createEnemyTeam_GMRaid();
    } else if (enemyIn(&GameScene::isDungeonMinimap)) {
        createEnemyTeam_Minimap();
    } else if (enemyIn(&GameScene::isDungeonRuinsExpedition)) {
        enemyBranchRuins(spawn);
    } else if (enemyIn(&GameScene::isDungeonBuffSelect)) {
        enemyBranchBuffSelect(spawn);
    } else if (enemyIn(&GameScene::isDungeonPub)) {
        createEnemyTeam_Pub();
    } else if (enemyIn(&GameScene::isDungeonAncientBoss)) {
        const InfoEventAncientBoss* boss = GameManager::getInstance().eventBattles().GetInfoEventAncientBoss(
            static_cast<int>(UserInfo::getInstance().getAncientBossLevel()));
        if (boss != nullptr) {
            // The boss is spawned with slot 13, so finishEnemyTeam puts it on the scene's spawn
            // position 13.
            spawnEnemy(GameManager::getInstance().characters().GetBossInfo(boss->getM1()), 13, boss->getBLevel(),
                       boss->getELevel(), boss->getRLevel());
        }
    } else if (enemyIn(&GameScene::isDungeonHalloween)) {
        enemyBranchHalloween(spawn, buffSelectWave);
    } else if (enemyIn(&GameScene::isDungeonMirrorMap)) {
        createEnemyTeam_Mirror();
    } else if (enemyIn(&GameScene::isDungeonZuvuvor)) {
        createEnemyTeam_ZuvuvorDungeon();
    } else if (enemyIn(&GameScene::isDungeonIndiana)) {
        createEnemyTeam_IndianaDungeon();
    } else if (enemyIn(&GameScene::isDungeonTribeTower)) {
        createEnemyTeam_TribeTower();
    } else {
        createEnemyTeam_Default();
    }
    // Runs after whichever branch was taken, even if it spawned nothing; the loops then have
    // nothing to do, and the pets are not placed around a first enemy that isn't there.
    finishEnemyTeam();
    // These steps come after finishEnemyTeam so that they act on enemies already reset and
    // readied. The ancient boss's opening invincibility is one example: added sooner, it would
    // have to survive the reset.
    if (enemyIn(&GameScene::isDungeonDefense)) setEnemyInfo_DungeonDefense();
    else if (enemyIn(&GameScene::isDungeonGMRaid)) setEnemyInfo_DungeonGMRaid();
    else if (enemyIn(&GameScene::isDungeonTower)) setEnemyInfo_DungeonTower();
    else if (enemyIn(&GameScene::isDungeonRuinsExpedition)) setEnemyInfo_DungeonRuinsExpedition();
    else if (enemyIn(&GameScene::isDungeonAncientBoss)) setEnemyInfo_DungeonAncientBoss();
    // Comes last because it multiplies the maximum health that the earlier steps have left.
    adjustEnemyTeam();
}

void Battle::createEnemyTeam_Default() {
    GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* tile = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    if (tile == nullptr) return;
    const std::vector<InfoWorldMapPattern*> pattern = GameManager::getInstance().world().GetWorldMapPattern(tile->getFieldIdx());
    const platform::RefVector<InfoMonster> monsters = scene->getCurrentMonster(0, 0, 0);
    // Only as many as both the pattern and the tile's records have.
    const std::size_t count = std::min(pattern.size(), monsters.size());
    // Row i of the pattern gives the position for monster i. With five rows and three records,
    // three enemies appear and the last two rows go unused. The level of -1 keeps the values the
    // records came with.
    for (std::size_t i = 0; i < count; ++i) spawnEnemy(monsters.at(i), pattern[i]->getPosition(), -1, 0, 0);
}

void Battle::createEnemyTeam_Egg(bool carrots) {
    const auto& levels = GameManager::getInstance().dungeons().GetDungeonPetInfo();
    // Both the egg and the carrots take their level from the first pet dungeon record, or level 1
    // if the table is empty.
    const int level = levels.empty() ? 1 : levels.records().front()->getLevel();
    if (!carrots) {
        const int index = static_cast<int>(petDungeonIndex);
        InfoMonster* egg = objectRecord(E_CHARACTER_TYPE::EGG, index, eggNameOf(index), 3, 3);
        egg->setElite(1);
        // The egg's character holds the record from here on.
        spawnEnemy(egg, 1, level, 0, 0);
        static_cast<platform::Ref*>(egg)->release();
        return;
    }
    // Every carrot gets a record of its own, and slots 1 to 9 spread them over nine spawn
    // positions. The reference from objectRecord is released after each spawn, as with the egg.
    for (int k = 1; k <= kEnemyCarrots; ++k) {
        InfoMonster* carrot = objectRecord(E_CHARACTER_TYPE::CARROT, 0, "str_name_carrot", 3, 2);
        carrot->setElite(0);
        spawnEnemy(carrot, k, level, 0, 0);
        static_cast<platform::Ref*>(carrot)->release();
    }
}

void Battle::createEnemyTeam_Defense() {
    GameScene* scene = GameScene::getInstance();
    const InfoDungeonDefense* defense = scene != nullptr ? scene->getCurrentDungeonDefense(static_cast<int>(defenseIndex)) : nullptr;
    if (defense == nullptr) {
        platform::Log::info(ZubUtils::format("createEnemyTeam: no defense record %d", static_cast<int>(defenseIndex)));
        return;
    }
    // The day decides both which pattern is used and which monsters it draws from, so the two must
    // be read with the same value for the rows' numbers to fit the list.
    const int week = static_cast<int>(defenseWeek);
    const int pattern = defense->getMonPattern(week);
    const std::vector<int> monsters = defense->getMonIndex(week);
    const DungeonTables& dungeons = GameManager::getInstance().dungeons();
    // All three waves are created up front and stay hidden. Which of them counts at a given moment
    // is decided later by comparing their wave group with defenseWave.
    for (int wave = 1; wave <= 3; ++wave) {
        for (const InfoDungeonDefensePattern* row : dungeons.GetDungeonDefensePatternInfo(pattern, wave)) {
            const int mon = row->getMon();
            // `mon` is a 1-based place in the day's list: with four monsters, 1 to 4 are valid and
            // 4 reads entry 3. A row outside the list is logged and skipped, and the rest of the
            // wave still appears.
            if (mon < 1 || mon > static_cast<int>(monsters.size())) {
                platform::Log::info(ZubUtils::format("createEnemyTeam: defense row mon %d is outside the day's %d monsters",
                                                     mon, static_cast<int>(monsters.size())));
                continue;
            }
            InfoMonster* record = GameManager::getInstance().characters().GetMonsterInfo(monsters[static_cast<std::size_t>(mon - 1)]);
            Character* enemy = spawnEnemy(record, row->getPos(), defense->getLevel(), defense->getEvolutionLevel(),
                                          defense->getReinforceLevel());
            if (enemy == nullptr) continue;
            enemy->setRespawnStart(true);
            enemy->setRespawnStartTime(row->getTime());
            enemy->setWaveGroup(row->getWave());
            enemy->setWaveAggro(defense->getTowerAg());
            enemy->setVisible(false);
        }
    }
}

void Battle::createEnemyTeam_GuildRaid() {
    GameScene* scene = GameScene::getInstance();
    const InfoGuildRaidBoss* boss = scene != nullptr ? scene->getCurrentGuildRaidBoss() : nullptr;
    const InfoGuildRaidLevel* level = GameManager::getInstance().guild().GetGuildRaidLevelInfo(guildRaidIndex, true);
    if (boss == nullptr || level == nullptr) {
        platform::Log::info("createEnemyTeam: no guild raid boss or level");
        return;
    }
    // The boss has a second form for when it is below half health. The division drops the
    // remainder and the comparison is strict: with a maximum of 1000, 500 health still gives 0 and
    // 499 gives 1.
    const int half = boss->getHp() < level->getMaxHp() / 2 ? 1 : 0;
    // The tile's factor of ten leaves room for both forms. Tile 3 gives 30 + 19991 = 20021 for the
    // first form and 20022 for the second.
    spawnEnemy(GameManager::getInstance().characters().GetBossInfo(guildRaidTile * 10 + kEnemyGuildRaidBossBase + half), 1,
               level->getLevel(), level->getEvolutionLevel(), level->getReinforceLevel());
}

void Battle::createEnemyTeam_Minimap() {
    const UserInfo& user = UserInfo::getInstance();
    const InfoEventTileMap* tile = user.getCurrentEventTileMap();
    const InfoEventTileMapData* level =
        GameManager::getInstance().events().GetInfoEventTileMapData(user.getCurrentEventTileMapStage());
    // The tile supplies the monsters and the field, the stage record their levels. Without either
    // one nothing is spawned.
    if (tile == nullptr || level == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    const int columns[kEnemyMinimapColumns] = {tile->getMIdx1(), tile->getMIdx2(), tile->getMIdx3()};
    for (const InfoWorldMapPattern* row : GameManager::getInstance().world().GetWorldMapPattern(tile->getFIdx())) {
        for (int id : columns) {
            spawnEnemy(characters.GetMonsterInfo(id), row->getPosition(), level->getMLevel(), level->getMELevel(),
                       level->getMRLevel());
        }
    }
}




void Battle::createEnemyTeam_Mirror() {
    const GameScene* scene = GameScene::getInstance();
    const GameManager& data = GameManager::getInstance();
    const InfoMirrorMap* record = scene != nullptr ? scene->getCurrentMirrorMap() : nullptr;
    if (record == nullptr) {
        // With no current tile in the scene, the first mirror map record stands in, so the battle
        // still has enemies as long as the table has any rows.
        const std::vector<InfoMirrorMap*> tiles = data.eventBattles().GetInfoMirrorMap();
        record = tiles.empty() ? nullptr : tiles.front();
    }
    if (record == nullptr) {
        platform::Log::info("createEnemyTeam: no mirror map tile");
        return;
    }
    // The stored level is forced into 0 to kMirrorLevels - 1 before the cast, so a value of -1
    // counts as 0 and the lookups by level below get a value in range.
    const auto level = static_cast<MIRROR_LEVEL>(std::clamp(UserInfo::getInstance().getMirrorMapBattleLevel(), 0, kMirrorLevels - 1));
    // The level decides the wave too: MIRROR_LEVEL_3 has its own set of rows, and the other levels
    // share the first one and differ only in the enemies' strength.
    const int wave = level == MIRROR_LEVEL_3 ? record->getWaveIdx2() : record->getWaveIdx();
    const CharacterTables& characters = data.characters();
    const EnemySpawn spawn = [this](InfoCharacter* found, int slot, int lv, int evolution, int reinforce) {
        return spawnEnemy(found, slot, lv, evolution, reinforce);
    };
    // Columns 1 to 5 hold monsters, the ones from 6 on bosses.
    enemyWaveRows(
        spawn, wave,
        [&](int mon) {
            // A row's mon is a column of the mirror record. Column 5 is looked up as a monster and
            // column 6 as a boss, so an id placed in the wrong column would be searched for in the
            // wrong table.
            const int id = record->getMonster(mon);
            return mon < kEnemyMirrorFirstBoss ? characters.GetMonsterInfo(id) : characters.GetBossInfo(id);
        },
        record->getLevel(level), record->getELevel(level), record->getRLevel(level), buffSelectWave, 0.0f);
}

// Works in passes, because each builds on the one before: first every enemy is placed and linked
// to its teams, then the pets and zuvuvors are set beside the front enemy, and only then are the
// actors reset and readied.
void Battle::finishEnemyTeam() {
    GameScene* scene = GameScene::getInstance();
    for (Character* enemy : enemyTeam) {
        // Uses the equip value, which still holds the spawn slot, and not the group, which a
        // branch may have changed. The default position is copied afterwards so that it matches
        // the new place.
        if (scene != nullptr) enemy->setPosition(scene->getMonsterSpawnPosition(enemy->getEquip()));
        enemy->setDefaultPosition(enemy->getPosition());
        enemy->changeDirection(CharacterNode::DIRECTION_LEFT);
        bindTeams(enemy, false);
        enemy->createSummonCharacter();
    }
    if (!enemyTeam.empty()) {
        // The front enemy is the anchor, so its position must already be set. With it at (400,
        // 300), pets go to (350, 250) and zuvuvors to (450, 250). An empty team has no front,
        // hence the check.
        const platform::Vec2 first = enemyTeam.front()->getPosition();
        for (Character* pet : enemyPets) pet->setPosition(first + platform::Vec2(-50.0f, -50.0f));
        for (Character* zuvuvor : enemyZuvuvors) zuvuvor->setPosition(first + platform::Vec2(50.0f, -50.0f));
    }
    for (Character* enemy : enemyTeam) {
        enemy->pauseCharacter();
        enemy->resetCharacter();
        enemy->readyCharacter();
        // Comes after readyCharacter, since readying figures the health again from the record.
        enemy->updateHPBoost();
    }
    for (auto* list : {&enemyPets, &enemyZuvuvors}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            actor->resetCharacter();
            actor->updateHPBoost();
            actor->readyCharacter();
            actor->wait(0.0f);
        }
    }
}

void Battle::setEnemyInfo_DungeonAncientBoss() {
    for (Character* enemy : enemyTeam) enemy->addEffectSkill(nullptr, EFFECT_INVINCIBLE, kEnemyAncientGuardTime, 0.0, true);
}

// Applies one of two changes. While the tutorial is visible the quest boost is left out
// altogether, even if the tutorial is at another index; otherwise the enemies are strengthened or
// weakened as the current main quest asks.
void Battle::adjustEnemyTeam() {
    GameScene* scene = GameScene::getInstance();
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr && tutorial->isVisible()) {
        if (tutorial->TutorialIndex != kEnemyTutorialIndex) return;
        const float rate = GameManager::GetSettingValue(E_SETTING::CHAPTER0_MOB_HP);
        for (Character* enemy : enemyTeam) {
            enemy->setGroup(kEnemyTutorialGroup);
            // The setting is a multiplier: with 0.5, 800 health becomes 400. drawHp follows so
            // that the bar shows the new maximum.
            enemy->setMaxHp(static_cast<std::int64_t>(rate * static_cast<float>(enemy->getMaxHP())));
            enemy->drawHp();
            // The enemies are moved to the spawn position of the tutorial group, replacing the
            // place finishEnemyTeam gave them. The default position has to be updated with it, or
            // it would still name the old spot.
            if (scene != nullptr) enemy->setPosition(scene->getMonsterSpawnPosition(kEnemyTutorialGroup));
            enemy->setDefaultPosition(enemy->getPosition());
            enemy->idle(false);
        }
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) return;
    const auto boostAll = [this, quest] {
        for (Character* enemy : enemyTeam) boostEnemy(enemy, quest->getMobHp(), quest->getMobAtk());
    };
    // First case: the player stands on the quest's own tile and still has kills or steps to go.
    // Once mainQuestCount reaches the quest's count, this case no longer applies.
    if (quest->getQuestX() == user.fieldX && quest->getQuestY() == user.fieldY && user.mainQuestCount < quest->getQuestCount()) {
        boostAll();
        return;
    }
    // Second case: the quest is one done inside a dungeon. Its target is then searched for among
    // the five monster slots of the current dungeon's floors, and a dungeon whose floors don't
    // list it leaves the enemies unchanged.
    if (quest->getQuestType() != kEnemyQuestInDungeon || scene == nullptr || !scene->isDungeon()) return;
    const InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(user.fieldDungeonIdx);
    if (dungeon == nullptr) return;
    for (const InfoWorldMap* floor : dungeon->getFloors()) {
        bool lists = false;
        for (int slot = 1; slot <= kEnemyDungeonFloorMonsters; ++slot) lists = lists || floor->getMonster(slot) == quest->getQuestIdx();
        if (lists) boostAll();
    }
}

// `hp` multiplies the maximum health, so 1.5 turns 2000 into 3000. `atk` is a signed share rather
// than a multiplier: positive values add one effect, negative ones another, and 0 adds none.
void Battle::boostEnemy(Character* enemy, float hp, float atk) {
    enemy->setMaxHp(static_cast<std::int64_t>(hp * static_cast<float>(enemy->getMaxHP())));
    enemy->drawHp();
    if (atk > 0.0f) {
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(112), kEnemyBoostTime, atk, true);
    } else if (atk < 0.0f) {
        // The attack-down effect takes away damage x its value, so it holds the cut as a positive
        // share: a quest's -0.2 weakens the blows by a fifth instead of strengthening them.
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(217), kEnemyBoostTime, -atk, true);
    }
}

// Fills the third side, which fights the same enemies as the player. It has members in two cases,
// the defense dungeon and the boss tile of dungeon 720; elsewhere it stays empty. The old lists
// are emptied first, so this happens even when there is no scene.
void Battle::createAnotherTeam() {
    removeAll(anotherTeam);
    releaseAll(anotherPets);
    releaseAll(anotherZuvuvors);
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    platform::Node* field = getBattleField();
    // Sets up a member's links by hand: its own lists are the another team's, and its foes are the
    // enemy team. The links point to the battle's lists themselves, not to copies, so a later
    // change of the enemy team is seen by the members as well.
    const auto join = [this, field](Character* member) {
        member->setGroup(kEnemyAnotherGroup);
        member->setEquip(0);
        member->myTeam = &anotherTeam;
        member->myPetTeam = &anotherPets;
        member->myZuvuvorTeam = &anotherZuvuvors;
        member->enemyTeam = &enemyTeam;
        member->anotherTeam = &anotherTeam;
        if (field != nullptr) field->addChild(member);
        // `anotherTeam` holds this reference until it is cleared; a list member, not a request hold.
        member->retain();
        anotherTeam.push_back(member);
    };
    if (scene->isDungeonDefense()) {
        const platform::Size size = field != nullptr ? field->getContentSize() : platform::Size();
        const platform::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
        const float distance = GameManager::GetSettingValue(E_SETTING::DEF_DUNGEON_TOWER_DISTANCE);
        // Three buildings stand around the middle of the field at the distance from the settings.
        // The value passed with it runs 0, 120, 240 as k goes from 1 to 3, so they don't share a
        // spot.
        for (int k = 1; k <= 3; ++k) {
            InfoMonster* record = objectRecord(E_CHARACTER_TYPE::BUILDING, 101, "str_name_kimfoot", 1, 2);
            Character* building = Character::create(record, true, CharacterNode::PLACE_DEFENSE, false);
            // The reference from objectRecord is given up before the null check, so the record is
            // let go of whether or not the building could be created.
            static_cast<platform::Ref*>(record)->release();
            if (building == nullptr) continue;
            join(building);
            building->changeDirection(CharacterNode::DIRECTION_RIGHT);
            building->setPosition(ZubUtils::getPosition(centre, 120.0f * static_cast<float>(k - 1), distance, false));
            building->setDefaultPosition(building->getPosition());
        }
    } else if (scene->isDungeon() && scene->getCurrentDungeon() != nullptr &&
               scene->getCurrentDungeon()->getIdx() == kEnemyFighterDungeon &&
               scene->getCurrentFieldType() == kEnemyFighterFieldType) {
        const platform::Vec2 origin = scene->getMonsterSpawnPosition(0);
        for (const EnemyFighterRow& row : kEnemyFighters) {
            auto* record = new InfoMonster();
            // These fighters get their values here instead of from a table. The row supplies
            // index, class and range, the rest is the same for all six, and fields not named keep
            // the defaults of CharacterTableValues.
            CharacterTableValues values;
            values.type = E_CHARACTER_TYPE::NPC;
            values.idx = row.idx;
            values.rid = row.idx;
            values.classType = row.classType;
            values.size = 2;
            values.stats = {0, 0, 0, 99999999};
            values.hitCount = 1;
            values.attackSpeed = 1.0f;
            values.attackRange = row.attackRange;
            values.moveSpeed = 150;
            values.manualVision = 10000;
            record->setTableData(values);
            Character* fighter = Character::create(record, true, getPlace(), false);
            static_cast<platform::Ref*>(record)->release();
            if (fighter == nullptr) continue;
            join(fighter);
            fighter->setPosition(origin + row.offset);
        }
    }
    // Readying waits until the whole team has been joined and placed, so no member is readied
    // while others are still to come.
    for (Character* member : anotherTeam) {
        member->pauseCharacter();
        member->resetCharacter();
        member->readyCharacter();
    }
}

void Battle::removeEnemyTeam() {
    removeAll(enemyTeam);
    removeAll(enemyPets);
    removeAll(enemyZuvuvors);
    // The player's side may still be aiming at enemies that have just been taken away. Both
    // pointers are cleared for the team, pets, zuvuvors, supporters and their summons, so that
    // none goes on acting on a removed enemy.
    for (auto* list : {&myTeam, &myPets, &myZuvuvors, &mySupporters, &supporterSummons}) {
        for (Character* actor : *list) {
            actor->setTarget(nullptr);
            actor->actionTarget = nullptr;
        }
    }
}

void Battle::removeAnotherTeam() { removeAll(anotherTeam); }

// Decides whether the fight or its current wave is won, with one of three tests chosen by content:
// nobody of the wave up, everybody down, or nobody left alive who gives a reward. An empty team
// passes all three.
bool Battle::isEnemyTeamAllDie() const {
    const auto noneUp = [this](int wave) {
        return std::none_of(enemyTeam.begin(), enemyTeam.end(),
                            [wave](const Character* enemy) { return enemy->getWaveGroup() == wave && !enemyDown(enemy); });
    };
    const auto allDown = [this] { return std::all_of(enemyTeam.begin(), enemyTeam.end(), enemyDown); };
    // Living enemies without a die reward don't hold up the victory here. allDown is stricter and
    // waits for them too.
    const auto noRewardUp = [this] {
        return std::none_of(enemyTeam.begin(), enemyTeam.end(),
                            [](const Character* enemy) { return isLiving(enemy) && enemy->getDieReward(); });
    };
    if (enemyIn(&GameScene::isDungeonDefense)) return noneUp(static_cast<int>(defenseWave));
    if (enemyIn(&GameScene::isDungeonBuffSelect)) return noneUp(buffSelectWave);
    if (enemyIn(&GameScene::isDungeonMonPark)) {
        // The monster park needs more than a beaten team: the wave count must have reached its
        // limit and every slot must be empty, since either could still bring new monsters.
        const bool slotsEmpty = std::all_of(monParkSlots.begin(), monParkSlots.end(), [](const auto& row) {
            return std::all_of(row.begin(), row.end(), [](const InfoMonster* slot) { return slot == nullptr; });
        });
        return monParkWaveCount >= monParkWaveLimit && slotsEmpty && allDown();
    }
    if (enemyIn(&GameScene::isDungeonContaminatedLab)) return allDown();
    // A pub tile with a wave index must be cleared completely, while one without follows the
    // ordinary rule and waits just for the enemies that give a reward.
    if (enemyIn(&GameScene::isDungeonPub)) return pubTileWave() >= 1 ? allDown() : noRewardUp();
    if (enemyIn(&GameScene::isDungeonHalloween)) return halloweenWave() >= 1 ? noneUp(buffSelectWave) : noRewardUp();
    if (enemyIn(&GameScene::isDungeonMirrorMap) || enemyIn(&GameScene::isDungeonZuvuvor) ||
        enemyIn(&GameScene::isDungeonIndiana) || enemyIn(&GameScene::isDungeonTribeTower))
        return allDown();
    return noRewardUp();
}

// Counts the enemies still to be beaten, by content as in isEnemyTeamAllDie but not by identical
// rules, so the two should not be swapped for each other.
int Battle::getEnemyTeamAvailableCount() const {
    const auto count = [this](auto rule) { return static_cast<int>(std::count_if(enemyTeam.begin(), enemyTeam.end(), rule)); };
    const auto ofWave = [count](int wave) {
        return count([wave](const Character* enemy) { return enemy->getWaveGroup() == wave && !enemyDown(enemy); });
    };
    if (enemyIn(&GameScene::isDungeonDefense)) return ofWave(static_cast<int>(defenseWave));
    if (enemyIn(&GameScene::isDungeonBuffSelect) || enemyIn(&GameScene::isDungeonHalloween)) return ofWave(buffSelectWave);
    const bool pubWaves = enemyIn(&GameScene::isDungeonPub) && pubTileWave() >= 1;
    if (pubWaves || enemyIn(&GameScene::isDungeonMirrorMap) || enemyIn(&GameScene::isDungeonZuvuvor) ||
        enemyIn(&GameScene::isDungeonIndiana) || enemyIn(&GameScene::isDungeonTribeTower))
        return count([](const Character* enemy) { return !enemyDown(enemy); });
    // Rewards play no part in this count. With a single living enemy that gives none, an ordinary
    // battle counts 1 here while isEnemyTeamAllDie already returns true.
    return count([](const Character* enemy) { return isLiving(enemy); });
}
