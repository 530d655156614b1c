// The main scene's reading of the player's position: the kind of place, the content it stands in
// and the records of the field being shown.
#include <algorithm>
#include <initializer_list>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

// Content position codes: both coordinates hold the code.
constexpr int kTowerCode = 1000;
constexpr int kEggCode = 1001;
constexpr int kCarrotCode = 1002;
constexpr int kDefenseCode = 1003;
// The guild raid codes form an unbroken range with both ends included: 1101 and 1108 are raids,
// while 1109 is already the contaminated lab.
constexpr int kFirstGuildRaidCode = 1101;
constexpr int kLastGuildRaidCode = 1108;
constexpr int kContaminatedLabCode = 1109;
constexpr int kMonParkCode = 1111;
constexpr int kMinimapCode = 1112;
constexpr int kRuinsExpeditionCode = 1113;
constexpr int kBuffSelectCode = 1114;
constexpr int kPubCode = 1115;
constexpr int kAncientBossCode = 1117;
constexpr int kHalloweenCode = 1118;
constexpr int kMirrorMapCode = 1119;
constexpr int kZuvuvorDungeonCode = 1120;
constexpr int kIndianaCode = 1121;
constexpr int kTribeTowerCode = 1122;
constexpr int kGMRaidCode = 2222;

// Dungeons from this index on are entered from a world field of their own.
constexpr int kFieldDungeonIndex = 10001;
constexpr int kNoField = -1;
constexpr int kDungeonEntranceType = 3;

constexpr int kDangerLevelGap = 50;
constexpr int kDangerAccountLevel = 50;
constexpr int kDangerTeamLevel = 200;
constexpr int kFieldTeamSlot = 0;

bool standsAt(int code) {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == code && user.fieldY == code;
}

// Both coordinates must be equal and in range: (1103, 1103) is a raid, (1103, 1104) is not.
bool standsInGuildRaid() {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == user.fieldY && user.fieldX >= kFirstGuildRaidCode && user.fieldX <= kLastGuildRaidCode;
}

bool standsAtOneOf(std::initializer_list<int> codes) {
    return std::any_of(codes.begin(), codes.end(), standsAt);
}

bool fieldTypeIn(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

InfoWorldMap* worldFieldAt(int x, int y) { return GameManager::getInstance().world().GetWorldMapInfo(x, y); }

}  // namespace

// Decided by the dungeon index and not by the position, because inside a dungeon the coordinates
// name a tile of its own map.
bool GameScene::isDungeon() const { return UserInfo::getInstance().fieldDungeonIdx > 0; }

// Goes by the floor number, whereas isPub goes by the position code, so the two can differ.
bool GameScene::isDungeonPub() const { return UserInfo::getInstance().getPubDungeonFloorNum() != 0; }

bool GameScene::isPub() const { return standsAt(kPubCode); }

bool GameScene::isDungeonTower() const { return standsAt(kTowerCode); }

bool GameScene::isDungeonEgg() const { return standsAt(kEggCode); }

bool GameScene::isDungeonCarrot() const { return standsAt(kCarrotCode); }

bool GameScene::isDungeonDefense() const { return standsAt(kDefenseCode); }

bool GameScene::isDungeonGuildRaid() const { return standsInGuildRaid(); }

bool GameScene::isDungeonContaminatedLab() const { return standsAt(kContaminatedLabCode); }

bool GameScene::isDungeonMonPark() const { return standsAt(kMonParkCode); }

bool GameScene::isDungeonMinimap() const { return standsAt(kMinimapCode); }

bool GameScene::isDungeonRuinsExpedition() const { return standsAt(kRuinsExpeditionCode); }

bool GameScene::isDungeonBuffSelect() const { return standsAt(kBuffSelectCode); }

bool GameScene::isDungeonAncientBoss() const { return standsAt(kAncientBossCode); }

bool GameScene::isDungeonHalloween() const { return standsAt(kHalloweenCode); }

bool GameScene::isDungeonMirrorMap() const { return standsAt(kMirrorMapCode); }

bool GameScene::isDungeonZuvuvor() const { return standsAt(kZuvuvorDungeonCode); }

bool GameScene::isDungeonIndiana() const { return standsAt(kIndianaCode); }

bool GameScene::isDungeonTribeTower() const { return standsAt(kTribeTowerCode); }

bool GameScene::isDungeonGMRaid() const { return standsAt(kGMRaidCode); }

// The pub's own code is absent from the list: standing at 1115 does not count by itself, but a
// nonzero pub floor does.
bool GameScene::isAllTypsDungeon() const {
    return isDungeon() || standsInGuildRaid() || isDungeonPub() ||
           standsAtOneOf({kTowerCode, kEggCode, kCarrotCode, kDefenseCode, kContaminatedLabCode, kMonParkCode,
                          kGMRaidCode, kMinimapCode, kRuinsExpeditionCode, kBuffSelectCode, kAncientBossCode,
                          kHalloweenCode, kMirrorMapCode, kZuvuvorDungeonCode, kIndianaCode, kTribeTowerCode});
}

// A type of 0 stands for the field the player is on now.
bool GameScene::isEntryField(int fieldType) const {
    const int type = fieldType == 0 ? getCurrentFieldType() : fieldType;
    return fieldTypeIn(type, {3, 7, 10, 13, 15, 19, 21, 103, 116});
}

// Answers by exclusion: a type missing from the list counts as a battle field, so a new peaceful
// type has to be added here. The list holds the entry types of isEntryField plus 2 and 108.
bool GameScene::isBattleField(int fieldType) const {
    const int type = fieldType == 0 ? getCurrentFieldType() : fieldType;
    return !fieldTypeIn(type, {2, 3, 7, 10, 13, 15, 19, 21, 103, 108, 116});
}

