/*
 * Enters an event dungeon by name, without its board. For each event the selection is stored
 * first, in the user state or the scene, and then the scene's matching join is called. Buff-select
 * is joined with nothing set beforehand. A true result says that the join was called, not how it
 * went.
 */
#include "event_dungeon_step.h"

#include "data/event_battles/e_mirror_level.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kFirstHalloweenStage = 1;
constexpr int kFirstBossLevel = 1;
// The board's battle tiles are of kind 1.
constexpr int kBattleTile = 1;

// Takes the first battle tile in table order at the lowest level, MIRROR_LEVEL_0. The level, the
// continuous-battle flag and the tile are all set before the join; a table without a battle tile
// changes nothing and gives false.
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

}  // namespace

// These names have to match the branches of join(): a name added to one alone would be accepted
// and then refused, or be joinable yet reported as unknown.
bool EventDungeonStep::known(const std::string& name) {
    return name == "halloween" || name == "buff-select" || name == "ancient-boss" || name == "mirror-map";
}

bool EventDungeonStep::join(const std::string& name) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return false;
    UserInfo& user = UserInfo::getInstance();
    if (name == "halloween") {
        UserInfo::setSelectHalloweenDungeonStage(kFirstHalloweenStage);
        scene->dungeonHalloweenJoin();
        return true;
    }
    if (name == "buff-select") {
        scene->dungeonBuffSelectJoin();
        return true;
    }
    if (name == "ancient-boss") {
        user.setAncientBossLevel(kFirstBossLevel);
        // The list of the fallen is emptied along with the level, so entries from an earlier run
        // do not carry over into this one.
        user.clearAncientBossDiedList();
        scene->dungeonAncientBossJoin();
        return true;
    }
    if (name == "mirror-map") return joinMirrorMap(*scene);
    return false;
}
