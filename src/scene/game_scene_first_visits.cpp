// The places whose first visit starts a guide: each is the field shown for the first time, of the
// place's field type, at the place's world position.
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"
#include "state/user_info.h"

namespace {

constexpr int kFirstVisitTownField = 2;
constexpr int kDungeonEntranceField = 3;
constexpr int kBeachTown = 201;
constexpr int kRuverivTown = 501;
constexpr int kPetFarmTown = 102;
constexpr int kDefenseTown = 302;
constexpr int kFirstEntranceDungeon = 110;
constexpr int kFirstVisitArenaLock = 12;
// The arena keeper of a town.
constexpr int kFirstVisitArenaNpcType = 4;
constexpr int kFirstVisitClassicArena = 0;
constexpr int kFirstVisitNewArena = 3;

// Compares positions, not records, so a tile and a town or dungeon from different tables can be
// matched. With no field shown the answer is false.
bool shownAt(const InfoWorldMap* shown, int x, int y) {
    return shown != nullptr && shown->getX() == x && shown->getY() == y;
}

// A town missing from the tables gives false, so its guide simply does not start.
bool shownInTown(const InfoWorldMap* shown, int townIdx) {
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    return town != nullptr && shownAt(shown, town->getWorldX(), town->getWorldY());
}

// The field shown for the first time is the given town's.
bool firstVisitOfTown(const GameScene& scene, const InfoWorldMap* shown, int townIdx) {
    return scene.getCurrentFieldNew() && scene.getCurrentFieldType() == kFirstVisitTownField && shownInTown(shown, townIdx);
}

}  // namespace

// True only while the field is flagged new, has type 2 and lies at town 201's world position. The
// three town checks after this one differ only in the town index.
bool GameScene::isFirstBeachTown() const {
    return firstVisitOfTown(*this, currentWorldMap, kBeachTown);
}

// Checks for town 501 as a town field; no tower is looked at.
bool GameScene::isFirstRuverivTower() const {
    return firstVisitOfTown(*this, currentWorldMap, kRuverivTown);
}

bool GameScene::isFirstPetFarm() const {
    return firstVisitOfTown(*this, currentWorldMap, kPetFarmTown);
}

bool GameScene::isFirstDefense() const {
    return firstVisitOfTown(*this, currentWorldMap, kDefenseTown);
}

// Follows the town checks, but with field type 3 and a position from the dungeon table. The lookup
// is made only after the two cheap field tests pass.
bool GameScene::isFirstDungeonEntry() const {
    if (!getCurrentFieldNew() || getCurrentFieldType() != kDungeonEntranceField) return false;
    const InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(kFirstEntranceDungeon);
    return dungeon != nullptr && shownAt(currentWorldMap, dungeon->getX(), dungeon->getY());
}

// Unlike the other checks this does not ask whether the field is new, so it stays true on repeated
// visits until a fight is recorded. One win, loss or draw in either arena ends it for good while
// that standing is kept.
bool GameScene::isFirstArenaTown() const {
    const UserInfo& user = UserInfo::getInstance();
    const UserInfo::ArenaStanding& standing = user.arenaStanding;
    // No fight in either arena yet.
    for (int kind : {kFirstVisitClassicArena, kFirstVisitNewArena}) {
        const auto at = static_cast<std::size_t>(kind);
        if (standing.win[at] != 0 || standing.lose[at] != 0 || standing.draw[at] != 0) return false;
    }
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kFirstVisitArenaLock);
    // Reaching the unlock level exactly is enough: with an unlock value of 10, level 10 passes and
    // level 9 does not. A missing lock entry counts as locked.
    if (lock == nullptr || user.getAccountLevel() < lock->getUnlock_idx()) return false;
    if (getCurrentFieldType() != kFirstVisitTownField || town == nullptr) return false;
    // Being in a town is not enough; the loaded town must actually have the arena keeper.
    return town->getTownNpc(static_cast<E_NPCTYPE>(kFirstVisitArenaNpcType), 1) != nullptr;
}
