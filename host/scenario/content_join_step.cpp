#include "content_join_step.h"

#include <array>

#include "battle/battle.h"
#include "content_run_step.h"
#include "data/event_battles/e_mirror_level.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kFirstHalloweenStage = 1;
constexpr int kFirstBossLevel = 1;
// The board's battle tiles are of kind 1.
constexpr int kBattleTile = 1;
// The shipped rows each content is entered with: the first egg, the first defense day, the first
// guild raid on its first tile, the first day and stage of the GM raid and of the creature park,
// the first tile map level, the first (monster) ruins expedition and the first Indiana stage's
// monster tile.
constexpr int kFirstEgg = 101;
constexpr int kFirstDefense = 1;
constexpr int kFirstDefenseWeek = 1;
constexpr int kFirstGuildRaid = 1;
constexpr int kFirstGuildRaidTile = 12;
constexpr int kFirstGMRaidDay = 1;
constexpr int kFirstGMRaidStage = 1;
constexpr int kFirstParkStage = 1;
constexpr int kFirstTileMap = 1;
constexpr int kFirstTileMapLevel = 1;
constexpr int kFirstRuins = 1;
constexpr int kFirstIndianaStage = 1;
constexpr int kFirstIndianaGroup = 1;
constexpr int kFirstIndianaMonsterTile = 2;

bool joinMirrorMap(GameScene& scene) {
    for (InfoMirrorMap* tile : GameManager::getInstance().eventBattles().GetInfoMirrorMap()) {
        if (tile->getFType() != kBattleTile) continue;
        UserInfo& user = UserInfo::getInstance();
        user.setMirrorMapBattleLevel(MIRROR_LEVEL_0);
        user.setMirrorMapContinuousBattle(false);
        scene.setMirrorMap(MIRROR_LEVEL_0, tile);
        scene.dungeonMirrorMapJoin();
        return true;
    }
    return false;
}

struct Content {
    const char* name;
    bool (*join)(GameScene& scene, Battle& battle);
};

const std::array<Content, 16> kContents{{
    {"halloween",
     [](GameScene& scene, Battle&) {
         UserInfo::setSelectHalloweenDungeonStage(kFirstHalloweenStage);
         scene.dungeonHalloweenJoin();
         return true;
     }},
    {"buff-select",
     [](GameScene& scene, Battle&) {
         scene.dungeonBuffSelectJoin();
         return true;
     }},
    {"ancient-boss",
     [](GameScene& scene, Battle&) {
         UserInfo& user = UserInfo::getInstance();
         user.setAncientBossLevel(kFirstBossLevel);
         user.clearAncientBossDiedList();
         scene.dungeonAncientBossJoin();
         return true;
     }},
    {"mirror-map", [](GameScene& scene, Battle&) { return joinMirrorMap(scene); }},
    {"minimap",
     [](GameScene& scene, Battle&) {
         UserInfo& user = UserInfo::getInstance();
         const EventTables& events = GameManager::getInstance().events();
         InfoEventTileMap* tile = events.GetInfoEventTileMap(kFirstTileMap);
         if (tile == nullptr || events.GetInfoEventTileMapData(kFirstTileMapLevel) == nullptr) return false;
         user.setCurrentEventTileMap(tile);
         user.setCurrentEventTileMapStage(kFirstTileMapLevel);
         scene.dungeonMinimapJoin();
         return true;
     }},
    {"ruins",
     [](GameScene& scene, Battle&) {
         if (GameManager::getInstance().eventBattles().GetInfoRuinsExpedition(kFirstRuins) == nullptr) return false;
         UserInfo::getInstance().setSelectRuinsExpeditionIdx(kFirstRuins);
         scene.dungeonRuinsExpeditionJoin();
         return true;
     }},
    {"indiana",
     [](GameScene& scene, Battle&) {
         if (GameManager::getInstance().eventBattles().GetInfoIndianaRandom(kFirstIndianaStage, kFirstIndianaGroup,
                                                                            kFirstIndianaMonsterTile) == nullptr)
             return false;
         UserInfo& user = UserInfo::getInstance();
         user.setIndianaStageIdx(kFirstIndianaStage);
         user.setIndianaGroupIdx(kFirstIndianaGroup);
         user.setIndianaTileNum(kFirstIndianaMonsterTile);
         scene.dungeonIndianaTileJoin();
         return true;
     }},
    {"egg",
     [](GameScene& scene, Battle& battle) {
         battle.setPetDungeonIndex(kFirstEgg);
         scene.dungeonPetEggJoin();
         return true;
     }},
    {"carrot",
     [](GameScene& scene, Battle&) {
         scene.dungeonPetCarrotJoin();
         return true;
     }},
    {"defense",
     [](GameScene& scene, Battle& battle) {
         battle.setDefenseIndex(kFirstDefense);
         battle.setDefenseWeek(kFirstDefenseWeek);
         scene.dungeonDefenseJoin();
         return true;
     }},
    {"guild-raid",
     [](GameScene& scene, Battle& battle) {
         battle.setGuildRaidIndex(kFirstGuildRaid);
         battle.setGuildRaidTile(kFirstGuildRaidTile);
         if (scene.getCurrentGuildRaidBoss() == nullptr) return false;
         scene.dungeonGuildRaidJoin();
         return true;
     }},
    {"gm-raid",
     [](GameScene& scene, Battle&) {
         UserInfo& user = UserInfo::getInstance();
         user.setGMRaidDay(kFirstGMRaidDay);
         user.setGMRaidStage(kFirstGMRaidStage);
         scene.dungeonGMRaidJoin();
         return true;
     }},
    {"creature-park",
     [](GameScene& scene, Battle&) {
         UserInfo::getInstance().setMonParkStage(kFirstParkStage);
         scene.dungeonMonParkJoin();
         return true;
     }},
    {"creature-dungeon",
     [](GameScene& scene, Battle&) {
         if (!ContentRunStep::chooseStage("creature-dungeon")) return false;
         scene.dungeonZuvuvorJoin();
         return true;
     }},
    {"tribe-tower",
     [](GameScene& scene, Battle&) {
         if (!ContentRunStep::chooseStage("tribe-tower")) return false;
         scene.dungeonTribeTowerJoin();
         return true;
     }},
    {"lab",
     [](GameScene& scene, Battle&) {
         scene.dungeonContaminatedLabJoin();
         return true;
     }},
}};

const Content* contentNamed(const std::string& name) {
    for (const Content& content : kContents) {
        if (name == content.name) return &content;
    }
    return nullptr;
}

}  // namespace

bool ContentJoinStep::known(const std::string& name) { return contentNamed(name) != nullptr; }

std::string ContentJoinStep::names() {
    std::string out;
    for (const Content& content : kContents) {
        if (!out.empty()) out += ", ";
        out += content.name;
    }
    return out;
}

bool ContentJoinStep::join(const std::string& name) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    const Content* content = contentNamed(name);
    if (scene == nullptr || battle == nullptr || content == nullptr) return false;
    return content->join(*scene, *battle);
}
