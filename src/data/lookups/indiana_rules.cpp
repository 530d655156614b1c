/*
 * Reads the last stage from the main table, and tells whether a tile group still holds a reward
 * the player can take, by setting the tile table against the player's state.
 */
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "data/player_state.h"

namespace {

// Tile kinds that hold a reward.
constexpr int kIndianaRewardTile = 4;
constexpr int kIndianaBigRewardTile = 5;

}  // namespace

int GameManager::GetMaxIndianaStageIdx() {
    const std::vector<InfoIndianaMain*> stages = getInstance().eventBattles().indianaMainList.records();
    // The last record's stage is the highest only while the table is in stage order; an empty
    // table gives 0.
    return stages.empty() ? 0 : stages.back()->getStageIdx();
}

bool GameManager::GetIndianaRemainReward(int stageIdx, int group) {
    const PlayerState& player = PlayerState::get();
    for (const InfoIndianaRandom* tile : getInstance().eventBattles().GetInfoIndianaRandom(stageIdx, group)) {
        if (tile == nullptr) continue;
        const int type = tile->getTileType();
        if (type != kIndianaRewardTile && type != kIndianaBigRewardTile) continue;
        // The board counts its tiles from 0, the table from 1.
        const int number = tile->getTileNum() - 1;
        // A reward remains where a tile is opened but not yet cleared; one such tile is enough.
        // Rewards under tiles still locked do not count.
        if (player.getIndianaTileUnlocked(number) && !player.getIndianaTileCleared(number)) return true;
    }
    return false;
}