// Unlike the two checks above, 0 is not replaced by the current field's type; it is simply not in
// the list and gives false.
bool GameScene::isDungeonField(int fieldType) const {
    return fieldTypeIn(fieldType, {4, 5, 6, 8, 11, 12, 14, 16, 20, 22, 102, 104, 105, 106, 107, 109, 112, 113, 114,
                                   115, 117});
}

// Compares the field's level with the team's average, whose division drops the remainder. A team
// of levels 60, 70 and 80 averages 70, so a field of level 120 is dangerous (120 - 70 = 50) as
// long as the account level is below 50. An empty team averages 0, so any field from level 50 on
// passes the gap test.
bool GameScene::isDangerZone(int x, int y) const {
    const InfoWorldMap* field = worldFieldAt(x, y);
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoUnit*> team = user.getEquipUnitList(kFieldTeamSlot);
    int levels = 0;
    for (InfoUnit* hero : team) levels += hero->getLevel();
    const int average = team.empty() ? 0 : levels / static_cast<int>(team.size());
    // Released before the missing-field return below, so that both ways out give up the team's
    // references.
    for (InfoUnit* hero : team) static_cast<platform::Ref*>(hero)->release();
    if (field == nullptr) return false;
    return field->getLevel() - average >= kDangerLevelGap && user.getAccountLevel() < kDangerAccountLevel &&
           average < kDangerTeamLevel;
}

void GameScene::setCurrentDungeonPubFloorTile(InfoPubDungeonFloorTile* tile) { currentPubFloorTile = tile; }

// Rebuilds the current records from the player's position. The cases are tried in order and the
// first that fits returns: inside a dungeon, at a content code, on a pub floor, then on the world
// map. The four members cleared below are null unless a case fills them; currentFieldMap is not
// cleared, so at a content code or on a pub floor it still holds the last field shown.
void GameScene::setCurrentWorldMapData() {
    const UserInfo& user = UserInfo::getInstance();
    const WorldTables& world = GameManager::getInstance().world();
    currentWorldMap = nullptr;
    currentDungeon = nullptr;
    currentPubFloor = nullptr;
    currentPubFloorTile = nullptr;
    const int x = user.fieldX;
    const int y = user.fieldY;

    if (user.fieldDungeonIdx >= 1) {
        currentDungeon = world.GetDungeonInfo(user.fieldDungeonIdx);
        // From index 10001 on, a dungeon is shown only with a valid entrance field: if that field
        // is missing or has type -1, the dungeon record is dropped as well.
        if (user.fieldDungeonIdx >= kFieldDungeonIndex) {
            currentFieldMap = currentDungeon ? world.GetWorldMapInfo(currentDungeon->getX(), currentDungeon->getY())
                                             : nullptr;
            if (currentFieldMap == nullptr || currentFieldMap->getFieldType() == kNoField) {
                currentFieldMap = nullptr;
                currentDungeon = nullptr;
                return;
            }
        }
        if (currentDungeon == nullptr) return;
        // Here x and y are a tile inside the dungeon, while the dungeon's getX and getY are its
        // place on the world map.
        currentWorldMap = currentDungeon->getMapInfo(x, y);
        currentFieldMap = world.GetWorldMapInfo(currentDungeon->getX(), currentDungeon->getY());
        return;
    }
    // Tested before the pub floor, so a player at one of these codes gets the world record even
    // while a floor number is set.
    if (standsInGuildRaid() ||
        standsAtOneOf({kTowerCode, kDefenseCode, kEggCode, kCarrotCode, kContaminatedLabCode, kMonParkCode,
                       kGMRaidCode, kMinimapCode, kRuinsExpeditionCode, kBuffSelectCode, kAncientBossCode,
                       kHalloweenCode, kMirrorMapCode, kPubCode})) {
        currentWorldMap = world.GetWorldMapInfo(x, y);
        return;
    }
    // Each lookup depends on the one before: without a floor there is no tile, and without a tile
    // there is no map record.
    if (user.getPubDungeonFloorNum() != 0) {
        currentPubFloor = user.getPubDungeonFloor(static_cast<int>(user.getPubDungeonFloorNum()));
        if (currentPubFloor == nullptr) return;
        currentPubFloorTile = currentPubFloor->getTile(x, y);
        if (currentPubFloorTile) currentWorldMap = currentPubFloorTile->getMapInfo();
        return;
    }
    if (standsAtOneOf({kZuvuvorDungeonCode, kIndianaCode})) {
        currentWorldMap = world.GetWorldMapInfo(x, y);
        return;
    }
    currentWorldMap = world.GetWorldMapInfo(x, y);
    // Returns before the field checks, so the tribe tower keeps whatever record was found and does
    // not become the current field.
    if (standsAt(kTribeTowerCode)) return;
    // On a missing or type -1 field the position has no map record, but currentFieldMap stays on
    // the last valid field.
    if (currentWorldMap == nullptr || currentWorldMap->getFieldType() == kNoField) {
        currentWorldMap = nullptr;
        return;
    }
    currentFieldMap = currentWorldMap;
    // An entrance field names its dungeon, so currentDungeon is set while the player still stands
    // outside and isDungeon is false.
    if (currentWorldMap->getFieldType() == kDungeonEntranceType)
        currentDungeon = world.GetDungeonInfo(currentWorldMap->getFieldIdx());
}

// Passing null clears the current map but leaves the last entered position as it was.
void GameScene::setMirrorMap(int level, InfoMirrorMap* map) {
    currentMirrorMap = map;
    if (map != nullptr) UserInfo::setLastEnterMirrorMap(level, map->getX(), map->getY());
}


