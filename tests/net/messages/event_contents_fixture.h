#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "state/user_info.h"
#include "support/loopback_server.h"

// What the event game and event dungeon tests share: the mirror board they play on, the content
// lock of the legend and mirror events, and putting the player's event values back.
namespace event_contents {

using Tile = std::pair<int, int>;

// A cross around (10, 10); (10, 11) is a town tile unless `allBattle`.
inline void addMirrorCross(bool allBattle) {
    for (const auto& [x, y] : std::vector<Tile>{{10, 10}, {11, 10}, {9, 10}, {10, 9}, {10, 11}}) {
        auto* tile = new InfoMirrorMap();
        tile->setX(x);
        tile->setY(y);
        tile->setFType(allBattle || !(x == 10 && y == 11) ? 1 : 2);
        GameManager::getInstance().eventBattles().mirrorMapList.adopt(tile);
    }
}

inline InfoMirrorMap& mirrorTile(int x, int y) {
    return *GameManager::getInstance().eventBattles().GetInfoMirrorMap(x, y);
}

// Lock 27, open from that account level.
inline void addLegendMirrorLock(int accountLevel) {
    auto* lock = new InfoContentLock();
    lock->setIdx(27);
    lock->setUnlock_type(InfoContentLock::kAccountLevel);
    lock->setUnlock_idx(accountLevel);
    GameManager::getInstance().guide().contentLockList.adopt(lock);
}

inline void resetPlayerValues() {
    UserInfo& user = UserInfo::getInstance();
    user.setAccountLevel(0);
    user.getAncientBossRewards().clear();
    user.getADSDrawProgress().assign(3, 0);
    user.getADSDrawRewarded().assign(3, false);
    user.setADSDrawCount(0);
    user.setMirrorMapKeyCount(0);
    for (int level = 0; level < UserInfo::kMirrorLevels; ++level) {
        user.setMirrorMapTotalPoint(level, 0);
        user.setMirrorMapRewards(level, {});
    }
    user.initHalloweenDungeonScore();
    user.getHalloweenDungeonRewards().clear();
    user.setEventVote(0, {}, {});
    user.setTreeCount(0);
}

// The requests a loopback server took from `from` on, without the fixture's settling ones.
inline std::vector<support::RecordedRequest> sentSince(const support::LoopbackServer& server, std::size_t from) {
    std::vector<support::RecordedRequest> sent;
    const std::vector<support::RecordedRequest> all = server.requests();
    for (std::size_t at = from; at < all.size(); ++at)
        if (all[at].path.rfind("/v0/test/", 0) != 0) sent.push_back(all[at]);
    return sent;
}

}  // namespace event_contents
