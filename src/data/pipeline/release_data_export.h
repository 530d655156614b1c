#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/game_manager.h"

// The state of the developer's release-data export, apart from the pipeline's own pass so that
// neither counts the other's files.
struct ReleaseDataExport {
    std::vector<GameManager::structData> downloads;
    int written = 0;
    // Each export has a number of its own; the answers of one that ended are dropped.
    std::uint32_t pass = 0;
    bool running = false;
    GameManager::CompleteCallback done;
    std::function<void(bool shown)> overlay;
};
