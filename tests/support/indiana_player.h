#pragma once
#include "features/event_games/indiana_tile.h"
#include "state/user_info.h"

namespace support {

// Puts back what the tile-digging board's reads write of the player: every tile closed and not
// dug, no buffs or fallen heroes, no stage, keys or goblins, touches off.
inline void forgetPlayersTileBoard() {
    UserInfo& user = UserInfo::getInstance();
    for (int tile = 0; tile < IndianaTile::kTiles; ++tile) {
        user.setIndianaTileClosed(tile, false);
        user.setIndianaTileOpened(tile, false);
        user.setIndianaTileUnlocked(tile, false);
        user.setIndianaTileCleared(tile, false);
    }
    user.clearIndianaBuffList();
    user.clearIndianaDiedList();
    user.setIndianaStageIdx(0);
    user.setIndianaGroupIdx(0);
    user.setIndianaKeyCount(0);
    user.setIndianaTileNum(0);
    user.setIndianaGoblinCount(0);
    user.setIndianaTouchEnabled(false);
    user.setIndianaResetSecond(0);
}

}  // namespace support
