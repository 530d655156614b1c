#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/json_row.h"

class GameManager;

// The rewrites of one table's refresh, staged on the loading thread and applied on the main thread
// in one task: live records and the player's own copies are main-thread state, so the loading
// thread only checks the rows and keeps a copy of each.
class RefreshBatch {
public:
    // Runs on the main thread with the staged copy of the row.
    using Apply = std::function<void(const JsonRow& row)>;
    // A step that needs only the row's key: the row is not copied.
    using KeyStep = void (*)(GameManager& manager, std::int32_t key);

    RefreshBatch();

    void stage(const JsonRow& row, Apply apply);
    void stage(KeyStep step, GameManager& manager, std::int32_t key);
    bool empty() const { return steps.empty(); }
    // Posts one main-thread task that runs every staged step in row order, and starts afresh.
    void post();

private:
    struct Step {
        Apply apply;                // with the next staged row, or
        KeyStep keyStep = nullptr;  // with the key alone
        GameManager* manager = nullptr;
        std::int32_t key = 0;
    };

    std::shared_ptr<JsonDocument> rows;
    std::vector<Step> steps;
};
